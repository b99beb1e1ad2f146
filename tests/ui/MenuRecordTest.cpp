// Every item of the main window's menus as the user meets it — caption,
// shown, enabled, check mark, tooltip — for a new project of each default
// set, in Swedish and in English. The record guards the menus against a
// change in how the commands are wired: it is compared line by line with
// tests/data/ui/menu-record.txt. KD7_RECORD_MENUS=1 writes the file anew
// (only when the menus are meant to change).
#include "platform/UserDialogs.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/mainwindow/MenuTree.h"

#include <QuietSession.h>
#include <TempDir.h>

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

const fs::path kRecord = fs::path(KD7_TEST_DATA_DIR) / "ui" / "menu-record.txt";
const fs::path kLanguageDir = fs::path(KD7_SOURCE_DIR) / "data" / "language";

std::string Line(const std::string& name, const QAction* a) {
    std::ostringstream o;
    o << name << " | " << a->text().toStdString() << " | " << (a->isVisible() ? "shown" : "hidden") << " | "
      << (a->isEnabled() ? "on" : "off") << " | "
      << (a->isCheckable() ? (a->isChecked() ? "checked" : "unchecked") : "-") << " | "
      << a->toolTip().toStdString();
    return o.str();
}

// The lines of one window state: the tree's order, the recent files in place.
std::vector<std::string> Record(const MainWindow& w) {
    std::vector<std::string> out;
    for (const MenuItemSpec& m : MenuTree()) {
        if (m.count > 0) {
            for (int i = 1; i <= m.count; ++i) {
                const std::string n = "MNUFile_last(" + std::to_string(i) + ")";
                if (const QAction* a = w.item(n)) out.push_back(Line(n, a));
            }
            continue;
        }
        const QAction* a = w.item(m.name);
        out.push_back(a ? Line(m.name, a) : std::string(m.name) + " | (none)");
    }
    return out;
}

std::vector<std::string> ReadLines(const fs::path& file) {
    std::vector<std::string> out;
    std::ifstream in(file);
    for (std::string s; std::getline(in, s);) out.push_back(s);
    return out;
}

TEST(MenuRecord, EveryItemOfEveryDefaultSetInBothLanguagesAsRecorded) {
    std::vector<std::string> now;
    for (const char* language : {"svenska.cod", "english.cod"}) {
        for (int kind : {KindStandard, KindOffice, KindDwelling, KindSchool}) {
            test::TempDir tmp;
            ScriptedUserDialogs ui;
            HeadlessOptions o = test::QuietOptions();
            o.dialogs = &ui;
            o.languageFile = language;
            o.workDir = tmp.path() / "work";
            o.userDataDir = tmp.path() / "data";
            auto session = MakeHeadlessSession(o);
            ASSERT_TRUE(test::NewCalculated(*session, kind)) << kind;
            ProgramSettings& settings = session->services().settings;
            LanguageTable texts(settings.Language());
            MainWindowServices s;
            s.session = session.get();
            s.settings = &settings;
            s.texts = &texts;
            s.dialogs = &ui;
            s.dataFolder = tmp.path() / "data";
            MainWindow w(s);
            w.ActivateProject(true);
            w.MDIForm_Activate();
            now.push_back(std::string("# ") + language + " set " + std::to_string(kind));
            for (std::string& l : Record(w)) now.push_back(std::move(l));
        }
    }
    if (const char* r = std::getenv("KD7_RECORD_MENUS"); r && std::string(r) == "1") {
        std::ofstream out(kRecord);
        for (const auto& l : now) out << l << "\n";
        GTEST_SKIP() << "recorded " << kRecord;
    }
    const std::vector<std::string> recorded = ReadLines(kRecord);
    ASSERT_FALSE(recorded.empty()) << kRecord;
    ASSERT_EQ(now.size(), recorded.size());
    int differences = 0;
    for (std::size_t i = 0; i < now.size(); ++i)
        if (now[i] != recorded[i] && ++differences <= 40)
            ADD_FAILURE() << "line " << i + 1 << "\n  now:      " << now[i] << "\n  recorded: " << recorded[i];
    EXPECT_EQ(differences, 0);
}

// A rule a room registers decides its item at every activation: the
// heat-part item is off while the heating system has no unit, saying why in
// the chosen language, and on again once a unit is there.
TEST(MenuRecord, ARoomsRuleTurnsItsItemOffWithTheReasonAndOnAgain) {
    for (const char* language : {"svenska.cod", "english.cod"}) {
        SCOPED_TRACE(language);
        test::TempDir tmp;
        ScriptedUserDialogs ui;
        HeadlessOptions o = test::QuietOptions();
        o.dialogs = &ui;
        o.languageFile = language;
        o.workDir = tmp.path() / "work";
        o.userDataDir = tmp.path() / "data";
        auto session = MakeHeadlessSession(o);
        ASSERT_TRUE(test::NewCalculated(*session, KindDwelling));
        LanguageTable texts(session->services().settings.Language());
        MainWindowServices s;
        s.session = session.get();
        s.settings = &session->services().settings;
        s.texts = &texts;
        s.dialogs = &ui;
        s.dataFolder = tmp.path() / "data";
        MainWindow w(s);
        QAction* part = w.item("MNU_HeatSystem_SavePart");
        ASSERT_NE(part, nullptr);
        auto& units = session->project().supply.EnergySupply.UnitNr;
        const auto kept = units;
        ASSERT_GT(kept, 0);
        units = 0;
        w.MDIForm_Activate();
        EXPECT_FALSE(part->isEnabled());
        const std::string why = texts.Strings(6283);
        ASSERT_FALSE(why.empty());
        EXPECT_EQ(part->toolTip().toStdString(), why);
        units = kept;
        w.MDIForm_Activate();
        EXPECT_TRUE(part->isEnabled());
        EXPECT_NE(part->toolTip().toStdString(), why);
    }
}

}  // namespace
}  // namespace kd7
