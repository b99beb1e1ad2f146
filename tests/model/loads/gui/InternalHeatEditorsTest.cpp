// The internal-heat editors, the average-flow window and the night-cooling
// dialog without their windows: copies, commits, conversions and rules.
#include "model/ventilation/gui/system/ActiveNightCoolingPresenter.h"
#include "model/ventilation/gui/views/AverageFlowTable.h"
#include "model/loads/gui/PerZoneLoadEditor.h"
#include "model/loads/gui/roomtype/RoomTypeLoadEditor.h"
#include "platform/Errors.h"

#include <LanguageFiles.h>
#include <gtest/gtest.h>

#include <functional>

namespace kd7 {
namespace {

// The project, schedules and dialogs a RoomTypeLoadEditor works on, with counters for what it
// reports back. The hooks set in open() capture this fixture by address, so a fixture must stay
// where it is once open() has run.
struct RoomFixture {
    RoomTypeLoadInput project;
    ShemaGrupp schedules;
    ScriptedUserDialogs ui;
    // The names given to inputChanged, in call order; an empty list after Commit means that the
    // project was not marked as changed.
    std::vector<std::string> changes;
    int runs = 0;
    int scheduleSetUps = 0;
    std::unique_ptr<RoomTypeLoadEditor> editor;

    // The editor is built from the project as it stands at the call, so a test fills the project
    // first and edits the returned editor afterwards. A second call destroys the first editor and
    // leaves references to it dangling.
    RoomTypeLoadEditor& open(float area = 1000) {
        // The text lookup answers message n with "<n>", so the tests can check which texts were
        // chosen and in what order without depending on a language.
        RoomTypeLoadEditor::Services s{ui, [](int n) { return "<" + std::to_string(n) + ">"; }, {}, {}};
        s.hooks.inputChanged = [this](const std::string& n) { changes.push_back(n); };
        s.hooks.recalculate = [this] { ++runs; };
        s.scheduleLoads = [this] { ++scheduleSetUps; };
        editor = std::make_unique<RoomTypeLoadEditor>(project, schedules, area, std::move(s));
        return *editor;
    }
};

// The first room type evens out the sum: 60 + 30 leaves 10 over, so it grows to 70. Where the sum
// exceeds 100 the excess comes off the others: 100 + 30 + 10 is 40 too much, and both others end
// at 0.
TEST(RoomTypeLoadEditor, ShareAdjustmentTakesTheRestOrShrinksTheOthers) {
    struct Case {
        std::vector<float> shares;
        std::vector<float> expected;
    } cases[] = {
        {{60, 30}, {70, 30}},
        {{100, 20}, {100, 0}},
        {{100, 20, 20}, {100, 0, 0}},
        {{80}, {100}},
        {{100, 30, 10}, {100, 0, 0}},
    };
    for (const Case& c : cases) {
        // Room types count from 1, so share i of a case goes to index i + 1 here and in the check
        // below.
        FixedArray<float, Dim<0, 100>> s;
        for (std::size_t i = 0; i < c.shares.size(); ++i) s(static_cast<int>(i) + 1) = c.shares[i];
        RoomTypeLoadEditor::AdjustShares(s, static_cast<int>(c.shares.size()));
        for (std::size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_NEAR(s(static_cast<int>(i) + 1), c.expected[i], 1e-4) << c.shares[0] << " room " << i + 1;
    }
}

// Shares of 60 and 30 add up to 90, which makes Commit ask. Button 2 corrects the shares and the
// same Commit then goes on to store the loads, report the change and start one run.
TEST(RoomTypeLoadEditor, CommitAsksAboutSharesAndAdjustsOnTheThirdButton) {
    RoomFixture fx;
    fx.project.Ll_Max_rumstyper = 2;
    fx.project.Lv_diff_area(1) = 60;
    fx.project.Lv_diff_area(2) = 30;
    RoomTypeLoadEditor& e = fx.open();
    // The indices are user-day type, kind of heat (1 lighting, 2 persons, 3 machines), day or
    // night, season (1 summer, 2 winter) and room type.
    e.Lvt_Load(1, 1, 1, 1, 1) = 12;
    // Marks the arrays as edited; without it Commit would leave the project's loads alone.
    e.Pl_CalcPending = true;
    // Commit asks while it runs, so the answer has to be queued before the call.
    fx.ui.scriptAnswer(2);  // adjust the shares
    EXPECT_TRUE(e.Commit());
    // The question is put together from text 3163, the sum of the shares, text 3164 and the floor
    // area.
    EXPECT_TRUE(fx.ui.saidContaining("<3163>90<3164>1000m²)"));
    // 100 less the other room type's 30.
    EXPECT_FLOAT_EQ(fx.project.Lv_diff_area(1), 70);
    EXPECT_FLOAT_EQ(fx.project.Lv_diff_area(2), 30);
    EXPECT_FLOAT_EQ(fx.project.Lv_Load(1, 1, 1, 1, 1), 12);
    EXPECT_EQ(fx.changes, std::vector<std::string>{"Intern värmegenerering"});
    EXPECT_EQ(fx.runs, 1);
    EXPECT_EQ(fx.scheduleSetUps, 1);
}

TEST(RoomTypeLoadEditor, SharesKeptAboveTheWholeFloorAreaAreRefusedAndBelowItAreKept) {
    // "Yes" to the share question keeps the shares; above 100 % the room
    // types would cover floor the building does not have.
    struct Case {
        float first, second;
        bool committed;
    } cases[] = {
        {60, 30, true},       // 90 %: kept as the user typed them
        {100, 0.005f, true},  // within rounding of the whole
        {600, 30, false},     // the campaign's first share x 10
        {60, 41, false},
    };
    for (const Case& c : cases) {
        // The trace shows the sum of the shares, such as 630 for 600 + 30, which tells the cases
        // apart.
        SCOPED_TRACE(c.first + c.second);
        RoomFixture fx;
        fx.project.Ll_Max_rumstyper = 2;
        fx.project.Lv_diff_area(1) = c.first;
        fx.project.Lv_diff_area(2) = c.second;
        RoomTypeLoadEditor& e = fx.open();
        e.Lvt_Load(1, 1, 1, 1, 1) = 12;
        e.Pl_CalcPending = true;
        fx.ui.scriptAnswer(0);  // JA: keep the shares
        EXPECT_EQ(e.Commit(), c.committed);
        if (c.committed) {
            // messages() does not count questions: 60 + 30 does raise the share question, as the
            // test above shows, and the list is still empty.
            EXPECT_TRUE(fx.ui.messages().empty());
            EXPECT_FLOAT_EQ(fx.project.Lv_Load(1, 1, 1, 1, 1), 12);
            EXPECT_EQ(fx.runs, 1);
        } else {
            ASSERT_EQ(fx.ui.messages().size(), 1u);
            EXPECT_NE(fx.ui.messages().at(0).find("1000"), std::string::npos) << fx.ui.messages().at(0);
            // The load typed in the editor must not reach the project when the shares are refused,
            // so the refusal has to come before the loads are written.
            EXPECT_FLOAT_EQ(fx.project.Lv_Load(1, 1, 1, 1, 1), 0);
            EXPECT_TRUE(fx.changes.empty());
            EXPECT_EQ(fx.runs, 0);
        }
        EXPECT_FLOAT_EQ(fx.project.Lv_diff_area(1), c.first);
    }
}

// Commit has to put its questions before it writes the first value. A scalar or flag stored ahead
// of the question would survive the No and leave the project half changed.
TEST(RoomTypeLoadEditor, NoToAQuestionLeavesTheWholeProjectAsItWas) {
    RoomFixture fx;
    fx.project.Ll_Max_rumstyper = 2;
    fx.project.Lv_diff_area(1) = 60;
    fx.project.Lv_diff_area(2) = 30;
    // A copy by value, taken before the editor opens, to compare with after the refused Commit.
    const RoomTypeLoadInput before = fx.project;
    RoomTypeLoadEditor& e = fx.open();
    // One edit each of a scalar, a cooling flag, a persons flag and an array, since Commit could
    // store these at different points.
    e.Lv_PersonHeatVar = 120;
    e.Blt_AC(1) = 1;
    e.PersonVariated = 1;
    e.Lvt_Load(1, 1, 1, 1, 1) = 12;
    e.Pl_CalcPending = true;
    // For the share question 0 keeps the shares, 1 goes back and 2 adjusts them.
    fx.ui.scriptAnswer(1);  // NEJ
    EXPECT_FALSE(e.Commit());
    EXPECT_FLOAT_EQ(fx.project.Lv_PersonHeat, before.Lv_PersonHeat);
    EXPECT_EQ(fx.project.Bl_AC(1), 0);
    EXPECT_EQ(fx.project.Ll_PersonVariated, 0);
    EXPECT_EQ(fx.project.Lv_Load, before.Lv_Load);
    EXPECT_TRUE(fx.changes.empty());
    EXPECT_EQ(fx.runs, 0);
}

TEST(RoomTypeLoadEditor, ATypedNegativeLoadIsRefusedAndTheProjectKeepsItsValues) {
    // -5 W/m² of lighting typed in: told, nothing committed, no run.
    RoomFixture fx;
    // Day and night both start at 8, so a stored -5 would show against a known value and not
    // against a default.
    for (int a = 1; a <= 2; ++a) fx.project.Lv_Load(1, 1, a, 1, 1) = 8;
    RoomTypeLoadEditor& e = fx.open();
    e.Lvt_Load(1, 1, 1, 1, 1) = -5;
    e.Pl_CalcPending = true;
    EXPECT_FALSE(e.Commit());
    ASSERT_EQ(fx.ui.messages().size(), 1u);
    EXPECT_NE(fx.ui.messages().at(0).find("-5"), std::string::npos);
    EXPECT_FLOAT_EQ(fx.project.Lv_Load(1, 1, 1, 1, 1), 8);
    EXPECT_TRUE(fx.changes.empty());
    EXPECT_EQ(fx.runs, 0);
}

// A negative share of the floor area or simultaneity factor makes a room
// take heat, and the project reader refuses it: typed, it is refused before
// any question, naming the room type; one the project holds stays.
TEST(RoomTypeLoadEditor, ATypedNegativeShareOrSimultaneityIsRefusedAndTheProjectKeepsItsValues) {
    const struct {
        const char* what;
        // Applied to the editor after it has opened, so the negative number is a typed one and not
        // one the project already held.
        std::function<void(RoomTypeLoadEditor&)> type;
        const char* said;
    } cases[] = {
        {"share", [](RoomTypeLoadEditor& e) { e.Lvt_diff_area(2) = -10; }, "-10 %"},
        {"energy factor", [](RoomTypeLoadEditor& e) { e.Lvt_SamEne(1, 2, 1, 1, 1) = -0.5f; }, "-0.5"},
        {"power factor", [](RoomTypeLoadEditor& e) { e.Lvt_SamEff(1, 3, 2, 1, 2) = -1; }, "-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RoomFixture fx;
        fx.project.Ll_Max_rumstyper = 2;
        fx.project.Lv_diff_area(1) = 60;
        fx.project.Lv_diff_area(2) = 40;
        const RoomTypeLoadInput before = fx.project;
        RoomTypeLoadEditor& e = fx.open();
        c.type(e);
        e.Pl_CalcPending = true;
        EXPECT_FALSE(e.Commit());
        // With -10 typed the shares add up to 50, which would otherwise raise the share question.
        // A single entry shows that the refusal came first and ended the Commit.
        ASSERT_EQ(fx.ui.said().size(), 1u);
        const std::string said = fx.ui.said()[0].text;
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        EXPECT_NE(said.find("rumstyp"), std::string::npos) << said;  // the room type named
        EXPECT_EQ(fx.project.Lv_diff_area, before.Lv_diff_area);
        EXPECT_EQ(fx.project.Lv_SamEne, before.Lv_SamEne);
        EXPECT_EQ(fx.project.Lv_SamEff, before.Lv_SamEff);
        EXPECT_TRUE(fx.changes.empty());
        EXPECT_EQ(fx.runs, 0);
    }
}

TEST(RoomTypeLoadEditor, OkKeepsTheSchedulesOutsideTheRoomTypes) {
    // The group the editor works on holds the fan and local-cooling
    // schedules too (kind -1, room 0): OK must hand them back, not only the
    // room types' heat schedules.
    RoomFixture fx;
    ShemaGruppMessages m{fx.ui, {}};
    // LShema creates the schedule if the group lacks it and returns a reference, so the name can
    // be set in the same statement. Both schedules are in place before open().
    fx.schedules.LShema(1, -1, 1, 0, m).Namn = "Fläkt";
    fx.schedules.LShema(2, 0, 2, 0, m).Namn = "Kyla";
    RoomTypeLoadEditor& e = fx.open();
    // Pl_CalcPending is not set here, so the schedules have to survive an OK without marked edits
    // too.
    EXPECT_TRUE(e.Commit());
    // FindShema gives null for a missing schedule, so the test must stop here before the next line
    // dereferences it.
    ASSERT_NE(fx.schedules.FindShema(1, -1, 1, 0), nullptr);
    EXPECT_EQ(fx.schedules.FindShema(1, -1, 1, 0)->Namn, "Fläkt");
    ASSERT_NE(fx.schedules.FindShema(2, 0, 2, 0), nullptr);
    EXPECT_EQ(fx.schedules.FindShema(2, 0, 2, 0)->Namn, "Kyla");
}

// The question after a check message is answered by "&JA " (go on: the
// value is kept) or "&NEJ (Återgå)" (go back to change it), so it asks
// whether to keep the value; it asked whether to change it, and its yes
// kept the value it offered to change.
TEST(RoomTypeLoadEditor, TheCheckQuestionAsksWhatItsYesDoes) {
    const struct {
        const char* file;
        const char* keep;
        const char* goBack;
    } cases[] = {{"english.cod", "keep the value", "go back"}, {"svenska.cod", "behålla värdet", "Återgå"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const Texts texts = test::LanguageFile(c.file);
        // Text 192 is the question that closes a check message, and 13892 labels the button that
        // goes back. The two are checked together because changing the sense of one alone would
        // turn the answers round.
        EXPECT_NE(texts(192).find(c.keep), std::string::npos) << texts(192);
        EXPECT_NE(texts(13892).find(c.goBack), std::string::npos) << texts(13892);
    }
}

TEST(RoomTypeLoadEditor, LightingChecksAndNoMoreChecks) {
    RoomFixture fx;
    RoomTypeLoadEditor& e = fx.open();
    // Gives winter its own values. Without the flag Commit copies the summer values over them, and
    // there would be no difference to ask about.
    e.LIt_Different_in_Year(1, 1, 1) = 1;
    e.Lvt_Load(1, 1, 1, 1, 1) = 12;  // summer day above winter day
    e.Lvt_Load(1, 1, 1, 2, 1) = 10;
    e.Lvt_diff_area(1) = 80;  // one room type: forced to 100, never asked
    e.Pl_CalcPending = true;
    fx.ui.scriptAnswer(2);  // no more checks
    EXPECT_TRUE(e.Commit());
    // One entry covers both points: answer 2 ended the checks, and the lone share of 80 was set to
    // 100 without a question.
    ASSERT_EQ(fx.ui.said().size(), 1u);
    EXPECT_EQ(fx.ui.said()[0].text, "<3159>1!   \n<192>");
    EXPECT_FLOAT_EQ(fx.project.Lv_diff_area(1), 100);

    // A difference of exactly 10 is no question; 10 against 21 is.
    RoomFixture d;
    RoomTypeLoadEditor& e2 = d.open();
    e2.LIt_Different_in_Year(1, 1, 1) = 1;
    e2.Lvt_Load(1, 1, 1, 1, 1) = 10;
    e2.Lvt_Load(1, 1, 1, 2, 1) = 20;
    e2.Pl_CalcPending = true;
    EXPECT_TRUE(e2.Commit());
    EXPECT_TRUE(d.ui.said().empty());
}

// Pl_CalcPending decides whether the arrays are written and the change reported; the recalculation
// runs either way.
TEST(RoomTypeLoadEditor, NothingEditedWritesNoArraysButStillRecalculates) {
    RoomFixture fx;
    RoomTypeLoadEditor& e = fx.open();
    e.Lvt_Load(1, 1, 1, 1, 1) = 7;  // not marked as edited
    EXPECT_TRUE(e.Commit());
    EXPECT_FLOAT_EQ(fx.project.Lv_Load(1, 1, 1, 1, 1), 0);
    EXPECT_TRUE(fx.changes.empty());
    EXPECT_EQ(fx.runs, 1);
}

// With LIt_Different_in_Year left alone, Commit overwrites winter with summer for day and night
// alike: the 9 typed for the winter day becomes 5, and the winter night becomes 2.
TEST(RoomTypeLoadEditor, YearInvariantLoadsTakeTheSummerValues) {
    RoomFixture fx;
    RoomTypeLoadEditor& e = fx.open();
    e.Lvt_Load(1, 3, 1, 1, 1) = 5;
    e.Lvt_Load(1, 3, 2, 1, 1) = 2;
    e.Lvt_Load(1, 3, 1, 2, 1) = 9;
    e.Pl_CalcPending = true;
    EXPECT_TRUE(e.Commit());
    EXPECT_FLOAT_EQ(fx.project.Lv_Load(1, 3, 1, 2, 1), 5);
    EXPECT_FLOAT_EQ(fx.project.Lv_Load(1, 3, 2, 2, 1), 2);
}

// In number mode the project keeps the persons under kind 5, and the editor shows them under kind
// 2. OK writes the edited figure to both kinds, so the two agree in the project.
TEST(RoomTypeLoadEditor, PersonsAsNumberCommitsKindFiveAndTwo) {
    RoomFixture fx;
    // A value outside the known choices must not reach the window as it is.
    fx.project.Ll_PersonsAsNumber = 7;  // read as 1
    fx.project.Lv_Load(1, 5, 1, 1, 1) = 25;
    RoomTypeLoadEditor& e = fx.open(500);
    EXPECT_EQ(e.Ll_PersonsAsNumberShown, 1);
    EXPECT_FLOAT_EQ(e.Lvt_Load(1, 2, 1, 1, 1), 25);
    e.Lvt_Load(1, 2, 1, 1, 1) = 30;
    e.Pl_CalcPending = true;
    EXPECT_TRUE(e.Commit());
    EXPECT_FLOAT_EQ(fx.project.Lv_Load(1, 5, 1, 1, 1), 30);
    EXPECT_FLOAT_EQ(fx.project.Lv_Load(1, 2, 1, 1, 1), 30);
}

TEST(RoomTypeLoadEditor, AreaSharesInPerCentAndSquareMetres) {
    RoomFixture fx;
    fx.project.Ll_Max_rumstyper = 2;
    RoomTypeLoadEditor& e = fx.open(1000);
    e.AreaInM2 = true;
    // 250 of 1000 m² is stored as 25 per cent; the editor holds per cent whichever unit the field
    // shows.
    e.SetShareFromField(1, 250);
    EXPECT_FLOAT_EQ(e.Lvt_diff_area(1), 25);
    e.AreaInM2 = false;
    EXPECT_FLOAT_EQ(e.ShownShare(1), 25);
    e.AreaInM2 = true;
    EXPECT_FLOAT_EQ(e.ShownShare(1), 250);

    e.AreaInM2 = false;
    // 33.35 per cent of 1000 m² is 333.5 m², shown as the whole number 333. Leaving the field
    // writes 333 back as 33.3 per cent, so a share can shift slightly by being shown in square
    // metres and entered again.
    e.SetShareFromField(2, 33.35);
    e.AreaInM2 = true;
    EXPECT_FLOAT_EQ(e.ShownShare(2), 333);
    e.SetShareFromField(2, e.ShownShare(2));
    EXPECT_NEAR(e.Lvt_diff_area(2), 33.3, 1e-5);

    // Without a floor area an area keeps the share.
    RoomFixture z;
    RoomTypeLoadEditor& ez = z.open(0);
    // With a floor area of 0 an area cannot be turned into a share, as that would divide by zero,
    // so the 250 is dropped and the share stays at 100.
    ez.AreaInM2 = true;
    ez.SetShareFromField(1, 250);
    EXPECT_FLOAT_EQ(ez.Lvt_diff_area(1), 100);
}

TEST(RoomTypeLoadEditor, PersonsToNumberAndBack) {
    RoomFixture fx;
    RoomTypeLoadEditor& e = fx.open(500);
    e.Lv_PersonHeatVar = 100;
    // 5 W/m² over 500 m² is 2500 W, which at 100 W a person makes 25 persons. With false the same
    // figures run backwards.
    EXPECT_DOUBLE_EQ(e.ConvertPersons(5, true), 25);
    EXPECT_DOUBLE_EQ(e.ConvertPersons(2, true), 10);
    EXPECT_DOUBLE_EQ(e.ConvertPersons(25, false), 5);
    EXPECT_DOUBLE_EQ(e.ConvertPersons(10, false), 2);

    // Two room types of 60 and 40 % of 1000 m², 10 W/m² everywhere.
    RoomFixture two;
    two.project.Ll_Max_rumstyper = 2;
    two.project.Lv_diff_area(1) = 60;
    two.project.Lv_diff_area(2) = 40;
    for (int r = 1; r <= 2; ++r)
        for (int a = 1; a <= 2; ++a)
            for (int b = 1; b <= 2; ++b) two.project.Lv_Load(1, 2, a, b, r) = 10;
    RoomTypeLoadEditor& t = two.open(1000);
    t.Lv_PersonHeatVar = 100;
    // Each room type uses its own part of the floor: 10 W/m² over 600 m² at 100 W a person gives
    // 60 persons, and over 400 m² it gives 40.
    t.ConvertStoredPersons(true);
    EXPECT_FLOAT_EQ(t.Lvt_Load(1, 2, 2, 2, 1), 60);
    EXPECT_FLOAT_EQ(t.Lvt_Load(1, 2, 1, 1, 2), 40);
    // Converting back divides by the room type's area. At share 0 the 40 persons stay as a number,
    // while room type 1 returns to 10 W/m².
    t.Lvt_diff_area(2) = 0;  // no area: left as it is
    t.ConvertStoredPersons(false);
    EXPECT_FLOAT_EQ(t.Lvt_Load(1, 2, 1, 1, 1), 10);
    EXPECT_FLOAT_EQ(t.Lvt_Load(1, 2, 1, 1, 2), 40);
}

// A persons schedule with day mean 4 (peak 8) and night mean 2 (peak 4).
void PersonsSchedule(Shema& s) {
    s.Ntal = 3;
    // Each row is a start minute and the value from then on. 8 from 480 to 780 makes 2400, a mean
    // of 4 over a day of 600 minutes; 4 from 0 to 420 makes 1680, a mean of 2 over the night's
    // 840.
    const float rows[5][2] = {{0, 4}, {420, 0}, {480, 8}, {780, 0}, {1440, 0}};
    for (int i = 0; i < 5; ++i) {
        s.Mat(i, 0) = rows[i][0];
        s.Mat(i, 1) = rows[i][1];
    }
}

TEST(RoomTypeLoadEditor, DeletingAScheduleLeavesItsValues) {
    struct Case {
        std::int16_t aSam;
        float day, night, dayFactor, nightFactor;
    } cases[] = {{1, 8, 4, 0.5f, 0.5f}, {0, 4, 2, 1, 1}};
    for (const Case& c : cases) {
        RoomFixture fx;
        RoomTypeLoadEditor& e = fx.open();
        e.A_Sam = c.aSam;
        // The schedule is a winter one, so winter must have values of its own to receive the
        // figures.
        e.LIt_Different_in_Year(1, 2, 1) = 1;
        ShemaGruppMessages m{fx.ui, {}};
        PersonsSchedule(e.EditSchedules.LShema(1, 2, 2, 1, m));
        ASSERT_TRUE(e.HasSchedule(1, 2, 2, 1));
        // Button 3 stands for persons in winter and button 0 below for lighting in summer: two
        // buttons to a kind, summer first. With true no answer is needed.
        EXPECT_TRUE(e.DelSh_DoClick(3, true));
        EXPECT_FLOAT_EQ(e.Lvt_Load(1, 2, 1, 2, 1), c.day);
        EXPECT_FLOAT_EQ(e.Lvt_Load(1, 2, 2, 2, 1), c.night);
        EXPECT_FLOAT_EQ(e.Lvt_SamEne(1, 2, 1, 2, 1), c.dayFactor);
        EXPECT_FLOAT_EQ(e.Lvt_SamEne(1, 2, 2, 2, 1), c.nightFactor);
        EXPECT_FALSE(e.HasSchedule(1, 2, 2, 1));
    }
    // The question answered No keeps the schedule.
    RoomFixture fx;
    RoomTypeLoadEditor& e = fx.open();
    ShemaGruppMessages m{fx.ui, {}};
    PersonsSchedule(e.EditSchedules.LShema(1, 1, 1, 1, m));
    fx.ui.scriptAnswer(AnswerNo);
    EXPECT_FALSE(e.DelSh_DoClick(0, false));
    EXPECT_TRUE(e.HasSchedule(1, 1, 1, 1));
    EXPECT_EQ(e.ScheduleLines(), std::vector<std::string>{"Rum=1 Årstid=1 Typ=1 Helg/Vardag=1 Index=1"});
}

TEST(RoomTypeLoadEditor, CopyingBetweenDayTypesAndClearing) {
    RoomFixture fx;
    RoomTypeLoadEditor& e = fx.open();
    ShemaGruppMessages m{fx.ui, {}};
    PersonsSchedule(e.EditSchedules.LShema(1, 1, 1, 1, m));
    // The schedule exists by now, so this call returns the same one and does not add another.
    e.EditSchedules.LShema(1, 1, 1, 1, m).Namn = "Kontor";
    e.EditSchedules.LShema(2, 3, 1, 1, m);  // a weekend machines schedule to be replaced by values
    e.Lvt_Load(1, 3, 1, 1, 1) = 6;
    e.Lvt_SamEne(1, 3, 1, 1, 1) = 0.7f;
    e.LIt_Different_in_Year(1, 3, 1) = 1;
    e.Lvt_Load(2, 1, 1, 1, 1) = 3;
    // Each kind is copied by what day type 1 has. Lighting has a schedule, so day type 2 gets the
    // schedule and keeps its load of 3. Machines have none, so day type 2 loses its own schedule
    // and takes the load, factor and year flag.
    e.TillDela(1, 1, 2);
    ASSERT_TRUE(e.HasSchedule(2, 1, 1, 1));
    EXPECT_EQ(e.EditSchedules.LShema(2, 1, 1, 1, m).Namn, "Kontor");
    EXPECT_FLOAT_EQ(e.Lvt_Load(2, 1, 1, 1, 1), 3);  // values stay where a schedule is copied
    EXPECT_FALSE(e.HasSchedule(2, 3, 1, 1));
    EXPECT_FLOAT_EQ(e.Lvt_Load(2, 3, 1, 1, 1), 6);
    EXPECT_FLOAT_EQ(e.Lvt_SamEne(2, 3, 1, 1, 1), 0.7f);
    EXPECT_EQ(e.LIt_Different_in_Year(2, 3, 1), 1);

    // Clears the loads and schedules of day type 2 and must leave day type 1 as it was.
    e.clearall(2);
    EXPECT_FALSE(e.HasSchedule(2, 1, 1, 1));
    EXPECT_TRUE(e.HasSchedule(1, 1, 1, 1));
    EXPECT_FLOAT_EQ(e.Lvt_Load(2, 3, 1, 1, 1), 0);
    EXPECT_FLOAT_EQ(e.Lvt_Load(1, 3, 1, 1, 1), 6);
}

TEST(RoomTypeLoadEditor, RoomTypesAreAddedWithStartValuesAndComeBackUnchanged) {
    RoomFixture fx;
    fx.project.Ll_Max_rumstyper = 3;
    RoomTypeLoadEditor& e = fx.open();
    EXPECT_TRUE(e.AddRoomType());
    EXPECT_EQ(e.Get_Llt_Max_rumstyper(), 4);
    EXPECT_EQ(e.Pst_Typename(4), "<3133>");
    EXPECT_FLOAT_EQ(e.Lvt_SamEne(1, 2, 2, 2, 4), 1);
    // Typed into the added room type, then removed and added again: start values given on every
    // add would wipe out the 9.
    e.Lvt_Load(1, 1, 1, 1, 4) = 9;
    EXPECT_TRUE(e.RemoveRoomType());
    EXPECT_TRUE(e.AddRoomType());
    EXPECT_FLOAT_EQ(e.Lvt_Load(1, 1, 1, 1, 4), 9);
    e.Llt_Max_rumstyper = 99;
    EXPECT_FALSE(e.AddRoomType());
    // The last room type cannot be removed.
    e.Llt_Max_rumstyper = 1;
    EXPECT_FALSE(e.RemoveRoomType());
    EXPECT_TRUE(e.OneRoomType());
    EXPECT_THROW(e.Get_Lvt_diff_area(101), RangeError);
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    e.Llt_Max_rumstyper = 2.5f;
    EXPECT_EQ(e.Get_Llt_Max_rumstyper(), 2);
    e.Llt_Max_rumstyper = 3.5f;
    EXPECT_EQ(e.Get_Llt_Max_rumstyper(), 4);
}

TEST(RoomTypeLoadEditor, LocalCoolingPanelAndHelpTexts) {
    RoomFixture fx;
    RoomTypeLoadEditor& e = fx.open();
    // The rows are the load kinds 0, -1 and -2, and the first two columns are day and night. With
    // the second argument false winter takes these columns as well, so the 7s must not turn up in
    // the winter loads.
    const float v[3][4] = {{1, 2, 7, 7}, {3, 4, 7, 7}, {5, 6, 7, 7}};
    e.CoolingPanelOk(true, false, v);
    EXPECT_FLOAT_EQ(e.Lvt_Load(1, 0, 1, 2, 1), 1);
    EXPECT_FLOAT_EQ(e.Lvt_Load(1, -1, 2, 2, 1), 4);
    EXPECT_FLOAT_EQ(e.Lvt_Load(1, -2, 1, 2, 1), 5);
    // A value in day type 2, to show that switching the panel off clears the loads of day type 1
    // and no more.
    e.Lvt_Load(2, 0, 1, 1, 1) = 8;
    e.CoolingPanelOk(false, false, v);
    EXPECT_FLOAT_EQ(e.Lvt_Load(1, 0, 1, 1, 1), 0);
    EXPECT_FLOAT_EQ(e.Lvt_Load(2, 0, 1, 1, 1), 8);
    EXPECT_EQ(e.Llt_CoolCounter(2, 1), 0);

    EXPECT_EQ(e.HelpText(0), "<3142>");
    EXPECT_EQ(e.HelpText(20), "<3152>");
    // Numbers past the last help text fall back to text 302 instead of failing.
    EXPECT_EQ(e.HelpText(21), "<302>");
    EXPECT_EQ(e.HelpText(99), "<302>");
    EXPECT_EQ(e.HelpText(16), "<20450>");  // a language text too, read in the window's test
}

TEST(RoomTypeLoadEditor, SimultaneitySwitches) {
    RoomFixture fx;
    fx.project.Ll_Max_rumstyper = 2;
    RoomTypeLoadEditor& e = fx.open();
    EXPECT_FALSE(e.PowerFactorsDiffer());
    EXPECT_FALSE(e.EnergyFactorsNotOne());
    // The changed factor belongs to room type 2, so both queries have to look past the first room
    // type. 0.9 differs from the power factor and from 1, which turns both on.
    e.Lvt_SamEne(1, 1, 2, 1, 2) = 0.9f;
    EXPECT_TRUE(e.PowerFactorsDiffer());
    EXPECT_TRUE(e.EnergyFactorsNotOne());
    // Copies the energy factors over the power factors; the opposite direction would lose the 0.9.
    e.JoinPowerToEnergy();
    EXPECT_FLOAT_EQ(e.Lvt_SamEff(1, 1, 2, 1, 2), 0.9f);
    e.ResetFactorsToOne();
    EXPECT_FLOAT_EQ(e.Lvt_SamEne(1, 1, 2, 1, 2), 1);
}

TEST(PerZoneLoadEditor, ColumnsSelectionAndOk) {
    InternalLoad_All_Class program;
    std::vector<std::string> changes;
    int runs = 0;
    // The hooks refer to the two locals above, which are declared before the editor and so outlive
    // it.
    EditorCommitHooks hooks{[&](const std::string& n) { changes.push_back(n); }, [&] { ++runs; }};
    PerZoneLoadEditor e(program, hooks);
    EXPECT_EQ(e.Weekpart, 0);
    EXPECT_FALSE(e.ZoneListShown());
    EXPECT_FALSE(e.ZoneButtonShown(0));

    PerZoneLoadEditor::Geometry g;
    auto l = e.DrawDiagram(g);  // simple menu, no division
    EXPECT_TRUE(l.ValueShown[3]);
    EXPECT_FALSE(l.ValueShown[2]);
    EXPECT_EQ(l.ValueCaption[3], "Medel värde");
    EXPECT_FALSE(l.EditShown);
    EXPECT_FALSE(l.FramesShown);
    EXPECT_FLOAT_EQ(l.FormWidthTwips(), 8970);

    e.SetSimpleMenu(false);
    e.SetWeekDivided(true);
    e.SetYearDivided(true);
    // With week and year both divided, column 1 is the summer weekend, that is Year 1 and Week 2,
    // as its caption confirms.
    e.SelectColumn(1);
    EXPECT_EQ(e.Year, 1);
    EXPECT_EQ(e.Week, 2);
    l = e.DrawDiagram(g);
    EXPECT_TRUE(l.EditShown);
    EXPECT_TRUE(l.FramesShown);
    EXPECT_EQ(l.SelectedColumn, 1);
    EXPECT_EQ(l.ValueCaption[1], "SOMMAR\rHELG");
    EXPECT_FLOAT_EQ(l.ValueLeft[0], g.dayHeadRight + 10);
    EXPECT_FLOAT_EQ(l.GraphLeft[0], l.EditLeft + g.editWidth + 10);

    e.SetSimpleMenu(true);
    const auto simple = e.DrawDiagram(g);
    // The simple menu has no edit panel, so the graph moves left by the panel's width and its gap
    // of 10.
    EXPECT_FLOAT_EQ(simple.GraphLeft[0], l.GraphLeft[0] - g.editWidth - 10);

    e.SetWeekDivided(false);
    e.SelectColumn(3);
    EXPECT_EQ(e.Year, 2);
    // With the week undivided, column 3 stands for winter and week part 1.
    EXPECT_EQ(e.ColumnStandsFor(3), (std::pair<int, int>{2, 1}));

    // Edits go to the editor's own copy; the program's data must not change before Ok().
    e.Local_InternalHeat.Data(3, 1, 1, 1, 0).PersonHeat = 77;
    EXPECT_NE(program.Data(3, 1, 1, 1, 0).PersonHeat, 77);
    e.Ok();
    EXPECT_EQ(program.Data(3, 1, 1, 1, 0).PersonHeat, 77);
    EXPECT_EQ(changes, std::vector<std::string>{"Intern värmegenerering"});
    EXPECT_EQ(runs, 1);
}

TEST(AverageFlowView, LabelsTakeTheirColumns) {
    AverageFlowTable t;
    // Each cell holds its own column number, so the expected array reads as the column each label
    // takes: the first label shows column 4, the last column 0.
    for (int c = 0; c <= 8; ++c) t(3, c) = static_cast<float>(c);
    const auto v = AverageFlowView::Values(t, 3);
    EXPECT_EQ(v, (std::array<float, 9>{4, 5, 3, 7, 8, 6, 1, 2, 0}));
    EXPECT_THROW(AverageFlowView::Values(t, -1), RangeError);
}

// The presenters from open() report to this fixture through its address and must not outlive it.
// Opening again shows the record as the last Ok left it.
struct NightFixture {
    AktivNattKylaRecord record;
    ClimateSystemLimits limits;
    ScriptedUserDialogs ui;
    std::vector<std::string> changes;
    int runs = 0;
    ActiveNightCoolingPresenter open() {
        return ActiveNightCoolingPresenter(record, limits, ui, [](int n) { return "<" + std::to_string(n) + ">"; },
                                        {[this](const std::string& n) { changes.push_back(n); }, [this] { ++runs; }});
    }
};

TEST(ActiveNightCoolingPresenter, StartModesAndFlagsShowTheClimateSystemValues) {
    NightFixture fx;
    fx.record.IndoorTempStartSet = 3;
    fx.record.IndoorTempStart = 21;
    auto e = fx.open();
    EXPECT_FLOAT_EQ(e.f.IndoorTempStart, fx.limits.Lv_MinTillatenTemp);
    // Start mode 3 shows the climate system's lowest permitted temperature in a locked field and
    // hides the record's own 21.
    EXPECT_FALSE(e.f.startEnabled);
    EXPECT_FLOAT_EQ(e.f.IndoorTempMin, fx.limits.Lv_MinTillatenTemp);
    EXPECT_FLOAT_EQ(e.f.MinInAirTemp, fx.limits.Bv_SupplyAirTemp_low);
    e.IndoorTempMinSetReleased(false);
    EXPECT_FLOAT_EQ(e.f.IndoorTempMin, -999);
    EXPECT_TRUE(e.f.minEnabled);
    // Mode 5 brings the 21 back, so showing a system value must not overwrite the record's own.
    e.StartModeClicked(5);
    EXPECT_FLOAT_EQ(e.f.IndoorTempStart, 21);
    // Mode 4 stores -999 as the start temperature, so the 21 is gone from the record after Ok.
    e.StartModeClicked(4);
    EXPECT_TRUE(e.Ok());
    EXPECT_EQ(fx.record.IndoorTempStartSet, 4);
    EXPECT_FLOAT_EQ(fx.record.IndoorTempStart, -999);
    EXPECT_EQ(fx.runs, 1);
}

TEST(ActiveNightCoolingPresenter, SupplyAirLimitsAndOrder) {
    NightFixture fx;
    fx.record.MinInAirTempSet = 0;
    fx.record.MinInAirTemp = 12;  // below the system's 16
    fx.record.MaxInAirTempSet = 0;
    fx.record.MaxInAirTemp = 18;
    fx.record.UseCoolingset = 1;
    auto e = fx.open();
    // With the chiller in use, ticking the box brings up text 26 and the box is cleared again. The
    // field ends at 18, equal to the highest supply temperature set above.
    e.MinInAirTempSetReleased(true);
    EXPECT_TRUE(fx.ui.saidContaining("<26>"));
    EXPECT_FALSE(e.f.MinInAirTempSet);
    EXPECT_FLOAT_EQ(e.f.MinInAirTemp, 18);

    // Without the chiller the box simply takes the system's value.
    NightFixture off;
    // No Ok has run on the first presenter, so this copies the values set above and changes the
    // chiller alone.
    off.record = fx.record;
    off.record.UseCoolingset = 0;
    auto e2 = off.open();
    e2.MinInAirTempSetReleased(true);
    EXPECT_TRUE(off.ui.said().empty());
    EXPECT_FLOAT_EQ(e2.f.MinInAirTemp, 16);

    // Equal values pass, a greater lowest value is corrected.
    e2.f.MinTempUte = 15;
    e2.f.MaxTempUte = 15;
    e2.MinTempUteLeft();
    EXPECT_TRUE(off.ui.said().empty());
    // 17 is above the highest value of 15, so leaving the field pulls the lowest down to 15 and
    // says so.
    e2.f.MinTempUte = 17;
    e2.MinTempUteLeft();
    EXPECT_FLOAT_EQ(e2.f.MinTempUte, 15);
    EXPECT_TRUE(off.ui.saidContaining("<27>"));
}

TEST(ActiveNightCoolingPresenter, ChangingOnlyTheChillerMarksTheProjectChanged) {
    NightFixture fx;
    auto e = fx.open();
    // An OK with nothing changed must not mark the project as changed.
    EXPECT_TRUE(e.Ok());
    EXPECT_TRUE(fx.changes.empty());
    auto e2 = fx.open();
    e2.UseCoolingsetReleased(true);
    EXPECT_TRUE(e2.Ok());
    EXPECT_FLOAT_EQ(fx.record.UseCoolingset, 1);
    EXPECT_EQ(fx.changes, std::vector<std::string>{"Aktiv nattkyla"});
    // A field that is no number stores nothing.
    auto e3 = fx.open();
    e3.f.MaxTempUte = 40;
    // The argument names the field whose text is not a number. Ok then returns false before
    // storing anything, so the record keeps 25 and not the 40.
    EXPECT_FALSE(e3.Ok("MaxTempUte"));
    EXPECT_FLOAT_EQ(fx.record.MaxTempUte, 25);
}

}  // namespace
}  // namespace kd7
