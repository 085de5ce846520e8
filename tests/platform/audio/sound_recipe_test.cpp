/*
 * Runs recipe files through load_sound_recipes and checks what comes out: the shipped sounds, the
 * timed layers a tune unfolds into, the total length, and the error for a malformed file. Tests
 * with their own JSON put it in a RecipeFile and load it by path, so they take the same route as
 * the shipped file. Good input is judged through sounding_layers, length_seconds and loops; bad
 * input by searching the ContentError text for the file, the sound and the field at fault.
 */
#include "platform/audio/sound_recipe.hpp"

#include <gtest/gtest.h>

#include "platform/audio/game_sounds.hpp"
#include "platform/audio/recipe_file.hpp"
#include "platform/content/content_error.hpp"

namespace platform {
namespace {

using audio_test::kGameSounds;
using audio_test::RecipeFile;

TEST(ShippedSoundRecipes, HoldEveryGameSoundWithASensibleLength) {
  const auto recipes = load_sound_recipes(audio_test::shipped_recipe_file());
  for (const auto& sound : kGameSounds) {
    const auto found = recipes.find(std::string(sound.name));
    // A missing sound has to end the test here, because the checks below dereference the iterator.
    ASSERT_NE(found, recipes.end()) << sound.name;
    EXPECT_EQ(loops(found->second), sound.loops) << sound.name;
    const double seconds = length_seconds(found->second);
    EXPECT_GE(seconds, sound.shortest_seconds) << sound.name;
    EXPECT_LE(seconds, sound.longest_seconds) << sound.name;
  }
}

// Two notes and a rest in 4 beats at 120 bpm, played by a two-layer instrument:
// the second layer an octave up and with its own fixed duration.
constexpr const char* kTune = R"({
  "tune": {
    "loop": LOOP,
    "sequence": {
      "tempo": 120,
      "tracks": [{
        "instrument": [
          { "wave": "sine", "envelope": { "release": 0.1 } },
          { "wave": "triangle", "ratio": 2, "start": 0.01, "duration": 0.25 }
        ],
        "notes": ["A4:1 - | 220+330:2"]
      }]
    }
  }
})";

// The template is not valid JSON until LOOP becomes a bare true or false. The search is
// case-sensitive, so it passes over the lower-case "loop" key, and 4 is the length of the
// placeholder. The recipe is returned by value because the map it comes from is a temporary that
// is gone when the function returns.
SoundRecipe load_tune(bool loop) {
  std::string text = kTune;
  text.replace(text.find("LOOP"), 4, loop ? "true" : "false");
  const RecipeFile file(text);
  return load_sound_recipes(file.path()).at("tune");
}

// At 120 bpm a beat lasts 0.5 s. A4 fills 0 to 0.5 s, the rest runs to 1.0 s, and the two-beat
// chord sounds from 1.0 to 2.0 s; the bar line takes no time. Three pitches times two instrument
// layers give six layers.
TEST(SoundRecipeSequence, PlaysEveryNoteWithEveryInstrumentLayer) {
  const auto layers = sounding_layers(load_tune(false));
  struct Expected {
    Waveform waveform;
    double hertz;
    double start;
    double duration;
  };
  // Rows are compared by index, so their order is part of the check: note by note, and within a
  // note in the instrument's layer order. For 220 Hz the triangle gets 220 * 2 = 440 Hz and starts
  // at 1.0 + 0.01 s, and its own 0.25 s replaces the note's full second.
  const Expected expected[] = {
      {Waveform::kSine, 440, 0.0, 0.5}, {Waveform::kTriangle, 880, 0.01, 0.25},
      {Waveform::kSine, 220, 1.0, 1.0}, {Waveform::kTriangle, 440, 1.01, 0.25},
      {Waveform::kSine, 330, 1.0, 1.0}, {Waveform::kTriangle, 660, 1.01, 0.25},
  };
  // Stops before the loop if the counts differ, since the loop indexes expected by the size of
  // layers.
  ASSERT_EQ(layers.size(), std::size(expected));
  for (std::size_t i = 0; i < layers.size(); ++i) {
    EXPECT_EQ(layers[i].waveform, expected[i].waveform) << i;
    // Equal ends of the sweep mean the note holds its pitch.
    EXPECT_DOUBLE_EQ(layers[i].frequency.from, expected[i].hertz) << i;
    EXPECT_DOUBLE_EQ(layers[i].frequency.to, expected[i].hertz) << i;
    EXPECT_DOUBLE_EQ(layers[i].start, expected[i].start) << i;
    EXPECT_DOUBLE_EQ(layers[i].duration, expected[i].duration) << i;
  }
}

