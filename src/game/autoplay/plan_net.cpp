/*
 * Plans one unbroken drag of the net: it presses the net once, brings the centre of the head's
 * collider onto each loose leaf in turn and lets go after the last, or returns nothing when there
 * is no net, head, press point or leaf.
 */
#include "game/autoplay/pace.hpp"
#include "game/autoplay/plans.hpp"
#include "game/autoplay/scene_view.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"

namespace game {

namespace {
constexpr const char* kLeafTag = "P";
}  // namespace

std::optional<Gesture> plan_net(platform::Engine& engine, SceneObjects objects) {
  platform::GameObject* net = engine.find("Net");
  if (net == nullptr || !carries_behaviour(*net, "NetDrag")) return std::nullopt;
  platform::GameObject* head = engine.find("NetCollider");
  if (head == nullptr) return std::nullopt;
  const auto grip = press_point(engine, *net);
  if (!grip) return std::nullopt;

  const platform::Vec2 net_at = flat_position(*net);
  const platform::Vec2 head_at = collider_centre(*head);
  Gesture g;
  g.press(*grip);
  bool any = false;
  for (platform::GameObject* leaf : objects) {
    if (leaf->tag() != kLeafTag || !collider_enabled(*leaf) || leaf->parent() == net) continue;
    // With the net at (0, 0), its head at (2, 0), the grip at (0.5, 0) and a leaf at (5, 1), the
    // pointer goes to (3.5, 1).
    const platform::Vec2 at = collider_centre(*leaf);
    // Put the head's centre on the leaf, keeping the grip.
    g.move_to({at.x - (head_at.x - net_at.x) + (grip->x - net_at.x),
               at.y - (head_at.y - net_at.y) + (grip->y - net_at.y)},
              kSweepFrames);
    any = true;
  }
  if (!any) return std::nullopt;
  return g.release();
}

}  // namespace game
