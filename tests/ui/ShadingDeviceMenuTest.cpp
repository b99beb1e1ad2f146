// "Solskydds Parametrar" as the user reaches it: "Byggnadskonstruktion",
// its window editor, "Detaljerade parametrar för solskyddens användande".
// The awning for the east facade reaches the window editor's copies on the
// dialog's OK, the overview's draft on the editor's OK and the project and
// a new calculation on the overview's OK; Cancel of the dialog leaves the
// copies as they were; a letter in a factor box counts as 0. The roof
// editor's "Solskydd" opens the dialog on the roof, the simple wall's
// detail button on its own facade; the all-facades table
// takes a typed row into the facades on its OK, and a letter in a cell is a
// message that keeps the table open.
#include "climate/gui/sun/SolSkPar.h"
#include "model/envelope/gui/constructions/Bygg_kon.h"
#include "model/envelope/gui/sketch/KeyInfo.h"
#include "model/envelope/gui/constructions/Kon_roof.h"
#include "model/envelope/gui/constructions/Kon_win.h"
#include "model/envelope/gui/facades/Wall_Simple.h"
#include "model/envelope/gui/facades/Walls.h"
#include "platform/gui/QtDrawingSurface.h"
#include "simulation/project/KD7module.h"

#include <DesktopFixture.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace kd7 {
namespace {

struct ShadingDeviceMenu : test::DesktopOverSession {
    void TearDown() override { KeyInfo::Close(); }
    static void Click(QWidget* w, const char* name) {
        auto* b = w->findChild<QPushButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        ASSERT_TRUE(b->isEnabled()) << name;
        b->click();
        QCoreApplication::processEvents();
    }
    Kon_win* windows(Bygg_kon* w) {
        Click(w, "WINDOWS");
        return w->findChild<Kon_win*>("Kon_win");
    }
    // The wall list of the overview, and the simple wall editor of its first facade.
    static void OpenFirstWall(Bygg_kon* overviewWindow, Walls*& list, Wall_Simple*& wall) {
        Click(overviewWindow, "WallList");
        list = overviewWindow->findChild<Walls*>("Walls");
        ASSERT_NE(list, nullptr);
        list->findChild<QListWidget*>("Facade_List")->setCurrentRow(0);
        list->findChild<QPushButton*>("Facade_Edit")->click();
        wall = list->findChild<Wall_Simple*>("Wall_Simple");
        ASSERT_NE(wall, nullptr);
    }
};

TEST_F(ShadingDeviceMenu, TheEastAwningReachesTheProjectThroughTheEditors) {
    KD7module& p = session->project();
    for (int k = 0; k < 4; ++k) p.building.Bl_Avskuggning(k) = 1;
    const BuildingInput before = p.building;
    Bygg_kon* overviewWindow = overview();
    ASSERT_NE(overviewWindow, nullptr);
    Kon_win* e = windows(overviewWindow);
    ASSERT_NE(e, nullptr);

    // Cancel leaves the copies.
    Click(e, "skf");
    auto* d = e->findChild<SolSkPar*>("SolSkPar");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Solar protection parameters");  // in the desktop's language
    EXPECT_TRUE(d->findChild<QWidget*>("Facadedescript")->isVisible() ||
                d->findChild<QCheckBox*>("Same")->isChecked());
    const ShadingDeviceCopies copies = e->presenter().shading();
    d->stdSel(2, 4)->click();
    EXPECT_EQ(d->solv(1)->text(), "0.88");
    QPointer<SolSkPar> guard(d);
    Click(d, "Cancel");
    QCoreApplication::processEvents();
    EXPECT_TRUE(!guard || !guard->isVisible());
    // The dialog edits the caller's copies in place, so a Cancel after a
    // standard device must put them back.
    EXPECT_EQ(e->presenter().shading(), copies);

    Click(e, "skf");
    d = e->findChild<SolSkPar*>("SolSkPar");
    ASSERT_NE(d, nullptr);
    d->stdSel(2, 4)->click();
    EXPECT_EQ(d->findChild<QLineEdit*>("Temp_Low")->text(), "15");
    EXPECT_EQ(d->findChild<QLineEdit*>("Temp_High")->text(), "17");
    EXPECT_EQ(d->findChild<QLabel*>("Direction")->text(), "East");
    // A letter counts as 0 in a factor box.
    d->solv(3)->setFocus();
    d->solv(3)->setText("x");
    emit d->solv(3)->textEdited("x");
    EXPECT_FLOAT_EQ(d->editor().Factor(3), 0);
    d->solv(3)->setText("0,56");
    emit d->solv(3)->textEdited("0,56");
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(d->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/SolSkPar.png"));
    guard = d;
    Click(d, "ok");
    QCoreApplication::processEvents();
    EXPECT_TRUE(!guard || !guard->isVisible());
    EXPECT_FLOAT_EQ(e->presenter().shading().direct(2, 1), 0.88f);
    EXPECT_FLOAT_EQ(e->presenter().shading().onTemp(2, 0), 15);
    EXPECT_EQ(p.building.Bv_ShadeFaktorDir(2, 1), before.Bv_ShadeFaktorDir(2, 1));

    Click(e, "ok");
    EXPECT_FLOAT_EQ(overviewWindow->presenter().draft.building.Bv_ShadeFaktorDir(2, 1), 0.88f);
    Click(overviewWindow, "ok");
    EXPECT_FALSE(ui.messages().size() > 0) << ui.messages().front();
    EXPECT_TRUE(session->Changed());
    EXPECT_TRUE(p.results.ResultsCurrent);
    EXPECT_FLOAT_EQ(p.building.Bv_ShadeFaktorDir(2, 1), 0.88f);
    EXPECT_FLOAT_EQ(p.building.Bv_ShadeFaktorDiff(2, 1), 0.56f);
    EXPECT_FLOAT_EQ(p.building.Bv_ShadeOnTemp(2, 1), 17);
    // The other facades keep theirs.
    EXPECT_EQ(p.building.Bv_ShadeFaktorDir(1, 1), before.Bv_ShadeFaktorDir(1, 1));
}

TEST_F(ShadingDeviceMenu, TheRoofEditorOpensTheDialogOnTheRoof) {
    KD7module& p = session->project();
    Bygg_kon* overviewWindow = overview();
    ASSERT_NE(overviewWindow, nullptr);
    Click(overviewWindow, "ROOF");
    auto* roof = overviewWindow->findChild<Kon_roof*>("Kon_roof");
    ASSERT_NE(roof, nullptr);
    Click(roof, "SetParasol");
    auto* d = roof->findChild<SolSkPar*>("SolSkPar");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->editor().Facade(), 0);
    EXPECT_EQ(d->findChild<QLabel*>("Direction")->text(), "Roof");  // in the program's language
    d->findChild<QCheckBox*>("Same")->click();  // the roof alone
    ASSERT_FALSE(d->editor().Same());
    d->solv(1)->setFocus();
    d->solv(1)->setText("0,4");
    emit d->solv(1)->textEdited("0,4");
    Click(d, "ok");
    EXPECT_FLOAT_EQ(roof->presenter().shadingEdit().direct(0, 1), 0.4f);
    Click(roof, "ok");
    Click(overviewWindow, "ok");
    EXPECT_FLOAT_EQ(p.building.Bv_ShadeFaktorDir(0, 1), 0.4f);
    EXPECT_TRUE(session->Changed());
}

TEST_F(ShadingDeviceMenu, TheAllFacadesTableReachesTheProject) {
    KD7module& p = session->project();
    for (int k = 0; k < 4; ++k) p.building.Bl_Avskuggning(k) = 1;
    p.building.Bv_ShadeOnTemp(1, 0) = 0;  // south's limits differ from west's before
    p.building.Bv_ShadeOnTemp(3, 0) = 3;
    Bygg_kon* overviewWindow = overview();
    ASSERT_NE(overviewWindow, nullptr);
    Kon_win* e = windows(overviewWindow);
    ASSERT_NE(e, nullptr);
    Click(e, "skf");
    auto* d = e->findChild<SolSkPar*>("SolSkPar");
    ASSERT_NE(d, nullptr);
    if (d->findChild<QCheckBox*>("Same")->isChecked()) d->findChild<QCheckBox*>("Same")->click();
    ASSERT_TRUE(d->findChild<QPushButton*>("Lookatall")->isVisible());
    Click(d, "Lookatall");
    auto* table = d->findChild<QWidget*>("AllData");
    ASSERT_TRUE(table->isVisible());
    EXPECT_EQ(d->tableCell(3, 2)->text(), "3");
    auto type = [&](int r, int c, const QString& t) {
        QLineEdit* cell = d->tableCell(r, c);
        cell->setText(t);
        emit cell->textEdited(t);
    };
    type(1, 2, "-4");
    type(1, 4, "0,25");
    // The south row onto the west row through the row clipboard.
    Click(d, "ReadData_1");
    Click(d, "SetData_3");
    EXPECT_EQ(d->tableCell(3, 4)->text(), "0,25");
    EXPECT_TRUE(d->tableCell(3, 0)->property("current").toBool());
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(d->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/SolSkPar_table.png"));
    type(2, 0, "x");
    ui.clear();
    Click(d, "OK2");
    EXPECT_EQ(ui.messages().size(), 1u);
    EXPECT_TRUE(table->isVisible());
    type(2, 0, "1");
    QPointer<SolSkPar> guard(d);
    Click(d, "OK2");
    QCoreApplication::processEvents();
    EXPECT_TRUE(!guard || !guard->isVisible());
    EXPECT_FLOAT_EQ(e->presenter().shading().direct(3, 1), 0.25f);
    EXPECT_EQ(e->presenter().shading().sameAll, 0);
    Click(e, "ok");
    Click(overviewWindow, "ok");
    EXPECT_FLOAT_EQ(p.building.Bv_ShadeOnTemp(1, 0), -4);
    EXPECT_FLOAT_EQ(p.building.Bv_ShadeOnTemp(3, 0), -4);
    EXPECT_FLOAT_EQ(p.building.Bv_ShadeFaktorDir(3, 1), 0.25f);
    EXPECT_TRUE(p.results.ResultsCurrent);
}

TEST_F(ShadingDeviceMenu, TheSimpleWallOpensTheDialogOnItsFacade) {
    KD7module& p = session->project();
    Bygg_kon* overviewWindow = overview();
    ASSERT_NE(overviewWindow, nullptr);
    Walls* list = nullptr;
    Wall_Simple* wall = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenFirstWall(overviewWindow, list, wall));
    Click(wall, "Windowskf_Button");
    auto* d = wall->findChild<SolSkPar*>("SolSkPar");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->editor().Facade(), 1);
    EXPECT_FALSE(d->editor().Same());
    d->solv(1)->setText("0,35");
    emit d->solv(1)->textEdited("0,35");
    Click(d, "ok");
    EXPECT_EQ(wall->findChild<QLineEdit*>("TA_4")->text(), "0.35");
    Click(wall, "ok");
    EXPECT_FLOAT_EQ(overviewWindow->presenter().draft.building.Bv_ShadeFaktorDir(1, 1), 0.35f);
    // The list's OK keeps what its wall editor stored (its close box would not).
    Click(list, "ok");
    QCoreApplication::processEvents();
    Click(overviewWindow, "ok");
    EXPECT_FLOAT_EQ(p.building.Bv_ShadeFaktorDir(1, 1), 0.35f);
}

