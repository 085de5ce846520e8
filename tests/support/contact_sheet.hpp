#pragma once
// A contact sheet: frames shrunk to thumbnails and laid out in rows (one row
// per level, say, one column per moment), written as one PNG for a person to
// look through.
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/sdl/frame_image.hpp"

namespace test {

class ContactSheet {
 public:
  static constexpr int kThumbWidth = 256;
  static constexpr int kThumbHeight = 144;
  static constexpr int kGap = 4;

  /// Thumbnails of `width` x `height` pixels (frames of another shape are squeezed).
  explicit ContactSheet(int width = kThumbWidth, int height = kThumbHeight)
      : thumb_width_(width), thumb_height_(height) {}

  /// A row of frames; `label` only orders the rows for the reader of the code.
  void add_row(const std::string& label, const std::vector<platform::FrameImage>& frames) {
    labels_.push_back(label);
    std::vector<platform::FrameImage> thumbs;
    thumbs.reserve(frames.size());
    for (const platform::FrameImage& frame : frames) thumbs.push_back(shrunk(frame));
    rows_.push_back(std::move(thumbs));
  }

  /// Writes the sheet, creating its folder; false with the reason in `error`.
  bool save(const std::filesystem::path& file, std::string& error) const {
    std::size_t columns = 0;
    for (const auto& row : rows_) columns = std::max(columns, row.size());
    platform::FrameImage sheet;
    sheet.width = static_cast<int>(columns) * (thumb_width_ + kGap) + kGap;
    sheet.height = static_cast<int>(rows_.size()) * (thumb_height_ + kGap) + kGap;
    constexpr platform::FrameImage::Pixel kBackground{0x30, 0x30, 0x30, 0xff};
    sheet.pixels.assign(static_cast<std::size_t>(sheet.width) * sheet.height, kBackground);
    for (std::size_t r = 0; r < rows_.size(); ++r) {
      for (std::size_t c = 0; c < rows_[r].size(); ++c) {
        paste(rows_[r][c], static_cast<int>(c) * (thumb_width_ + kGap) + kGap,
              static_cast<int>(r) * (thumb_height_ + kGap) + kGap, sheet);
      }
    }
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    const std::optional<std::string> failure = platform::save_png(sheet, file);
    if (failure) error = *failure;
    return !failure;
  }

 private:
  /// The frame averaged down to a thumbnail, each thumbnail pixel the mean of its block.
  [[nodiscard]] platform::FrameImage shrunk(const platform::FrameImage& frame) const {
    const int tw = thumb_width_;
    const int th = thumb_height_;
    platform::FrameImage thumb;
    thumb.width = tw;
    thumb.height = th;
    thumb.pixels.resize(static_cast<std::size_t>(tw) * th);
    for (int y = 0; y < th; ++y) {
      for (int x = 0; x < tw; ++x) {
        const int x0 = x * frame.width / tw;
        const int x1 = std::max(x0 + 1, (x + 1) * frame.width / tw);
        const int y0 = y * frame.height / th;
        const int y1 = std::max(y0 + 1, (y + 1) * frame.height / th);
        int r = 0;
        int g = 0;
        int b = 0;
        int n = 0;
        for (int yy = y0; yy < y1; ++yy) {
          for (int xx = x0; xx < x1; ++xx) {
            const platform::FrameImage::Pixel p = frame.at(xx, yy);
            r += p.r;
            g += p.g;
            b += p.b;
            ++n;
          }
        }
        thumb.pixels[static_cast<std::size_t>(y) * tw + x] = {
            static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n),
            static_cast<std::uint8_t>(b / n), 0xff};
      }
    }
    return thumb;
  }

  static void paste(const platform::FrameImage& thumb, int left, int top,
                    platform::FrameImage& sheet) {
    for (int y = 0; y < thumb.height; ++y) {
      for (int x = 0; x < thumb.width; ++x) {
        sheet.pixels[static_cast<std::size_t>(top + y) * sheet.width + left + x] =
            thumb.pixels[static_cast<std::size_t>(y) * thumb.width + x];
      }
    }
  }

  int thumb_width_;
  int thumb_height_;
  std::vector<std::string> labels_;
  std::vector<std::vector<platform::FrameImage>> rows_;
};

}  // namespace test
