// The desktop program with its own run context: the calculation of the new
// project of the start shows the calculation-in-progress window, whose bar
// reaches its end, and closes it when the run is done.
#include "platform/Registry.h"
#include "platform/UserDialogs.h"
#include "session/ProjectSession.h"
#include "settings/language/Language.h"
#include "ui/start/DesktopProgram.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/start/QtRunContext.h"
#include "ui/start/StartWindow.h"
#include "settings/ProgramSettings.h"

#include <ProgramFolder.h>
#include <TempDir.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

TEST(CalcShowDesktop, TheStartsCalculationShowsTheWindowToItsEnd) {
    test::TempDir tmp;
    ScriptedUserDialogs ui;
    Registry registry{tmp.path() / "registry"};
    ProgramSettings* settings = nullptr;
    QtRunContext run(nullptr, [&settings](int n) {
        return settings ? settings->Language().Strings(n) : "<" + std::to_string(n) + ">";
    });
    StartupWindows firstStart;
    DesktopServices s = test::InstalledProgramServices(tmp.path(), ui, registry, run, firstStart);
    auto program = std::make_unique<DesktopProgram>(s);
    program->start("");
    settings = &program->settings();
    StartWindow* start = program->startWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return start->item(StartOffice)->isEnabled(); }, 5000));
    QTest::mouseClick(start->item(StartOffice), Qt::LeftButton);
    MainWindow* main = program->mainWindow();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(program->session().project().results.ResultsCurrent);
    auto& dialogs = dynamic_cast<CalcShowDialogs&>(run.ui());
    EXPECT_GE(dialogs.seen().windows, 1);
    EXPECT_EQ(dialogs.seen().label, program->settings().Language().Strings(5298));
    EXPECT_EQ(dialogs.seen().fullest, CalcShow::kFull);
    // The window closes with the run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(CalcShowDialogs::shown(), nullptr);
    ui.scriptAnswer(AnswerNo);
    main->close();
}

}  // namespace
}  // namespace kd7
