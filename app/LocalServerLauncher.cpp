#include "LocalServerLauncher.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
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

// Starts the server as a child that the kernel stops (SIGTERM, which the server
// takes as its stop) when the game's process ends, however it ends: also when it is
// killed outright, which no destructor of ours would see.
pid_t Spawn(const char* executable) {
  char* argv[] = {const_cast<char*>(executable), nullptr};
  // Tells the game why the server could not be started: the child writes exec's
  // errno here; a successful exec closes the pipe empty.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0)
    throw std::runtime_error(std::string("cannot start the game server: ") + std::strerror(errno));
  const pid_t game = getpid();
  const pid_t pid = fork();
  if (pid == 0) {
    // Only async-signal-safe calls until exec.
    // The system call itself: a sanitizer's prctl wrapper may not pass this option on.
    syscall(SYS_prctl, PR_SET_PDEATHSIG, SIGTERM, 0, 0, 0);
    if (getppid() != game) _exit(1);  // the game ended before the signal was asked for
    // Its output goes to our error stream: what the game prints stays the game's.
    dup2(STDERR_FILENO, STDOUT_FILENO);
    execve(executable, argv, environ);
    const int error = errno;
    [[maybe_unused]] ssize_t written = write(report[1], &error, sizeof error);
    _exit(127);
  }
  const int forkError = errno;
  close(report[1]);
  if (pid < 0) {
    close(report[0]);
    throw std::runtime_error(std::string("cannot start the game server: ") + std::strerror(forkError));
  }
  int execError = 0;
  ssize_t got = 0;
  do got = read(report[0], &execError, sizeof execError);
  while (got < 0 && errno == EINTR);
  close(report[0]);
  if (got == static_cast<ssize_t>(sizeof execError)) {
    waitpid(pid, nullptr, 0);
    throw std::runtime_error(std::string("cannot start the game server: ") + std::strerror(execError));
  }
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
