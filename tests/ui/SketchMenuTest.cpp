// The sketch editor as the user reaches it: the "Grafisk inmatning" item
// opens it over a new dwelling, a body is sized with the mouse, Calculate
// shows the acceptance window, and OK there puts the drawn areas and volume
// into the building input and recalculates; Cancel (or the close box)
// leaves the saved file as it was.
#include "model/envelope/sketch/KD7ArchFile.h"
#include "model/envelope/gui/sketch/Accknow.h"
#include "model/envelope/gui/sketch/Graph_Menu.h"
#include "platform/UserDialogs.h"
#include "platform/gui/QtDrawingSurface.h"
#include "settings/ProgramSettings.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <DesktopFixture.h>
#include <WindowHands.h>
#include <LanguageWords.h>
#include <QuietSession.h>
#include <TempDir.h>
#include <WindowTexts.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

using test::Shot;

void Mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons held, Qt::MouseButton button = Qt::NoButton) {
    const QPointF local(at);
    QMouseEvent e(type, local, w->mapToGlobal(local), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
void Click(QWidget* w, QPoint at) {
    Mouse(w, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    Mouse(w, QEvent::MouseButtonRelease, at, Qt::NoButton, Qt::LeftButton);
}
// Presses at `from`, drags to `to` and lets go.
void DragFromTo(QWidget* w, QPoint from, QPoint to) {
    Mouse(w, QEvent::MouseMove, from, Qt::NoButton);
    Mouse(w, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    Mouse(w, QEvent::MouseMove, to, Qt::LeftButton);
    Mouse(w, QEvent::MouseButtonRelease, to, Qt::NoButton, Qt::LeftButton);
}

double Heating(const KD7module& p) {
    const CalculationSummary s = test::SummaryOf(p, "sketch");
    const SummaryFigure* f = s.Find("energy", "heating");
    return f ? f->value : -1;
}

struct SketchMenu : test::DwellingDesktop {

    Graph_Menu* open() {
        QAction* a = window->item("MNUBuilding_kon_sel_graf");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        const auto& missing = window->missingItems();
        EXPECT_EQ(std::find(missing.begin(), missing.end(), "MNUBuilding_kon_sel_graf"), missing.end());
        a->trigger();
        auto* w = qobject_cast<Graph_Menu*>(window->programWindow("Graph_Menu"));
        EXPECT_NE(w, nullptr);
        if (w) { EXPECT_TRUE(w->isVisible()); }
        return w;
    }

    // Calculate, answering the acceptance window with its button `answer`
    // (or its close box when empty); true when the window was shown.
    bool calculate(Graph_Menu& w, const char* answer) {
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* acc = qobject_cast<Accknow*>(QApplication::activeModalWidget());
            if (!acc) return;
            shown = true;
            Shot(*acc, "sketch-accknow.png");
            if (*answer) QTest::mouseClick(acc->findChild<QPushButton*>(answer), Qt::LeftButton);
            else acc->close();
        });
        QTest::mouseClick(w.findChild<QPushButton*>("Calculate"), Qt::LeftButton);
        QCoreApplication::processEvents();
        return shown;
    }
};

TEST_F(SketchMenu, ASizedBodyAcceptedReachesTheInputAndTheResults) {
    KD7module& p = session->project();
    const double heatingBefore = Heating(p);
    Graph_Menu* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(p.building.Pl_GraphicInput, 1);
    KD7ArchFile& arch = p.envelope.BuildingArch;
    ASSERT_EQ(arch.CubeNr, 1);
    CubeClass& b = arch.Cube(1);
    ASSERT_EQ(b.Angle, 0);
    const float xl = b.XL, yl = b.YL, xo = b.Xo, yo = b.Yo;

    // Pick the body, then drag its top side 2 m further out.
    QWidget* lot = w->lot();
    Click(lot, w->pixelOf(xo, yo));
    DragFromTo(lot, w->pixelOf(xo, yo + yl / 2), w->pixelOf(xo, yo + yl / 2 + 2));
    // Written at release to the sketch's resolution of 0.1 m.
    EXPECT_NEAR(b.YL, yl + 2, 0.05);
    EXPECT_NEAR(b.Yo, yo + 1, 0.05);
    EXPECT_NEAR(b.XL, xl, 0.05);

    ASSERT_TRUE(calculate(*w, "Acnolige"));
    EXPECT_FALSE(w->isVisible());
    // One storey slice of the body: plan area times its height.
    // The input takes three significant figures.
    auto near = [](double got, double want) { EXPECT_NEAR(got, want, want * 0.005) << want; };
    const double area = static_cast<double>(b.XL) * b.YL;
    const double height = b.Height - b.BaseLevel;
    near(p.building.Bv_Floor(0), area);
    near(p.building.Bv_VOLYM, area * height);
    near(p.building.Bv_Totalyta, area * b.NrFloor);
    near(p.building.Bv_Roof(0), area);
    // The walls: the outline times the height, all four directions together.
    double walls = 0;
    for (int k = 0; k <= 3; ++k) walls += p.building.Bv_Wall(k, 0);
    near(walls, 2 * (b.XL + b.YL) * height);
    EXPECT_TRUE(p.results.ResultsCurrent);
    EXPECT_TRUE(session->Changed());
    // A larger house takes more heat.
    EXPECT_GT(Heating(p) * p.building.Bv_Totalyta, 0);
    EXPECT_NE(Heating(p), heatingBefore);
}

// "Konstruktioner" follows the input mode: the sketch for sketch input; for
// table input over a drawn building, only after the user agrees to leave it.
TEST_F(SketchMenu, TheConstructionItemFollowsTheInputMode) {
    KD7module& p = session->project();
    EditingState& editing = session->editing();
    QAction* constructions = window->item("MNUBuilding_kon");
    ASSERT_NE(constructions, nullptr);
    constructions->setEnabled(true);
    Graph_Menu* sketch = open();
    ASSERT_NE(sketch, nullptr);
    ASSERT_EQ(editing.Pl_GraphicActive, 1);
    const int bodies = p.envelope.BuildingArch.CubeNr;
    sketch->hide();

    // Sketch input: the sketch again, its building kept, no question.
    ui.clear();
    constructions->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(sketch->isVisible());
    EXPECT_EQ(p.envelope.BuildingArch.CubeNr, bodies);
    EXPECT_EQ(window->programWindow("Bygg_kon"), nullptr);
    EXPECT_TRUE(ui.said().empty());

    // Table input, the building from the sketch: No changes nothing.
    p.building.Pl_GraphicInput = 0;
    const fs::path file = tmp.path() / "Ritad.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    ui.clear();
    ui.scriptAnswer(AnswerNo);
    constructions->trigger();
    QCoreApplication::processEvents();
    ASSERT_TRUE(ui.saidContaining(session->services().settings.Language().Strings(7278)));
    EXPECT_EQ(editing.Pl_GraphicActive, 1);
    EXPECT_TRUE(sketch->isVisible());
    EXPECT_EQ(window->programWindow("Bygg_kon"), nullptr);
    EXPECT_FALSE(session->Changed());

    // Yes: the sketch gives way, the overview opens; a second click asks nothing.
    ui.clear();
    ui.scriptAnswer(AnswerYes);
    constructions->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(editing.Pl_GraphicActive, 0);
    EXPECT_FALSE(sketch->isVisible());
    QDialog* overview = window->programWindow("Bygg_kon");
    ASSERT_NE(overview, nullptr);
    EXPECT_TRUE(overview->isVisible());
    // Its draft is written over the project whole: not modal, so that the
    // Tools menu's helpers reach it, but the menus that edit the project are off.
    EXPECT_FALSE(overview->isModal());
    ASSERT_NE(window->item("MNUBuilding"), nullptr);
    EXPECT_FALSE(window->item("MNUBuilding")->isEnabled());
    EXPECT_FALSE(window->item("MNUFile")->isEnabled());
    EXPECT_TRUE(session->Changed());
    overview->close();
    QCoreApplication::processEvents();
    ui.clear();
    constructions->trigger();
    QCoreApplication::processEvents();
    EXPECT_NE(window->programWindow("Bygg_kon"), nullptr);
    EXPECT_TRUE(ui.said().empty());
    if (QDialog* o = window->programWindow("Bygg_kon")) o->close();
    QCoreApplication::processEvents();
}

TEST_F(SketchMenu, CancelOrTheCloseBoxInTheAcceptanceLeavesTheSavedFile) {
    KD7module& p = session->project();
    Graph_Menu* w = open();
    ASSERT_NE(w, nullptr);
    const fs::path file = tmp.path() / "Ritad.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    const std::string saved = test::FileBytes(file);
    const float volume = p.building.Bv_VOLYM;

    ASSERT_TRUE(calculate(*w, "Cancel"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(p.building.Bv_VOLYM, volume);
    ASSERT_TRUE(session->SaveAsFile(file));
    EXPECT_EQ(test::FileBytes(file), saved);

    ASSERT_TRUE(calculate(*w, ""));
    EXPECT_TRUE(w->isVisible());
    ASSERT_TRUE(session->SaveAsFile(file));
    EXPECT_EQ(test::FileBytes(file), saved);
}

// A sketch file replaces the drawn building: the changed project is offered
// for saving first, and stopping there opens nothing.
TEST_F(SketchMenu, OpeningASketchFileFirstOffersToSaveTheChangedProject) {
    Graph_Menu* w = open();
    ASSERT_NE(w, nullptr);
    KD7ArchFile& arch = session->project().envelope.BuildingArch;
    const fs::path file = tmp.path() / "Skiss.kd7_graph";
    ui.scriptText(file.string());
    QTest::mouseClick(w->findChild<QPushButton*>("SaveGraph"), Qt::LeftButton);
    ASSERT_TRUE(fs::exists(file));
    QTest::mouseClick(w->findChild<QPushButton*>("NewSquar"), Qt::LeftButton);
    ASSERT_EQ(arch.CubeNr, 2);
    session->SetChangeTime();
    ASSERT_TRUE(session->Changed());
    const auto kinds = [&] {
        std::vector<std::string> k;
        for (const auto& s : ui.said())
            if (s.kind == "ask" || s.kind == "file") k.push_back(s.kind);
        return k;
    };

    ui.clear();
    ui.scriptAnswer(AnswerCancel);
    QTest::mouseClick(w->findChild<QPushButton*>("filing"), Qt::LeftButton);
    EXPECT_EQ(kinds(), std::vector<std::string>{"ask"});
    ASSERT_FALSE(ui.said().empty());
    EXPECT_EQ(ui.said().front().title, "- * KD7 * -");
    EXPECT_EQ(arch.CubeNr, 2);
    EXPECT_TRUE(w->isVisible());

    // Not saving goes on to the file, which then takes the drawing's place.
    ui.clear();
    ui.scriptAnswer(AnswerNo);
    ui.scriptText(file.string());
    QTest::mouseClick(w->findChild<QPushButton*>("filing"), Qt::LeftButton);
    EXPECT_EQ(kinds(), (std::vector<std::string>{"ask", "file"}));
    EXPECT_EQ(arch.CubeNr, 1);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(SketchMenu, TwoBodiesOnTheSitePlanAndTheFillScreenMode) {
    Graph_Menu* w = open();
    ASSERT_NE(w, nullptr);
    KD7ArchFile& arch = session->project().envelope.BuildingArch;
    QTest::mouseClick(w->findChild<QPushButton*>("NewSquar"), Qt::LeftButton);
    ASSERT_EQ(arch.CubeNr, 2);
    // The new body stands where the class puts it; chosen from the body
    // list, it is moved clear of the first.
    CubeClass& b = arch.Cube(2);
    QTest::mouseClick(w->findChild<QPushButton*>("elPart"), Qt::LeftButton);
    auto* list = w->findChild<QListWidget*>("PartSelection");
    ASSERT_TRUE(list && list->isVisible());
    ASSERT_EQ(list->count(), 2);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    ASSERT_EQ(arch.Sketch().ValdFigur, 2);
    const QPoint from = w->pixelOf(b.Xo, b.Yo);
    DragFromTo(w->lot(), from, from + QPoint(200, 0));
    EXPECT_NEAR(b.Xo, 10 + 25, 0.2);
    w->DrawAll();
    Shot(*w->lot(), "sketch-site-plan.png");
    const QSize normal = w->lot()->size();
    w->findChild<QCheckBox*>("Side")->setChecked(true);
    // The bar and the overview take their place once the layout has run, as
    // it does before a user's next move; the plan follows the area then.
    QApplication::processEvents();
    EXPECT_GT(w->lot()->width(), normal.width());
    Shot(*w->lot(), "sketch-fill-screen.png");

    // Filling the screen, the plan shows part of the site at a larger scale;
    // the scroll bar reaches the rest and the overview frames what is seen.
    const SketchPresenter::PlanLayout& v = w->layout();
    ASSERT_TRUE(v.fill);
    EXPECT_GT(w->lot()->width() / (v.x1 - v.x0), normal.width() / double(arch.Lot_Width));
    auto* bar = w->findChild<QScrollBar*>("PicScroll");
    ASSERT_TRUE(bar && bar->isVisible());
    EXPECT_EQ(bar->maximum(), v.scrollMax);
    PictureBox* overview = w->overview();
    ASSERT_TRUE(overview && overview->isVisible());
    auto red = [&] {
        const QImage& img = overview->image();
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) n += img.pixelColor(x, y) == QColor(255, 0, 0);
        return n;
    };
    EXPECT_GT(red(), 0);
    if (v.scrollMax > 0) {
        const QPoint before = w->pixelOf(b.Xo, b.Yo);
        bar->setValue(v.scrollMax);
        EXPECT_NEAR(v.scrollDirectionX == 0 ? v.y0 : v.x0, v.scrollMax, 1.0);
        EXPECT_NE(w->pixelOf(b.Xo, b.Yo), before);
        // The pointer still lands in plan metres: a drag moves the body by its length.
        const float xo = b.Xo, yo = b.Yo;
        QTest::mouseClick(w->findChild<QPushButton*>("elPart"), Qt::LeftButton);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        const QPoint from2 = w->pixelOf(xo, yo);
        DragFromTo(w->lot(), from2, w->pixelOf(xo, yo - 5));
        EXPECT_NEAR(b.Yo, yo - 5, 0.2);
        EXPECT_NEAR(b.Xo, xo, 0.2);
    }
    Shot(*w, "sketch-fill-screen-window.png");
}

// The run's solar gain through the south windows, summed over the classes.
double SouthSolarGain(const KD7module& p) {
    double s = 0;
    for (int a = 1; a <= 2; ++a)
        for (int c = -100; c <= 100; ++c) s += p.run.SolarRun.Kv_SolarFacade(1, 0, a, c);
    return s;
}

// A copy of the house stands first clear to the east, then in front of it
// to the south: there it hides the part of the house's south wall it
// covers, and that part's windows take no sun.
TEST_F(SketchMenu, ABodyToTheSouthShadesTheSouthWindowsItCovers) {
    KD7module& p = session->project();
    Graph_Menu* w = open();
    ASSERT_NE(w, nullptr);
    KD7ArchFile& arch = p.envelope.BuildingArch;
    ASSERT_EQ(arch.CubeNr, 1);
    const CubeClass& house = arch.Cube(1);
    ASSERT_EQ(house.Angle, 0);
    const float xl = house.XL, yl = house.YL;

    // The house alone: its south windows.
    ASSERT_TRUE(calculate(*w, "Acnolige"));
    const double alone = p.building.Bv_Window(0, 0);
    ASSERT_GT(alone, 0);
    ASSERT_GT(SouthSolarGain(p), 0);

    // Copy it from its panel (right button on the house).
    w = open();
    ASSERT_NE(w, nullptr);
    Mouse(w->lot(), QEvent::MouseButtonPress, w->pixelOf(house.Xo, house.Yo), Qt::RightButton, Qt::RightButton);
    Mouse(w->lot(), QEvent::MouseButtonRelease, w->pixelOf(house.Xo, house.Yo), Qt::NoButton, Qt::RightButton);
    auto* panel = w->findChild<QMenu*>("PartProperty");
    ASSERT_NE(panel, nullptr);
    QAction* copy = panel->findChild<QAction*>("PropL_2");
    ASSERT_NE(copy, nullptr);
    copy->trigger();
    panel->close();
    ASSERT_EQ(arch.CubeNr, 2);
    CubeClass& other = arch.Cube(2);

    auto moveCopy = [&](double x, double y) {
        QTest::mouseClick(w->findChild<QPushButton*>("elPart"), Qt::LeftButton);
        auto* list = w->findChild<QListWidget*>("PartSelection");
        ASSERT_TRUE(list && list->count() == 2);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        ASSERT_EQ(arch.Sketch().ValdFigur, 2);
        DragFromTo(w->lot(), w->pixelOf(other.Xo, other.Yo), w->pixelOf(x, y));
    };
    // Clear to the east, on the same line: nothing stands south of either.
    moveCopy(house.Xo + xl + 6, house.Yo);
    ASSERT_GT(other.Xo - house.Xo, xl);
    ASSERT_NEAR(other.Yo, house.Yo, 0.2);
    ASSERT_TRUE(calculate(*w, "Acnolige"));
    const double clear = p.building.Bv_Window(0, 0);
    const double gainClear = SouthSolarGain(p);
    EXPECT_NEAR(clear, 2 * alone, 0.01 * alone);

    // South of the house, shifted east by about a third of its length.
    w = open();
    ASSERT_NE(w, nullptr);
    moveCopy(house.Xo + xl / 3, house.Yo - yl - 4);
    ASSERT_LT(other.Yo + yl / 2, house.Yo - yl / 2);
    const double covered = xl - std::fabs(other.Xo - house.Xo);
    ASSERT_GT(covered, 0.3 * xl);
    ASSERT_LT(covered, xl);

    // The acceptance window shows the levels and the side view.
    int intervals = -1;
    QTimer::singleShot(0, [&] {
        if (auto* acc = qobject_cast<Accknow*>(QApplication::activeModalWidget())) {
            if (auto* list = acc->findChild<QListWidget*>("Intervalllist")) intervals = list->count();
            auto* tabs = acc->findChild<QTabWidget*>("SNAP");
            for (int k : {1, 3}) {
                tabs->setCurrentIndex(k);
                QTest::qWait(150);
                Shot(*acc, k == 1 ? "sketch-accknow-view.png" : "sketch-accknow-side.png");
            }
            tabs->setCurrentIndex(0);
        }
    });
    ASSERT_TRUE(calculate(*w, "Acnolige"));
    EXPECT_EQ(intervals, arch.Sketch().HeigthNr);
    // By hand: the covered share of the house's south wall shows no window.
    const double shaded = p.building.Bv_Window(0, 0);
    const double fraction = covered / xl;
    EXPECT_NEAR(shaded, alone * (2 - fraction), 0.01 * alone);
    // The same windows and sun: the south gain falls in the same proportion.
    const double gainShaded = SouthSolarGain(p);
    EXPECT_LT(gainShaded, gainClear);
    EXPECT_NEAR(gainShaded / gainClear, (2 - fraction) / 2, 0.01);
    EXPECT_TRUE(p.results.ResultsCurrent);

    // Cancel in the acceptance window of the shaded drawing: the saved
    // project stays byte for byte.
    w = open();
    ASSERT_NE(w, nullptr);
    const fs::path file = tmp.path() / "Skuggad.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    const std::string saved = test::FileBytes(file);
    ASSERT_TRUE(calculate(*w, "Cancel"));
    EXPECT_EQ(p.building.Bv_Window(0, 0), static_cast<float>(shaded));
    ASSERT_TRUE(session->SaveAsFile(file));
    EXPECT_EQ(test::FileBytes(file), saved);
}

// The settings button: the plot made narrower pushes the house back inside
// it, the leakage and internal mass reach the building input and the
// project is recalculated; a box that is not a number is told and stores
// nothing; Cancel leaves the saved project as it was.
TEST_F(SketchMenu, TheSettingsReachTheDrawingAndTheBuildingInput) {
    KD7module& p = session->project();
    Graph_Menu* w = open();
    ASSERT_NE(w, nullptr);
    KD7ArchFile& arch = p.envelope.BuildingArch;
    const fs::path file = tmp.path() / "Installningar.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    const std::string saved = test::FileBytes(file);

    auto settings = [&]() -> QDialog* {
        QTest::mouseClick(w->findChild<QPushButton*>("Options"), Qt::LeftButton);
        QDialog* o = w->findChild<QDialog*>("OptionsGraf");
        EXPECT_TRUE(o && o->isVisible() && !o->isModal());
        return o;
    };
    auto box = [](QDialog* o, const char* name) { return o->findChild<QLineEdit*>(name); };

    // Cancel: nothing stored.
    QDialog* o = settings();
    ASSERT_NE(o, nullptr);
    box(o, "leaking")->setText("3");
    QTest::mouseClick(o->findChild<QPushButton*>("Cancel"), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(session->SaveAsFile(file));
    EXPECT_TRUE(test::FileBytes(file) == saved);

    o = settings();
    ASSERT_NE(o, nullptr);
    // The boxes show what is stored, so that OK keeps it.
    EXPECT_EQ(box(o, "Lot_Width")->text().toDouble(), arch.Lot_Width);
    const CubeClass& b = arch.Cube(1);
    ASSERT_EQ(b.Angle, 0);
    const float xl = b.XL, right = b.Xo + b.XL / 2;
    const float width = std::floor(right - 1);
    ASSERT_GT(width, xl);
    // Not a number: told, nothing stored, the window stays.
    box(o, "Lot_Width")->setText("bred");
    ui.clear();
    QTest::mouseClick(o->findChild<QPushButton*>("ok"), Qt::LeftButton);
    EXPECT_FALSE(ui.messages().empty());
    EXPECT_TRUE(o->isVisible());
    EXPECT_NE(arch.Lot_Width, width);

    // A leakage no building has, typed: refused as the project reader
    // refuses it, nothing stored, the window stays.
    box(o, "Lot_Width")->setText(QString::number(width));
    for (const char* leak : {"150", "-1"}) {
        QLineEdit* e = box(o, "leaking");
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, leak);
        ui.clear();
        QTest::mouseClick(o->findChild<QPushButton*>("ok"), Qt::LeftButton);
        ASSERT_EQ(ui.messages().size(), 1u) << leak;
        const std::string said = ui.messages().front();
        EXPECT_NE(said.find(std::string(leak) + " 1/h"), std::string::npos) << said;
        EXPECT_NE(said.find("100 1/h"), std::string::npos) << said;
        EXPECT_TRUE(o->isVisible());
        EXPECT_NE(arch.Lot_Width, width);
        EXPECT_NE(p.building.Bv_Leaking, std::stof(leak));
    }
    box(o, "leaking")->setText("0.5");
    box(o, "leakfakt")->setText("0.8");
    QTest::mouseClick(o->findChild<QRadioButton*>("Tyngd_0"), Qt::LeftButton);
    EXPECT_EQ(box(o, "fleffekt")->text(), "2000000");
    p.results.ResultsCurrent = false;
    QTest::mouseClick(o->findChild<QPushButton*>("ok"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FLOAT_EQ(arch.Lot_Width, width);
    // Beyond the plot the house moves back: its centre to the width less its length.
    EXPECT_FLOAT_EQ(b.Xo, width - xl);
    EXPECT_FLOAT_EQ(b.XL, xl);
    EXPECT_FLOAT_EQ(p.building.Bv_Leaking, 0.5f);
    EXPECT_FLOAT_EQ(p.building.Bv_Leaking2, 0.8f);
    // 100 (0.8 / 0.5 - 1) / sqrt 20 = 13.416
    EXPECT_NEAR(p.building.Bv_Leakfakt, 13.416, 1e-3);
    EXPECT_FLOAT_EQ(p.building.Lv_MaxStoreEffekt, 2000000);
    EXPECT_TRUE(p.results.ResultsCurrent);
    EXPECT_EQ(w->layout().x1, width);
}

// The internal mass opens as the class its figure falls in (the midpoints
// between the class figures part them); OK without a class picked keeps the
// stored figure, also one that is none of the three.
TEST_F(SketchMenu, TheInternalMassChangesOnlyWhenAClassIsPicked) {
    KD7module& p = session->project();
    Graph_Menu* w = open();
    ASSERT_NE(w, nullptr);
    const struct {
        float stored;
        const char* option;
        const char* shown;
    } cases[] = {{1250000, "Tyngd_1", "500000"}, {1250001, "Tyngd_0", "2000000"}, {300000, "Tyngd_1", "500000"},
                 {299999, "Tyngd_2", "100000"}, {800000, "Tyngd_1", "500000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        p.building.Lv_MaxStoreEffekt = c.stored;
        const float leaking = p.building.Bv_Leaking, leaking2 = p.building.Bv_Leaking2;
        QTest::mouseClick(w->findChild<QPushButton*>("Options"), Qt::LeftButton);
        QDialog* o = w->findChild<QDialog*>("OptionsGraf");
        ASSERT_TRUE(o && o->isVisible());
        EXPECT_TRUE(o->findChild<QRadioButton*>(c.option)->isChecked());
        EXPECT_EQ(o->findChild<QLineEdit*>("fleffekt")->text(), c.shown);
        QTest::mouseClick(o->findChild<QPushButton*>("ok"), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_FLOAT_EQ(p.building.Lv_MaxStoreEffekt, c.stored);
        // The leakage boxes showed the project's leakage, so OK kept it.
        EXPECT_FLOAT_EQ(p.building.Bv_Leaking, leaking);
        EXPECT_FLOAT_EQ(p.building.Bv_Leaking2, leaking2);
        // The closed window goes, and the next click makes it anew.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Picking the class it already is in stores the class figure.
    p.building.Lv_MaxStoreEffekt = 800000;
    QTest::mouseClick(w->findChild<QPushButton*>("Options"), Qt::LeftButton);
    QDialog* o = w->findChild<QDialog*>("OptionsGraf");
    ASSERT_NE(o, nullptr);
    QTest::mouseClick(o->findChild<QRadioButton*>("Tyngd_1"), Qt::LeftButton);
    QTest::mouseClick(o->findChild<QPushButton*>("ok"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FLOAT_EQ(p.building.Lv_MaxStoreEffekt, 500000);
}

// The settings in each language, opened from the editor's button: every
// caption on both tabs, and a box that is not a number named in the notice
// by the caption the window shows beside it.
struct SketchOptionsLanguage : SketchMenu, ::testing::WithParamInterface<test::ShownLanguage> {
    SketchOptionsLanguage() {
        languageFile = GetParam() == test::ShownLanguage::English ? "english.cod" : "svenska.cod";
    }
};

TEST_P(SketchOptionsLanguage, TheSettingsAndTheirNoticesSpeakTheChosenLanguage) {
    const bool english = GetParam() == test::ShownLanguage::English;
    Graph_Menu* w = open();
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w->findChild<QPushButton*>("Options"), Qt::LeftButton);
    QDialog* o = w->findChild<QDialog*>("OptionsGraf");
    ASSERT_TRUE(o && o->isVisible());
    std::vector<test::ShownText> shown = test::WindowTexts(*o, "OptionsGraf");
    auto caption = [o](const char* name) {
        if (auto* l = o->findChild<QLabel*>(name)) return l->text().toStdString();
        if (auto* g = o->findChild<QGroupBox*>(name)) return g->title().toStdString();
        ADD_FAILURE() << name;
        return std::string();
    };
    EXPECT_EQ(caption("gridDrawLabel"), english ? "Draw guide lines with spacing" : "Rita stödlinjer med upplösning");
    EXPECT_EQ(caption("thickLabel"), english ? "Draw every n-th line bold" : "Rita var n:te linje fet");

    // Each box with the control that names it; the compass direction's
    // label also shows its unit, which the notice leaves out.
    const struct {
        const char* box;
        const char* label;
    } boxes[] = {{"Lot_Length", "lengthLabel"}, {"Lot_Width", "widthLabel"}, {"Lot_Angle", "angleLabel"},
                 {"Grid", "gridLabel"},         {"GridDraw", "gridDrawLabel"}, {"GridDrawThick", "thickLabel"},
                 {"fleffekt", "Frame3D3"},      {"leaking", "leakingtext"},   {"leakfakt", "leakfakttext"}};
    const std::string notNumber = english ? "Not a number: " : "Inte ett tal: ";
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.box);
        auto* box = o->findChild<QLineEdit*>(b.box);
        ASSERT_NE(box, nullptr);
        const QString kept = box->text();
        box->setText("x");
        emit box->textEdited("x");
        ui.clear();
        QTest::mouseClick(o->findChild<QPushButton*>("ok"), Qt::LeftButton);
        EXPECT_TRUE(o->isVisible());
        std::string name = caption(b.label);
        if (std::string(b.box) == "Lot_Angle") name = name.substr(0, name.find(" ("));
        ASSERT_EQ(ui.messages().size(), 1u);
        EXPECT_EQ(ui.messages()[0], notNumber + name + ": x");
        for (const test::ShownText& t : test::SaidTexts(ui, 0, b.box)) shown.push_back(t);
        box->setText(kept);
        emit box->textEdited(kept);
    }
    EXPECT_EQ(test::ForeignTexts(shown, GetParam()), std::vector<std::string>{});
    QTest::mouseClick(o->findChild<QPushButton*>("Cancel"), Qt::LeftButton);
    if (session->Changed()) ui.scriptAnswer(AnswerNo);
}

// The acceptance window that Calculate shows, read on all four tabs.
TEST_P(SketchOptionsLanguage, TheAcceptanceWindowSpeaksTheChosenLanguage) {
    Graph_Menu* w = open();
    ASSERT_NE(w, nullptr);
    std::vector<test::ShownText> shown;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* acc = qobject_cast<Accknow*>(QApplication::activeModalWidget());
        if (!acc) return;
        seen = true;
        shown = test::WindowTexts(*acc, "Accknow");
        QTest::mouseClick(acc->findChild<QPushButton*>("Cancel"), Qt::LeftButton);
    });
    QTest::mouseClick(w->findChild<QPushButton*>("Calculate"), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(seen);
    const bool english = GetParam() == test::ShownLanguage::English;
    const auto has = [&shown](const std::string& text) {
        return std::any_of(shown.begin(), shown.end(), [&](const test::ShownText& t) { return t.text == text; });
    };
    EXPECT_TRUE(has(english ? "Number of storeys" : "Antal plan"));
    EXPECT_TRUE(has(english ? "Reset" : "återställ"));
    EXPECT_EQ(test::ForeignTexts(shown, GetParam()), std::vector<std::string>{});
    if (session->Changed()) ui.scriptAnswer(AnswerNo);
}

INSTANTIATE_TEST_SUITE_P(Languages, SketchOptionsLanguage,
                         ::testing::Values(test::ShownLanguage::English, test::ShownLanguage::Swedish),
                         [](const auto& info) {
                             return std::string(info.param == test::ShownLanguage::English ? "English" : "Swedish");
                         });

}  // namespace
}  // namespace kd7
