// The play command as a player runs it: the game executable on a fresh machine,
// against the local game server it starts itself or one that answers already.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>

#include "server/ServerTestSupport.h"
#include "support/AppSandbox.h"
#include "support/LocalServer.h"

#ifndef BRINDLEWICK_APP_BINARY
#error "the play command's tests are built with the game's executable"
#endif

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The road of a first launch: the notice, the sign-in, the new game and the
// tutorial, whose story ends in "Main".
constexpr const char* kNewPlayersRoad =
    "scene: Start\nscene: Login\nscene: StartGame\nscene: NoviceGuide\nscene: Main\n";
// A returning player's road, whose save holds a novice task.
constexpr const char* kReturningPlayersRoad = "scene: Start\nscene: Login\nscene: StartGame\nscene: Main\n";

// The report of "Main" played for the default 5 game seconds, from what the road
// loaded, up to its figures (those are the Main tests' business).
std::string Report(const std::string& from) { return "Main ran 5 game seconds from " + from + ": gold "; }

// printed with the figures of the report cut off up to the end of its line.
std::string WithoutFigures(const std::string& printed) {
  const auto at = printed.find(": gold ");
  if (at == std::string::npos) return printed;
  const auto end = printed.find('\n', at);
  return printed.substr(0, at + 7) + (end == std::string::npos ? "" : printed.substr(end));
}

