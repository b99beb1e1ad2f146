// A stage's single parts through the class part of its class and day part
// (AddClassPart): the month sets and the year set take what AddYearLoopPart
// gives them, bit for bit, whether the loop hands the stage its class part
// or the stage makes its own, and the hours and weights are those of the
// class.
#include "simulation/yearloop/YearLoopBuildingSide.h"

#include "simulation/accumulation/PartAccumulation.h"
#include "simulation/yearloop/MonthOffers.h"
#include "simulation/project/KD7module.h"
#include "simulation/project/RunContext.h"
#include "CountingNotices.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace kd7 {
namespace {

using S = ResultatClass::Slot;

// Classes -10 (January, February) and -9 (February, March), equal shares,
// 10 hours by day and 14 by night; optionally two user-day types whose
// year energies are weighted 5/7 and 2/7.
struct Stage {
    std::unique_ptr<KD7module> m = std::make_unique<KD7module>();
    ScriptedRunContext ctx;
    test::CountingNotices notices;
    MonthPartAccumulator acc{m->results, m->run, m->loads, m->climate.tables, notices};
    YearLoopSinks sinks{ctx};
    YearLoopClass w{};

    explicit Stage(bool twoTypes) {
        auto& r = m->run;
        r.USERDAY_I = 1;
        if (twoTypes) {
            r.Pl_UserDayLast = 2;
            r.Pl_SplitAny = 1;
        }
        sinks.months = &acc;
        for (int t : {-10, -9}) {
            m->climate.tables.Kl_TempDistribution1(0, t) = 100;
            r.Kv_ClassHours(1, t) = 10;
            r.Kv_ClassHours(2, t) = 14;
        }
        r.Kv_MonthShareRun(1, -10) = r.Kv_MonthShareRun(2, -10) = 0.5f;
        r.Kv_MonthShareRun(2, -9) = r.Kv_MonthShareRun(3, -9) = 0.5f;
    }
    // One part at class t, day part dp, the new way or the old; `kept`: the
    // loop hands the stage its class part.
    void Add(bool viaClassPart, bool kept, int t, int dp, YearLoopItem item, float power) {
        w.FtempI = t;
        w.Dag_ = dp;
        std::optional<MonthClassPart> part;
        sinks.classParts[1] = sinks.classParts[2] = nullptr;
        if (kept) sinks.classParts[dp] = &part.emplace(sinks, t, dp, m->run.Kv_ClassHours(dp, t));
        if (viaClassPart)
            AddClassPart(m->results.YearResultSet, sinks, m->run, w, item, power);
        else
            AddYearLoopPart(m->results.YearResultSet, sinks, m->run, w, item, power);
        sinks.classParts[dp] = nullptr;
    }
};

std::uint32_t Bits(float x) { return std::bit_cast<std::uint32_t>(x); }

// Every period's power and energy, and the per-class energies of the year set.
void ExpectSameItem(const FysikalClass* a, const FysikalClass* b, bool classEnergies) {
    ASSERT_EQ(a == nullptr, b == nullptr);
    if (!a) return;
    for (int p = 0; p <= 2; ++p) {
        EXPECT_EQ(Bits(a->Ene(p)), Bits(b->Ene(p))) << "energy, period " << p;
        EXPECT_EQ(Bits(a->Eff(p)), Bits(b->Eff(p))) << "power, period " << p;
        if (classEnergies) {
            for (int t : {-10, -9}) EXPECT_EQ(Bits(a->Energy(p, t)), Bits(b->Energy(p, t))) << "class " << t;
        }
    }
}

TEST(ClassPartAddition, MonthAndYearSetsAsTheLoopsPartAdditionGivesThem) {
    struct Item {
        S slot;
        std::string_view name;
    };
    // Heat and cooling parts, and the two machines' electricity, whose class
    // tables are left to the electric power.
    const Item items[] = {{S::SecHeat, "SecHeat"},
                          {S::HeatHX, "HeatHX"},
                          {S::CoolBatt, "CoolBatt"},
                          {S::CoolMachEl, "CoolMachEl"},
                          {S::CoolMachWaterEl, "CoolMachWaterEl"}};
    struct Offer {
        int t, dp;
        float power;
    };
    // A negative power, a zero and a negative zero among them, and zeros
    // onto items a negative power left with a negative energy; the classes
    // share February.
    const Offer offers[] = {{-10, 1, 2.5f}, {-10, 2, -1.25f}, {-9, 1, 0.0f}, {-9, 2, 3.0f}, {-9, 1, -0.0f},
                            {-10, 1, 0.75f}, {-10, 2, 0.0f}, {-10, 2, -0.0f}};
    for (const bool twoTypes : {false, true})
        for (const bool kept : {true, false})
            for (const Item& item : items) {
                SCOPED_TRACE(testing::Message() << item.name << (kept ? ", the loop's class part" : ", its own")
                                                << (twoTypes ? ", two user-day types" : ""));
                Stage before(twoTypes), now(twoTypes);
                const YearLoopItem part{static_cast<int>(item.slot), item.name};
                for (const Offer& o : offers) {
                    before.Add(false, kept, o.t, o.dp, part, o.power);
                    now.Add(true, kept, o.t, o.dp, part, o.power);
                }
                const int slot = static_cast<int>(item.slot);
                ExpectSameItem(before.m->results.YearResultSet.UnitAt(slot), now.m->results.YearResultSet.UnitAt(slot),
                               true);
                for (int month = 1; month <= 4; ++month) {
                    SCOPED_TRACE(testing::Message() << "month " << month);
                    ExpectSameItem(before.m->results.MonthResultSets(1, month).UnitAt(slot),
                                   now.m->results.MonthResultSets(1, month).UnitAt(slot), false);
                }
            }
}

TEST(ClassPartAddition, TheClassHoursShareAndWeightByHand) {
    // 2 W/m² at class -10 by night: 2 × 14 = 28 Wh/m² in the year, 14 in
    // each of its two months; the class table holds 28 × 5/7 = 20 with two
    // user-day types. The electric machine's class table stays empty.
    Stage r(true);
    r.Add(true, true, -10, 2, {static_cast<int>(S::SecHeat), "SecHeat"}, 2.0f);
    r.Add(true, true, -10, 2, {static_cast<int>(S::CoolMachEl), "CoolMachEl"}, 2.0f);
    const auto& year = r.m->results.YearResultSet;
    const FysikalClass* heat = year.SecHeat();
    EXPECT_NEAR(heat->Ene(2), 28.0, 1e-5);
    EXPECT_NEAR(heat->Energy(2, -10), 20.0, 1e-5);
    EXPECT_NEAR(heat->Energy(0, -10), 20.0, 1e-5);
    EXPECT_EQ(Bits(heat->Energy(2, -9)), 0u);
    EXPECT_NEAR(year.CoolMachEl()->Ene(2), 28.0, 1e-5);
    EXPECT_EQ(Bits(year.CoolMachEl()->Energy(2, -10)), 0u);
    for (int month : {1, 2}) {
        const FysikalClass* q = r.m->results.MonthResultSets(1, month).UnitAt(static_cast<int>(S::SecHeat));
        ASSERT_NE(q, nullptr) << "month " << month;
        EXPECT_NEAR(q->Ene(2), 14.0, 1e-5) << "month " << month;
        EXPECT_NEAR(q->Eff(2), 2.0, 1e-6) << "month " << month;
    }
    const FysikalClass* march = r.m->results.MonthResultSets(1, 3).UnitAt(static_cast<int>(S::SecHeat));
    if (march) {
        EXPECT_EQ(Bits(march->Ene(2)), 0u);
    }
}

}  // namespace
}  // namespace kd7
