// The schedule editor opened from the room-type internal-heat editor's
// schedule buttons, offscreen: a lighting schedule changed, OK, and the
// room type's day-part lighting follows the hours changed.
#include "model/loads/gui/roomtype/RoomTypeLoadWindow.h"
#include "settings/language/Language.h"
#include "platform/gui/QtDrawingSurface.h"
#include "settings/gui/ScheduleEditorWindow.h"

#include "../../../settings/SettingsFixture.h"

#include <QApplication>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <RoomLoadHost.h>
#include <WindowHands.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace kd7 {
namespace {

using test::Find;
using test::KeyIn;
using test::LoadCod;

// The window shown as soon as it is made.
struct Host : test::RoomLoadHost {
    Host() {
        showOnOpen = true;
    }
};

ScheduleEditorWindow* OpenLightingSchedule(RoomTypeLoadWindow& w) {
    Find<QPushButton>(w, "tid_0")->click();  // lighting, summer
    auto* editor = w.findChild<ScheduleEditorWindow*>("ScheduleEditorWindow");
    EXPECT_NE(editor, nullptr);
    if (editor) { EXPECT_TRUE(editor->isVisible()); }
    return editor;
}

// The summer lighting typed as 10 W/m² by day and 0 by night, and its
// schedule opened.
ScheduleEditorWindow* OpenTenWattDayDarkNight(RoomTypeLoadWindow& w) {
    KeyIn(Find<QLineEdit>(w, "bvarde_0"), "10");
    KeyIn(Find<QLineEdit>(w, "bvarde_1"), "0");
    return OpenLightingSchedule(w);
}

// The lighting typed as 10 W/m² and its summer schedule taken as the editor
// opens it, each with OK; the window stays open.
void StoreTenWattLighting(RoomTypeLoadWindow& w) {
    KeyIn(Find<QLineEdit>(w, "bvarde_0"), "10");
    ScheduleEditorWindow* editor = OpenLightingSchedule(w);
    ASSERT_NE(editor, nullptr);
    Find<QPushButton>(*editor, "OK_knapp")->click();
    Find<QPushButton>(w, "OK_knapp")->click();
}

QStringList Column(QTableWidget* list, int c) {
    QStringList out;
    for (int i = 0; i < list->rowCount(); ++i) out << list->item(i, c)->text();
    return out;
}

TEST(ScheduleEditorWindow, LightingSwitchedOffEarlierLowersTheDayPartLoad) {
    Host host;
    auto w = host.open();
    KeyIn(Find<QLineEdit>(*w, "bvarde_0"), "10");  // day part, summer
    KeyIn(Find<QLineEdit>(*w, "bvarde_1"), "0");   // night part, summer

    ScheduleEditorWindow* editor = OpenLightingSchedule(*w);
    ASSERT_NE(editor, nullptr);
    auto* list = Find<QTableWidget>(*editor, "Lista");
    EXPECT_EQ(Column(list, 0), (QStringList{"00:00", "08:00", "18:00", "24:00"}));
    EXPECT_EQ(Column(list, 1), (QStringList{"0", "10", "0", "0"}));
    EXPECT_TRUE(Find<QPushButton>(*editor, "Mall")->isEnabled());  // the template menu
    // Hovering a time tells the interval it starts; a value, the change it is.
    EXPECT_EQ(list->item(1, 0)->toolTip(), "Från kl 08:00 till kl 18:00");
    EXPECT_EQ(list->item(2, 0)->toolTip(), "Från kl 18:00 till kl 24:00");
    EXPECT_EQ(list->item(1, 1)->toolTip(), "Ändring kl 08:00 (klicka för att välja)");
    EXPECT_TRUE(list->item(3, 0)->toolTip().isEmpty());  // the end of the day starts nothing

    // Off at 16:00 instead of 18:00.
    KeyIn(Find<QLineEdit>(*editor, "Tid"), "16:00");
    KeyIn(Find<QLineEdit>(*editor, "Varde"), "0");
    Find<QPushButton>(*editor, "LaggTill")->click();
    EXPECT_EQ(Column(list, 0), (QStringList{"00:00", "08:00", "16:00", "18:00", "24:00"}));
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(editor->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/ScheduleEditorWindow.png"));

    // A time outside the day is refused in the error box, which closes
    // itself after a second, and writes nothing.
    KeyIn(Find<QLineEdit>(*editor, "Tid"), "25");
    Find<QPushButton>(*editor, "LaggTill")->click();
    auto* box = Find<QLabel>(*editor, "ErrorViewSh");
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->text(), "Tiden måste vara mellan 0 och 24");
    EXPECT_EQ(list->rowCount(), 5);
    // A right click on the diagram shows the help box; a left click does not.
    auto* help = Find<QLabel>(*editor, "HelpRuta");
    auto* diagram = Find<QWidget>(*editor, "GrafFolder");
    QTest::mouseClick(diagram, Qt::LeftButton);
    EXPECT_FALSE(help->isVisible());
    QTest::mouseClick(diagram, Qt::RightButton);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->text().toStdString(), host.texts.Strings(2318));
    QTest::qWait(1300);
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(help->isVisible());

    Find<QPushButton>(*editor, "OK_knapp")->click();
    EXPECT_FALSE(editor->isVisible());
    // Hand calculation: 8 of the 10 day-part hours (08-18) at 10 W/m².
    EXPECT_EQ(Find<QLineEdit>(*w, "bvarde_0")->text(), "8");
    EXPECT_EQ(Find<QLineEdit>(*w, "bvarde_1")->text(), "0");
    EXPECT_TRUE(Find<QLineEdit>(*w, "bvarde_0")->isReadOnly());

