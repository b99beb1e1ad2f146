// The district-heating tariff file must take any bytes without a crash; a
// tariff read whole writes a text that reads again, and from then on the
// text stays the same.
#include "model/supply/Taxesystem_man_Class.h"
#include "platform/Encoding.h"
#include "platform/Errors.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // As the tariff loader takes a file: UTF-8, else the 8-bit code page.
    const std::string text = kd7::IsValidUtf8(bytes) ? bytes : kd7::Cp1252ToUtf8(bytes);
    kd7::Taxesystem_man_Class t;
    try {
        t.LoadTextFile(text);
    } catch (const kd7::KD7Error&) {
        return 0;
    }
    const std::string once = t.SaveTextFile();
    kd7::Taxesystem_man_Class u;
    try {
        u.LoadTextFile(once);
    } catch (const kd7::KD7Error&) {
        std::abort();  // the program's own text is refused
    }
    const std::string twice = u.SaveTextFile();
    kd7::Taxesystem_man_Class v;
    v.LoadTextFile(twice);
    if (v.SaveTextFile() != twice) std::abort();
    return 0;
}
