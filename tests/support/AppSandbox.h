#pragma once
// A scratch machine for runs of the game executable: an empty data folder, and the
// repository's app and server settings copied beside it with the address moved to a
// free loopback port, so runs of tests in parallel (or of another checkout on the
// machine) never meet on the shipped port or in one data folder.
//
//   AppSandbox sandbox("play");
//   std::system((sandbox.Environment() + " '" BRINDLEWICK_APP_BINARY "' --headless").c_str());

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#ifndef BRINDLEWICK_SOURCE_DIR
#error "tests are built with BRINDLEWICK_SOURCE_DIR"
#endif

class AppSandbox {
 public:
  explicit AppSandbox(const std::string& name) {
    static std::atomic<int> serial{0};
    folder_ = std::filesystem::temp_directory_path() /
              ("brindlewick-" + name + "-" + std::to_string(getpid()) + "-" + std::to_string(serial++));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "data");
    port_ = FreePort();
    UseServerAt("127.0.0.1:" + std::to_string(port_));
    nlohmann::json server = ReadJson(std::filesystem::path(BRINDLEWICK_SOURCE_DIR) / "server" / "server-settings.json");
    server["Port"] = port_;
    server["DataFolder"] = (folder_ / "server").string();
    std::ofstream(folder_ / "server-settings.json") << server.dump(2);
  }
  ~AppSandbox() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  AppSandbox(const AppSandbox&) = delete;
  AppSandbox& operator=(const AppSandbox&) = delete;

  // The app's server address, which the local server it starts listens on unless
  // the test moves it to a server of its own.
  void UseServerAt(const std::string& address) {
    nlohmann::json app = ReadJson(std::filesystem::path(BRINDLEWICK_SOURCE_DIR) / "app-settings.json");
    app["ServerBaseUrl"] = address;
    std::ofstream(folder_ / "app-settings.json") << app.dump(2);
  }

  // The variables that put a run of the executable on this machine, for a shell
  // command line (before the executable, or among env's assignments).
  std::string Environment() const {
    return "GAME_DATA_DIR='" + (folder_ / "data").string() + "' BRINDLEWICK_APP_SETTINGS='" +
           (folder_ / "app-settings.json").string() + "' BRINDLEWICK_SERVER_SETTINGS='" +
           (folder_ / "server-settings.json").string() + "'";
  }
  // The address of the local server that the app starts.
  std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_); }
  const std::filesystem::path& folder() const { return folder_; }

  static nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
  }

 private:
  // A loopback port nobody listens on (free when asked).
  static int FreePort() {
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

  std::filesystem::path folder_;
  int port_ = 0;
};
