// The schedule template file (.bsm) reader must take any bytes: a refused
// file leaves the schedule as it was; an accepted one holds at most 99
// changes with every time inside the day, and writing it gives bytes that
// read back to the same schedule.
#include "settings/schedules/ScheduleTools.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const kd7::Bytes bytes(data, data + size);
    kd7::Shema s;
    const kd7::Shema before = s;
    std::string name = "unchanged";
    if (kd7::ReadTemplateFileBytes(bytes, s, name) != 0) {
        if (!(s == before) || name != "unchanged") std::abort();
        return 0;
    }
    if (s.Ntal < 0 || s.Ntal > kd7::Shema::MaxNtal) std::abort();
    for (int i = 0; i <= s.Ntal + 1; ++i)
        if (!(s.Mat(i, 0) >= 0 && s.Mat(i, 0) <= 1440)) std::abort();
    const kd7::Bytes once = kd7::TemplateFileBytes(name, s);
    kd7::Shema again;
    std::string againName;
    if (kd7::ReadTemplateFileBytes(once, again, againName) != 0) std::abort();
    if (kd7::TemplateFileBytes(againName, again) != once) std::abort();
    return 0;
}
