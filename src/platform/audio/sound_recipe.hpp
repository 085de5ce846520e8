#pragma once

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/sound_role.hpp"

namespace platform {

enum class Waveform { kSine, kSquare, kTriangle, kSaw, kNoise };

/// A value that glides from `from` to `to` over a layer's duration, evenly in
/// octaves (the way the ear hears pitch). Equal ends mean a steady value.
struct Sweep {
  double from = 0;
  double to = 0;
};

inline constexpr double kDefaultAttackSeconds = 0.005;
inline constexpr double kDefaultReleaseSeconds = 0.02;
/// No layer fades in or out faster than this, so none starts or stops with a click.
inline constexpr double kShortestFadeSeconds = 0.002;

/// Loudness over a layer's life: rises from silence to full over `attack`, falls
/// to `sustain` over `decay`, holds until the layer's duration is over, then
/// fades to silence over `release`, which rings on after the duration.
struct Envelope {
  double attack = kDefaultAttackSeconds;
  double decay = 0;
  double sustain = 1;
  double release = kDefaultReleaseSeconds;
};

[[nodiscard]] inline double fade_in_seconds(const Envelope& envelope) {
  return std::max(envelope.attack, kShortestFadeSeconds);
}
[[nodiscard]] inline double fade_out_seconds(const Envelope& envelope) {
  return std::max(envelope.release, kShortestFadeSeconds);
}

/// One voice of a sound: a tone or noise, placed in time.
struct SoundLayer {
  Waveform waveform = Waveform::kSine;
  /// Pitch of a tone in Hz. In a sequence's instrument: a multiple of the note's pitch.
  Sweep frequency;
  /// Low-pass cutoff of noise in Hz; none for white noise.
  std::optional<Sweep> cutoff;
  double start = 0;     ///< seconds from the start of the sound (of the note, in an instrument)
  double duration = 0;  ///< seconds before the release; 0 in an instrument: the note's length
  double gain = 1;
  Envelope envelope;
};

/// One step of a tune: a single pitch, a chord, or a rest (no pitches).
struct Note {
  std::vector<double> pitches;  ///< Hz
  double beats = 1;
};

/// A line of a tune: its notes, each played by every layer of the instrument.
struct Track {
  std::vector<SoundLayer> instrument;
  std::vector<Note> notes;
};

struct Sequence {
  double tempo = 120;  ///< beats per minute
  std::vector<Track> tracks;
};

/// How to make one sound: layers, a tune, or both, mixed and scaled by `gain`.
struct SoundRecipe {
  std::vector<SoundLayer> layers;
  std::optional<Sequence> sequence;
  double gain = 1;
  bool loop = false;
  SoundRole role = SoundRole::kEffect;
};

/// Reads every recipe of a recipe file, by sound name. Throws ContentError naming
/// the file, the sound and the field when the file is missing or malformed.
[[nodiscard]] std::map<std::string, SoundRecipe> load_sound_recipes(
    const std::filesystem::path& file);

/// Same as load_sound_recipes for text already read; `file` names it in errors.
[[nodiscard]] std::map<std::string, SoundRecipe> parse_sound_recipes(std::string_view text,
                                                                     const std::string& file);

/// The recipe's layers followed by one layer per instrument layer and note of its tune.
[[nodiscard]] std::vector<SoundLayer> sounding_layers(const SoundRecipe& recipe);

/// How long the tune lasts: its longest track, rests included.
[[nodiscard]] double tune_seconds(const Sequence& sequence);

/// How long the sound lasts. One round of a loop lasts as long as its tune and
/// its layers' durations (notes and releases ring on into the next round); any
/// other sound lasts until its last release has faded.
[[nodiscard]] double length_seconds(const SoundRecipe& recipe);

[[nodiscard]] bool loops(const SoundRecipe& recipe);

}  // namespace platform
