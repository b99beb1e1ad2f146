#include "model/ventilation/gui/overview/VentilationUnitList.h"

#include <algorithm>

namespace kd7 {

VentilationUnitList::VentilationUnitList(const Aggregate_All_Class& set) { work_.CopyOf(set); }

std::string VentilationUnitList::ShortTypeName(int type) {
    static const char* const kNames[kTypes] = {"CAV",       "VAV",        "Vattenburen kyla", "Frånluft",
                                               "Självdrag", "Kylbafflar", "Luft/Luft"};
    return type >= 0 && type < kTypes ? kNames[type] : "";
}

std::string VentilationUnitList::TypeCaption(int type) {
    static const char* const kCaptions[kTypes] = {
        "CAV - Konstant flöde, Till/Frånluft ",
        "VAV - Variabelt flöde till och frånluft kylbehovstyrt, Till/Frånluft ",
        "System med vattenburen kyla,Hygienluftflöde Till/Frånluft ",
        "Frånluftssystem",
        "Självdragssystem",
        "Kylbafflar",
        "Luft/Luft värmepumpar"};
    return type >= 0 && type < kTypes ? kCaptions[type] : "";
}

std::vector<std::string> VentilationUnitList::Items() {
    std::vector<std::string> out;
    const int last = std::clamp<int>(work_.NrOfAggregat, 0, Aggregate_All_Class::kAggregates - 1);
    for (int i = 0; i <= last; ++i) {
        const auto a = work_.Aggregat(season_, dayType_, i);
        std::string line = a->Name + " " + ShortTypeName(a->AggregatTyp);
        if (a->Enabled == 0) line += " (Används ej!)";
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
    const std::string base = "Klimathållningssystem";
    if (weekSplit_ && yearSplit_) {
        static const char* const kBoth[2][2] = {{" - Vardag - Sommar", " - Vardag - Vinter"},
                                                {" - Helg - Sommar", " - Helg -Vinter"}};
        return base + kBoth[dayType_ == 1][season_ == 1];
    }
    if (weekSplit_) return base + (dayType_ == 1 ? " - Helger" : " - Vardagar");
    if (yearSplit_) return base + (season_ == 1 ? " - Vinter" : " - Sommar");
    return base;
}

std::string VentilationUnitList::UnitHeading() {
    std::string caption = PeriodCaption();
    const std::string word = "Klimathållningssystem";
    const std::string name = ShortTypeName(unit().AggregatTyp);
    for (std::size_t at = caption.find(word); at != std::string::npos; at = caption.find(word, at + name.size()))
        caption.replace(at, word.size(), name);
    return caption;
}

}  // namespace kd7
