// The pressure test as the user reaches it: "Provtryckning" opens "Vind"
// over the building; typing recomputes the rows; "Lägg in dessadata i
// byggnaden" stores the rates, recalculates and closes; a letter is a
// message and keeps the window and the project; closing by the title bar
// keeps the project; "Avbryt" remembers the inputs, which come back from
// the saved project file on the next opening.
#include "model/ventilation/gui/calculators/WindCalculationWindow.h"
#include "platform/UserDialogs.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <DesktopFixture.h>
#include <WindowHands.h>
#include <TempDir.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

using test::Child;

void Press(QWidget& w, const char* button) {
    auto* b = Child<QPushButton>(w, button);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isEnabled()) << button;
    QTest::mouseClick(b, Qt::LeftButton);
    QCoreApplication::processEvents();
}

// On the button's mark: a radio button takes clicks on its mark and text only.
void Choose(QWidget& w, const char* name) {
    auto* r = Child<QRadioButton>(w, name);
    ASSERT_NE(r, nullptr);
    QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(6, r->height() / 2));
}

void Type(QWidget& w, const char* box, const char* text) {
    auto* e = Child<QLineEdit>(w, box);
    ASSERT_NE(e, nullptr);
    e->selectAll();
    QTest::keyClicks(e, text);
}

std::string Shown(QWidget& w, const char* box) {
    auto* e = Child<QLineEdit>(w, box);
    return e ? e->text().toStdString() : std::string();
}
float Number(QWidget& w, const char* box) { return std::stof(Shown(w, box)); }

struct PressureTestMenu : test::DwellingDesktop {
    WindCalculationWindow* open() { return fromMenu<WindCalculationWindow>("MNUprov", "WindCalculation_II"); }
    std::string saved(const char* name) {
        const fs::path file = tmp.path() / name;
        EXPECT_TRUE(session->SaveAsFile(file));
        return test::FileBytes(file);
    }
    // The reference inputs: 0.6 l/s·m² at 50 Pa, 1000 m², sheltered, 10 m, 20 K.
    void reference(WindCalculationWindow& w) {
        Child<QComboBox>(w, "Startvalue")->setCurrentIndex(0);
        Choose(w, "AverageWind_1");
        Type(w, "Flow", "0.6");
        Type(w, "PressureMeasurment", "50");
        Type(w, "Surroundingarea", "1000");
        Type(w, "Hojd", "10");
        Type(w, "Temp", "20");
    }
};

