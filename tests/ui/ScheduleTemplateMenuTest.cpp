// The schedule editor's side frames as the user reaches them: "Byggnad" ->
// internal heat -> "Använd och editera schema", then the editor's template
// and tools menus. A pattern inserted into the summer lighting, stored as a
// template and copied into winter from the stored schedules, OK in both
// editors: the yearly lighting energy follows the hours by hand. Cancel
// keeps nothing.
#include "model/loads/gui/roomtype/RoomTypeLoadWindow.h"
#include "model/supply/gui/EnergiTillforsel_2.h"
#include "model/ventilation/gui/system/SystemEditorWindow.h"
#include "model/ventilation/gui/system/SystemTypeWindow.h"
#include "platform/UserDialogs.h"
#include "settings/folders/Adress.h"
#include "settings/ProgramSettings.h"
#include "settings/gui/ScheduleEditorWindow.h"
#include "settings/gui/ScheduleListWindow.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <DesktopFixture.h>
#include <WindowHands.h>
#include <QuietSession.h>
#include <TempDir.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

using test::Press;

void Type(QWidget& w, const char* box, const char* text) {
    auto* e = w.findChild<QLineEdit*>(box);
    ASSERT_NE(e, nullptr) << box;
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
}

void Menu(QWidget& w, const char* action) {
    auto* a = w.findChild<QAction*>(action);
    ASSERT_NE(a, nullptr) << action;
    ASSERT_TRUE(a->isEnabled()) << action;
    a->trigger();
}

