// The U-value tools as a user reaches them, offscreen, over the shared quiet
// session with scripted dialogs. The thermal-bridge editor from the
// construction overview: a linear bridge entered in the editor reaches the
// overview's draft with the editor's OK, the project with the overview's
// OK, and the run's UA grows by ψ·L·n; Cancel leaves the draft and the
// saved project as they were. The slab-on-ground calculator from its menu
// item: "store" puts the slab's U-value into the building input and the run
// loses through the slab by its area times it. The layered U-value
// calculator from its menu item: a layer and "Söder" ticked write the south
// wall's U-value and recalculate; nothing ticked writes nothing. The bridge
// editor's printouts (read back with pdftotext) and information panels.
// The layered U-value editor from the calculator's "Arkiv" menu: typed
// layers show their U-value by hand, "Ok" closes it and the project stays.
// The graphic layer editor from "Alternativ meny": a click on the drawing
// opens the layer's panel, its U-value follows 1000·λ/d, and OK keeps the
// edit for the next opening.
// Screenshots go to the test
// output.
#include "model/envelope/gui/constructions/Bygg_kon.h"
#include "model/envelope/gui/constructions/Kon_roof.h"
#include "model/envelope/gui/constructions/Kon_wall.h"
#include "model/envelope/gui/facades/FacadeRowBox.h"
#include "model/envelope/gui/uvalue/Edit_Uval.h"
#include "model/envelope/gui/bridges/UmItegated.h"
#include "model/envelope/gui/uvalue/Uval_calc.h"
#include "model/envelope/gui/uvalue/Uval_calc_II.h"
#include "model/envelope/gui/uvalue/Uvalplatta.h"
#include "model/envelope/gui/uvalue/UvalueMenu.h"
#include "model/materials/Material.h"
#include "platform/UserDialogs.h"
#include "print/EnvelopePages.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include <LanguageWords.h>
#include <NamingDialogs.h>
#include <DesktopFixture.h>
#include <QuietSession.h>
#include <ShellCommand.h>
#include <TempDir.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <WindowHands.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

using test::Type;

struct UValueTools : test::DesktopOverSession {
    test::NamingDialogs naming{ui};
    UValueTools() { dialogs = &naming; }
    // The editor from the overview's button, with the "already included" box cleared.
    UmItegated* editor(Bygg_kon* w) {
        QPushButton* b = child<QPushButton>(w, "BRIGES");
        if (!b) return nullptr;
        EXPECT_TRUE(b->isEnabled());
        b->click();
        auto* e = w->findChild<UmItegated*>("UmItegated");
        EXPECT_NE(e, nullptr);
        if (!e) return nullptr;
        EXPECT_TRUE(e->isVisible());
        QCheckBox* included = child<QCheckBox>(e, "Exist");
        if (included->isChecked()) included->click();
        EXPECT_TRUE(child<QTabWidget>(e, "VISNINGSDATA")->isVisible());
        return e;
    }
    template <typename T>
    T* child(QWidget* w, const char* name) {
        T* c = w->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // Adds a linear bridge of ψ, length and count on the south wall in the editor's panel.
    void addLinear(UmItegated* e, const QString& psi, const QString& length, const QString& south) {
        e->showTab(1);
        child<QPushButton>(e, "LK_NrAdd")->click();
        ASSERT_EQ(child<QStackedWidget>(e, "LK_Pages")->currentWidget()->objectName(), "LengthSc");
        EXPECT_FALSE(child<QPushButton>(e, "ok")->isEnabled());
        Type(child<QLineEdit>(e, "MM_UvalT_1"), psi);
        Type(child<QLineEdit>(e, "MM_LengthT_1"), length);
        Type(child<QLineEdit>(e, "MM_Fasade1T_1"), south);
    }
};

TEST_F(UValueTools, ALinearBridgeRaisesTheRunsUaByPsiTimesLength) {
    KD7module& p = session->project();
    ASSERT_GT(p.building.Bv_Wall(0, 0), 0);
    const int linear = p.envelope.MyUm.Length_Bridge_Nr();
    const float uaBefore = p.run.Bv_UA(6), southBefore = p.run.Bv_UA(0);
    const UValueSummary before = SummarizeUValues(p.building, p.envelope.MyUm);

    Bygg_kon* w = overview();
    ASSERT_NE(w, nullptr);
    UmItegated* e = editor(w);
    ASSERT_NE(e, nullptr);
    for (int tab = 0; tab < 4; ++tab) {
        e->showTab(tab);
        e->grab().save(test::OutputFile(QString("thermal-bridges-tab-%1.png").arg(tab)));
    }
    // 0.25 W/(m·K) over 8 m, twice on the south wall: 0.25 × 8 × 2 = 4 W/K.
    addLinear(e, "0,25", "8", "2");
    e->grab().save(test::OutputFile("thermal-bridges-linear-panel.png"));
    child<QPushButton>(e, "PointOK_1")->click();
    QTableWidget* list = e->list(BridgeKind::Linear);
    ASSERT_EQ(list->rowCount(), linear + 1);
    EXPECT_EQ(list->item(linear, 1)->text().toStdString(), "0.25");
    EXPECT_EQ(list->item(linear, 2)->text().toStdString(), "8");
    EXPECT_EQ(list->item(linear, 4)->text().toStdString(), "2");  // name, ψ, length, roof, south
    e->showTab(3);
    const double linearSouth = before.Column[1].A + 4;
    EXPECT_NEAR(e->summaryTable()->item(9, 1)->text().toDouble(), linearSouth, 1e-3);
    e->grab().save(test::OutputFile("thermal-bridges-summary.png"));

    child<QPushButton>(e, "ok")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->findChild<UmItegated*>("UmItegated"), nullptr);
    // The overview's draft has it; the project not yet, and nothing ran.
    EXPECT_EQ(w->presenter().draft.MyUm.Length_Bridge_Nr(), linear + 1);
    EXPECT_EQ(p.envelope.MyUm.Length_Bridge_Nr(), linear);
    EXPECT_FLOAT_EQ(p.run.Bv_UA(6), uaBefore);
    EXPECT_FALSE(session->Changed());

