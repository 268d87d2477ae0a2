// Heap trimming through glibc's malloc_trim, where there is one.
#include "platform/heap_trim.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace zenvi::platform {

void releaseFreeHeap() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace zenvi::platform
