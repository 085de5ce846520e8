#pragma once

// Plays the stages of a level the way the tools would: the tests produce the
// signs the tools leave in the scene (pieces in the bin, faded spots, leaves
// in the net, faded mud, objects put back) and tap the real buttons.

#include <string>

#include "game/controller/level_controller.hpp"
#include "game/level_data/level_data.hpp"
#include "game/level_data/level_table.hpp"
#include "support/game_harness.hpp"

namespace test {

class LevelPlay {
 public:
  /// Loads the level on a fresh game; `prefs` (if given) outlives it.
  explicit LevelPlay(int level, platform::PreferenceStore* prefs = nullptr);

  GameHarness& game() { return game_; }
  [[nodiscard]] int level() const { return level_; }
  [[nodiscard]] const game::LevelData& data() const { return game::level_data(level_); }
  game::LevelController& controller();
  [[nodiscard]] int score() { return game_.state().ScoreCounter; }

  [[nodiscard]] bool tap_enabled(std::string_view object);
  [[nodiscard]] bool collider_enabled(std::string_view object);
  [[nodiscard]] bool has_behaviour(std::string_view object, std::string_view behaviour);
  [[nodiscard]] bool tweening(std::string_view object);
  /// Steps until the object's tap button is enabled; false after `seconds`.
  bool wait_for_tap(std::string_view object, double seconds);

  /// Drops every piece into the bin through the level's landing operation.
  void land_all_trash();
  void fade(std::string_view object);
  void wipe_all_spots();
  /// Puts every leaf into the net, with the net's award for each.
  void catch_all_leaves();
  /// Puts released object k back, as the replacement behaviour does.
  void put_back(int k);

  // One stage each, from its opening to its end; each returns whether the
  // next stage opened in time.
  bool play_trash();
  bool play_mop();
  bool play_net();
  bool play_pump();
  bool play_vacuum();
  /// The stages of cleaning tools beyond the seven that the level lists, in
  /// its order; they follow the vacuum.
  bool play_added_stages();
  bool play_refill();
  bool play_replacement();

  /// Every stage in the level's order; true when the end buttons came in.
  bool play_to_end();

 private:
  int level_;
  GameHarness game_;
};

}  // namespace test
