// The main window's small tool items as the user reaches them: "Beräkna en
// gång" runs the input once, the calculator item starts the desktop's
// calculator or says none is installed, the temperature-class table item
// writes KD7_deb.TXT, and Ctrl+Y's item deletes a row of the extra
// electricity window only while that window is the one worked in.
#include "model/loads/gui/ExtraEl.h"
#include "platform/AtomicFile.h"
#include "platform/Registry.h"
#include "platform/UserDialogs.h"
#include "platform/gui/DesktopCalculator.h"
#include "results/ResultatClass.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "settings/DebugBalanceFile.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

#include <DesktopFixture.h>
#include <TempDir.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

// PATH for the length of a test, put back after it.
class ScopedPath {
public:
    explicit ScopedPath(const std::string& path) {
        if (const char* old = std::getenv("PATH")) old_ = old;
        setenv("PATH", path.c_str(), 1);
    }
    ~ScopedPath() {
        if (old_) setenv("PATH", old_->c_str(), 1);
        else unsetenv("PATH");
    }
    ScopedPath(const ScopedPath&) = delete;
    ScopedPath& operator=(const ScopedPath&) = delete;

private:
    std::optional<std::string> old_;
};

void Executable(const fs::path& file, const std::string& script) {
    std::ofstream(file) << script;
    fs::permissions(file, fs::perms::owner_all);
}

struct ToolItemsMenu : test::DwellingDesktop {};

TEST_F(ToolItemsMenu, RunOnceCalculatesTheInputAsItStands) {
    KD7module& p = session->project();
    p.loads.Bv_Antal_ExtraEl = 0;
    session->Calculate("start");
    const double before = p.results.YearResultSet.ExtraEl()->Ene(0);
    // A 2 kW user for 4000 h a year, put in without a run: 8 MWh by hand.
    p.loads.Bv_Antal_ExtraEl = 1;
    ExtraElRecord& r = p.loads.Bv_ExtraEl(0);
    r.Beskriv = "Fan";
    r.Antal = 1;
    r.Drifttid = 4000;
    r.Effekt = 2;
    EXPECT_DOUBLE_EQ(p.results.YearResultSet.ExtraEl()->Ene(0), before);
    QAction* item = window->item("lo");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "Beräkna en gång");
    item->trigger();
    const double added = (p.results.YearResultSet.ExtraEl()->Ene(0) - before) * p.building.Bv_Totalyta;
    EXPECT_NEAR(added, 8e6, 8e3);
    EXPECT_EQ(p.loads.Bv_ExtraEl(0).Effekt, 2);  // the input as it was
}

TEST_F(ToolItemsMenu, CalculatorIsTheFirstOfTheListFoundOrAMessage) {
    test::TempDir bin;
    // Only plain names are looked for, in the list's order and the path's.
    fs::create_directories(bin.path() / "a");
    fs::create_directories(bin.path() / "b");
    Executable(bin.path() / "b" / "kcalc", "#!/bin/sh\n");
    Executable(bin.path() / "a" / "xcalc", "#!/bin/sh\n");
    const std::string path = (bin.path() / "a").string() + ":" + (bin.path() / "b").string();
    EXPECT_EQ(FindDesktopCalculator(DesktopCalculators(), path), (bin.path() / "b" / "kcalc").string());
    EXPECT_EQ(FindDesktopCalculator({"xcalc", "kcalc"}, path), (bin.path() / "a" / "xcalc").string());
    EXPECT_EQ(FindDesktopCalculator({"../b/kcalc", "gnome-calculator"}, path), "");
    EXPECT_EQ(FindDesktopCalculator(DesktopCalculators(), ""), "");

    // Started beside the program: the item returns before the calculator ends.
    const fs::path mark = bin.path() / "started";
    Executable(bin.path() / "b" / "kcalc", "#!/bin/sh\necho started > '" + mark.string() + "'\n/bin/sleep 2\n");
    {
        ScopedPath onlyOurs(path);
        ui.clear();
        QElapsedTimer clock;
        clock.start();
        window->item("MNUCalc")->trigger();
        EXPECT_LT(clock.elapsed(), 1500);
        EXPECT_TRUE(ui.said().empty());
        for (int i = 0; i < 100 && !fs::exists(mark); ++i) QTest::qWait(20);
        EXPECT_TRUE(fs::exists(mark));
    }
    // None installed: the user is told so, in the language.
    {
        test::TempDir empty;
        ScopedPath none(empty.path().string());
        ui.clear();
        window->item("MNUCalc")->trigger();
        EXPECT_TRUE(ui.saidContaining("Ingen miniräknare är installerad")) << testing::PrintToString(ui.messages());
    }
}

// The table's text by hand: the class / 2 with its half, a tab, the last
// digit of each column and a blank after every tenth.
TEST(ClassTableText, RulersAndOneLinePerInnerClass) {
    auto table = std::make_unique<ClassByteTable>();
    for (int col = 0; col <= 228; ++col) (*table)(-3 + 100, col) = static_cast<std::uint8_t>(col + 20);
    (*table)(4 + 100, 0) = 7;
    const std::string text = ClassTableText(*table, -4, 5, "A", "B", ',');
    std::string ones;
    for (int k = 0; k < 14; ++k) ones += k ? " 1234567890" : "1234567890";
    std::string minus3 = "-1,5 \t";
    for (int col = 1; col <= 124; ++col) {
        minus3 += static_cast<char>('0' + (col - 1 + 20) % 10);
        if (col % 10 == 0) minus3 += ' ';
    }
    EXPECT_EQ(text.substr(0, text.find("\r\n-1,5")),
              "A\t    00         10         20         30         40         50         60         70         80"
              "         90        100         110       120        130\r\nB\t" +
                  ones);
    EXPECT_NE(text.find("\r\n" + minus3 + "\r\n"), std::string::npos) << text;
    const std::string zeros = "0000000000 0000000000 0000000000 0000000000 0000000000 0000000000 0000000000 "
                              "0000000000 0000000000 0000000000 0000000000 0000000000 0000";
    EXPECT_NE(text.find("\r\n 0 \t" + zeros + "\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n 2 \t7" + zeros.substr(1) + "\r\n"), std::string::npos);
    // From one above the lowest class to one below the highest.
    EXPECT_EQ(text.find("\r\n-2 \t"), std::string::npos);
    EXPECT_EQ(text.find("\r\n 2,5 \t"), std::string::npos);
    EXPECT_NE(text.find("\r\n 2 \t"), std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2 + 8);
}

