#pragma once
// Heating units between projects: a unit file (.huu) holds one unit, a
// unit-set file (.hsu) a whole energy-supply set. Both begin with the 4-byte
// stamp 201705 (E9 13 03 00) followed by the record the project file holds
// for a unit or for the set. Files come from anywhere: a file of another
// stamp, a set of more than 25 units or a record cut short is refused and
// nothing read is kept.
#include "model/supply/Primarenergi.h"
#include "platform/BinaryIO.h"

#include <cstdint>

namespace kd7 {

class PrimEnergyData;
class UserDialogs;

inline constexpr std::int32_t kHeatUnitFileStamp = 201705;

// What a unit or set file holds when written now.
Bytes UnitFileBytes(const PrimärEnergiUnits& unit, UserDialogs& ui);
Bytes SetFileBytes(const Primärenergi& set, UserDialogs& ui);

// Why a file was refused.
enum class HeatUnitFileFault { None, Stamp, Count, Damaged };

// Reads a unit file into `unit`; on a fault `unit` is as it was.
HeatUnitFileFault ReadUnitFile(const Bytes& file, PrimärEnergiUnits& unit, UserDialogs& ui,
                               const PrimEnergyData* base = nullptr);
// Reads a set file into `set` (its units, counts and settings; what the
// record does not hold stays). A set without units gets one default unit,
// a missing unit a default one. The solar cells' use stays in `set`. On a
// fault `set` is as it was.
HeatUnitFileFault ReadSetFile(const Bytes& file, Primärenergi& set, UserDialogs& ui,
                              const PrimEnergyData* base = nullptr);

}  // namespace kd7
