// The adjoining building part the controlled-area window sets survives a
// save and an open; before, its record was written empty and every value
// went back to a new project's on the next open. A file without its section
// (written before) or with the section cut short opens with a new
// project's part and says nothing.
#include "files/ProjectFile.h"
#include "simulation/project/KD7module.h"

#include "LateSectionEdit.h"
#include "ProjectFileFixture.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

KD7module WithPart() {
    KD7module p;
    ExternalBuildingPart& e = p.ventilation.ExternalPart;
    e.Area(0) = 40;
    e.Uval(0) = 0.18f;
    e.Temp(3) = 12;
    e.BuildingTemp = 16;
    e.Heat(-20) = 3.5f;
    e.Cool(25) = 1.25f;
    return p;
}

TEST(ExternalPartFile, ThePartSurvivesASaveAndAnOpenAndADamagedSectionChangesNothing) {
    Machine m;
    auto ctx = m.ctx();
    KD7module a = WithPart();
    const Bytes file = WriteProjectBody(a, ctx);
    KD7module b;
    ReadProjectBody(file, b, ctx);
    const ExternalBuildingPart& x = b.ventilation.ExternalPart;
    EXPECT_EQ(x.Area(0), 40);
    EXPECT_FLOAT_EQ(x.Uval(0), 0.18f);
    EXPECT_EQ(x.Temp(3), 12);
    EXPECT_EQ(x.BuildingTemp, 16);
    EXPECT_EQ(x.Heat(-20), 3.5f);
    EXPECT_EQ(x.Cool(25), 1.25f);

    const Bytes body = SectionBody(file, kLateExternalPart);
    ASSERT_EQ(body.size(), ExternalBuildingPart::kRecordBytes);
    const ExternalBuildingPart fresh = KD7module().ventilation.ExternalPart;
    for (const Bytes& damaged : {Bytes(body.begin(), body.begin() + 100), Bytes()}) {
        SCOPED_TRACE(damaged.size());
        KD7module c;
        ASSERT_NO_THROW(ReadProjectBody(WithSectionBody(file, kLateExternalPart, damaged), c, ctx));
        EXPECT_EQ(c.ventilation.ExternalPart.Area(0), fresh.Area(0));
        EXPECT_EQ(c.ventilation.ExternalPart.BuildingTemp, fresh.BuildingTemp);
    }
    EXPECT_TRUE(m.ui.messages().empty());
}

}  // namespace
}  // namespace kd7
