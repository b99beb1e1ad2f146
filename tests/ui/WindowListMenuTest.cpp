// The window list as a user reaches it, offscreen: from the tools menu a
// picked type with "Söder" ticked puts its U-value and solar factor into the
// south window input and recalculates (the run's south opening UA moves by
// ΔU × window area); Cancel and an OK with nothing ticked leave the project
// as it was; with the window editor open the values go into its fields.
#include "model/envelope/gui/constructions/Bygg_kon.h"
#include "model/envelope/gui/facades/FacadeRowBox.h"
#include "model/envelope/gui/constructions/Kon_win.h"
#include "model/envelope/gui/constructions/Tyngdmodel.h"
#include "model/envelope/gui/bridges/UM.h"
#include "model/envelope/gui/constructions/WinList.h"
#include "model/regulation/UmWithBridges.h"
#include "platform/UserDialogs.h"
#include "session/ProjectSession.h"
#include "settings/folders/Adress.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include <DesktopFixture.h>
#include <QuietSession.h>
#include <TempDir.h>

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <WindowHands.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

bool SameBytes(const BuildingInput& a, const BuildingInput& b) {
    return std::memcmp(&a, &b, sizeof(BuildingInput)) == 0;
}

struct WindowListMenu : test::DesktopOverSession {
    WinList* open() {
        QAction* a = main->item("MNUEdit_wincalc");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        a->setEnabled(true);
        a->trigger();
        auto* w = qobject_cast<WinList*>(main->programWindow("WinList"));
        EXPECT_NE(w, nullptr);
        if (w) { EXPECT_TRUE(w->isVisible()); }
        return w;
    }
};

TEST_F(WindowListMenu, APickedTypeGoesIntoTheSouthWindowsAndRecalculates) {
    KD7module& p = session->project();
    const BuildingInput& b = p.building;
    const BuildingInput before = b;
    const float ua9 = p.run.Bv_UA(9);
    const double aSouth = b.Bv_Window(0, 0), uOld = b.Bv_Window(0, 2);
    ASSERT_GT(aSouth, 0);

    WinList* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "WINDOWS - U-value and solar factor");
    EXPECT_TRUE(w->findChild<QWidget*>("Chois_frame")->isVisible());
    // The shipped table has nine types: eight shown, one step to scroll.
    EXPECT_EQ(w->list(0)->count(), 8);
    EXPECT_TRUE(w->scroll()->isEnabled());
    EXPECT_EQ(w->scroll()->maximum(), 2);
    EXPECT_FALSE(w->ok()->isEnabled());
    w->grab().save(test::OutputFile("window-list.png"));

    // The table of the program's language, "Window [English].KDI" here:
    // "Triple-glazed sealed unit", U 1,8-1,9 → 1.85, g 0,68.
    w->list(1)->setCurrentRow(4);
    EXPECT_EQ(w->list(0)->currentItem()->text(), "Triple-glazed sealed unit");
    EXPECT_EQ(w->list(2)->currentRow(), 4);
    ASSERT_TRUE(w->ok()->isEnabled());
    w->facade(0)->click();
    w->ok()->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("WinList"), nullptr);
    EXPECT_TRUE(ui.messages().empty()) << ui.messages().front();

    EXPECT_FLOAT_EQ(b.Bv_Window(0, 2), 1.85f);
    EXPECT_FLOAT_EQ(b.Bv_Window(0, 1), 0.68f);
    EXPECT_EQ(b.Bl_Window(1), 4);  // one facade ticked: one value per facade
    EXPECT_EQ(b.Bl_Window(2), 4);
    for (int f = 1; f < 4; ++f) {
        EXPECT_FLOAT_EQ(b.Bv_Window(f, 2), before.Bv_Window(f, 2)) << f;
        EXPECT_FLOAT_EQ(b.Bv_Window(f, 1), before.Bv_Window(f, 1)) << f;
    }
    EXPECT_TRUE(session->Changed());
    EXPECT_EQ(session->options().Ps_ChangedInput, "Fönsterlista");
    EXPECT_TRUE(p.results.ResultsCurrent);
    EXPECT_NEAR(p.run.Bv_UA(9) - ua9, (1.85 - uOld) * aSouth, 1e-3);
}

// The table file writes "5,0-5,8"; the list shows its figures with the program's decimal sign.
TEST_F(WindowListMenu, TheValuesShowTheProgramsDecimalSign) {
    const struct {
        const char* sign;
        const char* u;
        const char* g;
    } kSigns[] = {{",", "5,0-5,8", "0,85"}, {".", "5.0-5.8", "0.85"}};
    for (const auto& c : kSigns) {
        SCOPED_TRACE(c.sign);
        session->services().settings.DecimalSign = c.sign;
        WinList* w = open();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->list(0)->item(0)->text(), "Single glazing");
        EXPECT_EQ(w->list(1)->item(0)->text(), c.u);
        EXPECT_EQ(w->list(2)->item(0)->text(), c.g);
        w->close();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(WindowListMenu, CancelAndAnOkWithNothingTickedLeaveTheProject) {
    KD7module& p = session->project();
    const BuildingInput before = p.building;
    WinList* w = open();
    ASSERT_NE(w, nullptr);
    w->list(0)->setCurrentRow(0);
    w->facade(0)->click();
    w->findChild<QPushButton*>("Chancel_knapp")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("WinList"), nullptr);
    EXPECT_TRUE(SameBytes(p.building, before));
    EXPECT_FALSE(session->Changed());

    w = open();
    ASSERT_NE(w, nullptr);
    w->list(0)->setCurrentRow(0);
    w->ok()->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(SameBytes(p.building, before));
    EXPECT_FALSE(session->Changed());
}

