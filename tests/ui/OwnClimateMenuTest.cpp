// The own-climate window as the user reaches it: the main window's
// "Skapa/ändra klimat" over a new dwelling at Stockholm. Cancel leaves the
// saved file as it was; a letter in a field is a message and changes
// nothing; "Skapa" with every month at 0 °C makes a closed box lose UA times
// 20 K for 8760 hours; the mean shift lowers the heating and a shift of 0
// gives the first result back exactly.
#include "climate/sites/OwnClimate.h"
#include "climate/gui/climatedata/ClimateData2Window.h"
#include "climate/gui/climatedata/ClimateProfilePicture.h"
#include "platform/UserDialogs.h"
#include "settings/ProgramSettings.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>

#include <DesktopFixture.h>
#include <WindowHands.h>
#include <QuietSession.h>
#include <TempDir.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

using test::Shot;

void Type(QWidget& w, const QString& box, const QString& text) {
    auto* e = w.findChild<QLineEdit*>(box);
    ASSERT_NE(e, nullptr) << box.toStdString();
    ASSERT_TRUE(e->isVisible()) << box.toStdString();
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
    QTest::keyClick(e, Qt::Key_Return);
}

void Press(QWidget& w, const char* button) {
    auto* b = w.findChild<QAbstractButton*>(button);
    ASSERT_NE(b, nullptr) << button;
    ASSERT_TRUE(b->isVisible()) << button;
    // An option is clicked on its circle.
    if (qobject_cast<QRadioButton*>(b)) QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    else QTest::mouseClick(b, Qt::LeftButton);
}

double Heating(const KD7module& p) {
    const CalculationSummary s = test::SummaryOf(p, "heating");
    const SummaryFigure* f = s.Find("energy", "heating");
    return f ? f->value : -1;
}

constexpr float kIndoor = 20.0f;

// Walls and roof only, nothing else going on (as the closed-box check of
// the calculation): its heating is its UA times the degree-hours.
void MakeClosedBox(KD7module& p) {
    BuildingInput& b = p.building;
    for (int j = 0; j <= 4; ++j) b.Bv_Window(j, 0) = 0.0f;
    for (int j = 0; j <= 5; ++j) b.Bv_PortArea(j) = 0.0f;
    b.Bv_Roof(3) = 0.0f;
    b.Bv_Base(2) = 1e-6f / std::max(b.Bv_Base(0), 1.0f);
    b.Bv_Leaking = b.Bv_Leaking2 = b.Bv_Leakfakt = 0.0f;
    b.Bv_Wallsunheat = b.Bv_Roofsunheat = 0.0f;
    LoadState& l = p.loads;
    l.Lv_Load.fill(0.0f);
    l.Lv_PersonHeat = 0.0f;
    l.Bv_Antal_ExtraEl = 0;
    for (int i = 0; i <= 2; ++i) l.QVV.Ene(i) = 0.0f;
    VentilationState& v = p.ventilation;
    for (int u = 1; u <= 2; ++u) {
        v.Bv_Systemval(u) = 0;
        v.Bv_Fantal(u) = 0.0f;
        v.Bv_Verkningsgrad(u) = 0.0f;
        v.Bv_SupplyAirFlow_Dim(u) = 0.0f;
        for (int d = 1; d <= 2; ++d) v.Bv_HygienFlow(u, d) = 0.0f;
        for (int d = -2; d <= 2; ++d) {
            v.Lv_MinTillatenTemp(u, d) = kIndoor;
            v.Lv_BörTemp(u, d) = kIndoor;
        }
    }
}

double BoxUA(const BuildingInput& b) {
    double ua = b.Bv_Roof(0) * b.Bv_Roof(2);
    for (int j = 0; j <= 3; ++j) ua += b.Bv_Wall(j, 0) * b.Bv_Wall(j, 2);
    return ua;
}

struct OwnClimateMenu : test::DwellingDesktop {

