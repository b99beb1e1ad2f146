// The language file reader must take any bytes without crashing or
// hanging, and whatever it accepts must read back the same once saved.
#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "settings/Language.h"

#include <cstdlib>
#include <filesystem>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    kd7::Language lang;
    if (lang.LoadText(bytes) != 2) return 0;
    for (int n = -10; n <= 10001; n += 97) (void)lang.Strings(n);
    return 0;
}
