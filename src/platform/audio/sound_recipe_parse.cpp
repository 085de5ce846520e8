// Reads sound recipe files (see content/sounds/README.md for the format). Every
// fault names the file, the sound and the field path, e.g. "layers[2].duration".

#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/audio/note_names.hpp"
#include "platform/audio/sound_recipe.hpp"
#include "platform/content/content_error.hpp"
#include "platform/content/detail/json_values.hpp"
#include "platform/math/number_text.hpp"

namespace platform {
namespace {

using nlohmann::json;

constexpr double kLongestSoundSeconds = 60;
constexpr double kHighestHertz = 20000;
constexpr double kLargestRatio = 64;
constexpr double kLargestGain = 8;
constexpr double kFastestTempo = 600;
constexpr double kLongestNoteBeats = 64;

/// The values a number field accepts: above (or from) `low`, up to `high`.
struct Limits {
  double low;
  double high;
  bool low_allowed;
};

// Offsets and fades may be zero, lengths may not. Tempo must be above zero because tune_seconds
// divides by it.
constexpr Limits kOffsetSeconds{0, kLongestSoundSeconds, true};
constexpr Limits kLengthSeconds{0, kLongestSoundSeconds, false};
constexpr Limits kHertz{0, kHighestHertz, false};
constexpr Limits kRatio{0, kLargestRatio, false};
constexpr Limits kGain{0, kLargestGain, true};
constexpr Limits kLevel{0, 1, true};
constexpr Limits kTempo{0, kFastestTempo, false};
constexpr Limits kBeats{0, kLongestNoteBeats, false};

// A NaN fails every comparison here and so counts as out of range.
bool within(double value, const Limits& limits) {
  const bool above_low = limits.low_allowed ? value >= limits.low : value > limits.low;
  return above_low && value <= limits.high;
}

// Gives "must be a number from 0 to 1" for kLevel and "must be a number above 0 and at most 20000"
// for kHertz, so the message follows the limits when they change.
std::string describe(const Limits& limits) {
  std::ostringstream text;
  text << "must be a number " << (limits.low_allowed ? "from " : "above ") << limits.low
       << (limits.low_allowed ? " to " : " and at most ") << limits.high;
  return text.str();
}

/// Which file and sound is being read, for error messages.
struct Where {
  // Both are references, so the file name and the sound name must outlive every reader that uses
  // this Where.
  const std::string& file;
  const std::string& sound;

  // Marked noreturn because read_waveform and read_role end in this call without returning a
  // value.
  [[noreturn]] void fail(const std::string& field, const std::string& problem) const {
    throw ContentError::at(file, sound, field, problem);
  }
};

std::string item(const std::string& path, std::size_t index) {
  return path + "[" + std::to_string(index) + "]";
}

/// One JSON object of a recipe, read field by field. Unknown fields are faults, so
/// that a misspelt field is reported instead of silently falling back to a default.
class ObjectReader {
 public:
  // Keeps references to `where` and `value`, which must outlive the reader; `known` is used only
  // during construction. A field newly read elsewhere must also be added to its reader's list, or
  // files that use it are refused.
  ObjectReader(const Where& where, const json& value, std::string path,
               std::initializer_list<std::string_view> known)
      : where_(where), value_(value), path_(std::move(path)) {
    // Checked before the loop below, which needs keys, and only an object has them.
    if (!value_.is_object()) {
      where_.fail(path_, "must be an object");
    }
    for (auto entry = value_.begin(); entry != value_.end(); ++entry) {
      if (std::find(known.begin(), known.end(), entry.key()) == known.end()) {
        where_.fail(field(entry.key()), "unknown field");
      }
    }
  }

  [[nodiscard]] const Where& where() const { return where_; }
  [[nodiscard]] bool has(const std::string& key) const { return value_.contains(key); }

  // Path "layers[2]" and key "duration" give "layers[2].duration". The recipe's own reader has an
  // empty path, so its fields are named plainly, as "gain".
  [[nodiscard]] std::string field(const std::string& key) const {
    return path_.empty() ? key : path_ + "." + key;
  }

  // The reference points into the parsed document and is good only while that lives. A field set
  // to null counts as present and is left to the caller's type check.
  [[nodiscard]] const json& required(const std::string& key) const {
    if (!has(key)) {
      where_.fail(field(key), "missing");
    }
    return value_.at(key);
  }

  [[nodiscard]] double number(const std::string& key, const Limits& limits) const {
    return checked_number(required(key), field(key), limits);
  }

  // The fallback is not held to the limits. read_layer relies on this: it passes 0 as a fallback
  // under kLengthSeconds, which refuses a written 0.
  [[nodiscard]] double number(const std::string& key, const Limits& limits, double fallback) const {
    return has(key) ? number(key, limits) : fallback;
  }

