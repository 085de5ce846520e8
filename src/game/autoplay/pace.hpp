#pragma once

namespace game {

// How fast the built-in player moves: like a quick child, a few frames per
// movement at 60 frames a second.

/// Frames to carry a piece of trash or an object across the pool.
inline constexpr int kCarryFrames = 12;
/// Frames for each half of a scrubbing stroke (into the dirt, back out).
inline constexpr int kStrokeFrames = 3;
/// Frames to sweep the net head from one leaf to the next.
inline constexpr int kSweepFrames = 4;
/// Frames the player pauses after each gesture before looking again.
inline constexpr int kThinkFrames = 6;
/// Gap in world units kept between the head and the dirt at the far end of a
/// stroke, so the next stroke is a fresh entry.
inline constexpr float kStrokeClearance = 0.25f;

}  // namespace game
