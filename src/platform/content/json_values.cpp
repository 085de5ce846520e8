/*
 * Converts JSON values to plain types, checking the kind before converting. A mismatch goes to
 * Where::fail(), which throws, so the code after a check can rely on it. Messages quote the
 * offending value as JSON text. The vector and colour readers build on read_number(), so a bad
 * element is reported under the field's own name.
 */
#include "platform/content/detail/json_values.hpp"

#include <algorithm>
#include <fstream>

namespace platform::content {

float read_number(const nlohmann::json& v, const Where& at, const std::string& field) {
  if (!v.is_number()) at.fail(field, "expected a number, got " + v.dump());
  return v.get<float>();
}

int read_integer(const nlohmann::json& v, const Where& at, const std::string& field) {
  // The test is on how the number is written: 3 passes, while 3.0 is stored as a floating-point
  // value and is refused.
  if (!v.is_number_integer()) at.fail(field, "expected a whole number, got " + v.dump());
  return v.get<int>();
}

bool read_flag(const nlohmann::json& v, const Where& at, const std::string& field) {
  if (!v.is_boolean()) at.fail(field, "expected true or false, got " + v.dump());
  return v.get<bool>();
}

std::string read_text(const nlohmann::json& v, const Where& at, const std::string& field) {
  if (!v.is_string()) at.fail(field, "expected a text, got " + v.dump());
  return v.get<std::string>();
}

Vec2 read_vec2(const nlohmann::json& v, const Where& at, const std::string& field) {
  if (!v.is_array() || v.size() != 2) at.fail(field, "expected [x, y], got " + v.dump());
  return {read_number(v[0], at, field), read_number(v[1], at, field)};
}

Vec3 read_vec3(const nlohmann::json& v, const Where& at, const std::string& field, float z) {
  if (!v.is_array() || v.size() < 2 || v.size() > 3) {
    at.fail(field, "expected [x, y] or [x, y, z], got " + v.dump());
  }
  // With z given as 2, [3, 4] becomes (3, 4, 2), while [3, 4, 5] ignores it.
  return {read_number(v[0], at, field), read_number(v[1], at, field),
          v.size() == 3 ? read_number(v[2], at, field) : z};
}

Color read_color(const nlohmann::json& v, const Where& at, const std::string& field) {
  if (v.is_string()) {
    const std::string s = v.get<std::string>();
    // The digits are checked first because stoi stops quietly at the first bad character and would
    // read "1g" as 1.
    const bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                     std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isxdigit(c); });
    if (!hex) at.fail(field, "expected a colour like \"#rrggbb\", got " + v.dump());
    const auto channel = [&](std::size_t i) {
      return static_cast<float>(std::stoi(s.substr(i, 2), nullptr, 16)) / 255.0f;
    };
    // "#ff8000" gives 255/255 = 1, 128/255 = about 0.5 and 0, with alpha 1 as there is no fourth
    // pair.
    return {channel(1), channel(3), channel(5), s.size() == 9 ? channel(7) : 1.0f};
  }
  if (!v.is_array() || v.size() < 3 || v.size() > 4) {
    at.fail(field, "expected [r, g, b, a] or \"#rrggbb\", got " + v.dump());
  }
  // List channels are taken as they stand, neither divided by 255 nor clamped, so full red is 1
  // here and "ff" in the text form.
  return {read_number(v[0], at, field), read_number(v[1], at, field), read_number(v[2], at, field),
          v.size() == 4 ? read_number(v[3], at, field) : 1.0f};
}

void check_keys(const nlohmann::json& object, std::initializer_list<const char*> allowed,
                const Where& at, const std::string& prefix) {
  if (!object.is_object()) at.fail(prefix, "expected an object, got " + object.dump());
  for (const auto& item : object.items()) {
    const std::string& key = item.key();
    const bool known =
        std::any_of(allowed.begin(), allowed.end(), [&](const char* a) { return key == a; });
    // The prefix shows the path to a nested key: "size" inside "sprite" is reported as
    // "sprite.size", and a top-level key stands alone.
    if (!known) at.fail(prefix.empty() ? key : prefix + "." + key, "unknown field");
  }
}

nlohmann::json read_json_file(const std::string& file) {
  std::ifstream in(file);
  if (!in) throw ContentError(file + ": cannot be read");
  // Syntax errors are rethrown as ContentError, so the message carries the file's name along with
  // the parser's own account.
  try {
    return nlohmann::json::parse(in);
  } catch (const nlohmann::json::parse_error& e) {
    throw ContentError(file + ": not valid JSON: " + e.what());
  }
}

}  // namespace platform::content
