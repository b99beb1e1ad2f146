#pragma once
// What the construction editors set in the building input that the records
// have no place for: the door editor's areas, U-values and one-value
// switches, the ground editor's outdoor-air share of the foundation and the
// sun-protection dialog's general set (direction -1), and the thermal-bridge
// window's choice that the bridges are included in the U-values. A late
// section of the project file.
//
// The section (little-endian): per facade 0..3 the door area and U-value
// (Singles), then `Bv_PortFlag`(0..3) (16-bit, 0 or 1), then
// `Bv_BaseMixShare` (Single, 0..1), then of direction -1 `Bv_ShadeOnTemp`,
// `Bv_ShadeFaktorDir` and `Bv_ShadeFaktorDiff` at the cold and warm end
// (Singles), then the U-value model's `Exist` (16-bit, 0 or 1).
#include "base/Texts.h"
#include "model/envelope/EnvelopeState.h"
#include "model/envelope/BuildingInput.h"
#include "platform/BinaryIO.h"

#include <string>

namespace kd7 {

void WriteEnvelopeChoices(BinaryWriter& out, const BuildingInput& b, const EnvelopeState& envelope);

// Reads the section into `b` whole or not at all, and gives the wall list's
// simple walls the doors read; the reason in the language of `text` when
// not (empty when read). With a `numberLimit`, a number that
// is none or beyond it throws StoredNumberOutOfBounds (a project file
// refuses itself by it); otherwise throws nothing.
std::string ReadEnvelopeChoices(const std::string& body, BuildingInput& b, EnvelopeState& envelope,
                                const kd7::Texts& text, double numberLimit = 0);

// The values a new project holds, for a file without the section.
void ForgetEnvelopeChoices(BuildingInput& b, EnvelopeState& envelope);

}  // namespace kd7
