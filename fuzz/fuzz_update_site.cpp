// The update site's information file and update log come from the network:
// any bytes must give a version or a refusal, and a log whose every shown
// character is a safe one. The first byte chooses the file.
#include "platform/Encoding.h"
#include "settings/startup/UpdateCheck.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] & 1) {
        std::optional<kd7::WordedReason> why;
        auto info = kd7::ParseUpdateInfo(body, why);
        // A refusal always says why.
        if (!info && !why) std::abort();
        if (info && (info->major < 1 || info->major > 9999 || info->minor < 0 || info->minor > 999 ||
                     info->revision < 0 || info->revision > 999 || !kd7::IsValidUtf8(info->date)))
            std::abort();
        // The offered versions: never more rows than buttons, every text whole UTF-8.
        if (info && info->versions.size() > kd7::kOfferedVersions) std::abort();
        if (info)
            for (const auto& v : info->versions)
                if (!kd7::IsValidUtf8(v.text) || !kd7::IsValidUtf8(v.file)) std::abort();
    } else {
        auto records = kd7::ParseUpdateLog(body);
        if (records.size() > static_cast<std::size_t>(kd7::kUpdateLogRecords)) std::abort();
        for (const auto& r : records)
            for (const std::string* s : {&r.version, &r.date, &r.action}) {
                if (!kd7::IsValidUtf8(*s)) std::abort();
                for (char c : *s)
                    if (c == '|' || c == '@' || c == '\n' || c == '\r' || c == '\0') std::abort();
                if (!kd7::IsValidUtf8(kd7::UpdateLogListText(r))) std::abort();
            }
    }
    return 0;
}