TEST_F(PressureTestMenu, StoringRecalculatesAndALetterOrTheTitleBarChangeNothing) {
    KD7module& p = session->project();
    const std::string before = saved("a.kd7");
    const double volume = p.building.Bv_VOLYM;
    ASSERT_GT(volume, 0);

    WindCalculationWindow* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle().toStdString(), "Vind");
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(w->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/WindCalculation_II.png"));
    reference(*w);
    // 64.63 l/s and 98.10 l/s in the dwelling's own volume.
    EXPECT_EQ(Shown(*w, "ResultatText_3"), "64.63");
    EXPECT_EQ(Shown(*w, "ResultatText_4"), "98.10");
    EXPECT_NEAR(Number(*w, "ResultatText_0"), 64.63 * 3.6 / volume, 0.006);

    // A letter: the message names it, the window and the project stay.
    Type(*w, "Temp", "2o");
    ui.clear();
    Press(*w, "Command2");
    EXPECT_TRUE(ui.saidContaining("2o"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(session->Changed());
    // The title bar: nothing remembered, nothing stored.
    w->close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(saved("a.kd7") == before);

    w = open();
    ASSERT_NE(w, nullptr);
    reference(*w);
    const double heatBefore = p.results.YearResultSet.BuildingHeat()->Eff(1);
    const float leaking = Number(*w, "ResultatText_0");
    const float leaking2 = Number(*w, "ResultatText_7");
    ASSERT_GT(leaking2, leaking);
    p.results.ResultsCurrent = false;
    Press(*w, "Command2");
    QCoreApplication::processEvents();
    EXPECT_EQ(window->programWindow("WindCalculation_II"), nullptr);
    EXPECT_FLOAT_EQ(p.building.Bv_Leaking, leaking);
    EXPECT_FLOAT_EQ(p.building.Bv_Leaking2, leaking2);
    EXPECT_NEAR(p.building.Bv_Leakfakt, (leaking2 / leaking - 1) / std::sqrt(20.0) * 100, 1e-3);
    EXPECT_TRUE(session->Changed());
    EXPECT_TRUE(p.results.ResultsCurrent);
    if (leaking > 0.1f) { EXPECT_NE(p.results.YearResultSet.BuildingHeat()->Eff(1), heatBefore); }
}

// An envelope area of 0 m² gives no result: the rows still say what they
// hold (they once read "?"), and "Lägg in" keeps the building's leakage,
// told why, with the window open. It once stored 0 air changes an hour.
TEST_F(PressureTestMenu, WithoutAnEnvelopeAreaTheRowsKeepTheirNamesAndTheBuildingItsLeakage) {
    KD7module& p = session->project();
    const std::string before = saved("a.kd7");
    const float leaking = p.building.Bv_Leaking, leaking2 = p.building.Bv_Leaking2;
    ASSERT_GT(leaking, 0);

    WindCalculationWindow* w = open();
    ASSERT_NE(w, nullptr);
    reference(*w);
    const QString named = Child<QLabel>(*w, "Result_1")->text();
    Type(*w, "Surroundingarea", "0");
    EXPECT_EQ(Shown(*w, "ResultatText_0"), "–");
    EXPECT_EQ(Shown(*w, "ResultatText_7"), "–");
    EXPECT_EQ(Child<QLabel>(*w, "Result_1")->text(), named);
    for (const char* row : {"Result_1", "Result_2", "Result_3"}) {
        const QString t = Child<QLabel>(*w, row)->text();
        EXPECT_FALSE(t.contains('?') || t.trimmed().isEmpty()) << row << " " << t.toStdString();
    }
    ui.clear();
    Press(*w, "Command2");
    EXPECT_TRUE(ui.saidContaining("Byggnadens läckage är oförändrat"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(p.building.Bv_Leaking, leaking);
    EXPECT_EQ(p.building.Bv_Leaking2, leaking2);
    EXPECT_FALSE(session->Changed());
    w->close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(saved("a.kd7") == before);
}

TEST_F(PressureTestMenu, AvbrytRemembersTheInputsThroughTheProjectFile) {
    WindCalculationWindow* w = open();
    ASSERT_NE(w, nullptr);
    reference(*w);
    Choose(*w, "AverageWind_2");
    ASSERT_TRUE(Child<QRadioButton>(*w, "AverageWind_2")->isChecked());
    ASSERT_EQ(*w->dialog().AverageWind, 2);
    Type(*w, "AverageWindValue", "7,5");
    Type(*w, "Temp", "25");
    Child<QComboBox>(*w, "MyFlowSort")->setCurrentIndex(2);
    Type(*w, "Flow", "600");
    const float leakingBefore = session->project().building.Bv_Leaking;
    Press(*w, "ok");
    EXPECT_EQ(window->programWindow("WindCalculation_II"), nullptr);
    EXPECT_EQ(session->project().building.Bv_Leaking, leakingBefore);

    saved("r.kd7");
    ASSERT_TRUE(session->OpenFile(tmp.path() / "r.kd7", false));
    w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Shown(*w, "Flow"), "600");
    EXPECT_EQ(Child<QComboBox>(*w, "MyFlowSort")->currentIndex(), 2);
    EXPECT_EQ(Shown(*w, "PressureMeasurment"), "50");
    EXPECT_TRUE(Child<QRadioButton>(*w, "AverageWind_2")->isChecked());
    EXPECT_EQ(Shown(*w, "AverageWindValue"), "7.5");
    EXPECT_EQ(Shown(*w, "Hojd"), "10");
    EXPECT_EQ(Shown(*w, "Temp"), "25");
    // 600 l/s at 50 Pa and 7.5 Pa: 600 · (7.5 / 50)^(2/3) / 2 = 84.69 l/s.
    EXPECT_EQ(Shown(*w, "ResultatText_3"), "84.69");
}

// The regulation's preset is offered with the Swedish texts only: the
// language file read decides, whatever the settings call the language.
struct PressureLanguageCase {
    const char* file;
    const char* name;  // the settings' language name
    bool preset;
};

struct PressureTestLanguage : test::DesktopOverSession, ::testing::WithParamInterface<PressureLanguageCase> {
    PressureTestLanguage() { languageFile = GetParam().file; }
};

TEST_P(PressureTestLanguage, ThePresetFollowsTheLanguageFile) {
    session->services().settings.Language().SetDefinedLanguage(GetParam().name);
    main->item("MNUprov")->trigger();
    auto* w = qobject_cast<WindCalculationWindow*>(main->programWindow("WindCalculation_II"));
    ASSERT_NE(w, nullptr);
    auto* start = Child<QComboBox>(*w, "Startvalue");
    ASSERT_NE(start, nullptr);
    bool offered = false;
    for (int i = 0; i < start->count(); ++i) offered |= start->itemText(i).contains("9:476");
    EXPECT_EQ(offered, GetParam().preset);
    // Where offered it is the starting choice.
    EXPECT_EQ(start->currentText().contains("9:476"), GetParam().preset);
    w->close();
    QCoreApplication::processEvents();
}

INSTANTIATE_TEST_SUITE_P(FileAndName, PressureTestLanguage,
                         ::testing::Values(PressureLanguageCase{"english.cod", "Svenska", false},
                                           PressureLanguageCase{"english.cod", "English", false},
                                           PressureLanguageCase{"svenska.cod", "English", true},
                                           PressureLanguageCase{"svenska.cod", "Swedish", true}),
                         [](const auto& info) {
                             std::string file = info.param.file;
                             return file.substr(0, file.find('.')) + "_named_" + info.param.name;
                         });

}  // namespace
}  // namespace kd7
