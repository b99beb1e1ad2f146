#pragma once
// The text dump of the project state, "prfil.txt": one line per input value,
// the name of the variable, "=", the value, for inspecting what the
// calculation sees. Nothing reads it back.
#include "base/Texts.h"
#include "platform/UserDialogs.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace kd7 {

struct KD7module;

inline constexpr const char* kDumpFileName = "prfil.txt";

struct DumpContext {
    std::string projectFile;                        // Ps_AktuelProjectFile
    std::array<std::int16_t, 6> partdesk{};         // ProgramSettings.Partdesk(0..5)
    char decimalSign = '.';                         // the system's decimal sign
    kd7::Texts languageText;   // names of two lines (1608, 1610)
};

// A number as a print statement writes it: a blank or a minus sign, the
// value with at most 7 (a Single) or 15 (a Double) significant digits and
// no zero before the decimal sign, then one blank.
std::string DumpNumber(double value, int digits, char decimalSign);

// The whole listing, lines ended by CR LF. The current user-day type is
// the run's (`run.USERDAY_I`).
std::string GlobalsDumpText(const KD7module& p, const DumpContext& ctx);

// Writes the listing to `folder`/prfil.txt atomically (a failed write
// leaves an earlier dump whole). False, with the user told, when the file
// cannot be written.
bool WriteGlobalsDump(const KD7module& p, const DumpContext& ctx, const std::filesystem::path& folder,
                      UserDialogs& ui);

}  // namespace kd7