TEST_F(ToolItemsMenu, ClassTableItemWritesTheRunsClasses) {
    // A developer's item: shown with the developer setting only.
    window->MDIForm_Activate();
    EXPECT_FALSE(window->item("MNU_ex")->isVisible());
    session->services().settings.Reg().SetRegLong(Register::HKEY_CURRENT_USER, Register::ProgramKey, "Developer",
                                                  1);
    window->MDIForm_Activate();
    EXPECT_TRUE(window->item("MNU_ex")->isVisible());

    const fs::path file = tmp.path() / "data" / "KD7_deb.TXT";
    fs::create_directories(file.parent_path());
    WriteFileAtomic(file, "old");
    window->item("MNU_ex")->trigger();
    const std::string text = ReadFileText(file);
    const KD7module& p = session->project();
    const int low = p.run.Kl_FtempMin(0), high = p.run.Kl_FtempMax(0);
    ASSERT_LT(low + 1, high - 1);
    EXPECT_EQ(text.rfind(texts->Strings(184) + "\t    00         10", 0), 0u) << text.substr(0, 200);
    EXPECT_NE(text.find("\r\n" + texts->Strings(185) + "\t1234567890 1234567890"), std::string::npos);
    // One line a class, the run's range less its two ends.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2 + (high - 1) - (low + 1) + 1);
    const int c = low + 1;
    std::string number = c < 0 ? "-" : " ";
    number += std::to_string(std::abs(c) / 2) + (c % 2 ? std::string(1, session->services().settings.DecimalSign[0]) + "5" : "");
    EXPECT_NE(text.find("\r\n" + number + " \t0000000000 0000000000 "), std::string::npos) << text.substr(0, 600);
    EXPECT_FALSE(session->Changed());
}

TEST_F(ToolItemsMenu, DeleteRowActsOnlyInTheExtraElectricityWindow) {
    KD7module& p = session->project();
    p.loads.Bv_Antal_ExtraEl = 0;
    window->item("MNU_Extrael")->trigger();
    auto* w = qobject_cast<ExtraEl*>(window->programWindow("ExtraEl"));
    ASSERT_NE(w, nullptr);
    auto* first = w->findChild<QLineEdit*>("Text1_0");
    QTest::keyClicks(first, "Fan");
    auto* second = w->findChild<QLineEdit*>("Text1_1");
    QTest::keyClicks(second, "Pump");
    ASSERT_EQ(w->editor().count(), 2);
    QTest::mouseClick(first, Qt::LeftButton);
    ASSERT_EQ(w->current(), 0);
    QAction* item = window->item("MNUEdit_delete");
    EXPECT_EQ(item->shortcut(), QKeySequence("Ctrl+Y"));
    EXPECT_FALSE(item->isVisible());

    // Another window in front: nothing.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    item->trigger();
    EXPECT_EQ(w->editor().count(), 2);

    // The extra electricity window in front: its chosen row goes.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    item->trigger();
    ASSERT_EQ(w->editor().count(), 1);
    EXPECT_EQ(w->editor().rows()[0].Beskriv, "Pump");
    // Nothing chosen now: nothing more.
    item->trigger();
    EXPECT_EQ(w->editor().count(), 1);
    EXPECT_EQ(p.loads.Bv_Antal_ExtraEl, 0);  // the project only at OK
}

// The Edit menu is hidden, so its item is no road for the user: the key is.
// Ctrl+Y typed in the extra electricity window deletes its chosen row; typed
// in another window it does nothing there.
TEST_F(ToolItemsMenu, CtrlYTypedInTheExtraElectricityWindowDeletesItsChosenRow) {
    session->project().loads.Bv_Antal_ExtraEl = 0;
    window->item("MNU_Extrael")->trigger();
    auto* w = qobject_cast<ExtraEl*>(window->programWindow("ExtraEl"));
    ASSERT_NE(w, nullptr);
    auto* first = w->findChild<QLineEdit*>("Text1_0");
    auto* second = w->findChild<QLineEdit*>("Text1_1");
    auto* third = w->findChild<QLineEdit*>("Text1_2");
    ASSERT_TRUE(first && second && third);
    QTest::keyClicks(first, "Fan");
    QTest::keyClicks(second, "Pump");
    QTest::keyClicks(third, "Lift");
    ASSERT_EQ(w->editor().count(), 3);

    // Another window in front: the key does nothing to these rows.
    {
        QLineEdit other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        QTest::keyClick(&other, Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(w->editor().count(), 3);
    }

    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QTest::mouseClick(second, Qt::LeftButton);
    ASSERT_EQ(w->current(), 1);
    QTest::keyClick(second, Qt::Key_Y, Qt::ControlModifier);
    ASSERT_EQ(w->editor().count(), 2);
    EXPECT_EQ(w->editor().rows()[0].Beskriv, "Fan");
    EXPECT_EQ(w->editor().rows()[1].Beskriv, "Lift");
}

}  // namespace
}  // namespace kd7
