#pragma once
// The local game server started in-process for a test: a free loopback port, a
// scratch data folder of its own, the repository's server settings and a clock the
// test sets. Programs that include this link the `gameserver` library.
//
//   LocalServer server;                 // serving once constructed
//   server.now = 1700000000;            // the server's clock, in seconds
//   server->Faults().Set(gameserver::Endpoint::GetInfo, {.status = 500});
//   ... requests to server.BaseUrl() ...

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>

#include "platform/engine/Engine.h"
#include "server/GameServer.h"

#ifndef BRINDLEWICK_SOURCE_DIR
#error "tests are built with BRINDLEWICK_SOURCE_DIR"
#endif

class LocalServer {
 public:
  // The repository's settings on a free port and a scratch data folder.
  static gameserver::ServerSettings TestSettings(const std::filesystem::path& dataFolder) {
    auto settings = gameserver::ServerSettings::Load(std::filesystem::path(BRINDLEWICK_SOURCE_DIR) / "server" /
                                                     "server-settings.json");
    settings.port = 0;
    settings.dataFolder = dataFolder;
    return settings;
  }

  explicit LocalServer(std::function<void(gameserver::ServerSettings&)> adjust = {}) {
    static std::atomic<int> serial{0};
    folder_ = std::filesystem::temp_directory_path() /
              ("brindlewick-server-" + std::to_string(getpid()) + "-" + std::to_string(serial++));
    std::filesystem::remove_all(folder_);
    settings_ = TestSettings(folder_);
    if (adjust) adjust(settings_);
    Start();
  }
  ~LocalServer() {
    server_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  // Stops and starts again on the same data folder (and a new port).
  void Restart() {
    server_.reset();
    Start();
  }

  gameserver::GameServer* operator->() { return server_.get(); }
  std::string BaseUrl() const { return server_->BaseUrl(); }
  const gameserver::ServerSettings& settings() const { return settings_; }
  const std::filesystem::path& folder() const { return folder_; }

  std::atomic<long long> now{1700000000};  // 2023-11-14 22:13:20 UTC

 private:
  void Start() {
    server_ = std::make_unique<gameserver::GameServer>(settings_, [this] { return now.load(); });
    server_->Start();
  }

  std::filesystem::path folder_;
  gameserver::ServerSettings settings_;
  std::unique_ptr<gameserver::GameServer> server_;
};

// Runs engine frames, letting real time pass between them, until the condition
// holds or realSeconds have passed; true when it held. Network replies arrive in
// real time, so a test that waits for one runs frames this way.
inline bool RunFramesUntil(const std::function<bool()>& condition, double realSeconds = 20.0) {
  engine::Runner runner;
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    runner.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}
