#include "settings/schedules/ShemaGrupp.h"
#include "platform/Errors.h"

#include <LanguageFiles.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace kd7;

namespace {

struct GroupFixture : ::testing::Test {
    ScriptedUserDialogs ui;
    ShemaGruppMessages msg{ui, [](int n) { return "text " + std::to_string(n); }};
    ShemaGrupp g;

    GroupFixture() { g.Initialize(); }

    int Count(const std::string& text) const {
        const auto m = ui.messages();
        return static_cast<int>(std::count(m.begin(), m.end(), text));
    }
};

}  // namespace

TEST_F(GroupFixture, FreshGroupHoldsDayAndNight) {
    EXPECT_TRUE(g.Exist);
    EXPECT_EQ(g.G_Antal, 2);
    EXPECT_EQ(g.L_Antal(1), 0);
    EXPECT_EQ(g.L_Antal(2), 0);
    Shema& day = g.GShema(1);
    EXPECT_EQ(day.Namn, "Day");
    day.CalcAver();
    EXPECT_FLOAT_EQ(day.Avg(1), 1);
    EXPECT_FLOAT_EQ(day.Avg(2), 0);
    Shema& night = g.GShema(2);
    EXPECT_EQ(night.Namn, "Night");
    night.CalcAver();
    EXPECT_FLOAT_EQ(night.Avg(1), 0);
    EXPECT_FLOAT_EQ(night.Avg(2), 1);
    EXPECT_EQ(night.UppEVärde, 0.1f);
    EXPECT_EQ(night.MaxEVärdeAuto, 1);
}

TEST_F(GroupFixture, ReadingAKeyWithoutScheduleCreatesADefaultOne) {
    EXPECT_EQ(g.ExistShema(1, 3, 2, 5), 0);
    Shema& s = g.LShema(1, 3, 2, 5, msg);
    s.CalcAver();
    EXPECT_FLOAT_EQ(s.Avg(1), 1);
    EXPECT_EQ(g.L_Antal(1), 1);
    EXPECT_EQ(g.L_Antal(2), 0);
    EXPECT_NE(g.ExistShema(1, 3, 2, 5), 0);
    EXPECT_EQ(&g.LShema(1, 3, 2, 5, msg), &s);  // the same schedule again
    EXPECT_EQ(g.L_Antal(1), 1);
}

TEST_F(GroupFixture, SettingBindsTheObjectAndAssigningCopies) {
    auto mine = std::make_shared<Shema>();
    g.LShema(1, 1, 1, 1, mine, msg);
    mine->Namn = "changed later";
    EXPECT_EQ(g.LShema(1, 1, 1, 1, msg).Namn, "changed later");

    Shema source;
    source.Namn = "copied";
    g.Tilldela_PShema(1, 2, 1, 1, source, msg);
    source.Namn = "changed later";
    EXPECT_EQ(g.LShema(1, 2, 1, 1, msg).Namn, "copied");
}

TEST_F(GroupFixture, NinetyFirstScheduleWarnsAndAFullGroupReusesSlot99) {
    Shema source;
    for (int r = 1; r <= 90; ++r) g.Tilldela_PShema(1, 1, 1, r, source, msg);
    EXPECT_EQ(Count("text 15509"), 0);
    g.Tilldela_PShema(1, 1, 1, 91, source, msg);
    EXPECT_EQ(Count("text 15509"), 1);
    for (int r = 92; r <= 99; ++r) g.LShema(1, 1, 1, r, msg);
    EXPECT_EQ(g.ExistShema(1, 1, 1, 99), 99);
    EXPECT_EQ(Count("text 2953"), 0);
    g.LShema(1, 1, 1, 100, msg);
    EXPECT_EQ(Count("text 2953"), 1);
    EXPECT_EQ(g.ExistShema(1, 1, 1, 100), 99);
}

// The group's own two lines are in the chosen language; without one, in
// the built-in Swedish.
TEST(ShemaGruppWords, TheWarningsFollowTheLanguage) {
    struct Case {
        kd7::Texts texts;
        const char* ninety;
        const char* missing;
    };
    const Case cases[] = {{test::LanguageFile("english.cod"), "You have now used 90 schedules!", "Cannot find a schedule!"},
                          {test::LanguageFile("svenska.cod"), "Nu har du använt 90 schema!", "Kan inte hitta schema !"},
                          {{}, "Nu har du använt 90 schema!", "Kan inte hitta schema !"}};
    for (const Case& c : cases) {
        ScriptedUserDialogs ui;
        ShemaGruppMessages msg{ui, c.texts};
        ShemaGrupp g;
        g.Initialize();
        Shema source;
        for (int r = 1; r <= 91; ++r) g.Tilldela_PShema(1, 1, 1, r, source, msg);
        g.ExistShema(1, 3, 1, 4, 95);  // a key whose slot holds nothing
        (void)g.tilldela_NyShemagrupp(msg);
        const std::vector<std::string> said = ui.messages();
        EXPECT_EQ(std::count(said.begin(), said.end(), c.ninety), 1) << c.ninety;
        EXPECT_EQ(std::count(said.begin(), said.end(), c.missing), 1) << c.missing;
    }
}

