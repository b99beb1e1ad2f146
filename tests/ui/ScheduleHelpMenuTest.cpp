// The schedule list and the person-heat list as a user reaches them,
// offscreen: "Schema" lists the project's schedules, deletes one and keeps
// the deletion only with OK (then recalculates once); "Avbryt" leaves the
// group. The person-heat list puts the picked heat per person into the
// project and recalculates; Cancel and closing through the frame write
// nothing and leave the main window usable. The editor "Visa" opens shows
// its figures in the program's decimal sign and reads either sign.
#include "model/envelope/gui/constructions/Bygg_kon.h"
#include "model/envelope/gui/facades/FacadeRowBox.h"
#include "model/envelope/gui/constructions/Kon_roof.h"
#include "model/envelope/gui/constructions/Kon_win.h"
#include "model/envelope/gui/constructions/WindowList.h"
#include "model/loads/gui/InputHelpWindow.h"
#include "results/gui/balance/Persol.h"
#include "model/loads/gui/PersonActivityWindow.h"
#include "model/loads/gui/roomtype/RoomTypeLoadWindow.h"
#include "model/loads/gui/SommarDeffWindow.h"
#include "model/loads/gui/user_2017.h"
#include "model/loads/gui/user_2017_edit.h"
#include "settings/folders/Adress.h"
#include "settings/gui/ScheduleEditorWindow.h"
#include "settings/gui/ScheduleListWindow.h"
#include "simulation/project/KD7module.h"

#include <DesktopFixture.h>
#include <JsonFigure.h>
#include <MenuKeys.h>
#include <QuietSession.h>
#include <ShellCommand.h>
#include <WindowHands.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QCoreApplication>
#include <QDir>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

#include <filesystem>
#include <fstream>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

struct ScheduleHelpMenu : test::DesktopOverSession {
    ShemaGrupp& gs() { return session->services().settings.GS(); }
    template <typename W>
    W* open(const char* item, const char* name) {
        // Chosen from the menus with the keys, as a user does.
        if (!test::ChooseWithKeys(*main, item)) return nullptr;
        return shown<W>(name);
    }
    // Where no key reaches the item its action is run: the persons' heat
    // list's item lies in the "Tables" submenu, which the menus keep hidden.
    template <typename W>
    W* openByAction(const char* item, const char* name) {
        QAction* a = main->item(item);
        EXPECT_NE(a, nullptr) << item;
        if (!a) return nullptr;
        a->trigger();
        return shown<W>(name);
    }
    template <typename W>
    W* shown(const char* name) {
        auto* w = qobject_cast<W*>(main->programWindow(name));
        EXPECT_NE(w, nullptr) << name << " " << (ui.messages().empty() ? std::string() : ui.messages().back());
        if (w) { EXPECT_TRUE(w->isVisible()); }
        return w;
    }
};

TEST_F(ScheduleHelpMenu, AnEmptyGroupListsNothingAndHidesTheRowButtons) {
    gs().RemoveShema_All();
    auto* w = open<ScheduleListWindow>("MnuSchema", "Schema_Viewer");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Schedule");  // the session speaks English
    EXPECT_EQ(w->list()->count(), 0);
    EXPECT_FALSE(w->button("Show")->isVisible());
    EXPECT_FALSE(w->button("Remove")->isVisible());
    EXPECT_TRUE(w->button("RemoveAll")->isVisible());
    w->button("OK")->click();  // nothing changed: nothing written, no run
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("Schema_Viewer"), nullptr);
    EXPECT_FALSE(session->Changed());
}

TEST_F(ScheduleHelpMenu, ADeletionIsKeptOnlyWithOkWhichRecalculatesOnce) {
    ShemaGruppMessages msg{ui, {}};
    gs().RemoveShema_All();
    gs().LShema(1, 1, 1, 1, msg).Namn = "lighting";
    gs().LShema(1, 2, 2, 1, msg).Namn = "persons";
    const ShemaGrupp before = gs();

    auto* w = open<ScheduleListWindow>("MnuSchema", "Schema_Viewer");
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->list()->count(), 2);
    EXPECT_EQ(w->list()->item(0)->text().toStdString().rfind("Lighting", 0), 0u);
    w->grab().save(test::OutputFile("schedule-list.png"));
    w->list()->setCurrentRow(0);
    EXPECT_TRUE(w->button("Show")->isVisible());
    EXPECT_TRUE(w->button("Remove")->isVisible());
    ui.scriptAnswer(AnswerYes);
    w->button("Remove")->click();
    EXPECT_EQ(w->list()->count(), 1);
    EXPECT_GT(gs().ExistShema(1, 1, 1, 1), 0);  // the project's group is untouched yet
    w->button("Cancel")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("Schema_Viewer"), nullptr);
    EXPECT_GT(gs().ExistShema(1, 1, 1, 1), 0);
    EXPECT_EQ(gs().FindShema(1, 1, 1, 1)->Namn, before.FindShema(1, 1, 1, 1)->Namn);
    EXPECT_FALSE(session->Changed());

    // "No" to the question keeps the row.
    w = open<ScheduleListWindow>("MnuSchema", "Schema_Viewer");
    ASSERT_NE(w, nullptr);
    w->list()->setCurrentRow(0);
    ui.scriptAnswer(AnswerNo);
    w->button("Remove")->click();
    EXPECT_EQ(w->list()->count(), 2);
    ui.scriptAnswer(AnswerYes);
    w->button("Remove")->click();
    ASSERT_EQ(w->list()->count(), 1);
    session->project().results.ResultsCurrent = false;
    w->button("OK")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(gs().ExistShema(1, 1, 1, 1), 0);
    ASSERT_GT(gs().ExistShema(1, 2, 2, 1), 0);
    EXPECT_EQ(gs().FindShema(1, 2, 2, 1)->Namn, "persons");
    EXPECT_TRUE(session->Changed());
    EXPECT_EQ(session->options().Ps_ChangedInput, "Schema");
    EXPECT_TRUE(session->project().results.ResultsCurrent);
}

