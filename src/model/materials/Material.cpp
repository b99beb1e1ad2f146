/*
 * Keeps the material library as numbered slots and converts it to and from the library file's
 * text. Entry i lies in slot i + 1, since the numbering begins at -1, and NrOfMaterials is one
 * less than the number of listed entries because entry -1 is not counted. Initialize fills the
 * list from the built-in table; the load methods all lead to readText, which picks the record form
 * from the sign of the first number. Records are read and written by MaterialSpec, while this code
 * handles the count, the header line and the order of entries.
 */
#include "model/materials/Material.h"

#include "platform/AtomicFile.h"
#include "platform/Encoding.h"
#include "platform/Errors.h"
#include "platform/Numerics.h"
#include "platform/WordedError.h"
#include "base/SubscriptError.h"

#include <cmath>
#include <cstdlib>

namespace kd7 {

namespace {

// `text` is the number of the language text that supplies the name, so the table itself holds no
// names.
struct BuiltIn {
    int text;
    float lambda;
    std::int16_t dataType;
    float thickness;
};

// Row k becomes entry k - 1: the first row is entry -1 and the last is entry 38. Reordering rows
// renumbers the built-in materials.
constexpr BuiltIn kBuiltIn[] = {
    {675, 0, -1, 10},      {1361, 200, 0, 1},     {1362, 1.7f, 0, 100},  {1363, 3.85f, 0, 100},
    {1364, 0.6f, 0, 100},  {1365, 0.07f, 0, 100}, {1366, 0.06f, 0, 100}, {1367, 0.06f, 0, 100},
    {1368, 1.0f, 0, 100},  {1369, 0.07f, 0, 100}, {1370, 0.22f, 0, 16},  {1371, 1.0f, 0, 100},
    {1372, 0.07f, 0, 100}, {1373, 0.08f, 0, 100}, {1374, 0.24f, 0, 100}, {1375, 0.3f, 0, 100},
    {1376, 0.17f, 0, 100}, {1377, 0.22f, 0, 100}, {1378, 0.33f, 0, 100}, {1379, 0.8f, 0, 100},
    {1380, 0.65f, 0, 100}, {1381, 0.5f, 0, 100},  {1382, 0.42f, 0, 100}, {1383, 0.28f, 0, 100},
    {1384, 0.055f, 0, 100}, {1385, 0.06f, 0, 100}, {1386, 3.0f, 0, 100}, {1387, 0.13f, 0, 16},
    {1388, 0.08f, 0, 100}, {1389, 0.14f, 0, 100}, {1390, 0.055f, 0, 100}, {1391, 60, 0, 100},
    {1392, 20, 0, 100},    {1393, 0.14f, 0, 100}, {1394, 0.13f, 0, 100}, {1395, 0.08f, 0, 100},
    {1396, 0.065f, 0, 100}, {1397, 0.6f, 0, 100}, {1398, 0.09f, 0, 100}, {1399, 0.055f, 0, 100},
};
// Initialize reads rows 0 to 39 by fixed limits. A missing row would be read past the end, and an
// added one would be left out unnoticed.
static_assert(sizeof(kBuiltIn) / sizeof(kBuiltIn[0]) == 40);


}  // namespace

// Even a plain read through this method creates the record, after which HasEntry is true for the
// slot. Use Entry to look without changing anything.
MaterialSpec& Material::Lists(int i) {
    if (i < kFirst || i > kLast) SubscriptOutOfRange();
    auto& slot = lists_[static_cast<std::size_t>(i - kFirst)];
    if (!slot) slot = std::make_unique<MaterialSpec>();
    return *slot;
}

// Stores a copy and releases the old record, so pointers and references to that one end here. The
// copy is made first, which allows `entry` to be the slot's own record. NrOfMaterials is not
// changed.
void Material::SetLists(int i, const MaterialSpec& entry) {
    if (i < kFirst || i > kLast) SubscriptOutOfRange();
    lists_[static_cast<std::size_t>(i - kFirst)] = std::make_unique<MaterialSpec>(entry);
}

// The range test must come first, since it guards the array access behind it.
bool Material::HasEntry(int i) const {
    return i >= kFirst && i <= kLast && lists_[static_cast<std::size_t>(i - kFirst)] != nullptr;
}

const MaterialSpec* Material::Entry(int i) const {
    return HasEntry(i) ? lists_[static_cast<std::size_t>(i - kFirst)].get() : nullptr;
}

// Replaces slots -1 to 40 with new records, which also resets fields the table does not supply.
// Slots 39 and 40 lie beyond the list and stay blank; slots above 40 keep what they held.
void Material::Initialize(const kd7::Texts& languageText) {
    for (int i = -1; i <= 40; ++i) lists_[static_cast<std::size_t>(i - kFirst)] = std::make_unique<MaterialSpec>();
    NrOfMaterials = 39;
    for (int i = -1; i <= 38; ++i) {
        const BuiltIn& b = kBuiltIn[i + 1];
        MaterialSpec& m = Lists(i);
        // Without a text source the entries still get their values, only with empty names.
        m.Name = languageText ? languageText(b.text) : std::string();
        m.Lambda = b.lambda;
        m.DataType = b.dataType;
        m.Thickness = b.thickness;
    }
}

// "Swedish" gives "Material II [Svenska].KDI"; another name goes in unchanged, so "English" gives
// "Material II [English].KDI".
std::string Material::FileName(std::string_view localeLanguage) {
    const std::string lang = localeLanguage == "Swedish" ? std::string("Svenska") : std::string(localeLanguage);
    return "Material II [" + lang + "].KDI";
}

std::string Material::StoreText(const std::string& header, char decimalSign) {
    // The minus sign marks the current form, also on an empty list ("-0").
    std::string text = "-" + NumberText(static_cast<double>(NrOfMaterials)) + "\r\n" + header + "\r\n";
    // Writes NrOfMaterials + 1 records: a count of 39 gives entries -1 to 38, and a count of 0
    // still gives entry -1. The second limit stops at the last slot if the public count is set
    // higher. Lists makes blank records for empty slots, which is why this method is not const.
    for (int i = -1; i <= NrOfMaterials - 1 && i <= kLast; ++i) text += Lists(i).store(static_cast<std::int16_t>(i), decimalSign) + "\r\n";
    return text;
}

bool Material::store(const std::filesystem::path& file, std::int16_t materialChanged, const std::string& header,
                     char decimalSign) {
    if (materialChanged == 0) return false;
    // The whole text is built and converted before the file is touched, so an error up to here
    // leaves the file on disk alone.
    const std::string bytes = Utf8ToCp1252(StoreText(header, decimalSign));
    WriteFileAtomic(file, bytes);
    return true;
}

// Returns 1 even if single records could not be read, because readText goes on past them.
std::int16_t Material::load2012(std::string_view fileText, char decimalSign) {
    try {
        Read(fileText, decimalSign);
        return 1;
    } catch (const KD7Error&) {
        return 0;
    }
}

// Differs from load2012 only for texts whose count has no minus sign; a text in the current form
// is read alike by both.
std::int16_t Material::load2002(std::string_view fileText, char decimalSign) {
    try {
        readText(fileText, decimalSign, false);
        return 1;
    } catch (const KD7Error&) {
        return 0;
    }
}

void Material::Read(std::string_view fileText, char decimalSign) { readText(fileText, decimalSign, true); }

void Material::readText(std::string_view fileText, char decimalSign, bool form2012) {
    MaterialText in(MaterialFileText(fileText));
    double first = 0;
    // An empty text gives an empty head, which is no number, so it ends in the same error as a
    // text that begins with something else.
    const std::string head = in.atEnd() ? std::string() : in.readValue();
    if (!ParseFileNumber(head, '.', first))
        throw WordedFormatError(11752, "The material library does not begin with its number of materials.");
    // The sign is taken from the characters, because "-0" parses to a zero that does not compare
    // as less than 0.
    const bool current = !head.empty() && head.front() == '-';
    // Slots end at 250: a larger count cannot be held.
    const int count = std::fabs(first) < kLast + 2 ? std::abs(CInt(first)) : kLast + 2;
    // A count of 251 fills entries -1 to 250 and passes. Numbers from 252 up were set to 252
    // without conversion and are refused here, before the library is changed. The message shows
    // the count without its sign: "-300" is told as 300 against 251.
    if (count > kLast + 1)
        throw WordedFormatError(11753, "The material library holds %1 materials; it can hold %2.",
                                {head.substr(head.find_first_not_of("+-")), std::to_string(kLast + 1)});
    // Set before the records are read, so it keeps the file's count even when the text ends early.
    NrOfMaterials = static_cast<std::int16_t>(count);
    // The first value took its own line end with it, so in the current form this passes over the
    // header line.
    if (!in.atEnd()) in.readLine();
    for (int i = -1; i <= count - 1; ++i) {
        // Entries the text no longer reaches keep the records they had.
        if (in.atEnd()) continue;
        MaterialSpec& m = Lists(i);
        if (current) {
            // One record is one line here, so a line that cannot be read does not shift the next.
            // The result is not looked at, which lets the remaining entries load.
            m.load(in.readLine(), decimalSign);
        } else if (form2012) {
            m.load2012(in);
        } else {
            m.load2002(in);
        }
    }
}

}  // namespace kd7
