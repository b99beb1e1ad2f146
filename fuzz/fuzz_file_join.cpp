// The launcher's file join must take any list and value text; every list
// line of three or more comma fields gives exactly one output line.
#include "files/FileJoin.h"

#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view all(reinterpret_cast<const char*>(data), size);
    // The first NUL parts the list from the value table.
    const std::size_t cut = all.find('\0');
    const std::string_view list = all.substr(0, cut);
    const std::string_view values = cut == std::string_view::npos ? std::string_view() : all.substr(cut + 1);
    const std::string out = kd7::JoinListWithValues(list, values);
    if (!out.empty() && out.substr(out.size() - 2) != "\r\n") std::abort();
    return 0;
}
