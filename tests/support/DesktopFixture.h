#pragma once
// The desktop program offscreen as the window tests reach it: a new
// calculated project in a quiet session whose dialogs are scripted, the
// main window over it with the program settings and texts and a per-user
// folder of the test's own. `DesktopOverSession`: the standard set (or the
// kind a derived fixture names), the window shown, the construction
// overview from its menu item; `DesktopWithParam<P>`: the same for a
// parameterised test, its constructor naming what the case varies;
// `DwellingDesktop`: the dwelling, the Swedish
// texts, the window's own questions scripted too, its program windows from
// their menu items or from the developer window.
#include "model/envelope/gui/constructions/Bygg_kon.h"
#include "platform/UserDialogs.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include <FixitWatch.h>
#include <QuietSession.h>
#include <TempDir.h>

#include <QAction>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace kd7::test {

struct DesktopOverSession : ::testing::Test {
    TempDir tmp;
    ScriptedUserDialogs ui;
    // The temperature-conflict box of the climate-control dialog is
    // answered with its first repair, as the scripted dialogs answer a
    // choice; a test that asks for other answers queues them here.
    FixitWatch fixit;
    std::unique_ptr<ProjectSession> session;
    std::unique_ptr<LanguageTable> texts;
    std::unique_ptr<MainWindow> main;
    // What the window was made with.
    MainWindowServices services;
    // The main window's own questions and messages go to the scripted
    // dialogs too (a derived fixture sets it in its constructor).
    bool mainWindowDialogs = false;
    // What the desktop's document opener is asked to open (a derived
    // fixture sets it in its constructor); none opens nothing.
    std::function<bool(const std::string&)> openWithDesktop;
    // The language file of the run (a derived fixture sets it in its constructor).
    std::string languageFile = "english.cod";
    // The building kind of the new project (likewise).
    int kind = 0;
    // The built-in site of the new project (likewise; 3 Stockholm).
    int site = 3;
    // Where the session's questions go (and the window's, with
    // mainWindowDialogs): the scripted dialogs unless a derived fixture
    // puts its own in front of them.
    UserDialogs* dialogs = nullptr;
    // The window gets the session's settings and texts of their language;
    // without, it finds its own.
    bool windowSettings = true;
    // The window shown once made.
    bool showMain = true;

    // What a derived fixture changes before the project is made, and
    // before the window is made over it.
    virtual void BeforeProject() {}
    virtual void BeforeWindow() {}

    void SetUp() override {
        UserDialogs* asked = dialogs ? dialogs : &ui;
        HeadlessOptions o = QuietOptions(site);
        o.dialogs = asked;
        o.workDir = tmp.path() / "work";
        o.languageFile = languageFile;
        session = MakeHeadlessSession(o);
        BeforeProject();
        ASSERT_TRUE(NewCalculated(*session, kind));
        BeforeWindow();
        if (HasFatalFailure()) return;
        MainWindowServices s;
        s.session = session.get();
        if (windowSettings) {
            s.settings = &session->services().settings;
            texts = std::make_unique<LanguageTable>(session->services().settings.Language());
            s.texts = texts.get();
        }
        // The per-user folder of the run, never the user's own.
        s.dataFolder = tmp.path() / "data";
        if (mainWindowDialogs) s.dialogs = asked;
        s.openWithDesktop = openWithDesktop;
        services = s;
        main = std::make_unique<MainWindow>(s);
        if (showMain) main->show();
    }
    // The construction overview from "Byggnadskonstruktion".
    Bygg_kon* overview() {
        QAction* a = main->item("MNUBuilding_kon");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        a->setEnabled(true);
        a->trigger();
        return qobject_cast<Bygg_kon*>(main->programWindow("Bygg_kon"));
    }
    // The program window `name` of type W from the menu item, shown.
    template <typename W>
    W* fromMenu(const char* item, const char* name) {
        QAction* a = main->item(item);
        EXPECT_NE(a, nullptr) << item;
        if (a) a->trigger();
        auto* w = a ? qobject_cast<W*>(main->programWindow(name)) : nullptr;
        EXPECT_TRUE(w && w->isVisible()) << name;
        return w;
    }
};

// The desktop for a parameterised test: gtest hands the case over before the
// fixture is made, so a derived constructor sets the options from GetParam().
template <typename P>
struct DesktopWithParam : DesktopOverSession, ::testing::WithParamInterface<P> {};

// The desktop program over a new calculated dwelling with the Swedish
// texts, every question and message scripted, the main window not shown
// (the menu tests reach their windows through its items).
struct DwellingDesktop : ::testing::Test {
    TempDir tmp;
    ScriptedUserDialogs ui;
    // The temperature-conflict box of the climate-control dialog is
    // answered with its first repair, as the scripted dialogs answer a
    // choice; a test that asks for other answers queues them here.
    FixitWatch fixit;
    std::unique_ptr<ProjectSession> session;
    std::unique_ptr<LanguageTable> texts;
    std::unique_ptr<MainWindow> window;
    // The settings' decimal sign becomes "." (set in a derived SetUp before this one runs).
    bool decimalPoint = false;
    // The language's file (a derived fixture may choose another before this SetUp runs).
    std::string languageFile = "svenska.cod";

    void SetUp() override {
        HeadlessOptions o = QuietOptions();
        o.dialogs = &ui;
        o.languageFile = languageFile;
        session = MakeHeadlessSession(o);
        ASSERT_TRUE(NewCalculated(*session, KindDwelling));
        ProgramSettings& settings = session->services().settings;
        if (languageFile == "english.cod") settings.SetDefinedLanguage("English");
        if (decimalPoint) settings.DecimalSign = ".";
        texts = std::make_unique<LanguageTable>(settings.Language());
        MainWindowServices s;
        s.session = session.get();
        s.settings = &settings;
        s.texts = texts.get();
        s.dialogs = &ui;
        s.dataFolder = tmp.path() / "data";
        window = std::make_unique<MainWindow>(s);
    }
    // The program window `name` of type W from the menu item, shown.
    template <typename W>
    W* fromMenu(const char* item, const char* name) {
        QAction* a = window->item(item);
        EXPECT_NE(a, nullptr) << item;
        if (a) a->trigger();
        auto* w = a ? qobject_cast<W*>(window->programWindow(name)) : nullptr;
        EXPECT_TRUE(w && w->isVisible()) << name;
        return w;
    }
    // The program window `name` behind the developer window's button, shown
    // (the developer window from its item in the help menu).
    QDialog* fromDeveloperWindow(const char* button, const char* name) {
        QDialog* d = fromMenu<QDialog>("MNUHelp_debug", "debugg");
        auto* b = d ? d->findChild<QPushButton*>(button) : nullptr;
        EXPECT_NE(b, nullptr) << button;
        if (!b) return nullptr;
        QTest::mouseClick(b, Qt::LeftButton);
        QDialog* w = window->programWindow(name);
        EXPECT_TRUE(w && w->isVisible()) << name;
        return w;
    }
};

}  // namespace kd7::test
