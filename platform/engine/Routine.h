#pragma once
// Timed routines: C++20 coroutines owned by a component and resumed on the main
// thread once per frame. A routine is written as a function returning `Routine`
// that co_awaits the waits below:
//
//   engine::Routine Blink() {
//     co_await engine::WaitForSeconds(0.5f);
//     ...
//   }
//   StartCoroutine(Blink());
//
// Keep co_await out of expressions that build capturing lambdas (g++ 12).

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { None, Seconds, RealSeconds, Frames, EndOfFrame, Until };
  Kind kind = Kind::None;
  double until = 0;             // scaled or real time at which it resumes
  long long frame = 0;          // frame number at which it resumes
  std::function<bool()> ready;  // for Until
};

class Routine {
 public:
  struct promise_type {
    promise_type() {}
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    RoutineWait wait;
    std::exception_ptr error;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // Gives the coroutine frame to the scheduler.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

// Identifies one started routine; stays valid (as "not running") after it ends.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::uint64_t id) : id_(id) {}
  std::uint64_t id() const { return id_; }
  bool IsRunning() const;
  explicit operator bool() const { return id_ != 0; }

 private:
  std::uint64_t id_ = 0;
};

namespace detail {
// Fills in the wait of the suspending routine; implemented by the scheduler.
void SetWait(RoutineWait::Kind kind, double amount, std::function<bool()> ready);

template <RoutineWait::Kind K>
struct WaitAwaiter {
  double amount = 0;
  std::function<bool()> ready;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type>) { SetWait(K, amount, std::move(ready)); }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Waits the given scaled seconds (frozen while the time scale is 0).
inline auto WaitForSeconds(double seconds) {
  return detail::WaitAwaiter<RoutineWait::Kind::Seconds>{seconds, {}};
}
// Waits the given real seconds, whatever the time scale.
inline auto WaitForSecondsRealtime(double seconds) {
  return detail::WaitAwaiter<RoutineWait::Kind::RealSeconds>{seconds, {}};
}
// Waits the given number of frames (1 = the next frame).
inline auto WaitFrames(int frames) {
  return detail::WaitAwaiter<RoutineWait::Kind::Frames>{static_cast<double>(frames), {}};
}
inline auto NextFrame() { return WaitFrames(1); }
// Resumes at the end of the current frame, after every late update.
inline auto WaitForEndOfFrame() { return detail::WaitAwaiter<RoutineWait::Kind::EndOfFrame>{0, {}}; }
// Resumes in the first frame in which the condition holds.
inline auto WaitUntil(std::function<bool()> condition) {
  return detail::WaitAwaiter<RoutineWait::Kind::Until>{0, std::move(condition)};
}
inline auto WaitWhile(std::function<bool()> condition) {
  return WaitUntil([c = std::move(condition)] { return !c(); });
}
// Resumes once another routine has ended.
inline auto WaitFor(RoutineHandle other) {
  return WaitUntil([other] { return !other.IsRunning(); });
}

}  // namespace engine
