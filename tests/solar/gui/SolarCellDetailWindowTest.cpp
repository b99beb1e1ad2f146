// The solar-cell detail window offscreen, opened from the developer
// launcher's "SOLARCELLS 2" over a calculated project with two solar-cell
// units. The run's hourly tables are set by hand where a figure is checked:
// the mean day of a month, a cleared series, the automatic scale, the
// remembered choices and a typed priority that reruns the distribution.
#include "solar/gui/SolarCellDetailWindow.h"
#include "platform/UserDialogs.h"
#include "simulation/project/KD7module.h"
#include "settings/ProgramSettings.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include "LanguageWords.h"
#include "QuietSession.h"
#include "RecordingSurface.h"
#include "ShellCommand.h"
#include "TempDir.h"
#include "solar/gui/SolarCellWindow.h"
#include "WindowTexts.h"
#include "SupplyUnits.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace kd7 {
namespace {

struct Detail : ::testing::Test {
    ScriptedUserDialogs ui;
    std::unique_ptr<ProjectSession> session;
    std::unique_ptr<LanguageTable> texts;
    std::unique_ptr<MainWindow> main;
    // The language file of the run (a derived fixture sets it in its constructor).
    std::string languageFile = "english.cod";
    void SetUp() override {
        HeadlessOptions o = test::QuietOptions();
        o.dialogs = &ui;
        o.languageFile = languageFile;
        o.userDataDir = std::filesystem::path(KD7_TEST_OUTPUT_DIR) / "solar-data";
        session = MakeHeadlessSession(o);
        ASSERT_TRUE(session->NewProject(KindDwelling));
        Primärenergi& set = session->project().supply.EnergySupply;
        for (int i = 0; i < 2; ++i) {
            test::AppendDefaultUnit(set);
            auto u = set.Unit(set.UnitNr);
            u->Name = "Solceller";
            u->Heater_Nr = 14;
            u->SolarArea = 30;
        }
        ASSERT_TRUE(session->Calculate("Recalc").ok);
        ASSERT_EQ(session->project().run.SolarCells.UnitCount, 2);
        texts = std::make_unique<LanguageTable>(session->services().settings.Language());
        MainWindowServices services;
        services.session = session.get();
        services.settings = &session->services().settings;
        services.texts = texts.get();
        main = std::make_unique<MainWindow>(services);
        main->show();
    }
    SolarCellDetailWindow* Open() {
        QAction* a = main->item("MNU_TESTNEW");
        if (!a) return nullptr;
        a->setEnabled(true);
        a->trigger();
        QDialog* launcher = main->programWindow("TestFunctionForm");
        if (!launcher) return nullptr;
        auto* b = launcher->findChild<QPushButton*>("Meny_43");
        if (!b) return nullptr;
        b->click();
        QApplication::processEvents();
        return qobject_cast<SolarCellDetailWindow*>(main->programWindow("SolarCell_ShowDetail_Form"));
    }
    float Area() { return session->project().building.Bv_Totalyta; }
    SolarCellsTables& T() { return session->project().run.SolarCells; }
};

void Shot(QWidget& w, const char* name) {
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    w.grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/" + name);
}

TEST_F(Detail, TheMeanDayAndAClearedSeries) {
    T().Allocate(2);
    // July, lighting's property part at noon: day d needs d kW and gets d/2.
    for (int d = 1; d <= 31; ++d) {
        T().EnergiDemand(0, 7, d, 12, 2) = static_cast<float>(d);
        T().EnergiDemand(1, 7, d, 12, 2) = static_cast<float>(d) / 2;
        T().EnergiDemand(1, 7, d, 12, kSolarExport) = 1;
    }
    SolarCellDetailWindow* w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    // The mean of 1..31 is 16 kW: 16000 W over the floor area.
    const SolarSlot mean = w->detail().Hour(7, 0, 12);
    EXPECT_NEAR(mean.demand[0], 16000.0 / Area(), 1e-3);
    EXPECT_NEAR(mean.Production(), (8000.0 + 1000.0) / Area(), 1e-3);
    EXPECT_NEAR(w->detail().Hour(7, 3, 12).demand[0], 3000.0 / Area(), 1e-4);
    w->findChild<QComboBox*>("DaySelect_Combo")->setCurrentIndex(0);
    Shot(*w, "solar_cells_detail.png");
    // A cleared series adds nothing to the demand; its solar share still counts.
    w->seriesBox(0)->setChecked(false);
    const SolarSlot cleared = w->detail().Hour(7, 0, 12);
    EXPECT_FLOAT_EQ(cleared.demand[0], 0.0f);
    EXPECT_NEAR(cleared.Production(), mean.Production(), 1e-5);
    w->seriesBox(0)->setChecked(true);
}

TEST_F(Detail, AutomaticScaleAndRememberedChoices) {
    T().Allocate(2);
    for (int d = 1; d <= 31; ++d) T().EnergiDemand(0, 7, d, 12, 4) = 37.0f * Area() / 1000.0f;  // 37 W/m²
    SolarCellDetailWindow* w = Open();
    ASSERT_NE(w, nullptr);
    auto* scale = w->findChild<QComboBox*>("ScaleCombo");
    ASSERT_EQ(scale->count(), 12);
    EXPECT_EQ(scale->itemText(0), "Auto");
    scale->setCurrentIndex(0);
    const int k = w->detail().ScaleIndex(w->detail().Slots());
    EXPECT_FLOAT_EQ(SolarScaleTable()[static_cast<std::size_t>(k)].maximum, 50.0f);
    EXPECT_FLOAT_EQ(SolarScaleTable()[static_cast<std::size_t>(k)].factor, 20.0f);
    // Choices survive closing and opening again; a day past the month's end is its last day.
    w->findChild<QComboBox*>("DaySelect_Combo")->setCurrentIndex(31);
    w->findChild<QComboBox*>("MonthSelect_Combo")->setCurrentIndex(1);  // February 2016: 29 days
    w->findChild<QComboBox*>("DiagramTypCombo")->setCurrentIndex(2);
    scale->setCurrentIndex(7);
    Shot(*w, "solar_cells_detail_month.png");
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    SolarCellDetailWindow* again = Open();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->findChild<QComboBox*>("MonthSelect_Combo")->currentIndex(), 1);
    EXPECT_EQ(again->findChild<QComboBox*>("DiagramTypCombo")->currentIndex(), 2);
    EXPECT_EQ(again->findChild<QComboBox*>("ScaleCombo")->currentIndex(), 7);
    EXPECT_EQ(again->findChild<QComboBox*>("DaySelect_Combo")->currentIndex(), 29);
    EXPECT_EQ(again->findChild<QComboBox*>("DaySelect_Combo")->count(), 30);
}

