#pragma once
// The project's input as tab-separated text for people and spreadsheets:
// one label and its values per line, TAB between cells, CR LF at line ends,
// numbers in the user's regional form. The blocks (identity, constructions,
// internal heat generation, climate-control system, design power, hot
// water, extra electricity) are written in a fixed order, each when the
// options ask for it. Nothing here changes the project.
#include "base/Texts.h"

#include <filesystem>
#include <functional>
#include <string>

namespace kd7 {

struct KD7module;
class ShemaGrupp;

struct InputExportOptions {
    bool identity = true;       // "Komplett" of the project identity
    bool constructions = true;  // "Komplett" of the constructions
    // 0 complete, 1 by day/night and season per load type, 2 the same as
    // totals, 3 no internal heat generation. 0..2 write the same text; only
    // the window greys the two boxes for 1 and 2.
    int internalHeat = 0;
    bool roomSplit = true;     // one row per room type, else one average row
    bool simultaneity = true;  // loads and simultaneity factors in cells of their own
    bool climateSystem = true;
    bool designPower = false;
    bool hotWater = false;
    bool extraElectricity = false;
};

struct InputExportTexts {
    kd7::Texts languageText;  // the language file's text n
    char decimalSign = ',';
    std::string yearWord = "år";  // written after the hot-water energy unit
};

// What the export reads beside the project: the schedule group and the
// user-day type (1 or 2) whose loads and system are written.
struct InputExportSource {
    const KD7module& project;
    const ShemaGrupp* schedules = nullptr;
    int userDay = 1;
};

// The blocks, each appending its lines to `out`.
void ExportIdentityBlock(const InputExportSource& s, const InputExportTexts& t, std::string& out);
void ExportConstructionsBlock(const InputExportSource& s, const InputExportTexts& t, std::string& out);
void ExportInternalHeatBlock(const InputExportSource& s, const InputExportOptions& o, const InputExportTexts& t,
                             std::string& out);
void ExportClimateSystemBlock(const InputExportSource& s, const InputExportTexts& t, std::string& out);
void ExportDesignPowerBlock(const InputExportTexts& t, std::string& out);
void ExportHotWaterBlock(const InputExportSource& s, const InputExportTexts& t, std::string& out);
void ExportExtraElectricityBlock(const InputExportSource& s, const InputExportTexts& t, std::string& out);

// The whole export text, the blocks in their fixed order.
std::string InputDataExportText(const InputExportSource& s, const InputExportOptions& o, const InputExportTexts& t);

// The file: the text and one more line end, UTF-8 with a byte-order mark so
// that spreadsheets keep the Swedish letters, written atomically (a failing
// write leaves any earlier file as it was). Throws FileError.
void WriteInputDataFile(const std::filesystem::path& path, const std::string& text);

// "hh:mm" of a minute count (450 gives 07:30, 1440 gives 24:00).
std::string ScheduleClock(double minutes);

}  // namespace kd7
