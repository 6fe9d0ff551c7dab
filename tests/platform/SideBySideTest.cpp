#include "platform/base/SideBySide.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

TEST(SideBySide, EveryTaskHasEndedWhenTheCallReturns) {
  std::array<std::atomic<int>, 4> done{};
  engine::RunSideBySide({[&] { done[0] = 1; }, [&] { done[1] = 1; }, [&] { done[2] = 1; }, [&] { done[3] = 1; }});
  for (const auto& flag : done) EXPECT_EQ(flag.load(), 1);
}

TEST(SideBySide, TheLastTaskRunsOnTheCallersThread) {
  std::thread::id ranOn;
  engine::RunSideBySide({[] {}, [&] { ranOn = std::this_thread::get_id(); }});
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(SideBySide, InOrderRunsEveryTaskInListOrderOnTheCallersThread) {
  std::vector<std::pair<int, std::thread::id>> ran;
  const auto task = [&](int i) { return [&, i] { ran.emplace_back(i, std::this_thread::get_id()); }; };
  engine::SetSideBySideInOrder(true);
  engine::RunSideBySide({task(0), task(1), task(2)});
  engine::SetSideBySideInOrder(false);
  const auto caller = std::this_thread::get_id();
  EXPECT_EQ(ran, (std::vector<std::pair<int, std::thread::id>>{{0, caller}, {1, caller}, {2, caller}}));
}

// The first failure in list order is the one told, and only once every task,
// failed or not, has ended; the last task (the caller's) counts in that order.
TEST(SideBySide, TheFirstFailureInListOrderIsRethrownAfterAllHaveEnded) {
  struct Case {
    bool throws[3];
    std::string told;
  };
  const Case cases[] = {
      {{false, true, true}, "task 1"},
      {{true, false, true}, "task 0"},
      {{false, false, true}, "task 2"},
      {{false, false, false}, ""},
  };
  for (const Case& c : cases) {
    std::array<std::atomic<int>, 3> ended{};
    const auto task = [&](int i) {
      return [&, i] {
        ended[static_cast<std::size_t>(i)] = 1;
        if (c.throws[i]) throw std::runtime_error("task " + std::to_string(i));
      };
    };
    std::string told;
    try {
      engine::RunSideBySide({task(0), task(1), task(2)});
    } catch (const std::runtime_error& e) {
      told = e.what();
    }
    EXPECT_EQ(told, c.told);
    for (const auto& flag : ended) EXPECT_EQ(flag.load(), 1) << c.told;
  }
}

TEST(SideTask, WaitRethrowsTheTasksFailureOnce) {
  engine::SideTask task([] { throw std::runtime_error("no luck"); });
  EXPECT_THROW(task.Wait(), std::runtime_error);
  EXPECT_NO_THROW(task.Wait());
}

TEST(SideTask, ATaskNotWaitedForHasEndedWhenItGoes) {
  std::atomic<int> done{0};
  {
    const engine::SideTask task([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      done = 1;
    });
  }
  EXPECT_EQ(done.load(), 1);
}

// A kept thread is idle here; the task started second must not queue behind the
// first, which waits for it.
TEST(SideTask, ATaskMayWaitForOneStartedAfterIt) {
  engine::SideTask([] {}).Wait();
  std::atomic<bool> secondRan{false};
  engine::SideTask first([&] {
    while (!secondRan) std::this_thread::yield();
  });
  engine::SideTask second([&] { secondRan = true; });
  first.Wait();
  second.Wait();
  EXPECT_TRUE(secondRan);
}

// A forked child has none of its parent's kept threads: the work must still be
// done, on the child's own thread, and not handed to a thread that is not there.
TEST(SideTask, AForkedChildDoesItsTasksItself) {
  engine::SideTask([] {}).Wait();
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::thread::id ranOn;
    engine::SideTask task([&] { ranOn = std::this_thread::get_id(); });
    task.Wait();
    ::_exit(ranOn == std::this_thread::get_id() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
