#pragma once
// What the climate-control system editor sets beyond the records: per
// user-day type the intake-air temperature as the flow curve's reference,
// the fan's control curve and its break points, and the heat exchanger's
// detailed switches. The run reads them; the records have no place for
// them, so they are a late section of the project file.
//
// The section (little-endian), for u = 1..2: `Bl_IntakeTempAsRef`(u) and
// `Bv_FanControl`(u, 0..2) (16-bit each), then `Bv_FanControlData`(u, 0..2)
// and `Bv_HxOptions`(u, 0..9) (Single each).
#include "base/Texts.h"
#include "model/ventilation/VentilationState.h"
#include "platform/BinaryIO.h"

#include <string>

namespace kd7 {

void WriteSystemDetails(BinaryWriter& out, const VentilationState& v);

// Reads the section into `v` whole or not at all; the reason in the
// language of `text` when not (empty when read). With a `numberLimit`, a number that
// is none or beyond it throws StoredNumberOutOfBounds (a project file
// refuses itself by it); otherwise throws nothing.
std::string ReadSystemDetails(const std::string& body, VentilationState& v, const kd7::Texts& text,
                              double numberLimit = 0);

// The values a new project holds, for a file without the section.
void ForgetSystemDetails(VentilationState& v);

}  // namespace kd7
