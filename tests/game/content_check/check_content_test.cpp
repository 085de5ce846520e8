// The content check on the shipped content (the program's --check-content on
// broken copies is in tests/e2e).
#include "game/content_check/check_content.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "support/game_harness.hpp"

namespace {

TEST(CheckContent, ShippedContentPasses) {
  std::ostringstream out;
  EXPECT_EQ(game::check_content(test::content_dir(), out), 0) << out.str();
}

}  // namespace
