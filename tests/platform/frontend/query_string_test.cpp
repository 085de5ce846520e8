// A page's query string as the browser front end reads it.
#include "platform/frontend/query_string.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

// A parameter without a value holds nullopt, which is different from the empty string of a
// parameter whose value is empty.
struct QueryCase {
  const char* query;
  std::vector<QueryParameter> parameters;
};

class QueryStringTest : public testing::TestWithParam<QueryCase> {};

TEST_P(QueryStringTest, SplitsAndDecodes) {
  EXPECT_EQ(parse_query_string(GetParam().query), GetParam().parameters);
}

// "autoplay" has no equals sign and reads as nullopt, while "b=" reads as "". Empty pieces between
// ampersands vanish, only the first equals sign splits, and a malformed escape such as %zz stays
// as written. Names are decoded too, so %73cene becomes scene.
INSTANTIATE_TEST_SUITE_P(
    Queries, QueryStringTest,
    testing::Values(QueryCase{"", {}}, QueryCase{"?", {}},
                    QueryCase{"?scene=3&autoplay", {{"scene", "3"}, {"autoplay", std::nullopt}}},
                    QueryCase{"seed=7", {{"seed", "7"}}},
                    QueryCase{"?a=1&&b=&", {{"a", "1"}, {"b", ""}}},
                    QueryCase{"?x=1%202+3%2B", {{"x", "1 2 3+"}}},
                    QueryCase{"?x=%zz%4", {{"x", "%zz%4"}}}, QueryCase{"?a=b=c", {{"a", "b=c"}}},
                    QueryCase{"?%73cene=4", {{"scene", "4"}}}));

}  // namespace
}  // namespace platform
