// The start-up reference lists and KD7start.ini's items must take any bytes:
// a list beyond its bounds or a malformed line is refused with the
// program's own errors, never a crash. The first byte picks the reader.
#include "platform/Errors.h"
#include "settings/startup/ReferenceDescriptions.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    kd7::ReferenceDescriptions d;
    try {
        switch (data[0] % 4) {
            case 0: kd7::ParseWindowDescriptions(text, "§", d); break;
            case 1: kd7::ParsePeopleDescriptions(text, d); break;
            case 2: kd7::ParseAuthorityTexts(text, d); break;
            default: {
                // Every item of a delimited file is taken from the text.
                std::size_t total = 0;
                for (const auto& item : kd7::InputItems(text)) total += item.size();
                if (total > text.size()) std::abort();
            }
        }
    } catch (const kd7::RangeError&) {
    } catch (const kd7::FormatError&) {
    }
    return 0;
}