    ClimateData2Window* open() {
        QAction* a = window->item("MNUClimateChange");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        EXPECT_TRUE(a->isEnabled());
        const auto& missing = window->missingItems();
        EXPECT_EQ(std::find(missing.begin(), missing.end(), "MNUClimateChange"), missing.end());
        a->trigger();
        auto* w = qobject_cast<ClimateData2Window*>(window->programWindow("ClimateData2"));
        EXPECT_NE(w, nullptr);
        if (w) { EXPECT_TRUE(w->isVisible()); }
        return w;
    }
    QString field(QWidget& w, const char* column, int month) {
        auto* e = w.findChild<QLineEdit*>(QString(column) + QString::number(month));
        return e ? e->text() : QString("<none>");
    }
};

TEST_F(OwnClimateMenu, CancelLeavesTheSavedFileAndTheClimateAndALetterChangesNothing) {
    KD7module& p = session->project();
    const fs::path file = tmp.path() / "Bostad.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    const std::string saved = test::FileBytes(file);
    ASSERT_FALSE(saved.empty());
    const ClimateTables before = p.climate.tables;
    const double heating = Heating(p);

    ClimateData2Window* w = open();
    ASSERT_NE(w, nullptr);
    // The file view names the loaded climate.
    EXPECT_EQ(w->windowTitle().toStdString(), texts->Strings(536) + p.climate.tables.MyClimate.Name + ")");
    // A climate from a file opens on that file's data; the grid is a menu away.
    EXPECT_EQ(w->findChild<QStackedWidget*>("Panels")->currentWidget()->objectName(), "FileData");
    w->MNUMonth->trigger();
    // No own climate yet: mode 1 with its three columns.
    EXPECT_TRUE(w->findChild<QRadioButton*>("Mode1_1")->isChecked());
    EXPECT_TRUE(w->findChild<QLineEdit*>("BiPart2_1")->isVisible());
    EXPECT_FALSE(w->findChild<QLineEdit*>("BiPart3_1")->isVisible());
    EXPECT_EQ(w->findChild<QLabel*>("MonthDataLabel_1")->text(), "Januari");

    // "Standard värden 2" writes the grid of "Standard värden 1".
    Press(*w, "Standard_0");
    QStringList first;
    for (const char* c : {"MonthData_", "BiPart1_", "BiPart2_"})
        for (int m = 1; m <= 12; ++m) first << field(*w, c, m);
    EXPECT_EQ(first[0], "-10");
    EXPECT_EQ(first[12 + 4], "-10");  // May's night
    EXPECT_EQ(first[24 + 6], "8");    // July's variation
    Type(*w, "MonthData_3", "7");
    Press(*w, "Standard_1");
    QStringList second;
    for (const char* c : {"MonthData_", "BiPart1_", "BiPart2_"})
        for (int m = 1; m <= 12; ++m) second << field(*w, c, m);
    EXPECT_EQ(first, second);
    // A mode chosen is the climate the curves show at once, before any field
    // changes: in mode 0 all of January's day hours lie at its day mean,
    // 31 days x 10 hours at -10 °C; with a variation they spread.
    Press(*w, "Mode1_0");
    EXPECT_EQ(w->editor().Work().Kl_ClassHours(1, 1, -20), 310);
    Press(*w, "Mode1_1");
    EXPECT_GT(w->editor().Work().Kl_ClassHours(1, 1, -20), 0);
    EXPECT_LT(w->editor().Work().Kl_ClassHours(1, 1, -20), 310);
    // The working climate follows the grid at once: 8760 hours, none at 0 °C only.
    int hours = 0;
    for (int c = -100; c <= 100; ++c) hours += w->editor().Work().Kl_ClassHours(1, 1, c) + w->editor().Work().Kl_ClassHours(2, 1, c);
    EXPECT_NEAR(hours, 8760, 30);
    Shot(*w, "own-climate-monthly.png");

    // A letter: the message, and the field and the climate stay.
    const ClimateTables work = w->editor().Work();
    ui.clear();
    Type(*w, "MonthData_2", "x1");
    EXPECT_TRUE(ui.saidContaining("Inte ett tal: x1"));
    // Enter ended the edit and pressed no button: the night column is as it was.
    EXPECT_EQ(field(*w, "BiPart1_", 2), "-8");
    EXPECT_EQ(field(*w, "MonthData_", 2), "-5");
    EXPECT_TRUE(w->editor().Work().Kl_ClassHours == work.Kl_ClassHours);

    // The shift panel, then Cancel.
    w->MNUCreate->trigger();
    ASSERT_EQ(w->findChild<QStackedWidget*>("Panels")->currentWidget()->objectName(), "Create");
    EXPECT_EQ(w->findChild<QLineEdit*>("AverageTempDiff")->text(), "0.0");
    Type(*w, "AverageTempDiff", "3");
    Shot(*w, "own-climate-shift.png");
    Press(*w, "CreateCancel");
    QCoreApplication::processEvents();

    EXPECT_FALSE(session->Changed());
    EXPECT_TRUE(p.climate.tables.Kl_ClassHours == before.Kl_ClassHours);
    EXPECT_EQ(p.climate.tables.MyClimate.SiteNr, before.MyClimate.SiteNr);
    EXPECT_EQ(Heating(p), heating);
    ASSERT_TRUE(session->SaveAsFile(file));
    EXPECT_EQ(test::FileBytes(file), saved);
}

