#pragma once
// The batch-run printout: the list of the project files of a combined run,
// one line per combination of a time zone and an area zone with the file,
// its floor area, its identity, the area-zone value and the time-zone
// value; forty lines a page. It prints from a copy: the batch records stay
// as they are.
#include "files/BatchDescription.h"
#include "print/PageForm.h"

#include <array>
#include <cstdint>

namespace kd7 {

struct BatchPrintSources {
    BatchTable table;                   // `Bv_BatchFiler` with its zone counts
    std::array<float, 11> Bv_BatchArea{};  // floor area of each area zone, m²
    // The options window's value; the list is printed only when it is 1.
    std::int16_t Pl_BatchPrintOption = 1;
};

// The lines of a page and where the first one stands.
inline constexpr int kBatchLinesPerPage = 40;

// Draws the pages (the first is the current page, the next are started with
// `newPage`); returns the pages drawn (0 when the option is off). Sets the
// engine's `BatchPageState` (0 one page, 1 first of several, 2 a following).
int PrintBatch(Printing& engine, const BatchPrintSources& in, const PageFormSources& src);

}  // namespace kd7
