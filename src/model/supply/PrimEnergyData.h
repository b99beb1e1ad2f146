#pragma once
// The heat-plant base data: energy sorts, fuels, heater types, unit types,
// COP tables, system-temperature tables and options, read from the
// heat-plant data file of the chosen language ("Data Svenska.KD7HPData").
// One read-only library per program, beside the program settings: the
// heat-supply units take their defaults from it, the regulation check its
// fuels. It changes only when the file is read again.
#include "base/Texts.h"
#include "model/supply/PrimEnergyDataUnitBlock.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kd7 {

class UserDialogs;

// How one reading is done.
struct HeatPlantReadOptions {
    std::string fileName;         // shown in the messages (the heat-plant entry's file name)
    std::string decimalSign = ".";  // the computer's decimal sign (ProgramSettings.DecimalSign)
    bool unattended = false;      // automatic calculation: no index messages
    Texts texts;                  // the language the messages are said in (none: the built-in English)
};

// What a reading came to.
struct HeatPlantReadResult {
    bool ok = false;        // read to the end; the data were replaced
    std::int32_t row = 0;   // the line of a reading error (0: the file as a whole)
    std::string error;      // why, for logs and tests
};

class PrimEnergyData {
public:
    PrimEnergyDataUnitBlock Sorts;
    PrimEnergyDataUnitBlock Fuels;
    PrimEnergyDataUnitBlock Heaters;
    PrimEnergyDataUnitBlock Types;
    PrimEnergyDataUnitBlock COPs;
    PrimEnergyDataUnitBlock SysTemps;

    const PrimEnergyDataUnitBlock& Options() const { return options_; }

    // Reads a heat-plant data file's bytes (UTF-8, or Windows-1252 as older
    // files are). Lines with a bad index, an unknown keyword, table kind or
    // command are told to the user and skipped. Any other damage stops the
    // reading with "Error when loading data about prim energy" and its line;
    // the data then stay exactly as they were before the call.
    HeatPlantReadResult ReadData(std::string_view bytes, UserDialogs& ui, const HeatPlantReadOptions& options);
    // Reads the file at `path`; a file that cannot be read is reported as a reading error.
    HeatPlantReadResult ReadFile(const std::filesystem::path& path, UserDialogs& ui, HeatPlantReadOptions options);

    // The data in the file's own grammar (UTF-8, "." as decimal sign); read
    // back, it gives the same tables.
    std::string WriteData(std::string_view title = "KD7 heat-plant data") const;

    bool operator==(const PrimEnergyData&) const = default;

private:
    static HeatPlantReadResult fail(UserDialogs& ui, const HeatPlantReadOptions& options, int row,
                                    std::string_view line, std::string why);
    PrimEnergyDataUnitBlock options_;
};

// The languages heat-plant data files are shipped for.
inline constexpr const char* kHeatPlantLanguages[] = {"Svenska", "English"};
// The shipped language matching `language` (any case); English for any other.
std::string HeatPlantLanguage(std::string_view language);
// `pattern` ("Data [Selected language].KD7HPData") with the language put in;
// only a shipped language name goes into the name, never the caller's text.
std::string HeatPlantDataFileName(std::string_view language,
                                  std::string_view pattern = "Data [Selected language].KD7HPData");

}  // namespace kd7
