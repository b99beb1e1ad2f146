// The facade specification editor's logic: the list of one surface kind,
// the part count's limits, the checks before a save, deleting parts, and
// a part without a construction.
#include "model/envelope/gui/facades/FasadeSpecPresenter.h"

#include "model/envelope/sketch/ConstructData.h"
#include "model/envelope/records/FasadeData.h"
#include "model/envelope/sketch/GraphResultClass.h"
#include "model/envelope/sketch/KD7ArchFile.h"
#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

struct FacadeEditing : ::testing::Test {
    ScriptedUserDialogs ui;
    KD7ArchFile arch;
    std::vector<std::string> changes;
    std::unique_ptr<FasadeSpecPresenter> ed;

    FacadeEditing() {
        arch.SetPasswordLimits(KD7ArchFile::PasswordLimits::Minimal());
        arch.SetRecordMaker(std::make_shared<EnvelopeRecordMaker>());
        arch.ConstructNrInternt(3);
        const char* names[] = {"Yttervägg", "Fönster", "Dörr"};
        for (int k = 1; k <= 3; ++k) {
            arch.Construct(k).Name = names[k - 1];
            arch.Construct(k).MenuType = 1;
        }
        // Records 1 and 3 are walls, 2 a roof.
        arch.FasadeDataNrInternt(3);
        for (int i = 1; i <= 3; ++i) {
            FasadeData& f = Rec(i);
            f.SetName("F" + std::to_string(i));
            f.MenuType = i == 2 ? 0 : 1;
            f.SetConstructNr(1);
            f.ConstructRef(1) = 1;
            f.ConstructMeasureType(1) = 0;
        }
        EditorCommitHooks hooks;
        hooks.inputChanged = [this](const std::string& n) { changes.push_back(n); };
        ed = std::make_unique<FasadeSpecPresenter>(arch, FasadeSpecPresenter::Services{ui, [](int n) { return "T" + std::to_string(n); }, hooks});
    }
    FasadeData& Rec(int i) { return dynamic_cast<FasadeData&>(arch.FasadeData(i)); }
    void Open(int types, int index) {
        ed->Types = types;
        ed->IndexToEdit = index;
        ed->Load();
    }
    // n parts of the given measure types and amounts.
    void Parts(const std::vector<std::pair<int, const char*>>& parts) {
        ed->SetPartCountText(std::to_string(parts.size()));
        for (std::size_t j = 0; j < parts.size(); ++j) {
            ed->SelectPart(static_cast<int>(j));
            ed->ChooseMeasureType(parts[j].first);
            ed->SetAmountText(parts[j].second);
        }
    }
};

TEST_F(FacadeEditing, OnlyRecordsOfTheKindAreListed) {
    Open(1, 3);
    EXPECT_EQ(ed->FacadeList(), (std::vector<std::string>{"F1", "F3"}));
    EXPECT_EQ(ed->FacadePosition(), 1);
    EXPECT_EQ(ed->Copy().name, "F3");
    // A record of another kind opens the first of the list.
    Open(1, 2);
    EXPECT_EQ(ed->IndexToEdit, 1);
    Open(3, 1);
    EXPECT_TRUE(ed->NoData());
    EXPECT_FALSE(ed->HasCopy());
    // The first record of the kind.
    ed->AddFasade();
    EXPECT_FALSE(ed->NoData());
    EXPECT_EQ(arch.FasadeDataNr(), 4);
    EXPECT_EQ(ed->IndexToEdit, 4);
    EXPECT_EQ(Rec(4).MenuType, 3);
}

TEST_F(FacadeEditing, ThePartCountStaysWithin1To255) {
    Open(1, 1);
    for (auto [typed, count] : {std::pair{"0", 1}, {"300", 255}, {"3", 3}, {"-4", 1}}) {
        ed->SetPartCountText(typed);
        EXPECT_EQ(ed->PartCount(), count) << typed;
    }
    // Two base parts save without a question.
    ed->SetPartCountText("2");
    ASSERT_TRUE(ed->StorIt());
    EXPECT_TRUE(ui.said().empty());
    EXPECT_EQ(Rec(1).ConstructNr(), 2);
    // Not a number: told at save, nothing written.
    ed->SetPartCountText("tre");
    ed->SetName("X");
    ui.clear();
    EXPECT_FALSE(ed->StorIt());
    EXPECT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(Rec(1).Name(), "F1");
}

