#pragma once
// The energy-supply set: the building's heat-supply units in priority order
// (slots 1..25), its heating zones and day-time control patterns, the store of
// energies per period, use, kind, unit and month, the maximum powers, the
// combining of sets, and the distribution of each outdoor-temperature class's
// heat demand to the units.
//
// The set is written once over its unit type (`EnergySupplySet<Derived,
// Unit>`, Derived the concrete set), so that its logic depends only on the few
// members of the unit it calls and can be tested with a plain stand-in unit.
// The program's set is `Primärenergi` (Primarenergi.h).
//
// Units are shared references inside one set: the list operations store the
// object the caller hands over. Copying a whole set copies its units (keeping
// which slots share one), so a run's copy of the project never changes the
// user's units.
#include "base/BoundedArray.h"
#include "model/supply/EnergyMatrix.h"
#include "model/supply/TouchedSpanTable.h"
#include "platform/Errors.h"
#include "platform/Numerics.h"
#include "platform/UserDialogs.h"
#include "settings/schedules/Shema.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace kd7 {

// The points of a supply-temperature curve as a chart shows them (outdoor
// temperature, supply, return in °C), with the axis titles.
struct SupplyCurveChart {
    struct Row {
        float Outdoor = 0, Supply = 0, Return = 0;
        bool operator==(const Row&) const = default;
    };
    std::vector<Row> Rows;
    bool ShowReturn = false;
    std::string XTitle, YTitle;
};

// The per-class hour tables the distribution weights with (filled by the
// simulation's set-up; passed in because they live above this layer).
struct DistributionHours {
    // Hours of class t in the day part (1 day, 2 night). Also `ClassDayPartHours`, `Kv_ClassHours`.
    const FixedArray<float, Dim<0, 2>, Dim<-100, 100>>& ClassDayPartHours;
    // Hours of the smoothed climate class per day part. Also `ClimateClassHours`, `Kv_ClimateClassHours`.
    const FixedArray<float, Dim<0, 2>, Dim<-100, 100>>& ClimateClassHours;
    // Row 0: share of class t's hours in month m. Also `ClassMonthShare`, `Kv_MonthPartOfClass`.
    const DynArray<float, 3>& ClassMonthShare;
    // Operating fraction (row, month); (0, 0) the run's mean of the year. Also `MonthOperatingPart`,
    // `Lv_MonthFraction` (its run copy).
    const FixedArray<float, Dim<0, 10>, Dim<0, 12>>& MonthOperatingPart;
    // Monthly operating periods in use (> 0). Also `MonthOperatingMode`(1), `Ll_MonthFlags`(1).
    std::int16_t MonthOperatingMode = 0;
    // Part-year operation: the share of month m (index 1..12) that runs, its
    // days of operation over its days; nullptr for the whole year. The
    // class's energies then count only the hours of the months' operating
    // share, as the month results do.
    const float* PartYearShare = nullptr;
};

// ---- the unit seam: every member of a unit the set touches ----
namespace supply_unit {
template <class U>
float PriceValue(const U& u) {
    if constexpr (requires { u.Price().Value(); })
        return u.Price().Value();
    else
        return u.Price.Value();
}
}  // namespace supply_unit

template <class Derived, class UnitT>
class EnergySupplySet {
public:
    using Unit_t = UnitT;
    using UnitPtr = std::shared_ptr<UnitT>;
    static constexpr int kMaxUnits = 25;
    static constexpr int kMaxZones = 25;
    static constexpr int kMaxPatterns = 255;
    static constexpr float kNoKind = -9999999.0f;

    // ---- public variables ----
    std::int16_t DayTimeControlPattern_NrOf = 0;
    std::int16_t UseZone = 0;  // 1: demand distributed zone by zone
    std::int16_t MaxType = 0;
    std::int16_t UnitNr = 0;  // units in the priority list, slots 1..UnitNr; at most 25
    std::int16_t TypeNr = 1;  // standard heater of the base data (set by start-up; not copied or filed)
    std::int16_t Advanced = 0;
    std::int16_t SamePrimEnergi = 0;
    // Second unit count, the one the views and the year loop go by.
    std::int16_t NrOfUnits = 1;
    std::int16_t OkCalc = 0;
    std::int16_t FrRadCurvReturShow = 0, FrRadCurvLowConst = 0, FrRadCurvHighConst = 0, FrRadCurvFrBryt = 0;
    std::int16_t FrVentCurvReturShow = 0, FrVentCurvLowConst = 0, FrVentCurvHighConst = 0, FrVentCurvFrBryt = 0;
    std::int16_t FrMode = 0;
    float FrWaterFram = 60;
    float FrWaterTemp = 50;
    float FrWaterRetur = 50;
    std::int16_t IncludeSolarcell = 0;
    std::int16_t Solceller_Export = 0, Solceller_YearAcumulate = 0, Solceller_ProdToLight_U = 0,
                 Solceller_ProdToLight_B = 0, Solceller_ProdToAux_U = 0, Solceller_ProdToAux_B = 0,
                 Solceller_ProdToExtra_U = 0, Solceller_ProdToExtra_B = 0, Solceller_ProdToCool_A = 0,
                 Solceller_ProdToCool_W = 0, Solceller_ProdToFan = 0, Solceller_UseAllHeater = 0;
    std::int16_t SolarcellNr = 0;
    std::int16_t ElectricHeatUnitNr = 0;

    // A new set: slot 1 holds a default unit, the list counts 0 units.
    EnergySupplySet() : EnergySupplySet(UnitT{}) {}
    // A new set whose slot 1 is a copy of the base data's standard unit.
    explicit EnergySupplySet(const UnitT& standardUnit) {
        units_[1] = std::make_shared<UnitT>();
        units_[1]->CopyOf(standardUnit);
        ZoneNames_(1) = "Uppvärmningszon 1";
        ZoneNames_(2) = "Uppvärmningszon 2";
        ZoneNames_(3) = "Uppvärmningszon 3";
        ZoneNames_(4) = "Uppvärmningszon 4";
        ZoneSize_(1, 1) = 0.4f;
        ZoneSize_(2, 1) = 0.6f;
        ZoneSize_(1, 2) = 1;
        ZoneSize_(1, 3) = 1;
        for (auto* c : {&FrRadCurv_, &FrVentCurv_}) {
            (*c)(1, -1) = 20, (*c)(2, -1) = 20, (*c)(3, -1) = 20;
            (*c)(1, 0) = -18, (*c)(2, 0) = 70, (*c)(3, 0) = 60;
        }
    }

    EnergySupplySet(const EnergySupplySet& o) { *this = o; }
    EnergySupplySet& operator=(const EnergySupplySet& o) {
        if (this == &o) return *this;
        copyPlain(o);
        // Own copies of the units and patterns; slots that shared one object still share one.
        std::map<const UnitT*, UnitPtr> unitCopies;
        // How many of this set's slots hold each of its units: a unit that
        // only they hold may take a copy in place.
        std::map<const UnitT*, long> held;
        for (const UnitPtr& u : units_)
            if (u) ++held[u.get()];
        std::set<const UnitT*> reused;
        for (std::size_t i = 0; i < units_.size(); ++i) {
            const UnitPtr& own = units_[i];
            const bool free = own && own.use_count() == held[own.get()] && !reused.contains(own.get());
            units_[i] = cloneShared(o.units_[i], unitCopies, free ? own : UnitPtr(), reused);
        }
        std::map<const Shema*, std::shared_ptr<Shema>> patternCopies;
        patterns_.assign(o.patterns_.size(), nullptr);
        for (std::size_t i = 0; i < patterns_.size(); ++i) patterns_[i] = cloneShared(o.patterns_[i], patternCopies);
        return *this;
    }
    EnergySupplySet(EnergySupplySet&&) noexcept = default;
    EnergySupplySet& operator=(EnergySupplySet&&) noexcept = default;

    // Equal when every field and every unit and pattern compares equal by value.
    bool operator==(const EnergySupplySet& o) const {
        return plainEqual(o) && sameByValue(units_.begin(), units_.end(), o.units_.begin(), o.units_.end()) &&
               sameByValue(patterns_.begin(), patterns_.end(), o.patterns_.begin(), o.patterns_.end());
    }

    // ---- unit list ----
    UnitPtr Unit(int i) const { return units_.at(slot(i)); }
    void Unit(int i, UnitPtr u) { units_.at(slot(i)) = std::move(u); }

    // Inserts u at position p 1..UnitNr + 1; false when p is outside or the list is full.
    bool Add_SpecItem(UnitPtr u, int p) {
        checkCount(UnitNr, kMaxUnits, "units");
        if (p < 1 || p > UnitNr + 1 || UnitNr >= kMaxUnits) return false;
        for (int i = UnitNr; i >= p; --i) units_[i + 1] = units_[i];
        units_[p] = std::move(u);
        ++UnitNr;
        return true;
    }
    bool Replace_SpecItem(UnitPtr u, int p) {
        checkCount(UnitNr, kMaxUnits, "units");
        if (p < 1 || p > UnitNr) return false;
        units_[p] = std::move(u);
        return true;
    }
    // Removes position p; the slot after the new last one keeps its former reference.
    bool Remove_SpecItem(int p) {
        checkCount(UnitNr, kMaxUnits, "units");
        if (p < 1 || p > UnitNr) return false;
        --UnitNr;
        for (int i = p; i <= UnitNr; ++i) units_[i] = units_[i + 1];
        return true;
    }

