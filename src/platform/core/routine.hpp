#pragma once

#include <cstdint>
#include <exception>
#include <utility>

// The C++20 header where the library has it; libc++ 13 (the browser build's)
// has only the Coroutines TS header, whose types work the same way.
#if __has_include(<coroutine>)
#include <coroutine>
namespace platform::coroutine {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace platform::coroutine
#else
#include <experimental/coroutine>
namespace platform::coroutine {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace platform::coroutine
#endif

namespace platform {

class Scheduler;

/// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { None, GameSeconds, RealSeconds, NextFrame, EndOfFrame };
  Kind kind = Kind::None;
  double until = 0;              ///< for the two kinds of seconds: the clock value to reach
  std::uint64_t from_frame = 0;  ///< the frame in which the wait began
};

/// A stepwise routine of a behaviour, written as a C++20 coroutine:
///
///   platform::Routine Level::SecondPlus() {
///     co_await platform::wait_seconds(1);
///     ...
///   }
///
/// Started with Behaviour::start_routine, it runs at once up to its first
/// co_await, then continues in the routine phase of the frame in which its wait
/// is over. A routine belongs to its behaviour: it stops when the behaviour is
/// removed or stops all its routines.
class Routine {
 public:
  struct promise_type {  // NOLINT(readability-identifier-naming): the name C++ coroutines require
    RoutineWait wait;
    Scheduler* scheduler = nullptr;

    Routine get_return_object() {
      return Routine(coroutine::coroutine_handle<promise_type>::from_promise(*this));
    }
    coroutine::suspend_always initial_suspend() noexcept { return {}; }
    coroutine::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = coroutine::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  /// Hands the coroutine over to the scheduler.
  Handle release() { return std::exchange(handle_, {}); }

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

/// The awaitable behind the wait_* helpers; the scheduler fills in the clock.
struct WaitAwaiter {
  RoutineWait::Kind kind = RoutineWait::Kind::None;
  double seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

/// Waits this many seconds of game time.
inline WaitAwaiter wait_seconds(double s) {
  return {RoutineWait::Kind::GameSeconds, s};
}
/// Waits this many seconds of real time (not affected by the game's pace).
inline WaitAwaiter wait_real_seconds(double s) {
  return {RoutineWait::Kind::RealSeconds, s};
}
/// Waits until the routine phase of the next frame.
inline WaitAwaiter next_frame() {
  return {RoutineWait::Kind::NextFrame, 0};
}
/// Waits until the end-of-frame phase of the current frame.
inline WaitAwaiter end_of_frame() {
  return {RoutineWait::Kind::EndOfFrame, 0};
}

}  // namespace platform
