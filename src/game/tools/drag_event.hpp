#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace game {

/// A subscription list of parameterless callbacks that a drag behaviour
/// raises at the end of its press, drag step or release. Other behaviours may
/// subscribe; raising an empty list does nothing.
class DragEvent {
 public:
  void subscribe(std::function<void()> callback) { callbacks_.push_back(std::move(callback)); }
  void raise() const {
    for (const auto& callback : callbacks_) callback();
  }

 private:
  std::vector<std::function<void()>> callbacks_;
};

}  // namespace game
