// The basement and floor-heating settings without their frames: the
// selector rules, which records an edit writes, the merge questions and
// their answers, and what opening a frame and choosing an entry leave alone.
#include "model/envelope/gui/constructions/GroundPeriods.h"
#include "platform/UserDialogs.h"
#include "LanguageFiles.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

// Records are keyed {week, day}, both counted from 1. Where only one index differs, an edit covers
// both values of the other, so with the day alone differing entry 1 gives {1, 2} and {2, 2}. With
// both differing the day runs fastest: entry 2 is {2, 1}. With neither, {1, 1} alone is written
// rather than all four. An entry beyond the selector, or -1, gives no records and no label.
TEST(PeriodChoice, EntriesAndTheRecordsAnEditWrites) {
    struct Case {
        bool week, day;
        int entry;
        std::vector<PeriodKey> written;
        const char* when;
    } cases[] = {
        {false, false, 0, {{1, 1}}, "Alla dagar, hela dygnet"},
        {false, true, 0, {{1, 1}, {2, 1}}, ""},
        {false, true, 1, {{1, 2}, {2, 2}}, ""},
        {true, false, 0, {{1, 1}, {1, 2}}, "Vardagar, hela dygnet"},
        {true, false, 1, {{2, 1}, {2, 2}}, "Helger, hela dygnet"},
        {true, true, 0, {{1, 1}}, "Vardagar, dagtid"},
        {true, true, 1, {{1, 2}}, "Vardagar, nattid"},
        {true, true, 2, {{2, 1}}, "Helger, dagtid"},
        {true, true, 3, {{2, 2}}, "Helger, nattid"},
        {false, true, 2, {}, ""},
        {true, true, -1, {}, ""},
    };
    for (const Case& c : cases) {
        PeriodChoice p{c.week, c.day, c.entry};
        EXPECT_EQ(p.written(), c.written) << c.week << c.day << c.entry;
        EXPECT_EQ(p.when(), c.when) << c.week << c.day << c.entry;
        EXPECT_EQ(p.selectorShown(), c.week || c.day);
    }
    EXPECT_EQ((PeriodChoice{true, true, 0}.entries().size()), 4u);
}

// The Swedish table must give the same words as when() without an argument. The row where only the
// day differs expects an empty text in both languages, because that choice has no label at all.
TEST(PeriodChoice, ThePeriodLabelSpeaksTheChosenLanguage) {
    const Texts english = test::LanguageFile("english.cod");
    const Texts swedish = test::LanguageFile("svenska.cod");
    struct Case {
        bool week, day;
        int entry;
        const char *en, *sv;
    };
    const Case cases[] = {
        {false, false, 0, "All days, all day and night", "Alla dagar, hela dygnet"},
        {false, true, 1, "", ""},
        {true, false, 1, "Weekends, all day and night", "Helger, hela dygnet"},
        {true, true, 1, "Workdays, night-time", "Vardagar, nattid"},
        {true, true, 2, "Weekends, daytime", "Helger, dagtid"},
    };
    for (const Case& c : cases) {
        const PeriodChoice p{c.week, c.day, c.entry};
        EXPECT_EQ(p.when(english), c.en) << c.week << c.day << c.entry;
        EXPECT_EQ(p.when(swedish), c.sv) << c.week << c.day << c.entry;
    }
}

// GroundPeriods is handed this shield, so the tests check an edit by reading the records back
// through basement() and floor().
struct Periods : ::testing::Test {
    ScriptedUserDialogs ui;
    BuildingSheild_Class shield;
    Basement_Class& basement() { return shield.BaseOfBuilding.Basement; }
    FloorheatClass& floor() { return shield.BaseOfBuilding.Floorheat; }
    void SetUp() override {
        // Four distinct records, so that a copy shows where it came from.
        for (int w = 1; w <= 2; ++w)
            for (int d = 1; d <= 2; ++d) {
                // The tens digit tells the week and the units digit the day, so 21 belongs to
                // record (2, 1). The floor values lie 30 higher, 41 to 52, and so never equal a
                // basement value.
                basement().Period(w, d).SetTempHigh = static_cast<float>(10 * w + d);
                floor().Period(w, d).MediaTempHigh = static_cast<float>(30 + 10 * w + d);
            }
    }
    GroundPeriods make(bool extended = true) {
        return GroundPeriods(shield, ui, extended, [](int) { return std::string(); }, '.');
    }
};

