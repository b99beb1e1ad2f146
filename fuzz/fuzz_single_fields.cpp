// One numeric field of a valid project or a valid climate file changed, then
// the project calculated as kd7calc calculates it. The input: first byte
// even, the project's body (an office made by the program), odd, the
// Stockholm climate file's tables; bit 1 of it, a 16-bit field, else a
// 32-bit one (a Single, or a Long's); four bytes, the field's byte
// position (taken modulo the file's length); four bytes, the new value.
// The oracle: the changed file is refused with a message, or its results
// pass the run's invariants (checked again here, and by the summary, whose
// JSON must then be written without a figure that is no number): never a
// run whose results are current and break them.
#include "base/JsonNumber.h"
#include "climate/ClimateFile.h"
#include "files/ProjectFile.h"
#include "output/CalculationSummary.h"
#include "platform/BinaryIO.h"
#include "platform/Errors.h"
#include "platform/AtomicFile.h"
#include "session/HeadlessSession.h"
#include "simulation/driver/RunInvariants.h"
#include "simulation/project/KD7module.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

// Made once: the session (its settings, texts and climates) and the two
// files the inputs change. Each input starts from `base`, the office as the
// program made it, so that no input sees another's.
struct Process {
    std::unique_ptr<kd7::ProjectSession> session;
    kd7::KD7module base;
    kd7::Bytes body, climate;
    kd7::ProjectFileContext ctx;

    static kd7::HeadlessOptions Options() {
        kd7::HeadlessOptions o;
        o.dataDir = fs::path(KD7_SOURCE_DIR) / "data";
        o.quiet = true;
        o.messages = nullptr;
        o.site = 3;
        return o;
    }
    Process()
        : session(kd7::MakeHeadlessSession(Options())),
          ctx{session->services().settings, session->services().ui, session->services().text, nullptr, nullptr, "/p.kd7"} {
        if (!session->NewProject(kd7::KindOffice) || !session->project().results.ResultsCurrent) std::abort();
        base = session->project();
        kd7::KD7module written = base;
        kd7::ApplySaveRules(written);
        body = kd7::WriteProjectBody(written, ctx);
        climate = kd7::ReadFileBytes(fs::path(KD7_SOURCE_DIR) / "data" / "climate" / "klm" / "Stokholm.klm");
    }
};

std::uint32_t U32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Process* const process = new Process();
    if (size < 9) return 0;
    const bool climate = (data[0] & 1) != 0;
    const std::size_t width = (data[0] & 2) != 0 ? 2 : 4;
    kd7::Bytes file = climate ? process->climate : process->body;
    if (file.size() < width) return 0;
    const std::size_t at = U32(data + 1) % (file.size() - width + 1);
    std::memcpy(file.data() + at, data + 5, width);

    kd7::ProjectSession& s = *process->session;
    s.project() = process->base;
    try {
        if (climate) {
            kd7::BinaryReader in(file);
            kd7::Step step;
            const kd7::ClimateFileData read = kd7::ReadClimateFileTables(in, step);
            kd7::CheckClimateFileValues(read);
            kd7::ApplyClimateFileData(read, s.project().climate.tables);
        } else {
            kd7::KD7module work = process->base;
            kd7::ReadProjectBody(file, work, process->ctx);
            s.project() = std::move(work);
        }
    } catch (const kd7::KD7Error& e) {
        // Refused: with a message.
        if (std::string(e.what()).empty()) std::abort();
        return 0;
    }
    s.Calculate("fuzz");
    const kd7::KD7module& p = s.project();
    if (!p.results.ResultsCurrent) {
        // A failed run says why.
        if (p.results.NotCurrentReason.empty()) std::abort();
        return 0;
    }
    // Current: every invariant holds, the summary finds nothing no building
    // has, and its JSON holds numbers only.
    if (!kd7::BrokenRunInvariant(p, s.options(), s.run()).empty()) std::abort();
    const kd7::CalculationSummary sum = kd7::SummarizeCalculation(
        {p.climate.tables, p.building, p.ventilation, p.supply, p.run, p.results}, "fuzz");
    if (!sum.current || !sum.implausible.empty()) std::abort();
    try {
        (void)kd7::SummaryJson(sum);
    } catch (const kd7::NonFiniteJsonNumber&) {
        std::abort();
    }
    return 0;
}
