/*
 * Checks that the first Jukebox stays the instance when a second one is made and when a scene is
 * loaded, while the second one's object is destroyed.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scenes.h"
#include "toolkit/Singleton.h"

using engine::GameObject;

namespace {

class Jukebox : public QV::Singleton<Jukebox> {};

TEST(Singleton, KeepsTheFirstInstanceAcrossLoadsAndDestroysTheObjectOfALaterOne) {
  engine::SceneManager::Register("Main", [] { GameObject::Create("GameControl"); });
  engine::Runner runner;
  // Both objects are watched through handles, which can still be tested once their object is gone;
  // a raw pointer could not tell.
  engine::Handle<Jukebox> kept = engine::MakeHandle(GameObject::Create("Jukebox")->AddComponent<Jukebox>());
  engine::Handle<GameObject> later = GameObject::Create("Jukebox (2)")->AddComponent<Jukebox>()->gameObject().handle();
  // The later object is looked for only after a frame has run.
  runner.Step();

  EXPECT_FALSE(later);
  ASSERT_TRUE(kept);
  EXPECT_EQ(Jukebox::GetInstance(), kept.get());
  engine::SceneManager::LoadScene("Main");
  runner.Step();
  ASSERT_TRUE(kept);
  EXPECT_EQ(Jukebox::GetInstance(), kept.get());
}

}  // namespace