TEST_F(Periods, InAllTimeAnEditChangesRecordOneOneOnly) {
    GroundPeriods g = make();
    g.open(GroundPeriods::Basement);
    EXPECT_EQ(g.basementFields[0], "11");
    g.basementFields[0] = "5";
    // The fields are plain text until edited() reads them into the records that the current choice
    // writes, here (1, 1) alone.
    g.edited(GroundPeriods::Basement);
    EXPECT_FLOAT_EQ(basement().Period(1, 1).SetTempHigh, 5);
    EXPECT_FLOAT_EQ(basement().Period(1, 2).SetTempHigh, 12);
    EXPECT_FLOAT_EQ(basement().Period(2, 1).SetTempHigh, 21);
    EXPECT_FLOAT_EQ(basement().Period(2, 2).SetTempHigh, 22);
    // Ticking asks nothing; the night shows what its record held.
    g.setDifferentDay(GroundPeriods::Basement, true);
    EXPECT_TRUE(ui.said().empty());
    g.select(GroundPeriods::Basement, 1);
    EXPECT_EQ(g.basementFields[0], "12");
    // The tick goes into the shield at once as BySecondIndex, without waiting for an edit.
    EXPECT_EQ(basement().BySecondIndex, 1);
}

TEST_F(Periods, ANightEditWithoutOwnWeekendWritesBothNights) {
    // Set before open(), which takes the flag from the shield: the selector then has two entries
    // and no question is asked.
    floor().BySecondIndex = 1;
    GroundPeriods g = make();
    g.open(GroundPeriods::FloorHeat);
    EXPECT_TRUE(ui.said().empty());
    ASSERT_EQ(g.entryCaptions(GroundPeriods::FloorHeat).size(), 2u);
    g.select(GroundPeriods::FloorHeat, 1);
    // Entry 1 stands for both (1, 2) and (2, 2), which hold 42 and 52. The field shows the first,
    // and the edit below overwrites both, so the 52 is lost without a question.
    EXPECT_EQ(g.floorFields[0], "42");
    g.floorFields[0] = "35";
    g.cooling = true;
    g.edited(GroundPeriods::FloorHeat);
    EXPECT_FLOAT_EQ(floor().Period(1, 2).MediaTempHigh, 35);
    EXPECT_FLOAT_EQ(floor().Period(2, 2).MediaTempHigh, 35);
    EXPECT_EQ(floor().Period(2, 2).FloorHeatMode, 1);
    EXPECT_FLOAT_EQ(floor().Period(1, 1).MediaTempHigh, 41);
    EXPECT_FLOAT_EQ(floor().Period(2, 1).MediaTempHigh, 51);
}

// Yes keeps the first record of each week and No the second, so the weeks merge separately: Yes
// turns 11, 12, 21, 22 into 11, 11, 21, 21. Cancel leaves the records alone and keeps the tick.
TEST_F(Periods, ClearingDifferentDayAsksAndMergesByTheAnswer) {
    struct Case {
        int answer;
        float r11, r12, r21, r22;
        bool stillDifferent;
    } cases[] = {
        {AnswerYes, 11, 11, 21, 21, false},
        {AnswerNo, 12, 12, 22, 22, false},
        {AnswerCancel, 11, 12, 21, 22, true},
    };
    for (const Case& c : cases) {
        // The cases share one shield, and an earlier answer has already merged its records.
        // SetUp() restores the four values but not BySecondIndex, which is set again below, and
        // ui.clear() lets each case count a single question.
        SetUp();
        ui.clear();
        basement().BySecondIndex = 1;
        GroundPeriods g = make();
        g.open(GroundPeriods::Basement);
        ui.scriptAnswer(c.answer);
        g.setDifferentDay(GroundPeriods::Basement, false);
        ASSERT_EQ(ui.said().size(), 1u);
        EXPECT_EQ(ui.said()[0].title, "Sammanslagning av data");
        EXPECT_FLOAT_EQ(basement().Period(1, 1).SetTempHigh, c.r11) << c.answer;
        EXPECT_FLOAT_EQ(basement().Period(1, 2).SetTempHigh, c.r12) << c.answer;
        EXPECT_FLOAT_EQ(basement().Period(2, 1).SetTempHigh, c.r21) << c.answer;
        EXPECT_FLOAT_EQ(basement().Period(2, 2).SetTempHigh, c.r22) << c.answer;
        EXPECT_EQ(g.choice(GroundPeriods::Basement).differentDay, c.stillDifferent);
        // The choice and the shield must agree after each answer; on Cancel both still say that
        // the day differs.
        EXPECT_EQ(basement().BySecondIndex != 0, c.stillDifferent);
        // Rebuilt on entry 0 and filled from it.
        EXPECT_EQ(g.choice(GroundPeriods::Basement).entry, 0);
        // The fields are filled after the merge: on No, record (1, 1) has taken the night's 12,
        // and that is what entry 0 shows.
        EXPECT_EQ(g.basementFields[0], std::to_string(static_cast<int>(c.r11)));
    }
}

