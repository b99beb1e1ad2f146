// The archive reader must take any bytes without harm; an archive it accepts
// must give the same bytes when its project is written and read again.
#include "files/ArchiveFile.h"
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
    const fs::path dir = fs::temp_directory_path() / "kd7_fuzz_archive_file";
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
    kd7::ProjectFileContext pctx{settings, ui, {}, nullptr, nullptr, "/p.mall"};
    kd7::ArchiveFileContext ctx{pctx, 1};
    kd7::KD7module project;
    try {
        if (kd7::ReadArchiveBody(kd7::Bytes(data, data + size), project, ctx).result != 0) return 0;
    } catch (const kd7::KD7Error&) {
        return 0;
    }
    // What opening does next: the climate of the site read is loaded.
    auto loadSite = [](kd7::KD7module& p) {
        p.climate.tables.MyClimate.SiteNr = p.climate.tables.Kl_SiteNr;
        p.climate.tables.MyClimate.mvarSiteName = p.climate.Ks_SiteText2;
    };
    loadSite(project);
    const kd7::Bytes once = kd7::WriteArchiveBody(project, ctx);
    kd7::KD7module again;
    kd7::ReadArchiveBody(once, again, ctx);
    loadSite(again);
    const kd7::Bytes twice = kd7::WriteArchiveBody(again, ctx);
    kd7::KD7module third;
    kd7::ReadArchiveBody(twice, third, ctx);
    loadSite(third);
    if (kd7::WriteArchiveBody(third, ctx) != twice) std::abort();
    return 0;
}
