#pragma once
// The older reference stations: a climate-station table (name, WMO number,
// standard pressure and up to 50 values per station) read from the ASHRAE
// reference file, and an energy-station table (name and up to 20 values as
// texts) read from the energy reference file. The year-2000 site list holds
// one as its reference climate and files its label.
#include "settings/folders/IniFile.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kd7 {

class NyClimate {
public:
    static constexpr int kMaxStation = 999;
    static constexpr int kColumns = 50;
    static constexpr int kEnergyColumns = 20;

    using TextLookup = std::function<std::string(int number)>;
    using QuantityValue = std::variant<std::string, float, std::int32_t>;

    NyClimate();

    std::int32_t EnergyStationNr = 0;
    std::int32_t StationNumber = 0;

    // The quantity descriptions: "l" short name, "L" long name, text 513
    // (the description), "s" unit, "v" value (-999 without a station).
    QuantityValue STdP(std::string_view what, std::optional<int> station = {}, const TextLookup& text = {}) const;
    QuantityValue WMO(std::string_view what, std::optional<int> station = {}, const TextLookup& text = {}) const;

    float Data(int station, int column) const;
    void SetData(int station, int column, float value);
    const std::string& StationName(int station) const;
    void SetStationName(int station, std::string value);
    const std::string& EnergyData(int station, int column) const;
    void SetEnergyData(int station, int column, std::string value);
    const std::string& EnergySationName(int station) const;
    void SetEnergySationName(int station, std::string value);

    // The readers, from the reference file's text (UTF-8). Lines beyond the
    // tables' room (more than 999 stations, 50 values, 20 fields) are
    // skipped or cut; a line without a TAB counts as one field.
    void ReadClimatRefText(std::string_view text);
    void ReadEnergyRefText(std::string_view text);

    // The label line "NyClimateClass:"; direction 1 writes, 2 reads.
    int filing(IniFile& file, int direction, std::string& label);

    // A field's leading number: blanks ignored, "." the decimal point,
    // 0 without digits.
    static double FieldNumber(std::string_view field);

private:
    static void checkStation(int station);
    std::vector<std::string> name_;
    std::vector<float> data_;  // (station, column 1..50)
    std::vector<std::int32_t> wmo_;
    std::vector<float> stdp_;
    std::vector<std::string> energyName_;
    std::vector<std::string> energy_;  // (station, column 0..20)
};

}  // namespace kd7
