/*
 * Keeps a set of JSON fields together with the names asked for so far, so that read and unread
 * fields can be told apart.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "platform/content/detail/json_values.hpp"
#include "platform/engine/field_reader.hpp"

namespace platform {

struct FieldReader::Impl {
  Impl(SceneTree& e, nlohmann::json f, content::Where w, std::string cls)
      : tree(e), fields(std::move(f)), at(std::move(w)), class_name(std::move(cls)) {}

  /// The field's value, or null when absent; marks it as read.
  const nlohmann::json* get(std::string_view field) {
    const std::string key(field);
    // Noted before the lookup, so a name that is absent from the JSON counts as read too.
    read.insert(key);
    auto it = fields.find(key);
    return it == fields.end() ? nullptr : &*it;
  }
  [[nodiscard]] std::string name(std::string_view field) const {
    return class_name + "." + std::string(field);
  }

  SceneTree& tree;
  nlohmann::json fields;
  content::Where at;
  std::string class_name;
  std::set<std::string> read;
};

}  // namespace platform