// A climate year other than 2016 lists its own weekdays (1 January 2015 was a
// Thursday) and puts up no box per day of the month.
TEST_F(Detail, AnotherClimateYearListsItsWeekdaysWithoutABoxPerDay) {
    T().ThisYear_p = 2015;
    SolarCellDetailWindow* w = Open();
    ASSERT_NE(w, nullptr);
    auto* month = w->findChild<QComboBox*>("MonthSelect_Combo");
    month->setCurrentIndex(1);
    month->setCurrentIndex(0);
    auto* days = w->findChild<QComboBox*>("DaySelect_Combo");
    ASSERT_EQ(days->count(), 32);
    EXPECT_EQ(days->itemText(1), "1 Thursday");
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(Detail, ATypedPriorityIsStoredAndTheDistributionRerun) {
    SolarCellDetailWindow* w = Open();
    ASSERT_NE(w, nullptr);
    auto first = [this] {
        const Primärenergi& set = session->project().supply.EnergySupply;
        for (int u = 1; u <= set.UnitNr; ++u)
            if (set.Unit(u)->Heater_Nr == 14) return set.Unit(u);
        return std::shared_ptr<PrimärEnergiUnits>();
    };
    ASSERT_TRUE(first());
    const std::int16_t before = first()->Solceller_UseForLight_B;
    // Set by the window: nothing is stored.
    w->priorityBox(0)->setText("9");
    EXPECT_EQ(first()->Solceller_UseForLight_B, before);
    // Typed by the user: stored in the project and the levels rebuilt.
    QLineEdit* box = w->priorityBox(0);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, "7");
    EXPECT_EQ(first()->Solceller_UseForLight_B, 7);
    const auto& level = T().Levels.at(1).LevelMember.at(7);
    EXPECT_NE(std::find(level.begin(), level.end(), 2), level.end());
    EXPECT_EQ(box->text(), "7");
}

