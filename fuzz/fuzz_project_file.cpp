// The project-file reader, through the opener's choice by stamp (the 1996
// reader, the body reader with its version gates), must take any bytes
// without harm; a file it accepts must give the same bytes when its project
// is written and read again.
#include "files/ProjectFile.h"
#include "files/ProjectOpen.h"
#include "FuzzSettings.h"
#include "platform/Errors.h"
#include "simulation/project/KD7module.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Made once (FuzzSettings.h): every input gets fresh settings and
    // default projects.
    using Process = kd7::fuzz::FuzzProcess<3>;
    static Process* const process = new Process("kd7_fuzz_project_file");
    const Process::Input input{*process};
    kd7::fuzz::FuzzSettings& f = process->f;
    kd7::ProjectFileContext ctx{f.settings, f.ui, {}, nullptr, nullptr, "/p.kd7"};
    kd7::KD7module& project = process->projects.Fresh(0);
    try {
        const auto read = kd7::Lp_ReadProjectFile(kd7::Bytes(data, data + size), "/p.kd7", project, ctx, 1, true);
        if (read.kind != kd7::ProjectFileRead::Read) return 0;
    } catch (const kd7::KD7Error&) {
        return 0;
    }
    const kd7::Bytes once = kd7::WriteProjectBody(project, ctx);
    kd7::KD7module& again = process->projects.Fresh(1);
    // A file that opened must open again once written: a record or late
    // section that took a value its own written copy refuses is a fault.
    try {
        kd7::ReadProjectBody(once, again, ctx);
    } catch (const kd7::KD7Error& e) {
        std::fprintf(stderr, "The file opened, its written copy is refused: %s\n", e.what());
        std::abort();
    }
    kd7::KD7module& third = process->projects.Fresh(2);
    const kd7::Bytes twice = kd7::WriteProjectBody(again, ctx);
    kd7::ReadProjectBody(twice, third, ctx);
    if (kd7::WriteProjectBody(third, ctx) != twice) std::abort();
    return 0;
}