    child<QPushButton>(w, "ok")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("Bygg_kon"), nullptr);
    EXPECT_TRUE(ui.messages().empty()) << ui.messages().front();
    ASSERT_EQ(p.envelope.MyUm.Length_Bridge_Nr(), linear + 1);
    EXPECT_EQ(p.envelope.MyUm.Exist, 0);
    EXPECT_TRUE(session->Changed());
    ASSERT_TRUE(p.results.ResultsCurrent);
    // The run's transmission UA: the south wall's and the envelope's grow by 4 W/K.
    EXPECT_NEAR(p.run.Bv_UA(0) - southBefore, 4, 1e-3);
    EXPECT_NEAR(p.run.Bv_UA(6) - uaBefore, 4, 1e-3);
    // The mean U-value follows: 4 W/K more over the same envelope area.
    const UValueSummary after = SummarizeUValues(p.building, p.envelope.MyUm);
    ASSERT_NEAR(after.Column[6].B, before.Column[6].B, 1e-6);
    EXPECT_NEAR(after.Column[6].Q - before.Column[6].Q, 4 / before.Column[6].B, 1e-6);
    EXPECT_NEAR(after.Column[1].Q - before.Column[1].Q, 4 / before.Column[1].B, 1e-6);
}

TEST_F(UValueTools, CancelLeavesTheDraftAndTheSavedProject) {
    const fs::path file = tmp.path() / "Hus.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    const std::string saved = test::FileBytes(file);
    ASSERT_FALSE(saved.empty());
    const KD7module& p = session->project();
    const int linear = p.envelope.MyUm.Length_Bridge_Nr();

    Bygg_kon* w = overview();
    ASSERT_NE(w, nullptr);
    const UmClass draft = w->presenter().draft.MyUm;
    UmItegated* e = editor(w);
    ASSERT_NE(e, nullptr);
    addLinear(e, "0.5", "10", "1");
    child<QPushButton>(e, "PointOK_1")->click();
    child<QPushButton>(e, "Cancel")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->findChild<UmItegated*>("UmItegated"), nullptr);
    EXPECT_EQ(w->presenter().draft.MyUm.Length_Bridge_Nr(), draft.Length_Bridge_Nr());
    EXPECT_EQ(w->presenter().draft.MyUm.Exist, draft.Exist);

    // A bridge added and its panel cancelled is gone again.
    e = editor(w);
    ASSERT_NE(e, nullptr);
    addLinear(e, "0.5", "10", "1");
    EXPECT_EQ(e->presenter().count(BridgeKind::Linear), linear + 1);
    child<QPushButton>(e, "PointCancel_1")->click();
    EXPECT_EQ(e->presenter().count(BridgeKind::Linear), linear);
    EXPECT_EQ(e->list(BridgeKind::Linear)->rowCount(), linear);
    child<QPushButton>(e, "Cancel")->click();
    QCoreApplication::processEvents();

    child<QPushButton>(w, "Cancel")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("Bygg_kon"), nullptr);
    EXPECT_EQ(p.envelope.MyUm.Length_Bridge_Nr(), linear);
    EXPECT_FALSE(session->Changed());
    ASSERT_TRUE(session->SaveAsFile(file));
    EXPECT_EQ(test::FileBytes(file), saved);
}

TEST_F(UValueTools, TheSlabCalculatorStoresIntoTheBuildingInputAndRecalculates) {
    KD7module& p = session->project();
    UvalBaseType& base = session->services().settings.UvalBase();
    base.Initialize();
    ASSERT_GT(p.building.Bv_Base(0), 0);
    ASSERT_NE(p.building.Bv_Base(2), 0.504f);
    const double slabBridges = p.run.Bv_GroundUA - p.building.Bv_Base(0) * p.building.Bv_Base(2);

    QAction* a = main->item("MNUEdit_UcalcBase");
    ASSERT_NE(a, nullptr);
    a->setEnabled(true);
    a->trigger();
    auto* w = qobject_cast<Uvalplatta*>(main->programWindow("Uvalplatta"));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    // The defaults: 234 m², 100 m, silt 2.3, Ri 0.13 + Rf 1.0.
    EXPECT_EQ(child<QLabel>(w, "Bv")->text().toStdString(), "4.68");
    EXPECT_EQ(child<QLineEdit>(w, "u")->text().toStdString(), "0.88");
    EXPECT_EQ(child<QLabel>(w, "dv")->text().toStdString(), "2.60");
    EXPECT_EQ(child<QLineEdit>(w, "Uval")->text().toStdString(), "0.50400");
    EXPECT_FALSE(child<QLineEdit>(w, "u")->isEnabled());
    w->grab().save(test::OutputFile("slab-on-ground.png"));

    // The U-value mode: Uf 0.25 on clay over 100 m² and 40 m: d = 1.4 / 0.25.
    child<QRadioButton>(w, "Rfinval_1")->click();
    EXPECT_TRUE(child<QLineEdit>(w, "u")->isEnabled());
    Type(child<QLineEdit>(w, "golvyta"), "100");
    Type(child<QLineEdit>(w, "golvomkrets"), "40");
    child<QRadioButton>(w, "lamda_0")->click();
    Type(child<QLineEdit>(w, "u"), "0,25");
    EXPECT_EQ(child<QLabel>(w, "dv")->text().toStdString(), "5.60");
    EXPECT_EQ(child<QLineEdit>(w, "Uval")->text().toStdString(), "0.17755");
    child<QPushButton>(w, "store")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("Uvalplatta"), nullptr);
    EXPECT_TRUE(ui.messages().empty()) << ui.messages().front();

    EXPECT_FLOAT_EQ(p.building.Bv_Base(2), 0.17755f);
    EXPECT_TRUE(session->Changed());
    ASSERT_TRUE(p.results.ResultsCurrent);
    // The run's loss through the slab: its area times the new U-value.
    EXPECT_NEAR(p.run.Bv_GroundUA, p.building.Bv_Base(0) * 0.17755 + slabBridges, 1e-3);
    // The inputs are kept for the next opening.
    EXPECT_FLOAT_EQ(base.golvyta, 100);
    EXPECT_EQ(base.Rfinval, 1);
    EXPECT_EQ(base.lamda, 0);
}

Uval_calc* OpenCalculator(MainWindow& main) {
    QAction* a = main.item("MNUEdit_Ucalc");
    EXPECT_NE(a, nullptr);
    if (!a) return nullptr;
    a->setEnabled(true);
    a->trigger();
    auto* w = qobject_cast<Uval_calc*>(main.programWindow("Uval_calc"));
    EXPECT_NE(w, nullptr);
    if (w) {
        EXPECT_TRUE(w->isVisible());
    }
    return w;
}

