// The schedule panels of the room-type editor, offscreen: a load with a
// schedule shows the schedule's day with its means in place of its boxes,
// "Ta bort" turns it back into plain values, the name box renames it,
// "Editera" opens it in the schedule editor, and the local-cooling panel's
// schedules give its operating hours.
#include "model/loads/gui/roomtype/RoomTypeLoadWindow.h"
#include "model/loads/gui/roomtype/RoomTypeSchedulePanel.h"
#include "settings/gui/ScheduleEditorWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <RoomLoadHost.h>
#include <WindowHands.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace kd7 {
namespace {

using test::Find;
using test::KeyIn;
using test::Shot;

struct Step {
    float minutes;
    float value;
};

// A schedule of break points (minutes from midnight, value from then on);
// the day ends at 24:00.
void Store(ShemaGrupp& group, UserDialogs& ui, int u, int j, int b, int r, const std::vector<Step>& steps,
           const std::string& name = "Kontor") {
    ShemaGruppMessages msg{ui, {}};
    Shema& s = group.LShema(u, j, b, r, msg);
    s.Ntal = static_cast<std::int16_t>(steps.size() - 1);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        s.Mat(static_cast<int>(i), 0) = steps[i].minutes;
        s.Mat(static_cast<int>(i), 1) = steps[i].value;
    }
    s.Mat(static_cast<int>(steps.size()), 0) = 1440;
    s.Mat(static_cast<int>(steps.size()), 1) = 0;
    s.Namn = name;
}

// 10 from 08:00 to 18:00, 2 from 18:00: the day part's mean is 10, the
// night part's (6 h at 2 of 14 h) 12/14 = 0.857.
const std::vector<Step> kOffice = {{0, 0}, {480, 10}, {1080, 2}};

const char* kValues[3] = {"bvarde", "pvarde", "mvarde"};
const char* kFactors[3] = {"bsvarde", "psvarde", "msvarde"};

QString Name(const char* family, int i) { return QString("%1_%2").arg(family).arg(i); }

RoomTypeSchedulePanel* Panel(QWidget& w, int p) {
    return Find<RoomTypeSchedulePanel>(w, QString("Shedule_%1").arg(p));
}

TEST(RoomTypeSchedulePanels, AScheduleShowsItsDayAndMeansInPlaceOfItsBoxes) {
    struct Case {
        int p;            // the panel the schedule belongs to
        bool varies;      // the load has winter values of its own
        const char* name;
        bool shown;
    };
    const Case cases[] = {
        {0, false, "Kontor", true}, {1, true, "Kontor", true},  {2, false, "Kontor", true},
        {3, true, "Kontor", true},  {4, false, "", true},       {5, true, "Kontor", true},
        // A winter schedule of a load that is the same all year: the boxes show.
        {3, false, "Kontor", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "panel " << c.p << (c.varies ? " varies" : ""));
        test::RoomLoadHost host;
        const int j = c.p / 2 + 1, b = c.p % 2 + 1, k = j - 1;
        Store(host.schedules, host.ui, 1, j, b, 1, kOffice, c.name);
        if (c.varies) host.project.LI_Different_in_Year(1, j, 1) = 1;
        auto w = host.open();
        w->show();
        for (int p = 0; p < 8; ++p)
            EXPECT_EQ(Panel(*w, p)->isVisible(), c.shown && p == c.p) << "panel " << p;
        RoomTypeSchedulePanel* panel = Panel(*w, c.p);
        const int first = 2 * (b - 1);
        // Winter boxes show only for a load that varies over the year.
        const bool boxes = !c.shown && (b == 1 || c.varies);
        for (int i = first; i <= first + 1; ++i) {
            EXPECT_EQ(Find<QLineEdit>(*w, Name(kValues[k], i))->isVisible(), boxes) << i;
            EXPECT_EQ(Find<QLineEdit>(*w, Name(kFactors[k], i))->isVisible(), boxes) << i;
        }
        if (!c.shown) continue;
        // The other season keeps its boxes.
        if (c.varies) {
            EXPECT_TRUE(Find<QLineEdit>(*w, Name(kValues[k], 2 - first))->isVisible());
        }
        auto* name = Find<QLineEdit>(*w, QString("NamnSh_%1").arg(c.p));
        EXPECT_EQ(name->isVisible(), std::string(c.name) != "");
        EXPECT_EQ(name->text().toStdString(), c.name);
        EXPECT_EQ(panel->DayLine(), "Medel dag 10,00");
        EXPECT_EQ(panel->NightLine(), "Medel natt 0,86");
        // The means are the load's values.
        EXPECT_EQ(Find<QLineEdit>(*w, Name(kValues[k], first))->text(), "10");
        if (c.p == 3) Shot(*w, "RoomTypeLoadWindow-schedulepanel.png");
    }
}