TEST_F(ScheduleHelpMenu, VisaOpensTheScheduleInTheEditor) {
    ShemaGruppMessages msg{ui, {}};
    gs().RemoveShema_All();
    gs().LShema(1, 3, 1, 1, msg).Namn = "machines";
    auto* w = open<ScheduleListWindow>("MnuSchema", "Schema_Viewer");
    ASSERT_NE(w, nullptr);
    w->list()->setCurrentRow(0);
    w->button("Show")->click();
    ASSERT_NE(w->editor(), nullptr);
    EXPECT_TRUE(w->editor()->isVisible());
    EXPECT_EQ(w->editor()->model().Key().kind, 3);
    EXPECT_EQ(w->editor()->model().Working().Namn, "machines");
    w->button("Cancel")->click();
    QCoreApplication::processEvents();
}

// The schedule "Visa" opens writes its figures in the program's sign; a value
// typed in either sign reaches the project's schedule through both OKs.
TEST_F(ScheduleHelpMenu, VisaOpensTheEditorInTheProgramsDecimalSign) {
    const struct {
        const char* sign;
        const char* shown;
        const char* typed;
    } kCases[] = {{",", "2,50", "1,25"}, {",", "2,50", "1.25"}, {".", "2.50", "1.25"}, {".", "2.50", "1,25"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.sign) + " typed " + c.typed);
        session->services().settings.DecimalSign = c.sign;
        ShemaGruppMessages msg{ui, {}};
        gs().RemoveShema_All();
        Shema& stored = gs().LShema(1, 3, 1, 1, msg);
        stored.Namn = "machines";
        // 0.75 at night, 2.5 from 08:00 to 18:00.
        stored.Ntal = 2;
        const float times[] = {0, 480, 1080, 1440}, values[] = {0.75f, 2.5f, 0.75f, 0.75f};
        for (int r = 0; r < 4; ++r) {
            stored.Mat(r, 0) = times[r];
            stored.Mat(r, 1) = values[r];
        }
        auto* w = open<ScheduleListWindow>("MnuSchema", "Schema_Viewer");
        ASSERT_NE(w, nullptr);
        w->list()->setCurrentRow(0);
        w->button("Show")->click();
        ScheduleEditorWindow* e = w->editor();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->model().DecimalSign(), c.sign[0]);
        auto* list = e->findChild<QTableWidget*>("Lista");
        ASSERT_NE(list, nullptr);
        ASSERT_NE(list->item(1, 1), nullptr);
        EXPECT_EQ(list->item(1, 1)->text().toStdString(), c.shown);
        list->setCurrentCell(1, 0);
        EXPECT_EQ(e->findChild<QLineEdit*>("Varde")->text().toStdString(), c.shown);

        list->item(1, 1)->setText(c.typed);
        QCoreApplication::processEvents();
        EXPECT_FLOAT_EQ(e->model().Value(1), 1.25f);
        e->OK_Click();
        w->button("OK")->click();
        QCoreApplication::processEvents();
        ASSERT_NE(gs().FindShema(1, 3, 1, 1), nullptr);
        EXPECT_FLOAT_EQ(gs().FindShema(1, 3, 1, 1)->Mat(1, 1), 1.25f);
    }
}

// A fan schedule opened from the list shows the flows of the project's own
// climate-control system: full speed its full flow, half speed its lowest
// flow (a share of the full flow, or a flow of its own), off the hygiene flow.
TEST_F(ScheduleHelpMenu, VisaOpensAFanScheduleWithTheSystemsFlows) {
    VentilationState& v = session->project().ventilation;
    struct Case {
        int kind, minUnit;
        float minFlow;
        const char* full;
        const char* half;  // empty: one speed only
    };
    const Case cases[] = {
        {1, 0, 50, ": 4 l/s,m²", ": 2 l/s,m²"},  // 50 % of 4
        {1, 1, 3, ": 4 l/s,m²", ": 3 l/s,m²"},   // 3 l/s m² of its own
        {1, 0, 100, ": 4 l/s,m²", ""},           // no lower speed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minFlow);
        ShemaGruppMessages msg{ui, {}};
        gs().RemoveShema_All();
        Shema& fan = gs().LShema(1, 0, 1, 1, msg);
        fan.Namn = "fläkt";
        fan.Vag = true;
        v.Bv_Systemval(1) = c.kind;
        v.Bv_SupplyAirFlow_Max(1) = 4;
        v.Bv_FlowSort(5) = static_cast<std::int16_t>(c.minUnit);
        v.Bv_MinFlow(1, c.minUnit == 1 ? 1 : 0) = c.minFlow;
        v.Bv_HygienFlow(1, 1) = 0.35f;
        v.Bv_HygienFlow(1, 2) = 0.2f;
        auto* w = open<ScheduleListWindow>("MnuSchema", "Schema_Viewer");
        ASSERT_NE(w, nullptr);
        w->list()->setCurrentRow(0);
        w->button("Show")->click();
        ScheduleEditorWindow* e = w->editor();
        ASSERT_NE(e, nullptr);
        const QString full = e->findChild<QLabel*>("Label12")->text();
        const QString half = e->findChild<QLabel*>("Label13")->text();
        EXPECT_TRUE(full.endsWith(c.full)) << full.toStdString();
        EXPECT_EQ(e->model().TwoSpeeds(), *c.half != 0);
        if (*c.half) {
            EXPECT_TRUE(half.endsWith(c.half)) << half.toStdString();
        }
        EXPECT_EQ(e->findChild<QComboBox*>("FanState")->count(), *c.half ? 3 : 2);
        EXPECT_FLOAT_EQ(e->model().Working().VagHygDag, 0.35f);
        EXPECT_FLOAT_EQ(e->model().Working().VagHygNatt, 0.2f);
        w->button("Cancel")->click();
        QCoreApplication::processEvents();
    }
}

