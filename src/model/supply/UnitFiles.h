#pragma once
// A heat-supply unit on file:
// - its section of the project file (`FileIt`), also used for single units
//   by the heat-supply editor and the heating-system part files: values one
//   after the other without tags, little-endian, newer values present only
//   when the file's version stamp is high enough;
// - its binary form (`Save`), written by the energy-supply set and the
//   heat-production system editor, never read back;
// - its unit text file headed "KD7 HEATPLANT FILE" (`SaveLong`, `LoadLong`,
//   `LoadName`), one key and value per line.
//
// Writer and reader use the same version gates, so a section always reads
// back what was written at the same stamp.
#include "base/Texts.h"
#include "model/supply/PrimarEnergiUnits.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kd7 {

class PrimEnergyData;
class UserDialogs;
class ValueFile;

// The stamp a unit section is written with today.
inline constexpr std::int32_t kUnitSectionVersion = 201705;

// Reads (mode "Read") or writes (any other mode) the unit's section at the
// file's position. Reading fills in what an older file lacks (from `base`
// where the defaults come from the base data; nullptr leaves those fields).
// A damaged section throws FormatError and leaves the unit as it was.
void FileIt(PrimärEnergiUnits& unit, ValueFile& file, std::string_view mode, float Version, std::int32_t VersionNr,
            UserDialogs& ui, const PrimEnergyData* base = nullptr);

// The binary unit form at the writer's position.
void Save(const PrimärEnergiUnits& unit, BinaryWriter& out);

// The unit text file.
inline constexpr std::string_view kHeatPlantFileHeader = "KD7 HEATPLANT FILE";
// Creates or replaces the file (written whole, through a temporary file)
// with the header and the unit's keyed lines "Id", "Name", "Nr",
// "SystemNr" and "InClin". A file that cannot be written is left as it was;
// the result is 0 either way.
std::int16_t SaveLong(const PrimärEnergiUnits& unit, const std::filesystem::path& fileName);
// Reads the file's lines into ReadM and ReadMax, sets DPSt and NDPSt, and
// for a unit file takes "Nr" as the unit's ID. Gives 0.
std::int16_t LoadLong(PrimärEnergiUnits& unit, const std::filesystem::path& fileName, char decimalSign = '.');
// As LoadLong, but takes "Id" and "Name"; gives the name, "" when the file
// is not a unit file.
std::string LoadName(PrimärEnergiUnits& unit, const std::filesystem::path& fileName, char decimalSign = '.');

// The whole unit as a unit text file: after the header and "Id", one line
// "key value" for each value of the unit's project-file section, keyed by
// the field's name ("Nr" the unit's number, "SystemNr" its heater, "InClin"
// the collector's tilt); tables filed whole are one line of values
// separated by blanks, tables filed element by element one line per
// element ("Prior(1,2)"); the price and the fuel, records of their own, one
// line of their section's bytes in hexadecimal. The reader's own line
// table (ReadM, ReadMax, DPSt, NDPSt) is not filed. Throws FormatError when
// a text holds a line break or the unit needs more than 800 lines.
std::string HeatPlantFileText(const PrimärEnergiUnits& unit);
// Reads a unit text file into `unit`. Keys are found in any order (from the
// line after the previous match, then from the top); a key matches a line
// that begins with it and a blank; a missing key reads as "0". Refused with
// `message`, and `unit` as it was: a file without the header, more than 800
// lines, a line that is no key of the file, a value that does not parse as
// its field's type or lies outside its range, counts that do not fit their
// tables. A decimal comma reads as a point.
// `texts` is the language the message is said in (none: the built-in English).
bool ReadHeatPlantFileText(std::string_view text, PrimärEnergiUnits& unit, std::string& message,
                           const Texts& texts = {});
// The file on disk (written through a temporary file; a failed write leaves
// the old file). False with `message` ("No file was saved!" / "No file was
// loaded!" and the reason); the unit is then unchanged.
bool SaveHeatPlantFile(const PrimärEnergiUnits& unit, const std::filesystem::path& fileName, std::string& message,
                       const Texts& texts = {});
bool LoadHeatPlantFile(const std::filesystem::path& fileName, PrimärEnergiUnits& unit, std::string& message,
                       const Texts& texts = {});

// The stored units of a folder: files "*.kd7heatp" (any case) that begin
// with the header, by file name, with the name the list reader `LoadName`
// gives them.
struct StoredHeatPlantUnit {
    std::string name;
    std::filesystem::path file;
};
std::vector<StoredHeatPlantUnit> ListHeatPlantFiles(const std::filesystem::path& folder);

// The number a keyed value holds: "," read as "." when the value has no
// ".", blanks skipped, up to the first character that cannot continue it;
// 0 when it does not begin with a number.
double KeyedNumber(std::string_view value);

}  // namespace kd7
