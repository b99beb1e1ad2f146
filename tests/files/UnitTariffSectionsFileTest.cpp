// The heat supply's tariff periods and monthly operation (two late sections
// per unit): a damaged one is told in the chosen language, its values are a
// new unit's, and the rest of the file stands (before, a cut section refused
// the whole file).
#include "files/ProjectFile.h"
#include "platform/BinaryIO.h"
#include "simulation/project/KD7module.h"

#include "LateSectionEdit.h"
#include "ProjectFileFixture.h"

#include <CutFile.h>
#include <LanguageFiles.h>
#include <gtest/gtest.h>

namespace kd7 {
namespace {

// Unit 1 with periods and levels of its own in both tariffs and a summer
// stop, a BEN figure before the sections and an airing percentage after.
KD7module WithUnitTariffs() {
    KD7module p;
    p.supply.EnergySupply.UnitNr = 1;
    const auto unit = p.supply.EnergySupply.Unit(1);
    EXPECT_TRUE(unit);
    if (unit) {
        unit->Price.Taxa.EnergiUpplösning = 4;
        unit->Price.Taxa.EffektNivåer = 12;
        unit->Price.Taxa_man.EnergiUpplösning = 1;
        unit->Price.Taxa_man.EffektNivåer = 3;
        unit->MontUsage(7) = 0;
        unit->MontUsage(8) = 0.25f;
    }
    p.RegulationCheck.BEN.ByggnadsIndex = 3;
    p.ventilation.AiringPercent(1, 0, 0) = 37;
    return p;
}

struct Expected {
    bool tariffsRead, monthsRead;
};

void ExpectUnit(const KD7module& f, Expected e) {
    const auto unit = f.supply.EnergySupply.Unit(1);
    ASSERT_TRUE(unit);
    // A new unit: energy periods 2 and power levels 5, full operation all year.
    EXPECT_EQ(unit->Price.Taxa.EnergiUpplösning, e.tariffsRead ? 4 : 2);
    EXPECT_EQ(unit->Price.Taxa.EffektNivåer, e.tariffsRead ? 12 : 5);
    EXPECT_EQ(unit->Price.Taxa_man.EnergiUpplösning, e.tariffsRead ? 1 : 2);
    EXPECT_EQ(unit->Price.Taxa_man.EffektNivåer, e.tariffsRead ? 3 : 5);
    EXPECT_EQ(unit->MontUsage(7), e.monthsRead ? 0.0f : 1.0f);
    EXPECT_EQ(unit->MontUsage(8), e.monthsRead ? 0.25f : 1.0f);
    EXPECT_EQ(unit->MontUsage(1), 1.0f);
    // Nothing else is lost: a section before and one after.
    EXPECT_EQ(f.RegulationCheck.BEN.ByggnadsIndex, 3);
    EXPECT_EQ(f.ventilation.AiringPercent(1, 0, 0), 37);
}

TEST(UnitTariffSectionsFile, BothSectionsSurviveASaveAndAnOpenOverAnotherProject) {
    Machine m;
    auto ctx = m.ctx();
    KD7module a = WithUnitTariffs();
    const Bytes file = WriteProjectBody(a, ctx);
    KD7module b;
    ReadProjectBody(file, b, ctx);
    ExpectUnit(b, {true, true});
    EXPECT_TRUE(m.ui.messages().empty());
}

TEST(UnitTariffSectionsFile, ADamagedSectionIsToldAndLeavesANewUnitsValues) {
    Machine m;
    auto ctx = m.ctx();
    KD7module a = WithUnitTariffs();
    const Bytes file = WriteProjectBody(a, ctx);
    const Bytes tariffs = SectionBody(file, kLateTariffPeriods), months = SectionBody(file, kLateUnitMonths);
    ASSERT_EQ(tariffs.size(), 2u + 8u);
    ASSERT_EQ(months.size(), 2u + 48u);
    // A unit count beyond the set's 25 units.
    Bytes tooMany = tariffs, monthsTooMany = months;
    tooMany[0] = 26, monthsTooMany[0] = 26;
    struct Case {
        const char* section;
        Bytes body;
        const char* english;
        const char* swedish;
    };
    std::vector<Case> cases = {
        {kLateTariffPeriods, tooMany, "The tariff periods hold 26 units", "Tariffperioderna har 26 enheter"},
        {kLateUnitMonths, monthsTooMany, "The monthly operation holds 26 units", "Månadsdriften har 26 enheter"}};
    // Every cut of either body, from the empty section to the last byte short.
    for (const auto& [name, whole] : {std::pair{kLateTariffPeriods, tariffs}, std::pair{kLateUnitMonths, months}})
        for (std::size_t n : test::CutLengths(whole.size()))
            cases.push_back({name, test::Cut(whole, n), "Unexpected end of file", "Filen tar slut för tidigt"});
    for (const Case& k : cases)
        for (const bool swedish : {false, true}) {
            const bool isTariffs = std::string(k.section) == kLateTariffPeriods;
            SCOPED_TRACE(std::string(k.section) + " of " + std::to_string(k.body.size()) + " bytes: " + k.english);
            m.ui.clear();
            ctx.languageText = test::LanguageFile(swedish ? "svenska.cod" : "english.cod");
            KD7module f = WithUnitTariffs();
            ASSERT_NO_THROW(ReadProjectBody(WithSectionBody(file, k.section, k.body), f, ctx));
            const auto said = m.ui.messages();
            ASSERT_EQ(said.size(), 1u);
            const std::string heading =
                isTariffs ? (swedish ? "Värmeförsörjningens tariffperioder kunde inte läsas:"
                                     : "The heat supply's tariff periods could not be read:")
                          : (swedish ? "Värmeförsörjningens månadsdrift kunde inte läsas:"
                                     : "The heat supply's monthly operation could not be read:");
            EXPECT_EQ(said[0], heading + "\n" + (swedish ? k.swedish : k.english));
            ExpectUnit(f, {!isTariffs, isTariffs});
        }
}

// The measures analysis's quiet load says nothing, and the file still opens.
TEST(UnitTariffSectionsFile, AQuietReadOpensADamagedSectionWithoutAWord) {
    Machine m;
    auto ctx = m.ctx();
    ctx.quiet = true;
    KD7module a = WithUnitTariffs();
    const Bytes file = WriteProjectBody(a, ctx);
    const Bytes months = SectionBody(file, kLateUnitMonths);
    KD7module f = WithUnitTariffs();
    ASSERT_NO_THROW(ReadProjectBody(WithSectionBody(file, kLateUnitMonths, test::Cut(months, 7)), f, ctx));
    EXPECT_TRUE(m.ui.messages().empty());
    ExpectUnit(f, {true, false});
}

}  // namespace
}  // namespace kd7
