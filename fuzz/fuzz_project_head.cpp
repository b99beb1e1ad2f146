// The project search's head walk must take any bytes without harm, and must
// never write the part settings a head holds into the settings.
#include "files/ProjectFile.h"
#include "FuzzSettings.h"
#include "platform/Errors.h"

#include <array>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Process = kd7::fuzz::FuzzProcess<1>;
    static Process* const process = new Process("kd7_fuzz_project_head");
    const Process::Input input{*process};
    kd7::fuzz::FuzzSettings& f = process->f;
    kd7::ProjectFileContext ctx{f.settings, f.ui, {}, nullptr, nullptr, "/p.kd7"};
    ctx.quiet = true;
    std::array<std::int16_t, 6> before{};
    for (int i = 0; i <= 5; ++i) before[static_cast<std::size_t>(i)] = f.settings.Partdesk(i);
    try {
        (void)kd7::ReadProjectHead(kd7::Bytes(data, data + size), ctx);
    } catch (const kd7::KD7Error&) {
    }
    for (int i = 0; i <= 5; ++i)
        if (f.settings.Partdesk(i) != before[static_cast<std::size_t>(i)]) std::abort();
    return 0;
}
