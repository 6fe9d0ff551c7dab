#pragma once
// The play command's game server: when nothing answers the time request on the
// app's server address and that address is the loopback interface, it starts the
// local game server (its own executable, with its own settings) and waits until it
// answers; it stops the server it started when it goes out of scope, and the kernel
// stops it when the game's process ends any other way (a crash, a kill).

#include <sys/types.h>

#include <string>

namespace app {

class LocalServerLauncher {
 public:
  // Throws std::runtime_error when it had to start a server and that one does not answer.
  LocalServerLauncher();
  ~LocalServerLauncher();
  LocalServerLauncher(const LocalServerLauncher&) = delete;
  LocalServerLauncher& operator=(const LocalServerLauncher&) = delete;

  bool started() const { return child_ > 0; }

 private:
  void Stop();

  pid_t child_ = 0;
};

}  // namespace app
