// The countdown display: its label, its events, reset and stop, listeners that act
// on it from inside an event, and the time it counts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/feedback/Countdown.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {

// Ticks and ends go into one list, so the tests check their order as well as their number. The
// step of 0.25 s is exact in binary, so whole seconds are reached without rounding error.
class CountdownTest : public testing::Test {
 protected:
  void SetUp() override {
    GameObject* timer = GameObject::Create("Timer");
    label = timer->AddComponent<ui::Text>();
    // The countdown is never handed the label; it finds the Text on its own object.
    countdown = timer->AddComponent<Countdown>();
    countdown->AddTickListener([this](int left) { events.push_back("tick " + std::to_string(left)); });
    countdown->AddEndListener([this] { events.push_back("end"); });
  }

  Runner runner{0.25};
  ui::Text* label = nullptr;
  Countdown* countdown = nullptr;
  std::vector<std::string> events;
};

TEST(CountdownFormat, MinutesAndSecondsKeepCountingMinutesPastAnHour) {
  EXPECT_EQ(Countdown::MinutesAndSeconds(3600), "60:00");
  EXPECT_EQ(Countdown::MinutesAndSeconds(3599), "59:59");
  EXPECT_EQ(Countdown::MinutesAndSeconds(59), "00:59");
  EXPECT_EQ(Countdown::MinutesAndSeconds(0), "00:00");
  EXPECT_EQ(Countdown::MinutesAndSeconds(-5), "00:00");
  EXPECT_EQ(Countdown::MinutesAndSeconds(6000), "100:00");
}

TEST_F(CountdownTest, CountsDownTellingEachSecondThenTheEnd) {
  countdown->ResetCountdown(3);
  EXPECT_EQ(label->text, "00:03") << "written at once";
  EXPECT_TRUE(countdown->IsCounting());
  // After 0.75 s there are 2.25 s left, which still rounds up to 3, so no tick is due. At 1.25 s
  // the 1.75 s left round to 2, and that change is the first tick.
  runner.RunFor(0.75);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(countdown->SecondsLeft(), 3);
  runner.RunFor(0.5);
  EXPECT_EQ(events, std::vector<std::string>{"tick 2"});
  EXPECT_EQ(label->text, "00:02");
  runner.RunFor(2);
  EXPECT_EQ(events, (std::vector<std::string>{"tick 2", "tick 1", "tick 0", "end"}));
  EXPECT_EQ(label->text, "00:00");
  EXPECT_FALSE(countdown->IsCounting());
  runner.RunFor(2);
  EXPECT_EQ(events.size(), 4u) << "nothing after the end";
}

TEST_F(CountdownTest, AFractionRoundsUpAndALongFrameTellsEverySecondItPassed) {
  // The 2.5 s show as 3. One frame of 10 s then passes the whole count, and each second is still
  // told in order, with a single end after them.
  countdown->ResetCountdown(2.5);
  EXPECT_EQ(countdown->SecondsLeft(), 3);
  runner.Step(10);
  EXPECT_EQ(events, (std::vector<std::string>{"tick 2", "tick 1", "tick 0", "end"}));
}

TEST_F(CountdownTest, StopHaltsWithoutAnEndAndResetStartsOver) {
  countdown->ResetCountdown(5);
  runner.RunFor(1.1);
  countdown->StopCountdown();
  runner.RunFor(10);
  EXPECT_EQ(events, std::vector<std::string>{"tick 4"});
  EXPECT_EQ(label->text, "00:04") << "the label stays where it stopped";

  countdown->ResetCountdown(1);
  EXPECT_EQ(label->text, "00:01");
  runner.RunFor(1.1);
  // "tick 4" is left from the stopped count. The new one adds only its own tick and end.
  EXPECT_EQ(events, (std::vector<std::string>{"tick 4", "tick 0", "end"}));

  events.clear();
  countdown->ResetCountdown(0);
  EXPECT_EQ(label->text, "00:00");
  runner.Step();
  EXPECT_EQ(events, std::vector<std::string>{"end"}) << "nothing left to count: it ends at the next frame";
}

