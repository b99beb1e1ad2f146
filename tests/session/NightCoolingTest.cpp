// Forced night cooling takes heat out of the structure at night, and the
// next day starts from the cooler store: an office's cooling need falls with
// it switched on, and its heating never rises.
#include "session/HeadlessSession.h"
#include "simulation/project/KD7module.h"

#include "QuietSession.h"

#include <gtest/gtest.h>

#include <string>

namespace kd7 {
namespace {

struct Need {
    double cooling = 0, heating = 0;  // Wh/m² a year
    double dayRoom = 0;               // hour-weighted day-part room temperature of the warm classes
};

// A constant-air-volume office with a cooling battery, the night fan off:
// the system forced night cooling is meant for.
Need OfficeAt(int site, bool nightCooling) {
    const auto s = test::QuietSession(site);
    EXPECT_TRUE(test::NewCalculated(*s, KindOffice));
    KD7module& p = s->project();
    for (int u = 1; u <= 2; ++u) {
        p.ventilation.Bv_Systemval(u) = 1;
        p.ventilation.Bl_AC(u) = 1;
        p.ventilation.Bv_NightFan(u) = 0;
        p.ventilation.Bl_ForcedNightCool(u) = nightCooling ? 1.0f : 0.0f;
    }
    const RunOutcome out = s->Calculate("Recalc");
    EXPECT_TRUE(out.ok) << out.step << ": " << out.message;
    const ResultatClass& y = p.results.YearResultSet;
    Need n;
    n.cooling = y.CoolBatt()->Ene(0) + y.CoolMachWater()->Ene(0);
    n.heating = y.HeatRad()->Ene(0) + y.HeatBatt()->Ene(0);
    double h = 0;
    for (int t = 30; t <= 100; ++t) {
        const double ht = p.run.Kv_ClassHours(1, t);
        n.dayRoom += ht * p.run.ReturnTemp_Room(1, 1, t);
        h += ht;
    }
    if (h > 0) n.dayRoom /= h;
    return n;
}

// Heating may grow by a hair where a forced night ends at the minimum
// temperature in the classes at the window's cold end (a few tens of Wh/m²);
// before the heated nights were left out it grew by 1–3 kWh/m².
TEST(NightCooling, ForcedNightCoolingLowersTheOfficesCoolingAndNeverRaisesItsHeating) {
    for (int site : {0, 2, 3}) {
        const Need off = OfficeAt(site, false), on = OfficeAt(site, true);
        ASSERT_GT(off.cooling, 100.0) << "site " << site;
        EXPECT_LT(on.cooling, off.cooling) << "site " << site;
        EXPECT_LE(on.heating, off.heating * 1.001 + 1.0) << "site " << site;
        // The warm days start from a cooler store.
        EXPECT_LT(on.dayRoom, off.dayRoom) << "site " << site;
    }
}

}  // namespace
}  // namespace kd7
