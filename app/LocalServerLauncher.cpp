#include "LocalServerLauncher.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <iostream>
#include <stdexcept>

#include "RealTimeFrames.h"
#include "core/net/AppInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/net/WebRequest.h"

#ifndef BRINDLEWICK_SERVER_EXE
#error "the app is built with the path of the game server's executable"
#endif

extern char** environ;

namespace app {

namespace {

constexpr double kProbeSeconds = 2;
constexpr double kStartUpSeconds = 15;

class Probe : public engine::Component {
 public:
  engine::Routine Ask(std::string url) {
    engine::WebRequest request = engine::WebRequest::Get(std::move(url));
    request.SetTimeout(kProbeSeconds);
    engine::HttpResult result = co_await request.Send();
    answered = result.success;
    done = true;
  }
  bool done = false;
  bool answered = false;
};

// Whether a server answers the time request on the app's address.
bool ServerAnswers() {
  auto* probe = engine::GameObject::Create("ServerProbe")->AddComponent<Probe>();
  probe->StartCoroutine(probe->Ask(AppInfo::TimeRequestUrl()));
  RunFramesUntil([probe] { return probe->done; }, kProbeSeconds + 1);
  const bool answered = probe->answered;
  engine::DestroyImmediate(&probe->gameObject());
  return answered;
}

pid_t Spawn(const char* executable) {
  // Its output goes to our error stream: what the game prints stays the game's.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
  char* argv[] = {const_cast<char*>(executable), nullptr};
  pid_t pid = 0;
  int error = posix_spawn(&pid, executable, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::runtime_error(std::string("cannot start the game server: ") + std::strerror(error));
  return pid;
}

bool Exited(pid_t pid) {
  int status = 0;
  return waitpid(pid, &status, WNOHANG) == pid;
}

}  // namespace

LocalServerLauncher::LocalServerLauncher() {
  const std::string base = AppInfo::ServerBaseUrl();
  if (ServerAnswers()) {
    std::cout << "game server: answering on " << base << std::endl;
    return;
  }
  if (!IsLoopbackAddress(base)) {  // somebody else's server: nothing to start
    std::cout << "game server: " << base << " does not answer" << std::endl;
    return;
  }
  child_ = Spawn(BRINDLEWICK_SERVER_EXE);
  bool exited = false;
  bool answers = RunFramesUntil([&] { return (exited = Exited(child_)) || ServerAnswers(); }, kStartUpSeconds);
  if (exited) {
    child_ = 0;
    throw std::runtime_error("the local game server stopped at once (see its message above)");
  }
  if (!answers) {
    Stop();
    throw std::runtime_error("the local game server started but does not answer on " + base +
                             " (do its settings name the same port?)");
  }
  std::cout << "game server: started on " << base << std::endl;
}

LocalServerLauncher::~LocalServerLauncher() {
  if (!started()) return;
  Stop();
  std::cout << "game server: stopped" << std::endl;
}

void LocalServerLauncher::Stop() {
  if (child_ <= 0) return;
  kill(child_, SIGTERM);
  int status = 0;
  waitpid(child_, &status, 0);
  child_ = 0;
}

}  // namespace app
