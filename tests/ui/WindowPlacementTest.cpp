// Windows opened from the menus on a small laptop's screen (1,366 x 768):
// each goes over the main window, wholly on the screen and below its menu
// bar, never at the screen's top left over the menus.
#include <DesktopFixture.h>
#include <MenuItemWindow.h>
#include <TempDir.h>

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QProcessEnvironment>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>

namespace kd7 {
namespace {

struct OpenedFromTheMenus : test::DesktopOverSession {};

// Run by WindowPlacement below in a program of its own on a 1,366 x 768
// screen (the offscreen screen is otherwise 800 x 600), as the next one.
TEST_F(OpenedFromTheMenus, DISABLED_EachWindowOpensOverTheMainWindowBelowItsMenuBar) {
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->geometry().size(), QSize(1366, 768));
    const QRect avail = screen->availableGeometry();
    main->setGeometry(avail);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    QMenuBar* menus = main->menuBar();
    ASSERT_TRUE(menus->isVisible());
    const QRect bar(menus->mapToGlobal(QPoint(0, 0)), menus->size());
    // The overview last: while it is open the menus that edit the project are off.
    const std::pair<const char*, const char*> opened[] = {
        {"MNULoc_selinfo", "ClimateData"},       {"MNUEnergyDistribution", "EnergyDistribution"},
        {"MNUExportSetting", "ExportSettingsForm"}, {"MNUData_dim", "DimEffekt"},
        {"MNUFile_id0", "set_id"},               {"MNUBuilding_kon", "Bygg_kon"},
    };
    std::vector<QPoint> places;
    for (const auto& [item, name] : opened) {
        QDialog* w = test::FromMenuItem(*main, item, name);
        ASSERT_NE(w, nullptr) << name;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w)) << name;
        QTest::qWait(20);
        const QRect frame = w->frameGeometry();
        const std::string at = std::to_string(frame.x()) + "," + std::to_string(frame.y()) + " " +
                               std::to_string(frame.width()) + "x" + std::to_string(frame.height());
        EXPECT_TRUE(avail.contains(frame)) << name << " at " << at;
        // Every window that fits below the menu bar stays off it.
        if (frame.height() <= avail.bottom() - bar.bottom()) {
            EXPECT_FALSE(frame.intersects(bar)) << name << " at " << at;
        }
        EXPECT_NE(frame.topLeft(), avail.topLeft()) << name;
        places.push_back(frame.topLeft());
    }
    // Each further window a step on: none hides the one before under it exactly.
    for (std::size_t i = 1; i < places.size(); ++i) EXPECT_NE(places[i], places[i - 1]) << opened[i].second;
}

// Run by WindowPlacement below on a 1,366 x 768 screen: the result
// window's system view in the main window as it first opens (its stored
// size) and maximised: its tables, figure choices and chart side by side.
TEST_F(OpenedFromTheMenus, DISABLED_TheSystemViewsPartsLieSideBySide) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1366, 768));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "as opened");
        if (maximised) main->showMaximized();
        QTest::qWait(50);
        // Data > Result view > Heat generation.
        QAction* item = main->item("MNUDispPrimHeat");
        ASSERT_NE(item, nullptr);
        item->trigger();
        QTest::qWait(50);
        QWidget* res = main->findChild<QWidget*>("Res");
        ASSERT_NE(res, nullptr);
        const auto at = [res](const QWidget* w) { return QRect(w->mapTo(res, QPoint(0, 0)), w->size()); };
        auto* tables = res->findChild<QWidget*>("EnergySupplyInSiff");
        auto* options = res->findChild<QWidget*>("HeatProductionOptions");
        ASSERT_TRUE(tables && options && tables->isVisible() && options->isVisible());
        EXPECT_FALSE(at(tables).intersects(at(options)))
            << at(tables).right() << " " << at(options).left() << " in " << res->width();
        for (QRadioButton* r : options->findChildren<QRadioButton*>())
            EXPECT_GE(r->width(), r->sizeHint().width()) << r->text().toStdString();
    }
}

TEST(WindowPlacement, WindowsFromTheMenusOpenOverTheMainWindowOnASmallLaptopScreen) {
    const test::TempDir tmp;
    const std::string config = (tmp.path() / "screen.json").string();
    std::ofstream(config) << R"({"screens": [{"name": "Laptop", "x": 0, "y": 0, "width": 1366, "height": 768,)"
                          << R"( "logicalDpi": 96, "logicalBpp": 32, "dpr": 1}]})";
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", QString::fromStdString("offscreen:configfile=" + config));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QCoreApplication::applicationFilePath(),
            {"--gtest_also_run_disabled_tests",
             "--gtest_filter=OpenedFromTheMenus.DISABLED_*"});
    ASSERT_TRUE(p.waitForStarted(30000));
    // The program's own watchdog (the same time as this one's) ends a hang with its stacks.
    ASSERT_TRUE(p.waitForFinished(-1));
    const QString out = QString::fromLocal8Bit(p.readAll());
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << out.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains("[  PASSED  ] 2 tests")) << out.toStdString();
}

}  // namespace
}  // namespace kd7
