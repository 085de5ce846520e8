/*
 * Registers the collider with the physics world while attached and reports changes to it; before
 * that world_ is null and changes only set fields, which the world reads after add.
 */
#include "platform/physics/collider.hpp"

#include "platform/core/services.hpp"
#include "platform/physics/physics.hpp"

namespace platform {

std::string_view Collider::type_name() const {
  switch (shape_) {
    case Shape::Box:
      return "box_collider";
    case Shape::Circle:
      return "circle_collider";
    case Shape::Polygon:
      return "polygon_collider";
  }
  return "collider";
}

void Collider::set_enabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (world_ != nullptr) world_->changed(*this);
}

void Collider::shape_changed() {
  if (world_ != nullptr) world_->changed(*this);
}

void Collider::on_attach() {
  world_ = &services().physics;
  world_->add(*this);
}
void Collider::on_detach() {
  // Must come first: remove looks the collider up by its id and object.
  world_->remove(*this);
  world_ = nullptr;
}

}  // namespace platform
