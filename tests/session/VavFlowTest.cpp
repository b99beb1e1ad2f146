// A variable-air-volume system follows the need: in a class that needs no
// cooling the boxes close down to the system's minimum flow, whatever design
// flow the warmest class asked for; so the sun can only lower its heating.
#include "session/HeadlessSession.h"
#include "simulation/project/KD7module.h"

#include "QuietSession.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

double Heating(const KD7module& p) {
    const auto& y = p.results.YearResultSet;
    return y.HeatRad()->Ene(0) + y.HeatBatt()->Ene(0);
}

TEST(VavFlow, ColdClassesRunTheTypedMinimumFlowAndTheSunNeverRaisesHeating) {
    for (int site : {0, 3, 5}) {
        const auto s = test::QuietSession(site);
        ASSERT_TRUE(test::NewCalculated(*s, KindStandard));
        KD7module& p = s->project();
        ASSERT_EQ(p.ventilation.Bv_Systemval(1), 2);
        // The standard set types its minimum as a flow, 2 l/s·m², and its
        // percentage entry as 100 % of the design flow: the run takes the flow.
        const float typedMin = p.ventilation.Bv_MinFlow(1, 1);
        ASSERT_FLOAT_EQ(typedMin, 2.0f);
        ASSERT_GE(p.run.Bv_SupplyAirFlow_DimRun(1), typedMin) << "site " << site;
        int checked = 0;
        for (int t = -60; t <= 10; ++t) {
            if (p.run.Kv_ClassHours(1, t) <= 0 || p.run.Bv_FlowByClass(1, 1, t) == 0) continue;
            // Only classes below both balance temperatures: no surplus, no cooling need.
            if (t / 2.0 >= p.run.Lv_BalansTemp(1, 1, t) || t / 2.0 >= p.run.Lv_BalansTemp(1, 2, t)) continue;
            for (int d = 1; d <= 2; ++d)
                EXPECT_NEAR(p.run.Bv_FlowByClass(1, d, t), typedMin, 1e-3)
                    << "site " << site << " class " << t / 2.0 << " day part " << d;
            ++checked;
        }
        // The built-in climates have a few classes in this range.
        EXPECT_GE(checked, 2) << "site " << site;

        const double withSun = Heating(p);
        p.climate.tables.SOLBELASTNING = false;
        const RunOutcome out = s->Calculate("Recalc");
        ASSERT_TRUE(out.ok) << out.step << ": " << out.message;
        EXPECT_LE(withSun, Heating(p)) << "site " << site;
    }
}

}  // namespace
}  // namespace kd7
