#pragma once

#include <map>
#include <memory>
#include <typeindex>

namespace platform {

/// One shared instance per type for the whole run, created on first use and
/// gone with the engine: the home of state that must outlive scenes.
class RunSingletons {
 public:
  template <class T>
  T& get() {
    auto& slot = slots_[std::type_index(typeid(T))];
    if (!slot) slot = std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
    return *static_cast<T*>(slot.get());
  }

 private:
  std::map<std::type_index, std::shared_ptr<void>> slots_;
};

}  // namespace platform
