// The material library readers must take any text without harm; a library
// read from any form is written in the current form, and that file reads
// back to the same library.
#include "model/materials/Material.h"
#include "model/materials/StdMaterial_Class.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const char sign = (data[0] & 1) ? ',' : '.';
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    kd7::Material m;
    const bool old2002 = (data[0] & 2) != 0;
    const int result = old2002 ? m.load2002(text, sign) : m.load2012(text, sign);
    if (!old2002) {
        // The telling reader refuses exactly the files the answering one does.
        bool refused = false;
        try {
            kd7::Material told;
            told.Read(text, sign);
        } catch (const kd7::KD7Error&) {
            refused = true;
        }
        if (refused != (result == 0)) std::abort();
    }
    if (result == 1) {
        const std::string first = m.StoreText("Header", sign);
        kd7::Material again;
        if (again.load2012(first, sign) != 1) std::abort();
        if (again.StoreText("Header", sign) != first) std::abort();
    }
    kd7::ScriptedUserDialogs ui;
    kd7::StdMaterial_Class lib;
    try {
        lib.LoadFromFile(text, ui);
    } catch (const kd7::FormatError&) {
        // Only a library longer than its slots is refused, and then whole:
        // a number that does not fit its field reads as 0.
        if (lib.NrOf != 0 || lib.Material(0) != nullptr) std::abort();
    }
    return 0;
}
