#pragma once
// The row cleaner of the language-file tool (`Formhandler`): a window's
// language file "<window>_<language>.txt" holds rows "<key>text</>"; the
// cleaner keeps those rows, drops repeats of the same key and text (the
// first stays), and writes the rest to the same name with "1" after
// ".txt". The source file is never changed.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kd7 {

class ProgramSettings;

struct LanguageRow {
    std::string key;
    std::string text;
    bool operator==(const LanguageRow&) const = default;
};

// The rows of a file's text: a line whose first "<" comes before its first
// ">" and that before its first "</>" is a row; other lines are dropped.
std::vector<LanguageRow> LanguageRows(std::string_view fileText);
// The rows without repeats, in file order: a row whose key and text both
// equal an earlier row's goes. Rows are not limited in number.
std::vector<LanguageRow> WithoutRepeats(std::vector<LanguageRow> rows);
// The cleaned file's text: one "<key>text</>" line per row.
std::string CleanLanguageText(std::string_view fileText);

struct LanguageCleanResult {
    bool found = false;              // the source file exists
    std::filesystem::path source;    // <language folder>/<window>_<language>.txt
    std::filesystem::path target;    // source + "1"
    std::size_t rows = 0;            // rows written
};

// The cleaner on the window's file in the language folder of the settings.
// The setting "swedish" becomes "svenska" first (the files carry that name).
// A missing file writes nothing (found false); a file that cannot be read or
// written throws FileError.
LanguageCleanResult CleanWindowLanguageFile(ProgramSettings& settings, std::string_view windowName);

}  // namespace kd7