// The month edited last shows its shape beside the grid and its label is
// marked; another month's edit moves both.
TEST_F(OwnClimateMenu, TheEditedMonthShowsItsShape) {
    ClimateData2Window* w = open();
    ASSERT_NE(w, nullptr);
    w->MNUMonth->trigger();
    auto* shape = w->findChild<ClimateProfilePicture*>("VarakKurvs");
    ASSERT_NE(shape, nullptr);
    EXPECT_TRUE(shape->isVisible());
    Press(*w, "Standard_0");
    Type(*w, "MonthData_4", "6");
    EXPECT_EQ(w->editor().Generator().ShownMonth, 4);
    const auto& day = shape->profile().curve[0];
    ASSERT_FALSE(day.empty());
    const auto peak = std::max_element(day.begin(), day.end(), [](auto& a, auto& b) { return a.second < b.second; });
    EXPECT_DOUBLE_EQ(peak->second, 100.0);
    // April's day part around its mean of 6 °C.
    EXPECT_NEAR(peak->first, 6.0, 3.0);
    EXPECT_TRUE(w->findChild<QLabel*>("MonthDataLabel_4")->autoFillBackground());
    EXPECT_FALSE(w->findChild<QLabel*>("MonthDataLabel_3")->autoFillBackground());
    Shot(*w, "own-climate-month-shape.png");
    Type(*w, "MonthData_9", "9");
    EXPECT_TRUE(w->findChild<QLabel*>("MonthDataLabel_9")->autoFillBackground());
    EXPECT_FALSE(w->findChild<QLabel*>("MonthDataLabel_4")->autoFillBackground());
    Press(*w, "Cancel");
}

