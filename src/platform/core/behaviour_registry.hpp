#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace platform {

class Behaviour;

/// Maps class names to behaviour factories. Scene files and attach-by-name
/// use the names; the game lists all its classes in one registration file.
class BehaviourRegistry {
 public:
  template <class T>
  void add(std::string name) {
    names_[std::type_index(typeid(T))] = name;
    factories_[std::move(name)] = [] { return std::unique_ptr<Behaviour>(new T()); };
  }
  [[nodiscard]] std::unique_ptr<Behaviour> create(std::string_view name) const;
  [[nodiscard]] bool has(std::string_view name) const;
  /// The registered name of a class, or its compiler name when unregistered.
  [[nodiscard]] std::string name_of(std::type_index type) const;
  [[nodiscard]] std::vector<std::string> names() const;

 private:
  std::map<std::string, std::function<std::unique_ptr<Behaviour>()>, std::less<>> factories_;
  std::unordered_map<std::type_index, std::string> names_;
};

}  // namespace platform
