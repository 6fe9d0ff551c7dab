// The rewarded-ad bridge over the ad SDK's stand-in: requests, their answers one
// second after the video's outcome, the watched-ad counter and the preloads.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "config/TextConfig.h"
#include "core/PlayerStateFixture.h"
#include "core/ads/ADManager.h"
#include "platform/base/AppSettings.h"
#include "platform/engine/AppPause.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/sdk/AdSdk.h"
#include "ui/UiRootFixture.h"

namespace {

using engine::AdScript;

// Given to Init, and expected back as the user id of the ad slot.
constexpr const char* kPlayerId = "kX1p9Qz7bW2v";

// Gives each test a freshly reset ad script, a three-second video and a player with a save. The
// script's settings are static, so a test changes them after SetUp and before the request they
// should affect. The ads pointer refers to a member of user and is valid only as long as that
// object lives.
class RewardedAds : public testing::Test {
 protected:
  void SetUp() override {
    engine::AppSettings::Load(std::string(BRINDLEWICK_SOURCE_DIR) + "/app-settings.json");
    // Static script state outlives a test. The reset comes first, because the play time set next
    // has to survive it.
    AdScript::Reset();
    AdScript::SetPlaySeconds(3);
    CreateGameConfig();
    CreateUIRoot();
    user = CreatePlayerStateWithSave();
    ads = &user->m_ADManager;
  }

  // Starts the SDK and waits for its first video.
  void StartWithVideo() {
    ads->Init(kPlayerId);
    ASSERT_TRUE(runner.RunUntil([&] { return ads->m_AdSdkManager.CheckRewardAd(); }, 10));
  }

  // A request whose answers are recorded.
  void Request(ADFunType purpose = ADFunType::AD_DoubleSpeed) {
    ads->ShowAD([this](CallbackType answer) { answers.push_back(answer); }, purpose);
  }

  // Runs until the shown video has reported its outcome; the time it did.
  double RunUntilVideoEnds() {
    // EXPECT rather than ASSERT, since a gtest ASSERT can't be used in a function that returns a
    // value. The shown flag drops when the video ends, which is about a second before the request
    // hears its answer.
    EXPECT_TRUE(runner.RunUntil([&] { return !ads->m_AdSdkManager.m_IsShow; }, 200));
    return engine::Time::time();
  }

  static std::string Text(TextType type) { return GameConfig::Instance->m_TextConfig->GetText(type); }
  static Toast Notice(TextType text) { return {Text(TextType::InformationTitle), Text(text)}; }
  static Toast Error(TextType text) { return {Text(TextType::InformationErrorTitle), Text(text)}; }