// The accepted construction's surfaces come back with it: the boxes show
// what the U-value counts, and a surface left out is ticked in by the user.
TEST_F(UValueTools, TheCalculatorOpensWithTheStoredSurfaces) {
    ProgramSettings& st = session->services().settings;
    st.LagerMaterial(-1) = LagerMaterialTyp();
    st.LagerMaterial(12).UserSet = -1;
    st.LagerMaterial(12).Thickness = 0.25f;
    for (int i = 0; i <= 11; ++i) st.LagerMaterial(i) = LagerMaterialTyp();
    Uval_calc* w = OpenCalculator(*main);
    ASSERT_NE(w, nullptr);
    auto* ry = child<QCheckBox>(w, "Ry_chk");
    auto* ri = child<QCheckBox>(w, "Ri_chk");
    EXPECT_FALSE(ry->isChecked());
    EXPECT_FALSE(child<QLineEdit>(w, "Ry_value")->isVisible());
    EXPECT_TRUE(ri->isChecked());
    EXPECT_EQ(child<QLineEdit>(w, "Ri_value")->text().toStdString(), "0.25");
    EXPECT_EQ(child<QLabel>(w, "resultat")->text().toStdString(), "4");  // 1 / 0.25
    ry->click();
    EXPECT_TRUE(child<QLineEdit>(w, "Ry_value")->isVisible());
    EXPECT_EQ(child<QLineEdit>(w, "Ry_value")->text().toStdString(), "0.04");
    EXPECT_EQ(child<QLabel>(w, "resultat")->text().toStdString(), "3.44");  // 1 / 0.29, cut
    child<QPushButton>(w, "quit")->click();
    QCoreApplication::processEvents();
}

TEST_F(UValueTools, TheLayerCalculatorWritesTheSouthWallAndRecalculates) {
    KD7module& p = session->project();
    const BuildingInput& b = p.building;
    ASSERT_EQ(p.envelope.MyUm.Area_Bridge_Nr(), 0);
    const float uOld = b.Bv_Wall(0, 2), uaOld = p.run.Bv_UA(0);
    const double net = b.Bv_Wall(0, 0) - b.Bv_Window(0, 0) - b.Bv_PortArea(0);

    Uval_calc* w = OpenCalculator(*main);
    ASSERT_NE(w, nullptr);
    child<QPushButton>(w, "clearall")->click();
    EXPECT_EQ(child<QLabel>(w, "resultat")->text().toStdString(), "5.88");  // 1 / (0.04 + 0.13), cut
    // Row 4: the first insulation of the library (λ below 0.1), 100 mm.
    const Material& lib = w->presenter().library();
    int m = -1;
    for (int i = 0; i < lib.NrOfMaterials && m < 0; ++i)
        if (lib.Entry(i) && lib.Entry(i)->DataType == 0 && lib.Entry(i)->Lambda > 0.01f && lib.Entry(i)->Lambda < 0.1f) m = i;
    ASSERT_GE(m, 0);
    const float lambda = lib.Entry(m)->Lambda;
    w->rows()->setCurrentCell(4, 0);
    QComboBox* materials = child<QComboBox>(w, "MaterialLista");
    materials->setCurrentIndex(m + 1);
    emit materials->activated(m + 1);
    Type(child<QLineEdit>(w, "Aktuell_Tjocklek"), "100");
    EXPECT_EQ(w->rows()->item(4, 1)->text().toStdString(), "100");
    // R = 0.17 + 0.1 / λ; U cut to three decimals below 1, two below 10.
    const double u = 1 / (0.17 + 100 / lambda / 1000.0);
    const double cut = u < 1 ? std::floor(u * 1000) / 1000 : std::floor(u * 100) / 100;
    EXPECT_NEAR(child<QLabel>(w, "resultat")->text().toDouble(), cut, 1e-9);
    child<QCheckBox>(w, "Var_1")->click();
    w->grab().save(test::OutputFile("u-value-calculator.png"));
    child<QPushButton>(w, "buidquit")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("Uval_calc"), nullptr);
    EXPECT_TRUE(ui.messages().empty()) << ui.messages().front();

    EXPECT_NEAR(b.Bv_Wall(0, 2), cut, 1e-6);
    EXPECT_EQ(b.Bl_Wall(2), 4);
    EXPECT_TRUE(session->Changed());
    ASSERT_TRUE(p.results.ResultsCurrent);
    // The run's south-wall UA follows: the net wall area times the change of U.
    EXPECT_NEAR(p.run.Bv_UA(0) - uaOld, (cut - uOld) * net, 1e-3);
    // The layers are kept for the next opening.
    EXPECT_EQ(session->services().settings.LagerMaterial(4).MaterialNr, m);
    EXPECT_FLOAT_EQ(session->services().settings.LagerMaterial(4).Thickness, 100);
}

// With the facade editor open over the overview the calculator's value goes
// into that editor's U-value fields (south and north as a pair), with the
// roof editor open into its U-value field; nothing reaches the project
// before the overview's OK.
TEST_F(UValueTools, TheCalculatorsValueGoesIntoTheOpenEditor) {
    KD7module& p = session->project();
    const BuildingInput& b = p.building;
    const float eastU = b.Bv_Wall(1, 2), roofU = b.Bv_Roof(2);
    Bygg_kon* o = overview();
    ASSERT_NE(o, nullptr);
    Kon_wall* walls = o->openWalls();
    ASSERT_NE(walls, nullptr);
    // The U-value row per pair and the user in its south-north field: the
    // calculator opens with south and north ticked.
    walls->row(2)->option(2)->click();
    ASSERT_EQ(walls->presenter().rows[2].mode, 2);
    QLineEdit* pair = walls->row(2)->field(FacadeField::vns0);
    test::KeyIn(pair, pair->text());
    Uval_calc* w = OpenCalculator(*main);
    ASSERT_NE(w, nullptr);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(child<QCheckBox>(w, ("Var_" + std::to_string(i)).c_str())->isChecked(), i == 1 || i == 4) << i;
    child<QPushButton>(w, "clearall")->click();
    ASSERT_EQ(child<QLabel>(w, "resultat")->text().toStdString(), "5.88");
    child<QPushButton>(w, "buidquit")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("Uval_calc"), nullptr);
    const FacadeRow& row = walls->presenter().rows[2];
    EXPECT_EQ(row.at(FacadeField::vs0), "5.88");
    EXPECT_EQ(row.at(FacadeField::vn0), "5.88");
    EXPECT_EQ(row.at(FacadeField::vns0), "5.88");
    EXPECT_NE(row.at(FacadeField::vo0), "5.88");
    EXPECT_FLOAT_EQ(o->presenter().draft.building.Bv_Wall(0, 2), b.Bv_Wall(0, 2));  // the editor's OK stores
    child<QPushButton>(walls, "ok")->click();
    QCoreApplication::processEvents();
    EXPECT_NEAR(o->presenter().draft.building.Bv_Wall(0, 2), 5.88, 1e-6);
    EXPECT_NEAR(o->presenter().draft.building.Bv_Wall(3, 2), 5.88, 1e-6);
    EXPECT_FLOAT_EQ(o->presenter().draft.building.Bv_Wall(1, 2), eastU);

    Kon_roof* roof = o->openRoof();
    ASSERT_NE(roof, nullptr);
    w = OpenCalculator(*main);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(child<QCheckBox>(w, "Var_0")->isChecked());  // the roof editor ticks "Tak"
    child<QPushButton>(w, "clearall")->click();
    child<QPushButton>(w, "buidquit")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(roof->rvarde(2)->text(), "5.88");
    EXPECT_FLOAT_EQ(b.Bv_Roof(2), roofU);
    EXPECT_FALSE(session->Changed());
    EXPECT_TRUE(ui.messages().empty()) << ui.messages().front();
}

