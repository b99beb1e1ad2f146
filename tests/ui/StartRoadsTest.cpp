// Every road into a project, as a new user takes it on the offscreen
// platform: each start-window item, a file on the command line, and File >
// New, Open and a recent project in the main window. Each ends with the
// project calculated and its result window on screen. Then saving: the
// extension, the title, the recent list and the next start's "latest saved".
#include "platform/AtomicFile.h"
#include "platform/Registry.h"
#include "platform/UserDialogs.h"
#include "results/gui/ResultWindow.h"
#include "results/gui/Welcome.h"
#include "output/ResultPresenter.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "settings/Register.h"
#include "settings/startup/StartChoices.h"
#include "simulation/project/RunContext.h"
#include "ui/start/DesktopProgram.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/mainwindow/MenuTree.h"
#include "ui/files/OptionForm.h"
#include "ui/program/RegistryCleanup.h"
#include "ui/start/StartWindow.h"

#include <MachineCalculator.h>
#include <ProgramFolder.h>
#include <EndedRun.h>
#include <TempDir.h>
#include <WindowTexts.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QSignalSpy>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <set>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

struct Roads : ::testing::Test {
    test::TempDir tmp;
    ScriptedUserDialogs ui;
    Registry registry{tmp.path() / "registry"};
    ScriptedRunContext run{std::chrono::sys_days{std::chrono::year{2026} / 12 / 18} + std::chrono::hours{9}};
    StartupWindows firstStart;
    DesktopServices services;
    std::unique_ptr<DesktopProgram> program;

    void SetUp() override {
        DesktopServices s = test::InstalledProgramServices(tmp.path(), ui, registry, run, firstStart);
        services = s;
    }

    // A start up to the start window's items.
    StartWindow* launch(const std::string& commandLine = "") {
        program = std::make_unique<DesktopProgram>(services);
        program->start(commandLine);
        if (!commandLine.empty()) return program->startWindow();
        StartWindow* start = program->startWindow();
        EXPECT_TRUE(QTest::qWaitFor([&] { return start->item(StartOffice)->isEnabled(); }, 5000));
        return start;
    }
    MainWindow* main() const { return program ? program->mainWindow() : nullptr; }
    // A new building of the start window's kind, the presentation chosen:
    // the main window over it.
    template <typename Kind>
    MainWindow* startNew(Kind kind) {
        StartWindow* start = launch();
        QTest::mouseClick(start->item(kind), Qt::LeftButton);
        choosePresentation();
        return main();
    }
    ProjectSession& session() { return program->session(); }
    void later() { run.fixedClock().advance(std::chrono::seconds(10)); }

    // The result of a calculation on screen: the result window shown, the
    // run's results current and its total figure written.
    void expectResultShown(const std::string& road) {
        SCOPED_TRACE(road);
        MainWindow* w = main();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(session().project().results.ResultsCurrent);
        ResultWindow* r = w->resultWindow();
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(r->isVisible());
        const QLabel* total = r->valueLabel(3, 2);
        ASSERT_NE(total, nullptr);
        EXPECT_FALSE(total->text().trimmed().isEmpty());
        // The start's reading steps are over.
        if (const auto* status = program->startWindow()->findChild<QLabel*>("WhatWeDo")) {
            EXPECT_TRUE(status->text().isEmpty()) << status->text().toStdString();
        }
    }

    // The presentation choice, when it is asked: the menus come back.
    void choosePresentation() {
        MainWindow* w = main();
        ASSERT_NE(w, nullptr);
        if (Welcome* welcome = w->welcomeWindow()) {
            EXPECT_FALSE(w->menu("MNUFile")->menuAction()->isEnabled());  // locked while it is up
            welcome->PresentationClick(0);
            QCoreApplication::processEvents();
        }
        EXPECT_TRUE(w->menu("MNUFile")->menuAction()->isEnabled());
    }

    // A saved office as "Hus.kd7", ended cleanly.
    fs::path savedOffice() {
        StartWindow* start = launch();
        QTest::mouseClick(start->item(StartOffice), Qt::LeftButton);
        choosePresentation();
        const fs::path file = tmp.path() / "Hus.kd7";
        ui.scriptText(file.string());
        main()->item("MNUFile_save")->trigger();
        EXPECT_TRUE(fs::exists(file));
        EXPECT_TRUE(main()->close());
        program.reset();
        return file;
    }

    void endWithoutAsking() {
        if (!main()) return;
        if (session().Changed()) ui.scriptAnswer(AnswerNo);
        EXPECT_TRUE(main()->close());
    }
};

TEST_F(Roads, EveryStartItemEndsWithTheResultOnScreen) {
    const fs::path hus = savedOffice();
    struct Road {
        const char* name;
        int item;
    };
    const Road roads[] = {{"office", StartOffice}, {"dwelling", StartDwelling}, {"school", StartSchool},
                          {"latest saved", StartLatest}, {"open project", StartOpen}};
    for (const Road& r : roads) {
        ui.clear();
        StartWindow* start = launch();
        if (r.item == StartOpen) ui.scriptText(hus.string());
        ASSERT_TRUE(start->item(r.item)->isEnabled()) << r.name;
        QTest::mouseClick(start->item(r.item), Qt::LeftButton);
        expectResultShown(r.name);
        choosePresentation();
        expectResultShown(r.name);
        if (r.item == StartLatest || r.item == StartOpen) {
            EXPECT_EQ(session().files().Ps_AktuelProjectFile, hus.string()) << r.name;
        }
        for (const std::string& said : ui.messages()) ADD_FAILURE() << r.name << ": " << said;
        endWithoutAsking();
        program.reset();
    }
}

