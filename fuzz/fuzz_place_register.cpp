// The place register file reader must take or refuse any bytes without
// throwing, and what it takes must be usable for every entry; a refusal
// keeps its reason, which the site window can say.
#include "climate/sites/PostNr_Class.h"

#include <cstdlib>
#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kd7::PostNr_Class r(std::filesystem::path("/nonexistent/kd7-fuzz"));
    kd7::Bytes bytes(data, data + size);
    if (r.ReadRegister(bytes)) {
        if (r.ReadStop()) std::abort();
        for (int i = 0; i <= r.Antal; ++i) (void)r.GetInfo(i);
        (void)r.GetNearestCity(60, 15);
    } else if (!r.ReadStop() || r.DamageMessage({}).empty()) {
        std::abort();
    }
    return 0;
}