// The heating rows' priorities are whole numbers like the others, as the
// project file holds them: a typed fraction is rounded (halves to even)
// when typed, so the session never calculates with a value the saved file
// cannot give back. The box keeps what is being typed, decimal sign and
// all, and shows the stored number once it is left.
TEST_F(Detail, TypedHeatingPrioritiesAreWholeNumbers) {
    SolarCellDetailWindow* w = Open();
    ASSERT_NE(w, nullptr);
    auto* units = w->findChild<QComboBox*>("CP_Combo");
    ASSERT_NE(units, nullptr);
    const int n = units->currentIndex() + 1;
    auto first = [this] {
        const Primärenergi& set = session->project().supply.EnergySupply;
        for (int u = 1; u <= set.UnitNr; ++u)
            if (set.Unit(u)->Heater_Nr == 14) return set.Unit(u);
        return std::shared_ptr<PrimärEnergiUnits>();
    };
    ASSERT_TRUE(first());
    const struct {
        int box;
        const char* typed;
        std::int16_t stored;
    } cases[] = {{9, "2,5", 2}, {10, "3.5", 4}, {11, "1,6", 2}, {9, "4", 4}};
    for (const auto& c : cases) {
        QLineEdit* box = w->priorityBox(c.box);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, c.typed);
        const PrimärEnergiUnits& u = *first();
        const std::int16_t got = c.box == 9 ? u.Solceller_UseForRad(n) : c.box == 10 ? u.Solceller_UseForVent(n)
                                                                                     : u.Solceller_UseForHotWater(n);
        EXPECT_EQ(got, c.stored) << c.box << " " << c.typed;
        EXPECT_EQ(box->text(), QString::fromLatin1(c.typed));
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(box->text(), QString::number(c.stored)) << c.box << " " << c.typed;
    }
}

// The results window from its menu item, in English and in Swedish: its
// printout is the page form with the diagram, titled in the language, and
// its button opens the detail window.
struct ResultsPrint : Detail, ::testing::WithParamInterface<test::ShownLanguage> {
    ResultsPrint() { languageFile = GetParam() == test::ShownLanguage::English ? "english.cod" : "svenska.cod"; }
};

