/*
 * Checks that note names turn into frequencies, and that malformed or out-of-range names give no
 * value.
 */
#include "platform/audio/note_names.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct NamedNote {
  const char* name;
  double hertz;
};

TEST(NoteFrequency, KnowsNotesInEveryOctaveWithSharpsAndFlats) {
  // Used as an absolute difference in hertz, the same for low and high notes.
  constexpr double kCents = 0.01;
  // The octave goes with the letter, so Cb4 lies just below C4, at the pitch of B3.
  const NamedNote notes[] = {{"A4", 440.0},    {"C4", 261.626}, {"A#4", 466.164}, {"Bb4", 466.164},
                             {"Cb4", 246.942}, {"C0", 16.352},  {"B8", 7902.133}, {"E2", 82.407}};
  for (const NamedNote& note : notes) {
    const auto hertz = note_frequency(note.name);
    ASSERT_TRUE(hertz) << note.name;
    EXPECT_NEAR(*hertz, note.hertz, kCents) << note.name;
  }
}

TEST(NoteFrequency, RejectsWhatIsNotANoteName) {
  for (const char* text : {"", "A", "H4", "c4", "C9", "C#", "Cx4", "C44", "440", "A-1"}) {
    EXPECT_FALSE(note_frequency(text)) << text;
  }
}

}  // namespace
}  // namespace platform
