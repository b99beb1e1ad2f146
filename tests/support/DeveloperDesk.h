#pragma once
// The desktop program offscreen with the developer setting on, as the
// launcher's tests reach it: a new calculated project in a quiet session in
// the given language, its dialogs scripted, the main window shown over it
// with a per-user folder of the test's own.
#include "platform/Registry.h"
#include "platform/UserDialogs.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include <LanguageWords.h>
#include <QuietSession.h>
#include <TempDir.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace kd7::test {

struct DeveloperDesk {
    TempDir tmp;
    ScriptedUserDialogs ui;
    std::unique_ptr<ProjectSession> session;
    std::unique_ptr<LanguageTable> texts;
    std::unique_ptr<MainWindow> main;

    // `dataDir` empty: the shipped data folder. `settle` sets what a test
    // needs of the settings before the main window is made.
    void start(ShownLanguage shown, const std::filesystem::path& dataDir = {},
               const std::function<void(ProgramSettings&)>& settle = {}) {
        HeadlessOptions o = QuietOptions();
        o.dialogs = &ui;
        o.languageFile = shown == ShownLanguage::English ? "english.cod" : "svenska.cod";
        o.workDir = tmp.path() / "work";
        if (!dataDir.empty()) o.dataDir = dataDir;
        session = MakeHeadlessSession(o);
        ASSERT_TRUE(NewCalculated(*session, 0));
        ProgramSettings& settings = session->services().settings;
        settings.Reg().SetRegLong(Register::HKEY_CURRENT_USER, Register::ProgramKey, "Developer", 1);
        if (settle) settle(settings);
        texts = std::make_unique<LanguageTable>(settings.Language());
        MainWindowServices w;
        w.session = session.get();
        w.settings = &settings;
        w.texts = texts.get();
        w.dialogs = &ui;
        w.dataFolder = tmp.path() / "data";
        main = std::make_unique<MainWindow>(w);
        main->show();
    }
};

}  // namespace kd7::test
