// "Solinstrålning (INTERN)" as a developer reaches it (the item is shown
// only with the Developer setting): the radiation on the
// facades of the calculated standard building. It opens at 50 °C; the
// temperature box reads -50..50 and shows 0 °C outside it; with ground
// reflection 0 the diffuse cells are the plain diffuse radiation, with a
// reflection r they gain r times the global radiation; a gain cell is the
// radiation times the facade's effective window area per floor area,
// moved to the next facade when the building turns a quarter; a tried
// angle is kept only when the user says so at closing, which marks the
// project changed and recalculates; a floor area of 0 is a message.
#include "climate/gui/sun/show_sun.h"
#include "settings/Register.h"
#include "simulation/project/KD7module.h"

#include <DesktopFixture.h>
#include <LanguageWords.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace kd7 {
namespace {

struct SolarFacadeMenu : test::DesktopOverSession {
    show_sun* open() {
        session->services().settings.Reg().SetRegLong(Register::HKEY_CURRENT_USER, Register::ProgramKey,
                                                      "Developer", 1);
        main->MDIForm_Activate();
        QAction* a = main->item("MNUData_sun");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        EXPECT_TRUE(a->isEnabled());
        a->trigger();
        auto* w = qobject_cast<show_sun*>(main->programWindow("show_sun"));
        EXPECT_NE(w, nullptr);
        return w;
    }
    static void Type(QWidget* w, const char* box, const QString& text) {
        auto* e = w->findChild<QLineEdit*>(box);
        ASSERT_NE(e, nullptr) << box;
        e->setText(text);
        emit e->textEdited(text);
    }
    static double Cell(show_sun* w, int i) { return w->sol(i)->text().toDouble(); }
    static QString Label(show_sun* w) { return w->findChild<QLabel*>("text_29")->text(); }
};

TEST_F(SolarFacadeMenu, TheTemperatureBoxAndTheRadiationCells) {
    KD7module& p = session->project();
    show_sun* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isModal());
    // The heading in the run's language (English here).
    EXPECT_EQ(w->findChild<QLabel*>("Heading")->text(), "Radiation from the different directions during the day!");
    EXPECT_EQ(w->findChild<QLineEdit*>("Inp_0")->text(), "50");
    EXPECT_TRUE(Label(w).endsWith(" 50 °C")) << Label(w).toStdString();
    EXPECT_EQ(w->view().T(), 100);
    struct Case {
        const char* typed;
        int T;
        const char* shown;
    };
    for (const Case& c : {Case{"60", 0, " 0 °C"}, Case{"-50", -100, " -50 °C"}, Case{"-20", -40, " -20 °C"},
                          Case{"-", 0, " 0 °C"}, Case{"10,5", 21, " 10.5 °C"}, Case{"50.2", 0, " 0 °C"}}) {
        Type(w, "Inp_0", c.typed);
        EXPECT_EQ(w->view().T(), c.T) << c.typed;
        EXPECT_TRUE(Label(w).endsWith(c.shown)) << c.typed << " " << Label(w).toStdString();
    }
    Type(w, "Inp_0", ".");
    EXPECT_EQ(w->findChild<QLineEdit*>("Inp_0")->text(), "0.");

