#pragma once
// The debug picture of the energy balance, "KD7_deb.TXT": two ruler lines
// and one line per outdoor-temperature class with that class's 70 columns of
// the balance-jump grid. Written atomically in the folder given (the user's
// data folder), replacing an older file.
#include "base/BoundedArray.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace kd7 {

inline constexpr const char* kDebugBalanceFileName = "KD7_deb.TXT";

// One character per outdoor-temperature class (row class + 100, 0..200) and column (0..228).
using BalanceJumpGrid = FixedArray<char, Dim<0, 200>, Dim<0, 228>>;

// The text: language texts 184 and 185 head the rulers; the classes run from
// `lowClass` + 1 to `highClass` - 1 (both within -100..100), columns 1..70 of
// each row (a NUL cell reads as a space).
std::string DebugBalanceText(const BalanceJumpGrid& grid, int lowClass, int highClass,
                             const std::string& text184, const std::string& text185);

// Writes the text as `folder`/KD7_deb.TXT; throws FileError when it cannot.
std::filesystem::path WriteDebugBalanceFile(const std::filesystem::path& folder, const BalanceJumpGrid& grid,
                                            int lowClass, int highClass, const std::string& text184,
                                            const std::string& text185);

// The temperature-class table: one byte per class (row class + 100, 0..200)
// and column (0..228). Its file has the same name and rulers as the picture
// above, and per class from `lowClass` + 1 to `highClass` - 1 the class / 2
// (a blank before it unless negative, `decimalSign`, no trailing zeros, a
// blank after it), a tab and the last digit of columns 1..124, a blank after
// every tenth.
using ClassByteTable = FixedArray<std::uint8_t, Dim<0, 200>, Dim<0, 228>>;

std::string ClassTableText(const ClassByteTable& table, int lowClass, int highClass, const std::string& text184,
                           const std::string& text185, char decimalSign);

// Writes that text as `folder`/KD7_deb.TXT; throws FileError when it cannot.
std::filesystem::path WriteClassTableFile(const std::filesystem::path& folder, const ClassByteTable& table,
                                          int lowClass, int highClass, const std::string& text184,
                                          const std::string& text185, char decimalSign);

}  // namespace kd7
