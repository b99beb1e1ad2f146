// The binary record of a selected energy-balance item must take any bytes:
// a clean error that leaves the item as it was, or an item whose record
// reads back to the same item.
#include "platform/BinaryIO.h"
#include "platform/Errors.h"
#include "results/balance/SelectedEnergy.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kd7::SelectedEnergy_Class item;
    const kd7::SelectedEnergy_Class before;
    kd7::BinaryReader in(data, size);
    try {
        item.LoadBin(in);
    } catch (const kd7::KD7Error&) {
        if (!(item == before)) std::abort();
        return 0;
    }
    kd7::BinaryWriter w;
    item.StoreBin(w, 0);
    kd7::SelectedEnergy_Class again;
    kd7::BinaryReader back(w.data());
    again.LoadBin(back);
    // Texts go through the file's byte mapping, so compare what a second
    // record makes of them.
    kd7::BinaryWriter w2;
    again.StoreBin(w2, 0);
    if (w2.data() != w.data() || !back.atEnd()) std::abort();
    return 0;
}