TEST_F(OwnClimateMenu, AYearAtZeroDegreesCostsUATimesTwentyKelvinAllYear) {
    KD7module& p = session->project();
    MakeClosedBox(p);
    ASSERT_TRUE(session->Calculate("box").ok);
    const double atStockholm = Heating(p);

    ClimateData2Window* w = open();
    ASSERT_NE(w, nullptr);
    w->MNUMonth->trigger();
    Press(*w, "Mode1_0");
    EXPECT_FALSE(w->findChild<QLineEdit*>("BiPart2_1")->isVisible());
    // Every month at 0 °C day and night (the grid starts empty: 0).
    Type(*w, "MonthData_1", "0");
    Type(*w, "BiPart1_1", "0");
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(field(*w, "MonthData_", m), "0");
        EXPECT_EQ(field(*w, "BiPart1_", m), "0");
    }
    Press(*w, "MontInputGenerate");
    QCoreApplication::processEvents();
    EXPECT_EQ(window->programWindow("ClimateData2"), nullptr);

    const ClimateTables& k = p.climate.tables;
    EXPECT_EQ(k.Kl_ClassHours(1, 1, 0), 3650);
    EXPECT_EQ(k.Kl_ClassHours(2, 1, 0), 5110);
    EXPECT_EQ(k.Kl_OwnClimateMode, 10);
    EXPECT_EQ(k.MyClimate.Name, "Eget klimat månadsvärden(1)");
    EXPECT_TRUE(session->Changed());
    ASSERT_TRUE(p.results.ResultsCurrent);
    // kWh/m²: UA · 20 K · 8760 h over the floor.
    const double expected = BoxUA(p.building) * kIndoor * 8760 / 1000 / p.building.Bv_Totalyta;
    EXPECT_NEAR(Heating(p), expected, 0.005 * expected) << "Stockholm " << atStockholm;
    // The next run keeps the own climate.
    ASSERT_TRUE(session->Calculate("again").ok);
    EXPECT_NEAR(Heating(p), expected, 0.005 * expected);

    // Opened again, the window shows the committed mode ...
    w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->findChild<QStackedWidget*>("Panels")->currentWidget()->objectName(), "MontInput");
    EXPECT_TRUE(w->findChild<QRadioButton*>("Mode1_0")->isChecked());
    // ... and the statistics of the climate the project now uses: every
    // hour at 0 °C, heated to 20 °C below 11 °C: 3650 x 20 day and
    // 5110 x 20 night degree hours; the days each rounded on their own.
    w->MNUFileData->trigger();
    auto label = [&](const char* name) {
        auto* l = w->findChild<QLabel*>(name);
        return l ? l->text().toStdString() : std::string("<none>");
    };
    EXPECT_EQ(label("TemperaturTimma_3"), "0.0");
    EXPECT_EQ(label("TemperaturTimma_0"), "0");
    EXPECT_EQ(label("TemperaturTimma_10"), "0");
    EXPECT_EQ(label("GrTd_0"), "73000");
    EXPECT_EQ(label("GrTn_0"), "102200");
    EXPECT_EQ(label("GrTs_0"), "175200");
    EXPECT_EQ(label("GrTd_1"), "3042");
    EXPECT_EQ(label("GrTn_1"), "4258");
    EXPECT_EQ(label("GrTs_1"), "7300");
    // Heating only up to 0 °C: the class at 0 adds nothing.
    Type(*w, "UppT", "0");
    EXPECT_EQ(label("GrTs_0"), "0");
    Press(*w, "typ_1");
    EXPECT_EQ(label("Label30"), "Kylning till");
    Type(*w, "UppT", "-2");
    Type(*w, "UppTs", "-1");
    EXPECT_EQ(label("GrTs_0"), "17520");
    Shot(*w, "own-climate-statistics.png");
    Press(*w, "FileDataClose");
}

TEST_F(OwnClimateMenu, AWarmerClimateNeedsLessHeatingAndAShiftOfZeroGivesTheFirstResultBack) {
    KD7module& p = session->project();
    const double first = Heating(p);
    ASSERT_GT(first, 0);

    ClimateData2Window* w = open();
    ASSERT_NE(w, nullptr);
    w->MNUCreate->trigger();
    const float mean = p.climate.tables.MyClimate.AverageTemperature;
    EXPECT_GT(mean, 4.0f);
    // Typing the new mean rewrites the change.
    const double typed = std::round((static_cast<double>(mean) + 3) * 10) / 10;
    Type(*w, "AverageTemp", QString::number(typed, 'f', 1));
    EXPECT_NEAR(w->findChild<QLineEdit*>("AverageTempDiff")->text().toDouble(), typed - mean, 0.051);
    Type(*w, "AverageTempDiff", "1");
    Press(*w, "CreateOK");
    QCoreApplication::processEvents();
    EXPECT_EQ(window->programWindow("ClimateData2"), nullptr);
    EXPECT_EQ(p.climate.tables.Kl_OwnClimateMode, 1);
    EXPECT_FLOAT_EQ(p.climate.tables.Kv_ClimateShift(0), 1.0f);
    EXPECT_NEAR(ClassHoursMean(p.climate.tables.Kl_ClassHours), mean + 1, 0.1);
    const double warmer = Heating(p);
    EXPECT_LT(warmer, first);
    EXPECT_GT(warmer, 0.7 * first);

    // Too warm: the message, and nothing changes.
    w = open();
    ASSERT_NE(w, nullptr);
    w->MNUCreate->trigger();
    EXPECT_EQ(w->findChild<QLineEdit*>("AverageTempDiff")->text(), "1.0");
    ui.clear();
    Type(*w, "AverageTempDiff", "40");
    Press(*w, "CreateOK");
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages().back(), "För högt medelvärde!");
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(Heating(p), warmer);

    Type(*w, "AverageTempDiff", "0");
    Press(*w, "CreateOK");
    QCoreApplication::processEvents();
    EXPECT_EQ(p.climate.tables.Kl_OwnClimateMode, 0);
    EXPECT_EQ(Heating(p), first);
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