    Find<QPushButton>(*w, "OK_knapp")->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(host.runs, 1);
    const Shema* s = host.schedules.FindShema(1, 1, 1, 1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Ntal, 3);
    EXPECT_FLOAT_EQ(s->Mat(2, 0), 960);
    EXPECT_NEAR(host.project.Lv_Load(1, 1, 1, 1, 1), 8.0, 1e-4);
    EXPECT_NEAR(host.project.Lv_Load(1, 1, 2, 1, 1), 0.0, 1e-4);
}

TEST(ScheduleEditorWindow, CancelLeavesTheSchedulesAsTheyWere) {
    Host host;
    auto w = host.open();
    ASSERT_NO_FATAL_FAILURE(StoreTenWattLighting(*w));
    const Shema* stored = host.schedules.FindShema(1, 1, 1, 1);
    ASSERT_NE(stored, nullptr);
    const Shema before = *stored;
    const int runs = host.runs;

    auto again = host.open();
    ScheduleEditorWindow* editor = OpenLightingSchedule(*again);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(Find<QTableWidget>(*editor, "Lista")->rowCount(), 4);
    KeyIn(Find<QLineEdit>(*editor, "Tid"), "12");
    KeyIn(Find<QLineEdit>(*editor, "Varde"), "3");
    Find<QPushButton>(*editor, "LaggTill")->click();
    Find<QPushButton>(*editor, "cancel_knapp")->click();
    EXPECT_EQ(Find<QLineEdit>(*again, "bvarde_0")->text(), "10");
    Find<QPushButton>(*again, "OK_knapp")->click();
    ASSERT_NE(host.schedules.FindShema(1, 1, 1, 1), nullptr);
    EXPECT_EQ(*host.schedules.FindShema(1, 1, 1, 1), before);
    EXPECT_GE(host.runs, runs);
}

TEST(ScheduleEditorWindow, OutOfOrderChangesAskAndNoKeepsTheWindowOpen) {
    ScriptedUserDialogs ui;
    Shema s;
    s.Ntal = 2;
    s.Mat(1, 0) = 600;
    s.Mat(1, 1) = 1;
    s.Mat(2, 0) = 540;
    s.Mat(2, 1) = 2;
    s.Mat(3, 0) = 1440;
    ScheduleEditorWindow w(ScheduleEditModel(s), ui, {});
    int handed = 0;
    w.accepted = [&](const ScheduleEditModel&) { ++handed; };
    w.show();
    ui.scriptAnswer(AnswerNo);
    Find<QPushButton>(w, "OK_knapp")->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(handed, 0);
    ui.scriptAnswer(AnswerYes);
    Find<QPushButton>(w, "OK_knapp")->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(handed, 1);
    EXPECT_FLOAT_EQ(w.model().Time(2), 601);
}

// Whether the diagram holds the curve's green anywhere.
bool HasCurve(ScheduleEditorWindow& w) {
    const QImage& image = Find<PictureBox>(w, "GrafFolder")->image();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == QColor(0, 255, 0)) return true;
    return false;
}

TEST(ScheduleEditorWindow, AFanScheduleIsShownAndEditedInFanStates) {
    ScriptedUserDialogs ui;
    MapTextTable texts;
    LoadCod(texts, "svenska.cod");
    const auto text = [&](int n) { return texts.Strings(n); };
    ShemaGrupp group;
    const FanLevels levels{2.0f, 1.0f, 0.35f, 0.35f, true};
    ScheduleEditorWindow* w = OpenFanScheduleEditor(group, 1, levels, ui, text, '.', nullptr);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle().toStdString(), texts.Strings(2297));
    EXPECT_FALSE(Find<QLineEdit>(*w, "Varde")->isVisible());
    auto* states = Find<QComboBox>(*w, "FanState");
    ASSERT_TRUE(states->isVisible());
    ASSERT_EQ(states->count(), 3);
    EXPECT_EQ(states->itemText(1).toStdString(), texts.Strings(2300));
    EXPECT_TRUE(Find<QLabel>(*w, "Label12")->text().contains("2 l/s,m²"));
    // Midnight and the end of day are locked and yellow; the states by name.
    auto* list = Find<QTableWidget>(*w, "Lista");
    EXPECT_EQ(Column(list, 0), (QStringList{"00:00", "08:00", "18:00", "24:00"}));
    const QString off = QString::fromStdString(texts.Strings(2234)), full = QString::fromStdString(texts.Strings(2301));
    EXPECT_EQ(Column(list, 1), (QStringList{off, full, off, off}));
    EXPECT_EQ(list->item(0, 0)->background().color(), QColor(255, 255, 0));
    EXPECT_EQ(list->item(3, 0)->background().color(), QColor(255, 255, 0));
    EXPECT_NE(list->item(1, 0)->background().color(), QColor(255, 255, 0));
    EXPECT_TRUE(HasCurve(*w));

    // Half speed from 12:00; the row chosen puts its state in the list.
    Find<QLineEdit>(*w, "Tid")->setText("12:00");
    states->setCurrentIndex(1);
    Find<QPushButton>(*w, "LaggTill")->click();
    EXPECT_FLOAT_EQ(w->model().Value(2), 0.5f);
    list->setCurrentCell(1, 0);
    EXPECT_EQ(states->currentIndex(), 2);
    EXPECT_EQ(Find<QLineEdit>(*w, "Tid")->text(), "08:00");
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(w->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/FanScheduleWindow.png"));
    Find<QPushButton>(*w, "OK_knapp")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const Shema* stored = group.FindShema(1, 0, 1, 1);
    ASSERT_NE(stored, nullptr);
    EXPECT_TRUE(stored->Vag);
    // Day part: 4 h full speed, 6 h half speed; night part: hygiene flow.
    EXPECT_NEAR(stored->Avg(1), (4 * 2.0 + 6 * 1.0) / 10, 1e-5);
    EXPECT_NEAR(stored->Avg(2), 0.35, 1e-5);
}

