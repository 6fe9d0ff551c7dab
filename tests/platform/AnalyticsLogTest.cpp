// The analytics log as several processes, a cut-off write and odd files leave it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/sdk/Analytics.h"

using engine::Analytics;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> Lines() {
  std::ifstream in(Analytics::LogPath());
  std::vector<std::string> lines;
  // A last line without a line break is returned too, so a cut-off write counts as a line.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class AnalyticsLog : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(Analytics::LogPath().parent_path());
    fs::remove(Analytics::LogPath());
  }
  void TearDown() override { fs::remove(Analytics::LogPath()); }
};

}  // namespace

TEST_F(AnalyticsLog, LongEventsFromManyProcessesStayWholeLines) {
  constexpr int kWriters = 4, kEvents = 100;
  // More than 3000 characters an event, so that writes of four processes running at once would
  // show up as mixed lines if they could interleave.
  const std::string properties = "{\"#ADFunType\":\"" + std::string(3000, '7') + "\"}";
  std::vector<pid_t> children;
  for (int w = 0; w < kWriters; ++w) {
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      bool ok = true;
      // The call stands left of the && so that every event is still written after one has failed.
      for (int i = 0; i < kEvents; ++i) ok = Analytics::Track("#BattleLevel", properties) && ok;
      ::_exit(ok ? 0 : 1);
    }
    children.push_back(pid);
  }
  for (pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  std::vector<std::string> lines = Lines();
  EXPECT_EQ(lines.size(), static_cast<std::size_t>(kWriters * kEvents));
  int broken = 0;
  // Checks without throwing, so every broken line is counted; 4 writers with 100 events must give
  // 400 lines and none broken.
  for (const std::string& line : lines) broken += !nlohmann::json::accept(line);
  EXPECT_EQ(broken, 0);
}

TEST_F(AnalyticsLog, EventAfterACutOffLineStartsALineOfItsOwn) {
  std::ofstream(Analytics::LogPath()) << R"({"event":"#BattleLevel","prop)";
  ASSERT_TRUE(Analytics::Track("#BattleFail", "{}"));
  ASSERT_TRUE(Analytics::Track("#BattleVictory", "{}"));
  std::vector<std::string> lines = Lines();
  // The fragment has no line break of its own. Three lines mean the first event ended it before
  // writing, and the second added no blank line.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], R"({"event":"#BattleFail","properties":"{}"})");
  EXPECT_EQ(lines[2], R"({"event":"#BattleVictory","properties":"{}"})");
}

TEST_F(AnalyticsLog, LogThatIsNotARegularFileIsRefusedWithoutWaiting) {
  // Opening a pipe for writing normally waits for a reader, and there is none here, so a plain
  // open would hang the test.
  ASSERT_EQ(::mkfifo(Analytics::LogPath().c_str(), 0600), 0);
  EXPECT_FALSE(Analytics::Track("#BattleFail", "{}"));
  fs::remove(Analytics::LogPath());
  fs::create_directory(Analytics::LogPath());
  EXPECT_FALSE(Analytics::Track("#BattleFail", "{}"));
  fs::remove(Analytics::LogPath());
}
