// The windows behind the buttons of the building editors and the site
// windows, in English and in Swedish: each editor opened from its menu item,
// then every one of its push buttons pressed in turn as a user would, and
// every window that comes up (and the editor's own panels) read. No text may
// hold a word of the other language (tests/support/LanguageWords.h).
#include "platform/UserDialogs.h"
#include "session/ProjectSession.h"
#include "ui/mainwindow/MainWindow.h"

#include <DesktopFixture.h>
#include <LanguageWords.h>
#include <WindowTexts.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <iostream>

#include <map>
#include <memory>
#include <set>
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
        // A window shown modal is read and closed as it comes up.
        std::string modalName = item;
        // The editor whose buttons are pressed stays open.
        QPointer<QWidget> current;
        QTimer closer;
        closer.setInterval(20);
        QObject::connect(&closer, &QTimer::timeout, [&] {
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

INSTANTIATE_TEST_SUITE_P(Languages, BuildingEditorLanguage,
                         ::testing::Values(Case{"english.cod", ShownLanguage::English},
                                           Case{"svenska.cod", ShownLanguage::Swedish}),
                         [](const auto& info) { return std::string(info.param.file).substr(0, 7); });

}  // namespace
}  // namespace kd7