// The dialog the simple wall opens shows its figures with the program's
// decimal sign, as the wall window does.
TEST_F(ShadingDeviceMenu, TheSimpleWallsDialogShowsTheProgramsDecimalSign) {
    session->services().settings.DecimalSign = ",";
    Bygg_kon* overviewWindow = overview();
    ASSERT_NE(overviewWindow, nullptr);
    Walls* list = nullptr;
    Wall_Simple* wall = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenFirstWall(overviewWindow, list, wall));
    wall->findChild<QRadioButton*>("StdSel1_4")->click();  // the awning: 0.39 in summer on the south facade
    QCoreApplication::processEvents();
    EXPECT_EQ(wall->findChild<QLineEdit*>("TA_4")->text(), "0,39");
    Click(wall, "Windowskf_Button");
    auto* d = wall->findChild<SolSkPar*>("SolSkPar");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->solv(1)->text(), "0,39");
    EXPECT_EQ(d->ta(4)->text(), "0,39");
    EXPECT_EQ(d->ta(5)->text(), "0,46");
    d->solv(1)->setText("0.35");
    emit d->solv(1)->textEdited("0.35");
    emit d->solv(1)->editingFinished();
    EXPECT_EQ(d->solv(1)->text(), "0,35");
    Click(d, "ok");
    EXPECT_EQ(wall->findChild<QLineEdit*>("TA_4")->text(), "0,35");
    Click(wall, "Cancel");
}

}  // namespace
}  // namespace kd7