// Persons in winter: 4 from 00:00 to 07:00 and 8 from 08:00 to 13:00, else
// 0. Day part: mean 8 x 5 h / 10 h = 4, peak 8; night part: 4 x 7 h / 14 h
// = 2, peak 4. With simultaneity the peaks become the values and
// mean / peak = 0.5 the energy factors; without it the means, factors 1.
// A night part at 0 all through has no peak to divide by: factor 1.
TEST(RoomTypeSchedulePanels, DeletingTurnsTheScheduleIntoPlainValues) {
    const std::vector<Step> persons = {{0, 4}, {420, 0}, {480, 8}, {780, 0}};
    const std::vector<Step> dayOnly = {{0, 0}, {480, 8}, {780, 0}};
    struct Case {
        std::int16_t simultaneity;
        const std::vector<Step>* steps;
        const char *day, *night, *dayFactor, *nightFactor;
    };
    for (const Case& c : {Case{1, &persons, "8", "4", "0,5", "0,5"}, Case{0, &persons, "4", "2", "1", "1"},
                          Case{1, &dayOnly, "8", "0", "0,5", "1"}}) {
        SCOPED_TRACE(testing::Message() << "simultaneity " << c.simultaneity << " night " << c.night);
        test::RoomLoadHost host;
        host.project.Bv_A_Sam = c.simultaneity;
        host.project.LI_Different_in_Year(1, 2, 1) = 1;
        Store(host.schedules, host.ui, 1, 2, 2, 1, *c.steps);
        auto w = host.open();
        w->show();
        ASSERT_TRUE(Panel(*w, 3)->isVisible());

        // No: the schedule stays.
        host.ui.scriptAnswer(AnswerNo);
        QTest::mouseClick(Find<QPushButton>(*w, "DelSh_3"), Qt::LeftButton);
        EXPECT_TRUE(Panel(*w, 3)->isVisible());
        EXPECT_TRUE(w->editor().HasSchedule(1, 2, 2, 1));

        host.ui.scriptAnswer(AnswerYes);
        QTest::mouseClick(Find<QPushButton>(*w, "DelSh_3"), Qt::LeftButton);
        EXPECT_FALSE(Panel(*w, 3)->isVisible());
        EXPECT_FALSE(w->editor().HasSchedule(1, 2, 2, 1));
        EXPECT_EQ(Find<QLineEdit>(*w, "pvarde_2")->text(), c.day);
        EXPECT_EQ(Find<QLineEdit>(*w, "pvarde_3")->text(), c.night);
        EXPECT_EQ(Find<QLineEdit>(*w, "psvarde_2")->text(), c.dayFactor);
        EXPECT_EQ(Find<QLineEdit>(*w, "psvarde_3")->text(), c.nightFactor);
        EXPECT_TRUE(Find<QLineEdit>(*w, "pvarde_2")->isVisible());
        EXPECT_FALSE(Find<QLineEdit>(*w, "pvarde_2")->isReadOnly());

        // OK: the project holds the values and no schedule.
        Find<QPushButton>(*w, "OK_knapp")->click();
        EXPECT_EQ(host.schedules.ExistShema(1, 2, 2, 1), 0);
        EXPECT_FLOAT_EQ(host.project.Lv_Load(1, 2, 1, 2, 1), std::stof(c.day));
        EXPECT_FLOAT_EQ(host.project.Lv_Load(1, 2, 2, 2, 1), std::stof(c.night));
    }
}

void CloseEditor(QWidget& editor, const char* button) {
    Find<QPushButton>(editor, button)->click();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A name typed into the name box and a change made after "Editera" reach
// the project's schedule at OK; Cancel of the room-type editor keeps neither.
TEST(RoomTypeSchedulePanels, RenamingAndEditingReachTheProjectAtOk) {
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        test::RoomLoadHost host;
        Store(host.schedules, host.ui, 1, 1, 1, 1, kOffice);
        const float before = host.project.Lv_Load(1, 1, 1, 1, 1);
        auto w = host.open();
        w->show();
        KeyIn(Find<QLineEdit>(*w, "NamnSh_0"), "Skola");
        Find<QPushButton>(*w, "EditSh_0")->click();
        auto* e = w->findChild<ScheduleEditorWindow*>("ScheduleEditorWindow");
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(Find<QLineEdit>(*e, "Namn")->text(), "Skola");
        // Off from 13:00: the day part's mean is 10 x 5 h / 10 h = 5.
        Find<QLineEdit>(*e, "Tid")->setText("13:00");
        Find<QLineEdit>(*e, "Varde")->setText("0");
        Find<QPushButton>(*e, "LaggTill")->click();
        CloseEditor(*e, "OK_knapp");
        EXPECT_EQ(Panel(*w, 0)->DayLine(), "Medel dag 5,00");
        EXPECT_EQ(Find<QLineEdit>(*w, "bvarde_0")->text(), "5");
        Find<QPushButton>(*w, ok ? "OK_knapp" : "cancel_knapp")->click();
        const Shema* s = host.schedules.FindShema(1, 1, 1, 1);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->Namn, ok ? "Skola" : "Kontor");
        EXPECT_FLOAT_EQ(host.project.Lv_Load(1, 1, 1, 1, 1), ok ? 5.0f : before);
    }
}

