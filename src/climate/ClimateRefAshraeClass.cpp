#include "climate/ClimateRefAshraeClass.h"

#include "platform/Errors.h"
#include "platform/Numerics.h"
#include "platform/WordedError.h"

namespace kd7 {

void ClimateRefAshraeClass::LoadFromFile(std::string_view line) {
    std::size_t t1 = line.find('\t');
    const double kind = RoundHalfEven(Val(line.substr(0, t1)));
    if (t1 == std::string_view::npos) return;
    std::size_t t2 = line.find('\t', t1 + 1);
    if (kind == 1) {
        Land = std::string(line.substr(t1 + 1, t2 == std::string_view::npos ? line.npos : t2 - t1 - 1));
        return;
    }
    if (kind != 2) return;
    if (t2 == std::string_view::npos) throw WordedFormatError(11208, "a station line has no tab after its name");
    Name = std::string(line.substr(t1 + 1, t2 - t1 - 1));
    // Fields numbered from the name (field 1); every field closed by a tab is
    // taken, and the field after the last tab goes into the next element.
    int k = 1;
    std::size_t start = t1 + 1;
    while (true) {
        std::size_t tab = line.find('\t', start);
        std::string_view field = line.substr(start, tab == std::string_view::npos ? line.npos : tab - start);
        if (k > 50) throw WordedFormatError(11761, "A station line of the climate library holds more than 50 values.");
        data_[static_cast<std::size_t>(k)] = Val(field);
        if (tab == std::string_view::npos) break;
        ++k;
        start = tab + 1;
    }
    WMO = CLng(data_[1]);
    Latitud = CSng(data_[2]);
    Longitud = CSng(data_[3]);
    Elevation = CSng(data_[4]);
    STdP = CSng(data_[5]);
    Dates = CSng(data_[6]);
}

}  // namespace kd7
