// The windows behind the buttons of the building editors and the site
// windows, in English and in Swedish: each editor opened from its menu item,
// then every one of its push buttons pressed in turn as a user would, and
// every window that comes up (and the editor's own panels) read. No text may
// hold a word of the other language (tests/support/LanguageWords.h).
#include "model/envelope/gui/constructions/Bygg_kon.h"
#include "model/envelope/gui/constructions/Kon_base.h"
#include "model/envelope/gui/constructions/Kon_roof.h"
#include "model/envelope/gui/constructions/Tyngdmodel.h"
#include "model/envelope/gui/constructions/BuildPart.h"
#include "model/envelope/gui/facades/Walls.h"
#include "model/envelope/gui/sketch/Graph_Menu.h"
#include "platform/gui/QtDrawingSurface.h"
#include "model/envelope/sketch/KD7ArchFile.h"
#include "model/envelope/gui/sketch/Val_ori.h"
#include "model/envelope/gui/uvalue/TransForm.h"
#include "platform/UserDialogs.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/MainWindow.h"

#include <DesktopFixture.h>
#include <LanguageWords.h>
#include <WindowTexts.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <iostream>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace kd7 {
namespace {

using test::ShownLanguage;
using test::ShownText;

// Windows behind these editors' buttons still waiting for their texts in
// the language: reported, not failed; each leaves the list when it passes.
const std::set<std::string> kNotYetTranslated = {};

struct Case {
    const char* file;  // the language file
    ShownLanguage shown;
};

struct BuildingEditorLanguage : test::DesktopOverSession, ::testing::WithParamInterface<Case> {
    // Window name -> the lines of its texts with a foreign word.
    std::map<std::string, std::vector<std::string>> found;
    // The windows read.
    std::set<std::string> read;

    BuildingEditorLanguage() {
        languageFile = GetParam().file;
        mainWindowDialogs = true;
    }
    // `w`'s texts, filed under its name.
    void check(const std::string& where, QWidget& w) {
        read.insert(w.objectName().toStdString());
        // A window the editor opened as its own child is read with it.
        for (const QDialog* d : w.findChildren<QDialog*>())
            if (d->isVisible()) read.insert(d->objectName().toStdString());
        for (std::string& line : test::ForeignTexts(test::WindowTexts(w, where), GetParam().shown))
            found[w.objectName().toStdString()].push_back(line);
    }
    // The messages said since `from`, filed under `window`.
    void checkSaid(const std::string& window, const std::string& where, std::size_t from) {
        const std::vector<ShownText> said = test::SaidTexts(ui, from, where);
        for (std::string& line : test::ForeignTexts(said, GetParam().shown)) found[window].push_back(line);
    }
    static std::set<QWidget*> shownWindows() {
        std::set<QWidget*> out;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible()) out.insert(t);
        return out;
    }
};

// The buttons that close the editor itself.
const std::set<std::string> kClosing = {"ok",       "OK",       "Ok",      "Cancel",   "Command1", "Command2",
                                        "buidquit", "quit",     "store",   "Calculate", "ChangeOk", "ChangeCancel"};

