#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// One parameter of a web address's query string: `name=value`, or a bare
/// `name` (no value), both decoded.
struct QueryParameter {
  std::string name;
  std::optional<std::string> value;
  friend bool operator==(const QueryParameter&, const QueryParameter&) = default;
};

/// The parameters of a query string ("?scene=3&autoplay", the leading '?'
/// optional), in order. Percent escapes and '+' (a space) are decoded; an
/// escape that is not two hexadecimal digits stays as written; empty
/// parameters ("a=1&&b") are skipped.
[[nodiscard]] std::vector<QueryParameter> parse_query_string(std::string_view query);

}  // namespace platform