struct ScheduleTemplateMenu : test::DwellingDesktop {
    RoomTypeLoadWindow* openLoads() {
        window->item("MNUBuilding_user")->trigger();
        auto* w = qobject_cast<RoomTypeLoadWindow*>(window->programWindow("user"));
        EXPECT_NE(w, nullptr);
        return w;
    }
    ScheduleEditorWindow* openSchedule(RoomTypeLoadWindow& w, const char* button) {
        w.findChild<QPushButton*>(button)->click();
        auto* s = w.findChild<ScheduleEditorWindow*>("ScheduleEditorWindow");
        EXPECT_NE(s, nullptr);
        return s;
    }
    // The climate-control menu's constant-air-volume system editor with its
    // fan schedule open; a member left null says where the way stopped.
    struct FanSchedule {
        SystemTypeWindow* type = nullptr;
        SystemEditorWindow* editor = nullptr;
        ScheduleEditorWindow* schedule = nullptr;
        bool open() const { return type && editor && schedule; }
    };
    FanSchedule openFanSchedule() {
        FanSchedule f;
        window->item("MNUVkv")->trigger();
        f.type = qobject_cast<SystemTypeWindow*>(window->programWindow("V_VAL_I"));
        if (!f.type) return f;
        Press(*f.type, "SYSTEMVAL_1");
        Press(*f.type, "WorkMode_0");
        f.editor = f.type->systemEditor();
        if (!f.editor) return f;
        Press(*f.editor, "EditSh");
        f.schedule = f.editor->findChild<ScheduleEditorWindow*>("ScheduleEditorWindow");
        return f;
    }
    static void close(QWidget& w, const char* button) {
        w.findChild<QPushButton*>(button)->click();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    double lighting() const {
        const CalculationSummary s = test::SummaryOf(session->project(), "lighting");
        const SummaryFigure* f = s.Find("balance_items", "lighting");
        return f ? f->value : -1e9;
    }
    // Four 45-minute periods at 8 W/m² from 08:00, 15 minutes off between.
    static void insertPattern(ScheduleEditorWindow& s) {
        Menu(s, "MNU_tools_insert");
        Type(s, "Eff_0", "8");
        Type(s, "Eff_1", "0");
        Press(s, "m_ok");
    }
};

TEST_F(ScheduleTemplateMenu, APatternAsTemplateAndAPickedScheduleChangeTheLighting) {
    // Lighting 8 W/m² in the day part (08-18), none at night, all year.
    RoomTypeLoadWindow* w = openLoads();
    ASSERT_NE(w, nullptr);
    Type(*w, "bvarde_0", "8");
    Type(*w, "bvarde_1", "0");
    Type(*w, "bvarde_2", "8");
    Type(*w, "bvarde_3", "0");
    close(*w, "OK_knapp");
    const double tenHours = lighting();
    // Hand calculation: 8 W/m² x 10 h x 365 days = 29.2 kWh/m².
    ASSERT_NEAR(tenHours, 8.0 * 10 * 365 / 1000, 0.3);
    const fs::path file = tmp.path() / "lampor.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    const std::string saved = test::FileBytes(file);
    const int templates = session->services().settings.GS().G_Antal;  // "Day" and "Night"

    // A pattern and a template, then Cancel of the schedule editor: the
    // room-type editor's OK writes the same project.
    w = openLoads();
    ASSERT_NE(w, nullptr);
    ScheduleEditorWindow* s = openSchedule(*w, "tid_0");
    ASSERT_NE(s, nullptr);
    insertPattern(*s);
    Menu(*s, "MNU_Arch_Sto_Mall_new");
    Type(*s, "EffekttypText", "Fyra pass");
    Press(*s, "Arkiv_ok");
    close(*s, "cancel_knapp");
    close(*w, "OK_knapp");
    ASSERT_TRUE(session->SaveAsFile(file));
    EXPECT_EQ(test::FileBytes(file), saved);
    EXPECT_EQ(session->services().settings.GS().G_Antal, templates);
    EXPECT_NEAR(lighting(), tenHours, 1e-9);

    // A template file starts in the schedule folder of the named
    // directories, which keeps the folder chosen.
    const AdressSpecPtr& folder = session->services().settings.Adress().Schedule();
    ASSERT_NE(folder, nullptr);
    fs::create_directories(tmp.path() / "mallar");
    w = openLoads();
    ASSERT_NE(w, nullptr);
    s = openSchedule(*w, "tid_0");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->templateFolder, fs::path(folder->Dir));
    ui.scriptText((tmp.path() / "mallar" / "dag.bsm").string());
    Menu(*s, "MNU_Arch_Stoa_Mall_file");
    EXPECT_TRUE(fs::exists(tmp.path() / "mallar" / "dag.bsm"));
    EXPECT_EQ(fs::path(folder->Dir), tmp.path() / "mallar");
    close(*s, "cancel_knapp");
    close(*w, "cancel_knapp");

    // Summer and winter apart; the pattern in summer, kept as a template.
    w = openLoads();
    ASSERT_NE(w, nullptr);
    Press(*w, "vbel_0");
    s = openSchedule(*w, "tid_0");
    ASSERT_NE(s, nullptr);
    insertPattern(*s);
    EXPECT_EQ(s->findChild<QTableWidget*>("Lista")->rowCount(), 11);
    Menu(*s, "MNU_Arch_Sto_Mall_new");
    Type(*s, "EffekttypText", "Fyra pass");
    Press(*s, "Arkiv_ok");
    close(*s, "OK_knapp");
    // Winter copies the stored summer schedule through the picker.
    s = openSchedule(*w, "tid_1");
    ASSERT_NE(s, nullptr);
    Menu(*s, "MNU_Arch_Loa_lok");
    Press(*s, "FrType_1");
    Press(*s, "Frar_1");
    Press(*s, "fr_ok");
    EXPECT_EQ(s->findChild<QTableWidget*>("Lista")->rowCount(), 11);
    close(*s, "OK_knapp");
    close(*w, "OK_knapp");

