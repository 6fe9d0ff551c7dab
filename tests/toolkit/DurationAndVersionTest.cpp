/*
 * Pins down two text conversions with tables of inputs: seconds into a duration text, and a dotted
 * version into one int that can be compared. The rows concentrate on the boundaries between forms,
 * on input that is not a proper number and on values out of range.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "toolkit/ToolsManager.h"

namespace {

// A larger unit appears only past its boundary: 60 stays "60" while 61 becomes "01:01", and 3600
// stays "60:00". Fractions round down, so 59.9 gives "59" and -2.5 gives "-3".
TEST(SecondToHour2, DurationTexts) {
  struct Case {
    double seconds;
    const char* text;
  };
  const Case cases[] = {
      {0, "0"},
      {59.9, "59"},
      {60, "60"},
      {61, "01:01"},
      {600, "10:00"},
      {3599, "59:59"},
      {3600, "60:00"},
      {3660, "01:01:00"},
      {86399, "23:59:59"},
      {86400, "24:00:00"},
      {90000, "1:01:00"},
      {90030, "1:01"},
      {90061, "1:01:01:01"},
      {-5, "-5"},
      {-2.5, "-3"},
  };
  for (const auto& c : cases) EXPECT_EQ(ToolsManager::SecondToHour2(c.seconds), c.text) << c.seconds;
}

TEST(SecondToHour2, WholeDaysKeepTheirDayForm) {
  struct Case {
    double seconds;
    const char* text;
  };
  const Case cases[] = {
      {172800, "2:00:00"},     // two days exactly
      {172805, "2:00"},        // two days and five seconds
      {172860, "2:00:01"},     // two days and one minute
      {176400, "2:01:00"},     // two days and one hour
  };
  for (const auto& c : cases) EXPECT_EQ(ToolsManager::SecondToHour2(c.seconds), c.text) << c.seconds;
}

TEST(SecondToHour2, NonFiniteDurations) {
  EXPECT_EQ(ToolsManager::SecondToHour2(std::numeric_limits<double>::infinity()), "∞");
  EXPECT_EQ(ToolsManager::SecondToHour2(-std::numeric_limits<double>::infinity()), "-∞");
  EXPECT_EQ(ToolsManager::SecondToHour2(std::nan("")), "NaN");
}

// The first three pieces weigh 100000, 1000 and 10, so "1.2.3" is 100000 + 2000 + 30 = 102030; a
// fourth piece adds nothing.
TEST(GetStringToNum, VersionNumbers) {
  struct Case {
    const char* version;
    int number;
  };
  const Case cases[] = {
      {"1.2.3", 102030},
      {"1.10", 110000},
      {"2", 200000},
      {"1.2.3.4", 102030},
      {"0.0.1", 10},
      {"", 0},
      // A piece that is not a whole number counts 0.
      {"1.2.3-beta", 102000},
      {"1.x.3", 100030},
      {"v1.2", 2000},
      {"1..3", 100030},
      // A whole piece beyond the int range saturates, as the whole number does.
      {"99999999999.1", std::numeric_limits<int>::max()},
      {"-99999999999.1", std::numeric_limits<int>::min()},
  };
  for (const auto& c : cases) EXPECT_EQ(ToolsManager::GetStringToNum(c.version), c.number) << c.version;
}

// 1.10.0 gives 110000 against 109090 for 1.9.9, where comparing as text would reverse them. The
// huge pieces must saturate rather than wrap to a low number.
TEST(GetStringToNum, NewerVersionsCompareHigher) {
  EXPECT_GT(ToolsManager::GetStringToNum("1.10.0"), ToolsManager::GetStringToNum("1.9.9"));
  EXPECT_GT(ToolsManager::GetStringToNum("2.0.0"), ToolsManager::GetStringToNum("1.99.99"));
  EXPECT_GT(ToolsManager::GetStringToNum("99999999999.0.0"), ToolsManager::GetStringToNum("1.0.0"));
  EXPECT_GT(ToolsManager::GetStringToNum("1.99999999999.0"), ToolsManager::GetStringToNum("1.2.0"));
}

}  // namespace
