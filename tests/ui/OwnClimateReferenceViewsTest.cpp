// The own-climate window's reference views as the user reaches them from
// "Skapa/ändra klimat": the file view with its band, the energy view (whose
// values stand on the Info panel, not in the view), the design view of an
// ASHRAE station and back; Info from the menu and from "?"; "Avbryt" on
// Info closes the window and leaves the project as it was. The reference
// sites are made up here, so every figure is known beforehand.
#include "climate/ClimateLibClass.h"
#include "climate/gui/climatedata/ClimateData2Window.h"
#include "climate/gui/climatedata/OwnClimateReferenceViews.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <DesktopFixture.h>
#include <WindowChecks.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace kd7 {
namespace {

// An ASHRAE station line: kind 2, name, then Data(2) onwards.
std::string Station(const std::string& name, double wmo, double altitude, double period) {
    std::string l = "2\t" + name;
    for (int i = 2; i <= 30; ++i) {
        double v = 0;
        switch (i) {
        case 2: v = wmo; break;
        case 3: v = 17.95; break;
        case 4: v = 59.65; break;
        case 5: v = altitude; break;
        case 7: v = period; break;
        case 8: v = -21.3; break;
        case 9: v = -18.5; break;
        case 25: v = 27.2; break;
        case 27: v = 25.1; break;
        case 29: v = 23.4; break;
        default: v = i;
        }
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", v);
        l += std::string("\t") + buf;
    }
    return l + "\n";
}

void Press(QWidget& w, const char* button) {
    auto* b = w.findChild<QPushButton*>(button);
    ASSERT_NE(b, nullptr) << button;
    ASSERT_TRUE(b->isVisible()) << button;
    QTest::mouseClick(b, Qt::LeftButton);
}

QString Label(QWidget& w, const char* name) {
    auto* l = w.findChild<QLabel*>(name);
    return l ? l->text() : QString("<none>");
}

// The window as it stands fits the smallest screen and shows no marker or
// internal name, its closing buttons in sight.
void Fits(QWidget& w, const char* where) {
    QCoreApplication::processEvents();
    const auto problems = test::CheckWindow(&w);
    EXPECT_TRUE(problems.empty()) << where << ": " << test::Describe(problems).toStdString();
}

bool Shown(QWidget& w, const char* name) {
    auto* c = w.findChild<QWidget*>(name);
    return c && c->isVisible();
}

struct OwnClimateViews : test::DwellingDesktop {
    void SetUp() override {
        decimalPoint = true;
        DwellingDesktop::SetUp();
    }
    void load(bool withStations) {
        ProgramSettings& settings = session->services().settings;
        // The program's libraries as the start sets them, with made-up sites.
        auto lib = std::make_shared<ClimateLibClass>();
        if (withStations)
            lib->LoadAshrae("1\tSWEDEN\t\n" + Station("ARLANDA", 24600, 61, 8201) + Station("NOWHERE", 0, -1, 6190) +
                            "0\tend\n");
        // Normal, highest and lowest annual mean, two unused, the 30-year highest and
        // lowest; the file's last line is not a site.
        lib->LoadEnergy("Lund\t8.2\t9.5\t-3.25\t0\t0\t33.1\t-999\nLast\t9\t9\n");
        settings.SetClimateLibraries(lib, nullptr);
    }
    ClimateData2Window* open() {
        QAction* a = window->item("MNUClimateChange");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        a->trigger();
        auto* w = qobject_cast<ClimateData2Window*>(window->programWindow("ClimateData2"));
        EXPECT_NE(w, nullptr);
        return w;
    }
    QString panel(ClimateData2Window& w) { return w.findChild<QStackedWidget*>("Panels")->currentWidget()->objectName(); }
    std::string text(int n) { return texts->Strings(n); }
};

TEST_F(OwnClimateViews, TheViewButtonsSwitchBetweenFileEnergyAndDesignDataAndInfoShowsTheEnergyValues) {
    load(true);
    KD7module& p = session->project();
    const ClimateTables before = p.climate.tables;
    const std::string name = p.climate.tables.MyClimate.Name;
    ClimateData2Window* w = open();
    ASSERT_NE(w, nullptr);
    using View = ClimateDataPresenter::View;

    // A climate from a file opens on its file view, the band offering the references.
    EXPECT_EQ(panel(*w), "FileData");
    EXPECT_EQ(w->views()->view(), View::File);
    EXPECT_EQ(w->windowTitle().toStdString(), text(536) + name + ")");
    EXPECT_TRUE(Shown(*w, "MydataBox"));
    EXPECT_FALSE(Shown(*w, "RefBox"));
    EXPECT_FALSE(Shown(*w, "Relbox2"));
    EXPECT_EQ(Label(*w, "OrtNamn").toStdString(), name);
    EXPECT_TRUE(Shown(*w, "TemperaturTimma_3"));
    EXPECT_TRUE(Shown(*w, "GradDag"));
    EXPECT_FALSE(Shown(*w, "Dates"));
    const QString fileMean = Label(*w, "TemperaturTimma_3");
    // The month grid is the tallest panel; the file view must not take its height.
    Fits(*w, "FileData");

    // The energy view: its band and the file data, the energy values not yet.
    Press(*w, "Mode_2");
    EXPECT_EQ(w->views()->view(), View::Energy);
    EXPECT_EQ(w->windowTitle().toStdString(), text(537));
    EXPECT_TRUE(Shown(*w, "Relbox2"));
    EXPECT_FALSE(Shown(*w, "MydataBox"));
    EXPECT_EQ(panel(*w), "FileData");
    EXPECT_FALSE(Shown(*w, "EData_0"));
    EXPECT_EQ(w->findChild<QComboBox*>("EnergyList")->currentText(), "Lund");

    // "?" shows Info with the site's values: -3.25 rounds away from zero, -999 is none.
    Press(*w, "hlp_0");
    EXPECT_EQ(panel(*w), "Info");
    EXPECT_EQ(Label(*w, "EData_0"), "8.2");
    EXPECT_EQ(Label(*w, "EData_1"), "9.5");
    EXPECT_EQ(Label(*w, "EData_2"), "-3.3");
    EXPECT_EQ(Label(*w, "EData_5"), "33.1");
    EXPECT_EQ(Label(*w, "EData_6").toStdString(), text(512));
    Fits(*w, "Info");

    // Back to the file data from the menu, then the design view from the energy band.
    w->MNUFileData->trigger();
    EXPECT_EQ(panel(*w), "FileData");
    Press(*w, "Mode_5");
    EXPECT_EQ(w->views()->view(), View::Design);
    EXPECT_EQ(w->windowTitle().toStdString(), text(535));
    EXPECT_TRUE(Shown(*w, "RefBox"));
    EXPECT_FALSE(Shown(*w, "Relbox2"));
    EXPECT_EQ(w->findChild<QComboBox*>("SelectOrt")->currentText(), "ARLANDA");
    EXPECT_EQ(Label(*w, "WMO"), "24600");
    EXPECT_EQ(Label(*w, "Longitud"), "17.95");
    EXPECT_EQ(Label(*w, "Altitud"), "61");
    EXPECT_EQ(Label(*w, "Dates"), "82 - 01");
    EXPECT_TRUE(Shown(*w, "Dates"));
    EXPECT_EQ(Label(*w, "TemperaturTimma_1"), "-21.3");
    EXPECT_EQ(Label(*w, "TemperaturTimma_2"), "-18.5");
    EXPECT_EQ(Label(*w, "TemperaturTimma_9"), "27.2");
    EXPECT_EQ(Label(*w, "TemperaturTimma_7"), "25.1");
    EXPECT_EQ(Label(*w, "TemperaturTimma_5"), "23.4");
    // No extremes, mean or degree hours for a station.
    for (const char* hidden : {"TemperaturTimma_0", "TemperaturTimma_3", "TemperaturRubrik_3", "TemperaturTimma_10", "GradDag"})
        EXPECT_FALSE(Shown(*w, hidden)) << hidden;
    // The second station has neither a station number nor an altitude.
    w->findChild<QComboBox*>("SelectOrt")->setCurrentIndex(1);
    EXPECT_EQ(Label(*w, "WMO").toStdString(), text(538));
    EXPECT_FALSE(Shown(*w, "Altitud"));
    EXPECT_FALSE(Shown(*w, "Label18"));
    EXPECT_EQ(Label(*w, "Dates"), "61 - 90");

    // Back to the file: the loaded climate's rows again.
    Press(*w, "Mode_1");
    EXPECT_EQ(w->views()->view(), View::File);
    EXPECT_EQ(Label(*w, "TemperaturTimma_3"), fileMean);
    EXPECT_TRUE(Shown(*w, "TemperaturTimma_10"));
    EXPECT_TRUE(Shown(*w, "GradDag"));
    EXPECT_EQ(Shown(*w, "Altitud"), p.climate.tables.MyClimate.Altitude != -1);
    EXPECT_FALSE(Shown(*w, "Dates"));

    // Info from the menu; another menu item shows its own panel; Avbryt on Info closes.
    w->MNUInfo->trigger();
    EXPECT_EQ(panel(*w), "Info");
    w->MNUMonth->trigger();
    EXPECT_EQ(panel(*w), "MontInput");
    w->MNUInfo->trigger();
    Press(*w, "cancel2");
    QCoreApplication::processEvents();
    EXPECT_EQ(window->programWindow("ClimateData2"), nullptr);
    EXPECT_FALSE(session->Changed());
    EXPECT_TRUE(p.climate.tables.Kl_ClassHours == before.Kl_ClassHours);
}

TEST_F(OwnClimateViews, WithoutStationsTheDesignViewIsReachedOnlyFromTheEnergyBand) {
    load(false);
    ClimateData2Window* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(Shown(*w, "Mode_0"));
    Press(*w, "Mode_2");
    Press(*w, "Mode_5");
    EXPECT_EQ(w->views()->view(), ClimateDataPresenter::View::Design);
    EXPECT_EQ(w->findChild<QComboBox*>("SelectOrt")->count(), 0);
    // The library's empty entry: no station number, no figures.
    EXPECT_EQ(Label(*w, "WMO").toStdString(), text(538));
    EXPECT_FALSE(Shown(*w, "GradDag"));
    Press(*w, "Mode_1");
    EXPECT_TRUE(Shown(*w, "Mode_2"));
    EXPECT_FALSE(Shown(*w, "Mode_0"));
}

}  // namespace
}  // namespace kd7
