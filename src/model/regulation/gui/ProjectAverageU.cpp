/*
 * Lists the envelope as rows for the three tables of the average U-value window. The six parts are
 * first gathered in one array, then walked together with the bridge totals by the same index: 0
 * roof, 1 to 4 facades, 5 base. That order must therefore agree between the parts, their names and
 * the totals.
 */
#include "model/regulation/gui/ProjectAverageU.h"

#include "base/NumberFormats.h"

#include <array>

namespace kd7 {

namespace {
// The rows carry the project's figures at the digits they hold, so that the
// window's Um is the check's to its last shown decimal.
std::string Figure(double v, char sign) { return FieldNumber(v, 6, sign); }
}  // namespace

AverageUValue ProjectAverageUValue(const BuildingInput& b, const BridgeTotals& k, char sign, const Texts& text) {
    // Filled by position below, so a change in the order of these fields must be made in each list
    // too.
    struct Part {
        std::string name;
        double area, u, windowArea, windowU, doorArea, doorU, minArea;
    };
    const std::string kNames[6] = {TextOrDefault(text, 16027, "Tak"),         TextOrDefault(text, 16234, "Söderfasad"),
                                   TextOrDefault(text, 16235, "Österfasad"),  TextOrDefault(text, 16236, "Västerfasad"),
                                   TextOrDefault(text, 16237, "Norrfasad"),   TextOrDefault(text, 16238, "Grund")};
    const std::string windows = TextOrDefault(text, 16239, ", fönster"), doors = TextOrDefault(text, 16240, ", portar"),
                      areaBridges = TextOrDefault(text, 16241, ", areaköldbryggor"),
                      linear = TextOrDefault(text, 16242, ", linjära köldbryggor"),
                      point = TextOrDefault(text, 16243, ", punktköldbryggor");
    std::array<Part, 6> parts{};
    parts[0] = {kNames[0], b.Bv_Roof(0), b.Bv_Roof(2), b.Bv_Roof(3), b.Bv_Roof(6), 0, 0, 0.00001};
    // Direction d has its part at d + 1, after the roof: d = 0 fills parts[1].
    for (int d = 0; d <= 3; ++d)
        parts[static_cast<std::size_t>(d + 1)] = {kNames[d + 1],     b.Bv_Wall(d, 0),  b.Bv_Wall(d, 2),
                                                  b.Bv_Window(d, 0), b.Bv_Window(d, 2), b.Bv_PortArea(d),
                                                  b.Bv_PortUVal(d),  0.000001};
    parts[5] = {kNames[5], b.Bv_Base(0), b.Bv_Base(2), 0, 0, 0, 0, 0.00001};

    AverageUValue m;
    auto surface = [&](const std::string& name, double u, double area) {
        m.rows[AverageUValue::Surfaces].push_back({name, {"1", Figure(u, sign), Figure(area, sign)}});
    };
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Part& p = parts[i];
        const double bridgeArea = k.areaBridgeArea[i];
        // A part below its least area counts with its area and no conductance.
        if (p.area < p.minArea) {
            // A roof area of 0.000005 is below 0.00001 and gets a row with U 0; a wall of the same
            // area is above its limit of 0.000001 and is split up. An area of zero gives no row.
            if (p.area > 0) surface(p.name, 0, p.area);
        } else {
            // The opaque rest: 100 gross with 15 of windows, 2 of doors and 3 of bridges leaves
            // 80.
            surface(p.name, p.u, p.area - p.windowArea - p.doorArea - bridgeArea);
            if (p.windowArea != 0) surface(p.name + windows, p.windowU, p.windowArea);
            if (p.doorArea != 0) surface(p.name + doors, p.doorU, p.doorArea);
        }
        // A conductance of 6 over an area of 3 becomes U 2, so U times area gives the 6 back.
        // Without an area there is nothing to divide by, and the conductance goes to the point
        // table as it is.
        if (bridgeArea != 0)
            surface(p.name + areaBridges, k.areaUA[i] / bridgeArea, bridgeArea);
        else if (k.areaUA[i] != 0)
            m.rows[AverageUValue::Point].push_back(
                {p.name + areaBridges, {"1", Figure(k.areaUA[i], sign), ""}});
        // The part's whole conductance with a 1 beside it, so that the product of the cells is the
        // conductance itself.
        if (k.lengthUA[i] != 0)
            m.rows[AverageUValue::Linear].push_back(
                {p.name + linear, {"1", Figure(k.lengthUA[i], sign), "1"}});
        if (k.pointUA[i] != 0)
            m.rows[AverageUValue::Point].push_back(
                {p.name + point, {"1", Figure(k.pointUA[i], sign), ""}});
    }
    return m;
}

}  // namespace kd7
