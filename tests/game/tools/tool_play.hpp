#pragma once

#include <string>
#include <string_view>

#include "platform/audio/audio_source.hpp"
#include "platform/core/object.hpp"
#include "platform/math/vec.hpp"
#include "platform/render/sprite.hpp"
#include "support/game_harness.hpp"

namespace test {

/// Plays a level scene with the pointer, one frame per pointer event, and
/// reads what the tools changed.
class ToolPlay {
 public:
  explicit ToolPlay(int scene) : harness({.scene = scene}) {}

  platform::GameObject& object(std::string_view name) { return harness.object(name); }
  platform::Vec2 where(std::string_view name) {
    const platform::Vec3 p = object(name).position();
    return {p.x, p.y};
  }
  platform::Sprite& sprite(std::string_view name) { return object(name).get<platform::Sprite>(); }
  float alpha(std::string_view name) { return sprite(name).color.a; }
  bool playing(std::string_view sound) {
    return object(sound).get<platform::AudioSource>().is_playing();
  }

  /// Presses on the object, `grip` away from its position.
  void hold(std::string_view name, platform::Vec2 grip = {}) {
    const platform::Vec2 p = where(name);
    pointer_ = {p.x + grip.x, p.y + grip.y};
    harness.press(pointer_);
    harness.step();
  }
  /// Moves the pointer to a world point in one frame.
  void pointer_to(platform::Vec2 at) {
    pointer_ = at;
    harness.move(at);
    harness.step();
  }
  /// Moves the held tool so that its child `head` centres on `target`.
  void head_to(std::string_view tool, std::string_view head, platform::Vec2 target) {
    const platform::Vec2 t = where(tool);
    const platform::Vec2 h = where(head);
    pointer_to(
        {target.x - (h.x - t.x) + (pointer_.x - t.x), target.y - (h.y - t.y) + (pointer_.y - t.y)});
  }
  void let_go() {
    harness.release(pointer_);
    harness.step();
  }

  GameHarness harness;

 private:
  platform::Vec2 pointer_{};
};

}  // namespace test
