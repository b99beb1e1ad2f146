// The small result views offscreen over a calculated default project. The
// mean indoor temperature view from the main menu: the shown workday means
// against an hours-weighted sum of the run's class indoor temperatures, the
// March heading and the two-decimal switch. The air-path table from the
// developer launcher: the class of a typed temperature and its rows.
#include "results/gui/balance/IndoorTempAverageShow.h"
#include "results/gui/ResultWindow.h"
#include "results/gui/plant/ShowDatac.h"
#include "results/gui/balance/ShowEnergy.h"
#include "results/gui/balance/ShowHotwaterenergy.h"
#include "platform/gui/QtDrawingSurface.h"
#include "settings/Register.h"
#include "ui/program/TestFunctionForm.h"
#include "session/HeadlessSession.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"
#include "simulation/project/RunState.h"
#include "platform/UserDialogs.h"
#include "settings/ProgramSettings.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include "LanguageFiles.h"
#include "DesktopFixture.h"
#include "QuietSession.h"
#include "TempDir.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace kd7 {
namespace {

std::string Label(QWidget& w, const QString& name) {
    auto* l = w.findChild<QLabel*>(name);
    EXPECT_NE(l, nullptr) << name.toStdString();
    return l ? l->text().toStdString() : std::string();
}

struct IndoorTempAverageDesk : test::DesktopOverSession {
    IndoorTempAverageDesk() {
        languageFile = "svenska.cod";
        mainWindowDialogs = true;
    }
    void BeforeWindow() override {
        // The developer setting shows the launcher.
        session->services().settings.Reg().SetRegLong(Register::HKEY_CURRENT_USER, Register::ProgramKey,
                                                      "Developer", 1);
    }
    // The hours-weighted mean of the workday indoor temperature of day part p
    // over the classes; month 0 is the whole year.
    double ByHand(int p, int month) const {
        const RunState& r = session->project().run;
        double sum = 0, hours = 0;
        for (int t = -100; t <= 100; ++t) {
            double h = r.Kv_ClimateClassHours(p, t);
            if (month > 0) h *= r.Kv_MonthShareRun(month, t);
            sum += r.ReturnTemp_Room(1, p, t) * h;
            hours += h;
        }
        return sum / hours;
    }
};

TEST_F(IndoorTempAverageDesk, ShowsTheHoursWeightedMeansOfThePeriod) {
    QAction* a = main->item("MNU_IndoorTempAverageShow");
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(a->isVisible());
    ASSERT_TRUE(a->isEnabled());
    a->trigger();
    auto* w = qobject_cast<IndoorTempAverageShow*>(main->programWindow("IndoorTempAverageShow"));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    auto* period = w->findChild<QComboBox*>("PeriodInd");
    ASSERT_NE(period, nullptr);
    ASSERT_EQ(period->count(), 15);
    EXPECT_EQ(period->currentIndex(), 0);
    EXPECT_EQ(Label(*w, "MedelinomhustemperaturHead_2"), "Medel över året");

    // Year: workday day time (label 0) and night time (label 2).
    const double day = ByHand(1, 0), night = ByHand(2, 0);
    ASSERT_GT(day, 10);
    EXPECT_NEAR(std::atof(Label(*w, "MedelinomhustemperaturValue_0").c_str()), day, 0.051);
    EXPECT_NEAR(std::atof(Label(*w, "MedelinomhustemperaturValue_2").c_str()), night, 0.051);

    period->setCurrentIndex(3);
    EXPECT_EQ(period->currentText(), "Mars");
    EXPECT_EQ(Label(*w, "MedelinomhustemperaturHead_2"), "Medel månaden Mars");
    EXPECT_NEAR(std::atof(Label(*w, "MedelinomhustemperaturValue_0").c_str()), ByHand(1, 3), 0.051);
    const std::string one = Label(*w, "MedelinomhustemperaturValue_8");
    EXPECT_EQ(one.size() - one.find('.'), 2u) << one;

    w->findChild<QCheckBox*>("dec")->setChecked(true);
    const std::string two = Label(*w, "MedelinomhustemperaturValue_8");
    EXPECT_EQ(two.size() - two.find('.'), 3u) << two;
    EXPECT_NEAR(std::atof(two.c_str()), std::atof(one.c_str()), 0.051);
    EXPECT_NEAR(std::atof(Label(*w, "MedelinomhustemperaturValue_0").c_str()), ByHand(1, 3), 0.0051);

    // Without separate workdays and weekends the left columns are greyed, not hidden.
    auto* head0 = w->findChild<QLabel*>("MedelinomhustemperaturHead_0");
    EXPECT_TRUE(head0->isVisible());
    EXPECT_EQ(head0->styleSheet().contains("192"), session->project().run.Pl_SplitAny == 0);
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(w->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/indoor_temp_average.png"));

    // The view only reads the run.
    const bool current = session->project().results.ResultsCurrent;
    w->findChild<QComboBox*>("PeriodInd")->setCurrentIndex(14);
    EXPECT_EQ(session->project().results.ResultsCurrent, current);
}

// A project made while the views stay open replaces the session's project;
// the views read the new one and never the one it replaced.
TEST_F(IndoorTempAverageDesk, OpenViewsReadTheProjectThatReplacedTheirs) {
    main->item("MNU_IndoorTempAverageShow")->trigger();
    auto* w = qobject_cast<IndoorTempAverageShow*>(main->programWindow("IndoorTempAverageShow"));
    ASSERT_NE(w, nullptr);
    const KD7module* before = &session->project();
    ASSERT_TRUE(test::NewCalculated(*session, 0));
    ASSERT_NE(&session->project(), before);
    w->findChild<QComboBox*>("PeriodInd")->setCurrentIndex(1);
    EXPECT_NEAR(std::atof(Label(*w, "MedelinomhustemperaturValue_0").c_str()), ByHand(1, 1), 0.051);
}

// The views built on the open project itself close when another project
// takes its place: left open they would read the one that is gone.
TEST_F(IndoorTempAverageDesk, ViewsHoldingTheProjectCloseWhenItIsReplaced) {
    const char* items[][2] = {{"mnuMonthValues", "MonthData"}, {"MNUHelp_ShowResInSiff", "ResSiff"}};
    for (auto [item, window] : items) {
        main->item(item)->trigger();
        ASSERT_NE(main->programWindow(window), nullptr) << window;
    }
    ASSERT_TRUE(test::NewCalculated(*session, 0));
    for (auto [item, window] : items) EXPECT_EQ(main->programWindow(window), nullptr) << window;
    // A calculation afterwards refreshes what is open; nothing reads the old project.
    ASSERT_TRUE(session->Calculate("test").ok);
    for (auto [item, window] : items) {
        main->item(item)->trigger();
        EXPECT_NE(main->programWindow(window), nullptr) << window;
    }
}

TEST_F(IndoorTempAverageDesk, AirPathTableFromTheLauncher) {
    QAction* a = main->item("MNU_TESTNEW");
    ASSERT_NE(a, nullptr);
    a->trigger();
    auto* l = qobject_cast<TestFunctionForm*>(main->programWindow("TestFunctionForm"));
    ASSERT_NE(l, nullptr);
    auto* b = l->findChild<QPushButton*>("Meny_48");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->text(), "Visa data");
    b->click();
    auto* w = qobject_cast<ShowDatac*>(main->programWindow("ShowDatac"));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    const RunState& r = session->project().run;
    auto* temp = w->findChild<QLineEdit*>("Temp");
    ASSERT_NE(temp, nullptr);
    // A shown figure in either decimal sign; flows to thousandths, temperatures to hundredths.
    const auto figure = [w](const char* name) {
        std::string t = Label(*w, name);
        std::replace(t.begin(), t.end(), ',', '.');
        return std::atof(t.c_str());
    };
    struct {
        const char* typed;
        int cls;
    } cases[] = {{"12,5", 25}, {"12.5", 25}, {"12.25", 24}, {"12.75", 26}, {"-3", -6}};
    for (auto c : cases) {
        temp->setText(c.typed);
        EXPECT_EQ(w->shownClass(), c.cls) << c.typed;
        EXPECT_NEAR(figure("Data1_0"), r.Bv_FlowByClass(1, 1, c.cls), 5e-4) << c.typed;
        EXPECT_NEAR(figure("Data2_6"), r.ReturnTemp_Room(1, 2, c.cls), 5e-3) << c.typed;
    }
    EXPECT_EQ(Label(*w, "Namn_0"), "Flöde");
    EXPECT_EQ(Label(*w, "Sort_0"), "[l/s,m²]");
    EXPECT_EQ(Label(*w, "Namn_5"), "Tilluft in i rummet");
    EXPECT_EQ(Label(*w, "Namn_6"), "Rumsluft");
    // The last row has no table behind it.
    for (const char* n : {"Namn_11", "Data1_11", "Data2_11", "Sort_11"}) EXPECT_EQ(Label(*w, n), "") << n;
    // The weekend choice shows at the next typed temperature, not before.
    temp->setText("-3");
    const std::string workday = Label(*w, "Data1_6");
    w->findChild<QRadioButton*>("Week_1")->setChecked(true);
    EXPECT_EQ(Label(*w, "Data1_6"), workday);
    temp->setText("-3.0");
    EXPECT_NEAR(figure("Data1_6"), r.ReturnTemp_Room(2, 1, -6), 5e-3);
    // Outside -50..50 °C the table keeps its rows.
    temp->setText("80");
    EXPECT_EQ(w->shownClass(), -6);
}

// "Visa energi" in the main menu: on while the climate diagram is the
// chosen curve (the duration choice's third curve, or the diagram-type
// menu's), off for every other curve; each partial area redraws the result
// window's climate diagram with that area marked; "Avbryt" none, and closes.
TEST_F(IndoorTempAverageDesk, ShowEnergyMarksThePartialAreaOfTheClimateDiagram) {
    main->EnableMainMenus();
    QAction* a = main->item("MNUHelp_ShowEnergy");
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->isEnabled());
    ResultWindow* res = main->ShowDiagramType(1);
    ASSERT_NE(res, nullptr);
    EXPECT_FALSE(a->isEnabled());
    const auto chooseCurve = [res](int i) {
        QTest::mouseClick(res->findChild<QPushButton*>("ViewDurationSelect"), Qt::LeftButton);
        QTest::mouseClick(res->findChild<QPushButton*>(QStringLiteral("TypeOfDurSelV_%1").arg(i)), Qt::LeftButton);
    };
    for (int i : {2, 0, 3, 2}) {
        chooseCurve(i);
        EXPECT_EQ(a->isEnabled(), i == 2) << i;
        EXPECT_EQ(main->Pl_DiagramType, i == 2 ? 0 : i == 0 ? -1 : -2) << i;
    }
    main->DisableMainMenus();
    main->EnableMainMenus();
    ASSERT_TRUE(a->isEnabled());
    a->trigger();
    auto* w = qobject_cast<ShowEnergy*>(main->programWindow("ShowEnergy"));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "DELYTOR");
    auto* cooling = w->findChild<QRadioButton*>("Selection_2");
    ASSERT_NE(cooling, nullptr);
    EXPECT_EQ(cooling->text(), "Kylning av tilluft i kylbatteri");
    cooling->click();
    ResultWindow* r = main->ShowDiagramType(0);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->markedArea(), 2);

    // The room's supply-air heating (area 4) is drawn for every system with air treatment.
    w->findChild<QRadioButton*>("Selection_4")->click();
    ASSERT_EQ(r->markedArea(), 4);
    const QImage marked = r->diagramPicture(1)->image().copy();
    auto* cancel = w->findChild<QPushButton*>("OK_knapp");
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), "&Avbryt");
    cancel->click();
    EXPECT_EQ(r->markedArea(), -1);
    EXPECT_FALSE(w->isVisible());
    const int system = session->project().ventilation.Bv_Systemval(1);
    if (system >= 1 && system <= 3) { EXPECT_NE(marked, r->diagramPicture(1)->image()); }
}