TEST(ScheduleEditorWindow, ALoadWithNothingToShowLeavesTheDiagramAndSortMarkShowsDisorder) {
    ScriptedUserDialogs ui;
    Shema zero;
    zero.Ntal = 2;
    zero.Mat(0, 1) = 0;
    zero.Mat(1, 0) = 480;
    zero.Mat(1, 1) = 0;
    zero.Mat(2, 0) = 1080;
    zero.Mat(3, 0) = 1440;
    ScheduleEditorWindow w(ScheduleEditModel(zero), ui, {});
    w.show();
    EXPECT_FALSE(HasCurve(w));
    // A value draws the curve; the sort mark turns red for 600 before 540
    // and stays grey for equal times.
    Find<QLineEdit>(w, "Tid")->setText("9:00");
    Find<QLineEdit>(w, "Varde")->setText("2");
    Find<QPushButton>(w, "LaggTill")->click();
    EXPECT_TRUE(HasCurve(w));
    auto* mark = Find<QLabel>(w, "SortMark");
    EXPECT_EQ(mark->palette().color(QPalette::Window), QColor(192, 192, 192));
    w.model().Working().Mat(2, 0) = 600;
    w.model().Working().Mat(3, 0) = 540;
    w.Fill();
    EXPECT_EQ(mark->palette().color(QPalette::Window), QColor(255, 0, 0));
    w.model().Working().Mat(3, 0) = 600;
    w.Fill();
    EXPECT_EQ(mark->palette().color(QPalette::Window), QColor(192, 192, 192));
}

TEST(ScheduleEditorWindow, APersonsScheduleIsStoredUnderPersonsInSummer) {
    Host host;
    auto w = host.open();
    Find<QPushButton>(*w, "tid_2")->click();  // persons, summer
    auto* editor = w->findChild<ScheduleEditorWindow*>("ScheduleEditorWindow");
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->windowTitle().toStdString(), host.texts.Strings(2289));
    KeyIn(Find<QLineEdit>(*editor, "Tid"), "12:00");
    KeyIn(Find<QLineEdit>(*editor, "Varde"), "3");
    Find<QPushButton>(*editor, "LaggTill")->click();
    Find<QPushButton>(*editor, "OK_knapp")->click();
    EXPECT_FALSE(editor->isVisible());
    Find<QPushButton>(*w, "OK_knapp")->click();
    const Shema* s = host.schedules.FindShema(1, 2, 1, 1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Ntal, 3);
    EXPECT_FLOAT_EQ(s->Mat(2, 0), 720);
    EXPECT_FLOAT_EQ(s->Mat(2, 1), 3);
    for (const auto& [kind, season] : {std::pair{1, 1}, std::pair{2, 2}, std::pair{3, 1}})
        EXPECT_EQ(host.schedules.FindShema(1, kind, season, 1), nullptr) << kind << " " << season;
}