TEST_P(BuildingEditorLanguage, EveryWindowBehindTheEditorsButtonsSpeaksTheChosenLanguageOnly) {
    const char* items[] = {"MNUBuilding_kon", "MNUEdit_Ucalc",  "MNUEdit_UcalcBase", "MNUTypicalBuilding",
                           "MNUUM",           "MNU_CalcWind",   "MNU_Construc_Fasaddelar", "MNU_tyngd",
                           "MNULoc_sel",      "mnusveby16",     "MNUBuilding_kon_sel_graf",
                           // The wall U-value tool (its item hidden) and the site windows of
                           // the developer launcher, opened by their command names.
                           "MNUUVALWALL",     "StandardClimateFiles", "Sel_ort_Added"};
    for (const char* item : items) {
        QAction* a = main->item(item);
        if (!a && !static_cast<const CommandHost&>(*main).hasCommand(item)) continue;
        if (a) a->setEnabled(true);
        const std::set<QWidget*> before = shownWindows();
        // A window that waits in an event loop of its own (exec) is read and
        // closed as it comes up. A modal window shown without one (the
        // editors, their window-modal children) returns at once and is read
        // and closed by the walk below: closing it from the timer would lose
        // its buttons whenever 20 ms passed before the walk reached it, as
        // they do on a loaded machine.
        std::string modalName = item;
        // The editor whose buttons are pressed stays open.
        QPointer<QWidget> current;
        const int walkLoopLevel = QThread::currentThread()->loopLevel();
        QTimer closer;
        closer.setInterval(20);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (QThread::currentThread()->loopLevel() <= walkLoopLevel) return;
            if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != current) {
                check(modalName + ">" + modal->objectName().toStdString(), *modal);
                modal->close();
            }
        });
        closer.start();
        ui.scriptCancel();
        const std::size_t saidAtOpen = ui.said().size();
        if (a) a->trigger();
        else main->runCommand(item);
        QCoreApplication::processEvents();
        std::vector<QPointer<QWidget>> editors;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible() && !before.count(t)) editors.emplace_back(t);
        checkSaid(item, item, saidAtOpen);
        for (const QPointer<QWidget>& editor : editors) {
            if (!editor) continue;
            const std::string name = editor->objectName().toStdString();
            current = editor;
            check(name, *editor);
            // Its push buttons and the items of its own menus.
            std::vector<QPointer<QObject>> buttons;
            for (QPushButton* b : editor->findChildren<QPushButton*>())
                if (!kClosing.count(b->objectName().toStdString())) buttons.emplace_back(b);
            for (QMenu* m : editor->findChildren<QMenu*>())
                for (QAction* i : m->actions())
                    if (!i->menu() && !i->isSeparator()) buttons.emplace_back(i);
            for (const QPointer<QObject>& b : buttons) {
                if (!editor || !editor->isVisible()) break;
                auto* button = qobject_cast<QPushButton*>(b.data());
                auto* action = qobject_cast<QAction*>(b.data());
                if (button ? !button->isVisibleTo(editor) || !button->isEnabled() : !action || !action->isEnabled())
                    continue;
                const std::string at = name + ">" + b->objectName().toStdString();
                modalName = at;
                const std::set<QWidget*> open = shownWindows();
                const std::size_t saidBefore = ui.said().size();
                ui.scriptCancel();  // a file or text question is cancelled
                if (button) button->click();
                else action->trigger();
                QCoreApplication::processEvents();
                for (QWidget* t : QApplication::topLevelWidgets())
                    if (t->isVisible() && !open.count(t)) {
                        check(at + ">" + t->objectName().toStdString(), *t);
                        t->close();
                    }
                // The editor's own panel the button turned to.
                if (editor && editor->isVisible()) check(at, *editor);
                checkSaid(name, at, saidBefore);
                ui.clear();
                QCoreApplication::processEvents();
            }
            current = nullptr;
            if (editor) editor->close();
        }
        closer.stop();
        QCoreApplication::processEvents();
    }
    // The editors and the windows behind their buttons.
    EXPECT_GT(read.size(), 18u) << [this] {
        std::string names;
        for (const std::string& n : read) names += " " + n;
        return names;
    }();

    std::string failing, waiting;
    for (const auto& [window, lines] : found) {
        std::string& into = kNotYetTranslated.count(window) ? waiting : failing;
        for (const std::string& l : lines) into += "\n  " + l;
    }
    if (!waiting.empty()) std::cout << "[ not yet translated ] " << GetParam().file << waiting << "\n";
    EXPECT_TRUE(failing.empty()) << GetParam().file << ":" << failing;
    if (session->Changed()) ui.scriptAnswer(AnswerNo);
}

