// The switches that give workdays and weekends loads and climate control of
// their own, as an older file holds them: its true is -1. The run tests the
// switches for 1 in some places and for not 0 in others, so a -1 ran the
// second user-day type without booking the year as split: an office whose
// workdays run at a constant flow and its other days water-borne had its
// year balance open by 18.6 % of its losses, and one water-borne on both
// counted its hot water twice.
#include "TempDir.h"

#include "QuietSession.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

struct Figures {
    double heating = 0, cooling = 0, hotWater = 0, openShare = 0;
};

Figures Calculated(ProjectSession& s) {
    const RunOutcome out = s.Calculate("Recalc");
    EXPECT_TRUE(out.ok) << out.step << ": " << out.message;
    const CalculationSummary sum = test::SummaryOf(s.project(), "box");
    Figures f;
    if (const SummaryFigure* h = sum.Find("energy", "heating")) f.heating = h->value;
    if (const SummaryFigure* c = sum.Find("energy", "cooling")) f.cooling = c->value;
    if (const SummaryFigure* w = sum.Find("energy", "hot_water")) f.hotWater = w->value;
    if (const SummaryFigure* o = sum.Find("balance", "imbalance_share")) f.openShare = o->value;
    return f;
}

// Each switch alone and both, saved with 1 and with -1, the office's workdays
// water-borne or at a constant flow (its second type water-borne): the file
// opens with 1 where it held -1 and calculates as the file with 1 does, the
// balance closed.
TEST(DayTypeSplitFile, AnOlderFilesTrueOpensAsSplitAndCalculatesAsOn) {
    test::TempDir tmp;
    struct Switches {
        std::int16_t loads, hvac;
    };
    int n = 0;
    for (const std::int16_t system : {std::int16_t{3}, std::int16_t{1}})
        for (const Switches on : {Switches{1, 0}, Switches{0, 1}, Switches{1, 1}}) {
            SCOPED_TRACE(testing::Message() << "system " << system << ", loads " << on.loads << ", climate control "
                                            << on.hvac);
            const auto s = test::QuietSession(3);
            ASSERT_TRUE(test::NewCalculated(*s, KindOffice));
            Figures figures[2];
            for (int i = 0; i < 2; ++i) {
                const std::int16_t t = i == 0 ? 1 : -1;
                SCOPED_TRACE(testing::Message() << "true " << t);
                KD7module& p = s->project();
                p.ventilation.Bv_Systemval(1) = system;
                p.loads.Pl_SplitLoads = static_cast<std::int16_t>(on.loads * t);
                p.ventilation.HVACDAY = static_cast<std::int16_t>(on.hvac * t);
                const fs::path file = tmp.path() / ("split" + std::to_string(++n) + ".kd7");
                ASSERT_TRUE(s->SaveAsFile(file));
                ASSERT_TRUE(s->OpenFile(file, false));
                EXPECT_EQ(s->project().loads.Pl_SplitLoads, on.loads);
                EXPECT_EQ(s->project().ventilation.HVACDAY, on.hvac);
                figures[i] = Calculated(*s);
                EXPECT_LT(std::abs(figures[i].openShare), 0.5);
            }
            EXPECT_NEAR(figures[1].heating, figures[0].heating, 1e-6 * figures[0].heating);
            EXPECT_NEAR(figures[1].cooling, figures[0].cooling, 1e-6 * figures[0].cooling + 1e-9);
            EXPECT_NEAR(figures[1].hotWater, figures[0].hotWater, 1e-6 * figures[0].hotWater);
        }
}

}  // namespace
}  // namespace kd7
