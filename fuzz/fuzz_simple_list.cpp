// The simple measures analysis file (.tos) must take any bytes without harm:
// what it accepts holds at most 255 measures and only plain work-file names,
// and it writes back to a file that reads the same.
#include "analysis/SimpleAnalysis.h"
#include "platform/Errors.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const kd7::Bytes bytes(data, data + size);
    try {
        const kd7::SimpleListFile f = kd7::ReadSimpleList(bytes);
        if (f.list.Measures_NrOf() > 255) std::abort();
        for (const kd7::PackedFile& p : f.files)
            if (!kd7::IsWorkFileName(p.name)) std::abort();
        const kd7::SimpleListFile again = kd7::ReadSimpleList(kd7::WriteSimpleList(f.list, f.files));
        if (again.files.size() != f.files.size() || again.list.Measures_NrOf() != f.list.Measures_NrOf()) std::abort();
    } catch (const kd7::FormatError&) {
    }
    return 0;
}
