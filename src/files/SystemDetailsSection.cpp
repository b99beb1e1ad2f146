/*
 * Stores and restores the fan and heat-recovery settings of ventilation units 1 and 2 through a
 * single template, Walk, which fixes the field order for both directions. Reading fills a copy of
 * the state, checks it, and then assigns just the section's four arrays back, so a refused section
 * changes nothing.
 */
#include "files/SystemDetailsSection.h"

#include "platform/Errors.h"
#include "platform/WordedError.h"

#include <cmath>

namespace kd7 {

namespace {

constexpr int kTextNoNumber = 13131;
constexpr int kTextIntakeRef = 13132;
constexpr int kTextFrequency = 13133;

// The members the section holds, read or written by one walk.
template <typename V, typename Int, typename Real>
void Walk(V& v, Int&& i16, Real&& f32) {
    // Each unit takes four 16-bit integers and thirteen Singles, 60 bytes, so the section has a
    // fixed length of 120. Changing an index range here changes the file layout for writer and
    // reader alike.
    for (int u = 1; u <= 2; ++u) {
        i16(v.Bl_IntakeTempAsRef(u));
        for (int k = 0; k <= 2; ++k) i16(v.Bv_FanControl(u, k));
        for (int k = 0; k <= 2; ++k) f32(v.Bv_FanControlData(u, k));
        for (int k = 0; k <= 9; ++k) f32(v.Bv_HxOptions(u, k));
    }
}

void CheckSwitch(std::int16_t x, int text, const char* english) {
    if (x != 0 && x != 1) throw WordedFormatError(text, english, {std::to_string(x)});
}

}  // namespace

void WriteSystemDetails(BinaryWriter& out, const VentilationState& v) {
    Walk(v, [&](std::int16_t x) { out.i16(x); }, [&](float x) { out.f32(x); });
}

std::string ReadSystemDetails(const std::string& body, VentilationState& v, const kd7::Texts& text,
                              double numberLimit) {
    VentilationState read = v;
    try {
        BinaryReader in(body);
        in.limitNumbers(numberLimit);
        Walk(read, [&](std::int16_t& x) { x = in.i16(); },
             [&](float& x) {
                 x = in.f32();
                 if (!std::isfinite(x))
                     throw WordedFormatError(kTextNoNumber, "A value of the fan curve or the heat recovery is no number");
             });
        // Runs after the whole walk, so a section cut short is reported as such before a bad
        // switch is. Of the three fan-control values, just index 1 is held to 0 or 1; the others
        // may be any 16-bit number.
        for (int u = 1; u <= 2; ++u) {
            CheckSwitch(read.Bl_IntakeTempAsRef(u), kTextIntakeRef, "The intake-air reference of the flow curve is marked %1");
            CheckSwitch(read.Bv_FanControl(u, 1), kTextFrequency, "The fan's frequency control is marked %1");
        }
    } catch (const StoredNumberOutOfBounds&) {
        throw;  // the caller refuses the file by it
    } catch (const KD7Error& e) {
        return ReasonIn(e, text);
    }
    // Elements outside Walk's indices survive these whole-array assignments, because the copy
    // started from the caller's state.
    v.Bl_IntakeTempAsRef = read.Bl_IntakeTempAsRef;
    v.Bv_FanControl = read.Bv_FanControl;
    v.Bv_FanControlData = read.Bv_FanControlData;
    v.Bv_HxOptions = read.Bv_HxOptions;
    return {};
}

// Resets these four arrays to a newly constructed state's values and leaves the rest of the
// ventilation state alone.
void ForgetSystemDetails(VentilationState& v) {
    const VentilationState fresh;
    v.Bl_IntakeTempAsRef = fresh.Bl_IntakeTempAsRef;
    v.Bv_FanControl = fresh.Bv_FanControl;
    v.Bv_FanControlData = fresh.Bv_FanControlData;
    v.Bv_HxOptions = fresh.Bv_HxOptions;
}

}  // namespace kd7
