// One language at a time in the windows a menu item does not open itself:
// those behind the buttons of the result window, of the print dialog and of
// the program settings (the print preview, the page-header editor, the
// bar options, the report diagram, the price window …), opened as a user
// opens them, in English and in Swedish. Each text the user can read must
// hold no word of the other language (tests/support/LanguageWords.h). Qt's
// own dialogs (files, colours, fonts, printers) speak through Qt's
// translations and are closed unread.
#include "results/gui/ResultWindow.h"
#include "ui/mainwindow/MainWindow.h"

#include <DesktopFixture.h>
#include <LanguageWords.h>
#include <WindowTexts.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <set>

namespace kd7 {
namespace {

using test::ShownLanguage;
using test::ShownText;

struct Case {
    const char* file;
    ShownLanguage shown;
};

// The buttons each window's sub-windows open from, by the window's name.
const std::map<std::string, std::vector<const char*>> kButtons = {
    {"Res",
     {"StaplesOptions", "ReportDiagram", "Print", "CopyResToFile", "CopyToExcel", "printmu2", "PrintDiagramPdf"}},
    {"printview", {"Look100"}},  // the preview of the first page kind
    {"GraphOption", {"EditLegend", "LegendFontButton"}},
};
// The settings' buttons; "Energi och Effekt priser" closes the settings
// first, so each is clicked on the settings opened anew.
const char* const kOptionButtons[] = {"priser",  "OptionBlankett",    "Bytskrivare", "BytFont",
                                      "Colch_1", "Klimat_dir_select", "DirSelect"};
// Windows still waiting for their texts in the language: reported, not
// failed; each leaves the list when it passes.
const std::set<std::string> kNotYetTranslated = {};

// A dialog is cancelled (a file dialog of Qt's own ends its wait so), any other window closed.
void Dismiss(QWidget& w) {
    if (auto* d = qobject_cast<QDialog*>(&w)) d->reject();
    else w.close();
}

bool QtOwn(const QWidget& w) {
    return qobject_cast<const QFileDialog*>(&w) || qobject_cast<const QColorDialog*>(&w) ||
           qobject_cast<const QFontDialog*>(&w) || w.inherits("QPrintDialog") || w.inherits("QPageSetupDialog");
}

struct ButtonWindowLanguage : test::DwellingDesktop, ::testing::WithParamInterface<Case> {
    ButtonWindowLanguage() { languageFile = GetParam().file; }

    std::map<std::string, std::vector<std::string>> found;  // window -> its lines with a foreign word
    // Windows read; a deleted one drops out (its address may come again).
    std::vector<QPointer<QWidget>> visited;
    // The names of the windows read, so that a row whose window is never reached fails.
    std::set<std::string> visitedNames;
    bool seen(QWidget* w) const {
        return std::any_of(visited.begin(), visited.end(), [w](const QPointer<QWidget>& v) { return v.data() == w; });
    }
    int opened = 0;

    void check(const std::string& where, const std::vector<ShownText>& texts) {
        for (std::string& line : test::ForeignTexts(texts, GetParam().shown)) found[where].push_back(line);
    }
    void checkSaid(const std::string& where, std::size_t from) { check(where, test::SaidTexts(ui, from, where)); }

    // A window read, then the windows behind its buttons.
    void visit(QWidget& w, const std::string& path) {
        visited.emplace_back(&w);
        visitedNames.insert(w.objectName().toStdString());
        if (QtOwn(w)) return;
        ++opened;
        check(path, test::WindowTexts(w, path));
        const auto buttons = kButtons.find(w.objectName().toStdString());
        if (buttons == kButtons.end()) return;
        const QPointer<QWidget> self(&w);
        for (const char* name : buttons->second) {
            if (!self) {
                std::cout << "[ closed ] " << path << " before " << name << "\n";
                return;
            }
            auto* b = w.findChild<QAbstractButton*>(name);
            EXPECT_NE(b, nullptr) << path << "/" << name;
            if (!b || !b->isEnabled()) continue;
            open([b] { b->click(); }, path + "/" + name);
        }
    }

