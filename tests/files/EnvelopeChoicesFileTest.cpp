// The construction editors' values beyond the records (the door editor's
// doors, the ground editor's outdoor-air share, the sun-protection dialog's
// general set, the thermal-bridge window's choice that the bridges are not
// included in the U-values) survive a save and an open, and the wall list shows the doors
// read; an older file opens with a new project's, whatever the project open
// before held; a damaged section is told in the chosen language and changes
// nothing.
#include "files/EnvelopeChoicesSection.h"
#include "files/ProjectFile.h"
#include "platform/BinaryIO.h"
#include "simulation/project/KD7module.h"

#include "LateSectionEdit.h"
#include "ProjectFileFixture.h"

#include <LanguageFiles.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>

namespace kd7 {
namespace {

// Doors of 2.1 m² (U 1.2) on the south and 4.4 m² (U 0.9) on the north, one
// U-value for all doors, a foundation 30 % towards outdoor air, a general
// sun-protection set halving the direct sun from 12 °C, thermal bridges not
// included; an airing percentage in the section after.
KD7module Choices() {
    KD7module p;
    BuildingInput& b = p.building;
    b.Bv_PortArea(0) = 2.1f, b.Bv_PortUVal(0) = 1.2f;
    b.Bv_PortArea(3) = 4.4f, b.Bv_PortUVal(3) = 0.9f;
    b.Bv_PortFlag(1) = 1;
    b.Bv_BaseMixShare = 0.3f;
    b.Bv_ShadeOnTemp(-1, 0) = 12, b.Bv_ShadeOnTemp(-1, 1) = 18;
    b.Bv_ShadeFaktorDir(-1, 1) = 0.5f, b.Bv_ShadeFaktorDiff(-1, 1) = 0.8f;
    p.envelope.SimpleWalls = XX_Walls_Class(b);
    p.envelope.MyUm.Exist = 0;
    p.ventilation.AiringPercent(1, 0, 0) = 37;
    return p;
}

void ExpectSameChoices(const KD7module& a, const BuildingInput& b, std::int16_t included) {
    EXPECT_EQ(a.envelope.MyUm.Exist, included);
    EXPECT_EQ(a.building.Bv_PortArea, b.Bv_PortArea);
    EXPECT_EQ(a.building.Bv_PortUVal, b.Bv_PortUVal);
    EXPECT_EQ(a.building.Bv_PortFlag, b.Bv_PortFlag);
    EXPECT_EQ(a.building.Bv_BaseMixShare, b.Bv_BaseMixShare);
    for (int s = 0; s <= 1; ++s) {
        EXPECT_EQ(a.building.Bv_ShadeOnTemp(-1, s), b.Bv_ShadeOnTemp(-1, s));
        EXPECT_EQ(a.building.Bv_ShadeFaktorDir(-1, s), b.Bv_ShadeFaktorDir(-1, s));
        EXPECT_EQ(a.building.Bv_ShadeFaktorDiff(-1, s), b.Bv_ShadeFaktorDiff(-1, s));
    }
    // The wall list writes its doors back into the building at its OK.
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(a.envelope.SimpleWalls.Wall(i).Wall_Simple().PortArea, b.Bv_PortArea(i - 1));
        EXPECT_EQ(a.envelope.SimpleWalls.Wall(i).Wall_Simple().PortUVal, b.Bv_PortUVal(i - 1));
    }
}

TEST(EnvelopeChoicesFile, TheChoicesSurviveASaveAndAnOpenAndAnOlderFileHoldsANewProjects) {
    Machine m;
    auto ctx = m.ctx();
    KD7module a = Choices();
    const Bytes file = WriteProjectBody(a, ctx);
    KD7module b;
    ReadProjectBody(file, b, ctx);
    ExpectSameChoices(b, Choices().building, 0);
    EXPECT_TRUE(m.ui.messages().empty());

    KD7module c = Choices();
    ReadProjectBody(WithSectionBody(file, kLateEnvelopeChoices, std::nullopt), c, ctx);
    ExpectSameChoices(c, BuildingInput{}, 1);
    EXPECT_TRUE(m.ui.messages().empty());
}

TEST(EnvelopeChoicesFile, ADamagedSectionIsToldAndChangesNothing) {
    Machine m;
    auto ctx = m.ctx();
    KD7module a = Choices();
    const Bytes file = WriteProjectBody(a, ctx);
    BinaryWriter w;
    WriteEnvelopeChoices(w, a.building, a.envelope);
    const Bytes body = w.data();
    ASSERT_EQ(body.size(), 8u * 4 + 4 * 2 + 4 + 6 * 4 + 2);
    // A Single put at `at` in the body.
    const auto with = [&](std::size_t at, float x) {
        BinaryWriter n;
        n.f32(x);
        Bytes out = body;
        std::copy(n.data().begin(), n.data().end(), out.begin() + static_cast<std::ptrdiff_t>(at));
        return out;
    };
    Bytes flag = body, bridges = body;
    flag[32] = 2;  // the first one-value switch, after the eight door values
    bridges[68] = 7;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const int at : {0, 40, 44})
        ExpectRefusedBySection(WithSectionBody(file, kLateEnvelopeChoices, with(at, nan)), kLateEnvelopeChoices, ctx);
    struct Case {
        Bytes body;
        const char* english;
        const char* swedish;
    };
    const char* doorEn = "A door area or U-value is no number or below zero";
    const char* doorSv = "En ports area eller U-värde är inget tal eller under noll";
    const char* shareEn = "The ground's outdoor-air share is no share between 0 and 1";
    const char* shareSv = "Grundens andel mot uteluft är ingen andel mellan 0 och 1";
    for (const Case& k : {Case{flag, "A door switch is marked 2", "Ett val för portarna är märkt 2"},
                          Case{with(4, -1), doorEn, doorSv}, Case{with(40, 1.5f), shareEn, shareSv},
                          Case{bridges, "The choice that thermal bridges are included is marked 7",
                               "Valet att köldbryggor är inräknade är märkt 7"},
                          Case{Bytes(body.begin(), body.end() - 1), "Unexpected end of file", "Filen tar slut för tidigt"}})
        for (const bool swedish : {false, true}) {
            SCOPED_TRACE(k.english);
            m.ui.clear();
            ctx.languageText = test::LanguageFile(swedish ? "svenska.cod" : "english.cod");
            KD7module f = Choices();
            ASSERT_NO_THROW(ReadProjectBody(WithSectionBody(file, kLateEnvelopeChoices, k.body), f, ctx));
            const auto said = m.ui.messages();
            ASSERT_EQ(said.size(), 1u);
            EXPECT_EQ(said[0], std::string(swedish ? "Portarna, grundens andel mot uteluft och den allmänna "
                                                     "solskyddsuppsättningen kunde inte läsas:"
                                                   : "The doors, the ground's outdoor-air share and the general "
                                                     "sun-protection set could not be read:") +
                                   "\n" + (swedish ? k.swedish : k.english));
            ExpectSameChoices(f, BuildingInput{}, 1);
            EXPECT_EQ(f.ventilation.AiringPercent(1, 0, 0), 37);
        }
}

}  // namespace
}  // namespace kd7
