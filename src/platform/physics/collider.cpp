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

void Collider::on_attach() {
  services().physics.add(*this);
}
void Collider::on_detach() {
  services().physics.remove(*this);
}

}  // namespace platform
