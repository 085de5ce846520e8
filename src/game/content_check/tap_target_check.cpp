#include "game/content_check/tap_target_check.hpp"

#include <ostream>
#include <vector>

#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/tap_target.hpp"

namespace game {

namespace {

using platform::GameObject;

/// A tap target as it looks when it is on screen.
struct Target {
  const GameObject* object = nullptr;
  /// The group the target is shown with: the highest object (itself or
  /// above) that the scene starts hidden (inactive or scaled to 0) or parks
  /// off screen, which the game brings in later as a whole (a popup, a panel,
  /// the next stage's pump); null for what is on screen from the start.
  /// Targets of the same group are live at the same time; different groups
  /// are never on screen together at their starting places.
  const GameObject* layer = nullptr;
  platform::HitArea area;
};

bool hidden_at_start(const GameObject& object, const platform::Camera& camera) {
  const platform::Vec3 s = object.local_scale();
  const platform::Vec3 at = object.position();
  return !object.active_self() || s.x == 0 || s.y == 0 || !camera.in_view({at.x, at.y});
}

/// The scale a hidden layer is shown at: a popup that grows from 0 is
/// measured at its full size, 1.
float shown(float factor) {
  return factor == 0 ? 1.0f : factor;
}

Target measure(const GameObject& object, const platform::Collider& collider,
               const platform::Camera& camera) {
  Target target{.object = &object, .layer = nullptr, .area = {}};
  platform::Vec3 scale{1, 1, 1};
  for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
    const platform::Vec3 s = o->local_scale();
    scale = {scale.x * shown(s.x), scale.y * shown(s.y), scale.z * shown(s.z)};
    if (hidden_at_start(*o, camera)) target.layer = o;
  }
  target.area = platform::hit_area(collider, scale);
  return target;
}

}  // namespace

int check_tap_targets(const platform::Engine& engine, const std::string& file, std::ostream& out) {
  std::vector<Target> targets;
  engine.for_each_object([&](GameObject& object) {
    if (const platform::Collider* collider = platform::tap_collider(object)) {
      targets.push_back(measure(object, *collider, engine.camera()));
    }
  });
  int faults = 0;
  for (std::size_t i = 0; i < targets.size(); ++i) {
    const Target& a = targets[i];
    if (a.area.smaller_side() < kTapTargetFloor) {
      out << file << ": object '" << a.object->name() << "': tap target " << a.area.size.x << " x "
          << a.area.size.y << " units, under the floor of " << kTapTargetFloor << '\n';
      ++faults;
    }
    for (std::size_t j = i + 1; j < targets.size(); ++j) {
      const Target& b = targets[j];
      if (a.layer != b.layer || !a.area.overlaps(b.area)) continue;
      out << file << ": object '" << a.object->name() << "': tap target overlaps '"
          << b.object->name() << "'\n";
      ++faults;
    }
  }
  return faults;
}

}  // namespace game
