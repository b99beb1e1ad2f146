// The construction specification editor's logic: the first pick, the
// question on switching from a changed construction, the kinds without
// glazing, the heaviness options of the six panels, leakage references,
// and deleting constructions.
#include "model/envelope/gui/constructions/ConstructSpecPresenter.h"

#include "model/envelope/records/FasadeData.h"
#include "model/envelope/sketch/GraphResultClass.h"
#include "model/envelope/sketch/KD7ArchFile.h"
#include "model/envelope/sketch/LeakageData.h"
#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

// Drives the construction editor's presenter without a window, against an in-memory archive of
// three constructions and two leakages. A test sets IndexToEdit, calls Load to fill the working
// copy, edits that copy, and then checks what StorIt, Choose or Delete did to the archive.
// IndexToEdit and the archive's records count from 1, while list positions and the arguments of
// Choose count from 0. Answers to yes/no questions are scripted before the call that asks them.
// The presenter is declared last so that it is destroyed before the dialogs, archive and change
// list it was given access to.
struct ConstructionEditing : ::testing::Test {
    ScriptedUserDialogs ui;
    KD7ArchFile arch;
    std::vector<std::string> changes;
    std::unique_ptr<ConstructSpecPresenter> ed;

    ConstructionEditing() {
        arch.SetPasswordLimits(KD7ArchFile::PasswordLimits::Minimal());
        arch.SetRecordMaker(std::make_shared<EnvelopeRecordMaker>());
        arch.ConstructNrInternt(3);
        const char* names[] = {"Vägg", "Fönster", "Port"};
        for (int k = 1; k <= 3; ++k) {
            arch.Construct(k).Name = names[k - 1];
            arch.Construct(k).MenuType = static_cast<std::int16_t>(k == 1 ? 1 : k == 2 ? 3 : 4);
            arch.Construct(k).GlasPart = 0.8f;
        }
        arch.SetLeakageNr(2);
        arch.Leakage(1).Name = "Tät";
        arch.Leakage(2).Name = "Otät";
        EditorCommitHooks hooks;
        hooks.inputChanged = [this](const std::string& n) { changes.push_back(n); };
        // Texts come back as "T" plus their number, so the tests check which text was used and not
        // its wording.
        ed = std::make_unique<ConstructSpecPresenter>(arch, ConstructSpecPresenter::Services{ui, [](int n) { return "T" + std::to_string(n); }, hooks});
    }
};

TEST_F(ConstructionEditing, OpenedWithoutAConstructionTheFirstPickAsksNothing) {
    ed->IndexToEdit = -1;
    ed->Load();
    EXPECT_TRUE(ed->NoSel());
    EXPECT_EQ(ed->ListPosition(), -1);
    // Position 1 is construction 2, hence "Fönster" below.
    ed->Choose(1);
    EXPECT_TRUE(ui.said().empty());
    EXPECT_FALSE(ed->NoSel());
    EXPECT_EQ(ed->Copy().name, "Fönster");
    EXPECT_EQ(ed->LeakageList(), (std::vector<std::string>{"Tät", "Otät"}));
}

