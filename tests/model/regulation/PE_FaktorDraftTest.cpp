// The factor window's editing copy: what the boxes show per edition, the
// "use the standard factors" box following what is typed, OK keeping the
// edited weights, and the project untouched until OK.
#include "model/regulation/PE_FaktorDraft.h"

#include "model/regulation/BBR29.h"
#include "platform/UserDialogs.h"

#include <LanguageFiles.h>
#include <gtest/gtest.h>

namespace kd7 {
namespace {

struct Draft : ::testing::Test {
    ScriptedUserDialogs ui;
    NumericInputContext Ctx(std::string sign = ".") {
        NumericInputContext c{ui};
        c.decimalSign = std::move(sign);
        return c;
    }
};

TEST_F(Draft, Edition29ShowsItsStandardFactorsAndTakesAnEditedWeightAtOk) {
    const PE_Faktorer_Class project;
    const PE_Faktorer_Class before = project;
    PE_FaktorDraft d(project, 29, Ctx());
    EXPECT_EQ(d.Caption(), "Använd Boverkets faktorer för BBR 29");
    EXPECT_TRUE(d.WeightsAvailable());
    EXPECT_TRUE(d.StandardKnown());
    EXPECT_TRUE(d.UseStandard());
    EXPECT_EQ(d.ViktText(1), "1.8");  // electricity
    EXPECT_EQ(d.ViktText(2), "0.7");  // district heating
    EXPECT_EQ(d.TalText(3), "0.3");   // district cooling's primary-energy number
    // A weight typed: the box is no longer the standard, and OK keeps it.
    d.EditVikt(2, "0,55");
    EXPECT_FALSE(d.UseStandard());
    const PE_Faktorer_Class ok = d.Ok();
    EXPECT_EQ(ok.UseStandard, 0);
    EXPECT_EQ(ok.UseStandard_P, 0);
    EXPECT_EQ(ok.UseStandard_V, 0);
    EXPECT_FLOAT_EQ(ok.Vikt(2), 0.55f);
    EXPECT_FLOAT_EQ(ok.Vikt(1), 1.8f);  // the others as the boxes showed them
    EXPECT_FLOAT_EQ(ok.TAL(1), 1.8f);
    EXPECT_TRUE(project == before);  // nothing reaches the project before OK
    // Typing the standard value back checks the box again, without a refill.
    d.EditTal(5, "2");
    EXPECT_FALSE(d.UseStandard());
    d.EditVikt(2, "0.7");
    EXPECT_FALSE(d.UseStandard());  // row 5 still differs
    ASSERT_FLOAT_EQ(BBR29{}.PrimärenergifaktorNr(5), 1.1f);
    d.EditTal(5, "1.1");
    EXPECT_TRUE(d.UseStandard());
    EXPECT_EQ(d.TalText(5), "1.1");
}

TEST_F(Draft, TheProjectsOwnNumbersAreShownAndStoredWhenNotStandard) {
    PE_Faktorer_Class project;
    project.UseStandard = 0;
    project.TAL(4, 0.25f);
    project.Vikt(4, 0.5f);
    project.Vikt(25, 3);  // without a row: kept
    PE_FaktorDraft d(project, 31, Ctx(","));
    EXPECT_FALSE(d.UseStandard());
    EXPECT_EQ(d.TalText(4), "0,25");
    EXPECT_EQ(d.ViktText(4), "0,5");
    PE_Faktorer_Class ok = d.Ok();
    EXPECT_FLOAT_EQ(ok.TAL(4), 0.25f);
    EXPECT_FLOAT_EQ(ok.Vikt(4), 0.5f);
    EXPECT_FLOAT_EQ(ok.Vikt(25), 3);
    // Checking the box shows the edition's factors and OK stores them.
    d.SetUseStandard(true);
    EXPECT_EQ(d.ViktText(1), "1,8");
    ok = d.Ok();
    EXPECT_EQ(ok.UseStandard, 1);
    const BBR29 e(31);
    for (int i = 1; i <= 22; ++i) {
        EXPECT_FLOAT_EQ(ok.TAL(i), e.PrimärenergifaktorNr(i)) << i;
        EXPECT_FLOAT_EQ(ok.Vikt(i), e.ViktningsfaktorNr(i)) << i;
    }
}

TEST_F(Draft, EditionsBefore29HaveNoWeightsAndTwentyFiveToTwentyEightNoStandard) {
    PE_Faktorer_Class project;
    project.Vikt(3, 0.4f);
    for (int edition : {28, 25}) {
        SCOPED_TRACE(edition);
        PE_FaktorDraft d(project, edition, Ctx());
        EXPECT_FALSE(d.WeightsAvailable());
        EXPECT_FALSE(d.StandardKnown());
        EXPECT_EQ(d.StandardNote(), "inga standardfaktorer kända för denna upplaga");
        EXPECT_EQ(d.StandardNote(test::LanguageFile("english.cod")), "no standard factors known for this edition");
        EXPECT_EQ(d.Caption(test::LanguageFile("english.cod")), "Use Boverket's factors for BBR " + std::to_string(edition));
        EXPECT_FALSE(d.UseStandard());  // nothing to use: the own numbers
        EXPECT_EQ(d.ViktText(3), "0");
        EXPECT_EQ(d.TalText(1), "1.6");
        d.SetUseStandard(true);
        EXPECT_FALSE(d.UseStandard());
        d.EditVikt(3, "9");  // the box is not available
        d.EditTal(1, "2.5");
        const PE_Faktorer_Class ok = d.Ok();
        EXPECT_FLOAT_EQ(ok.Vikt(3), 0.4f);  // the weights stay as they were
        EXPECT_FLOAT_EQ(ok.TAL(1), 2.5f);
        EXPECT_EQ(ok.UseStandard, 0);
    }
    PE_FaktorDraft d22(project, 22, Ctx());
    EXPECT_TRUE(d22.StandardKnown());
    EXPECT_EQ(d22.TalText(1), "1");
    EXPECT_EQ(d22.ViktText(1), "0");
}

}  // namespace
}  // namespace kd7
