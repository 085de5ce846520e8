#pragma once

#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/ref.hpp"

namespace platform {
class PreferenceStore;
}  // namespace platform

namespace game {

/// Shows the child's progress on the level selection, from the stored lock
/// keys: a star on each level that has been finished (the one after it is
/// open) and, on the next level to play (the first open one not finished), a
/// bobbing arrow and a gentle pulse of its button. Level 10's finish is not
/// stored, so once levels 1 to 9 are done it stays the one to play.
class LevelProgress : public platform::Behaviour {
 public:
  void read_fields(platform::FieldReader& fields) override;
  void start() override;
  void update() override;

  /// The level buttons in level order (fields "button1" ...), and the star
  /// shown on each one finished ("star1" ...).
  std::vector<platform::Ref<platform::GameObject>> buttons;
  std::vector<platform::Ref<platform::GameObject>> stars;
  /// The arrow over the next level to play.
  platform::Ref<platform::GameObject> pointer;

  /// The next level to play (1 to 10).
  [[nodiscard]] int next_level() const { return next_; }

 private:
  int next_ = 1;
};

/// Whether level `level` has been finished, as far as the stored keys tell.
[[nodiscard]] bool level_finished(const platform::PreferenceStore& prefs, int level);

}  // namespace game
