/*
 * Describes a building's hot-water use, sizes the heating power for it and prepares the tables of
 * the year's simulation. `load` fills the description from a file section or a simpler record and
 * ends in `Calc`, which derives season parts, temperature rise, yearly energy, class powers and
 * the sized power, leaving texts and visibility in the editor mirror. `CalcAndUpdate` puts that
 * calculation between reading and writing the editor's controls and then draws the diagrams.
 * `GetDistrub` turns the shares into the factor tables that `Calc` and the diagrams read; `Calc`
 * does not call it. `PreSet` is a path of its own that fills the flow tables for one user-day
 * type.
 */
#include "model/loads/HotWater_Class.h"

#include "model/loads/QVV_Class.h"
#include "platform/Errors.h"
#include "platform/Numerics.h"
#include "platform/UserDialogs.h"
#include "base/FormatPattern.h"
#include "base/NumericHelpers.h"
#include "base/SubscriptError.h"

#include <algorithm>
#include <cmath>

namespace kd7 {

namespace {

// Litres per second times kelvin times this gives kW: 0.2 l/s heated by 50 K takes 0.2 * 50 *
// 4.181 = 41.81 kW.
constexpr double kSpecificHeat = 4.181;  // kJ per litre and K

// Turns an index of the range first..last into an offset from 0, so `Index(1, 1, 4)` is 0. The
// range is tested before the cast, as a negative offset would otherwise become a huge unsigned
// one.
std::size_t Index(int i, int first, int last) {
    if (i < first || i > last) SubscriptOutOfRange();
    return static_cast<std::size_t>(i - first);
}

// Class n stands for n / 2 °C; class -100 lands at offset 0, class 0 at 100 and class 100 at 200.
std::size_t ClassIndex(int n) { return Index(n, kLowestClass, kHighestClass); }

std::string Fmt(double value, const char* pattern, char decimalSign) {
    return FormatPattern(value, pattern, decimalSign);
}

// 1 / floor area; 0 for a building without one, so that per-m² values
// become 0 instead of infinite.
double PerArea(const HotWaterSite& site) {
    // The test is also false for an area that is no number, which then gives 0 too. 200 m² give
    // 0.005.
    const double area = site.Bv_Totalyta();
    return area > 0 ? 1.0 / area : 0.0;
}

}  // namespace

HotWater_Class::HotWater_Class() { SetDefaults(); }

// Runs from the constructor and again at the start of `load`. A section that holds just some of
// the fields therefore leaves the others at these values and not at those of the description held
// before.
void HotWater_Class::SetDefaults() {
    // Public fields and their tables; working values of the calculation
    // (kept between calls where the calculation says so) stay as they are.
    EditorOpened = 0;
    VVC = 0;
    HeatBalanceValue3 = HeatBalanceValue4 = 0;
    // `kNotSet` is the mark that `GetSommerPart` looks for; one limit carrying it is enough to
    // make the seasons equal halves.
    SummerTemp = WinterTemp = kNotSet;
    SummerPart = WinterPart = MiddlePart = 0;
    // Season limits not set give each season half the year, as the sizing
    // derives it; a new project then files the shares a read gives back.
    SummerPartTot = WinterPartTot = 0.5f;
    SummerFactor = WinterFactor = 1000;
    AlternativeMenu = DurationOfMaxflow = ShowDetailedInputs = Model = 0;
    Consume = 0;
    ConsumeSort = 0;
    ColdWaterTempSummer = ColdWaterTempWinter = 0;
    ColdWaterTempAuto = 0;
    HotWaterTemp = SeasonShare = 0;
    SeasonShareEqual = 0;
    WeekendShare = 0;
    WeekendShareEqual = 0;
    NightShare = 0;
    NightShareEqual = 0;
    VolumeOfAcumulatorAuto = VolumeOfAcumulator = StoredValueA = 0;
    StoredFlagA = 0;
    UA_OfAcumulator = 0;
    AcumulatorInHeatedSpace = 0;
    MaxFlow = 0;
    MaxFlowAuto = 0;
    StoredValueB = HeatToBuildingShare = UA_ToHeatedZone = UA_ToUnheatedZone = HeatBalanceValue2 = 0;
    ConsumeInclLosses = 0;
    BEN_Value = SpareValue1 = SpareValue2 = SpareValue3 = 0;
    SpareFlag = 0;
    DimPower = 0;
    DimPowerAuto = Dimensioneringstyp = 0;
    StoredValueC = 0;
    Distrub_Sort = 0;
    StoredValueD = StoredValueE = MeanPower = YearEnergyTotal = DistrubCurveScale = SeasonShareRest = 0;
    mVarmWaterRecy = {};
    mQ = {};
    mQm = {};
    // One divided by the hours, minutes and seconds of a year of 365 days (365 * 24 = 8760 hours).
    mPerYearHour = {1.0 / 8760, 1.0 / (8760.0 * 60), 1.0 / (8760.0 * 3600)};
}

// ---- tables ----------------------------------------------------------------

float HotWater_Class::AveragePower(int i, int j, int n) const {
    // In the power and run-time tables i is the part of the week (1 the five workdays, 2 the
    // weekend) and j the part of the day (1 day, 2 night), as `ClassPowers` fills them.
    return mAveragePower[Index(i, 0, 2)][Index(j, 0, 2)][ClassIndex(n)];
}
float HotWater_Class::RunTime(int i, int j, int n) const {
    return mRunTime[Index(i, 0, 2)][Index(j, 0, 2)][ClassIndex(n)];
}
float HotWater_Class::GetDistrubFactors(int a, int b, int c) const {
    // In the factor tables a is the season (1 winter, 2 summer), b the part of the week (1
    // workdays, 2 weekend) and c the part of the day (1 day, 2 night). A 0 means that this split
    // is not made, so (1, 0, 2) is winter nights over the whole week.
    return mDistrubFactors[Index(a, 0, 2)][Index(b, 0, 2)][Index(c, 0, 2)];
}
float HotWater_Class::GetDistrubFactorsC(int a, int b, int c) const {
    return mDistrubFactorsC[Index(a, 0, 2)][Index(b, 0, 2)][Index(c, 0, 2)];
}
float HotWater_Class::GetDistrubFactorsShow(int a, int b, int c) const {
    return mDistrubFactorsShow[Index(a, 0, 2)][Index(b, 0, 2)][Index(c, 0, 2)];
}
float HotWater_Class::GetPartOfFactors(int a, int b, int c) const {
    return mPartOfFactors[Index(a, 0, 2)][Index(b, 0, 2)][Index(c, 0, 2)];
}
float& HotWater_Class::VarmWaterRecy(int i, int j) { return mVarmWaterRecy[Index(i, 0, 2)][Index(j, 0, 2)]; }
float HotWater_Class::VarmWaterRecy(int i, int j) const { return mVarmWaterRecy[Index(i, 0, 2)][Index(j, 0, 2)]; }
// k runs 1..4 while the array starts at 0; k = 0 is refused and does not fall back on the first
// cell. Code that walks `mQ` directly, as `ForEachCopied` does, has to use 0..3.
float& HotWater_Class::q(int k) { return mQ[Index(k, 1, 4)]; }
float HotWater_Class::q(int k) const { return mQ[Index(k, 1, 4)]; }
// Rows 1..12 are the months that `PreSetMonths` writes. Row 0 is filed and copied with them but
// not written there.
float& HotWater_Class::Qm(int m, int k) { return mQm[Index(m, 0, 12)][Index(k, 1, 4)]; }
float HotWater_Class::Qm(int m, int k) const { return mQm[Index(m, 0, 12)][Index(k, 1, 4)]; }
float HotWater_Class::HotWaterEnergy(int i, int j) const { return mHotWaterEnergy[Index(i, 0, 2)][Index(j, 0, 2)]; }

// The sum of the three coefficients gives the circulation loss in `Calc`. The first has further
// uses: it adds to the heat given to the house when `AcumulatorInHeatedSpace` is 1, and to the
// powers of the draw-off sizing.
void HotWater_Class::SetCircLossCoeff(int k, float value) { mCircLossCoeff[Index(k, 1, 3)] = value; }

// ---- filing ----------------------------------------------------------------

void HotWater_Class::store(BinaryWriter& out) const {
    // The order of writes is the file format: `LoadDescription` reads the same fields in the same
    // order and widths with nothing in between to resynchronise on. A field added, dropped or
    // moved here must change there too, and older files need a branch of their own in `load`.
    out.i16(2);
    out.i16(VVC);
    for (float v : {HeatBalanceValue3, HeatBalanceValue4, SummerTemp, WinterTemp, SummerPart, WinterPart, MiddlePart,
                    SummerPartTot, WinterPartTot, SummerFactor, WinterFactor})
        out.f32(v);
    for (std::int16_t v : {AlternativeMenu, DurationOfMaxflow, ShowDetailedInputs, Model}) out.i16(v);
    out.f32(Consume);
    out.i16(ConsumeSort);
    out.f32(ColdWaterTempSummer);
    out.f32(ColdWaterTempWinter);
    out.i16(ColdWaterTempAuto);
    out.f32(HotWaterTemp);
    out.f32(SeasonShare);
    out.i16(SeasonShareEqual);
    out.f32(WeekendShare);
    out.i16(WeekendShareEqual);
    out.f32(NightShare);
    out.i16(NightShareEqual);
    out.f32(VolumeOfAcumulatorAuto);
    out.f32(VolumeOfAcumulator);
    out.f32(StoredValueA);
    out.i16(StoredFlagA);
    out.f32(UA_OfAcumulator);
    out.i16(AcumulatorInHeatedSpace);
    out.f32(MaxFlow);
    out.i16(MaxFlowAuto);
    out.f32(StoredValueB);
    out.f32(HeatToBuildingShare);
    out.f32(UA_ToHeatedZone);
    out.f32(UA_ToUnheatedZone);
    out.f32(HeatBalanceValue2);
    out.i16(ConsumeInclLosses);
    // i runs fastest, so the cells are filed as (0,0), (1,0), (2,0), (0,1) and so on; the readers
    // loop the same way.
    for (int j = 0; j <= 2; ++j)
        for (int i = 0; i <= 2; ++i) out.f32(VarmWaterRecy(i, j));
    out.f32(DimPower);
    out.i16(DimPowerAuto);
    out.i16(Dimensioneringstyp);
    out.f32(StoredValueC);
    for (int k = 1; k <= 4; ++k) out.f32(q(k));
    // Row 0 is filed as well, which makes 13 * 4 = 52 numbers.
    for (int m = 0; m <= 12; ++m)
        for (int k = 1; k <= 4; ++k) out.f32(Qm(m, k));
    out.i16(Distrub_Sort);
    out.f32(StoredValueD);
    out.f32(StoredValueE);
}

void HotWater_Class::load(BinaryReader& in, float stamp, const QVV_Class& qvv, const HotWaterSite& site,
                          UserDialogs* ui) {
    SetDefaults();
    // The stamp picks one of three sources. It can be compared for equality although it is a
    // float, since whole numbers of this size are held exactly. In the last case nothing is read
    // from `in`, so the reader's position stays where it was.
    if (stamp > 201201) {
        LoadDescription(in);
    } else if (stamp == 201201) {
        Load201201(in);
    } else {
        FromSimpleRecord(qvv, site);
    }
    // The derived values and the mirror's texts are not in the file, so they are calculated once
    // the fields stand. `ui` may be null; it is handed on for the message about losses larger than
    // the use.
    Calc(site, ui);
}

// The whole description, as files after 201201 hold it.
void HotWater_Class::LoadDescription(BinaryReader& in) {
    // Read to step past it; the value decides nothing.
    in.i16();  // the section's marker
    VVC = in.i16();
    // Pointers in the order in which `store` writes the values; swapping two of them would swap
    // fields without any error on reading.
    for (float* v : {&HeatBalanceValue3, &HeatBalanceValue4, &SummerTemp, &WinterTemp, &SummerPart, &WinterPart,
                     &MiddlePart, &SummerPartTot, &WinterPartTot, &SummerFactor, &WinterFactor})
        *v = in.f32();
    for (std::int16_t* v : {&AlternativeMenu, &DurationOfMaxflow, &ShowDetailedInputs, &Model}) *v = in.i16();
    Consume = in.f32();
    ConsumeSort = in.i16();
    ColdWaterTempSummer = in.f32();
    ColdWaterTempWinter = in.f32();
    ColdWaterTempAuto = in.i16();
    HotWaterTemp = in.f32();
    SeasonShare = in.f32();
    SeasonShareEqual = in.i16();
    WeekendShare = in.f32();
    WeekendShareEqual = in.i16();
    NightShare = in.f32();
    NightShareEqual = in.i16();
    VolumeOfAcumulatorAuto = in.f32();
    VolumeOfAcumulator = in.f32();
    StoredValueA = in.f32();
    StoredFlagA = in.i16();
    UA_OfAcumulator = in.f32();
    AcumulatorInHeatedSpace = in.i16();
    MaxFlow = in.f32();
    MaxFlowAuto = in.i16();
    StoredValueB = in.f32();
    HeatToBuildingShare = in.f32();
    UA_ToHeatedZone = in.f32();
    UA_ToUnheatedZone = in.f32();
    HeatBalanceValue2 = in.f32();
    ConsumeInclLosses = in.i16();
    for (int j = 0; j <= 2; ++j)
        for (int i = 0; i <= 2; ++i) VarmWaterRecy(i, j) = in.f32();
    DimPower = in.f32();
    DimPowerAuto = in.i16();
    Dimensioneringstyp = in.i16();
    StoredValueC = in.f32();
    for (int k = 1; k <= 4; ++k) q(k) = in.f32();
    for (int m = 0; m <= 12; ++m)
        for (int k = 1; k <= 4; ++k) Qm(m, k) = in.f32();
    Distrub_Sort = in.i16();
    StoredValueD = in.f32();
    StoredValueE = in.f32();
}

// Reads a shorter section whose fields come in another order than in `LoadDescription`. What it
// does not hold stays at the values of `SetDefaults` or gets a fixed value here.
void HotWater_Class::Load201201(BinaryReader& in) {
    // These files held the day share and no marker.
    SummerTemp = WinterTemp = kNotSet;
    ColdWaterTempAuto = in.i16();
    HotWaterTemp = in.f32();
    NightShareEqual = in.i16();
    // The file's day share becomes a night share in percent: 40 by day gives 60 by night.
    NightShare = 100 - in.f32();
    // An even use over the day follows the hours: the night part has 14 of the 24, which is 58.33
    // %.
    if (NightShareEqual == 1) NightShare = 1400.0f / 24;
    // This flag and the share after it have to be read to keep the reader in step with the file,
    // even though the even season set further down replaces both.
    SeasonShareEqual = in.i16();
    SeasonShare = in.f32();
    if (SeasonShareEqual == 1) SeasonShare = 50;
    WeekendShareEqual = 1;
    SeasonShareEqual = 1;
    SeasonShare = 50;
    SummerTemp = 14;
    WinterTemp = 0;
    Distrub_Sort = 0;
    // Two days of seven, 28.57 % of the week's use.
    WeekendShare = 200.0f / 7;
    VolumeOfAcumulator = in.f32();
    UA_OfAcumulator = in.f32();
    AcumulatorInHeatedSpace = in.i16();
    MaxFlow = in.f32();
    StoredValueB = in.f32();
    HeatToBuildingShare = in.f32();
    UA_ToHeatedZone = in.f32();
    UA_ToUnheatedZone = in.f32();
    ConsumeInclLosses = in.i16();
    DimPower = in.f32();
    DimPowerAuto = in.i16();
    for (int j = 0; j <= 2; ++j)
        for (int i = 0; i <= 2; ++i) VarmWaterRecy(i, j) = in.f32();
    Dimensioneringstyp = in.i16();
    StoredValueC = in.f32();
}

void HotWater_Class::FromSimpleRecord(const QVV_Class& qvv, const HotWaterSite& site) {
    // Older projects hold only the simple record; the description follows from it.
    Model = 1;
    SummerTemp = WinterTemp = kNotSet;
    Consume = qvv.Ene(0);
    ConsumeSort = 1;
    ColdWaterTempSummer = ColdWaterTempWinter = qvv.ColdWaterTemp;
    ColdWaterTempAuto = 1;
    HotWaterTemp = qvv.HotWaterTemp;
    NightShareEqual = 1;
    // The night's part of the energy in percent: 1000 in all and 400 at night give 40. Without
    // energy to divide by, the share follows the 14 night hours.
    NightShare = qvv.Ene(0) > 0.0001f ? 100 * qvv.Ene(2) / qvv.Ene(0) : 1400.0f / 24;
    SeasonShare = 50;
    WeekendShare = 200.0f / 7;
    SeasonShareEqual = WeekendShareEqual = 1;
    VolumeOfAcumulator = 0;
    UA_OfAcumulator = 0;
    AcumulatorInHeatedSpace = 1;
    Distrub_Sort = 0;
    // Set here because the flow below needs it before `Calc` has run. `Calc` arrives at the same
    // rise, as the summer and winter cold-water temperatures were just made equal.
    mTempRise = qvv.HotWaterTemp - qvv.ColdWaterTemp;
    StoredValueB = 15;
    UA_ToHeatedZone = UA_ToUnheatedZone = 0;
    // The record's power per m² becomes kW for the building: 50 W/m² on 200 m² gives 10 kW. The
    // flow below goes back from that power: 10 kW over 50 K is 10 / 50 / 4.181 * 60 = 2.87 litres
    // a minute.
    DimPower = site.Bv_Totalyta() * qvv.Eff(0) / 1000;
    // No flow follows from a record without a temperature rise.
    MaxFlow = std::fabs(mTempRise) > 0.01f ? static_cast<float>(DimPower / mTempRise / kSpecificHeat * 60) : 0;
    DimPowerAuto = 1;
    ConsumeInclLosses = 1;
    HeatToBuildingShare = 0;
    mVarmWaterRecy = {};
    // Kind 4 is sized by `AccumulatorSizing`; with the volume of 0 set above, that takes its
    // branch for no accumulator.
    Dimensioneringstyp = 4;
    StoredValueC = 0;
}

template <typename Visit>
void HotWater_Class::ForEachCopied(const HotWater_Class& o, Visit visit) {
    // One list of field pairs serves both `CopyOf` and `CopyOfCheck`, so a field added here is
    // copied and compared alike, while one left out is neither. Working tables and the mirror are
    // not in the list; they stay the target's own until its next calculation.
    visit(VVC, o.VVC);
    visit(HeatBalanceValue3, o.HeatBalanceValue3);
    visit(HeatBalanceValue4, o.HeatBalanceValue4);
    visit(SummerTemp, o.SummerTemp);
    visit(WinterTemp, o.WinterTemp);
    visit(SummerPart, o.SummerPart);
    visit(WinterPart, o.WinterPart);
    visit(MiddlePart, o.MiddlePart);
    visit(SummerPartTot, o.SummerPartTot);
    visit(WinterPartTot, o.WinterPartTot);
    visit(AlternativeMenu, o.AlternativeMenu);
    visit(DurationOfMaxflow, o.DurationOfMaxflow);
    visit(ShowDetailedInputs, o.ShowDetailedInputs);
    visit(Model, o.Model);
    visit(Consume, o.Consume);
    visit(ConsumeSort, o.ConsumeSort);
    visit(ColdWaterTempSummer, o.ColdWaterTempSummer);
    visit(ColdWaterTempWinter, o.ColdWaterTempWinter);
    visit(ColdWaterTempAuto, o.ColdWaterTempAuto);
    visit(HotWaterTemp, o.HotWaterTemp);
    visit(SeasonShare, o.SeasonShare);
    visit(SeasonShareEqual, o.SeasonShareEqual);
    visit(WeekendShare, o.WeekendShare);
    visit(WeekendShareEqual, o.WeekendShareEqual);
    visit(NightShare, o.NightShare);
    visit(NightShareEqual, o.NightShareEqual);
    visit(VolumeOfAcumulatorAuto, o.VolumeOfAcumulatorAuto);
    visit(VolumeOfAcumulator, o.VolumeOfAcumulator);
    visit(StoredValueA, o.StoredValueA);
    visit(StoredFlagA, o.StoredFlagA);
    visit(UA_OfAcumulator, o.UA_OfAcumulator);
    visit(AcumulatorInHeatedSpace, o.AcumulatorInHeatedSpace);
    visit(MaxFlow, o.MaxFlow);
    visit(MaxFlowAuto, o.MaxFlowAuto);
    visit(StoredValueB, o.StoredValueB);
    visit(HeatToBuildingShare, o.HeatToBuildingShare);
    visit(UA_ToHeatedZone, o.UA_ToHeatedZone);
    visit(UA_ToUnheatedZone, o.UA_ToUnheatedZone);
    visit(HeatBalanceValue2, o.HeatBalanceValue2);
    visit(ConsumeInclLosses, o.ConsumeInclLosses);
    for (int j = 0; j <= 2; ++j)
        for (int i = 0; i <= 2; ++i) visit(mVarmWaterRecy[i][j], o.mVarmWaterRecy[i][j]);
    visit(DimPower, o.DimPower);
    visit(DimPowerAuto, o.DimPowerAuto);
    visit(Dimensioneringstyp, o.Dimensioneringstyp);
    visit(StoredValueC, o.StoredValueC);
    for (std::size_t k = 0; k < 4; ++k) visit(mQ[k], o.mQ[k]);
    for (std::size_t m = 0; m <= 12; ++m)
        for (std::size_t k = 0; k < 4; ++k) visit(mQm[m][k], o.mQm[m][k]);
    visit(Distrub_Sort, o.Distrub_Sort);
    visit(StoredValueD, o.StoredValueD);
    visit(StoredValueE, o.StoredValueE);
}

void HotWater_Class::CopyOf(const HotWater_Class& other) {
    if (&other == this) return;
    ForEachCopied(other, [](auto& mine, const auto& theirs) { mine = theirs; });
}

// Compares and copies in one pass and returns true when at least one listed field differed. After
// the call the listed fields hold the other's values either way.
bool HotWater_Class::CopyOfCheck(const HotWater_Class& other) {
    if (&other == this) return false;
    bool changed = false;
    ForEachCopied(other, [&changed](auto& mine, const auto& theirs) {
        // A value that is no number differs from everything, itself included, so it reports a
        // change on each call.
        if (mine != theirs) {
            changed = true;
            mine = theirs;
        }
    });
    return changed;
}

// ---- calculation -------------------------------------------------------------

void HotWater_Class::GetSommerPart(const HotWaterSite& site) {
    // A limit that is no number counts as not set.
    if (SummerTemp == kNotSet || WinterTemp == kNotSet || std::isnan(SummerTemp) || std::isnan(WinterTemp)) {
        // Just the two totals are set here; the other season values keep what they had.
        SummerPartTot = WinterPartTot = 0.5f;
        return;
    }
    // Keeps the class lookups inside the tables: 49 °C is class 98, and the neighbour class 99
    // used below still exists. The limited value is written back to the field, so it is also what
    // gets filed.
    SummerTemp = std::clamp(SummerTemp, -49.0f, 49.0f);
    WinterTemp = std::clamp(WinterTemp, -49.0f, 49.0f);
    {
        // The limit in half-degree classes; f is what is left between the limit and the class. For
        // a limit of 14 °C, c is 28 and f is 0, so no correction applies: with 70 % of the year up
        // to class 28 the summer part is 0.3.
        const int c = static_cast<int>(-Int(-2.0 * SummerTemp));
        const double f = 2.0 * SummerTemp - c;
        double part = 1 - site.Kv_CumPartOfYear(0, c) / 100.0;
        if (f < 0) part -= site.Kv_ClassPartOfYear(0, c) / 100.0 * f;
        if (f > 0) part -= site.Kv_ClassPartOfYear(0, c + 1) / 100.0 * f;
        SummerPart = static_cast<float>(part);
    }
    {
        const int c = static_cast<int>(-Int(-2.0 * WinterTemp));
        const double f = 2.0 * WinterTemp - c;
        double part = site.Kv_CumPartOfYear(0, c) / 100.0;
        if (f < 0) part += site.Kv_ClassPartOfYear(0, c + 1) / 100.0 * f;
        if (f > 0) part += site.Kv_ClassPartOfYear(0, c) / 100.0 * f;
        WinterPart = static_cast<float>(part);
    }
    // The time between the limits is split evenly between the seasons, so the two totals add up to
    // 1. With a winter part of 0.4 and a summer part of 0.3 the middle is 0.3, which makes the
    // totals 0.55 and 0.45.
    MiddlePart = 1 - SummerPart - WinterPart;
    SeasonShareRest = 100 - SeasonShare;
    SummerPartTot = MiddlePart / 2 + SummerPart;
    // A season that takes practically no time gets a large fixed factor in place of a division by
    // zero.
    SummerFactor = SummerPartTot > 0.0001f ? 1 / SummerPartTot : 1000000.0f;
    WinterPartTot = MiddlePart / 2 + WinterPart;
    WinterFactor = WinterPartTot > 0.0001f ? 1 / WinterPartTot : 1000000.0f;
}

// The factor of outdoor temperature t: winter's up to `WinterTemp`, summer's from `SummerTemp`,
// and a straight line between. With limits 0 and 14 °C, t = 3.5 gives f = 10.5 / 14 = 0.75, three
// quarters winter. When the limits are equal or crossed, one of the first two tests catches t, so
// the division does not meet a zero span.
float HotWater_Class::PartOfFactor(double t, int i, int j) const {
    if (t <= WinterTemp) return mPartOfFactors[1][i][j];
    if (t >= SummerTemp) return mPartOfFactors[2][i][j];
    const double f = (SummerTemp - t) / (SummerTemp - WinterTemp);
    return static_cast<float>(f * mPartOfFactors[1][i][j] + (1 - f) * mPartOfFactors[2][i][j]);
}

void HotWater_Class::GetConsume(const HotWaterSite& site, UserDialogs* ui) {
    auto& total = mHotWaterEnergy[0][0];
    // The circulation loss is a power [W] that runs all year: as energy
    // beside the yearly use it counts in kWh per year.
    const float lossYear = mCirculationLoss * 8760.0f / 1000.0f;
    switch (ConsumeSort) {
    case 0:
        // A volume in m³ times kWh per m³: 100 m³ heated by 50 K holds about 5807 kWh.
        mYearEnergy = Consume * mEnergyPerVolume;
        mYearVolumeTotal = Consume;
        // The year's total is the energy itself: no losses are reckoned in this unit.
        total = mYearEnergy;
        break;
    case 1:
    case 2:
    case 3:
        // Brings the three energy units to kWh a year: 25 per m² on 200 m², 5000 as it stands and
        // 5 thousands all give 5000.
        mYearEnergy = ConsumeSort == 1 ? site.Bv_Totalyta() * Consume : ConsumeSort == 2 ? Consume : Consume * 1000;
        // With the accumulator in heated space the loss is taken out of the given figure,
        // otherwise it is added on top of it. A loss of 100 W is 876 kWh a year, so 5000 becomes
        // 4124 in the first case and a total of 5876 in the second. `MinskaUA` just tells the user
        // that the loss is the larger; the subtraction follows regardless.
        if (AcumulatorInHeatedSpace == 1) {
            if (mYearEnergy < lossYear) MinskaUA(ui, site);
            mYearEnergy -= lossYear;
            total = mYearEnergy;
        } else {
            total = mYearEnergy + lossYear;
        }
        // Without a temperature rise no volume carries the energy.
        mYearVolumeTotal = mTempRise > 0.01f ? mYearEnergy * mVolumePerEnergy : 0;
        break;
    case 4:
        mYearVolumeTotal = Consume / 3;
        mYearEnergy = mYearVolumeTotal * mEnergyPerVolume;
        total = mYearEnergy + lossYear;
        break;
    default:
        // An unknown kind leaves energy, volume and the texts of the last calculation standing.
        return;
    }
    mMirror.HeatBalance_LossIncl.visible = ConsumeSort >= 1 && ConsumeSort <= 3;
    mMirror.DescriptionOfConsume.text =
        FilledText(site.Text(10737, "Detta motsvarar totalt för varmvatten %1 kWh/m².år värme"),
                   {Fmt(mYearEnergy * PerArea(site), "0", site.DecimalSign())});
}

// The steps depend on each other in this order: season parts, temperature rise, circulation loss,
// yearly energy, class powers and then the sizing. Values that a step leaves alone survive from
// the call before, so moving a step can make it read old numbers.
void HotWater_Class::Calc(const HotWaterSite& site, UserDialogs* ui) {
    const char ds = site.DecimalSign();
    const double perArea = PerArea(site);
    auto& m = mMirror;

    // 1
    GetSommerPart(site);
    EditorOpened = 0;
    // Sets the design flow and the text about apartments or tapping points, which the flow
    // proposal just below and `ShowSizing` use.
    SelTappStällen(site);
    // The stored and circulating water is taken at the hot-water temperature.
    mCircTemp = HotWaterTemp;
    // 2
    if (DimPowerAuto == 1 && MaxFlowAuto == 1)
        m.MaxFlow.text = Fmt(site.Pl_BuildingType(0) == 2 ? mDesignFlow : 10.0, "0.0", ds);
    // 3
    mColdWaterTempMean = (ColdWaterTempSummer + ColdWaterTempWinter) / 2;
    // The rise over the mean of the two cold-water temperatures: 12 and 4 °C give 8, and hot water
    // of 58 °C gives 50 K.
    mTempRise = HotWaterTemp - mColdWaterTempMean;
    mHeatToHousePower = 0;
    bool heats = false;
    if (mTempRise > 0.01f) {
        // For a rise of 50 K: 4.181 * 50 = 209.05 kW per l/s. The division by 3.6 turns this into
        // kWh per m³, 58.07, since a cubic metre is 1000 litres and an hour 3600 seconds.
        mPowerPerFlow = static_cast<float>(kSpecificHeat * mTempRise);
        mEnergyPerVolume = static_cast<float>(kSpecificHeat * mTempRise / 3.6);
        mVolumePerEnergy = 1 / mEnergyPerVolume;
        // Counts the losses that end up in the heated zone, in W/K. 4 W/K at a rise of 50 K gives
        // 0.2 kW after the division by 1000.
        mHeatToHouseCoeff = UA_ToHeatedZone + (AcumulatorInHeatedSpace == 1 ? mCircLossCoeff[0] : 0);
        if (mHeatToHouseCoeff > 0.01f) {
            mHeatToHousePower = mTempRise * mHeatToHouseCoeff / 1000;
            heats = true;
        }
    } else {
        // Without a rise water carries no heat. The inverse gets a very large number where a
        // division by zero would stand, and `GetConsume` tests the rise with the same limit before
        // it uses that number.
        mPowerPerFlow = 0;
        mEnergyPerVolume = 0;
        mVolumePerEnergy = 1e10f;
    }
    m.HeatBalanceRes.text =
        heats ? FilledText(site.Text(10738, "Varmvattnet ger %1 värme till byggnaden_"), {ShowPower(mHeatToHousePower, ds)})
              : site.Text(10739, "Varmvattnet ger inget tillskott till värme i byggnadszonen_");
    // 4, 5
    mCirculationLoss = (mCircTemp - 20) * (mCircLossCoeff[0] + mCircLossCoeff[1] + mCircLossCoeff[2]);
    // Needs both the energy per volume and the circulation loss from above. At 55 °C with
    // coefficients summing to 3 W/K that loss is 35 * 3 = 105 W, which `GetConsume` counts as
    // 919.8 kWh a year.
    GetConsume(site, ui);
    // A volume this small counts as no accumulator. It is set to exactly 0 because the sizing
    // compares it with 0, and an accumulator that is not there has no loss either.
    if (VolumeOfAcumulator < 0.0000001f) {
        VolumeOfAcumulator = 0;
        UA_OfAcumulator = 0;
    }
    for (std::size_t p = 0; p < 4; ++p)
        mDistrubMaxEnergy[p] = static_cast<float>(mDistrubMaxC[p] * mYearEnergy * perArea);
    // The same factors as energy in kWh per m², which `Draw_Distrub` shows when it does not show
    // percentages.
    for (std::size_t a = 0; a < 3; ++a)
        for (std::size_t b = 0; b < 3; ++b)
            for (std::size_t c = 0; c < 3; ++c)
                mDistrubEnergy[a][b][c] = static_cast<float>(mDistrubFactorsC[a][b][c] * mYearEnergy * perArea);
    // 6
    YearEnergyTotal = mYearEnergy;
    // Mean power in W per m²: 8760 hours and 1000 W per kW leave the divisor 8.76, so 43.8 kWh/m²
    // is 5 W/m².
    MeanPower = static_cast<float>(mYearEnergy * perArea / 8.76);
    ClassPowers(site);
    const HotWaterSizing z = DrawOffSizing(site);
    ShowSizing(site, z);
}

// The class powers and run times, scaled to the year's energy.
void HotWater_Class::ClassPowers(const HotWaterSite& site) {
    const double perArea = PerArea(site);
    // 7
    double S = 0;
    for (int n = kLowestClass; n <= kHighestClass; ++n) {
        const std::size_t x = ClassIndex(n);
        for (int i = 1; i <= 2; ++i)
            for (int j = 1; j <= 2; ++j) {
                // A first estimate, the year's mean power times the season's factor for this part
                // of week and day. The correction after the loop makes the sum fit the year's
                // energy.
                mAveragePower[i][j][x] = PartOfFactor(n / 2.0, i, j) * MeanPower;
                // The class's day or night hours are divided by the week's parts: of 70 hours, 5/7
                // or 50 fall on workdays and 20 on the weekend.
                mRunTime[i][j][x] = mTimeShares[1][static_cast<std::size_t>(i - 1)] * site.Kv_ClassHours(j, n);
                S += static_cast<double>(mAveragePower[i][j][x]) * mRunTime[i][j][x];
            }
        for (int j = 1; j <= 2; ++j) mAveragePower[0][j][x] = mAveragePower[1][j][x] + mAveragePower[2][j][x];
        for (int i = 1; i <= 2; ++i) mAveragePower[i][0][x] = mAveragePower[i][1][x] + mAveragePower[i][2][x];
        mRunTime[0][1][x] = site.Kv_ClassHours(1, n);
        mRunTime[0][2][x] = site.Kv_ClassHours(2, n);
        mRunTime[1][0][x] = site.Kv_ClassHours(0, n) * mTimeShares[1][0];
        mRunTime[2][0][x] = site.Kv_ClassHours(0, n) * mTimeShares[1][1];
    }
    // 8
    if (S > 0) {
        // The energy wanted over the energy the estimate gave, in Wh per m². With 43.8 kWh/m²
        // wanted and S = 40000, F is 43800 / 40000 = 1.095. Without any class hours S is 0, and
        // the estimate is kept as it is.
        const double F = mYearEnergy * perArea / S * 1000;
        for (auto& row : mAveragePower)
            if (&row != &mAveragePower[0])
                for (std::size_t j = 1; j <= 2; ++j)
                    for (float& v : row[j]) v = static_cast<float>(v * F);
    }
}

// The lowest power, the largest draw-off and the sized power.
HotWater_Class::HotWaterSizing HotWater_Class::DrawOffSizing(const HotWaterSite& site) {
    const char ds = site.DecimalSign();
    auto& m = mMirror;
    // 9
    const double T = mCircTemp;
    const double Tc = mColdWaterTempMean;
    const double V = VolumeOfAcumulator;
    // The loss in kW towards surroundings of 20 °C: water of 55 °C and 2 W/K lose 0.07 kW.
    const double accLoss = (T - 20) * mCircLossCoeff[0] / 1000;
    {
        // The year's mean power in kW. The four products pair one of the peak factors 0 and 3 with
        // one of 1 and 4, and a factor of 0.5 leaves the mean unchanged. With 8760 kWh, M is 1; if
        // factor 0 is 0.6 and the others 0.5, the largest product is 1.2 kW, and the accumulator's
        // loss comes on top.
        const double M = mYearEnergy / 8760.0;
        const auto& pf = mPeakFactors;
        const double P1 = M * pf[0] / 0.5 * pf[1] / 0.5, P2 = M * pf[3] / 0.5 * pf[1] / 0.5;
        const double P3 = M * pf[0] / 0.5 * pf[4] / 0.5, P4 = M * pf[3] / 0.5 * pf[4] / 0.5;
        mLowestPower = static_cast<float>(std::max({P1, P2, P3, P4}) + accLoss);
    }
    // 10
    mMaxFlowPerSecond = MaxFlow / 60;
    // The power needed to heat the largest flow as it runs: 12 l/min is 0.2 l/s, which at a rise
    // of 50 K takes 41.81 kW plus the loss.
    mMaxFlowPower = static_cast<float>(mMaxFlowPerSecond * mPowerPerFlow + accLoss);
    mMaxFlowSeconds = DurationOfMaxflow * 60.0f;
    // The duration is given in minutes: 10 minutes are 600 s, and at 0.2 l/s that draws 120
    // litres.
    mDrawOffVolume = mMaxFlowSeconds * mMaxFlowPerSecond;
    const double D = mDrawOffVolume;
    // Cubic metres a year to litres an hour: 87.6 m³ gives 10 l/h, and so a day's volume of 240
    // litres below.
    mMeanFlowPerHour = static_cast<float>(mYearVolumeTotal / 8.76);
    mMeanFlowPerSecond = mMeanFlowPerHour / 3600;
    // A day's mean volume, and the mean flow of the rest of the day after
    // the largest draw-off.
    mDayVolume = mMeanFlowPerHour * 24;
    // With 240 litres a day, of which 120 go in a peak of 600 s, the rest is 120 / 85800 = 0.0014
    // l/s. If the peak takes the whole day or its whole volume, nothing is left and the flow is 0.
    mMinFlow = (mDayVolume > D && mMaxFlowSeconds < 86400)
                   ? static_cast<float>((mDayVolume - D) / (86400 - mMaxFlowSeconds))
                   : 0;
    m.ShowAverageFlow.text = FilledText(site.Text(10740, "(%1m³/år) medelflödet över året är %2l/h eller %3"),
                                        {Fmt(mYearVolumeTotal, "0", ds), Fmt(mMeanFlowPerHour, "0.0", ds),
                                         WaterFlow(mMeanFlowPerSecond * 60.0, ds)});
    // 11
    if (std::fabs(mLowestPower) > 0.0001f) mRecoveryTime = mMaxFlowSeconds * mMaxFlowPower / mLowestPower;
    // 12
    auto tankTime = [V](double flow) { return flow > 0 ? static_cast<float>(V / flow) : 1e8f; };
    // Seconds that the accumulator lasts at a flow. Without a flow the helper gives 1e8 s, so the
    // comparisons and hours below get a large number where a division by zero would stand.
    mTankTimeMean = tankTime(mMeanFlowPerSecond);
    mTankTimeMax = tankTime(mMaxFlowPerSecond);
    mTankTimeMin = tankTime(mMinFlow);
    mTankHoursMean = mTankTimeMean / 3600;
    mTankHoursMax = mTankTimeMax / 3600;
    mTankHoursMin = mTankTimeMin / 3600;
    // 13
    if (mMaxFlowSeconds < 0.01f || mMaxFlowSeconds > mTankTimeMean) {
        // Without a draw-off time, or when the peak lasts longer than the accumulator does at the
        // mean flow, storage is not counted on and the full peak power is taken.
        mSizedPower = mMaxFlowPower;
    } else if (mMaxFlowSeconds > mTankTimeMax) {
        // The peak empties the accumulator. The stored part of its energy counts at the lowest
        // power and the rest at the peak power: a peak of 120 litres with 60 stored, at 40 and 2
        // kW, gives (40 + 2) / 2 = 21 kW.
        const double Ed = (T - Tc) * D * kSpecificHeat;
        const double Et = (T - Tc) * V * kSpecificHeat;
        // Without a draw-off energy the maximum flow decides.
        mSizedPower = Ed != 0 ? static_cast<float>(((Ed - Et) * mMaxFlowPower + Et * mLowestPower) / Ed)
                              : mMaxFlowPower;
    } else if (D > V) {
        mSizedPower = mMaxFlowPower;
    } else if (V > 0 && mRecoveryTime != 0) {
        // The temperature of the accumulator after the peak, refilled with cold water. Of 200
        // litres at 55 °C, 120 replaced at 5 °C leave 80 * 55 + 120 * 5 = 5000, over 200 litres 25
        // °C. The power then has to bring it back to T within the recovery time.
        const double Tm = ((V - D) * T + Tc * D) / V;
        mSizedPower = static_cast<float>((T - Tm) * V * kSpecificHeat / mRecoveryTime + (T - Tc) * mCircLossCoeff[0] / 1000);
    } else {
        mSizedPower = mMaxFlowPower;
    }
    m.LowestPowerCaption.text = FilledText(site.Text(10741, "Minsta möjliga effekt är %1"), {ShowPower(mLowestPower, ds)});
    // Passes on the volume as it was for this sizing; kind 5 in `ShowSizing` goes on to write a
    // new one to the field. The values must stand in the order of the struct's members.
    return {T, Tc, V, accLoss, D};
}

// The sizing by the chosen kind and what the editor shows of it.
void HotWater_Class::ShowSizing(const HotWaterSite& site, const HotWaterSizing& z) {
    const char ds = site.DecimalSign();
    auto& m = mMirror;
    const double T = z.T, Tc = z.Tc, V = z.V, accLoss = z.accLoss, D = z.D;
    // 14
    m.DimPowerAuto.visible = true;
    m.DimPower.visible = true;
    // Group A stands for the accumulator's result texts, group B for the controls of the peak's
    // duration. They are set in the branches and applied together at the end, so a branch that
    // sets neither hides both.
    bool groupA = false, groupB = false;
    // A proposed flow as shown (FlowC), then to three significant digits.
    auto flowNumber = [](double flow) { return std::isfinite(flow) ? Val(FlowC(flow, '.')) : 0.0; };
    // With detailed inputs the chosen kind decides what is given and what follows from it; without
    // them the accumulator sizing is used.
    if (ShowDetailedInputs == 1) {
        const double flowPower = MaxFlow * mTempRise * kSpecificHeat / 60;
        const double rise = mTempRise * kSpecificHeat;
        switch (Dimensioneringstyp) {
        case 0:
            // For the kinds without an accumulator, automatic means that the power follows from
            // the flow, and otherwise the typed power leads and a flow is proposed. 41.81 kW at 50
            // K gives back 41.81 / 209.05 * 60 = 12 l/min.
            if (DimPowerAuto == 1) {
                m.DimPower.visible = false;
                m.DimPower.text = PowerC(flowPower, ds);
            } else {
                mSizedPower = DimPower;
                m.MaxFlow.text = Global::FormatSignificant(rise != 0 ? flowNumber(DimPower / rise * 60) : 0, 3, ds);
                m.DimPower.visible = true;
            }
            break;
        case 1:
        case 2:
        case 3: {
            const int L = Dimensioneringstyp;
            if (DimPowerAuto == 1) {
                m.DimPower.visible = false;
                // A copy, because `ConvertFlowSteps` changes its argument.
                double x = flowPower;
                const auto p = ConvertFlowSteps(x, 0, L);
                // The conversion yields no value for levels outside 1..3; here L is within them,
                // and 0 is the fallback.
                const double power = p.value_or(0);
                m.DimPower.text =
                    Global::FormatSignificant(std::isfinite(power) ? Val(PowerC(power, '.')) : 0.0, 3, ds);
            } else {
                mSizedPower = DimPower;
                double x = mSizedPower;
                const auto p = ConvertFlowSteps(x, 1, L);
                // Takes the value that the conversion left in x, which is the one before its last
                // step. With one level that is the typed power itself.
                mSizedPower = static_cast<float>(x);
                m.MaxFlow.text =
                    Global::FormatSignificant(rise != 0 ? flowNumber(p.value_or(0) / rise * 60) : 0, 3, ds);
                m.DimPower.visible = true;
            }
            break;
        }
        case 4:
            AccumulatorSizing(site);
            groupA = true;
            // The duration of the peak matters just when there is a volume to bridge it.
            groupB = V != 0;
            m.DimPower.visible = DimPowerAuto == 0;
            break;
        case 5: {
            m.DimPowerAuto.value = 1;
            m.DimPowerAuto.visible = false;
            // Kind 5 works the other way round: the power is given and the volume follows. The
            // loss is taken off first, as that part of the power does not heat new water.
            mSizedPower = static_cast<float>(DimPower - accLoss);
            const double Ed = (T - Tc) * D * kSpecificHeat;
            // The time to heat the peak's water. 120 litres by 50 K are 25086 kJ, which 20.905 kW
            // deliver in 1200 s. In that time the peak flow of 0.2 l/s would draw 240 litres, so
            // 240 - 120 = 120 litres are to be stored. Too small a power gets a practically
            // endless time and so a very large volume.
            const double th = mSizedPower > 0.0001f ? Ed / mSizedPower : 1e20;
            const double Vc = th * mMaxFlowPerSecond;
            // Overwrites the volume field, so the next calculation starts from this result.
            VolumeOfAcumulator = Vc > D ? static_cast<float>(Vc - D) : 0;
            m.VolumeOfAcumulator.visible = false;
            m.VolumeOfAcumulator.text = Fmt(VolumeOfAcumulator, "0", ds);
            groupA = groupB = true;
            break;
        }
        default:
            m.VolumeOfAcumulator.text = Fmt(V, "0", ds);
            break;
        }
    } else {
        AccumulatorSizing(site);
        // The text names the apartments or tapping points behind the proposed flow, so it is shown
        // just when the flow is automatic.
        if (MaxFlowAuto == 1) {
            m.DurationOfMaxflowConsequence.visible = true;
            mFlowConsequenceText = FilledText(site.Text(10742, "Baserat på att byggnaden har %1"), {mTappingText});
        } else {
            m.DurationOfMaxflowConsequence.visible = false;
        }
        m.DimPower.visible = DimPowerAuto == 0;
    }
    // 15
    m.MaxFlowConsequence.text = mFlowConsequenceText;
    // The two controls take the texts made during the sizing; setting them here, after all
    // branches, means that a branch has just to change the member.
    m.DurationOfMaxflowConsequence.text = mPowerConsequenceText;
    m.ShowAckTime.visible = m.ShowDimPw.visible = m.ShowResult.visible = groupA;
    m.DurationOfMaxflowDescription.visible = m.DurationOfMaxflow.visible = m.DurationOfMaxflowSort.visible = groupB;
    // 16
    if (std::fabs(mSizedPower) > 0.00001f)
        mMinutesPerHour = static_cast<float>(mHotWaterEnergy[0][0] / 8760.0 / mSizedPower * 60);
    // The share of the hour that the sized power has to run: a yearly total of 8760 kWh is 1 kW on
    // average, and at 20 kW that takes 3 minutes. With a sized power near 0 the minutes of the
    // last calculation are shown.
    m.ShowResult.text = FilledText(site.Text(10743, "Varmvattenberedning går %1 minuter per timma i genomsnitt"),
                                   {Fmt(mMinutesPerHour, "0.0", ds)});
}

void HotWater_Class::AccumulatorSizing(const HotWaterSite& site) {
    const char ds = site.DecimalSign();
    auto& m = mMirror;
    const double T = mCircTemp;
    const double Tc = mColdWaterTempMean;
    const double V = VolumeOfAcumulator;
    const double D = mDrawOffVolume;
    const std::string title = site.Text(10744, "Dimensionerande effekt för ackumulatorvärme är");
    // 1
    if (V == 0) {
        // Without a volume the power from `DrawOffSizing` stands, and the method ends before the
        // formulas for a tank.
        mPowerConsequenceText = FilledText(site.Text(10745, "Dimensionerad effekt %1"), {ShowPower(mMaxFlowPower, ds)});
        m.ShowAckTime.text = site.Text(10746, "Ingen ackumulering");
        m.ShowDimPw.text = title + " " + ShowPower(mSizedPower, ds);
        m.DimPower.text = Fmt(mSizedPower, "0.0", ds);
        return;
    }
    // 2
    mPowerConsequenceText =
        FilledText(site.Text(10747, "Utan ackumulatortank skulle det behövas en dimensionerad effekt på %1"),
                   {ShowPower(mMaxFlowPower, ds)});
    // A smallest flow that keeps the two divisions below from meeting zero. It is stored in the
    // member, so it holds until the next sizing sets the flow again.
    if (mMaxFlowPerSecond < 0.001f) mMaxFlowPerSecond = 0.001f;
    // 3
    const double Ed = (T - Tc) * D * kSpecificHeat;
    // The time available is the peak plus the time that the stored volume lasts at the peak flow.
    // 120 litres drawn and 120 stored at 0.2 l/s give 1200 s, and 25086 kJ over that is 20.9 kW,
    // the reverse of the calculation in kind 5.
    const double Ttot = D / mMaxFlowPerSecond + V / mMaxFlowPerSecond;
    double sized = Ttot > 0.0001 ? Ed / Ttot : 1e20;
    // Storage may bring the power down to the lowest one but no further, since the year's use has
    // to be covered on average as well.
    if (sized < mLowestPower) sized = mLowestPower;
    sized += (T - 20) * mCircLossCoeff[0] / 1000;
    mSizedPower = static_cast<float>(sized);
    // 4
    std::string ack =
        FilledText(site.Text(10748, "Ackumulatortanken räcker i %1 timmar vid medelflöde och %2 timmar vid maxflöde"),
                   {Fmt(mTankHoursMean, "0.0", ds), Fmt(mTankHoursMax, "0.0", ds)});
    // The smallest flow is told when something is left of the day after the peak and the
    // accumulator lasts at most a year. Without such a flow the 1e8 s from `DrawOffSizing` are
    // 27778 hours, which keeps the sentence out.
    if (D < mDayVolume && mTankHoursMin <= 8760)
        ack += FilledText(site.Text(10749, " och %1 timmar vid minflöde_ (%2)"),
                          {Fmt(mTankHoursMin, "0.0", ds), WaterFlow(mMinFlow * 60.0, ds)});
    m.ShowAckTime.text = ack;
    if (D < mDayVolume) {
        m.DurationOfMaxflow.backColour = 0xFFFFFF;
        m.DurationOfMaxflow.foreColour = 0;
    }
    // 5
    if (m.DimPowerAuto.value != 1) {
        m.ShowDimPw.text = title + " " + ShowPower(mSizedPower, ds);
        m.DimPower.text = Fmt(mSizedPower, "0.0", ds);
    } else {
        m.ShowDimPw.text = title + " " + ShowPower(DimPower, ds);
    }
}

void HotWater_Class::CalcAndUpdate(HotWaterEditorView& form, const HotWaterSite& site, UserDialogs* ui) {
    // Has to come first: the calculation sets just part of the controls, depending on its
    // branches, and the whole mirror is written back afterwards. Without the reading, old states
    // would overwrite what the editor shows now.
    form.ReadControls(mMirror);
    Calc(site, ui);
    form.WriteControls(mMirror);
    // The diagrams are drawn after the calculation because they use its results, such as the
    // circulation loss and the class powers.
    form.ShowWatertempgraph(Draw_WaterTemp(&site));
    std::array<std::string, 2> captions;
    const HotWaterDiagram losses = Draw_Lossis(site, form.UA_OfAcumulatorToHeatedSpace(), captions);
    form.SetAdditional_Loss_from_ack(0, captions[0]);
    form.SetAdditional_Loss_from_ack(1, captions[1]);
    form.ShowLossisgraph(losses);
    form.ShowDistrub_graph(Draw_Distrub(&site));
}

void HotWater_Class::GetDistrub(HotWaterEditorView* form) {
    // The parts of time by season (winter, summer), week (five and two days of seven) and day (10
    // and 14 hours of 24). `ClassPowers` uses the week's row for its run times, and the loop below
    // sets the use against all three. `form` may be null, in which case just the fields change.
    mTimeShares = {{{WinterPartTot, SummerPartTot}, {5.0f / 7, 2.0f / 7}, {10.0f / 24, 14.0f / 24}}};
    // The shares are fractions 0..1 here.
    if (NightShareEqual == 1) {
        NightShare = 14.0f / 24;
        if (form) form->SetDistributionOverTime(2, NightShare);
    }
    if (WeekendShareEqual == 1) {
        WeekendShare = 2.0f / 7;
        if (form) form->SetDistributionOverTime(1, WeekendShare);
    }
    if (SeasonShareEqual == 1) {
        // An even season uses water in step with time, so the share is summer's part of the year
        // and is not fixed at one half.
        SeasonShare = SummerPartTot;
        if (form) form->SetDistributionOverTime(0, SeasonShare);
    }
    // In these rows 0 is the undivided whole, 1 the rest and 2 the share itself. With half the use
    // in summer, 2/7 at weekends and 0.4 at night, summer weekend nights get 0.5 * 2/7 * 0.4 =
    // 0.057 of the year.
    const std::array<float, 3> s = {1, 1 - SeasonShare, SeasonShare};
    const std::array<float, 3> w = {1, 1 - WeekendShare, WeekendShare};
    const std::array<float, 3> d = {1, 1 - NightShare, NightShare};
    for (std::size_t k = 0; k < 3; ++k)
        for (std::size_t i = 0; i < 3; ++i)
            for (std::size_t j = 0; j < 3; ++j) mDistrubFactors[k][i][j] = s[k] * w[i] * d[j];
    // The maxima are cleared first, as the loop can just raise them.
    mDistrubMax = mDistrubMaxC = mDistrubMaxShow = {};
    for (int k = 0; k <= 2; ++k)
        for (int i = 0; i <= 2; ++i)
            for (int j = 0; j <= 2; ++j) {
                double T = 1, wt = 1;
                if (k > 0) {
                    const float tot = k == 1 ? WinterPartTot : SummerPartTot;
                    if (tot > 0.0001f) {
                        // Twice the season's part of the year; the doubling cancels against the
                        // factor 2 in the result below, which leaves share of use over share of
                        // time.
                        T = 2 * tot;
                    } else {
                        // A season without time gets weight 0, so its factor becomes 0 and is not
                        // divided by nothing.
                        T = 1;
                        wt = 0;
                    }
                }
                if (i == 0) {
                    // An undivided week or day halves the weight, but once at most: the test for 1
                    // stops a second halving and leaves the 0 of an empty season alone.
                    if (wt == 1) wt = 0.5;
                } else {
                    T *= mTimeShares[1][static_cast<std::size_t>(i - 1)];
                }
                if (j == 0) {
                    if (wt == 1) wt = 0.5;
                } else {
                    T *= mTimeShares[2][static_cast<std::size_t>(j - 1)];
                }
                const float f = mDistrubFactors[k][i][j];
                float& part = mPartOfFactors[k][i][j];
                // How much stronger the use is here than the year's mean. An even use gives 1 for
                // a fully divided cell. A night share of 0.4 against 14/24 of the time gives 0.69
                // at night and 0.6 / (10/24) = 1.44 by day. `PartOfFactor` reads these numbers.
                part = static_cast<float>(2 * wt * f / T);
                mDistrubFactorsC[k][i][j] = part * f / 2;
                mDistrubFactorsShow[k][i][j] = 100 * f;
                for (int p = 1; p <= 4; ++p)
                    if (FlagCombination(p, k, i, j) != 0) {
                        // Each of the four ways of dividing the use keeps its own maximum, from
                        // which `Draw_Distrub` scales the diagram for the way in use.
                        const auto x = static_cast<std::size_t>(p - 1);
                        mDistrubMax[x] = std::max(mDistrubMax[x], f);
                        mDistrubMaxC[x] = std::max(mDistrubMaxC[x], mDistrubFactorsC[k][i][j]);
                        mDistrubMaxShow[x] = std::max(mDistrubMaxShow[x], mDistrubFactorsShow[k][i][j]);
                    }
            }
}

// Tells whether a cell belongs to a way of dividing the use: 1 by season, 2 by season and day, 3
// by season and week, 4 by all three. Mode 2 takes (1, 0, 2) but not (1, 1, 2), which is divided
// by week too. True is -1, so callers compare with 0; an unknown mode gives 0.
std::int16_t HotWater_Class::FlagCombination(int mode, int a, int b, int c) {
    bool r = false;
    switch (mode) {
    case 1: r = a > 0 && b == 0 && c == 0; break;
    case 2: r = b == 0 && a * c > 0; break;
    case 3: r = a * b > 0 && c == 0; break;
    case 4: r = a * b * c > 0; break;
    default: return 0;
    }
    return r ? -1 : 0;
}

void HotWater_Class::SetBalans(int flag, float& a, float& b, float& c, float& d, float& e, float& f, float& g,
                               float& h, float& i, float& t) {
    // The heat that the flow carries per kelvin: a flow per minute over 60, times 4170. A t of 6
    // gives 417 W/K.
    const double K = t / 60.0 * 4170;
    // Without a loss coefficient on either side nothing is lost; this also keeps e + h, the
    // divisor further down, from being 0.
    if (e == 0 && h == 0) {
        f = 0;
        i = 0;
        c = b;
        return;
    }
    if (flag == 1) {
        c = static_cast<float>((K * a - b / 2.0 * e - a / 2.0 * h + e * d + g * h) / (e / 2.0 + h / 2.0 + K));
        b = a;
        // The mean of the two surrounding temperatures, weighted by their coefficients: 2 W/K
        // towards 20 °C and 1 W/K towards 5 °C give 15 °C.
        const double M = (static_cast<double>(e) * d + static_cast<double>(g) * h) / (e + h);
        if (c < M) {
            const double r = 2 * K / (e + h);
            f = static_cast<float>(((c - d) * (1 - r) + ((a + c) / 2.0 - d) * r) * e);
            i = static_cast<float>(((c - g) * (1 - r) + ((a + c) / 2.0 - g) * r) * h);
        } else {
            // The loss from the mean of the inlet and outlet temperatures: 60 and 50 °C against 20
            // °C with 2 W/K lose (55 - 20) * 2 = 70 W.
            f = static_cast<float>(((a + c) / 2.0 - d) * e);
            i = static_cast<float>(((a + c) / 2.0 - g) * h);
        }
    } else {
        b = static_cast<float>((static_cast<double>(e) * d + static_cast<double>(g) * h - a) / (e / 2.0 + h / 2.0 - K));
        c = a;
        f = static_cast<float>(((a + b) / 2.0 - d) * e);
        i = static_cast<float>(((a + b) / 2.0 - g) * h);
    }
}

// ---- simulation set-up -------------------------------------------------------

void HotWater_Class::PreSet(const HotWaterSite& site, HotWaterFlowTables& out, UserDialogs* ui) {
    // 1, 2
    if (Model == 0) return;
    // `PreSet` reckons the shares in percent, so an even season is 50 and an even day 58.33.
    if (SeasonShareEqual == 1) SeasonShare = 50;
    if (NightShareEqual == 1) NightShare = 1400.0f / 24;
    const int u = site.USERDAY_I();
    const double perArea = PerArea(site);
    // 3
    mWaterHeatCap = static_cast<float>(4177.43 / 3.6 / 1000);
    // Energy to heat water, 1.1604 kWh per m³ and K: 10 m³ by 50 K takes 580.2 kWh.
    const double cap = mWaterHeatCap;
    mPreSetTempRise = static_cast<float>((std::max(HotWaterTemp - ColdWaterTempWinter, 0.0f) * SeasonShare +
                                          (100 - SeasonShare) * std::max(HotWaterTemp - ColdWaterTempSummer, 0.0f)) /
                                         100);
    // Comes before the volume and the flows because both need its results: the total loss goes
    // into the volume, and the class losses into the sums of each class.
    PreSetClassLosses(site, out, u, perArea);
    const double lossTotal = out.Lv_HotWaterLossTotal;
    const double lossVolume = mPreSetTempRise != 0 ? lossTotal / mPreSetTempRise / cap : 0;
    // After an unknown kind of use the set-up ends here. The loss tables are already written,
    // while the flows, q and `Qm` keep their earlier values.
    if (!PreSetVolumeOf(site, lossVolume, lossTotal, cap, ui)) return;
    // 9
    const double Ew = cap * mPreSetVolume * (HotWaterTemp - ColdWaterTempWinter);
    const double Es = cap * mPreSetVolume * (HotWaterTemp - ColdWaterTempSummer);
    mPowerWinter = static_cast<float>(Ew * SeasonShare / 100 / 8.76 * perArea);
    mPowerSummer = static_cast<float>(Es * (100 - SeasonShare) / 100 / 8.76 * perArea);
    // `PreSetClassFlows` divides by the sum of the two powers, so a use of practically nothing is
    // given equal powers of 1.
    if (std::fabs(mPowerSummer + mPowerWinter) < 0.01f) mPowerSummer = mPowerWinter = 1;
    double Wd = 0, Wn = 0;
    if (!PreSetClassFlows(site, out, u, perArea, Ew, Es, Wd, Wn)) return;
    PreSetDrawOffs(perArea, lossTotal, Wd, Wn);
    PreSetMonths(site, out, u);
}

// The losses of the pipes and the accumulator by class, to the heated and the unheated zone.
void HotWater_Class::PreSetClassLosses(const HotWaterSite& site, HotWaterFlowTables& out, int u, double perArea) {
    // 4
    double UAh = UA_ToHeatedZone, UAu = UA_ToUnheatedZone;
    (AcumulatorInHeatedSpace == 1 ? UAh : UAu) += UA_OfAcumulator;
    // 5
    for (int i = 2; i <= 5; ++i) out.Lv_HotWaterLossSum(i) = 0;
    for (int n = kLowestClass; n <= kHighestClass; ++n) {
        auto F = [&](int k) -> float& { return out.Lv_HotWaterFlows(u, k, n); };
        // Losses in W per m² of floor for the heated zone, by day here and by night in table 13; 8
        // and 14 are the same for the unheated zone. Water at 55 °C, a room at 21 °C and 3 W/K on
        // 200 m² give 34 * 3 / 200 = 0.51. Surroundings warmer than the water count as no loss,
        // not as a gain.
        F(7) = static_cast<float>(std::max((HotWaterTemp - site.Lv_ClassIndoorTemp(u, 3, n)) * UAh * perArea, 0.0));
        F(13) = static_cast<float>(std::max((HotWaterTemp - site.Lv_ClassIndoorTemp(u, 4, n)) * UAh * perArea, 0.0));
        F(8) = static_cast<float>(std::max((HotWaterTemp - site.Kv_UnheatedTemp(1, n)) * UAu * perArea, 0.0));
        F(14) = static_cast<float>(std::max((HotWaterTemp - site.Kv_UnheatedTemp(2, n)) * UAu * perArea, 0.0));
        F(1) = std::max(F(13), F(7));
        F(2) = std::max(F(14), F(8));
        // Power times hours, summed over the classes: 2 and 4 are day and night towards the heated
        // zone, 3 and 5 towards the unheated one. The totals below pair them by zone.
        out.Lv_HotWaterLossSum(2) += F(7) * site.Kv_ClassHours(1, n);
        out.Lv_HotWaterLossSum(4) += F(13) * site.Kv_ClassHours(2, n);
        out.Lv_HotWaterLossSum(3) += F(8) * site.Kv_ClassHours(1, n);
        out.Lv_HotWaterLossSum(5) += F(14) * site.Kv_ClassHours(2, n);
    }
    // 6
    out.Lv_HotWaterLossSum(0) = out.Lv_HotWaterLossSum(4) + out.Lv_HotWaterLossSum(2);
    out.Lv_HotWaterLossSum(1) = out.Lv_HotWaterLossSum(5) + out.Lv_HotWaterLossSum(3);
    out.Lv_HotWaterLossTotal = out.Lv_HotWaterLossSum(1) + out.Lv_HotWaterLossSum(0);
}

// The volume of the year's hot water, by how the use is given; false for a kind of use not known.
bool HotWater_Class::PreSetVolumeOf(const HotWaterSite& site, double lossVolume, double lossTotal, double cap,
                                    UserDialogs* ui) {
    // 7, 8
    double energy = 0;
    switch (ConsumeSort) {
    case 0: mPreSetVolume = static_cast<float>(lossVolume + Consume); break;
    case 4: mPreSetVolume = static_cast<float>(Consume * 0.3 + lossVolume); break;
    case 1:
    case 2:
    case 3:
        energy = ConsumeSort == 1 ? site.Bv_Totalyta() * Consume : ConsumeSort == 2 ? Consume : Consume * 1000.0;
        // Without a rise in temperature no volume can carry the energy, and the divisions below
        // would fail.
        if (mPreSetTempRise == 0) {
            mPreSetVolume = 0;
        } else if (ConsumeInclLosses == 0) {
            // A figure without the losses has them added before it becomes a volume; one that
            // includes them is used as it is, with a negative figure counting as 0. 5802 kWh at 50
            // K give 5802 / 50 / 1.1604 = 100 m³.
            mPreSetVolume = static_cast<float>((energy + lossTotal) / mPreSetTempRise / cap);
        } else {
            mPreSetVolume = energy < 0 ? 0 : static_cast<float>(energy / mPreSetTempRise / cap);
        }
        break;
    default:
        // `ui` may be null, and then the false result is the one sign of the failure; it makes
        // `PreSet` stop.
        if (ui) ui->message(site.Text(10752, "Varmvattentypen känns inte igen"), "", MessageIcon::Information);
        return false;
    }
    return true;
}

// The classes' powers, even over the year or by its season; false when no class has hours.
bool HotWater_Class::PreSetClassFlows(const HotWaterSite& site, HotWaterFlowTables& out, int u, double perArea,
                                      double Ew, double Es, double& Wd, double& Wn) {
    // Sums a class from its parts: the draw-offs of day and night (6 and 12) in 0, the day with
    // its losses in 9, the night with its losses in 15 and both in 3. The losses must be in place,
    // and the draw-offs final, when this runs.
    auto totals = [&](int n) {
        auto F = [&](int k) -> float& { return out.Lv_HotWaterFlows(u, k, n); };
        F(0) = F(12) + F(6);
        F(9) = F(7) + F(6) + F(8);
        F(15) = F(13) + F(12) + F(14);
        F(3) = F(15) + F(9);
    };
    // Seasons whose powers differ by under one percent of their sum count as equal: 5.00 and 5.05
    // give 0.05 / 10.05, about half a percent.
    if (std::fabs(mPowerWinter - mPowerSummer) / std::fabs(mPowerSummer + mPowerWinter) < 0.01) {
        // 10: an even year, the same power in every class.
        for (int n = kLowestClass; n <= kHighestClass; ++n) {
            out.Lv_HotWaterFlows(u, 6, n) = out.Lv_HotWaterFlows(u, 12, n) = mPowerWinter;
            totals(n);
            // Replaces the sum just made. The same power runs by day and by night, so adding the
            // two parts would show 10 where the power is 5.
            out.Lv_HotWaterFlows(u, 0, n) = mPowerWinter;
        }
        q(1) = NightShare > 0 ? static_cast<float>(DimPower * perArea * 1000) : 0;
        q(2) = NightShare < 100 ? static_cast<float>(DimPower * perArea * 1000) : 0;
        Wd = Ew * SeasonShare / 100 / 8.76 * perArea * mDayScale;
        Wn = Ew * SeasonShare / 100 / 8.76 * perArea * mNightScale;
    } else {
        // 11
        double S = 0;
        for (int n = kLowestClass; n <= kHighestClass; ++n) {
            const double p = Global::InterpolateAnyOrder(site.Kv_FikPartOfYear(1, n), 20, 70, mPowerWinter, mPowerSummer);
            // The day part is spread over its 10 hours and the night part over its 14. The results
            // are relative until the loop below scales them.
            out.Lv_HotWaterFlows(u, 6, n) = static_cast<float>(mDayScale * p / 10);
            out.Lv_HotWaterFlows(u, 12, n) = static_cast<float>(mNightScale * p / 14);
            S += out.Lv_HotWaterFlows(u, 12, n) * site.Kv_ClassHours(2, n) +
                 out.Lv_HotWaterFlows(u, 6, n) * site.Kv_ClassHours(1, n);
        }
        // Ends the set-up when no class has hours or use, before the division by S. Written this
        // way, the test also catches a sum that is no number.
        if (!(S > 0)) return false;
        const double factor = (Es + Ew) / 2 / S * 1000 * 100;
        double max9 = 0, max15 = 0, sum9 = 0, sum15 = 0, dayHours = 0, nightHours = 0;
        for (int n = kLowestClass; n <= kHighestClass; ++n) {
            out.Lv_HotWaterFlows(u, 6, n) = static_cast<float>(out.Lv_HotWaterFlows(u, 6, n) * factor);
            out.Lv_HotWaterFlows(u, 12, n) = static_cast<float>(out.Lv_HotWaterFlows(u, 12, n) * factor);
            // Comes after the scaling of 6 and 12, because it adds them to losses that are already
            // in their final unit.
            totals(n);
            if (site.Kv_ClassHours(1, n) > 0) {
                max9 = std::max<double>(max9, out.Lv_HotWaterFlows(u, 9, n));
                max15 = std::max<double>(max15, out.Lv_HotWaterFlows(u, 15, n));
                sum9 += out.Lv_HotWaterFlows(u, 9, n) * site.Kv_ClassHours(1, n);
                sum15 += out.Lv_HotWaterFlows(u, 15, n) * site.Kv_ClassHours(2, n);
                dayHours += site.Kv_ClassHours(1, n);
                nightHours += site.Kv_ClassHours(2, n);
            }
        }
        q(1) = max9 > 0 ? DimPower : 0;
        q(2) = max15 > 0 ? DimPower : 0;
        Wd = dayHours > 0 ? sum9 * 3600 / dayHours : 0;
        Wn = nightHours > 0 ? sum15 * 5260 / nightHours : 0;
    }
    return true;
}

// The draw-off powers of the day and the night.
void HotWater_Class::PreSetDrawOffs(double perArea, double lossTotal, double Wd, double Wn) {
    // 12
    if (std::fabs(Wd + Wn) < 0.01) Wd = Wn = 1;
    if (ConsumeSort >= 1 && ConsumeSort <= 3) {
        double X = ConsumeSort == 1 ? Consume * 1000.0
                   : ConsumeSort == 2 ? Consume * 1000.0 * perArea
                                      : Consume * 1000000.0 * perArea;
        if (ConsumeInclLosses != 1) X += lossTotal;
        // Divides the year's energy between day and night in the proportion of Wd to Wn: 30000
        // with 1 and 2 gives 10000 and 20000. When both were close to 0 they were set to 1 above,
        // which halves the energy and keeps this division defined.
        X /= (Wn + Wd);
        q(3) = static_cast<float>(X * Wd);
        q(4) = static_cast<float>(X * Wn);
    } else {
        q(3) = static_cast<float>(Wd);
        q(4) = static_cast<float>(Wn);
    }
}

// The months' highest powers and energies.
void HotWater_Class::PreSetMonths(const HotWaterSite& site, const HotWaterFlowTables& out, int u) {
    // 13
    for (int mo = 1; mo <= 12; ++mo) {
        // The maxima start far below any power that the tables hold. A month without hours or
        // operation keeps -1000 as both its highest powers and 0 as both its energies.
        double m1 = -1000, m2 = -1000, s3 = 0, s4 = 0;
        const double operation = site.Lv_MonthOperation(1, mo);
        for (int n = kLowestClass; n <= kHighestClass; ++n) {
            const double hours = site.Kv_MonthClassHours(0, mo, n);
            if (hours > 0 && operation > 0) {
                m1 = std::max<double>(m1, out.Lv_HotWaterFlows(u, 9, n));
                m2 = std::max<double>(m2, out.Lv_HotWaterFlows(u, 15, n));
                s3 += out.Lv_HotWaterFlows(u, 9, n) * hours * operation;
                s4 += out.Lv_HotWaterFlows(u, 15, n) * hours * operation;
            }
        }
        Qm(mo, 1) = static_cast<float>(m1);
        Qm(mo, 2) = static_cast<float>(m2);
        Qm(mo, 3) = static_cast<float>(s3);
        Qm(mo, 4) = static_cast<float>(s4);
    }
}

// ---- texts, flows and losses -------------------------------------------------

std::string HotWater_Class::ShowPower(double v, char ds) {
    // Takes kW and chooses unit and decimals by size: 0.0005 gives "0.5 W", 0.05 "50 W", 0.5 "0.50
    // kW", 12.4 "12 kW" and 12000 "12 MW". Negative values show as "0".
    if (v <= 0.0001) return "0";
    if (v <= 0.001) return Fmt(v * 1000, "0.0", ds) + " W";
    if (v <= 0.1) return Fmt(v * 1000, "0", ds) + " W";
    if (v <= 1) return Fmt(v, "0.00", ds) + " kW";
    if (v <= 9) return Fmt(v, "0.0", ds) + " kW";
    if (v > 9999) return Fmt(v / 1000, "0", ds) + " MW";
    return Fmt(v, "0", ds) + " kW";
}

std::string HotWater_Class::PowerC(double v, char ds) {
    // The number alone, in kW, because the text goes into an input box and `ShowSizing` turns it
    // back into a number; 0.05 gives "0.050".
    if (v <= 0.0001) return "0";
    if (v <= 0.001) return Fmt(v, "0.0000", ds);
    if (v <= 0.1) return Fmt(v, "0.000", ds);
    if (v <= 1) return Fmt(v, "0.00", ds);
    if (v <= 9) return Fmt(v, "0.0", ds);
    return Fmt(v, "0", ds);
}

std::string HotWater_Class::WaterFlow(double v, char ds) {
    // Takes litres a minute. Above 999 it changes to cubic metres an hour: 1200 l/min is 1.2 * 60
    // = 72 m3/h.
    if (v <= 0.001) return "0 l/m";
    if (v <= 0.1) return Fmt(v, "0.000", ds) + " l/m";
    if (v <= 1) return Fmt(v, "0.00", ds) + " l/m";
    if (v <= 9) return Fmt(v, "0.0", ds) + " l/m";
    if (v > 999) return Fmt(v / 1000 * 60, "0", ds) + " m3/h";
    return Fmt(v, "0", ds) + " l/m";
}

std::string HotWater_Class::FlowC(double v, char ds) {
    if (v <= 0.001) return "0";
    if (v <= 0.1) return Fmt(v, "0.000", ds);
    if (v <= 1) return Fmt(v, "0.00", ds);
    if (v <= 9) return Fmt(v, "0.0", ds);
    return Fmt(v, "0", ds);
}

double HotWater_Class::Flow(double n) {
    // Interpolates the design flow between the listed numbers of apartments: 15 lies halfway
    // between 10 and 20 and gives (0.31 + 0.40) / 2 = 0.355.
    static constexpr std::array<double, 15> N = {0, 5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 170, 230};
    static constexpr std::array<double, 15> Q = {0.19, 0.25, 0.31, 0.40, 0.48, 0.55, 0.61, 0.67,
                                                 0.73, 0.78, 0.84, 0.89, 0.94, 1.25, 1.5};
    // No apartments at all gives a huge flow and not 0; a building without floor area and without
    // a number of apartments reaches this too.
    if (n <= 0) return 1E10;
    for (std::size_t i = 1; i < N.size(); ++i)
        if (N[i - 1] < n && n <= N[i]) return Q[i - 1] + (Q[i] - Q[i - 1]) * (n - N[i - 1]) / (N[i] - N[i - 1]);
    // Beyond the list the slope of its last interval goes on: 290 gives 1.5 + 60 * 0.25 / 60 =
    // 1.75.
    return 1.5 + (n - 230) * (1.5 - 1.25) / (230 - 170);
}

void HotWater_Class::MinskaUA(UserDialogs* ui, const HotWaterSite& site) {
    // Tells and returns; a null `ui` makes it silent, and the caller goes on either way.
    if (ui)
        ui->message(site.Text(10736, "Total UA för varmvatten kan inte vara större än förbrukning"), "",
                    MessageIcon::Information);
}

std::optional<double> HotWater_Class::ConvertFlowSteps(double& x, int direction, int levels) {
    // About 697.3, where the divisor 4.2538 - 0.0061 v of the third step becomes 0. The first
    // step's divisor would reach 0 at 707.5, so values let through keep it positive; larger ones
    // are returned unconverted.
    constexpr double limit = 4.2538 / 0.0061;
    // Direction 0 divides by a - b v and the other multiplies by it: one level turns 100 into 100
    // / (2.1225 - 0.3) = 54.9 in direction 0.
    auto step = [direction](double v, double a, double b) { return direction == 0 ? v / (a - b * v) : v * (a - b * v); };
    if (levels < 1 || levels > 3) return std::nullopt;
    if (x > limit) return x;
    if (levels == 1) return step(x, 2.1225, 0.003);
    // Writes the intermediate value to the caller's variable, which `ShowSizing` takes as the
    // sized power in the reverse direction.
    x = step(x, 2.1225, 0.003);
    if (levels == 2) return step(x, 2.1225, 0.0061);
    x = step(x, 2.1225, 0.0061);
    return step(x, 4.2538, 0.0061);
}

void HotWater_Class::SelTappStällen(const HotWaterSite& site) {
    const float area = site.Bv_Totalyta();
    if (site.Pl_BuildingType(0) == 2) {
        mTappingPoints = 0;
        mApartments = site.Pl_BuildingType(1);
        // Without a given number an apartment is taken to have 60 m², so 600 m² count as 10
        // apartments and get the flow 0.31.
        if (mApartments == 0) {
            mAreaPerApartment = 60;
            mApartments = area / 60;
        } else {
            mAreaPerApartment = area / mApartments;
        }
        mDesignFlow = Flow(mApartments);
        mTappingText = FilledText(site.Text(10750, "%1st lägenheter"), {FormatPattern(static_cast<double>(mApartments), "0")});
    } else {
        mApartments = 0;
        // Other buildings get a tapping point per 100 m², and three points count as one apartment
        // in the flow list: 3000 m² give 30 points and the flow for 10.
        mTappingPoints = area / 100;
        mDesignFlow = Flow(mTappingPoints / 3.0);
        mTappingText =
            FilledText(site.Text(10751, "%1st tappställen"), {FormatPattern(static_cast<double>(mTappingPoints), "0")});
    }
}

float HotWater_Class::GetLoss_1(float T, float Ta, float UA, const HotWaterSite& site) {
    return T > Ta ? static_cast<float>((T - Ta) * UA * PerArea(site)) : 0;
}

float HotWater_Class::GetLoss_2(float T, int t, float UA, const HotWaterSite& site) {
    // The indoor temperatures of user-day type 1, weighted by the 10 day hours and 14 night hours.
    // Water at 55 °C with 21 °C by day and 18 °C by night gives 34 * 10/24 + 37 * 14/24 = 35.75 K.
    // Unlike `GetLoss_1` this may turn negative.
    const double day = T - site.Lv_ClassIndoorTemp(1, 3, t);
    const double night = T - site.Lv_ClassIndoorTemp(1, 4, t);
    return static_cast<float>((day * 10 / 24 + night * 14 / 24) * UA * PerArea(site));
}

float HotWater_Class::GetLoss_3(float T, float b, float c, float, float UA, const HotWaterSite& site) {
    const double parts = T * b * c + T * (1 - b) * c + T * b * (1 - c) + T * (1 - b) * (1 - c);
    return static_cast<float>(parts * UA * PerArea(site));
}

float HotWater_Class::GetLoss_4(float, int, float L, const HotWaterSite& site) {
    // L is already a power in W, so neither temperature nor class enters, and the loss is the same
    // in all classes.
    return static_cast<float>(L * PerArea(site));
}

void HotWater_Class::GetBalans_2(float Tin, float& Tout, float Tamb, float UA, float m) {
    // Solves the balance in which the flow gives off what is lost at the mean of inlet and outlet
    // temperature. With m = 0.1, 60 °C in, 20 °C around and 10 W/K, the outlet is (25020 + 200 -
    // 300) / 422 = 59.05 °C.
    Tout = static_cast<float>((m * 4170.0 * Tin + UA * Tamb - UA * Tin / 2.0) / (m * 4170.0 + UA / 2.0));
    // The mean of two temperatures is too simple at small flows: with no flow the formula gives 2
    // * 20 - 60 = -20 °C. Water does not cool below its surroundings, so their temperature is the
    // lowest result.
    if (Tout < Tamb) Tout = Tamb;
}

// ---- diagrams ----------------------------------------------------------------

double HotWater_Class::ScaleTop(double V, int& decimals) {
    if (std::isnan(V)) V = 0;
    if (std::isinf(V)) V = V > 0 ? 1e300 : 0;
    if (V <= 0.5) {
        decimals = -2;
        return V <= 0.1 ? 0.1 : V <= 0.2 ? 0.2 : 0.5;
    }
    if (V <= 5) {
        decimals = -1;
        return V <= 1 ? 1 : V <= 2 ? 2 : 5;
    }
    if (V <= 50) {
        decimals = 1;
        return V <= 10 ? 10 : V <= 20 ? 20 : 50;
    }
    // Starts at least one power of ten above V and then shrinks by 0.2 and 0.5 as long as the top
    // stays above V: 70 starts at 1000, goes to 200 and ends at 100. The exponent is returned for
    // `MyFormat`.
    const int e = static_cast<int>(std::ceil(Global::Log10(V))) + 1;
    double top = std::pow(10.0, e);
    if (0.2 * top > V) top *= 0.2;
    if (0.5 * top > V) top *= 0.5;
    decimals = e;
    return top;
}

std::string HotWater_Class::MyFormat(double value, int decimals, char ds) {
    if (decimals <= -2) return Fmt(value, "0.00", ds);
    if (decimals == -1) return Fmt(value, "0.0", ds);
    if (decimals <= 1) return Fmt(value, "0", ds);
    // On large scales labels are cut down to a round step: decimals of 4 gives m = 100, and 1234
    // shows as 1200.
    const double m = std::max(1.0, std::pow(10.0, decimals - 2));
    return Fmt(std::floor(value / m) * m, "0", ds);
}

namespace {

HotWaterDiagram Frame(float summerTemp, float winterTemp) {
    HotWaterDiagram d;
    d.drawn = true;
    d.visible = true;
    d.summerTemp = summerTemp;
    d.winterTemp = winterTemp;
    return d;
}

// Text n of the site's language, or the built-in text without a site.
std::string Said(const HotWaterSite* site, int n, const char* builtIn) { return site ? site->Text(n, builtIn) : builtIn; }

void AddLine(HotWaterDiagram& d, double x1, double y1, double x2, double y2, std::uint32_t colour, int width) {
    d.segments.push_back({x1, y1, x2, y2, colour, width});
}

}  // namespace

HotWaterDiagram HotWater_Class::Draw_WaterTemp(const HotWaterSite* site) const {
    HotWaterDiagram d = Frame(SummerTemp, WinterTemp);
    // Room below 0 and above 100 for the frame's texts; grid and labels run just from 0 to 100.
    d.yBottom = -15;
    d.yTop = 105;
    d.top = 100;
    d.minorStep = 5;
    d.labelStep = 10;
    for (int y = 0; y <= 100; y += 10) d.labels.push_back({static_cast<double>(y), std::to_string(y)});
    d.yTitle = Said(site, 10753, "Vattentemp[°C]");
    // Lines that end below 15 °C stop short of the x-axis title.
    AddLine(d, -50, HotWaterTemp, HotWaterTemp < 15 ? 45 : 50, HotWaterTemp, kRed, 3);
    // Three pieces meet at the season limits: flat in winter, a slope between the limits and flat
    // in summer, the same course that `PartOfFactor` takes for the use.
    AddLine(d, -50, ColdWaterTempWinter, WinterTemp, ColdWaterTempWinter, kBlue, 3);
    AddLine(d, WinterTemp, ColdWaterTempWinter, SummerTemp, ColdWaterTempSummer, kBlue, 3);
    AddLine(d, SummerTemp, ColdWaterTempSummer, ColdWaterTempSummer < 15 ? 45 : 50, ColdWaterTempSummer, kBlue, 3);
    return d;
}

HotWaterDiagram HotWater_Class::Draw_Lossis(const HotWaterSite& site, std::int16_t uaToHeatedSpace,
                                            std::array<std::string, 2>& captions) const {
    const char ds = site.DecimalSign();
    const std::string caption =
        UA_OfAcumulator != 0
            ? FilledText(site.Text(10754, "Extra förluster från ackumulatorn på %1 W/°C"), {Fmt(UA_OfAcumulator, "0.0", ds)})
            : "";
    // Index 1 is the label for heated space and 0 the one for unheated. The other text is emptied,
    // so that a caption left from before the box was changed disappears.
    captions[1] = uaToHeatedSpace == 1 ? caption : "";
    captions[0] = uaToHeatedSpace == 1 ? "" : caption;

    HotWaterDiagram d = Frame(SummerTemp, WinterTemp);
    // The climate's classes are limited to -100..100, the range for which class tables exist. If
    // nothing is left the picture is hidden.
    const int lo = std::max(site.ClimateLowestClass(), kLowestClass);
    const int hi = std::min(site.ClimateHighestClass(), kHighestClass);
    if (hi < lo) {
        d.drawn = false;
        d.visible = false;
        return d;
    }
    const std::size_t count = static_cast<std::size_t>(hi - lo + 1);
    std::vector<double> L1(count), L2(count), L4(count);
    const double L3 = GetLoss_3(mCircTemp, AcumulatorInHeatedSpace == 1 ? 1.0f : 0.0f, 1, 0, mCircLossCoeff[0], site);
    double max1 = 0, max2 = 0, max4 = 0;
    for (int t = lo; t <= hi; ++t) {
        const auto x = static_cast<std::size_t>(t - lo);
        L1[x] = GetLoss_1(HotWaterTemp, t / 2.0f, UA_ToUnheatedZone, site);
        L2[x] = GetLoss_2(HotWaterTemp, t, UA_ToHeatedZone, site);
        L4[x] = GetLoss_4(mCircTemp, t, mCirculationLoss, site);
        // The first class sets the maximum, since a start from 0 would hide that a loss is below 0
        // in all classes.
        max1 = x == 0 ? L1[x] : std::max(max1, L1[x]);
        max2 = x == 0 ? L2[x] : std::max(max2, L2[x]);
        max4 = x == 0 ? L4[x] : std::max(max4, L4[x]);
    }
    // The sum of the separate maxima is at least as high as the stacked curves get in any class,
    // so the scale holds them all.
    const double V = max1 + max2 + L3 + max4;
    if (!(V > 0) || !std::isfinite(V)) {
        d.drawn = false;
        d.visible = false;
        return d;
    }
    int decimals = 0;
    const double top = ScaleTop(V, decimals);
    const double s = top / 10;
    d.top = top;
    d.yBottom = -s;
    d.yTop = top + s;
    d.minorStep = s / 2;
    d.labelStep = s;
    for (int k = 0; k <= 10 && k * s <= 1.05 * top; ++k) d.labels.push_back({k * s, MyFormat(k * s, decimals, ds)});
    d.yTitle = site.Text(10755, "Förluster[W/m² uppvärmd golvyta]");

    std::array<bool, 4> shown{};
    const std::array<std::uint32_t, 4> colours = {kRed, kBlack, kBlue, kGreen};
    for (int t = lo + 1; t <= hi; ++t) {
        const auto x = static_cast<std::size_t>(t - lo);
        // The curves are stacked: losses of 1, 2, 0.5 and 1 are drawn at 1, 3, 3.5 and 4.5, and
        // the distance between neighbours is the loss itself.
        const std::array<double, 4> prev = {L1[x - 1], L1[x - 1] + L2[x - 1], L1[x - 1] + L2[x - 1] + L3,
                                            L1[x - 1] + L2[x - 1] + L3 + L4[x - 1]};
        const std::array<double, 4> cur = {L1[x], L1[x] + L2[x], L1[x] + L2[x] + L3, L1[x] + L2[x] + L3 + L4[x]};
        for (std::size_t c = 0; c < 4; ++c) {
            // An upper curve is left out where its own loss is at most 1/200 of the scale at both
            // ends, because it would cover the curve below. On a scale to 10 that is 0.05.
            const bool draw = c == 0 ? (prev[0] > 0 || cur[0] > 0)
                                     : (prev[c] - prev[c - 1] > top / 200 || cur[c] - cur[c - 1] > top / 200);
            if (!draw) continue;
            AddLine(d, (t - 1) / 2.0, prev[c], t / 2.0, cur[c], colours[c], 3);
            shown[c] = true;
        }
    }
    const std::array<std::string, 4> texts = {site.Text(10756, "Förluster mot ouppvärmd zon"),
                                              site.Text(10757, "Förluster mot uppvärmd zon"),
                                              site.Text(10756, "Förluster mot ouppvärmd zon"),
                                              site.Text(10758, "VVC Förluster mot ouppvärmd zon")};
    const int n = static_cast<int>(std::count(shown.begin(), shown.end(), true));
    // Starts low enough that the last entry ends at 0.9 of the top: three entries stand at 0.7,
    // 0.8 and 0.9.
    double y = (1 - 0.1 * n) * top;
    for (std::size_t c = 0; c < 4; ++c) {
        if (!shown[c]) continue;
        d.legend.push_back({texts[c], colours[c], 30, y, false, 0, 0});
        y += 0.1 * top;
    }
    return d;
}

HotWaterDiagram HotWater_Class::Draw_Distrub(const HotWaterSite* site) const {
    HotWaterDiagram d = Frame(SummerTemp, WinterTemp);
    const bool W = WeekendShareEqual == 1, N = NightShareEqual == 1;
    // A share that is even needs no curve of its own, so the division follows from the flags: both
    // even gives the seasons alone, an even week day and night, an even day workdays and weekend,
    // and neither all four combinations.
    const int split = W && N ? 0 : W ? 1 : N ? 2 : 3;
    // The split's way of dividing the use is p = split + 1 of the 1..4 tables.
    const auto p = static_cast<std::size_t>(split);
    const bool percent = Distrub_Sort == 0;
    double top = 0, step = 0;
    if (percent) {
        const double V = mDistrubMaxShow[p];
        if (!std::isfinite(V)) {
            d.drawn = false;
            return d;
        }
        // The first multiple of 10 (at least 10) that is not below V.
        top = V > 10 ? std::ceil(V / 10) * 10 : 10;
        // Steps of 20 above 200 % keep the number of labels down.
        step = top > 200 ? 20 : 10;
    } else {
        const double V = mDistrubMaxEnergy[p];
        if (!(V >= 0.001) || !std::isfinite(V)) {
            d.drawn = false;
            return d;
        }
        // Scales as `ScaleTop` does: 0.03 starts at 1, goes to 0.2 and ends at 0.1, with a step of
        // 0.01.
        const int e = static_cast<int>(std::ceil(Global::Log10(V))) + 1;
        top = std::pow(10.0, e);
        if (0.2 * top > V) top *= 0.2;
        if (0.5 * top > V) top *= 0.5;
        step = top / 10;
        if (top < 0.01) {
            d.drawn = false;
            return d;
        }
    }
    d.top = top;
    d.yBottom = -0.15 * top;
    d.yTop = 1.05 * top;
    d.labelStep = step;
    d.minorStep = step / 2;
    // The decimals that the step needs: 0.01 gives 2. The small subtraction keeps a logarithm that
    // comes out a hair too high from adding a digit.
    const int decimals = step >= 1 ? 0 : static_cast<int>(std::ceil(-Global::Log10(step) - 1e-9));
    // Labels of a scale beyond any sensible share are left to the window.
    for (int k = 0; k <= 1000 && k * step <= top * (1 + 1e-9); ++k)
        d.labels.push_back({k * step, FormatPattern(k * step, DecimalsPattern(decimals))});
    d.yTitle = percent ? Said(site, 10759, "Andel av årsförbrukningen [%]") : Said(site, 10760, "Förbrukningen [kWh/m²]");

    const Cube& table = percent ? mDistrubFactorsShow : mDistrubEnergy;
    struct Entry {
        int n;
        const char* text;
        std::uint32_t colour;
        double y;
        std::size_t b, c;
    };
    // One row for each way of dividing the use; b and c pick the cell of week and day in the
    // tables. Rows with fewer than four entries are filled with null texts, where the loop below
    // stops. The empty text of the first row is not null, so its line is drawn without words.
    static constexpr std::array<std::array<Entry, 4>, 4> entries = {{
        {{{0, "", kRed, 0.9, 0, 0}}},
        {{{10761, "Andel Dagtid", kRed, 0.9, 0, 1}, {10762, "Andel Nattid", kBlue, 0.8, 0, 2}}},
        {{{10763, "Andel Vardag", kRed, 0.9, 1, 0}, {10764, "Andel Helg", kGreen, 0.8, 2, 0}}},
        {{{10765, "Andel Dagtid Vardag", kRed, 0.9, 1, 1},
          {10766, "Andel Nattid Vardag", kBlue, 0.85, 1, 2},
          {10767, "Andel Dagtid Helg", kGreen, 0.8, 2, 1},
          {10768, "Andel Nattid Helg", kYellow, 0.75, 2, 2}}},
    }};
    for (const Entry& e : entries[p]) {
        if (e.text == nullptr) break;
        // The entry's level line runs at the winter value up to the winter limit and at the summer
        // value from the summer limit.
        d.legend.push_back({e.n ? Said(site, e.n, e.text) : std::string(e.text), e.colour, 30, e.y * top, true,
                            table[1][e.b][e.c], table[2][e.b][e.c]});
    }
    // The scale divides the powers, so the curves are drawn just when it is above 0; `SetDefaults`
    // sets it to 0, which leaves them out.
    if (DistrubCurveScale > 0)
        for (int t = -99; t <= 100; ++t) {
            // t starts at -99 because each piece also needs the class before it, and -100 is the
            // lowest there is. The curves show the workdays, dark red for the day and navy for the
            // night.
            const auto a = ClassIndex(t - 1), b = ClassIndex(t);
            AddLine(d, (t - 1) / 2.0, mAveragePower[1][1][a] / DistrubCurveScale, t / 2.0,
                    mAveragePower[1][1][b] / DistrubCurveScale, kDarkRed, 3);
            AddLine(d, (t - 1) / 2.0, mAveragePower[1][2][a] / DistrubCurveScale, t / 2.0,
                    mAveragePower[1][2][b] / DistrubCurveScale, kNavy, 3);
        }
    return d;
}

}  // namespace kd7
