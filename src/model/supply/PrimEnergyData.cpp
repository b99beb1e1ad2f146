/*
 * Turns the text of a heat-plant data file into blocks of items and writes the blocks back in the
 * same line format. ReadData converts the bytes to UTF-8, steps over the title, and cuts each
 * remaining line into fields; a keyword ending in "-" then resizes a block and one ending in "*"
 * fills one of its items. All of this happens in a copy that replaces the object only after the
 * last line, so an error on the way leaves the old data. WriteData must keep to the field
 * positions and limits that the reading side uses, because the two share no format table.
 */
#include "model/supply/PrimEnergyData.h"

#include "platform/Encoding.h"
#include "platform/Errors.h"
#include "platform/WordedError.h"
#include "platform/Numerics.h"
#include "platform/TextLines.h"
#include "platform/UserDialogs.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace kd7 {

namespace {

constexpr const char* kLoadError = "Error when loading data about prim energy";
constexpr int kLoadErrorText = 11100;
constexpr int kMaxRows = 32767;


bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string RemoveSpaces(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != ' ') out += c;
    return out;
}

// Splits one line into keyword (-1) and data fields (0..50); returns the
// number of data fields.
int SplitDataLine(std::string_view line, HeatPlantFields& fields, std::string_view decimalSign) {
    // The caller uses one field array for all lines, so without this a short line would still show
    // the last fields of a longer line before it.
    for (auto& f : fields) f.clear();
    // Counting from -1 puts the keyword outside the data fields: "FUEL-, 1, 20" gives keyword
    // "FUEL-", field 0 "1" and field 1 "20", and the result 2. Two commas in a row give an empty
    // field that is counted; a comma at the very end of the line adds none.
    int index = -1;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        if (i >= line.size()) break;
        std::string field;
        // Commas inside quotes belong to the text. A quote that is never closed takes the rest of
        // the line, and anything between the closing quote and the next comma is dropped.
        if (line[i] == '"') {
            const std::size_t close = line.find('"', i + 1);
            const std::size_t end = close == std::string_view::npos ? line.size() : close;
            field = std::string(line.substr(i + 1, end - i - 1));
            const std::size_t comma = end >= line.size() ? std::string_view::npos : line.find(',', end);
            i = comma == std::string_view::npos ? line.size() : comma + 1;
        } else {
            const std::size_t comma = line.find(',', i);
            const std::size_t end = comma == std::string_view::npos ? line.size() : comma;
            field = std::string(line.substr(i, end - i));
            i = comma == std::string_view::npos ? line.size() : comma + 1;
        }
        // The test comes before the store, since 50 is the last data field. With the keyword that
        // makes 52 fields; the 53rd stops the reading.
        if (index > 50) throw WordedFormatError(11102, "more than 52 fields");
        fields(index) = std::move(field);
        ++index;
    }
    const int count = index;  // data fields 0 .. count-1
    // The file has "." in its numbers, while the strict number reading expects the computer's
    // sign. With "," a field "2.5" becomes "2,5"; the keyword is left as it is.
    if (decimalSign == ",")
        for (int k = 0; k < count; ++k)
            for (char& c : fields(k))
                if (c == '.') c = ',';
    return count < 0 ? 0 : count;
}

// One flag field "KEY=value" (blanks ignored, any case).
void ReadFlag(const std::string& field, std::string_view key, std::int16_t& value, std::string_view decimalSign) {
    // " custom = 3" becomes "CUSTOM=3" and sets 3. A field with another key leaves the value
    // alone, but a matching key followed by something that is no number stops the whole reading.
    const std::string f = ToUpperUtf8(RemoveSpaces(field));
    // The "=" must follow the key directly, which keeps "NOFUEL=2" from being taken for the key
    // "NO". The size test comes first so that the character after the key exists.
    if (f.size() > key.size() && f.compare(0, key.size(), key) == 0 && f[key.size()] == '=')
        value = heatplant::StrictInt16(std::string_view(f).substr(key.size() + 1), decimalSign);
}

struct Flags {
    std::int16_t custom = 0, nofuel = 0, deflt = 0;
};

// The flags may stand in any order within the range. "NOFUEL" and "NO" fill the same value, so
// either spelling works in every section, and the later one wins if both are given.
void CheckFlag(const HeatPlantFields& fields, int from, int to, Flags& flags, std::string_view decimalSign) {
    for (int k = from; k <= to && k <= 50; ++k) {
        ReadFlag(fields(k), "CUSTOM", flags.custom, decimalSign);
        ReadFlag(fields(k), "NOFUEL", flags.nofuel, decimalSign);
        ReadFlag(fields(k), "DEFAULT", flags.deflt, decimalSign);
        ReadFlag(fields(k), "NO", flags.nofuel, decimalSign);
    }
}