// Windows the button walk does not reach: behind a second-level button, or
// said only when the user's input is refused.
TEST_P(BuildingEditorLanguage, WindowsAndRefusalsBehindTheEditorsSpeakTheChosenLanguageOnly) {
    auto typed = [](QLineEdit* box, const QString& text) {
        ASSERT_NE(box, nullptr);
        box->selectAll();
        // Typed, not yet left: the refusal comes from OK or from the typing itself.
        QTest::keyClicks(box, text);
    };
    Bygg_kon* overview = this->overview();
    ASSERT_NE(overview, nullptr);
    // The wall list and the orientation window with its facade change.
    Walls* walls = overview->openWallList();
    ASSERT_NE(walls, nullptr);
    check("Bygg_kon>WallList", *walls);
    walls->close();
    Val_ori* orientation = overview->openOrientation();
    ASSERT_NE(orientation, nullptr);
    check("Bygg_kon>Command3D3", *orientation);
    if (auto* change = orientation->findChild<QPushButton*>("byt")) {
        const std::set<QWidget*> open = shownWindows();
        change->click();
        QCoreApplication::processEvents();
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible() && !open.count(t)) {
                check("Val_ori>byt", *t);
                t->close();
            }
    }
    orientation->close();
    // The mass model window (no button of the overview opens it) in the chosen language.
    Tyngdmodel* mass = overview->openMassModel();
    ASSERT_NE(mass, nullptr);
    check("Bygg_kon>TyngdModel", *mass);
    mass->close();

    // The ground editor refuses a floor area that is no number.
    QPointer<Kon_base> ground = overview->openGround();
    ASSERT_NE(ground, nullptr);
    check("Bygg_kon>BFLOOR", *ground);
    std::size_t from = ui.said().size();
    typed(ground->field(0), "x");
    if (auto* ok = ground->findChild<QPushButton*>("ok")) QTest::mouseClick(ok, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_GT(ui.said().size(), from) << "the refusal was not said";
    checkSaid("Kon_base", "Kon_base>ok", from);
    if (ground) ground->close();
    // The roof editor, from its button, refuses a roof area and a heaviness
    // that are no number, each by what it is. Both refusals once came in
    // Swedish whatever the language.
    for (const auto& [field, english, swedish] :
         {std::tuple{0, "Error in the roof area.", "Fel i takarean."},
          std::tuple{1, "Error in the heaviness of the roof.", "Fel i takets tyngd."}}) {
        auto* roofButton = overview->findChild<QPushButton*>("ROOF");
        ASSERT_NE(roofButton, nullptr);
        QTest::mouseClick(roofButton, Qt::LeftButton);
        QCoreApplication::processEvents();
        QPointer<Kon_roof> roof = overview->findChild<Kon_roof*>("Kon_roof");
        ASSERT_NE(roof, nullptr);
        from = ui.said().size();
        typed(roof->rvarde(field), "x");
        if (auto* ok = roof->findChild<QPushButton*>("ok")) QTest::mouseClick(ok, Qt::LeftButton);
        QCoreApplication::processEvents();
        ASSERT_GT(ui.said().size(), from) << "the refusal was not said";
        const std::string said = ui.said().back().text;
        const std::string want = GetParam().shown == ShownLanguage::English ? english : swedish;
        EXPECT_EQ(said.substr(0, said.find('\n')), want);
        checkSaid("Kon_roof", "Kon_roof>ok", from);
        if (roof) roof->close();
        QCoreApplication::processEvents();
    }
    overview->close();
    QCoreApplication::processEvents();

    // The wall U-value tool refuses a layer count out of range.
    main->runCommand("MNUUVALWALL");
    QCoreApplication::processEvents();
    QWidget* tool = main->programWindow("CalculateWall");
    ASSERT_NE(tool, nullptr);
    from = ui.said().size();
    typed(tool->findChild<QLineEdit*>("NrOfPane"), "0");
    EXPECT_GT(ui.said().size(), from) << "the refusal was not said";
    checkSaid("CalculateWall", "CalculateWall>NrOfPane", from);
    tool->close();

    // The transmission window from the energy distribution.
    QAction* distribution = main->item("MNUEnergyDistribution");
    ASSERT_NE(distribution, nullptr);
    distribution->setEnabled(true);
    distribution->trigger();
    QWidget* view = main->programWindow("EnergyDistribution");
    ASSERT_NE(view, nullptr);
    check("MNUEnergyDistribution", *view);
    auto* calc = view->findChild<QPushButton*>("CalcTrans");
    ASSERT_NE(calc, nullptr);
    calc->click();
    QCoreApplication::processEvents();
    auto* transmission = view->findChild<TransForm*>("TransForm");
    ASSERT_NE(transmission, nullptr);
    check("EnergyDistribution>CalcTrans", *transmission);
    view->close();
    QCoreApplication::processEvents();

    // The sketch's body editor over the body the sketch made of the building.
    QAction* sketchItem = main->item("MNUBuilding_kon_sel_graf");
    ASSERT_NE(sketchItem, nullptr);
    sketchItem->setEnabled(true);
    sketchItem->trigger();
    QCoreApplication::processEvents();
    auto* sketch = qobject_cast<Graph_Menu*>(main->programWindow("Graph_Menu"));
    ASSERT_NE(sketch, nullptr);
    ASSERT_GE(session->project().envelope.BuildingArch.CubeNr, 1);
    sketch->OpenBuildPart(1);
    BuildPart* body = sketch->buildPart();
    ASSERT_NE(body, nullptr);
    check("Graph_Menu>PropL_0", *body);
    // The roof's facade description, modal over the body editor: with its
    // record shown, and its note for when no facade is chosen.
    {
        auto* change = body->findChild<QPushButton*>("Change_0");
        ASSERT_NE(change, nullptr);
        bool shown = false;
        QTimer::singleShot(0, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                shown = true;
                check("BuildPart>Change_0", *modal);
                if (auto* note = modal->findChild<QLabel*>("NoData")) check("BuildPart>Change_0>NoData", *note);
                modal->close();
            }
        });
        change->click();
        EXPECT_TRUE(shown);
    }
    body->close();
    // The construction descriptions from the body's panel (right button on the body).
    {
        const CubeClass& b = session->project().envelope.BuildingArch.Cube(1);
        const QPointF at(sketch->pixelOf(b.Xo, b.Yo));
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, at, sketch->lot()->mapToGlobal(at), Qt::RightButton,
                          type == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(sketch->lot(), &e);
        }
        auto* panel = sketch->findChild<QMenu*>("PartProperty");
        ASSERT_NE(panel, nullptr);
        QAction* constructions = panel->findChild<QAction*>("PropL_1");
        ASSERT_NE(constructions, nullptr);
        bool shown = false;
        QTimer::singleShot(0, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                shown = true;
                check("Graph_Menu>PropL_1", *modal);
                modal->close();
            }
        });
        constructions->trigger();
        panel->close();
        EXPECT_TRUE(shown);
    }
    sketch->close();
    QCoreApplication::processEvents();

    std::string failing;
    for (const auto& [window, lines] : found)
        for (const std::string& l : lines) failing += "\n  " + l;
    EXPECT_TRUE(failing.empty()) << GetParam().file << ":" << failing;
    for (const char* w : {"Walls", "Val_ori", "Kon_base", "TransForm", "BuildPart", "ConstructSpec", "FasadeSpec"}) EXPECT_TRUE(read.count(w)) << w;
    if (session->Changed()) ui.scriptAnswer(AnswerNo);
}

INSTANTIATE_TEST_SUITE_P(Languages, BuildingEditorLanguage,
                         ::testing::Values(Case{"english.cod", ShownLanguage::English},
                                           Case{"svenska.cod", ShownLanguage::Swedish}),
                         [](const auto& info) { return std::string(info.param.file).substr(0, 7); });

}  // namespace
}  // namespace kd7
