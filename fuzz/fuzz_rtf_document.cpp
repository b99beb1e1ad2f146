// The formatted notes' RTF file: any bytes are read or refused without a
// fault, and what the writer makes of a read document reads back the same.
#include "platform/RtfDocument.h"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<kd7::RtfDocument> d = kd7::ReadRtf(bytes);
    if (!d) return 0;
    const std::string written = kd7::WriteRtf(*d);
    const std::optional<kd7::RtfDocument> back = kd7::ReadRtf(written);
    if (!back) std::abort();
    if (kd7::WriteRtf(*back) != written) std::abort();
    return 0;
}