TEST_F(ScheduleHelpMenu, ThePickedActivityHeatGoesIntoTheProjectAndRecalculates) {
    KD7module& p = session->project();
    auto* w = openByAction<PersonActivityWindow>("MNUEdit_percalc", "PerList");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Heat given off by people");  // the English run
    // The shipped table has nine activities: eight shown, one step to scroll.
    EXPECT_EQ(w->list(0)->count(), 8);
    EXPECT_TRUE(w->scroll()->isVisible());
    EXPECT_EQ(w->scroll()->maximum(), 2);
    EXPECT_FALSE(w->ok()->isEnabled());
    w->grab().save(test::OutputFile("person-activity-list.png"));

    w->list(1)->setCurrentRow(2);  // a click in the heat column selects the row in both
    EXPECT_EQ(w->list(0)->currentRow(), 2);
    ASSERT_TRUE(w->ok()->isEnabled());
    const QString heat = w->list(1)->currentItem()->text();
    const double expected = ReferenceValue(heat.toStdString());
    ASSERT_GT(expected, 0);
    p.results.ResultsCurrent = false;
    w->ok()->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("PerList"), nullptr);
    EXPECT_FLOAT_EQ(p.loads.Lv_PersonHeat, static_cast<float>(expected));
    EXPECT_TRUE(session->Changed());
    EXPECT_EQ(session->options().Ps_ChangedInput, "Personbelastningslista");
    EXPECT_TRUE(p.results.ResultsCurrent);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ScheduleHelpMenu, TwentyActivitiesScrollAndCancelOrTheFrameWriteNothing) {
    const fs::path dir = tmp.path() / "people";
    fs::create_directories(dir);
    {
        std::ofstream f(dir / "People [Svenska].KDI", std::ios::binary);
        for (int i = 0; i < 19; ++i) f << "aktivitet " << i << "\t" << 60 + i << "\r\n";
        f << "ingen siffra\tmycket\r\n";
    }
    session->services().settings.Adress().People()->SetDir((dir / "People [Svenska].KDI").string());
    const float before = session->project().loads.Lv_PersonHeat;

    auto* w = openByAction<PersonActivityWindow>("MNUEdit_percalc", "PerList");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->scroll()->maximum(), 13);
    w->scroll()->setValue(13);
    ASSERT_EQ(w->list(0)->count(), 7);
    EXPECT_EQ(w->list(0)->item(0)->text(), "aktivitet 13");
    // A heat that is no number is refused; the window stays open.
    w->list(0)->setCurrentRow(6);
    w->ok()->click();
    ASSERT_FALSE(ui.messages().empty());
    EXPECT_EQ(ui.messages().back(), texts->Strings(PersonActivityWindow::TextZeroValue));  // "Kan inte lägga in värdet 0"
    EXPECT_TRUE(w->isVisible());
    w->findChild<QPushButton*>("Chancel_knapp")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("PerList"), nullptr);

    w = openByAction<PersonActivityWindow>("MNUEdit_percalc", "PerList");
    ASSERT_NE(w, nullptr);
    w->list(0)->setCurrentRow(1);
    w->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(main->isEnabled());
    EXPECT_FLOAT_EQ(session->project().loads.Lv_PersonHeat, before);
    EXPECT_FALSE(session->Changed());
}

TEST_F(ScheduleHelpMenu, AnEmptyActivityTableIsToldWithItsFileAndOpensNoWindow) {
    const fs::path dir = tmp.path() / "nopeople";
    fs::create_directories(dir);
    const fs::path file = dir / "People [Svenska].KDI";
    std::ofstream(file, std::ios::binary).close();
    session->services().settings.Adress().People()->SetDir(file.string());
    ui.clear();
    QAction* a = main->item("MNUEdit_percalc");
    ASSERT_NE(a, nullptr);
    a->setEnabled(true);
    a->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("PerList"), nullptr);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_NE(ui.messages().back().find("People [Svenska].KDI"), std::string::npos) << ui.messages().back();
    EXPECT_FALSE(session->Changed());
}

// The period window from the per-zone internal-heat editor's heat-source
// editor ("Ställ in sommar/vinter period"): the first totals, the month
// rules, and a definition kept for the program run but never in the project.
TEST_F(ScheduleHelpMenu, ThePeriodWindowFromTheZoneLoadEditorKeepsItsDefinitionInTheProject) {
    QAction* a = main->item("MNUBuilding_user");
    ASSERT_NE(a, nullptr);
    a->setEnabled(true);
    a->trigger();
    ASSERT_NE(main->programWindow("user"), nullptr);
    main->programWindow("user")->findChild<QPushButton*>("UseAdvanceMenu")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* zones = qobject_cast<user_2017*>(main->programWindow("user_2017"));
    ASSERT_NE(zones, nullptr);
    zones->Edit_Click(0);
    auto* source = zones->findChild<user_2017_edit*>();
    ASSERT_NE(source, nullptr);
    source->findChild<QPushButton*>("SummerDef")->click();
    auto* w = qobject_cast<SommarDeffWindow*>(main->programWindow("SommarDeff"));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    const char sign = session->services().settings.DecimalSign.empty() ? '.' : session->services().settings.DecimalSign[0];
    auto dec = [sign](std::string t) {
        for (char& c : t)
            if (c == '.') c = sign;
        return QString::fromStdString(t);
    };
    // The periods are filed but read by no step of the calculation: the window says so
    // (in the session's language, English).
    const auto* note = w->findChild<QLabel*>("PeriodsInfo");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(note->text().contains(QString::fromUtf8("do not affect the calculation")));
    EXPECT_EQ(w->total(1)->text(), dec("In total 92.0 days or 25.2 %"));
    EXPECT_EQ(w->total(2)->text(), dec("In total 90.0 days or 24.7 %"));
    EXPECT_EQ(w->total(0)->text(), dec("In total 183.0 days or 50.1 %"));
    // The chart spreads the climate's class hours over the periods (in hours
    // × percent of the month): summer holds the hours of June to August,
    // the three periods together the year's.
    double summer = 0, all = 0;
    for (int t = -100; t <= 100; ++t) {
        summer += w->periods().PartOf(1, t);
        all += w->periods().PartOf(0, t) + w->periods().PartOf(1, t) + w->periods().PartOf(2, t);
    }
    EXPECT_NEAR(summer / 100, (30 + 31 + 31) * 24, 1.0);
    EXPECT_NEAR(all / 100, 8760, 1.0);
    EXPECT_GE(w->chartScale(), 1000);
    EXPECT_FALSE(w->barsShown());
    w->findChild<QRadioButton*>("GraphKind_1")->click();
    EXPECT_TRUE(w->barsShown());
    w->grab().save(test::OutputFile("summer-winter-periods-bars.png"));
    w->findChild<QRadioButton*>("GraphKind_0")->click();
    w->grab().save(test::OutputFile("summer-winter-periods.png"));

    // A summer value above the month's days is stored as the month's days, a negative as 0.
    auto type = [](QLineEdit* e, const char* t) {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, t);
    };
    type(w->box(1, 5), "40");
    EXPECT_FLOAT_EQ(w->periods().Day(1, 5), 31);
    type(w->box(1, 5), "-3");
    EXPECT_FLOAT_EQ(w->periods().Day(1, 5), 0);
    // April: 10 winter days, then 25 summer days leave 5 winter days.
    type(w->box(2, 4), "10");
    type(w->box(1, 4), "25");
    EXPECT_FLOAT_EQ(w->periods().Day(2, 4), 5);
    EXPECT_EQ(w->box(2, 4)->text(), "5");
    EXPECT_FLOAT_EQ(w->periods().Day(0, 4), 0);

    // No spring or autumn, summer input: 10 summer days in April make winter 20.
    w->noSpring()->click();
    EXPECT_TRUE(w->input(0)->isVisible());
    EXPECT_FALSE(w->box(1, 4)->isVisible());
    w->input(0)->click();
    ASSERT_TRUE(w->box(1, 4)->isVisible());
    EXPECT_FALSE(w->box(2, 4)->isVisible());
    type(w->box(1, 4), "10");
    EXPECT_FLOAT_EQ(w->periods().Day(2, 4), 20);
    w->findChild<QPushButton*>("Cancel")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("SommarDeff"), nullptr);

    // Reopened: the same definition, the winter column open for input.
    source->findChild<QPushButton*>("SummerDef")->click();
    w = qobject_cast<SommarDeffWindow*>(main->programWindow("SommarDeff"));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->noSpring()->isChecked());
    EXPECT_TRUE(w->box(2, 4)->isVisible());
    EXPECT_FALSE(w->box(1, 4)->isVisible());
    EXPECT_FLOAT_EQ(w->periods().Day(2, 4), 20);
    EXPECT_FLOAT_EQ(w->periods().Day(1, 4), 10);
    w->findChild<QPushButton*>("OK")->click();
    QCoreApplication::processEvents();
    // The definition is the project's: changed, and filed at the next save.
    EXPECT_TRUE(session->Changed());
    EXPECT_FLOAT_EQ(session->project().loads.SummerPeriods.Day(2, 4), 20);
    EXPECT_EQ(session->project().loads.SummerPeriods.NoSprinAutum(), 1);
}