TEST_F(Roads, CancellingOpenProjectLeavesTheStartMenuToChooseAgain) {
    const fs::path hus = savedOffice();
    ui.clear();
    StartWindow* start = launch();
    ui.scriptCancel();
    QTest::mouseClick(start->item(StartOpen), Qt::LeftButton);
    // No main window over an untitled project: the start menu is there again.
    EXPECT_EQ(main(), nullptr);
    EXPECT_TRUE(start->isVisible());
    EXPECT_TRUE(start->item(StartOpen)->isEnabled());
    // The second try opens the chosen file as the first would have.
    ui.scriptText(hus.string());
    QTest::mouseClick(start->item(StartOpen), Qt::LeftButton);
    expectResultShown("open after a cancel");
    EXPECT_EQ(session().files().Ps_AktuelProjectFile, hus.string());
    endWithoutAsking();
}

TEST_F(Roads, AFileOnTheCommandLineAndAnInterruptedProjectEndWithTheResultOnScreen) {
    const fs::path hus = savedOffice();
    launch("\"" + hus.string() + "\"");
    ASSERT_NE(main(), nullptr);
    EXPECT_EQ(session().files().Ps_AktuelProjectFile, hus.string());
    expectResultShown("command line");
    choosePresentation();
    // The program ends without its close: the run is interrupted.
    later();
    session().project().building.Bv_VOLYM += 100;
    session().SetChangeTime();
    session().Calculate("Volym");
    program.reset();
    // The next start is another process: as the marker of one that has ended.
    ASSERT_EQ(test::MarkRunsAsEnded(tmp.path()), 1);

    StartWindow* start = launch();
    ASSERT_TRUE(start->item(StartRestore)->isEnabled());
    QTest::mouseClick(start->item(StartRestore), Qt::LeftButton);
    expectResultShown("resume interrupted project");
    choosePresentation();
    endWithoutAsking();
}

// The days of keeping run copies, stored in the restore window, survive the
// program's end and act at its next start in the same home: with 3 days, a
// copy of 5 days ago goes and one of 2 days ago stays (the 1 day the
// program starts with would take both).
TEST_F(Roads, TheDaysToKeepRunCopiesSurviveTheEndAndActAtTheNextStart) {
    startNew(StartOffice);
    ASSERT_NE(main(), nullptr);
    auto openRestore = [&]() -> QDialog* {
        main()->item("MNUBackUp_Free")->trigger();
        return main()->programWindow("Restore_OldRuns_Form");
    };
    QDialog* w = openRestore();
    ASSERT_NE(w, nullptr);
    auto* days = w->findChild<QLineEdit*>("NumberOfDays_TextBox");
    ASSERT_NE(days, nullptr);
    EXPECT_EQ(days->text(), "1");
    days->clear();
    QTest::keyClicks(days, "3");
    QTest::mouseClick(w->findChild<QPushButton*>("NumberOfDays_CommandButton"), Qt::LeftButton);
    QTest::mouseClick(w->findChild<QPushButton*>("Cancel_CommandButton"), Qt::LeftButton);
    endWithoutAsking();
    program.reset();

    const fs::path folder = services.environment.userDataDir;
    const auto daysAgo = [&](int n) {
        return std::chrono::time_point_cast<fs::file_time_type::duration>(
            std::chrono::file_clock::from_sys(run.fixedClock().now() - std::chrono::days{n}));
    };
    const fs::path two = folder / "KD7_20261216-090000&Hus.kdb", five = folder / "KD7_20261213-090000&Hus.kdb";
    for (const auto& [copy, age] : {std::pair{two, 2}, std::pair{five, 5}}) {
        WriteFileAtomic(copy, std::string("copy"));
        fs::last_write_time(copy, daysAgo(age));
    }
    later();
    StartWindow* start = launch();
    EXPECT_TRUE(fs::exists(two));
    EXPECT_FALSE(fs::exists(five));
    QTest::mouseClick(start->item(StartOffice), Qt::LeftButton);
    choosePresentation();
    w = openRestore();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->findChild<QLineEdit*>("NumberOfDays_TextBox")->text(), "3");
    QTest::mouseClick(w->findChild<QPushButton*>("Cancel_CommandButton"), Qt::LeftButton);
    endWithoutAsking();
}

TEST_F(Roads, FileNewOpenAndRecentEndWithTheResultOnScreen) {
    const fs::path hus = savedOffice();
    StartWindow* start = launch();
    QTest::mouseClick(start->item(StartSchool), Qt::LeftButton);
    choosePresentation();
    struct Road {
        const char* name;
        const char* item;
    };
    const Road roads[] = {{"File > New", "MNUFile_new1"}, {"File > Open", "MNUFile_load"},
                          {"File > New project", "MNUFile_new2"}, {"File > recent project", "MNUFile_last(1)"}};
    for (const Road& r : roads) {
        later();
        // An unsaved standard building is asked about first.
        if (session().Changed()) ui.scriptAnswer(AnswerNo);
        if (std::string(r.item) == "MNUFile_load") ui.scriptText(hus.string());
        QAction* a = main()->item(r.item);
        ASSERT_NE(a, nullptr) << r.name;
        ASSERT_TRUE(a->isEnabled()) << r.name;
        if (std::string(r.item).rfind("MNUFile_last", 0) == 0) {
            main()->MDIForm_Activate();
            ASSERT_TRUE(a->isVisible()) << r.name;
        }
        a->trigger();
        expectResultShown(r.name);
    }
    EXPECT_EQ(session().files().Ps_AktuelProjectFile, hus.string());
    for (const std::string& said : ui.messages()) ADD_FAILURE() << said;
    endWithoutAsking();
}