TEST_F(WindowListMenu, AMissingOrEmptyTableIsToldAndNoWindowOpens) {
    const fs::path dir = tmp.path() / "windows";
    fs::create_directories(dir);
    session->services().settings.Adress().Window()->SetDir(dir.string());
    for (const char* content : {static_cast<const char*>(nullptr), "\r\n\n"}) {
        if (content) std::ofstream(dir / "Window [Svenska].KDI", std::ios::binary) << content;
        const std::size_t told = ui.messages().size();
        QAction* a = main->item("MNUEdit_wincalc");
        ASSERT_NE(a, nullptr);
        a->setEnabled(true);
        a->trigger();
        EXPECT_EQ(main->programWindow("WinList"), nullptr);
        ASSERT_EQ(ui.messages().size(), told + 1);
        EXPECT_NE(ui.messages().back().find("Window ["), std::string::npos) << ui.messages().back();
    }
    EXPECT_FALSE(session->Changed());
}

TEST_F(WindowListMenu, WithTheWindowEditorOpenTheValuesGoIntoItsFields) {
    QAction* a = main->item("MNUBuilding_kon");
    ASSERT_NE(a, nullptr);
    a->setEnabled(true);
    a->trigger();
    auto* o = qobject_cast<Bygg_kon*>(main->programWindow("Bygg_kon"));
    ASSERT_NE(o, nullptr);
    o->findChild<QPushButton*>("WINDOWS")->click();
    auto* e = o->findChild<Kon_win*>("Kon_win");
    ASSERT_NE(e, nullptr);
    const BuildingInput draft = o->presenter().draft.building, project = session->project().building;

    WinList* w = open();
    ASSERT_NE(w, nullptr);
    // Scrolled one step: row 0 is "Double glazing, coupled sashes", U 2,8-3,0, g 0,76.
    w->scroll()->setValue(1);
    EXPECT_EQ(w->list(0)->item(0)->text(), "Double glazing, coupled sashes");
    w->list(0)->setCurrentRow(0);
    w->facade(0)->click();  // south and west: mixed
    w->facade(2)->click();
    w->ok()->click();
    QCoreApplication::processEvents();

    const char sign = session->services().settings.DecimalSign.empty() ? '.' : session->services().settings.DecimalSign[0];
    const QString u = sign == ',' ? "2,9" : "2.9", g = sign == ',' ? "0,76" : "0.76";
    EXPECT_EQ(e->presenter().rows[2].mode, 4);
    EXPECT_EQ(e->presenter().rows[1].mode, 4);
    EXPECT_EQ(e->row(2)->field(FacadeField::vs0)->text(), u);
    EXPECT_EQ(e->row(2)->field(FacadeField::vv0)->text(), u);
    EXPECT_EQ(e->row(1)->field(FacadeField::vs0)->text(), g);
    EXPECT_NE(e->row(2)->field(FacadeField::vo0)->text(), u);
    // Nothing past the editor until its OK.
    EXPECT_TRUE(SameBytes(o->presenter().draft.building, draft));
    EXPECT_TRUE(SameBytes(session->project().building, project));
    e->grab().save(test::OutputFile("window-list-into-editor.png"));

    e->findChild<QPushButton*>("ok")->click();
    QCoreApplication::processEvents();
    const BuildingInput& d = o->presenter().draft.building;
    EXPECT_FLOAT_EQ(d.Bv_Window(0, 2), 2.9f);
    EXPECT_FLOAT_EQ(d.Bv_Window(2, 2), 2.9f);
    EXPECT_FLOAT_EQ(d.Bv_Window(2, 1), 0.76f);
    EXPECT_FLOAT_EQ(d.Bv_Window(1, 2), draft.Bv_Window(1, 2));
}

