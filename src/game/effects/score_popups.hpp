#pragma once

#include <string_view>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/ref.hpp"
#include "platform/math/vec.hpp"

namespace game {

/// The badges that show points where they are won. Its children are the
/// badges (a picture with a text child), reused in turn; each rises for a
/// moment over the place, then flies to `target` (the score's text) and
/// fades there, and the score panel gives a little bump. Only shows: the
/// score itself is the scoring rule's (state/scoring.hpp).
class ScorePopups : public platform::Behaviour {
 public:
  /// The level scene's object that carries the badges.
  static constexpr std::string_view kObject = "ScorePopups";

  void read_fields(platform::FieldReader& fields) override;
  void start() override;
  void update() override;

  /// Starts a badge showing "+points" at a world point.
  void show(int points, platform::Vec2 where);

  platform::Ref<platform::GameObject> target;

 private:
  struct Badge {
    platform::Ref<platform::GameObject> object;
    platform::Vec2 from{};
    double age = 0;
    bool flying = false;
  };
  void place(Badge& badge);
  void bump_target();

  std::vector<Badge> badges_;
  std::size_t next_ = 0;
};

}  // namespace game
