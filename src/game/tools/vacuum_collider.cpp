#include "game/tools/vacuum_collider.hpp"

#include "game/state/scene_access.hpp"
#include "game/tools/scrub.hpp"
#include "platform/base/log.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/physics/collider.hpp"

namespace game {

namespace {
constexpr const char* kMud = "MudL";
}  // namespace

bool VaccumeCollider::works_on(const platform::GameObject& other) {
  return other.name() == kMud;
}

void VaccumeCollider::on_trigger_enter(platform::Collider& other) {
  if (object().name() != kHeadName || !works_on(other.object())) return;
  engine().log().info("ehehheh");
  // Once the mud is gone the head's arrow "Arrow4" goes too, whichever
  // stage arrow that is in the level.
  if (!scrub(other, "VaccumeSound")) hide(engine(), "Arrow4");
}

}  // namespace game
