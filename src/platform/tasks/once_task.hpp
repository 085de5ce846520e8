#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <utility>

namespace platform {

/// Work done once, by whichever thread comes to it first: a worker of a
/// TaskRunner, or the thread that needs the result and would otherwise wait
/// behind other work in the queue. A thread that finds it already under way
/// waits for it. Share it (std::shared_ptr) between the poster and the work.
template <class T>
class OnceTask {
 public:
  explicit OnceTask(std::function<T()> make) : make_(std::move(make)) {}
  OnceTask(const OnceTask&) = delete;
  OnceTask& operator=(const OnceTask&) = delete;

  /// Does the work unless another thread has begun it (a worker's entry).
  void run() {
    if (!claim()) return;
    T made = make_();
    {
      const std::scoped_lock lock(mutex_);
      result_.emplace(std::move(made));
      make_ = nullptr;
    }
    done_.notify_all();
  }

  /// The result: made here when nobody has begun it, else waited for.
  T& get() {
    run();
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return result_.has_value(); });
    return *result_;
  }

  /// Gives the work up if nobody has begun it, so that no worker spends time
  /// on it; get() must not be called afterwards.
  void abandon() { claim(); }

  /// Whether the result is there, without waiting.
  [[nodiscard]] bool done() const {
    const std::scoped_lock lock(mutex_);
    return result_.has_value();
  }

 private:
  bool claim() {
    const std::scoped_lock lock(mutex_);
    return !std::exchange(claimed_, true);
  }

  mutable std::mutex mutex_;
  std::condition_variable done_;
  std::function<T()> make_;
  bool claimed_ = false;
  std::optional<T> result_;
};

}  // namespace platform