// Here the merge runs across the weeks and each day value stays apart: (2, 1) takes 41 from (1, 1)
// and (2, 2) takes 42 from (1, 2), replacing 51 and 52.
TEST_F(Periods, ClearingDifferentWeekMergesTheWeekend) {
    floor().ByFirstIndex = 1;
    GroundPeriods g = make();
    g.open(GroundPeriods::FloorHeat);
    ui.scriptAnswer(AnswerYes);
    g.setDifferentWeek(GroundPeriods::FloorHeat, false);
    EXPECT_FLOAT_EQ(floor().Period(2, 1).MediaTempHigh, 41);
    EXPECT_FLOAT_EQ(floor().Period(2, 2).MediaTempHigh, 42);
    EXPECT_EQ(floor().ByFirstIndex, 0);
}

TEST_F(Periods, NothingIsStoredOrAskedBeforeAFrameIsOpenAndChoosingStoresNothing) {
    basement().BySecondIndex = 1;
    GroundPeriods g = make();
    // A value that no record holds, so that a store made before open() would show up in the checks
    // below.
    g.basementFields.fill("99");
    g.edited(GroundPeriods::Basement);
    g.setDifferentDay(GroundPeriods::Basement, false);
    EXPECT_TRUE(ui.said().empty());
    // Before open() the flag itself is still stored; what is left out is the question and the
    // merge, so the records keep 11 and 12.
    EXPECT_EQ(basement().BySecondIndex, 0);
    g.setDifferentDay(GroundPeriods::Basement, true);
    EXPECT_FLOAT_EQ(basement().Period(1, 1).SetTempHigh, 11);
    EXPECT_FLOAT_EQ(basement().Period(1, 2).SetTempHigh, 12);
    g.open(GroundPeriods::Basement);
    // The field holds 11 from entry 0 at this point. If choosing stored the old text in the newly
    // chosen record, (1, 2) would become 11 instead of keeping 12.
    g.select(GroundPeriods::Basement, 1);
    g.select(GroundPeriods::Basement, 0);
    EXPECT_FLOAT_EQ(basement().Period(1, 2).SetTempHigh, 12);
    // An entry outside the table is told and changes nothing.
    g.select(GroundPeriods::Basement, 5);
    EXPECT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(g.choice(GroundPeriods::Basement).entry, 0);
}

// Slab2 and Slab3 supply the area and U-value that Area4 takes over when groundSlabAuto is on.
// Different starting values in Area4, 60 and 0.3, show whether that happened.
TEST_F(Periods, PartitionAndTheStandardLayoutsBasementFloor) {
    shield.BaseOfBuilding.GroundSlab.Slab2 = 80;
    shield.BaseOfBuilding.GroundSlab.Slab3 = 0.25f;
    basement().Area4.SetValue(60, 0.3f);
    {
        GroundPeriods g = make(true);
        g.open(GroundPeriods::Basement);
        // Field 6 is the U-value and field 7 the area of Area2. A decimal comma is read although
        // the object was made with a point.
        g.basementFields[6] = "1,5";
        g.basementFields[7] = "100";
        // Field 10 shows the area of Area4 in the standard layout. It is filled here to prove that
        // the extended layout ignores it.
        g.basementFields[10] = "1";
        g.edited(GroundPeriods::Basement, true);
        EXPECT_FLOAT_EQ(basement().Area2.U, 1.5f);
        EXPECT_FLOAT_EQ(basement().Area2.Area, 100);
        // The extended layout has no basement floor fields.
        EXPECT_FLOAT_EQ(basement().Area4.Area, 60);
    }
    GroundPeriods g = make(false);
    g.open(GroundPeriods::Basement);
    EXPECT_FALSE(g.groundSlabAuto);
    EXPECT_EQ(g.basementFields[10], "60");
    // With the automatic choice on, edited() does not read the 60 standing in field 10. It copies
    // 80 and 0.25 from the ground slab into Area4, shows the 80 in the field and leaves the floor
    // fields disabled.
    g.groundSlabAuto = true;
    g.edited(GroundPeriods::Basement);
    EXPECT_EQ(g.basementFields[10], "80");
    EXPECT_FLOAT_EQ(basement().Area4.Area, 80);
    EXPECT_FLOAT_EQ(basement().Area4.U, 0.25f);
    EXPECT_FALSE(g.floorFieldsEnabled());
}

TEST_F(Periods, TheFloorHeatingNoteNamesTheBasement) {
    GroundPeriods g = make();
    EXPECT_EQ(g.floorInfo(), "");
    // The note is worked out at each call from the shield, so the change shows without opening a
    // frame or making a new object.
    basement().BasementType = 1;
    EXPECT_EQ(g.floorInfo(), "OBS!\nGolvvärme för källare!");
    EXPECT_NE(g.shareCaption().find("källare"), std::string::npos);
}

}  // namespace
}  // namespace kd7
