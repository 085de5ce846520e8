#include "platform/render/settled_sizes.hpp"

namespace platform {
namespace {

/// How often, and after how long unseen, things are forgotten (frames).
constexpr std::uint64_t kSweepEvery = 120;
constexpr std::uint64_t kForgetAfter = 120;

}  // namespace

bool SettledSizes::settled(std::uint64_t key, int width, int height) {
  auto [slot, fresh] = seen_.try_emplace(key);
  Seen& seen = slot->second;
  if (fresh) {
    seen.same_frames = kSettleFrames;
  } else if (seen.width == width && seen.height == height) {
    if (seen.last_frame != frame_ && seen.same_frames < kSettleFrames) ++seen.same_frames;
  } else {
    seen.same_frames = 1;  // this frame is the first at the new size
  }
  seen.width = width;
  seen.height = height;
  seen.last_frame = frame_;
  return seen.same_frames >= kSettleFrames;
}

void SettledSizes::begin_frame(std::uint64_t frame) {
  if (frame == frame_) return;
  frame_ = frame;
  if (frame_ % kSweepEvery != 0) return;
  std::erase_if(seen_,
                [this](const auto& s) { return frame_ - s.second.last_frame > kForgetAfter; });
}

}  // namespace platform
