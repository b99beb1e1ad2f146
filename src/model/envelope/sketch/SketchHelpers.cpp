#include "model/envelope/sketch/SketchHelpers.h"

#include "base/TextFields.h"
#include "base/NumberFormats.h"

namespace kd7::sketch {

float FormatCoordinate(float value, float step) { return kd7::FormatCoordinate(value, step); }

void WriteTagString(BinaryWriter& w, std::string_view text) { kd7::WriteTagString(w, text); }

std::string ReadTagString(BinaryReader& r) { return kd7::ReadTagString(r); }

}  // namespace kd7::sketch
