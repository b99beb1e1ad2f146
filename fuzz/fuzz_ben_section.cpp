// The BEN inputs' section must take any bytes without harm (a cut section
// throws and changes nothing); a section it reads must come back the same
// after writing and reading, and its standard values must not fail.
#include "model/regulation/BEN_Class.h"
#include "platform/BinaryIO.h"
#include "platform/Errors.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kd7::BinaryReader in(data, size);
    kd7::BEN_Class b;
    b.AndelArea(1) = 3;
    const kd7::BEN_Class before = b;
    try {
        b.Load(in);
    } catch (const kd7::FormatError&) {
        if (!(b == before)) std::abort();
        return 0;
    }
    kd7::BinaryWriter once;
    b.Save(once);
    kd7::BEN_Class c;
    kd7::BinaryReader back(once.data());
    c.Load(back);
    if (!back.atEnd()) std::abort();
    kd7::BinaryWriter twice;
    c.Save(twice);
    // Bit patterns, not values: a NaN read is written back as it came.
    if (once.data() != twice.data()) std::abort();
    for (int part = -1; part <= 5; ++part) {
        (void)c.Innetemperatur(-1, part);
        (void)c.Luftflöde_Forcering(-1, part);
        (void)c.AntalPersoner(-1, part);
        (void)c.BrukarAreadelsNamn(-1, part);
    }
    (void)c.Verksamhetssenergi();
    (void)c.AntalPersoner_Totalt(-1, 100);
    return 0;
}