// In comma and point: the shift is read in either sign and shown in the
// program's; a shift left as shown, to one decimal, keeps the stored one to
// the last bit; the simple year's derived figures follow the sign too.
TEST_F(OwnClimateMenu, FiguresInTheProgramsDecimalSignAndAnUntouchedShiftKeepsItsValue) {
    KD7module& p = session->project();
    for (const char sign : {',', '.'}) {
        SCOPED_TRACE(std::string("sign ") + sign);
        session->services().settings.DecimalSign = std::string(1, sign);
        ClimateData2Window* w = open();
        ASSERT_NE(w, nullptr);
        w->MNUCreate->trigger();
        Type(*w, "AverageTempDiff", sign == ',' ? "1.26" : "1,26");
        Press(*w, "CreateOK");
        QCoreApplication::processEvents();
        EXPECT_EQ(p.climate.tables.Kv_ClimateShift(0), 1.26f);

        w = open();
        ASSERT_NE(w, nullptr);
        w->MNUCreate->trigger();
        EXPECT_EQ(w->findChild<QLineEdit*>("AverageTempDiff")->text().toStdString(), std::string("1") + sign + "3");
        const std::string mean = w->findChild<QLineEdit*>("AverageTemp")->text().toStdString();
        EXPECT_NE(mean.find(sign), std::string::npos) << mean;
        Press(*w, "CreateOK");
        QCoreApplication::processEvents();
        EXPECT_EQ(p.climate.tables.Kv_ClimateShift(0), 1.26f);

        // The simple year: mean 5 by day, no variation; the derived maximum has two decimals.
        w = open();
        ASSERT_NE(w, nullptr);
        w->MNUSimmple->trigger();
        Type(*w, "SData_0", "5");
        Type(*w, "SData_1", "2");
        Type(*w, "SData_2", "0");
        Type(*w, "SData_3", "0");
        EXPECT_EQ(w->findChild<QLineEdit*>("SData_4")->text().toStdString(), std::string("5") + sign + "00");
        w->close();
        QCoreApplication::processEvents();
        // Back to the loaded climate for the next sign.
        w = open();
        ASSERT_NE(w, nullptr);
        w->MNUCreate->trigger();
        Type(*w, "AverageTempDiff", "0");
        Press(*w, "CreateOK");
        QCoreApplication::processEvents();
    }
}

