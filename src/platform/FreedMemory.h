#pragma once
// How the process's allocator hands freed memory back to the system.

namespace kd7 {

// Keeps what the program frees for its own next use rather than handing it
// back to the system at once: an analysis reads, calculates and writes the
// same amounts again and again (a series' workbook, the workers' variants),
// and memory handed back is handed out again page by page, each page a
// fault, which costs a series' reading a millisecond. Whatever is kept
// stays within the high-water mark the program reached. Once, at the start
// of a program's main, before any thread is made.
void KeepFreedMemoryForReuse();

}  // namespace kd7
