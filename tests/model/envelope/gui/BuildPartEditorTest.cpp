// The building body editor's logic: the facade chain of the walls, the
// plan lengths' minimum, the site check of the unturned rectangle, the
// several-heights panel, and a refused OK that keeps the edits.
#include "model/envelope/gui/constructions/BuildPartPresenter.h"

#include "model/envelope/records/FasadeData.h"
#include "model/envelope/sketch/GraphResultClass.h"
#include "model/envelope/sketch/KD7ArchFile.h"
#include "model/envelope/sketch/SketchTables.h"
#include "platform/UserDialogs.h"

#include <SketchBodies.h>
#include <gtest/gtest.h>

namespace kd7 {
namespace {

struct BodyEditing : ::testing::Test {
    ScriptedUserDialogs ui;
    KD7ArchFile arch;
    std::vector<std::string> changes;
    std::vector<int> selected;
    std::unique_ptr<BuildPartPresenter> ed;

    BodyEditing() {
        arch.SetPasswordLimits(KD7ArchFile::PasswordLimits::Minimal());
        arch.SetRecordMaker(std::make_shared<EnvelopeRecordMaker>());
        arch.FasadeDataNrInternt(3);
        for (int k = 1; k <= 3; ++k) dynamic_cast<FasadeData&>(arch.FasadeData(k)).SetName("Fasad" + std::to_string(k));
        arch.Lot_Width = 40;
        arch.Lot_Length = 30;
        for (int i = 0; i < 3; ++i) {
            CubeClass& b = test::AddBody(arch, 10, 10, 8, 6, 0, "Del");
            b.Nr = arch.CubeNr;
            b.Name = "Del " + std::to_string(i + 1);
            b.Height = 6;
        }
        EditorCommitHooks hooks;
        hooks.inputChanged = [this](const std::string& n) { changes.push_back(n); };
        BuildPartPresenter::Services s{ui, [](int n) { return "T" + std::to_string(n); }, hooks,
                                    [this](int b, float, float) { selected.push_back(b); }, {}};
        ed = std::make_unique<BuildPartPresenter>(arch, std::move(s));
        ed->Load(1);
    }
    // Wall i shows its wall entry k (1..4) or facade record r (as 4 + r).
    void Wall(int i, int entry) { ed->ChooseSurface(i, entry - 1); }
    CubeClass::Values Stored(int body = 1) {
        CubeClass::Values v;
        arch.Cube(body).SetData(0, v);
        return v;
    }
};

TEST_F(BodyEditing, TheWallsMustReachAFacadeRecordWithinFourSteps) {
    const CubeClass::Values before = Stored();
    // Two walls pointing at each other: refused with the first wall's number.
    Wall(1, 2);
    Wall(2, 1);
    ed->SetText(BuildPartPresenter::XL, "12");
    EXPECT_FALSE(ed->Apply());
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0], "T74841. T4015!");
    EXPECT_EQ(Stored(), before);
    EXPECT_TRUE(ed->Pending());
    EXPECT_TRUE(changes.empty());

    // A wall pointing at itself, the walls before it sound.
    ui.clear();
    Wall(1, 5);
    Wall(2, 6);
    Wall(3, 3);
    EXPECT_FALSE(ed->Apply());
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0], "T74843. T4015!");

    // wall 1 → 2 → 3 → 4 → facade record 2: four steps pass.
    ui.clear();
    Wall(1, 2);
    Wall(2, 3);
    Wall(3, 4);
    Wall(4, 6);
    EXPECT_TRUE(ed->Apply()) << (ui.messages().empty() ? "" : ui.messages()[0]);
    EXPECT_TRUE(ui.messages().empty());
    const CubeClass::Values after = Stored();
    EXPECT_EQ(after.fasadDataRef[1], 2);
    EXPECT_EQ(after.fasadDataRef[4], 6);
    EXPECT_FLOAT_EQ(after.xl, 12);
    EXPECT_FALSE(ed->Pending());
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(BodyEditing, ShortPlanLengthsAreRaisedBeforeTheSiteCheck) {
    ed->SetText(BuildPartPresenter::Xo, "5");
    ed->SetText(BuildPartPresenter::XL, "0.1");
    ed->SetText(BuildPartPresenter::YL, "0,05");
    ASSERT_TRUE(ed->Apply());
    EXPECT_FLOAT_EQ(arch.Cube(1).XL, 0.2f);
    EXPECT_FLOAT_EQ(arch.Cube(1).YL, 0.2f);
    EXPECT_EQ(ed->Text(BuildPartPresenter::XL), "0.2");
    // At 0.1 m the left edge (-0.07) would pass; at the raised 0.2 m it is -0.12.
    ed->SetText(BuildPartPresenter::Xo, "-0.02");
    ed->SetText(BuildPartPresenter::XL, "0.1");
    EXPECT_FALSE(ed->Apply());
    EXPECT_FLOAT_EQ(arch.Cube(1).Xo, 5);
}