TEST_F(UValueTools, TheLayerCalculatorWithNothingTickedWritesNothing) {
    const fs::path file = tmp.path() / "Hus.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    const std::string saved = test::FileBytes(file);
    const BuildingInput before = session->project().building;
    Uval_calc* w = OpenCalculator(*main);
    ASSERT_NE(w, nullptr);
    child<QPushButton>(w, "clearall")->click();
    child<QPushButton>(w, "buidquit")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("Uval_calc"), nullptr);
    EXPECT_TRUE(session->project().building == before);
    EXPECT_FALSE(session->Changed());
    ASSERT_TRUE(session->SaveAsFile(file));
    EXPECT_EQ(test::FileBytes(file), saved);
}

TEST_F(UValueTools, TheBridgeEditorPrintsItsInputAndSummaryAndShowsItsPanels) {
    const fs::path file = tmp.path() / "Hus.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    const std::string saved = test::FileBytes(file);
    Bygg_kon* w = overview();
    ASSERT_NE(w, nullptr);
    UmItegated* e = editor(w);
    ASSERT_NE(e, nullptr);
    addLinear(e, "0.25", "8", "2");
    Type(child<QLineEdit>(e, "MM_NameT_1"), "Balkongplatta");
    child<QPushButton>(e, "PointOK_1")->click();

    // The input: the lists and the summary.
    const fs::path input = tmp.path() / "indata.pdf";
    ui.scriptText(input.string());
    QPushButton* printInput = child<QPushButton>(e, "PrinHole");
    ASSERT_TRUE(printInput->isEnabled());
    printInput->click();
    ASSERT_TRUE(fs::exists(input));
    fs::copy_file(input, test::OutputFile("thermal-bridges-input.pdf").toStdString(), fs::copy_options::overwrite_existing);
    // The summary, from its own tab only.
    e->showTab(0);
    EXPECT_FALSE(child<QPushButton>(e, "UMPrint")->isVisible());
    e->showTab(3);
    QPushButton* printSummary = child<QPushButton>(e, "UMPrint");
    ASSERT_TRUE(printSummary->isVisible());
    const fs::path summary = tmp.path() / "um.pdf";
    ui.scriptText(summary.string());
    printSummary->click();
    ASSERT_TRUE(fs::exists(summary));
    if (test::Have("pdftotext")) {
        auto text = [this](int n) { return session->services().settings.Language().Strings(n); };
        const std::string in = test::Shell("pdftotext -layout '" + input.string() + "' -");
        // Title, the linear list's row, the summary's sum of UA below it.
        for (const std::string& t : {text(4388), text(4144), std::string("Balkongplatta"), text(4377)})
            EXPECT_NE(in.find(t), std::string::npos) << t << "\n" << in;
        const std::string um = test::Shell("pdftotext -layout '" + summary.string() + "' -");
        EXPECT_NE(um.find(text(4393)), std::string::npos) << um;
        EXPECT_NE(um.find(text(4377)), std::string::npos);
        EXPECT_EQ(um.find("Balkongplatta"), std::string::npos);
        EXPECT_EQ(um.find(text(4388)), std::string::npos);
    }

    // Typical values, the definition of Um, the administrator panel.
    QWidget* typical = child<QWidget>(e, "TypicalValues");
    child<QPushButton>(e, "Hints1")->click();
    EXPECT_TRUE(typical->isVisible());
    QTableWidget* values = child<QTableWidget>(e, "Image1");
    ASSERT_EQ(values->rowCount(), 9);
    EXPECT_EQ(values->item(7, 0)->text(), "Balcony/external wall");
    EXPECT_EQ(values->item(7, 3)->text(), "0.2");
    EXPECT_EQ(values->item(8, 6)->text(), "W/K/m² of external wall");
    e->grab().save(test::OutputFile("thermal-bridges-typical-values.png"));
    EXPECT_FALSE(child<QTabWidget>(e, "VISNINGSDATA")->isVisible());
    child<QPushButton>(e, "Command1")->click();
    EXPECT_FALSE(typical->isVisible());
    EXPECT_TRUE(child<QTabWidget>(e, "VISNINGSDATA")->isVisible());
    child<QPushButton>(e, "DescriptionV")->click();
    EXPECT_TRUE(child<QWidget>(e, "Descript")->isVisible());
    EXPECT_TRUE(child<QLabel>(e, "Descriptp")->text().contains("om"));
    e->grab().save(test::OutputFile("thermal-bridges-description.png"));
    child<QPushButton>(e, "DescriptCancel")->click();
    EXPECT_FALSE(child<QWidget>(e, "Descript")->isVisible());
    QPushButton* admin = child<QPushButton>(e, "Administera");
    admin->click();
    EXPECT_FALSE(admin->isVisible());
    EXPECT_TRUE(child<QWidget>(e, "Adminstratorpanel")->isVisible());
    ui.clear();
    child<QPushButton>(e, "Export_0")->click();
    child<QPushButton>(e, "Export_1")->click();
    EXPECT_EQ(ui.messages(), (std::vector<std::string>{session->services().settings.Language().Strings(4190),
                                                       session->services().settings.Language().Strings(4191)}));
    child<QPushButton>(e, "CancelPryrt")->click();
    EXPECT_TRUE(admin->isVisible());

    // Printing and looking change nothing: both windows cancelled, the project is as saved.
    child<QPushButton>(e, "Cancel")->click();
    child<QPushButton>(w, "Cancel")->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(session->Changed());
    ASSERT_TRUE(session->SaveAsFile(file));
    EXPECT_EQ(test::FileBytes(file), saved);
}

