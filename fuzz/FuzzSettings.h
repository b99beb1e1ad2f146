#pragma once
// Program settings in a folder of their own for the targets that read
// project files. A fresh set per input: reading a project writes the
// settings' schedule group, so inputs must not see each other's.
#include "platform/Clock.h"
#include "platform/Registry.h"
#include "platform/UserDialogs.h"
#include "settings/ProgramSettings.h"
#include "settings/SettingsEnvironment.h"

#include <chrono>
#include <filesystem>

namespace kd7::fuzz {

struct FuzzSettings {
    explicit FuzzSettings(const char* folderName)
        : dir(std::filesystem::temp_directory_path() / folderName),
          registry((std::filesystem::create_directories(dir), dir / "registry")),
          clock(std::chrono::sys_days{std::chrono::year{2026} / 12 / 18}),
          settings(Environment(*this)) {}

    std::filesystem::path dir;
    ScriptedUserDialogs ui;
    Registry registry;
    FixedClock clock;
    ProgramSettings settings;

private:
    static SettingsEnvironment Environment(FuzzSettings& s) {
        SettingsEnvironment e;
        e.ui = &s.ui;
        e.registry = &s.registry;
        e.clock = &s.clock;
        e.programDir = e.currentDir = e.userDataDir = e.homeDir = s.dir;
        return e;
    }
};

}  // namespace kd7::fuzz
