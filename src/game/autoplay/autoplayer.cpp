#include "game/autoplay/autoplayer.hpp"

#include <array>

#include "game/autoplay/pace.hpp"
#include "game/autoplay/plans.hpp"
#include "game/autoplay/scene_view.hpp"
#include "platform/engine/engine.hpp"

namespace game {

namespace {
using Planner = std::optional<Gesture> (*)(platform::Engine&, SceneObjects);
// Most urgent first: a button that moves the level on, then the stage's work.
constexpr std::array<Planner, 5> kPlanners{plan_tap, plan_trash, plan_scrub, plan_net,
                                           plan_replacement};
}  // namespace

std::optional<Gesture> Autoplayer::choose(platform::Engine& engine) {
  scene_objects(engine, objects_);
  for (Planner plan : kPlanners) {
    if (auto gesture = plan(engine, objects_)) return gesture;
  }
  return std::nullopt;
}

void Autoplayer::before_frame(platform::Engine& engine) {
  // A new scene invalidates whatever was planned on the old one.
  if (engine.scene() != scene_) {
    scene_ = engine.scene();
    current_.reset();
  }
  if (!current_) {
    current_ = choose(engine);
    if (!current_) return;
    current_->wait(kThinkFrames);
  }
  if (!current_->play_frame(engine)) current_.reset();
}

}  // namespace game