// "Arkiv": the construction saved, the rows cleared, the construction read
// back gives the same U-value, which OK with "Söder" writes into the south
// wall and recalculates; the material list printed; a save alone and
// Cancel leave the saved project byte for byte.
TEST_F(UValueTools, TheCalculatorsArchiveMenuSavesAndReadsAConstruction) {
    const fs::path project = tmp.path() / "Hus.kd7";
    ASSERT_TRUE(session->SaveAsFile(project));
    const std::string saved = test::FileBytes(project);
    KD7module& p = session->project();
    const BuildingInput& b = p.building;
    const double net = b.Bv_Wall(0, 0) - b.Bv_Window(0, 0) - b.Bv_PortArea(0);
    const float uaOld = p.run.Bv_UA(0), uOld = b.Bv_Wall(0, 2);

    Uval_calc* w = OpenCalculator(*main);
    ASSERT_NE(w, nullptr);
    child<QPushButton>(w, "clearall")->click();
    const Material& lib = w->presenter().library();
    int m = -1;
    for (int i = 0; i < lib.NrOfMaterials && m < 0; ++i)
        if (lib.Entry(i) && lib.Entry(i)->DataType == 0 && lib.Entry(i)->Lambda > 0.01f && lib.Entry(i)->Lambda < 0.1f) m = i;
    ASSERT_GE(m, 0);
    // The insulation in row 0, whose record the file does not carry.
    w->rows()->setCurrentCell(0, 0);
    QComboBox* materials = child<QComboBox>(w, "MaterialLista");
    materials->setCurrentIndex(m + 1);
    emit materials->activated(m + 1);
    Type(child<QLineEdit>(w, "Aktuell_Tjocklek"), "200");
    const QString shown = child<QLabel>(w, "resultat")->text();
    const double u = 1 / (0.17 + 200 / lib.Entry(m)->Lambda / 1000.0);
    EXPECT_NEAR(shown.toDouble(), std::floor(u * 1000) / 1000, 1e-9);

    const fs::path kdm = tmp.path() / "vagg.kdm";
    ui.scriptText(kdm.string());
    QAction* save = w->findChild<QAction*>("Mnusave");
    ASSERT_NE(save, nullptr);
    save->trigger();
    ASSERT_TRUE(fs::exists(kdm));
    EXPECT_EQ(fs::file_size(kdm), 14u + 11u * 16u + 1u + 14u + lib.Entry(m)->Name.size());
    child<QPushButton>(w, "clearall")->click();
    EXPECT_EQ(child<QLabel>(w, "resultat")->text(), "5.88");
    ui.scriptText(kdm.string());
    w->findChild<QAction*>("mnuLoad")->trigger();
    EXPECT_TRUE(ui.messages().empty()) << ui.messages().front();
    EXPECT_EQ(child<QLabel>(w, "resultat")->text(), shown);
    EXPECT_EQ(w->rows()->item(0, 1)->text(), "200");

    // The material list on paper.
    const fs::path pdf = tmp.path() / "material.pdf";
    ui.scriptText(pdf.string());
    QAction* print = w->findChild<QAction*>("PrintMaterialList");
    ASSERT_TRUE(print && print->isEnabled());
    print->trigger();
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_TRUE(ui.messages().empty()) << ui.messages().front();
    if (test::Have("pdftotext")) {
        std::string text = test::Shell("pdftotext -layout '" + pdf.string() + "' -");
        // The PDF's font joins "fi" and "fl" into one glyph.
        for (const auto& [glyph, letters] : {std::pair{"ﬁ", "fi"}, std::pair{"ﬂ", "fl"}})
            for (auto at = text.find(glyph); at != std::string::npos; at = text.find(glyph))
                text.replace(at, std::string_view(glyph).size(), letters);
        EXPECT_NE(text.find(session->services().settings.Language().Strings(681)), std::string::npos) << text;
        EXPECT_NE(text.find(lib.Entry(m)->Name), std::string::npos) << lib.Entry(m)->Name << "\n" << text;
    }

    // Saving and printing changed nothing in the project.
    EXPECT_FALSE(session->Changed());
    ASSERT_TRUE(session->SaveAsFile(project));
    EXPECT_EQ(test::FileBytes(project), saved);

    child<QCheckBox>(w, "Var_1")->click();
    child<QPushButton>(w, "buidquit")->click();
    QCoreApplication::processEvents();
    const double cut = std::floor(u * 1000) / 1000;
    EXPECT_NEAR(b.Bv_Wall(0, 2), cut, 1e-6);
    EXPECT_TRUE(session->Changed());
    ASSERT_TRUE(p.results.ResultsCurrent);
    EXPECT_NEAR(p.run.Bv_UA(0) - uaOld, (cut - uOld) * net, 1e-3);
}

TEST_F(UValueTools, ACalculatorCancelledAfterASaveLeavesTheProject) {
    const fs::path project = tmp.path() / "Hus.kd7";
    ASSERT_TRUE(session->SaveAsFile(project));
    const std::string saved = test::FileBytes(project);
    Uval_calc* w = OpenCalculator(*main);
    ASSERT_NE(w, nullptr);
    const fs::path kdm = tmp.path() / "tom";
    ui.scriptText(kdm.string());
    w->findChild<QAction*>("Mnusave")->trigger();
    EXPECT_TRUE(fs::exists(tmp.path() / "tom.kdm"));  // the extension is added
    // A file that is not there is told, and the rows stay.
    const QString before = child<QLabel>(w, "resultat")->text();
    ui.scriptText((tmp.path() / "saknas.kdm").string());
    w->findChild<QAction*>("mnuLoad")->trigger();
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(child<QLabel>(w, "resultat")->text(), before);
    child<QCheckBox>(w, "Var_1")->click();
    child<QPushButton>(w, "quit")->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(session->Changed());
    ASSERT_TRUE(session->SaveAsFile(project));
    EXPECT_EQ(test::FileBytes(project), saved);
}

