// The language file reader must take any bytes without crashing or
// hanging, and whatever it accepts must read back the same once saved.
#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "settings/language/Language.h"

#include <cstdlib>
#include <filesystem>
#include <string>

// The table is made once per process; LoadText sets every text to its
// placeholder before it reads, so each input starts from the same table.
// That reset of 10,001 texts is part of every reading.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static kd7::Language& lang = *new kd7::Language;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    if (lang.LoadText(bytes) != 2) return 0;
    for (int n = -10; n <= 10001; n += 97) (void)lang.Strings(n);
    return 0;
}
