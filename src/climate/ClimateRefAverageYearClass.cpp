#include "climate/ClimateRefAverageYearClass.h"

#include "platform/Errors.h"
#include "platform/WordedError.h"
#include "platform/Numerics.h"

#include <cmath>

namespace kd7 {

namespace {

std::string_view TrimView(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

double CommaVal(const std::string& s) {
    std::string t = s;
    for (char& c : t)
        if (c == ',') c = '.';
    return Val(t);
}

}  // namespace

bool ClimateRefAverageYearClass::LoadFromFile(const std::vector<std::string_view>& lines, std::size_t& next) {
    std::string_view line;
    while (true) {
        if (next >= lines.size()) return false;
        line = TrimView(lines[next++]);
        if (line.empty() || line.front() != '\'') break;
    }
    std::array<std::string, 51> fields{};
    std::size_t k = 0, start = 0;
    while (true) {
        if (k > 50) throw WordedFormatError(11762, "An average-year line of the climate library holds more than 51 values.");
        std::size_t tab = line.find('\t', start);
        fields[k++] = std::string(line.substr(start, tab == std::string_view::npos ? line.npos : tab - start));
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    data_ = fields;
    Name = data_[0];
    NameSec = data_[1];
    WMO = CLng(CommaVal(data_[2]));
    Latitud = CSng(CommaVal(data_[3]));
    Longitud = CSng(CommaVal(data_[4]));
    Elevation = CSng(CommaVal(data_[5]));
    n1 = CSng(CommaVal(data_[6]));
    n2 = CSng(CommaVal(data_[7]));
    N = n2 == -99.0f ? n1 : n2;
    return true;
}

bool ClimateRefAverageYearClass::IsTheSite(const std::string& name, float latitude, float longitude) const {
    if (name == Name) return true;
    double dLat = static_cast<double>(Latitud) - latitude;
    double dLon = static_cast<double>(Longitud) - longitude;
    if (std::sqrt(dLat * dLat + dLon * dLon) < 0.1) return true;
    if (name.find(Name) != std::string::npos) return true;
    return Name.find(name) != std::string::npos;
}

}  // namespace kd7
