// The headless fast-forward: the game's own executable run as a player runs it,
// `--headless --seconds N`, against real time. Each iteration runs it twice, with
// N game seconds and with none, so that the start-up (the tables, the server, the
// sign-in, the start-up road) and the save's upload at the end fall out of the
// difference; the ratio is game seconds played per second of wall time.
//
// Goal: at least 1,000x real time (TimesRealTime), 3,600 game seconds in under 3.6 s.
// Run with --benchmark_repetitions=5 for the median and the spread.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>


#ifndef BRINDLEWICK_APP_EXE
#error "the benchmark is built with the path of the game's executable"
#endif

extern char** environ;

namespace {

// Runs the game headless for the game seconds, its output thrown away; the run's
// wall seconds.
double HeadlessRunSeconds(int gameSeconds) {
  const std::string seconds = std::to_string(gameSeconds);
  std::vector<char*> argv{const_cast<char*>(BRINDLEWICK_APP_EXE), const_cast<char*>("--headless"),
                          const_cast<char*>("--seconds"), const_cast<char*>(seconds.c_str()), nullptr};
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (spawned != 0) throw std::runtime_error("the game did not start");
  int status = 0;
  waitpid(pid, &status, 0);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("the headless run failed");
  return wall;
}

void BM_HeadlessFastForward_VsRealTime(benchmark::State& state) {
  const int gameSeconds = static_cast<int>(state.range(0));
  double played = 0, startUp = 0;
  try {
    for (auto _ : state) {
      const double whole = HeadlessRunSeconds(gameSeconds);
      const double start = HeadlessRunSeconds(0);
      played += whole - start;
      startUp += start;
      state.SetIterationTime(whole - start);
    }
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["play_s"] = played / runs;
  state.counters["startup_s"] = startUp / runs;
  state.counters["ms_per_game_s"] = played * 1e3 / (runs * gameSeconds);
  state.counters["TimesRealTime"] = runs * gameSeconds / played;
}
BENCHMARK(BM_HeadlessFastForward_VsRealTime)->Arg(3600)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
