#pragma once
// Production of a solar-collector unit (`Heater_TypeNr` 3): the preparation
// of its tilt and orientation before a calculation (`Right`), the fast
// estimate of its mean net production at one outdoor-temperature class
// (`SolarProdFast`), and the adapter through which the yearly figures and
// orientation sketches (SolarUnitProduction.h) reach the unit.
//
// The radiation comes from the climate's curves per surface (0 horizontal,
// 1..4 the vertical surfaces facing 0°, 90°, 270° and 180° of the unit's
// azimuth), handed in as a function so that the model needs no solar
// set-up of its own.
#include "model/supply/SolarUnitProduction.h"
#include "model/supply/PrimarEnergiUnits.h"

#include <functional>
#include <memory>

namespace kd7 {

class ShadingFactor;

// What a solar unit reads of the climate and the horizons.
struct SolarUnitSky {
    // Mean daytime radiation at outdoor temperature T (°C) on surface k
    // (0..4) for radiation part 1 or 2 (`KD7module.SolarAtTemp`). Empty: none.
    std::function<float(int k, int part, float T)> SolarAtTemp;
    // The run's outdoor temperature per day part and class; nullptr: the
    // class temperature t/2 in both day parts.
    const DayPartClassTable* ClassTempTable = nullptr;
    // The building's and the collectors' horizons; nullptr: unshaded.
    const ShadingFactor* BuildingHorizon = nullptr;
    const ShadingFactor* CollectorHorizon = nullptr;
    // The two break temperatures of the solar calculation (`Kv_WinterLimit`,
    // `Kv_SummerLimit`) between the winter and the summer shading factors.
    float WinterLimit = -999;
    float SummerLimit = -999;
};

// Brings tilt and orientation into 0..360 (360 stays), works out the tilt
// factors, applies the power limit and clears the solar accumulators.
void Right(PrimärEnergiUnits& unit);

// The collector's mean net production at class t (-100..100) in W, never
// below 0. `Right` must have run.
float SolarProdFast(const PrimärEnergiUnits& unit, const SolarUnitSky& sky, int t);

// Writes one power as the unit's cover of class t (-100..100) for every day
// part and system part of its day-power table.
void SetSolarCellPower(PrimärEnergiUnits& unit, float power, int t);

// Fills the run's solar-production hook with SolarProdFast over `sky`,
// which must outlive the context's use.
void UseSolarProduction(UnitRunContext& ctx, const SolarUnitSky& sky);

// A solar unit as the climate side's yearly figures see it. Works on its own
// copy of the unit; `sky` must outlive the adapter.
class SolarCollectorAdapter final : public SolarCollectorUnit {
public:
    SolarCollectorAdapter(const PrimärEnergiUnits& unit, const SolarUnitSky& sky);

    std::unique_ptr<SolarCollectorUnit> NewCopy() const override;
    float SolarArea() const override { return unit_->SolarArea; }
    float SolarOptimation() const override { return unit_->SolarOptimation; }
    void SetSolarEfficiencyDirect(float value) override { unit_->SolarEfficiencyDirect = value; }
    void SetSolarEfficiencyDiffuse(float value) override { unit_->SolarEfficiencyDiffuse = value; }
    void SetSolarUValue(float value) override { unit_->SolarUValue = value; }
    void SetSolarMediaMass(float value) override { unit_->SolarMediaMass = value; }
    void Right() override { kd7::Right(*unit_); }
    float SolarProdFast(std::int16_t Ftempi) const override { return kd7::SolarProdFast(*unit_, *sky_, Ftempi); }
    void CalcForTemp(std::string_view System, std::int16_t Ftempi, const UnitPowerTable& Powerneed,
                     UnitPowerTable& PowerProd, UnitPowerTable& PowerCons, float& AckPower, float& ToMuch) override;

    const PrimärEnergiUnits& unit() const { return *unit_; }

private:
    std::unique_ptr<PrimärEnergiUnits> unit_;  // the unit is large: kept on the heap
    const SolarUnitSky* sky_;
};

}  // namespace kd7
