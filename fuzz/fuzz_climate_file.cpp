// The climate-file readers must reject any bytes cleanly: the binary file
// (head of a numbered file, tables and tail), the hourly ".stf" records and
// the ".sta" / ".hum" companions. Tables that read must write back and read
// again to the same values, the curves (as the solar curve editor stores
// them) included.
#include "climate/ClimateFile.h"
#include "climate/sites/LoadClimateBySite.h"
#include "platform/Errors.h"

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

// The climate tables (several megabytes with the hour tables) are made once
// per process: the round trip compares only what one input read and wrote,
// so what an earlier input left in the tables does not matter to it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static kd7::ScriptedUserDialogs& ui = *new kd7::ScriptedUserDialogs;
    static kd7::ClimateTables* const k = new kd7::ClimateTables;
    ui.clear();
    if (size == 0) return 0;
    const std::uint8_t mode = data[0];
    ++data;
    --size;
    try {
        switch (mode % 4) {
        case 0: {
            kd7::BinaryReader in(data, size);
            kd7::Step step;
            kd7::ClimateFileData f = kd7::ReadClimateFileTables(in, step);
            kd7::ApplyClimateFileData(f, *k);
            kd7::Bytes again = kd7::ClimateFileBytes(*k, 1);
            kd7::BinaryReader in2(again);
            kd7::ClimateFileData g = kd7::ReadClimateFileTables(in2, step);
            if (!(g.classHours == f.classHours) || !(g.rowTable == f.rowTable)) std::abort();
            // The curves written are the file's plain set, bit for bit (a
            // NaN in the file stays that NaN).
            for (int part = 1; part <= 2; ++part)
                for (int d = 0; d <= 4; ++d)
                    for (int c = -4; c <= 4; ++c)
                        if (std::bit_cast<std::uint32_t>(g.solar(1, part, d, c)) !=
                            std::bit_cast<std::uint32_t>(f.solar(1, part, d, c)))
                            std::abort();
            if (again.size() != kd7::kClimateFileTableBytes) std::abort();
            // The checks the loaders make: a reason or nothing, never a crash.
            kd7::CheckClimateFileValues(f, "fuzz.klm");
            break;
        }
        case 1: {
            kd7::BinaryReader in(data, size);
            k->MyClimate.LoadFromFile(12345, &in, ui, {}, {});
            kd7::Step step;
            kd7::ApplyClimateFileData(kd7::ReadClimateFileTables(in, step), *k);
            break;
        }
        case 2: {
            kd7::BinaryReader in(data, size);
            k->MyClimate.ReadDetailedTemp(in);
            break;
        }
        default: {
            std::string_view text(reinterpret_cast<const char*>(data), size);
            if (mode & 4) kd7::ReadStaFile(text, *k);
            else kd7::ReadHumFile(text, *k);
            break;
        }
        }
    } catch (const kd7::KD7Error&) {
    }
    return 0;
}
