// The registry hive reader must reject any text cleanly, and what it accepts
// must come back the same after writing.
#include "platform/Errors.h"
#include "platform/Registry.h"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        auto hive = kd7::Registry::Parse(text);
        auto again = kd7::Registry::Parse(kd7::Registry::Serialize(hive));
        if (kd7::Registry::Serialize(again) != kd7::Registry::Serialize(hive)) std::abort();
    } catch (const kd7::FormatError&) {
    }
    return 0;
}
