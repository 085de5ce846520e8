// The task runner of builds with threads: a queue served by worker threads.
#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/tasks/task_runner.hpp"

namespace platform {
namespace {

/// Workers at most. The first frame's pictures at 1920x1080 keep about four
/// cores busy for the time the window takes to open (with two, the first
/// frame waited some 30 ms for them); more workers than this only take cores
/// from the main thread and the GL driver's own threads, opening the window.
constexpr unsigned kMostWorkers = 4;
/// Cores left to the main thread (and the sound device's own thread).
constexpr unsigned kCoresKept = 1;

unsigned worker_count() {
  const unsigned cores = std::thread::hardware_concurrency();
  return std::clamp(cores > kCoresKept ? cores - kCoresKept : 1U, 1U, kMostWorkers);
}

}  // namespace

struct TaskRunner::Workers {
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::function<void()>> queue;
  bool stopping = false;
  std::vector<std::thread> threads;

  void serve() {
    for (;;) {
      std::function<void()> work;
      {
        std::unique_lock lock(mutex);
        wake.wait(lock, [this] { return stopping || !queue.empty(); });
        if (queue.empty()) return;  // stopping, and nothing left to do
        work = std::move(queue.front());
        queue.pop_front();
      }
      work();
    }
  }
};

TaskRunner::TaskRunner() : workers_(std::make_unique<Workers>()) {
  const unsigned count = worker_count();
  workers_->threads.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    workers_->threads.emplace_back([workers = workers_.get()] { workers->serve(); });
  }
}

TaskRunner::~TaskRunner() {
  {
    const std::scoped_lock lock(workers_->mutex);
    workers_->stopping = true;
  }
  workers_->wake.notify_all();
  for (std::thread& thread : workers_->threads) thread.join();
}

void TaskRunner::post(std::function<void()> work) {
  {
    const std::scoped_lock lock(workers_->mutex);
    workers_->queue.push_back(std::move(work));
  }
  workers_->wake.notify_one();
}

unsigned TaskRunner::workers() const {
  return static_cast<unsigned>(workers_->threads.size());
}

void TaskRunner::post_first(std::function<void()> work) {
  {
    const std::scoped_lock lock(workers_->mutex);
    workers_->queue.push_front(std::move(work));
  }
  workers_->wake.notify_one();
}

}  // namespace platform