// "Sol och person värme" in the developer launcher: the last run's gains,
// shown, never recalculated.
TEST_F(ScheduleHelpMenu, TheGainsDisplayShowsTheLastRunsGainsFromTheLauncher) {
    KD7module& p = session->project();
    p.run.Pl_SplitAny = 0;
    p.results.PersonSolarTotals(1, 8, 1) = 3600;
    p.results.PersonSolarTotals(1, 8, 2) = 5000;
    QAction* a = main->item("MNU_TESTNEW");
    ASSERT_NE(a, nullptr);
    a->setEnabled(true);
    a->trigger();
    QPointer<QDialog> launcher = main->programWindow("TestFunctionForm");
    ASSERT_NE(launcher, nullptr);
    auto* b = launcher->findChild<QPushButton*>("Meny_20");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->text(), "Solar and occupant heat");
    b->click();
    QCoreApplication::processEvents();
    auto* w = qobject_cast<Persol*>(main->programWindow("Persol"));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(launcher.isNull() || !launcher->isVisible());  // the launcher closed
    const char sign = session->services().settings.DecimalSign.empty() ? '.' : session->services().settings.DecimalSign[0];
    auto dec = [sign](QString t) { return t.replace('.', QChar(sign)); };
    // The parts of the day in the program's language.
    const auto said = [this](int n) { return QString::fromStdString(session->services().text(n)); };
    EXPECT_EQ(w->line(0)->text(), said(8447) + dec(": 3.6 kWh/m2"));
    EXPECT_EQ(w->line(1)->text(), said(8448) + dec(": 5.0 kWh/m2"));
    EXPECT_EQ(w->line(2)->text(), said(479) + dec(": 8.6 kWh/m2"));
    // The heading in the program's language.
    EXPECT_EQ(w->line(6)->text().toStdString(), session->services().text(13641));
    w->grab().save(test::OutputFile("person-solar-gains.png"));
    w->findChild<QPushButton*>("Command1")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("Persol"), nullptr);
    EXPECT_FALSE(session->Changed());
}

struct InputHelpMenu : ScheduleHelpMenu {
    char sign() { return session->services().settings.DecimalSign.empty() ? '.' : session->services().settings.DecimalSign[0]; }
    QString dec(std::string t) {
        for (char& c : t)
            if (c == '.') c = sign();
        return QString::fromStdString(t);
    }
    void type(QLineEdit* e, const char* t) {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, t);
    }
};

