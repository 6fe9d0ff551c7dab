/*
 * Tests the battle record's counters and the analytics event that each of them sends. A counter
 * raises its field first and then reports the new value, which the tests read back from the log
 * file, one JSON object per line. The log is shared between tests through its path, so it is
 * removed before each of them. The last test makes the log unwritable and checks that counting
 * goes on.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "config/BattleData.h"
#include "platform/sdk/Analytics.h"

namespace {

// A missing log gives an empty list, because the first getline already fails; a malformed line
// throws from parse.
std::vector<nlohmann::json> LoggedEvents() {
  std::vector<nlohmann::json> events;
  std::ifstream in(engine::Analytics::LogPath());
  for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line));
  return events;
}

class BattleDataTest : public testing::Test {
 protected:
  // Removing a file that is not there is no error, so the first test needs no special case.
  void SetUp() override { std::filesystem::remove(engine::Analytics::LogPath()); }
};

TEST_F(BattleDataTest, NewRecordStartsAtLevelOneWithNoCounts) {
  const BattleData data;
  EXPECT_EQ(data.L, 1);
  EXPECT_EQ(data.RL, 1);
  EXPECT_EQ(data.AD, 1);
  EXPECT_EQ(data.CC, 0);
  EXPECT_EQ(data.VC, 0);
  EXPECT_EQ(data.FC, 0);
}

TEST_F(BattleDataTest, EachCounterRaisesItselfThenReportsTheNewValue) {
  struct Case {
    // Member pointers let one loop body drive the four counters, each with its own field and event
    // name.
    void (BattleData::*add)();
    int BattleData::*field;
    const char* event;
  };
  const Case cases[] = {{&BattleData::AddLevel, &BattleData::L, "#BattleLevel"},
                        {&BattleData::AddCC, &BattleData::CC, "#BatleChallenge"},
                        {&BattleData::AddVC, &BattleData::VC, "#BattleVictory"},
                        {&BattleData::AddFC, &BattleData::FC, "#BattleFail"}};
  for (const auto& c : cases) {
    // Events are appended, so without this the second case would find four of them instead of two.
    std::filesystem::remove(engine::Analytics::LogPath());
    BattleData data;
    // 11 differs from the starting values 0 and 1, so the reported 12 and 13 must come from the
    // field.
    data.*c.field = 11;
    (data.*c.add)();
    (data.*c.add)();
    EXPECT_EQ(data.*c.field, 13) << c.event;
    const auto events = LoggedEvents();
    ASSERT_EQ(events.size(), 2u) << c.event;
    EXPECT_EQ(events[0]["event"], c.event);
    // The properties are a string that itself holds JSON, with the number as text, not a nested
    // object.
    EXPECT_EQ(events[0]["properties"], "{\"#ADFunType\":\"12\"}") << c.event;
    EXPECT_EQ(events[1]["properties"], "{\"#ADFunType\":\"13\"}") << c.event;
  }
}

TEST_F(BattleDataTest, AddLevelFromOneSendsTheExactText) {
  BattleData data;
  data.AddLevel();
  EXPECT_EQ(data.L, 2);
  std::ifstream in(engine::Analytics::LogPath());
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, R"({"event":"#BattleLevel","properties":"{\"#ADFunType\":\"2\"}"})");
  EXPECT_FALSE(std::getline(in, line)) << "one line per event";
}

TEST_F(BattleDataTest, CounterIsRaisedWhenTheLogCannotBeWritten) {
  // Copied into a string, because the setenv below may invalidate the pointer that getenv
  // returned.
  const std::string dataDir = std::getenv("GAME_DATA_DIR");
  // A data folder below a regular file cannot be created.
  const auto blocker = std::filesystem::path(dataDir) / "not-a-folder";
  // The temporary stream closes at the end of the statement, so the file exists before the path
  // below it is used.
  std::ofstream(blocker) << "x";
  setenv("GAME_DATA_DIR", (blocker / "data").c_str(), 1);
  EXPECT_FALSE(engine::Analytics::Track("#BattleFail", "{}"));
  BattleData data;
  data.AddCC();
  data.AddLevel();
  // Restored before the checks, so that LoggedEvents reads the usual log and later tests find
  // their folder.
  setenv("GAME_DATA_DIR", dataDir.c_str(), 1);
  std::filesystem::remove(blocker);
  EXPECT_EQ(data.CC, 1);
  EXPECT_EQ(data.L, 2);
  EXPECT_TRUE(LoggedEvents().empty());
}

}  // namespace