// "Redigera materiallista" from the calculator: the library sorted and a
// material deleted, OK; the row on the insulation keeps its material (by its
// new number) and the U-value, the row on the deleted material is emptied
// and the U-value follows by hand; the next opening of the calculator
// offers the edited library. Cancel of the editor changes nothing.
TEST_F(UValueTools, TheLibraryEditorRenumbersTheCalculatorsRows) {
    Uval_calc* w = OpenCalculator(*main);
    ASSERT_NE(w, nullptr);
    child<QPushButton>(w, "clearall")->click();
    const Material& lib = w->presenter().library();
    int ins = -1, brick = -1;
    for (int i = 0; i < lib.NrOfMaterials; ++i) {
        const MaterialSpec* m = lib.Entry(i);
        if (!m || m->DataType != 0) continue;
        if (ins < 0 && m->Lambda > 0.01f && m->Lambda < 0.1f) ins = i;
        if (brick < 0 && m->Lambda > 0.5f && m->Lambda < 1.0f) brick = i;
    }
    ASSERT_GE(ins, 0);
    ASSERT_GE(brick, 0);
    const std::string insName = lib.Entry(ins)->Name;
    const float insLambda = lib.Entry(ins)->Lambda;
    QComboBox* materials = child<QComboBox>(w, "MaterialLista");
    auto put = [&](int row, int m, const char* mm) {
        w->rows()->setCurrentCell(row, 0);
        materials->setCurrentIndex(m + 1);
        emit materials->activated(m + 1);
        Type(child<QLineEdit>(w, "Aktuell_Tjocklek"), mm);
    };
    put(0, brick, "100");
    put(1, ins, "100");
    const int count = lib.NrOfMaterials;

    // Cancel first: nothing moves.
    child<QPushButton>(w, "edits")->click();
    auto* e = w->findChild<Edit_Uval*>("Edit_Uval");
    ASSERT_NE(e, nullptr);
    child<QPushButton>(e, "Sortk")->click();
    child<QPushButton>(e, "cancel_k")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->rows()->item(1, 0)->text().toStdString(), insName);
    EXPECT_EQ(lib.NrOfMaterials, count);

    child<QPushButton>(w, "edits")->click();
    e = w->findChild<Edit_Uval*>("Edit_Uval");
    ASSERT_NE(e, nullptr);
    child<QPushButton>(e, "Sortk")->click();
    // Delete the brick, after the question.
    QListWidget* list = child<QListWidget>(e, "lmaterial");
    const QString brickName = QString::fromStdString(lib.Entry(brick)->Name);
    int at = -1;
    for (int r = 0; r < list->count(); ++r)
        if (list->item(r)->text() == brickName) at = r;
    ASSERT_GE(at, 0);
    list->setCurrentRow(at);
    EXPECT_EQ(child<QLineEdit>(e, "namnet")->text(), brickName);
    EXPECT_FALSE(child<QLineEdit>(e, "namnet")->isEnabled());
    ui.scriptAnswer(AnswerYes);
    child<QPushButton>(e, "takeaway")->click();
    EXPECT_EQ(list->count(), count - 1);
    e->grab().save(test::OutputFile("material-library-editor.png"));
    child<QPushButton>(e, "ok_k")->click();
    QCoreApplication::processEvents();
    // OK writes back and leaves the editor open; the calculator already
    // shows the written library, and Avbryt then keeps what was written.
    ASSERT_EQ(w->findChild<Edit_Uval*>("Edit_Uval"), e);
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(lib.NrOfMaterials, count - 1);
    EXPECT_EQ(w->rows()->item(0, 0)->text(), "-");
    EXPECT_EQ(w->rows()->item(1, 0)->text().toStdString(), insName);
    child<QPushButton>(e, "ok_k")->click();  // a second OK moves no layer
    EXPECT_EQ(w->rows()->item(1, 0)->text().toStdString(), insName);
    child<QPushButton>(e, "cancel_k")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->findChild<Edit_Uval*>("Edit_Uval"), nullptr);

    EXPECT_EQ(lib.NrOfMaterials, count - 1);
    EXPECT_EQ(w->rows()->item(0, 0)->text(), "-");
    EXPECT_EQ(w->rows()->item(1, 0)->text().toStdString(), insName);
    const double u = 1 / (0.17 + 100 / insLambda / 1000.0);
    EXPECT_NEAR(child<QLabel>(w, "resultat")->text().toDouble(), std::floor(u * 1000) / 1000, 1e-9);
    EXPECT_EQ(materials->count(), count);  // entries -1 .. count - 2
    EXPECT_EQ(materials->findText(brickName), -1);

    // OK of the calculator keeps the rows; the next opening shows the edited library.
    child<QPushButton>(w, "buidquit")->click();
    QCoreApplication::processEvents();
    Uval_calc* again = OpenCalculator(*main);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(child<QComboBox>(again, "MaterialLista")->findText(brickName), -1);
    EXPECT_EQ(again->rows()->item(1, 0)->text().toStdString(), insName);
    EXPECT_FALSE(session->Changed());

    // The edited library is kept in the per-user folder, and the next run of
    // the program starts from it.
    bool kept = false;
    for (const auto& f : std::filesystem::directory_iterator(tmp.path() / "data"))
        kept = kept || f.path().filename().string().rfind("Material II [", 0) == 0;
    EXPECT_TRUE(kept);
    child<QPushButton>(again, "buidquit")->click();
    QCoreApplication::processEvents();
    main.reset();
    main = std::make_unique<MainWindow>(services);
    main->show();
    Uval_calc* next = OpenCalculator(*main);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(child<QComboBox>(next, "MaterialLista")->count(), count);
    EXPECT_EQ(child<QComboBox>(next, "MaterialLista")->findText(brickName), -1);
}

// A kept library that cannot be read is told, and the built-in list is used
// whole instead of what a damaged file would leave.
// "Återställ" asks in the program's confirmation box: No keeps the edited
// table, Yes brings the built-in list back.
TEST_F(UValueTools, TheLibraryEditorsRestoreAsksInTheConfirmationBox) {
    Uval_calc* w = OpenCalculator(*main);
    ASSERT_NE(w, nullptr);
    child<QPushButton>(w, "edits")->click();
    auto* e = w->findChild<Edit_Uval*>("Edit_Uval");
    ASSERT_NE(e, nullptr);
    QListWidget* list = child<QListWidget>(e, "lmaterial");
    const int builtIn = list->count();
    list->setCurrentRow(0);
    ui.scriptAnswer(AnswerYes);
    child<QPushButton>(e, "takeaway")->click();
    ASSERT_EQ(list->count(), builtIn - 1);
    // Presses `button` of the confirmation box once it is up; the question it showed.
    const auto answer = [&](const char* button) {
        QString question;
        QTimer t;
        t.setInterval(10);
        QObject::connect(&t, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal->objectName() != "Ok_Form") return;
            t.stop();
            if (auto* q = modal->findChild<QLabel*>("Question")) question = q->text();
            auto* b = modal->findChild<QPushButton*>(button);
            ASSERT_NE(b, nullptr);
            EXPECT_FALSE(modal->findChild<QPushButton*>("no_check")->isVisible());
            QTest::mouseClick(b, Qt::LeftButton);
        });
        t.start();
        const std::size_t said = ui.said().size();
        child<QPushButton>(e, "ater")->click();
        EXPECT_EQ(ui.said().size(), said);  // no other question
        return question;
    };
    EXPECT_EQ(answer("Command3D2").toStdString(), texts->Strings(678));
    EXPECT_EQ(list->count(), builtIn - 1);
    EXPECT_EQ(answer("Command3D1").toStdString(), texts->Strings(678));
    EXPECT_EQ(list->count(), builtIn);
    child<QPushButton>(e, "cancel_k")->click();
}

