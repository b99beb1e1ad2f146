/*
 * Models one heat-supply unit: its defaults, its copy rules and its operation at a temperature
 * class. SetStandardValues fills the unit from a heater record and the COP, system-temperature and
 * fuel records that this heater points to. CalcForTemp then takes the demand R of one class, lets
 * the plain, heat-pump or solar branch work out the covered heat C and the bought energy F, and
 * leaves in R what later units have to cover. Class results go to DayPower, while PowerMaxTable,
 * MaxPower_Tot and MaxPower_Electric keep running maxima across classes. Those maxima must be
 * zeroed before a new run, and PowerMaxSet must follow the last class, since it derives the
 * combined entries from the single ones.
 */
#include "model/supply/PrimarEnergiUnits.h"

#include "base/Interpolation.h"
#include "base/SubscriptError.h"
#include "base/Trigmetric.h"
#include "model/supply/PrimEnergyData.h"

#include <algorithm>
#include <cmath>
#include <limits>

using kd7::Trigmetric::MaxSng;

namespace kd7 {

namespace {

// Whole-number rounding of stored int16 values: to nearest, halves to even.
std::int16_t RoundInt16(double v) {
    // With the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    const double r = std::nearbyint(v);
    // The range is tested after rounding, so 32767.4 passes and 32767.5 throws. The negated form
    // also catches NaN, for which both comparisons are false.
    if (!(r >= -32768.0 && r <= 32767.0)) throw RangeError("Overflow");
    return static_cast<std::int16_t>(r);
}

// MaxSng of two floats, inline for the class loop: widening a float to
// double is exact, so comparing the floats and keeping one gives its digits.
inline float MaxOfFloats(float a, float b) { return a > b ? a : b; }

}  // namespace

PrimärEnergiUnits::PrimärEnergiUnits() {
    zoneFlags_.fill(1);
    // Only zones 1 to 5 get their share here; SetZones gives the same share of 1 to zones it adds
    // later.
    for (int i = 0; i <= 2; ++i)
        for (int j = 0; j <= 2; ++j)
            for (int k = 0; k <= 3; ++k)
                for (int z = 1; z <= 5; ++z) zoneShares_(z, i, j, k) = 1;
    Fuel.Name = "Värme";
    Fuel.NameShort = "Värme";
    Fuel.SetPrice(1);
    // The parameter labels of kind 1 come with the editor binding; their count is 6.
    PreTextNr = 6;
    StorageTankVolume(-3) = 10;
    StorageTankVolume(-2) = 500;
    StorageTankVolume(-1) = -3;
    DtSet(-2) = 5;
    DtSet(-1) = -2;
    SysTempHeatCircLow(1) = 1;
    SysTempHeatCircLow(2) = 1;
    SysTempHeatCircLow(3) = 0;
    SysTempHeatCircHigh.fill(1);
    for (int r = 1; r <= 2; ++r) {
        LimetedSourceHeatPowerValue_Def_n(r, 1) = -10;
        LimetedSourceHeatPowerValue_Def_n(r, 2) = 10;
        LimetedSourceHeatPowerValue_Def_n(r, 3) = 5;
        LimetedSourceHeatPowerValue_Def_n(r, 4) = 5;
    }
    // Index 0 is the whole year and 1 to 12 are the months, which add up to the same 365 days;
    // leap years are not counted.
    static constexpr std::int16_t kDays[] = {365, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int m = 0; m <= 12; ++m) DaysPerMonth(m) = kDays[m];
    Solceller_UseForRad.fill(2);
    Solceller_UseForVent.fill(2);
    Solceller_UseForHotWater.fill(2);
    for (int j = 1; j <= 3; ++j) Prior(1, j) = 1;
    static constexpr float kPower[] = {0.76f, 6, 60, 1, 1, 0.75f};
    // The list starts at position 2, so kPower[0] = 0.76 lands in POwer(2) and the last entry in
    // POwer(7). The loop bound has to follow the length of the list.
    for (int i = 0; i < 6; ++i) POwer(2 + i) = kPower[i];
    DayAcc(3) = 1;
    MontUsage.fill(1);
    static constexpr float kAdvanced[] = {4, 55, 5, 4, 55, 5, 35, 35};
    for (int i = 0; i < 8; ++i) AdvancedCOP(1 + i) = kAdvanced[i];
    // A huge value stands for no limit: RunHeatPump takes these limits over only when the first
    // one is below 1e20.
    ElectricPowerLimit.fill(1e25f);
}

// ---------------------------------------------------------------- accessors

void PrimärEnergiUnits::SetUseTime(int i, int j, double v) { UseTimeTable(i, j) = RoundInt16(v); }

// The first index is ignored, so every i reads the same pair of values. Just j = 3 and j = 4 are
// backed by a field; other j read 0, and the setter drops them silently.
float PrimärEnergiUnits::LimetedSourceHeatPowerValue_Def(int /*i*/, int j) const {
    if (j == 3) return LimetedSourcePowerValue_v;
    if (j == 4) return LimetedSourcePowerValue_s;
    return 0;
}

void PrimärEnergiUnits::SetLimetedSourceHeatPowerValue_Def(int /*i*/, int j, float v) {
    if (j == 3) LimetedSourcePowerValue_v = v;
    else if (j == 4) LimetedSourcePowerValue_s = v;
}

namespace {

// Maps one flat setting number to the field that holds it, so that the getter and the setter share
// a single numbering. As a template it yields a pointer to const for a const unit and a writable
// pointer otherwise. Numbers outside 0 to 86 give a null pointer, which both callers test.
template <typename Unit>
auto* SolarCellSetting(Unit& u, int i) {
    using P = decltype(&u.Solceller_Export);
    // The order of this list is the numbering of settings 0 to 11; moving an entry changes which
    // field a number addresses.
    const P twelve[] = {&u.Solceller_Export,        &u.Solceller_YearAcumulate, &u.Solceller_UseForLight_U,
                        &u.Solceller_UseForLight_B, &u.Solceller_UseForAux_U,   &u.Solceller_UseForAux_B,
                        &u.Solceller_UseForExtra_U, &u.Solceller_UseForExtra_B, &u.Solceller_UseForCool_A,
                        &u.Solceller_UseForCool_W,  &u.Solceller_UseForFan,     &u.Solceller_UseAllHeater};
    if (i >= 0 && i <= 11) return twelve[i];
    // The three tables follow in blocks of 25, each addressed from 1: 12 is Solceller_UseForRad(1)
    // and 36 is Solceller_UseForRad(25). Number 40 falls in the next block and becomes
    // Solceller_UseForVent(4).
    if (i >= 12 && i <= 36) return &u.Solceller_UseForRad(i - 11);
    if (i >= 37 && i <= 61) return &u.Solceller_UseForVent(i - 36);
    if (i >= 62 && i <= 86) return &u.Solceller_UseForHotWater(i - 61);
    return static_cast<P>(nullptr);
}

}  // namespace

std::int16_t PrimärEnergiUnits::Solceller_Use(int i) const {
    const std::int16_t* p = SolarCellSetting(*this, i);
    // -1 marks an unknown setting number.
    return p ? *p : std::int16_t{-1};
}

void PrimärEnergiUnits::Solceller_Use_(int i, double value) {
    // An unknown number is ignored before the value is looked at, so RoundInt16 can throw only for
    // a setting that exists.
    if (std::int16_t* p = SolarCellSetting(*this, i)) *p = RoundInt16(value);
}

void PrimärEnergiUnits::MaxPower_Electric_Zero() {
    MaxPower_Electric.fill(0);
    MaxPower_Tot.fill(0);
}

void PrimärEnergiUnits::PowerMaxZero() { PowerMaxTable.fill(0); }

// Fills the combined entries of the maxima gathered by CalcForTemp, where k is 1 for demand, 2 for
// covered heat and 3 for bought energy.
void PrimärEnergiUnits::PowerMaxSet() {
    for (int k = 1; k <= 3; ++k) {
        // This has to come before the loop below, which reads these entries at b = 0. With part
        // maxima 4, 7 and 2 in block 1 and 5, 3 and 1 in block 2, block 0 becomes 5, 7 and 2, and
        // its all-parts entry 7.
        for (int c = 1; c <= 3; ++c) PowerMaxTable(k, 0, c) = MaxSng(PowerMaxTable(k, 1, c), PowerMaxTable(k, 2, c));
        // The all-parts maximum is the largest single part, not the maximum of a sum.
        for (int b = 0; b <= 2; ++b)
            PowerMaxTable(k, b, 0) =
                MaxSng(MaxSng(PowerMaxTable(k, b, 1), PowerMaxTable(k, b, 2)), PowerMaxTable(k, b, 3));
    }
}

// Sets the zone count and gives newly added zones a share of 1. Going from 5 to 8 zones sets zones
// 6 to 8 and leaves the shares of 1 to 5 alone, but resets all zone flags. A smaller count changes
// no share; zones added again later start from 1 once more.
void PrimärEnergiUnits::SetZones(double count) {
    const std::int16_t z = RoundInt16(count);
    if (zoneCount_ < z) {
        // Tested before anything is written, so a count that is too large leaves the unit as it
        // was.
        if (z > 255) SubscriptOutOfRange();
        zoneFlags_.fill(1);
        for (int i = 0; i <= 2; ++i)
            for (int j = 0; j <= 2; ++j)
                for (int k = 0; k <= 3; ++k)
                    for (int n = std::max(1, zoneCount_ + 1); n <= z; ++n) zoneShares_(n, i, j, k) = 1;
    }
    zoneCount_ = z;
}

// Weights the energy of each temperature class with the hours the month spends in it.
float PrimärEnergiUnits::SolCellMonthEnergy(int i, int m,
                                             const FixedArray<float, Dim<0, 12>, Dim<-100, 100>>& hoursByMonth,
                                             const FixedArray<float, Dim<0, 12>>& monthOperatingShare) const {
    float sum = 0;
    for (int t = -100; t <= 100; ++t) sum += hoursByMonth(m, t) * SolCellEnergy(i, t);
    // Without export only the energy that falls within the operating share of the month counts. A
    // sum of 200 with share 0.5 gives 100, while a share of 0.01 or less gives 0 rather than a
    // small remainder.
    if (Solceller_Export != 1) {
        const float share = monthOperatingShare(m);
        sum = share > 0.01f ? sum * share : 0.0f;
    }
    return sum;
}

void PrimärEnergiUnits::start(int k) {
    for (int r = 1; r <= 2; ++r) {
        // Class k stands for k / 2 °C, so k = -20 is the point at -10 °C. Without a source limit
        // the entry is infinity, which no finite power exceeds, so comparisons against it need no
        // special case.
        LimetedSourceHeatPowerValue_n(r, k) =
            LimetedSourcePower == 1
                ? Interpolate(static_cast<float>(k) / 2.0f, LimetedSourceHeatPowerValue_Def_n(r, 1),
                              LimetedSourceHeatPowerValue_Def_n(r, 2), LimetedSourceHeatPowerValue_Def_n(r, 3),
                              LimetedSourceHeatPowerValue_Def_n(r, 4))
                : std::numeric_limits<float>::infinity();
    }
}

// Names the first count that lies outside its bounds, in the order of the table, or returns an
// empty view when all are within them. The view points to a string literal, so it stays valid
// after the call.
std::string_view PrimärEnergiUnits::CountOutOfRange() const {
    struct Bound {
        std::string_view name;
        int value, lo, hi;
    };
    // The lower bounds differ on purpose of the values they admit: -4 or -1 is accepted for some
    // counts, while the NrOfSetPoint counts must not be negative.
    const Bound bounds[] = {
        {"NrOfOptions", NrOfOptions, -4, 50},       {"NrOfCOP", NrOfCOP, -4, 50},
        {"NrOfSysTemp", NrOfSysTemp, -4, 50},       {"NrOfSetPointP", NrOfSetPointP, 0, 255},
        {"NrOfSetPointE", NrOfSetPointE, 0, 255},   {"NrOfSetPointV", NrOfSetPointV, 0, 255},
        {"NrOfSetPointPW", NrOfSetPointPW, 0, 255}, {"NrOfSetPointEf", NrOfSetPointEf, 0, 255},
        {"ReadMax", ReadMax, -1, 800},              {"PreTextNr", PreTextNr, -1, 255},
    };
    for (const Bound& b : bounds)
        if (b.value < b.lo || b.value > b.hi) return b.name;
    return {};
}

// ------------------------------------------------------- defaults by heater

void PrimärEnergiUnits::SetStandardValues(const PrimEnergyData& base, std::int16_t n, UserDialogs& ui) {
    const PrimEnergyDataUnitBlockUnit& heater = base.Heaters.Unit(n);
    // The result of ReadParam is dropped: a missing name leaves the target at its earlier value,
    // the user is told, and the remaining names are still read.
    auto read = [&](const PrimEnergyDataUnitBlockUnit& rec, std::string_view key, float& target) {
        rec.ReadParam(key, target, ui);
    };
    auto readInt = [&](const PrimEnergyDataUnitBlockUnit& rec, std::string_view key, std::int16_t& target) {
        // ReadParam delivers a float, so the value goes through a temporary and is rounded only
        // when the name was found. A value outside 16 bits throws from RoundInt16.
        float v = target;
        if (rec.ReadParam(key, v, ui)) target = RoundInt16(v);
    };

    TypeNr = Heater_TypeNr = heater.HeatersChoise();
    COPMenyNr = RoundInt16(heater.HeatersCOP());
    // The heater record holds the number of its COP record as a float, hence the rounding. If no
    // such record exists, all COP and solar settings stay as they were.
    if (base.COPs.Has(COPMenyNr)) {
        const PrimEnergyDataUnitBlockUnit& cop = base.COPs.Unit(COPMenyNr);
        switch (COPMenyNr) {
            case 3:
            case 4:
            case 6:
                read(cop, "BrineLowLimit", BrineLowLimit);
                read(cop, "BrineHighLimit", BrineHighLimit);
                read(cop, "HeatCircLowLimit", HeatCircLowLimit);
                read(cop, "HeatCircHighLimit", HeatCircHighLimit);
                read(cop, "BrineLow", BrineLow);
                read(cop, "BrineHigh", BrineHigh);
                read(cop, "HeatCircLow", HeatCircLow);
                read(cop, "HeatCircHigh", HeatCircHigh);
                read(cop, "COPBrineHighHeatCircHigh", COPBrineHighHeatCircHigh);
                read(cop, "COPBrineLowHeatCircHigh", COPBrineLowHeatCircHigh);
                read(cop, "COPBrineHighHeatCircLow", COPBrineHighHeatCircLow);
                read(cop, "COPBrineLowHeatCircLow", COPBrineLowHeatCircLow);
                read(cop, "UMinDt", UMinDt);
                readInt(cop, "NoLoEff", NoLoEff);
                break;
            case 5:
            case 7:
                read(cop, "SolarCirkPumpCap", SolarCirkPumpCap);
                read(cop, "SolarCirkPumpEff", SolarCirkPumpEff);
                read(cop, "SolarEfficiencyDiffuse", SolarEfficiencyDiffuse);
                read(cop, "SolarEfficiencyDirect", SolarEfficiencyDirect);
                read(cop, "SolarMediaTemp", SolarMediaTemp);
                read(cop, "SolarUValue", SolarUValue);
                read(cop, "SolarMediaMass", SolarMediaMass);
                read(cop, "SolarOptimation", SolarOptimation);
                // These five do not come from the record: choosing a heater with this COP number
                // overwrites the earlier area, direction, inclination, mode and lowest outdoor
                // temperature.
                SolarArea = 10;
                SolarDirection = 10;
                SolarInClin = 45;
                SolarModes = 0;
                // The system-temperature step below runs later and may replace this value with the
                // OutdoorTempMin of its record, so the two steps must keep their order.
                OutdoorTempMin = -20;
                break;
            default:
                break;
        }
    }

    SysTempMenyNr = RoundInt16(heater.HeatersSysTemp());
    auto supplyTemps = [&](const PrimEnergyDataUnitBlockUnit& rec) {
        static constexpr std::string_view kLow[] = {"SysTempHeatCircLow_1", "SysTempHeatCircLow_2",
                                                    "SysTempHeatCircLow_3"};
        static constexpr std::string_view kHigh[] = {"SysTempHeatCircHigh_1", "SysTempHeatCircHigh_2",
                                                     "SysTempHeatCircHigh_3"};
        for (int p = 1; p <= 3; ++p) read(rec, kLow[p - 1], SysTempHeatCircLow(p));
        for (int p = 1; p <= 3; ++p) read(rec, kHigh[p - 1], SysTempHeatCircHigh(p));
    };
    // Record 1 supplies only the outdoor maximum and minimum, record 2 adds the outdoor high and
    // low points and the supply temperatures, and 3 to 7 add the brine temperatures. A number from
    // 1 to 7 without a record changes nothing; the fixed temperatures below apply to numbers
    // outside that range.
    if (SysTempMenyNr >= 1 && SysTempMenyNr <= 7) {
        if (base.SysTemps.Has(SysTempMenyNr)) {
            const PrimEnergyDataUnitBlockUnit& sys = base.SysTemps.Unit(SysTempMenyNr);
            read(sys, "OutdoorTempMax", OutdoorTempMax);
            if (SysTempMenyNr == 1) {
                read(sys, "OutdoorTempMin", OutdoorTempMin);
            } else {
                read(sys, "OutdoorTempHigh", OutdoorTempHigh);
                read(sys, "OutdoorTempLow", OutdoorTempLow);
                read(sys, "OutdoorTempMin", OutdoorTempMin);
                if (SysTempMenyNr >= 3) {
                    read(sys, "SysTempBrineLow", SysTempBrineLow);
                    read(sys, "SysTempBrineHigh", SysTempBrineHigh);
                }
                supplyTemps(sys);
            }
        }
    } else {
        // No system-temperature record: the standard supply temperatures at -20 and 20 °C.
        SysTempHeatCircLow(1) = 50;
        SysTempHeatCircLow(2) = 50;
        SysTempHeatCircLow(3) = 60;
        SysTempHeatCircHigh(1) = 20;
        SysTempHeatCircHigh(2) = 20;
        SysTempHeatCircHigh(3) = 60;
        OutdoorTempLow = -20;
        OutdoorTempHigh = 20;
    }

    DoEl = heater.DoEl;
    DoWater = heater.DoWater;
    DoVent = heater.DoVent;
    DoRad = heater.DoRad;

    const std::int16_t f = heater.HeatersFuelNr();
    Name = heater.HeatersName();
    // An unknown fuel number leaves the previous fuel, sort, energy content and price in place,
    // although the name of the unit has already changed.
    if (base.Fuels.Has(f)) {
        const PrimEnergyDataUnitBlockUnit& fuel = base.Fuels.Unit(f);
        FuelsMenyNr = fuel.FuelsMenyNr();
        FuelNr = f;
        Fuel.nr = f;
        Fuel.Name = fuel.FuelsName();
        Fuel.NameShort = fuel.FuelsShortName();
        Fuel.Co2 = fuel.FuelsCO2();
        SortNr = fuel.FuelsSortNr();
        // Sort records carry their text in Name, not in the raw fields that fuels and heaters use
        // for theirs.
        if (base.Sorts.Has(SortNr)) Sort = base.Sorts.Unit(SortNr).Name;
        Energy = fuel.FuelsEnergy();
        Price.SetValue(fuel.FuelsPrice(), 0);
    }

    Efficiency = heater.HeatersEfficiency();
    Limited = RoundInt16(heater.HeatersLimited());
    LimitedPower = heater.HeatersPower();
    LimitedPowerType = 1;
    LimitedPowerTypeData = 3;
    NoLimitSolarCell = 0;
    TypeNr = heater.HeatersMenyNr();
}

// ---------------------------------------------------------------- copy

void PrimärEnergiUnits::CopyOf(const PrimärEnergiUnits* source) {
    // Copying from itself must stop here: the move below would empty the source before it is read.
    if (source == nullptr || source == this) return;
    // Take everything, then put back what a copy leaves as it was: the
    // working values, result tables and settings the unit's file section
    // does not hold, and the ends of the tables that are copied in part.
    PrimärEnergiUnits own = std::move(*this);
    *this = *source;

    // Puts one member back from the saved state. A field that is not restored below follows the
    // source, so a new member is copied by default and needs a line here if it belongs to the
    // unit's own working state.
    auto keep = [&](auto member) { this->*member = own.*member; };
    keep(&PrimärEnergiUnits::DayTimeControlPatternNr);
    keep(&PrimärEnergiUnits::HeatCircHighLimit_Flag);
    keep(&PrimärEnergiUnits::HeatCircLowLimit_Flag);
    keep(&PrimärEnergiUnits::BrineLowLimit_Flag);
    keep(&PrimärEnergiUnits::BrineHighLimit_Flag);
    keep(&PrimärEnergiUnits::NoLoEff_Flag);
    keep(&PrimärEnergiUnits::UMinDt_Flag);
    keep(&PrimärEnergiUnits::LimetedPowerOfAir);
    keep(&PrimärEnergiUnits::LimetedSourceHeatPowerValue_V);
    keep(&PrimärEnergiUnits::LimetedSourceHeatPowerValue_S);
    keep(&PrimärEnergiUnits::LimetedSourcePower_AirFlowPart);
    keep(&PrimärEnergiUnits::LimetedSourcePower_ExhaustTemp);
    keep(&PrimärEnergiUnits::NoLimitSolarCell);
    keep(&PrimärEnergiUnits::DoRad);
    keep(&PrimärEnergiUnits::DoVent);
    keep(&PrimärEnergiUnits::DoWater);
    keep(&PrimärEnergiUnits::DoEl);
    keep(&PrimärEnergiUnits::DeTemp);
    keep(&PrimärEnergiUnits::HeatCircTempMaxCOPRes);
    keep(&PrimärEnergiUnits::HeatCircTempMinCOPRes);
    keep(&PrimärEnergiUnits::LimitedPowerTemp);
    keep(&PrimärEnergiUnits::Heater_is_electric);
    keep(&PrimärEnergiUnits::SolarCirkPumpCap);
    keep(&PrimärEnergiUnits::SolarCirkPumpEff);
    keep(&PrimärEnergiUnits::TPower);
    keep(&PrimärEnergiUnits::MinCOP);
    keep(&PrimärEnergiUnits::MaxTempHP);
    keep(&PrimärEnergiUnits::DeadTime);
    keep(&PrimärEnergiUnits::mPicW);
    keep(&PrimärEnergiUnits::PicWc);
    keep(&PrimärEnergiUnits::IntegradPower);
    keep(&PrimärEnergiUnits::IntegradCool);
    keep(&PrimärEnergiUnits::LimetedSourcePowerValue);
    keep(&PrimärEnergiUnits::PartOfSourceHeat);
    keep(&PrimärEnergiUnits::HeatFromSourceNeed);
    keep(&PrimärEnergiUnits::HeatFromSourceMax);

    keep(&PrimärEnergiUnits::SolarCellEnergy);
    keep(&PrimärEnergiUnits::SolarCellEnergysVärme);
    keep(&PrimärEnergiUnits::LimetedSourceHeatPowerValue_n);
    keep(&PrimärEnergiUnits::LimetedSourceHeatPowerValue_Def_n);
    keep(&PrimärEnergiUnits::DaysPerMonth);
    keep(&PrimärEnergiUnits::PartsUsed);
    keep(&PrimärEnergiUnits::TempER);
    keep(&PrimärEnergiUnits::DtSet);
    keep(&PrimärEnergiUnits::StorageTankVolume);
    keep(&PrimärEnergiUnits::AccA);
    keep(&PrimärEnergiUnits::AccB);
    keep(&PrimärEnergiUnits::AccC);
    keep(&PrimärEnergiUnits::AccD);
    keep(&PrimärEnergiUnits::AccE);
    keep(&PrimärEnergiUnits::AccF);
    keep(&PrimärEnergiUnits::PowerMaxTable);
    keep(&PrimärEnergiUnits::PartSwitches);
    keep(&PrimärEnergiUnits::UseTimeTable);
    keep(&PrimärEnergiUnits::SolCellEnergy);
    keep(&PrimärEnergiUnits::SolCellEnergysVärme);
    keep(&PrimärEnergiUnits::DayPower);
    keep(&PrimärEnergiUnits::MaxPower_Electric);
    keep(&PrimärEnergiUnits::MaxPower_Tot);
    keep(&PrimärEnergiUnits::MontUsage);
    keep(&PrimärEnergiUnits::ElectricPowerLimit);
    zoneCount_ = own.zoneCount_;

    // The curves are copied at 1..255 only; the guard points stay.
    for (auto curve : {&PrimärEnergiUnits::TempPR, &PrimärEnergiUnits::POwerR, &PrimärEnergiUnits::Effir}) {
        // With the whole curve already taken from the source, only the ends -5 to 0 and 256 to 260
        // have to be put back.
        for (int i = -5; i <= 0; ++i) (this->*curve)(i) = (own.*curve)(i);
        for (int i = 256; i <= 260; ++i) (this->*curve)(i) = (own.*curve)(i);
    }
    // The labels are copied up to the source's count.
    const int lastText = std::clamp<int>(source->PreTextNr, -1, 255);
    for (int i = lastText + 1; i <= 255; ++i) {
        PreText(i) = own.PreText(i);
        PreTextSort(i) = own.PreTextSort(i);
    }
    AdvancedCOP(0) = own.AdvancedCOP(0);

    // The unit keeps its own fuel and price objects and copies into them.
    Price = std::move(own.Price);
    Price.CopyOf(source->Price);
    Fuel = std::move(own.Fuel);
    Fuel.CopyOf(source->Fuel);

    // The zone model is dormant: the source's zone accessors read 0.
    zoneFlags_ = std::move(own.zoneFlags_);
    zoneShares_ = std::move(own.zoneShares_);
    zoneFlags_.fill(0);
    // At least the five zones the constructor sets up are cleared, and never beyond 255. Shares of
    // higher zones keep the values moved back just above.
    const int zones = std::min<int>(std::max<int>(zoneCount_, 5), 255);
    for (int i = 0; i <= 2; ++i)
        for (int j = 0; j <= 2; ++j)
            for (int k = 0; k <= 3; ++k)
                for (int z = 1; z <= zones; ++z) zoneShares_(z, i, j, k) = 0;
}

// ------------------------------------------------- operation at a class

void PrimärEnergiUnits::Distrub(std::int16_t limited, float capacity, float totalDemand, float fuelDivisor,
                                float& ratio, HeatDemand& R, HeatDemand& C, HeatDemand& F) const {
    // Bundles the unit's priorities, connections and heater type for the shared distribution
    // routine. The method itself is const; its results come back through ratio, R, C and F.
    const DistributionUnit unit{Prior, Connect, Heater_TypeNr};
    kd7::Distrub(limited, capacity, totalDemand, fuelDivisor, ratio, unit, R, C, F);
}

// Runs the unit for temperature class t. R is both input and output: it holds the demand left by
// earlier units and is reduced in place. The results are also stored in DayPower, and the maxima
// grow from call to call.
void PrimärEnergiUnits::CalcForTemp(UnitRunContext& ctx, int t, HeatDemand& R, HeatDemand& C, HeatDemand& F,
                                    float& surplus) {
    PartsUsed(1) = DoRad;
    PartsUsed(2) = DoVent;
    PartsUsed(3) = DoWater;

    if (LimetedSourcePower == 1) {
        // The limit's two points are -10 and +10 °C; the class stands for t/2 °C.
        LimetedSourcePowerValue = Interpolate(static_cast<float>(t) / 2.0f, -10.0f, 10.0f,
                                              LimetedSourcePowerValue_v, LimetedSourcePowerValue_s);
    }

    // The class's results, written through one mark of the class. Rows 1-4
    // are written whole below; only the source-heat row 5, which the heat
    // pump alone fills, starts from zero.
    auto P = DayPower.At(t);
    // The first index of P is 1 for demand, 2 for covered heat, 3 for bought energy, 4 for their
    // ratio and 5 for source heat. The second is d, with 0 for the larger of d = 1 and 2; the
    // third is the part, with 0 for all parts together.
    for (int b = 0; b <= 2; ++b)
        for (int c = 0; c <= 3; ++c) P(5, b, c) = 0;

    float S = 0;
    for (int d = 1; d <= 2; ++d) {
        float sum = 0;
        for (int j = 1; j <= 3; ++j) {
            // The demand is recorded before the branches below change R. The sum in column 0 takes
            // in all three parts, but S only those this unit serves: demands of 5, 2 and 1 with
            // the second part not served add 8 to the row and 6 to S.
            P(1, d, j) = R(d, j);
            sum += R(d, j);
            if (PartsUsed(j) != 0) {
                S += R(d, j);
                if (R(d, j) > PowerMaxTable(1, d, j)) PowerMaxTable(1, d, j) = R(d, j);
            }
            C(d, j) = 0;
        }
        P(1, d, 0) = sum;
    }
    for (int c = 0; c <= 3; ++c) P(1, 0, c) = MaxOfFloats(P(1, 1, c), P(1, 2, c));

    if (S != 0 && BuysWithoutEfficiency()) {
        // Nothing is covered and nothing bought: the demand goes on whole.
        for (int d = 1; d <= 2; ++d)
            for (int j = 1; j <= 3; ++j) C(d, j) = F(d, j) = 0;
    } else if (S == 0) {
        // Nothing to cover among the served parts. The remaining demand of the
        // parts this unit does not serve stays for the units after it.
        for (int d = 1; d <= 2; ++d)
            for (int j = 1; j <= 3; ++j) {
                C(d, j) = 0;
                F(d, j) = 0;
                if (PartsUsed(j) != 0) R(d, j) = 0;
            }
    } else {
        float V = Efficiency * Energy;
        // V goes to the distribution as the fuel divisor, so an efficiency or energy content of
        // zero is replaced by a tiny positive number.
        if (std::fabs(V) < 1e-7f) V = 1e-7f;
        try {
            switch (Heater_TypeNr) {
                case 0:
                case 1: {
                    // The share of the served demand that the power can carry, such as 6 / 8 =
                    // 0.75. S cannot be zero in this branch, and ratio has to be a variable
                    // because Distrub takes it by reference.
                    float ratio = LimitedPower / S;
                    Distrub(Limited, LimitedPower, S, V, ratio, R, C, F);
                    break;
                }
                case 2:
                    RunHeatPump(ctx, t, S, V, R, C, F);
                    break;
                case 3:
                    RunSolar(ctx, t, S, V, R, C, F, surplus);
                    break;
                default:
                    break;
            }
        } catch (...) {
            // Rows 2-4 are only written on the way out: one that fails here
            // leaves them cleared, not holding an earlier pass's figures.
            for (int a = 2; a <= 4; ++a)
                for (int b = 0; b <= 2; ++b)
                    for (int c = 0; c <= 3; ++c) P(a, b, c) = 0;
            throw;
        }
    }

    for (int d = 1; d <= 2; ++d) {
        P(2, d, 0) = 0;
        P(3, d, 0) = 0;
        P(4, d, 0) = 0;
        for (int j = 1; j <= 3; ++j) {
            if (C(d, j) > PowerMaxTable(2, d, j)) PowerMaxTable(2, d, j) = C(d, j);
            if (F(d, j) > PowerMaxTable(3, d, j)) PowerMaxTable(3, d, j) = F(d, j);
            P(2, d, j) = C(d, j);
            P(3, d, j) = F(d, j);
            // A part that buys practically nothing gets ratio 0 instead of a division by zero;
            // this is also what a solar unit gets, since its F is cleared.
            P(4, d, j) = std::fabs(F(d, j)) < 1e-5f ? 0.0f : C(d, j) / F(d, j);
            P(2, d, 0) += P(2, d, j);
            P(3, d, 0) += P(3, d, j);
        }
        // The ratio for all parts comes from the sums, not from the ratios of the parts. Covered 6
        // and 4 with bought 2 and 4 gives 10 / 6 = 1.67, though the parts have 3 and 1.
        P(4, d, 0) =
            std::fabs(P(3, d, 0)) < 1e-5f ? 0.0f : P(2, d, 0) / P(3, d, 0);
    }
    // Each row takes its own maximum, so row 4 at index 0 is the larger of the two ratios and need
    // not equal row 2 divided by row 3 there.
    for (int c = 0; c <= 3; ++c)
        for (int a = 2; a <= 4; ++a) P(a, 0, c) = MaxOfFloats(P(a, 1, c), P(a, 2, c));
    for (int b = 0; b <= 2; ++b)
        for (int c = 0; c <= 3; ++c)
            if (MaxPower_Tot(b, c) < P(3, b, c)) MaxPower_Tot(b, c) = P(3, b, c);

    if (Fuel.nr == 3) {
        Heater_is_electric = true;
        for (int d = 1; d <= 2; ++d) {
            const float bought = P(3, d, 0);
            if (ctx.MaxPower_Electric_Acc != nullptr && ctx.IncludeSolarcell == 1) {
                float& acc = (*ctx.MaxPower_Electric_Acc)(d);
                // The accumulator is used up by the bought power and stops at zero: 5 less 3
                // leaves 2, and 5 less 7 leaves 0. The maxima below still take the full bought
                // figure.
                if (acc > 0) acc = acc - bought > 0 ? acc - bought : 0.0f;
            }
            if (bought > MaxPower_Electric(0)) MaxPower_Electric(0) = bought;
            if (bought > MaxPower_Electric(d)) MaxPower_Electric(d) = bought;
        }
    }
}

void PrimärEnergiUnits::RunSolar(UnitRunContext& ctx, int t, float S, float V, HeatDemand& R, HeatDemand& C,
                                 HeatDemand& F, float& surplus) {
    // Without a production callback the unit yields nothing. C is then still the zero set by
    // CalcForTemp and R is untouched, so the demand passes on whole. The same happens when the
    // class is too cold; without a temperature table that test is never met.
    const float P = ctx.SolarProduction ? ctx.SolarProduction(*this, t) / 1000.0f : 0.0f;
    const bool tooCold = ctx.ClassTempTable != nullptr && (*ctx.ClassTempTable)(2, t) < OutdoorTempMin;
    if (!tooCold && P > 0) {
        if (SolarOptimation == 1) {
            // Hot water only, evened out over the day.
            const float H = (R(1, 3) * 10 + R(2, 3) * 14) / 24;
            if (P > H) {
                surplus = surplus + P - H;
                for (int d = 1; d <= 2; ++d) {
                    // The pump term counts only for the share H / P of the day that is needed to
                    // meet the demand. In the other branch the unit runs all day and the term
                    // counts in full.
                    C(d, 3) = SolarCirkPumpEff * SolarCirkPumpCap * H / P + H;
                    R(d, 3) = 0;
                }
                // With H = 8.5 and P = 10 the unit runs 20.4 hours, stored as 20. The two parts
                // are taken from that rounded value: 8.33 becomes 8 and 11.67 becomes 12.
                SetUseTime(0, 3, H * 24 / P);
                SetUseTime(1, 3, UseTimeTable(0, 3) * 10.0 / 24.0);
                SetUseTime(2, 3, UseTimeTable(0, 3) * 14.0 / 24.0);
            } else {
                for (int d = 1; d <= 2; ++d) {
                    C(d, 3) = SolarCirkPumpEff * SolarCirkPumpCap + P;
                    // Both d receive the same evened-out remainder, not their own demand less P.
                    R(d, 3) = H - P;
                }
                UseTimeTable(0, 3) = 24;
                UseTimeTable(1, 3) = 10;
                UseTimeTable(2, 3) = 14;
            }
            C(1, 1) = C(1, 2) = C(2, 1) = C(2, 2) = 0;
        } else if (S > 1e-7f && P > 1e-7f) {
            // The production acts as the power limit, and ratio is the share of the served demand
            // it can carry.
            float ratio = P / S;
            Distrub(1, P, S, V, ratio, R, C, F);
        }
    }
    // A solar unit buys nothing.
    for (int d = 1; d <= 2; ++d)
        for (int j = 1; j <= 3; ++j) F(d, j) = 0;
}

void PrimärEnergiUnits::RunHeatPump(UnitRunContext& ctx, int t, float S, float V, HeatDemand& R, HeatDemand& C,
                                    HeatDemand& F) {
    FixedArray<float, Dim<1, 2>> K;
    // K is the power limit for each d. In efficiency mode 1 it starts as the smaller of the unit's
    // limit and the source limit.
    K.fill(EfficencyMode == 1 && LimitedPowerTemp > LimetedSourcePowerValue ? LimetedSourcePowerValue
                                                                            : LimitedPowerTemp);
    // Trial demands go into Q, so that R stays whole for the distribution at the end and every
    // trial can be scaled from it.
    HeatDemand Q = R;
    CalcHeatPumpCOPAll(ctx, 0, t, Q);
    auto P = DayPower.At(t);
    // Only the first limit is tested, yet both are taken, so the two have to be set together.
    if (ElectricPowerLimit(1) < 1e20f) {
        K(1) = ElectricPowerLimit(1);
        K(2) = ElectricPowerLimit(2);
    }

    // The leading 0 lets the flags be indexed by part number 1 to 3.
    const std::int16_t ownFlag[4] = {0, DoRad, DoVent, DoWater};
    auto accumulated = [&](int j) { return DayAcc(j) == 1 && ownFlag[j] == 1; };
    auto sourceHeat = [&](int d) {
        float sum = 0;
        for (int j = 1; j <= 3; ++j) {
            float v = 0;
            if (accumulated(j)) {
                const float cop = COPResAll(d, j);
                // Of the delivered heat, 1 / COP is the pump's own input and the rest comes from
                // the source: 8 at COP 4 draws 6. A COP of 0 counts as no source heat, which
                // avoids the division.
                v = cop != 0 ? (1 - 1 / cop) * Q(d, j) : 0.0f;
            }
            P(5, d, j) = v;
            sum += v;
        }
        P(5, d, 0) = sum;
    };
    for (int d = 1; d <= 2; ++d) sourceHeat(d);

    if (LimetedSourcePower == 1) {
        const float L = LimetedSourcePowerValue;
        for (int d = 1; d <= 2; ++d) {
            if (!(P(5, d, 0) > L)) continue;
            // A limit this small counts as no source at all, which also keeps the relative error
            // test below from dividing by almost zero.
            if (L > 1e-4f) {
                // Halve towards the share of the demand the source can carry.
                float f = 1, s = 1;
                for (int n = 1; n <= 11; ++n) {
                    s /= 2;
                    // The step halves each time and its direction depends on the last source heat.
                    // With a constant COP, a full draw of 8 and a limit of 3, f goes 0.5, 0.25,
                    // 0.375 with draws of 4, 2 and 3, and the loop stops. Eleven steps bring the
                    // step size down to 1/2048.
                    f = P(5, d, 0) > L ? f - s : f + s;
                    for (int j = 1; j <= 3; ++j) Q(d, j) = f * R(d, j);
                    // In efficiency mode 1 the COPs are worked out again for each trial demand;
                    // otherwise they stay fixed and source heat is proportional to f.
                    if (EfficencyMode == 1) CalcHeatPumpCOPAll(ctx, 0, t, Q);
                    sourceHeat(d);
                    if (std::fabs(P(5, d, 0) - L) / L < 0.01f) break;
                }
                if (P(5, d, 0) > 1e-4f) {
                    float E = 0;
                    for (int j = 1; j <= 3; ++j)
                        if (accumulated(j) && COPResAll(d, j) != 0) E += Q(d, j) / COPResAll(d, j);
                    K(d) = LimitedPowerTemp > E ? E : LimitedPowerTemp;
                } else {
                    K(d) = 0;
                }
            } else {
                for (int j = 1; j <= 3; ++j) Q(d, j) = 0;
                if (EfficencyMode == 1) CalcHeatPumpCOPAll(ctx, 0, t, Q);
                for (int c = 0; c <= 3; ++c) P(5, d, c) = 0;
                K(d) = 0;
            }
        }
    }
    // Row 5 gets its combined entries here because CalcForTemp combines rows 2 to 4 only.
    for (int c = 0; c <= 3; ++c) P(5, 0, c) = MaxSng(P(5, 1, c), P(5, 2, c));

    // The distribution receives the full demand R; the source limit reaches it through K alone,
    // not through the reduced Q.
    DistrubHeatPump(ctx, 1, K, S, V, R, C, F);
}

}  // namespace kd7
