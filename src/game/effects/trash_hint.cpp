#include "game/effects/trash_hint.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/field_reader.hpp"
#include "platform/input/input.hpp"
#include "platform/render/sprite.hpp"
#include "platform/time/game_time.hpp"

namespace game {

namespace {
constexpr std::string_view kBinField = "bin";
/// A piece waits to be carried while it pulses (the level gives it that
/// effect once it can be dragged, and takes it away in the bin).
constexpr std::string_view kWaiting = "ScaleBtnEffect";
/// How long the child may be still before the hand shows the way, and one
/// showing: it fades in on the piece, glides to the bin and fades out there.
constexpr double kIdleSeconds = 4;
constexpr double kFadeInSeconds = 0.3;
constexpr double kGlideSeconds = 1.2;
constexpr double kFadeOutSeconds = 0.4;
constexpr double kPauseSeconds = 0.6;
constexpr double kShowingSeconds = kFadeInSeconds + kGlideSeconds + kFadeOutSeconds + kPauseSeconds;
/// The bin's open top above its centre.
constexpr float kBinMouthLift = 0.49f;
/// The hand's fingertip from the centre of its picture.
constexpr platform::Vec2 kFingertip{-0.08f, 0.49f};

float smooth(double t) {
  const auto x = static_cast<float>(std::clamp(t, 0.0, 1.0));
  return x * x * (3 - 2 * x);
}
}  // namespace

void TrashHint::read_fields(platform::FieldReader& fields) {
  bin = fields.object(kBinField);
  prefix = fields.text("prefix", prefix);
  count = fields.integer("count", count);
}

void TrashHint::start() {
  show(0);
}

platform::GameObject* TrashHint::nearest_waiting(const platform::GameObject& bin_object) {
  platform::GameObject* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  const platform::Vec3 at = bin_object.position();
  for (int k = 1; k <= count; ++k) {
    platform::GameObject* piece = engine().find(prefix + std::to_string(k));
    if (piece == nullptr || !piece->active_in_hierarchy() || piece->parent() == &bin_object ||
        piece->find_behaviour(kWaiting) == nullptr) {
      continue;
    }
    const platform::Vec3 p = piece->position();
    const float d = std::hypot(p.x - at.x, p.y - at.y);
    if (d < best) {
      best = d;
      nearest = piece;
    }
  }
  return nearest;
}

void TrashHint::update() {
  const double dt = engine().time().delta;
  const platform::GameObject* bin_object = bin.get_or_report(*this, kBinField);
  platform::GameObject* piece = bin_object != nullptr ? nearest_waiting(*bin_object) : nullptr;
  if (piece == nullptr || engine().input().pointer_held()) {
    idle_ = 0;
    shown_for_ = 0;
    show(0);
    return;
  }
  idle_ += dt;
  if (idle_ < kIdleSeconds) {
    show(0);
    return;
  }
  shown_for_ = std::fmod(shown_for_ + dt, kShowingSeconds);
  const platform::Vec3 from = piece->position();
  const platform::Vec3 bin_at = bin_object->position();
  const float glide = smooth((shown_for_ - kFadeInSeconds) / kGlideSeconds);
  const float x = from.x + (bin_at.x - from.x) * glide;
  const float y = from.y + (bin_at.y + kBinMouthLift - from.y) * glide;
  object().set_position({x - kFingertip.x, y - kFingertip.y, 0});
  const double fade_out_from = kFadeInSeconds + kGlideSeconds;
  float alpha = smooth(shown_for_ / kFadeInSeconds);
  if (shown_for_ > fade_out_from)
    alpha = 1 - smooth((shown_for_ - fade_out_from) / kFadeOutSeconds);
  show(alpha);
}

void TrashHint::show(float alpha) {
  if (auto* sprite = object().find<platform::Sprite>())
    sprite->color = platform::Color::white(alpha);
}

}  // namespace game