// A project whose heating units cover too little: opening it (from the
// command line, and File > Open) tells so once, not once per run of the
// open; a recalculation after that tells it once again.
TEST_F(Roads, AnUndersizedProjectTellsOncePerActionThatItsHeatIsNotCovered) {
    const fs::path file = tmp.path() / "Undersized.kd7";
    {
        MainWindow* w = startNew(StartOffice);
        ASSERT_NE(w, nullptr);
        auto& set = session().project().supply.EnergySupply;
        while (set.UnitNr > 0) ASSERT_TRUE(set.Remove_SpecItem(set.UnitNr));
        set.NrOfUnits = set.UnitNr;
        session().SetChangeTime();
        ui.scriptText(file.string());
        w->item("MNUFile_save")->trigger();
        ASSERT_TRUE(fs::exists(file));
        if (session().Changed()) ui.scriptAnswer(AnswerNo);
        EXPECT_TRUE(w->close());
        program.reset();
    }
    const std::string told = run.Text(7478);
    ASSERT_FALSE(told.empty());
    const auto times = [&] {
        const auto& said = run.dialogs().messages();
        return std::count(said.begin(), said.end(), told);
    };
    run.dialogs().clear();
    launch("\"" + file.string() + "\"");
    ASSERT_NE(main(), nullptr);
    expectResultShown("command line");
    choosePresentation();
    EXPECT_EQ(times(), 1);
    ASSERT_GE(session().services().run.NoticeCount("UncoveredHeat"), 1);

    run.dialogs().clear();
    later();
    ui.scriptText(file.string());
    if (session().Changed()) ui.scriptAnswer(AnswerNo);
    main()->item("MNUFile_load")->trigger();
    expectResultShown("File > Open");
    EXPECT_EQ(times(), 1);

    run.dialogs().clear();
    later();
    session().Calculate("Recalc");
    EXPECT_EQ(times(), 1);
    endWithoutAsking();
}

// Undo right after the start's choice has no run before it of this project.
TEST_F(Roads, TheFirstUndoAfterAStartChoiceKeepsTheProject) {
    StartWindow* start = launch();
    QTest::mouseClick(start->item(StartOffice), Qt::LeftButton);
    choosePresentation();
    main()->MDIForm_Activate();
    const std::string name = session().files().Ps_AktuelProjectFile;
    EXPECT_FALSE(main()->item("MnuBackUp_1")->isVisible());
    // A change later: now the undo brings back the office as it was.
    const float volume = session().project().building.Bv_VOLYM;
    later();
    session().project().building.Bv_VOLYM = volume + 500;
    session().SetChangeTime();
    session().Calculate("Volym");
    main()->MDIForm_Activate();
    ASSERT_TRUE(main()->item("MnuBackUp_1")->isVisible());
    later();
    main()->item("MnuBackUp_1")->trigger();
    EXPECT_EQ(session().project().building.Bv_VOLYM, volume);
    EXPECT_EQ(session().files().Ps_AktuelProjectFile, name);
    EXPECT_TRUE(main()->windowTitle().contains(QString::fromStdString(name))) << main()->windowTitle().toStdString();
    endWithoutAsking();
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

TEST_F(Roads, ASavedProjectIsUnchangedFirstInTheRecentListAndTheNextStartsLatest) {
    StartWindow* start = launch();
    QTest::mouseClick(start->item(StartOffice), Qt::LeftButton);
    choosePresentation();
    const fs::path named = tmp.path() / "Kontoret";
    const fs::path file = tmp.path() / "Kontoret.kd7";
    ui.clear();
    ui.scriptText(named.string());
    main()->item("MNUFile_save")->trigger();
    ASSERT_TRUE(fs::is_regular_file(file));
    EXPECT_FALSE(fs::exists(named));
    EXPECT_FALSE(session().Changed());
    EXPECT_FALSE(main()->windowTitle().contains('*')) << main()->windowTitle().toStdString();
    EXPECT_TRUE(main()->windowTitle().contains("Kontoret")) << main()->windowTitle().toStdString();
    EXPECT_EQ(program->settings().ProjectFileMemory(1), file.string());
    QAction* recent = main()->item("MNUFile_last(1)");
    ASSERT_NE(recent, nullptr);
    EXPECT_TRUE(recent->isVisible());
    EXPECT_TRUE(recent->text().contains("Kontoret")) << recent->text().toStdString();
    // The recent-projects heading opens its editor.
    main()->item("LineBeforLastdesc")->trigger();
    QDialog* editor = main()->programWindow("LastFileEdit");
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    editor->reject();
    // A new project asks nothing about the saved one.
    later();
    main()->item("MNUFile_new1")->trigger();
    for (const auto& said : ui.said())
        EXPECT_NE(said.kind, "ask") << said.text;
    // Reopened from the list: the result window names the file.
    later();
    // The new office is unchanged: leaving it asks nothing either.
    EXPECT_FALSE(session().Changed());
    recent->trigger();
    EXPECT_EQ(session().files().Ps_AktuelProjectFile, file.string());
    expectResultShown("reopened");
    const auto* line = main()->resultWindow()->findChild<QLabel*>("Text1");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text().toStdString(), "Kontoret");
    EXPECT_TRUE(main()->close());
    program.reset();

    // The next start offers it as the latest saved, and opens it.
    start = launch();
    ASSERT_TRUE(start->item(StartLatest)->isEnabled());
    EXPECT_EQ(start->item(StartLatest)->toolTip().toStdString(), file.string());
    QTest::mouseClick(start->item(StartLatest), Qt::LeftButton);
    EXPECT_EQ(session().files().Ps_AktuelProjectFile, file.string());
    expectResultShown("latest saved");
    endWithoutAsking();
}

}  // namespace
}  // namespace kd7


