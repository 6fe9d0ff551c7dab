#include "platform/base/SideBySide.h"

#include <atomic>
#include <exception>
#include <future>
#include <thread>
#include <vector>

namespace engine {

namespace {
std::atomic<bool> inOrder{false};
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
    others.push_back(std::async(std::launch::async, *task));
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
