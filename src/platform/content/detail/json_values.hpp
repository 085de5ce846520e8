#pragma once

// Reading typed values out of content JSON, with errors that say where.
// Internal to the platform: game code never sees JSON.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/content_error.hpp"
#include "platform/math/color.hpp"
#include "platform/math/vec.hpp"

namespace platform::content {

/// Where a value sits, for error messages.
struct Where {
  std::string file;
  std::string object;

  [[noreturn]] void fail(const std::string& field, const std::string& problem) const {
    throw ContentError::at(file, object, field, problem);
  }
};

/// The value as a float, or none when it is not a number or lies outside a float's range.
std::optional<float> as_float(const nlohmann::json& v);
float read_number(const nlohmann::json& v, const Where& at, const std::string& field);
int read_integer(const nlohmann::json& v, const Where& at, const std::string& field);
bool read_flag(const nlohmann::json& v, const Where& at, const std::string& field);
std::string read_text(const nlohmann::json& v, const Where& at, const std::string& field);
/// A list of texts.
std::vector<std::string> read_texts(const nlohmann::json& v, const Where& at,
                                    const std::string& field);
/// [x, y]
Vec2 read_vec2(const nlohmann::json& v, const Where& at, const std::string& field);
/// [x, y] or [x, y, z]; z defaults to `z`.
Vec3 read_vec3(const nlohmann::json& v, const Where& at, const std::string& field, float z = 0);
/// [r, g, b] or [r, g, b, a], or "#rrggbb" / "#rrggbbaa".
Color read_color(const nlohmann::json& v, const Where& at, const std::string& field);
/// Fails on keys of `object` outside `allowed`.
void check_keys(const nlohmann::json& object, std::initializer_list<const char*> allowed,
                const Where& at, const std::string& prefix);
/// Parses content text; throws ContentError naming `file` for anything that is not
/// JSON a content file can hold (syntax, numbers beyond a double, deep nesting).
nlohmann::json parse_json_text(std::string_view text, const std::string& file);
nlohmann::json read_json_file(const std::string& file);

}  // namespace platform::content
