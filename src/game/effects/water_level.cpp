/*
 * Copies the scale and turn of one object onto another, once in start and then from a routine that
 * never ends by itself.
 */
#include "game/effects/water_level.hpp"

#include <algorithm>
#include <string_view>

#include "platform/core/object.hpp"
#include "platform/engine/field_reader.hpp"

namespace game {

namespace {
constexpr std::string_view kWaterField = "water";
}  // namespace

void WaterLevel::read_fields(platform::FieldReader& fields) {
  water = fields.object(kWaterField);
}

void WaterLevel::start() {
  // Matched here too, because the routine first waits for a frame's end.
  match_water();
  start_routine(follow());
}

platform::Routine WaterLevel::follow() {
  while (true) {
    co_await platform::end_of_frame();
    match_water();
  }
}

void WaterLevel::match_water() {
  const platform::GameObject* source = water.get_or_report(*this, kWaterField);
  if (source == nullptr) return;
  // A tween that overshoots to 1.05 still draws a full pool, and one below 0 does not flip the
  // picture.
  const float level = std::clamp(source->local_scale().y, 0.0f, 1.0f);
  object().set_local_scale({1, level, 1});
  object().set_rotation(source->rotation());
}

}  // namespace game