    // ---- curves and flags ----
    float& FrRadCurv(int column, int point) { return FrRadCurv_(column, point); }
    float FrRadCurv(int column, int point) const { return FrRadCurv_(column, point); }
    float& FrVentCurv(int column, int point) { return FrVentCurv_(column, point); }
    float FrVentCurv(int column, int point) const { return FrVentCurv_(column, point); }
    bool Sufficient() const { return Sufficient_; }
    float& Solarcell(int i) { return Solarcell_(i); }
    float Solarcell(int i) const { return Solarcell_(i); }

    // ---- heating zones ----
    std::int16_t ZoneNrOf() const { return ZoneNrOf_; }
    void ZoneNrOf(std::int16_t n) { ZoneNrOf_ = n; }
    const std::string& ZoneName(int zone) const { return ZoneNames_(zone); }
    void ZoneName(int zone, std::string name) { ZoneNames_(zone) = std::move(name); }
    float& ZoneSize(int zone, int use) { return ZoneSize_(zone, use); }
    float ZoneSize(int zone, int use) const { return ZoneSize_(zone, use); }
    std::int16_t& ZoneCrossValue(int zone, int use, int unit) { return ZoneCross_(zone, use, unit); }
    std::int16_t ZoneCrossValue(int zone, int use, int unit) const { return ZoneCross_(zone, use, unit); }
    // The zone sizes and cross values whole, for the section reader.
    using ZoneSizeTable = FixedArray<float, Dim<1, kMaxZones>, Dim<1, 3>>;
    using ZoneCrossTable = FixedArray<std::int16_t, Dim<1, kMaxZones>, Dim<1, 3>, Dim<1, kMaxUnits>>;
    ZoneSizeTable& ZoneSizes() { return ZoneSize_; }
    const ZoneSizeTable& ZoneSizes() const { return ZoneSize_; }
    ZoneCrossTable& ZoneCrossValues() { return ZoneCross_; }
    const ZoneCrossTable& ZoneCrossValues() const { return ZoneCross_; }

    // ---- day-time control patterns ----
    // Prepares pattern n (0 or below: a new one) named `name`; the pattern's number, 0 when none.
    std::int16_t SetNew_DayTimeControlPattern(int n, const std::string& name, UserDialogs& ui) {
        checkCount(DayTimeControlPattern_NrOf, kMaxPatterns, "day-time control patterns");
        if (n > kMaxPatterns) {
            ui.message("Old schedule greater than 255!");
            return 0;
        }
        if (n <= 0) {
            if (DayTimeControlPattern_NrOf >= kMaxPatterns) return 0;
            growPatterns(DayTimeControlPattern_NrOf + 1);
            const int k = DayTimeControlPattern_NrOf;
            patterns_[k] = std::make_shared<Shema>();
            patterns_[k]->New_DayTimeControlPattern(name);
            return static_cast<std::int16_t>(k);
        }
        if (n > DayTimeControlPattern_NrOf) growPatterns(n);
        for (int i = 1; i <= DayTimeControlPattern_NrOf; ++i) {
            if (patterns_[i]) continue;
            patterns_[i] = std::make_shared<Shema>();
            patterns_[i]->New_DayTimeControlPattern("Unknown");
        }
        patterns_[n]->New_DayTimeControlPattern(name);
        return static_cast<std::int16_t>(n);
    }
    // No pattern at all, as a new set.
    void ClearDayTimeControlPatterns() {
        DayTimeControlPattern_NrOf = 0;
        patterns_.clear();
        patternFree_.clear();
    }
    std::shared_ptr<Shema> DayTimeControlPattern(int i) const { return patterns_.at(pattern(i)); }
    void DayTimeControlPattern(int i, std::shared_ptr<Shema> s) { patterns_.at(pattern(i)) = std::move(s); }
    bool DayTimeControlPatternFree(int i) const { return patternFree_.at(pattern(i)); }
    void DayTimeControlPatternFree(int i, bool v) { patternFree_.at(pattern(i)) = v; }

    // ---- energy store ----
    // Kinds 1..3 stored, 4 cost (price × kind 3), 5 CO2 (FuelCO2 × kind 3); any other kind −9999999.
    float Energy(int period, int use, int kind, int unit) const {
        if (kind < 1 || kind > 5) return kNoKind;
        if (kind <= 3) return EnergyStore_(period, use, kind, unit);
        const float used = EnergyStore_(period, use, 3, unit);
        const UnitT& u = unitIn(unit);
        return kind == 4 ? supply_unit::PriceValue(u) * used : u.FuelCO2 * used;
    }
    void Energy(int period, int use, int kind, int unit, float value) {
        EnergyStore_(period, use, kind, unit) = value;
    }
    // Kinds 1..3 stored, 4 cost; any other kind −9999999.
    float EnergyMonth(int period, int use, int kind, int unit, int month) const {
        if (kind < 1 || kind > 4) return kNoKind;
        if (kind <= 3) return EnergyMonthStore_(period, use, kind, unit, month);
        return supply_unit::PriceValue(unitIn(unit)) * EnergyMonthStore_(period, use, 3, unit, month);
    }
    void EnergyMonth(int period, int use, int kind, int unit, int month, float value) {
        EnergyMonthStore_(period, use, kind, unit, month) = value;
    }
    float Combined(int group, int use, int period, int kind) const { return Combined_(group, use, period, kind); }
    float& CombinedCell(int group, int use, int period, int kind) { return Combined_(group, use, period, kind); }

    // ---- maximum powers ----
    float MaxPower_Electric(int period) const { return MaxPower_Electric_(period); }
    float& MaxPower_ElectricCell(int period) { return MaxPower_Electric_(period); }
    float MaxPower_Tot(int period, int use) const { return MaxPower_Tot_(period, use); }
    float& MaxPower_TotCell(int period, int use) { return MaxPower_Tot_(period, use); }
    float& MaxPower_Electric_Acc(int period) { return MaxPower_Electric_Acc_(period); }
    FixedArray<float, Dim<0, 2>>& MaxPower_Electric_AccTable() { return MaxPower_Electric_Acc_; }
    float MaxPower_Electric_Acc(int period) const { return MaxPower_Electric_Acc_(period); }
    void MaxPower_Zero() {
        MaxPower_Electric_.fill(0);
        MaxPower_Tot_.fill(0);
    }
    // The distribution's per-unit working table (period, use, unit); (0, 3, u) the hot-water balance.
    float& UnitBalance(int period, int use, int unit) { return UnitBalance_(period, use, unit); }
    float UnitBalance(int period, int use, int unit) const { return UnitBalance_(period, use, unit); }
    float& SolarUnitEnergy(int unit, int period) { return SolarUnitEnergy_(unit, period); }
    float& ElecticHeat(int period, int use) { return ElecticHeat_(period, use); }
    float& SolarCellEnergy(int period) { return SolarCellEnergy_(period); }

    // ---- clearing and combining ----
    void Zero() {
        EnergyStore_.fill(0);
        EnergyMonthStore_.clear();
        ElecticHeat_.fill(0);
        SolarCellEnergy_.fill(0);
        for (auto& u : units_)
            if (u) u->MaxPower_Electric_Zero();
    }
    // Takes the other set's energies. The receiver keeps its own units and count, so
    // its views and the year loop still see them.
    void SetEnergy(const EnergySupplySet& other) { combine(other, 0.0f, true); }
    void AddArea(const EnergySupplySet& other, float factor) { combine(other, factor, false); }
    void AddTime(const EnergySupplySet& other, float factor) { combine(other, factor, false); }

    // Prepares the set for a new calculation.
    void ClearEnergy(UncoveredTable& uncovered) {
        IncludeSolarcell = 0;
        const int n = listCount();
        for (int u = 1; u <= n; ++u) {
            if (!units_[u]) units_[u] = std::make_shared<UnitT>();
            UnitT& unit = *units_[u];
            unit.MaxPower_Electric_Zero();
            unit.AcumulatedEnergy = 0;
            for (int p = 0; p <= 2; ++p)
                for (int j = 0; j <= 3; ++j) {
                    UnitBalance_(p, j, u) = 0;
                    uncovered(p, j) = 0;
                    for (int k = 0; k <= 3; ++k) {
                        EnergyStore_(p, j, k, u) = 0;
                        for (int m = 0; m <= 12; ++m) EnergyMonthStore_(p, j, k, u, m) = 0;
                    }
                }
            unit.PowerMaxZero();
            if (unit.Heater_TypeNr == 2) {
                if (unit.LimitedPowerType == 0)
                    unit.LimitedPowerTemp = unit.LimitedPower;
                else if (unit.LimitedPowerType == 1)
                    unit.LimitedPowerTemp = static_cast<float>(unit.LimitedPower / (unit.LimitedPowerTypeData + 1E-12));
                else
                    unit.LimitedPowerTemp = 0;
            }
            for (int p = 0; p <= 2; ++p) SolarUnitEnergy_(u, p) = 0;
        }
        Sufficient_ = true;
    }

