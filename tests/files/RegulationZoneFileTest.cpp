// The regulation zone the building window stores survives a save and an
// open, "ospecifierad" (0) included: before, a file with zone 0 took its
// numbered site's zone, or kept the zone of the project open before, so
// the zone code the regulation summary reads changed with it.
#include "files/ProjectFile.h"
#include "files/ProjectSave.h"
#include "simulation/project/KD7module.h"

#include "LateSectionEdit.h"
#include "ProjectFileFixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace kd7 {
namespace {

// As the building window's OK leaves it: a zone on the map writes its code
// (2 north .. 0 south), "ospecifierad" keeps the code it found (here that of
// zone 3, chosen before).
KD7module WithZone(std::int16_t zone, std::int32_t site) {
    KD7module p;
    p.climate.tables.MyClimate.SiteNr = site;
    p.regulation.Pv_RegulationLegacy(6) = 0;
    p.regulation.Pl_RegulationZone = zone;
    if (zone >= 1) p.regulation.Pv_RegulationLegacy(6) = static_cast<float>(3 - zone);
    ApplySaveRules(p);
    return p;
}

// The project open before: another site in zone 2.
KD7module OpenBefore() {
    KD7module b;
    b.climate.tables.MyClimate.SiteNr = 37403;
    b.regulation.Pl_RegulationZone = 2;
    b.regulation.Pv_RegulationLegacy(6) = 1;
    return b;
}

TEST(RegulationZoneFile, EveryZoneSurvivesASaveAndAnOpen) {
    // 37411 lies in zone 1 on the 2008 map, 37405 in zone 3, 17 in none.
    for (const std::int32_t site : {37411, 37405, 17})
        for (const std::int16_t zone : {0, 1, 2, 3}) {
            SCOPED_TRACE("site " + std::to_string(site) + " zone " + std::to_string(zone));
            Machine m;
            auto ctx = m.ctx();
            KD7module a = WithZone(zone, site);
            // Zone 0 files a code off the map; 1..3 their own.
            EXPECT_EQ(a.regulation.Pv_RegulationLegacy(6), zone == 0 ? -1.0f : static_cast<float>(3 - zone));
            const Bytes file = WriteProjectBody(a, ctx);
            KD7module b = OpenBefore();
            ReadProjectBody(file, b, ctx);
            EXPECT_EQ(b.regulation.Pl_RegulationZone, zone);
            EXPECT_EQ(b.regulation.Pv_RegulationLegacy(6), a.regulation.Pv_RegulationLegacy(6));
            // Saved and opened again, over the first file's project.
            ApplySaveRules(b);
            KD7module c = WithZone(zone == 0 ? 3 : 0, site);
            ReadProjectBody(WriteProjectBody(b, ctx), c, ctx);
            EXPECT_EQ(c.regulation.Pl_RegulationZone, zone);
            EXPECT_EQ(c.regulation.Pv_RegulationLegacy(6), a.regulation.Pv_RegulationLegacy(6));
            EXPECT_TRUE(m.ui.messages().empty());
        }
}

// A zone section that cannot be read, or holds a zone off the map, changes
// nothing: the file reads as one that names no zone, with its site's (over
// a new project, whose zone is unset).
TEST(RegulationZoneFile, ADamagedZoneSectionReadsAsAFileWithoutOne) {
    Machine m;
    auto ctx = m.ctx();
    KD7module a = WithZone(0, 37411);
    const Bytes file = WriteProjectBody(a, ctx);
    const Bytes body = SectionBody(file, kLateRegulationZone);
    ASSERT_EQ(body.size(), 6u);
    Bytes offMap = body;
    offMap[0] = 4;
    BinaryWriter nan;
    nan.i16(0), nan.f32(std::numeric_limits<float>::quiet_NaN());
    ExpectRefusedBySection(WithSectionBody(file, kLateRegulationZone, nan.data()), kLateRegulationZone, ctx);
    for (const Bytes& damaged : {Bytes(body.begin(), body.begin() + 1), Bytes(body.begin(), body.end() - 1), offMap}) {
        SCOPED_TRACE(damaged.size());
        KD7module b;
        ASSERT_NO_THROW(ReadProjectBody(WithSectionBody(file, kLateRegulationZone, damaged), b, ctx));
        EXPECT_EQ(b.regulation.Pl_RegulationZone, 1);
        EXPECT_EQ(b.regulation.Pv_RegulationLegacy(6), 2);
    }
    EXPECT_TRUE(m.ui.messages().empty());
}

}  // namespace
}  // namespace kd7
