// The desktop program with its own run context: the calculation of the new
// project of the start shows the calculation-in-progress window, whose bar
// reaches its end, and closes it when the run is done. The run has the
// program's language from the start, as the program gives it, and what it
// shows and says is in that language (English here).
#include "platform/Registry.h"
#include "platform/UserDialogs.h"
#include "session/ProjectSession.h"
#include "settings/language/Language.h"
#include "ui/start/DesktopProgram.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/start/QtRunContext.h"
#include "ui/start/StartWindow.h"
#include "settings/ProgramSettings.h"

#include <LanguageWords.h>
#include <ProgramFolder.h>
#include <TempDir.h>
#include <WindowTexts.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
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
    // The run's texts come from the settings from the start, as the program has it.
    settings = &program->settings();
    program->start("");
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
    // A run handles no events, so its window is read as the program's run
    // context shows it for a run of its own.
    run.BeginRun();
    run.Progress(0, 1);
    std::vector<test::ShownText> shown;
    if (CalcShow* w = CalcShowDialogs::shown(); w && w->isVisible()) shown = test::WindowTexts(*w, "CALCSHOW");
    run.EndRun();
    // No Swedish and no text number in place of a text, in the window or in
    // what the start and the run said.
    ASSERT_FALSE(shown.empty());
    const auto said = test::SaidTexts(ui, 0, "said");
    shown.insert(shown.end(), said.begin(), said.end());
    EXPECT_EQ(test::ForeignTexts(shown, test::ShownLanguage::English), std::vector<std::string>{});
    const QRegularExpression placeholder("<\\d+>");
    for (const test::ShownText& t : shown)
        EXPECT_FALSE(QString::fromStdString(t.text).contains(placeholder)) << t.where << ": " << t.text;
    // The window closes with the run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(CalcShowDialogs::shown(), nullptr);
    ui.scriptAnswer(AnswerNo);
    main->close();
}

}  // namespace
}  // namespace kd7
