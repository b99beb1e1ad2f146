// ".kd7head" as LoadHeader reads it: any bytes are a setup or a FormatError,
// and a setup that was read is written and read back to the same setup.
#include "platform/Errors.h"
#include "print/PageHeaderFile.h"

#include <cstdlib>
#include <string>
#include <string_view>

namespace {
bool Same(const kd7::PageHeaderSetup& a, const kd7::PageHeaderSetup& b) {
    if (a.fieldNames != b.fieldNames || a.hasFields != b.hasFields || a.fieldValues != b.fieldValues ||
        a.fieldKeep != b.fieldKeep)
        return false;
    for (int i = 0; i < 30; ++i)
        if (a.boxes[i].caption != b.boxes[i].caption || a.boxes[i].visible != b.boxes[i].visible ||
            a.boxes[i].index != b.boxes[i].index || a.boxes[i].multiLine != b.boxes[i].multiLine)
            return false;
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (bool complete : {false, true}) {
        kd7::PageHeaderSetup h;
        try {
            h = kd7::ReadPageHeaderFileText(bytes, complete);
        } catch (const kd7::FormatError&) {
            continue;
        }
        const std::string written = kd7::PageHeaderFileText(h, h.hasFields);
        const kd7::PageHeaderSetup back = kd7::ReadPageHeaderFileText(written, complete);
        // Text that has no one-line Windows-1252 form is changed once, then kept.
        if (kd7::PageHeaderFileText(back, back.hasFields) != written) std::abort();
        if (!Same(kd7::ReadPageHeaderFileText(written, complete), back)) std::abort();
    }
    return 0;
}
