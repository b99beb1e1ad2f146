// The climate-control system as the user reaches it: the main window's
// "Ventilation" item opens the system-type dialog, its "Ändra Parametrar i
// systemet" the system editor. OK in both stores into the project and
// recalculates; Cancel in the dialog after edits in the editor leaves the
// saved file as it was.
#include "model/ventilation/gui/SystemEditorWindow.h"
#include "model/ventilation/gui/SystemTypeWindow.h"
#include "platform/UserDialogs.h"
#include "settings/ProgramSettings.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"
#include "ui/LanguageTable.h"
#include "ui/MainWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <QuietSession.h>
#include <TempDir.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Type(QWidget& w, const char* box, const QString& text) {
    auto* e = w.findChild<QLineEdit*>(box);
    ASSERT_NE(e, nullptr) << box;
    ASSERT_TRUE(e->isVisible()) << box;
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
}

void Press(QWidget& w, const char* button) {
    auto* b = w.findChild<QAbstractButton*>(button);
    ASSERT_NE(b, nullptr) << button;
    ASSERT_TRUE(b->isVisible()) << button;
    ASSERT_TRUE(b->isEnabled()) << button;
    QTest::mouseClick(b, Qt::LeftButton);
}

void Shot(QWidget& w, const char* name) {
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(w.grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/" + name));
}

double Figure(const KD7module& p, const char* section, const char* key) {
    const CalculationSummary s = test::SummaryOf(p, "climate");
    const SummaryFigure* f = s.Find(section, key);
    return f ? f->value : -1e9;
}

struct ClimateSystemMenu : ::testing::Test {
    test::TempDir tmp;
    ScriptedUserDialogs ui;
    std::unique_ptr<ProjectSession> session;
    std::unique_ptr<LanguageTable> texts;
    std::unique_ptr<MainWindow> window;

    void SetUp() override {
        HeadlessOptions o = test::QuietOptions();
        o.dialogs = &ui;
        o.languageFile = "svenska.cod";
        session = MakeHeadlessSession(o);
        ASSERT_TRUE(test::NewCalculated(*session, KindDwelling));
        ProgramSettings& settings = session->services().settings;
        texts = std::make_unique<LanguageTable>(settings.Language());
        MainWindowServices s;
        s.session = session.get();
        s.settings = &settings;
        s.texts = texts.get();
        s.dialogs = &ui;
        window = std::make_unique<MainWindow>(s);
    }

    SystemTypeWindow* open() {
        QAction* a = window->item("MNUVkv");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        EXPECT_TRUE(a->isEnabled());
        const auto& missing = window->missingItems();
        EXPECT_EQ(std::find(missing.begin(), missing.end(), "MNUVkv"), missing.end());
        a->trigger();
        auto* w = qobject_cast<SystemTypeWindow*>(window->programWindow("V_VAL_I"));
        EXPECT_NE(w, nullptr);
        if (w) EXPECT_TRUE(w->isVisible());
        return w;
    }
    SystemEditorWindow* openEditor(SystemTypeWindow& w) {
        Press(w, "WorkMode_0");
        SystemEditorWindow* e = w.systemEditor();
        EXPECT_NE(e, nullptr);
        if (e) EXPECT_TRUE(e->isVisible());
        return e;
    }
};

TEST_F(ClimateSystemMenu, CancelAfterEditsInTheEditorLeavesTheSavedFile) {
    KD7module& p = session->project();
    const fs::path file = tmp.path() / "Bostad.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    const std::string saved = Bytes(file);
    ASSERT_FALSE(saved.empty());

    SystemTypeWindow* w = open();
    ASSERT_NE(w, nullptr);
    Press(*w, "SYSTEMVAL_2");
    Type(*w, "tvarde_0", "19");
    SystemEditorWindow* e = openEditor(*w);
    ASSERT_NE(e, nullptr);
    Type(*e, "invalue_5", "40");
    Type(*e, "MaxFlowExc", "3");
    Press(*e, "ok");
    QCoreApplication::processEvents();
    EXPECT_FLOAT_EQ(w->editor().draft().Bv_Verkningsgrad(1), 40);
    Press(*w, "Cancel");
    QCoreApplication::processEvents();
    EXPECT_FALSE(session->Changed());
    EXPECT_EQ(p.ventilation.Bv_Systemval(1), 1);
    ASSERT_TRUE(session->SaveAsFile(file));
    EXPECT_EQ(Bytes(file), saved);
}

TEST_F(ClimateSystemMenu, ALetterInATemperatureBoxIsAMessageAndChangesNothing) {
    KD7module& p = session->project();
    const VentilationState before = p.ventilation;
    SystemTypeWindow* w = open();
    ASSERT_NE(w, nullptr);
    Type(*w, "tvarde_0", "2x");
    Press(*w, "ok");
    QCoreApplication::processEvents();
    EXPECT_TRUE(ui.saidContaining("2x"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(p.ventilation == before);
    EXPECT_FALSE(session->Changed());
    Press(*w, "Cancel");
}

TEST_F(ClimateSystemMenu, OkInBothStoresTheValuesAndRecalculates) {
    KD7module& p = session->project();
    ASSERT_EQ(p.ventilation.Bv_Systemval(1), 1);
    const float eta = p.ventilation.Bv_Verkningsgrad(1);
    const double coilBefore = Figure(p, "design", "coil");
    const double heatBefore = Figure(p, "energy", "heating");
    std::fprintf(stderr, "eta %g coil %g heat %g TE %g TI %g q %g\n", eta, coilBefore, heatBefore,
                 Figure(p, "design", "ventilation_outdoor_temp"), Figure(p, "design", "indoor_temp"),
                 p.ventilation.Bv_SupplyAirFlow_Dim(1));

    SystemTypeWindow* w = open();
    ASSERT_NE(w, nullptr);
    Shot(*w, "climate-system-type.png");
    SystemEditorWindow* e = openEditor(*w);
    ASSERT_NE(e, nullptr);
    Type(*e, "invalue_5", "40");
    Shot(*e, "climate-system-editor.png");
    Press(*e, "ok");
    QCoreApplication::processEvents();
    Press(*w, "ok");
    QCoreApplication::processEvents();
    EXPECT_FLOAT_EQ(p.ventilation.Bv_Verkningsgrad(1), 40);
    EXPECT_TRUE(session->Changed());
    EXPECT_TRUE(p.results.ResultsCurrent);
    const double coilAfter = Figure(p, "design", "coil");
    const double heatAfter = Figure(p, "energy", "heating");
    std::fprintf(stderr, "coil %g heat %g\n", coilAfter, heatAfter);
    EXPECT_GT(heatAfter, heatBefore);
}

}  // namespace
}  // namespace kd7
