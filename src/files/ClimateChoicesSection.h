#pragma once
// What the climate windows set that the records have no place for: the
// window editor's reflection in windows (which radiation curves the solar
// step reads) and the solar-load distribution window's table and storage
// factors. A late section of the project file.
//
// The section (little-endian): `Bl_WindowReflection` (16-bit, 1..3), then
// `Kl_SolarLoadTable`(p, d, k, s, b) for p 0..1, d 0..5, k 0..1, s 0..3,
// b 0..9, last subscript fastest (16-bit per cent, 0..100), then
// `Kv_SolarMoveFactor`(s, d) for s 0..3, d 0..5 (Singles). A table of
// zeros is a project without its own distribution.
#include "base/Texts.h"
#include "climate/ClimateState.h"
#include "platform/BinaryIO.h"

#include <string>

namespace kd7 {

void WriteClimateChoices(BinaryWriter& out, const ClimateState& c);

// Reads the section into `c` whole or not at all; the reason in the
// language of `text` when not (empty when read). With a `numberLimit`, a number that
// is none or beyond it throws StoredNumberOutOfBounds (a project file
// refuses itself by it); otherwise throws nothing.
std::string ReadClimateChoices(const std::string& body, ClimateState& c, const kd7::Texts& text,
                               double numberLimit = 0);

// The values a new project holds, for a file without the section.
void ForgetClimateChoices(ClimateState& c);

}  // namespace kd7
