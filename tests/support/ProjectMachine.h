#pragma once
// A machine for the tests that read, write and calculate project files: a
// temporary folder with a registry, scripted dialogs, a fixed clock, the
// program's settings and the editing state beside the project.
#include "files/ProjectFile.h"
#include "model/envelope/EditingState.h"
#include "platform/Clock.h"
#include "platform/Registry.h"
#include "platform/UserDialogs.h"
#include "settings/ProgramSettings.h"
#include "settings/SettingsEnvironment.h"

#include <TempDir.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace kd7::test {

struct Machine {
    TempDir tmp;
    ScriptedUserDialogs ui;
    Registry registry{tmp.path() / "registry"};
    FixedClock clock{std::chrono::sys_days{std::chrono::year{2026} / 12 / 18}};
    std::unique_ptr<ProgramSettings> settings;
    EditingState editing;
    Machine() {
        std::filesystem::create_directories(tmp.path() / "program");
        SettingsEnvironment e;
        e.ui = &ui;
        e.registry = &registry;
        e.clock = &clock;
        e.programFile = tmp.path() / "program" / "kd7";
        e.programDir = tmp.path() / "program";
        e.currentDir = tmp.path();
        e.userDataDir = tmp.path();
        e.homeDir = tmp.path();
        settings = std::make_unique<ProgramSettings>(e);
        settings->DecimalSign = ",";
    }
    ProjectFileContext ctx(std::string path = "/home/u/hus.kd7") {
        return ProjectFileContext{*settings, ui, {}, nullptr, nullptr, std::move(path), &editing};
    }
};

}  // namespace kd7::test