TEST_F(UValueTools, ADamagedKeptLibraryIsToldAndTheBuiltInListIsUsed) {
    Material builtIn;
    builtIn.Initialize([this](int n) { return session->services().settings.Language().Strings(n); });
    std::filesystem::create_directories(tmp.path() / "data");
    const std::string name = Material::FileName(session->services().settings.Language().DefinedLanguage());
    {
        std::ofstream f(tmp.path() / "data" / name, std::ios::binary);
        f << "not a library\r\nx\r\n";
    }
    Uval_calc* w = OpenCalculator(*main);
    ASSERT_NE(w, nullptr);
    ASSERT_FALSE(ui.messages().empty());
    const std::string said = ui.messages().back();
    EXPECT_NE(said.find(name), std::string::npos) << said;
    // Why, in the program's language.
    EXPECT_NE(said.find("the built-in list is used.\nThe material library does not begin with its number of materials."),
              std::string::npos)
        << said;
    EXPECT_EQ(test::ForeignWords(said, test::ShownLanguage::English, {(tmp.path() / "data" / name).string()}),
              std::vector<std::string>{});
    EXPECT_EQ(w->presenter().library().NrOfMaterials, builtIn.NrOfMaterials);
}

// The calculator shows the chosen material's λ and the U-value in the
// program's decimal sign: 1 / (0.04 + 0.13) cut is 5.88.
TEST_F(UValueTools, TheCalculatorsFiguresShowTheProgramsSign) {
    for (const char* sign : {",", "."}) {
        SCOPED_TRACE(sign);
        session->services().settings.DecimalSign = sign;
        const char other = *sign == ',' ? '.' : ',';
        Uval_calc* w = OpenCalculator(*main);
        ASSERT_NE(w, nullptr);
        child<QPushButton>(w, "clearall")->click();
        EXPECT_EQ(child<QLabel>(w, "resultat")->text().toStdString(), std::string("5") + sign + "88");
        // A material whose λ has decimals.
        const Material& lib = w->presenter().library();
        int m = -1;
        for (int i = 0; i < lib.NrOfMaterials && m < 0; ++i)
            if (lib.Entry(i) && lib.Entry(i)->DataType == 0 && lib.Entry(i)->Lambda > 0.01f && lib.Entry(i)->Lambda < 1)
                m = i;
        ASSERT_GE(m, 0);
        w->rows()->setCurrentCell(2, 0);
        QComboBox* materials = child<QComboBox>(w, "MaterialLista");
        materials->setCurrentIndex(m + 1);
        emit materials->activated(m + 1);
        Type(child<QLineEdit>(w, "Aktuell_Tjocklek"), "125");
        const QString lambda = child<QLabel>(w, "Aktuell_Lambda")->text();
        EXPECT_TRUE(lambda.contains(QChar(*sign))) << lambda.toStdString();
        EXPECT_FALSE(lambda.contains(QChar(other))) << lambda.toStdString();
        EXPECT_FLOAT_EQ(QString(lambda).replace(',', '.').toFloat(), lib.Entry(m)->Lambda);
        child<QPushButton>(w, "quit")->click();
        QCoreApplication::processEvents();
    }
}

TEST_F(UValueTools, TheLayeredEditorOpensFromTheCalculatorAndShowsEachLayersUValue) {
    const BuildingInput before = session->project().building;
    Uval_calc* calc = OpenCalculator(*main);
    ASSERT_NE(calc, nullptr);
    auto* item = calc->findChild<QAction*>("MNULayeredUValue");
    ASSERT_NE(item, nullptr);
    item->trigger();
    auto* w = calc->findChild<UvalueMenu*>("UvalueMenu");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Layered U-value calculation");
    QTableWidget* g = w->grid();
    ASSERT_EQ(g->rowCount(), 1);
    EXPECT_EQ(g->horizontalHeaderItem(2)->text(), "Name of the layer");

    auto* count = w->findChild<QLineEdit*>("NrOfLayer");
    count->setText("3.5");
    EXPECT_EQ(g->rowCount(), 4);
    // "-" on 3.5: 2.5 goes to the even 2; "+" then gives 3.
    w->findChild<QPushButton*>("SubRow_0")->click();
    EXPECT_EQ(count->text(), "2");
    EXPECT_EQ(g->rowCount(), 2);
    w->findChild<QPushButton*>("AddRow_0")->click();
    EXPECT_EQ(count->text(), "3");
    EXPECT_EQ(g->rowCount(), 3);
    // Row backgrounds: blue-green, yellow, red-orange.
    EXPECT_EQ(g->item(0, 3)->background().color(), QColor(142, 200, 142));
    EXPECT_EQ(g->item(1, 3)->background().color(), QColor(230, 187, 54));
    EXPECT_EQ(g->item(2, 3)->background().color(), QColor(228, 132, 40));

    // 100 mm mineral wool at λ 0.04: U = 1 / 2.5 = 0.4 in the row's last box.
    g->item(0, 3)->setText("100");
    g->item(0, 4)->setText("0,04");
    EXPECT_EQ(g->item(0, 8)->text().replace(',', '.'), "0.4");
    EXPECT_NEAR(w->layers().UVal_Layer(1).U_Value, 0.4, 1e-6);
    // A click in the stud λ of row 3 shows its list button, which fills that row's layer.
    emit g->cellClicked(2, 6);
    auto* studList = w->findChild<QPushButton*>("Set_Lambda_1");
    EXPECT_TRUE(studList->isVisibleTo(w));
    EXPECT_FALSE(w->findChild<QPushButton*>("Set_Lambda_0")->isVisibleTo(w));
    studList->click();
    EXPECT_EQ(g->item(2, 6)->text().replace(',', '.'), "Loose-fill insulation (0.03)");
    EXPECT_EQ(g->item(0, 6)->text(), "0");
    // Move the first row down: its layer and its check travel.
    g->item(0, 0)->setCheckState(Qt::Checked);
    w->findChild<QPushButton*>("MoveDown_0")->click();
    EXPECT_EQ(g->item(1, 3)->text(), "100");
    EXPECT_EQ(g->item(1, 0)->checkState(), Qt::Checked);
    EXPECT_EQ(g->item(1, 0)->text(), "1");

    auto* tb = w->findChild<QCheckBox*>("Thermalbridge_Check");
    tb->click();
    EXPECT_TRUE(w->bridgeGrid()->isVisibleTo(w));
    EXPECT_EQ(w->bridgeGrid()->horizontalHeaderItem(6)->text(), "Lambda\nW/m K");
    w->grab().save(test::OutputFile("layered-u-value.png"));

    w->findChild<QPushButton*>("ok")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(calc->findChild<UvalueMenu*>("UvalueMenu"), nullptr);
    EXPECT_TRUE(calc->isVisible());
    EXPECT_TRUE(before == session->project().building);
}

