#pragma once

#include <optional>

#include "platform/math/vec.hpp"

namespace platform {

class TextMesh;

/// A rectangle in world units, relative to a text mesh's object position.
struct TextBox {
  Vec2 min;  ///< left, bottom
  Vec2 max;  ///< right, top
};

/// Where the ink of a text mesh's text lies around its object's position, at
/// scale 1, as the renderer draws it on a view `view_height` pixels high: the
/// font at the whole pixel size the renderer picks there, each line placed by
/// the mesh's alignment, the block centred on the position. Letters are drawn
/// at whole pixel sizes, so the box differs a little from one view size to
/// another. None when there is no font to measure with, or nothing to draw.
[[nodiscard]] std::optional<TextBox> text_ink_box(const TextMesh& text, int view_height);

}  // namespace platform