// The index check of an item line: told to the user and skipped, never an
// end of the program.
bool IndexInside(std::int16_t index, const PrimEnergyDataUnitBlock& block, const HeatPlantReadOptions& options,
                 std::string_view line, int row, UserDialogs& ui) {
    // The range of the section header decides, and Has also guards against an empty slot, so the
    // caller can use Unit(index) without a RangeError.
    if (block.IndexStart <= index && index <= block.IndexStop && block.Has(index)) return true;
    // The line is skipped in an unattended run too, only without the message.
    if (options.unattended) return false;
    const Texts& t = options.texts;
    std::string text = TextWith(t, 11113, "You have wrong index in the file \"%1\"", {options.fileName}) + "\r\n" +
                       TextWith(t, 11101, " on row %1 ( %2 )", {std::to_string(row), std::string(line)}) + "\r\n" +
                       TextWith(t, 11121, " it is %1", {std::to_string(index)});
    text += index < block.IndexStart ? TextWith(t, 11114, " and cannot be less than %1", {std::to_string(block.IndexStart)})
                                     : TextWith(t, 11115, " and cannot be greater than %1", {std::to_string(block.IndexStop)});
    text += "\r\n" + TextOrDefault(t, 11116, "The line is skipped.");
    ui.message(text, TextOrDefault(t, 11117, "Error in conversion"), MessageIcon::Warning);
    return false;
}

// The title: one list item from the start of the file. Returns the offset
// where the line loop starts.
std::size_t SkipTitle(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    const std::size_t eol = text.find('\n');
    const std::size_t lineEnd = eol == std::string_view::npos ? text.size() : eol;
    std::size_t from = i;
    // A comma inside a quoted title is not the separator, so the search for one starts at the
    // closing quote. A title without a closing quote takes the whole first line.
    if (i < lineEnd && text[i] == '"') {
        const std::size_t close = text.find('"', i + 1);
        from = close == std::string_view::npos || close > lineEnd ? lineEnd : close;
    }
    const std::size_t comma = text.find(',', from);
    // Data may follow the title on the same line: the loop then starts right after the comma. A
    // comma found on a later line does not count, and reading starts at the line after the title.
    if (comma != std::string_view::npos && comma < lineEnd) return comma + 1;
    return eol == std::string_view::npos ? text.size() : eol + 1;
}

// Raw fields that the typed accessors read as 16-bit numbers must fit, so
// that no later lookup fails on a damaged file.
void WholeFields(const PrimEnergyDataUnitBlockUnit& item, std::initializer_list<int> positions) {
    // An empty field counts as 0 and passes. A number beyond 16 bits makes CInt throw, and the
    // error is given again in words that name the field.
    for (int p : positions) {
        try {
            (void)CInt(heatplant::NumValueOf(item.Sort(static_cast<std::int16_t>(p))));
        } catch (const RangeError&) {
            throw WordedFormatError(11103, "field %1 is not a whole number", {std::to_string(p)});
        }
    }
}

// Gives the shortest text that reads back as exactly the same float, with "." whatever the
// computer's settings are. 32 characters are more than any float needs in this form.
std::string FloatText(float v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// The format has no way to escape characters: a quote inside the text would end the field early
// and a line break would split the line. They are written as an apostrophe and a space instead.
std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) out += c == '"' ? '\'' : (c == '\r' || c == '\n') ? ' ' : c;
    return out + "\"";
}

}  // namespace

