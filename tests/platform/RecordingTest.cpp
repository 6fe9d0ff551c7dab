// The engine's recorders keep what they record only while recording is on, as the
// tests have it; an app leaves it off and keeps nothing, however long it runs.
#include <gtest/gtest.h>

#include "platform/engine/Animator.h"
#include "platform/engine/Application.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Recording.h"
#include "platform/engine/Resources.h"
#include "platform/sdk/StoreSdk.h"

using namespace engine;

namespace {

// Recording is one switch for the whole process, so TearDown turns it back on for the tests that
// run afterwards and read the logs.
class RecordingOff : public testing::Test {
 protected:
  void SetUp() override { Recording::SetOn(false); }
  void TearDown() override { Recording::SetOn(true); }
};

TEST_F(RecordingOff, NoRecorderKeepsAnything) {
  Resources::RegisterAudioClip("Sounds/click", 0.25);
  GameObject* speaker = GameObject::Create("Speaker");
  auto* source = speaker->AddComponent<AudioSource>();
  auto* animator = speaker->AddComponent<Animator>();
  // Drops lines logged before the loop, so an empty log below speaks for the loop alone.
  Application::State().log.clear();
  for (int n = 0; n < 3; ++n) {
    source->PlayOneShot(Resources::LoadAudioClip("Sounds/click"));
    animator->SetTrigger("Attack");
    Debug::Log("a line");
    Debug::LogError("an error");
    Application::OpenURL("https://example.org/");
    // No sprite has this path; with recording on, the load would be listed among the misses.
    Resources::LoadSprite("Art/Missing");
  }
  StoreLogin::Init("client");
  EXPECT_TRUE(AudioLog::Plays().empty());
  EXPECT_TRUE(animator->triggerLog().empty());
  EXPECT_TRUE(Application::State().log.empty());
  EXPECT_TRUE(Application::State().openedUrls.empty());
  EXPECT_TRUE(Resources::Misses().empty());
  EXPECT_TRUE(StoreScript::Calls().empty());
  EXPECT_TRUE(animator->IsTriggerSet("Attack")) << "the trigger itself still works";

  // Turning recording on affects later calls and brings nothing back: the three plays in the loop
  // stay unrecorded, so the count is 1 and not 4.
  Recording::SetOn(true);
  source->PlayOneShot(Resources::LoadAudioClip("Sounds/click"));
  EXPECT_EQ(AudioLog::Plays().size(), 1u);
}

}  // namespace
