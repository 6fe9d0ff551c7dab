/*
 * Checks who hears the application go to the background and return, and how feedback players run a
 * chain of steps. Pause listeners write into a shared log, whose order shows the order of the
 * calls. The feedback cases look up a player by its object's name under a hub, start it and run
 * frames of 0.1 s, so that each wait can be checked shortly before and after its end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/AppPause.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Time.h"
#include "platform/feedback/FeedbackPlayer.h"

using namespace engine;

namespace {

// A global that outlives a test, so a test that reads it must clear it first.
std::vector<std::string> heard;

class PauseListener : public Component, public IApplicationPauseHandler {
 public:
  explicit PauseListener(int order = 0) : order_(order) {}
  int ExecutionOrder() const override { return order_; }
  void OnApplicationPause(bool paused) override {
    heard.push_back(gameObject().name() + (paused ? " paused" : " resumed"));
  }

 private:
  int order_;
};

TEST(AppPause, PauseAndResumeReachEveryActiveListenerOnceInExecutionOrder) {
  heard.clear();
  GameObject::Create("Ads")->AddComponent<PauseListener>();
  // Created after "Ads" but called before it, because -10 comes before the default order of 0.
  GameObject::Create("Early")->AddComponent<PauseListener>(-10);
  GameObject::Create("Parked", nullptr, false)->AddComponent<PauseListener>();
  auto* off = GameObject::Create("Off")->AddComponent<PauseListener>();
  off->SetEnabled(false);

  AppLifecycle::Pause();
  // Only a change of state is passed on, so the repeated pause and resume add no entries.
  AppLifecycle::Pause();  // already in the background
  EXPECT_TRUE(AppLifecycle::isPaused());
  AppLifecycle::Resume();
  AppLifecycle::Resume();
  EXPECT_FALSE(AppLifecycle::isPaused());
  EXPECT_EQ(heard, (std::vector<std::string>{"Early paused", "Ads paused", "Early resumed", "Ads resumed"}));
}

// A hub with its players on named children: "LoadingMain" waits, plays a flash and
// loads "Main"; "Door" only plays its particles.
class Feedbacks : public testing::Test {
 protected:
  void SetUp() override {
    // The scene needs no content, only a name that can be loaded and become the active one.
    SceneManager::Register("Main", [] {});
    hub = GameObject::Create("FeelControl");
    GameObject* loading = GameObject::Create("LoadingMain", hub);
    // Named as the player's particle step names it, since the step finds its target by name below
    // the player's object.
    flash = GameObject::Create("Flash", loading)->AddComponent<ParticleSystem>();
    loading->AddComponent<FeedbackPlayer>()->Wait(0.5).PlayParticles("Flash").Wait(0.5).LoadScene("Main");
    GameObject* door = GameObject::Create("Door", hub);
    GameObject::Create("Dust", door)->AddComponent<ParticleSystem>();
    door->AddComponent<FeedbackPlayer>()->PlayParticles("Dust");
  }

  Runner runner{0.1};
  GameObject* hub = nullptr;
  ParticleSystem* flash = nullptr;
};

TEST_F(Feedbacks, ASequencePlaysItsStepsInOrderAndCanEndByLoadingAScene) {
  FeedbackPlayer* loading = FindFeedbackPlayer(*hub, "LoadingMain");
  ASSERT_NE(loading, nullptr);
  EXPECT_EQ(FindFeedbackPlayer(*hub, "Missing"), nullptr);
  EXPECT_TRUE(loading->PlayFeedbacks());
  // At 0.4 s the first wait of 0.5 s still holds; at 0.6 s the flash has played and the second
  // wait keeps the load from starting.
  runner.Frames(4);
  EXPECT_EQ(flash->playCount(), 0);
  runner.Frames(2);
  EXPECT_EQ(flash->playCount(), 1);
  EXPECT_FALSE(SceneManager::IsLoadPending());
  // The player is read again after the scene change, so its hub must survive the load.
  DontDestroyOnLoad(hub);
  runner.RunUntil([] { return SceneManager::GetActiveSceneName() == "Main"; }, 10);
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "Main");
  EXPECT_FALSE(loading->isPlaying());
  EXPECT_EQ(loading->playCount(), 1);
}

TEST_F(Feedbacks, PlayingAgainStartsOverAndAnInactivePlayerPlaysNothing) {
  FeedbackPlayer* loading = FindFeedbackPlayer(*hub, "LoadingMain");
  loading->PlayFeedbacks();
  runner.Frames(4);
  loading->PlayFeedbacks();
  // 0.4 s before the restart and 0.4 s after it: without starting over, the flash would have
  // played at 0.5 s.
  runner.Frames(4);
  EXPECT_EQ(flash->playCount(), 0);  // the first wait began again
  EXPECT_EQ(loading->playCount(), 2);
  // Switching the object off ends the running sequence, and a player that is off refuses to start.
  loading->gameObject().SetActive(false);
  EXPECT_FALSE(loading->isPlaying());
  EXPECT_FALSE(loading->PlayFeedbacks());

  FeedbackPlayer* door = FindFeedbackPlayer(*hub, "Door");
  door->PlayFeedbacks();
  EXPECT_EQ(door->gameObject().FindChild("Dust")->GetComponent<ParticleSystem>()->playCount(), 1);
}

TEST_F(Feedbacks, CallStepsRunInTheirPlaceAndACallThatSwitchesThePlayerOffEndsTheSequence) {
  std::vector<std::string> calls;
  GameObject* card = GameObject::Create("Card", hub);
  card->AddComponent<FeedbackPlayer>()
      ->Invoke([&calls] { calls.push_back("turn"); })
      .Wait(0.25)
      .Invoke([&calls, card] {
        calls.push_back("shown");
        // Switches off the player's own object from inside its sequence, so the steps behind this
        // one, the empty call included, are not run.
        card->SetActive(false);
      })
      .Invoke([&calls] { calls.push_back("after"); })
      .Invoke({});
  FeedbackPlayer* player = FindFeedbackPlayer(*hub, "Card");
  ASSERT_TRUE(player->PlayFeedbacks());
  EXPECT_EQ(calls, (std::vector<std::string>{"turn"}));  // a call before the first wait runs at once
  // Two frames make 0.2 s, inside the wait of 0.25 s; the next two make 0.4 s, past it.
  runner.Frames(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"turn"}));
  runner.Frames(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"turn", "shown"}));
  EXPECT_FALSE(player->isPlaying());
}

}  // namespace
