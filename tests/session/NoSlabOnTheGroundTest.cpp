// A building without a slab on the ground (over an open crawl space, or on a
// floor of another building): a slab of area 0 or U-value 0 with no coupling
// of the foundation space calculates, as the limit of a slab whose UA goes
// to nothing, and needs less heat than the same building on its slab.
#include "output/CalculationSummary.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"

#include "QuietSession.h"

#include <gtest/gtest.h>

#include <string>

namespace kd7 {
namespace {

double Heating(ProjectSession& s, const char* what) {
    const RunOutcome out = s.Calculate(what);
    EXPECT_TRUE(out.ok) << what << ": " << out.message;
    EXPECT_TRUE(s.project().results.ResultsCurrent) << what << ": " << s.project().results.NotCurrentReason;
    const CalculationSummary sum = test::SummaryOf(s.project(), "p");
    const SummaryFigure* f = sum.Find("energy", "heating");
    return f ? f->value : -1;
}

TEST(NoSlabOnTheGround, ASlabOfAreaOrUValueZeroCalculatesAsTheLimitOfASlabOfNoUA) {
    for (int kind : {KindOffice, KindDwelling}) {
        SCOPED_TRACE(kind);
        const auto s = test::QuietSession();
        ASSERT_TRUE(test::NewCalculated(*s, kind));
        const double onSlab = Heating(*s, "on its slab");
        const KD7module sound = s->project();
        ASSERT_GT(sound.building.Bv_Base(0) * sound.building.Bv_Base(2), 0.0f);

        // A slab of a thousandth of its UA: the limit the run must reach.
        s->project().building.Bv_Base(2) = sound.building.Bv_Base(2) * 1e-3f;
        const double tiny = Heating(*s, "a slab of a thousandth of its UA");
        s->project() = sound;
        s->project().building.Bv_Base(0) = 0;
        const double noArea = Heating(*s, "no slab area");
        s->project() = sound;
        s->project().building.Bv_Base(2) = 0;
        const double noU = Heating(*s, "a slab U-value of 0");

        EXPECT_NEAR(noArea, tiny, 0.05 + 1e-3 * (onSlab - tiny));
        EXPECT_NEAR(noU, noArea, 1e-6);
        // Without the slab's loss the building needs less heat.
        EXPECT_LT(noArea, onSlab);
    }
}

}  // namespace
}  // namespace kd7
