/*
 * Writes, reads and resets one section of the project file, with a single walk fixing the field
 * order for both directions. Writing sends the live values straight out. Reading fills a copy of
 * the building input, checks each value as it arrives, and only then carries the section's members
 * into the caller's object and the doors on into the simple walls. The walk is the file layout, so
 * changing its order or element types changes the format.
 */
#include "files/EnvelopeChoicesSection.h"

#include "platform/Errors.h"
#include "platform/WordedError.h"

#include <cmath>

namespace kd7 {

namespace {

constexpr int kTextDoorSwitch = 14301;
constexpr int kTextDoorValue = 14302;
constexpr int kTextGroundShare = 14303;
constexpr int kTextGeneralShade = 14304;
constexpr int kTextBridgesIncluded = 14309;

// The members the section holds, read or written by one walk; each Single
// comes with the range a read value must be in and the words of a refusal.
template <typename B, typename Int, typename Real>
void Walk(B& b, Int&& i16, Real&& f32) {
    const auto notNegative = [](float x) { return x >= 0; };
    constexpr const char* door = "A door area or U-value is no number or below zero";
    for (int j = 0; j <= 3; ++j) {
        // Area and U-value alternate: area 0, U-value 0, area 1 and so on. The switches follow
        // only after all four pairs.
        f32(b.Bv_PortArea(j), notNegative, kTextDoorValue, door);
        f32(b.Bv_PortUVal(j), notNegative, kTextDoorValue, door);
    }
    for (int j = 0; j <= 3; ++j) i16(b.Bv_PortFlag(j));
    f32(b.Bv_BaseMixShare, [](float x) { return x >= 0 && x <= 1; }, kTextGroundShare,
        "The ground's outdoor-air share is no share between 0 and 1");
    // Accepts either sign; the reader's finiteness test, which runs first, turns away infinities
    // and NaN.
    const auto any = [](float) { return true; };
    constexpr const char* general = "A value of the general sun-protection set is no number";
    for (int s = 0; s <= 1; ++s) {
        f32(b.Bv_ShadeOnTemp(-1, s), any, kTextGeneralShade, general);
        f32(b.Bv_ShadeFaktorDir(-1, s), any, kTextGeneralShade, general);
        f32(b.Bv_ShadeFaktorDiff(-1, s), any, kTextGeneralShade, general);
    }
}

void CopyChoices(const BuildingInput& from, BuildingInput& to) {
    to.Bv_PortArea = from.Bv_PortArea;
    to.Bv_PortUVal = from.Bv_PortUVal;
    to.Bv_PortFlag = from.Bv_PortFlag;
    to.Bv_BaseMixShare = from.Bv_BaseMixShare;
    // Only direction -1 is copied, element by element, because the other directions are not in the
    // section and must keep what the target holds.
    for (int s = 0; s <= 1; ++s) {
        to.Bv_ShadeOnTemp(-1, s) = from.Bv_ShadeOnTemp(-1, s);
        to.Bv_ShadeFaktorDir(-1, s) = from.Bv_ShadeFaktorDir(-1, s);
        to.Bv_ShadeFaktorDiff(-1, s) = from.Bv_ShadeFaktorDiff(-1, s);
    }
}

}  // namespace

void WriteEnvelopeChoices(BinaryWriter& out, const BuildingInput& b, const EnvelopeState& envelope) {
    // The range, text number and words that the walk supplies are ignored here, so writing refuses
    // nothing.
    Walk(b, [&](std::int16_t x) { out.i16(x); }, [&](float x, auto&&, int, const char*) { out.f32(x); });
    out.i16(envelope.MyUm.Exist);
}

std::string ReadEnvelopeChoices(const std::string& body, BuildingInput& b, EnvelopeState& envelope,
                                const kd7::Texts& text, double numberLimit) {
    // The walk fills this copy, so a fault halfway through leaves the caller's input as it was.
    BuildingInput read = b;
    std::int16_t included = 1;
    try {
        BinaryReader in(body);
        // Must be set before the first read so that it covers every number of the section.
        in.limitNumbers(numberLimit);
        Walk(read,
             [&](std::int16_t& x) {
                 x = in.i16();
                 if (x != 0 && x != 1)
                     throw WordedFormatError(kTextDoorSwitch, "A door switch is marked %1", {std::to_string(x)});
             },
             [&](float& x, auto&& sound, int number, const char* builtIn) {
                 x = in.f32();
                 if (!std::isfinite(x) || !sound(x)) throw WordedFormatError(number, builtIn);
             });
        included = in.i16();
        if (included != 0 && included != 1)
            throw WordedFormatError(kTextBridgesIncluded, "The choice that thermal bridges are included is marked %1",
                                    {std::to_string(included)});
    } catch (const StoredNumberOutOfBounds&) {
        throw;  // the caller refuses the file by it
    } catch (const KD7Error& e) {
        return ReasonIn(e, text);
    }
    // Every value has passed its check by now, so both targets change together.
    CopyChoices(read, b);
    envelope.MyUm.Exist = included;
    // The wall list shows and writes back the doors of its simple walls.
    for (int i = 1; i <= 4; ++i) {
        // Walls count from 1 and doors from 0: wall 1 takes door 0, wall 4 takes door 3.
        XX_WallSimple_Class& w = envelope.SimpleWalls.Wall(i).Wall_Simple();
        w.PortArea = b.Bv_PortArea(i - 1);
        w.PortUVal = b.Bv_PortUVal(i - 1);
    }
    return {};
}

void ForgetEnvelopeChoices(BuildingInput& b, EnvelopeState& envelope) {
    // A freshly constructed input supplies the defaults, and members outside the section stay
    // untouched.
    CopyChoices(BuildingInput{}, b);
    envelope.MyUm.Exist = UmClass{}.Exist;
}

}  // namespace kd7
