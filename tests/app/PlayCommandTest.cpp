// The play command as a player runs it: the game executable on a fresh machine,
// against the local game server it starts itself or one that answers already.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

#include "server/ServerTestSupport.h"
#include "support/AppSandbox.h"
#include "support/LocalServer.h"

#ifndef BRINDLEWICK_APP_BINARY
#error "the play command's tests are built with the game's executable"
#endif

extern char** environ;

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

  // The signed-in player's id at the game server, from the account the store
  // stand-in keeps in the data folder.
  static std::string PlayerId(const AppSandbox& machine) {
    std::string id = AppSandbox::ReadJson(machine.folder() / "data" / "store-account.json").at("openid");
    std::replace(id.begin(), id.end(), '/', '1');
    return id;
  }
  std::string PlayerId() const { return PlayerId(sandbox); }
  // The server's copy of the signed-in player's save, null when there is none.
  nlohmann::json ServerCopy(LocalServer& server) {
    const engine::HttpResult reply = Perform(engine::WebRequest::Get(
        server.BaseUrl() + "/api/GetPlayerData.php?o=json" + SignedQuery(PlayerId(), "0", server.now)));
    return nlohmann::json::parse(nlohmann::json::parse(reply.body).value("data", ""), nullptr, false);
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

  // The next start skips the notice and signs in from the stored sign-in; the end of
  // the run stored the save with the task the tutorial's end gave, so "Main" comes
  // straight away.
  ASSERT_EQ(Play(), 0) << Errors();
  EXPECT_EQ(WithoutFigures(printed), "game server: started on " + sandbox.Address() + "\n" + kReturningPlayersRoad +
                                         Report("a saved game") + "\ngame server: stopped\n")
      << Errors();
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

// The game ends as the player closes it: the save is uploaded and the run ends once
// the server stored it; a server that does not store it is an error, not exit 0.
TEST_F(PlayCommand, TheRunOfMainEndsByStoringTheSaveAndFailsWhenTheServerDoesNot) {
  LocalServer server;
  sandbox.UseServerAt(server.BaseUrl());
  const std::string save = SaveFile("with-task.json", kSaveWithATask);
  ASSERT_EQ(Play("--seconds 30 --save '" + save + "'"), 0) << Errors();
  EXPECT_GE(ServerCopy(server).value("AccumulatedGameTimer", 0), 30) << "the 30 played seconds are stored";

  server->Faults().Set(gameserver::Endpoint::SetPlayerData, {.status = 503});
  EXPECT_EQ(Play("--seconds 5 --save '" + save + "'"), 1);
  EXPECT_NE(Errors().find("the game server did not store the save (HTTP/1.1 503"), std::string::npos) << Errors();
}

// A save file with fewer uploads than the server's copy still has its progress
// stored: it counts on from the copy's uploads.
TEST_F(PlayCommand, ASaveFileWithFewerUploadsThanTheServersCopyIsStored) {
  LocalServer server;
  sandbox.UseServerAt(server.BaseUrl());
  ASSERT_EQ(Play(), 0) << Errors();
  UploadServerCopy(server, kServerCopyWithATask);
  const std::string save =
      SaveFile("level-7.json",
               R"({"DataOrder":1,"PlayerLevel":7,"TaskDatas":[{"Key":1,"Value":{"Value":0,"State":"N","ID":1}}]})");
  ASSERT_EQ(Play("--save '" + save + "'"), 0) << Errors();
  const nlohmann::json copy = ServerCopy(server);
  EXPECT_EQ(copy.value("PlayerLevel", 0), 7);
  EXPECT_GT(copy.value("DataOrder", 0.0), 1000);
}

// Two installs (data folders) of the game on one machine are two players, even
// against the one local server: neither downloads or overwrites the other's save.
TEST_F(PlayCommand, TwoDataFoldersAreTwoPlayers) {
  LocalServer server;
  AppSandbox other("play-other");
  sandbox.UseServerAt(server.BaseUrl());
  other.UseServerAt(server.BaseUrl());
  ASSERT_EQ(Play("--save '" + SaveFile("with-task.json", kSaveWithATask) + "'"), 0) << Errors();
  const std::string command = other.Environment() + " '" BRINDLEWICK_APP_BINARY "' --headless > /dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  gameserver::PlayerStore store(server.folder() / gameserver::GameServer::kDatabaseFile);
  gameserver::Statement players = store.database().Prepare("SELECT COUNT(*) FROM players");
  ASSERT_TRUE(players.Step());
  EXPECT_EQ(players.Int(0), 2) << "the server met two players";
  EXPECT_TRUE(ServerCopy(server).is_object()) << "the first player's save stays";
}

// The server the game started stops when the game ends in any way: here it is
// killed outright, which runs none of its own code.
TEST_F(PlayCommand, TheServerTheGameStartedStopsWhenTheGameIsKilled) {
  const std::string command = "exec env " + sandbox.Environment() +
                              " '" BRINDLEWICK_APP_BINARY "' --headless --seconds 100000 --save '" +
                              SaveFile("with-task.json", kSaveWithATask) + "' > /dev/null 2>&1";
  const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
  pid_t game = 0;
  ASSERT_EQ(posix_spawn(&game, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ), 0);
  const auto waitFor = [](const std::function<bool()>& condition, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
  };
  const bool started = waitFor([&] { return TimeAnswers(sandbox.Address()); }, 30);
  kill(game, SIGKILL);
  int status = 0;
  waitpid(game, &status, 0);
  ASSERT_TRUE(started) << "the game started its server";
  EXPECT_TRUE(WIFSIGNALED(status));
  EXPECT_TRUE(waitFor([&] { return !TimeAnswers(sandbox.Address()); }, 10)) << "the server stopped with the game";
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
