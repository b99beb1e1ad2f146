#include "platform/FreedMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kd7 {

void KeepFreedMemoryForReuse() {
#if defined(__GLIBC__)
    // Blocks up to 16 MB from the heap, not mapped anew each time (a
    // workbook's text, a sheet's cells); the heap's free top is given back
    // only beyond 32 MB.
    mallopt(M_MMAP_THRESHOLD, 16 << 20);
    mallopt(M_TRIM_THRESHOLD, 32 << 20);
#endif
}

}  // namespace kd7
