/*
 * Runs delayed calls from a queue ordered by due time, and coroutines that record what they wait
 * for when they suspend. Each frame phase walks the routines by index and resumes those whose wait
 * is over. Entries may be added or emptied during such a walk, but only the sweep at its end takes
 * them out of the list, so indexes stay valid. The phases resolve owner ids afresh, so work for a
 * behaviour that is gone is not run.
 */
#include "platform/core/scheduler.hpp"

#include <algorithm>

#include "platform/core/behaviour.hpp"
#include "platform/time/time_reached.hpp"

namespace platform {

void WaitAwaiter::await_suspend(Routine::Handle h) const noexcept {
  auto& promise = h.promise();
  const GameTime& t = promise.scheduler->time();
  promise.wait.kind = kind;
  promise.wait.from_frame = t.frame;
  // Stored as a point in time, not a length: a wait of 1.5 begun at time 12.0 ends at 13.5.
  if (kind == RoutineWait::Kind::GameSeconds) promise.wait.until = t.time + seconds;
  if (kind == RoutineWait::Kind::RealSeconds) promise.wait.until = t.real_time + seconds;
}

Scheduler::Scheduler(const GameTime& time, Resolver resolve)
    : time_(time), resolve_(std::move(resolve)) {}

Scheduler::~Scheduler() {
  for (auto& entry : routines_) {
    if (entry.handle) entry.handle.destroy();
  }
}

void Scheduler::invoke(ComponentId owner, std::string name, double delay) {
  invocations_.push({time_.time + delay, next_sequence_++, owner, std::move(name)});
}

void Scheduler::start(ComponentId owner, Routine routine) {
  Routine::Handle handle = routine.release();
  if (!handle) return;
  // Must be set before the first resume, because await_suspend reads the time through it.
  handle.promise().scheduler = this;
  routines_.push_back({owner, handle});
  resume(routines_.size() - 1);
}

void Scheduler::stop_all(ComponentId owner) {
  for (auto& entry : routines_) {
    if (entry.owner != owner || !entry.handle) continue;
    entry.stopped = true;
    // The routine that is running now is destroyed once it suspends.
    if (!(running_routine_ && entry.handle.promise().wait.kind == RoutineWait::Kind::None)) {
      entry.handle.destroy();
      entry.handle = {};
    }
  }
}

bool Scheduler::ready(const RoutineWait& wait, bool end_of_frame_phase) const {
  switch (wait.kind) {
    case RoutineWait::Kind::GameSeconds:
      return !end_of_frame_phase && time_reached(time_.time, wait.until);
    case RoutineWait::Kind::RealSeconds:
      return !end_of_frame_phase && time_reached(time_.real_time, wait.until);
    case RoutineWait::Kind::NextFrame:
      // A wait begun in frame 10 is over from frame 11 on. EndOfFrame below uses >= and so can end
      // in frame 10 itself.
      return !end_of_frame_phase && time_.frame > wait.from_frame;
    case RoutineWait::Kind::EndOfFrame:
      return end_of_frame_phase && time_.frame >= wait.from_frame;
    case RoutineWait::Kind::None:
      return false;
  }
  return false;
}

void Scheduler::resume(std::size_t index) {
  Routine::Handle handle = routines_[index].handle;
  // While it runs, the routine's wait reads None: stop_all uses that to tell
  // the running routine from suspended ones.
  handle.promise().wait = {};
  // Saved and restored because a running routine may start another, which nests this call.
  const bool was_running = running_routine_;
  running_routine_ = true;
  handle.resume();
  running_routine_ = was_running;
  Entry& entry = routines_[index];  // the vector may have grown meanwhile
  if (entry.handle && (handle.done() || entry.stopped)) {
    handle.destroy();
    entry.handle = {};
  }
}

void Scheduler::sweep() {
  std::erase_if(routines_, [](const Entry& e) { return !e.handle; });
}

void Scheduler::run_due() {
  // Calls requested from here on get a sequence of at least this limit and wait for the next run,
  // so an operation that invokes itself with delay 0 cannot loop forever.
  const std::uint64_t limit = next_sequence_;
  while (!invocations_.empty() && time_reached(time_.time, invocations_.top().due) &&
         invocations_.top().sequence < limit) {
    // Copied and popped before the call, which may push to the same queue.
    Invocation due = invocations_.top();
    invocations_.pop();
    if (Behaviour* owner = resolve_(due.owner)) owner->call(due.name);
  }

  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& entry = routines_[i];
    if (!entry.handle) continue;
    if (entry.stopped || resolve_(entry.owner) == nullptr) {
      entry.handle.destroy();
      entry.handle = {};
      continue;
    }
    if (ready(entry.handle.promise().wait, false)) resume(i);
  }
  sweep();
}

void Scheduler::run_end_of_frame() {
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& entry = routines_[i];
    // Routines of a gone owner are only passed over here; run_due destroys them.
    if (!entry.handle || entry.stopped || resolve_(entry.owner) == nullptr) continue;
    if (ready(entry.handle.promise().wait, true)) resume(i);
  }
  sweep();
}

}  // namespace platform