    // 3 of the 10 day-part hours lit: 8 W/m² x 3 h x 365 = 8.76 kWh/m²,
    // 8 x 7 x 365 / 1000 = 20.44 less than before.
    EXPECT_NEAR(lighting(), 8.0 * 3 * 365 / 1000, 0.1);
    EXPECT_NEAR(tenHours - lighting(), 8.0 * 7 * 365 / 1000, 0.1);
    ShemaGrupp& group = session->services().settings.GS();
    ASSERT_EQ(group.G_Antal, templates + 1);
    EXPECT_EQ(group.GShema(templates + 1).Namn, "Fyra pass");
    ASSERT_TRUE(session->SaveAsFile(file));
    EXPECT_NE(test::FileBytes(file), saved);
}

TEST_F(ScheduleTemplateMenu, ATemplateStoredFromTheFanScheduleReachesTheProgramsTemplates) {
    const int templates = session->services().settings.GS().G_Antal;
    const FanSchedule f = openFanSchedule();
    ASSERT_TRUE(f.open());
    auto [w, e, s] = f;
    // Fan states cannot be rescaled.
    EXPECT_FALSE(s->findChild<QAction*>("MNU_tools_scal")->isEnabled());
    Menu(*s, "MNU_Arch_Sto_Mall_new");
    Type(*s, "EffekttypText", "Fans by day");
    Press(*s, "Arkiv_ok");
    Press(*s, "OK_knapp");
    Press(*e, "ok");
    Press(*w, "ok");
    ShemaGrupp& group = session->services().settings.GS();
    ASSERT_EQ(group.G_Antal, templates + 1);
    EXPECT_EQ(group.GShema(templates + 1).Namn, "Fans by day");
    EXPECT_TRUE(group.GShema(templates + 1).Vag);
}

// Every other way to the editor starts template files in the same schedule
// folder: the fan schedule, the schedule list's "Show" and a heat unit's
// day pattern.
TEST_F(ScheduleTemplateMenu, EveryWayToTheEditorStartsTemplatesInTheScheduleFolder) {
    const AdressSpecPtr& folder = session->services().settings.Adress().Schedule();
    ASSERT_NE(folder, nullptr);
    folder->Dir = (tmp.path() / "scheman").string();

    const FanSchedule f = openFanSchedule();
    ASSERT_TRUE(f.open());
    auto [v, e, s] = f;
    EXPECT_EQ(s->templateFolder, tmp.path() / "scheman");
    // A file chosen elsewhere moves the folder along.
    fs::create_directories(tmp.path() / "fläktar");
    ui.scriptText((tmp.path() / "fläktar" / "dag.bsm").string());
    Menu(*s, "MNU_Arch_Stoa_Mall_file");
    EXPECT_EQ(fs::path(folder->Dir), tmp.path() / "fläktar");
    Press(*s, "cancel_knapp");
    Press(*e, "Cancel");
    Press(*v, "Cancel");
    QApplication::processEvents();

    ShemaGruppMessages msg{ui, {}};
    session->services().settings.GS().LShema(1, 1, 1, 1, msg).Namn = "lighting";
    window->item("MnuSchema")->trigger();
    auto* l = qobject_cast<ScheduleListWindow*>(window->programWindow("Schema_Viewer"));
    ASSERT_NE(l, nullptr);
    ASSERT_GT(l->list()->count(), 0);
    l->list()->setCurrentRow(0);
    l->button("Show")->click();
    ASSERT_NE(l->editor(), nullptr);
    EXPECT_EQ(l->editor()->templateFolder, tmp.path() / "fläktar");
    close(*l->editor(), "cancel_knapp");
    l->button("Cancel")->click();
    QApplication::processEvents();

    window->item("MNU_HeatGeneration")->trigger();
    auto* h = qobject_cast<EnergiTillforsel_2*>(window->programWindow("EnergiTillforsel_2"));
    ASSERT_NE(h, nullptr);
    auto* b = h->findChild<QPushButton*>("HeatUnitPattern");
    ASSERT_NE(b, nullptr);
    b->click();
    QApplication::processEvents();
    s = h->findChild<ScheduleEditorWindow*>("ScheduleEditorWindow");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->templateFolder, tmp.path() / "fläktar");
    close(*s, "cancel_knapp");
}

}  // namespace
}  // namespace kd7
