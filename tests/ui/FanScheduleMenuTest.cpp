// The fan schedule of the climate-control system as the user reaches it:
// "Ventilation", "Ändra Parametrar i systemet", "Schema...". The schedule
// editor's OK keeps the schedule with the dialogs; their OK writes it into
// the program's schedules and recalculates. Cancel anywhere keeps nothing.
#include "UnitSpellings.h"
#include "model/ventilation/gui/system/FanScheduleDraft.h"
#include "model/ventilation/gui/system/SystemEditorWindow.h"
#include "model/ventilation/gui/system/SystemTypeWindow.h"
#include "platform/UserDialogs.h"
#include "settings/ProgramSettings.h"
#include "settings/gui/ScheduleEditorWindow.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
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

struct FanScheduleMenu : test::DwellingDesktop {

    SystemTypeWindow* open() {
        window->item("MNUVkv")->trigger();
        auto* w = qobject_cast<SystemTypeWindow*>(window->programWindow("V_VAL_I"));
        EXPECT_NE(w, nullptr);
        return w;
    }
    // The system editor and, from its "Schema..." button, the schedule editor.
    ScheduleEditorWindow* openSchedule(SystemTypeWindow& w) {
        Press(w, "WorkMode_0");
        SystemEditorWindow* e = w.systemEditor();
        EXPECT_NE(e, nullptr);
        if (!e) return nullptr;
        Press(*e, "EditSh");
        auto* s = e->findChild<ScheduleEditorWindow*>("ScheduleEditorWindow");
        EXPECT_NE(s, nullptr);
        if (s) {
            EXPECT_TRUE(s->isVisible());
        }
        return s;
    }
    double fans() const {
        const CalculationSummary s = test::SummaryOf(session->project(), "fans");
        const SummaryFigure* f = s.Find("balance_items", "fans");
        return f ? f->value : -1e9;
    }
};

// Adds a change at `time` in fan state `state` (its place in the list).
void AddState(ScheduleEditorWindow& s, const char* time, int state) {
    s.findChild<QLineEdit*>("Tid")->setText(time);
    auto* states = s.findChild<QComboBox*>("FanState");
    ASSERT_TRUE(states->isVisible());
    states->setCurrentIndex(state);
    Press(s, "LaggTill");
}

void RemoveRow(ScheduleEditorWindow& s, int row) {
    s.findChild<QTableWidget*>("Lista")->setCurrentCell(row, 0);
    Press(s, "TaBort");
}

