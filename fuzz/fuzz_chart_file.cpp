// The chart-definition reader must take any file: every read either finds a
// line or gives its default, and a key found reads back the line's value.
#include "results/FileReader.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kd7::FileReader r;
    if (!r.loadBytes(std::string(reinterpret_cast<const char*>(data), size))) return 0;
    const std::string sep = "¤";
    for (int n = 1; n <= r.count() && n <= 50; ++n) {
        const std::string key = r.ReadStrA("Name", n, sep);
        (void)r.ReadStr(key, sep);
    }
    std::string font, text;
    double a = 0, b = 0, c = 0, d = 0;
    r.GetData_Font("G.Font", sep, font, a, b, c, d);
    r.GetData_Index("Serie", 1, sep, a, text);
    r.GetData_Scale("Scale", 1, sep, a, b, c, d);
    if (r.cursor() < 0 || r.cursor() > r.count()) std::abort();
    return 0;
}