TEST_F(CountdownTest, AListenerThatStopsOrResetsEndsTheOldCountsEvents) {
  // Removes the fixture's listeners, which would otherwise record each tick a second time.
  countdown->RemoveAllListeners();
  countdown->AddTickListener([this](int left) {
    events.push_back("tick " + std::to_string(left));
    // The frame of 5 s is long enough for the whole count, but stopping inside tick 1 must hold
    // back both tick 0 and the end.
    if (left == 1) countdown->StopCountdown();
  });
  countdown->AddEndListener([this] { events.push_back("end"); });
  countdown->ResetCountdown(3);
  runner.Step(5);
  EXPECT_EQ(events, (std::vector<std::string>{"tick 2", "tick 1"}));

  events.clear();
  countdown->RemoveAllListeners();
  countdown->AddTickListener([this](int left) {
    events.push_back("tick " + std::to_string(left));
    // The size check lets the reset happen once. At the first tick 0 the list holds one entry; at
    // the second it holds three, so the count is left to finish.
    if (left == 0 && events.size() < 3) countdown->ResetCountdown(2);
  });
  countdown->ResetCountdown(1);
  // The count needs only 1 s of this frame. The other 4 s are not carried into the new count of 2,
  // which would otherwise run out at once.
  runner.Step(5);
  EXPECT_EQ(events, std::vector<std::string>{"tick 0"}) << "the reset's count starts at the next frame";
  EXPECT_TRUE(countdown->IsCounting());
  EXPECT_EQ(label->text, "00:02");
  runner.Step(5);
  EXPECT_EQ(events, (std::vector<std::string>{"tick 0", "tick 1", "tick 0"}));
}

TEST_F(CountdownTest, ItCountsRealTimeUnlessAskedForScaledTimeAndOnlyWhileActive) {
  Time::SetTimeScale(0);
  countdown->ResetCountdown(2);
  runner.RunFor(2.1);
  EXPECT_EQ(events.back(), "end") << "a frozen game clock does not stop real time";

  events.clear();
  countdown->useScaledTime = true;
  countdown->ResetCountdown(2);
  // With the time scale at 0, scaled time stands still, so three real seconds bring no event.
  runner.RunFor(3);
  EXPECT_TRUE(events.empty());
  Time::SetTimeScale(2);
  // At scale 2 these 1.1 real seconds are about 2.2 scaled ones, enough for the count of 2.
  runner.RunFor(1.1);
  EXPECT_EQ(events.back(), "end");

  events.clear();
  Time::SetTimeScale(1);
  countdown->ResetCountdown(2);
  countdown->gameObject().SetActive(false);
  runner.RunFor(3);
  EXPECT_TRUE(events.empty());
  // The count set before the object was switched off goes on from here without another reset.
  countdown->gameObject().SetActive(true);
  runner.RunFor(2.1);
  EXPECT_EQ(events.back(), "end");
}

TEST_F(CountdownTest, AFormatMayBeGivenAndWithoutALabelItStillCounts) {
  // The format is set before the reset because the reset writes the label at once.
  countdown->format = [](int seconds) { return std::to_string(seconds) + " s"; };
  countdown->ResetCountdown(1);
  EXPECT_EQ(label->text, "1 s");

  GameObject* bare = GameObject::Create("Bare");
  auto* alone = bare->AddComponent<Countdown>();
  bool ended = false;
  alone->AddEndListener([&] { ended = true; });
  // Far more seconds than an int can hold: SecondsLeft() stops at the largest int instead of
  // overflowing. The next reset replaces this count entirely.
  alone->ResetCountdown(1e300);
  EXPECT_EQ(alone->SecondsLeft(), 2147483647);
  alone->ResetCountdown(1);
  runner.RunFor(1.1);
  EXPECT_TRUE(ended);
}

}  // namespace
