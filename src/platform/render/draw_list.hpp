#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/base/ids.hpp"
#include "platform/math/color.hpp"
#include "platform/math/vec.hpp"
#include "platform/render/sprite.hpp"

namespace platform {

class SceneTree;

/// One thing to draw in a frame, placed in view pixels (origin top left, y
/// down). Strings point into the components and stay valid until the next
/// engine step.
struct DrawItem {
  enum class Kind {
    Image,      ///< a sprite's or a particle's picture
    Text,       ///< a text mesh
    PlainFill,  ///< a slider's fill where the scene gives it no picture
  };

  Kind kind = Kind::Image;
  std::string_view image;  ///< Image: path under content/
  std::string_view text;   ///< Text: the string
  TextMesh::Align align = TextMesh::Align::Center;
  bool bold = true;
  float font_pixels = 0;     ///< Text: the font's em size
  float text_stretch_x = 1;  ///< Text: horizontal stretch (scale x over scale y)

  Vec2 anchor{};    ///< the object's position on screen
  float width = 0;  ///< pixels (Text: filled in from the rendered line)
  float height = 0;
  Vec2 pivot{};     ///< the anchor within the rectangle, 0..1 from its top left
  float angle = 0;  ///< degrees, clockwise on screen
  bool flip_h = false;
  bool flip_v = false;
  float shown = 1;  ///< the part of the width shown, from the left edge (slider fill)
  /// Image: its size changes from frame to frame (a particle), so it is never
  /// rasterised at exactly its size.
  bool size_animated = false;
  /// Image: the size its picture is made at, where that is not its own (0:
  /// its own). Every particle of a system draws the picture made for the
  /// system's largest, scaled down, so that a burst is one picture, made
  /// once, and not a texture change between each particle and the next.
  float picture_width = 0;
  float picture_height = 0;
  Color color{};  ///< tint, each channel within 0..1

  int order = 0;
  ObjectId object = kNoObject;
  std::uint64_t sequence = 0;  ///< creation order of the component
  std::uint32_t part = 0;      ///< a particle's place in its system; a plain fill's over its frame
};

/// What the engine's scene shows this frame, in drawing order: by sorting
/// order, ties in the order the objects (then their components) were made.
/// Only active objects draw; an alpha of 0 or a zero size draws nothing.
[[nodiscard]] std::vector<DrawItem> build_draw_list(SceneTree& tree);
/// The same into `items`, which is cleared first and keeps its capacity, so
/// that a renderer drawing every frame allocates nothing once it has grown.
void build_draw_list(SceneTree& tree, std::vector<DrawItem>& items);

}  // namespace platform
