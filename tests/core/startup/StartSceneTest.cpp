/*
 * Clicks through the start scene's privacy notice, its two agreements and its description overlay,
 * and checks which objects are shown after each click. Loading the scene, binding its buttons and
 * moving on to the login scene each take frames, so the tests step the runner between an action
 * and its check. The stored login state decides whether the notice appears at all, which is why
 * the settings are cleared before each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/SoundFixture.h"
#include "core/startup/GameScenes.h"
#include "core/startup/LoginState.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scenes.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Input.h"

namespace {

using engine::ui::Input;

class StartScene : public testing::Test {
 protected:
  void SetUp() override {
    engine::PlayerPrefs::DeleteAll();
    startup::RegisterGameScenes();
  }
  void Load() {
    engine::SceneManager::LoadScene(startup::kStartScene);
    runner.Step();
    runner.Step();  // the root's first frame binds its button
  }
  // Relies on Find passing over inactive objects: a hidden panel reads the same as one that does
  // not exist.
  static bool Shown(const char* path) { return engine::GameObject::Find(path) != nullptr; }

  engine::Runner runner;
};

TEST_F(StartScene, TheNoticeOpensEitherAgreementClosesAndComesBackAndItsAcceptLoadsLogin) {
  Load();
  EXPECT_TRUE(Shown("Privacy/GameDesc1"));
  EXPECT_FALSE(Shown("Privacy/GameDesc"));
  EXPECT_FALSE(Shown("Privacy/GameDesc1/GameAgreement"));

  // Emptied here so that the log holds only the three clicks up to the sound check.
  engine::AudioLog::Clear();
  ASSERT_TRUE(Input::Click("Privacy/GameDesc1/Button1"));
  EXPECT_TRUE(Shown("Privacy/GameDesc1/GameAgreement/ScrollViewConversation1"));
  EXPECT_FALSE(Shown("Privacy/GameDesc1/GameAgreement/ScrollViewConversation2"));
  ASSERT_TRUE(Input::Click("Privacy/GameDesc1/GameAgreement/ButtonPlay"));
  EXPECT_FALSE(Shown("Privacy/GameDesc1/GameAgreement"));
  ASSERT_TRUE(Input::Click("Privacy/GameDesc1/Button2"));
  // Both texts sit in the same agreement panel, so opening the second must hide the first, which
  // was left active when the panel closed.
  EXPECT_FALSE(Shown("Privacy/GameDesc1/GameAgreement/ScrollViewConversation1"));
  EXPECT_TRUE(Shown("Privacy/GameDesc1/GameAgreement/ScrollViewConversation2"));
  EXPECT_EQ(ClipsPlayed(), std::vector<std::string>(3, ClipPath(AudioClipType::DefaultButton)));

  ASSERT_TRUE(Input::Click("Privacy/GameDesc1/ButtonPlay1"));
  EXPECT_FALSE(Shown("Privacy/GameDesc1"));
  ASSERT_TRUE(Input::Click("Privacy/ButtonPlay"));
  EXPECT_TRUE(Shown("Privacy/GameDesc1"));

  ASSERT_TRUE(Input::Click("Privacy/GameDesc1/ButtonPlay2"));
  EXPECT_FALSE(Shown("Privacy/GameDesc1"));
  runner.Step();
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), startup::kLoginScene);
}

TEST_F(StartScene, TheDescriptionOverlayHidesItsSecondButtonAndCloses) {
  Load();
  ASSERT_TRUE(Input::Click("Privacy/Icon16"));
  EXPECT_TRUE(Shown("Privacy/GameDesc"));
  EXPECT_FALSE(Shown("Privacy/GameDesc/ButtonDesc2"));
  ASSERT_TRUE(Input::Click("Privacy/GameDesc/ButtonPlay"));
  EXPECT_FALSE(Shown("Privacy/GameDesc"));
  EXPECT_TRUE(Shown("Privacy/GameDesc1"));
}

TEST_F(StartScene, AStoredSignInSkipsTheNotice) {
  engine::PlayerPrefs::SetString(startup::kLoginStateKey, startup::kLoginStateSignedIn);
  engine::SceneManager::LoadScene(startup::kStartScene);
  // Load is not used because it steps two frames at once, and this test has to look between them:
  // after the first the notice must be absent, after the second the login scene is active.
  runner.Step();
  EXPECT_FALSE(Shown("Privacy/GameDesc1"));
  runner.Step();
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), startup::kLoginScene);
}

}  // namespace
