// The play command as a player runs it: the game executable on a fresh machine,
// against the local game server it starts itself or one that answers already.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>

#include "server/ServerTestSupport.h"
#include "support/LocalServer.h"

#ifndef BRINDLEWICK_APP_BINARY
#error "the play command's tests are built with the game's executable"
#endif

namespace {

namespace fs = std::filesystem;

// A loopback port nobody listens on (free when asked).
int FreePort() {
  int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
  getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
  close(socket);
  return ntohs(address.sin_port);
}

nlohmann::json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in);
}

std::string ReadText(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A fresh machine: an empty data folder, the app's and the server's settings on one
// free port.
class PlayCommand : public testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("brindlewick-play-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    port = FreePort();
    UseServerAt("127.0.0.1:" + std::to_string(port));
    nlohmann::json server = ReadJson(fs::path(BRINDLEWICK_SOURCE_DIR) / "server" / "server-settings.json");
    server["Port"] = port;
    server["DataFolder"] = (folder / "server").string();
    std::ofstream(folder / "server-settings.json") << server.dump(2);
  }
  void TearDown() override { fs::remove_all(folder); }

  void UseServerAt(const std::string& address) {
    nlohmann::json app = ReadJson(fs::path(BRINDLEWICK_SOURCE_DIR) / "app-settings.json");
    app["ServerBaseUrl"] = address;
    std::ofstream(folder / "app-settings.json") << app.dump(2);
  }

  // Runs the game headless, as on a machine without a display; its exit code, with
  // what it printed in `printed`.
  int Play(const std::string& arguments = "") {
    const std::string command = "GAME_DATA_DIR='" + (folder / "data").string() + "' BRINDLEWICK_APP_SETTINGS='" +
                                (folder / "app-settings.json").string() + "' BRINDLEWICK_SERVER_SETTINGS='" +
                                (folder / "server-settings.json").string() + "' '" BRINDLEWICK_APP_BINARY "' --headless " + arguments + " > '" +
                                (folder / "out.txt").string() + "' 2> '" + (folder / "err.txt").string() + "'";
    const int status = std::system(command.c_str());
    printed = ReadText(folder / "out.txt");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Errors() const { return ReadText(folder / "err.txt"); }
  std::string Address() const { return "http://127.0.0.1:" + std::to_string(port); }
  static bool TimeAnswers(const std::string& base) {
    return Perform(engine::WebRequest::Get(base + "/api/timestamp.php?b=1.0.0")).success;
  }

  fs::path folder;
  int port = 0;
  std::string printed;
};

// The road to "StartGame", then the report of "Main" played from a new game for the
// default 5 game seconds (its figures are the Main tests' business).
const std::string kRoad = "scene: Start\nscene: Login\nscene: StartGame\nMain ran 5 game seconds from a new game";

// printed with the report's figures cut off up to the end of its line.
std::string WithoutFigures(const std::string& printed) {
  const auto at = printed.find(kRoad);
  if (at == std::string::npos) return printed;
  const auto end = printed.find('\n', at + kRoad.size());
  return printed.substr(0, at + kRoad.size()) + (end == std::string::npos ? "" : printed.substr(end));
}

TEST_F(PlayCommand, AFreshMachineReachesStartGameAgainstTheServerItStartsAndStops) {
  ASSERT_EQ(Play(), 0) << Errors();
  EXPECT_EQ(WithoutFigures(printed), "game server: started on " + Address() + "\n" + kRoad + "\ngame server: stopped\n")
      << Errors();
  EXPECT_FALSE(TimeAnswers(Address()));

  // The next start skips the notice and signs in from the stored sign-in.
  ASSERT_EQ(Play(), 0) << Errors();
  EXPECT_EQ(WithoutFigures(printed), "game server: started on " + Address() + "\n" + kRoad + "\ngame server: stopped\n")
      << Errors();
}

TEST_F(PlayCommand, AServerThatAnswersAlreadyIsUsedAndKeepsServing) {
  LocalServer server;
  UseServerAt(server.BaseUrl());
  ASSERT_EQ(Play(), 0) << Errors();
  EXPECT_EQ(WithoutFigures(printed), "game server: answering on " + server.BaseUrl() + "\n" + kRoad + "\n");
  EXPECT_TRUE(TimeAnswers(server.BaseUrl()));
}

TEST_F(PlayCommand, WithBuyTheRunOfMainBuysMineLevelsByTappingTheirRows) {
  ASSERT_EQ(Play("--seconds 120 --buy"), 0) << Errors();
  std::smatch bought;
  ASSERT_TRUE(std::regex_search(printed, bought, std::regex("the panels bought ([0-9]+) mine levels and ([0-9]+) buffs")))
      << printed;
  EXPECT_GT(std::stoi(bought[1]), 0) << printed;
}

}  // namespace
