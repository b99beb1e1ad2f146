/*
 * Converts a material record to and from its text forms and supplies the reader that cuts a
 * library text into lines and values. The current form is one TAB-separated line with the user's
 * decimal sign; the older forms are comma-separated values with a point, read one after another
 * from a MaterialText. load2012 reads the values of load2002 and then the colours and the pattern.
 * Number parsing is strict, and its error is caught inside the load methods, which return false
 * and leave the fields assigned so far.
 */
#include "model/materials/MaterialSpec.h"

#include "platform/Encoding.h"
#include "platform/Errors.h"
#include "platform/Numerics.h"
#include "platform/WordedError.h"
#include "base/FormatPattern.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace kd7 {

namespace {

// The result is a view into the argument's characters and lives no longer than they do.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Turns the yes or no of ParseFileNumber into an exception, so a load method can assign field
// after field and handle failure in one place.
double NumberOf(std::string_view text, char decimalSign) {
    double v = 0;
    if (!ParseFileNumber(text, decimalSign, v))
        throw WordedFormatError(11754, "A value of the material library is no number: \"%1\"", {text});
    return v;
}

std::int16_t WholeOf(std::string_view text, char decimalSign) { return CInt(NumberOf(text, decimalSign)); }

struct ColourName {
    const char* name;
    std::int32_t value;
};
// The lowest byte is red and the third is blue: RED is 0x0000FF, and ORANGE 0x0040C0 has red C0,
// green 40 and blue 00. Some names share a value, such as PURPLE and MAGENTA, so a value does not
// lead back to one name.
constexpr ColourName kColours[] = {
    {"PURPLE", 0xFF00FF},    {"BLACK", 0x000000},     {"RED", 0x0000FF},      {"GREEN", 0x00FF00},
    {"YELLOW", 0x00FFFF},    {"BLUE", 0xFF0000},      {"MAGENTA", 0xFF00FF},  {"CYAN", 0xFFFF00},
    {"WHITE", 0xFFFFFF},     {"BROWN", 0x404080},     {"ORANGE", 0x0040C0},   {"GREY", 0xC0C0C0},
    {"LIGHTBLUE", 0xFFFF00}, {"LIGHTGREEN", 0xC0FFC0}, {"LIGHTRED", 0xC0C0FF}, {"LIGHTGREY", 0xE0E0E0},
    {"DARKGREEN", 0x008000}, {"DARKGREY", 0x808080},  {"DARKBLUE", 0x800000}, {"DARKRED", 0x000080},
};

// Quotes decide the reading: 255 without them is a colour number, while "255" in quotes is looked
// up as a name and, being unknown, gives 0. An unquoted word is tried as a name too.
std::int32_t ColourValue(const std::string& value, bool quoted) {
    double v = 0;
    if (!quoted && ParseFileNumber(value, '.', v)) return CLng(v);
    return MaterialSpec::LongOfColorName(value);
}

}  // namespace

// Returns the text as UTF-8. One invalid sequence is enough to treat the entire text as
// Windows-1252; plain ASCII is the same in both.
std::string MaterialFileText(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // `n` is the number of following bytes the first byte announces, or -1 if it cannot begin
        // a character. The "ä" of "trä" is C3 A4 in UTF-8 and passes with n = 1; in Windows-1252
        // it is E4, which announces two more bytes that do not follow.
        const int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // A character cut off by the end of the text counts as invalid, and the test keeps the
        // loop below inside the text.
        bool valid = n >= 0 && i + static_cast<std::size_t>(n) < s.size();
        for (int k = 1; valid && k <= n; ++k)
            valid = (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) >> 6) == 2;
        if (!valid) return Cp1252ToUtf8(s);
        i += static_cast<std::size_t>(n) + 1;
    }
    return std::string(s);
}

// Use `value` only when the result is true: "12x" is refused, yet the 12 has already been written
// to it.
bool ParseFileNumber(std::string_view text, char decimalSign, double& value) {
    std::string s(Trim(text));
    if (s.empty()) return false;
    // With ',' as the sign "0,22" becomes "0.22", the form from_chars needs whatever the locale. A
    // point is accepted as well.
    for (char& c : s)
        if (c == decimalSign) c = '.';
    const char* first = s.data();
    const char* last = s.data() + s.size();
    // from_chars takes a leading minus but no plus.
    if (*first == '+') ++first;
    auto [ptr, ec] = std::from_chars(first, last, value);
    // The whole text must be used up, which refuses "16 mm", and the finite test refuses "inf" and
    // "nan", which from_chars accepts.
    return ec == std::errc() && ptr == last && std::isfinite(value);
}

// Letter case does not matter. An unknown name gives 0, the same value as BLACK, so the caller
// cannot tell the two apart.
std::int32_t MaterialSpec::LongOfColorName(std::string_view name) {
    const std::string upper = ToUpperUtf8(name);
    for (const auto& c : kColours)
        if (upper == c.name) return c.value;
    return 0;
}

namespace {

// A value too small for the field's decimals reads back as zero, and a
// zero is written unsigned: it goes without its minus sign too, so that a
// library written out reads back to the same file.
std::string FieldText(double value, const char* pattern, char decimalSign) {
    std::string text = FormatPattern(value, pattern, decimalSign);
    // "-0.0000" has only zeros and the decimal sign after the minus and loses it; "-0.0500"
    // contains a 5 and keeps it.
    if (text.size() > 1 && text.front() == '-' &&
        text.find_first_not_of(std::string("0") + decimalSign, 1) == std::string::npos)
        text.erase(0, 1);
    return text;
}

}  // namespace

