#pragma once

#include <cstdint>
#include <unordered_map>

namespace platform {

/// Tells, for each thing drawn, whether its size on screen has stayed the
/// same for a few frames of the game. Frames are the game's own, not draws:
/// drawing one frame twice (a screenshot beside the window) gives the same
/// answer both times, so the same pixels. A picture that has settled is rasterised at exactly
/// its size; one whose size is changing (a scale tween) is rasterised at
/// quantised sizes until it settles, so that a tween does not make a new
/// raster every frame.
class SettledSizes {
 public:
  /// Frames in a row a size must be drawn at to count as settled.
  static constexpr int kSettleFrames = 10;

  /// Whether the thing `key` (its component's id), drawn `width` x `height`
  /// whole pixels this frame, has settled. A thing seen for the first time has.
  bool settled(std::uint64_t key, int width, int height);
  /// Starts drawing game frame `frame`; now and then forgets the things no
  /// longer drawn.
  void begin_frame(std::uint64_t frame);

 private:
  struct Seen {
    int width = 0;
    int height = 0;
    int same_frames = 0;  ///< frames in a row at this size, up to kSettleFrames
    std::uint64_t last_frame = 0;
  };
  std::unordered_map<std::uint64_t, Seen> seen_;
  std::uint64_t frame_ = 0;
};

}  // namespace platform
