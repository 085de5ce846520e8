#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>

namespace platform {

/// Writes 16-bit PCM to a WAV file as it comes; the header's sizes are filled in
/// by finish(), so a long run never holds its sound in memory.
class WavWriter {
 public:
  WavWriter(const std::filesystem::path& file, int sample_rate, int speakers);

  /// False once the file could not be opened or written.
  [[nodiscard]] bool ok() const { return out_.good(); }
  /// Appends interleaved samples, one per speaker a frame.
  void write(std::span<const std::int16_t> samples);
  /// Fills in the sizes and closes the file; false when any write failed.
  bool finish();

 private:
  void write_header();

  std::ofstream out_;
  int sample_rate_;
  int speakers_;
  std::uint32_t data_bytes_ = 0;
};

}  // namespace platform
