/*
 * Turns a note name into a frequency by counting its semitones from C0 and scaling concert pitch
 * by the distance to A4.
 */
#include "platform/audio/note_names.hpp"

#include <array>
#include <cmath>

namespace platform {
namespace {

constexpr double kConcertPitchHz = 440.0;  // A4
constexpr int kConcertPitchKey = 57;       // A4 counted in semitones from C0
constexpr int kSemitonesPerOctave = 12;
constexpr int kHighestOctave = 8;

// Semitones above C for the letters A-G.
constexpr std::array<int, 7> kLetterSemitone = {9, 11, 0, 2, 4, 5, 7};

}  // namespace

std::optional<double> note_frequency(std::string_view name) {
  if (name.size() < 2 || name.size() > 3 || name.front() < 'A' || name.front() > 'G') {
    return std::nullopt;
  }
  int key = kLetterSemitone[static_cast<std::size_t>(name.front() - 'A')];
  std::size_t octave_at = 1;
  if (name.size() == 3) {
    if (name[1] == '#') {
      ++key;
    } else if (name[1] == 'b') {
      --key;
    } else {
      return std::nullopt;
    }
    octave_at = 2;
  }
  // A missing octave ends up here too: for "C#" this is '#' - '0' = -13, which the range check
  // rejects.
  const int octave = name[octave_at] - '0';
  if (octave < 0 || octave > kHighestOctave) {
    return std::nullopt;
  }
  // A flat or sharp may cross the octave: "Cb4" gives -1 + 48 = 47, the same key as "B3" (11 +
  // 36).
  key += octave * kSemitonesPerOctave;
  // Twelve semitones double the frequency: "A5" is key 69, so 440 * 2^(12/12) = 880 Hz.
  return kConcertPitchHz *
         std::pow(2.0, static_cast<double>(key - kConcertPitchKey) / kSemitonesPerOctave);
}

}  // namespace platform