    // Rebuilds the sums over uses and day parts.
    void SumEnergySum(UncoveredTable& uncovered) {
        uncovered(1, 0) = uncovered(1, 2) + uncovered(1, 1) + uncovered(1, 3);
        uncovered(2, 0) = uncovered(2, 2) + uncovered(2, 1) + uncovered(2, 3);
        for (int j = 0; j <= 3; ++j) uncovered(0, j) = uncovered(2, j) + uncovered(1, j);
        const int n = listCount();
        for (int u = 1; u <= n; ++u) {
            if (unitIn(u).Heater_TypeNr == 14) continue;
            for (int k = 1; k <= 3; ++k) {
                for (int p = 1; p <= 2; ++p)
                    EnergyStore_(p, 0, k, u) = EnergyStore_(p, 2, k, u) + EnergyStore_(p, 1, k, u) + EnergyStore_(p, 3, k, u);
                for (int j = 0; j <= 3; ++j) EnergyStore_(0, j, k, u) = EnergyStore_(2, j, k, u) + EnergyStore_(1, j, k, u);
            }
        }
    }

    // Moves hot-water energy to a unit that gives priority to hot water, then SumEnergySum.
    void SumEnergy(UncoveredTable& uncovered) {
        const int n = listCount();
        for (int u = 1; u <= n; ++u) {
            const UnitT& unit = unitIn(u);
            if (!(unit.SolarOptimation == 1 && unit.Heater_TypeNr == 3 && UnitBalance_(0, 3, u) > 0)) continue;
            EnergyStore_(0, 3, 2, u) = EnergyStore_(0, 3, 1, u);
            EnergyStore_(0, 3, 3, u) = 0;
            for (int k = 1; k <= 3; ++k) {
                for (int p = 1; p <= 2; ++p)
                    for (int j = 1; j <= 2; ++j) EnergyStore_(p, j, k, u) = 0;
                splitHotWater(k, u);
            }
            float b = UnitBalance_(0, 3, u);
            for (int s = n; s > u && b != 0; --s) {
                const float delivered = EnergyStore_(0, 3, 2, s);
                if (!(delivered > 0)) continue;
                if (delivered > b) {
                    for (int k = 1; k <= 3; ++k) {
                        EnergyStore_(0, 3, k, s) -= b;
                        splitHotWater(k, s);
                    }
                    b = 0;
                } else {
                    b -= delivered;
                    for (int p = 0; p <= 2; ++p)
                        for (int k = 1; k <= 3; ++k) EnergyStore_(p, 3, k, s) = 0;
                }
            }
        }
        SumEnergySum(uncovered);
    }

    // ---- solar cells and electric heating ----
    // Lists the solar-cell units (Heater_Nr 14) of slots 1..UnitNr; true when there is one.
    bool SolarcellExist() {
        const int n = listCount();
        SolarcellNr = 0;
        for (int u = 1; u <= n; ++u)
            if (unitIn(u).Heater_Nr == 14) SolarcellId_(++SolarcellNr) = static_cast<std::int16_t>(u);
        return SolarcellNr > 0;
    }
    std::int16_t SolarcellId(int i) const { return SolarcellId_(i); }
    // Lists the units that run on electricity (FuelNr 3); true when there is one.
    bool ElectricHeatExist() {
        const int n = listCount();
        ElectricHeatUnitNr = 0;
        for (int u = 1; u <= n; ++u)
            if (unitIn(u).FuelNr == 3) ElectricHeatUnitId_(++ElectricHeatUnitNr) = static_cast<std::int16_t>(u);
        return ElectricHeatUnitNr > 0;
    }
    std::int16_t ElectricHeatUnitId(int i) const { return ElectricHeatUnitId_(i); }
    // One entry (unit, use 1 radiators, 2 coil, 3 hot water) per use an electric unit serves;
    // the number of entries. The table holds three entries per unit, so a full list fits.
    std::int16_t Solceller_Use_HeatMax() {
        const int n = listCount();
        int k = 0;
        for (int u = 1; u <= n; ++u) {
            const UnitT& unit = unitIn(u);
            if (unit.FuelNr != 3) continue;
            const std::int16_t serves[] = {unit.DoRad, unit.DoVent, unit.DoWater};
            for (int use = 1; use <= 3; ++use) {
                if (serves[use - 1] == 0) continue;
                ++k;
                SolarHeatUse_(k, 0) = static_cast<std::int16_t>(u);
                SolarHeatUse_(k, 1) = static_cast<std::int16_t>(use);
            }
        }
        return static_cast<std::int16_t>(k);
    }
    // The solar-cell share setting of entry k's unit for entry k's use; 0 for another use.
    float Solceller_Use_HeatGet(int k) const {
        const int u = SolarHeatUse_(k, 0);
        switch (SolarHeatUse_(k, 1)) {
        case 1: return Solceller_ProdToRad_(u);
        case 2: return Solceller_ProdToVent_(u);
        case 3: return Solceller_ProdToHotWater_(u);
        default: return 0;
        }
    }
    // Entry k of the list (column 0 the unit's slot, 1 the use).
    std::int16_t SolarHeatUse(int k, int column) const { return SolarHeatUse_(k, column); }
    float Solceller_ProdToRad(int u) const { return Solceller_ProdToRad_(u); }
    float Solceller_ProdToVent(int u) const { return Solceller_ProdToVent_(u); }
    float Solceller_ProdToHotWater(int u) const { return Solceller_ProdToHotWater_(u); }
    // Stored as whole numbers, halves to even.
    void Solceller_ProdToRad(int u, float v) { Solceller_ProdToRad_(u) = CInt(v); }
    void Solceller_ProdToVent(int u, float v) { Solceller_ProdToVent_(u) = CInt(v); }
    void Solceller_ProdToHotWater(int u, float v) { Solceller_ProdToHotWater_(u) = CInt(v); }
    // The solar-cell settings by index: 0..11 the twelve settings from Solceller_Export on,
    // 12..36 ProdToRad, 37..61 ProdToVent, 62..86 ProdToHotWater of slots 1..25; -1 above.
    // Indices 5 and 8 read inverted: -1 when the setting is 0, else 0.
    std::int16_t Solceller_Prod(int i) const {
        if (i < 0) detail::SubscriptOutOfRange();
        const std::int16_t* f = const_cast<EnergySupplySet*>(this)->prodField(i);
        if (!f) return -1;
        if (i == 5 || i == 8) return *f == 0 ? -1 : 0;
        return *f;
    }
    // Writes the mapped setting rounded (halves to even); an index above 86 has no effect.
    void Solceller_Prod_(int i, float v) {
        if (i < 0) detail::SubscriptOutOfRange();
        if (std::int16_t* f = prodField(i)) *f = CInt(v);
    }
    float SolarCellEnergy(int period) const { return SolarCellEnergy_(period); }
    void SolarCellEnergy_Add(int period, float v) { SolarCellEnergy_(period) += v; }
    float& SolarCellEnergysVärme(int period) { return SolarCellEnergysVärme_(period); }
    float SolarCellEnergysVärme(int period) const { return SolarCellEnergysVärme_(period); }
    void SolarCellEnergysVärme_Add(int period, float v) { SolarCellEnergysVärme_(period) += v; }
    float ElecticHeat(int period, int use) const { return ElecticHeat_(period, use); }
    void ElecticHeat_Add(int period, int use, float v) { ElecticHeat_(period, use) += v; }