  // Frames last 0.1 seconds, so an answer due after 1.0 second can be seen up to one frame late.
  // The 0.11 tolerances below allow that frame plus a little rounding.
  engine::Runner runner{0.1};
  UserControl* user = nullptr;
  ADManager* ads = nullptr;
  std::vector<CallbackType> answers;
};

TEST_F(RewardedAds, StartUpPassesTheAppsConfigurationAndLoadsForThePlayer) {
  StartWithVideo();
  const engine::AdConfig& config = AdScript::LastConfig();
  EXPECT_EQ(config.appId, "5412873");
  EXPECT_EQ(config.appName, "Brindlewick");
  EXPECT_TRUE(config.mediation);
  EXPECT_FALSE(config.debug);
  EXPECT_EQ(config.mediationConfig.localConfig, "eyJtZWRpYXRpb24iOiJsb2NhbCJ9");
  EXPECT_EQ(config.mediationConfig.segment.age, 18);
  EXPECT_FALSE(config.privacy.canUseLocation);
  EXPECT_FALSE(config.privacy.canUsePhoneState);
  // The coordinates are passed along even though the use of the location is refused.
  EXPECT_EQ(config.privacy.latitude, 39.4);
  EXPECT_EQ(config.privacy.longitude, 115.7);
  EXPECT_TRUE(config.privacy.canUseWifiState && config.privacy.canUseAppList &&
              config.privacy.canUseExternalStorage && config.privacy.canUseAndroidId);
  EXPECT_EQ(AdScript::LastSlot().placementId, "952148736");
  EXPECT_EQ(AdScript::LastSlot().userId, kPlayerId);
  // Init alone caused this load; no request has been made yet.
  EXPECT_EQ(AdScript::LoadCount(), 1);
}

// A failed start leaves no video ready, so the request takes the same path as one made before
// loading: a notice and no show.
TEST_F(RewardedAds, AFailedStartStillTriesOneLoadAndThenEveryRequestHearsThatNoVideoIsReady) {
  AdScript::SetInitSucceeds(false);
  ads->Init(kPlayerId);
  runner.Frames(5);
  EXPECT_EQ(AdScript::LoadCount(), 1);
  EXPECT_FALSE(ads->m_AdSdkManager.CheckRewardAd());
  Request();
  EXPECT_EQ(StandingToasts(), std::vector<Toast>{Notice(TextType::WPText112)});
}

TEST_F(RewardedAds, AClosedVideoConfirmsOneSecondLaterCountsTheAdAndLoadsTheNext) {
  StartWithVideo();
  Request();
  EXPECT_EQ(AdScript::ShowCount(), 1);
  const double closed = RunUntilVideoEnds();
  // The outcome has been reported, but the answer is still held back by its one-second delay.
  EXPECT_TRUE(answers.empty());
  ASSERT_TRUE(runner.RunUntil([&] { return !answers.empty(); }, 20));
  EXPECT_NEAR(engine::Time::time() - closed, 1.0, 0.11);
  EXPECT_EQ(answers, std::vector<CallbackType>{CallbackType::Confirm});
  EXPECT_EQ(user->SData->ShowADCount, 1);
  // Both pending fields are cleared with the answer, so a later outcome finds no request to
  // answer.
  EXPECT_FALSE(ads->m_Call);
  EXPECT_EQ(ads->m_Type, ADFunType::Empty);
  // The first load came from Init, the second follows the closed video.
  EXPECT_EQ(AdScript::LoadCount(), 2);
  EXPECT_TRUE(ads->m_AdSdkManager.CheckRewardAd());
  EXPECT_TRUE(StandingToasts().empty());

  runner.RunFor(3);  // an answered request hears nothing more
  EXPECT_EQ(answers.size(), 1u);
}

// Skipping still confirms and counts, and a video offered twice more for replay gives one answer
// and one count, not three.
TEST_F(RewardedAds, ASkippedVideoAndARepeatedOneCountOnceAsWatched) {
  struct Case {
    const char* name;
    AdScript::Outcome outcome;
    int repeatsOffered;
  };
  for (const Case& c : {Case{"skipped", AdScript::Outcome::Skip, 0}, Case{"repeated", AdScript::Outcome::Close, 2}}) {
    SCOPED_TRACE(c.name);
    answers.clear();
    user->SData->ShowADCount = 0;
    AdScript::SetOutcome(c.outcome);
    AdScript::SetPlayAgainCount(c.repeatsOffered);
    // The first pass leaves a new video loaded, so the SDK is started again only when none is
    // ready.
    if (!ads->m_AdSdkManager.CheckRewardAd()) StartWithVideo();
    Request();
    RunUntilVideoEnds();
    // Longer than the one-second answer delay, so a second answer or count close behind the first
    // would show up too.
    runner.RunFor(1.5);
    EXPECT_EQ(answers, std::vector<CallbackType>{CallbackType::Confirm});
    EXPECT_EQ(user->SData->ShowADCount, 1);
  }
  // The count is static and holds what the last case left: two repeats were offered, and the
  // amount in the last answer reads 2 as well.
  EXPECT_EQ(AdSdkManager::MNextPlayAgainCount, 2);
  const engine::PlayAgainAnswer& allowed = AdScript::LastPlayAgainAnswer();
  EXPECT_TRUE(allowed.allowed);
  EXPECT_EQ(allowed.rewardName, "金币");
  EXPECT_EQ(allowed.rewardAmount, "2个");
}

// The counter saturates: 9999 goes to 10000, and 10000 stays there. The first half calls the
// static step directly, the second goes through a whole video to show that a full counter doesn't
// hold back the Confirm.
TEST_F(RewardedAds, TheWatchedAdCounterStopsAtTenThousand) {
  for (auto [before, after] : {std::pair{0, 1}, {9999, 10000}, {10000, 10000}}) {
    SavedData save;
    save.ShowADCount = before;
    ADManager::AddShowADCount(save);
    EXPECT_EQ(save.ShowADCount, after) << before;
  }
  StartWithVideo();
  user->SData->ShowADCount = 10000;
  Request();
  RunUntilVideoEnds();
  runner.RunFor(1.1);
  EXPECT_EQ(answers, std::vector<CallbackType>{CallbackType::Confirm});
  EXPECT_EQ(user->SData->ShowADCount, 10000);
}

// Walks through every enum member, Empty included. No video is loaded, so each request stays
// pending and its stored kind can be read right after the call.
TEST_F(RewardedAds, WhateverPurposeASenderGivesThePendingKindIsNetwork) {
  for (const auto& purpose : engine::EnumMembers<ADFunType>()) {
    Request(purpose.value);
    EXPECT_EQ(ads->m_Type, ADFunType::AD_Network) << purpose.name;
  }
}

// A request without a video is not refused: the notice appears, but the callback is kept and
// m_Call stays set until a video's outcome or another request comes.
TEST_F(RewardedAds, WithNoVideoLoadedARequestShowsTheNoticeAndWaitsForALaterVideo) {
  std::vector<CallbackType> first;
  ads->ShowAD([&](CallbackType answer) { first.push_back(answer); }, ADFunType::AD_OffLine);
  EXPECT_EQ(StandingToasts(), std::vector<Toast>{Notice(TextType::WPText112)});
  EXPECT_EQ(AdScript::LoadCount(), 0);  // asking starts no load
  EXPECT_EQ(AdScript::ShowCount(), 0);
  // Three seconds is well past the answer delay, so the silence means that no answer was
  // scheduled.
  runner.RunFor(3);
  EXPECT_TRUE(first.empty());
  EXPECT_TRUE(ads->m_Call);

  // The next request replaces the waiting one; only it hears the later video.
  StartWithVideo();
  Request();
  RunUntilVideoEnds();
  runner.RunFor(1.1);
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(answers, std::vector<CallbackType>{CallbackType::Confirm});
}

// There is room for one pending callback. The second request, one second into the three-second
// video, replaces the first, and the single outcome then goes to it and is counted once.
TEST_F(RewardedAds, ARequestMadeWhileAVideoPlaysTakesItsAnswer) {
  StartWithVideo();
  std::vector<CallbackType> first;
  ads->ShowAD([&](CallbackType answer) { first.push_back(answer); }, ADFunType::AD_Carnival);
  runner.RunFor(1);
  Request(ADFunType::AD_GoldenKeyAD);  // the playing video cannot be shown again
  EXPECT_EQ(AdScript::ShowCount(), 1);
  RunUntilVideoEnds();
  runner.RunFor(1.1);
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(answers, std::vector<CallbackType>{CallbackType::Confirm});
  EXPECT_EQ(user->SData->ShowADCount, 1);
}

TEST_F(RewardedAds, AVideoErrorCancelsWithTheErrorToastAndLoadsNothing) {
  StartWithVideo();
  AdScript::SetOutcome(AdScript::Outcome::Error);
  Request();
  const double failed = RunUntilVideoEnds();
  ASSERT_TRUE(runner.RunUntil([&] { return !answers.empty(); }, 20));
  EXPECT_NEAR(engine::Time::time() - failed, 1.0, 0.11);
  EXPECT_EQ(answers, std::vector<CallbackType>{CallbackType::Cancel});
  EXPECT_EQ(StandingToasts(), std::vector<Toast>{Error(TextType::WPText113)});
  EXPECT_EQ(user->SData->ShowADCount, 0);
  // Still only the load from Init. Unlike a closed video, a failed one isn't followed by another
  // load.
  EXPECT_EQ(AdScript::LoadCount(), 1);

  // The failed video is not kept as ready: the next request says none is.
  runner.RunFor(2.5);
  Request();
  EXPECT_EQ(AdScript::ShowCount(), 1);
  // The error toast is gone by now, so the list holds the new notice alone.
  EXPECT_EQ(StandingToasts(), std::vector<Toast>{Notice(TextType::WPText112)});
}

// Reports a success straight to the player state. With m_Call unset there is nobody to answer, so
// neither the counter nor the toasts may move.
TEST_F(RewardedAds, AnOutcomeWithoutAPendingRequestChangesNothing) {
  user->SDKCallbackAD(true);
  runner.RunFor(1.5);
  EXPECT_EQ(user->SData->ShowADCount, 0);
  EXPECT_TRUE(StandingToasts().empty());
}

// The pending fields must be cleared before the callback runs. Clearing them afterwards would wipe
// out the request that the callback has just made.
TEST_F(RewardedAds, ARequestMadeByTheAnswerStaysPending) {
  StartWithVideo();
  std::optional<CallbackType> heard;
  ads->ShowAD(
      [&](CallbackType answer) {
        heard = answer;
        Request(ADFunType::AD_BattleVictory);
      },
      ADFunType::AD_DevilsEye);
  RunUntilVideoEnds();
  runner.RunFor(1.1);
  EXPECT_EQ(heard, CallbackType::Confirm);
  EXPECT_TRUE(ads->m_Call);
  EXPECT_EQ(ads->m_Type, ADFunType::AD_Network);
}

TEST_F(RewardedAds, ResumingTheAppReleasesTheHeldVideoAndLoadsANewOne) {
  StartWithVideo();
  // Sharing ownership keeps the old video alive after the manager drops it, so disposed() can
  // still be read. It also keeps its address from being reused, which makes the final pointer
  // comparison meaningful.
  std::shared_ptr<engine::RewardVideoAd> held = ads->m_AdSdkManager.rewardAd;
  engine::AppLifecycle::Pause();
  // Pausing alone loads nothing; the release and the new load both belong to the resume.
  EXPECT_EQ(AdScript::LoadCount(), 1);
  engine::AppLifecycle::Resume();
  EXPECT_TRUE(held->disposed());
  EXPECT_FALSE(ads->m_AdSdkManager.CheckRewardAd());
  EXPECT_EQ(AdScript::LoadCount(), 2);
  ASSERT_TRUE(runner.RunUntil([&] { return ads->m_AdSdkManager.CheckRewardAd(); }, 5));
  EXPECT_NE(ads->m_AdSdkManager.rewardAd, held);
}

}  // namespace
