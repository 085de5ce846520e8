// Which pictures count as settled, and so are rasterised at their exact size.
#include "platform/render/settled_sizes.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr std::uint64_t kSprite = 7;

TEST(SettledSizes, APictureSeenFirstHasSettled) {
  SettledSizes sizes;
  EXPECT_TRUE(sizes.settled(kSprite, 100, 50));
}

TEST(SettledSizes, AChangingSizeSettlesOnlyAfterItHoldsForAWhile) {
  SettledSizes sizes;
  std::uint64_t frame = 0;
  sizes.begin_frame(frame);
  sizes.settled(kSprite, 100, 50);
  // A scale tween: a new size every frame, ending at 105 x 50.
  for (int step = 1; step <= 5; ++step) {
    sizes.begin_frame(++frame);
    EXPECT_FALSE(sizes.settled(kSprite, 100 + step, 50)) << step;
  }
  // 105 x 50 was first drawn in the tween's last frame; it has settled on
  // the kSettleFrames-th frame in a row at that size.
  for (int step = 2; step < SettledSizes::kSettleFrames; ++step) {
    sizes.begin_frame(++frame);
    EXPECT_FALSE(sizes.settled(kSprite, 105, 50)) << step;
  }
  sizes.begin_frame(++frame);
  EXPECT_TRUE(sizes.settled(kSprite, 105, 50));
}

TEST(SettledSizes, OneFrameDrawnAgainGetsTheSameAnswer) {
  // A screenshot drawn beside the window's own draw of the same frame.
  SettledSizes sizes;
  sizes.begin_frame(1);
  sizes.settled(kSprite, 100, 50);
  sizes.begin_frame(2);
  const bool first = sizes.settled(kSprite, 101, 50);
  for (int draw = 0; draw < SettledSizes::kSettleFrames; ++draw) {
    sizes.begin_frame(2);
    EXPECT_EQ(sizes.settled(kSprite, 101, 50), first) << draw;
  }
}

TEST(SettledSizes, EachPictureIsJudgedOnItsOwn) {
  SettledSizes sizes;
  sizes.begin_frame(0);
  sizes.settled(kSprite, 10, 10);
  sizes.settled(kSprite + 1, 10, 10);
  sizes.begin_frame(1);
  EXPECT_FALSE(sizes.settled(kSprite, 20, 20));
  EXPECT_TRUE(sizes.settled(kSprite + 1, 10, 10));
}

}  // namespace
}  // namespace platform
