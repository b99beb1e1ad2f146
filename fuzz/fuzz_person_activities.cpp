// The person-activity table reader must take any bytes without harm: at
// most 100 activities, no tab left inside a field, and every heat text
// reads as a number.
#include "model/loads/PersonHeat.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto rows = kd7::ReadPersonActivities(text);
    if (rows.size() > kd7::kMaxPersonActivities) std::abort();
    for (const kd7::PersonActivity& a : rows) {
        if (a.activity.find('\t') != std::string::npos || a.heat.find('\t') != std::string::npos) std::abort();
        (void)kd7::ReferenceValue(a.heat);
    }
    return 0;
}