TEST_F(UValueTools, TheGraphicLayerEditorPicksALayerAndKeepsItsEditForTheNextOpening) {
    const BuildingInput before = session->project().building;
    Uval_calc* calc = OpenCalculator(*main);
    ASSERT_NE(calc, nullptr);
    const char sign = calc->presenter().decimalSign();
    auto open = [calc]() -> Uval_calc_II* {
        auto* item = calc->findChild<QAction*>("AlternativMeny");
        EXPECT_NE(item, nullptr);
        if (!item) return nullptr;
        EXPECT_TRUE(item->isEnabled());
        item->trigger();
        auto* w = calc->findChild<Uval_calc_II*>("Uval_calc_II");
        EXPECT_NE(w, nullptr);
        if (w) { EXPECT_TRUE(w->isVisible()); }
        return w;
    };
    Uval_calc_II* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Calculate U-value");
    EXPECT_EQ(w->findChild<QLineEdit*>("AntLag")->text(), "8");
    EXPECT_FALSE(w->findChild<QComboBox*>("Delval")->isVisibleTo(w));
    auto* result = w->findChild<QLabel*>("Skiktresultat");
    EXPECT_EQ(result->text(), sign == ',' ? "The layer's U-value is 10,000 W/m²·°C" : "The layer's U-value is 10.000 W/m²·°C");
    w->grab().save(test::OutputFile("graphic-layer-editor.png"));

    // The right button picks nothing; the left one on the second layer opens its panel.
    auto* title = w->findChild<QLabel*>("SkiktDescript");
    w->Press(w->ToWidget({150, 50}), false);
    EXPECT_EQ(title->text(), "Layer no. 1");
    w->Press(w->ToWidget({150, 50}), true);
    EXPECT_EQ(title->text(), "Layer no. 2");
    w->findChild<QLineEdit*>("DataIn_1")->setText("0,04");
    EXPECT_EQ(result->text(), sign == ',' ? "The layer's U-value is 0,400 W/m²·°C" : "The layer's U-value is 0.400 W/m²·°C");
    w->findChild<QPushButton*>("SkiktOk_0")->click();
    EXPECT_FALSE(w->findChild<QWidget*>("SkiktEgenskaper")->isVisibleTo(w));
    // The third layer from the library's second entry (position k is entry k).
    const Material& lib = calc->presenter().library();
    ASSERT_GE(lib.NrOfMaterials, 2);
    w->Press(w->ToWidget({250, 50}), true);
    EXPECT_EQ(title->text(), "Layer no. 3");
    w->findChild<QPushButton*>("MaterialCom")->click();
    auto* names = w->findChild<QComboBox*>("MatLista");
    EXPECT_TRUE(w->findChild<QWidget*>("MaterialValFrame")->isVisibleTo(w));
    EXPECT_EQ(names->currentIndex(), 0);
    names->setCurrentIndex(1);
    EXPECT_EQ(names->currentText().toStdString(), lib.Entry(1)->Name);
    w->findChild<QPushButton*>("MaterialValCommand_3")->click();
    EXPECT_FALSE(w->findChild<QWidget*>("MaterialValFrame")->isVisibleTo(w));
    EXPECT_EQ(w->presenter().construction().LayerStdNr(0, 2), 1);
    EXPECT_EQ(w->presenter().construction().LayerName(0, 2), lib.Entry(1)->Name);
    w->findChild<QLineEdit*>("AntOmr")->setText("3");
    auto* parts = w->findChild<QComboBox*>("Delval");
    EXPECT_TRUE(parts->isVisibleTo(w));
    ASSERT_EQ(parts->count(), 3);
    EXPECT_EQ(parts->itemText(2), "FasadDel 3");
    w->findChild<QPushButton*>("OK")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(calc->findChild<Uval_calc_II*>("Uval_calc_II"), nullptr);

    w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->presenter().construction().NrOfPart, 1);
    EXPECT_FLOAT_EQ(w->presenter().construction().LayerLambda(0, 1), 0.04f);
    w->close();
    EXPECT_TRUE(before == session->project().building);
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

// The library editor's printout from its "Skriv ut": 71 materials on two
// pages of the PDF the user picks; OK afterwards still writes the library.
TEST_F(UValueTools, TheLibraryEditorPrintsSeventyOneMaterialsOnTwoPages) {
    Uval_calc* w = OpenCalculator(*main);
    ASSERT_NE(w, nullptr);
    child<QPushButton>(w, "edits")->click();
    auto* e = w->findChild<Edit_Uval*>("Edit_Uval");
    ASSERT_NE(e, nullptr);
    auto& rows = e->presenter().rows;
    while (rows.size() > 71) {
        e->presenter().verifyDelete = false;
        e->presenter().select(static_cast<int>(rows.size()) - 1);
        ASSERT_TRUE(e->presenter().remove());
    }
    while (rows.size() < 71) child<QPushButton>(e, "Addera")->click();
    ASSERT_EQ(rows.size(), 71u);
    const fs::path pdf = tmp.path() / "materialtabell.pdf";
    ui.scriptText(pdf.string());
    QPushButton* print = child<QPushButton>(e, "skriv");
    ASSERT_TRUE(print->isEnabled());
    print->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_TRUE(ui.messages().empty()) << ui.messages().front();
    fs::copy_file(pdf, test::OutputFile("material-table.pdf").toStdString(), fs::copy_options::overwrite_existing);
    // The suggested name and the title in the program's language (English here).
    EXPECT_EQ(naming.suggested.back(), "Material table.pdf");
    if (test::Have("pdfinfo")) {
        const std::string info = test::Shell("pdfinfo '" + pdf.string() + "'");
        EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
        EXPECT_NE(info.find("Title:           KD7 Material table\n"), std::string::npos) << info;
    }
    if (test::Have("pdftotext")) {
        const std::string text = test::Shell("pdftotext -f 2 -l 2 -layout '" + pdf.string() + "' -");
        EXPECT_NE(text.find("70 " + rows[70].name), std::string::npos) << text;
    }
    child<QPushButton>(e, "cancel_k")->click();
    QCoreApplication::processEvents();
}

}  // namespace
}  // namespace kd7
