/*
 * Turns a private copy of the unit set into list lines and captions, and sends edits into that
 * copy. Season, day type and selected index together pick the unit that unit() returns, and the
 * setters write through it, so a change of period or selection also changes which unit a later
 * edit hits. Callers must therefore store pending input before they switch.
 */
#include "model/ventilation/gui/overview/VentilationUnitList.h"

#include <algorithm>

namespace kd7 {

VentilationUnitList::VentilationUnitList(const Aggregate_All_Class& set, Texts text) : text_(std::move(text)) {
    work_.CopyOf(set);
}

std::string VentilationUnitList::ShortTypeName(int type) {
    static const char* const kNames[kTypes] = {"CAV",       "VAV",        "Vattenburen kyla", "Frånluft",
                                               "Självdrag", "Kylbafflar", "Luft/Luft"};
    return type >= 0 && type < kTypes ? kNames[type] : "";
}

std::string VentilationUnitList::TypeName(int type) const {
    // CAV and VAV are the same in every language.
    static constexpr int kWords[kTypes] = {0, 0, 17480, 17481, 17482, 17472, 17483};
    const std::string name = ShortTypeName(type);
    // Types 0 and 1 have word number 0 and keep the built-in name, which the other types pass on
    // as their default. An unknown type such as 7 gives an empty text.
    return type >= 0 && type < kTypes && kWords[type] != 0 ? word(kWords[type], name.c_str()) : name;
}

std::vector<std::string> VentilationUnitList::Items() {
    std::vector<std::string> out;
    // NrOfAggregat is the index of the last unit, not a count: 2 gives three lines. The clamp
    // keeps i below kAggregates even if the stored number is out of range.
    const int last = std::clamp<int>(work_.NrOfAggregat, 0, Aggregate_All_Class::kAggregates - 1);
    for (int i = 0; i <= last; ++i) {
        const auto a = work_.Aggregat(season_, dayType_, i);
        std::string line = a->Name + " " + TypeName(a->AggregatTyp);
        if (a->Enabled == 0) line += " " + word(17479, "(Används ej!)");
        out.push_back(std::move(line));
    }
    return out;
}

void VentilationUnitList::Select(int index) {
    const int last = std::clamp<int>(work_.NrOfAggregat, 0, Aggregate_All_Class::kAggregates - 1);
    selected_ = std::clamp(index, 0, last);
}

Aggregate_One_Class& VentilationUnitList::unit() { return *work_.Aggregat(season_, dayType_, selected_); }

void VentilationUnitList::SetUse(bool on) { unit().Enabled = on ? 1 : 0; }

void VentilationUnitList::SetType(int type) {
    if (type >= 0 && type < kTypes) unit().AggregatTyp = static_cast<int16_t>(type);
}

void VentilationUnitList::SetName(const std::string& name) { unit().Name = name; }

void VentilationUnitList::Add() {
    if (work_.NrOfAggregat >= Aggregate_All_Class::kAggregates - 1) return;
    ++work_.NrOfAggregat;
    Select(work_.NrOfAggregat);
    // A unit just added carries the set's built-in default name: it is named
    // in the program's language. A name the user typed or a file stored stays.
    const std::string number = std::to_string(work_.NrOfAggregat + 1);
    // Names count from 1, so the unit at index 1 is compared with "Aggregat 2".
    if (unit().Name == "Aggregat " + number) unit().Name = TextWith(text_, 10883, "Aggregat %1", {number});
}

void VentilationUnitList::SetWeekSplit(bool on) {
    weekSplit_ = on;
    if (on) dayType_ = 0;
}

void VentilationUnitList::SetYearSplit(bool on) {
    yearSplit_ = on;
    if (on) season_ = 0;
}

std::string VentilationUnitList::PeriodCaption() const {
    const std::string base = word(17416, "Klimathållningssystem");
    const std::string day = weekSplit_ ? (dayType_ == 1 ? word(17347, "Helg") : word(17170, "Vardag")) : "";
    const std::string season = yearSplit_ ? (season_ == 1 ? word(796, "Vinter") : word(797, "Sommar")) : "";
    // Both splits together join the singular words, as in "Klimathållningssystem - Vardag -
    // Sommar"; a week split alone takes the plural, "Klimathållningssystem - Vardagar".
    if (weekSplit_ && yearSplit_) return base + " - " + day + " - " + season;
    if (weekSplit_) return base + " - " + (dayType_ == 1 ? word(17328, "Helger") : word(17484, "Vardagar"));
    if (yearSplit_) return base + " - " + season;
    return base;
}

std::string VentilationUnitList::UnitHeading() {
    std::string caption = PeriodCaption();
    const std::string system = word(17416, "Klimathållningssystem");
    const std::string name = TypeName(unit().AggregatTyp);
    // The search resumes after the inserted name, so a name that itself contains the system word
    // cannot keep the loop running forever. For a VAV unit "Klimathållningssystem - Helger"
    // becomes "VAV - Helger".
    for (std::size_t at = caption.find(system); at != std::string::npos; at = caption.find(system, at + name.size()))
        caption.replace(at, system.size(), name);
    return caption;
}

}  // namespace kd7
