#include "climate/ClimateRefEnergyClass.h"

#include "platform/Errors.h"
#include "platform/Numerics.h"
#include "platform/WordedError.h"

namespace kd7 {

namespace {

// 1-based position of the next tab after 1-based position `after`; 0 when none.
std::size_t NextTab(std::string_view line, std::size_t after) {
    std::size_t p = line.find('\t', after);
    return p == std::string_view::npos ? 0 : p + 1;
}

WordedFormatError TooManyValues() {
    return WordedFormatError(11760, "An energy line of the climate library holds more than 21 values.");
}

}  // namespace

int ClimateRefEnergyClass::LoadFromFile(std::string_view line, std::size_t& s, std::size_t& t) {
    if (t == 0) throw WordedFormatError(11207, "an energy line has no tab");
    Name = std::string(line.substr(s, t - 1 - s));
    int k = 0;
    do {
        ++k;
        if (k > 21) throw TooManyValues();
        std::string_view field = line.substr(s, t - 1 - s);
        data_[static_cast<std::size_t>(k)] = field.empty() ? -999.0f : CSng(Val(field));
        s = t;
        t = NextTab(line, s);
    } while (t != 0);
    ++k;
    if (k > 21) throw TooManyValues();
    data_[static_cast<std::size_t>(k)] = CSng(Val(s < line.size() ? line.substr(s) : std::string_view()));
    return 1;
}

}  // namespace kd7
