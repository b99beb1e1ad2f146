#include "platform/FreedMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#endif

#include <cstdint>
#include <cstdlib>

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

void GrowHeapInLargePages(std::size_t bytes) {
#if defined(__GLIBC__) && defined(__linux__) && defined(MADV_HUGEPAGE)
    // One block taken and given back: it stays the heap's free top (below the
    // trim threshold), and later blocks are cut from it.
    void* block = std::malloc(bytes);
    if (!block) return;
    constexpr std::uintptr_t kLarge = std::uintptr_t{2} << 20;
    const auto at = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t from = (at + kLarge - 1) & ~(kLarge - 1);
    const std::uintptr_t to = (at + bytes) & ~(kLarge - 1);
    // Only a request: a system without them, or that refuses, faults 4 kB pages as before.
    if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
    std::free(block);
#else
    (void)bytes;
#endif
}

}  // namespace kd7
