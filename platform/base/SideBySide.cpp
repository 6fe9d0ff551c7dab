#include "platform/base/SideBySide.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

namespace {
std::atomic<bool> inOrder{false};

bool RunsInOrder() { return inOrder || std::thread::hardware_concurrency() < 2; }

// The threads side tasks run on. Every task gets a thread at once: an idle one,
// or a new one when none is idle, so a task that waits for another never waits
// behind it. Starting a thread costs about as much as a small task, so they are
// kept, asleep, for the next tasks; they end with the process (the pool is
// never taken down, so no exit waits for them).
class Workers {
 public:
  static Workers& Shared() {
    static Workers& workers = *new Workers;
    return workers;
  }

  // Hands the job to a thread, taking it from the caller; false, leaving it,
  // where no thread can be had: the process is at its thread limit, or is a
  // child forked from the one whose threads these are (a child has none).
  bool TryRun(std::function<void()>& job) {
    if (::getpid() != owner_) return false;
    {
      const std::lock_guard lock(mutex_);
      if (idle_ == 0) {
        try {
          threads_.emplace_back([this] { Serve(); });
        } catch (const std::system_error&) {
          return false;
        }
        ++idle_;
      }
      jobs_.push_back(std::move(job));
      --idle_;
    }
    wake_.notify_one();
    return true;
  }

 private:
  [[noreturn]] void Serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return !jobs_.empty(); });
      std::function<void()> job = std::move(jobs_.front());
      jobs_.pop_front();
      lock.unlock();
      job();
      job = nullptr;
      lock.lock();
      ++idle_;
    }
  }

  const pid_t owner_ = ::getpid();
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::thread> threads_;
  // Threads neither running a job nor promised to a queued one.
  std::size_t idle_ = 0;
};

// The tasks are short (start-up work of a millisecond or so), and a thread put to
// sleep can take longer than that to be woken on a virtual machine, so a wait
// first watches the flag for a while, giving way to other threads, and only then
// sleeps.
constexpr auto kWatchFor = std::chrono::milliseconds(2);

void AwaitTrue(const std::atomic<bool>& flag) {
  const auto until = std::chrono::steady_clock::now() + kWatchFor;
  while (!flag.load(std::memory_order_acquire)) {
    if (std::chrono::steady_clock::now() >= until) {
      flag.wait(false, std::memory_order_acquire);
      return;
    }
    std::this_thread::yield();
  }
}

}  // namespace

struct SideTask::State {
  std::exception_ptr failure;
  std::atomic<bool> ended{false};

  void Run(std::function<void()>& task) noexcept {
    try {
      task();
    } catch (...) {
      failure = std::current_exception();
    }
    // What the task holds goes before its end is told.
    task = nullptr;
    ended.store(true, std::memory_order_release);
    ended.notify_all();
  }
};

SideTask::SideTask(std::function<void()> task) : state_(std::make_shared<State>()) {
  std::function<void()> job = [state = state_, task = std::move(task)]() mutable { state->Run(task); };
  // Where no thread can be had, the work is done here and now instead (a task
  // started earlier may be waiting for it).
  if (RunsInOrder() || !Workers::Shared().TryRun(job)) job();
}

SideTask::~SideTask() { AwaitTrue(state_->ended); }

void SideTask::Wait() {
  AwaitTrue(state_->ended);
  if (state_->failure) std::rethrow_exception(std::exchange(state_->failure, nullptr));
}

void SetSideBySideInOrder(bool on) { inOrder = on; }

void RunSideBySide(std::initializer_list<std::function<void()>> tasks) {
  if (tasks.size() == 0) return;
  std::vector<std::unique_ptr<SideTask>> others;
  others.reserve(tasks.size() - 1);
  for (auto task = tasks.begin(); task + 1 != tasks.end(); ++task) others.push_back(std::make_unique<SideTask>(*task));
  std::exception_ptr lastFailure;
  try {
    (*(tasks.end() - 1))();
  } catch (...) {
    lastFailure = std::current_exception();
  }
  // Each wait ends its task; the first failure in list order wins.
  std::exception_ptr firstFailure;
  for (auto& other : others) {
    try {
      other->Wait();
    } catch (...) {
      if (!firstFailure) firstFailure = std::current_exception();
    }
  }
  if (!firstFailure) firstFailure = lastFailure;
  if (firstFailure) std::rethrow_exception(firstFailure);
}

}  // namespace engine
