#pragma once

#include <optional>
#include <string_view>

namespace game {

/// The part of a panel picture that text may cover (its plain face, inside
/// its border or below its drawing), as fractions of the picture: 0 at its
/// left and top edges, 1 at its right and bottom edges.
struct TextArea {
  float left = 0;
  float top = 0;
  float right = 1;
  float bottom = 1;
};

/// The text area of a picture ("sprites/title.svg"); none where text may
/// cover the whole picture.
[[nodiscard]] std::optional<TextArea> text_area(std::string_view picture);

}  // namespace game
