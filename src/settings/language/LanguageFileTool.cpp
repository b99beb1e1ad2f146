/*
 * Turns a window's language file into a cleaned copy beside it. LanguageRows cuts the text into
 * rows, WithoutRepeats thins them out and Format writes them back, with CleanLanguageText as the
 * chain of the three. CleanWindowLanguageFile builds the paths from the settings, runs the chain
 * and reports the result.
 */
#include "settings/language/LanguageFileTool.h"

#include "platform/AtomicFile.h"
#include "platform/Folders.h"
#include "platform/TextLines.h"
#include "settings/folders/Adress.h"
#include "settings/language/Language.h"
#include "settings/ProgramSettings.h"

#include <set>

namespace kd7 {

std::vector<LanguageRow> LanguageRows(std::string_view fileText) {
    std::vector<LanguageRow> rows;
    for (std::string_view line : SplitLines(fileText)) {
        const std::size_t p1 = line.find('<');
        const std::size_t p2 = line.find('>');
        const std::size_t p3 = line.find("</>");
        if (p1 == std::string_view::npos || p2 == std::string_view::npos || p3 == std::string_view::npos) continue;
        // The line "</>" alone is dropped here: its "</>" is at 0 but its ">" at 2. "<></>" passes
        // and gives a row with empty key and text.
        if (!(p1 < p2 && p2 < p3)) continue;
        rows.push_back({std::string(line.substr(p1 + 1, p2 - p1 - 1)), std::string(line.substr(p2 + 1, p3 - p2 - 1))});
    }
    return rows;
}

std::vector<LanguageRow> WithoutRepeats(std::vector<LanguageRow> rows) {
    std::vector<LanguageRow> out;
    out.reserve(rows.size());
    std::set<std::pair<std::string, std::string>> seen;
    // The set takes copies of key and text, so the row can still be moved out afterwards. Two rows
    // with the same key but different texts both stay.
    for (LanguageRow& r : rows)
        if (seen.emplace(r.key, r.text).second) out.push_back(std::move(r));
    return out;
}

namespace {
std::string Format(const std::vector<LanguageRow>& rows) {
    std::string out;
    for (const LanguageRow& r : rows) out += "<" + r.key + ">" + r.text + "</>\r\n";
    return out;
}
}  // namespace

std::string CleanLanguageText(std::string_view fileText) { return Format(WithoutRepeats(LanguageRows(fileText))); }

LanguageCleanResult CleanWindowLanguageFile(ProgramSettings& settings, std::string_view windowName) {
    // This changes the settings object itself and has to come before the file name is built from
    // it.
    if (settings.Language().DefinedLanguage() == "swedish") settings.Language().SetDefinedLanguage("svenska");
    LanguageCleanResult r;
    std::filesystem::path folder;
    if (const auto& entry = settings.Adress().Language()) folder = PathFromStored(entry->Dir);
    r.source = folder / (std::string(windowName) + "_" + settings.Language().DefinedLanguage() + ".txt");
    r.target = r.source;
    // += adds to the name without a separator: "Main_svenska.txt" becomes "Main_svenska.txt1".
    // Both paths are filled in even when the source turns out to be missing.
    r.target += "1";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(r.source, ec)) return r;
    r.found = true;
    const std::string text = ReadFileText(r.source);
    const std::string cleaned = CleanLanguageText(text);
    WriteFileAtomic(r.target, cleaned);
    r.rows = LanguageRows(cleaned).size();  // the rows written
    return r;
}

}  // namespace kd7
