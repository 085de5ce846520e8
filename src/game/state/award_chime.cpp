/*
 * Picks the next chime of a rising series from what is still ringing, keeping no counter of its
 * own.
 */
#include "game/state/award_chime.hpp"

#include "game/state/scene_access.hpp"

namespace game {

void play_award_chime(platform::Engine& engine) {
  std::size_t next = 0;
  for (std::size_t k = 0; k < kAwardChimes.size(); ++k) {
    // The highest ringing chime decides, as later matches overwrite earlier ones: with index 1
    // ringing next is 2, and with index 2 ringing min(3, 2) keeps it at 2.
    if (sound_playing(engine, kAwardChimes.at(k))) next = std::min(k + 1, kAwardChimes.size() - 1);
  }
  play_sound(engine, kAwardChimes.at(next));
}

}  // namespace game
