// The bar-diagram options opened from the result window: OK stores the
// options and redraws the window's bars with them, a value that is not a
// number keeps the window open as typed and stores nothing, Cancel stores
// nothing; "Auto" greys the axis fields and fills them from the chart.
#include "output/ResultPresenter.h"
#include "platform/UserDialogs.h"
#include "results/gui/charts/GraphOption.h"
#include "results/gui/charts/OptionRes.h"
#include "results/gui/ResultWindow.h"
#include "session/HeadlessSession.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QStackedBarSeries>
#include <QtCharts/QValueAxis>

#include <LanguageWords.h>
#include <WindowTexts.h>
#include <gtest/gtest.h>

namespace kd7 {
namespace {

// Finds a control by its object name. A missing one is reported by that name, but the test runs on
// with a null pointer, so check the result before using it where the control may be absent.
template <typename T>
T* N(QObject* root, const char* name) {
    T* c = root->findChild<T*>(QString::fromLatin1(name));
    EXPECT_TRUE(c) << name;
    return c;
}

// Stores a picture of the window in the test output folder. The window is shown and its pending
// events are run first, so that it is laid out before it is grabbed.
void Save(QWidget* w, const char* name) {
    w->show();
    QApplication::processEvents();
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(w->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/" + name));
}

// Gives each test a quiet session with a new project, known yearly energies and a result window
// that has already drawn its bars. User questions go to a scripted object, where the tests read
// them back.
class BarOptionsWindowTest : public ::testing::Test {
protected:
    // The order matters: results and settings are filled in before the window exists, and
    // calculationFinished() comes last so that the first drawing already uses them.
    void SetUp() override {
        session = MakeHeadlessSession(Options());
        ASSERT_TRUE(session->NewProject(0));
        ResultatClass& y = session->project().results.YearResultSet;
        y.HeatRad()->Ene(0, 60'000);
        y.ElTotal()->Ene(0, 20'000);
        settings().StaplesPropNrOfCol = 2;
        settings().StaplesPropAutoStore = 1;
        settings().StaplesPropAutoStoreInCol = 1;
        settings().StaplesPropEAuto = 1;
        settings().StaplesPropPAuto = 1;
        settings().StaplesPropESort = 1;
        settings().Precentation_Mode_G = 1;
        // Fixed here because the tests look for '.' in the figures and parse them, whichever
        // language file is loaded.
        settings().DecimalSign = ".";
        presenter = std::make_unique<ResultPresenter>(*session);
        window = std::make_unique<ResultWindow>(*presenter);
        window->resize(1100, 760);
        window->calculationFinished();
    }
    // Called from SetUp, so it picks up a languageFile that a derived fixture's constructor has
    // set.
    HeadlessOptions Options() {
        HeadlessOptions o;
        o.dataDir = std::filesystem::path(KD7_SOURCE_DIR) / "data";
        o.quiet = true;
        o.messages = nullptr;
        o.dialogs = &ui;
        o.languageFile = languageFile;
        return o;
    }
    ProgramSettings& settings() { return session->services().settings; }
    // Fetches the first vertical axis afresh on each call, so that no test holds an axis from
    // before a redraw. The result is null when the chart has no such axis, which is why tests
    // assert it before use.
    QValueAxis* EnergyAxis() {
        return qobject_cast<QValueAxis*>(window->chartView()->chart()->axes(Qt::Vertical).value(0));
    }
    // Goes through the window's own button, as a user would, and then finds the options among the
    // window's children.
    OptionRes* Open() {
        auto* b = window->findChild<QPushButton*>("StaplesOptions");
        EXPECT_TRUE(b);
        b->click();
        auto* o = window->findChild<OptionRes*>();
        EXPECT_TRUE(o && o->isVisible());
        return o;
    }
    // Members are destroyed in reverse order: window, presenter, session, then ui. Each one refers
    // to an earlier one, so keep this order.
    ScriptedUserDialogs ui;
    // The language of the run (a derived fixture sets it in its constructor).
    std::string languageFile = "english.cod";
    std::unique_ptr<ProjectSession> session;
    std::unique_ptr<ResultPresenter> presenter;
    std::unique_ptr<ResultWindow> window;
};

TEST_F(BarOptionsWindowTest, OkStoresTheOptionsAndRedrawsTheBars) {
    ASSERT_TRUE(EnergyAxis());
    const double drawn = EnergyAxis()->max();  // drawn automatically
    EXPECT_GE(drawn, 80);                      // 60 + 20 kWh/m² at least
    OptionRes* o = Open();
    EXPECT_EQ(o->windowModality(), Qt::WindowModal);
    EXPECT_FALSE(N<QLineEdit>(o, "StaplesPropEMaxT")->isEnabled());  // Auto: greyed, the chart's axis shown
    // The greyed box shows the chart's own maximum, with a leading space before the number.
    EXPECT_EQ(N<QLineEdit>(o, "StaplesPropEMaxT")->text(), " " + QString::number(drawn));
    N<QCheckBox>(o, "StaplesPropEAutoT")->click();
    EXPECT_TRUE(N<QLineEdit>(o, "StaplesPropEMaxT")->isEnabled());
    N<QLineEdit>(o, "StaplesPropEMaxT")->setText("150");
    // In Qt setText() does not emit textEdited, which stands for typing by the user, so the tests
    // emit it by hand after each setText().
    emit N<QLineEdit>(o, "StaplesPropEMaxT")->textEdited("150");
    N<QLineEdit>(o, "StaplesPropELabT")->setText("3");
    emit N<QLineEdit>(o, "StaplesPropELabT")->textEdited("3");
    // The list counts from 0 and the bars from 1: index 1 here is Staplename(2) below.
    N<QComboBox>(o, "Selectserie")->setCurrentIndex(1);
    N<QLineEdit>(o, "Nameto")->setText("Efter");
    emit N<QLineEdit>(o, "Nameto")->textEdited("Efter");
    N<QRadioButton>(o, "DigOption_2")->setChecked(true);
    N<QLineEdit>(o, "NrOfDigit")->setText("3");
    emit N<QLineEdit>(o, "NrOfDigit")->textEdited("3");
    EXPECT_EQ(settings().ResDecimals, 0);  // typed, not yet stored
    N<QPushButton>(o, "HelpO_9")->click();
    EXPECT_TRUE(o->helpPanel()->isVisible());
    EXPECT_EQ(o->helpPanel()->pos(), QPoint(0, 0));
    EXPECT_TRUE(o->helpPanel()->findChild<QLabel*>("HelpText_0")->text().contains("3-> 1.214323123231331 => 1.21"));
    Save(o, "BarOptions_Window.png");
    N<QPushButton>(o, "StaplesProbOk")->click();
    EXPECT_FALSE(o->isVisible());
    EXPECT_EQ(settings().StaplesPropEAuto, 0);
    EXPECT_EQ(settings().StaplesPropEMax, 150.f);
    EXPECT_EQ(settings().StaplesPropELab, 3);
    // The sign tells the two ways of rounding apart: three significant digits are stored as -3,
    // three decimals as 3. StaplesDigs keeps the plain count.
    EXPECT_EQ(settings().ResDecimals, -3);
    EXPECT_EQ(settings().StaplesDigs, 3);
    EXPECT_EQ(presenter->bars().Staplename(2), "Efter");
    ASSERT_TRUE(EnergyAxis());
    EXPECT_EQ(EnergyAxis()->max(), 150);
    // Three steps along the axis need four ticks, since both ends count.
    EXPECT_EQ(EnergyAxis()->tickCount(), 4);
    Save(window.get(), "BarOptions_ResultWindow.png");
}

TEST_F(BarOptionsWindowTest, ARefusedValueKeepsTheWindowAndCancelStoresNothing) {
    OptionRes* o = Open();
    N<QCheckBox>(o, "StaplesPropPAutoT")->click();
    // A valid value in the same axis row as the refused one. The fraction shows how the minimum is
    // made whole: 2.5 ends as 2, where rounding halves up would give 3.
    N<QLineEdit>(o, "StaplesPropPMinT")->setText("2.5");
    emit N<QLineEdit>(o, "StaplesPropPMinT")->textEdited("2.5");
    N<QLineEdit>(o, "StaplesPropPMaxT")->setText("hundra");
    emit N<QLineEdit>(o, "StaplesPropPMaxT")->textEdited("hundra");
    N<QCheckBox>(o, "Stacked")->setChecked(true);
    N<QComboBox>(o, "TotNrC")->setCurrentIndex(0);  // one bar
    EXPECT_TRUE(N<QCheckBox>(o, "AutoSetData")->isChecked());
    N<QPushButton>(o, "StaplesProbOk")->click();
    EXPECT_TRUE(o->isVisible());
    EXPECT_TRUE(ui.saidContaining("= (hundra): the value must be a number"));
    EXPECT_EQ(N<QLineEdit>(o, "StaplesPropPMaxT")->text(), "hundra");
    // One refused box holds back the whole set: the axis choice, the stacking and the number of
    // bars all keep their old values, though only the maximum was wrong.
    EXPECT_EQ(settings().StaplesPropPAuto, 1);
    EXPECT_EQ(settings().StaplesPropStacking, 0);
    EXPECT_EQ(settings().StaplesPropNrOfCol, 2);
    N<QLineEdit>(o, "StaplesPropPMaxT")->setText("40");
    emit N<QLineEdit>(o, "StaplesPropPMaxT")->textEdited("40");
    N<QPushButton>(o, "StaplesProbOk")->click();
    EXPECT_FALSE(o->isVisible());
    EXPECT_EQ(settings().StaplesPropPMin, 2);  // the power minimum is whole
    EXPECT_EQ(settings().StaplesPropPMax, 40.f);
    // A ticked Stacked box is stored as -1, not 1, so code reading the setting should compare it
    // with 0.
    EXPECT_EQ(settings().StaplesPropStacking, -1);
    EXPECT_EQ(settings().StaplesPropNrOfCol, 1);
    QApplication::processEvents();

    // The fixture does not set this minimum, so its value is noted before the window opens and
    // compared after Cancel.
    const float eMin = settings().StaplesPropEMin;
    o = Open();
    N<QLineEdit>(o, "StaplesPropEMinT")->setText("5");
    emit N<QLineEdit>(o, "StaplesPropEMinT")->textEdited("5");
    N<QCheckBox>(o, "BW")->setChecked(true);
    N<QPushButton>(o, "StaplesProbCancel")->click();
    EXPECT_EQ(settings().StaplesPropBW, 0);
    EXPECT_EQ(settings().StaplesPropEMin, eMin);
}

// The decimals chosen in the options reach the result window's figures with
// OK, all at once; while the user types and picks an option nothing changes
// yet, and Cancel leaves the figures and the stored count as they were.
TEST_F(BarOptionsWindowTest, TheDecimalsReachTheFiguresOnOkAndCancelKeepsThem) {
    settings().ResDecimals = 1;
    window->refresh();
    int row = -1;
    // Looks for the first row whose figure has decimals and is not plain zero, since "0.0" would
    // say little about rounding. If none is found, row stays -1 and the assertion below stops the
    // test before it is used as an index.
    for (int r = 0; r < 20 && row < 0; ++r)
        if (const QLabel* l = window->valueLabel(r, 2); l && l->text().contains('.') && l->text() != "0.0") row = r;
    ASSERT_GE(row, 0);
    const QString before = window->valueLabel(row, 2)->text();
    // Counts the characters after the point: for "12.3" that is 4 - 2 - 1 = 1.
    EXPECT_EQ(before.size() - before.indexOf('.') - 1, 1) << before.toStdString();
    // Real key presses are sent here, so the box reports the edit by itself. Selecting all first
    // makes the 3 replace the old count instead of being added to it.
    auto chooseThreeDecimals = [&](OptionRes* o) {
        N<QRadioButton>(o, "DigOption_1")->click();
        QLineEdit* count = N<QLineEdit>(o, "NrOfDecimal");
        count->selectAll();
        QTest::keyClicks(count, "3");
    };

    OptionRes* o = Open();
    chooseThreeDecimals(o);
    EXPECT_EQ(window->valueLabel(row, 2)->text(), before);
    EXPECT_EQ(settings().ResDecimals, 1);
    N<QPushButton>(o, "StaplesProbCancel")->click();
    QApplication::processEvents();
    EXPECT_EQ(settings().ResDecimals, 1);
    EXPECT_EQ(window->valueLabel(row, 2)->text(), before);

    o = Open();
    chooseThreeDecimals(o);
    N<QPushButton>(o, "StaplesProbOk")->click();
    QApplication::processEvents();
    EXPECT_EQ(settings().ResDecimals, 3);
    const QString after = window->valueLabel(row, 2)->text();
    EXPECT_EQ(after.size() - after.indexOf('.') - 1, 3) << after.toStdString();
    // The same figure, three places instead of one.
    EXPECT_NEAR(after.toDouble(), before.toDouble(), 0.05) << after.toStdString();
}

TEST_F(BarOptionsWindowTest, AnAxisTheChartCannotDrawFallsBackOrIsHeld) {
    settings().StaplesPropEAuto = 0;
    settings().StaplesPropEMin = 0;
    settings().StaplesPropEMax = 10;
    // Far more labels and ticks than can be drawn. The chart holds them at 101 ticks and 49 minor
    // ticks instead of trying to make them all.
    settings().StaplesPropELab = 2'000'000'000;
    settings().StaplesPropETic = 2'000'000'000;
    window->refresh();
    ASSERT_TRUE(EnergyAxis());
    EXPECT_EQ(EnergyAxis()->max(), 10);
    EXPECT_EQ(EnergyAxis()->tickCount(), 101);
    EXPECT_EQ(EnergyAxis()->minorTickCount(), 49);
    // The minimum 50 now lies above the maximum 10. StaplesPropEAuto is still 0, so the fallback
    // is made while drawing and must again reach the 80 of the two energies.
    settings().StaplesPropEMin = 50;  // no range: the automatic scale
    settings().StaplesPropELab = 5;
    window->refresh();
    EXPECT_GT(EnergyAxis()->max(), EnergyAxis()->min());
    EXPECT_GE(EnergyAxis()->max(), 80);
}

TEST_F(BarOptionsWindowTest, TheResultWindowOpensTheDesignerOnItsBars) {
    auto* b = window->findChild<QPushButton*>("ReportDiagram");
    ASSERT_TRUE(b);
    b->click();
    // The designer is found as a child of the result window, so it must have been opened by the
    // click.
    auto* d = window->findChild<GraphOption*>();
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->graph().FileCount, 2);
    EXPECT_GT(d->graph().SerieCount, 0);
    EXPECT_EQ(N<QComboBox>(d, "GraphType")->currentIndex(), 1);
    d->close();
}

// A refused axis box is named in the question as the window names it: its
// row and its column, in the chosen language, for each of the eight boxes.
struct BarOptionsQuestionLanguage : BarOptionsWindowTest, ::testing::WithParamInterface<test::ShownLanguage> {
    // GoogleTest runs the constructor before SetUp, and the session is made in SetUp. Choosing the
    // language any later would leave the session with the default file.
    BarOptionsQuestionLanguage() {
        languageFile = GetParam() == test::ShownLanguage::English ? "english.cod" : "svenska.cod";
    }
};

TEST_P(BarOptionsQuestionLanguage, ARefusedBoxIsNamedByItsRowAndColumn) {
    OptionRes* o = Open();
    ASSERT_TRUE(o);
    // The boxes as the user types them: Auto off.
    for (const char* autoBox : {"StaplesPropEAutoT", "StaplesPropPAutoT"})
        if (N<QCheckBox>(o, autoBox)->isChecked()) N<QCheckBox>(o, autoBox)->click();
    const bool english = GetParam() == test::ShownLanguage::English;
    // The expected names are built from the labels on the window itself, so the question and the
    // window cannot drift apart. The check below ties one label to a fixed text.
    const QString rows[] = {N<QLabel>(o, "AxisRowEnergy")->text(), N<QLabel>(o, "AxisRowPower")->text()};
    EXPECT_EQ(rows[1], english ? "Power staples" : "Effektstaplar");
    const struct {
        const char* box;
        int row;
        const char* column;
    } boxes[] = {{"StaplesPropEMinT", 0, "AxisLabelMin"}, {"StaplesPropEMaxT", 0, "AxisLabelMax"},
                 {"StaplesPropPMinT", 1, "AxisLabelMin"}, {"StaplesPropPMaxT", 1, "AxisLabelMax"},
                 {"StaplesPropETicT", 0, "AxisLabelTic"}, {"StaplesPropELabT", 0, "AxisLabelLab"},
                 {"StaplesPropPTicT", 1, "AxisLabelTic"}, {"StaplesPropPLabT", 1, "AxisLabelLab"}};
    std::vector<test::ShownText> said;
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.box);
        auto* box = N<QLineEdit>(o, b.box);
        ASSERT_TRUE(box);
        // Kept so that the box can be put back at the end of the round. Otherwise this refused
        // value would still stand when the next box is tried, and the question could name the
        // wrong one.
        const QString kept = box->text();
        box->setText("hundra");
        emit box->textEdited("hundra");
        // Marks where this round's questions begin; the assertion after OK makes sure that back()
        // is a new question and not one from the box before.
        const std::size_t from = ui.said().size();
        N<QPushButton>(o, "StaplesProbOk")->click();
        EXPECT_TRUE(o->isVisible());
        const QString column = N<QLabel>(o, b.column)->text();
        // The languages join the parts differently: English as "row column value", Swedish as
        // "row, column".
        const std::string name = english ? (rows[b.row] + " " + column + " value").toStdString()
                                         : (rows[b.row] + ", " + column).toStdString();
        ASSERT_GT(ui.said().size(), from);
        // rfind with start position 0 matches only at the beginning, so the question has to open
        // with the box's name and the refused text.
        EXPECT_EQ(ui.said().back().text.rfind(name + " = (hundra)", 0), 0u) << ui.said().back().text;
        for (const test::ShownText& t : test::SaidTexts(ui, from, b.box)) said.push_back(t);
        box->setText(kept);
        emit box->textEdited(kept);
    }
    EXPECT_EQ(test::ForeignTexts(said, GetParam()), std::vector<std::string>{});
    o->close();
}

// The window's own title and every text it shows are in the chosen language.
TEST_P(BarOptionsQuestionLanguage, TheWindowIsTitledAndWordedInTheChosenLanguage) {
    OptionRes* o = Open();
    ASSERT_TRUE(o);
    const bool english = GetParam() == test::ShownLanguage::English;
    EXPECT_EQ(o->windowTitle().toStdString(), english ? "Bar options" : "Stapelinställningar");
    // An empty list means that no text in the window was found to belong to the other language.
    EXPECT_EQ(test::ForeignTexts(test::WindowTexts(*o, "OptionRes"), GetParam()), std::vector<std::string>{});
    o->close();
}

INSTANTIATE_TEST_SUITE_P(Languages, BarOptionsQuestionLanguage,
                         ::testing::Values(test::ShownLanguage::English, test::ShownLanguage::Swedish),
                         [](const auto& info) {
                             // Gives the tests readable endings in place of index numbers.
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names.
                             return std::string(info.param == test::ShownLanguage::English ? "English" : "Swedish");
                         });

}  // namespace
}  // namespace kd7