HeatPlantReadResult PrimEnergyData::ReadData(std::string_view bytes, UserDialogs& ui,
                                             const HeatPlantReadOptions& options) {
    // Bytes that are not valid UTF-8 are taken as Windows-1252. Plain ASCII is valid UTF-8 and
    // passes unchanged.
    const std::string text = IsValidUtf8(bytes) ? std::string(bytes) : Cp1252ToUtf8(bytes);
    // Any sign other than "," is treated as ".", so the code below has just two cases to handle.
    const std::string_view sign = options.decimalSign == "," ? std::string_view(",") : std::string_view(".");
    // Read into a copy: a damaged file changes nothing.
    PrimEnergyData next = *this;
    HeatPlantFields fields;
    // Kept for the whole file, not per section: a header that leaves out a flag gets the value
    // last read from an earlier header.
    Flags flags;
    // Stays 0 until the first line is taken, and fail then leaves the row out of its message.
    int row = 0;
    std::string_view current;
    try {
        if (text.empty()) throw WordedFormatError(11104, "empty file");
        const auto lines = SplitLines(std::string_view(text).substr(SkipTitle(text)));
        for (const std::string_view line : lines) {
            if (row >= kMaxRows) throw WordedFormatError(11105, "more than 32767 lines");
            // Counted before the line is examined, so comment lines and blank lines have their row
            // numbers as well.
            ++row;
            current = line;
            if (line.size() >= 2 && line[0] == '*' && line[1] == '*') continue;
            bool blank = true;
            // Tabs must be tested here, because SplitDataLine steps over spaces only and would
            // take a line of tabs for an unknown keyword.
            for (char c : line) blank = blank && IsBlank(c);
            if (blank) continue;

            const int count = SplitDataLine(line, fields, sign);
            const std::string key = ToUpperUtf8(RemoveSpaces(fields(-1)));

            // Ties the two keywords of a section to the block they fill. With tableLines the item
            // line starts with a kind number and the item index comes second; otherwise the index
            // comes first.
            struct Section {
                const char* header;
                const char* item;
                PrimEnergyDataUnitBlock* block;
                int lastFlagField;  // 8 or to the end of the line
                bool tableLines;
            };
            // The pointers lead into the copy, not into this object. A section added here also
            // needs its lines in WriteData, or it is lost when the data are written.
            const Section sections[] = {
                {"TYPE-", "TYPE*", &next.Types, 8, false},       {"SORT-", "SORT*", &next.Sorts, 8, false},
                {"FUEL-", "FUEL*", &next.Fuels, 8, false},       {"HEATER-", "HEATER*", &next.Heaters, 50, false},
                {"COPS-", "COPS*", &next.COPs, 50, true},        {"SYSTEMP-", "SYSTEMP*", &next.SysTemps, 50, true},
                {"OPTIONS-", "OPTIONS*", &next.options_, 50, true},
            };
            // These two are known but carry nothing that is kept, so they are passed over without
            // the message for unknown entries.
            if (key == "VERSION-" || key == "HEATER+") continue;
            const Section* found = nullptr;
            bool header = false;
            for (const auto& s : sections) {
                if (key == s.header) found = &s, header = true;
                else if (key == s.item) found = &s;
            }
            // This message comes in an unattended run too; only the index messages are held back
            // there.
            if (!found) {
                ui.message(TextWith(options.texts, 11118, "An unknown entry in the heat-plant data: %1", {key}));
                continue;
            }
            PrimEnergyDataUnitBlock& block = *found->block;
            if (header) {
                const std::int16_t first = heatplant::StrictInt16(fields(0), sign);
                const std::int16_t last = heatplant::StrictInt16(fields(1), sign);
                // Throws on a reversed or too large range. Items read earlier for this section are
                // gone after it, so a header must stand before its items.
                block.reset(first, last);
                // In "FUEL-, 1, 20, CUSTOM=0, NOFUEL=0, DEFAULT=1" the flags are fields 2 to 4.
                // The count is 5, so a section read to the end of the line stops at field 4; the
                // others look as far as field 8.
                CheckFlag(fields, 2, found->lastFlagField == 8 ? 8 : count - 1, flags, sign);
                block.NrOwn = flags.custom;
                block.StandardNr = flags.deflt;
                block.NoNr = flags.nofuel;
                continue;
            }
            // "COPS*, 2, 5, 1, 3, ..." is kind 2 for item 5, while "FUEL*, 5, ..." has the item
            // index directly after the keyword.
            const int indexField = found->tableLines ? 1 : 0;
            const std::int16_t index = heatplant::StrictInt16(fields(indexField), sign);
            if (!IndexInside(index, block, options, line, row, ui)) continue;
            PrimEnergyDataUnitBlockUnit& item = block.Unit(index);
            if (found->tableLines) {
                // The item is changed in place, perhaps only in part if the line throws. That is
                // harmless because the whole copy is then dropped.
                item.ReadData(fields, ui, sign, options.texts);
            } else if (key == "FUEL*") {
                item.ReadDataRaw(fields, 15);
                // Fields 3 and 4 of a fuel are checked now, while an error can still be told with
                // its row.
                WholeFields(item, {3, 4});
            } else if (key == "HEATER*") {
                // The record is built apart and moved into the block when all its fields have
                // passed.
                PrimEnergyDataUnitBlockUnit read = item;
                read.ReadDataRaw(fields, 14);
                WholeFields(read, {2, 3, 6});
                // Fields 10 to 13 hold the four use switches. They are read strictly, so text that
                // is no number stops the reading, whereas an empty field 2, 3 or 6 just counts as
                // 0.
                read.DoRad = heatplant::StrictInt16(read.Sort(10), sign);
                read.DoVent = heatplant::StrictInt16(read.Sort(11), sign);
                read.DoWater = heatplant::StrictInt16(read.Sort(12), sign);
                read.DoEl = heatplant::StrictInt16(read.Sort(13), sign);
                item = std::move(read);
            } else {
                // TYPE* and SORT* lines carry a name and nothing more; the item's raw fields keep
                // their initial values.
                item.Name = fields(1);
            }
        }
    } catch (const KD7Error& e) {
        // Nothing has to be undone here, since the changes so far are in the copy only.
        return fail(ui, options, row, current, ReasonIn(e, options.texts));
    }
    *this = std::move(next);
    return {true, row, {}};
}

