// The start-up reference lists: parsing and the reading through the named
// directories.
#include "settings/startup/ReferenceDescriptions.h"

#include "base/Texts.h"
#include "platform/AtomicFile.h"
#include "platform/Encoding.h"
#include "platform/Errors.h"
#include "platform/Folders.h"
#include "platform/Numerics.h"
#include "platform/TextLines.h"
#include "platform/UserDialogs.h"
#include "platform/WordedError.h"
#include "settings/folders/Adress.h"
#include "settings/language/Language.h"
#include "settings/folders/OpenFileAtNear.h"
#include "settings/ProgramSettings.h"

#include <cmath>

namespace kd7 {

namespace {

// Valid UTF-8 is kept and everything else is read as Windows-1252, decided for the file as a
// whole. A file that stores "§" as the single byte A7 is not valid UTF-8, so it is converted, and
// ParseAuthorityTexts then finds the two-byte form it compares with.
std::string Decoded(const std::string& bytes) { return IsValidUtf8(bytes) ? bytes : Cp1252ToUtf8(bytes); }

// Writes two entries, at row and row + 1, so the table needs room for both: with rows 0 to 100 a
// column can hold at most 99 items.
void CloseAuthorityColumn(ReferenceDescriptions& into, int column, int row) {
    into.AuthorityTexts(column, row) = "-*-";
    into.AuthorityTexts(column, row + 1) = "§";
}

}  // namespace

// Each pass takes one item and then one delimiter. `a,"b,c"` gives a and b,c; `a,,b` gives a, an
// empty item and b; a blank line also gives an empty item, but a comma at the very end of the text
// adds none.
std::vector<std::string> InputItems(std::string_view text) {
    std::vector<std::string> items;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
        // Blanks left at the end of the text are not an item.
        if (i >= n) break;
        std::string item;
        if (text[i] == '"') {
            std::size_t close = text.find('"', i + 1);
            // An unclosed quote takes the whole rest of the text, line ends included, and so ends
            // the loop.
            if (close == std::string_view::npos) close = n;
            item = std::string(text.substr(i + 1, close - i - 1));
            i = close < n ? close + 1 : n;
            // What follows the closing quote up to the delimiter is dropped.
            while (i < n && text[i] != ',' && text[i] != '\n' && text[i] != '\r') ++i;
        } else {
            // Quotes inside an item that does not start with one are ordinary characters here.
            std::size_t end = i;
            while (end < n && text[end] != ',' && text[end] != '\n' && text[end] != '\r') ++end;
            item = std::string(text.substr(i, end - i));
            while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.pop_back();
            i = end;
        }
        items.push_back(std::move(item));
        // One delimiter: a comma, or a line end (CR LF counts once).
        if (i < n && text[i] == ',') {
            ++i;
        } else if (i < n && text[i] == '\r') {
            ++i;
            // Without this step the LF of a CR LF pair would count as a second delimiter and add
            // an empty item after every line.
            if (i < n && text[i] == '\n') ++i;
        } else if (i < n && text[i] == '\n') {
            ++i;
        }
    }
    return items;
}

// Splits at the first two tabs only, so later tabs stay in the third field: A, B, C, D separated
// by tabs become A, B and "C<tab>D". The end mark needs an entry of its own, which leaves 500
// lines for entries 0 to 499.
void ParseWindowDescriptions(std::string_view text, const std::string& windowEnd, ReferenceDescriptions& into) {
    int n = 0;
    if (!text.empty()) {
        for (std::string_view line : SplitLines(text)) {
            std::array<std::string, 3> e{};
            const std::size_t p1 = line.find('\t');
            // Without a first tab this search starts at 0 and finds nothing either; p1 is tested
            // first below, so p2 then plays no part.
            const std::size_t p2 = line.find('\t', p1 == std::string_view::npos ? 0 : p1 + 1);
            if (p1 == std::string_view::npos) {
                e[0] = std::string(line);
            } else if (p2 == std::string_view::npos) {
                e[0] = std::string(line.substr(0, p1));
                e[1] = std::string(line.substr(p1 + 1));
            } else {
                e[0] = std::string(line.substr(0, p1));
                e[1] = std::string(line.substr(p1 + 1, p2 - p1 - 1));
                e[2] = std::string(line.substr(p2 + 1));
            }
            into.WindowDescriptions(n) = std::move(e);
            ++n;
        }
    }
    // For an empty text n is still 0, and the end mark becomes the first entry.
    into.WindowDescriptions(n) = {windowEnd, "", ""};
}

