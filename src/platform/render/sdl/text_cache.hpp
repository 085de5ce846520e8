#pragma once

// Platform-internal: uses SDL types.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/render/sdl/sdl_handles.hpp"

namespace platform {

class Log;

/// Rendered lines of text as textures of one SDL renderer, cached per (text,
/// pixel size, colour, weight, alignment). The colour's alpha is not part of
/// the key: it is applied when drawing, so a fading text keeps its texture.
/// Entries not used for a while are dropped, so a clock that counts down does
/// not collect one texture per second shown. Each weight has one font, sized
/// for the line being drawn, so a pulsing text does not open one per size.
/// SDL_ttf's own glyph cache is flushed by each change of size, which the
/// textures above make rare.
class TextCache {
 public:
  struct Line {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
  };
  enum class Align { Left, Center, Right };

  TextCache(SDL_Renderer* renderer, Log& log);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  /// The texture of `text` at `pixel_size` (the font's em size) in colour
  /// `rgb` (0xRRGGBB); an empty line when there is no font or nothing to show.
  Line get(std::string_view text, int pixel_size, std::uint32_t rgb, bool bold, Align align);
  /// Ends a frame: forgets what has not been used for a while.
  void end_frame();

 private:
  struct Entry {
    sdl::Texture texture;
    int width = 0;
    int height = 0;
    std::uint64_t last_used = 0;
  };
  struct FontEntry {
    sdl::Font font;
    int pixel_size = 0;   ///< the size it is set to
    bool failed = false;  ///< could not be opened: said once
  };
  /// What tells two cached lines apart; looked up by a view of the text, so
  /// that finding a line allocates nothing.
  template <class Text>
  struct BasicKey {
    Text text;
    int pixel_size = 0;
    std::uint32_t rgb = 0;
    bool bold = false;
    Align align = Align::Center;
    [[nodiscard]] auto order() const {
      return std::make_tuple(std::string_view(text), pixel_size, rgb, bold, align);
    }
  };
  using Key = BasicKey<std::string>;
  using KeyView = BasicKey<std::string_view>;
  struct KeyOrder {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const BasicKey<A>& a, const BasicKey<B>& b) const {
      return a.order() < b.order();
    }
  };

  TTF_Font* font(int pixel_size, bool bold);

  SDL_Renderer* renderer_;
  Log& log_;
  bool ttf_ready_ = false;
  std::optional<std::filesystem::path> bold_file_;
  std::optional<std::filesystem::path> regular_file_;
  FontEntry bold_font_;
  FontEntry regular_font_;
  std::map<Key, Entry, KeyOrder> entries_;
  std::uint64_t frame_ = 0;
};

}  // namespace platform
