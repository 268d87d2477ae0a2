// Keeping the heap from holding on to memory the game has given back, such as a scene's assets.
#pragma once

namespace zenvi::platform {

// Blocks of this size and more (textures, sound clips) get pages of their own, returned to the system as
// soon as they are freed. glibc would otherwise raise the bound to the largest block freed so far (a
// whole frame), and keep every freed picture's memory in the heap for good.
inline constexpr int kOwnPagesFrom = 128 * 1024;

// Sets that bound for the process, where the C library has one (glibc); elsewhere it does nothing.
void keepLargeBlocksApart();

}  // namespace zenvi::platform
