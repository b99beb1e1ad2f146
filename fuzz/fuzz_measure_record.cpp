// The measure record reader must take any bytes without harm: a record that
// reads must be usable (costs, areas, descriptions) and file out again to
// the same bytes it was read from.
#include "model/analysis/TotalAnalysClass.h"
#include "platform/Errors.h"

#include <cstdlib>
#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kd7::BinaryReader in(data, size);
    kd7::ValueFile file(in);
    auto analysis = std::make_unique<kd7::TotalAnalysClass>();
    kd7::TotalAnalysÅtgärdClass m;
    try {
        m.FileHandler(1, file);
    } catch (const kd7::KD7Error&) {
        return 0;
    }
    // What was read files out, and that reads back and files out to the
    // same bytes (a negative count or the reserved word read only once).
    kd7::BinaryWriter out;
    kd7::ValueFile back(out);
    m.FileHandler(0, back);
    const kd7::Bytes first = out.take();
    kd7::BinaryReader again(first);
    kd7::ValueFile againFile(again);
    kd7::TotalAnalysÅtgärdClass r;
    r.FileHandler(1, againFile);
    if (again.position() != first.size()) std::abort();
    kd7::BinaryWriter out2;
    kd7::ValueFile back2(out2);
    r.FileHandler(0, back2);
    if (out2.data() != first) std::abort();

    m.Parent = analysis.get();
    kd7::MeasureBuilding b;
    b.Totalyta = 100;
    b.Roof = 10;
    kd7::MeasureNotices notices;
    (void)m.TotalKostnad(b, &notices);
    (void)m.NormDriftKostnad(b, &notices);
    if (m.DataAntal() < 20) m.NicePrint(b, {}, &notices);
    analysis->SetÅtgärd(1, m);
    return 0;
}
