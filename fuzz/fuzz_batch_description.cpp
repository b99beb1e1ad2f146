// Batch description files must read any bytes without crashing: a file is
// either taken whole or refused with the table unchanged, and a table that
// was taken writes and reads back the same.
#include "files/BatchDescription.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    kd7::BatchTable table = kd7::DefaultBatchTable();
    const kd7::BatchTable before = table;
    const kd7::BatchReadResult r = kd7::ReadBatchDescription(bytes, table);
    if (!r.ok) {
        if (!(table == before) || r.message.empty()) std::abort();
        return 0;
    }
    // Texts that hold a line break cannot come back the same; NaN is never equal.
    for (int a = 0; a <= 10; ++a)
        for (int t = 0; t <= 7; ++t) {
            const kd7::BatchFileEntry& e = table.Bv_BatchFiler(t, a);
            for (const std::string* s : {&e.Filname, &e.FileId})
                if (s->find_first_of("\r") != std::string::npos) return 0;
            if (e.Area != e.Area || e.Time != e.Time || e.TotArea != e.TotArea) return 0;
        }
    kd7::BatchTable again = kd7::DefaultBatchTable();
    if (!kd7::ReadBatchDescription(kd7::WriteBatchDescription(table), again).ok) std::abort();
    for (int a = 0; a <= static_cast<int>(table.Bv_ZonAntalArea); ++a)
        for (int t = 0; t <= table.Bv_ZonAntalTime; ++t)
            if (!(again.Bv_BatchFiler(t, a) == table.Bv_BatchFiler(t, a))) std::abort();
    return 0;
}
