#pragma once
// The page-header file (".kd7head"): the names of the eleven project
// identification fields, the 30 header boxes of the page form and, in a
// complete file, the fields' values and keep flags. Plain Windows-1252 text,
// one value a line, CR LF after every line; a number line holds a 16-bit
// number, a blank before it when it is not negative. A file is read whole
// and checked before anything is applied, so a damaged one changes nothing.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace kd7 {

class ProgramSettings;

struct PageHeaderBox {
    std::string caption;
    std::int16_t visible = 0;
    std::array<std::int16_t, 3> index{};
    std::int16_t multiLine = 0;
};

struct PageHeaderSetup {
    std::array<std::string, 11> fieldNames;
    std::array<PageHeaderBox, 30> boxes;
    // The complete part: the field values and their keep flags.
    bool hasFields = false;
    std::array<std::string, 11> fieldValues;
    std::array<std::int16_t, 11> fieldKeep{};
};

inline constexpr int kHeaderFileLines = 191, kCompleteHeaderFileLines = 213;

// The settings' names and boxes, and the transfer slots 11..21 of
// `BlanketOriginal` and `BlanketOriginalLog` as the field values.
PageHeaderSetup HeaderSetupOf(ProgramSettings& settings);
// Names and boxes always; the values into the transfer slots when the
// setup has them and `complete` asks for them.
void ApplyHeaderSetup(ProgramSettings& settings, const PageHeaderSetup& setup, bool complete);

// The file's bytes: 191 lines, or 213 with `complete`.
std::string PageHeaderFileText(const PageHeaderSetup& setup, bool complete);
// Reads the bytes of a file of 191 or 213 lines; the field part only with
// `complete`. Anything else is a FormatError naming the line.
PageHeaderSetup ReadPageHeaderFileText(std::string_view bytes, bool complete);

// `StoreHeader`: written atomically (a failure leaves the old file whole).
void StoreHeader(ProgramSettings& settings, const std::filesystem::path& file, bool complete);
// `LoadHeader`: false, nothing read, for a name with "*" or "?"; an empty
// name, a missing or damaged file throws and leaves the settings as they were.
bool LoadHeader(ProgramSettings& settings, const std::filesystem::path& file, bool complete);

}  // namespace kd7
