// The update site's version log comes from the network: any bytes must give
// a bounded list of whole UTF-8 lines without control characters.
#include "platform/Encoding.h"
#include "settings/startup/VersionLog.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto entries = kd7::ParseVersionLog(std::string_view(reinterpret_cast<const char*>(data), size));
    if (entries.size() > kd7::kVersionLogEntries) std::abort();
    for (const auto& e : entries) {
        if (e.empty() || !kd7::IsValidUtf8(e)) std::abort();
        for (char c : e)
            if (static_cast<unsigned char>(c) < 0x20) std::abort();
    }
    return 0;
}
