#pragma once

#include <memory>
#include <vector>

#include "platform/math/vec.hpp"

namespace platform {

class Collider;
class SceneTree;

/// The collision world (Box2D underneath). Colliders join it when they are
/// attached and leave it when removed. Each frame it follows the objects that
/// moved or changed (the scene tree keeps the list; a still collider costs
/// nothing), finds overlaps that began or ended and tells the behaviours of
/// both objects; it also answers which colliders lie under a point.
class Physics {
 public:
  explicit Physics(SceneTree& tree);
  ~Physics();
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  void add(Collider& collider);
  void remove(Collider& collider);
  /// The collider was switched on or off; its shape is looked at again.
  void changed(Collider& collider);

  /// Frame phase: moves the shapes to their objects, then delivers trigger
  /// enter and exit to the behaviours of both objects. A disabled collider,
  /// or one on an inactive object, overlaps nothing (it exits what it was in).
  void step();

  /// Enabled colliders on active objects whose shape contains the point.
  [[nodiscard]] std::vector<Collider*> colliders_at(Vec2 world_point) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
