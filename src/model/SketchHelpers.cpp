#include "model/SketchHelpers.h"

#include "platform/Encoding.h"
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

namespace {
// Codes 32..255 are rotated within that range; 0..31 stay as they are.
constexpr int kRotation = 101;
std::uint8_t TagByteOf(std::uint8_t c) {
    if (c < 32) return c;
    return static_cast<std::uint8_t>(32 + (c - 32 + kRotation) % 224);
}
std::uint8_t TagCharOf(std::uint8_t b) {
    if (b < 32) return b;
    return static_cast<std::uint8_t>(32 + (b - 32 + 224 - kRotation) % 224);
}
}  // namespace

void WriteTagString(BinaryWriter& w, std::string_view text) {
    for (unsigned char c : Utf8ToCp1252(text)) w.u8(TagByteOf(c));
    w.u8(0);
}

std::string ReadTagString(BinaryReader& r) {
    std::string bytes;
    while (!r.atEnd()) {
        std::uint8_t b = r.u8();
        if (b == 0) break;
        bytes.push_back(static_cast<char>(TagCharOf(b)));
    }
    return Cp1252ToUtf8(bytes);
}

}  // namespace kd7::sketch