TEST_F(InputHelpMenu, ThePersonTabsComputeAndTheButtonsWriteTheProjectWhichClosingRecalculates) {
    const fs::path dir = tmp.path() / "people";
    fs::create_directories(dir);
    std::ofstream(dir / "People [Svenska].KDI", std::ios::binary) << "Kontorsarbete\t70-90\nVila\t60\n";
    session->services().settings.Adress().People()->SetDir((dir / "People [Svenska].KDI").string());
    KD7module& p = session->project();
    p.building.Bv_Totalyta = 1000;

    auto* w = open<InputHelpWindow>("MNUTypeIndata", "SetIndata");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Input help");
    ASSERT_EQ(w->tabs()->count(), 6);
    EXPECT_EQ(w->tabs()->tabText(0), "Person heat");
    EXPECT_EQ(w->tabs()->tabText(5), "Heat emission of a person ");
    w->grab().save(test::OutputFile("input-help-persons.png"));

    // 10 flats of "2 rom och kök", source 0, 50/50 over 1000 m².
    w->source()->setCurrentIndex(0);
    type(w->share(0), "50");
    EXPECT_EQ(w->share(1)->text(), "50");
    type(w->flats(2), "10");
    EXPECT_EQ(w->persons(7)->text(), dec("13.70"));
    EXPECT_EQ(w->persons(10)->text(), "639");
    EXPECT_EQ(w->persons(11)->text(), dec("0.77"));
    EXPECT_EQ(w->persons(12)->text(), dec("0.55"));
    type(w->share(0), "70");
    EXPECT_EQ(w->share(1)->text(), "30");
    // Source 1 has no figures for rows 0, 1, 5 and 6.
    w->source()->setCurrentIndex(1);
    for (int i : {0, 1, 5, 6}) EXPECT_EQ(w->persons(i)->text(), "*") << i;
    w->source()->setCurrentIndex(0);
    type(w->share(0), "50");

    p.results.ResultsCurrent = false;
    w->findChild<QPushButton*>("Set_PersonHeat_1")->click();
    EXPECT_FLOAT_EQ(p.loads.Lv_Load(1, 2, 1, 1, 1), 0.77f);
    EXPECT_FLOAT_EQ(p.loads.Lv_Load(2, 2, 2, 2, 1), 0.55f);
    EXPECT_FALSE(p.results.ResultsCurrent);  // nothing runs before the window closes

    // "70-90" W and 10 m² per person: 8 W/m².
    w->tabs()->setCurrentIndex(5);
    w->areaPerPerson()->setText("10");
    w->list(4)->setCurrentRow(0);
    EXPECT_EQ(w->list(3)->currentRow(), 0);
    EXPECT_EQ(w->result()->text(), "Person heat in the room is " + dec("8.00") + " [W/m²]");
    EXPECT_FALSE(w->scroll(1)->isEnabled());
    w->grab().save(test::OutputFile("input-help-activity.png"));
    ASSERT_TRUE(w->activityButton(0)->isEnabled());
    w->activityButton(0)->click();
    EXPECT_FLOAT_EQ(p.loads.Lv_Load(1, 2, 1, 1, 1), 8.0f);

    // Hot water: rows 1 and 2 ticked give 25 less 20 %.
    w->dataRow(1)->setChecked(true);
    w->dataRow(2)->setChecked(true);
    w->findChild<QPushButton*>("Set_HotWater")->click();
    EXPECT_FLOAT_EQ(p.loads.QVV.Ene(0), 20);
    w->dataRow(0)->setChecked(true);
    w->findChild<QPushButton*>("Set_IndoorTemp")->click();
    EXPECT_FLOAT_EQ(p.ventilation.Lv_MinTillatenTemp(2, 2), 21);

    w->findChild<QPushButton*>("Cancel")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("SetIndata"), nullptr);
    EXPECT_TRUE(p.results.ResultsCurrent) << p.results.NotCurrentReason;
    EXPECT_TRUE(session->Changed());
    EXPECT_EQ(session->options().Ps_ChangedInput, "Setindata 1");
    EXPECT_EQ(p.loads.Ll_PersonSource, 0);
    EXPECT_FLOAT_EQ(p.loads.Lv_PersonTable(2), 10);
    EXPECT_FLOAT_EQ(p.loads.Lv_PersonDayShare, 50);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// With the internal-loads window open the flats' person heat goes into its
