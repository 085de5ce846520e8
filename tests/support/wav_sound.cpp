/*
 * Loads a WAV file into memory and measures the result for tests. The reader walks the file's
 * chunks, keeps the format it finds and returns at the first data chunk that follows a 16-bit PCM
 * format; otherwise the caller gets an empty sound with rate 0. The measures then work on the
 * interleaved samples without changing them, stepping by the speaker count where one speaker has
 * to be followed alone. Levels are given as fractions of 32768.
 */
#include "support/wav_sound.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <limits>
#include <string>

namespace test {
namespace {

constexpr double kFullScale = 32768.0;
constexpr std::uint16_t kPcmFormat = 1;
constexpr std::uint16_t kBitsPerSample = 16;

std::uint32_t little_endian(const std::string& bytes, std::size_t at, std::size_t size) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < size; ++i) {
    // The step through unsigned char stops a byte of 0x80 or more from being sign-extended over
    // the higher bits. Bytes 0x44 0xAC give 0x44 + 0xAC00 = 44100.
    value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  }
  return value;
}

}  // namespace

WavSound WavSound::read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  WavSound sound;
  constexpr std::size_t kFirstChunk = 12;
  // A missing file leaves `bytes` empty, so it ends here too.
  if (bytes.size() < kFirstChunk || bytes.compare(0, 4, "RIFF") != 0 ||
      bytes.compare(8, 4, "WAVE") != 0) {
    return sound;
  }
  bool pcm16 = false;
  for (std::size_t at = kFirstChunk; at + 8 <= bytes.size();) {
    const std::string id = bytes.substr(at, 4);
    const std::size_t size = little_endian(bytes, at + 4, 4);
    const std::size_t body = at + 8;
    // A chunk that claims more bytes than remain ends the walk, so a truncated data chunk yields
    // an empty sound, not a shorter one.
    if (body + size > bytes.size()) break;
    if (id == "fmt ") {
      pcm16 = little_endian(bytes, body, 2) == kPcmFormat &&
              little_endian(bytes, body + 14, 2) == kBitsPerSample;
      sound.speakers = static_cast<int>(little_endian(bytes, body + 2, 2));
      sound.sample_rate = static_cast<int>(little_endian(bytes, body + 4, 4));
    } else if (id == "data" && pcm16) {
      sound.samples.resize(size / 2);
      for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        sound.samples[i] = static_cast<std::int16_t>(little_endian(bytes, body + 2 * i, 2));
      }
      return sound;
    }
    // Chunks are padded to an even length and the pad byte is not counted in the size: a 5-byte
    // chunk moves on by 6.
    at = body + size + (size % 2);
  }
  // A new value, because `sound` may already hold the rate and speakers of a format chunk.
  return {};
}

double WavSound::seconds() const {
  if (sample_rate == 0 || speakers == 0) return 0;
  return static_cast<double>(samples.size()) / speakers / sample_rate;
}

double WavSound::peak() const {
  int largest = 0;
  // Widened to int first, since the magnitude of -32768 does not fit in 16 bits.
  for (const std::int16_t s : samples) largest = std::max(largest, std::abs(static_cast<int>(s)));
  return largest / kFullScale;
}

std::size_t WavSound::full_scale_samples() const {
  return static_cast<std::size_t>(std::count_if(samples.begin(), samples.end(), [](std::int16_t s) {
    return s == std::numeric_limits<std::int16_t>::max() ||
           s == std::numeric_limits<std::int16_t>::min();
  }));
}

std::size_t WavSound::longest_flat_peak() const {
  std::size_t longest = 0;
  const auto channels = static_cast<std::size_t>(std::max(speakers, 1));
  for (std::size_t speaker = 0; speaker < channels; ++speaker) {
    std::int16_t high = std::numeric_limits<std::int16_t>::min();
    std::int16_t low = std::numeric_limits<std::int16_t>::max();
    for (std::size_t i = speaker; i < samples.size(); i += channels) {
      high = std::max(high, samples[i]);
      low = std::min(low, samples[i]);
    }
    std::size_t run = 0;
    for (std::size_t i = speaker; i < samples.size(); i += channels) {
      const bool at_peak = samples[i] == high || samples[i] == low;
      const bool same = i >= channels && samples[i] == samples[i - channels];
      // A run grows only while the same extreme repeats; a jump from highest straight to lowest
      // starts again at 1. For one speaker, 5 9 9 9 2 gives 3.
      run = at_peak ? (same ? run + 1 : 1) : 0;
      longest = std::max(longest, run);
    }
  }
  return longest;
}