// Writes five fields and no line end, which the caller adds. Colours and pattern are not written,
// so load finds them absent in such a line.
std::string MaterialSpec::store(std::int16_t nr, char decimalSign) const {
    std::string line = FormatPattern(static_cast<double>(nr), "0", decimalSign);
    line += '\t';
    // A TAB or a line end inside the name would cut the line into other
    // fields or records: they are written as spaces.
    for (char c : Name) line += (c == '\t' || c == '\r' || c == '\n') ? ' ' : c;
    line += '\t';
    line += FormatPattern(static_cast<double>(DataType), "0", decimalSign);
    line += '\t';
    line += FieldText(Lambda, "0.0000", decimalSign);
    line += '\t';
    line += FieldText(Thickness, "0.00", decimalSign);
    return line;
}

// Fields are taken by position and may be missing from the end. The first, the entry number, is
// not used: the caller's order decides the slot. The views in `f` point into `line`, which must
// outlive the call.
bool MaterialSpec::load(std::string_view line, char decimalSign) {
    std::vector<std::string_view> f;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) {
            // The rest after the last TAB is a field too, so even an empty line gives one field
            // and then leaves the name and the numbers alone.
            f.push_back(line.substr(start));
            break;
        }
        f.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    try {
        // The colours are read first in effect: absent ones are black.
        BaseColor = 0;
        FrontColor = 0;
        // With ',' as the sign, a line with the fields 3, Gips, 0, 0,2200 and 16,00 sets the name,
        // data type 0, Lambda 0.22 and thickness 16. It ends before field 5, so the colours stay 0
        // and Pattern keeps its earlier value.
        if (f.size() > 1) Name = std::string(f[1]);
        if (f.size() > 2) DataType = WholeOf(f[2], decimalSign);
        if (f.size() > 3) Lambda = CSng(NumberOf(f[3], decimalSign));
        if (f.size() > 4) Thickness = CSng(NumberOf(f[4], decimalSign));
        if (f.size() > 5) BaseColor = CLng(NumberOf(f[5], decimalSign));
        if (f.size() > 6) FrontColor = CLng(NumberOf(f[6], decimalSign));
        if (f.size() > 7) Pattern = WholeOf(f[7], decimalSign);
        return true;
    } catch (const KD7Error&) {
        return false;
    }
}

// Reads four values, such as "Gips",0,0.22,16, and always with a decimal point, because the comma
// separates values here. They may be spread over several lines.
bool MaterialSpec::load2002(MaterialText& in) {
    try {
        Name = in.readValue();
        DataType = WholeOf(in.readValue(), '.');
        Lambda = CSng(NumberOf(in.readValue(), '.'));
        Thickness = CSng(NumberOf(in.readValue(), '.'));
        return true;
    } catch (const KD7Error&) {
        return false;
    }
}

bool MaterialSpec::load2012(MaterialText& in) {
    try {
        // The four shared values must come first, as the reader only moves forward.
        if (!load2002(in)) return false;
        bool quoted = false;
        // readValue strips the quotes, so the flag is the only trace of whether the colour was
        // written as a name.
        std::string v = in.readValue(&quoted);
        BaseColor = ColourValue(v, quoted);
        v = in.readValue(&quoted);
        FrontColor = ColourValue(v, quoted);
        Pattern = WholeOf(in.readValue(), '.');
        return true;
    } catch (const KD7Error&) {
        return false;
    }
}

// Passes over one line end at most, be it CR LF, CR or LF. A blank line after it remains for the
// next read.
void MaterialText::skipLineEnd() {
    if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
}

// Returns an empty string for a blank line; running out of text is an error instead, so the two
// can be told apart.
std::string MaterialText::readLine() {
    if (atEnd()) throw WordedFormatError(11755, "The material library ends inside a material.");
    std::size_t end = pos_;
    while (end < text_.size() && text_[end] != '\r' && text_[end] != '\n') ++end;
    std::string line = text_.substr(pos_, end - pos_);
    pos_ = end;
    skipLineEnd();
    return line;
}

// Takes one value and the one separator behind it. After the last value of a line the position is
// at the start of the next, where readLine can go on.
std::string MaterialText::readValue(bool* quoted) {
    // Blank lines and blanks before a value are passed over.
    while (pos_ < text_.size() &&
           (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\r' || text_[pos_] == '\n'))
        ++pos_;
    if (atEnd()) throw WordedFormatError(11755, "The material library ends inside a material.");
    std::string value;
    bool isQuoted = false;
    if (text_[pos_] == '"') {
        isQuoted = true;
        // A comma or line end between the quotes belongs to the value. If the closing quote is
        // missing, the value runs to the end of the text.
        const std::size_t close = text_.find('"', pos_ + 1);
        const std::size_t end = close == std::string::npos ? text_.size() : close;
        value = text_.substr(pos_ + 1, end - pos_ - 1);
        pos_ = close == std::string::npos ? text_.size() : close + 1;
        // Whatever follows the closing quote up to the separator is passed over.
        while (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '\r' && text_[pos_] != '\n') ++pos_;
    } else {
        std::size_t end = pos_;
        while (end < text_.size() && text_[end] != ',' && text_[end] != '\r' && text_[end] != '\n') ++end;
        value = std::string(Trim(std::string_view(text_).substr(pos_, end - pos_)));
        pos_ = end;
    }
    // Only one separator is taken. In "a,,b" the second comma is left, so the next call returns an
    // empty value and the one after it returns b.
    if (pos_ < text_.size() && text_[pos_] == ',') ++pos_;
    else skipLineEnd();
    if (quoted) *quoted = isQuoted;
    return value;
}

}  // namespace kd7
