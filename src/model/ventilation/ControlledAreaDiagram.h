#pragma once
// The adjoining part's power diagram: over the run's outdoor-temperature
// classes, night then day, the part's heating and cooling power, its
// temperature limits, its air temperature and the building's indoor
// temperature, with the year's heating and cooling energy of each day part.
#include "base/BoundedArray.h"
#include "model/ventilation/ExternalBuildingPart.h"

namespace kd7 {

class DrawingSurface;

// What the diagram reads of a calculation run.
struct ControlledAreaRun {
    // The year loop's class range (classes t stand for t / 2 °C).
    int lowClass = 0, highClass = 0;
    int userDay = 1;
    // The building's indoor temperature (u, day part 1/2, class).
    const FixedArray<float, Dim<1, 2>, Dim<-2, 2>, Dim<-100, 100>>* indoor = nullptr;
    // Hours of each day part (1 day, 2 night) per class.
    const FixedArray<float, Dim<0, 2>, Dim<-100, 100>>* hours = nullptr;
};

// Energies in Wh over the year.
struct ControlledAreaEnergies {
    double heatingDay = 0, coolingDay = 0, heatingNight = 0, coolingNight = 0;
};

// Draws the diagram on `surface` (x −25..45 °C, y −10..60) and returns the
// energies. Works on `part`'s result columns (Heat, Cool, the blended
// columns), so callers hand it a copy of the project's part.
ControlledAreaEnergies DrawControlledAreaPowers(ExternalBuildingPart& part, const ExternalPartSite& site,
                                                const ControlledAreaRun& run, DrawingSurface& surface);

}  // namespace kd7