namespace kd7 {
namespace {

// File > Settings > Program, the language page: the installed languages,
// and a choice that OK stores.
TEST_F(Roads, TheLanguagePageListsTheInstalledLanguagesAndStoresTheChoice) {
    StartWindow* start = launch();
    QTest::mouseClick(start->item(StartOffice), Qt::LeftButton);
    choosePresentation();
    main()->item("MNUFile_tools")->trigger();
    auto* options = qobject_cast<OptionForm*>(main()->programWindow("OptionForm"));
    ASSERT_NE(options, nullptr);
    auto* list = options->findChild<QListWidget*>("LanSelection");
    ASSERT_NE(list, nullptr);
    QStringList names;
    for (int i = 0; i < list->count(); ++i) names << list->item(i)->text().toLower();
    EXPECT_EQ(names, (QStringList{"english", "svenska"}));
    const QString other = program->settings().DefinedLanguage() == "svenska" ? "english" : "svenska";
    list->setCurrentRow(static_cast<int>(names.indexOf(other)));
    QPointer<ResultWindow> before = main()->resultWindow();
    QTest::mouseClick(options->findChild<QPushButton*>("ok"), Qt::LeftButton);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(QString::fromStdString(program->settings().DefinedLanguage()).toLower(), other);
    // The open result window speaks the chosen language at once, its window
    // menu too; one result window, in the old one's place.
    ResultWindow* r = main()->resultWindow();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(before.isNull());
    const auto& texts = program->settings().Language();
    EXPECT_EQ(r->windowTitle().toStdString(), texts.Strings(3232));
    EXPECT_EQ(r->findChild<QPushButton*>("ViewEnergyStapleSelect")->text().toStdString(), texts.Strings(10039));
    auto* sub = qobject_cast<QMdiSubWindow*>(r->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isVisible());
    EXPECT_EQ(main()->findChildren<QMdiSubWindow*>().size(), 1);
    QStringList menu;
    for (QAction* a : sub->systemMenu()->actions())
        if (!a->isSeparator()) menu << a->text();
    EXPECT_TRUE(menu.contains(QString::fromStdString(texts.Strings(15235)))) << menu.join('|').toStdString();
    EXPECT_TRUE(menu.contains(QString::fromStdString(texts.Strings(15229)))) << menu.join('|').toStdString();
    endWithoutAsking();
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

// The figures a table shows, row by row: the cells that hold a digit (the
// words around them are in the language shown).
QStringList FiguresOf(const QTableWidget& t) {
    QStringList out;
    for (int r = 0; r < t.rowCount(); ++r)
        for (int c = 0; c < t.columnCount(); ++c) {
            const QTableWidgetItem* i = t.item(r, c);
            const QString text = i ? i->text() : QString();
            if (std::any_of(text.begin(), text.end(), [](QChar ch) { return ch.isDigit(); }))
                out << QString("%1,%2 %3").arg(r).arg(c).arg(text);
        }
    return out;
}

// A switch of language with result windows open beside the result window:
// every window on screen speaks the chosen language at once, each in its
// place, showing what it showed before (the whole-building figures, the
// daytime months), its menu item still ticked.
TEST_F(Roads, ALanguageSwitchLeavesNoTextOfTheOldLanguageInAnyOpenWindow) {
    StartWindow* start = launch();
    QTest::mouseClick(start->item(StartOffice), Qt::LeftButton);
    choosePresentation();
    MainWindow* w = main();
    struct Open {
        const char* item;
        const char* window;
        const char* choice;  // a choice the user makes in it (its other one when it is made)
        const char* otherChoice;
        const char* table;   // what it shows
        QPoint place;        // where the user moved it
    };
    const Open opened[] = {{"MNUHelp_ShowResInSiff", "ResSiff", "dataval_1", "dataval_0", "Figures", {37, 41}},
                           {"mnuMonthValues", "MonthData", "DayPart_1", "DayPart_2", "EnergiInSiff", {83, 29}}};
    std::map<std::string, std::string> chosen;
    std::map<std::string, QStringList> shown;
    std::map<std::string, QPointer<QDialog>> before;
    for (const Open& o : opened) {
        SCOPED_TRACE(o.window);
        QAction* a = w->item(o.item);
        ASSERT_NE(a, nullptr);
        a->trigger();
        QCoreApplication::processEvents();
        QDialog* d = w->programWindow(o.window);
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(d->isVisible());
        auto* choice = d->findChild<QRadioButton*>(o.choice);
        ASSERT_NE(choice, nullptr);
        if (choice->isChecked()) choice = d->findChild<QRadioButton*>(o.otherChoice);
        ASSERT_NE(choice, nullptr);
        ASSERT_FALSE(choice->isChecked());
        chosen[o.window] = choice->objectName().toStdString();
        const QStringList first = FiguresOf(*d->findChild<QTableWidget*>(o.table));
        choice->click();
        shown[o.window] = FiguresOf(*d->findChild<QTableWidget*>(o.table));
        EXPECT_NE(shown[o.window].join('|').toStdString(), first.join('|').toStdString())
            << "the choice changes what the window shows";
        d->move(o.place);
        before[o.window] = d;
    }
    // An editor with a number typed into its table and not yet stored.
    w->item("MNUUM")->trigger();
    QCoreApplication::processEvents();
    QPointer<QDialog> um = w->programWindow("UM");
    ASSERT_NE(um, nullptr);
    QTableWidget* grid = nullptr;
    for (QTableWidget* t : um->findChildren<QTableWidget*>())
        if (!grid && t->rowCount() > 0 && t->columnCount() > 2) grid = t;
    ASSERT_NE(grid, nullptr);
    const QString gridName = grid->objectName();
    const QString umOpened = um->findChild<QLabel*>("Umres")->text();
    grid->setCurrentCell(0, 1);
    grid->editItem(grid->item(0, 1));
    QCoreApplication::processEvents();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "123");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_EQ(grid->item(0, 1)->text(), "123");
    const QString umTyped = um->findChild<QLabel*>("Umres")->text();
    EXPECT_NE(umTyped, umOpened) << "the typed number counts";
    // The workbook export, whose closing ticks its menu item.
    QAction* exportItem = w->item("MNUExportExcel");
    ASSERT_NE(exportItem, nullptr);
    exportItem->trigger();
    QCoreApplication::processEvents();
    const char* exportName = w->programWindow("CopyToExcelForm") ? "CopyToExcelForm" : "ConfirmCopyToExcelForm";
    ASSERT_NE(w->programWindow(exportName), nullptr);
    w->item("MNUFile_tools")->trigger();
    auto* options = qobject_cast<OptionForm*>(w->programWindow("OptionForm"));
    ASSERT_NE(options, nullptr);
    auto* list = options->findChild<QListWidget*>("LanSelection");
    ASSERT_NE(list, nullptr);
    const bool toSwedish = program->settings().DefinedLanguage() != "svenska";
    const QString other = toSwedish ? "svenska" : "english";
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().toLower() == other) list->setCurrentRow(i);
    QTest::mouseClick(options->findChild<QPushButton*>("ok"), Qt::LeftButton);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(QString::fromStdString(program->settings().DefinedLanguage()).toLower(), other);

