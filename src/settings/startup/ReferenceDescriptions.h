#pragma once
// The reference lists of the chosen language, read once at start-up: the
// window descriptions, the people descriptions and the authority texts
// (".KDI" text files found through the named directories). The list windows
// and the input-data help read them; nothing writes them after the start.
#include "base/BoundedArray.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kd7 {

class ProgramSettings;
class FileSearchWindows;

struct ReferenceDescriptions {
    // One line each: up to three tab-separated fields; after the last line an
    // entry whose first text is the end mark (language text 1427).
    FixedArray<std::array<std::string, 3>, Dim<0, 500>> WindowDescriptions{};
    // One line each: the text before the first tab and everything after it;
    // after the last line an entry whose first text is "end".
    FixedArray<std::array<std::string, 2>, Dim<0, 100>> PeopleDescriptions{};
    // Columns 1..3; each column's items are closed by "-*-" and then "§".
    FixedArray<std::string, Dim<1, 3>, Dim<0, 100>> AuthorityTexts{};
};

// The items of a file written item by item: items end at a comma or a line
// end; a quoted item loses its quotes and may hold commas.
std::vector<std::string> InputItems(std::string_view text);

// The parsers. A line or item count beyond a table's bounds throws
// RangeError; a people line without a tab throws FormatError. `windowEnd`
// is the end mark of the window list.
void ParseWindowDescriptions(std::string_view text, const std::string& windowEnd, ReferenceDescriptions& into);
void ParsePeopleDescriptions(std::string_view text, ReferenceDescriptions& into);
void ParseAuthorityTexts(std::string_view text, ReferenceDescriptions& into);

// What one start-up reading came to.
struct ReferenceReadReport {
    std::vector<std::string> read;     // the files read
    std::vector<std::string> skipped;  // kinds not read (missing, or the user skipped)
    std::vector<std::string> failed;   // kinds whose file was damaged (reported to the user)
};

// Reads the window (only when runMode is 0), people and authority files of
// the chosen language. A kind whose folder holds no file of its kind is left
// out without a question (the lists are optional); otherwise the file search
// runs and may ask. A damaged file is reported and its list keeps what it
// read; the start goes on with the next file.
ReferenceReadReport ReadReferenceDescriptions(ProgramSettings& settings, ReferenceDescriptions& into, int runMode,
                                              FileSearchWindows* windows = nullptr);

}  // namespace kd7
