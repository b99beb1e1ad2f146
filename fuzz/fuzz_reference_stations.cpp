// The older reference-station files (climate stations and energy stations)
// must read any text without an error: a field that is no number, or a
// number beyond the number range or its field, reads as 0. The first byte
// picks the reader.
#include "climate/NyClimate.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    auto c = std::make_unique<kd7::NyClimate>();
    if (data[0] % 2 == 0) {
        c->ReadClimatRefText(text);
        if (c->StationNumber < 0 || c->StationNumber > kd7::NyClimate::kMaxStation) std::abort();
        for (int n = 1; n <= c->StationNumber; ++n)
            for (int k = 1; k <= kd7::NyClimate::kColumns; ++k)
                if (!std::isfinite(c->Data(n, k))) std::abort();
    } else {
        c->ReadEnergyRefText(text);
        if (c->EnergyStationNr < 0 || c->EnergyStationNr > kd7::NyClimate::kMaxStation) std::abort();
    }
    return 0;
}
