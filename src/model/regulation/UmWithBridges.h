#pragma once
// The building's mean U-value over the whole enclosing envelope with its
// thermal bridges (W/m²·°C), as the regulation checks count it: roof, four
// facades and base, each with its windows, doors and the bridges the U-value
// model keeps under the part's direction index (0 roof, 1..4 facades, 5 base).
#include "model/envelope/BuildingInput.h"

#include <array>

namespace kd7 {

class UmClass;
class UserDialogs;

// The U-value model's bridge totals per direction index 0..5.
struct BridgeTotals {
    std::array<float, 6> areaBridgeArea{};  // m² of area-type bridges
    std::array<float, 6> pointUA{};         // W/°C
    std::array<float, 6> lengthUA{};        // W/°C
    std::array<float, 6> areaUA{};          // W/°C
};

// Um = Σ part conductance / Σ gross area; −1 when the envelope has no area.
// The area-type bridges are taken out of the opaque area and their own
// conductance is added in its place.
float CalcUmWithBridges(const BuildingInput& b, const BridgeTotals& bridges);
// Does one part's windows, doors and area-type bridges exceed its gross area?
// Um then counts a negative opaque area.
bool PartAreaExceeded(const BuildingInput& b, const BridgeTotals& bridges);
// The totals of the U-value model, brought up to date on a copy so that the
// project's model is not changed.
BridgeTotals BridgeTotalsOf(const UmClass& um, UserDialogs& ui);
// Um with those totals.
float CalcUmWithBridges(const BuildingInput& b, const UmClass& um, UserDialogs& ui);

}  // namespace kd7