double WavSound::rms(double from, double to) const {
  if (sample_rate == 0 || speakers == 0) return 0;
  const auto frame_at = [&](double t) {
    const double frames = static_cast<double>(samples.size()) / speakers;
    // Clamping lets the default end of 1e9 seconds mean the end of the sound. Counting whole
    // frames keeps both bounds on a first speaker's sample.
    return static_cast<std::size_t>(std::clamp(t * sample_rate, 0.0, frames));
  };
  const std::size_t first = frame_at(from) * speakers;
  const std::size_t last = frame_at(to) * speakers;
  if (last <= first) return 0;
  double sum = 0;
  for (std::size_t i = first; i < last; ++i) {
    const double value = samples[i] / kFullScale;
    sum += value * value;
  }
  return std::sqrt(sum / static_cast<double>(last - first));
}

double WavSound::decibels(double level) {
  // Half of full scale gives about -6.02; a level of 0 gives minus infinity.
  return 20 * std::log10(level);
}

WavSound WavSound::difference(const WavSound& with, const WavSound& without) {
  WavSound part{.sample_rate = with.sample_rate, .speakers = with.speakers, .samples = {}};
  const std::size_t count = std::min(with.samples.size(), without.samples.size());
  part.samples.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    // The subtraction is done in int and then clamped: 30000 minus -10000 is 40000, stored as
    // 32767. Samples pair up by index, so both sounds need the same rate and speaker count.
    const int value = with.samples[i] - without.samples[i];
    part.samples.push_back(
        static_cast<std::int16_t>(std::clamp<int>(value, std::numeric_limits<std::int16_t>::min(),
                                                  std::numeric_limits<std::int16_t>::max())));
  }
  return part;
}

double WavSound::largest_click() const {
  const auto channels = static_cast<std::size_t>(std::max(speakers, 1));
  const std::size_t frames = samples.size() / channels;
  std::vector<int> steps(frames, 0);
  for (std::size_t i = 1; i < frames; ++i) {
    // Only the first speaker is followed. `steps[i]` is the jump from frame i - 1 to i, so
    // `steps[0]` stays 0.
    steps[i] = std::abs(samples[i * channels] - samples[(i - 1) * channels]);
  }
  // At 44100 frames a second this is 132 frames, the silent stretch is 44, and `quiet` is 65.
  const auto window = static_cast<std::size_t>(kClickWindow * sample_rate);
  const auto silent_for = static_cast<std::size_t>(kSilentFor * sample_rate);
  const auto quiet = static_cast<int>(kSilence * kFullScale);
  // Whether the frames [from, to) are all silent (false for a stretch past either end).
  const auto silent = [&](std::size_t from, std::size_t to) {
    if (to > frames) return false;
    for (std::size_t i = from; i < to; ++i) {
      if (std::abs(static_cast<int>(samples[i * channels])) > quiet) return false;
    }
    return true;
  };
  int largest = 0;
  for (std::size_t i = 1; i < frames; ++i) {
    // A step no larger than the best so far cannot change the result, so its window need not be
    // scanned.
    if (steps[i] <= largest) continue;
    int around = 0;
    for (std::size_t j = i > window ? i - window : 1; j <= std::min(frames - 1, i + window); ++j) {
      if (j != i) around = std::max(around, steps[j]);
    }
    const bool into_silence = silent(i, i + silent_for);
    const bool out_of_silence = i >= silent_for && silent(i - silent_for, i);
    // With 2500 as the largest step around it, a step of 9000 counts because it exceeds 7500; with
    // 3500 it would need silence on one side.
    if (steps[i] > kClickFactor * around || into_silence || out_of_silence) largest = steps[i];
  }
  return largest / kFullScale;
}

double WavSound::exact_repeat_after(double from, double length) const {
  const auto channels = static_cast<std::size_t>(std::max(speakers, 1));
  const std::size_t frames = samples.size() / channels;
  const auto start = static_cast<std::size_t>(from * sample_rate);
  const auto span = static_cast<std::size_t>(length * sample_rate);
  const auto same_at = [&](std::size_t offset) {
    for (std::size_t i = 0; i < span; ++i) {
      if (samples[(start + i) * channels] != samples[(start + offset + i) * channels]) return false;
    }
    return true;
  };
  // The bound keeps the later stretch inside the sound. Offsets may be shorter than the span, so
  // the two stretches can overlap, and a constant signal already matches at one frame.
  for (std::size_t offset = 1; start + offset + span <= frames; ++offset) {
    if (same_at(offset)) return static_cast<double>(offset) / sample_rate;
  }
  return 0;
}

}  // namespace test
