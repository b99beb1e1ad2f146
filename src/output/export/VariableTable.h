#pragma once
// The calculation's intermediate values by outdoor-temperature class, as
// the variable-table window shows them and "KD7_VAR.TXT" holds them: up to
// 40 named columns (class hours, the class's outdoor and indoor
// temperatures, the heat-balance items in W/m² of the whole day, the supply
// air), one row per half-degree class. Composed from the last run's
// per-class tables; nothing here changes the project.
#include "base/BoundedArray.h"
#include "base/Texts.h"

#include <array>
#include <filesystem>
#include <string>

namespace kd7 {

struct KD7module;

struct VariableTable {
    static constexpr int kColumns = 40;
    std::array<std::string, kColumns> Ps_VarTableName{};          // column k + 1
    FixedArray<float, Dim<-100, 100>, Dim<0, 39>> Pv_VarTableValue{};  // (class, column - 1)
    int lowClass = 0, highClass = 0;  // the climate's classes with hours
};

// The column names in the language of `texts` (built-in Swedish without one).
VariableTable ComposeVariableTable(const KD7module& project, const Texts& texts = {});

// The classes the file covers: from one degree below the climate's lowest
// temperature to one degree above its highest, inside -100..100.
std::pair<int, int> VariableTableFileClasses(const VariableTable& t);

// A number as a print statement writes it: a blank for the sign of a
// number that is not negative, the number, one blank.
std::string PrintStatementNumber(double value, char decimalSign);

// The file's text: heading (text `tempHeading`, the 40 names each followed
// by a TAB), then one line per class: its temperature, TAB, the 40 values
// each followed by a TAB; lines end with CR LF.
std::string VariableTableFileText(const VariableTable& t, const std::string& tempHeading, char decimalSign);
// Written atomically; throws FileError.
void WriteVariableTableFile(const std::filesystem::path& path, const std::string& text);

}  // namespace kd7
