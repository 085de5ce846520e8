#pragma once

// Platform-internal: uses SDL types.

#include "platform/render/sdl/frame_image.hpp"
#include "platform/render/sdl/sdl_handles.hpp"

namespace platform {

/// A copy of the pixels of a surface in SDL_PIXELFORMAT_RGBA32.
[[nodiscard]] FrameImage pixels_of_rgba_surface(SDL_Surface* surface);

}  // namespace platform