TEST_F(BodyEditing, TheUnturnedRectangleMustLieOnTheSiteWithinATenth) {
    const std::string below = "T4122 T4124, T4125 T4127 0";
    const std::string beyond = "T4122 T4124, T4125 T4128 T4129 (40m)";
    struct Case {
        const char* xo;
        const char* angle;
        bool passes;
        std::string message;
    } cases[] = {
        {"19.95", "0", true, ""},       // edges -0.05 and 39.95
        {"19.85", "0", false, below},   // left edge -0.15
        {"20.2", "0", false, beyond},   // right edge 40.2
        {"19.95", "45", true, ""},      // its turned corners leave the site
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.xo) + " turned " + c.angle);
        ed->Load(1);
        ui.clear();
        const float xo = arch.Cube(1).Xo;
        ed->SetText(BuildPartPresenter::Xo, c.xo);
        ed->SetText(BuildPartPresenter::XL, "40");
        ed->SetText(BuildPartPresenter::Angle, c.angle);
        EXPECT_EQ(ed->Apply(), c.passes);
        if (c.passes) {
            EXPECT_TRUE(ui.messages().empty());
            EXPECT_FLOAT_EQ(arch.Cube(1).XL, 40);
        } else {
            ASSERT_EQ(ui.messages().size(), 1u);
            EXPECT_EQ(ui.messages()[0], c.message);
            EXPECT_FLOAT_EQ(arch.Cube(1).Xo, xo);
        }
        arch.Cube(1).XL = 8;
        arch.Cube(1).Xo = 10;
        arch.Cube(1).Angle = 0;
    }
    // Along y against the site's length.
    ed->Load(1);
    ui.clear();
    ed->SetText(BuildPartPresenter::Yo, "28");
    EXPECT_FALSE(ed->Apply());
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0], "T4122 T4124, T4125 T4128 T4129 (30m)");
}

TEST_F(BodyEditing, ARefusedOkKeepsTheWindowAndTheEdits) {
    const CubeClass::Values before = Stored();
    ed->SetName("Flygel");
    ed->SetText(BuildPartPresenter::Xo, "39");
    EXPECT_FALSE(ed->Ok());
    EXPECT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(Stored(), before);
    EXPECT_TRUE(selected.empty());
    EXPECT_EQ(arch.Sketch().BuildPartIsLoaded, 1);
    // The edits wait in the copy; mended, OK writes them.
    EXPECT_EQ(ed->Copy().name, "Flygel");
    EXPECT_TRUE(ed->Pending());
    ed->SetText(BuildPartPresenter::Xo, "30");
    EXPECT_TRUE(ed->Ok());
    EXPECT_EQ(arch.Cube(1).Name, "Flygel");
    EXPECT_FLOAT_EQ(arch.Cube(1).Xo, 30);
    EXPECT_EQ(selected, std::vector<int>{1});
    EXPECT_EQ(arch.Sketch().BuildPartIsLoaded, 0);
}

TEST_F(BodyEditing, ABoxThatIsNotANumberIsToldAndWritesNothing) {
    const CubeClass::Values before = Stored();
    for (auto f : {BuildPartPresenter::Heights, BuildPartPresenter::NrFloor, BuildPartPresenter::Fleffekt}) {
        ed->Load(1);
        ui.clear();
        ed->SetText(BuildPartPresenter::XL, "9");
        ed->SetText(f, "tre");
        EXPECT_FALSE(ed->Apply());
        ASSERT_EQ(ui.messages().size(), 1u);
        EXPECT_NE(ui.messages()[0].find("T9600"), std::string::npos);
        // The box is named by its label (texts 16941 on), not by its control.
        EXPECT_NE(ui.messages()[0].find("T" + std::to_string(16941 + f)), std::string::npos) << ui.messages()[0];
        EXPECT_EQ(ui.messages()[0].find(BuildPartPresenter::FieldName(f)), std::string::npos) << ui.messages()[0];
        EXPECT_EQ(Stored(), before);
    }
    // A storey count beyond its 16-bit field is refused, never wrapped.
    ed->Load(1);
    ed->SetText(BuildPartPresenter::NrFloor, "40000");
    EXPECT_FALSE(ed->Apply());
    EXPECT_EQ(Stored(), before);
}

TEST_F(BodyEditing, StoreysRoundHalvesToTheEvenCount) {
    for (auto [typed, stored] : {std::pair{"2.5", 2}, {"3.5", 4}, {"3,4", 3}}) {
        ed->Load(1);
        ed->SetText(BuildPartPresenter::NrFloor, typed);
        ASSERT_TRUE(ed->Apply());
        EXPECT_EQ(arch.Cube(1).NrFloor, stored) << typed;
    }
}

