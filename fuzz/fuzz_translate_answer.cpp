// The translation service's answer is read from the network: any bytes must
// give a text or a FormatError, and the text must be valid UTF-8.
#include "platform/Encoding.h"
#include "platform/Errors.h"
#include "settings/language/GoogleTranslate_Class.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string body(reinterpret_cast<const char*>(data), size);
    try {
        std::string t = kd7::GoogleTranslate_Class::ParseAnswer(body);
        if (kd7::Utf32ToUtf8(kd7::Utf8ToUtf32(t)) != t) std::abort();
    } catch (const kd7::FormatError&) {
    }
    return 0;
}