TEST(SoundRecipeLength, RingsOutUnlessTheSoundLoops) {
  // The last chord ends at 2 s and its release adds 0.1 s; a loop's round ends with the tune.
  EXPECT_DOUBLE_EQ(length_seconds(load_tune(false)), 2.1);
  EXPECT_DOUBLE_EQ(length_seconds(load_tune(true)), 2.0);
  EXPECT_TRUE(loops(load_tune(true)));
}

// The noise layer rings until 1.5 + 1 + 0.5 = 3 s, while the tune's two beats at 60 bpm fill 2 s.
// The two overlap, so the length is the later end and not the sum.
TEST(SoundRecipeLength, CountsLayersAndTuneTogether) {
  const RecipeFile file(R"({"s": {
      "layers": [{ "wave": "noise", "start": 1.5, "duration": 1, "envelope": {"release": 0.5} }],
      "sequence": { "tempo": 60, "tracks": [{ "instrument": [{"wave": "saw"}], "notes": "C4:2" }] }
  }})");
  EXPECT_DOUBLE_EQ(length_seconds(load_sound_recipes(file.path()).at("s")), 3.0);
}

struct MalformedCase {
  const char* what;
  std::string text;
  std::string sound;  ///< empty: the fault is in the file as a whole
  std::string field;  ///< empty: the fault is in the sound as a whole
};

/// A file with one sound "s" of one layer with the given fields.
std::string one_layer(const std::string& fields) {
  // The fields are pasted in unescaped, which lets a row pass any broken value; the second literal
  // closes the layer, the list, the sound and the file in that order.
  return R"({"s": {"layers": [{)" + fields + "}]}}";
}

