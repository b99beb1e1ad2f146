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
#include "model/supply/PrimarEnergiUnits.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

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

// The number a keyed value holds: "," read as "." when the value has no
// ".", blanks skipped, up to the first character that cannot continue it;
// 0 when it does not begin with a number.
double KeyedNumber(std::string_view value);

}  // namespace kd7
