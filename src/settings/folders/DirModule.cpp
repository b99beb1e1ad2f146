/*
 * Lookups and text filtering that keep no state between calls; paths are converted from their
 * stored form and texts from UTF-8 before use.
 */
#include "settings/folders/DirModule.h"

#include "platform/Encoding.h"
#include "platform/Folders.h"

#include <filesystem>
#include <system_error>

namespace kd7::DirModule {

bool FindControl(const FormTexts& window, const std::string& name) {
    for (const auto& c : window.controls)
        if (c.name == name) return true;
    return false;
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    // With the error code overload, a path that cannot be examined gives false instead of
    // throwing.
    return std::filesystem::is_regular_file(PathFromStored(path), ec);
}

std::string StripChar(const std::string& text, int code) {
    // Code 128 strips the euro sign U+20AC, its Windows-1252 meaning.
    char32_t strip = (code >= 0 && code <= 255) ? Cp1252ToUnicode(static_cast<unsigned char>(code))
                                               : static_cast<char32_t>(code);
    std::u32string out;
    for (char32_t c : Utf8ToUtf32(text))
        if (c != strip) out += c;
    return Utf32ToUtf8(out);
}

}  // namespace kd7::DirModule