TEST_F(GroupFixture, RemovingKeepsTheSlotsDense) {
    g.LShema(1, 1, 1, 1, msg).Namn = "one";
    g.LShema(1, 1, 1, 2, msg).Namn = "two";
    g.LShema(1, 1, 1, 3, msg).Namn = "three";
    ASSERT_EQ(g.ExistShema(1, 1, 1, 2), 2);
    g.RemoveShema(1, 1, 1, 2, msg);
    EXPECT_EQ(g.ExistShema(1, 1, 1, 2), 0);
    EXPECT_EQ(g.ExistShema(1, 1, 1, 3), 2);
    EXPECT_EQ(g.LShema(1, 1, 1, 3, msg).Namn, "three");
    EXPECT_EQ(g.LShema(1, 1, 1, 1, msg).Namn, "one");
    EXPECT_FALSE(g.SlotHoldsShema(1, 3));
    EXPECT_EQ(g.SlotTaken(1, 3), 1);
    EXPECT_EQ(g.L_Antal(1), 2);
}

// A local-cooling key on the last slot moves down like any other.
TEST_F(GroupFixture, RemovingMovesALocalCoolingKeyOnTheLastSlot) {
    g.LShema(1, 1, 1, 1, msg).Namn = "one";
    g.LShema(1, -1, 1, 1, msg).Namn = "cooling";
    const int cooling = g.ExistShema(1, -1, 1, 1);
    ASSERT_EQ(cooling, g.L_Antal(1));
    g.RemoveShema(1, 1, 1, 1, msg);
    EXPECT_EQ(Count("text 2954"), 0);
    EXPECT_EQ(g.ExistShema(1, 1, 1, 1), 0);
    EXPECT_EQ(g.L_Antal(1), cooling - 1);
    ASSERT_NE(g.FindShema(1, -1, 1, 1), nullptr);
    EXPECT_EQ(g.FindShema(1, -1, 1, 1)->Namn, "cooling");
}

TEST_F(GroupFixture, RemovalWithoutAKeyOnTheLastSlotChangesNothing) {
    g.LShema(1, 1, 1, 1, msg);
    g.LShema(1, 1, 1, 2, msg);
    g.ExistShema(1, 1, 1, 2, 0);  // unbound; slot 2 stays
    g.RemoveShema(1, 1, 1, 1, msg);
    EXPECT_EQ(Count("text 2954"), 1);
    EXPECT_EQ(g.ExistShema(1, 1, 1, 1), 1);
    EXPECT_EQ(g.L_Antal(1), 2);
}

TEST_F(GroupFixture, EveryKeyGetsItsOwnSlot) {
    // A schedule made by SetShema is neither counted nor marked taken; a
    // later key must still not be handed its slot.
    g.SetShema(1, 2, 1, 4, msg);
    EXPECT_TRUE(g.LShema(1, 2, 1, 4, msg).Satt);
    g.LShema(1, 3, 1, 4, msg).Namn = "other";
    EXPECT_NE(g.ExistShema(1, 3, 1, 4), g.ExistShema(1, 2, 1, 4));
    EXPECT_TRUE(g.LShema(1, 2, 1, 4, msg).Satt);

    // As the project reader restores a schedule: slot number first, then the
    // object, no mark.
    ShemaGrupp h;
    h.ExistShema(1, 1, 1, 1, 1);
    auto loaded = std::make_shared<Shema>();
    loaded->Namn = "from file";
    h.LShema(1, 1, 1, 1, loaded, msg);
    h.LShema(1, 1, 2, 1, msg).Namn = "new";
    EXPECT_NE(h.ExistShema(1, 1, 2, 1), 1);
    EXPECT_EQ(h.LShema(1, 1, 1, 1, msg).Namn, "from file");
}