TEST(ScheduleEditorWindow, AListLongerThanTheWindowScrollsToTheEndOfDay) {
    ScriptedUserDialogs ui;
    Shema s;
    s.Ntal = 30;
    s.Mat(0, 1) = 0;
    for (int i = 1; i <= 30; ++i) {
        s.Mat(i, 0) = static_cast<float>(i * 40);
        s.Mat(i, 1) = static_cast<float>(i % 3);
    }
    s.Mat(31, 0) = 1440;
    s.Mat(31, 1) = 0;
    ScheduleEditorWindow w(ScheduleEditModel(s), ui, {});
    w.show();
    auto* list = Find<QTableWidget>(w, "Lista");
    ASSERT_EQ(list->rowCount(), 32);
    EXPECT_GT(list->verticalScrollBar()->maximum(), 0);
    list->scrollToBottom();
    QCoreApplication::processEvents();
    const QRect shown = list->viewport()->rect();
    EXPECT_TRUE(shown.intersects(list->visualItemRect(list->item(31, 0))));
    EXPECT_FALSE(shown.intersects(list->visualItemRect(list->item(0, 0))));
    EXPECT_EQ(list->item(31, 0)->text(), "24:00");
    EXPECT_EQ(list->item(31, 0)->background().color(), QColor(255, 255, 0));
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

// The grid's shown rows: time boxes and value boxes that are visible.
QStringList Shown(QWidget& w, const char* name, int count) {
    QStringList out;
    for (int i = 0; i < count; ++i) {
        auto* e = Find<QLineEdit>(w, QString("%1_%2").arg(name).arg(i));
        if (e && e->isVisible()) out << e->text();
    }
    return out;
}

void TypeAndEnter(QLineEdit* e, const QString& text) {
    KeyIn(e, text);
    QTest::keyClick(e, Qt::Key_Return);
}

TEST(ScheduleRowGrid, TypedTimesAndValuesReachTheRoomTypeLoad) {
    Host host;
    auto w = host.open();
    ScheduleEditorWindow* editor = OpenTenWattDayDarkNight(*w);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(Shown(*editor, "time_l", 8), (QStringList{"00:00", "08:00", "18:00", "24:00"}));
    EXPECT_EQ(Shown(*editor, "eff_l", 7), (QStringList{"0", "10", "0"}));
    EXPECT_FALSE(Find<QWidget>(*editor, "VScrol_l")->isVisible());
    // Midnight and the end of day are fixed.
    for (const char* fixed : {"time_l_0", "time_l_3"}) {
        EXPECT_TRUE(Find<QLineEdit>(*editor, fixed)->isReadOnly()) << fixed;
        EXPECT_EQ(Find<QLineEdit>(*editor, fixed)->palette().color(QPalette::Base), QColor(255, 255, 0)) << fixed;
    }
    EXPECT_FALSE(Find<QLineEdit>(*editor, "time_l_1")->isReadOnly());

    // Off at 15:00 instead of 18:00, and 6 W/m² instead of 10.
    TypeAndEnter(Find<QLineEdit>(*editor, "time_l_2"), "15");
    TypeAndEnter(Find<QLineEdit>(*editor, "eff_l_1"), "6");
    EXPECT_EQ(Column(Find<QTableWidget>(*editor, "Lista"), 0), (QStringList{"00:00", "08:00", "15:00", "24:00"}));
    EXPECT_EQ(Shown(*editor, "time_l", 8), (QStringList{"00:00", "08:00", "15:00", "24:00"}));
    // Return ends the box's edit and leaves the editor open; a negative
    // value is refused.
    TypeAndEnter(Find<QLineEdit>(*editor, "eff_l_2"), "-2");
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(Find<QLabel>(*editor, "ErrorViewSh")->isVisible());
    EXPECT_FLOAT_EQ(editor->model().Value(2), 0);
    Find<QPushButton>(*editor, "OK_knapp")->click();
    EXPECT_FALSE(editor->isVisible());
    // Hand calculation: lit 08-15, 7 of the day part's 10 hours (08-18), at 6 W/m².
    EXPECT_EQ(Find<QLineEdit>(*w, "bvarde_0")->text(), "4,2");
    Find<QPushButton>(*w, "OK_knapp")->click();
    EXPECT_EQ(host.runs, 1);
    const Shema* s = host.schedules.FindShema(1, 1, 1, 1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Ntal, 2);
    EXPECT_FLOAT_EQ(s->Mat(2, 0), 900);
    EXPECT_FLOAT_EQ(s->Mat(1, 1), 6);
    EXPECT_NEAR(host.project.Lv_Load(1, 1, 1, 1, 1), 4.2, 1e-4);
}

TEST(ScheduleRowGrid, CancelAfterTypingInTheGridKeepsTheSchedule) {
    Host host;
    auto w = host.open();
    ASSERT_NO_FATAL_FAILURE(StoreTenWattLighting(*w));
    ASSERT_NE(host.schedules.FindShema(1, 1, 1, 1), nullptr);
    const Shema before = *host.schedules.FindShema(1, 1, 1, 1);

    auto again = host.open();
    ScheduleEditorWindow* editor = OpenLightingSchedule(*again);
    ASSERT_NE(editor, nullptr);
    TypeAndEnter(Find<QLineEdit>(*editor, "time_l_1"), "6");
    TypeAndEnter(Find<QLineEdit>(*editor, "eff_l_1"), "3");
    Find<QPushButton>(*editor, "cancel_knapp")->click();
    EXPECT_EQ(Find<QLineEdit>(*again, "bvarde_0")->text(), "10");
    Find<QPushButton>(*again, "OK_knapp")->click();
    EXPECT_EQ(*host.schedules.FindShema(1, 1, 1, 1), before);
}

// Ten changes, one an hour from 01:00, each worth its hour.
Shema TenChanges() {
    Shema s;
    s.Ntal = 10;
    s.Mat(0, 1) = 0;
    for (int i = 1; i <= 10; ++i) {
        s.Mat(i, 0) = static_cast<float>(i * 60);
        s.Mat(i, 1) = static_cast<float>(i);
    }
    s.Mat(11, 0) = 1440;
    s.Mat(11, 1) = 10;
    return s;
}

TEST(ScheduleRowGrid, ALongDayScrollsAndTheRowsFollowTheScrollBar) {
    ScriptedUserDialogs ui;
    ScheduleEditorWindow w(ScheduleEditModel(TenChanges()), ui, {});
    w.show();
    auto* bar = Find<QScrollBar>(w, "VScrol_l");
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->maximum(), 4);
    EXPECT_EQ(Shown(w, "time_l", 8),
              (QStringList{"00:00", "01:00", "02:00", "03:00", "04:00", "05:00", "06:00", "07:00"}));
    EXPECT_TRUE(Find<QLineEdit>(w, "time_l_0")->isReadOnly());
    EXPECT_FALSE(Find<QLineEdit>(w, "time_l_7")->isReadOnly());

    // Scrolled by 3, the first value box is change 3.
    bar->setValue(3);
    EXPECT_EQ(Find<QLineEdit>(w, "eff_l_0")->text(), "3");
    TypeAndEnter(Find<QLineEdit>(w, "eff_l_0"), "7,5");
    EXPECT_FLOAT_EQ(w.model().Value(3), 7.5f);
    EXPECT_FLOAT_EQ(w.model().Value(0), 0);
    EXPECT_FALSE(Find<QLineEdit>(w, "time_l_0")->isReadOnly());

    // At the end, the last box is the end of day, and the last change's
    // value is also the end of day's.
    bar->setValue(4);
    EXPECT_EQ(Shown(w, "time_l", 8),
              (QStringList{"04:00", "05:00", "06:00", "07:00", "08:00", "09:00", "10:00", "24:00"}));
    EXPECT_TRUE(Find<QLineEdit>(w, "time_l_7")->isReadOnly());
    TypeAndEnter(Find<QLineEdit>(w, "eff_l_6"), "2");
    EXPECT_FLOAT_EQ(w.model().Value(10), 2);
    EXPECT_FLOAT_EQ(w.model().Value(11), 2);
    // A time typed out of order shows in the sort mark and is put right at OK.
    TypeAndEnter(Find<QLineEdit>(w, "time_l_1"), "3:30");
    EXPECT_FLOAT_EQ(w.model().Time(5), 210);
    EXPECT_FALSE(w.model().InOrder());
}

