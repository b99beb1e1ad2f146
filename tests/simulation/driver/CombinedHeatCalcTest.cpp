// The combined heat calculation: the set's store prepared as the year loop
// does for the user-day type, each solar-cell unit's production counted per
// class and area zone (hand sums of hours × production per m²), and the set's
// maximum powers recomputed.
#include "simulation/driver/CombinedHeatCalc.h"
#include "simulation/project/KD7module.h"
#include "platform/Errors.h"
#include "platform/WordedError.h"
#include "SupplyUnits.h"

#include <LanguageFiles.h>
#include <LanguageWords.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace kd7;

namespace {

struct Call {
    float x;
    int unit, d, t;
    bool limit;
};

// Three units, the second solar cells producing 1000 W in every class; classes −2..1 with
// 10 day and 14 night hours; 100 m². The hour count gives 40 % to the day part.
struct CombinedRun {
    std::unique_ptr<KD7module> p = std::make_unique<KD7module>();
    std::vector<Call> calls;
    CombinedHeatServices services;
    CombinedRun() {
        Primärenergi& set = p->supply.EnergySupply;
        for (int i = 0; i < 3; ++i) test::AppendDefaultUnit(set);
        set.Unit(2)->Heater_Nr = 14;
        set.Unit(2)->NoLimitSolarCell = 1;
        p->run.Kl_FtempMin(0) = -2;
        p->run.Kl_FtempMax(0) = 1;
        for (int t = -100; t <= 100; ++t) p->run.Kv_ClimateClassHours(1, t) = 10, p->run.Kv_ClimateClassHours(2, t) = 14;
        p->building.Bv_Totalyta = 100;
        p->results.AreaZoneCount = 1;
        services.SolarProdFast = [](const PrimärEnergiUnits& u, int) { return u.Heater_Nr == 14 ? 1000.0f : 0.0f; };
        services.AddPrimEnergyHour = [this](float x, int unit, int d, int t, bool limit, float& used) {
            calls.push_back({x, unit, d, t, limit});
            used = x;
            return x * (d == 1 ? 0.4f : 0.6f);
        };
    }
    void Calc() {
        SammanslagenVärmeberäkning{}.Calc(p->building, p->supply, p->run, p->run, p->run, p->results, services);
    }
    Primärenergi& set() { return p->supply.EnergySupply; }
    float Ene(int i) { return p->results.YearResultSet.SolCellPart()->Ene(i); }
};

TEST(CombinedHeatCalc, CountsEachSolarCellUnitsProductionPerClass) {
    CombinedRun r;
    r.Calc();
    // X = 24 h × 1000 W / 100 m² = 240 per class; 96 in the day part, 144 at night.
    ASSERT_EQ(r.calls.size(), 8u);  // four classes, two day parts
    EXPECT_FLOAT_EQ(r.calls[0].x, 240);
    EXPECT_EQ(r.calls[0].unit, 2);
    EXPECT_EQ(r.calls[0].d, 1);
    EXPECT_EQ(r.calls[1].d, 2);
    EXPECT_EQ(r.calls[0].t, -2);
    EXPECT_FALSE(r.calls[0].limit);  // all production counts
    for (int t = -2; t <= 1; ++t) {
        EXPECT_FLOAT_EQ(r.p->run.Lv_SolarCellEnergyByClass(t), 240) << t;
        const PrimärEnergiUnits& u = *r.set().Unit(2);
        EXPECT_FLOAT_EQ(u.SolCellEnergy(1, t), 96);
        EXPECT_FLOAT_EQ(u.SolCellEnergy(2, t), 144);
        EXPECT_FLOAT_EQ(u.SolCellEnergy(0, t), u.SolCellEnergy(1, t) + u.SolCellEnergy(2, t));
    }
    EXPECT_EQ(r.p->run.Lv_SolarCellEnergyByClass(2), 0);
    EXPECT_FLOAT_EQ(r.Ene(1), 4 * 96);
    EXPECT_FLOAT_EQ(r.Ene(2), 4 * 144);
    EXPECT_EQ(r.p->run.Pl_SolarCellsFound, 1);

    // Only what the building uses counts: the flag reaches the hour count.
    r.set().Unit(2)->NoLimitSolarCell = 0;
    r.calls.clear();
    r.Calc();
    EXPECT_TRUE(r.calls[0].limit);
    // A second call adds again to the class table and the result set; the units' values stay.
    EXPECT_FLOAT_EQ(r.p->run.Lv_SolarCellEnergyByClass(0), 480);
    EXPECT_FLOAT_EQ(r.Ene(1), 8 * 96);
    EXPECT_FLOAT_EQ(r.set().Unit(2)->SolCellEnergy(0, 0), 240);
}

TEST(CombinedHeatCalc, UserDayTypePreparesTheStore) {
    {
        CombinedRun r;  // type 1: cleared, the saved energies not read
        r.set().Energy(0, 0, 1, 1, 5);
        r.p->run.Pv_SavedUnitEnergy.fill(7);
        r.p->run.USERDAY_I = 1;
        r.Calc();
        EXPECT_EQ(r.set().Energy(0, 0, 1, 1), 0);
        EXPECT_TRUE(r.set().Sufficient());
    }
    {
        CombinedRun r;  // type 2: the saved energies of units 1..UnitNr, kinds 0..3
        test::AppendDefaultUnit(r.set());
        r.set().UnitNr = 3;
        for (int p = 0; p <= 2; ++p)
            for (int j = 0; j <= 3; ++j)
                for (int k = 0; k <= 4; ++k)
                    for (int u = 0; u <= 25; ++u)
                        r.p->run.Pv_SavedUnitEnergy(p, j, k, u) = 1000.0f * p + 100 * j + 10 * k + u;
        r.set().Energy(2, 3, 4, 2, -1);
        r.set().Energy(1, 1, 1, 4, -2);
        r.p->run.USERDAY_I = 2;
        r.Calc();
        for (int p = 0; p <= 2; ++p)
            for (int j = 0; j <= 3; ++j)
                for (int k = 1; k <= 3; ++k)
                    for (int u = 1; u <= 3; ++u)
                        EXPECT_EQ(r.set().Energy(p, j, k, u), r.p->run.Pv_SavedUnitEnergy(p, j, k, u));
        EXPECT_EQ(r.set().Energy(1, 1, 1, 4), -2);  // unit 4 not in the list
        EXPECT_FALSE(r.set().Sufficient());
    }
}

TEST(CombinedHeatCalc, AreaZonesRepeatTheCount) {
    struct Case {
        float zones;
        float perClass;
    };
    for (const Case c : {Case{0, 0}, Case{0.4f, 0}, Case{1.5f, 480}, Case{2.5f, 480}, Case{3.5f, 960}}) {
        SCOPED_TRACE(c.zones);
        CombinedRun r;
        r.set().MaxPower_TotCell(0, 0) = 99;  // recomputed in any case
        r.p->results.AreaZoneCount = c.zones;
        r.Calc();
        EXPECT_FLOAT_EQ(r.p->run.Lv_SolarCellEnergyByClass(0), c.perClass);
        EXPECT_EQ(r.p->run.Pl_SolarCellsFound, c.perClass > 0 ? 1 : 0);
        EXPECT_EQ(r.set().MaxPower_Tot(0, 0), 0);
    }
}

TEST(CombinedHeatCalc, NothingToCountLeavesTheTablesAlone) {
    CombinedRun r;
    r.p->run.Kl_FtempMin(0) = 3;  // above the highest class
    r.Calc();
    EXPECT_TRUE(r.calls.empty());
    r.p->run.Kl_FtempMin(0) = -2;
    r.set().Unit(2)->Heater_Nr = 1;  // no solar-cell unit
    r.Calc();
    EXPECT_TRUE(r.calls.empty());
    EXPECT_EQ(r.p->run.Pl_SolarCellsFound, 0);
    EXPECT_EQ(r.p->run.Lv_SolarCellEnergyByClass(0), 0);
    EXPECT_EQ(r.Ene(1), 0);
}

TEST(CombinedHeatCalc, NoFloorAreaOrAnEmptySlotIsRefused) {
    CombinedRun r;
    r.p->building.Bv_Totalyta = 0;
    EXPECT_THROW(r.Calc(), RangeError);
    EXPECT_EQ(r.p->run.Lv_SolarCellEnergyByClass(-2), 0);
    CombinedRun e;
    e.set().Unit(1, nullptr);
    e.p->run.USERDAY_I = 2;
    EXPECT_THROW(e.Calc(), RangeError);
}

// Why the count stopped is told in the run's language.
TEST(CombinedHeatCalc, TheRefusalIsWordedInTheRunsLanguage) {
    auto reason = [](CombinedRun& r, const char* file) {
        try {
            r.Calc();
        } catch (const RangeError& e) {
            return ReasonIn(e, test::LanguageFile(file));
        }
        return std::string("no refusal");
    };
    CombinedRun noArea;
    noArea.p->building.Bv_Totalyta = 0;
    CombinedRun noUnit;
    noUnit.set().Unit(1, nullptr);
    noUnit.p->run.USERDAY_I = 2;
    const struct {
        CombinedRun* run;
        const char* english;
        const char* swedish;
    } cases[] = {
        {&noArea, "The building's floor area is 0: its solar-cell production per m² cannot be counted.",
         "Byggnadens golvarea är 0: dess solcellsproduktion per m² kan inte räknas."},
        {&noUnit, "The energy-supply set has no unit in place 1.", "Energiförsörjningen har ingen enhet på plats 1."},
    };
    for (const auto& c : cases) {
        const std::string en = reason(*c.run, "english.cod"), sv = reason(*c.run, "svenska.cod");
        EXPECT_EQ(en, c.english);
        EXPECT_EQ(sv, c.swedish);
        EXPECT_TRUE(test::ForeignWords(en, test::ShownLanguage::English).empty()) << en;
        EXPECT_TRUE(test::ForeignWords(sv, test::ShownLanguage::Swedish).empty()) << sv;
    }
}

}  // namespace