    // ---- supply-temperature curves ----
    static constexpr double kNotSet = -999;
    // The straight line through (X1, Y1) and (X2, Y2) at X; -999 when X1 = X2. Beyond X2 it
    // runs on from the second point.
    static double ExtraP(double X, double X1, double X2, double Y1, double Y2) {
        if (X1 == X2) return kNotSet;
        if (Y1 == Y2) return Y1;
        if (X > X2 && !(X < X1)) return Y2 + (X - X2) * (Y2 - Y1) / (X2 - X1);
        return Y1 + (X - X1) * (Y2 - Y1) / (X2 - X1);
    }
    void FindFramRadTemp(double T, double& Supply, double& Return) const {
        findOnCurve(FrRadCurv_, FrRadCurvFrBryt, FrRadCurvLowConst, FrRadCurvHighConst, T, Supply, Return);
    }
    void FindFramVentTemp(double T, double& Supply, double& Return) const {
        findOnCurve(FrVentCurv_, FrVentCurvFrBryt, FrVentCurvLowConst, FrVentCurvHighConst, T, Supply, Return);
    }
    void FindFramWaterTemp(double /*T*/, double& Supply, double& Return) const {
        Supply = FrWaterFram;
        Return = FrWaterRetur;
    }
    // The unit's power and efficiency at the outdoor temperature (PowerType 0, 1) or at the
    // circuit's supply temperature (PowerType 2; circuit 0 coil, 1 radiators, 2 hot water at 60 °C).
    void FindTempP(double T, int Circuit, const UnitT& U, double& Out1, double& Out2) const {
        if (U.PowerType == 0 || U.PowerType == 1) {
            FindTemp(T, U, Out1, Out2);
            return;
        }
        if (U.PowerType != 2) return;
        double S = 0, R = 0;
        if (Circuit == 0) FindFramVentTemp(T, S, R);
        else if (Circuit == 1) FindFramRadTemp(T, S, R);
        else if (Circuit == 2) S = 60;
        else return;
        FindTemp(S, U, Out1, Out2);
    }
    // The unit's power and efficiency characteristic at temperature X.
    static void FindTemp(double X, const UnitT& U, double& Power, double& Efficiency) {
        const int n = U.NrOfSetPointE;
        checkCount(n, 255, "efficiency points");
        const bool minSet = U.MinTempE != kNotSet, maxSet = U.MaxTempE != kNotSet;
        if (n == 0) {
            if (!minSet && !maxSet) {
                Power = U.MinPower, Efficiency = U.MinEffi;
            } else if (maxSet && X > U.MaxTempE) {
                Power = 0, Efficiency = U.MaxEffi;
            } else if (minSet && X < U.MinTempE) {
                Power = 0, Efficiency = U.MinEffi;
            } else if (minSet && maxSet) {
                Power = ExtraP(X, U.MinTempE, U.MaxTempE, U.MinPower, U.MaxPower);
                Efficiency = ExtraP(X, U.MinTempE, U.MaxTempE, U.MinEffi, U.MaxEffi);
            } else if (maxSet && X == U.MaxTempE) {
                Power = U.MaxPower, Efficiency = U.MaxEffi;
            } else {
                Power = U.MinPower, Efficiency = U.MinEffi;
            }
            return;
        }
        // Rows 0..n+1: the low end, the unit's points, the high end.
        auto temp = [&](int r) -> double {
            if (r == 0) return minSet ? U.MinTempE : -1E10;
            if (r == n + 1) return maxSet ? U.MaxTempE : 1E10;
            return U.TempE(r);
        };
        auto power = [&](int r) -> double { return r == 0 ? U.MinPower : r == n + 1 ? U.MaxPower : U.POwer(r); };
        auto effi = [&](int r) -> double { return r == 0 ? U.MinEffi : r == n + 1 ? U.MaxEffi : U.Effi(r); };
        if (X < temp(0) || X > temp(n + 1)) {
            Power = 0, Efficiency = U.MinEffi;
            return;
        }
        bool found = false;
        for (int r = 0; r <= n + 1; ++r) {
            if (temp(r) != X) continue;
            Power = found ? std::max(Power, power(r)) : power(r);
            Efficiency = found ? std::max(Efficiency, effi(r)) : effi(r);
            found = true;
        }
        if (found) return;
        int lower = 0, upper = n + 1;
        for (int r = 0; r <= n + 1; ++r)
            if (temp(r) < X) lower = r;
        for (int r = n + 1; r >= 0; --r)
            if (temp(r) > X) upper = r;
        Power = ExtraP(X, temp(lower), temp(upper), power(lower), power(upper));
        Efficiency = ExtraP(X, temp(lower), temp(upper), effi(lower), effi(upper));
    }
    static void FindEffekt(double X, const UnitT& U, double& Efficiency) {
        double power = 0;
        FindTemp(X, U, power, Efficiency);
    }
    // The radiator curve's end value of column Col where the curve is held constant; 0 elsewhere.
    // The curve is drawn from FramledningChart.
    float DrawFramledning(float T, int Col) const {
        if (T < FrRadCurv_(1, 0) && FrRadCurvLowConst != 0) return FrRadCurv_(Col, 0);
        if (T > FrRadCurv_(1, -1) && FrRadCurvHighConst != 0) return FrRadCurv_(Col, -1);
        (void)FrRadCurv_(Col, 0);  // the column must exist
        return 0;
    }
    // The points a window draws a supply-temperature curve through, cold end first: a row
    // 5 °C below the design point when the curve is constant there, the design point, the
    // break points, the warm end, and a row 5 °C above it when the curve is constant there.
    SupplyCurveChart FramledningChart(bool radiator) const {
        const auto& C = radiator ? FrRadCurv_ : FrVentCurv_;
        const int N = radiator ? FrRadCurvFrBryt : FrVentCurvFrBryt;
        const bool low = (radiator ? FrRadCurvLowConst : FrVentCurvLowConst) != 0;
        const bool high = (radiator ? FrRadCurvHighConst : FrVentCurvHighConst) != 0;
        checkCount(N, 255, "break points");
        SupplyCurveChart chart;
        chart.ShowReturn = (radiator ? FrRadCurvReturShow : FrVentCurvReturShow) != 0;
        chart.XTitle = "Utetemp [°C]";
        chart.YTitle = chart.ShowReturn ? "Fram/Returledningstemp [°C]" : "Framledningstemp [°C]";
        auto row = [&](float outdoor, int p) { chart.Rows.push_back({outdoor, C(2, p), C(3, p)}); };
        if (low) row(C(1, 0) - 5, 0);
        row(C(1, 0), 0);
        for (int p = 1; p <= N; ++p) row(C(1, p), p);
        row(C(1, -1), -1);
        if (high) row(C(1, -1) + 5, -1);
        return chart;
    }

    // ---- combined figures, electric power and month values ----
    // The month's share of the year value (the year spread evenly when the months sum to
    // nothing); kind 4 cost, 5 CO2 from kind 3; another kind −9999999.
    float EnergyMonth_CAL(int Period, int Use, int Kind, int UnitNr_, int Month) const {
        if (Kind < 1 || Kind > 5) return kNoKind;
        const int s = Kind <= 3 ? Kind : 3;
        double S = 0;
        for (int m = 1; m <= 12; ++m) S += EnergyMonthStore_(Period, Use, s, UnitNr_, m);
        const double month = EnergyMonthStore_(Period, Use, s, UnitNr_, Month);
        const double year = EnergyStore_(Period, Use, s, UnitNr_);
        const double V = std::fabs(S) > 1E-10 ? month / S * year : month + (year - S) / 12;
        if (Kind <= 3) return static_cast<float>(V);
        const UnitT& u = unitIn(UnitNr_);
        return static_cast<float>(Kind == 4 ? V * supply_unit::PriceValue(u) : V * u.FuelCO2);
    }
    // Sums the main set's energies (this set when null) into Combined by group: 0 all units,
    // 1..25 by Heater_Nr, -1 electric (FuelNr 3), -2 Heater_Nr 10. A unit of SortNr -1 adds 0.
    // A kind outside -2..25 throws RangeError before anything changes.
    void set_Combined(const Derived* mainSet = nullptr) {
        const EnergySupplySet& main = mainSet ? static_cast<const EnergySupplySet&>(*mainSet) : *this;
        const int n = main.listCount();
        for (int i = 1; i <= n; ++i) {
            const int K = main.unitIn(i).Heater_Nr;
            if (K < -2 || K > kMaxUnits)
                throw RangeError("The heat-supply unit in place " + std::to_string(i) + " has the kind " +
                                 std::to_string(K) + ", which the combined figures do not hold.");
        }
        // Groups outside the span written so far are zero already.
        for (int g = Combined_.first(); g <= Combined_.last(); ++g)
            for (int b = 0; b <= 3; ++b)
                for (int c = 0; c <= 2; ++c)
                    for (int d = 1; d <= 4; ++d) Combined_(g, b, c, d) = 0;
        for (int i = 1; i <= n; ++i) {
            const UnitT& U = main.unitIn(i);
            const int K = U.Heater_Nr;
            for (int b = 0; b <= 3; ++b)
                for (int d = 1; d <= 4; ++d)
                    for (int c = 1; c <= 2; ++c) {
                        const float E = U.SortNr == -1 ? 0.0f : main.Energy(c, b, d, i);
                        for (int period : {c, 0}) {
                            Combined_(0, b, period, d) += E;
                            if (U.FuelNr == 3) Combined_(-1, b, period, d) += E;
                            if (K == 10) Combined_(-2, b, period, d) += E;
                            // Groups 0, -1 and -2 are not kinds: a unit of kind 0 counts once in all units.
                            if (K >= 1) Combined_(K, b, period, d) += E;
                        }
                    }
        }
    }
    // The largest electric power of this set's units 1..(the main set's UnitNr) and the sum of
    // their total powers, solar-cell units left out of the sum.
    void Set_MaxElectricalPower(const Derived* mainSet = nullptr) {
        const EnergySupplySet& main = mainSet ? static_cast<const EnergySupplySet&>(*mainSet) : *this;
        const int n = main.listCount();
        MaxPower_Zero();
        for (int u = 1; u <= n; ++u) {
            const UnitT& unit = unitIn(u);
            for (int i = 0; i <= 2; ++i) {
                if (MaxPower_Electric_(i) < unit.MaxPower_Electric(i)) MaxPower_Electric_(i) = unit.MaxPower_Electric(i);
                if (unit.Heater_Nr == 14) continue;
                for (int j = 0; j <= 3; ++j) MaxPower_Tot_(i, j) += unit.MaxPower_Tot(i, j);
            }
        }
    }
    // Clears the consumer settings of the solar-cell production (Solceller_ProdToLight_U on).
    void Calc_SolarCellDistrub() {
        for (int i = 2; i <= 11; ++i) *prodField(i) = 0;
        Solceller_ProdToRad_.fill(0);
        Solceller_ProdToVent_.fill(0);
        Solceller_ProdToHotWater_.fill(0);
    }
    static float GetSolarEl_OfUser(int /*User*/) { return 0; }

    // ---- a new project's set ----
    // Back to one unit of the base data's standard heater (its name that of the heater
    // block's first item): UnitNr and NrOfUnits 1, MaxType 9, Sufficient false. Zones,
    // curves and energies stay.
    template <class BaseData>
    void Clear(const BaseData& base, UserDialogs& ui) {
        const int n = listCount();
        Sufficient_ = false;
        MaxType = 9;
        for (int i = 2; i <= n; ++i) units_[i].reset();
        UnitNr = 1;
        NrOfUnits = 1;
        if (!units_[1]) units_[1] = std::make_shared<UnitT>();
        UnitT& u = *units_[1];
        u.Heater_Nr = base.Heaters.StandardNr;
        u.SetStandardValues(base, u.Heater_Nr, ui);
        if (base.Heaters.Has(1)) u.Name = base.Heaters.Unit(1).HeatersName();
    }

