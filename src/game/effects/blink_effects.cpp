#include "game/effects/blink_effects.hpp"

#include "platform/core/object.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/field_reader.hpp"
#include "platform/render/sprite.hpp"

namespace game {

namespace {
// In double: 0.2f is a shade over 0.2 s, so each wait would end a frame late
// and the blink drift a phase behind within two seconds.
constexpr double kReadySeconds = 0.2;

void set_white(platform::Behaviour& self, float alpha) {
  self.object().get<platform::Sprite>().color = platform::Color::white(alpha);
}

// A wait of zero seconds still lets a frame pass, so every switch is on
// screen for at least one frame.
platform::WaitAwaiter wait_at_least_a_frame(double seconds) {
  return seconds > 0 ? platform::wait_seconds(seconds) : platform::next_frame();
}
}  // namespace

void BlinkEffect::start() {
  start_routine(blink());
}

platform::Routine BlinkEffect::blink() {
  for (;;) {
    set_white(*this, 0);
    time = engine().random().value();
    co_await wait_at_least_a_frame(time);
    set_white(*this, 1);
    time = engine().random().value();
    co_await wait_at_least_a_frame(time);
  }
}

void ReadyEffect::read_fields(platform::FieldReader& fields) {
  red = fields.object("red");
}

void ReadyEffect::start() {
  start_routine(blink());
}

platform::Routine ReadyEffect::blink() {
  for (;;) {
    co_await platform::wait_seconds(kReadySeconds);
    set_white(*this, 1);
    co_await platform::wait_seconds(kReadySeconds);
    set_white(*this, 0);
  }
}

}  // namespace game
