// The schedule editor's side frames, offscreen, opened from the room-type
// internal-heat editor: templates stored and loaded, a stored schedule
// picked, a pattern inserted, the scale tool and the length buttons, and
// OK of the editor carrying them into the room type's schedules.
#include "model/loads/gui/roomtype/RoomTypeLoadWindow.h"
#include "settings/language/Language.h"
#include "settings/gui/ScheduleEditorWindow.h"

#include "../../../settings/SettingsFixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <RoomLoadHost.h>
#include <WindowHands.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace kd7 {
namespace {

using test::Find;
using test::KeyIn;
using test::LoadCod;

void Menu(QWidget& w, const char* action) {
    auto* a = w.findChild<QAction*>(action);
    ASSERT_NE(a, nullptr) << action;
    ASSERT_TRUE(a->isEnabled()) << action;
    a->trigger();
}

// The window shown as soon as it is made.
struct Host : test::RoomLoadHost {
    Host() {
        showOnOpen = true;
        schedules.G_Antal = 0;
    }
};

ScheduleEditorWindow* OpenSchedule(RoomTypeLoadWindow& w, const char* button) {
    Find<QPushButton>(w, button)->click();
    auto* editor = w.findChild<ScheduleEditorWindow*>("ScheduleEditorWindow");
    EXPECT_NE(editor, nullptr);
    return editor;
}

void Close(QWidget& editor, const char* button) {
    Find<QPushButton>(editor, button)->click();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList Times(ScheduleEditorWindow& e) {
    auto* list = Find<QTableWidget>(e, "Lista");
    QStringList out;
    for (int i = 0; i < list->rowCount(); ++i) out << list->item(i, 0)->text();
    return out;
}

QStringList Values(ScheduleEditorWindow& e) {
    auto* list = Find<QTableWidget>(e, "Lista");
    QStringList out;
    for (int i = 0; i < list->rowCount(); ++i) out << list->item(i, 1)->text();
    return out;
}

}  // namespace

TEST(ScheduleSideFrames, APatternStoredAsTemplateIsLoadedIntoWinter) {
    Host host;
    auto w = host.open();
    KeyIn(Find<QLineEdit>(*w, "bvarde_0"), "1");
    KeyIn(Find<QLineEdit>(*w, "bvarde_1"), "0");
    Find<QCheckBox>(*w, "vbel_0")->click();  // summer and winter apart
    KeyIn(Find<QLineEdit>(*w, "bvarde_2"), "1");
    KeyIn(Find<QLineEdit>(*w, "bvarde_3"), "0");

    ScheduleEditorWindow* e = OpenSchedule(*w, "tid_0");
    ASSERT_NE(e, nullptr);
    // Templates need a template: load, store over and delete start disabled.
    for (const char* a : {"MNU_Arch_Loa_Mall", "MNU_Arch_Sto_Mall", "MNU_Arch_Del"})
        EXPECT_FALSE(e->findChild<QAction*>(a)->isEnabled()) << a;

    // The design pattern: 4 sequences from 8:00, 45 minutes at 1, 15 at 0.
    Menu(*e, "MNU_tools_insert");
    auto* frame = Find<QWidget>(*e, "monster");
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(Find<QWidget>(*e, "monstergraf")->isVisible());
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(e->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/SchedulePatternFrame.png"));
    // Equal parts: no preview, "INGET MÖNSTER" shows.
    KeyIn(Find<QLineEdit>(*e, "Eff_1"), "1");
    EXPECT_FALSE(Find<QWidget>(*e, "monstergraf")->isVisible());
    KeyIn(Find<QLineEdit>(*e, "Eff_1"), "0");
    EXPECT_TRUE(Find<QWidget>(*e, "monstergraf")->isVisible());
    Find<QPushButton>(*e, "m_ok")->click();
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(Times(*e), (QStringList{"00:00", "08:00", "08:45", "09:00", "09:45", "10:00", "10:45", "11:00",
                                      "11:45", "18:00", "24:00"}));

    // Stored as a new template under a typed name.
    Menu(*e, "MNU_Arch_Sto_Mall_new");
    EXPECT_TRUE(Find<QWidget>(*e, "Arkiv")->isVisible());
    KeyIn(Find<QLineEdit>(*e, "EffekttypText"), "Fyra pass");
    Find<QPushButton>(*e, "Arkiv_ok")->click();
    EXPECT_FALSE(Find<QWidget>(*e, "Arkiv")->isVisible());
    EXPECT_TRUE(e->findChild<QAction*>("MNU_Arch_Loa_Mall")->isEnabled());
    Close(*e, "OK_knapp");

    // Winter: the template loaded, its name added in brackets.
    e = OpenSchedule(*w, "tid_1");
    ASSERT_NE(e, nullptr);
    Menu(*e, "MNU_Arch_Loa_Mall");
    auto* list = Find<QListWidget>(*e, "Effekttyp");
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "Fyra pass");
    EXPECT_FALSE(Find<QPushButton>(*e, "Arkiv_ok")->isEnabled());
    list->setCurrentRow(0);
    EXPECT_EQ(Find<QLabel>(*e, "mall_nr")->text(), "1");
    const QString before = Find<QLineEdit>(*e, "Namn")->text();
    Find<QPushButton>(*e, "Arkiv_ok")->click();
    EXPECT_EQ(Find<QLineEdit>(*e, "Namn")->text(), before + " (Fyra pass)");
    EXPECT_EQ(Times(*e).size(), 11);
    Close(*e, "OK_knapp");
    Find<QPushButton>(*w, "OK_knapp")->click();

    // Both seasons on 4 x 45 minutes of the day part's ten hours.
    for (int season : {1, 2}) {
        const Shema* s = host.schedules.FindShema(1, 1, season, 1);
        ASSERT_NE(s, nullptr) << season;
        EXPECT_EQ(s->Ntal, 9) << season;
        EXPECT_NEAR(s->Avg(1), 4 * 45.0 / 600, 1e-5) << season;
    }
    ASSERT_EQ(host.schedules.G_Antal, 1);
    EXPECT_EQ(host.schedules.GShema(1).Namn, "Fyra pass");
}

TEST(ScheduleSideFrames, CancelOfTheEditorKeepsTemplatesAndDeleteAsks) {
    Host host;
    Shema t;
    t.Namn = "Kvar";
    host.schedules.G_Antal = 1;
    host.schedules.GShema(1, std::make_shared<Shema>(t));
    auto w = host.open();
    ScheduleEditorWindow* e = OpenSchedule(*w, "tid_0");
    ASSERT_NE(e, nullptr);
    Menu(*e, "MNU_Arch_Del");
    Find<QListWidget>(*e, "Effekttyp")->setCurrentRow(0);
    // No: nothing changes and the frame stays open.
    host.ui.scriptAnswer(AnswerNo);
    Find<QPushButton>(*e, "Arkiv_ok")->click();
    EXPECT_TRUE(Find<QWidget>(*e, "Arkiv")->isVisible());
    EXPECT_TRUE(Find<QPushButton>(*e, "Arkiv_ok")->isEnabled());
    host.ui.scriptAnswer(AnswerYes);
    Find<QPushButton>(*e, "Arkiv_ok")->click();
    EXPECT_FALSE(Find<QWidget>(*e, "Arkiv")->isVisible());
    for (const char* a : {"MNU_Arch_Loa_Mall", "MNU_Arch_Sto_Mall", "MNU_Arch_Del"})
        EXPECT_FALSE(e->findChild<QAction*>(a)->isEnabled()) << a;
    Close(*e, "cancel_knapp");
    Find<QPushButton>(*w, "OK_knapp")->click();
    ASSERT_EQ(host.schedules.G_Antal, 1);
    EXPECT_EQ(host.schedules.GShema(1).Namn, "Kvar");
}

TEST(ScheduleSideFrames, PickerScaleLengthAndTemplateFiles) {
    Host host;
    auto w = host.open();
    KeyIn(Find<QLineEdit>(*w, "bvarde_0"), "2");
    KeyIn(Find<QLineEdit>(*w, "bvarde_1"), "0");
    KeyIn(Find<QLineEdit>(*w, "pvarde_0"), "4");
    KeyIn(Find<QLineEdit>(*w, "pvarde_1"), "0");

    // A persons' schedule off at 12:00, stored.
    ScheduleEditorWindow* e = OpenSchedule(*w, "tid_2");
    ASSERT_NE(e, nullptr);
    KeyIn(Find<QLineEdit>(*e, "Tid"), "12");
    KeyIn(Find<QLineEdit>(*e, "Varde"), "0");
    Find<QPushButton>(*e, "LaggTill")->click();
    Close(*e, "OK_knapp");

    // Lighting picks it: one room type, so no room frame.
    e = OpenSchedule(*w, "tid_0");
    ASSERT_NE(e, nullptr);
    Menu(*e, "MNU_Arch_Loa_lok");
    EXPECT_TRUE(Find<QWidget>(*e, "FR")->isVisible());
    EXPECT_FALSE(Find<QWidget>(*e, "Framerum")->isVisible());
    EXPECT_FALSE(Find<QPushButton>(*e, "fr_ok")->isEnabled());  // lighting has none stored
    EXPECT_TRUE(Find<QWidget>(*e, "Fr_no_gr")->isVisible());
    Find<QRadioButton>(*e, "FrType_2")->click();
    EXPECT_TRUE(Find<QPushButton>(*e, "fr_ok")->isEnabled());
    Find<QPushButton>(*e, "fr_ok")->click();
    EXPECT_EQ(Times(*e), (QStringList{"00:00", "08:00", "12:00", "18:00", "24:00"}));
    EXPECT_EQ(Values(*e), (QStringList{"0", "4", "0", "0", "0"}));

    // Scale 0 .. 4 onto 1 .. 3.
    Menu(*e, "MNU_tools_scal");
    EXPECT_EQ(Find<QLineEdit>(*e, "scalMaxAkt_0")->text(), "4,000");
    EXPECT_EQ(Find<QLineEdit>(*e, "scalMinAkt")->text(), "0,000");
    KeyIn(Find<QLineEdit>(*e, "scalMaxNew_0"), "0");
    KeyIn(Find<QLineEdit>(*e, "scalMinNew"), "0");
    Find<QPushButton>(*e, "scal_ok")->click();
    EXPECT_TRUE(Find<QWidget>(*e, "scal")->isVisible());  // both 0 refused
    EXPECT_EQ(Find<QLabel>(*e, "ErrorViewSh")->text(), "FÅR EJ BÅDA VARA NOLL");
    KeyIn(Find<QLineEdit>(*e, "scalMaxNew_0"), "3");
    KeyIn(Find<QLineEdit>(*e, "scalMinNew"), "1");
    Find<QPushButton>(*e, "scal_ok")->click();
    EXPECT_FALSE(Find<QWidget>(*e, "scal")->isVisible());
    EXPECT_EQ(Values(*e), (QStringList{"1", "3", "1", "1", "1"}));

    // Lengthen by one change: 30 minutes after the last, its value + 1; shorten back.
    test::Press(*e, "Add_l");
    EXPECT_EQ(Times(*e), (QStringList{"00:00", "08:00", "12:00", "18:00", "18:30", "24:00"}));
    EXPECT_EQ(Values(*e).at(4), "2");
    test::Press(*e, "Sub_l");
    EXPECT_EQ(Times(*e).size(), 5);
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(e->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/ScheduleListView.png"));

    // A value typed into the list: the last change's carries the end of day.
    auto* table = Find<QTableWidget>(*e, "Lista");
    EXPECT_FALSE(table->item(4, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(table->item(2, 0)->flags() & Qt::ItemIsEditable);
    table->item(3, 1)->setText("2");
    QApplication::processEvents();
    EXPECT_EQ(Values(*e), (QStringList{"1", "3", "1", "2", "2"}));
    table->item(3, 1)->setText("1");
    QApplication::processEvents();
    // The read-out value: start and end of the day together.
    KeyIn(Find<QLineEdit>(*e, "twv_2"), "1,5");
    EXPECT_EQ(Values(*e), (QStringList{"1,50", "3", "1", "1", "1,50"}));
    KeyIn(Find<QLineEdit>(*e, "twv_2"), "1");

    // Options: typing a maximum unticks the automatic scale; Cancel keeps
    // what the box's own click stored.
    Menu(*e, "MNU_Options_op");
    Find<QCheckBox>(*e, "MaxVAuto")->click();
    EXPECT_EQ(e->model().Working().MaxEVärdeAuto, 1);
    Find<QPushButton>(*e, "op_cancel")->click();
    EXPECT_EQ(e->model().Working().MaxEVärdeAuto, 1);
    EXPECT_FALSE(Find<QWidget>(*e, "Op")->isVisible());
    Menu(*e, "MNU_Options_op");
    Find<QCheckBox>(*e, "MaxVAuto")->setChecked(true);
    KeyIn(Find<QLineEdit>(*e, "maxv"), "7");
    EXPECT_FALSE(Find<QCheckBox>(*e, "MaxVAuto")->isChecked());
    Find<QPushButton>(*e, "op_ok")->click();
    EXPECT_FLOAT_EQ(e->model().Working().MaxEVärde, 7);

    // A template file out and in; a refused file leaves the schedule.
    const auto dir = std::filesystem::temp_directory_path() / "kd7_side_frames";
    std::filesystem::create_directories(dir);
    host.ui.scriptText((dir / "dag").string());
    Menu(*e, "MNU_Arch_Stoa_Mall_file");
    ASSERT_TRUE(std::filesystem::exists(dir / "dag.bsm"));
    const auto stored = std::filesystem::file_size(dir / "dag.bsm");
    // Storing over it asks first; No keeps the file.
    test::Press(*e, "Add_l");
    host.ui.scriptText((dir / "dag.bsm").string());
    host.ui.scriptAnswer(AnswerNo);
    Menu(*e, "MNU_Arch_Stoa_Mall_file");
    EXPECT_EQ(std::filesystem::file_size(dir / "dag.bsm"), stored);
    test::Press(*e, "Sub_l");
    test::Press(*e, "Sub_l");
    test::Press(*e, "Sub_l");
    EXPECT_EQ(Times(*e).size(), 3);
    {
        std::ofstream bad(dir / "bad.bsm", std::ios::binary);
        bad.write("\0\0\x64\0", 4);  // empty name, count 100
    }
    host.ui.scriptText((dir / "bad.bsm").string());
    Menu(*e, "MNU_Arch_Loa_Mall_file");
    EXPECT_EQ(Times(*e).size(), 3);
    EXPECT_TRUE(Find<QLabel>(*e, "ErrorViewSh")->isVisible());
    host.ui.scriptText((dir / "dag.bsm").string());
    Menu(*e, "MNU_Arch_Loa_Mall_file");
    EXPECT_EQ(Values(*e), (QStringList{"1", "3", "1", "1", "1"}));
    EXPECT_EQ(e->templateFolder, dir);
    Close(*e, "cancel_knapp");
    std::filesystem::remove_all(dir);
}

}  // namespace kd7