  [[nodiscard]] bool boolean(const std::string& key, bool fallback) const {
    if (!has(key)) {
      return fallback;
    }
    const json& value = value_.at(key);
    if (!value.is_boolean()) {
      where_.fail(field(key), "must be true or false");
    }
    return value.get<bool>();
  }

  /// A steady value (a number) or a sweep ([from, to]).
  [[nodiscard]] Sweep sweep(const std::string& key, const Limits& limits) const {
    const json& value = required(key);
    const std::string name = field(key);
    if (value.is_array()) {
      if (value.size() != 2) {
        where_.fail(name, "a sweep must be [from, to]");
      }
      return {checked_number(value[0], name, limits), checked_number(value[1], name, limits)};
    }
    const double steady = checked_number(value, name, limits);
    return {steady, steady};
  }

  [[nodiscard]] const json& array(const std::string& key) const {
    const json& value = required(key);
    if (!value.is_array()) {
      where_.fail(field(key), "must be a list");
    }
    return value;
  }

 private:
  [[nodiscard]] double checked_number(const json& value, const std::string& name,
                                      const Limits& limits) const {
    // The type is tested before the conversion, so that text or null is reported with the field's
    // path and its allowed range instead of by the JSON library's own exception.
    if (!value.is_number()) {
      where_.fail(name, describe(limits));
    }
    const double number = value.get<double>();
    if (!within(number, limits)) {
      where_.fail(name, describe(limits));
    }
    return number;
  }

