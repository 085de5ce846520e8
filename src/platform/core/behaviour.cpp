/*
 * Switches a behaviour on and off, runs its operations by name, and hands delayed calls and
 * routines to the scheduler under the behaviour's id rather than its address.
 */
#include "platform/core/behaviour.hpp"

#include "platform/base/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene_tree.hpp"
#include "platform/core/scheduler.hpp"

namespace platform {

void Behaviour::set_enabled(bool enabled) {
  if (enabled_ == enabled) return;
  // Stored before the checks below, so a behaviour on an inactive object keeps the setting
  // although no hook runs.
  enabled_ = enabled;
  if (removed() || object().is_stand_in() || !object().active_in_hierarchy()) return;
  if (enabled) {
    on_enable();
    tree().notify_enabled(*this);
  } else {
    on_disable();
  }
}

bool Behaviour::is_live() const {
  return enabled_ && !removed() && !object().removed() && object().active_in_hierarchy();
}

const OperationTable& Behaviour::operations() const {
  static const OperationTable empty;
  return empty;
}

bool Behaviour::call(std::string_view operation, std::optional<int> argument) {
  if (removed() || object().is_stand_in()) return false;
  const OperationTable::Entry* entry = operations().find(operation);
  if (entry == nullptr) {
    services().log.error("No operation '" + std::string(operation) + "' in " + class_name_ +
                         " on object '" + object().name() + "'");
    return false;
  }
  // An argument given to an operation that has only no_arg is dropped; one that has only int_arg,
  // called without an argument, ends in the error below.
  if (entry->int_arg && argument) {
    entry->int_arg(*this, *argument);
  } else if (entry->no_arg) {
    entry->no_arg(*this);
  } else {
    services().log.error("Operation '" + std::string(operation) + "' of " + class_name_ +
                         " needs an integer argument");
    return false;
  }
  return true;
}

void Behaviour::invoke(std::string_view name, double delay) {
  if (object().is_stand_in()) return;
  // The name is copied because the caller's view may be gone when the delay ends.
  services().scheduler.invoke(id(), std::string(name), delay);
}

void Behaviour::start_routine(Routine routine) {
  if (object().is_stand_in() || removed()) return;
  services().scheduler.start(id(), std::move(routine));
}

void Behaviour::stop_all_routines() {
  services().scheduler.stop_all(id());
}

}  // namespace platform
