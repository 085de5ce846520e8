/*
 * Turns the head's contact with a leaf into a catch in a single pass: the leaf is attached to the
 * net, sent sliding to the bag, closed to further contact and scored. The old tweens are noted
 * before the slide starts and the wobble is ended last, so the order of these steps matters.
 */
#include "game/tools/net_collider_s.hpp"

#include <vector>

#include "game/state/scene_access.hpp"
#include "game/state/scoring.hpp"
#include "platform/base/log.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/sprite.hpp"
#include "platform/tween/tweens.hpp"

namespace game {

namespace {
constexpr const char* kLeafTag = "P";
/// Where a caught leaf rests, local to the net.
constexpr float kBagX = -0.35f;
constexpr float kBagY = -0.47f;
constexpr float kSlideSeconds = 0.5f;
// Below NetTool's kNetFrontOrder of 251, so the front of the net covers the leaf.
constexpr int kCaughtLeafOrder = 13;
constexpr int kLeafPoints = 10;
}  // namespace

bool NetColliderS::works_on(const platform::GameObject& other) {
  return other.tag() == kLeafTag;
}

void NetColliderS::on_trigger_enter(platform::Collider& other) {
  if (object().name() != kHeadName || !works_on(other.object())) return;
  platform::Engine& eng = engine();
  platform::GameObject& leaf = other.object();
  eng.log().info("ehehheh");
  // The idle wobble is the leaf's oldest tween; remember it before the slide
  // starts so only the wobble is ended.
  const std::vector<platform::TweenId> idle = eng.tweens().running(leaf);
  platform::GameObject& net = eng.object("Net");
  // Done before the slide starts, because the bag position is given in the net's local space.
  if (!net.is_stand_in()) leaf.set_parent(&net, true);
  eng.tweens().start(leaf, {.kind = platform::TweenKind::Move,
                            .x = kBagX,
                            .y = kBagY,
                            .local = true,
                            .duration = kSlideSeconds,
                            .ease = platform::Ease::Linear});
  leaf.get<platform::Sprite>().sorting_order = kCaughtLeafOrder;
  // One catch per leaf: without contact it cannot score again, and HeadTool no longer offers it as
  // a drop place.
  other.set_enabled(false);
  play_sound(eng, "poolS");
  play_particles(eng, "watr");
  const platform::Vec3 at = leaf.position();
  award_points(eng, kLeafPoints, {at.x, at.y});
  // A leaf that had no tween running has nothing to end; the slide is not in this list.
  if (!idle.empty()) eng.tweens().end(idle.front());
}

}  // namespace game
