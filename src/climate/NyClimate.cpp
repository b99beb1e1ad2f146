#include "climate/NyClimate.h"
#include "platform/TextLines.h"

#include "platform/Errors.h"
#include "platform/Numerics.h"
#include "base/SubscriptError.h"

namespace kd7 {

namespace {

constexpr std::size_t kStations = NyClimate::kMaxStation + 1;

// Numbers of the reference files that do not fit their field (a damaged
// file) read as 0.
float FittingSingle(double v) {
    try {
        return CSng(v);
    } catch (const RangeError&) {
        return 0;
    }
}

std::int32_t FittingLong(double v) {
    try {
        return CLng(v);
    } catch (const RangeError&) {
        return 0;
    }
}

std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (true) {
        std::size_t tab = line.find('\t', start);
        out.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    return out;
}

}  // namespace

NyClimate::NyClimate()
    : name_(kStations),
      data_(kStations * (kColumns + 1)),
      wmo_(kStations),
      stdp_(kStations),
      energyName_(kStations),
      energy_(kStations * (kEnergyColumns + 1)) {}

void NyClimate::checkStation(int station) {
    if (station < 0 || station > kMaxStation) SubscriptOutOfRange();
}

float NyClimate::Data(int station, int column) const {
    checkStation(station);
    if (column < 1 || column > kColumns) SubscriptOutOfRange();
    return data_[static_cast<std::size_t>(station * (kColumns + 1) + column)];
}

void NyClimate::SetData(int station, int column, float value) {
    checkStation(station);
    if (column < 1 || column > kColumns) SubscriptOutOfRange();
    data_[static_cast<std::size_t>(station * (kColumns + 1) + column)] = value;
}

const std::string& NyClimate::StationName(int station) const {
    checkStation(station);
    return name_[static_cast<std::size_t>(station)];
}

void NyClimate::SetStationName(int station, std::string value) {
    checkStation(station);
    name_[static_cast<std::size_t>(station)] = std::move(value);
}

const std::string& NyClimate::EnergyData(int station, int column) const {
    checkStation(station);
    if (column < 0 || column > kEnergyColumns) SubscriptOutOfRange();
    return energy_[static_cast<std::size_t>(station * (kEnergyColumns + 1) + column)];
}

void NyClimate::SetEnergyData(int station, int column, std::string value) {
    checkStation(station);
    if (column < 0 || column > kEnergyColumns) SubscriptOutOfRange();
    energy_[static_cast<std::size_t>(station * (kEnergyColumns + 1) + column)] = std::move(value);
}

const std::string& NyClimate::EnergySationName(int station) const {
    checkStation(station);
    return energyName_[static_cast<std::size_t>(station)];
}

void NyClimate::SetEnergySationName(int station, std::string value) {
    checkStation(station);
    energyName_[static_cast<std::size_t>(station)] = std::move(value);
}

double NyClimate::FieldNumber(std::string_view field) {
    std::string digits;
    bool point = false;
    for (char c : field) {
        if (c == ' ') continue;
        if (c >= '0' && c <= '9') {
            digits += c;
        } else if (c == '.' && !point) {
            point = true;
            digits += c;
        } else if ((c == '-' || c == '+') && digits.empty()) {
            digits += c;
        } else {
            break;
        }
    }
    // A number beyond the number range (a damaged file) reads as 0, as a
    // field without a number does.
    try {
        return Val(digits);
    } catch (const RangeError&) {
        return 0;
    }
}

NyClimate::QuantityValue NyClimate::STdP(std::string_view what, std::optional<int> station,
                                         const TextLookup& text) const {
    if (what == "l") return std::string("STdP");
    if (what == "L") return text ? text(2060) : std::string();
    if (text && what == text(513)) return text(2061);
    if (what == "s") return std::string("[kPa]");
    if (what == "v") {
        if (!station) return -999.0f;
        checkStation(*station);
        return stdp_[static_cast<std::size_t>(*station)];
    }
    return std::string();
}

NyClimate::QuantityValue NyClimate::WMO(std::string_view what, std::optional<int> station,
                                        const TextLookup& text) const {
    if (what == "l") return std::string("WMO#");
    if (what == "L") return text ? text(2064) : std::string();
    if (text && what == text(513)) return text(2065);
    if (what == "s") return std::string("-");
    if (what == "v") {
        if (!station) return std::int32_t{-999};
        checkStation(*station);
        return wmo_[static_cast<std::size_t>(*station)];
    }
    return std::string();
}

void NyClimate::ReadClimatRefText(std::string_view text) {
    int n = 0;
    for (std::string_view line : SplitLines(text)) {
        auto f = Fields(line);
        if (RoundHalfEven(FieldNumber(f[0])) != 2) continue;
        if (n >= kMaxStation) continue;  // no room for more stations
        ++n;
        if (f.size() > 1) SetStationName(n, std::string(f[1]));
        for (std::size_t k = 1; k <= f.size() - 1 && k <= static_cast<std::size_t>(kColumns); ++k)
            SetData(n, static_cast<int>(k), FittingSingle(FieldNumber(f[k])));
        wmo_[static_cast<std::size_t>(n)] = FittingLong(Data(n, 1));
        stdp_[static_cast<std::size_t>(n)] = Data(n, 5);
    }
    StationNumber = n;
}

void NyClimate::ReadEnergyRefText(std::string_view text) {
    auto lines = SplitLines(text);
    // The last line of the file never counts.
    const std::size_t usable = lines.empty() ? 0 : lines.size() - 1;
    int n = 0;
    for (std::size_t li = 0; li < usable; ++li) {
        std::string_view line = lines[li];
        if (line.size() < 3 || line.front() == '\'') continue;
        if (n >= kMaxStation) continue;
        ++n;
        auto f = Fields(line);
        SetEnergySationName(n, std::string(f[0]));
        for (std::size_t k = 1; k <= f.size() && k <= static_cast<std::size_t>(kEnergyColumns); ++k) {
            std::string_view field = f[k - 1];
            const bool last = k == f.size();
            SetEnergyData(n, static_cast<int>(k),
                          (!last && field.empty()) ? std::string("-999") : NumberText(FieldNumber(field)));
        }
    }
    EnergyStationNr = n;
}

int NyClimate::filing(IniFile& file, int direction, std::string& label) {
    return file.field(label, direction, "String", "NyClimateClass:");
}

}  // namespace kd7
