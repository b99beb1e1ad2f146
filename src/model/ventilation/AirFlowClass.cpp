/*
 * Converts an air flow between its internal value norm_ and the shown text disp_, and reads and
 * writes it as a binary record. setNorm and setSortIndex derive the text from the value, setDisp
 * the value from the text, and Calcmode records which side was set last. Conversions pass through
 * NormToUnit or UnitToNorm, which first refresh area and volume by SetUp.
 */
#include "model/ventilation/AirFlowClass.h"

#include "base/TextFields.h"
#include "platform/Numerics.h"
#include "base/NumberFormats.h"

namespace kd7 {
namespace {

// Marks a reference not given; the conversions then put MaxValue in the caller's variable.
constexpr float kNoReference = -1;

char DecimalOf(const AirFlowContext& ctx) {
    return ctx.input.decimalSign.empty() ? '.' : ctx.input.decimalSign[0];
}

}  // namespace

// Reads from a copy, so the caller's text stays as it was typed.
double AirFlowClass::Number(const std::string& text, const AirFlowContext& ctx) {
    std::string t = text;
    return Global::NumValue(t, ctx.input);
}

// Overwrites the stored area and volume with the building's, unless the matching flag says that
// this object has its own.
void AirFlowClass::SetUp(const AirFlowContext& ctx) {
    if (UseMyBuildingArea == 0) BuildingArea = ctx.Bv_Totalyta;
    if (UseMyBuildingVolume == 0) BuildingVolume = ctx.Bv_VOLYM;
}

AirFlowBasis AirFlowClass::Basis(float reference) const {
    return {BuildingArea, BuildingVolume, reference};
}

float AirFlowClass::NormToUnit(int sort, double v, float& reference, const AirFlowContext& ctx) {
    SetUp(ctx);
    if (reference == kNoReference) reference = MaxValue;
    return AirFlowToUnit(sort, v, Basis(reference));
}

float AirFlowClass::UnitToNorm(int sort, const std::string& text, float& reference, const AirFlowContext& ctx) {
    SetUp(ctx);
    if (reference == kNoReference) reference = MaxValue;
    return AirFlowFromUnit(sort, Number(text, ctx), Basis(reference));
}

std::string AirFlowClass::NormToDispText(double v, const AirFlowContext& ctx) {
    float reference = kNoReference;
    const float shown = NormToUnit(sortIndex_, v, reference, ctx);
    return NumberText(RoundValue(shown, 3), DecimalOf(ctx));
}

void AirFlowClass::setNorm(float v, const AirFlowContext& ctx) {
    norm_ = v;
    Calcmode = 0;
    // Unit 0 is the internal unit itself, so no conversion is needed.
    if (sortIndex_ == 0) {
        disp_ = SingleText(v, DecimalOf(ctx));
    } else {
        float reference = MaxValue;
        disp_ = SingleText(NormToUnit(sortIndex_, v, reference, ctx), DecimalOf(ctx));
    }
}

void AirFlowClass::NormInput(const std::string& text, const AirFlowContext& ctx) {
    setNorm(static_cast<float>(Number(text, ctx)), ctx);
}

void AirFlowClass::setDisp(const std::string& text, const AirFlowContext& ctx) {
    disp_ = text;
    Calcmode = 1;
    if (sortIndex_ == 0) {
        norm_ = static_cast<float>(Number(text, ctx));
    } else {
        float reference = MaxValue;
        norm_ = UnitToNorm(sortIndex_, text, reference, ctx);
    }
}

// The new text comes from norm_, which isn't changed, so switching units back and forth adds up no
// rounding errors.
void AirFlowClass::setSortIndex(std::int16_t k, const AirFlowContext& ctx) {
    sortIndex_ = k;
    Calcmode = 0;
    disp_ = NormToDispText(norm_, ctx);
}

std::string AirFlowClass::Sort(int index, const AirFlowContext& ctx) {
    return AirFlowUnitText(index, index == kAirFlowSortPercent ? ctx.input.text(3850) : std::string());
}

// The per cent is read from the shown text: "50" with a reference of 0.8 gives 0.4. In other units
// the reference is ignored.
float AirFlowClass::NormCheck(float reference, const AirFlowContext& ctx) const {
    if (sortIndex_ == kAirFlowSortPercent) return static_cast<float>(Number(disp_, ctx) / 100 * reference);
    return norm_;
}

// The record has no field names, so FGet must read the same types in the same order.
void AirFlowClass::FPut(BinaryWriter& out, std::string_view projectIdentity, std::int32_t callerValue) const {
    out.i32(0);
    WriteCodedString(out, projectIdentity);
    out.f32(MaxValue);
    out.f32(BuildingArea);
    out.f32(BuildingVolume);
    out.i16(useBuildingStandard_);
    out.i16(Calcmode);
    out.f32(norm_);
    WriteCodedString(out, disp_);
    out.i16(sortIndex_);
    out.i16(UseMyBuildingArea);
    out.i16(UseMyBuildingVolume);
    out.i32(callerValue);
}

void AirFlowClass::FGet(BinaryReader& in, std::int32_t& callerValue) {
    // Everything is read into a temporary first; a read that throws leaves both this object and
    // callerValue untouched.
    AirFlowClass r;
    in.skip(4);
    (void)ReadCodedString(in);
    r.MaxValue = in.f32();
    r.BuildingArea = in.f32();
    r.BuildingVolume = in.f32();
    r.useBuildingStandard_ = in.i16();
    r.Calcmode = in.i16();
    r.norm_ = in.f32();
    r.disp_ = ReadCodedString(in);
    r.sortIndex_ = in.i16();
    r.UseMyBuildingArea = in.i16();
    r.UseMyBuildingVolume = in.i16();
    const std::int32_t value = in.i32();
    *this = r;
    callerValue = value;
}

}  // namespace kd7