// The weekend's schedule shows only on the weekend's page.
TEST(RoomTypeSchedulePanels, EachUserDayTypeShowsItsOwnSchedules) {
    test::RoomLoadHost host;
    host.project.Ll_TwoUserDays = 1;
    Store(host.schedules, host.ui, 2, 3, 1, 1, kOffice);
    auto w = host.open();
    w->show();
    EXPECT_FALSE(Panel(*w, 4)->isVisible());
    Find<QPushButton>(*w, "WorkingDay_Weekend_1")->click();
    EXPECT_TRUE(Panel(*w, 4)->isVisible());
    EXPECT_EQ(Find<QLineEdit>(*w, "mvarde_0")->text(), "10");
    Find<QPushButton>(*w, "WorkingDay_Weekend_0")->click();
    EXPECT_FALSE(Panel(*w, 4)->isVisible());
}

// Local cooling running 10 h of the day part: the schedule's default day
// runs from 08:00 to 18:00. Off from 13:00 and on from 18:00 to 21:00 it
// runs 5 of the day part's 10 h and 3 of the night part's 14 h. Removed,
// its hours stay typed.
TEST(RoomTypeSchedulePanels, ALocalCoolingScheduleGivesTheOperatingHours) {
    test::RoomLoadHost host;
    host.project.Ll_CoolCounter(1, 1) = 1;
    auto w = host.open();
    w->show();
    QTest::mouseClick(Find<QPushButton>(*w, "EditCoolDisp"), Qt::LeftButton);
    EXPECT_FALSE(Find<QPushButton>(*w, "tid_7")->isVisible());  // the same all year
    KeyIn(Find<QLineEdit>(*w, "KYvalueTime_0"), "10");
    Find<QPushButton>(*w, "tid_6")->click();
    auto* e = w->findChild<ScheduleEditorWindow*>("ScheduleEditorWindow");
    ASSERT_NE(e, nullptr);
    for (const auto& [time, value] : {std::pair{"13:00", "0"}, std::pair{"18:00", "1"}, std::pair{"21:00", "0"}}) {
        Find<QLineEdit>(*e, "Tid")->setText(time);
        Find<QLineEdit>(*e, "Varde")->setText(value);
        Find<QPushButton>(*e, "LaggTill")->click();
    }
    CloseEditor(*e, "OK_knapp");
    EXPECT_TRUE(Panel(*w, 6)->isVisible());
    EXPECT_TRUE(Find<QLineEdit>(*w, "KYvalueTime_0")->isReadOnly());
    EXPECT_TRUE(Find<QLineEdit>(*w, "KYvalueCool_0")->isVisible());  // powers stay typed
    EXPECT_EQ(Panel(*w, 6)->DayLine(), "Medel dag 0,50");
    EXPECT_EQ(Find<QLineEdit>(*w, "KYvalueTime_0")->text(), "5");
    EXPECT_EQ(Find<QLineEdit>(*w, "KYvalueTime_1")->text(), "3");
    Shot(*w, "RoomTypeLoadWindow-coolingschedule.png");

    host.ui.scriptAnswer(AnswerYes);
    QTest::mouseClick(Find<QPushButton>(*w, "DelSh_6"), Qt::LeftButton);
    EXPECT_FALSE(Panel(*w, 6)->isVisible());
    EXPECT_FALSE(Find<QLineEdit>(*w, "KYvalueTime_0")->isReadOnly());
    EXPECT_EQ(Find<QLineEdit>(*w, "KYvalueTime_0")->text(), "5");
    QTest::mouseClick(Find<QPushButton>(*w, "CoolDishVOk"), Qt::LeftButton);
    Find<QPushButton>(*w, "OK_knapp")->click();
    EXPECT_FLOAT_EQ(host.project.Lv_Load(1, -2, 1, 1, 1), 5);
    EXPECT_FLOAT_EQ(host.project.Lv_Load(1, -2, 2, 1, 1), 3);
    EXPECT_EQ(host.schedules.ExistShema(1, -1, 1, 1), 0);
}

}  // namespace
}  // namespace kd7