    // ---- copying a set and swapping units ----
    // Takes the other set's settings, units (each unit copied), curves and the first four zones
    // with the cross values of units 1..5. A unit missing in the other set is reported and
    // replaced there by a new one. Copying a set onto itself changes nothing.
    void CopyOf(Derived& Other, UserDialogs& ui) {
        EnergySupplySet& o = Other;
        if (&o == this) return;
        checkCount(o.UnitNr, kMaxUnits, "units");
        const int before = listCount();
        Advanced = o.Advanced, MaxType = o.MaxType, SamePrimEnergi = o.SamePrimEnergi;
        for (int i = 2; i <= before; ++i) units_[i].reset();
        UnitNr = o.UnitNr;
        for (int i = 1; i <= UnitNr; ++i) {
            if (!units_[i]) units_[i] = std::make_shared<UnitT>();
            if (!o.units_[i]) {
                ui.message("Unit nr " + std::to_string(i) + " do not exist!");
                o.units_[i] = std::make_shared<UnitT>();
            }
            units_[i]->CopyOf(*o.units_[i]);
        }
        FrRadCurv_ = o.FrRadCurv_;
        FrRadCurvReturShow = o.FrRadCurvReturShow, FrRadCurvLowConst = o.FrRadCurvLowConst;
        FrRadCurvHighConst = o.FrRadCurvHighConst, FrRadCurvFrBryt = o.FrRadCurvFrBryt;
        FrVentCurv_ = o.FrVentCurv_;
        FrVentCurvReturShow = o.FrVentCurvReturShow, FrVentCurvLowConst = o.FrVentCurvLowConst;
        FrVentCurvHighConst = o.FrVentCurvHighConst, FrVentCurvFrBryt = o.FrVentCurvFrBryt;
        FrMode = o.FrMode, FrWaterFram = o.FrWaterFram, FrWaterTemp = o.FrWaterTemp, FrWaterRetur = o.FrWaterRetur;
        UseZone = o.UseZone;
        ZoneNrOf_ = o.ZoneNrOf_;
        for (int z = 1; z <= 4; ++z) {
            ZoneNames_(z) = o.ZoneNames_(z);
            for (int j = 1; j <= 3; ++j) {
                ZoneSize_(z, j) = o.ZoneSize_(z, j);
                for (int u = 1; u <= 5; ++u) ZoneCross_(z, j, u) = o.ZoneCross_(z, j, u);
            }
        }
    }
    // Exchanges the units of positions I and J (1..NrOfUnits, I ≠ J); otherwise nothing. The
    // zone cross values and stored energies stay with the positions.
    void SwitchUnit(int I, int J) {
        if (I <= 0 || J <= 0 || I > NrOfUnits || J > NrOfUnits || I == J) return;
        std::swap(units_.at(slot(I)), units_.at(slot(J)));
    }

    // ---- matrix operations (each element read before it is written) ----
    static void Const_Mat(EnergyMatrix& a, float v) { a.fill(v); }
    static void Equal_Mat(EnergyMatrix& a, const EnergyMatrix& b) { a = b; }
    static void Add_Mat(EnergyMatrix& a, const EnergyMatrix& b) { each([&](int d, int j) { a(d, j) += b(d, j); }); }
    static void PartOfB_Mat(EnergyMatrix& a, const EnergyMatrix& b, const EnergyMatrix& c) {
        each([&](int d, int j) { a(d, j) = b(d, j) * c(d, j); });
    }
    static void ZonAdd_Mat(EnergyMatrix& a, const EnergyMatrix& b, const EnergyMatrix& c) {
        each([&](int d, int j) { a(d, j) = b(d, j) + c(d, j); });
    }
    void ZonPart_Mat(EnergyMatrix& a, const EnergyMatrix& b, const EnergyMatrix& c, int zone) const {
        each([&](int d, int j) { a(d, j) = b(d, j) + c(d, j) * ZoneSize_(zone, j); });
    }
    // A := cross value × C; B := C − A; C := 0.
    void ZonEnabled_Mat(EnergyMatrix& a, EnergyMatrix& b, EnergyMatrix& c, int unitNr, int zone) const {
        each([&](int d, int j) { a(d, j) = static_cast<float>(ZoneCross_(zone, j, unitNr)) * c(d, j); });
        each([&](int d, int j) { b(d, j) = c(d, j) - a(d, j); });
        c.fill(0);
    }
    const EnergyMatrix& ZeroMatrix() const { return zeroMatrix_; }

    static void Equal_KVI_HEATGEN_123(HeatGenTable& kvi, int unitNr, int t, const EnergyMatrix& m) {
        heatGen(kvi, unitNr, t, m, 0, false);
    }
    static void Equal_KVI_HEATGEN_456(HeatGenTable& kvi, int unitNr, int t, const EnergyMatrix& m) {
        heatGen(kvi, unitNr, t, m, 3, false);
    }
    static void Add_KVI_HEATGEN_123(HeatGenTable& kvi, int unitNr, int t, const EnergyMatrix& m) {
        heatGen(kvi, unitNr, t, m, 0, true);
    }
    static void Add_KVI_HEATGEN_456(HeatGenTable& kvi, int unitNr, int t, const EnergyMatrix& m) {
        heatGen(kvi, unitNr, t, m, 3, true);
    }

    // ---- the distribution of one class's demand ----
    // Hands `Demand` of class t to the units. `Remaining` receives what the class left
    // uncovered (never negative). Without zones `Demand` is consumed down to the uncovered
    // rest; with zones it is only read. `mainSet` is the program's set whose solar-cell
    // units' production counts (this set when null). `Factor` weights the class's hours.
    // `ctx` is what the units' operation reads and writes outside the unit; each unit in
    // use runs as unit.CalcForTemp(ctx, t, offered, delivered, used, balance), the balance
    // being the unit's hot-water cell of UnitBalance.
    template <class Ctx>
    void AddEnergy(Ctx& ctx, SupplyClassTables& tables, const DistributionHours& hours, EnergyMatrix& Demand, std::int16_t t,
                   float& Remaining, float Factor = 1, const Derived* mainSet = nullptr) {
        // Only the units the class reaches deliver in it: one the demand no
        // longer reaches must not keep what it delivered in an earlier pass.
        // The slots after the list deliver in no class: the tables hold zero
        // there (a run's copy starts them so, SupplyState::StartRunCopy).
        const int n = listCount();
        for (int i = 1; i <= n; ++i) Equal_KVI_HEATGEN_123(tables.KVI_HEATGEN, i, t, zeroMatrix_);
        if (UseZone == 1)
            AddEnergy_Zone(ctx, tables, hours, Demand, t, Remaining, Factor, mainSet);
        else
            AddEnergy_org(ctx, tables, hours, Demand, t, Remaining, Factor, mainSet);
    }

    template <class Ctx>
    void AddEnergy_org(Ctx& ctx, SupplyClassTables& tables, const DistributionHours& hours, EnergyMatrix& Demand,
                       std::int16_t t, float& Remaining, float Factor = 1, const Derived* mainSet = nullptr) {
        const Factors f = commonStart(hours, t, Factor);
        ClassMonths months;
        const int n = listCount();
        checkUnitTables(n);
        for (int i = 1; i <= n; ++i) {
            UnitT& unit = unitIn(i);
            if (unit.Use == 0) continue;
            Remaining = 0;
            EnergyMatrix delivered{}, used{};
            if (unit.Heater_Nr == 14) {
                addSolarCell(i, t, mainSet);
                recordUnit(tables, hours, months, i, t, f, Demand, delivered, used);
            } else {
                // The demand as the unit was offered it goes in with what it
                // delivered and used (kinds 1-3 lie apart, so the order of
                // the additions does not matter).
                const EnergyMatrix offered = Demand;
                unit.CalcForTemp(ctx, t, Demand, delivered, used, UnitBalance_(0, 3, i));
                Equal_KVI_HEATGEN_123(tables.KVI_HEATGEN, i, t, delivered);
                Equal_KVI_HEATGEN_456(tables.KVI_HEATGEN, i, t, used);
                recordUnit(tables, hours, months, i, t, f, Demand, delivered, used, &offered);
            }
            Remaining = MatrixSum(Demand);
            if (Remaining <= 0) break;
        }
        if (Remaining <= 0) Remaining = 0;
        for (int d = 1; d <= 2; ++d)
            for (int j = 1; j <= 3; ++j) tables.UncoveredDemand(d, j) += Demand(d, j);
    }

