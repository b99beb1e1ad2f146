/*
 * Turns the tab-separated climate list into four parallel lists that share one slot number per
 * line. ReadClimatInfoFile loads and decodes the file, lets ReadFile fill the slots, and turns a
 * fault kept in stop_ into a message for the user. Slots filled before the fault keep their new
 * content, while the count is renewed only by a complete reading.
 */
#include "climate/ClimatInfoClass.h"

#include "base/ReadStop.h"
#include "platform/AtomicFile.h"
#include "platform/Encoding.h"
#include "platform/Errors.h"
#include "platform/Folders.h"
#include "platform/WordedError.h"
#include "platform/TextLines.h"
#include "platform/Numerics.h"
#include "base/SubscriptError.h"

#include <cctype>

namespace kd7 {

namespace {


// A part of a date: one to four digits, so it always converts.
bool Digits(std::string_view s) {
    // Four digits at most keep std::stoi below from overflowing; an empty part would make it
    // throw.
    if (s.empty() || s.size() > 4) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

WordedFormatError NoDate(std::string_view text) {
    return WordedFormatError(11758, "\"%1\" is no date.", {text});
}

}  // namespace

ClimateDate ParseClimateDate(std::string_view text) {
    std::string t;
    for (char c : text)
        if (c != ' ') t += c;
    // Starts with one empty part, so two separators make three parts. Doubled separators, as in
    // "2004--17", leave an empty part that Digits refuses.
    std::vector<std::string> parts(1);
    for (char c : t) {
        if (c == '-' || c == '/' || c == '.') parts.emplace_back();
        else parts.back() += c;
    }
    if (parts.size() == 3 && Digits(parts[0]) && Digits(parts[1]) && Digits(parts[2])) {
        ClimateDate d;
        // The part with four digits is the year and decides the order, whichever separators are
        // used. "17.05.2004" is taken from the back; "17-05-04" has no such part and is refused.
        if (parts[0].size() == 4) d = {std::stoi(parts[0]), std::stoi(parts[1]), std::stoi(parts[2])};
        else if (parts[2].size() == 4) d = {std::stoi(parts[2]), std::stoi(parts[1]), std::stoi(parts[0])};
        else throw NoDate(text);
        // The day is compared with 31 whatever the month.
        if (d.month >= 1 && d.month <= 12 && d.day >= 1 && d.day <= 31) return d;
    }
    throw NoDate(text);
}

// Checked as a signed number before the cast, since -1 would turn into a huge index.
std::size_t ClimatInfoClass::slot(int i) {
    if (i < 0 || i >= kSlots) SubscriptOutOfRange();
    return static_cast<std::size_t>(i);
}

// All lists get their full length at once, so any slot from 0 to 999 can be asked for before a
// file is read.
ClimatInfoClass::ClimatInfoClass()
    : idNr_(kSlots, 0), fileName_(kSlots), name_(kSlots), dates_(kSlots) {}

void ClimatInfoClass::ReadFile(std::string_view text) {
    auto lines = SplitLines(text);
    // The last line of the file is not used.
    if (!lines.empty()) lines.pop_back();
    auto& id = idNr_;
    auto& file = fileName_;
    auto& name = name_;
    auto& dates = dates_;
    // Cleared first, so that ReadStop speaks of this reading and not of an earlier one.
    stop_ = nullptr;
    try {
        int slot = 0;
        for (std::string_view line : lines) {
            if (slot >= kSlots)
                throw WordedFormatError(11759, "The climate information file lists more than %1 climates.",
                                        {std::to_string(kSlots)});
            std::size_t t1 = line.find('\t');
            if (t1 != std::string_view::npos) {
                auto s = static_cast<std::size_t>(slot);
                id[s] = CLng(Val(line.substr(0, t1)));
                std::size_t start = t1 + 1;
                // A field counts only when a tab closes it: "12", tab, "a.clm", tab, "Lund" stores
                // the file name but not the name. Field 5 is stepped over and not stored.
                for (int field = 2; field <= 5; ++field) {
                    std::size_t tab = line.find('\t', start);
                    if (tab == std::string_view::npos) break;
                    std::string_view v = line.substr(start, tab - start);
                    if (field == 2) file[s] = std::string(v);
                    else if (field == 3) name[s] = std::string(v);
                    else if (field == 4) dates[s] = ParseClimateDate(v);
                    start = tab + 1;
                }
            }
            // A line without a tab also uses up its slot, so the slot number stays equal to the
            // line's position.
            ++slot;
        }
        nrOfFiles_ = static_cast<std::int16_t>(slot);
    } catch (const KD7Error&) {
        // The reading ends here; the count stays as it was.
        stop_ = std::current_exception();
    }
}

std::string ReadClimatInfoFile(ClimatInfoClass& info, const std::filesystem::path& file, const Texts& texts) {
    // Faults in opening the file arise before ReadFile is entered and so pass to the caller as
    // exceptions.
    info.ReadFile(Cp1252ToUtf8(ReadFileText(file)));
    if (!info.ReadStop()) return {};
    return TextWith(texts, 14015, "The climate information file %1 is damaged; it was read up to the damage: %2",
                    {PathToStored(file), StopReasonIn(info.ReadStop(), texts)});
}

}  // namespace kd7