TEST_F(GroupFixture, RemovingAKeyOutsideTheDenseRangeKeepsOthers) {
    g.LShema(1, 1, 1, 1, msg).Namn = "counted";  // slot 1, count 1
    g.SetShema(1, 2, 1, 1, msg);                   // slot 2, not counted
    ASSERT_EQ(g.ExistShema(1, 2, 1, 1), 2);
    g.RemoveShema(1, 2, 1, 1, msg);
    EXPECT_EQ(g.ExistShema(1, 2, 1, 1), 0);
    EXPECT_EQ(g.LShema(1, 1, 1, 1, msg).Namn, "counted");
    EXPECT_EQ(g.L_Antal(1), 1);
}

TEST_F(GroupFixture, UnbindingAndEmptying) {
    g.LShema(2, 0, 1, 1, msg);
    g.RemoveShema_(2, 0, 1, 1);
    EXPECT_EQ(g.ExistShema(2, 0, 1, 1), 0);
    EXPECT_EQ(g.SlotTaken(2, 1), 0);
    EXPECT_FALSE(g.SlotHoldsShema(2, 1));
    EXPECT_EQ(g.L_Antal(2), 1);  // the count is not changed

    g.CheckShema_All();  // no key left: everything goes
    EXPECT_EQ(g.G_Antal, 0);
    EXPECT_EQ(g.L_Antal(2), 0);
    EXPECT_EQ(g.GlobalTaken(1), 0);

    g.Initialize();
    g.LShema(1, -1, 2, 0, msg);
    g.CheckShema_All();  // a key is bound: nothing happens
    EXPECT_EQ(g.G_Antal, 2);
}

TEST_F(GroupFixture, IndicesOutsideTheKeyTableAreSubscriptErrors) {
    EXPECT_THROW(g.ExistShema(0, 1, 1, 1), RangeError);
    EXPECT_THROW(g.ExistShema(3, 1, 1, 1), RangeError);
    EXPECT_THROW(g.ExistShema(1, -2, 1, 1), RangeError);
    EXPECT_THROW(g.ExistShema(1, 4, 1, 1), RangeError);
    EXPECT_THROW(g.ExistShema(1, 1, 0, 1), RangeError);
    EXPECT_THROW(g.ExistShema(1, 1, 1, 101), RangeError);
    EXPECT_THROW(g.GShema(101), RangeError);
    EXPECT_THROW(g.L_Antal(0), RangeError);
}

TEST_F(GroupFixture, NewGroupCopyHasIndependentEqualSchedules) {
    for (int r = 1; r <= 100; r += 33)
        for (int a = 0; a <= 3; ++a) {
            Shema& s = g.LShema(1 + (r % 2), a, 1 + (a % 2), r, msg);
            s.Namn = "r" + std::to_string(r) + "a" + std::to_string(a);
            s.Mat(0, 1) = static_cast<float>(r + a);
        }
    ShemaGrupp copy = g.tilldela_NyShemagrupp(msg);
    EXPECT_EQ(copy.G_Antal, 2);
    EXPECT_EQ(copy.GShema(2).Namn, "Night");
    EXPECT_EQ(copy.L_Antal(1), g.L_Antal(1));
    EXPECT_EQ(copy.L_Antal(2), g.L_Antal(2));
    for (int r = 1; r <= 100; r += 33)
        for (int a = 0; a <= 3; ++a) {
            const int d = 1 + (r % 2), s = 1 + (a % 2);
            ASSERT_NE(copy.ExistShema(d, a, s, r), 0);
            Shema& c = copy.LShema(d, a, s, r, msg);
            EXPECT_EQ(c.Namn, g.LShema(d, a, s, r, msg).Namn);
            EXPECT_EQ(c.Mat(0, 1), r + a);
            c.Namn = "edited";
            EXPECT_NE(g.LShema(d, a, s, r, msg).Namn, "edited");
        }
    copy.GShema(1).Namn = "edited";
    EXPECT_EQ(g.GShema(1).Namn, "Day");
    EXPECT_TRUE(ui.said().empty());
}

TEST_F(GroupFixture, CopyingAGroupCopiesEverySchedule) {
    auto shared = std::make_shared<Shema>();
    g.LShema(1, 1, 1, 1, shared, msg);
    g.ExistShema(1, 1, 2, 1, g.ExistShema(1, 1, 1, 1));  // two keys, one slot
    ShemaGrupp copy = g;
    copy.LShema(1, 1, 1, 1, msg).Namn = "copy";
    EXPECT_EQ(shared->Namn, "-");
    EXPECT_EQ(copy.LShema(1, 1, 2, 1, msg).Namn, "copy");  // still one slot in the copy
    copy.GShema(2).Namn = "copy";
    EXPECT_EQ(g.GShema(2).Namn, "Night");
}

