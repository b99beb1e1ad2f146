// "BackUp.ini" as the restore window reads and writes it: any bytes give a
// number of days of at least 1 or none, and the text written back for a
// number of days reads as that number and keeps every other line.
#include "session/FileAdminForms.h"

#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto days = kd7::DaysInBackUpIni(text); days && *days < 1) std::abort();
    const std::int32_t days = size > 0 ? 1 + data[0] : 1;
    const std::string written = kd7::BackUpIniWithDays(text, days);
    if (kd7::DaysInBackUpIni(written) != days) std::abort();
    // Written twice, the text is the same.
    if (kd7::BackUpIniWithDays(written, days) != written) std::abort();
    return 0;
}