    for (const Open& o : opened) {
        SCOPED_TRACE(o.window);
        QDialog* d = w->programWindow(o.window);
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(before[o.window].isNull()) << "built anew";
        EXPECT_TRUE(d->isVisible());
        // At the place the user gave it, as far as the window built in the
        // other language fits there: never partly off the screen.
        const QRect avail = d->screen()->availableGeometry();
        EXPECT_TRUE(avail.contains(d->frameGeometry()));
        if (avail.contains(QRect(o.place, d->frameGeometry().size()))) {
            EXPECT_EQ(d->pos(), o.place);
        } else {
            const QSize frame = d->frameGeometry().size();
            EXPECT_EQ(d->frameGeometry().topLeft(),
                      QPoint(std::clamp(o.place.x(), avail.left(), std::max(avail.left(), avail.right() + 1 - frame.width())),
                             std::clamp(o.place.y(), avail.top(), std::max(avail.top(), avail.bottom() + 1 - frame.height()))));
        }
        EXPECT_TRUE(d->findChild<QRadioButton*>(QString::fromStdString(chosen[o.window]))->isChecked());
        EXPECT_EQ(FiguresOf(*d->findChild<QTableWidget*>(o.table)).join('|').toStdString(),
                  shown[o.window].join('|').toStdString());
    }
    EXPECT_TRUE(w->item("MNUHelp_ShowResInSiff")->isChecked());
    EXPECT_TRUE(um.isNull()) << "the editor built anew";
    QDialog* umNow = w->programWindow("UM");
    ASSERT_NE(umNow, nullptr);
    auto* gridNow = umNow->findChild<QTableWidget*>(gridName);
    ASSERT_NE(gridNow, nullptr);
    ASSERT_GT(gridNow->rowCount(), 0);
    EXPECT_EQ(gridNow->item(0, 1)->text(), "123") << "the typed number is kept";
    EXPECT_EQ(umNow->findChild<QLabel*>("Umres")->text(), umTyped);
    QDialog* exportNow = w->programWindow(exportName);
    ASSERT_NE(exportNow, nullptr);
    // Its closing sets the tick to the quick-export choice it leaves.
    const bool quick = exportItem->isChecked();
    exportItem->setChecked(!quick);
    exportNow->reject();
    QCoreApplication::processEvents();
    EXPECT_EQ(exportItem->isChecked(), quick) << "the export built anew still ticks its item as it closes";
    // Every window on screen, the main window with its menus and the result
    // window in it among them.
    std::vector<test::ShownText> texts;
    int windows = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible() || qobject_cast<QMenu*>(top)) continue;
        ++windows;
        const std::string name = top->objectName().isEmpty() ? top->metaObject()->className() : top->objectName().toStdString();
        for (test::ShownText& t : test::WindowTexts(*top, name)) texts.push_back(std::move(t));
    }
    EXPECT_GE(windows, 3);
    // The project's own names, given as it was made: its name and its heating unit's.
    const std::vector<std::string> own = {"New office", "District heating", "Nytt kontor", "Fjärrvärme"};
    EXPECT_EQ(test::ForeignTexts(texts, toSwedish ? test::ShownLanguage::Swedish : test::ShownLanguage::English, own),
              std::vector<std::string>{});
    endWithoutAsking();
}

