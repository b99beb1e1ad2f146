// The loads windows' choices beyond the records (the room-type window's
// person heat by indoor temperature, own weekend values and local-cooling
// switches; the month-operation window's reductions) survive a save and an
// open; an older file opens with a new project's, whatever the project open
// before held; a damaged section is told in the chosen language and changes
// nothing.
#include "files/LoadChoicesSection.h"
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

// Person heat by indoor temperature, own weekend values, local cooling in
// room type 3 varying over the year, row 2 reduced 30 % by day and 60 % at
// night; an airing percentage in the section after.
KD7module Choices() {
    KD7module p;
    LoadState& l = p.loads;
    l.Ll_PersonVariated = 1;
    l.Ll_TwoUserDays = 1;
    l.Ll_CoolCounter(1, 3) = l.Ll_CoolCounter(2, 3) = 1;
    l.Lv_MonthReduction(2).Day = 30, l.Lv_MonthReduction(2).Night = 60;
    p.ventilation.AiringPercent(1, 0, 0) = 37;
    return p;
}

void ExpectSameChoices(const LoadState& a, const LoadState& b) {
    EXPECT_EQ(a.Ll_PersonVariated, b.Ll_PersonVariated);
    EXPECT_EQ(a.Ll_TwoUserDays, b.Ll_TwoUserDays);
    EXPECT_EQ(a.Ll_CoolCounter, b.Ll_CoolCounter);
    EXPECT_EQ(a.Lv_MonthReduction(2).Day, b.Lv_MonthReduction(2).Day);
    EXPECT_EQ(a.Lv_MonthReduction(2).Night, b.Lv_MonthReduction(2).Night);
}

TEST(LoadChoicesFile, TheChoicesSurviveASaveAndAnOpenAndAnOlderFileHoldsANewProjects) {
    Machine m;
    auto ctx = m.ctx();
    KD7module a = Choices();
    const Bytes file = WriteProjectBody(a, ctx);
    KD7module b;
    ReadProjectBody(file, b, ctx);
    ExpectSameChoices(b.loads, Choices().loads);
    // The mean over 10 hours at 30 % and 14 at 60 %: (300 + 840) / 24.
    EXPECT_FLOAT_EQ(b.loads.Lv_MonthReduction(2).Mean, 47.5f);
    EXPECT_TRUE(m.ui.messages().empty());

    KD7module c = Choices();
    ReadProjectBody(WithSectionBody(file, kLateLoadChoices, std::nullopt), c, ctx);
    ExpectSameChoices(c.loads, LoadState{});
    EXPECT_TRUE(m.ui.messages().empty());
}

TEST(LoadChoicesFile, ADamagedSectionIsToldAndChangesNothing) {
    Machine m;
    auto ctx = m.ctx();
    KD7module a = Choices();
    const Bytes file = WriteProjectBody(a, ctx);
    BinaryWriter w;
    WriteLoadChoices(w, a.loads);
    const Bytes body = w.data();
    // The person switch at 0, the first reduction after 2 + 2 + 2 * 101 * 2 bytes.
    Bytes flag = body, nan = body;
    flag[0] = 2;
    BinaryWriter n;
    n.f32(std::numeric_limits<float>::quiet_NaN());
    std::copy(n.data().begin(), n.data().end(), nan.begin() + 408);
    ExpectRefusedBySection(WithSectionBody(file, kLateLoadChoices, nan), kLateLoadChoices, ctx);
    struct Case {
        Bytes body;
        const char* english;
        const char* swedish;
    };
    for (const Case& k : {Case{flag, "A choice of the loads is marked 2", "Ett val för lasterna är märkt 2"},
                          Case{Bytes(body.begin(), body.end() - 1), "Unexpected end of file", "Filen tar slut för tidigt"}})
        for (const bool swedish : {false, true}) {
            SCOPED_TRACE(k.english);
            m.ui.clear();
            ctx.languageText = test::LanguageFile(swedish ? "svenska.cod" : "english.cod");
            KD7module f = Choices();
            ASSERT_NO_THROW(ReadProjectBody(WithSectionBody(file, kLateLoadChoices, k.body), f, ctx));
            const auto said = m.ui.messages();
            ASSERT_EQ(said.size(), 1u);
            EXPECT_EQ(said[0], std::string(swedish ? "Rumstypernas val för lasterna och månadsreduktionerna kunde inte läsas:"
                                                   : "The room types' load choices and the month reductions could not be read:") +
                                   "\n" + (swedish ? k.swedish : k.english));
            ExpectSameChoices(f.loads, LoadState{});
            EXPECT_EQ(f.ventilation.AiringPercent(1, 0, 0), 37);
        }
}

}  // namespace
}  // namespace kd7
