// The climate link file must take any bytes without a crash, keep at most
// its slots, and a table read whole must store and read back the same.
#include "model/regulation/Swedish_Roules_Class.h"
#include "platform/Errors.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kd7::BinaryReader in(data, size);
    kd7::Swedish_Roules_Class t;
    const bool whole = t.ReadLinkTable(in);
    // A reading that stopped early keeps why; a whole one keeps nothing.
    if (whole == static_cast<bool>(t.LinkReadStop())) std::abort();
    for (int i = 1; i < kd7::Swedish_Roules_Class::kLinkSlots; ++i) {
        const std::int16_t slot = t.GetIndex(kd7::IdNr(t.FileLink(i)));
        if (slot > i) std::abort();  // the first slot with the number, never a later one
    }
    if (whole && t.FileLink_NrOf >= 0) {
        // Texts the coding cannot hold change on the first store; after that
        // a table must come back the same.
        kd7::BinaryWriter once;
        t.WriteLinkTable(once);
        kd7::BinaryReader a(once.data());
        kd7::Swedish_Roules_Class u;
        if (!u.ReadLinkTable(a)) std::abort();
        kd7::BinaryWriter twice;
        u.WriteLinkTable(twice);
        kd7::BinaryReader b(twice.data());
        kd7::Swedish_Roules_Class v;
        if (!v.ReadLinkTable(b) || v.FileLink_NrOf != u.FileLink_NrOf || v.BBR_Ask != u.BBR_Ask) std::abort();
        for (int i = 0; i < kd7::Swedish_Roules_Class::kLinkSlots; ++i)
            if (!(v.FileLink(i) == u.FileLink(i))) std::abort();
    }
    return 0;
}
