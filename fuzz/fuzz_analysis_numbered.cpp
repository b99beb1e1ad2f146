// The older numbered layout of the measures analysis must take any bytes
// without harm. An analysis that reads writes out and reads back to the
// same bytes; one that does not read is left as it was.
#include "model/analysis/TotalAnalysClass.h"
#include "platform/Errors.h"

#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kd7::BinaryReader in(data, size);
    kd7::ValueFile file(in);
    auto analysis = std::make_unique<kd7::TotalAnalysClass>();
    try {
        analysis->LoadNr(file);
    } catch (const kd7::KD7Error&) {
        if (!(*analysis == kd7::TotalAnalysClass())) std::abort();
        return 0;
    }
    if (analysis->AntalÅtgärder < 0 || analysis->AntalÅtgärder > 25) std::abort();
    kd7::BinaryWriter out;
    kd7::ValueFile back(out);
    analysis->SaveNr(back, 0);
    const kd7::Bytes first = out.take();
    kd7::BinaryReader again(first);
    kd7::ValueFile againFile(again);
    auto read = std::make_unique<kd7::TotalAnalysClass>();
    read->LoadNr(againFile);
    if (again.position() != first.size()) std::abort();
    kd7::BinaryWriter out2;
    kd7::ValueFile back2(out2);
    read->SaveNr(back2, 0);
    if (out2.data() != first) std::abort();
    return 0;
}