TEST(ScheduleRowGrid, FanRowsHoldOneStateEach) {
    ScriptedUserDialogs ui;
    MapTextTable texts;
    LoadCod(texts, "svenska.cod");
    const auto text = [&](int n) { return texts.Strings(n); };
    ShemaGrupp group;
    const FanLevels levels{2.0f, 1.0f, 0.35f, 0.35f, true};
    ScheduleEditorWindow* w = OpenFanScheduleEditor(group, 1, levels, ui, text, '.', nullptr);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(Find<QLineEdit>(*w, "eff_l_0")->isVisible());
    EXPECT_EQ(Find<QLabel>(*w, "caple_1")->text().toStdString(), texts.Strings(2300));
    auto* full1 = Find<QCheckBox>(*w, "helfart_1");
    auto* half1 = Find<QCheckBox>(*w, "halvfart_1");
    auto* hyg1 = Find<QCheckBox>(*w, "hygien_1");
    ASSERT_TRUE(full1->isVisible());
    EXPECT_TRUE(full1->isChecked());  // 08:00 full speed
    // A click on the ticked box keeps it.
    full1->click();
    EXPECT_TRUE(full1->isChecked());
    EXPECT_FLOAT_EQ(w->model().Value(1), 1);
    // Half speed for 08-18.
    half1->click();
    EXPECT_TRUE(half1->isChecked());
    EXPECT_FALSE(full1->isChecked());
    EXPECT_FALSE(hyg1->isChecked());
    EXPECT_EQ(Column(Find<QTableWidget>(*w, "Lista"), 1)[1].toStdString(), texts.Strings(2300));
    Find<QPushButton>(*w, "OK_knapp")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const Shema* stored = group.FindShema(1, 0, 1, 1);
    ASSERT_NE(stored, nullptr);
    // Day part 08-18 at half speed, 1 l/s m²; the night at the hygiene flow.
    EXPECT_NEAR(stored->Avg(1), 1.0, 1e-5);
    EXPECT_NEAR(stored->Avg(2), 0.35, 1e-5);
}

TEST(ScheduleEditorOptions, TheOffValueIsDrawnOnlyAndTheSmallestTimeShown) {
    ScriptedUserDialogs ui;
    Shema s = TenChanges();
    s.UppTVärde = 15;
    ScheduleEditorWindow w(ScheduleEditModel(s), ui, {});
    w.show();
    w.OpenOptions();
    EXPECT_EQ(Find<QLineEdit>(w, "gridtid")->text(), "15");
    // A load's graph is drawn in values, never as on and off.
    EXPECT_FALSE(Find<QCheckBox>(w, "onoff")->isChecked());
    EXPECT_FALSE(Find<QCheckBox>(w, "onoff")->isEnabled());
    KeyIn(Find<QLineEdit>(w, "offeff"), "1,5");
    EXPECT_FLOAT_EQ(w.model().OffValue(), 1.5f);
    EXPECT_FLOAT_EQ(w.model().Value(0), 0);
    KeyIn(Find<QLineEdit>(w, "gridtid"), "60");
    EXPECT_FLOAT_EQ(w.model().Working().UppTVärde, 15);
    Find<QPushButton>(w, "op_ok")->click();
    EXPECT_EQ(w.model().Working(), [&] { Shema t = s; t.MaxEVärdeAuto = w.model().Working().MaxEVärdeAuto; return t; }());
}

TEST(ScheduleEditorView, TheListViewReducesTheGraphAndTheGraphViewRestoresIt) {
    ScriptedUserDialogs ui;
    ScheduleEditorWindow w(ScheduleEditModel(TenChanges()), ui, {});
    w.show();
    auto* graph = Find<PictureBox>(w, "GrafFolder");
    const QSize large = graph->size();
    auto* list = w.findChild<QAction*>("MNU_Show_List");
    auto* big = w.findChild<QAction*>("MNU_Show_graph");
    ASSERT_TRUE(list && big);
    EXPECT_TRUE(big->isChecked());
    list->trigger();
    EXPECT_TRUE(w.ListView());
    EXPECT_TRUE(list->isChecked());
    EXPECT_FALSE(big->isChecked());
    EXPECT_EQ(graph->size(), QSize(145, 121));
    EXPECT_EQ(graph->pictureSize(), QSize(145, 121));
    EXPECT_TRUE(HasCurve(w));
    EXPECT_TRUE(Find<QTableWidget>(w, "Lista")->isVisible());
    big->trigger();
    EXPECT_FALSE(w.ListView());
    EXPECT_EQ(graph->size(), large);
    EXPECT_EQ(w.model().Working(), TenChanges());  // a view changes nothing
}