// Builds the message from up to four parts: the general text, the file name if there is one, the
// row with its line if row is above 0, and the reason.
HeatPlantReadResult PrimEnergyData::fail(UserDialogs& ui, const HeatPlantReadOptions& options, int row,
                                         std::string_view line, std::string why) {
    std::string text = TextOrDefault(options.texts, kLoadErrorText, kLoadError);
    if (!options.fileName.empty()) text += "\r\n\"" + options.fileName + "\"";
    if (row > 0) text += "\r\n" + TextWith(options.texts, 11101, " on row %1 ( %2 )", {std::to_string(row), std::string(line)});
    text += "\r\n" + why;
    ui.message(text, {}, MessageIcon::Critical);
    // The reason is moved out only now, after the message text has taken its copy.
    return {false, row, std::move(why)};
}

HeatPlantReadResult PrimEnergyData::ReadFile(const std::filesystem::path& path, UserDialogs& ui,
                                             HeatPlantReadOptions options) {
    if (options.fileName.empty()) options.fileName = path.filename().string();
    // Binary mode keeps the bytes as they are; line ends and the character set are dealt with in
    // ReadData.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    if (in) all << in.rdbuf();
    // This catches a file that could not be opened. An empty file passes, and ReadData then
    // reports it as empty.
    if (!in) return fail(ui, options, 0, {}, TextOrDefault(options.texts, 11106, "The file cannot be read."));
    return ReadData(all.str(), ui, options);
}