    // At -20 °C: the areas and the radiation.
    Type(w, "Inp_0", "-20");
    const BuildingInput& b = p.building;
    EXPECT_NEAR(Cell(w, 0), b.Bv_Totalyta, 1e-3 * b.Bv_Totalyta);
    EXPECT_NEAR(Cell(w, 29), b.Bv_Window(0, 0), 1e-4 * b.Bv_Window(0, 0) + 1e-6);
    Type(w, "Inpb", "0");
    double direct[5], diffuse[5];
    for (int a = 1; a <= 4; ++a) {
        direct[a] = Cell(w, 4 + a);
        diffuse[a] = Cell(w, 8 + a);
    }
    EXPECT_GT(direct[1], direct[4]);  // more direct sun on the south than the north
    Type(w, "Inpb", "0,2");
    for (int a = 1; a <= 4; ++a)
        EXPECT_NEAR(Cell(w, 8 + a), diffuse[a] + 0.2 * (diffuse[a] + direct[a]), 2e-3) << a;
    Type(w, "Inpb", "0");
    // Angle 0: the south facade takes the south radiation alone, through its
    // effective window area per floor area.
    Type(w, "Inpa", "0");
    const double E0 = static_cast<double>(b.Bv_Window(0, 1)) * b.Bv_Window(0, 0) * b.Bv_Window(0, 3) / 100.0 / b.Bv_Totalyta;
    EXPECT_NEAR(Cell(w, 15), direct[1] * E0, 2e-3);
    EXPECT_NEAR(Cell(w, 19), diffuse[1] * E0, 2e-3);
    EXPECT_NEAR(Cell(w, 47), 0, 1e-9);  // no west radiation on the south facade
    // A quarter turn: the south facade faces west.
    Type(w, "Inpa", "90");
    EXPECT_NEAR(Cell(w, 15), 0, 1e-9);
    EXPECT_NEAR(Cell(w, 47), direct[3] * E0, 2e-3);
    // The facade's sum is its eight cells.
    const int f0[8] = {15, 19, 23, 27, 47, 51, 55, 59};
    double sum = 0;
    for (int i : f0) sum += Cell(w, i);
    EXPECT_NEAR(Cell(w, 63), sum, 1e-3);
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(w->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/show_sun.png"));

    // Closing with a tried angle asks; No leaves the project as it was.
    const float angle = p.envelope.Omgivning.ByggnadsVinkel, reflection = p.climate.Kv_MarkReflektion;
    ui.clear();
    ui.scriptAnswer(AnswerNo);
    QPointer<show_sun> guard(w);
    w->findChild<QPushButton*>("Command1")->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(!guard || !guard->isVisible());
    EXPECT_EQ(ui.said().size(), 1u);
    EXPECT_EQ(p.envelope.Omgivning.ByggnadsVinkel, angle);
    EXPECT_EQ(p.climate.Kv_MarkReflektion, reflection);
    EXPECT_FALSE(session->Changed());
}

TEST_F(SolarFacadeMenu, KeptValuesReachTheProjectAndTheCalculation) {
    KD7module& p = session->project();
    show_sun* w = open();
    ASSERT_NE(w, nullptr);
    Type(w, "Inpa", "45");
    ui.scriptAnswer(AnswerYes);
    w->findChild<QPushButton*>("Command1")->click();
    QCoreApplication::processEvents();
    EXPECT_FLOAT_EQ(p.envelope.Omgivning.ByggnadsVinkel, 45);
    EXPECT_TRUE(session->Changed());
    // The run turned the building an eighth: half of the south facade's
    // windows face south, half west (a quarter turn takes it to west).
    EXPECT_NEAR(p.run.SolarRun.Bv_WindowDirShare(0, 0), 0.5, 1e-6);
    EXPECT_NEAR(p.run.SolarRun.Bv_WindowDirShare(2, 0), 0.5, 1e-6);
}

TEST_F(SolarFacadeMenu, NoFloorAreaIsAMessage) {
    session->project().building.Bv_Totalyta = 0;
    ui.clear();
    show_sun* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(ui.messages().empty());
    EXPECT_EQ(w->sol(13)->text(), "");
    w->close();
}

// The grid's row and column labels are in the chosen language.
struct SolarFacadeLanguageCase {
    const char* file;
    test::ShownLanguage shown;
    const char* south;
    const char* shading;
};
struct SolarFacadeLanguage : SolarFacadeMenu, ::testing::WithParamInterface<SolarFacadeLanguageCase> {
    SolarFacadeLanguage() { languageFile = GetParam().file; }
};

TEST_P(SolarFacadeLanguage, TheGridsLabelsSpeakTheChosenLanguage) {
    show_sun* w = open();
    ASSERT_NE(w, nullptr);
    auto* area = w->findChild<QWidget*>("SolArea");
    ASSERT_NE(area, nullptr);
    std::vector<test::ShownText> shown;
    std::set<std::string> labels;
    for (QLabel* l : area->findChildren<QLabel*>()) {
        shown.push_back({"SolArea", l->text().toStdString()});
        labels.insert(l->text().toStdString());
    }
    EXPECT_GE(labels.size(), 20u);
    EXPECT_TRUE(labels.count(GetParam().south)) << GetParam().file;
    EXPECT_TRUE(labels.count(GetParam().shading)) << GetParam().file;
    std::string failing;
    for (const std::string& l : test::ForeignTexts(shown, GetParam().shown)) failing += "\n  " + l;
    EXPECT_TRUE(failing.empty()) << GetParam().file << ":" << failing;
    w->close();
}

INSTANTIATE_TEST_SUITE_P(Languages, SolarFacadeLanguage,
                         ::testing::Values(SolarFacadeLanguageCase{"english.cod", test::ShownLanguage::English, "south",
                                                                   "Shading factor"},
                                           SolarFacadeLanguageCase{"svenska.cod", test::ShownLanguage::Swedish, "söder",
                                                                   "Skuggfaktor"}),
                         [](const auto& info) { return std::string(info.param.file).substr(0, 7); });

}  // namespace
}  // namespace kd7
