// The schedule list's rows over a working copy of a schedule group: their
// texts by the weekend and season flags, lists longer than any fixed
// table, and that deletions stay in the copy until Commit.
#include "settings/schedules/ScheduleList.h"

#include <LanguageFiles.h>
#include <gtest/gtest.h>

namespace kd7 {
namespace {

struct ScheduleListTest : ::testing::Test {
    ScriptedUserDialogs ui;
    ShemaGruppMessages msg{ui, [](int) { return std::string(); }};
    ShemaGrupp g;
};

TEST_F(ScheduleListTest, AnEmptyGroupGivesNoRows) {
    ScheduleListModel m(g, {});
    EXPECT_TRUE(m.Rows().empty());
}

TEST_F(ScheduleListTest, RowTextsFollowTheFlags) {
    g.LShema(1, 2, 2, 1, msg);  // persons, winter, workday
    g.LShema(2, 2, 2, 1, msg);  // the weekend's, while loads have no weekend
    g.LShema(1, 1, 1, 1, msg);  // lighting, summer
    g.LShema(1, 0, 1, 1, msg);  // fan
    ScheduleListFlags f;
    f.roomTypes = 1;
    f.separateSummer = [](int, int k, int) { return k == 1; };
    ScheduleListModel m(g, f);
    ASSERT_EQ(m.Rows().size(), 4u);
    // Rooms, seasons, kinds, user days: summer fan, summer lighting, then winter persons.
    EXPECT_EQ(m.Rows()[0].text, "Fläkt");
    EXPECT_EQ(m.Rows()[1].text, "Belysning,Sommar ");
    EXPECT_EQ(m.Rows()[2].text, "Personer,Vinter ");
    EXPECT_EQ(m.Rows()[3].text, "Personer ERROR Helg inte satt,Vinter ");
    for (const auto& r : m.Rows()) EXPECT_EQ(r.text.find(",Rum "), std::string::npos);

    f.loadWeekend = true;
    f.roomTypes = 3;
    ScheduleListModel two(g, f);
    EXPECT_EQ(two.Rows()[2].text, "Personer Vardag ,Vinter ,Rum 1 ");
    EXPECT_EQ(two.Rows()[3].text, "Personer Helg ,Vinter ,Rum 1 ");
}

// The rows in the language files: every word of a row follows the
// language, the room number and the row's layout stay.
TEST_F(ScheduleListTest, RowTextsAreInTheChosenLanguage) {
    g.LShema(1, 2, 2, 1, msg);   // persons, winter, workday
    g.LShema(2, 2, 2, 1, msg);   // the weekend's, while loads have no weekend
    g.LShema(1, 1, 1, 1, msg);   // lighting, summer
    g.LShema(1, 0, 1, 1, msg);   // fan
    g.LShema(2, 0, 1, 1, msg);   // the fan's weekend, fans having one
    g.LShema(1, -1, 1, 2, msg);  // a heating unit's
    g.ExistShema(1, 3, 1, 4, 7); // machines without a schedule
    struct Case {
        const char* file;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"english.cod",
         {"Fan Working Day ,Room 1 ", "Fan Weekend ,Room 1 ", "Lighting,Summer ,Room 1 ", "Persons,Winter ,Room 1 ",
          "Persons ERROR weekend not set,Winter ,Room 1 ", "Minus one,Room 2 ", "Error Machines,Room 4 "}},
        {"svenska.cod",
         {"Fläkt Vardag ,Rum 1 ", "Fläkt Helg ,Rum 1 ", "Belysning,Sommar ,Rum 1 ", "Personer,Vinter ,Rum 1 ",
          "Personer FEL Helg inte satt,Vinter ,Rum 1 ", "Minus Ett,Rum 2 ", "Fel Maskiner,Rum 4 "}},
    };
    ScheduleListFlags f;
    f.fanWeekend = true;
    f.roomTypes = 4;
    f.separateSummer = [](int, int k, int) { return k == 1; };
    for (const Case& c : cases) {
        ScheduleListModel m(g, f);
        m.SetTexts(test::LanguageFile(c.file));
        std::vector<std::string> rows;
        for (const auto& r : m.Rows()) rows.push_back(r.text);
        EXPECT_EQ(rows, c.rows) << c.file;
    }
}

TEST_F(ScheduleListTest, AKeyWithoutItsScheduleIsMarked) {
    g.ExistShema(1, 3, 1, 4, 7);  // a slot that holds nothing
    ScheduleListModel m(g, {});
    ASSERT_EQ(m.Rows().size(), 1u);
    EXPECT_EQ(m.Rows()[0].text, "Error Maskiner");
}

TEST_F(ScheduleListTest, FifteenHundredKeysAreAllListed) {
    g.LShema(1, 1, 1, 1, msg);
    const int slot = g.ExistShema(1, 1, 1, 1);
    int n = 0;
    for (int r = 0; r <= 100 && n < 1500; ++r)
        for (int s = 1; s <= 2 && n < 1500; ++s)
            for (int k = -1; k <= 3 && n < 1500; ++k)
                for (int d = 1; d <= 2 && n < 1500; ++d) {
                    if (g.ExistShema(d, k, s, r) == 0) g.ExistShema(d, k, s, r, slot);
                    ++n;
                }
    ScheduleListModel m(g, {});
    EXPECT_EQ(m.Rows().size(), 1500u);
}

TEST_F(ScheduleListTest, RemovalsStayInTheCopyUntilCommit) {
    g.LShema(1, -1, 1, 5, msg);  // a heating unit's kind -1 …
    g.LShema(1, 3, 2, 0, msg);   // … and room 0 survive the copy
    g.LShema(1, 1, 1, 1, msg);
    ScheduleListModel m(g, {});
    ASSERT_EQ(m.Rows().size(), 3u);
    ASSERT_TRUE(m.Remove(1, msg));  // the lighting schedule of room 1 (room 0 comes first)
    EXPECT_EQ(m.Rows().size(), 2u);
    EXPECT_GT(g.ExistShema(1, 1, 1, 1), 0);  // the project is untouched (Cancel)
    EXPECT_FALSE(m.Remove(5, msg));

    ShemaGrupp project = g;
    m.Commit(project);
    EXPECT_EQ(project.ExistShema(1, 1, 1, 1), 0);
    EXPECT_GT(project.ExistShema(1, 3, 2, 0), 0);
    EXPECT_GT(project.ExistShema(1, -1, 1, 5), 0);
    ASSERT_NE(project.FindShema(1, -1, 1, 5), nullptr);

    m.RemoveAll();
    EXPECT_TRUE(m.Rows().empty());
}

}  // namespace
}  // namespace kd7
