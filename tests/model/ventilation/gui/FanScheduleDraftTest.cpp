// The fan schedules being edited with the climate-control system: toggling
// the workday/holiday split makes the holiday schedule follow the workday's.
#include "model/ventilation/gui/system/FanScheduleDraft.h"
#include "platform/UserDialogs.h"
#include "settings/gui/ScheduleEditorWindow.h"

#include <LanguageFiles.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>

#include <vector>

namespace kd7 {
namespace {

struct FanScheduleSplit : ::testing::Test {
    ScriptedUserDialogs ui;
    ShemaGrupp program;
    ShemaGruppMessages msg{ui, {}};

    Shema& fan(ShemaGrupp& g, int u) {
        const ScheduleKey k = ScheduleEditModel::FanKey(u);
        return g.LShema(k.userDay, k.kind, k.season, k.room, msg);
    }
    static const Shema* find(const ShemaGrupp& g, int u) {
        const ScheduleKey k = ScheduleEditModel::FanKey(u);
        return g.FindShema(k.userDay, k.kind, k.season, k.room);
    }
};

TEST_F(FanScheduleSplit, TheHolidayScheduleBecomesACopyOfTheWorkdays) {
    Shema& work = fan(program, 1);
    work.Namn = "Kontor";
    work.Vag = true;
    work.Ntal = 1;  // rows 0..2
    work.Mat(0, 0) = 0;
    work.Mat(0, 1) = 0;
    work.Mat(1, 0) = 480;  // full speed 08:00 to 17:00
    work.Mat(1, 1) = 1;
    work.Mat(2, 0) = 1020;
    work.Mat(2, 1) = 0;
    fan(program, 2).Namn = "Helg";
    FanScheduleDraft d(program, ui, {});
    d.SetEqual();
    const Shema* holiday = find(d.group(), 2);
    ASSERT_NE(holiday, nullptr);
    EXPECT_EQ(holiday->Namn, "Kontor");
    EXPECT_FLOAT_EQ(holiday->Mat(1, 0), 480);
    EXPECT_FLOAT_EQ(holiday->Mat(1, 1), 1);
    // Nothing reaches the program's group before the dialog's OK.
    EXPECT_EQ(find(program, 2)->Namn, "Helg");
    EXPECT_TRUE(d.Commit(program));
    EXPECT_EQ(find(program, 2)->Namn, "Kontor");
    EXPECT_FLOAT_EQ(find(program, 2)->Mat(2, 0), 1020);
}

TEST_F(FanScheduleSplit, WithoutAWorkdayScheduleTheHolidayOneGoesAndNoneIsMade) {
    fan(program, 2).Namn = "Helg";
    FanScheduleDraft d(program, ui, {});
    d.SetEqual();
    EXPECT_EQ(find(d.group(), 2), nullptr);
    EXPECT_NE(find(program, 2), nullptr);
    EXPECT_TRUE(d.Commit(program));
    EXPECT_EQ(find(program, 2), nullptr);

    // Neither type has one: the toggle makes none.
    ShemaGrupp empty;
    FanScheduleDraft e(empty, ui, {});
    e.SetEqual();
    EXPECT_EQ(find(e.group(), 1), nullptr);
    EXPECT_EQ(find(e.group(), 2), nullptr);
    EXPECT_FALSE(e.Commit(empty));

    // Only the workday has one: the holiday still gets none.
    ShemaGrupp workOnly;
    fan(workOnly, 1);
    FanScheduleDraft w(workOnly, ui, {});
    w.SetEqual();
    EXPECT_EQ(find(w.group(), 2), nullptr);
}


// A fan schedule opened with no full flow is told first, in the words of
// the catalogue: without a language table in its Swedish words, word for
// word, and in a table's own words otherwise; the editor still opens.
TEST(FanScheduleWarning, NoFullFlowIsToldInTheCataloguesWordsWithOrWithoutATable) {
    const Texts sv = test::LanguageFile("svenska.cod"), en = test::LanguageFile("english.cod");
    ASSERT_FALSE(sv(FanScheduleDraft::kTextNoFullFlow).empty());
    ASSERT_NE(sv(FanScheduleDraft::kTextNoFullFlow), en(FanScheduleDraft::kTextNoFullFlow));
    const struct {
        const char* what;
        Texts text;
        std::string told;
    } cases[] = {{"no table", {}, sv(FanScheduleDraft::kTextNoFullFlow)},
                 {"Swedish", sv, sv(FanScheduleDraft::kTextNoFullFlow)},
                 {"English", en, en(FanScheduleDraft::kTextNoFullFlow)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedUserDialogs ui;
        ShemaGrupp program;
        FanScheduleDraft d(program, ui, c.text);
        FanLevels levels;
        levels.half = 2;  // a half flow, but none at full speed
        d.Open(1, levels, nullptr, '.');
        std::vector<std::string> told;
        for (const auto& x : ui.said())
            if (x.kind == "message") told.push_back(x.text);
        EXPECT_EQ(told, std::vector<std::string>{c.told});
        std::vector<QPointer<ScheduleEditorWindow>> editors;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* e = qobject_cast<ScheduleEditorWindow*>(w); e && e->isVisible()) editors.emplace_back(e);
        EXPECT_EQ(editors.size(), 1u);
        for (const QPointer<ScheduleEditorWindow>& e : editors) delete e.data();
    }
}

TEST(FanLevels, FullAndHalfSpeedAreTheSystemEditorsFlowsInLitresPerSecondAndSquareMetre) {
    // 100 m², 250 m³; hand-converted: 847.6 cfm / (100 × 2.119) = 4 and
    // 1440 m³/h / (100 × 3.6) = 4 l/s m².
    struct Case {
        int kind;
        const char* maxFlow;
        int maxSort;
        const char* minFlow;
        bool absolute;
        float full, half;
        bool twoSpeeds;
    };
    const Case cases[] = {
        {1, "4", 0, "50", false, 4, 2, true},
        {1, "4", 0, "1,5", true, 4, 1.5f, true},   // a flow, not 1.5 % of 4
        {1, "847.6", 10, "25", false, 4, 1, true},
        {1, "1440", 7, "4", true, 4, 4, false},     // as high as full speed
        {3, "4", 0, "0.2", true, 0.35f, 0.2f, true},  // full: the day hygiene flow
        {1, "4", 0, "0", true, 4, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.maxFlow) + " / " + c.minFlow);
        ClimateEditorValues v;
        v.maxFlow = c.maxFlow;
        v.maxFlowSort = c.maxSort;
        v.minFlow = c.minFlow;
        v.minFlowAbsolute = c.absolute;
        v.hygieneDay = "0,35";
        v.hygieneNight = "0.2";
        const FanLevels f = FanLevelsOf(v, c.kind, 100, 250);
        EXPECT_NEAR(f.full, c.full, 1e-4);
        EXPECT_NEAR(f.half, c.half, 1e-4);
        EXPECT_EQ(f.twoSpeeds, c.twoSpeeds);
        EXPECT_FLOAT_EQ(f.hygieneDay, 0.35f);
        EXPECT_FLOAT_EQ(f.hygieneNight, 0.2f);
    }
}

}  // namespace
}  // namespace kd7
