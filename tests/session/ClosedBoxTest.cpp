// A closed box through the whole calculation: walls and roof only (no
// windows, doors or roof windows, a slab that loses nothing), no leakage, no
// internal gains, no hot water and no sun, at one indoor temperature. Its
// heating must be its UA times the climate's degree-hours below that
// temperature, counted here from the climate's class hours; a known constant
// exhaust-air flow adds rho·c·q times the same degree-hours.
#include "output/CalculationSummary.h"
#include "session/HeadlessSession.h"
#include "results/balance/EnergyBalance.h"
#include "simulation/project/KD7module.h"

#include "QuietSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

constexpr float kIndoor = 20.0f;
// Air: 1.2 kg/m3 at 1013 J/(kg·K), W per l/s and K.
constexpr double kRhoC = 1.2 * 1013 / 1000;

// Strips a new project to walls and roof with nothing else going on; with a
// flow (l/s·m2) an exhaust-air system without fan power moves that flow day
// and night, otherwise there is no system at all.
void MakeClosedBox(KD7module& p, float flow) {
    BuildingInput& b = p.building;
    for (int j = 0; j <= 4; ++j) b.Bv_Window(j, 0) = 0.0f;
    for (int j = 0; j <= 5; ++j) b.Bv_PortArea(j) = 0.0f;
    b.Bv_Roof(3) = 0.0f;
    // A slab of no UA at all leaves the foundation temperature undefined
    // (the run refuses it); one of a millionth of a W/K loses nothing.
    b.Bv_Base(2) = 1e-6f / std::max(b.Bv_Base(0), 1.0f);
    b.Bv_Leaking = b.Bv_Leaking2 = b.Bv_Leakfakt = 0.0f;
    b.Bv_Wallsunheat = b.Bv_Roofsunheat = 0.0f;

    LoadState& l = p.loads;
    l.Lv_Load.fill(0.0f);
    l.Lv_PersonHeat = 0.0f;
    l.Bv_Antal_ExtraEl = 0;
    for (int i = 0; i <= 2; ++i) l.QVV.Ene(i) = 0.0f;

    VentilationState& v = p.ventilation;
    for (int u = 1; u <= 2; ++u) {
        v.Bv_Systemval(u) = flow > 0 ? 4 : 0;
        v.Bv_Fantal(u) = 0.0f;
        v.Bv_Verkningsgrad(u) = 0.0f;
        v.Bv_SupplyAirFlow_Dim(u) = flow;
        for (int d = 1; d <= 2; ++d) v.Bv_HygienFlow(u, d) = flow;
        for (int d = -2; d <= 2; ++d) {
            v.Lv_MinTillatenTemp(u, d) = kIndoor;
            v.Lv_BörTemp(u, d) = kIndoor;
        }
    }
}

// Degree-hours (K·h) of the year below `indoor` from the climate's hours of
// the outdoor air (level 1) in the day and night parts: class t stands for
// t/2 °C.
double DegreeHours(const KD7module& p, float indoor) {
    const auto& hours = p.climate.tables.Kl_ClassHours;
    double sum = 0, all = 0;
    for (int dp = 1; dp <= 2; ++dp)
        for (int t = -100; t <= 100; ++t) {
            all += hours(dp, 1, t);
            const double d = indoor - t / 2.0;
            if (d > 0) sum += d * hours(dp, 1, t);
        }
    EXPECT_NEAR(all, 8760, 0.5);
    return sum;
}

// Walls and roof, area × U, W/K.
double BoxUA(const BuildingInput& b) {
    double ua = b.Bv_Roof(0) * b.Bv_Roof(2);
    for (int j = 0; j <= 3; ++j) ua += b.Bv_Wall(j, 0) * b.Bv_Wall(j, 2);
    return ua;
}

// The year's balance parts, for a failure message.
std::string Parts(const ResultatClass& y) {
    std::ostringstream o;
    for (int k = 1; k <= kBalanceParts; ++k)
        o << k << ' ' << BalancePartCaption(k) << ' ' << BalancePart(y, k).Ene(0) << '/'
          << BalancePart(y, k, 2).Ene(0) << " Wh/m2\n";
    return o.str();
}