// The average U-value window from its menu item: it opens with the
// project's envelope and shows the Um the regulation check counts; an
// envelope of its own, typed into its tables, gives Um by hand; the project
// stays as it was.
TEST_F(WindowListMenu, TheUmWindowShowsTheUmOfItsOwnEnvelope) {
    const BuildingInput before = session->project().building;
    QAction* a = main->item("MNUUM");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isVisible());
    a->trigger();
    auto* w = qobject_cast<UM*>(main->programWindow("UM"));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    {
        const KD7module& p = session->project();
        const double um = CalcUmWithBridges(p.building, p.envelope.MyUm, ui);
        ASSERT_GT(um, 0);
        EXPECT_NEAR(w->result()->text().replace(',', '.').toDouble(), um, 0.0005);
        EXPECT_GT(w->table(AverageUValue::Surfaces)->rowCount(), 6);
    }
    // Emptied, the window has no Um.
    for (const char* tab : {"Area", "Uval", "LK", "PK"}) {
        QTableWidget* t = w->findChild<QTableWidget*>(QString(tab) + "_List");
        ASSERT_NE(t, nullptr) << tab;
        while (t->rowCount() > 0) {
            t->setCurrentCell(0, 0);
            w->findChild<QPushButton*>(QString(tab) + "_Delete")->click();
        }
    }
    EXPECT_EQ(w->result()->text(), "–");

    auto type = [](QTableWidget* t, int r, int c, const char* text) { t->item(r, c)->setText(text); };
    w->findChild<QPushButton*>("Uval_Add")->click();
    QTableWidget* s = w->table(AverageUValue::Surfaces);
    ASSERT_EQ(s->rowCount(), 1);
    type(s, 0, 2, "0,2");
    type(s, 0, 3, "10");
    w->findChild<QPushButton*>("Area_Add")->click();
    QTableWidget* b = w->table(AverageUValue::AreaBridges);
    ASSERT_EQ(b->rowCount(), 1);
    type(b, 0, 2, "1,0");
    type(b, 0, 3, "2");
    // (8 m² · 0.2 + 2 m² · 1.0) / 10 m² = 0.36.
    const char sign = session->services().settings.DecimalSign.empty() ? '.' : session->services().settings.DecimalSign[0];
    EXPECT_EQ(w->result()->text(), sign == ',' ? "0,360" : "0.360");
    EXPECT_EQ(w->areaSum()->text(), "10");
    w->grab().save(test::OutputFile("average-u-value.png"));
    // The definition of Um over the tabs, and back.
    EXPECT_FALSE(w->description()->isVisible());
    w->findChild<QPushButton*>("Description")->click();
    EXPECT_TRUE(w->description()->isVisible());
    EXPECT_TRUE(w->findChild<QPushButton*>("HideCom")->isVisible());
    EXPECT_FALSE(w->findChild<QWidget*>("UmTabs")->isVisible());
    w->grab().save(test::OutputFile("average-u-value-definition.png"));
    w->findChild<QPushButton*>("HideCom")->click();
    EXPECT_FALSE(w->description()->isVisible());
    EXPECT_TRUE(w->findChild<QWidget*>("UmTabs")->isVisible());

    b->setCurrentCell(0, 0);
    w->findChild<QPushButton*>("Area_Delete")->click();
    EXPECT_EQ(b->rowCount(), 0);
    EXPECT_EQ(w->result()->text(), sign == ',' ? "0,200" : "0.200");
    w->findChild<QPushButton*>("ok")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("UM"), nullptr);
    EXPECT_TRUE(SameBytes(session->project().building, before));
    EXPECT_FALSE(session->Changed());
}

// The internal thermal-mass window calculates and stores nothing, and
// nothing opens it: the overview's mass frame offers no button for it (one
// once opened a window of empty boxes). Reached directly, its preview
// choice shows one or both data frames, and it leaves the project as it was.
TEST_F(WindowListMenu, TheMassWindowIsNotOfferedAndStoresNothing) {
    QAction* a = main->item("MNUBuilding_kon");
    ASSERT_NE(a, nullptr);
    a->setEnabled(true);
    a->trigger();
    auto* o = qobject_cast<Bygg_kon*>(main->programWindow("Bygg_kon"));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->findChild<QPushButton*>("TyngdModel"), nullptr);
    for (QAbstractButton* b : o->findChildren<QAbstractButton*>())
        EXPECT_FALSE(b->text().contains("Mass model") || b->text().contains("Tyngdmodell")) << b->objectName().toStdString();
    const BuildingInput draft = o->presenter().draft.building;
    Tyngdmodel* w = o->openMassModel();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_TRUE(w->buildingdata(0)->isVisible());
    EXPECT_TRUE(w->buildingdata(1)->isVisible());
    QTest::mouseClick(w->preview(1), Qt::LeftButton, {}, QPoint(8, w->preview(1)->height() / 2));
    EXPECT_FALSE(w->buildingdata(0)->isVisible());
    EXPECT_TRUE(w->buildingdata(1)->isVisible());
    QTest::mouseClick(w->preview(0), Qt::LeftButton, {}, QPoint(8, w->preview(0)->height() / 2));
    EXPECT_TRUE(w->buildingdata(0)->isVisible());
    QTest::mouseClick(w->sett(3), Qt::LeftButton, {}, QPoint(8, w->sett(3)->height() / 2));
    QTest::mouseClick(w->findChild<QPushButton*>("ok"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(o->findChild<Tyngdmodel*>("Tyngdmodel"), nullptr);
    EXPECT_TRUE(SameBytes(o->presenter().draft.building, draft));
    EXPECT_FALSE(session->Changed());
}

}  // namespace
}  // namespace kd7
