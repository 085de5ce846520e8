#pragma once

// Platform-internal: uses SDL types.

#include "platform/render/draw_list.hpp"
#include "platform/render/sdl/sdl_handles.hpp"

namespace platform {

/// Fills the item's rectangle (its shown part) as a bar with fully rounded
/// ends, turned and placed like a picture would be, in the item's colour.
void fill_rounded_bar(SDL_Renderer* renderer, const DrawItem& item);

}  // namespace platform