  const Where& where_;
  const json& value_;
  std::string path_;
};

struct WaveformName {
  std::string_view name;
  Waveform waveform;
};

// Names match exactly, case included. A new waveform needs an entry here and a mention in
// read_waveform's message, which lists the names by hand.
constexpr WaveformName kWaveformNames[] = {{"sine", Waveform::kSine},
                                           {"square", Waveform::kSquare},
                                           {"triangle", Waveform::kTriangle},
                                           {"saw", Waveform::kSaw},
                                           {"noise", Waveform::kNoise}};

Waveform read_waveform(const ObjectReader& reader) {
  const json& value = reader.required("wave");
  if (value.is_string()) {
    const auto& name = value.get_ref<const std::string&>();
    for (const WaveformName& entry : kWaveformNames) {
      if (entry.name == name) {
        return entry.waveform;
      }
    }
  }
  // Reached both for a value that is not text and for an unknown name; dump() shows either one as
  // it would stand in JSON.
  reader.where().fail(reader.field("wave"), "unknown waveform " + value.dump() +
                                                " (sine, square, triangle, saw or noise)");
}

SoundRole read_role(const ObjectReader& reader) {
  if (!reader.has("role")) return SoundRole::kEffect;
  const json& value = reader.required("role");
  if (value.is_string()) {
    if (const auto role = sound_role_named(value.get_ref<const std::string&>())) return *role;
  }
  reader.where().fail(reader.field("role"), "unknown role " + value.dump() + " (" +
                                                std::string(sound_role_names()) + ")");
}

Envelope read_envelope(const Where& where, const json& value, const std::string& path) {
  const ObjectReader reader(where, value, path, {"attack", "decay", "sustain", "release"});
  Envelope envelope;
  // Each field's present value is its fallback, so the defaults stay in Envelope alone. An attack
  // or release of 0 is accepted here; fade_in_seconds and fade_out_seconds raise it to the
  // shortest fade.
  envelope.attack = reader.number("attack", kOffsetSeconds, envelope.attack);
  envelope.decay = reader.number("decay", kOffsetSeconds, envelope.decay);
  envelope.sustain = reader.number("sustain", kLevel, envelope.sustain);
  envelope.release = reader.number("release", kOffsetSeconds, envelope.release);
  return envelope;
}

/// Where a layer stands: on its own in a sound, where it has a pitch in Hz and a
/// duration, or in an instrument, where its pitch is a multiple of the note's
/// and its duration defaults to the note's length.
enum class LayerUse { kInSound, kInInstrument };

SoundLayer read_layer(const Where& where, const json& value, const std::string& path,
                      LayerUse use) {
  const bool in_sound = use == LayerUse::kInSound;
  // The pitch has a different name in each use, so "freq" in an instrument, or "ratio" in a
  // sound's own layer, is reported as an unknown field.
  const std::string_view pitch_key = in_sound ? "freq" : "ratio";
  const ObjectReader reader(where, value, path,
                            {"wave", pitch_key, "cutoff", "start", "duration", "gain", "envelope"});
  SoundLayer layer;
  layer.waveform = read_waveform(reader);
  const std::string pitch_field(pitch_key);
  // The reader knows the pitch field and "cutoff" for every waveform, so a misplaced one gets the
  // specific message below rather than "unknown field".
  if (layer.waveform == Waveform::kNoise) {
    if (reader.has(pitch_field)) {
      where.fail(reader.field(pitch_field), "noise has no pitch");
    }
    if (reader.has("cutoff")) {
      layer.cutoff = reader.sweep("cutoff", kHertz);
    }
  } else {
    if (reader.has("cutoff")) {
      where.fail(reader.field("cutoff"), "only noise takes a cutoff");
    }
    // For a sound's own tone this is true even when "freq" is absent, so that sweep() reports it
    // missing. An instrument without "ratio" gets {1, 1}, the note's own pitch.
    const bool pitch_given = in_sound || reader.has(pitch_field);
    layer.frequency =
        pitch_given ? reader.sweep(pitch_field, in_sound ? kHertz : kRatio) : Sweep{1, 1};
  }
  layer.start = reader.number("start", kOffsetSeconds, 0);
  // The 0 an instrument layer falls back to is the mark by which sounding_layers gives it the
  // note's length. A sound's own layer has no note to take a length from, so it must state one.
  layer.duration = in_sound ? reader.number("duration", kLengthSeconds)
                            : reader.number("duration", kLengthSeconds, 0);
  layer.gain = reader.number("gain", kGain, layer.gain);
  if (reader.has("envelope")) {
    layer.envelope = read_envelope(where, reader.required("envelope"), reader.field("envelope"));
  }
  return layer;
}

// Keeps the order of the list and lets an empty one through; read_track and read_recipe each make
// their own check for that.
std::vector<SoundLayer> read_layers(const ObjectReader& reader, const std::string& key,
                                    LayerUse use) {
  std::vector<SoundLayer> layers;
  const json& list = reader.array(key);
  for (std::size_t i = 0; i < list.size(); ++i) {
    layers.push_back(read_layer(reader.where(), list[i], item(reader.field(key), i), use));
  }
  return layers;
}

/// A pitch: a note name ("C4", "F#3", "Bb5") or a frequency in Hz ("440").
std::optional<double> read_pitch(std::string_view text) {
  // A note name is tried first, and only text that is not one is read as a number.
  if (auto named = note_frequency(text)) {
    return named;
  }
  const std::optional<double> hertz = number_in_text(text);
  if (!hertz || !within(*hertz, kHertz)) {
    return std::nullopt;
  }
  return hertz;
}

/// One note: pitches joined by '+' (a chord) or '-' (a rest), then optionally
/// ':' and its length in beats (one beat when left out).
Note read_note(const Where& where, std::string_view token, const std::string& field) {
  // Leaves by Where::fail's exception, so the values dereferenced after each check are there.
  const auto bad = [&](const std::string& problem) {
    where.fail(field, "note '" + std::string(token) + "': " + problem);
  };
  Note note;
  std::string_view pitches = token;
  if (const auto colon = token.find(':'); colon != std::string_view::npos) {
    pitches = token.substr(0, colon);
    const std::string_view beats = token.substr(colon + 1);
    const std::optional<double> length = number_in_text(beats);
    if (!length || !within(*length, kBeats)) {
      bad("the length in beats " + describe(kBeats));
    }
    note.beats = *length;
  }
  if (pitches == "-") {
    return note;
  }
  // Takes one pitch per round from the front. Without a further '+', `plus` is npos, substr takes
  // all that is left, and the loop ends after that pitch.
  while (true) {
    const auto plus = pitches.find('+');
    const auto pitch = read_pitch(pitches.substr(0, plus));
    if (!pitch) {
      bad("not a note name (like C4, F#3, Bb5), a frequency in Hz, or '-' for a rest");
    }
    note.pitches.push_back(*pitch);
    if (plus == std::string_view::npos) {
      break;
    }
    pitches.remove_prefix(plus + 1);
  }
  return note;
}

/// Notes separated by spaces; a '|' between bars is only for the reader.
void read_notes(const Where& where, std::string_view text, const std::string& field,
                std::vector<Note>& notes) {
  constexpr std::string_view kSpace = " \t\r\n";
  // Each round removes leading space and one token, so the text shrinks until nothing but space is
  // left. "C4 E4:2 | -" adds three notes.
  while (true) {
    const auto begin = text.find_first_not_of(kSpace);
    if (begin == std::string_view::npos) {
      return;
    }
    text.remove_prefix(begin);
    const std::string_view token = text.substr(0, text.find_first_of(kSpace));
    text.remove_prefix(token.size());
    // A bar line is recognised only as a token of its own: "C4|E4" without spaces is passed whole
    // to read_note. Bars add no time, and their beats are not counted.
    if (token != "|") {
      notes.push_back(read_note(where, token, field));
    }
  }
}

Track read_track(const Where& where, const json& value, const std::string& path) {
  const ObjectReader reader(where, value, path, {"instrument", "notes"});
  Track track;
  track.instrument = read_layers(reader, "instrument", LayerUse::kInInstrument);
  if (track.instrument.empty()) {
    where.fail(reader.field("instrument"), "needs at least one layer");
  }
  const json& notes = reader.required("notes");
  const std::string notes_field = reader.field("notes");
  if (notes.is_string()) {
    read_notes(where, notes.get_ref<const std::string&>(), notes_field, track.notes);
  } else if (notes.is_array()) {
    // The texts of a list are joined into one line of notes: ["C4 D4", "E4"] reads the same as "C4
    // D4 E4".
    for (const json& bar : notes) {
      if (!bar.is_string()) {
        where.fail(notes_field, "must be text or a list of texts");
      }
      read_notes(where, bar.get_ref<const std::string&>(), notes_field, track.notes);
    }
  } else {
    where.fail(notes_field, "must be text or a list of texts");
  }
  // Tested on the notes read, not on the text, so a text of only spaces and bar lines is refused
  // too.
  if (track.notes.empty()) {
    where.fail(notes_field, "needs at least one note");
  }
  return track;
}

Sequence read_sequence(const Where& where, const json& value) {
  const ObjectReader reader(where, value, "sequence", {"tempo", "tracks"});
  Sequence sequence;
  sequence.tempo = reader.number("tempo", kTempo, sequence.tempo);
  const json& tracks = reader.array("tracks");
  if (tracks.empty()) {
    where.fail(reader.field("tracks"), "needs at least one track");
  }
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    sequence.tracks.push_back(read_track(where, tracks[i], item(reader.field("tracks"), i)));
  }
  // Measured once every track is in, since the longest decides. At tempo 120 the limit is 120
  // beats; 121 beats last 60.5 seconds and are refused.
  if (tune_seconds(sequence) > kLongestSoundSeconds) {
    where.fail("sequence", "the tune lasts longer than " +
                               std::to_string(static_cast<int>(kLongestSoundSeconds)) + " s");
  }
  return sequence;
}

// Needs at least one of "layers" and "sequence". The length is checked last because it depends on
// the layers, the tune and the loop flag together.
SoundRecipe read_recipe(const Where& where, const json& value) {
  const ObjectReader reader(where, value, "", {"layers", "sequence", "gain", "loop", "role"});
  SoundRecipe recipe;
  if (!reader.has("layers") && !reader.has("sequence")) {
    where.fail("layers", "missing: a sound needs 'layers', a 'sequence' or both");
  }
  if (reader.has("layers")) {
    recipe.layers = read_layers(reader, "layers", LayerUse::kInSound);
  }
  if (reader.has("sequence")) {
    recipe.sequence = read_sequence(where, reader.required("sequence"));
  }
  recipe.gain = reader.number("gain", kGain, recipe.gain);
  recipe.loop = reader.boolean("loop", recipe.loop);
  recipe.role = read_role(reader);
  // Catches an empty "layers" list with no sequence, which passes the check for presence above but
  // would leave nothing to play.
  if (length_seconds(recipe) <= 0) {
    where.fail("layers", "the sound has no length");
  }
  return recipe;
}

}  // namespace

