// The heap setting through glibc's mallopt, where there is one.
#include "platform/heap_pages.h"

#include <cstdlib>  // defines __GLIBC__ where it is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace zenvi::platform {

void keepLargeBlocksApart() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
#endif
}

}  // namespace zenvi::platform
