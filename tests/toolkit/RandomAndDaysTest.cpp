/*
 * Checks the random helpers, partly with scripted draws and partly by sampling, and the day
 * counters, which use the device clock until a player state or the hub supplies a value.
 */
#include <ctime>
#include <string>

#include "core/PlayerStateFixture.h"
#include "platform/engine/Random.h"
#include "toolkit/ToolsManager.h"

namespace {

// The first draw decides the sign: 49 still gives 3, 50 already gives -3.
TEST(GetRandomPN, FiftyOrMoreOnTheFirstDrawGoesNegative) {
  struct Case {
    int firstDraw;
    int secondDraw;
    int result;
  };
  const Case cases[] = {{1, 3, 3}, {49, 3, 3}, {50, 3, -3}, {100, 3, -3}};
  for (const auto& c : cases) {
    engine::Random::ScriptInts({c.firstDraw, c.secondDraw});
    EXPECT_EQ(ToolsManager::GetRandomPN(5, -4), c.result) << "first draw " << c.firstDraw;
  }
  // Ends the scripting so that later draws are random again.
  engine::Random::ClearScript();
}

// Both bounds are exclusive, so the whole results run from -3 to 4.
TEST(GetRandomPN, StaysInsideBothRanges) {
  for (int i = 0; i < 500; ++i) {
    const int offset = ToolsManager::GetRandomPN(5, -4);
    EXPECT_GT(offset, -4);
    EXPECT_LT(offset, 5);
  }
}

// The higher end is passed first. Over 200 draws both halves should be hit, which a result stuck
// at one end would fail.
TEST(GetRandom, AFloatRangeGivenDownwardsDrawsBetweenItsEnds) {
  bool belowMiddle = false, aboveMiddle = false;
  for (int draw = 0; draw < 200; ++draw) {
    const float f = ToolsManager::GetRandom(200.0f, -200.0f);
    ASSERT_GE(f, -200.0f);
    ASSERT_LE(f, 200.0f);
    (f < 0 ? belowMiddle : aboveMiddle) = true;
  }
  EXPECT_TRUE(belowMiddle && aboveMiddle);
}

// The int form leaves out its upper bound, except that equal bounds return that value; the float
// form may return either end.
TEST(GetRandom, BoundsOfBothForms) {
  EXPECT_EQ(ToolsManager::GetRandom(7, 7), 7);
  for (int i = 0; i < 200; ++i) {
    const int n = ToolsManager::GetRandom(0, 3);
    EXPECT_TRUE(n >= 0 && n < 3) << n;
    const float f = ToolsManager::GetRandom(1.0f, 2.0f);
    EXPECT_TRUE(f >= 1.0f && f <= 2.0f) << f;
  }
}

std::tm Today() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

TEST(DayCounters, WithoutPlayerStateTheDeviceClock) {
  // tm_yday counts from 0, so 1 January is day 1 after the addition.
  EXPECT_EQ(ToolsManager::GetDayOfYear(), Today().tm_yday + 1);
  EXPECT_EQ(ToolsManager::GetWeekFirstDayMon(), Today().tm_wday);
}

TEST(DayCounters, WithPlayerStateTheServersLoginDays) {
  auto* user = CreatePlayerStateWithSave();
  EXPECT_EQ(ToolsManager::GetDayOfYear(), 1);  // before the first server reply
  user->UData.AccumulatedDays = 42;
  EXPECT_EQ(ToolsManager::GetDayOfYear(), 42);
}

TEST(DayCounters, HubCanFixTheWeekday) {
  auto* hub = CreateGameConfig();
  EXPECT_EQ(ToolsManager::GetWeekFirstDayMon(), Today().tm_wday);
  // Until this is set the hub leaves the weekday to the device clock; afterwards its value wins.
  hub->WeekFirstDayMon = 3;
  EXPECT_EQ(ToolsManager::GetWeekFirstDayMon(), 3);
}

TEST(DayCounters, WeekdayNameOfToday) {
  // Indexed by tm_wday, so the list must start with Sunday.
  const char* names[] = {"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};
  EXPECT_EQ(ToolsManager::GetWeekFirstDayMonToString(), names[Today().tm_wday]);
}

}  // namespace
