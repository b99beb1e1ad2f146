#pragma once
// The energy-supply set on file: its section of the project file, of the
// heating-system files (".kdh") and of the other files that carry a whole
// set.
//
// The section (little-endian, no tags): stamp (4 bytes, only for stamps above
// 201010), MaxType, UnitNr, Advanced, the unit sections, stamp again (only
// above 201200), then from stamp 201703 on UseZone, ZoneNrOf and per zone its
// name (coded string) and for each use its share and the cross values of
// units 1..UnitNr, then stamp 201706 and SamePrimEnergi. Writer and reader lay the section out by the same stamp,
// so a section always reads back whole; at today's stamps both use the
// newest layout.
#include "model/supply/Primarenergi.h"

#include <cstdint>
#include <string_view>

namespace kd7 {

class BinaryReader;
class BinaryWriter;
class PrimEnergyData;
class UserDialogs;

// The stamp from which the section holds the zone block.
inline constexpr std::int32_t kEnergySupplyZoneStamp = 201703;
// The stamp that opens the shared primary-energy kind (`SamePrimEnergi`,
// 16 bits) behind the zone block; sections written before it have none.
inline constexpr std::int32_t kEnergySupplySamePrimStamp = 201706;
// The stamp a project writes its set with today (that of the unit sections).
inline constexpr std::int32_t kEnergySupplySectionStamp = 201705;

// Reads the section at the reader's position, laid out by Stamp (a Stamp
// below 1000 is a set version: it becomes MaxType and Stamp becomes 201009).
// Replaces the unit list and the zones; the energies stay. The first
// solar-cell unit read gives its Solceller_Export to `mainSet` (the program's
// set; this set when null). VersionNr goes to the units; `base` fills in what
// older unit sections lack. A damaged section (a count out of range, a
// damaged unit, the end of the data) throws FormatError or FileError and
// changes neither set.
void ReadEnergySupplySection(Primärenergi& set, BinaryReader& in, float VersionNr, std::int32_t& Stamp,
                             UserDialogs& ui, const PrimEnergyData* base = nullptr, Primärenergi* mainSet = nullptr);

// Writes the section as ReadEnergySupplySection reads it at the same Stamp.
// A count out of range throws RangeError before anything is written.
void WriteEnergySupplySection(const Primärenergi& set, BinaryWriter& out, float VersionNr, std::int32_t Stamp,
                              UserDialogs& ui);

// Both directions in one call, "Read" reading and any other mode writing.
void FileIt(Primärenergi& set, BinaryReader* in, BinaryWriter* out, std::string_view Mode, float VersionNr,
            std::int32_t& Stamp, UserDialogs& ui, const PrimEnergyData* base = nullptr,
            Primärenergi* mainSet = nullptr);

}  // namespace kd7