// The first fault throws and ends the whole reading, so a caller gets every recipe or none. An
// empty object gives an empty map.
std::map<std::string, SoundRecipe> parse_sound_recipes(std::string_view text,
                                                       const std::string& file) {
  const json document = content::parse_json_text(text, file);
  if (!document.is_object()) {
    throw ContentError::at(file, "", "", "must be an object mapping sound names to recipes");
  }
  std::map<std::string, SoundRecipe> recipes;
  for (auto entry = document.begin(); entry != document.end(); ++entry) {
    // The Where is a temporary that refers to the file name and the key; it lasts until
    // read_recipe has returned, and no recipe keeps it.
    recipes.emplace(entry.key(), read_recipe(Where{file, entry.key()}, entry.value()));
  }
  return recipes;
}

std::map<std::string, SoundRecipe> load_sound_recipes(const std::filesystem::path& file) {
  // Binary mode hands the bytes on unchanged, with no line-end translation on Windows.
  std::ifstream stream(file, std::ios::binary);
  if (!stream) {
    // Sound and field are left empty, as the fault concerns the file as a whole.
    throw ContentError::at(file.string(), "", "", "cannot be read");
  }
  std::ostringstream text;
  text << stream.rdbuf();
  return parse_sound_recipes(text.str(), file.string());
}

}  // namespace platform