TEST_F(FacadeEditing, TheChecksBeforeASave) {
    struct Case {
        std::vector<std::pair<int, const char*>> parts;
        int question;  // 0 none
    } cases[] = {
        {{{0, "0"}, {0, "0"}}, 0},
        {{{0, "0"}, {0, "0"}, {0, "0"}}, 4054},
        {{{0, "0"}, {1, "0.7"}, {1, "0.5"}}, 4057},
        {{{0, "0"}, {1, "-0.2"}}, 4056},
        {{{0, "0"}, {1, "0.6"}, {1, "0.4"}}, 0},
        {{{0, "0"}, {2, "12"}, {3, "4"}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        Open(1, 1);
        FasadeData::Values before;
        Rec(1).SetData(0, before);
        Parts(c.parts);
        ui.clear();
        // Yes: the user mends first, nothing is written.
        if (c.question != 0) ui.scriptAnswer(AnswerYes);
        const bool saved = ed->StorIt();
        const auto& said = ui.said();
        if (c.question == 0) {
            EXPECT_TRUE(saved);
            EXPECT_TRUE(said.empty());
            EXPECT_EQ(Rec(1).ConstructNr(), static_cast<int>(c.parts.size()));
        } else {
            EXPECT_FALSE(saved);
            ASSERT_EQ(said.size(), 1u);
            EXPECT_EQ(said[0].text, "T" + std::to_string(c.question));
            EXPECT_TRUE(Rec(1).FormIsSameAsMe(before));
            // No: saved as it is.
            ui.clear();
            ui.scriptAnswer(AnswerNo);
            EXPECT_TRUE(ed->StorIt());
            EXPECT_EQ(Rec(1).ConstructNr(), static_cast<int>(c.parts.size()));
        }
        Rec(1).SetData(1, before);
    }
}

TEST_F(FacadeEditing, DeletingTheOnlyPartKeepsIt) {
    Open(1, 1);
    ed->SetAmountText("0.3");
    ui.scriptAnswer(AnswerYes);
    ed->DeletePart();
    EXPECT_EQ(ed->PartCount(), 1);
    EXPECT_FLOAT_EQ(ed->Copy().parts[0], 0.3f);
    // Two parts: the selected one goes, the later move up.
    Parts({{0, "0"}, {2, "5"}, {3, "2"}});
    ed->SelectPart(1);
    ui.scriptAnswer(AnswerYes);
    ed->DeletePart();
    ASSERT_EQ(ed->PartCount(), 2);
    EXPECT_EQ(ed->Copy().types[1], 3);
    EXPECT_FLOAT_EQ(ed->Copy().parts[1], 2);
    // No keeps it.
    ui.scriptAnswer(AnswerNo);
    ed->DeletePart();
    EXPECT_EQ(ed->PartCount(), 2);
}

TEST_F(FacadeEditing, APartWithoutAConstructionIsConstructionOne) {
    Rec(3).ConstructRef(1) = 0;
    Open(1, 3);
    EXPECT_EQ(ed->Copy().refs[0], 1);
    ASSERT_EQ(ed->PartList().size(), 1u);
    EXPECT_EQ(ed->PartList()[0], "T4038 'Yttervägg' T4044");
    // Nothing else changed: choosing another facade asks nothing.
    ui.clear();
    ed->ChooseFacade(0);
    EXPECT_TRUE(ui.said().empty());
    ed->ChooseFacade(1);
    ASSERT_TRUE(ed->StorIt());
    EXPECT_EQ(Rec(3).ConstructRef(1), 1);
}

TEST_F(FacadeEditing, AChangedCopyIsAskedForOnSwitching) {
    Open(1, 1);
    ed->SetName("Ny");
    ui.scriptAnswer(AnswerNo);
    ed->ChooseFacade(1);
    EXPECT_EQ(Rec(1).Name(), "F1");
    ed->SetName("Ja");
    ui.scriptAnswer(AnswerYes);
    ed->ChooseFacade(0);
    EXPECT_EQ(Rec(3).Name(), "Ja");
    EXPECT_EQ(ed->IndexToEdit, 1);
}

TEST_F(FacadeEditing, SaveAndReturnHandsTheRecordBackUnlessStopped) {
    Open(1, 3);
    std::vector<std::pair<int, int>> back;
    ed->FasadNr = 2;
    Parts({{0, "0"}, {0, "0"}, {0, "0"}});
    ui.scriptAnswer(AnswerYes);
    EXPECT_FALSE(ed->Store([&](int s, int r) { back.emplace_back(s, r); }));
    EXPECT_TRUE(back.empty());
    ed->SetPartCountText("1");
    EXPECT_TRUE(ed->Store([&](int s, int r) { back.emplace_back(s, r); }));
    EXPECT_EQ(back, (std::vector<std::pair<int, int>>{{2, 3}}));
}

// The boxes, the part list and the sum show the program's decimal sign and
// read either sign; a box left as shown keeps the record's value to the
// last bit (seven digits do not give 1.23456789f back), so an untouched
// record is not taken for a changed one.
TEST_F(FacadeEditing, TheFiguresShowTheProgramsSignAndAnUntouchedBoxKeepsTheValue) {
    struct Case {
        char sign;
        const char* formFactor, *temp, *share, *sum;
        const char* typed;  // 19.5 in the other sign
    } cases[] = {
        {',', "1,234568", "21,5", "0,25)", "1,25", "19.5"},
        {'.', "1.234568", "21.5", "0.25)", "1.25", "19,5"},
    };
    const float formFactor = 1.23456789f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sign);
        FasadeData& f = Rec(1);
        f.FormFactor = formFactor;
        f.Temp = 21.5f;
        f.SetConstructNr(2);
        f.ConstructRef(2) = 2;
        f.ConstructMeasureType(2) = 1;
        f.ConstructPart(2) = 0.25f;
        f.ConstructPart(1) = 1;
        FasadeSpecPresenter e(arch, FasadeSpecPresenter::Services{ui, [](int n) { return "T" + std::to_string(n); }, {}, c.sign});
        e.Types = 1;
        e.IndexToEdit = 1;
        e.Load();
        EXPECT_EQ(e.FormFactorText(), c.formFactor);
        EXPECT_EQ(e.TempText(), c.temp);
        ASSERT_EQ(e.PartList().size(), 2u);
        EXPECT_NE(e.PartList()[1].find(c.share), std::string::npos) << e.PartList()[1];
        EXPECT_EQ(e.SumText(), c.sum);
        e.SelectPart(1);
        EXPECT_EQ(e.AmountText(), std::string(c.share).substr(0, 4));
        EXPECT_FALSE(e.Changed());
        ASSERT_TRUE(e.StorIt());
        EXPECT_EQ(Rec(1).FormFactor, formFactor);

        e.SetTempText(c.typed);
        EXPECT_TRUE(e.Changed());
        ASSERT_TRUE(e.StorIt());
        EXPECT_FLOAT_EQ(Rec(1).Temp, 19.5f);
        EXPECT_EQ(Rec(1).FormFactor, formFactor);
    }
}

}  // namespace
}  // namespace kd7
