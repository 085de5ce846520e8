#include "game/tools/head_tool.hpp"

#include <string>

#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/sprite.hpp"

namespace game {

namespace {

const platform::GameObject* child_named(const platform::GameObject& parent, std::string_view name) {
  for (const platform::GameObject* child : parent.children()) {
    if (child->name() == name) return child;
  }
  return nullptr;
}

/// The world centre of the object's collider (its position without one).
platform::Vec3 centre_of(const platform::GameObject& object) {
  const auto* collider = object.find<platform::Collider>();
  const platform::Vec2 offset = collider != nullptr ? collider->offset : platform::Vec2{};
  return object.transform_point({offset.x, offset.y, 0});
}

/// Still to be worked on: in play, taking contact and showing. A cleaned
/// spot has faded out, a caught leaf has its collider off.
bool still_to_do(const platform::GameObject& object) {
  if (object.removed() || !object.active_in_hierarchy()) return false;
  const auto* collider = object.find<platform::Collider>();
  const auto* sprite = object.find<platform::Sprite>();
  return collider != nullptr && collider->enabled() && sprite != nullptr && sprite->color.a > 0;
}

}  // namespace

std::vector<platform::Vec2> HeadTool::drop_places() const {
  const platform::GameObject* head = child_named(object(), head_);
  if (head == nullptr) {
    engine().report_missing("Missing scene object '" + head_ + "', the head of '" +
                            object().name() + "'");
    return {};
  }
  // From the tool's position to its head's centre: the same wherever the tool is.
  const platform::Vec3 reach = centre_of(*head) - object().position();
  std::vector<platform::Vec2> places;
  engine().for_each_object([&](const platform::GameObject& other) {
    if (!works_on_(other) || !still_to_do(other)) return;
    const platform::Vec3 place = centre_of(other) - reach;
    places.push_back({place.x, place.y});
  });
  return places;
}

}  // namespace game
