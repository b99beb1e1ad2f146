/*
 * Holds one item of a block: texts, numbers and disabled marks kept in parallel tables by
 * position, filled either from a plain record line or from several table lines. Numbers are read
 * in two ways: the strict functions throw a worded error that stops the reading, the lenient one
 * turns empty or oversized text into 0. Structural fields such as kinds, positions and indexes go
 * the strict way, table values the lenient way.
 */
#include "model/supply/PrimEnergyDataUnitBlockUnit.h"

#include "platform/Errors.h"
#include "platform/WordedError.h"
#include "platform/Numerics.h"
#include "platform/UserDialogs.h"
#include "base/NumericInput.h"

#include <charconv>

namespace kd7 {

namespace heatplant {

// The lenient reading: empty text and numbers out of range give 0 instead of an error.
double NumValueOf(std::string_view text) {
    if (text.empty()) return 0;
    try {
        return Global::ValDot(text);
    } catch (const RangeError&) {
        return 0;
    }
}

double StrictNumber(std::string_view text, std::string_view decimalSign) {
    // The two signs must differ, so "." separates thousands when "," is the decimal sign, and ","
    // does so otherwise.
    const std::string_view thousand = decimalSign == "," ? "." : ",";
    const auto v = Global::LocaleNumber(text, decimalSign, thousand);
    if (!v) throw WordedFormatError(11107, "Not a number: \"%1\"", {std::string(text)});
    return *v;
}

std::int16_t StrictInt16(std::string_view text, std::string_view decimalSign) {
    try {
        return CInt(StrictNumber(text, decimalSign));
    } catch (const RangeError&) {
        // An oversized number such as 40000 is reported with its text, as a format error like any
        // other damaged field.
        throw WordedFormatError(11108, "Number out of range: \"%1\"", {std::string(text)});
    }
}

}  // namespace heatplant

namespace {
// Marks of the fields never set; the writer keeps them, the user never sees them.
constexpr std::string_view kUnsetPreText = "unset Variable name";
constexpr std::string_view kUnsetSort = "unset sort";
constexpr std::string_view kUnsetShortName = "unset shortname";
constexpr std::string_view kUnsetName = "UNSET UnitBlockUnit NAME";
}  // namespace

PrimEnergyDataUnitBlockUnit::PrimEnergyDataUnitBlockUnit() {
    // Only position 1 gets the marks. They are compared by their exact text, so a file that holds
    // the same words counts as unset.
    preText_(1) = std::string(kUnsetPreText);
    sort_(1) = std::string(kUnsetSort);
    shortPreText_(1) = std::string(kUnsetShortName);
}

std::string PrimEnergyDataUnitBlockUnit::ShownPreText(std::int16_t p) const {
    return preText_(p) == kUnsetPreText ? std::string() : preText_(p);
}

std::string PrimEnergyDataUnitBlockUnit::ShownSort(std::int16_t p) const {
    return sort_(p) == kUnsetSort ? std::string() : sort_(p);
}

// Record lines fill raw field 1, while a SORT* line sets only Name. Name is therefore the second
// choice, and an item with neither gives empty text.
std::string PrimEnergyDataUnitBlockUnit::SortsName() const {
    if (sort_(1) != kUnsetSort) return sort_(1);
    return Name == kUnsetName ? std::string() : Name;
}

std::string PrimEnergyDataUnitBlockUnit::Data(std::int16_t p, char decimalSign) const {
    char buf[32];
    // to_chars writes "." regardless of settings, so the wanted sign is put in afterwards.
    const auto r = std::to_chars(buf, buf + sizeof buf, data_(p));
    std::string s(buf, r.ptr);
    for (char& c : s)
        if (c == '.') c = decimalSign;
    return s;
}

// Empty text gives 0, but a number beyond 16 bits throws RangeError. WholeFields tests chosen
// positions while the file is read to prevent that.
std::int16_t PrimEnergyDataUnitBlockUnit::RawInt(std::int16_t p) const {
    const double v = heatplant::NumValueOf(sort_(p));
    return CInt(v);
}

float PrimEnergyDataUnitBlockUnit::RawFloat(std::int16_t p) const { return CSng(heatplant::NumValueOf(sort_(p))); }

// Compares short names exactly, and the first match in position order wins. When none matches, the
// value is left unchanged and the user gets the list of names.
bool PrimEnergyDataUnitBlockUnit::ReadParam(std::string_view shortName, float& value, UserDialogs& ui) const {
    for (int p = IndexStart; p <= IndexStop; ++p) {
        if (shortPreText_(p) == shortName) {
            value = data_(p);
            return true;
        }
    }
    std::string text = "Can't find Parameter " + std::string(shortName) + " in PrimEnergyDataUnitBlockUnit:" + Name +
                       "\rYou can slelect by following words.";
    int onLine = 0;
    for (int p = IndexStart; p <= IndexStop; ++p) {
        if (onLine == 0) text += "\r";
        text += shortPreText_(p) + ", ";
        // Runs from 0 to 4, so a new line starts before the 1st, 6th and 11th name.
        onLine = (onLine + 1) % 5;
    }
    ui.message(text);
    return false;
}

void PrimEnergyDataUnitBlockUnit::ReadDataRaw(const HeatPlantFields& fields, std::int16_t count) {
    // Fields missing at the end of the line are empty in the array, so they overwrite what the
    // position held before.
    for (int p = 1; p <= count; ++p) sort_(p) = fields(p);
    Name = fields(1);
    count_ = count;
}

void PrimEnergyDataUnitBlockUnit::ReadData(const HeatPlantFields& fields, UserDialogs& ui,
                                           std::string_view decimalSign, const Texts& texts) {
    const std::int16_t kind = heatplant::StrictInt16(fields(0), decimalSign);
    const std::int16_t first = heatplant::StrictInt16(fields(2), decimalSign);
    const std::int16_t last = heatplant::StrictInt16(fields(3), decimalSign);
    // Positions index the item's tables; outside them the line is damaged.
    auto inside = [](int p) { return p >= HeatPlantPositions::lo && p <= HeatPlantPositions::hi; };
    // Must come before the range is widened, since later loops use IndexStart and IndexStop to
    // step through the tables.
    if (!inside(first) || !inside(last))
        throw WordedFormatError(11109, "Table position out of range");
    // The range only widens, so a table split over several lines joins up: 1 to 47 followed by 48
    // to 60 covers 1 to 60.
    if (first < IndexStart) IndexStart = first;
    if (last > IndexStop) IndexStop = last;
    // Field of position p; a value beyond field 50 is a FormatError.
    auto field = [&](int p) -> const std::string& {
        // Values start at field 4 on every line, whatever the first position is: with first 48,
        // position 50 is in field 6.
        const int f = 4 + (p - first);
        if (f > 50) throw WordedFormatError(11110, "Too many values on a table line");
        return fields(f);
    };
    switch (kind) {
        case 0:
            count_ = static_cast<std::int16_t>(last - first + 1);
            // Clears the disabled marks of the range, so kind 9 lines take effect only when they
            // follow this line.
            for (int p = first; p <= last; ++p) disabled_(p) = 0;
            Name = fields(4);
            VTypeNr = heatplant::StrictInt16(fields(5), decimalSign);
            Version = fields(6);
            break;
        case 1:
            for (int p = first; p <= last; ++p) preText_(p) = field(p);
            break;
        case 2:
            // An empty value becomes 0 here and does not stop the reading.
            for (int p = first; p <= last; ++p) data_(p) = CSng(heatplant::NumValueOf(field(p)));
            break;
        case 3:
            for (int p = first; p <= last; ++p) sort_(p) = field(p);
            break;
        case 4:
            for (int p = first; p <= last; ++p) shortPreText_(p) = field(p);
            break;
        case 9:
            for (int p = first; p <= last; ++p) {
                // The command stands once, in field 4, and applies to every position from first to
                // last.
                if (fields(4) == "Avaktivera") disabled_(p) = 1;
                else
                    ui.message(TextOrDefault(texts, 11119,
                                             "An unknown command: the commands are Visa_ej, Avaktivera and Första_prioritet."));
            }
            break;
        default:
            ui.message(TextWith(texts, 11120, "An unknown kind of table line: %1", {std::to_string(kind)}));
            break;
    }
}

}  // namespace kd7
