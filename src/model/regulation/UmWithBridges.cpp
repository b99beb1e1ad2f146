/*
 * Works out the building's mean U-value by reducing the roof, the four facades and the base to one
 * row each, in the same index order as the bridge totals. The mean value and the area check both
 * start from these rows, so they agree on what counts as opaque area. The overload that takes the
 * U-value model first collects the totals from a recalculated copy and then runs the same sum.
 */
#include "model/regulation/UmWithBridges.h"

#include "model/envelope/uvalue/UmClass.h"

namespace kd7 {

namespace {
struct PartData {
    double B, C, D, E, F, G, minArea;
};

// Roof, the four facades and the base: gross area, U-values, windows and doors.
std::array<PartData, 6> PartsOf(const BuildingInput& b) {
    std::array<PartData, 6> parts{};
    parts[0] = {b.Bv_Roof(0), b.Bv_Roof(2), b.Bv_Roof(3), b.Bv_Roof(6), 0, 0, 0.00001};
    for (int d = 0; d <= 3; ++d)
        parts[static_cast<std::size_t>(d + 1)] = {b.Bv_Wall(d, 0), b.Bv_Wall(d, 2), b.Bv_Window(d, 0), b.Bv_Window(d, 2),
                                                  b.Bv_PortArea(d),  b.Bv_PortUVal(d), 0.000001};
    parts[5] = {b.Bv_Base(0), b.Bv_Base(2), 0, 0, 0, 0, 0.00001};
    return parts;
}
}  // namespace

bool PartAreaExceeded(const BuildingInput& b, const BridgeTotals& k) {
    const std::array<PartData, 6> parts = PartsOf(b);
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (parts[i].B - parts[i].D - parts[i].F - k.areaBridgeArea[i] < 0) return true;
    return false;
}

float CalcUmWithBridges(const BuildingInput& b, const BridgeTotals& k) {
    const std::array<PartData, 6> parts = PartsOf(b);
    double sumT = 0, sumB = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const PartData& p = parts[i];
        const double H = p.B - p.D - p.F - k.areaBridgeArea[i];  // a negative net area is used as it is
        // A part below its smallest area adds no conductance of its own, yet its bridges still
        // count in the sum. Example: 100 m² gross at 0.2 with 10 m² of windows at 1.2 and no doors
        // or bridges gives 0.2 × 90 + 12 = 30 W/°C.
        const double J = p.B >= p.minArea ? p.C * H + p.E * p.D + p.G * p.F : 0.0;
        sumT += J + k.pointUA[i] + k.lengthUA[i] + k.areaUA[i];
        sumB += p.B;
    }
    if (sumB == 0) return -1.0f;
    return static_cast<float>(sumT / sumB);
}

BridgeTotals BridgeTotalsOf(const UmClass& um, UserDialogs& ui) {
    UmClass copy = um;
    copy.IntegratedCalc(1, ui);
    BridgeTotals k;
    for (int d = 0; d <= 5; ++d) {
        const auto i = static_cast<std::size_t>(d);
        k.areaBridgeArea[i] = copy.Area_Bridge_Direction_Area(d);
        k.pointUA[i] = copy.Point_Bridge_Direction_UA(d);
        k.lengthUA[i] = copy.Length_Bridge_Direction_UA(d);
        k.areaUA[i] = copy.Area_Bridge_Direction_UA(d);
    }
    return k;
}

float CalcUmWithBridges(const BuildingInput& b, const UmClass& um, UserDialogs& ui) {
    return CalcUmWithBridges(b, BridgeTotalsOf(um, ui));
}

}  // namespace kd7
