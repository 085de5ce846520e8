#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

class Behaviour;

/// The operations of a behaviour class that buttons, tween completions and
/// delayed invocations may call by name: with no argument or with one integer.
/// Each class lists its operations in one place, usually extending the table
/// of its base class:
///
///   static const OperationTable table =
///       OperationTable(Base::operations()).add("MopTrue", &Level::MopTrue);
class OperationTable {
 public:
  struct Entry {
    std::function<void(Behaviour&)> no_arg;
    std::function<void(Behaviour&, int)> int_arg;
  };

  OperationTable() = default;

  template <class T>
  OperationTable& add(std::string_view name, void (T::*fn)()) {
    entries_[std::string(name)].no_arg = [fn](Behaviour& b) { (static_cast<T&>(b).*fn)(); };
    return *this;
  }

  template <class T>
  OperationTable& add(std::string_view name, void (T::*fn)(int)) {
    entries_[std::string(name)].int_arg = [fn](Behaviour& b, int v) {
      (static_cast<T&>(b).*fn)(v);
    };
    return *this;
  }

  /// An operation made at run time, such as one of a row of a table that a
  /// member function serves with the row as its argument.
  OperationTable& add(std::string_view name, std::function<void(Behaviour&)> fn) {
    entries_[std::string(name)].no_arg = std::move(fn);
    return *this;
  }

  [[nodiscard]] const Entry* find(std::string_view name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
  }

 private:
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace platform
