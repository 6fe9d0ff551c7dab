#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scenes.h"
#include "platform/tween/Tweens.h"
#include "toolkit/ToolsManager.h"

using engine::GameObject;
namespace tween = engine::tween;

namespace {

TEST(LoadScene, StopsEveryTweenWithoutItsCallbackUnlessTheLoadIsRefused) {
  struct Case {
    const char* scene;
    bool tweensGoOn;
  };
  const Case cases[] = {
      {"Main", false}, {"Town", true},  // no such scene: the current one stays, and so do its tweens
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    engine::EngineControl::Reset();
    engine::SceneManager::Register("Main", [] { GameObject::Create("GameControl"); });
    engine::Runner runner(0.1);
    // On an object that survives the load, so only the switch itself can stop its tweens.
    GameObject* banner = GameObject::Create("Banner");
    engine::DontDestroyOnLoad(banner);
    int callbacks = 0;
    tween::Tween endless =
        tween::LocalMoveX(banner->transform(), 5, 1).SetLoops(-1, tween::LoopType::Yoyo).OnComplete([&] {
          ++callbacks;
        });
    tween::LocalMoveY(banner->transform(), 5, 1).OnComplete([&] { ++callbacks; });
    runner.RunFor(0.5);

    ToolsManager::LoadScene(c.scene);
    const engine::Vector3 atSwitch = banner->transform().localPosition;
    runner.RunFor(2);

    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), c.tweensGoOn ? "" : "Main");
    EXPECT_EQ(endless.IsActive(), c.tweensGoOn);
    EXPECT_EQ(banner->transform().localPosition == atSwitch, !c.tweensGoOn);
    EXPECT_EQ(callbacks, c.tweensGoOn ? 1 : 0);  // the one-second move completes only where tweens go on
  }
}

}  // namespace
