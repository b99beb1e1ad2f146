// The climate data windows as the user reaches them: the main window's
// "Klimatdata" over a new dwelling at Stockholm opens "Data för klimat" on
// the loaded climate's file view, whose mean and degree hours agree with
// sums over the class hours; its design and energy views and its help;
// Cancel leaves the project as it was. A standard-year site opens the
// standard-year window instead, whose settings outlast it, and its
// "Solinst per timma" opens the hourly radiation view.
#include "climate/ClimateLibClass.h"
#include "climate/gui/climatedata/ClimateDataSvebyWindow.h"
#include "climate/gui/climatedata/ClimateDataWindow.h"
#include "climate/gui/sun/Hour_Radiation_Form.h"
#include "platform/UserDialogs.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <DesktopFixture.h>
#include <WindowHands.h>
#include <QuietSession.h>
#include <TempDir.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

using test::Shot;

void Press(QWidget& w, const QString& button) {
    auto* b = w.findChild<QAbstractButton*>(button);
    ASSERT_NE(b, nullptr) << button.toStdString();
    ASSERT_TRUE(b->isVisible()) << button.toStdString();
    if (qobject_cast<QRadioButton*>(b)) QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    else QTest::mouseClick(b, Qt::LeftButton);
}

void Type(QWidget& w, const QString& box, const QString& text) {
    auto* e = w.findChild<QLineEdit*>(box);
    ASSERT_NE(e, nullptr) << box.toStdString();
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
}

QString Label(QWidget& w, const QString& name) {
    auto* l = w.findChild<QLabel*>(name);
    return l ? l->text() : QString("<none>");
}

std::string OneDecimal(double v, int decimals = 1) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

double Heating(const KD7module& p) {
    const CalculationSummary s = test::SummaryOf(p, "heating");
    const SummaryFigure* f = s.Find("energy", "heating");
    return f ? f->value : -1;
}

struct ClimateDataMenu : test::DwellingDesktop {
    void SetUp() override {
        decimalPoint = true;
        DwellingDesktop::SetUp();
    }

    QDialog* open(const char* name) {
        QAction* a = window->item("MNULoc_selinfo");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        EXPECT_TRUE(a->isEnabled());
        const auto& missing = window->missingItems();
        EXPECT_EQ(std::find(missing.begin(), missing.end(), "MNULoc_selinfo"), missing.end());
        a->trigger();
        QDialog* w = window->programWindow(name);
        EXPECT_NE(w, nullptr) << name;
        if (w) {
            EXPECT_TRUE(w->isVisible());
            EXPECT_TRUE(w->isModal());
        }
        return w;
    }
};