// Items a user found doing nothing: each opens its window or changes what
// it says.
TEST_F(Roads, TheExportNamesHelpBoxAndRestoreItemsDoWhatTheySay) {
    StartWindow* start = launch();
    QTest::mouseClick(start->item(StartOffice), Qt::LeftButton);
    choosePresentation();
    MainWindow* w = main();
    for (const char* name : {"MNUFileExportKurvs", "MNUbename"}) {
        QAction* a = w->item(name);
        ASSERT_NE(a, nullptr) << name;
        if (!a->isVisible()) continue;  // the export settings may hide it
        ASSERT_TRUE(a->isEnabled()) << name;
        a->trigger();
        QCoreApplication::processEvents();
        const char* window = std::string(name) == "MNUbename" ? "Benämningar" : "ExportFK12";
        QDialog* d = w->programWindow(window);
        ASSERT_NE(d, nullptr) << name;
        EXPECT_TRUE(d->isVisible()) << name;
        d->reject();
        QCoreApplication::processEvents();
    }
    // The help boxes: ticked and on at the start, a click turns them off.
    ResultPresenter& results = w->resultWindow()->presenter();
    struct Toggle {
        const char* item;
        bool ResultPresenter::*flag;
    };
    for (const Toggle& t : {Toggle{"MNUShowHelpTable", &ResultPresenter::showHelpTable},
                            Toggle{"MNUShowHelpGraph", &ResultPresenter::showHelpGraph}}) {
        QAction* a = w->item(t.item);
        ASSERT_TRUE(a->isChecked()) << t.item;
        EXPECT_TRUE(results.*t.flag) << t.item;
        a->trigger();
        EXPECT_FALSE(a->isChecked()) << t.item;
        EXPECT_FALSE(results.*t.flag) << t.item;
        a->trigger();
        EXPECT_TRUE(results.*t.flag) << t.item;
    }
    // "Restore menus and calculate": the menus an input window left off come back.
    w->DisableMainMenus();
    EXPECT_FALSE(w->menu("MNUFile")->menuAction()->isEnabled());
    w->item("MNU_emerge")->trigger();
    EXPECT_TRUE(w->menu("MNUFile")->menuAction()->isEnabled());
    EXPECT_TRUE(session().project().results.ResultsCurrent);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    endWithoutAsking();
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

// The internal items are the developers'; the registry window shows this
// program's own settings and only the earlier editions that left traces.
TEST_F(Roads, InternalItemsOnlyForDevelopersAndTheRegistryWindowShowsOurSettings) {
    for (const bool developer : {false, true}) {
        SCOPED_TRACE(developer ? "developer" : "user");
        registry.setDword(Hive::CurrentUser, Register::ProgramKey, "Developer", developer ? 1 : 0);
        StartWindow* start = launch();
        QTest::mouseClick(start->item(StartOffice), Qt::LeftButton);
        choosePresentation();
        main()->MDIForm_Activate();
        // An internal item whose routine is not built is not shown to anyone.
        const auto& missing = main()->missingItems();
        for (const char* n : {"MNUData_sun", "MNUData_sens", "MNU_TESTNEW"}) {
            const bool built = std::find(missing.begin(), missing.end(), n) == missing.end();
            EXPECT_EQ(main()->item(n)->isVisible(), developer && built) << n;
        }
        EXPECT_TRUE(std::find(missing.begin(), missing.end(), "MNUData_sun") == missing.end());
        // Not installed here: no manual item.
        EXPECT_FALSE(main()->item("MNUManual")->isVisible());
        if (!developer) {
            main()->item("mnu_ClearReg")->trigger();
            auto* w = qobject_cast<CleanReg*>(main()->programWindow("CleanReg"));
            ASSERT_NE(w, nullptr);
            ASSERT_NE(w->ProgramSettings, nullptr);
            EXPECT_EQ(w->ProgramSettings->text().toStdString(), SettingsPlace(registry, Register::ProgramKey));
            for (QCheckBox* row : w->Versiondata) EXPECT_TRUE(row->isHidden()) << row->text().toStdString();
            w->reject();
        }
        endWithoutAsking();
        program.reset();
    }
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

// What one click of a menu item did.
struct Observed {
    std::set<std::string> windows;  // object names and program-window names shown by it
    bool said = false;              // a message or question to the user
    bool acted = false;             // title, tick, result window or item states changed
};

// Every leaf of the main menu as a user reaches it (its menus shown and
// enabled), for each standard building, with and without "show all menus":
// an item that names a window opens that window (or says why not), a result
// view item shows the result window, and every other item changes what it
// says. A disabled item says why on its tooltip.
TEST_F(Roads, EveryReachableMenuItemOpensItsWindowOrChangesWhatItSays) {
    // These leave the project or the program; their roads are tested above.
    const std::set<std::string> elsewhere = {"MNUEdit_exit", "MNUFile_new1", "MNUFile_new2", "MNUFile_new3",
                                             "MNUFile_load", "MnuBackUp_1", "MNU_ShowAllMenu",
                                             // on the focused control (the edit-menu tests)
                                             "MNUEdit_copy", "MNUEdit_cut", "MNUEdit_paste", "MNUEdit_clear"};
    // Shown only with all menus: each the one road to its window or view.
    const char* const onlyWithAll[] = {"MNUBuilding_kon_sel_graf", "MNUView", "MNUDispEnergy", "MNUHelp_koll",
                                       "MNU_recalc", "MNU_INdoortemp", "MNU_ParamBuilding", "MNU_ParamUnits"};
    const auto tree = MenuTree();
    const std::set<std::string> questions = {"ask", "choose", "input", "file"};
    struct Set {
        const char* name;
        int item;
    };
    const Set sets[] = {{"office", StartOffice}, {"dwelling", StartDwelling}, {"school", StartSchool}};
    for (const Set& set : sets)
        for (const bool all : {false, true}) {
            SCOPED_TRACE(std::string(set.name) + (all ? ", all menus" : ""));
            ui.clear();
            StartWindow* start = launch();
            QTest::mouseClick(start->item(set.item), Qt::LeftButton);
            choosePresentation();
            MainWindow* w = main();
            ASSERT_NE(w, nullptr);
            if (all) {
                w->item("MNU_ShowAllMenu")->trigger();
                EXPECT_TRUE(w->item("MNU_ShowAllMenu")->isChecked());
            }
            w->MDIForm_Activate();
            auto reachable = [&](std::size_t i) {
                if (!w->item(tree[i].name)->isVisible()) return false;
                for (std::string p = MenuParentOf(i); !p.empty();) {
                    QMenu* m = w->menu(p);
                    if (!m || !m->menuAction()->isVisible() || !m->menuAction()->isEnabled()) return false;
                    const MenuItemSpec* spec = FindMenuItem(p);
                    const auto at = static_cast<std::size_t>(spec - tree.data());
                    p = MenuParentOf(at);
                }
                return true;
            };
            for (const char* n : onlyWithAll) {
                const auto at = static_cast<std::size_t>(FindMenuItem(n) - tree.data());
                EXPECT_EQ(reachable(at), all) << n << " shown " << w->item(n)->isVisible() << ", its menu shown "
                                              << w->item(MenuParentOf(at))->isVisible() << " enabled "
                                              << w->item(MenuParentOf(at))->isEnabled();
            }
            // Items a user found doing nothing: where they are shown, they work.
            for (const char* n : {"MNUDispEnergy", "MNUDispPower", "MNUDispPrimHeat", "MNUDispFast",
                                  "MNUBuilding_kon_sel_graf", "MNUView", "MNUHelp_koll", "MNU_recalc", "MNU_INdoortemp",
                                  "MNU_ParamBuilding", "MNU_ParamUnits", "MNUBatch_New",
                                  "MNUFileExportKurvs", "MNUShowHelpTable", "MNUShowHelpGraph", "MNUbename",
                                  "MNU_emerge", "LineBeforLastdesc", "MNUFile_tools"}) {
                const auto at = static_cast<std::size_t>(FindMenuItem(n) - tree.data());
                if (reachable(at)) { EXPECT_TRUE(w->item(n)->isEnabled()) << n; }
            }
            // Questions left unanswered by an item take no answer meant for another.
            int pending = 0;
            std::vector<std::string> problems;
            int clicked = 0;
            for (std::size_t i = 0; i < tree.size(); ++i) {
                const MenuItemSpec& m = tree[i];
                if (m.count > 0 || w->menu(m.name) || elsewhere.count(m.name) || !reachable(i)) continue;
                // An installed calculator is started beside the program with no
                // word; the tool items' tests have its start.
                if (std::string(m.name) == "MNUCalc" && test::CalculatorInstalled()) continue;
                QAction* a = w->item(m.name);
                if (!a->isEnabled()) {
                    if (a->toolTip().isEmpty()) problems.push_back(std::string(m.name) + ": disabled without a reason");
                    continue;
                }
                ++clicked;
                Observed o;
                std::set<QWidget*> before;
                for (QWidget* t : QApplication::topLevelWidgets())
                    if (t->isVisible()) before.insert(t);
                const std::size_t saidBefore = ui.said().size();
                const QString title = w->windowTitle();
                const bool ticked = a->isChecked();
                int refreshed = 0;
                QMetaObject::Connection spy;
                if (w->resultWindow())
                    spy = QObject::connect(w->resultWindow(), &ResultWindow::refreshed, [&] { ++refreshed; });
                const bool quick = w->resultWindow() && w->resultWindow()->quickChoiceShown();
                QTimer closer;
                closer.setInterval(20);
                QObject::connect(&closer, &QTimer::timeout, [&] {
                    if (QWidget* modal = QApplication::activeModalWidget()) {
                        o.windows.insert(modal->objectName().toStdString());
                        modal->close();
                    }
                });
                closer.start();
                ui.scriptCancel();  // a file or text question is cancelled
                ++pending;
                a->trigger();
                QCoreApplication::processEvents();
                closer.stop();
                if (*m.window && w->programWindow(m.window)) o.windows.insert(m.window);
                for (QWidget* t : QApplication::topLevelWidgets())
                    if (t->isVisible() && !before.count(t)) {
                        o.windows.insert(t->objectName().toStdString());
                        t->close();
                    }
                if (Welcome* welcome = w->welcomeWindow()) {
                    o.windows.insert("Welcome");
                    welcome->PresentationClick(0);
                }
                QCoreApplication::processEvents();
                o.said = ui.said().size() > saidBefore;
                for (std::size_t k = saidBefore; k < ui.said().size(); ++k)
                    if (questions.count(ui.said()[k].kind)) pending = std::max(0, pending - 1);
                o.acted = w->windowTitle() != title || a->isChecked() != ticked || refreshed > 0 ||
                          (w->resultWindow() && w->resultWindow()->quickChoiceShown() != quick);
                QObject::disconnect(spy);
                const std::string window = m.window;
                std::string saw;
                for (const std::string& s : o.windows) saw += " '" + s + "'";
                // The result text to a file: its road is the file question (cancelled here).
                bool askedForFile = false;
                for (std::size_t k = saidBefore; k < ui.said().size(); ++k) askedForFile |= ui.said()[k].kind == "file";
                if (window == "Res" && std::string(m.name) == "MNUFileExportResultat") {
                    if (!w->resultWindow() || !w->resultWindow()->isVisible() || !askedForFile)
                        problems.push_back(std::string(m.name) + ": the result window asked for no file");
                } else if (window == "Res") {
                    if (!w->resultWindow() || !w->resultWindow()->isVisible() || !(o.acted || !o.windows.empty()))
                        problems.push_back(std::string(m.name) + ": the result window shows no change");
                } else if (!window.empty()) {
                    // The regulation item opens the report of the edition in use.
                    // The horizon item opens the simple dialog for a simplified horizon.
                    // With sketch input (its item ticked) the constructions item brings up the sketch.
                    const QDialog* sketch = w->programWindow("Graph_Menu");
                    const bool sketchInput = w->item("MNUBuilding_kon_sel_graf")->isChecked();
                    const bool opened = window == "Bygg_kon" && sketchInput
                                            ? sketch && sketch->isVisible()
                                        : window == "BBRText29"
                                            ? std::any_of(o.windows.begin(), o.windows.end(),
                                                          [](const std::string& s) { return s.rfind("BBRText", 0) == 0; })
                                        : window == "HorizontalShading"
                                            ? o.windows.count(window) + o.windows.count("HorizontalShadingW1") > 0
                                            : o.windows.count(window) > 0;
                    if (!opened && !o.said)
                        problems.push_back(std::string(m.name) + ": expected window " + window + ", saw" + saw);
                } else if (o.windows.empty() && !o.said && !o.acted) {
                    problems.push_back(std::string(m.name) + ": did nothing");
                }
                ui.clear();
                if (a->isCheckable() && a->isChecked() != ticked) a->trigger();
                if (w->resultWindow() && w->resultWindow()->quickChoiceShown() != quick)
                    w->resultWindow()->setQuickChoiceShown(quick);
                // A window that locked the menus while open gives them back on close.
                if (!w->menu("MNUFile")->menuAction()->isEnabled()) {
                    problems.push_back(std::string(m.name) + ": left the menus disabled");
                    w->EnableMainMenus();
                }
                if (!w->isVisible()) w->show();
                w->MDIForm_Activate();
            }
            EXPECT_GT(clicked, 60);
            for (; pending > 0; --pending) ui.inputText("", "", "");
            std::string all_;
            for (const std::string& p : problems) all_ += "\n  " + p;
            EXPECT_TRUE(problems.empty()) << problems.size() << " items:" << all_;
            endWithoutAsking();
            program.reset();
        }
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

// The result views of the Data menu show what the result window's own
// buttons show; the quick-choice item hides and shows those buttons with its
// tick; arranging brings a closed result window back over the work area.
TEST_F(Roads, TheResultViewItemsShowTheirViews) {
    MainWindow* w = startNew(StartDwelling);
    ResultWindow* r = w->resultWindow();
    ASSERT_NE(r, nullptr);
    const struct {
        const char* item;
        const char* button;
        int view;
    } views[] = {{"MNUDispPower", "ViewPowerStapleSelect", 2},
                 {"MNUDispPrimHeat", "ViewSystemSelect", 6},
                 {"MNUDispEnergy", "ViewEnergyStapleSelect", 1}};
    for (const auto& v : views) {
        w->item(v.item)->trigger();
        EXPECT_EQ(r->presenter().View().Precentation_Mode_G, v.view) << v.item;
        r->findChild<QPushButton*>("ViewDurationSelect")->click();
        r->findChild<QPushButton*>(v.button)->click();
        EXPECT_EQ(r->presenter().View().Precentation_Mode_G, v.view) << v.button;
    }
    QAction* fast = w->item("MNUDispFast");
    ASSERT_TRUE(fast->isChecked());
    EXPECT_TRUE(r->quickChoiceShown());
    fast->trigger();
    EXPECT_FALSE(fast->isChecked());
    EXPECT_FALSE(r->quickChoiceShown());
    EXPECT_TRUE(r->findChild<QPushButton*>("ViewEnergyStapleSelect")->isHidden());
    w->MDIForm_Activate();
    EXPECT_FALSE(fast->isChecked());  // the tick stays the buttons' state
    fast->trigger();
    EXPECT_TRUE(fast->isChecked());
    EXPECT_TRUE(r->quickChoiceShown());

    r->parentWidget()->close();
    ASSERT_FALSE(r->isVisible());
    w->item("MNURes_res")->trigger();
    EXPECT_TRUE(r->isVisible());
    EXPECT_GE(r->parentWidget()->width(), 640);
    endWithoutAsking();
}

// File > Export > "Exportera resultat till fil" (shown with all menus) does
// what the result window's "to file" button does: the chosen .txt file holds
// kd7calc's summary of the last run; a cancelled choice writes nothing.
TEST_F(Roads, TheResultExportItemWritesTheResultWindowsText) {
    MainWindow* w = startNew(StartDwelling);
    ASSERT_NE(w, nullptr);
    w->item("MNU_ShowAllMenu")->trigger();
    w->MDIForm_Activate();
    QAction* a = w->item("MNUFileExportResultat");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isVisible());
    ASSERT_TRUE(a->isEnabled());
    const fs::path file = tmp.path() / "resultat.txt";
    ui.scriptCancel();
    a->trigger();
    EXPECT_FALSE(fs::exists(file));
    ui.scriptText(file.string());
    a->trigger();
    ResultWindow* r = w->resultWindow();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->isVisible());
    ASSERT_TRUE(fs::exists(file));
    const std::string text = r->presenter().SummaryFileText();
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(ReadFileText(file), text);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    endWithoutAsking();
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

// File > Settings > Program: "Energi och Effekt priser" closes the settings
// and opens the electricity tariff; its OK stores the typed price per kWh as
// a price per Wh and calculates again.
TEST_F(Roads, TheSettingsPricesButtonOpensTheTariffWindowWhoseOkStoresThePrices) {
    MainWindow* w = startNew(StartOffice);
    EXPECT_FLOAT_EQ(session().project().economy.ElTariff(1, 2), 0.174f / 1000);
    w->item("MNUFile_tools")->trigger();
    QPointer<OptionForm> options = qobject_cast<OptionForm*>(w->programWindow("OptionForm"));
    ASSERT_NE(options, nullptr);
    auto* prices = options->findChild<QPushButton*>("priser");
    ASSERT_NE(prices, nullptr);
    EXPECT_FALSE(prices->text().isEmpty());
    prices->click();
    QTRY_VERIFY(w->programWindow("energitaxa") != nullptr);
    QDialog* tariff = w->programWindow("energitaxa");
    EXPECT_TRUE(tariff->isVisible());
    EXPECT_TRUE(!options || !options->isVisible());
    auto* springDay = tariff->findChild<QLineEdit*>("dvalue_1");
    ASSERT_NE(springDay, nullptr);
    springDay->setText("0,5");
    later();
    tariff->findChild<QPushButton*>("ok")->click();
    EXPECT_FLOAT_EQ(session().project().economy.ElTariff(1, 2), 0.0005f);
    EXPECT_TRUE(session().project().results.ResultsCurrent);
    // Cancel keeps the prices.
    w->runCommand("energitaxa");
    tariff = w->programWindow("energitaxa");
    ASSERT_NE(tariff, nullptr);
    tariff->findChild<QLineEdit*>("dvalue_1")->setText("9");
    tariff->findChild<QPushButton*>("Command3D1")->click();
    EXPECT_FLOAT_EQ(session().project().economy.ElTariff(1, 2), 0.0005f);
    endWithoutAsking();
}

}  // namespace
}  // namespace kd7