TEST(ScheduleEditorView, ARowTypedStraightInReachesTheNightPartLoad) {
    Host host;
    auto w = host.open();
    ScheduleEditorWindow* editor = OpenTenWattDayDarkNight(*w);
    ASSERT_NE(editor, nullptr);
    // Each box emptied and typed key by key (å, ä and ö too), then "store" pressed.
    const auto entry = [&](std::initializer_list<const char*> texts) {
        int i = 0;
        for (const char* t : texts) {
            auto* e = Find<QLineEdit>(*editor, QString("wer5_%1").arg(i++));
            e->setFocus();
            e->selectAll();
            QTest::keyClick(e, Qt::Key_Delete);
            for (QChar c : QString::fromUtf8(t))
                QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        test::Press(*editor, "store");
    };
    auto* box = Find<QLabel>(*editor, "ErrorViewSh");
    // Refused, changing nothing: a row the day does not have, a text that is no number.
    for (auto bad : {std::vector<const char*>{"3", "9", "1200", "4", ""}, {"3", "3", "tjugo", "4", ""},
                     {"3", "3", "1200", "-1", ""}, {"3", "3", "1500", "4", ""}}) {
        box->hide();
        entry({bad[0], bad[1], bad[2], bad[3], bad[4]});
        EXPECT_TRUE(box->isVisible()) << bad[1] << " " << bad[2] << " " << bad[3];
        EXPECT_EQ(editor->model().Ntal(), 2);
    }
    // A third change: 4 W/m² from 20:00 to the end of the day.
    entry({"3", "3", "1200", "4", "Kvällsljus"});
    EXPECT_EQ(editor->model().Ntal(), 3);
    EXPECT_EQ(Column(Find<QTableWidget>(*editor, "Lista"), 0),
              (QStringList{"00:00", "08:00", "18:00", "20:00", "24:00"}));
    EXPECT_EQ(Find<QLineEdit>(*editor, "EffekttypText")->text(), "Kvällsljus");
    Find<QPushButton>(*editor, "OK_knapp")->click();
    Find<QPushButton>(*w, "OK_knapp")->click();
    // Hand calculation: the night part (18-08, 14 h) is lit 4 h at 4 W/m².
    EXPECT_NEAR(host.project.Lv_Load(1, 1, 2, 1, 1), 4.0 * 4 / 14, 1e-4);
    EXPECT_NEAR(host.project.Lv_Load(1, 1, 1, 1, 1), 10.0, 1e-4);
    const Shema* s = host.schedules.FindShema(1, 1, 1, 1);
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->Mat(4, 1), 4);
}


// The point of the diagram at a time and value, in the diagram's pixels.
QPoint At(ScheduleEditorWindow& w, float minutes, float value) {
    return Find<PictureBox>(w, "GrafFolder")->qtSurface().toDevice(minutes, value).toPoint();
}

void Drag(ScheduleEditorWindow& w, QPoint from, QPoint to) {
    auto* graph = Find<PictureBox>(w, "GrafFolder");
    QTest::mousePress(graph, Qt::LeftButton, {}, from);
    QTest::mouseMove(graph, to);
    QTest::mouseRelease(graph, Qt::LeftButton, {}, to);
}