TEST_F(ClimateDataMenu, FileViewAgreesWithTheClassHoursAndTheViewsSwitch) {
    KD7module& p = session->project();
    const fs::path file = tmp.path() / "Bostad.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    const std::string saved = test::FileBytes(file);
    const ClassHoursTable hoursBefore = p.climate.tables.Kl_ClassHours;
    const double heatingBefore = Heating(p);

    auto* w = qobject_cast<ClimateDataWindow*>(open("ClimateData"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(window->programWindow("ClimateData_Sveby"), nullptr);
    EXPECT_EQ(w->view(), ClimateDataPresenter::View::File);
    EXPECT_EQ(w->windowTitle().toStdString(), texts->Strings(536) + p.climate.tables.MyClimate.Name + ")");
    EXPECT_EQ(Label(*w, "OrtNamn").toStdString(), p.climate.tables.MyClimate.Name);

    // The mean and the heating degree hours, summed here over the table.
    const ClassHoursTable& h = p.climate.tables.Kl_ClassHours;
    double hours = 0, weighted = 0, day = 0, night = 0, dayHours = 0, nightHours = 0;
    for (int i = -100; i <= 100; ++i) {
        const double d = h(1, 1, i), n = h(2, 1, i), t = i / 2.0;
        hours += d + n;
        weighted += (d + n) * t;
        dayHours += d;
        nightHours += n;
        if (t <= 11 && t < 20) day += (20 - t) * d, night += (20 - t) * n;
    }
    ASSERT_GT(hours, 8000);
    EXPECT_EQ(Label(*w, "TemperaturTimma_3").toStdString(), OneDecimal(weighted / hours));
    const double dh = day * 3650 / dayHours + night * 5110 / nightHours;
    EXPECT_NEAR(Label(*w, "GrTs_0").toDouble(), dh, 1.0);
    EXPECT_NEAR(Label(*w, "GrTs_1").toDouble(), dh / 24, 1.0);
    // The cold design temperature lies below the mean, the warm one above.
    EXPECT_LT(Label(*w, "TemperaturTimma_1").toDouble(), Label(*w, "TemperaturTimma_3").toDouble());
    EXPECT_GT(Label(*w, "TemperaturTimma_9").toDouble(), Label(*w, "TemperaturTimma_3").toDouble());
    // Heating to 20 only below 5 °C counts less.
    Type(*w, "UppTs", "5");
    EXPECT_LT(Label(*w, "GrTs_0").toDouble(), dh - 1);
    // Cooling: the caption follows.
    Press(*w, "typ_1");
    EXPECT_EQ(Label(*w, "Label30").toStdString(), texts->Strings(541));
    EXPECT_TRUE(w->findChild<QWidget*>("GradDag")->isVisible());
    Shot(*w, "ClimateData_File.png");

    // The reference views, as the libraries of the installation hold them:
    // the energy view, from it the design view (its button in the file
    // view is there only with an ASHRAE library), and back.
    const ClimateLibClass* lib = session->services().settings.Climate();
    EXPECT_EQ(w->findChild<QWidget*>("Mode_0")->isVisible(), lib && lib->AshraeNr > 0);
    Press(*w, "Mode_2");
    EXPECT_EQ(w->view(), ClimateDataPresenter::View::Energy);
    EXPECT_EQ(w->windowTitle().toStdString(), texts->Strings(537));
    EXPECT_TRUE(w->findChild<QWidget*>("Energidata")->isVisible());
    EXPECT_TRUE(w->findChild<QWidget*>("Relbox2")->isVisible());
    EXPECT_FALSE(w->findChild<QWidget*>("MydataBox")->isVisible());
    Shot(*w, "ClimateData_Energy.png");
    // Help and its close leave the view as it was.
    Press(*w, "hlp_0");
    EXPECT_TRUE(w->findChild<QWidget*>("Info")->isVisible());
    EXPECT_NE(Label(*w, "infotext").toStdString().find(texts->Strings(531)), std::string::npos);
    Press(*w, "infobort");
    EXPECT_FALSE(w->findChild<QWidget*>("Info")->isVisible());
    EXPECT_EQ(w->view(), ClimateDataPresenter::View::Energy);

    // The design view: the reference site's rows and period, no degree hours.
    Press(*w, "Mode_5");
    EXPECT_EQ(w->view(), ClimateDataPresenter::View::Design);
    EXPECT_EQ(w->windowTitle().toStdString(), texts->Strings(535));
    EXPECT_TRUE(w->findChild<QWidget*>("RefBox")->isVisible());
    EXPECT_FALSE(w->findChild<QWidget*>("Relbox2")->isVisible());
    EXPECT_FALSE(w->findChild<QWidget*>("GradDag")->isVisible());
    EXPECT_TRUE(w->findChild<QWidget*>("Dates")->isVisible());
    EXPECT_FALSE(w->findChild<QWidget*>("TemperaturTimma_10")->isVisible());
    EXPECT_FALSE(w->findChild<QWidget*>("Energidata")->isVisible());
    Shot(*w, "ClimateData_Design.png");
    Press(*w, "Mode_1");
    EXPECT_EQ(w->view(), ClimateDataPresenter::View::File);
    EXPECT_EQ(Label(*w, "TemperaturTimma_3").toStdString(), OneDecimal(weighted / hours));
    EXPECT_TRUE(w->findChild<QWidget*>("TemperaturTimma_10")->isVisible());

    Press(*w, "Cancel");
    QTest::qWait(0);
    EXPECT_EQ(window->programWindow("ClimateData"), nullptr);
    // It only showed: the climate, the result and the saved file are as they were.
    EXPECT_TRUE(p.climate.tables.Kl_ClassHours == hoursBefore);
    EXPECT_EQ(Heating(p), heatingBefore);
    ASSERT_TRUE(session->SaveAsFile(file));
    EXPECT_EQ(test::FileBytes(file), saved);
}

// The degree-hour panel's heading names what the hours are: the built-in
// sites and own climates are generated, only a climate file's are measured.
TEST_F(ClimateDataMenu, TheDegreeHourHeadingNamesWhatTheHoursAre) {
    ClimateTables& k = session->project().climate.tables;
    ASSERT_EQ(k.MyClimate.FileGeneration, 0) << "a new dwelling lies at a built-in site";
    const std::string generated = texts->Strings(20882), measured = texts->Strings(10412);
    ASSERT_NE(generated, measured);
    ASSERT_EQ(generated.find('<'), std::string::npos) << generated;
    const struct {
        std::int16_t generation, ownMode;
        const std::string& heading;
    } cases[] = {{0, 0, generated}, {2, 0, measured}, {2, 1, measured}, {2, 10, generated}, {2, 20, generated}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.generation << " " << c.ownMode);
        k.MyClimate.FileGeneration = c.generation;
        k.Kl_OwnClimateMode = c.ownMode;
        auto* w = qobject_cast<ClimateDataWindow*>(open("ClimateData"));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(Label(*w, "Label26").toStdString(), c.heading);
        EXPECT_TRUE(w->findChild<QWidget*>("Label26")->isVisible());
        Press(*w, "Cancel");
        QTest::qWait(0);
    }
}

TEST_F(ClimateDataMenu, StandardYearSiteOpensItsOwnWindowWhoseSettingsOutlastIt) {
    KD7module& p = session->project();
    const SVEBY16_DataClass& sites = p.climate.standardYear.SvebySites;
    // A standard-year site over the loaded class hours.
    p.climate.tables.Kl_SvebyNr = 1;
    ClimateClass& c = p.climate.tables.MyClimate;
    c.MaxTempDygn = 30;
    c.MinTempDygn = -20;
    c.AverageTempDygn = 6.5f;

    auto* w = qobject_cast<ClimateDataSvebyWindow*>(open("ClimateData_Sveby"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(window->programWindow("ClimateData"), nullptr);
    EXPECT_EQ(w->windowTitle(), "Data för klimat");
    EXPECT_EQ(Label(*w, "SiteName").toStdString(), sites.SiteName(1, sites.Generation));
    EXPECT_EQ(Label(*w, "Lan").toStdString(), sites.Lan(1));
    EXPECT_EQ(Label(*w, "TempVal1_0").toStdString(), "30.00");
    EXPECT_EQ(Label(*w, "TempVal1_4").toStdString(), "6.50");

    // The whole year's hours, summed here.
    const ClassHoursTable& h = p.climate.tables.Kl_ClassHours;
    double hours = 0, dayHours = 0, nightHours = 0, day = 0, night = 0, above20 = 0;
    for (int i = -100; i <= 100; ++i) {
        const double d = h(1, 1, i), n = h(2, 1, i), t = i / 2.0;
        hours += d + n;
        dayHours += d;
        nightHours += n;
        if (t < 20 && i <= 34) day += (20 - t) * d, night += (20 - t) * n;
        if (i >= 40) above20 += d + n;
    }
    EXPECT_EQ(Label(*w, "Info_1_Label").toStdString(), "Antal timmar totalt är " + OneDecimal(hours, 0));
    // Heating to 20 over the default window -99 .. 17.
    const double dh = day * 3650 / dayHours + night * 5110 / nightHours;
    EXPECT_NEAR(Label(*w, "GrTs_0").toDouble(), dh, 1.0);
    // The temperature mode: the hours at or above 20 °C (the second row's default).
    Press(*w, "GiveTime_Option_1");
    EXPECT_EQ(w->findChild<QLineEdit*>("Proc_1")->text(), "20");
    EXPECT_EQ(Label(*w, "TempVal1_2").toStdString(), OneDecimal(above20, 0));
    EXPECT_EQ(Label(*w, "Sort_2"), "timmar");
    // Both kinds with a new indoor temperature, kept for the next opening.
    Press(*w, "typ_2");
    Type(*w, "UppT", "18");
    EXPECT_EQ(Label(*w, "Label30"), "Vämning och kylning till");
    EXPECT_FLOAT_EQ(p.record.Kv_SvebyClimateSet(7), 18.0f);
    EXPECT_EQ(p.record.Kv_SvebyClimateSet(6), 2.0f);
    Shot(*w, "ClimateData_Sveby.png");

    // "Solinst per timma": the hourly radiation view, beside the window.
    Press(*w, "HourRadiation");
    ASSERT_NE(w->hourRadiation(), nullptr);
    EXPECT_TRUE(w->hourRadiation()->isVisible());
    // In the window's language (Swedish here).
    EXPECT_EQ(w->hourRadiation()->findChild<QListWidget*>("Month_List")->item(0)->text(), "Hela året");
    EXPECT_EQ(w->hourRadiation()->findChild<QCheckBox*>("DrawSpecurves_Check")->text(), "Visa medelvärden");
    EXPECT_EQ(w->hourRadiation()->findChild<QCheckBox*>("Simplified_Check")->text(), "Förenklad");
    w->hourRadiation()->close();

    Press(*w, "Cancel");
    QTest::qWait(0);
    EXPECT_EQ(window->programWindow("ClimateData_Sveby"), nullptr);
    auto* again = qobject_cast<ClimateDataSvebyWindow*>(open("ClimateData_Sveby"));
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->findChild<QRadioButton*>("GiveTime_Option_1")->isChecked());
    EXPECT_TRUE(again->findChild<QRadioButton*>("typ_2")->isChecked());
    EXPECT_EQ(again->findChild<QLineEdit*>("UppT")->text(), "18");
    again->close();
}

}  // namespace
}  // namespace kd7
