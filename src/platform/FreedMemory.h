#pragma once
// How the process's allocator hands freed memory back to the system.

#include <cstddef>

namespace kd7 {

// Keeps what the program frees for its own next use rather than handing it
// back to the system at once: an analysis reads, calculates and writes the
// same amounts again and again (a series' workbook, the workers' variants),
// and memory handed back is handed out again page by page, each page a
// fault, which costs a series' reading a millisecond. Whatever is kept
// stays within the high-water mark the program reached. Once, at the start
// of a program's main, before any thread is made.
void KeepFreedMemoryForReuse();

// For a short run that fills a few megabytes of its heap at once (kd7calc
// on one project): the heap grows by `bytes` now, and where the system
// allows it (transparent huge pages on request) that part is faulted in
// 2 MB at a time instead of 4 kB: one fault where there were five hundred.
// After KeepFreedMemoryForReuse, which keeps the grown heap from being
// handed back; before any thread is made.
void GrowHeapInLargePages(std::size_t bytes);

}  // namespace kd7
