#include <gtest/gtest.h>

#include <string>

#include "core/net/ServerReplies.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace {

// A clock that has seen one reply, so that what a later reply keeps is visible.
Timestamp SeenClock() {
  Timestamp clock;
  clock.Times = 1600000000;
  clock.RunTimer = 0.5f;
  clock.DayOfYear = 12;
  clock.Values = "7";
  clock.Version = "1.0.0";
  clock.Url = "https://brindlewick.example/old";
  return clock;
}

// Fields a reply lacks keep the clock's values; fields after the fifth are ignored.
TEST(TimeReplies, EachFieldTheReplyCarriesIsSetInOrder) {
  struct Case {
    const char* reply;
    Timestamp expected;
  };
  const Case cases[] = {
      {"1700000000,250", {1700000000, 2.25f, 250, "7", "1.0.0", "https://brindlewick.example/old"}},
      {"1700000000,250,0,1.3.0,https://brindlewick.example/notice,extra",
       {1700000000, 2.25f, 250, "0", "1.3.0", "https://brindlewick.example/notice"}},
      {"1700000000", {1700000000, 2.25f, 12, "7", "1.0.0", "https://brindlewick.example/old"}},
  };
  engine::Runner().Step(2.25);
  for (const Case& c : cases) {
    Timestamp clock = SeenClock();
    ASSERT_TRUE(net::ApplyTimeReply(clock, c.reply)) << c.reply;
    EXPECT_EQ(clock.Times, c.expected.Times) << c.reply;
    EXPECT_FLOAT_EQ(clock.RunTimer, c.expected.RunTimer) << c.reply;
    EXPECT_EQ(clock.DayOfYear, c.expected.DayOfYear) << c.reply;
    EXPECT_EQ(clock.Values, c.expected.Values) << c.reply;
    EXPECT_EQ(clock.Version, c.expected.Version) << c.reply;
    EXPECT_EQ(clock.Url, c.expected.Url) << c.reply;
  }
}

TEST(TimeReplies, GetTimeFollowsTheRunTimeInWholeSeconds) {
  engine::Runner runner;
  runner.Step(0.3);
  Timestamp clock;
  EXPECT_EQ(clock.GetTime(), 0);  // before any reply: the whole seconds since start-up
  ASSERT_TRUE(net::ApplyTimeReply(clock, "1700000000,250"));
  engine::Runner(0.1).RunFor(10.7);
  EXPECT_EQ(clock.GetTime(), 1700000010);
}

// A reply whose first two fields are no whole numbers is ignored whole: the clock's
// time and run timer stay consistent with each other.
TEST(TimeReplies, AReplyWithoutWholeNumbersInFrontIsIgnoredWhole) {
  engine::Runner().Step(4);
  const char* replies[] = {
      "",
      "soon,250,0,9.9.9,https://brindlewick.example/x",
      "1700000000,Tuesday,0,9.9.9",
      "1700000000.5,250",
      "17e8,250",
      "99999999999,250",  // beyond the clock's range
      "<html>502 Bad Gateway</html>",
  };
  for (const char* reply : replies) {
    Timestamp clock = SeenClock();
    EXPECT_FALSE(net::ApplyTimeReply(clock, reply)) << reply;
    EXPECT_EQ(clock.Times, 1600000000) << reply;
    EXPECT_FLOAT_EQ(clock.RunTimer, 0.5f) << reply;
    EXPECT_EQ(clock.DayOfYear, 12) << reply;
    EXPECT_EQ(clock.Version, "1.0.0") << reply;
  }
  Timestamp clock = SeenClock();
  EXPECT_TRUE(net::ApplyTimeReply(clock, " 1700000000 ,250\n")) << "blanks around a number are no fault";
}

}  // namespace
