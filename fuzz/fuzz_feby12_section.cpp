// The FEBY12 criteria section must take any bytes without harm (a cut
// section throws and changes nothing); a section it reads must come back the
// same after writing and reading.
#include "model/regulation/FEBY12_class.h"
#include "platform/Errors.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kd7::BinaryReader in(data, size);
    (void)kd7::FEBY12_class::SectionFollows(kd7::BinaryReader(data, size));
    kd7::FEBY12_class f;
    f.Passivhus.Verksamhetstid = 55;
    const kd7::FEBY12_class before = f;
    try {
        f.load(in);
    } catch (const kd7::FormatError&) {
        if (!f.SameCriteria(before)) std::abort();
        return 0;
    }
    if (in.remaining() != size - kd7::FEBY12_class::kSectionBytes) std::abort();
    kd7::BinaryWriter once;
    f.Save(once);
    if (once.data().size() != kd7::FEBY12_class::kSectionBytes) std::abort();
    kd7::FEBY12_class g;
    kd7::BinaryReader back(once.data());
    g.load(back);
    if (!back.atEnd()) std::abort();
    kd7::BinaryWriter twice;
    g.Save(twice);
    // Bit patterns, not values: a NaN read is written back as it came.
    if (once.data() != twice.data()) std::abort();
    // The figures of any criteria on an empty building: no division by zero.
    const kd7::Feby12Figures r = kd7::CalcFeby12(g, kd7::Feby12Facts{});
    if (r.passiveHeatLoss || r.miniHeatLoss) std::abort();
    return 0;
}
