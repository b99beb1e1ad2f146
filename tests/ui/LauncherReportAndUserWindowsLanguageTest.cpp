// The windows the developer launcher (and a hidden menu item or two) opens,
// in English and in Swedish: the report generator and its document window,
// the command and debug windows, the project search, the internal-heat,
// hot-water and summer windows, the print, batch and study windows and the
// variable table. Each row opens its window as the user does, reads every
// text the window shows (and what its first click says where a row takes
// one) and finds no word of the other language.
#include "platform/Registry.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include <DeveloperDesk.h>
#include <LanguageWords.h>
#include <QuietSession.h>
#include <TempDir.h>
#include <WindowTexts.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace kd7 {
namespace {

using test::ShownLanguage;

// The visible top-level windows other than the main window.
std::set<QWidget*> ShownWindows(const QWidget* main) {
    std::set<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != main && w->isVisible() && !qobject_cast<QMenu*>(w)) out.insert(w);
    return out;
}

std::vector<QWidget*> NewWindows(const std::set<QWidget*>& before, const QWidget* main) {
    std::vector<QWidget*> out;
    for (QWidget* w : ShownWindows(main))
        if (!before.count(w)) out.push_back(w);
    return out;
}

// A button or menu item of the window found by name, clicked as the user does.
bool Click(QWidget& w, const char* name) {
    if (auto* b = w.findChild<QAbstractButton*>(name)) {
        if (!b->isVisible() || !b->isEnabled()) return false;
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, b->height() / 2));
    } else if (auto* a = w.findChild<QAction*>(name)) {
        if (!a->isEnabled()) return false;
        a->trigger();
    } else {
        return false;
    }
    QCoreApplication::processEvents();
    return true;
}

struct Row {
    const char* name;
    // The launcher's button (Meny_<index>), or -1 when the window is opened
    // by `command` (a menu item the user reaches, or one not shown).
    int button;
    const char* command;
    // A click in the window that opened (buttons by name); each one's
    // windows and messages are read too.
    std::vector<const char*> clicks;
    // Names the window shows that belong to no language.
    std::vector<std::string> names;
    // False while some of the window's texts have no language number yet
    // (they are shown in Swedish whatever the language): English is skipped.
    bool english = true;
};

std::ostream& operator<<(std::ostream& o, const Row& r) { return o << r.name; }

const Row kRows[] = {
    // Its "Generate the word file" opens the document window.
    {"ReportGenerator", 5, nullptr, {"MNUGenerate"}, {}},
    {"CommandWindow", 9, nullptr, {}, {}},
    {"DebugWindow", -1, "MNUHelp_debug", {}, {}},
    {"ProjectSearch", 1, nullptr, {}, {}},
    {"PersonAndSolarGains", 20, nullptr, {}, {}},
    {"HotWaterBen", 26, nullptr, {}, {}},
    // Without the simplified menu each row has its "Ändra"...
    {"ZoneLoads", 37, nullptr, {"MNU_UseSimpleMenu"}, {}},
    // ...which opens the heat-source editor of the cell; its own summer period
    // opens the summer and winter period window.
    {"ZoneSourceEditor", 37, nullptr, {"MNU_UseSimpleMenu", "Edit_0"}, {}},
    {"SummerPeriods", 37, nullptr, {"MNU_UseSimpleMenu", "Edit_0", "Options_5", "SummerDef"}, {}},
    {"HotWaterEnergy", 51, nullptr, {}, {}},
    {"ManualLoadSave", 4, nullptr, {}, {}},
    {"PrintDialog2", 49, nullptr, {}, {}},
    {"PrintResultTables", 6, nullptr, {}, {}},
    {"StandardPrint", 46, nullptr, {}, {}},
    {"AutoCalc", 10, nullptr, {}, {}},
    {"Batch", 0, nullptr, {}, {}},
    {"ParametricStudies", 23, nullptr, {}, {}},
    {"HeatingUnits", 25, nullptr, {}, {}},
    {"Scenario", 15, nullptr, {}, {}},
    {"FebyMiniEnergy", 17, nullptr, {}, {}},
    {"FebyZeroEnergy", 18, nullptr, {}, {}},
    {"FebyPassive", 19, nullptr, {}, {}},
    {"TotalSimple", 34, nullptr, {}, {}},
    {"HeatProductionDistribution", 39, nullptr, {}, {}},
    {"Names", 32, nullptr, {}, {}},
    {"RestoreBackup1", 11, nullptr, {}, {}},
    {"RestoreBackup2", 12, nullptr, {}, {}},
    {"RestoreBackup3", 13, nullptr, {}, {}},
    {"VariableTable", -1, "MNU_exportfil", {}, {}},
};