    // Zone by zone, each unit serving the zone shares its cross values give it. All demand
    // that no unit covers counts as uncovered: what each serving unit leaves of its share,
    // the share of a unit out of use, and the pool left after the last unit of the last zone.
    template <class Ctx>
    void AddEnergy_Zone(Ctx& ctx, SupplyClassTables& tables, const DistributionHours& hours, const EnergyMatrix& Demand,
                        std::int16_t t, float& Remaining, float Factor = 1, const Derived* mainSet = nullptr) {
        const Factors f = commonStart(hours, t, Factor);
        ClassMonths months;
        const int n = listCount();
        checkUnitTables(n);
        checkCount(ZoneNrOf_, kMaxZones, "heating zones");
        EnergyMatrix pool{}, offered{}, rest{}, uncovered{};
        for (int z = 1; z <= ZoneNrOf_; ++z) {
            ZonPart_Mat(pool, pool, Demand, z);
            for (int i = 1; i <= n; ++i) {
                ZonEnabled_Mat(offered, rest, pool, i, z);
                UnitT& unit = unitIn(i);
                if (unit.Use == 0) {
                    Add_Mat(uncovered, offered);
                } else {
                    EnergyMatrix delivered{}, used{};
                    if (unit.Heater_Nr == 14) {
                        addSolarCell(i, t, mainSet);
                        recordUnit(tables, hours, months, i, t, f, offered, delivered, used);
                    } else {
                        // As AddEnergy_org: the offer goes in with the unit's results.
                        const EnergyMatrix offer = offered;
                        unit.CalcForTemp(ctx, t, offered, delivered, used, UnitBalance_(0, 3, i));
                        Equal_KVI_HEATGEN_123(tables.KVI_HEATGEN, i, t, delivered);
                        Equal_KVI_HEATGEN_456(tables.KVI_HEATGEN, i, t, used);
                        recordUnit(tables, hours, months, i, t, f, offered, delivered, used, &offer);
                    }
                    Add_Mat(uncovered, offered);
                }
                ZonAdd_Mat(pool, zeroMatrix_, rest);
            }
        }
        Add_Mat(uncovered, pool);
        Remaining = MatrixSum(uncovered);
        if (Remaining <= 0) Remaining = 0;
        for (int d = 1; d <= 2; ++d)
            for (int j = 1; j <= 3; ++j) tables.UncoveredDemand(d, j) += uncovered(d, j);
    }

    // Hour factors (1 day part, 2 night part).
    using Factors = FixedArray<float, Dim<1, 2>>;

    // Adds matrix M of kind k for unit u and class t to the year and month stores.
    void AddEnergyPerIndex(int u, int k, const EnergyMatrix& M, const Factors& factors, int t,
                           const DistributionHours& hours) {
        ClassMonths months;
        addEnergyPerIndex<1>(u, {k}, {&M}, factors, t, hours, months);
    }

    // Placeholders kept for their callers' names; no effect.
    static std::int16_t OrdSystem() { return 0; }
    static std::int16_t LP() { return 0; }
    static std::int16_t Solarcollector() { return 0; }

private:
    static int slot(int i) {
        if (i < 0 || i > kMaxUnits) detail::SubscriptOutOfRange();
        return i;
    }
    int pattern(int i) const {
        if (i < 0 || i >= static_cast<int>(patterns_.size())) detail::SubscriptOutOfRange();
        return i;
    }
    // A count that indexes a fixed table must fit it before any loop runs.
    // The test inline, the message out of the way: the class loop checks
    // its counts every class.
    [[gnu::always_inline]] static void checkCount(int n, int max, const char* what) {
        if (n < 0 || n > max) [[unlikely]]
            countOutOfRange(n, max, what);
    }
    [[noreturn, gnu::noinline, gnu::cold]] static void countOutOfRange(int n, int max, const char* what) {
        throw RangeError("The energy-supply set holds " + std::to_string(n) + " " + what + "; at most " +
                         std::to_string(max) + " are possible.");
    }
    int listCount() const {
        checkCount(UnitNr, kMaxUnits, "units");
        return UnitNr;
    }
    static void checkUnitTables(int n) { checkCount(n, kMaxUnits, "units"); }
    UnitT& unitIn(int i) const {
        const UnitPtr& u = units_.at(slot(i));
        if (!u) throw RangeError("The energy-supply set has no unit in place " + std::to_string(i) + ".");
        return *u;
    }

    // The solar-cell setting behind Solceller_Prod index i; nullptr above 86.
    std::int16_t* prodField(int i) {
        std::int16_t* const plain[] = {&Solceller_Export,        &Solceller_YearAcumulate, &Solceller_ProdToLight_U,
                                       &Solceller_ProdToLight_B, &Solceller_ProdToAux_U,   &Solceller_ProdToAux_B,
                                       &Solceller_ProdToExtra_U, &Solceller_ProdToExtra_B, &Solceller_ProdToCool_A,
                                       &Solceller_ProdToCool_W,  &Solceller_ProdToFan,     &Solceller_UseAllHeater};
        if (i >= 0 && i <= 11) return plain[i];
        if (i >= 12 && i <= 36) return &Solceller_ProdToRad_(i - 11);
        if (i >= 37 && i <= 61) return &Solceller_ProdToVent_(i - 36);
        if (i >= 62 && i <= 86) return &Solceller_ProdToHotWater_(i - 61);
        return nullptr;
    }
    using Curve = FixedArray<float, Dim<1, 3>, Dim<-1, 256>>;
    // A curve's supply and return temperature at outdoor temperature T: constant or extended
    // beyond its ends, the highest values of the points at T, else piecewise linear.
    static void findOnCurve(const Curve& C, int N, std::int16_t lowConst, std::int16_t highConst, double T,
                            double& Supply, double& Return) {
        checkCount(N, 255, "break points");
        if (T < C(1, 0)) {
            if (lowConst != 0) {
                Supply = C(2, 0), Return = C(3, 0);
                return;
            }
            const int k = N != 0 ? 1 : -1;
            Supply = ExtraP(T, C(1, 0), C(1, k), C(2, 0), C(2, k));
            Return = ExtraP(T, C(1, 0), C(1, k), C(3, 0), C(3, k));
            return;
        }
        if (T > C(1, -1)) {
            if (highConst != 0) {
                Supply = C(2, -1), Return = C(3, -1);
                return;
            }
            const int k = N != 0 ? 1 : 0;
            Supply = ExtraP(T, C(1, k), C(1, -1), C(2, k), C(2, -1));
            Return = ExtraP(T, C(1, k), C(1, -1), C(3, k), C(3, -1));
            return;
        }
        bool found = false;
        for (int p = -1; p <= N; ++p) {
            if (C(1, p) != T) continue;
            Supply = found ? std::max<double>(Supply, C(2, p)) : C(2, p);
            Return = found ? std::max<double>(Return, C(3, p)) : C(3, p);
            found = true;
        }
        if (found) return;
        if (N == 0) {
            Supply = ExtraP(T, C(1, 0), C(1, -1), C(2, 0), C(2, -1));
            Return = ExtraP(T, C(1, 0), C(1, -1), C(3, 0), C(3, -1));
            return;
        }
        // Points in the order 0, 1..N, -1.
        auto point = [&](int i) { return i > N ? -1 : i; };
        int lower = 0, upper = -1;
        for (int i = 0; i <= N + 1; ++i)
            if (C(1, point(i)) < T) lower = point(i);
        for (int i = N + 1; i >= 0; --i)
            if (C(1, point(i)) > T) upper = point(i);
        Supply = ExtraP(T, C(1, lower), C(1, upper), C(2, lower), C(2, upper));
        Return = ExtraP(T, C(1, lower), C(1, upper), C(3, lower), C(3, upper));
    }