// Only the first tab separates, so the second text may hold further tabs. With entry 100 as the
// last one, 100 lines fit before the end entry.
void ParsePeopleDescriptions(std::string_view text, ReferenceDescriptions& into) {
    int n = 0;
    if (!text.empty()) {
        for (std::string_view line : SplitLines(text)) {
            const std::size_t p = line.find('\t');
            // An empty line has no tab and is refused too. The message counts lines from 1, hence
            // n + 1; the entries stored before it stay in the list.
            if (p == std::string_view::npos)
                throw WordedFormatError(11215, "people description line %1 has no tab", {std::to_string(n + 1)});
            into.PeopleDescriptions(n) = {std::string(line.substr(0, p)), std::string(line.substr(p + 1))};
            ++n;
        }
    }
    into.PeopleDescriptions(n) = {"end", ""};
}

// Items go down column 1 until an item beginning with "§" and a number switches the column.
// `a,b,§2,c` fills column 1 with a, b, "-*-", "§" and column 2 with c, "-*-", "§".
void ParseAuthorityTexts(std::string_view text, ReferenceDescriptions& into) {
    int row = 0;
    int column = 1;
    for (const std::string& item : InputItems(text)) {
        if (item.rfind("§", 0) == 0) {
            // The current column is closed before the new number is looked at. A text that begins
            // with "§1" therefore closes the empty column 1 first, and the items that follow
            // overwrite those marks from row 0.
            CloseAuthorityColumn(into, column, row);
            // A number beyond the number range is no column either.
            double v = 0;
            try {
                // The sign takes two bytes in UTF-8, so its length is measured instead of skipping
                // one character. If Val throws RangeError, v stays 0 and the test below refuses
                // it.
                v = Val(item.substr(std::string("§").size()));
            } catch (const RangeError&) {
            }
            // The range must be checked before the cast. NaN would pass both comparisons, which is
            // why isfinite is asked first; 2.7 is accepted and cut to column 2, 3.2 is refused.
            if (!std::isfinite(v) || v < 1 || v > 3) throw WordedRangeError(11216, "authority column %1 is not 1, 2 or 3", {item});
            column = static_cast<int>(v);
            row = 0;
            continue;
        }
        into.AuthorityTexts(column, row) = item;
        if (row < 298) ++row;
    }
    // No "§" item follows the last column, so it is closed here; an empty text leaves column 1
    // with just the two marks.
    CloseAuthorityColumn(into, column, row);
}

// Runs the kinds one after another, each with its own search and its own error handling, so a
// missing or damaged file does not keep the next from being read. A window list left out because
// of runMode does not appear in the report at all.
ReferenceReadReport ReadReferenceDescriptions(ProgramSettings& settings, ReferenceDescriptions& into, int runMode,
                                              FileSearchWindows* windows) {
    ReferenceReadReport report;
    auto& lang = settings.Language();
    struct Kind {
        const char* name;
        int titleText;
        int progressText;
        void (*parse)(std::string_view, ReferenceDescriptions&, const std::string&);
    };
    // The lambdas give the three parsers one signature; only the window parser uses the end mark.
    // They capture nothing, which lets them convert to the plain function pointer in Kind.
    const Kind kinds[] = {
        {"Window", 1425, 1426,
         [](std::string_view t, ReferenceDescriptions& r, const std::string& end) { ParseWindowDescriptions(t, end, r); }},
        {"People", 1429, 1430,
         [](std::string_view t, ReferenceDescriptions& r, const std::string&) { ParsePeopleDescriptions(t, r); }},
        {"Authority", 1432, 1433,
         [](std::string_view t, ReferenceDescriptions& r, const std::string&) { ParseAuthorityTexts(t, r); }},
    };
    for (const Kind& k : kinds) {
        const std::string kind = k.name;
        // The window list belongs to the interactive start only.
        if (kind == "Window" && runMode != 0) continue;
        auto& adress = settings.Adress();
        const std::filesystem::path dir = PathFromStored(adress.DirName(kind));
        // Must come before OpenFileAtNear, which may ask the user about a file that is merely
        // optional.
        if (FindFilesMatching(dir, "*.kdi").empty()) {
            report.skipped.push_back(kind);
            continue;
        }
        std::string title = lang.Strings(k.titleText);
        OpenFileResult found = OpenFileAtNear(settings, kind, "INPUT", title, windows);
        if (found.status != 1 || !found.opened) {
            report.skipped.push_back(kind);
            continue;
        }
        if (windows && runMode == 0) windows->SetStatus(lang.Strings(k.progressText));
        try {
            const std::string text = Decoded(ReadFileText(found.path));
            // Parsers write straight into the caller's tables, so entries stored before an
            // exception remain. The path is added to read only after parsing succeeds, which keeps
            // a damaged file out of that list.
            k.parse(text, into, lang.Strings(1427));
            report.read.push_back(found.path.string());
        } catch (const std::exception& e) {
            report.failed.push_back(kind);
            settings.ui().message(lang.Strings(k.titleText) + ": " + found.path.string() + "\n" +
                                      ReasonIn(e, Texts{[&lang](int n) { return lang.Strings(n); }}),
                                  lang.Strings(1444), MessageIcon::Warning);
        }
    }
    return report;
}

}  // namespace kd7