struct LauncherWindowLanguage : ::testing::TestWithParam<std::tuple<ShownLanguage, Row>>, test::DeveloperDesk {

    ShownLanguage language() const { return std::get<0>(GetParam()); }
    const Row& row() const { return std::get<1>(GetParam()); }

    void SetUp() override {
        const bool english = language() == ShownLanguage::English;
        start(language(), {}, [english](ProgramSettings& settings) {
            if (english) settings.SetDefinedLanguage("English");
        });
    }
    void TearDown() override {
        if (main)
            for (QWidget* w : ShownWindows(main.get())) w->close();
        QCoreApplication::processEvents();
    }

    // Every text of the windows that opened and of what was said since `from`.
    void read(const std::vector<QWidget*>& windows, std::size_t from, const std::string& where,
              std::vector<test::ShownText>& out) {
        for (QWidget* w : windows) {
            const std::string name =
                where + ":" + (w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName().toStdString());
            auto t = test::WindowTexts(*w, name);
            out.insert(out.end(), t.begin(), t.end());
        }
        auto s = test::SaidTexts(ui, from, where);
        out.insert(out.end(), s.begin(), s.end());
    }
};

TEST_P(LauncherWindowLanguage, ShowsNoWordOfTheOtherLanguage) {
    const Row& r = row();
    if (language() == ShownLanguage::English && !r.english) GTEST_SKIP() << r.name << ": texts without a language number";
    std::set<QWidget*> before = ShownWindows(main.get());
    const std::size_t said = ui.said().size();
    if (r.button >= 0) {
        QAction* item = main->item("MNU_TESTNEW");
        ASSERT_NE(item, nullptr);
        item->trigger();
        QDialog* launcher = main->programWindow("TestFunctionForm");
        ASSERT_NE(launcher, nullptr);
        before.insert(launcher);
        auto* b = launcher->findChild<QPushButton*>(QStringLiteral("Meny_%1").arg(r.button));
        ASSERT_NE(b, nullptr) << r.name;
        ASSERT_TRUE(b->isVisible()) << r.name;
        QTest::mouseClick(b, Qt::LeftButton);
    } else {
        main->runCommand(r.command);
    }
    QCoreApplication::processEvents();
    const std::vector<QWidget*> opened = NewWindows(before, main.get());
    std::vector<test::ShownText> shown;
    read(opened, said, r.name, shown);
    // Something came of the click: a window or a message.
    EXPECT_FALSE(shown.empty()) << r.name << " opened nothing and said nothing";

    // Each click is made in the windows opened so far.
    std::vector<QWidget*> windows = opened;
    for (const char* click : r.clicks) {
        std::set<QWidget*> now = ShownWindows(main.get());
        const std::size_t at = ui.said().size();
        bool clicked = false;
        for (QWidget* w : windows) clicked = clicked || Click(*w, click);
        EXPECT_TRUE(clicked) << r.name << ": no button " << click;
        const std::vector<QWidget*> more = NewWindows(now, main.get());
        read(more, at, std::string(r.name) + " " + click, shown);
        windows.insert(windows.end(), more.begin(), more.end());
    }
    std::vector<std::string> names = r.names;
    names.insert(names.end(), {"KD7", "FEBY", "BEN", "BBR"});
    // A folder list shows the machine's own folder names (the project
    // search's tree from the data folder up), which belong to no language.
    std::erase_if(shown, [](const test::ShownText& t) { return t.where.find("/Dir1 item") != std::string::npos; });
    EXPECT_EQ(test::ForeignTexts(shown, language(), names), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Windows, LauncherWindowLanguage,
                         ::testing::Combine(::testing::Values(ShownLanguage::English, ShownLanguage::Swedish),
                                            ::testing::ValuesIn(kRows)),
                         [](const auto& info) {
                             return std::string(std::get<1>(info.param).name) +
                                    (std::get<0>(info.param) == ShownLanguage::English ? "_English" : "_Swedish");
                         });

}  // namespace
}  // namespace kd7
