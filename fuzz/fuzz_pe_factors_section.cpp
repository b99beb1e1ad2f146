// The project's primary-energy factor section must take any bytes at any
// file version without harm (a cut section throws and changes nothing); a
// section it reads must come back the same after writing and reading. The
// first four bytes give the version of the file being read.
#include "model/regulation/PE_Faktorer_Class.h"
#include "platform/Errors.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    kd7::BinaryReader head(data, 4);
    const int version = head.i32();
    kd7::BinaryReader in(data + 4, size - 4);
    kd7::PE_Faktorer_Class f;
    f.TAL(5, 7.5f);
    const kd7::PE_Faktorer_Class before = f;
    try {
        f.load(in, version);
    } catch (const kd7::FormatError&) {
        if (!(f == before)) std::abort();
        return 0;
    }
    kd7::BinaryWriter once;
    f.Save(once, version);
    kd7::PE_Faktorer_Class g;
    kd7::BinaryReader back(once.data());
    g.load(back, version);
    if (!back.atEnd()) std::abort();
    kd7::BinaryWriter twice;
    g.Save(twice, version);
    // Bit patterns, not values: a NaN read is written back as it came.
    if (once.data() != twice.data()) std::abort();
    return 0;
}
