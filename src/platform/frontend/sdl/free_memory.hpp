#pragma once

namespace platform {

/// Gives the memory the C library holds free back to the system, where it is
/// glibc: a window's start-up work runs on several threads, and each keeps an
/// allocation arena of what it freed (the pictures' scratch, the sounds'
/// buffers) for the life of the game unless told to let it go. Call it once
/// that work is over. A no-op elsewhere.
void return_free_memory();

}  // namespace platform
