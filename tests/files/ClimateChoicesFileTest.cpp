// The climate choices beyond the records (the window editor's reflection in
// windows, the solar-load distribution window's table and storage factors)
// survive a save and an open; an older file opens with a new project's,
// whatever the project open before held; a damaged section is told in the
// chosen language and changes nothing.
#include "files/ClimateChoicesSection.h"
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

// Reflection as glass with sun protection; the south's diffuse sun in winter
// at heavy storage and 60° north loading the day part 70 %, every other
// share 40 %; a storage factor of 0.25 east at light storage; an airing
// percentage in the section after.
KD7module Choices() {
    KD7module p;
    ClimateState& c = p.climate;
    c.Bl_WindowReflection = 3;
    c.solar.Kl_SolarLoadTable.fill(40);
    c.solar.Kl_SolarLoadTable(1, 1, 1, 3, 6) = 70;
    c.solar.Kv_SolarMoveFactor(1, 2) = 0.25f;
    p.ventilation.AiringPercent(1, 0, 0) = 37;
    return p;
}

void ExpectSameChoices(const ClimateState& a, const ClimateState& b) {
    EXPECT_EQ(a.Bl_WindowReflection, b.Bl_WindowReflection);
    EXPECT_TRUE(a.solar.Kl_SolarLoadTable == b.solar.Kl_SolarLoadTable);
    EXPECT_TRUE(a.solar.Kv_SolarMoveFactor == b.solar.Kv_SolarMoveFactor);
}

TEST(ClimateChoicesFile, TheChoicesSurviveASaveAndAnOpenAndAnOlderFileHoldsANewProjects) {
    Machine m;
    auto ctx = m.ctx();
    KD7module a = Choices();
    const Bytes file = WriteProjectBody(a, ctx);
    KD7module b;
    ReadProjectBody(file, b, ctx);
    ExpectSameChoices(b.climate, Choices().climate);
    EXPECT_EQ(b.climate.solar.Kl_SolarLoadTable(1, 1, 1, 3, 6), 70);
    EXPECT_TRUE(m.ui.messages().empty());

    // A new project holds no distribution of its own (the run takes the
    // standard one) and reflection as plain glass.
    KD7module c = Choices();
    ReadProjectBody(WithSectionBody(file, kLateClimateChoices, std::nullopt), c, ctx);
    const ClimateState fresh;
    ExpectSameChoices(c.climate, fresh);
    EXPECT_EQ(c.climate.Bl_WindowReflection, 2);
    EXPECT_TRUE(m.ui.messages().empty());
}

TEST(ClimateChoicesFile, ADamagedSectionIsToldAndChangesNothing) {
    Machine m;
    auto ctx = m.ctx();
    KD7module a = Choices();
    const Bytes file = WriteProjectBody(a, ctx);
    BinaryWriter w;
    WriteClimateChoices(w, a.climate);
    const Bytes body = w.data();
    const ClimateState fresh;
    // The reflection, 2 × 6 × 2 × 4 × 10 shares, 4 × 6 storage factors.
    ASSERT_EQ(body.size(), 2u + 960 * 2 + 24 * 4);
    const auto word = [&](std::size_t at, std::int16_t x) {
        Bytes out = body;
        out[at] = static_cast<std::uint8_t>(x & 0xff), out[at + 1] = static_cast<std::uint8_t>((x >> 8) & 0xff);
        return out;
    };
    Bytes nan = body;
    BinaryWriter n;
    n.f32(std::numeric_limits<float>::quiet_NaN());
    std::copy(n.data().begin(), n.data().end(), nan.begin() + 1922 + 4 * 7);
    ExpectRefusedBySection(WithSectionBody(file, kLateClimateChoices, nan), kLateClimateChoices, ctx);
    struct Case {
        Bytes body;
        const char* english;
        const char* swedish;
    };
    for (const Case& k :
         {Case{word(0, 0), "The reflection in windows is marked 0", "Reflektionen i fönster är märkt 0"},
          Case{word(0, 4), "The reflection in windows is marked 4", "Reflektionen i fönster är märkt 4"},
          Case{word(2 + 2 * 500, 101), "A share of the solar-load distribution is 101, not a per cent from 0 to 100",
               "En andel i sollastfördelningen är 101, inte en procentsats mellan 0 och 100"},
          Case{word(2, -1), "A share of the solar-load distribution is -1, not a per cent from 0 to 100",
               "En andel i sollastfördelningen är -1, inte en procentsats mellan 0 och 100"},
          Case{Bytes(body.begin(), body.end() - 1), "Unexpected end of file", "Filen tar slut för tidigt"}})
        for (const bool swedish : {false, true}) {
            SCOPED_TRACE(k.english);
            m.ui.clear();
            ctx.languageText = test::LanguageFile(swedish ? "svenska.cod" : "english.cod");
            KD7module f = Choices();
            ASSERT_NO_THROW(ReadProjectBody(WithSectionBody(file, kLateClimateChoices, k.body), f, ctx));
            const auto said = m.ui.messages();
            ASSERT_EQ(said.size(), 1u);
            EXPECT_EQ(said[0], std::string(swedish ? "Reflektionen i fönster och sollastfördelningen kunde inte läsas:"
                                                   : "The reflection in windows and the solar-load distribution could "
                                                     "not be read:") +
                                   "\n" + (swedish ? k.swedish : k.english));
            ExpectSameChoices(f.climate, fresh);
            EXPECT_EQ(f.ventilation.AiringPercent(1, 0, 0), 37);
        }
}

}  // namespace
}  // namespace kd7
