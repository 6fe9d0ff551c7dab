#pragma once
// The local game server: the endpoints the game speaks, over cpp-httplib, backed by
// an SQLite database in its data folder. It serves on threads of its own; tests
// start it in-process on a free port (settings.port = 0):
//
//   gameserver::GameServer server(settings, clock);
//   server.Start();
//   ... requests to server.BaseUrl() ...
//   server.Faults().Set(gameserver::Endpoint::GetInfo, {.status = 500});

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "server/FaultSwitches.h"
#include "server/GameRules.h"
#include "server/PlayerStore.h"
#include "server/ServerClock.h"
#include "server/ServerSettings.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace gameserver {

class GameServer {
 public:
  // The database file name inside the data folder.
  static constexpr const char* kDatabaseFile = "gameserver.sqlite3";

  // Opens the database; throws std::runtime_error when the settings or the data
  // folder are unusable.
  explicit GameServer(ServerSettings settings, Clock clock = SystemClock());
  ~GameServer();
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;

  // Binds the address and serves on a thread of its own; throws when it cannot bind.
  void Start();
  // Stops serving and waits for the serving thread; safe to call twice.
  void Stop();

  int port() const { return port_; }
  // "http://<bind address>:<port>".
  std::string BaseUrl() const;
  FaultSwitches& Faults() { return faults_; }
  // Adds a gift code (thread-safe); false when the code exists already. Throws
  // std::invalid_argument for a code the game could not redeem.
  bool AddGiftCode(const GiftCode& gift);

 private:
  void Route();
  // Applies the endpoint's fault switch, then answers with what `answer` gives.
  template <class Answer>
  void Serve(Endpoint endpoint, httplib::Response& res, bool json, Answer answer);
  // Answers a user-record request ("/api/UserData.php?o=...").
  void ServeUserData(const httplib::Request& req, httplib::Response& res);

  ServerSettings settings_;
  Clock clock_;
  std::mutex mutex_;  // one request at a time reaches the database
  PlayerStore store_;
  GameRules rules_;
  FaultSwitches faults_;
  std::unique_ptr<httplib::Server> http_;
  std::thread thread_;
  int port_ = 0;
};

// Creates the data folder and gives the database path inside it.
std::filesystem::path DatabasePath(const ServerSettings& settings);

}  // namespace gameserver
