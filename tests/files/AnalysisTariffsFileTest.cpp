// The measures analysis's own tariffs (heat, electricity, cooling), which its
// price page edits and its prices use when the tariff is chosen, survive a
// save and an open; an older file opens with a new analysis's, whatever the
// project open before held; a damaged section is told in the chosen language
// and changes nothing.
#include "files/AnalysisTariffSection.h"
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

// A heat tariff of its own: one energy period at 0.70 kr/kWh, two power
// levels (up to 50 kW at 100 kr/kW and 2000 kr fixed, above at 80 kr/kW and
// 5000 kr), chosen for the heat price; an airing percentage in the section after.
KD7module WithOwnHeatTariff() {
    KD7module p;
    TotalAnalysClass& a = p.MeasuresAnalysis;
    a.PrisVärmeTaxeUseSystem = 1;
    Taxesystem_Class& t = a.PrisVärmeTaxeSystem();
    t.Namn = "Egen fjärrvärmetaxa";
    t.EnergiUpplösning = 1;
    t.EffektNivåer = 2;
    t.Energiavgift(1) = 0.7f;
    t.MaxEffekt(1) = 50, t.Effektavgift(1) = 100, t.Fastavgift(1) = 2000;
    t.MaxEffekt(2) = 0, t.Effektavgift(2) = 80, t.Fastavgift(2) = 5000;
    t.EffektberäkningsTyp = 1;
    p.ventilation.AiringPercent(1, 0, 0) = 37;
    return p;
}

// The price the analysis reads of 60 kW and 100 MWh by hand: level 2,
// 5000 + 80 * 60 + 0.70 * 100000 kr.
constexpr float kHeatCost = 5000 + 80 * 60 + 0.7f * 100000;

TEST(AnalysisTariffsFile, TheTariffsSurviveASaveAndAnOpenAndAnOlderFileHoldsANewAnalysiss) {
    Machine m;
    auto ctx = m.ctx();
    KD7module a = WithOwnHeatTariff();
    const Bytes file = WriteProjectBody(a, ctx);
    KD7module b;
    ReadProjectBody(file, b, ctx);
    Taxesystem_Class& heat = b.MeasuresAnalysis.PrisVärmeTaxeSystem();
    EXPECT_EQ(heat, WithOwnHeatTariff().MeasuresAnalysis.PrisVärmeTaxeSystem());
    EXPECT_EQ(heat.Namn, "Egen fjärrvärmetaxa");
    EXPECT_NEAR(heat.ManCalc(60, 100000), kHeatCost, 0.05);
    EXPECT_EQ(b.MeasuresAnalysis.PrisElTaxeSystem(), Taxesystem_Class{});
    EXPECT_TRUE(m.ui.messages().empty());

    KD7module c = WithOwnHeatTariff();
    ReadProjectBody(WithSectionBody(file, kLateAnalysisTariffs, std::nullopt), c, ctx);
    EXPECT_EQ(c.MeasuresAnalysis.PrisVärmeTaxeSystem(), Taxesystem_Class{});
    EXPECT_TRUE(m.ui.messages().empty());

    // A tariff as a new one is filed as none, so reading and saving again
    // writes the same section: three 16-bit zeros.
    const Bytes none = SectionBody(WriteProjectBody(c, ctx), kLateAnalysisTariffs);
    EXPECT_EQ(none, Bytes(6, 0));
    KD7module d;
    ReadProjectBody(WriteProjectBody(c, ctx), d, ctx);
    EXPECT_EQ(SectionBody(WriteProjectBody(d, ctx), kLateAnalysisTariffs), none);
}

TEST(AnalysisTariffsFile, ADamagedSectionIsToldAndChangesNothing) {
    Machine m;
    auto ctx = m.ctx();
    KD7module a = WithOwnHeatTariff();
    const Bytes file = WriteProjectBody(a, ctx);
    const Bytes body = SectionBody(file, kLateAnalysisTariffs);
    ASSERT_GT(body.size(), 200u);
    // The heat tariff's mark at 0, its record from 2 (12 rows of four Singles,
    // the power choice at 194), its periods at 196 and levels at 198.
    auto at = [&](std::size_t pos, std::int16_t v) {
        Bytes b = body;
        b[pos] = static_cast<unsigned char>(v & 0xff), b[pos + 1] = static_cast<unsigned char>((v >> 8) & 0xff);
        return b;
    };
    Bytes nan = body;
    BinaryWriter n;
    n.f32(std::numeric_limits<float>::quiet_NaN());
    std::copy(n.data().begin(), n.data().end(), nan.begin() + 2 + 4);  // row 1's power fee
    ExpectRefusedBySection(WithSectionBody(file, kLateAnalysisTariffs, nan), kLateAnalysisTariffs, ctx);
    struct Case {
        Bytes body;
        const char* english;
        const char* swedish;
    };
    for (const Case& k :
         {Case{at(0, 2), "A tariff of the measures analysis is marked 2", "En taxa i åtgärdsanalysen är märkt 2"},
          Case{at(194, 3), "A tariff's power calculation is marked 3", "En taxas effektberäkning är märkt 3"},
          Case{at(196, 5), "A tariff's energy periods are 5", "En taxas energiperioder är 5"},
          Case{at(198, 0), "A tariff has 0 power levels", "En taxa har 0 effektnivåer"},
          Case{Bytes(body.begin(), body.end() - 1), "Unexpected end of file", "Filen tar slut för tidigt"}})
        for (const bool swedish : {false, true}) {
            SCOPED_TRACE(k.english);
            m.ui.clear();
            ctx.languageText = test::LanguageFile(swedish ? "svenska.cod" : "english.cod");
            KD7module f = WithOwnHeatTariff();
            ASSERT_NO_THROW(ReadProjectBody(WithSectionBody(file, kLateAnalysisTariffs, k.body), f, ctx));
            const auto said = m.ui.messages();
            ASSERT_EQ(said.size(), 1u);
            EXPECT_EQ(said[0], std::string(swedish ? "Åtgärdsanalysens egna taxor kunde inte läsas:"
                                                   : "The measures analysis's own tariffs could not be read:") +
                                   "\n" + (swedish ? k.swedish : k.english));
            EXPECT_EQ(f.MeasuresAnalysis.PrisVärmeTaxeSystem(), Taxesystem_Class{});
            EXPECT_EQ(f.ventilation.AiringPercent(1, 0, 0), 37);
        }
}

}  // namespace
}  // namespace kd7
