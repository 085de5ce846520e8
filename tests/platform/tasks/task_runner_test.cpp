// Work handed to the start-up workers: all of it done before they stop, and
// work shared by several done once, by whoever comes to it first.
#include "platform/tasks/task_runner.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "platform/tasks/once_task.hpp"

namespace platform {
namespace {

TEST(TaskRunner, FinishesEverythingHandedOverBeforeItStops) {
  std::atomic<int> done = 0;
  {
    TaskRunner workers;
    for (int i = 0; i < 200; ++i) workers.post([&done] { ++done; });
  }
  EXPECT_EQ(done, 200);
}

TEST(OnceTask, IsMadeOnceWhoeverAsksAndWhenever) {
  std::atomic<int> made = 0;
  auto task = std::make_shared<OnceTask<int>>([&made] {
    ++made;
    return 42;
  });
  {
    TaskRunner workers;
    for (int i = 0; i < 8; ++i) workers.post([task] { task->run(); });
    EXPECT_EQ(task->get(), 42);  // made here, or waited for
  }
  EXPECT_TRUE(task->done());
  EXPECT_EQ(made, 1);
}

TEST(OnceTask, GivenUpBeforeAnyoneBeganItIsNeverMade) {
  bool made = false;
  OnceTask<int> task([&made] {
    made = true;
    return 1;
  });
  task.abandon();
  task.run();
  EXPECT_FALSE(made);
  EXPECT_FALSE(task.done());
}

}  // namespace
}  // namespace platform
