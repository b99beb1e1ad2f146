// The run's copy of the energy-supply set is assigned into the units the
// last run left: a project whose units carry tariffs with many extra costs
// and file texts, calculated before a plain one in the same session, must
// leave nothing of them to it.
#include "model/supply/PrimarEnergiUnits.h"
#include "session/ProjectSession.h"

#include "QuietSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace kd7 {
namespace {

void LoadUnitWithExtras(PrimärEnergiUnits& u) {
    for (Taxesystem_man_Class* t : {static_cast<Taxesystem_man_Class*>(&u.Price.Taxa), &u.Price.Taxa_man,
                                    static_cast<Taxesystem_man_Class*>(&u.Fuel.PriceA().Taxa),
                                    &u.Fuel.PriceA().Taxa_man}) {
        t->ExtraAntal = 60;
        for (int j = 1; j <= 60; ++j) {
            t->ExtraEnergiNamn(j) = "extra " + std::to_string(j);
            for (int a = 0; a <= 12; ++a) t->ExtraEnergi(a, j) = 0.25f * a + j;
        }
        t->FavoritNamn(15) = "favourite";
    }
    for (int i = 0; i <= 800; i += 7) u.ReadM(i) = "line " + std::to_string(i);
    for (int i = 0; i <= 255; i += 5) u.PreText(i) = u.PreTextSort(i) = "text " + std::to_string(i);
}

// A new project of the kind, made and calculated in a session of its own;
// null when it was not.
std::unique_ptr<ProjectSession> NewCalculatedSession(int kind) {
    auto s = test::QuietSession();
    if (!test::NewCalculated(*s, kind)) return nullptr;
    return s;
}

// The plain project's input over the run state and results the session's
// last run left, calculated again: it must come out as the fresh session's.
void RecalcPlainOverLeftState(ProjectSession& reused, const KD7module& want) {
    KD7module& p = reused.project();
    RunState run = p.run;
    ResultState results = p.results;
    p = want;
    p.run = std::move(run);
    p.results = std::move(results);
    ASSERT_TRUE(reused.Calculate("Recalc").ok);
    EXPECT_TRUE(p.run.SupplyRun == want.run.SupplyRun);
    EXPECT_TRUE(p.run == want.run);
    EXPECT_TRUE(p.results == want.results);
}

TEST(RunCopyOfUnits, AUnitWithManyExtrasLeavesNoneToTheNextProject) {
    for (const int kind : {1, 2}) {
        SCOPED_TRACE(kind);
        const auto fresh = NewCalculatedSession(kind);
        ASSERT_TRUE(fresh && fresh->Calculate("Recalc").ok);
        const auto reused = NewCalculatedSession(kind);
        ASSERT_TRUE(reused);
        KD7module& p = reused->project();
        auto& set = p.supply.EnergySupply;
        for (int i = 1; i <= set.UnitNr; ++i) LoadUnitWithExtras(*set.Unit(i));
        ASSERT_TRUE(reused->Calculate("Recalc").ok);
        ASSERT_FALSE(p.run.SupplyRun == fresh->project().run.SupplyRun);

        ASSERT_NO_FATAL_FAILURE(RecalcPlainOverLeftState(*reused, fresh->project()));
        const KD7module& want = fresh->project();
        EXPECT_TRUE(p.supply == want.supply);
        const auto& got = *p.run.SupplyRun.EnergySupply.Unit(1);
        EXPECT_EQ(got.Price.Taxa.ExtraEnergi(3, 60), 0.0f);
        EXPECT_EQ(got.Fuel.PriceA().Taxa_man.ExtraEnergiNamn(60), "");
        EXPECT_EQ(got.ReadM(700), "");
    }
}

// The distribution clears a class's deliveries for the set's own units
// only: the slots after them must hold nothing a plant of more units wrote
// there, in a project of one pass and in one of two.
TEST(RunCopyOfUnits, APlantOfMoreUnitsLeavesNoDeliveriesInTheSlotsAfterAShorterList) {
    for (const int kind : {1, 2}) {
        SCOPED_TRACE(kind);
        const auto fresh = NewCalculatedSession(kind);
        ASSERT_TRUE(fresh && fresh->Calculate("Recalc").ok);
        const auto reused = NewCalculatedSession(kind);
        ASSERT_TRUE(reused);
        KD7module& p = reused->project();
        auto& set = p.supply.EnergySupply;
        const int units = set.UnitNr;
        ASSERT_GE(units, 1);
        // Two copies of the first unit, out of use, ahead of it: the unit
        // that delivers moves two slots on, past the plain list's end.
        for (int slot = 1; slot <= 2; ++slot) {
            auto idle = std::make_shared<PrimärEnergiUnits>();
            idle->CopyOf(*set.Unit(1));
            idle->Use = 0;
            ASSERT_TRUE(set.Add_SpecItem(idle, 1));
        }
        ASSERT_TRUE(reused->Calculate("Recalc").ok);
        bool afterDelivered = false;
        for (int t = -100; t <= 100 && !afterDelivered; ++t)
            for (int c = 1; c <= 12; ++c)
                afterDelivered = afterDelivered || p.run.SupplyRun.KVI_HEATGEN(units + 2, c, t) != 0.0f;
        ASSERT_TRUE(afterDelivered);

        ASSERT_NO_FATAL_FAILURE(RecalcPlainOverLeftState(*reused, fresh->project()));
        for (int u = units + 1; u <= 25; ++u)
            for (int c = 1; c <= 12; ++c)
                for (int t = -100; t <= 100; ++t) ASSERT_EQ(p.run.SupplyRun.KVI_HEATGEN(u, c, t), 0.0f) << u;
    }
}

// The combined figures are kept by the kinds of the set's units: a plant
// with a unit of a kind the plain project lacks must leave nothing in that
// kind's figures to it.
TEST(RunCopyOfUnits, AUnitOfAnotherKindLeavesNoCombinedFiguresToTheNextProject) {
    constexpr int kOtherKind = 20;
    auto kindHolds = [](const Primärenergi& set) {
        for (int b = 0; b <= 3; ++b)
            for (int c = 0; c <= 2; ++c)
                for (int d = 1; d <= 4; ++d)
                    if (set.Combined(kOtherKind, b, c, d) != 0.0f) return true;
        return false;
    };
    for (const int kind : {1, 2}) {
        SCOPED_TRACE(kind);
        const auto fresh = NewCalculatedSession(kind);
        ASSERT_TRUE(fresh && fresh->Calculate("Recalc").ok);
        const auto reused = NewCalculatedSession(kind);
        ASSERT_TRUE(reused);
        KD7module& p = reused->project();
        auto& set = p.supply.EnergySupply;
        ASSERT_GE(set.UnitNr, 1);
        ASSERT_NE(set.Unit(1)->Heater_Nr, kOtherKind);
        auto other = std::make_shared<PrimärEnergiUnits>();
        other->CopyOf(*set.Unit(1));
        other->Heater_Nr = kOtherKind;
        ASSERT_TRUE(set.Add_SpecItem(other, 1));
        ASSERT_TRUE(reused->Calculate("Recalc").ok);
        ASSERT_TRUE(kindHolds(p.run.SupplyRun.EnergySupply));

        ASSERT_NO_FATAL_FAILURE(RecalcPlainOverLeftState(*reused, fresh->project()));
        EXPECT_FALSE(kindHolds(p.run.SupplyRun.EnergySupply));
    }
}

}  // namespace
}  // namespace kd7