    // What `act` opens, modal or not, visited and closed again.
    void open(const std::function<void()>& act, const std::string& path) {
        std::set<QWidget*> before;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible()) before.insert(t);
        const std::size_t saidBefore = ui.said().size();
        // A window shown modal is read as it comes up, its own buttons
        // clicked (with a closer of their own), and closed.
        QTimer closer;
        closer.setInterval(20);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || seen(modal)) return;
            closer.stop();
            const QPointer<QWidget> read(modal);
            visit(*modal, path + ">" + modal->objectName().toStdString());
            if (read) Dismiss(*read);
            closer.start();
        });
        closer.start();
        ui.scriptCancel();  // a file or text question of the program is cancelled
        act();
        QCoreApplication::processEvents();
        closer.stop();
        // A window may go while another is read (one that closes with its caller).
        std::vector<QPointer<QWidget>> shown;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible() && !before.count(t) && !seen(t)) shown.emplace_back(t);
        for (const QPointer<QWidget>& t : shown) {
            if (t && !seen(t)) visit(*t, path + ">" + t->objectName().toStdString());
            if (t) Dismiss(*t);
        }
        QCoreApplication::processEvents();
        checkSaid(path, saidBefore);
    }
};

TEST_P(ButtonWindowLanguage, WindowsBehindButtonsSpeakTheChosenLanguageOnly) {
    window->show();
    window->MNU_recalc_Click();
    ResultWindow* r = window->resultWindow();
    ASSERT_NE(r, nullptr);
    r->show();
    visit(*r, "Res");
    // The print dialog, as the menu opens it (the result window's print
    // button prints the tables at once); its samples open the preview.
    QAction* print = window->item("MNUPrint");
    ASSERT_NE(print, nullptr);
    print->setEnabled(true);
    open([print] { print->trigger(); }, "MNUPrint");
    QAction* options = window->item("MNUFile_tools");
    ASSERT_NE(options, nullptr);
    for (const char* name : kOptionButtons)
        open(
            [&] {
                // The command shows the settings at once; no events are let
                // through first, or the closer of `open` (modal windows) could
                // read and close them before their button is found on a slow run.
                options->trigger();
                QWidget* form = window->programWindow("OptionForm");
                ASSERT_NE(form, nullptr);
                if (!seen(form)) visit(*form, "MNUFile_tools>OptionForm");
                auto* b = form->findChild<QAbstractButton*>(name);
                ASSERT_NE(b, nullptr) << name;
                b->click();
            },
            std::string("MNUFile_tools>OptionForm/") + name);
    EXPECT_TRUE(seen(r));
    // Every window whose buttons are listed was read, and the windows behind them.
    for (const auto& [name, buttons] : kButtons) EXPECT_TRUE(visitedNames.count(name)) << name;
    EXPECT_TRUE(visitedNames.count("PrePrintForm"));
    // The result window, the print dialog and its preview, the settings and a
    // few of the windows behind their buttons.
    EXPECT_GT(opened, 6);

    std::string failing, waiting;
    for (const auto& [where, lines] : found) {
        const std::size_t gt = where.rfind('>');
        const std::string name = where.substr(gt == std::string::npos ? 0 : gt + 1, where.find('/', gt + 1) - gt - 1);
        std::string& into = kNotYetTranslated.count(name) ? waiting : failing;
        for (const std::string& l : lines) into += "\n  " + l;
    }
    if (!waiting.empty()) std::cout << "[ not yet translated ] " << GetParam().file << waiting << "\n";
    EXPECT_TRUE(failing.empty()) << GetParam().file << ":" << failing;
    if (session->Changed()) ui.scriptAnswer(AnswerNo);
    window->close();
}

INSTANTIATE_TEST_SUITE_P(Languages, ButtonWindowLanguage,
                         ::testing::Values(Case{"english.cod", ShownLanguage::English},
                                           Case{"svenska.cod", ShownLanguage::Swedish}),
                         [](const auto& info) {
                             return std::string(info.param.shown == ShownLanguage::English ? "english" : "svenska");
                         });

}  // namespace
}  // namespace kd7