// A fresh machine of the play command's own (AppSandbox).
class PlayCommand : public testing::Test {
 protected:
  // Runs the game headless, as on a machine without a display; its exit code, with
  // what it printed in `printed`.
  int Play(const std::string& arguments = {}) {
    const std::string command = sandbox.Environment() + " '" BRINDLEWICK_APP_BINARY "' --headless " + arguments +
                                " > '" + (sandbox.folder() / "out.txt").string() + "' 2> '" +
                                (sandbox.folder() / "err.txt").string() + "'";
    const int status = std::system(command.c_str());
    printed = ReadText(sandbox.folder() / "out.txt");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Errors() const { return ReadText(sandbox.folder() / "err.txt"); }
  static bool TimeAnswers(const std::string& base) {
    return Perform(engine::WebRequest::Get(base + "/api/timestamp.php?b=1.0.0")).success;
  }

  // The signed-in player's id at the game server, from the stored sign-in.
  std::string PlayerId() const {
    nlohmann::json prefs = AppSandbox::ReadJson(sandbox.folder() / "data" / "prefs.json");
    std::string id = nlohmann::json::parse(prefs.at("StoreSdk.Account").get<std::string>()).at("openid");
    std::replace(id.begin(), id.end(), '/', '1');
    return id;
  }
  // Uploads save as the signed-in player's server copy.
  void UploadServerCopy(LocalServer& server, const std::string& save) {
    const engine::HttpResult upload = Perform(engine::WebRequest::PostForm(
        server.BaseUrl() + "/api/SetPlayerData.php?o=json" + SignedQuery(PlayerId(), "0", server.now),
        {{"myField", save}}));
    ASSERT_TRUE(upload.success) << upload.error;
    ASSERT_NE(upload.body.find("\"OK\""), std::string::npos) << upload.body;
  }
  // A save document in a file of the machine.
  std::string SaveFile(const std::string& name, const std::string& save) {
    const fs::path file = sandbox.folder() / name;
    std::ofstream(file) << save;
    return file.string();
  }

  AppSandbox sandbox{"play"};
  std::string printed;
};

// The first task given, as the first load of "Main" after the tutorial gives it.
constexpr const char* kSaveWithATask = R"({"DataOrder":1,"TaskDatas":[{"Key":1,"Value":{"Value":0,"State":"N","ID":1}}]})";
// The same, uploaded often enough to pass any copy of the earlier runs.
constexpr const char* kServerCopyWithATask =
    R"({"DataOrder":1000,"TaskDatas":[{"Key":1,"Value":{"Value":0,"State":"N","ID":1}}]})";
// A player past the novice tasks: all sixteen claimed, every feature button revealed.
std::string SaveWithEveryTaskClaimed() {
  nlohmann::json tasks = nlohmann::json::array();
  for (int id = 1; id <= 16; ++id)
    tasks.push_back({{"Key", id}, {"Value", {{"Value", 1e12}, {"State", "U"}, {"ID", id}}}});
  return nlohmann::json{{"DataOrder", 1}, {"TaskDatas", tasks}}.dump();
}

TEST_F(PlayCommand, AFreshMachinePlaysTheRoadAndTheTutorialAgainstTheServerItStartsAndStops) {
  const std::string expected = "game server: started on " + sandbox.Address() + "\n" + kNewPlayersRoad +
                               Report("a new game") + "\ngame server: stopped\n";
  ASSERT_EQ(Play(), 0) << Errors();
  EXPECT_EQ(WithoutFigures(printed), expected) << Errors();
  EXPECT_FALSE(TimeAnswers(sandbox.Address()));

  // The next start skips the notice and signs in from the stored sign-in; five game
  // seconds of "Main" uploaded nothing (the autosave comes every 120), so the
  // tutorial comes again.
  ASSERT_EQ(Play(), 0) << Errors();
  EXPECT_EQ(WithoutFigures(printed), expected) << Errors();
}

TEST_F(PlayCommand, AServerThatAnswersAlreadyIsUsedAndKeepsServing) {
  LocalServer server;
  sandbox.UseServerAt(server.BaseUrl());
  ASSERT_EQ(Play(), 0) << Errors();
  EXPECT_EQ(WithoutFigures(printed),
            "game server: answering on " + server.BaseUrl() + "\n" + kNewPlayersRoad + Report("a new game") + "\n");
  EXPECT_TRUE(TimeAnswers(server.BaseUrl()));
}

TEST_F(PlayCommand, AReturningPlayerWhoseSaveHoldsATaskLandsInMainAndPlaysIt) {
  LocalServer server;
  sandbox.UseServerAt(server.BaseUrl());
  ASSERT_EQ(Play(), 0) << Errors();
  UploadServerCopy(server, kServerCopyWithATask);

  ASSERT_EQ(Play(), 0) << Errors();
  EXPECT_EQ(WithoutFigures(printed), "game server: answering on " + server.BaseUrl() + "\n" + kReturningPlayersRoad +
                                         Report("a saved game") + "\n");
}

TEST_F(PlayCommand, ASaveFileTakesThePlaceOfTheNewGameAndOfTheServersCopy) {
  LocalServer server;
  sandbox.UseServerAt(server.BaseUrl());
  const std::string withTask = SaveFile("with-task.json", kSaveWithATask);
  ASSERT_EQ(Play("--save '" + withTask + "'"), 0) << Errors();
  EXPECT_EQ(WithoutFigures(printed), "game server: answering on " + server.BaseUrl() + "\n" + kReturningPlayersRoad +
                                         Report(withTask) + "\n");

  UploadServerCopy(server, kServerCopyWithATask);
  const std::string withoutTask = SaveFile("without-task.json", R"({"DataOrder":2})");
  ASSERT_EQ(Play("--save '" + withoutTask + "'"), 0) << Errors();
  EXPECT_EQ(WithoutFigures(printed), "game server: answering on " + server.BaseUrl() + "\n" + kNewPlayersRoad +
                                         Report(withoutTask) + "\n");
}

TEST_F(PlayCommand, ASaveTheServerRefusesToHandOutStopsOnTheLetter) {
  LocalServer server;
  sandbox.UseServerAt(server.BaseUrl());
  server->Faults().Set(gameserver::Endpoint::GetPlayerData, {.ret = "busy"});
  EXPECT_EQ(Play(), 1);
  EXPECT_EQ(printed, "game server: answering on " + server.BaseUrl() + "\nscene: Start\nscene: Login\nscene: StartGame\n");
  EXPECT_NE(Errors().find("start-up stopped on the letter"), std::string::npos) << Errors();
}

TEST_F(PlayCommand, WithBuyTheRunOfMainBuysMineLevelsByTappingTheirRows) {
  ASSERT_EQ(Play("--seconds 120 --buy --save '" + SaveFile("past-the-tasks.json", SaveWithEveryTaskClaimed()) + "'"), 0)
      << Errors();
  std::smatch bought;
  ASSERT_TRUE(std::regex_search(printed, bought, std::regex("the panels bought ([0-9]+) mine levels and ([0-9]+) buffs")))
      << printed;
  EXPECT_GT(std::stoi(bought[1]), 0) << printed;
}

}  // namespace
