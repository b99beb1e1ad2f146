// The BEN check's own input and the economy's reference investment survive a
// save and an open; a damaged section of either, or of the measures
// analysis's settings, is told in the chosen language, leaves what a new
// project holds and the rest of the file stands (before, the whole file was
// refused).
#include "files/ProjectFile.h"
#include "platform/BinaryIO.h"
#include "simulation/project/KD7module.h"

#include "LateSectionEdit.h"
#include "ProjectFileFixture.h"

#include <LanguageFiles.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace kd7 {
namespace {

// An office under the BEN rules with 40 % of its area in part 1, a reference
// investment, and an airing percentage in the section after.
KD7module WithCheckInput() {
    KD7module p;
    p.RegulationCheck.BEN.ByggnadsIndex = 3;
    p.RegulationCheck.BEN.AndelArea(1) = 40;
    p.economy.Pv_EkonomiRef.RefInvestment = 125000;
    p.MeasuresAnalysis.ShowNrInGraph = false;
    p.ventilation.AiringPercent(1, 0, 0) = 37;
    return p;
}

TEST(CheckInputSectionsFile, TheBenInputAndTheReferenceInvestmentSurviveASaveAndAnOpen) {
    Machine m;
    auto ctx = m.ctx();
    KD7module a = WithCheckInput();
    const Bytes file = WriteProjectBody(a, ctx);
    KD7module b;
    ReadProjectBody(file, b, ctx);
    EXPECT_EQ(b.RegulationCheck.BEN.ByggnadsIndex, 3);
    EXPECT_EQ(b.RegulationCheck.BEN.AndelArea(1), 40);
    EXPECT_EQ(b.economy.Pv_EkonomiRef.RefInvestment, 125000);
    EXPECT_TRUE(m.ui.messages().empty());
}

TEST(CheckInputSectionsFile, ADamagedSectionIsToldAndLeavesANewProjectsValues) {
    Machine m;
    auto ctx = m.ctx();
    KD7module a = WithCheckInput();
    const Bytes file = WriteProjectBody(a, ctx);
    const Bytes ben = SectionBody(file, kLateBen), reference = SectionBody(file, kLateEconomyReference);
    const Bytes settings = SectionBody(file, kLateAnalysisSettings);
    BinaryWriter n;
    n.f32(std::numeric_limits<float>::quiet_NaN());
    const Bytes nan = n.data();
    // The BEN section: building index, edition, the edition's name, then the
    // five area shares; its last Single is the last hot-water multiplier.
    Bytes benNaN = ben;
    std::copy(nan.begin(), nan.end(), benNaN.end() - 4);
    ExpectRefusedBySection(WithSectionBody(file, kLateBen, benNaN), kLateBen, ctx);
    ExpectRefusedBySection(WithSectionBody(file, kLateEconomyReference, nan), kLateEconomyReference, ctx);
    struct Case {
        const char* section;
        Bytes body;
        const char* english;
        const char* swedish;
    };
    const char* cut = "Unexpected end of file";
    const char* cutSv = "Filen tar slut för tidigt";
    for (const Case& k : {Case{kLateBen, Bytes(ben.begin(), ben.end() - 1), cut, cutSv},
                          Case{kLateEconomyReference, Bytes(reference.begin(), reference.end() - 1), cut, cutSv},
                          Case{kLateAnalysisSettings, Bytes(settings.begin(), settings.begin() + 10), cut, cutSv}})
        for (const bool swedish : {false, true}) {
            SCOPED_TRACE(std::string(k.section) + ": " + k.english);
            m.ui.clear();
            ctx.languageText = test::LanguageFile(swedish ? "svenska.cod" : "english.cod");
            KD7module f = WithCheckInput();
            ASSERT_NO_THROW(ReadProjectBody(WithSectionBody(file, k.section, k.body), f, ctx));
            const auto said = m.ui.messages();
            ASSERT_EQ(said.size(), 1u);
            const std::string section = k.section;
            const bool isBen = section == kLateBen, isReference = section == kLateEconomyReference;
            const std::string heading =
                isBen         ? (swedish ? "BEN-kontrollens indata kunde inte läsas:" : "The BEN check's input could not be read:")
                : isReference ? (swedish ? "Ekonomins referensinvestering kunde inte läsas:"
                                         : "The economy's reference investment could not be read:")
                              : (swedish ? "Åtgärdsanalysens inställningar kunde inte läsas:"
                                         : "The measures analysis's settings could not be read:");
            EXPECT_EQ(said[0], heading + "\n" + (swedish ? k.swedish : k.english));
            // The damaged section's values are a new project's, the others' are read.
            EXPECT_EQ(f.RegulationCheck.BEN.ByggnadsIndex, isBen ? 0 : 3);
            EXPECT_EQ(f.economy.Pv_EkonomiRef.RefInvestment, isReference ? 0 : 125000);
            EXPECT_EQ(f.MeasuresAnalysis.ShowNrInGraph, isBen || isReference ? false : true);
            EXPECT_EQ(f.ventilation.AiringPercent(1, 0, 0), 37);
        }
}

}  // namespace
}  // namespace kd7
