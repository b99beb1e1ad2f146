#include "files/UnitExhaustAirSection.h"

#include "platform/Errors.h"
#include "platform/WordedError.h"

#include <array>
#include <cmath>
#include <vector>

namespace kd7 {

namespace {

constexpr int kMaxUnits = Primärenergi::kMaxUnits;
constexpr int kTextCount = 11713;
constexpr int kTextNoNumber = 11714;
constexpr int kTextSwitch = 11715;

struct Limit {
    std::int16_t on = 0;
    float airFlowPart = 0;
    float exhaustTemp = 0;
};

float Number(BinaryReader& in) {
    const float x = in.f32();
    if (!std::isfinite(x)) throw WordedFormatError(kTextNoNumber, "An exhaust-air limit is no number");
    return x;
}

}  // namespace

void WriteUnitExhaustAir(BinaryWriter& out, const Primärenergi& set) {
    out.i16(static_cast<std::int16_t>(kMaxUnits));
    for (int u = 1; u <= kMaxUnits; ++u) {
        const auto unit = set.Unit(u);
        const Limit l = unit ? Limit{unit->LimetedPowerOfAir, unit->LimetedSourcePower_AirFlowPart,
                                     unit->LimetedSourcePower_ExhaustTemp}
                             : Limit{};
        out.i16(l.on), out.f32(l.airFlowPart), out.f32(l.exhaustTemp);
    }
}

std::string ReadUnitExhaustAir(const std::string& body, Primärenergi& set, const kd7::Texts& text, double numberLimit) {
    std::vector<Limit> read;
    try {
        BinaryReader in(body);
        in.limitNumbers(numberLimit);
        const std::int16_t n = in.i16();
        if (n < 0 || n > kMaxUnits)
            throw WordedFormatError(kTextCount, "The exhaust-air limits hold %1 units", {std::to_string(n)});
        read.resize(static_cast<std::size_t>(n));
        for (Limit& l : read) {
            l.on = in.i16();
            if (l.on != 0 && l.on != 1)
                throw WordedFormatError(kTextSwitch, "An exhaust-air limit's switch is marked %1", {std::to_string(l.on)});
            l.airFlowPart = Number(in);
            l.exhaustTemp = Number(in);
        }
    } catch (const StoredNumberOutOfBounds&) {
        throw;  // the caller refuses the file by it
    } catch (const KD7Error& e) {
        return ReasonIn(e, text);
    }
    for (int u = 1; u <= static_cast<int>(read.size()); ++u) {
        const auto unit = set.Unit(u);
        if (!unit) continue;
        const Limit& l = read[static_cast<std::size_t>(u - 1)];
        unit->LimetedPowerOfAir = unit->LimetedSourcePower == 1 ? 0 : l.on;
        unit->LimetedSourcePower_AirFlowPart = l.airFlowPart;
        unit->LimetedSourcePower_ExhaustTemp = l.exhaustTemp;
    }
    return {};
}

}  // namespace kd7
