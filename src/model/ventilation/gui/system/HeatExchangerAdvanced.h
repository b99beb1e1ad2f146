#pragma once
// The heat exchanger's detailed settings ("Advanced Heat exchanger",
// `HeatExchangerAdvanced`) without a window: the nominal efficiency, an
// efficiency line over the outdoor temperature, the cold-exhaust reduction,
// the lowest exhaust temperature, full use and no heating after the
// recovery, and the transmission of six duct parts with the temperature
// drop each gives in a typed test case. It reads and writes the system
// editor's editing copy of user-day type u; the editor's OK carries it on.
// Qt-free.
#include "model/ventilation/VentilationState.h"

#include <array>
#include <string>

namespace kd7 {

struct BuildingInput;

// The duct test case, kept by the editor between openings: the flow
// (l/s·m²), the outdoor, supply-duct, ground and exhaust-duct temperatures.
struct HxTestCase {
    std::string flow = "1";
    std::array<std::string, 4> temps{"-10", "18", "8", "21"};
};

struct HxAdvancedFields {
    bool fiLimit = false, fiVari = false, fullUse = false;
    bool variVerk = false, desi = false, noHeat = false, heatLossings = false;
    // `VGRAD`: 0, 1 efficiencies at T1, T2; 2, 3 T1, T2; 4 cold-exhaust
    // threshold, 5 its reduction; 6 lowest exhaust temperature; 7 nominal efficiency.
    std::array<std::string, 8> vgrad{};
    std::array<bool, 6> transIf{};
    std::array<std::string, 6> transVal{};
    std::array<std::string, 6> transTemp{};  // 2 and 5 used
    HxTestCase test;
};

HxAdvancedFields FillHxAdvanced(const VentilationState& v, int u, const HxTestCase& test);
// Unticking the varying efficiency puts the nominal one at both ends of
// the line at 0 and 20 °C; unticking the reduction writes -99 and 0.
void SetVariVerk(HxAdvancedFields& f, bool on);
void SetDesi(HxAdvancedFields& f, bool on);

struct HxDuctDrops {
    std::array<bool, 6> shown{};
    std::array<std::string, 6> drop{};  // °C, "0.00"; "0" for a row not included
    std::string supply, exhaust;        // the sums of rows 0..2 and 3..5
};
// ΔT = (duct − surrounding) × UA / (flow × area × 1.2156) per row.
HxDuctDrops HxDuctTemperatureDrops(const HxAdvancedFields& f, double area);

// OK: the fields into user-day type u of the editing copy; without the
// varying efficiency a flat line through -10 and 10 °C at the nominal one.
void StoreHxAdvanced(const HxAdvancedFields& f, VentilationState& v, int u);
// Ticking "advanced": the type's exchanger data start from nothing.
void ClearHxAdvanced(VentilationState& v, int u);

// The exhaust temperature after the exhaust-side duct transmission
// (`Calc_ExhausteTemp`): the loss-table element X less what the included
// exhaust rows lose from X / 2 + offset to their surroundings. Duct
// transmission off returns X unchanged. flow in l/s (above 0).
double Calc_ExhausteTemp(const VentilationState& v, const BuildingInput& b, int u, double flow, double outdoor,
                         double offset);

}  // namespace kd7