TEST_F(GroupFixture, GlobalSchedulesRoundTripInTheLibraryForm) {
    g.G_Antal = 3;
    g.GShema(3).Namn = "Egen";
    g.GShema(3).Mat(0, 1) = 0.7f;
    BinaryWriter out;
    EXPECT_EQ(g.Save(out), 1);

    ShemaGrupp back;
    BinaryReader in(out.data());
    EXPECT_EQ(back.load(in), 1);
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(back.G_Antal, 3);
    EXPECT_EQ(back.GShema(1).Namn, "Day");
    EXPECT_EQ(back.GShema(1).Ntal, 2);
    EXPECT_EQ(back.GShema(1).Mat(2, 0), 1080);
    EXPECT_EQ(back.GShema(2).Mat(0, 1), 1);
    EXPECT_EQ(back.GShema(3).Namn, "Egen");
    EXPECT_EQ(back.GShema(3).Mat(0, 1), 0.7f);

    Bytes cut = out.data();
    cut.resize(cut.size() - 5);
    ShemaGrupp target;
    target.Initialize();
    BinaryReader in2(cut);
    EXPECT_EQ(target.load(in2), 0);
    EXPECT_EQ(target.G_Antal, 2);
    EXPECT_EQ(target.GShema(1).Namn, "Day");
}

namespace {

std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    return lines;
}

}  // namespace

TEST_F(GroupFixture, SettingsLinesHoldTheGlobalSchedulesAndTheKeysOfTheFirstDayType) {
    Global::FieldContext ctx{ui, {}};
    g.LShema(1, 2, 1, 1, msg).Namn = "local";  // not in the settings
    FieldFile out(TextEncoding::Utf8);
    std::string header = "LGS";
    EXPECT_EQ(g.filing(out, Global::kWriteField, header, ctx), 1);
    const auto lines = Lines(out.bytes());
    EXPECT_EQ(lines[0], "ShemaGrupp:\tLGS");
    EXPECT_EQ(lines[1], "Exist\tTrue");
    EXPECT_EQ(lines[2], "L_Antal\t0");
    EXPECT_EQ(lines[3], "G_Antal\t2");
    // Kinds 0..3, seasons 1..2, rooms 0..2.
    EXPECT_EQ(lines[4], "mvarLShemaI(USERDAY_I,0,1,0)\t0");
    EXPECT_EQ(lines[4 + 23], "mvarLShemaI(USERDAY_I,3,2,2)\t0");
    EXPECT_EQ(lines[4 + 2 * 3 * 2 + 1], "mvarLShemaI(USERDAY_I,2,1,1)\t1");
    EXPECT_EQ(lines[28], "mvarGShemaS(1)\t1");
    EXPECT_EQ(lines[29], "Shema:\tmvarGShema(1)");
    EXPECT_EQ(lines[31], "Namn\tDay");
    const std::size_t perSchedule = 19 + 6 * 2 + 9;  // Ntal 2: rows -2..3
    EXPECT_EQ(lines[29 + perSchedule], "mvarGShemaS(2)\t1");
    EXPECT_EQ(lines[29 + perSchedule + 3], "Namn\tNight");
    EXPECT_EQ(lines.size(), 28 + 2 * (1 + perSchedule));

    ShemaGrupp back;
    FieldFile in = FieldFile::FromBytes(out.bytes(), TextEncoding::Utf8);
    std::string stored;
    EXPECT_EQ(back.filing(in, Global::kReadField, stored, ctx), 1);
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(stored, "LGS");
    EXPECT_EQ(back.G_Antal, 2);
    EXPECT_EQ(back.L_Antal(1), 0);
    EXPECT_EQ(back.L_Antal(2), 0);
    EXPECT_EQ(back.GShema(1), g.GShema(1));
    EXPECT_EQ(back.GShema(2), g.GShema(2));
    EXPECT_EQ(back.ExistShema(1, 2, 1, 1), 1);  // the key came, its schedule did not
    EXPECT_TRUE(ui.said().empty());
}

TEST_F(GroupFixture, AKeyWhoseSlotWasEmptiedGetsADefaultSchedule) {
    g.LShema(1, 1, 1, 1, msg).Namn = "shared";
    g.ExistShema(1, 1, 2, 1, g.ExistShema(1, 1, 1, 1));
    g.RemoveShema_(1, 1, 1, 1);  // frees the slot the other key still names
    Shema& s = g.LShema(1, 1, 2, 1, msg);
    EXPECT_EQ(s.Namn, "-");
    EXPECT_EQ(g.ExistShema(1, 1, 2, 1), 1);
    g.ExistShema(1, 1, 2, 2, 101);
    EXPECT_THROW(g.LShema(1, 1, 2, 2, msg), RangeError);
}
