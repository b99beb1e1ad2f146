// The measures analysis's section (record 166 of the project file, and the
// whole of a template file) must take any bytes without harm. The first
// byte picks the layout: bit 0 set reads the sub-type names of files
// stamped below 201400. An analysis that reads files out, reads back and
// files out to the same bytes again; one that does not read is left as it
// was.
#include "model/analysis/TotalAnalysClass.h"
#include "platform/Errors.h"

#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const bool names = (data[0] & 1) != 0;
    kd7::BinaryReader in(data + 1, size - 1);
    kd7::ValueFile file(in);
    auto analysis = std::make_unique<kd7::TotalAnalysClass>();
    try {
        analysis->FileHandler(1, file, names);
    } catch (const kd7::KD7Error&) {
        if (!(*analysis == kd7::TotalAnalysClass())) std::abort();
        return 0;
    }
    if (analysis->AntalÅtgärder < 0 || analysis->AntalÅtgärder > kd7::TotalAnalysClass::kMaxMeasures - 1)
        std::abort();
    kd7::BinaryWriter out;
    kd7::ValueFile back(out);
    analysis->FileHandler(0, back, names);
    const kd7::Bytes first = out.take();
    kd7::BinaryReader again(first);
    kd7::ValueFile againFile(again);
    auto read = std::make_unique<kd7::TotalAnalysClass>();
    read->FileHandler(1, againFile, names);
    if (again.position() != first.size()) std::abort();
    kd7::BinaryWriter out2;
    kd7::ValueFile back2(out2);
    read->FileHandler(0, back2, names);
    if (out2.data() != first) std::abort();
    // The window's copy and its list operations on what was read.
    // Compared by what it files out: a value that is not a number (which
    // the file may hold) equals nothing, not even itself.
    kd7::TotalAnalysClass copy;
    copy.CopyOf(*read);
    kd7::BinaryWriter out3;
    kd7::ValueFile back3(out3);
    copy.FileHandler(0, back3, names);
    if (out3.data() != first) std::abort();
    copy.Clone(1);
    copy.Deldata(1);
    return 0;
}
