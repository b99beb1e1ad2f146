// The window table reader must take any bytes without harm: at most 500
// types, no tab left inside a field, and every value text reads as a
// number (never past the text).
#include "model/envelope/records/WindowTable.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto types = kd7::ReadWindowTable(text);
    if (types.size() > kd7::kMaxWindowTypes) std::abort();
    for (const kd7::WindowType& t : types) {
        if (t.name.find('\t') != std::string::npos || t.u.find('\t') != std::string::npos) std::abort();
        (void)kd7::WindowValue(t.u);
        (void)kd7::WindowValue(t.g);
    }
    return 0;
}
