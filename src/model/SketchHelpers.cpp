#include "model/SketchHelpers.h"

#include "files/TextFields.h"
#include "platform/Numerics.h"

#include <cmath>

namespace kd7::sketch {

float FormatCoordinate(float value, float step) {
    static constexpr float kDecimalSteps[] = {1.0f, 0.1f, 0.01f, 0.001f, 0.0001f, 0.00001f};
    if (step == 0.0f) return CSng(RoundTo(value, 1));
    for (int digits = 0; digits < 6; ++digits)
        if (step == kDecimalSteps[digits]) return CSng(RoundTo(value, digits));
    const double s = step;
    return CSng(std::round(static_cast<double>(value) / s) * s);
}

void WriteTagString(BinaryWriter& w, std::string_view text) { kd7::WriteTagString(w, text); }

std::string ReadTagString(BinaryReader& r) { return kd7::ReadTagString(r); }

}  // namespace kd7::sketch
