#pragma once

#include <string>

#include "platform/core/component.hpp"
#include "platform/math/color.hpp"
#include "platform/math/vec.hpp"

namespace platform {

/// A picture on an object: an image of content/sprites drawn at `size` world
/// units (times the object's scale), tinted by `color`. Higher sorting orders
/// draw on top; equal orders draw in creation order.
class Sprite final : public Component {
 public:
  [[nodiscard]] std::string_view type_name() const override { return "sprite"; }

  std::string image;       ///< path under content/, e.g. "sprites/bin.svg"
  Vec2 size{1, 1};         ///< world units at scale 1
  Vec2 pivot{0.5f, 0.5f};  ///< the point of the image at the object's position (0..1, y up)
  Color color{};
  int sorting_order = 0;
  bool flip_x = false;
};

/// Text drawn on an object (score, clock). `size` is the letter height in world units.
class TextMesh final : public Component {
 public:
  enum class Align { Left, Center, Right };
  [[nodiscard]] std::string_view type_name() const override { return "text"; }

  std::string text;
  /// The catalogue id the words came from; empty for words the scene gives
  /// as they are (digits, "+10").
  std::string text_id;
  float size = 0.5f;
  Color color = Color::black();
  int sorting_order = 0;
  Align align = Align::Center;
  bool bold = true;
};

}  // namespace platform