// boxes, and its OK takes it over: written into the project under the open
// window, it was not shown there, and the window's OK writes its own copy
// back once anything in it has changed.
TEST_F(InputHelpMenu, WithTheInternalLoadsWindowOpenThePersonHeatGoesIntoItAndItsOkKeepsIt) {
    KD7module& p = session->project();
    p.building.Bv_Totalyta = 1000;
    p.loads.Ll_PersonsAsNumber = 0;
    const float before = p.loads.Lv_Load(1, 2, 1, 1, 1);
    auto* loads = open<RoomTypeLoadWindow>("MNUBuilding_user", "user");
    ASSERT_NE(loads, nullptr);
    QPointer<RoomTypeLoadWindow> alive(loads);
    auto* w = open<InputHelpWindow>("MNUTypeIndata", "SetIndata");
    ASSERT_NE(w, nullptr);
    ASSERT_FALSE(w->findChild<QCheckBox*>("PersonAntal")->isChecked());
    // 10 flats of "2 rom och kök" at 1.37 persons: 13.7 persons × 80 W × 14 h
    // = 15,344 Wh a day; half of it over the 10 day hours on 1000 m² is
    // 0.767 W/m², half over the 14 night hours 0.548.
    w->source()->setCurrentIndex(0);
    type(w->share(0), "50");
    type(w->flats(2), "10");
    QTest::mouseClick(w->findChild<QPushButton*>("Set_PersonHeat_1"), Qt::LeftButton);
    EXPECT_FLOAT_EQ(p.loads.Lv_Load(1, 2, 1, 1, 1), before);  // the open window has them
    EXPECT_EQ(loads->findChild<QLineEdit*>("pvarde_0")->text(), dec("0.77"));
    EXPECT_EQ(loads->findChild<QLineEdit*>("pvarde_1")->text(), dec("0.55"));
    QTest::mouseClick(w->findChild<QPushButton*>("Cancel"), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(alive);
    QTest::mouseClick(loads->findChild<QPushButton*>("OK_knapp"), Qt::LeftButton);
    QCoreApplication::processEvents();
    for (int s = 1; s <= 2; ++s) {
        EXPECT_FLOAT_EQ(p.loads.Lv_Load(1, 2, 1, s, 1), 0.77f) << s;
        EXPECT_FLOAT_EQ(p.loads.Lv_Load(1, 2, 2, s, 1), 0.55f) << s;
    }
    EXPECT_TRUE(p.results.ResultsCurrent) << p.results.NotCurrentReason;
    EXPECT_EQ(main->programWindow("user"), nullptr);
    EXPECT_TRUE(main->item("MNUBuilding")->isEnabled());

    // The run OK started is the one kd7calc makes of the saved file.
    const CalculationSummary run = test::SummaryOf(p, "loads");
    ASSERT_TRUE(run.current) << run.reason;
    const fs::path file = tmp.path() / "Personer.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    const fs::path kd7calc = fs::path(KD7_TEST_OUTPUT_DIR).parent_path() / "bin" / "kd7calc";
    const std::string json = test::Shell("cd '" + tmp.path().string() + "' && HOME='" + tmp.path().string() + "' '" +
                                         kd7calc.string() + "' --json '" + file.string() + "' 2>/dev/null; echo rc=$?");
    EXPECT_NE(json.find("rc=0"), std::string::npos) << json;
    EXPECT_NE(json.find("\"current\":true"), std::string::npos) << json;
    for (const char* key : {"heating", "hot_water", "fans"}) {
        const SummaryFigure* f = run.Find("energy", key);
        ASSERT_NE(f, nullptr) << key;
        EXPECT_NEAR(test::JsonFigure(json, key), f->value, 0.006) << key;
    }
}

// The persons' heat list's heat per person goes into the open
// internal-loads window, which shows it and writes its box back at its OK:
// put into the project under the window, its OK wrote the old box over it.
TEST_F(InputHelpMenu, WithTheInternalLoadsWindowOpenThePersonsHeatListGoesIntoItAndItsOkKeepsIt) {
    KD7module& p = session->project();
    p.loads.Ll_PersonsAsNumber = 1;
    p.loads.Lv_PersonHeat = 80;
    auto* loads = open<RoomTypeLoadWindow>("MNUBuilding_user", "user");
    ASSERT_NE(loads, nullptr);
    QPointer<RoomTypeLoadWindow> alive(loads);
    EXPECT_FALSE(loads->isModal());
    auto* heat = loads->findChild<QLineEdit*>(QString::fromUtf8("LPersonVärmeVal"));
    ASSERT_NE(heat, nullptr);
    ASSERT_TRUE(heat->isVisible());
    EXPECT_EQ(heat->text(), "80");
    auto* w = openByAction<PersonActivityWindow>("MNUEdit_percalc", "PerList");
    ASSERT_NE(w, nullptr);
    QListWidget* column = w->list(1);
    QListWidgetItem* row = column->item(2);
    ASSERT_NE(row, nullptr);
    QTest::mouseClick(column->viewport(), Qt::LeftButton, {}, column->visualItemRect(row).center());
    ASSERT_EQ(w->list(0)->currentRow(), 2);
    const float picked = static_cast<float>(ReferenceValue(row->text().toStdString()));
    ASSERT_GT(picked, 0);
    ASSERT_NE(picked, 80);
    QTest::mouseClick(w->ok(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("PerList"), nullptr);
    EXPECT_FLOAT_EQ(p.loads.Lv_PersonHeat, 80);  // the open window has it
    EXPECT_FALSE(session->Changed());
    ASSERT_TRUE(alive);
    EXPECT_FLOAT_EQ(static_cast<float>(ReferenceValue(heat->text().toStdString())), picked);
    QTest::mouseClick(loads->findChild<QPushButton*>("OK_knapp"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FLOAT_EQ(p.loads.Lv_PersonHeat, picked);
    EXPECT_TRUE(session->Changed());
    EXPECT_TRUE(p.results.ResultsCurrent) << p.results.NotCurrentReason;
}

// An activity's load goes into the open internal-loads window's copy of the
// room too, and its OK takes it over.
TEST_F(InputHelpMenu, WithTheInternalLoadsWindowOpenAnActivitysLoadGoesIntoItAndItsOkKeepsIt) {
    const fs::path dir = tmp.path() / "people";
    fs::create_directories(dir);
    std::ofstream(dir / "People [Svenska].KDI", std::ios::binary) << "Kontorsarbete\t70-90\nVila\t60\n";
    session->services().settings.Adress().People()->SetDir((dir / "People [Svenska].KDI").string());
    KD7module& p = session->project();
    p.building.Bv_Totalyta = 1000;
    p.loads.Ll_PersonsAsNumber = 0;
    const float before = p.loads.Lv_Load(1, 2, 1, 1, 1);
    ASSERT_NE(before, 8.0f);
    auto* loads = open<RoomTypeLoadWindow>("MNUBuilding_user", "user");
    ASSERT_NE(loads, nullptr);
    QPointer<RoomTypeLoadWindow> alive(loads);
    auto* w = open<InputHelpWindow>("MNUTypeIndata", "SetIndata");
    ASSERT_NE(w, nullptr);
    // "70-90" W, the mean 80 W, and 10 m² per person: 8 W/m².
    w->tabs()->setCurrentIndex(5);
    w->areaPerPerson()->setText("10");
    w->list(4)->setCurrentRow(0);
    EXPECT_EQ(w->result()->text(), "Person heat in the room is " + dec("8.00") + " [W/m²]");
    ASSERT_TRUE(w->activityButton(0)->isEnabled());
    QTest::mouseClick(w->activityButton(0), Qt::LeftButton);
    EXPECT_FLOAT_EQ(p.loads.Lv_Load(1, 2, 1, 1, 1), before);
    EXPECT_EQ(loads->findChild<QLineEdit*>("pvarde_0")->text(), "8");
    QTest::mouseClick(w->findChild<QPushButton*>("Cancel"), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(alive);
    QTest::mouseClick(loads->findChild<QPushButton*>("OK_knapp"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FLOAT_EQ(p.loads.Lv_Load(1, 2, 1, 1, 1), 8.0f);
}

TEST_F(InputHelpMenu, ClosingWithoutAWritingButtonRunsNoCalculation) {
    KD7module& p = session->project();
    auto* w = open<InputHelpWindow>("MNUTypeIndata", "SetIndata");
    ASSERT_NE(w, nullptr);
    // The shipped window table: nine types, one step to scroll.
    EXPECT_EQ(w->list(0)->count(), 8);
    EXPECT_TRUE(w->scroll(0)->isEnabled());
    EXPECT_EQ(w->scroll(0)->maximum(), 2);
    // No row chosen: told, nothing written.
    w->windowButton(0, true)->click();
    ASSERT_FALSE(ui.messages().empty());
    EXPECT_EQ(ui.messages().back(), texts->Strings(InputHelpWindow::TextNoWindow));
    p.results.ResultsCurrent = false;
    w->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("SetIndata"), nullptr);
    EXPECT_FALSE(p.results.ResultsCurrent);
    EXPECT_FALSE(session->Changed());
    EXPECT_TRUE(main->isEnabled());
}

TEST_F(InputHelpMenu, AWindowValueGoesIntoTheOpenWindowEditorElseTheBuilding) {
    KD7module& p = session->project();
    auto* w = open<InputHelpWindow>("MNUTypeIndata", "SetIndata");
    ASSERT_NE(w, nullptr);
    w->list(1)->setCurrentRow(1);
    const double u = ReferenceValue(w->list(1)->currentItem()->text().toStdString());
    const float east = p.building.Bv_Window(1, 2);
    w->windowButton(0, true)->click();
    EXPECT_FLOAT_EQ(p.building.Bv_Window(0, 2), static_cast<float>(u));
    EXPECT_FLOAT_EQ(p.building.Bv_Window(1, 2), east);
    w->list(2)->setCurrentRow(1);
    w->windowButton(4, false)->click();
    EXPECT_FLOAT_EQ(p.building.Bv_Roof(5), static_cast<float>(ReferenceValue(w->list(2)->currentItem()->text().toStdString())));
    w->close();
    QCoreApplication::processEvents();

    auto* o = open<Bygg_kon>("MNUBuilding_kon", "Bygg_kon");
    ASSERT_NE(o, nullptr);
    QTest::mouseClick(o->findChild<QPushButton*>("WINDOWS"), Qt::LeftButton);
    auto* e = o->findChild<Kon_win*>("Kon_win");
    ASSERT_NE(e, nullptr);
    // Not modal but exclusive: the overview's own controls wait meanwhile.
    EXPECT_FALSE(e->isModal());
    EXPECT_FALSE(o->findChild<QPushButton*>("ok")->isEnabled());
    const BuildingInput before = p.building;
    w = open<InputHelpWindow>("MNUTypeIndata", "SetIndata");
    ASSERT_NE(w, nullptr);
    w->list(1)->setCurrentRow(2);
    const QString text = w->list(1)->currentItem()->text();
    w->windowButton(0, true)->click();
    EXPECT_EQ(e->presenter().rows[2].mode, 4);
    EXPECT_EQ(e->row(2)->field(FacadeField::vs0)->text(),
              QString::fromStdString(WindowValueText(static_cast<float>(ReferenceValue(text.toStdString())), sign())));
    EXPECT_FLOAT_EQ(p.building.Bv_Window(0, 2), before.Bv_Window(0, 2));
    w->close();
    QCoreApplication::processEvents();
}

// With the construction overview open (not modal, the Tools menu on) a
// window's U-value goes into its draft, and its OK takes it into the project.
TEST_F(InputHelpMenu, WithTheOverviewOpenAWindowValueGoesIntoItsDraftAndItsOkKeepsIt) {
    KD7module& p = session->project();
    auto* o = open<Bygg_kon>("MNUBuilding_kon", "Bygg_kon");
    ASSERT_NE(o, nullptr);
    QPointer<Bygg_kon> alive(o);
    EXPECT_FALSE(o->isModal());
    auto* w = open<InputHelpWindow>("MNUTypeIndata", "SetIndata");
    ASSERT_NE(w, nullptr);
    QListWidget* column = w->list(1);
    QListWidgetItem* row = column->item(1);
    ASSERT_NE(row, nullptr);
    QTest::mouseClick(column->viewport(), Qt::LeftButton, {}, column->visualItemRect(row).center());
    const float u = static_cast<float>(ReferenceValue(row->text().toStdString()));
    ASSERT_GT(u, 0);
    const float before = p.building.Bv_Window(0, 2);
    ASSERT_NE(before, u);
    QTest::mouseClick(w->windowButton(0, true), Qt::LeftButton);
    ASSERT_TRUE(alive);
    EXPECT_FLOAT_EQ(o->presenter().draft.building.Bv_Window(0, 2), u);
    EXPECT_FLOAT_EQ(p.building.Bv_Window(0, 2), before);  // the open overview has it
    QTest::mouseClick(w->findChild<QPushButton*>("Cancel"), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(alive);
    QTest::mouseClick(o->findChild<QPushButton*>("ok"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("Bygg_kon"), nullptr);
    EXPECT_FLOAT_EQ(p.building.Bv_Window(0, 2), u);
    EXPECT_TRUE(p.results.ResultsCurrent) << p.results.NotCurrentReason;
    EXPECT_TRUE(main->item("MNUBuilding")->isEnabled());
}

// The roof's window values go into an open roof editor: its OK writes all
// its boxes back into the overview's draft, so a value put into the draft
// under it was lost there.
TEST_F(InputHelpMenu, WithTheRoofEditorOpenTheRoofsWindowValuesGoIntoItAndItsOkKeepsThem) {
    const fs::path dir = tmp.path() / "windows";
    fs::create_directories(dir);
    std::ofstream(dir / "Window [Svenska].KDI", std::ios::binary) << "Provglas\t1,8-2,2\t0,5\n";
    session->services().settings.Adress().Window()->SetDir((dir / "Window [Svenska].KDI").string());
    auto* o = open<Bygg_kon>("MNUBuilding_kon", "Bygg_kon");
    ASSERT_NE(o, nullptr);
    QTest::mouseClick(o->findChild<QPushButton*>("ROOF"), Qt::LeftButton);
    QPointer<Kon_roof> roof = o->findChild<Kon_roof*>("Kon_roof");
    ASSERT_FALSE(roof.isNull());
    // Escape on the overview closes nothing while its part editor is open.
    QTest::keyClick(o, Qt::Key_Escape);
    QCoreApplication::processEvents();
    ASSERT_FALSE(roof.isNull());
    EXPECT_TRUE(o->isVisible());
    auto* w = open<InputHelpWindow>("MNUTypeIndata", "SetIndata");
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->list(1)->count(), 1);
    // "1,8-2,2" is the range's mean 2.0 W/m²K; the solar factor 0.5.
    w->list(1)->setCurrentRow(0);
    QTest::mouseClick(w->windowButton(4, true), Qt::LeftButton);
    w->list(2)->setCurrentRow(0);
    QTest::mouseClick(w->windowButton(4, false), Qt::LeftButton);
    EXPECT_EQ(roof->rvarde(6)->text(), QString::fromStdString(WindowValueText(2.0f, sign())));
    EXPECT_EQ(roof->rvarde(5)->text(), QString::fromStdString(WindowValueText(0.5f, sign())));
    QTest::mouseClick(w->findChild<QPushButton*>("Cancel"), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_FALSE(roof.isNull());
    QTest::mouseClick(roof->findChild<QPushButton*>("ok"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(roof.isNull());
    EXPECT_FLOAT_EQ(o->presenter().draft.building.Bv_Roof(6), 2.0f);
    EXPECT_FLOAT_EQ(o->presenter().draft.building.Bv_Roof(5), 0.5f);
}

// The activity buttons follow the open internal-loads window they write
// into: its workday/weekend box and its persons' "varies over the year"
// box, not the project under it.
TEST_F(InputHelpMenu, TheActivityButtonsFollowTheOpenInternalLoadsWindow) {
    const fs::path dir = tmp.path() / "people";
    fs::create_directories(dir);
    std::ofstream(dir / "People [Svenska].KDI", std::ios::binary) << "Kontorsarbete\t70-90\nVila\t60\n";
    session->services().settings.Adress().People()->SetDir((dir / "People [Svenska].KDI").string());
    KD7module& p = session->project();
    p.building.Bv_Totalyta = 1000;
    p.loads.Ll_PersonsAsNumber = 0;
    p.loads.Pl_SplitLoads = 0;
    p.loads.LI_Different_in_Year(1, 2, 1) = 0;
    auto* loads = open<RoomTypeLoadWindow>("MNUBuilding_user", "user");
    ASSERT_NE(loads, nullptr);
    QPointer<RoomTypeLoadWindow> alive(loads);
    auto* split = loads->findChild<QCheckBox*>("TWOZONE");
    auto* varies = loads->findChild<QCheckBox*>("vbel_1");
    ASSERT_NE(split, nullptr);
    ASSERT_NE(varies, nullptr);
    ASSERT_FALSE(split->isChecked());
    ASSERT_FALSE(varies->isChecked());
    // Space is the key that ticks a focused check box, as a user would.
    split->setFocus();
    QTest::keyClick(split, Qt::Key_Space);
    varies->setFocus();
    QTest::keyClick(varies, Qt::Key_Space);
    ASSERT_TRUE(split->isChecked());
    ASSERT_TRUE(varies->isChecked());
    auto* w = open<InputHelpWindow>("MNUTypeIndata", "SetIndata");
    ASSERT_NE(w, nullptr);
    w->tabs()->setCurrentIndex(5);
    // The project has neither the split nor the winter values; the window
    // has the split, and winter values for the workday only.
    for (int b = 0; b < 6; ++b) EXPECT_TRUE(w->activityButton(b)->isEnabled()) << b;
    EXPECT_FALSE(w->activityButton(6)->isEnabled());
    EXPECT_FALSE(w->activityButton(7)->isEnabled());
    EXPECT_NE(w->activityButton(0)->text(), QString::fromStdString(session->services().text(1154)));
    // "70-90" W, the mean 80 W, and 10 m² per person: 8 W/m², into the
    // workday's day winter box.
    w->areaPerPerson()->setText("10");
    w->list(4)->setCurrentRow(0);
    QTest::mouseClick(w->activityButton(2), Qt::LeftButton);
    EXPECT_EQ(loads->findChild<QLineEdit*>("pvarde_2")->text(), "8");
    QTest::mouseClick(w->findChild<QPushButton*>("Cancel"), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(alive);
    QTest::mouseClick(loads->findChild<QPushButton*>("OK_knapp"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FLOAT_EQ(p.loads.Lv_Load(1, 2, 1, 2, 1), 8.0f);
    EXPECT_EQ(p.loads.LI_Different_in_Year(1, 2, 1), 1);

    // Without that window the project's values decide again: no split, the
    // persons' load the same all year.
    p.loads.Pl_SplitLoads = 0;
    p.loads.LI_Different_in_Year(1, 2, 1) = 0;
    w = open<InputHelpWindow>("MNUTypeIndata", "SetIndata");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->activityButton(0)->isEnabled());
    EXPECT_FALSE(w->activityButton(2)->isEnabled());
    for (int b = 4; b < 8; ++b) EXPECT_FALSE(w->activityButton(b)->isEnabled()) << b;
    EXPECT_EQ(w->activityButton(0)->text(), QString::fromStdString(session->services().text(1154)));
    QTest::mouseClick(w->findChild<QPushButton*>("Cancel"), Qt::LeftButton);
    QCoreApplication::processEvents();
}

// A window kept hidden is not open: the help writes into the project, not
// into a window the user does not see.
TEST_F(InputHelpMenu, AHiddenInternalLoadsWindowIsNotTakenForAnOpenOne) {
    const fs::path dir = tmp.path() / "people";
    fs::create_directories(dir);
    std::ofstream(dir / "People [Svenska].KDI", std::ios::binary) << "Kontorsarbete\t70-90\nVila\t60\n";
    session->services().settings.Adress().People()->SetDir((dir / "People [Svenska].KDI").string());
    KD7module& p = session->project();
    p.building.Bv_Totalyta = 1000;
    p.loads.Ll_PersonsAsNumber = 0;
    auto* loads = open<RoomTypeLoadWindow>("MNUBuilding_user", "user");
    ASSERT_NE(loads, nullptr);
    QPointer<RoomTypeLoadWindow> alive(loads);
    const QString shown = loads->findChild<QLineEdit*>("pvarde_0")->text();
    loads->hide();
    auto* w = open<InputHelpWindow>("MNUTypeIndata", "SetIndata");
    ASSERT_NE(w, nullptr);
    w->tabs()->setCurrentIndex(5);
    w->areaPerPerson()->setText("10");
    w->list(4)->setCurrentRow(0);
    ASSERT_TRUE(w->activityButton(0)->isEnabled());
    QTest::mouseClick(w->activityButton(0), Qt::LeftButton);
    EXPECT_FLOAT_EQ(p.loads.Lv_Load(1, 2, 1, 1, 1), 8.0f);
    ASSERT_TRUE(alive);
    EXPECT_EQ(loads->findChild<QLineEdit*>("pvarde_0")->text(), shown);
    QTest::mouseClick(w->findChild<QPushButton*>("Cancel"), Qt::LeftButton);
    QCoreApplication::processEvents();
    if (alive) loads->close();
    QCoreApplication::processEvents();
}

}  // namespace
}  // namespace kd7
