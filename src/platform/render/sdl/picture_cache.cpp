#include "platform/render/sdl/picture_cache.hpp"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <system_error>
#include <thread>

#include "platform/io/write_file.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// What an entry begins with; the last characters count up when the layout changes.
constexpr std::array<char, 8> kMagic{'P', 'C', 'P', 'I', 'C', 'S', '0', '1'};
constexpr std::string_view kEntryEnd = ".pixels";
constexpr int kBytesPerPixel = 4;
constexpr std::uint64_t kFnvOffset = 14695981039346656037ULL;
constexpr std::uint64_t kFnvPrime = 1099511628211ULL;

struct Header {
  std::array<char, 8> magic = kMagic;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint32_t opaque = 0;
  std::uint32_t unused = 0;
  std::uint64_t checksum = 0;  ///< of the pixels
};

/// FNV-1a over bytes: names an entry after the picture's text.
std::uint64_t text_hash(std::string_view text) {
  std::uint64_t hash = kFnvOffset;
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * kFnvPrime;
  return hash;
}

/// FNV-1a over 64-bit words (then the bytes left): a whole backdrop's worth
/// in about a millisecond, enough to tell a damaged entry.
std::uint64_t pixel_checksum(const unsigned char* bytes, std::size_t size) {
  std::uint64_t hash = kFnvOffset;
  std::size_t at = 0;
  for (; at + sizeof(std::uint64_t) <= size; at += sizeof(std::uint64_t)) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes + at, sizeof word);
    hash = (hash ^ word) * kFnvPrime;
  }
  for (; at < size; ++at) hash = (hash ^ bytes[at]) * kFnvPrime;
  return hash;
}

std::size_t pixel_bytes(PixelSize size) {
  return static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) *
         kBytesPerPixel;
}

}  // namespace

std::string PictureCache::entry_name(std::string_view svg, PixelSize size) {
  char hash[2 * sizeof(std::uint64_t) + 1];
  std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(text_hash(svg)));
  return std::string(hash) + "-" + std::to_string(svg.size()) + "-" + std::to_string(size.width) +
         "x" + std::to_string(size.height) + std::string(kEntryEnd);
}

bool PictureCache::has(const std::string& entry) const {
  std::error_code error;
  return fs::is_regular_file(folder_ / entry, error);
}

std::optional<RasterPixels> PictureCache::read(const std::string& entry, PixelSize size) const {
  if (size.width <= 0 || size.height <= 0) return std::nullopt;
  std::ifstream in(folder_ / entry, std::ios::binary);
  Header header;
  if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
  if (header.magic != kMagic || header.width != static_cast<std::uint32_t>(size.width) ||
      header.height != static_cast<std::uint32_t>(size.height) || header.opaque > 1) {
    return std::nullopt;
  }
  sdl::Surface surface(
      SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface || surface->pitch != size.width * kBytesPerPixel) return std::nullopt;
  auto* pixels = static_cast<unsigned char*>(surface->pixels);
  const std::size_t bytes = pixel_bytes(size);
  if (!in.read(reinterpret_cast<char*>(pixels), static_cast<std::streamsize>(bytes))) {
    return std::nullopt;
  }
  // Anything after the pixels means the file is not what its header says.
  if (in.peek() != std::ifstream::traits_type::eof()) return std::nullopt;
  if (pixel_checksum(pixels, bytes) != header.checksum) return std::nullopt;
  return RasterPixels{.surface = std::move(surface), .opaque = header.opaque == 1};
}

void PictureCache::write(const std::string& entry, const RasterPixels& pixels) const {
  const SDL_Surface* surface = pixels.surface.get();
  if (surface == nullptr || surface->format->format != SDL_PIXELFORMAT_RGBA32 ||
      surface->pitch != surface->w * kBytesPerPixel) {
    return;
  }
  const PixelSize size{surface->w, surface->h};
  const auto* bytes = static_cast<const unsigned char*>(surface->pixels);
  Header header;
  header.width = static_cast<std::uint32_t>(size.width);
  header.height = static_cast<std::uint32_t>(size.height);
  header.opaque = pixels.opaque ? 1 : 0;
  header.checksum = pixel_checksum(bytes, pixel_bytes(size));
  std::error_code error;
  fs::create_directories(folder_, error);
  if (error) return;
  // A name of this thread's own, so that two workers (or two games) writing
  // the same entry never write into one file.
  const fs::path part =
      folder_ /
      (entry + ".part-" + std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id())));
  const std::string_view pieces[] = {{reinterpret_cast<const char*>(&header), sizeof header},
                                     {reinterpret_cast<const char*>(bytes), pixel_bytes(size)}};
  if (write_file(part, pieces)) {
    fs::remove(part, error);
    return;
  }
  fs::rename(part, folder_ / entry, error);
  if (error) fs::remove(part, error);
}

void PictureCache::keep_only(const std::set<std::string>& names) const {
  std::error_code error;
  fs::directory_iterator entries(folder_, error);
  if (error) return;
  for (const fs::directory_entry& entry : entries) {
    const std::string name = entry.path().filename().string();
    // Only entries and pieces of them: anything else in the folder is not ours.
    const bool ours = name.ends_with(kEntryEnd) ||
                      name.find(std::string(kEntryEnd) + ".part-") != std::string::npos;
    if (ours && !names.contains(name)) fs::remove(entry.path(), error);
  }
}

}  // namespace platform