TEST_F(BodyEditing, TheSurfaceListsAndTheirReferences) {
    // Roof and base list the facade records; walls the four wall entries first.
    EXPECT_EQ(ed->SurfaceEntries(0), (std::vector<std::string>{"Fasad1", "Fasad2", "Fasad3"}));
    const auto wall = ed->SurfaceEntries(2);
    ASSERT_EQ(wall.size(), 7u);
    EXPECT_EQ(wall[0], "T4094 1");
    EXPECT_EQ(wall[4], "Fasad1");
    // A wall showing a wall entry has no change button; a facade record has.
    Wall(2, 1);
    EXPECT_FALSE(ed->ChangeVisible(2));
    Wall(2, 7);
    EXPECT_TRUE(ed->ChangeVisible(2));
    EXPECT_EQ(ed->Copy().fasadDataRef[2], 7);
    EXPECT_TRUE(ed->Marked("SelFasade(2)"));
    // A reference 0 shows nothing.
    arch.Cube(2).SetFasadDataRef(0, 0);
    ed->Load(2);
    EXPECT_EQ(ed->SurfacePosition(0), -1);
    EXPECT_FALSE(ed->Marked("SelFasade(2)"));
}

TEST_F(BodyEditing, SeveralHeightsChangeOnlyTheChosenBodies) {
    ed->SetText(BuildPartPresenter::Heights, "9,5");
    EXPECT_EQ(ed->MultiHeightText(), "T74839,5m");
    EXPECT_FALSE(ed->MultiHeightDo({}));
    EXPECT_TRUE(ed->MultiHeightDo({1, 2}));
    EXPECT_FLOAT_EQ(arch.Cube(1).Height, 6);
    EXPECT_FLOAT_EQ(arch.Cube(2).Height, 9.5f);
    EXPECT_FLOAT_EQ(arch.Cube(3).Height, 9.5f);
    // The working copy waits for Apply.
    EXPECT_FLOAT_EQ(ed->Copy().height, 6);
}

TEST_F(BodyEditing, SwitchingWithPendingEditsAsks) {
    ed->SetName("Ny");
    ui.scriptAnswer(AnswerCancel);
    EXPECT_FALSE(ed->SwitchTo(2));
    EXPECT_EQ(ed->ValdFigur(), 1);
    EXPECT_TRUE(ed->Marked("Namn"));
    ui.scriptAnswer(AnswerNo);
    EXPECT_TRUE(ed->SwitchTo(2));
    EXPECT_EQ(ed->ValdFigur(), 2);
    EXPECT_EQ(arch.Cube(1).Name, "Del 1");
    ed->SetName("Ja");
    ui.scriptAnswer(AnswerYes);
    EXPECT_TRUE(ed->SwitchTo(3));
    EXPECT_EQ(arch.Cube(2).Name, "Ja");
    EXPECT_EQ(ed->ValdFigur(), 3);
}

// The boxes show the program's decimal sign and read either sign; a box
// left as shown keeps the body's value to the last bit, though its text
// holds only seven digits of it.
TEST_F(BodyEditing, TheBoxesShowTheProgramsSignAndAnUntouchedBoxKeepsTheValue) {
    struct Case {
        char sign;
        const char* height;  // 2.75
        const char* other;   // 11.5 in the other sign
        const char* beyond;  // the site's width 40.5 in the refusal
    } cases[] = {
        {',', "2,75", "11.5", "T4122 T4124, T4125 T4128 T4129 (40,5m)"},
        {'.', "2.75", "11,5", "T4122 T4124, T4125 T4128 T4129 (40.5m)"},
    };
    arch.Lot_Width = 40.5f;
    // Not a float that seven digits give back: "10.12346" reads as 10.123459...
    const float xo = 10.123456789f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sign);
        arch.Cube(1).Xo = xo;
        arch.Cube(1).Height = 2.75f;
        BuildPartPresenter::Services s{ui, [](int n) { return "T" + std::to_string(n); }, {}, {}, {}, c.sign};
        BuildPartPresenter e(arch, std::move(s));
        e.Load(1);
        EXPECT_EQ(e.Text(BuildPartPresenter::Heights), c.height);
        EXPECT_EQ(e.MultiHeightText(), std::string("T7483") + c.height + "m");
        ui.clear();
        ASSERT_TRUE(e.Apply());
        EXPECT_EQ(arch.Cube(1).Xo, xo);
        EXPECT_EQ(arch.Cube(1).Height, 2.75f);

        // Typed in the other sign; the untouched centre still exact.
        e.SetText(BuildPartPresenter::Heights, c.other);
        ASSERT_TRUE(e.Apply());
        EXPECT_FLOAT_EQ(arch.Cube(1).Height, 11.5f);
        EXPECT_EQ(arch.Cube(1).Xo, xo);

        // The several-heights panel takes the untouched height as it is.
        arch.Cube(1).Height = 2.7182817f;
        e.Load(1);
        EXPECT_TRUE(e.MultiHeightDo({1}));
        EXPECT_EQ(arch.Cube(2).Height, 2.7182817f);

        e.SetText(BuildPartPresenter::Xo, "40");
        EXPECT_FALSE(e.Apply());
        ASSERT_EQ(ui.messages().size(), 1u);
        EXPECT_EQ(ui.messages()[0], c.beyond);
    }
}

}  // namespace
}  // namespace kd7
