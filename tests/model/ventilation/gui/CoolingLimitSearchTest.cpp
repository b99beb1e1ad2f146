// The cooling-limited indoor temperature search against a building whose
// cooling power falls by 10 kW per degree of allowed indoor temperature,
// 0 at 30 °C: a machine of P kW then needs a maximum of 30 − P/10 °C, found
// to the tenth from the side the search comes from.
#include "model/ventilation/gui/calculators/CoolingLimitSearch.h"

#include "simulation/project/KD7module.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace kd7 {
namespace {

constexpr double kArea = 1000;  // m²

struct Building {
    std::unique_ptr<KD7module> p = std::make_unique<KD7module>();
    int calculations = 0;
    std::vector<std::string> changes;
    int stopAfter = -1;  // calculations; -1 never
    bool fail = false;

    Building(float max, float set, float min) {
        p->building.Bv_Totalyta = static_cast<float>(kArea);
        auto& v = p->ventilation;
        v.Lv_MaxTillatenTemp(1, 1) = max;
        v.Lv_BörTemp(1, 1) = set;
        v.Lv_MinTillatenTemp(1, 1) = min;
        v.Bl_UserFlowSel(1) = 1;
        p->run.Kl_FtempMin(0) = -40;
        p->run.InAirTemp_Room(1, 1, -40) = 16;
        p->run.InAirTemp_Room(1, 2, -40) = 15;
        Calculate(*p);
        calculations = 0;
    }
    static double Need(double T) { return std::max(0.0, 10 * (30 - T)); }
    // The day power of the air-side machine's electricity, W/m²; the night's half of it.
    static void Calculate(KD7module& k) {
        const double kw = Need(k.ventilation.Lv_MaxTillatenTemp(1, 1));
        k.results.YearResultSet.CoolMachEl()->Eff(1, kw * 1000 / kArea);
        k.results.YearResultSet.CoolMachEl()->Eff(2, kw * 500 / kArea);
    }
    CoolingSearchServices services() {
        CoolingSearchServices s;
        s.calculate = [this](KD7module& k, const std::string& change, std::string& why) {
            ++calculations;
            changes.push_back(change);
            if (fail) {
                why = "no climate";
                return false;
            }
            Calculate(k);
            return true;
        };
        s.stopRequested = [this] { return stopAfter >= 0 && calculations >= stopAfter; };
        return s;
    }
};

TEST(CoolingLimitSearch, TheCoolingPowerIsTheLargerDayPartOfBothMachinesOverTheFloor) {
    KD7module p;
    p.building.Bv_Totalyta = 200;
    p.results.YearResultSet.CoolMachEl()->Eff(1, 10);
    p.results.YearResultSet.CoolMachWaterEl()->Eff(1, 5);
    p.results.YearResultSet.CoolMachEl()->Eff(2, 2);
    p.results.YearResultSet.CoolMachWaterEl()->Eff(2, 20);
    EXPECT_NEAR(MaxKylaskin(p), 22 * 200 / 1000.0, 1e-9);
}

TEST(CoolingLimitSearch, AMachineTooSmallRaisesTheMaximumUntilTheNeedReachesIt) {
    Building b(26, 24, 20);  // 40 kW
    const CoolingSearchResult r = SearchCoolingLimit(*b.p, 1, 24.5, b.services());
    EXPECT_EQ(r.end, CoolingSearchEnd::Found);
    // Up by degrees to 28 (20 kW), down by tenths to 27.5 (25 kW: reached again).
    EXPECT_NEAR(r.maxTemp, 27.5, 1e-4);
    EXPECT_NEAR(r.need, 25, 1e-3);
    EXPECT_EQ(b.calculations, 2 + 5);
    EXPECT_EQ(b.changes.front(), "Inomhustempertur 10");
    EXPECT_EQ(b.changes.back(), "Inomhustempertur 8");
    EXPECT_FLOAT_EQ(r.setPoint, 24);  // not above the maximum: left alone
    EXPECT_FLOAT_EQ(r.minTemp, 20);
    EXPECT_EQ(b.p->ventilation.Bl_UserFlowSel(1), -1);  // every trial recomputes the design flow
}

TEST(CoolingLimitSearch, AMachineTooLargeLowersTheMaximumAndTheSetPointAndMinimumWithIt) {
    Building b(26, 25, 24.5f);  // 40 kW
    const CoolingSearchResult r = SearchCoolingLimit(*b.p, 1, 54.5, b.services());
    EXPECT_EQ(r.end, CoolingSearchEnd::Found);
    // Down by degrees to 24 (60 kW), up by tenths to 24.6 (54 kW: below the machine).
    EXPECT_NEAR(r.maxTemp, 24.6, 1e-4);
    EXPECT_NEAR(r.need, 54, 1e-3);
    EXPECT_FLOAT_EQ(r.setPoint, 24);
    EXPECT_FLOAT_EQ(r.minTemp, 24);
    EXPECT_EQ(b.changes.front(), "Inomhustempertur 5");
    EXPECT_EQ(b.changes.back(), "Inomhustempertur 6");
}

TEST(CoolingLimitSearch, EachEarlyExitEndsAtItsOwnStep) {
    {
        Building b(999, 22, 20);  // no maximum, no cooling need
        b.p->results.YearResultSet.CoolMachEl()->Eff(1, 50.0);
        const CoolingSearchResult r = SearchCoolingLimit(*b.p, 1, 10, b.services());
        EXPECT_EQ(r.end, CoolingSearchEnd::AboveFifty);
        EXPECT_FLOAT_EQ(r.maxTemp, 1000);
        EXPECT_EQ(b.calculations, 0);
        EXPECT_EQ(CoolingSearchMessage(r.end, "Stopped."), "Stopped. (MaxTemp > 50)");
    }
    {
        Building b(35, 22, 20);  // no cooling need at 35 °C
        const CoolingSearchResult r = SearchCoolingLimit(*b.p, 1, 10, b.services());
        EXPECT_EQ(r.end, CoolingSearchEnd::NoCoolingNeed);
        EXPECT_FLOAT_EQ(r.maxTemp, 34);
        EXPECT_EQ(b.calculations, 0);
        EXPECT_EQ(CoolingSearchMessage(r.end, "Stopped."), "Stopped.");
    }
    {
        Building b(17, 17, 16);  // the supply air at the coldest class is 16 °C by day
        const CoolingSearchResult r = SearchCoolingLimit(*b.p, 1, 200, b.services());
        EXPECT_EQ(r.end, CoolingSearchEnd::SupplyAirGuard);
        EXPECT_FLOAT_EQ(r.maxTemp, 16.5);
        EXPECT_FLOAT_EQ(r.setPoint, 16.5);
        EXPECT_EQ(b.changes, std::vector<std::string>{"Inomhustempertur 4"});
        EXPECT_EQ(CoolingSearchMessage(r.end, "Stopped."), "Stopped. (IATemp >= MaxTemp)");
    }
    {
        Building b(0.5f, 0.5f, 0.5f);
        b.p->run.InAirTemp_Room(1, 1, -40) = -5;
        b.p->run.InAirTemp_Room(1, 2, -40) = -5;
        const CoolingSearchResult r = SearchCoolingLimit(*b.p, 1, 1000, b.services());
        EXPECT_EQ(r.end, CoolingSearchEnd::LowerOutOfRange);
        EXPECT_FLOAT_EQ(r.maxTemp, -0.5);
    }
}

TEST(CoolingLimitSearch, AStopEndsTheSearchAfterTheCalculationRunning) {
    Building b(20, 20, 18);
    b.stopAfter = 1;
    const CoolingSearchResult r = SearchCoolingLimit(*b.p, 1, 1, b.services());
    EXPECT_EQ(r.end, CoolingSearchEnd::Stopped);
    EXPECT_EQ(b.calculations, 1);
}

TEST(CoolingLimitSearch, AFailedCalculationEndsTheSearchWithItsReason) {
    Building b(20, 20, 18);
    b.fail = true;
    const CoolingSearchResult r = SearchCoolingLimit(*b.p, 1, 1, b.services());
    EXPECT_EQ(r.end, CoolingSearchEnd::Failed);
    EXPECT_EQ(r.failure, "no climate");
    EXPECT_EQ(b.calculations, 1);
}

TEST(CoolingLimitSearch, OkTakesTheFoundTemperaturesAndFlowChoiceOfTheType) {
    Building b(26, 25, 24.5f);
    KD7module project = *b.p;
    SearchCoolingLimit(*b.p, 1, 54.5, b.services());
    TakeCoolingLimit(*b.p, 1, project);
    EXPECT_NEAR(project.ventilation.Lv_MaxTillatenTemp(1, 1), 24.6, 1e-4);
    EXPECT_FLOAT_EQ(project.ventilation.Lv_BörTemp(1, 1), 24);
    EXPECT_FLOAT_EQ(project.ventilation.Lv_MinTillatenTemp(1, 1), 24);
    EXPECT_EQ(project.ventilation.Bl_UserFlowSel(1), -1);
}

}  // namespace
}  // namespace kd7
