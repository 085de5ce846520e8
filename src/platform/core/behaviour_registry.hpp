#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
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
  using Factory = std::function<std::unique_ptr<Behaviour>()>;
  /// A class whose instances are made from values, one name per set of
  /// values; its objects carry the name they were made by.
  void add(std::string name, Factory make) { factories_[std::move(name)] = std::move(make); }
  [[nodiscard]] std::unique_ptr<Behaviour> create(std::string_view name) const;
  [[nodiscard]] bool has(std::string_view name) const;
  /// The registered name of a class, or its compiler name when unregistered.
  [[nodiscard]] std::string name_of(std::type_index type) const;
  [[nodiscard]] std::vector<std::string> names() const;

 private:
  std::map<std::string, Factory, std::less<>> factories_;
  std::unordered_map<std::type_index, std::string> names_;
};

}  // namespace platform