    // The class's month shares, shared by every addition of the class: read
    // at its first addition (where a lone addition reads them), each month's
    // share and the months whose share is not zero, in order.
    struct ClassMonths {
        bool read = false;
        int count = 0;
        int months[12] = {};
        float share[13] = {};
    };
    static void readClassMonths(ClassMonths& c, const DistributionHours& hours, int t) {
        // Months 1 and 12 are checked, the ones between lie on one stride.
        const float* const share1 = &hours.ClassMonthShare(0, 1, t);
        const std::ptrdiff_t month = (&hours.ClassMonthShare(0, 12, t) - share1) / 11;
        for (int m = 1; m <= 12; ++m) {
            c.share[m] = share1[(m - 1) * month];
            c.months[c.count] = m;  // kept when the share is not zero
            c.count += c.share[m] == 0 ? 0 : 1;
        }
        c.read = true;
    }
    // Adds matrix *Ms[i] of kind ks[i], each i, for unit u and class t: each
    // kind as an addition of its own would add it (the kinds' cells lie
    // apart), the month loop shared.
    template <std::size_t N>
    void addEnergyPerIndex(int u, const std::array<int, N>& ks, const std::array<const EnergyMatrix*, N>& Ms,
                           const Factors& factors, int t, const DistributionHours& hours, ClassMonths& months) {
        float g1 = factors(1), g2 = factors(2);
        const float* const partYear = hours.PartYearShare;
        if (partYear) {
            // The year's hours of the class in operation: each month's share
            // of the class's hours, by the month's operating share. A climate
            // without the months' shares spreads each class by the days.
            if (!months.read) readClassMonths(months, hours, t);
            static constexpr int kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
            double inOperation = 0, spread = 0, shares = 0;
            for (int m = 1; m <= 12; ++m) {
                inOperation += double(months.share[m]) * partYear[m];
                spread += kDays[m] / 365.0 * partYear[m];
                shares += months.share[m];
            }
            const double kept = shares > 0 ? inOperation : spread;
            g1 = static_cast<float>(g1 * kept);
            g2 = static_cast<float>(g2 * kept);
        }
        // M × the hours of each day part, as each addition forms it first.
        float a1[N][4] = {}, a2[N][4] = {};
        bool finite[N];
        auto products = [&](std::size_t i) {
            const EnergyMatrix& M = *Ms[i];
            finite[i] = true;
            for (int j = 1; j <= 3; ++j) {
                a1[i][j] = M(1, j) * g1;
                a2[i][j] = M(2, j) * g2;
                finite[i] = finite[i] && std::isfinite(a1[i][j]) && std::isfinite(a2[i][j]);
            }
        };
        // The year store likewise: one check of the unit and kind, the sums
        // from the values just stored.
        using StoreTable = decltype(EnergyStore_);
        constexpr std::ptrdiff_t storeUse = StoreTable::size / ((StoreTable::highs[0] - StoreTable::lows[0] + 1) *
                                                                (StoreTable::highs[1] - StoreTable::lows[1] + 1));
        static_assert(StoreTable::lows[0] == 0 && StoreTable::lows[1] == 0 && StoreTable::highs[1] == 3);
        for (std::size_t i = 0; i < N; ++i) {
            products(i);
            float* const store = &EnergyStore_(0, 0, ks[i], u);
            auto year = [&](int p, int j) -> float& { return store[(p * 4 + j) * storeUse]; };
            float e[3][4];
            for (int j = 1; j <= 3; ++j) {
                e[1][j] = year(1, j) = year(1, j) + a1[i][j];
                e[2][j] = year(2, j) = year(2, j) + a2[i][j];
                year(0, j) = e[1][j] + e[2][j];
            }
            for (int p = 1; p <= 2; ++p) e[p][0] = year(p, 0) = e[p][1] + e[p][2] + e[p][3];
            year(0, 0) = e[1][0] + e[2][0];
        }

        // The months of each period and use of the unit and kind lie side by
        // side, the uses a fixed step of the table apart: the unit and kind
        // are checked once, and each month's cells are one base apart.
        using MonthTable = typename decltype(EnergyMonthStore_)::Table;
        constexpr std::ptrdiff_t use = MonthTable::size / ((MonthTable::highs[0] - MonthTable::lows[0] + 1) *
                                                           (MonthTable::highs[1] - MonthTable::lows[1] + 1));
        static_assert(MonthTable::lows[0] == 0 && MonthTable::lows[1] == 0 && MonthTable::highs[1] == 3);
        float* first[N];
        for (std::size_t i = 0; i < N; ++i) first[i] = &EnergyMonthStore_(0, 0, ks[i], u, 0);
        if (!months.read) readClassMonths(months, hours, t);
        // The sums are formed from the values just stored (the cells do not
        // overlap), so nothing is read back.
        auto addMonth = [&](std::size_t i, int m) {
            const float share = months.share[m];
            float* const cell = first[i] + m;
            auto at = [&](int p, int j) -> float& { return cell[(p * 4 + j) * use]; };
            float s[3][4];
            for (int j = 1; j <= 3; ++j) {
                s[1][j] = at(1, j) = at(1, j) + a1[i][j] * share;
                s[2][j] = at(2, j) = at(2, j) + a2[i][j] * share;
                s[0][j] = at(0, j) = s[1][j] + s[2][j];
            }
            for (int p = 0; p <= 2; ++p) at(p, 0) = s[p][1] + s[p][2] + s[p][3];
        };
        // A class lies in a few months only. In the others each addition is
        // of a zero, which leaves the stores and their sums as they are
        // (they start at +0 and are only ever added to and summed, so none
        // holds -0); a product that is not finite still goes in.
        if (partYear) {
            // Each month by its operating share, on the hours the month
            // would otherwise take.
            const bool byMonth = hours.MonthOperatingPart(0, 0) < 0.9999f && hours.MonthOperatingMode > 0;
            const float h1 = hours.ClimateClassHours(1, t), h2 = hours.ClimateClassHours(2, t);
            for (int m = 1; m <= 12; ++m) {
                g1 = (byMonth ? h1 * hours.MonthOperatingPart(0, m) : factors(1)) * partYear[m];
                g2 = (byMonth ? h2 * hours.MonthOperatingPart(0, m) : factors(2)) * partYear[m];
                for (std::size_t i = 0; i < N; ++i) {
                    products(i);
                    if (!(months.share[m] == 0 && finite[i])) addMonth(i, m);
                }
            }
            return;
        }
        if (hours.MonthOperatingPart(0, 0) < 0.9999f && hours.MonthOperatingMode > 0) {
            // Operating by the month: each month forms its own products.
            const float h1 = hours.ClimateClassHours(1, t), h2 = hours.ClimateClassHours(2, t);
            for (int m = 1; m <= 12; ++m) {
                g1 = h1 * hours.MonthOperatingPart(0, m);
                g2 = h2 * hours.MonthOperatingPart(0, m);
                for (std::size_t i = 0; i < N; ++i) {
                    products(i);
                    if (!(months.share[m] == 0 && finite[i])) addMonth(i, m);
                }
            }
            return;
        }
        bool allFinite = true;
        for (std::size_t i = 0; i < N; ++i) allFinite = allFinite && finite[i];
        if (allFinite) {
            for (int c = 0; c < months.count; ++c)
                for (std::size_t i = 0; i < N; ++i) addMonth(i, months.months[c]);
            return;
        }
        for (std::size_t i = 0; i < N; ++i) {
            if (finite[i])
                for (int c = 0; c < months.count; ++c) addMonth(i, months.months[c]);
            else
                for (int m = 1; m <= 12; ++m) addMonth(i, m);
        }
    }

    Factors commonStart(const DistributionHours& hours, int t, float factor) {
        MaxPower_Electric_Acc_.fill(0);
        Factors f;
        f(1) = hours.ClassDayPartHours(1, t) * factor;
        f(2) = hours.ClassDayPartHours(2, t) * factor;
        Solarcell_(1) = 0;
        return f;
    }
    void addSolarCell(int i, std::int16_t t, const Derived* mainSet) {
        const EnergySupplySet& main = mainSet ? static_cast<const EnergySupplySet&>(*mainSet) : *this;
        const UnitT& producer = main.unitIn(i);
        for (int k = 0; k <= 2; ++k) MaxPower_Electric_Acc_(k) += producer.SolCellEnergy(k, t);
    }
    // `offered`, when given, is the demand the unit was offered, added as kind 1.
    void recordUnit(SupplyClassTables& tables, const DistributionHours& hours, ClassMonths& months, int i, int t,
                    const Factors& f, const EnergyMatrix& left, const EnergyMatrix& delivered, const EnergyMatrix& used,
                    const EnergyMatrix* offered = nullptr) {
        for (int d = 1; d <= 2; ++d)
            for (int j = 1; j <= 3; ++j) {
                tables.UnitClassResults(d, j, 0, i, t) = delivered(d, j);
                tables.UnitClassResults(d, j, 1, i, t) = left(d, j);
                tables.UnitClassResults(d, j, 2, i, t) = used(d, j);
                tables.UnitClassResults(d, j, 3, i, t) = delivered(d, j) / (used(d, j) + 1E-20f);
            }
        if (offered)
            addEnergyPerIndex<3>(i, {1, 2, 3}, {offered, &delivered, &used}, f, t, hours, months);
        else
            addEnergyPerIndex<2>(i, {2, 3}, {&delivered, &used}, f, t, hours, months);
    }
    void splitHotWater(int k, int u) {
        EnergyStore_(1, 3, k, u) = EnergyStore_(0, 3, k, u) * 10 / 24;
        EnergyStore_(2, 3, k, u) = EnergyStore_(0, 3, k, u) * 14 / 24;
    }
    void combine(const EnergySupplySet& other, float factor, bool assign) {
        for (int p = 0; p <= 2; ++p)
            for (int j = 0; j <= 3; ++j)
                for (int k = 1; k <= 3; ++k)
                    for (int u = 0; u <= kMaxUnits; ++u) {
                        float& e = EnergyStore_(p, j, k, u);
                        e = assign ? other.EnergyStore_(p, j, k, u) : e + factor * other.EnergyStore_(p, j, k, u);
                        for (int m = 0; m <= 12; ++m) {
                            float& em = EnergyMonthStore_(p, j, k, u, m);
                            const float o = other.EnergyMonthStore_(p, j, k, u, m);
                            em = assign ? o : em + factor * o;
                        }
                    }
    }
    template <class F>
    static void each(F&& f) {
        for (int d = 1; d <= 2; ++d)
            for (int j = 1; j <= 3; ++j) f(d, j);
    }
    static void heatGen(HeatGenTable& kvi, int unitNr, int t, const EnergyMatrix& m, int group, bool add) {
        each([&](int d, int j) {
            float& cell = kvi(unitNr, 6 * (d - 1) + group + j, t);
            cell = add ? cell + m(d, j) : m(d, j);
        });
    }
    void growPatterns(int n) {
        DayTimeControlPattern_NrOf = static_cast<std::int16_t>(n);
        patterns_.resize(n + 1);
        patternFree_.resize(n + 1, false);
        patternFree_[n] = true;
    }
    template <class T, class Map>
    static std::shared_ptr<T> cloneShared(const std::shared_ptr<T>& p, Map& copies) {
        if (!p) return nullptr;
        auto& c = copies[p.get()];
        if (!c) c = std::make_shared<T>(*p);
        return c;
    }
    // As above; `own`, a unit of this set that nothing outside it holds,
    // takes the copy in place (once), so that a set copied over another
    // keeps its units' tables.
    template <class T, class Map>
    static std::shared_ptr<T> cloneShared(const std::shared_ptr<T>& p, Map& copies, std::shared_ptr<T> own,
                                          std::set<const T*>& reused) {
        if (!p) return nullptr;
        auto& c = copies[p.get()];
        if (!c) {
            if (own && own != p) {
                *own = *p;
                reused.insert(own.get());
                c = std::move(own);
            } else {
                c = std::make_shared<T>(*p);
            }
        }
        return c;
    }
    template <class It>
    static bool sameByValue(It a, It aEnd, It b, It bEnd) {
        for (; a != aEnd && b != bEnd; ++a, ++b) {
            if (!*a != !*b) return false;
            if constexpr (std::equality_comparable<typename std::iterator_traits<It>::value_type::element_type>) {
                if (*a && !(**a == **b)) return false;
            } else if (*a != *b) {
                return false;
            }
        }
        return a == aEnd && b == bEnd;
    }

