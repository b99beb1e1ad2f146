#pragma once
// The desktop program as installed, in a folder of the test's own: its
// language files, heat plants, reference tables and climate files under `root`/program, the
// user's folders under `root`, and the desktop's services over them with the
// test's dialogs, registry, run context and first-start windows.
#include "platform/Registry.h"
#include "platform/UserDialogs.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/RunContext.h"
#include "ui/start/DesktopProgram.h"

#include <filesystem>
#include <string>
#include <vector>

namespace kd7::test {

inline DesktopServices InstalledProgramServices(const std::filesystem::path& root, UserDialogs& ui, Registry& registry,
                                                RunContext& run, StartupWindows& firstStart) {
    namespace fs = std::filesystem;
    const fs::path source = KD7_SOURCE_DIR;
    const fs::path prog = root / "program";
    fs::create_directories(prog / "Language");
    for (const char* f : {"english.cod", "svenska.cod"})
        fs::copy_file(source / "data" / "language" / f, prog / "Language" / f);
    fs::copy(source / "data" / "HeatPlants", prog / "HeatPlants");
    // The reference tables of window types and of people's activities.
    for (const char* d : {"Window_Descript", "People_Descript"}) fs::copy(source / "data" / d, prog / d);
    fs::create_directory_symlink(source / "data" / "climate", prog / "climate");
    fs::create_directories(root / "config");
    DesktopServices s;
    s.dialogs = &ui;
    s.registry = &registry;
    s.clock = &run.clock();
    s.run = &run;
    s.environment.programFile = prog / "kd7";
    s.environment.programDir = prog;
    s.environment.currentDir = root / "config";
    s.environment.userDataDir = root / "data";
    s.environment.homeDir = root;
    s.climateDir = source / "data" / "climate";
    s.tempDir = root / "work";
    s.printers = [] { return std::vector<std::string>{}; };
    s.calculations = 1;
    s.firstStart = &firstStart;
    return s;
}

}  // namespace kd7::test
