#include "platform/base/SideBySide.h"

#include <atomic>
#include <exception>
#include <future>
#include <system_error>
#include <thread>
#include <vector>

namespace engine {

namespace {
std::atomic<bool> inOrder{false};

// The task on a thread of its own; where none can be started (the process is at
// its thread limit), the task runs here and now instead, so the work is still
// done (a task started earlier in the list may be waiting for it).
std::future<void> Start(const std::function<void()>& task) {
  try {
    return std::async(std::launch::async, task);
  } catch (const std::system_error&) {
    std::promise<void> done;
    try {
      task();
      done.set_value();
    } catch (...) {
      done.set_exception(std::current_exception());
    }
    return done.get_future();
  }
}

}  // namespace

void SetSideBySideInOrder(bool on) { inOrder = on; }

void RunSideBySide(std::initializer_list<std::function<void()>> tasks) {
  if (tasks.size() == 0) return;
  if (inOrder || std::thread::hardware_concurrency() < 2) {
    for (const auto& task : tasks) task();
    return;
  }
  std::vector<std::future<void>> others;
  others.reserve(tasks.size() - 1);
  for (auto task = tasks.begin(); task + 1 != tasks.end(); ++task)
    others.push_back(Start(*task));
  std::exception_ptr lastFailure;
  try {
    (*(tasks.end() - 1))();
  } catch (...) {
    lastFailure = std::current_exception();
  }
  // get() waits for each thread; the first failure in list order wins.
  std::exception_ptr firstFailure;
  for (auto& other : others) {
    try {
      other.get();
    } catch (...) {
      if (!firstFailure) firstFailure = std::current_exception();
    }
  }
  if (!firstFailure) firstFailure = lastFailure;
  if (firstFailure) std::rethrow_exception(firstFailure);
}

}  // namespace engine