TEST_P(ResultsPrint, TheResultsWindowPrintsInTheLanguageAndOpensTheDetail) {
    const bool english = GetParam() == test::ShownLanguage::English;
    QAction* a = main->item("MNUSolarcells");
    ASSERT_NE(a, nullptr);
    a->setEnabled(true);
    a->trigger();
    auto* w = qobject_cast<SolarCellWindow*>(main->programWindow("SolarCell_Form"));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(w->results().SolarUnitCount(), 2);
    test::TempDir tmp;
    const auto pdf = tmp.path() / "solcell.pdf";
    ui.scriptText(pdf.string());
    auto* print = w->findChild<QPushButton*>("PrintButton");
    ASSERT_TRUE(print->isEnabled());
    print->click();
    ASSERT_TRUE(std::filesystem::is_regular_file(pdf));
    if (test::Have("pdftotext")) {
        const std::string text = test::Shell("pdftotext -layout '" + pdf.string() + "' -");
        EXPECT_NE(text.find(english ? "Solar cell" : "Solcell"), std::string::npos) << text;
        if (english) {
            EXPECT_EQ(text.find("Solcell"), std::string::npos) << text;
        }
        // The file name and the units' names are the user's.
        std::string failing;
        for (const std::string& l :
             test::ForeignTexts({{"printout", test::PdfRawText(pdf.string())}}, GetParam(), {"Solceller", "KD7"}))
            failing += "\n  " + l;
        EXPECT_TRUE(failing.empty()) << failing;
    }
    if (test::Have("pdftoppm") && english)
        test::Shell("pdftoppm -png -r 50 -f 1 -l 1 '" + pdf.string() + "' '" + std::string(KD7_TEST_OUTPUT_DIR) +
                    "/solar_cells_print'");
    w->findChild<QPushButton*>("Detail")->click();
    QApplication::processEvents();
    EXPECT_NE(qobject_cast<SolarCellDetailWindow*>(main->programWindow("SolarCell_ShowDetail_Form")), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Languages, ResultsPrint,
                         ::testing::Values(test::ShownLanguage::English, test::ShownLanguage::Swedish),
                         [](const auto& info) {
                             return info.param == test::ShownLanguage::English ? "English" : "Swedish";
                         });

// One language at a time: the window opened in English and in Swedish with
// a unit that uses no electricity, each diagram type, and the diagram's
// axis titles. The units' names are the user's.
struct DetailLanguage : ::testing::TestWithParam<test::ShownLanguage> {};

TEST_P(DetailLanguage, TheWindowAndItsDiagramSpeakTheChosenLanguage) {
    const bool english = GetParam() == test::ShownLanguage::English;
    ScriptedUserDialogs ui;
    HeadlessOptions o = test::QuietOptions();
    o.dialogs = &ui;
    o.languageFile = english ? "english.cod" : "svenska.cod";
    std::unique_ptr<ProjectSession> session = MakeHeadlessSession(o);
    ASSERT_TRUE(session->NewProject(KindDwelling));
    Primärenergi& set = session->project().supply.EnergySupply;
    test::AppendDefaultUnit(set);
    auto u = set.Unit(set.UnitNr);
    u->Name = "Takpaneler";
    u->Heater_Nr = 14;
    u->SolarArea = 30;
    ASSERT_TRUE(session->Calculate("Recalc").ok);
    SolarCellDetailChoices choices;
    SolarCellDetailWindow w(session->project(), choices, session->services().text);
    w.show();
    std::vector<test::ShownText> shown;
    auto* type = w.findChild<QComboBox*>("DiagramTypCombo");
    ASSERT_NE(type, nullptr);
    for (int i = 0; i < type->count(); ++i) {
        type->setCurrentIndex(i);
        QApplication::processEvents();
        for (test::ShownText& t : test::WindowTexts(w, "detail " + std::to_string(i))) shown.push_back(std::move(t));
        test::RecordingSurface drawn;
        w.detail().Draw(drawn);
        for (const std::string& t : drawn.texts) shown.push_back({"diagram " + std::to_string(i), t});
    }
    std::vector<std::string> names = {"Takpaneler"};
    for (int n = 1; n <= set.UnitNr; ++n) names.push_back(set.Unit(n)->Name);
    std::string failing;
    for (const std::string& l : test::ForeignTexts(shown, GetParam(), names)) failing += "\n  " + l;
    EXPECT_TRUE(failing.empty()) << failing;
    struct Caption {
        const char* where;
        const char* english;
        const char* swedish;
    };
    for (const Caption& c : {Caption{"detail 0 title", "Solar cells in detail", "Solceller i detalj"},
                             Caption{"detail 0/DiagramTypCombo item", "Show the hourly values of a day",
                                     "Visa timvärden för en dag"},
                             Caption{"detail 0/CP_Check_8", "Fan electricity", "Fläktel"},
                             Caption{"detail 0/MonthSelect_Combo item", "October", "Oktober"},
                             Caption{"detail 0/DaySelect_Combo item", "Mean of the month", "Medel för månad"},
                             Caption{"detail 0/DaySelect_Label", "Day:", "Dag:"},
                             Caption{"detail 0/Scale_Label", "Highest value of the power axis", "Maxvärde på effektaxel"}}) {
        const std::string want = english ? c.english : c.swedish;
        EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
                                [&](const test::ShownText& t) { return t.where == c.where && t.text == want; }))
            << c.where << " should read '" << want << "'";
    }
    // Each diagram's texts are in the language, the day's power axis first.
    const std::string dayAxis = english ? "Mean power W/m²" : "Medeleffekt W/m²";
    const std::string axis = english ? "Power W/m²" : "Effekt W/m²";
    const auto has = [&](const std::string& text) {
        return std::any_of(shown.begin(), shown.end(), [&](const test::ShownText& t) { return t.text == text; });
    };
    EXPECT_TRUE(has(dayAxis));
    EXPECT_TRUE(has(axis));
}

INSTANTIATE_TEST_SUITE_P(Languages, DetailLanguage,
                         ::testing::Values(test::ShownLanguage::English, test::ShownLanguage::Swedish),
                         [](const auto& info) {
                             return info.param == test::ShownLanguage::English ? "English" : "Swedish";
                         });

}  // namespace
}  // namespace kd7
