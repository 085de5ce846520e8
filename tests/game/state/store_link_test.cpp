/*
 * Checks the store page link that StoreLink builds and the escaping of its package id.
 */
#include "game/state/store_link.hpp"

#include <gtest/gtest.h>

namespace {

TEST(StoreLink, DefaultsToTheGamesStorePage) {
  EXPECT_EQ(game::StoreLink{}.url(),
            "https://play.google.com/store/apps/details?id=com.tidewell.game");
}

TEST(StoreLink, PackageIdIsPercentEncodedInTheQuery) {
  // The ampersand and equals sign must not start a second query parameter; ü becomes its two UTF-8
  // bytes, C3 and BC.
  const game::StoreLink link{.host = "store.example.org", .package_id = "com.a b&id=x/ü"};
  EXPECT_EQ(link.url(),
            "https://store.example.org/store/apps/details?id=com.a%20b%26id%3Dx%2F%C3%BC");
}

TEST(StoreLink, UnreservedCharactersStayAsTheyAre) {
  EXPECT_EQ(game::percent_encode("Az09-._~"), "Az09-._~");
}

}  // namespace
