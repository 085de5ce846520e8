/*
 * Streams samples to disk behind a header that is written twice. The constructor writes it with a
 * data size of zero to hold its place, write() appends samples and counts their bytes, and
 * finish() goes back to the start to write it again with the real count. finish() closes the
 * stream, so it comes last.
 */
#include "platform/audio/wav_writer.hpp"

#include <array>

namespace platform {
namespace {

constexpr std::uint16_t kPcmFormat = 1;
constexpr std::uint16_t kBitsPerSample = 16;
constexpr std::uint16_t kBytesPerSample = kBitsPerSample / 8;
/// The bytes of the header after the RIFF size field and before the samples.
constexpr std::uint32_t kHeaderBytesAfterRiffSize = 36;
constexpr std::uint32_t kFormatChunkBytes = 16;

/// WAV fields are little-endian whatever the machine.
template <typename Whole>
void put(std::ofstream& out, Whole value) {
  std::array<char, sizeof(Whole)> bytes{};
  for (std::size_t i = 0; i < sizeof(Whole); ++i) {
    // The lowest byte goes first: 0x1234 is stored as 34 12.
    bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  }
  out.write(bytes.data(), bytes.size());
}

}  // namespace

WavWriter::WavWriter(const std::filesystem::path& file, int sample_rate, int speakers)
    : out_(file, std::ios::binary | std::ios::trunc),
      sample_rate_(sample_rate),
      speakers_(speakers) {
  write_header();
}

void WavWriter::write_header() {
  const auto speakers = static_cast<std::uint16_t>(speakers_);
  // Bytes in one frame: two speakers give 4, and so 192000 bytes a second at 48000 Hz.
  const auto block = static_cast<std::uint16_t>(speakers * kBytesPerSample);
  out_.write("RIFF", 4);
  put<std::uint32_t>(out_, kHeaderBytesAfterRiffSize + data_bytes_);
  out_.write("WAVEfmt ", 8);
  put<std::uint32_t>(out_, kFormatChunkBytes);
  put<std::uint16_t>(out_, kPcmFormat);
  put<std::uint16_t>(out_, speakers);
  put<std::uint32_t>(out_, static_cast<std::uint32_t>(sample_rate_));
  put<std::uint32_t>(out_, static_cast<std::uint32_t>(sample_rate_) * block);
  put<std::uint16_t>(out_, block);
  put<std::uint16_t>(out_, kBitsPerSample);
  out_.write("data", 4);
  put<std::uint32_t>(out_, data_bytes_);
}

void WavWriter::write(std::span<const std::int16_t> samples) {
  // The cast keeps the bit pattern, so -1 is written as FF FF.
  for (const std::int16_t sample : samples)
    put<std::uint16_t>(out_, static_cast<std::uint16_t>(sample));
  data_bytes_ += static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
}

bool WavWriter::finish() {
  out_.seekp(0);
  write_header();
  out_.close();
  // A failure stays set on the stream, so this one check covers opening, writing and the flush in
  // close().
  return !out_.fail();
}

}  // namespace platform
