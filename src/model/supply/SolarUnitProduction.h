#pragma once
// A solar-collector unit's orientation sketches and its yearly figures: peak
// powers and yearly energies of the radiation on the collector, of the
// heat it collects before and after its losses, and of what the building
// can use of it, summed over the outdoor-temperature classes of the year.
// Each figure is taken from a private copy of the unit with some of its
// settings changed; the caller's unit keeps its own.
#include "base/BoundedArray.h"
#include "base/Texts.h"
#include "platform/DrawingSurface.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kd7 {

// Power per day part (index 0 day part 1, 1 day part 2) and need kind
// (index 0 radiators, 1 ventilation air, 2 hot water).
using UnitPowerTable = std::array<std::array<float, 3>, 2>;

// What the figures need of a heating unit of the solar-collector kind.
class SolarCollectorUnit {
public:
    virtual ~SolarCollectorUnit() = default;
    // A new unit that is a complete copy of this one, working values too.
    virtual std::unique_ptr<SolarCollectorUnit> NewCopy() const = 0;

    virtual float SolarArea() const = 0;        // collector area m2
    virtual float SolarOptimation() const = 0;  // exactly 1: all the net yield is used
    virtual void SetSolarEfficiencyDirect(float value) = 0;
    virtual void SetSolarEfficiencyDiffuse(float value) = 0;
    virtual void SetSolarUValue(float value) = 0;
    virtual void SetSolarMediaMass(float value) = 0;

    // Prepares the direction- and tilt-dependent working values.
    virtual void Right() = 0;
    // Mean useful power in W in class Ftempi, never negative.
    virtual float SolarProdFast(std::int16_t Ftempi) const = 0;
    // The unit's supply in class Ftempi against the needs; what it delivers
    // goes to PowerProd.
    virtual void CalcForTemp(std::string_view System, std::int16_t Ftempi, const UnitPowerTable& Powerneed,
                             UnitPowerTable& PowerProd, UnitPowerTable& PowerCons, float& AckPower,
                             float& ToMuch) = 0;
};

// The year's classes and needs the figures read (classes -100..100).
struct SolarYearInput {
    // Hours of each class: (1, i) day part, (2, i) night part.
    DynArray<float, 2> Kv_HoursByClass{{{{0, 2}, {-100, 100}}}};
    // Lowest and highest class with hours, of both day parts together.
    std::int16_t FirstHourClass = 0;     // Pl_FirstHourClass(0)
    std::int16_t LastHourClass = 0;      // Pl_LastHourClass(0)
    std::int16_t FirstClimateClass = 0;  // Pl_FirstClimateClass(0)
    std::int16_t LastClimateClass = 0;   // Pl_LastClimateClass(0)
    // Heat need per day part 1..2 and class.
    DynArray<float, 2> Lv_RadNeedByClass{{{{1, 2}, {-100, 100}}}};
    DynArray<float, 2> Lv_VentNeedByClass{{{{1, 2}, {-100, 100}}}};
    DynArray<float, 2> Lv_WaterNeedByClass{{{{1, 2}, {-100, 100}}}};
};

using LanguageTextLookup = kd7::Texts;

// The collector seen from above for an azimuth (0 south, positive towards
// west), brought into 0..360 in place; facingName and oppositeName receive
// the compass names of the direction it faces and of the opposite one.
void DrawCollectorAzimuth(DrawingSurface& pic, float& azimuth, std::string& facingName,
                          std::string& oppositeName, const LanguageTextLookup& languageText = {});
// The collector seen from the side for a tilt, brought into 0..360 in place.
void DrawCollectorTilt(DrawingSurface& pic, float& tilt);

// The ten texts of the unit's figures (see the source for their order):
// peak radiation, peak collected heat without and with losses, yearly
// radiation and collected heat per m2 and in all, and in entries 8 and 9
// the collected heat of the unit itself.
void SolarUnitProduction(const SolarCollectorUnit& unit, const SolarYearInput& year, std::array<std::string, 10>& texts,
                         char decimalSign = '.');
// As SolarUnitProduction, but entries 8 and 9 give what the building can use
// of the production, from the unit's supply against the heat needs.
void SolarUnitProductionText(const SolarCollectorUnit& unit, const SolarYearInput& year,
                             std::array<std::string, 10>& texts, char decimalSign = '.');

}  // namespace kd7