// The hot-water grid from the developer launcher, in the colours the hot-water editor gives it.
TEST_F(IndoorTempAverageDesk, HotWaterGridFromTheLauncher) {
    QAction* a = main->item("MNU_TESTNEW");
    ASSERT_NE(a, nullptr);
    a->trigger();
    auto* l = qobject_cast<TestFunctionForm*>(main->programWindow("TestFunctionForm"));
    ASSERT_NE(l, nullptr);
    auto* b = l->findChild<QPushButton*>("Meny_51");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->text(), "Varmvatten");
    b->click();
    auto* w = qobject_cast<ShowHotwaterenergy*>(main->programWindow("ShowHotwaterenergy"));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(Label(*w, "Head_0"), "Vinter");
    EXPECT_EQ(Label(*w, "Data_1_0"), "0.0");
    w->grid().SetData(1, 2, 1, 0, 2, 4.56789);
    w->grid().SetData(0, 0, 0, 10, 1, 1);  // no such row
    w->refresh();
    EXPECT_EQ(Label(*w, "Data_1_0"), "4.6");
    EXPECT_NE(w->findChild<QLabel*>("Data_1_0")->styleSheet().indexOf("#0000ff"), -1);
    ASSERT_FALSE(ui.messages().empty());
    EXPECT_EQ(ui.messages().back(), "Cant access row 10");
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(w->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/hot_water_grid.png"));
}

// The periods and the heading of the mean's column follow the language as
// the period changes, not only as the window opens.
TEST(IndoorTempAverageLanguage, PeriodsAndHeadingInEachLanguage) {
    struct Case {
        const char* file;
        const char* march;
        const char* marchHeading;
        const char* summerHeading;
    };
    for (const Case& c : {Case{"english.cod", "March", "Mean of the month March", "Mean over Summer half-year"},
                          Case{"svenska.cod", "Mars", "Medel månaden Mars", "Medel över Sommarhalvåret"}}) {
        SCOPED_TRACE(c.file);
        RunState run;
        IndoorTempAverageShow w([&run]() -> const RunState& { return run; }, nullptr, test::LanguageFile(c.file));
        auto* period = w.findChild<QComboBox*>("PeriodInd");
        ASSERT_NE(period, nullptr);
        period->setCurrentIndex(3);
        EXPECT_EQ(period->currentText().toStdString(), c.march);
        EXPECT_EQ(Label(w, "MedelinomhustemperaturHead_2"), c.marchHeading);
        period->setCurrentIndex(13);
        EXPECT_EQ(Label(w, "MedelinomhustemperaturHead_2"), c.summerHeading);
    }
}

}  // namespace
}  // namespace kd7
