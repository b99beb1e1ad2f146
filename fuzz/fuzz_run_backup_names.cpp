// The names kept beside a run copy ("<copy>.names"): any bytes give five
// names without a control character or nothing, and the names read write
// back the same text.
#include "files/RunBackup.h"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto names = kd7::ParseRunBackupNames(text);
    if (!names) return 0;
    for (const std::string* s : {&names->projectFile, &names->projectPath, &names->projectFileName,
                                 &names->loadedFileName, &names->loadedFileNote})
        for (const unsigned char c : *s)
            if (c < 0x20) std::abort();
    if (kd7::RunBackupNamesText(*names) != text) std::abort();
    return 0;
}
