#pragma once
// The input pages of the heating units of the energy-supply set, one page
// each below the page form the caller has drawn ("Värmegenerering indata"):
// an ordinary unit (`PrintPrimEnergy.PrintDataEnhet`: identity, power, fuel,
// day accumulation, work mode and priority frames), a heat pump
// (`PrintPrimEnergyHeatPump.PrintData`: the same rows with its operating
// limits and priority line, its system temperatures over the outdoor
// temperature and its coefficients of performance) and a solar collector
// (`PrintPrimEnergySolar.PrintData`: area, direction, tilt, the collector
// parameters, the yield figures, the views from above and from the side and
// the horizon shading). Each page is a layout table drawn through
// `LayoutPicture`; a unit's input is read, never changed.
#include "print/PageForm.h"

#include <array>
#include <string>

namespace kd7 {

class PrimärEnergiUnits;
class PrimEnergyData;
struct KD7module;

// The mode index of a work-mode code (the unit's `Connect`): 0 off, 12 radiators
// and ventilation together, 123 all uses together, any other each use
// separately.
int WorkModeIndexOf(int code);

// What the visibility rules of the ordinary page leave on it.
struct UnitPriorityView {
    int mode = 1;
    std::array<bool, 3> dayAccShown{}, dayAccTicked{}, dayAccEnabled{true, true, true};
    std::array<int, 3> dayAccText{5367, 5369, 5493};
    std::array<bool, 3> frameShown{};
    // Boxes (level 0..2, part 0..2).
    std::array<std::array<bool, 3>, 3> ticked{}, shown{}, enabled{};
    int firstPartText = 5431;  // the caption of each frame's first box
};
UnitPriorityView UnitPriorityViewOf(const PrimärEnergiUnits& unit);

// The first priority level (1..3) at which part p (1 radiators, 2
// ventilation, 3 tap hot water) is heated, 0 for none.
int FirstPriorityLevel(const PrimärEnergiUnits& unit, int part);

// Draws the ordinary unit's picture at page y `top`, 17.4 cm wide.
void PrintUnitInputPage(Printing& engine, const PrimärEnergiUnits& unit, int unitNr, float top = 4.5f);

// Draws the heat pump's three pictures from page y 4.5.
void PrintHeatPumpInputPage(Printing& engine, const PrimärEnergiUnits& unit, int unitNr);

// A horizon as the collector page tells it: one angle, or a detailed one.
struct HorizonSummary {
    bool simple = true;
    float angle = 0;
};

// What the collector page reads besides the unit.
struct CollectorPageSources {
    // The yield figures, "-" where not computed.
    std::array<std::string, 10> figures{"-", "-", "-", "-", "-", "-", "-", "-", "-", "-"};
    // The base data's parameter labels and units 1..7 (index 0 unused).
    std::array<std::string, 8> parameterLabels{}, parameterUnits{};
    HorizonSummary buildingHorizon, collectorHorizon;
};

// The horizon lines of a collector: the first and the second line.
std::array<std::string, 2> CollectorShadingLines(Printing& engine, int shadingMode, const CollectorPageSources& src);

// Draws the collector's picture at page y `top`.
void PrintCollectorInputPage(Printing& engine, const PrimärEnergiUnits& unit, int unitNr,
                             const CollectorPageSources& src, float top = 4.5f);

// The collector page's sources from the project: horizons, the base data's
// parameter captions and, after a calculation, the yield figures.
CollectorPageSources CollectorPageSourcesOf(const KD7module& project, const PrimärEnergiUnits& unit,
                                            const PrimEnergyData* heatPlants, UserDialogs& ui, char decimalSign);

// Every unit of the project's energy-supply set on a page of its own (the
// first on the current page, the next started with `newPage`), each under
// the page form titled "Värmegenerering indata", by its kind; a unit of
// another kind gets the form alone. Returns the pages drawn.
int PrintUnitInputPages(Printing& engine, const KD7module& project, const PrimEnergyData* heatPlants,
                        const PageFormSources& src);

}  // namespace kd7
