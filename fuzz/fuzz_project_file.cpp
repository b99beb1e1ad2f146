// The project-file reader must take any bytes without harm; a file it
// accepts must give the same bytes when its project is written and read again.
#include "files/ProjectFile.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/Registry.h"
#include "platform/UserDialogs.h"
#include "settings/ProgramSettings.h"
#include "settings/SettingsEnvironment.h"
#include "simulation/KD7module.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "kd7_fuzz_project_file";
    fs::create_directories(dir);
    kd7::ScriptedUserDialogs ui;
    kd7::Registry registry{dir / "registry"};
    kd7::FixedClock clock{std::chrono::sys_days{std::chrono::year{2026} / 12 / 18}};
    kd7::SettingsEnvironment e;
    e.ui = &ui;
    e.registry = &registry;
    e.clock = &clock;
    e.programDir = e.currentDir = e.userDataDir = e.homeDir = dir;
    kd7::ProgramSettings settings(e);
    kd7::ProjectFileContext ctx{settings, ui, {}, nullptr, nullptr, "/p.kd7"};
    kd7::KD7module project;
    try {
        kd7::ReadProjectBody(kd7::Bytes(data, data + size), project, ctx);
    } catch (const kd7::KD7Error&) {
        return 0;
    }
    const kd7::Bytes once = kd7::WriteProjectBody(project, ctx);
    kd7::KD7module again;
    kd7::ReadProjectBody(once, again, ctx);
    kd7::KD7module third;
    const kd7::Bytes twice = kd7::WriteProjectBody(again, ctx);
    kd7::ReadProjectBody(twice, third, ctx);
    if (kd7::WriteProjectBody(third, ctx) != twice) std::abort();
    return 0;
}