// The rows run from faults that stop the whole file being read, through faults of a sound, to
// faults of one field. Field paths start inside the sound and count from zero, as in
// layers[0].envelope.sustain.
std::vector<MalformedCase> malformed_cases() {
  // Some rows fix which complaint wins. The misspelt duration also leaves the real one missing,
  // yet the unknown name must be reported; a sound with neither layers nor tune is blamed on
  // "layers". The endless tune is too long by its tempo: at 1 bpm a beat is 60 s, so 64 beats take
  // 3840 s.
  return {
      {"not JSON", "{ \"s\": ", "", ""},
      {"not an object of sounds", "[1, 2]", "", ""},
      {"number beyond a double", one_layer(R"("wave": "sine", "freq": 440, "duration": 1e99999)"),
       "", ""},
      {"nested too deep",
       R"({"s": {"layers": )" + std::string(200, '[') + std::string(200, ']') + "}}", "", ""},
      {"a sound that is not an object", R"({"s": 3})", "s", ""},
      {"neither layers nor tune", R"({"s": {"gain": 1}})", "s", "layers"},
      {"unknown waveform", one_layer(R"("wave": "banjo", "freq": 440, "duration": 1)"), "s",
       "layers[0].wave"},
      {"missing waveform", one_layer(R"("freq": 440, "duration": 1)"), "s", "layers[0].wave"},
      {"negative duration", one_layer(R"("wave": "sine", "freq": 440, "duration": -1)"), "s",
       "layers[0].duration"},
      {"missing duration", one_layer(R"("wave": "sine", "freq": 440)"), "s", "layers[0].duration"},
      {"duration as text", one_layer(R"("wave": "sine", "freq": 440, "duration": "1")"), "s",
       "layers[0].duration"},
      {"endless duration", one_layer(R"("wave": "sine", "freq": 440, "duration": 1e9)"), "s",
       "layers[0].duration"},
      {"missing pitch", one_layer(R"("wave": "sine", "duration": 1)"), "s", "layers[0].freq"},
      {"sweep of three", one_layer(R"("wave": "sine", "freq": [1, 2, 3], "duration": 1)"), "s",
       "layers[0].freq"},
      {"pitch of noise", one_layer(R"("wave": "noise", "freq": 440, "duration": 1)"), "s",
       "layers[0].freq"},
      {"cutoff of a tone",
       one_layer(R"("wave": "sine", "freq": 440, "cutoff": 900, "duration": 1)"), "s",
       "layers[0].cutoff"},
      {"misspelt field", one_layer(R"("wave": "sine", "freq": 440, "durration": 1)"), "s",
       "layers[0].durration"},
      {"sustain above full",
       one_layer(R"("wave": "sine", "freq": 440, "duration": 1, "envelope": {"sustain": 2})"), "s",
       "layers[0].envelope.sustain"},
      {"loop as text", R"({"s": {"loop": "yes", "layers": []}})", "s", "loop"},
      {"unknown note",
       R"({"s": {"sequence": {"tracks": [{"instrument": [{"wave": "sine"}], "notes": "C4 H4"}]}}})",
       "s", "sequence.tracks[0].notes"},
      {"note of no length",
       R"({"s": {"sequence": {"tracks": [{"instrument": [{"wave": "sine"}], "notes": "C4:0"}]}}})",
       "s", "sequence.tracks[0].notes"},
      {"silent instrument",
       R"({"s": {"sequence": {"tracks": [{"instrument": [], "notes": "C4"}]}}})", "s",
       "sequence.tracks[0].instrument"},
      {"pitch in Hz in an instrument",
       R"({"s": {"sequence": {"tracks": [{"instrument": [{"wave": "sine", "freq": 440}],
         "notes": "C4"}]}}})",
       "s", "sequence.tracks[0].instrument[0].freq"},
      {"endless tune",
       R"({"s": {"sequence": {"tempo": 1, "tracks": [{"instrument": [{"wave": "sine"}],
         "notes": "C4:64"}]}}})",
       "s", "sequence"},
  };
}

TEST(SoundRecipeErrors, NameTheFileTheSoundAndTheField) {
  for (const MalformedCase& malformed : malformed_cases()) {
    // Adds the row's label to each failure below, as all rows share one test.
    SCOPED_TRACE(malformed.what);
    const RecipeFile file(malformed.text);
    try {
      (void)load_sound_recipes(file.path());
      // Reached only when the load returns normally. An exception of another type is not caught
      // here and fails the test without trying the remaining rows.
      ADD_FAILURE() << "no error";
    } catch (const ContentError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find(file.path().string()), std::string::npos) << message;
      // Looks for the kind and the quoted name together, such as field 'layers[0].wave', so a name
      // that merely occurs elsewhere in the message does not count. The first argument is taken by
      // value because append changes it.
      const auto names = [&](std::string what, const std::string& name) {
        return message.find(what.append(" '").append(name).append("'")) != std::string::npos;
      };
      // The comparison works both ways: a given name must appear, and for an empty one the search
      // is for object '' and must fail, so the message may not quote a blank name.
      EXPECT_EQ(names("object", malformed.sound), !malformed.sound.empty()) << message;
      EXPECT_EQ(names("field", malformed.field), !malformed.field.empty()) << message;
    }
  }
}

TEST(SoundRecipeErrors, NameAMissingFile) {
  // Even the parent folder is absent, so opening the file must fail, and the error still has to
  // carry the full path.
  const auto missing = std::filesystem::temp_directory_path() / "no-such-folder" / "recipes.json";
  try {
    (void)load_sound_recipes(missing);
    ADD_FAILURE() << "no error";
  } catch (const ContentError& error) {
    EXPECT_NE(std::string(error.what()).find(missing.string()), std::string::npos);
  }
}

}  // namespace
}  // namespace platform
