/*
 * Works out which layers a sound recipe plays and how long it lasts. sounding_layers turns the
 * tune into plain layers placed in time, and length_seconds takes the latest end among them, or
 * for a loop the end of the tune and the recipe's own layers. Times are divided by the tempo,
 * which must be above zero.
 */
#include "platform/audio/sound_recipe.hpp"

namespace platform {
namespace {

constexpr double kSecondsPerMinute = 60.0;

}  // namespace

double tune_seconds(const Sequence& sequence) {
  double longest_beats = 0;
  for (const Track& track : sequence.tracks) {
    double beats = 0;
    for (const Note& note : track.notes) {
      beats += note.beats;
    }
    longest_beats = std::max(longest_beats, beats);
  }
  // Tracks play side by side, so the longest counts: 4 and 6 beats at tempo 120 give 6 * 60 / 120
  // = 3 seconds.
  return longest_beats * kSecondsPerMinute / sequence.tempo;
}

std::vector<SoundLayer> sounding_layers(const SoundRecipe& recipe) {
  std::vector<SoundLayer> layers = recipe.layers;
  if (!recipe.sequence) {
    return layers;
  }
  const double seconds_per_beat = kSecondsPerMinute / recipe.sequence->tempo;
  for (const Track& track : recipe.sequence->tracks) {
    double note_start = 0;
    for (const Note& note : track.notes) {
      const double note_seconds = note.beats * seconds_per_beat;
      for (const double pitch : note.pitches) {
        for (SoundLayer layer : track.instrument) {
          // An instrument's ratio becomes Hz here: ratio 2 on a 440 Hz note gives 880.
          layer.frequency.from *= pitch;
          layer.frequency.to *= pitch;
          layer.start += note_start;
          // A layer with its own duration keeps it, even past the note's end.
          if (layer.duration <= 0) {
            layer.duration = note_seconds;
          }
          layers.push_back(layer);
        }
      }
      note_start += note_seconds;
    }
  }
  return layers;
}

double length_seconds(const SoundRecipe& recipe) {
  double end = recipe.sequence ? tune_seconds(*recipe.sequence) : 0.0;
  if (recipe.loop) {
    // A loop's round is its tune and its own layers; notes ring on into the next round.
    for (const SoundLayer& layer : recipe.layers) {
      end = std::max(end, layer.start + layer.duration);
    }
    return end;
  }
  for (const SoundLayer& layer : sounding_layers(recipe)) {
    end = std::max(end, layer.start + layer.duration + fade_out_seconds(layer.envelope));
  }
  return end;
}

bool loops(const SoundRecipe& recipe) {
  return recipe.loop;
}

}  // namespace platform
