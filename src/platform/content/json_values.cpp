/*
 * Turns content JSON into typed values or throws a ContentError that says where the fault lies.
 * Text is parsed under a nesting limit, and callers then pass single values to the readers, which
 * check type and shape before converting. The list, vector and colour readers lean on the
 * single-value ones, so a bad element is reported under the field of the whole value. Only
 * as_float answers with nothing instead of throwing.
 */
#include "platform/content/detail/json_values.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>

namespace platform::content {

namespace {

/// Content nests objects a few levels deep; far deeper nesting is a fault,
/// and refusing it keeps the recursive steps after parsing (copies, prefab
/// expansion, error texts) off the end of the stack.
constexpr int kDeepestNesting = 100;

}  // namespace

std::optional<float> as_float(const nlohmann::json& v) {
  if (!v.is_number()) return std::nullopt;
  const double d = v.get<double>();
  // Compared as a double before the cast, because casting a value beyond float's range, such as
  // 1e39, is undefined.
  if (!std::isfinite(d) || std::abs(d) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(d);
}

float read_number(const nlohmann::json& v, const Where& at, const std::string& field) {
  // Type is checked apart from range, so that text and a number like 1e39 get different messages.
  if (!v.is_number()) at.fail(field, "expected a number, got " + v.dump());
  const auto number = as_float(v);
  if (!number) at.fail(field, "the number " + v.dump() + " is out of range");
  return *number;
}

int read_integer(const nlohmann::json& v, const Where& at, const std::string& field) {
  // The parser stores 3.0 as a floating-point number, so it is refused here although its value is
  // whole.
  if (!v.is_number_integer()) at.fail(field, "expected a whole number, got " + v.dump());
  // Each kind is compared in its own 64-bit type: 18446744073709551615 read as signed would turn
  // into -1 and seem to fit. 3000000000 is unsigned and above 2147483647, so it fails.
  const bool fits = v.is_number_unsigned()
                        ? v.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                        : v.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                              v.get<std::int64_t>() <= std::numeric_limits<int>::max();
  if (!fits) at.fail(field, "the number " + v.dump() + " is out of range");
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

std::vector<std::string> read_texts(const nlohmann::json& v, const Where& at,
                                    const std::string& field) {
  if (!v.is_array()) at.fail(field, "expected a list of texts");
  std::vector<std::string> out;
  // One item that is not a text fails the whole list; an empty list gives an empty vector.
  for (const auto& item : v) out.push_back(read_text(item, at, field));
  return out;
}

Vec2 read_vec2(const nlohmann::json& v, const Where& at, const std::string& field) {
  // The size must be checked before indexing, since reading past the end of a const JSON array is
  // undefined.
  if (!v.is_array() || v.size() != 2) at.fail(field, "expected [x, y], got " + v.dump());
  return {read_number(v[0], at, field), read_number(v[1], at, field)};
}

Vec3 read_vec3(const nlohmann::json& v, const Where& at, const std::string& field, float z) {
  if (!v.is_array() || v.size() < 2 || v.size() > 3) {
    at.fail(field, "expected [x, y] or [x, y, z], got " + v.dump());
  }
  return {read_number(v[0], at, field), read_number(v[1], at, field),
          v.size() == 3 ? read_number(v[2], at, field) : z};
}

Color read_color(const nlohmann::json& v, const Where& at, const std::string& field) {
  if (v.is_string()) {
    const std::string s = v.get<std::string>();
    // Seven characters are '#' and three pairs of digits; nine add a pair for alpha.
    const bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                     std::all_of(s.begin() + 1, s.end(), [](char c) {
                       // The cast matters for bytes outside ASCII, which may be negative as char
                       // and are then invalid for isxdigit.
                       return std::isxdigit(static_cast<unsigned char>(c));
                     });
    // Must come before the conversion: std::stoi would read "1g" as 1 without complaint.
    if (!hex) at.fail(field, "expected a colour like \"#rrggbb\", got " + v.dump());
    // For "#ff8000", channel(1) reads "ff" as 255 / 255 = 1, channel(3) reads "80" as 128 / 255,
    // about 0.5, and channel(5) gives 0.
    const auto channel = [&](std::size_t i) {
      return static_cast<float>(std::stoi(s.substr(i, 2), nullptr, 16)) / 255.0f;
    };
    return {channel(1), channel(3), channel(5), s.size() == 9 ? channel(7) : 1.0f};
  }
  if (!v.is_array() || v.size() < 3 || v.size() > 4) {
    at.fail(field, "expected [r, g, b, a] or \"#rrggbb\", got " + v.dump());
  }
  // Listed numbers are taken as they are, neither divided by 255 nor clamped.
  return {read_number(v[0], at, field), read_number(v[1], at, field), read_number(v[2], at, field),
          v.size() == 4 ? read_number(v[3], at, field) : 1.0f};
}

void check_keys(const nlohmann::json& object, std::initializer_list<const char*> allowed,
                const Where& at, const std::string& prefix) {
  if (!object.is_object()) at.fail(prefix, "expected an object, got " + object.dump());
  for (const auto& item : object.items()) {
    // Named here: clang 14 cannot capture a structured binding in a lambda.
    const std::string& key = item.key();
    // Comparing a std::string with a const char* compares the text, not the pointers.
    const bool known =
        std::any_of(allowed.begin(), allowed.end(), [&](const char* a) { return key == a; });
    // Stops at the first unknown key. With prefix "camera" and key "zom" the error names
    // "camera.zom"; with no prefix, just "zom".
    if (!known)
      at.fail(prefix.empty() ? key : std::string(prefix).append(".").append(key), "unknown field");
  }
}

nlohmann::json parse_json_text(std::string_view text, const std::string& file) {
  // Runs during parsing, so nesting that is too deep stops the parse early. Returning true keeps
  // the value.
  const auto limit_depth = [&](int depth, nlohmann::json::parse_event_t, const nlohmann::json&) {
    if (depth > kDeepestNesting) {
      throw ContentError(file + ": nested deeper than " + std::to_string(kDeepestNesting) +
                         " levels");
    }
    return true;
  };
  // Only the JSON library's exceptions are rewritten below; the ContentError for depth is not one
  // of them and passes through unchanged.
  try {
    return nlohmann::json::parse(text, limit_depth);
  } catch (const nlohmann::json::exception& e) {
    // Syntax errors, and numbers too large for a double (1e99999).
    throw ContentError(file + ": not valid JSON: " + e.what());
  }
}

nlohmann::json read_json_file(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ContentError(file + ": cannot be read");
  std::ostringstream text;
  // An empty file leaves the text empty, which the parser then reports as not valid JSON.
  text << in.rdbuf();
  return parse_json_text(text.str(), file);
}

}  // namespace platform::content
