#pragma once

#include <string>

#include "platform/core/behaviour.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/routine.hpp"
#include "platform/render/sprite.hpp"

namespace game {

/// The time left as "minutes:seconds" the way a person reads a clock, from
/// the two texts the level's clock writes. Those count a minute in 61 steps,
/// showing 60 seconds at the top of each minute (2 and 60 at the start); the
/// face shows that moment as the whole minute (3:00), so it never reads ":60".
class ClockFace : public platform::Behaviour {
 public:
  void read_fields(platform::FieldReader& fields) override;
  void start() override;

  /// The clock's minutes and two-digit seconds, as the level writes them.
  platform::Ref<platform::TextMesh> minutes;
  platform::Ref<platform::TextMesh> seconds;
  /// The text the child sees.
  platform::Ref<platform::TextMesh> face;

 private:
  /// Redraws the face at the end of every frame, after the level has written the clock.
  platform::Routine follow();
  void show();
};

/// "m:ss" for a clock showing `minutes` and `seconds` (seconds may be 60), none below 0:00.
std::string clock_face_text(int minutes, int seconds);

}  // namespace game