    // Every field but the units and patterns.
    void copyPlain(const EnergySupplySet& o) {
        plainFields() = o.plainFields();
        FrRadCurv_ = o.FrRadCurv_, FrVentCurv_ = o.FrVentCurv_, EnergyStore_ = o.EnergyStore_;
        EnergyMonthStore_ = o.EnergyMonthStore_, Combined_ = o.Combined_, UnitBalance_ = o.UnitBalance_;
        ZoneNames_ = o.ZoneNames_, ZoneSize_ = o.ZoneSize_, ZoneCross_ = o.ZoneCross_;
        MaxPower_Electric_ = o.MaxPower_Electric_, MaxPower_Tot_ = o.MaxPower_Tot_;
        MaxPower_Electric_Acc_ = o.MaxPower_Electric_Acc_, SolarCellEnergy_ = o.SolarCellEnergy_;
        SolarCellEnergysVärme_ = o.SolarCellEnergysVärme_, ElecticHeat_ = o.ElecticHeat_;
        SolarcellId_ = o.SolarcellId_, ElectricHeatUnitId_ = o.ElectricHeatUnitId_;
        Solceller_ProdToRad_ = o.Solceller_ProdToRad_, Solceller_ProdToVent_ = o.Solceller_ProdToVent_;
        Solceller_ProdToHotWater_ = o.Solceller_ProdToHotWater_, SolarHeatUse_ = o.SolarHeatUse_;
        SolarUnitEnergy_ = o.SolarUnitEnergy_, Solarcell_ = o.Solarcell_, patternFree_ = o.patternFree_;
        ZoneNrOf_ = o.ZoneNrOf_, Sufficient_ = o.Sufficient_;
    }
    bool plainEqual(const EnergySupplySet& o) const {
        return plainFields() == o.plainFields() && FrRadCurv_ == o.FrRadCurv_ && FrVentCurv_ == o.FrVentCurv_ &&
               EnergyStore_ == o.EnergyStore_ && EnergyMonthStore_ == o.EnergyMonthStore_ &&
               Combined_ == o.Combined_ && UnitBalance_ == o.UnitBalance_ && ZoneNames_ == o.ZoneNames_ &&
               ZoneSize_ == o.ZoneSize_ && ZoneCross_ == o.ZoneCross_ && MaxPower_Electric_ == o.MaxPower_Electric_ &&
               MaxPower_Tot_ == o.MaxPower_Tot_ && MaxPower_Electric_Acc_ == o.MaxPower_Electric_Acc_ &&
               SolarCellEnergy_ == o.SolarCellEnergy_ && SolarCellEnergysVärme_ == o.SolarCellEnergysVärme_ &&
               ElecticHeat_ == o.ElecticHeat_ && SolarcellId_ == o.SolarcellId_ &&
               ElectricHeatUnitId_ == o.ElectricHeatUnitId_ && Solceller_ProdToRad_ == o.Solceller_ProdToRad_ &&
               Solceller_ProdToVent_ == o.Solceller_ProdToVent_ &&
               Solceller_ProdToHotWater_ == o.Solceller_ProdToHotWater_ && SolarHeatUse_ == o.SolarHeatUse_ &&
               SolarUnitEnergy_ == o.SolarUnitEnergy_ && Solarcell_ == o.Solarcell_ &&
               patternFree_ == o.patternFree_ && ZoneNrOf_ == o.ZoneNrOf_ && Sufficient_ == o.Sufficient_;
    }
    // The public variables as one tuple-like view for copying and comparing.
    auto plainFields() const {
        return std::tie(DayTimeControlPattern_NrOf, UseZone, MaxType, UnitNr, TypeNr, Advanced, SamePrimEnergi,
                        NrOfUnits, OkCalc, FrRadCurvReturShow, FrRadCurvLowConst, FrRadCurvHighConst,
                        FrRadCurvFrBryt, FrVentCurvReturShow, FrVentCurvLowConst, FrVentCurvHighConst,
                        FrVentCurvFrBryt, FrMode, FrWaterFram, FrWaterTemp, FrWaterRetur, IncludeSolarcell,
                        Solceller_Export, Solceller_YearAcumulate, Solceller_ProdToLight_U, Solceller_ProdToLight_B,
                        Solceller_ProdToAux_U, Solceller_ProdToAux_B, Solceller_ProdToExtra_U,
                        Solceller_ProdToExtra_B, Solceller_ProdToCool_A, Solceller_ProdToCool_W,
                        Solceller_ProdToFan, Solceller_UseAllHeater, SolarcellNr, ElectricHeatUnitNr);
    }
    auto plainFields() {
        return std::tie(DayTimeControlPattern_NrOf, UseZone, MaxType, UnitNr, TypeNr, Advanced, SamePrimEnergi,
                        NrOfUnits, OkCalc, FrRadCurvReturShow, FrRadCurvLowConst, FrRadCurvHighConst,
                        FrRadCurvFrBryt, FrVentCurvReturShow, FrVentCurvLowConst, FrVentCurvHighConst,
                        FrVentCurvFrBryt, FrMode, FrWaterFram, FrWaterTemp, FrWaterRetur, IncludeSolarcell,
                        Solceller_Export, Solceller_YearAcumulate, Solceller_ProdToLight_U, Solceller_ProdToLight_B,
                        Solceller_ProdToAux_U, Solceller_ProdToAux_B, Solceller_ProdToExtra_U,
                        Solceller_ProdToExtra_B, Solceller_ProdToCool_A, Solceller_ProdToCool_W,
                        Solceller_ProdToFan, Solceller_UseAllHeater, SolarcellNr, ElectricHeatUnitNr);
    }

    std::array<UnitPtr, kMaxUnits + 1> units_{};
    std::vector<std::shared_ptr<Shema>> patterns_{};  // 0..DayTimeControlPattern_NrOf once grown
    std::vector<bool> patternFree_{};
    std::int16_t ZoneNrOf_ = 1;
    FixedArray<std::string, Dim<1, kMaxZones>> ZoneNames_{};
    ZoneSizeTable ZoneSize_{};
    ZoneCrossTable ZoneCross_{};
    bool Sufficient_ = false;
    FixedArray<float, Dim<1, 3>, Dim<-1, 256>> FrRadCurv_{};
    FixedArray<float, Dim<1, 3>, Dim<-1, 256>> FrVentCurv_{};
    FixedArray<float, Dim<0, 2>, Dim<0, 3>, Dim<0, 4>, Dim<0, kMaxUnits>> EnergyStore_{};
    // A run adds to the months of its own units only: the store keeps the span of units written.
    TouchedSpanTable<float, 3, Dim<0, 2>, Dim<0, 3>, Dim<0, 3>, Dim<0, kMaxUnits>, Dim<0, 12>> EnergyMonthStore_{};
    // Written by set_Combined only, at the groups of its units: a copy moves the span of groups written.
    TouchedSpanTable<float, 0, Dim<-2, kMaxUnits>, Dim<0, 5>, Dim<0, 5>, Dim<0, 5>> Combined_{};
    FixedArray<float, Dim<0, 2>, Dim<0, 3>, Dim<0, kMaxUnits>> UnitBalance_{};
    FixedArray<float, Dim<0, 2>> MaxPower_Electric_{};
    FixedArray<float, Dim<0, 2>, Dim<0, 3>> MaxPower_Tot_{};
    FixedArray<float, Dim<0, 2>> MaxPower_Electric_Acc_{};
    FixedArray<float, Dim<0, 2>> SolarCellEnergy_{};
    FixedArray<float, Dim<0, 2>> SolarCellEnergysVärme_{};
    FixedArray<float, Dim<0, 2>, Dim<0, 3>> ElecticHeat_{};
    FixedArray<std::int16_t, Dim<0, kMaxUnits>> SolarcellId_{}, ElectricHeatUnitId_{};
    FixedArray<std::int16_t, Dim<0, kMaxUnits>> Solceller_ProdToRad_{}, Solceller_ProdToVent_{},
        Solceller_ProdToHotWater_{};
    // (entry, 0 unit slot / 1 use); three uses per unit.
    FixedArray<std::int16_t, Dim<0, 3 * kMaxUnits>, Dim<0, 1>> SolarHeatUse_{};
    FixedArray<float, Dim<0, kMaxUnits>, Dim<0, 2>> SolarUnitEnergy_{};
    FixedArray<float, Dim<1, 2>> Solarcell_{};
    EnergyMatrix zeroMatrix_{};
};

}  // namespace kd7
