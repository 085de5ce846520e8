/*
 * Draws a pulsing copy of the parent marker's picture while the thing that belongs there is away.
 * start() copies image and size once and calls update() so that the first colour is already right.
 * update() works out the colour afresh on every call, so no state is carried between frames.
 */
#include "game/tools/place_outline.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "game/tools/object_replacement.hpp"
#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/sprite.hpp"
#include "platform/time/game_time.hpp"

namespace game {

namespace {
/// The silhouette's ink and how strongly it shows, pulsing between the two.
constexpr platform::Color kInk{0.24f, 0.18f, 0.21f, 0};
constexpr float kFaintest = 0.2f;
constexpr float kStrongest = 0.4f;
constexpr double kPulseSeconds = 1.2;

/// The thing whose place `marker` is: the marker's name without its "a".
platform::GameObject* thing_of(platform::Engine& engine, const platform::GameObject& marker) {
  const std::string& name = marker.name();
  // With an empty name, size() - 1 would wrap round to a huge length.
  if (name.empty()) return nullptr;
  return engine.find(name.substr(0, name.size() - 1));
}
}  // namespace

void PlaceOutline::start() {
  // The silhouette has the marker's own picture.
  const platform::GameObject* marker = object().parent();
  const auto* picture = marker != nullptr ? marker->find<platform::Sprite>() : nullptr;
  if (auto* sprite = object().find<platform::Sprite>(); sprite != nullptr && picture != nullptr) {
    sprite->image = picture->image;
    sprite->size = picture->size;
  }
  update();
}

void PlaceOutline::update() {
  auto* sprite = object().find<platform::Sprite>();
  const platform::GameObject* marker = object().parent();
  if (sprite == nullptr || marker == nullptr) return;
  const auto* place = marker->find<platform::Sprite>();
  const platform::GameObject* thing = thing_of(engine(), *marker);
  // A marker at full alpha counts as filled, and the ink then keeps its own alpha of 0.
  const bool waiting = thing != nullptr && !thing->removed() &&
                       thing->find<ObjectReplacement>() != nullptr && place != nullptr &&
                       place->color.a < 1;
  platform::Color ink = kInk;
  if (waiting) {
    const double phase = engine().time().time / kPulseSeconds * 2 * std::numbers::pi;
    // The sine is mapped to 0 .. 1, so alpha stays between 0.2 and 0.4: 0.3 at time 0, 0.4 at 0.3
    // s.
    ink.a = kFaintest + (kStrongest - kFaintest) * static_cast<float>(0.5 + 0.5 * std::sin(phase));
  }
  sprite->color = ink;
}

}  // namespace game
