// The ad SDK's stand-in: start-up, loading, the listener calls of a shown video.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/sdk/AdSdk.h"

using namespace engine;

namespace {

// Shared by the start-up callback, the loader, the video listeners and the play-again controller,
// so one comparison checks the order of calls across all of them.
std::vector<std::string> heard;

// The name goes in front of each entry, which tells the main listener's calls from those of the
// again listener when both hear one video.
struct Listener : RewardAdListener {
  explicit Listener(std::string name) : name(std::move(name)) {}
  void Hear(const char* what) { heard.push_back(name + "." + what); }
  void OnAdShow() override { Hear("show"); }
  void OnAdClose() override { Hear("close"); }
  void OnVideoComplete() override { Hear("complete"); }
  void OnVideoSkip() override { Hear("skip"); }
  void OnVideoError() override { Hear("error"); }
  void OnRewardArrived(bool valid, int, const std::string&) override { Hear(valid ? "reward" : "no reward"); }
  std::string name;
};

// Keeps the video handed over at the loaded call; the cached call is only recorded. The pointer
// stays null until a first load succeeds.
struct Loader : RewardAdLoadListener {
  void OnError(int, const std::string&) override { heard.push_back("load.error"); }
  void OnRewardVideoAdLoad(std::shared_ptr<RewardVideoAd> loaded) override {
    ad = loaded;
    heard.push_back("load.loaded");
  }
  void OnRewardVideoCached(std::shared_ptr<RewardVideoAd>) override { heard.push_back("load.cached"); }
  std::shared_ptr<RewardVideoAd> ad;
};

struct Again : PlayAgainController {
  void GetPlayAgainCondition(int count, std::function<void(PlayAgainAnswer)> answer) override {
    heard.push_back("again.offered " + std::to_string(count));
    // Answers within the call, and puts the offered count into the amount: an offer of 2 answers
    // "2个".
    answer({true, "金币", std::to_string(count) + "个"});
  }
};

class AdStandIn : public testing::Test {
 protected:
  void SetUp() override {
    heard.clear();
    // The script is reached through static calls and the log is a global, so both are reset before
    // each test; a video then lasts one second.
    AdScript::Reset();
    AdScript::SetPlaySeconds(1);
  }
  // Hands over what was heard and leaves the log empty, so each check covers only the calls since
  // the one before.
  std::vector<std::string> Take() { return std::exchange(heard, {}); }
  void Start() {
    AdConfig config;
    config.appId = "5412873";
    config.privacy.latitude = 39.4;
    AdSdk::Init(config, [](bool ok, const std::string&) { heard.push_back(ok ? "init.ok" : "init.failed"); });
    // The result of the start arrives in a later frame, so one is run here.
    Runner().Step();
  }
  std::shared_ptr<RewardVideoAd> Load() {
    AdSdk::LoadRewardVideoAd({"952148736", "player1", 0, true}, loader);
    // The first frame brings the loaded call, the second the cached one. A failed load leaves the
    // loader's earlier video in place, and that one would be returned.
    Runner().Frames(2);
    return loader->ad;
  }
  std::shared_ptr<RewardVideoAd> Shown() {
    auto ad = Load();
    ad->SetInteractionListener(std::make_shared<Listener>("main"));
    // Drops the start and load entries, so tests that use this see only what the shown video
    // causes.
    Take();
    ad->Show();
    return ad;
  }
  std::shared_ptr<Loader> loader = std::make_shared<Loader>();
};

TEST_F(AdStandIn, StartsAndLoadsInLaterFramesAndKeepsTheConfigurationInProcess) {
  Start();
  EXPECT_EQ(Take(), std::vector<std::string>{"init.ok"});
  AdSdk::LoadRewardVideoAd({"952148736", "player1", 0, true}, loader);
  EXPECT_TRUE(heard.empty());
  Runner().Step();
  EXPECT_EQ(Take(), std::vector<std::string>{"load.loaded"});
  Runner().Step();
  EXPECT_EQ(Take(), std::vector<std::string>{"load.cached"});
  EXPECT_EQ(AdScript::LastSlot().userId, "player1");
  EXPECT_DOUBLE_EQ(AdScript::LastConfig().privacy.latitude, 39.4);
}

TEST_F(AdStandIn, NoVideoLoadsWhenTheStartFailedOrBeforeIt) {
  EXPECT_EQ(Load(), nullptr);
  AdScript::SetInitSucceeds(false);
  Start();
  EXPECT_EQ(Load(), nullptr);
  // The first load error comes from the load before any start, the second from the one after the
  // failed start.
  EXPECT_EQ(Take(), (std::vector<std::string>{"load.error", "init.failed", "load.error"}));
}

TEST_F(AdStandIn, AWatchedVideoPlaysItsTimeThenRewardsAndCloses) {
  Start();
  Shown();
  Runner().Step();
  EXPECT_EQ(Take(), std::vector<std::string>{"main.show"});
  // Three quarters of the scripted second pass in silence; the fourth quarter completes the video
  // and rewards it, and the close waits for one more frame.
  Runner(0.25).RunFor(0.75);
  EXPECT_TRUE(heard.empty());
  Runner(0.25).RunFor(0.25);
  EXPECT_EQ(Take(), (std::vector<std::string>{"main.complete", "main.reward"}));
  Runner().Step();
  EXPECT_EQ(Take(), std::vector<std::string>{"main.close"});
  EXPECT_EQ(AdScript::ShowCount(), 1);
}

TEST_F(AdStandIn, ScriptedSkipClosesAndAnErrorDoesNot) {
  Start();
  AdScript::SetOutcome(AdScript::Outcome::Skip);
  Shown();
  Runner(0.25).RunFor(2);
  EXPECT_EQ(Take(), (std::vector<std::string>{"main.show", "main.skip", "main.close"}));
  AdScript::SetOutcome(AdScript::Outcome::Error);
  // A fresh video is loaded for the second outcome, as a video can be shown only once.
  Shown();
  Runner(0.25).RunFor(2);
  EXPECT_EQ(Take(), (std::vector<std::string>{"main.show", "main.error"}));
}

TEST_F(AdStandIn, AReleasedVideoIsSilentAndShowsOnlyOnce) {
  Start();
  auto ad = Shown();
  ad->Show();
  // Released before any frame has run, so even the show call stays unheard; the second show above
  // it adds nothing to the count.
  ad->Dispose();
  Runner(0.25).RunFor(2);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(AdScript::ShowCount(), 1);
}

TEST_F(AdStandIn, ARepeatedVideoPlaysOnTheAgainListenerBeforeTheClose) {
  Start();
  AdScript::SetPlayAgainCount(2);
  auto ad = Load();
  ad->SetInteractionListener(std::make_shared<Listener>("main"));
  ad->SetAgainListener(std::make_shared<Listener>("again"));
  ad->SetPlayAgainController(std::make_shared<Again>());
  Take();
  ad->Show();
  // Two plays of one second fit into these three. The scripted 2 reaches the controller as its
  // argument, and the main listener's close is held back until the repeat has been rewarded.
  Runner(0.25).RunFor(3);
  EXPECT_EQ(Take(), (std::vector<std::string>{"main.show", "main.complete", "main.reward", "again.offered 2",
                                              "again.show", "again.complete", "again.reward", "main.close"}));
  EXPECT_EQ(AdScript::LastPlayAgainAnswer().rewardAmount, "2个");
}

}  // namespace