TEST(ScheduleEditorDrag, AStepDraggedMovesItsTimeAndALevelItsValue) {
    Host host;
    auto w = host.open();
    ScheduleEditorWindow* editor = OpenTenWattDayDarkNight(*w);
    ASSERT_NE(editor, nullptr);
    auto* list = Find<QTableWidget>(*editor, "Lista");
    // Hovering shows what a press would take: a step's time, a level's value.
    auto* graph = Find<PictureBox>(*editor, "GrafFolder");
    const auto hover = [&](QPoint p) {
        QMouseEvent e(QEvent::MouseMove, QPointF(p), graph->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(graph, &e);
        return graph->cursor().shape();
    };
    EXPECT_EQ(hover(At(*editor, 1080, 5)), Qt::SizeHorCursor);
    EXPECT_EQ(hover(At(*editor, 700, 10)), Qt::SizeVerCursor);
    EXPECT_EQ(hover(At(*editor, 700, 5)), Qt::ArrowCursor);
    // The 18:00 step to 16:00 (the smallest selectable time is 5 minutes).
    Drag(*editor, At(*editor, 1080, 5), At(*editor, 961, 5));
    EXPECT_EQ(Column(list, 0), (QStringList{"00:00", "08:00", "16:00", "24:00"}));
    EXPECT_EQ(editor->Selected(), 2);
    // A step dragged past the next change stops at it, so the order stays.
    Drag(*editor, At(*editor, 480, 5), At(*editor, 1300, 5));
    EXPECT_FLOAT_EQ(editor->model().Time(1), 960);
    EXPECT_TRUE(editor->model().InOrder());
    // Two changes at one time part in the direction of the drag.
    Drag(*editor, At(*editor, 960, 5), At(*editor, 480, 5));
    EXPECT_EQ(Column(list, 0), (QStringList{"00:00", "08:00", "16:00", "24:00"}));
    EXPECT_EQ(editor->Selected(), 1);
    // The day's level from 10 down to 6 W/m²; a press on neither grips nothing.
    Drag(*editor, At(*editor, 700, 10), At(*editor, 700, 6));
    EXPECT_EQ(Column(list, 1), (QStringList{"0", "6", "0", "0"}));
    const Shema before = editor->model().Working();
    Drag(*editor, At(*editor, 700, 3), At(*editor, 200, 1));
    EXPECT_EQ(editor->model().Working(), before);
    // Midnight's level dragged below 0 stays at 0.
    Drag(*editor, At(*editor, 200, 0), At(*editor, 200, -0.5f));
    EXPECT_FLOAT_EQ(editor->model().Value(0), 0);

    Find<QPushButton>(*editor, "OK_knapp")->click();
    Find<QPushButton>(*w, "OK_knapp")->click();
    // Hand calculation: 8 of the 10 day-part hours (08-18) at 6 W/m².
    EXPECT_NEAR(host.project.Lv_Load(1, 1, 1, 1, 1), 6.0 * 8 / 10, 1e-4);
    EXPECT_NEAR(host.project.Lv_Load(1, 1, 2, 1, 1), 0.0, 1e-4);
}

TEST(ScheduleEditorDrag, AFanLevelLandsOnAState) {
    ScriptedUserDialogs ui;
    ShemaGrupp group;
    ScheduleEditorWindow* w = OpenFanScheduleEditor(group, 1, FanLevels{2.0f, 1.0f, 0.35f, 0.35f, true}, ui, {}, '.', nullptr);
    ASSERT_NE(w, nullptr);
    // Full speed 08-18 pulled to just above half speed: half speed.
    Drag(*w, At(*w, 700, 1), At(*w, 700, 0.6f));
    EXPECT_FLOAT_EQ(w->model().Value(1), 0.5f);
    Drag(*w, At(*w, 700, 0.5f), At(*w, 700, 0.1f));
    EXPECT_FLOAT_EQ(w->model().Value(1), 0);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(ScheduleEditorReadOut, TheSelectedChangeIsReadAndTypedMidnightAndTheEndKeepTheirTimes) {
    Host host;
    auto w = host.open();
    ScheduleEditorWindow* editor = OpenTenWattDayDarkNight(*w);
    ASSERT_NE(editor, nullptr);
    auto* list = Find<QTableWidget>(*editor, "Lista");
    const auto click = [&](int row, int column) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(row, column)).center());
    };
    auto* from = Find<QLineEdit>(*editor, "twv_0");
    auto* to = Find<QLineEdit>(*editor, "twv_1");
    auto* time = Find<QLineEdit>(*editor, "twv_3");
    auto* value = Find<QLineEdit>(*editor, "twv_2");
    click(1, 0);
    EXPECT_EQ(editor->Selected(), 1);
    EXPECT_EQ((QStringList{from->text(), to->text(), time->text(), value->text()}),
              (QStringList{"08:00", "18:00", "08:00", "10"}));
    EXPECT_FALSE(time->isReadOnly());
    KeyIn(time, "7:00");
    KeyIn(value, "8");
    EXPECT_EQ(Column(list, 0), (QStringList{"00:00", "07:00", "18:00", "24:00"}));
    EXPECT_EQ(Column(list, 1), (QStringList{"0", "8", "0", "0"}));
    EXPECT_EQ(time->text(), "7:00");  // what is typed stays as typed
    // Midnight and the end of day: their times cannot be typed; a value
    // sets the start and the end of the day together.
    for (int row : {3, 0}) {
        click(row, 0);
        EXPECT_TRUE(time->isReadOnly()) << row;
        EXPECT_EQ(time->text(), row == 0 ? "00:00" : "24:00");
    }
    KeyIn(value, "1");
    EXPECT_EQ(Column(list, 0), (QStringList{"00:00", "07:00", "18:00", "24:00"}));
    EXPECT_EQ(Column(list, 1), (QStringList{"1", "8", "0", "1"}));
    // A value of the list opens for typing at a click; Return ends the
    // typing, not the editor.
    click(2, 1);
    auto* cell = list->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(cell, nullptr);
    cell->selectAll();
    QTest::keyClicks(cell, "1");
    QTest::keyClick(cell, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(Column(list, 1), (QStringList{"1", "8", "1", "1"}));

    Find<QPushButton>(*editor, "OK_knapp")->click();
    Find<QPushButton>(*w, "OK_knapp")->click();
    // Hand calculation: day part 08-18 all at 8; night part 18-08 (14 h):
    // 7 h at 1 (00-07), 1 h at 8 (07-08), 6 h at 1 (18-24).
    EXPECT_NEAR(host.project.Lv_Load(1, 1, 1, 1, 1), 8.0, 1e-4);
    EXPECT_NEAR(host.project.Lv_Load(1, 1, 2, 1, 1), (7 * 1.0 + 8 + 6 * 1.0) / 14, 1e-4);
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

using test::Find;
using test::KeyIn;

QString Swedish(Host& host, int n) { return QString::fromStdString(host.texts.Strings(n)); }

// A press on a line of the remove panel's list.
void ClickLine(QListWidget* list, int line) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(line)).center());
}

