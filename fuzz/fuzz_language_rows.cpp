// The language-file tool's row cleaner must take any text; its output read
// again is its own rows, and cleaning twice changes nothing.
#include "settings/language/LanguageFileTool.h"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string once = kd7::CleanLanguageText(text);
    if (kd7::CleanLanguageText(once) != once) std::abort();
    return 0;
}
