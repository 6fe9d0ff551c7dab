// The template's services: stored times, the real-time wait, the daily reward timer,
// the reward animation and the events.
#include <string>
#include <vector>

#include "arcade/TwinBallsFixture.h"
#include "arcade/kit/StaticEvent.h"
#include "arcade/twinballs/TemplateComponents.h"
#include "arcade/twinballs/Utilities.h"
#include "platform/engine/Time.h"
#include "platform/prefs/PlayerPrefs.h"

namespace Gyrolet {
namespace {

using arcadekit::DateTime;
using arcadekit::DateTimeKind;

TEST(TwinBallsTimes, AStoredTimeReadsBackAndATextThatIsNoTimesNumberGivesTheDefault) {
  const DateTime fallback{123456789, DateTimeKind::Utc};
  EXPECT_EQ(Utilities::GetTime("Stamp", fallback), fallback) << "nothing stored";
  for (DateTime time : {DateTime::UtcNow(), DateTime::Now(), DateTime{-5000000, DateTimeKind::Unspecified}}) {
    Utilities::StoreTime("Stamp", time);
    EXPECT_EQ(Utilities::GetTime("Stamp", fallback), time);
  }
  EXPECT_EQ(engine::PlayerPrefs::GetString("Stamp"), "-20000000") << "the microseconds times four plus the kind";
  // Each text fails for its own reason: no characters, no digits, a letter after them, a leading
  // space, a number beyond 64 bits, and 7 = 1 * 4 + 3, whose remainder names no kind.
  for (const char* text : {"", "soon", "12x", " 12", "99999999999999999999", "7"}) {
    engine::PlayerPrefs::SetString("Stamp", text);
    EXPECT_EQ(Utilities::GetTime("Stamp", fallback), fallback) << '"' << text << '"';
  }
  // 9 = 2 * 4 + 1, so it reads as two microseconds and kind 1, Utc.
  engine::PlayerPrefs::SetString("Stamp", "9");
  EXPECT_EQ(Utilities::GetTime("Stamp", fallback), (DateTime{2, DateTimeKind::Utc}));
}

// Waits for a routine of its own.
struct Waiter : engine::Component {
  bool done = false;
  engine::Routine Wait(float seconds) {
    // The outer routine resumes when the inner one has finished, so done cannot be set before the
    // wait is over.
    co_await engine::WaitFor(StartCoroutine(Utilities::CRWaitForRealSeconds(seconds)));
    done = true;
  }
};

TEST(TwinBallsTimes, TheRealTimeWaitEndsWhileTheClockStandsStill) {
  auto* waiter = engine::GameObject::Create("Waiter")->AddComponent<Waiter>();
  engine::Time::SetTimeScale(0);
  waiter->StartCoroutine(waiter->Wait(0.5f));
  // With steps of 0.1 second, 4 frames make 0.4, short of the 0.5 waited for, and 7 make 0.7, past
  // it. A wait on scaled time would not end here, as the scale is 0.
  engine::Runner runner(0.1);
  runner.Frames(4);
  EXPECT_FALSE(waiter->done);
  runner.Frames(3);
  EXPECT_TRUE(waiter->done);
}

TEST(TwinBallsTimes, TheDailyRewardIsDueWithoutAStoredTimeAndAnIntervalAfterItsReset) {
  auto* daily = engine::GameObject::Create("DailyRewardController")->AddComponent<DailyRewardController>();
  EXPECT_TRUE(daily->CanRewardNow());
  daily->ResetNextRewardTime();
  // Six hours; the 5 seconds of tolerance cover the real time that passes between the reset and
  // this reading.
  EXPECT_NEAR(daily->TimeUntilReward(), 6 * 3600, 5);
  EXPECT_FALSE(daily->CanRewardNow());
  engine::Random::Seed(3);
  int low = 100, high = 0;
  // The seed makes the draws repeatable, and 2000 of them are enough to meet both ends of the
  // range, so 20 and 50 are themselves possible rewards.
  for (int i = 0; i < 2000; ++i) {
    const int reward = daily->GetRandomReward();
    low = std::min(low, reward);
    high = std::max(high, reward);
  }
  EXPECT_EQ(low, 20);
  EXPECT_EQ(high, 50);
}

TEST_F(TwinBallsTest, TheRewardAnimationCountsTheRewardThenPaysItAndCelebrates) {
  Load();
  auto* panel = engine::GameObject::Create("Reward", nullptr, false);
  auto* box = engine::GameObject::Create("Gift", panel);
  auto* reward = engine::GameObject::Create("RewardUI")->AddComponent<RewardUIController>();
  reward->rewardPanel = panel->handle();
  reward->giftBox = box->handle();
  engine::AudioLog::Clear();
  reward->Reward(12);
  // Were this second call taken as well, the coins below would not end at 12.
  reward->Reward(99);  // one runs at a time
  EXPECT_TRUE(panel->activeSelf());
  runner.RunFor(2.2);
  EXPECT_NE(box->transform().localScale, engine::Vector3::One()) << "shaking and growing";
  EXPECT_EQ(CoinManager::Instance->Coins, 0);
  // At 2.2 seconds nothing is paid yet; by 3.7 seconds the count has ticked once for each of the
  // 12 coins and they are paid.
  runner.RunFor(1.5);
  EXPECT_EQ(CoinManager::Instance->Coins, 12);
  EXPECT_EQ(PlaysOf("tick"), 12);
  EXPECT_EQ(PlaysOf("rewarded"), 1);
  reward->Close();
  EXPECT_TRUE(panel->activeSelf()) << "not while the reward plays";
  runner.RunFor(3.1);
  reward->Close();
  EXPECT_FALSE(panel->activeSelf());
}

TEST(TwinBallsEvents, ListenersHearInOrderAndOneRemovedDuringADeliveryIsSkipped) {
  arcadekit::StaticEvent<int> event;
  std::vector<std::string> heard;
  int a = 0, b = 0;
  event.Add(&a, [&](int v) {
    heard.push_back("a" + std::to_string(v));
    // Runs in the middle of Raise(1), while b is still waiting for its turn, so the delivery has
    // to notice the removal before it gets to b.
    event.Remove(&b);
  });
  event.Add(&b, [&](int v) { heard.push_back("b" + std::to_string(v)); });
  event.Raise(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"a1"}));
  EXPECT_TRUE(event.HasListeners());
  event.Remove(&a);
  EXPECT_FALSE(event.HasListeners());
  EXPECT_TRUE(arcadekit::StaticEvent<int>::WithEmptyHandler().HasListeners());
}

}  // namespace
}  // namespace Gyrolet