std::string PrimEnergyData::WriteData(std::string_view title) const {
    // The title stands alone on its line, so SkipTitle finds no comma after it and starts at the
    // next line.
    std::string out = Quoted(title) + "\r\n";
    // Writes all three flags every time, also when they are 0, so that no section takes over a
    // value from the one before it when read back.
    auto headerLine = [&](const char* key, const PrimEnergyDataUnitBlock& b, const char* noKey) {
        out += std::string(key) + ", " + std::to_string(b.IndexStart) + ", " + std::to_string(b.IndexStop) +
               ", CUSTOM=" + std::to_string(b.NrOwn) + ", " + noKey + "=" + std::to_string(b.NoNr) +
               ", DEFAULT=" + std::to_string(b.StandardNr) + "\r\n";
    };
    auto simple = [&](const char* header, const char* key, const PrimEnergyDataUnitBlock& b) {
        headerLine(header, b, "NOFUEL");
        // The counter is an int: a 16-bit one would wrap round after 32767 and the loop would not
        // end.
        for (int i = b.IndexStart; i <= b.IndexStop; ++i)
            if (b.Has(static_cast<std::int16_t>(i)))
                out += std::string(key) + ", " + std::to_string(i) + ", " + Quoted(b.Unit(static_cast<std::int16_t>(i)).Name) +
                       "\r\n";
    };
    // Value p lands in data field p because the item index takes field 0, which is the order
    // ReadDataRaw expects.
    auto records = [&](const char* header, const char* key, const PrimEnergyDataUnitBlock& b, int n) {
        headerLine(header, b, "NOFUEL");
        for (int i = b.IndexStart; i <= b.IndexStop; ++i) {
            if (!b.Has(static_cast<std::int16_t>(i))) continue;
            const auto& u = b.Unit(static_cast<std::int16_t>(i));
            out += std::string(key) + ", " + std::to_string(i);
            for (int p = 1; p <= n; ++p) {
                // A heater's four use switches are numbers the reader insists
                // on: write what the unit holds, also for a blank unit.
                const bool heaterSwitch = std::string_view(key) == "HEATER*" && p >= 10 && p <= 13;
                // For a p outside 10 to 13 this falls through to DoEl, and the value is not used.
                const std::int16_t sw = p == 10 ? u.DoRad : p == 11 ? u.DoVent : p == 12 ? u.DoWater : u.DoEl;
                out += ", " + (heaterSwitch ? std::to_string(sw) : Quoted(u.Sort(static_cast<std::int16_t>(p))));
            }
            out += "\r\n";
        }
    };
    auto tables = [&](const char* header, const char* key, const PrimEnergyDataUnitBlock& b) {
        headerLine(header, b, "NO");
        for (int i = b.IndexStart; i <= b.IndexStop; ++i) {
            if (!b.Has(static_cast<std::int16_t>(i))) continue;
            const auto& u = b.Unit(static_cast<std::int16_t>(i));
            // An item with an empty range has no positions to write and gives no line at all, not
            // even its name.
            if (u.IndexStart > u.IndexStop) continue;
            const std::string head = std::string(key) + ", ";
            const std::string at = ", " + std::to_string(i) + ", ";
            // The kind 0 line must come before the item's other lines: when read, it clears the
            // disabled marks that the kind 9 lines set.
            out += head + "0" + at + std::to_string(u.IndexStart) + ", " + std::to_string(u.IndexStop) + ", " +
                   Quoted(u.Name) + ", " + std::to_string(u.VTypeNr) + ", " + Quoted(u.Version) + "\r\n";
            for (int kind = 1; kind <= 4; ++kind) {
                // At most 47 values to a line.
                for (int s = u.IndexStart; s <= u.IndexStop; s += 47) {
                    // Kind, index, first and last take fields 0 to 3, which leaves fields 4 to 50
                    // for 47 values. Positions 1 to 60 thus become two lines, 1 to 47 and 48 to
                    // 60.
                    const int e = std::min<int>(u.IndexStop, s + 46);
                    out += head + std::to_string(kind) + at + std::to_string(s) + ", " + std::to_string(e);
                    for (int p = s; p <= e; ++p) {
                        const auto q = static_cast<std::int16_t>(p);
                        out += ", ";
                        // The kind numbers must match the cases in
                        // PrimEnergyDataUnitBlockUnit::ReadData.
                        out += kind == 1 ? Quoted(u.PreText(q))
                             : kind == 2 ? FloatText(u.DataValue(q))
                             : kind == 3 ? Quoted(u.Sort(q))
                                         : Quoted(u.ShortPreText(q));
                    }
                    out += "\r\n";
                }
            }
            // One line for each disabled position, with the same number as first and last, so gaps
            // between them need no special care.
            for (int p = u.IndexStart; p <= u.IndexStop; ++p)
                if (u.Disabled(static_cast<std::int16_t>(p)))
                    out += head + "9" + at + std::to_string(p) + ", " + std::to_string(p) + ", Avaktivera\r\n";
        }
    };
    // The reader finds sections by keyword, so their order is free, but each header must come
    // before its own items.
    simple("TYPE-", "TYPE*", Types);
    simple("SORT-", "SORT*", Sorts);
    // 15 and 14 are the same field counts that ReadData passes to ReadDataRaw; a change must be
    // made in both places.
    records("FUEL-", "FUEL*", Fuels, 15);
    records("HEATER-", "HEATER*", Heaters, 14);
    tables("COPS-", "COPS*", COPs);
    tables("SYSTEMP-", "SYSTEMP*", SysTemps);
    tables("OPTIONS-", "OPTIONS*", options_);
    return out;
}

std::string HeatPlantLanguage(std::string_view language) {
    const std::string wanted = ToUpperUtf8(language);
    // Returns the spelling of the list, not the caller's: "SVENSKA" gives "Svenska", which matters
    // where file names are case-sensitive.
    for (const char* known : kHeatPlantLanguages)
        if (ToUpperUtf8(known) == wanted) return known;
    return "English";
}

std::string HeatPlantDataFileName(std::string_view language, std::string_view pattern) {
    const std::string lang = HeatPlantLanguage(language);
    std::string name(pattern);
    // The marker with brackets goes first. The plain one is part of it and would otherwise be
    // replaced inside the brackets, leaving "Data [Svenska].KD7HPData".
    for (const std::string_view marker : {std::string_view("[Selected language]"), std::string_view("Selected language")}) {
        // The search goes on after the inserted name, so inserted text is never searched again and
        // the loop must end.
        for (std::size_t at = name.find(marker); at != std::string::npos; at = name.find(marker, at + lang.size()))
            name.replace(at, marker.size(), lang);
    }
    return name;
}

}  // namespace kd7
