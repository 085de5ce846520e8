#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/math/vec.hpp"

namespace platform {

class Physics;

/// A 2D collision shape on an object, used for pointer hits and trigger
/// overlaps. Its geometry follows the object's world position, rotation about
/// z and scale. A disabled (or removed) collider takes part in nothing.
/// The shape fields are read when the collider joins the world and whenever
/// its object (or a parent) moves, turns, scales or is switched on or off;
/// a collider whose fields change once it is in play says so with
/// shape_changed().
class Collider final : public Component {
 public:
  enum class Shape { Box, Circle, Polygon };

  explicit Collider(Shape shape = Shape::Box) : shape_(shape) {}
  [[nodiscard]] std::string_view type_name() const override;

  [[nodiscard]] Shape shape() const { return shape_; }
  [[nodiscard]] bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  /// Has the world read the shape fields again at its next step (after a
  /// change to them while the collider is in play).
  void shape_changed();

  Vec2 size{1, 1};           ///< box: width and height in local units
  float radius = 0.5f;       ///< circle
  std::vector<Vec2> points;  ///< polygon, local units, counter-clockwise
  Vec2 offset{};             ///< centre relative to the object, local units
  bool trigger = true;       ///< reports overlaps instead of pushing

 protected:
  void on_attach() override;
  void on_detach() override;

 private:
  Shape shape_;
  bool enabled_ = true;
  Physics* world_ = nullptr;  ///< while attached
};

}  // namespace platform
