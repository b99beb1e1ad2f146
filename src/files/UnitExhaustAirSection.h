#pragma once
// A heat pump's limit by the exhaust air's heat (the heat-supply editor's
// "exhaust air" choice, its air-flow share and exhaust temperature) on
// file: a late section of the project file, since the unit's own section
// has no place for them. The run does not read them.
//
// The section (little-endian): the unit count n (16-bit, 0..25), then per
// unit 1..n the switch (16-bit, 0 or 1), the air-flow share and the
// exhaust temperature (Single each).
#include "base/Texts.h"
#include "model/supply/Primarenergi.h"
#include "platform/BinaryIO.h"

#include <string>

namespace kd7 {

void WriteUnitExhaustAir(BinaryWriter& out, const Primärenergi& set);

// Reads the section into the units just read, whole or not at all; the
// reason in the language of `text` when not (empty when read). A switch is
// taken only for a unit not limited by its source power, as the editor
// keeps the two apart. With a `numberLimit`, a number that
// is none or beyond it throws StoredNumberOutOfBounds (a project file
// refuses itself by it); otherwise throws nothing.
std::string ReadUnitExhaustAir(const std::string& body, Primärenergi& set, const kd7::Texts& text,
                               double numberLimit = 0);

}  // namespace kd7