TEST_F(FanScheduleMenu, FansOffAtNightLowerTheFanElectricityAndCancelKeepsNothing) {
    KD7module& p = session->project();
    // A constant-air-volume system with its standard values, its design
    // flow 4 l/s m² as typed (not following the cooling need) and its lowest
    // flow at the design flow: the fans run 4 l/s m² all year.
    SystemTypeWindow* w = open();
    ASSERT_NE(w, nullptr);
    Press(*w, "SYSTEMVAL_1");
    Press(*w, "WorkMode_0");
    SystemEditorWindow* e = w->systemEditor();
    ASSERT_NE(e, nullptr);
    e->findChild<QLineEdit*>("MaxFlowExc")->setText("4");
    e->findChild<QComboBox*>("SelSortMaxFlow")->setCurrentIndex(0);
    e->findChild<QLineEdit*>("invalueMinFlow")->setText("100");
    e->findChild<QCheckBox*>("Auto_flow")->setChecked(false);
    Press(*e, "ok");
    Press(*w, "ok");
    ASSERT_EQ(p.ventilation.Bv_Systemval(1), 1);
    ASSERT_TRUE(p.results.ResultsCurrent);
    const double allDay = fans();
    const double design = 4;
    ASSERT_FLOAT_EQ(p.ventilation.Bv_SupplyAirFlow_Dim(1), 4);
    const double sfp = p.ventilation.Bv_Fantal(1);
    const double hygieneNight = p.ventilation.Bv_HygienFlow(1, 2);
    ASSERT_GT(design, hygieneNight);
    // Hand calculation: SFP x design flow x 8760 h.
    EXPECT_NEAR(allDay, sfp * design * 8760 / 1000, 0.01 * allDay);

    const fs::path file = tmp.path() / "Fläktar.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    const std::string saved = test::FileBytes(file);

    // The schedule's Cancel, then OK in both dialogs: nothing changed.
    w = open();
    ASSERT_NE(w, nullptr);
    ScheduleEditorWindow* s = openSchedule(*w);
    ASSERT_NE(s, nullptr);
    AddState(*s, "22:00", 0);
    Press(*s, "cancel_knapp");
    Press(*w->systemEditor(), "ok");
    Press(*w, "ok");
    EXPECT_FALSE(session->Changed());
    ASSERT_TRUE(session->SaveAsFile(file));
    EXPECT_EQ(test::FileBytes(file), saved);

    // The schedule's OK, then the dialog's Cancel: nothing changed either.
    w = open();
    ASSERT_NE(w, nullptr);
    s = openSchedule(*w);
    ASSERT_NE(s, nullptr);
    AddState(*s, "22:00", 0);
    Press(*s, "OK_knapp");
    Press(*w->systemEditor(), "ok");
    Press(*w, "Cancel");
    EXPECT_FALSE(session->Changed());
    ASSERT_TRUE(session->SaveAsFile(file));
    EXPECT_EQ(test::FileBytes(file), saved);

    // Fans off from 22:00 to 06:00, full speed in between.
    w = open();
    ASSERT_NE(w, nullptr);
    s = openSchedule(*w);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->windowTitle().toStdString(), texts->Strings(2297));
    AddState(*s, "6:00", 1);
    RemoveRow(*s, 2);  // the default's 08:00
    RemoveRow(*s, 2);  // and 18:00
    AddState(*s, "22:00", 0);
    ASSERT_EQ(s->model().Ntal(), 2);
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(s->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/FanScheduleEditor.png"));
    Press(*s, "OK_knapp");
    // The system editor shows the schedule in place of the day pattern, with
    // its means by hand: the day part (08-18) at full speed, 4 l/s m²; of
    // the night part's 14 h, 6 at full speed and 8 at the night hygiene flow.
    {
        SystemEditorWindow* e2 = w->systemEditor();
        auto* picture = e2->findChild<QWidget*>("Shedule");
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(picture->isVisibleTo(e2));
        EXPECT_FALSE(e2->findChild<QWidget*>("FanPicture")->isVisibleTo(e2));
        const auto mean = [&](const char* name) {
            QString t = e2->findChild<QLabel*>(name)->text();
            t.replace(',', '.');
            return t.section(QLatin1Char(' '), -2, -2).toDouble();  // "… 4,00 l/s,m²"
        };
        EXPECT_NEAR(mean("mflow_0"), 4.0, 0.005);
        // The means name the air flow's unit the program's way.
        for (const char* name : {"mflow_0", "mflow_1"}) {
            const std::string t = e2->findChild<QLabel*>(name)->text().toStdString();
            EXPECT_TRUE(t.ends_with(" l/s,m²")) << t;
            EXPECT_EQ(test::BrokenUnitRule(t), nullptr) << t;
        }
        EXPECT_NEAR(mean("mflow_1"), (6 * 4.0 + 8 * hygieneNight) / 14, 0.005);
        EXPECT_TRUE(e2->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/FanScheduleInSystemEditor.png"));
    }
    Press(*w->systemEditor(), "ok");
    Press(*w, "ok");
    EXPECT_TRUE(session->Changed());
    const Shema* stored = session->services().settings.GS().FindShema(1, 0, 1, 1);
    ASSERT_NE(stored, nullptr);
    EXPECT_FLOAT_EQ(stored->Mat(1, 0), 360);
    EXPECT_FLOAT_EQ(stored->Mat(2, 0), 1320);
    const double offAtNight = fans();
    // Of the 14 night-part hours (18-08) 8 run at the hygiene flow instead of
    // the design flow: SFP x (design - hygiene) x 8 h x 365 less.
    EXPECT_NEAR(allDay - offAtNight, sfp * (design - hygieneNight) * 8 * 365 / 1000, 0.3);
}


TEST_F(FanScheduleMenu, TheScheduleShowsTheSystemEditorsFlowsAndWarnsOfNoFullFlow) {
    KD7module& p = session->project();
    // A CAV system with a full flow of 4 l/s m². Its lowest flow as a
    // percentage (50 % of 4 = 2 l/s m²) and as a flow of its own (3 l/s m²,
    // not 3 % of 4): half speed is that flow.
    struct Case {
        bool absolute;
        const char* minFlow;
        const char* half;
    };
    const Case cases[] = {{false, "50", ": 2 l/s,m²"}, {true, "3", ": 3 l/s,m²"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minFlow);
        p.ventilation.Bv_FlowSort(5) = c.absolute ? 1 : 0;
        SystemTypeWindow* w = open();
        ASSERT_NE(w, nullptr);
        Press(*w, "SYSTEMVAL_1");
        Press(*w, "WorkMode_0");
        SystemEditorWindow* e = w->systemEditor();
        ASSERT_NE(e, nullptr);
        e->findChild<QCheckBox*>("Auto_flow")->setChecked(false);
        e->findChild<QComboBox*>("SelSortMaxFlow")->setCurrentIndex(0);
        e->findChild<QLineEdit*>("MaxFlowExc")->setText("4");
        e->findChild<QLineEdit*>("invalueMinFlow")->setText(c.minFlow);
        const std::size_t saidBefore = ui.said().size();
        Press(*e, "EditSh");
        auto* s = e->findChild<ScheduleEditorWindow*>("ScheduleEditorWindow");
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->findChild<QLabel*>("Label12")->text().endsWith(": 4 l/s,m²"))
            << s->findChild<QLabel*>("Label12")->text().toStdString();
        EXPECT_TRUE(s->findChild<QLabel*>("Label13")->text().endsWith(c.half))
            << s->findChild<QLabel*>("Label13")->text().toStdString();
        for (const char* label : {"Label12", "Label13"})
            EXPECT_EQ(test::BrokenUnitRule(s->findChild<QLabel*>(label)->text().toStdString()), nullptr) << label;
        EXPECT_EQ(ui.said().size(), saidBefore);  // a full flow: nothing to tell
        Press(*s, "cancel_knapp");

        // No full flow: told, and the schedule still opens.
        e->findChild<QLineEdit*>("MaxFlowExc")->setText("0");
        Press(*e, "EditSh");
        EXPECT_TRUE(ui.saidContaining(texts->Strings(FanScheduleDraft::kTextNoFullFlow)));
        EXPECT_FALSE(texts->Strings(FanScheduleDraft::kTextNoFullFlow).empty());
        s = e->findChild<ScheduleEditorWindow*>("ScheduleEditorWindow");
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->isVisible());
        Press(*s, "cancel_knapp");
        Press(*e, "Cancel");
        Press(*w, "Cancel");
        QCoreApplication::processEvents();
    }
}


