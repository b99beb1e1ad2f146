// The archive reader must take any bytes without harm; an archive it accepts
// must give the same bytes when its project is written and read again.
#include "files/ArchiveFile.h"
#include "FuzzSettings.h"
#include "platform/Errors.h"
#include "simulation/project/KD7module.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Made once (FuzzSettings.h): every input gets fresh settings and
    // default projects.
    using Process = kd7::fuzz::FuzzProcess<3>;
    static Process* const process = new Process("kd7_fuzz_archive_file");
    const Process::Input input{*process};
    kd7::fuzz::FuzzSettings& f = process->f;
    kd7::ProjectFileContext pctx{f.settings, f.ui, {}, nullptr, nullptr, "/p.mall"};
    kd7::ArchiveFileContext ctx{pctx, 1};
    kd7::KD7module& project = process->projects.Fresh(0);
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
    kd7::KD7module& again = process->projects.Fresh(1);
    kd7::ReadArchiveBody(once, again, ctx);
    loadSite(again);
    const kd7::Bytes twice = kd7::WriteArchiveBody(again, ctx);
    kd7::KD7module& third = process->projects.Fresh(2);
    kd7::ReadArchiveBody(twice, third, ctx);
    loadSite(third);
    if (kd7::WriteArchiveBody(third, ctx) != twice) std::abort();
    return 0;
}