struct BoxResult {
    double heating = 0;  // Wh, radiators and supply air
    double ventLoss = 0;  // Wh leaving with the air
    double expectedUA = 0, degreeHours = 0, area = 0;
    std::string parts;
    // The summary's design case: power W/m², building and ventilation
    // design outdoor temperatures °C, and the coldest class with hours.
    double designPower = 0, designTemp = 0, ventTemp = 0, coldest = 0;
    std::string design;
};

BoxResult CalculateBox(int kind, float flow) {
    BoxResult r;
    const auto s = test::QuietSession();
    EXPECT_TRUE(test::NewCalculated(*s, kind));
    KD7module& p = s->project();
    MakeClosedBox(p, flow);
    const RunOutcome out = s->Calculate("Recalc");
    EXPECT_TRUE(out.ok) << out.step << ": " << out.message;
    r.area = p.building.Bv_Totalyta;
    const ResultatClass& y = p.results.YearResultSet;
    r.heating = (double(y.HeatRad()->Ene(0)) + y.HeatBatt()->Ene(0)) * r.area;
    r.ventLoss = double(y.Vent(1)->Ene(0)) * r.area;
    r.expectedUA = BoxUA(p.building);
    r.degreeHours = DegreeHours(p, kIndoor);
    r.parts = Parts(y);
    const CalculationSummary sum = test::SummaryOf(p, "box");
    for (const auto& sec : sum.sections)
        if (sec.key == "design")
            for (const auto& f : sec.figures) r.design += f.key + " " + std::to_string(f.value) + "\n";
    if (const SummaryFigure* f = sum.Find("design", "power")) r.designPower = f->value;
    if (const SummaryFigure* f = sum.Find("design", "outdoor_temp")) r.designTemp = f->value;
    if (const SummaryFigure* f = sum.Find("design", "ventilation_outdoor_temp")) r.ventTemp = f->value;
    r.coldest = 100;
    for (int dp = 1; dp <= 2; ++dp)
        for (int t = -100; t <= 100; ++t)
            if (p.climate.tables.Kl_ClassHours(dp, 1, t) > 0) r.coldest = std::min(r.coldest, t / 2.0);
    return r;
}

TEST(ClosedBox, HeatingIsUATimesDegreeHours) {
    for (int kind : {KindDwelling, KindOffice}) {
        const BoxResult r = CalculateBox(kind, 0.0f);
        ASSERT_GT(r.expectedUA, 10.0);
        ASSERT_GT(r.degreeHours, 50000.0);
        const double expected = r.expectedUA * r.degreeHours;
        EXPECT_NEAR(r.heating, expected, 0.005 * expected) << "kind " << kind << "\n" << r.parts;
    }
}

TEST(ClosedBox, ConstantFlowAddsRhoCQTimesDegreeHours) {
    const float q = 0.35f;  // l/s·m2
    const BoxResult r = CalculateBox(KindDwelling, q);
    const double air = kRhoC * q * r.area;  // W/K
    const double expected = (r.expectedUA + air) * r.degreeHours;
    EXPECT_NEAR(r.heating, expected, 0.005 * expected) << r.parts;
    // The air takes the same degree-hours; summer hours above the indoor
    // temperature add a little more loss where the box runs warm.
    EXPECT_GE(r.ventLoss, 0.995 * air * r.degreeHours) << r.parts;
}

// The design heating power of the closed box: its UA times the difference
// to the design outdoor temperature per m²; with a constant exhaust flow the
// outdoor air heated to the room, rho·c·q times the difference to the design
// temperature of the ventilation air, comes on top (no gains to subtract).
TEST(ClosedBox, DesignPowerIsUATimesDesignDifference) {
    for (float q : {0.0f, 0.35f}) {
        const BoxResult r = CalculateBox(KindDwelling, q);
        // The design temperatures lie within the climate and well below the room.
        EXPECT_GE(r.designTemp, r.coldest - 0.01);
        EXPECT_LT(r.designTemp, 0.0);
        EXPECT_GE(r.ventTemp, r.coldest - 0.01);
        const double expected = (kIndoor - r.designTemp) * r.expectedUA / r.area +
                                (kIndoor - r.ventTemp) * kRhoC * q;
        EXPECT_NEAR(r.designPower, expected, 0.005 * expected) << "q " << q << "\n" << r.design;
    }
}

}  // namespace
}  // namespace kd7