TEST_F(FanScheduleMenu, AVariableAirVolumeSystemKeepsItsFanSchedule) {
    // Opening the editor of a VAV system and pressing OK in both dialogs
    // leaves the fan schedule the user made: its operating times still run.
    ShemaGrupp& program = session->services().settings.GS();
    ShemaGruppMessages msg{ui, {}};
    Shema& stored = program.LShema(1, 0, 1, 1, msg);
    stored.Namn = "Kontorstid";
    stored.Vag = true;
    stored.Ntal = 2;
    const float times[] = {0, 420, 1140, 1440}, states[] = {0, 1, 0, 0};
    for (int r = 0; r < 4; ++r) {
        stored.Mat(r, 0) = times[r];
        stored.Mat(r, 1) = states[r];
    }
    SystemTypeWindow* w = open();
    ASSERT_NE(w, nullptr);
    Press(*w, "SYSTEMVAL_2");
    Press(*w, "WorkMode_0");
    SystemEditorWindow* e = w->systemEditor();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->findChild<QPushButton*>("EditSh")->isEnabled());
    EXPECT_EQ(e->findChild<QLineEdit*>("NamnSh")->text().toStdString(), "Kontorstid");
    Press(*e, "ok");
    QCoreApplication::processEvents();
    Press(*w, "ok");
    QCoreApplication::processEvents();
    ASSERT_EQ(session->project().ventilation.Bv_Systemval(1), 2);
    const Shema* kept = program.FindShema(1, 0, 1, 1);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->Namn, "Kontorstid");
    EXPECT_FLOAT_EQ(kept->Mat(1, 0), 420);
    EXPECT_FLOAT_EQ(kept->Mat(2, 0), 1140);
}

}  // namespace
}  // namespace kd7