TEST_F(OwnClimateMenu, TheSimpleYearDescriptionShowsItsYearAndCommitsNothing) {
    KD7module& p = session->project();
    const ClimateTables before = p.climate.tables;
    ClimateData2Window* w = open();
    ASSERT_NE(w, nullptr);
    w->MNUSimmple->trigger();
    ASSERT_EQ(w->findChild<QStackedWidget*>("Panels")->currentWidget()->objectName(), "SimpleData");
    EXPECT_EQ(w->findChild<QLineEdit*>("SData_0")->text(), "-");
    EXPECT_EQ(w->findChild<QLineEdit*>("SData_8")->text(), "3650");
    EXPECT_EQ(w->findChild<QLabel*>("Hedaer_0")->text(), "Medelvärde dag");

    // Mean 5 by day and 2 by night without variation: all of each part's
    // hours in one class, in every variant.
    Type(*w, "SData_0", "5");
    Type(*w, "SData_1", "2");
    Type(*w, "SData_2", "0");
    Type(*w, "SData_3", "0");
    EXPECT_TRUE(w->findChild<QRadioButton*>("ModeOption_0")->isChecked());
    const ClimateTables& k = w->editor().Work();
    for (int v = 1; v <= 5; ++v) {
        EXPECT_EQ(k.Kl_ClassHours(1, v, 10), 3650) << v;
        EXPECT_EQ(k.Kl_ClassHours(2, v, 4), 5110) << v;
    }
    EXPECT_EQ(w->findChild<QLineEdit*>("SData_4")->text(), "5.00");

    // Minimum 0 and maximum 10 by day: the option follows the field, the
    // mean 5.0 and the variation 5.00 are derived.
    Type(*w, "SData_4", "0");
    Type(*w, "SData_6", "10");
    EXPECT_TRUE(w->findChild<QRadioButton*>("ModeOption_1")->isChecked());
    EXPECT_EQ(w->findChild<QLineEdit*>("SData_0")->text(), "5.0");
    EXPECT_EQ(w->findChild<QLineEdit*>("SData_2")->text(), "5.00");
    int day = 0, lowest = 100, highest = -100;
    for (int c = -100; c <= 100; ++c)
        if (k.Kl_ClassHours(1, 1, c) > 0) day += k.Kl_ClassHours(1, 1, c), lowest = std::min(lowest, c), highest = std::max(highest, c);
    EXPECT_NEAR(day, 3650, 5);
    EXPECT_GE(lowest, 0);
    EXPECT_LE(highest, 20);
    Shot(*w, "own-climate-simple.png");

    // A variation of 3 (or -3) around 5: minimum 2.00 and maximum 8.00.
    for (const char* var : {"3", "-3"}) {
        Type(*w, "SData_0", "5");
        Type(*w, "SData_2", var);
        EXPECT_TRUE(w->findChild<QRadioButton*>("ModeOption_0")->isChecked());
        EXPECT_EQ(w->findChild<QLineEdit*>("SData_4")->text(), "2.00") << var;
        EXPECT_EQ(w->findChild<QLineEdit*>("SData_6")->text(), "8.00") << var;
    }

    // More hours than a class can hold: the message, and the year stays.
    Type(*w, "SData_3", "0");
    const ClimateTables shown = w->editor().Work();
    ui.clear();
    Type(*w, "SData_9", "40000");
    EXPECT_TRUE(ui.saidContaining("32767"));
    EXPECT_EQ(w->findChild<QLineEdit*>("SData_9")->text(), "5110");
    EXPECT_TRUE(w->editor().Work().Kl_ClassHours == shown.Kl_ClassHours);

    // Fewer night hours typed, then the year button: a year of 5110 night hours again.
    Type(*w, "SData_9", "2000");
    EXPECT_EQ(w->editor().Work().Kl_ClassHours(2, 1, 4), 2000);
    Press(*w, "SetYear_1");
    EXPECT_EQ(w->findChild<QLineEdit*>("SData_9")->text(), "5110");
    EXPECT_EQ(w->editor().Work().Kl_ClassHours(2, 1, 4), 5110);

    // The description has no commit: closing leaves the project's climate.
    Press(*w, "SimpleDataClose");
    QCoreApplication::processEvents();
    EXPECT_TRUE(p.climate.tables.Kl_ClassHours == before.Kl_ClassHours);
    EXPECT_FALSE(session->Changed());
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

// An own climate made from monthly values is saved with the project: the
// project reopens on it in a session that held another project.
TEST_F(OwnClimateMenu, AReopenedProjectWithAnOwnClimateCalculatesOnIt) {
    ClimateData2Window* w = open();
    ASSERT_NE(w, nullptr);
    w->MNUMonth->trigger();
    Press(*w, "Mode1_0");
    Press(*w, "MontInputGenerate");
    QCoreApplication::processEvents();
    ASSERT_EQ(session->project().climate.tables.MyClimate.SiteNr, -910);
    ASSERT_TRUE(session->Calculate("Eget klimat").ok);
    const std::string before = SummaryText(test::SummaryOf(session->project(), ""));
    const fs::path file = tmp.path() / "Eget.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    ASSERT_TRUE(test::NewCalculated(*session, KindDwelling));
    ui.clear();
    const bool opened = session->OpenFile(file, false);
    const ClimateTables& k = session->project().climate.tables;
    // The own climate is filed with the project: it is laid over its base
    // site again, nothing is said, and the project calculates as before.
    EXPECT_TRUE(opened);
    EXPECT_EQ(k.MyClimate.SiteNr, -910);
    EXPECT_NE(k.Kl_OwnClimateMode, 0);
    EXPECT_TRUE(k.LoadFailure.empty()) << k.LoadFailure;
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_TRUE(session->Calculate("again").ok);
    EXPECT_EQ(SummaryText(test::SummaryOf(session->project(), "")), before);
}

}  // namespace
}  // namespace kd7
