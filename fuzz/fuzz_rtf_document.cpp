// The formatted notes' RTF file: any bytes are read or refused without a
// fault, and what the writer makes of a read document is read again. (For
// damaged files the second writing is not always the first: bullet marks
// inside a kept object group, for one.)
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
    (void)kd7::WriteRtf(*back);
    return 0;
}
