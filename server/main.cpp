// The local game server's executable.
//   brindlewick-server [--settings FILE]
//       serves until interrupted (SIGINT or SIGTERM)
//   brindlewick-server [--settings FILE] add-gift-code CODE TYPE ID VALUE [EXPIRES]
//       adds a gift code; TYPE is Coin, Chest, MagicBottle or GoldenKey, EXPIRES the
//       server second (Unix time) after which it is refused, 0 or left out: never
#include <csignal>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "platform/base/Paths.h"
#include "server/GameServer.h"

#ifndef BRINDLEWICK_SERVER_SETTINGS
#define BRINDLEWICK_SERVER_SETTINGS "server-settings.json"
#endif

namespace {

constexpr const char* kUsage =
    "usage: brindlewick-server [--settings FILE]\n"
    "       brindlewick-server [--settings FILE] add-gift-code CODE TYPE ID VALUE [EXPIRES]\n";

int Serve(const gameserver::ServerSettings& settings) {
  // Block the stop signals before the server's threads start, so they inherit the
  // mask and this thread alone takes them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  gameserver::GameServer server(settings);
  server.Start();
  std::cout << "game server listening on " << server.BaseUrl() << std::endl;
  int received = 0;
  sigwait(&stopSignals, &received);
  server.Stop();
  std::cout << "game server stopped" << std::endl;
  return 0;
}

int AddGiftCode(const gameserver::ServerSettings& settings, const std::vector<std::string>& args) {
  if (args.size() < 4 || args.size() > 5) {
    std::cerr << kUsage;
    return 2;
  }
  gameserver::GiftCode gift{args[0], args[1], args[2], args[3], 0};
  if (args.size() == 5) {
    std::size_t used = 0;
    gift.expiresAt = std::stoll(args[4], &used);
    if (used != args[4].size()) throw std::invalid_argument("EXPIRES must be whole seconds");
  }
  if (auto problem = gameserver::GameRules::GiftCodeProblem(gift)) {
    std::cerr << "brindlewick-server: " << *problem << '\n';
    return 2;
  }
  gameserver::PlayerStore store(gameserver::DatabasePath(settings));
  if (!store.AddGiftCode(gift)) {
    std::cerr << "brindlewick-server: the gift code exists already\n";
    return 1;
  }
  std::cout << "gift code added\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    std::vector<std::string> args(argv + 1, argv + argc);
    const char* fromEnv = std::getenv("BRINDLEWICK_SERVER_SETTINGS");
    std::string settingsFile = fromEnv && *fromEnv ? fromEnv : BRINDLEWICK_SERVER_SETTINGS;
    if (args.size() >= 2 && args[0] == "--settings") {
      settingsFile = args[1];
      args.erase(args.begin(), args.begin() + 2);
    }
    engine::Paths::SetAppName("brindlewick-server");
    gameserver::ServerSettings settings = gameserver::ServerSettings::Load(settingsFile);
    if (args.empty()) return Serve(settings);
    if (args[0] == "add-gift-code") return AddGiftCode(settings, {args.begin() + 1, args.end()});
    std::cerr << kUsage;
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "brindlewick-server: " << e.what() << '\n';
    return 1;
  }
}
