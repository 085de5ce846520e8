// The task runner of builds without threads (the browser): work runs at once.
#include "platform/tasks/task_runner.hpp"

namespace platform {

struct TaskRunner::Workers {};

TaskRunner::TaskRunner() = default;
TaskRunner::~TaskRunner() = default;

void TaskRunner::post(std::function<void()> work) {
  work();
}

unsigned TaskRunner::workers() const {
  return 1;
}

void TaskRunner::post_first(std::function<void()> work) {
  work();
}

}  // namespace platform
