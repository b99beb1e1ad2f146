/*
 * Holds the simple hot-water record: range-checked access to its power, energy and monthly arrays,
 * the cosine behind the cold-water profile, and the record's section in the project file. The
 * section carries no field tags, so PutToFile and GetFromFile work only while both go through the
 * same fields in the same order and widths. The monthly profiles are not part of the section: they
 * come from the constructor and Calc_TempProfile, and reading a project leaves them alone.
 */
#include "model/loads/QVV_Class.h"

#include "base/TextFields.h"
#include "platform/Errors.h"
#include "base/SubscriptError.h"

#include <cmath>

namespace kd7 {

namespace {

// Monthly flow shares, each the stored Single of a litre figure / 15.7.
constexpr std::array<float, 14> kFlowProfile = {
    float(18 / 15.7),   float(18 / 15.7),   float(18 / 15.7),   float(18 / 15.7),   float(16.2 / 15.7),
    float(14.4 / 15.7), float(13.2 / 15.7), float(12 / 15.7),   float(12.6 / 15.7), float(14.4 / 15.7),
    float(16.2 / 15.7), float(17.4 / 15.7), float(18 / 15.7),   float(18 / 15.7)};
// Elements 0 and 13 repeat December (1.2) and January (1.3), so a step across the turn of the year
// needs no special case. Months 1 to 12 add up to 12.0, a mean of 1, which a changed figure has to
// preserve.
constexpr std::array<float, 14> kEnergyProfile = {1.2f, 1.3f, 1.2f, 1.3f, 1.1f, 0.9f, 0.8f,
                                                  0.6f, 0.7f, 0.8f, 1.0f, 1.1f, 1.2f, 1.3f};

// The bounds are tested while the index is still signed; after the cast, -1 would be a huge
// position.
std::size_t Index(int i, int first, int last) {
    if (i < first || i > last) SubscriptOutOfRange();
    return static_cast<std::size_t>(i - first);
}

}  // namespace

QVV_Class::QVV_Class() : mProfileFlow(kFlowProfile), mProfileEnergy(kEnergyProfile) {
    // Unlike the other two profiles this one has no constant table and would stay all zero without
    // the call.
    Calc_TempProfile(16, 4);
}

float& QVV_Class::Eff(int i) { return mEff[Index(i, 0, 2)]; }
float QVV_Class::Eff(int i) const { return mEff[Index(i, 0, 2)]; }
float& QVV_Class::Ene(int i) { return mEne[Index(i, 0, 2)]; }
float QVV_Class::Ene(int i) const { return mEne[Index(i, 0, 2)]; }
float QVV_Class::Profile_Flow(int m) const { return mProfileFlow[Index(m, 0, 13)]; }
float QVV_Class::Profile_Temp(int m) const { return mProfileTemp[Index(m, 0, 13)]; }
float QVV_Class::Profile_Energy_UnCalc(int m) const { return mProfileEnergy[Index(m, 0, 13)]; }

// The cosine runs through one year in 12 steps from m = 1. With 16 and 4, m = 1 gives 4, m = 4
// gives 10 and m = 7 gives 16; m = 0 gives about 4.8, the same as December, and m = 13 returns to
// January's 4.
void QVV_Class::Calc_TempProfile(double Tmax, double Tmin, std::array<float, 14>* Kv_ColdWaterTempMonth) {
    // The angle was defined with pi as 3.1416.
    for (int m = 0; m <= 13; ++m)
        mProfileTemp[static_cast<std::size_t>(m)] =
            static_cast<float>((1 - std::cos(2.0 * (m - 1) * 3.1416 / 12)) / 2 * (Tmax - Tmin) + Tmin);
    if (Kv_ColdWaterTempMonth) *Kv_ColdWaterTempMonth = mProfileTemp;
}

// Writes the newest layout in full, day share, extra values and name included, so the section
// reads back correctly only with a stamp of at least 200999.
void QVV_Class::PutToFile(BinaryWriter& out) const {
    for (int i = 0; i <= 2; ++i) {
        out.f32(Eff(i));
        out.f32(Ene(i));
    }
    // UseTime fills three places of the layout, two here and one after BuildingKind; dropping one
    // would shift the fields behind it.
    out.f32(UseTime);
    out.f32(UseTime);
    out.f32(FactorA);
    out.f32(Area);
    out.i16(AreaAuto);
    out.i16(SizingMethod);
    out.i16(SizingMethod2);
    out.f32(FactorFi);
    out.f32(FlowPerApartment);
    out.f32(Apartments);
    out.i16(ApartmentsAuto);
    out.f32(NormFlow);
    out.i16(NormFlowAuto);
    out.f32(NormFlowPerTap);
    out.f32(MaxFlowPerApartment);
    out.i16(DesignPowerAuto);
    out.f32(RhoCp);
    out.f32(ProbableFlow);
    out.i16(ProbableFlowAuto);
    out.f32(AreaPerApartment);
    out.f32(ColdWaterTemp);
    out.f32(HotWaterTemp);
    out.f32(AuxValue);
    out.i16(SizingFlag);
    out.i16(EnergyAuto);
    out.i16(BuildingKind);
    out.f32(UseTime);
    out.i16(UseTimeAuto);
    out.f32(DayShare);
    out.f32(ExtraValue1);
    out.f32(ExtraValue2);
    out.f32(ExtraValue3);
    out.f32(ExtraValue4);
    WriteCodedString(out, Name);
}

void QVV_Class::GetFromFile(BinaryReader& in, float stamp, const TextFieldMessages* texts) {
    for (int i = 0; i <= 2; ++i) {
        Eff(i) = in.f32();
        Ene(i) = in.f32();
    }
    UseTime = in.f32();
    // Overwrites the value just read, and the third UseTime further down replaces this one, so the
    // last place in the section decides.
    UseTime = in.f32();
    FactorA = in.f32();
    Area = in.f32();
    AreaAuto = in.i16();
    SizingMethod = in.i16();
    SizingMethod2 = in.i16();
    FactorFi = in.f32();
    FlowPerApartment = in.f32();
    Apartments = in.f32();
    ApartmentsAuto = in.i16();
    NormFlow = in.f32();
    NormFlowAuto = in.i16();
    NormFlowPerTap = in.f32();
    MaxFlowPerApartment = in.f32();
    DesignPowerAuto = in.i16();
    RhoCp = in.f32();
    ProbableFlow = in.f32();
    ProbableFlowAuto = in.i16();
    AreaPerApartment = in.f32();
    ColdWaterTemp = in.f32();
    HotWaterTemp = in.f32();
    AuxValue = in.f32();
    SizingFlag = in.i16();
    EnergyAuto = in.i16();
    BuildingKind = in.i16();
    UseTime = in.f32();
    UseTimeAuto = in.i16();
    // Sections with an older stamp hold no day share. Reading one anyway would consume bytes that
    // belong to whatever follows.
    if (stamp >= 200201) {
        DayShare = in.f32();
    } else {
        DayShare = 41.67f;
    }
    if (stamp >= 200999) {
        ExtraValue1 = in.f32();
        ExtraValue2 = in.f32();
        ExtraValue3 = in.f32();
        ExtraValue4 = in.f32();
        Name = ReadCodedString(in, texts ? *texts : TextFieldMessages{});
    } else {
        ExtraValue1 = ExtraValue2 = ExtraValue3 = ExtraValue4 = 0;
        Name = "Hotwater";
    }
    // The copies are not in the section, so they are renewed from the value just read.
    ColdWaterTemp2 = ColdWaterTemp;
    ColdWaterTemp3 = ColdWaterTemp;
}

}  // namespace kd7
