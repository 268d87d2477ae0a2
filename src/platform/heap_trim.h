// Handing the heap's free memory back to the system after a large release, such as a scene's assets.
#pragma once

namespace zenvi::platform {

// Returns free heap pages to the system where the C library allows it (glibc keeps them otherwise);
// elsewhere it does nothing.
void releaseFreeHeap();

}  // namespace zenvi::platform
