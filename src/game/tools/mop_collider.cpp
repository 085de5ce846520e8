/*
 * Reacts to trigger contacts only when its own object has the head's name and the other one has
 * the spot tag. An entry goes to scrub and an exit stops the same sound, so both must use one
 * sound name.
 */
#include "game/tools/mop_collider.hpp"

#include "game/state/scene_access.hpp"
#include "game/tools/scrub.hpp"
#include "platform/base/log.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/physics/collider.hpp"

namespace game {

namespace {
constexpr const char* kSpotTag = "WaterSpot";
constexpr const char* kSound = "MopSound";
}  // namespace

// MopTool uses this same rule to find its drop places.
bool MopCollider::works_on(const platform::GameObject& other) {
  return other.tag() == kSpotTag;
}

bool MopCollider::touches_spot(const platform::Collider& other) const {
  return object().name() == kHeadName && works_on(other.object());
}

void MopCollider::on_trigger_enter(platform::Collider& other) {
  if (!touches_spot(other)) return;
  engine().log().info("ehehheh");
  scrub(other, kSound);
}

void MopCollider::on_trigger_exit(platform::Collider& other) {
  if (touches_spot(other)) stop_sound(engine(), kSound);
}

}  // namespace game
