/*
 * Appends to each line of a comma-separated list a value looked up in a tab-separated table. Both
 * texts are brought to UTF-8 first, so names compare byte for byte. The place name is tried first,
 * then the county, and 999 stands in when neither gives a value. The file version wraps this text
 * join between two reads and one atomic write.
 */
#include "files/FileJoin.h"

#include "platform/AtomicFile.h"
#include "platform/Encoding.h"
#include "platform/TextLines.h"

#include <optional>
#include <vector>

namespace kd7 {
namespace {

// Empty fields are kept, so n separators give n + 1 fields and an empty text gives one. The views
// point into the caller's text, which must outlive them.
std::vector<std::string_view> Split(std::string_view s, char sep) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = s.find(sep, start);
        if (at == std::string_view::npos) {
            out.push_back(s.substr(start));
            return out;
        }
        out.push_back(s.substr(start, at - start));
        start = at + 1;
    }
}

std::string Trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return std::string(s);
}

// Blanks off both ends, then every occurrence of the first character
// removed (a name in quotation marks loses them). The first character is
// one UTF-8 sequence.
std::string CleanName(std::string_view field) {
    std::string name = Trimmed(field);
    if (name.empty()) return name;
    // Continuation bytes have the form 10xxxxxx, so a name starting with "Å" takes both its bytes
    // as the first character.
    std::size_t n = 1;
    while (n < name.size() && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80) ++n;
    const std::string first = name.substr(0, n);
    std::string out;
    for (std::size_t i = 0; i < name.size();) {
        // An unquoted name loses its own initial: "Kiruna" becomes "iruna", which a search still
        // finds inside "Kiruna".
        if (name.compare(i, first.size(), first) == 0) {
            i += first.size();
        } else {
            out += name[i++];
        }
    }
    return out;
}

std::string RemoveAll(std::string s, std::string_view what) {
    // An empty pattern is found at every position and erases nothing, so the loop below would not
    // end.
    if (what.empty()) return s;
    for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at)) s.erase(at, what.size());
    return s;
}

std::string AsUtf8(std::string_view text) { return IsValidUtf8(text) ? std::string(text) : Cp1252ToUtf8(text); }

// The second tab field of the first value line that contains one of the names.
std::optional<std::string> ValueOf(const std::vector<std::string_view>& lines, std::string_view a, std::string_view b) {
    for (std::string_view line : lines) {
        if (line.find(a) == std::string_view::npos && line.find(b) == std::string_view::npos) continue;
        const std::vector<std::string_view> tabs = Split(line, '\t');
        // A matching line without a tab is passed over and the search goes on.
        if (tabs.size() >= 2) return std::string(tabs[1]);
    }
    return std::nullopt;
}

}  // namespace

std::string JoinListWithValues(std::string_view listText, std::string_view valueText) {
    // These strings own the bytes that all the line and field views below refer to, so they must
    // live until the end.
    const std::string list = AsUtf8(listText);
    const std::string values = AsUtf8(valueText);
    const std::vector<std::string_view> valueLines = SplitLines(values);
    std::string out;
    for (std::string_view line : SplitLines(list)) {
        const std::vector<std::string_view> fields = Split(line, ',');
        // Shorter lines are left out of the result altogether.
        if (fields.size() < 3) continue;
        const std::string name = CleanName(fields[1]);
        std::optional<std::string> value = ValueOf(valueLines, name, name);
        if (!value && fields.size() >= 5) {
            const std::string county = CleanName(fields[4]);
            // "Stockholms län" gives "Stockholm" here. "Örebro län" has no "s län", stays
            // unchanged, and is shortened to "Örebro" by the second attempt.
            std::string shortName = RemoveAll(county, "s län");
            if (shortName == county) shortName = RemoveAll(county, " län");
            value = ValueOf(valueLines, shortName, county);
        }
        out += line;
        if (value) {
            // A comma would split the value into two list fields, so "3,5" is written as "3.5".
            for (char& c : *value)
                if (c == ',') c = '.';
            out += "," + *value;
        } else {
            out += ",999";
        }
        out += "\r\n";
    }
    return out;
}

void JoinFiles(const std::filesystem::path& list, const std::filesystem::path& values,
               const std::filesystem::path& output) {
    // Both inputs are in memory before anything is written, so the output may replace one of them.
    const std::string a = ReadFileText(list);
    const std::string b = ReadFileText(values);
    WriteFileAtomic(output, JoinListWithValues(a, b));
}

}  // namespace kd7
