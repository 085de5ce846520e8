#pragma once

#include <cstdint>
#include <functional>
#include <queue>
#include <string>
#include <vector>

#include "platform/base/ids.hpp"
#include "platform/core/routine.hpp"
#include "platform/time/game_time.hpp"

namespace platform {

class Behaviour;

/// Delayed invocations by name and stepwise routines, each owned by a
/// behaviour and forgotten when that behaviour goes.
class Scheduler {
 public:
  /// Resolves a behaviour id to the live behaviour, or null when it is gone.
  using Resolver = std::function<Behaviour*(ComponentId)>;

  Scheduler(const GameTime& time, Resolver resolve);
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  /// Calls operation `name` of the owner `delay` game seconds from now.
  void invoke(ComponentId owner, std::string name, double delay);
  /// Runs the routine now up to its first wait, then keeps it until it ends.
  void start(ComponentId owner, Routine routine);
  /// Stops every routine of the owner, also the one that is running now (it
  /// finishes its current step and is not resumed again).
  void stop_all(ComponentId owner);

  /// Frame phase: due invocations (in order of due time, then of request),
  /// then routines whose wait is over (in order of start).
  void run_due();
  /// Frame phase: routines waiting for the end of this frame.
  void run_end_of_frame();

  [[nodiscard]] std::size_t routine_count() const { return routines_.size(); }
  [[nodiscard]] std::size_t pending_invocations() const { return invocations_.size(); }
  [[nodiscard]] const GameTime& time() const { return time_; }

 private:
  struct Invocation {
    double due;
    std::uint64_t sequence;
    ComponentId owner;
    std::string name;
    bool operator>(const Invocation& o) const {
      return due != o.due ? due > o.due : sequence > o.sequence;
    }
  };
  struct Entry {
    ComponentId owner = 0;
    Routine::Handle handle;
    bool stopped = false;
  };

  bool ready(const RoutineWait& wait, bool end_of_frame_phase) const;
  void resume(std::size_t index);
  void sweep();

  const GameTime& time_;
  Resolver resolve_;
  std::priority_queue<Invocation, std::vector<Invocation>, std::greater<>> invocations_;
  std::uint64_t next_sequence_ = 0;
  std::vector<Entry> routines_;
  bool running_routine_ = false;
};

}  // namespace platform
