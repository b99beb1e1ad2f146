#pragma once
// The heat-production system's supply and return temperature curves (the
// radiator and ventilation circuits) and the hot-water supply temperature
// on file: a late section of the project file, since the set's own section
// does not hold them. The run does not read them; the section keeps what
// the user set in the curve windows.
//
// The section (little-endian): per circuit, radiators then ventilation, the
// return-shown, cold-end-constant and warm-end-constant switches and the
// break-point count n (-1..256; 16-bit each), then points -1 (the warm
// end), 0 (the cold end) and 1..n, each outdoor, supply and return
// temperature (Single); then the hot-water supply temperature (Single).
#include "base/Texts.h"
#include "model/supply/Primarenergi.h"
#include "platform/BinaryIO.h"

#include <string>

namespace kd7 {

void WriteSupplyCurves(BinaryWriter& out, const Primärenergi& set);

// Reads the section into `set` whole, or changes nothing and gives the
// reason in the language of `text` (a cut section, a count or switch out
// of range, a value that is no number, outdoor temperatures out of order).
// An empty reason is a section read. With a `numberLimit`, a number that
// is none or beyond it throws StoredNumberOutOfBounds (a project file
// refuses itself by it); otherwise throws nothing.
std::string ReadSupplyCurves(const std::string& body, Primärenergi& set, const kd7::Texts& text,
                             double numberLimit = 0);

// A file without the section: the curves of a new set.
void ForgetSupplyCurves(Primärenergi& set);

}  // namespace kd7