TEST_F(ConstructionEditing, SwitchingFromAChangedConstructionAsks) {
    ed->IndexToEdit = 1;
    ed->Load();
    ed->SetText(ConstructSpecPresenter::UVal, "0,18");
    ui.scriptAnswer(AnswerNo);
    ed->Choose(1);
    ASSERT_EQ(ui.said().size(), 1u);
    EXPECT_EQ(ui.said()[0].text, "T4131");
    // No drops the changes.
    EXPECT_FLOAT_EQ(arch.Construct(1).UVal, 1);
    EXPECT_EQ(ed->IndexToEdit, 2);
    // Unchanged: no question.
    ui.clear();
    ed->Choose(0);
    EXPECT_TRUE(ui.said().empty());
    // Yes writes.
    ed->SetText(ConstructSpecPresenter::UVal, "0,18");
    // The unchanged switch above went back to construction 1, so the Yes stores 0.18 there and not
    // in construction 3, which is being chosen. It is also the only step that reports a change.
    ui.scriptAnswer(AnswerYes);
    ed->Choose(2);
    EXPECT_FLOAT_EQ(arch.Construct(1).UVal, 0.18f);
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(ConstructionEditing, OnlyWindowsAndTheAdvancedKindKeepTheirGlazing) {
    for (auto [kind, glas] : {std::pair{0, 0.0f}, {1, 0.0f}, {2, 0.0f}, {3, 0.8f}, {4, 0.0f}, {5, 0.8f}}) {
        ed->IndexToEdit = 2;
        ed->Load();
        ed->SetKind(kind);
        ASSERT_TRUE(ed->StorIt());
        EXPECT_FLOAT_EQ(arch.Construct(2).GlasPart, glas) << kind;
        EXPECT_EQ(arch.Construct(2).MenuType, kind);
        // Storing kind 4 has just set the share to 0; without this reset kind 5 would start from 0
        // and could not show that it keeps 0.8. The same holds for kind 3 after kinds 0 to 2.
        arch.Construct(2).GlasPart = 0.8f;
    }
}

TEST_F(ConstructionEditing, HeavinessOptionsOfEveryPanel) {
    ed->IndexToEdit = 1;
    ed->Load();
    // The last digit is the heaviness and the tens are the panel: 41 is heaviness 1 picked on the
    // panel whose options start at 40. The choice then shows on all six panels.
    ed->ChooseHeavynessOption(41);
    EXPECT_EQ(ed->Copy().heavyness, 1);
    EXPECT_EQ(ed->HeavynessOptions(), (std::array<int, 6>{1, 11, 21, 31, 41, 51}));
    ed->ChooseHeavynessOption(52);
    EXPECT_EQ(ed->Copy().heavyness, 2);
    // No option 3 on any panel.
    ed->ChooseHeavynessOption(13);
    EXPECT_EQ(ed->Copy().heavyness, 2);
    ASSERT_TRUE(ed->StorIt());
    EXPECT_EQ(arch.Construct(1).heavyness, 2);
}

TEST_F(ConstructionEditing, ALeakageBeyondTheListSelectsNothing) {
    arch.Construct(1).LeakageRef = 5;
    ed->IndexToEdit = 1;
    ed->Load();
    EXPECT_EQ(ed->LeakagePosition(), -1);
    ed->ChooseLeakage(1);
    EXPECT_EQ(ed->LeakagePosition(), 1);
    // Two leakages give positions 0 and 1, so 2 is ignored and the earlier choice stands.
    ed->ChooseLeakage(2);
    EXPECT_EQ(ed->LeakagePosition(), 1);
}

TEST_F(ConstructionEditing, ABoxThatIsNotANumberIsToldAndWritesNothing) {
    ed->IndexToEdit = 3;
    ed->Load();
    ed->SetName("Ny port");
    ed->SetText(ConstructSpecPresenter::Thickness, "tjock");
    EXPECT_FALSE(ed->StorIt());
    EXPECT_EQ(ui.messages().size(), 1u);
    // The new name was valid, but one unreadable box holds back the whole record.
    EXPECT_EQ(arch.Construct(3).Name, "Port");
    EXPECT_TRUE(changes.empty());
}

TEST_F(ConstructionEditing, DeletingTheLastOfThreeSelectsTheFirst) {
    ed->IndexToEdit = 3;
    ed->Load();
    ui.scriptAnswer(AnswerYes);
    ed->Delete();
    // The question: text 4064, the construction's name, text 4049; titled 4050.
    ASSERT_EQ(ui.said().size(), 1u);
    EXPECT_EQ(ui.said()[0].kind, "ask");
    EXPECT_EQ(ui.said()[0].text, "T4064PortT4049");
    EXPECT_EQ(ui.said()[0].title, "T4050");
    EXPECT_EQ(arch.ConstructNr(), 2);
    EXPECT_EQ(ed->ListPosition(), 0);
    EXPECT_EQ(ed->Copy().name, "Vägg");
    // The last one stays, after the question.
    ui.scriptAnswer(AnswerYes);
    ed->Delete();
    // The count is already down to 1 here, so this Yes has no effect.
    ui.scriptAnswer(AnswerYes);
    ed->Delete();
    EXPECT_EQ(arch.ConstructNr(), 1);
    // Added: named and shown.
    ed->Add();
    EXPECT_EQ(arch.ConstructNr(), 2);
    EXPECT_EQ(ed->Copy().name, "T76 (2)");
}

TEST_F(ConstructionEditing, AConstructionASurfaceUsesStaysAndLaterOnesKeepTheirParts) {
    arch.FasadeDataNrInternt(1);
    FasadeData& wall = FasadeDataOf(arch, 1, ui);
    wall.SetName("Ytterv\u00e4gg");
    wall.SetConstructNr(1);
    wall.ConstructRef(1) = 2;
    ed->IndexToEdit = 2;
    ed->Load();
    ui.scriptAnswer(AnswerYes);
    ed->Delete();
    EXPECT_EQ(arch.ConstructNr(), 3);
    EXPECT_EQ(arch.Construct(2).Name, "Fönster");
    ASSERT_FALSE(ui.messages().empty());
    EXPECT_NE(ui.messages().back().find("T15145 Ytterv\u00e4gg"), std::string::npos);
    // Unused, it goes, and a part of a later construction keeps its construction.
    wall.ConstructRef(1) = 3;
    ui.scriptAnswer(AnswerYes);
    ed->Delete();
    ASSERT_EQ(arch.ConstructNr(), 2);
    EXPECT_EQ(FasadeDataOf(arch, 1, ui).ConstructRef(1), 2);
    EXPECT_EQ(arch.Construct(2).Name, "Port");
}

}  // namespace
}  // namespace kd7
