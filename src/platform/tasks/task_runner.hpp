#pragma once

#include <functional>
#include <memory>

namespace platform {

/// Runs work beside the main thread: on worker threads where the build has
/// them (the desktop), at once on the caller's thread where it has none (the
/// browser). The choice is made when the platform is built (POOL_THREADS);
/// callers write the same code for both.
///
/// Work handed over must not touch the scene, the SDL renderer or anything
/// else the main thread owns: it makes data (pixels, samples) that the main
/// thread picks up.
class TaskRunner {
 public:
  /// Starts the workers: one per core the machine has to spare, at least one.
  TaskRunner();
  /// Finishes the work already handed over, then stops the workers.
  ~TaskRunner();
  TaskRunner(const TaskRunner&) = delete;
  TaskRunner& operator=(const TaskRunner&) = delete;

  /// Hands work over; it runs in the order given, on whichever worker is free.
  void post(std::function<void()> work);
  /// Hands work over ahead of everything still waiting (work needed sooner).
  void post_first(std::function<void()> work);
  /// How many pieces of work run at once: the workers, or one without them.
  [[nodiscard]] unsigned workers() const;

 private:
  struct Workers;
  std::unique_ptr<Workers> workers_;
};

}  // namespace platform
