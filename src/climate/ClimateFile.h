#pragma once
// The binary climate file (".klm" built-in sites, ".clm" numbered sites):
// the table block every climate file has, its optional tail, and the
// 4,720-byte writer. Numbered files put a head before the tables; the
// climate object reads that (ClimateClass::LoadFromFile).
#include "climate/ClimateTables.h"
#include "platform/BinaryIO.h"
#include "platform/ErrorReport.h"
#include "platform/WordedError.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace kd7 {

constexpr std::size_t kClimateFileTableBytes = 4720;

// What the table block and its tail hold, before it is taken into a project.
struct ClimateFileData {
    std::array<float, 2> head{};
    ClassHoursTable classHours = NewClassHoursTable();  // day parts 1..2, columns 1..5
    DynArray<float, 2> rowTable{{{{0, 3}, {0, 40}}}};
    DynArray<float, 4> solar{{{{0, 2}, {1, 2}, {0, 4}, {-4, 4}}}};
    std::array<bool, 3> solarSetRead{};  // which sets the file gave (set 2 may keep the old one)
    std::int16_t version = 0;
    std::int16_t check1 = 0;
    std::int16_t check2 = 0;
    bool zonesRead = false;
    std::int16_t bbr2006Zone = 0;
    std::int16_t bbr2008Zone = 0;
    bool zoneBlockBad = false;  // closing integer of the zone block was not 20101

    // A check integer wrong: the file is damaged (every writer writes both,
    // so one that is wrong means the values around it were written out of
    // step or changed since).
    bool checksWrong() const { return check1 != 1111 || check2 != 2222; }
};

// Reads the tables from the current position. Throws FormatError when the
// file ends inside them; `step` tells how far it came.
ClimateFileData ReadClimateFileTables(BinaryReader& in, Step& step);

// Refuses (WordedFormatError with the reason, the field and its bounds) a
// table block that no climate can hold: a check integer wrong, a class of
// negative hours or more than a year's, a column whose day and night hours
// are not a year's, extremes outside -60..+60 °C, or a solar curve (each
// set, kind and direction) that is no number, breaks outside -60..+60 °C or
// gives radiation outside -10..1,400 W/m² anywhere it is read. A damaged file
// of the right length reads through without an error, so its values are
// what tell.
// `file` names the file in the messages that say which file is damaged.
void CheckClimateFileValues(const ClimateFileData& data, std::string_view file = {});

// Refuses (WordedFormatError naming `where`, the extremes, their steps and
// values) extremes of the 41 smoothing steps that no climate holds: a step
// whose warm extreme is higher or cold extreme lower than the less smoothed
// step before it. The
// climate file's row table and a project's own climate copy hold them.
void CheckClimateExtremesInOrder(const DynArray<float, 2>& rows, const WordedValue& where);

// Takes the tables into the project's climate tables (class hours and their
// copy, row tables, solar sets, version, zones). Columns 0 and 6..12 of the
// class hours and a solar set the file did not give keep what they held.
void ApplyClimateFileData(const ClimateFileData& data, ClimateTables& tables);

// The 4,720-byte climate file: head, class hours of columns 1..5 of the
// working table, the extremes in tenths, and solar curve set `solarSet`
// (0..2) as the file's plain set. Replaces any file of that name whole.
Bytes ClimateFileBytes(const ClimateTables& tables, int solarSet);
void WriteClimateFile(const std::filesystem::path& path, const ClimateTables& tables, int solarSet);

}  // namespace kd7