TEST(ScheduleEditorRemovePanel, TheChosenChangeGoesAndMidnightCannotBeChosen) {
    Host host;
    auto w = host.open();
    ScheduleEditorWindow* editor = OpenTenWattDayDarkNight(*w);
    ASSERT_NE(editor, nullptr);
    auto* list = Find<QTableWidget>(*editor, "Lista");
    auto* open = Find<QPushButton>(*editor, "Rem_po");
    auto* panel = Find<QFrame>(*editor, "RPo");
    auto* lines = Find<QListWidget>(*editor, "RPo_List");
    auto* ok = Find<QPushButton>(*editor, "RPo_Ok");
    EXPECT_EQ(open->text(), QString("Ta bort en förändring"));

    open->click();
    ASSERT_TRUE(panel->isVisible());
    const QChar sign = QChar(editor->model().DecimalSign());
    ASSERT_EQ(lines->count(), 3);
    EXPECT_EQ(lines->item(0)->text(), QString("Vid midnatt: 0") + sign + "00");
    EXPECT_EQ(lines->item(1)->text(), QString("Kl 08:00 värde 10") + sign + "00");
    EXPECT_EQ(lines->item(2)->text(), QString("Kl 18:00 värde 00") + sign + "00");
    EXPECT_FALSE(ok->isEnabled());
    ClickLine(lines, 0);  // the value after midnight stays
    EXPECT_FALSE(ok->isEnabled());
    ClickLine(lines, 2);
    EXPECT_TRUE(ok->isEnabled());
    // Avbryt keeps the day.
    Find<QPushButton>(*editor, "RPo_Cancel")->click();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(Column(list, 0), (QStringList{"00:00", "08:00", "18:00", "24:00"}));

    // The 18:00 change removed: the lighting stays on to the end of the day.
    open->click();
    ClickLine(lines, 2);
    ok->click();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(Column(list, 0), (QStringList{"00:00", "08:00", "24:00"}));
    EXPECT_EQ(Column(list, 1), (QStringList{"0", "10", "0"}));
    // A double click removes too; with no change left there is nothing to remove.
    open->click();
    ASSERT_EQ(lines->count(), 2);
    const QRect first = lines->visualItemRect(lines->item(1));
    QTest::mouseClick(lines->viewport(), Qt::LeftButton, {}, first.center());
    QTest::mouseDClick(lines->viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(editor->model().Ntal(), 0);
    EXPECT_FALSE(open->isEnabled());
    // The editor's Avbryt drops every removal: the typed day and night values stay.
    Find<QPushButton>(*editor, "cancel_knapp")->click();
    Find<QPushButton>(*w, "OK_knapp")->click();
    EXPECT_NEAR(host.project.Lv_Load(1, 1, 1, 1, 1), 10.0, 1e-4);
    EXPECT_NEAR(host.project.Lv_Load(1, 1, 2, 1, 1), 0.0, 1e-4);
}

TEST(ScheduleEditorModes, RemoveTakesABreakPointAndAddPutsOneWhereTheDiagramIsClicked) {
    Host host;
    auto w = host.open();
    ScheduleEditorWindow* editor = OpenTenWattDayDarkNight(*w);
    ASSERT_NE(editor, nullptr);
    auto* list = Find<QTableWidget>(*editor, "Lista");
    auto* label = Find<QLabel>(*editor, "Graph_mode");
    auto* graph = Find<PictureBox>(*editor, "GrafFolder");
    const auto red = [](QPushButton* b) { return b->styleSheet().contains("255, 0, 0"); };
    auto* normal = Find<QPushButton>(*editor, "Mode_0");
    auto* add = Find<QPushButton>(*editor, "Mode_1");
    auto* remove = Find<QPushButton>(*editor, "Mode_2");
    EXPECT_TRUE(red(normal));
    EXPECT_FALSE(label->isVisible());  // the graph view says nothing in the normal mode

    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_TRUE(red(remove));
    EXPECT_FALSE(red(normal));
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->text(), Swedish(host, 2319));
    // A click beside the steps takes nothing; on the 18:00 step it takes that change.
    QTest::mouseClick(graph, Qt::LeftButton, {}, At(*editor, 700, 5));
    EXPECT_EQ(editor->model().Ntal(), 2);
    QTest::mouseClick(graph, Qt::LeftButton, {}, At(*editor, 1080, 5));
    EXPECT_EQ(Column(list, 0), (QStringList{"00:00", "08:00", "24:00"}));

    QTest::mouseClick(add, Qt::LeftButton);
    EXPECT_TRUE(red(add));
    EXPECT_EQ(label->text(), Swedish(host, 2320));
    // 20:00 at 4 W/m², on the 5-minute times and the tenths of the scale.
    QTest::mouseClick(graph, Qt::LeftButton, {}, At(*editor, 1201, 4.02f));
    EXPECT_EQ(Column(list, 0), (QStringList{"00:00", "08:00", "20:00", "24:00"}));
    EXPECT_EQ(Column(list, 1), (QStringList{"0", "10", "4", "0"}));

    QTest::mouseClick(normal, Qt::LeftButton);
    EXPECT_EQ(label->text(), Swedish(host, 468));
    EXPECT_FALSE(label->isVisible());
    Find<QPushButton>(*editor, "OK_knapp")->click();
    Find<QPushButton>(*w, "OK_knapp")->click();
    // Hand calculation: the day part 08-18 at 10 W/m²; the night part 18-20
    // at 10 and 20-24 at 4, over its 14 hours.
    EXPECT_NEAR(host.project.Lv_Load(1, 1, 1, 1, 1), 10.0, 1e-4);
    EXPECT_NEAR(host.project.Lv_Load(1, 1, 2, 1, 1), (2 * 10.0 + 4 * 4.0) / 14, 1e-4);
}

}  // namespace
}  // namespace kd7
