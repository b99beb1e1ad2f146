/*
 * Holds the controlled-area window's texts and ticks, keeps switched-off periods in step and turns
 * the boxes into a building part. The constructor creates the boxes and lets the part fill them;
 * edits then change only the texts. Draw() and Ok() both go through Read(), which checks the boxes
 * against the stored bounds and returns a filled copy, or nothing when a box is refused. Only Ok()
 * replaces the part, and then as a whole. Field lists, caption tables and member maps are matched
 * by name or position, so a new field has to be entered in each of them.
 */
#include "model/ventilation/gui/overview/ControlledAreaPresenter.h"

#include "base/FormatPattern.h"
#include "editors/StoredBounds.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>

namespace kd7 {

namespace {
// "," and "." alike, blanks around ignored (an empty box is refused before).
std::optional<double> Typed(const std::string& s) {
    // Either sign ends up as a point, so 1,5 gives 1.5. With both, 1,234.5 becomes 1.234.5; the
    // conversion stops at the second point and the text is refused.
    std::string t;
    for (char c : s) t += c == ',' ? '.' : c;
    const auto first = t.find_first_not_of(" \t");
    if (first == std::string::npos) return 0.0;
    t = t.substr(first, t.find_last_not_of(" \t") - first + 1);
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    // The whole text must be consumed, so 12 m is refused. The limit of 3.0e38 keeps the value
    // within float, the type of the part's tables, which ends at about 3.4e38.
    if (end != t.c_str() + t.size() || !std::isfinite(v) || std::fabs(v) > 3.0e38) return std::nullopt;
    return v;
}

// A caption: its text number and the built-in text.
struct Caption {
    int text;
    const char* builtIn;
};
// By the order of SurfaceFields and PeriodFields, and the columns.
constexpr Caption kSurfaceRows[6] = {{964, "Area"},
                                     {1889, "U-value"},
                                     {2501, "Glass share"},
                                     {19259, "Shading in summer"},
                                     {19260, "Shading in winter"},
                                     {19261, "Temperature"}};
constexpr Caption kSurfaceColumns[7] = {{340, "Roof"},  {336, "South"},     {337, "East"},          {338, "West"},
                                        {339, "North"}, {19257, "Ground"}, {19258, "To building"}};
constexpr Caption kPeriodRows[9] = {{19264, "Lowest acceptable temperature"},
                                    {19265, "Highest acceptable temperature"},
                                    {19266, "Internal load, people"},
                                    {19267, "Internal load, lighting/person"},
                                    {19268, "Air cooling"},
                                    {19269, "Start of air cooling"},
                                    {19270, "Stop of air cooling"},
                                    {19271, "Flow temperature"},
                                    {19272, "Flow from the building"}};
constexpr Caption kPeriodColumns[4] = {
    {17035, "Day summer"}, {17036, "Night summer"}, {17037, "Day winter"}, {17038, "Night winter"}};

// The part's table a box writes.
using PartTable = FixedArray<float, Dim<-2, 3>> ExternalBuildingPart::*;
using PartSurfaceTable = FixedArray<float, Dim<0, 6>> ExternalBuildingPart::*;
// Reads a value back out of the part by its box name, through maps from names to member pointers.
// A name in neither map makes at() throw std::out_of_range. The period tables begin at index -2,
// but the boxes use 0 to 3 only.
float PartValue(const ExternalBuildingPart& part, const std::string& name, int index) {
    static const std::map<std::string, PartSurfaceTable> surfaces = {
        {"Area", &ExternalBuildingPart::Area},           {"Uval", &ExternalBuildingPart::Uval},
        {"GlasPart", &ExternalBuildingPart::GlasPart},   {"ShadeWarm", &ExternalBuildingPart::ShadeWarm},
        {"ShadeCold", &ExternalBuildingPart::ShadeCold}, {"Temp", &ExternalBuildingPart::Temp}};
    static const std::map<std::string, PartTable> periods = {
        {"LowTemp", &ExternalBuildingPart::LowTemp},
        {"MaxTemp", &ExternalBuildingPart::MaxTemp},
        {"Internalload", &ExternalBuildingPart::Internalload},
        {"InternalloadE", &ExternalBuildingPart::InternalloadE},
        {"AirCooling", &ExternalBuildingPart::AirCooling},
        {"StartAirtempcooltemp", &ExternalBuildingPart::StartAirtempcooltemp},
        {"StopAirtempcooltemp", &ExternalBuildingPart::StopAirtempcooltemp},
        {"FlowTemp", &ExternalBuildingPart::FlowTemp},
        {"Flow", &ExternalBuildingPart::Flow}};
    if (auto s = surfaces.find(name); s != surfaces.end()) return (part.*(s->second))(index);
    return (part.*(periods.at(name)))(index);
}

// The name the project reader's bounds know the box's field by.
std::string StoredField(const std::string& name, int index) {
    // Uval with index 3 gives ventilation.ExternalPart.Uval(3).
    return "ventilation.ExternalPart." + name + "(" + std::to_string(index) + ")";
}

}  // namespace

// Searches the surface fields, then the period fields; a name in neither comes back unchanged as
// its own caption.
std::string ControlledAreaPresenter::RowCaption(const std::string& name) const {
    for (std::size_t r = 0; r < SurfaceFields().size(); ++r)
        if (name == SurfaceFields()[r]) return Said(kSurfaceRows[r].text, kSurfaceRows[r].builtIn);
    for (std::size_t r = 0; r < PeriodFields().size(); ++r)
        if (name == PeriodFields()[r]) return Said(kPeriodRows[r].text, kPeriodRows[r].builtIn);
    return name;
}

// The same index means different things for the two kinds of field: 2 is East for a surface field
// and Day winter for a period field. An index outside the kind's columns gives an empty caption.
std::string ControlledAreaPresenter::ColumnCaption(const std::string& name, int index) const {
    if (IsPeriod(name)) {
        if (index < 0 || index > 3) return {};
        const Caption& c = kPeriodColumns[static_cast<std::size_t>(index)];
        return Said(c.text, c.builtIn);
    }
    if (index < 0 || index > 6) return {};
    const Caption& c = kSurfaceColumns[static_cast<std::size_t>(index)];
    return Said(c.text, c.builtIn);
}

std::string ControlledAreaPresenter::BoxCaption(const std::string& name, int index) const {
    // With the built-in texts, Uval and index 2 give "U-value, East".
    return TextWith(s_.text, 20935, "%1, %2", {RowCaption(name), ColumnCaption(name, index)});
}

// The position counts as well as the name: it picks the caption, the window's row and the order in
// which Read() checks the boxes.
const std::array<const char*, 6>& ControlledAreaPresenter::SurfaceFields() {
    static const std::array<const char*, 6> f = {"Area", "Uval", "GlasPart", "ShadeWarm", "ShadeCold", "Temp"};
    return f;
}

const std::array<const char*, 9>& ControlledAreaPresenter::PeriodFields() {
    static const std::array<const char*, 9> f = {"LowTemp", "MaxTemp", "Internalload", "InternalloadE", "AirCooling",
                                                 "StartAirtempcooltemp", "StopAirtempcooltemp", "FlowTemp", "Flow"};
    return f;
}

ControlledAreaPresenter::ControlledAreaPresenter(ExternalBuildingPart& part, Services services)
    : part_(part), s_(std::move(services)) {
    // Indexing the map creates the empty boxes. This has to come before SetForm(), because Field()
    // throws for a box that has not been entered.
    for (const char* f : SurfaceFields())
        for (int s = 0; s <= 6; ++s) boxes_[{f, s}];
    for (const char* f : PeriodFields())
        for (int m = 0; m <= 3; ++m) boxes_[{f, m}];
    checks_["BuildingtempLoc"] = 0;
    checks_["FlowTempLoc"] = 0;
    // The boxes now hold the part's values as text, and the comparison below goes by those texts:
    // LowTemp of 18 in period 0 and 16 in period 2 opens period 2 enabled.
    part_.SetForm(*this, s_.numbers);
    // A period that holds values of its own opens enabled, so that opening
    // the window cannot overwrite it with the first period's.
    for (int k = 1; k <= 3; ++k)
        for (const char* f : PeriodFields())
            if (Text(f, k) != Text(f, 0)) visil_[static_cast<std::size_t>(k)] = true;
}

// Throws for an unknown box, unlike Text(), which answers with an empty string. The reference
// points into boxes_ and survives later insertions, as std::map does not move its elements.
NumericBox& ControlledAreaPresenter::Field(std::string_view name, int index) {
    auto it = boxes_.find({std::string(name), index});
    if (it == boxes_.end()) throw KD7Error("No control " + std::string(name));
    return it->second;
}

std::int16_t ControlledAreaPresenter::CheckBox(std::string_view name) const {
    auto it = checks_.find(std::string(name));
    if (it == checks_.end()) throw KD7Error("No control " + std::string(name));
    return it->second;
}

// Only names entered by the constructor can be set; operator[] would silently add a misspelt one.
void ControlledAreaPresenter::SetCheckBox(std::string_view name, std::int16_t value) {
    auto it = checks_.find(std::string(name));
    if (it == checks_.end()) throw KD7Error("No control " + std::string(name));
    it->second = value;
}

std::string ControlledAreaPresenter::Text(const std::string& name, int index) const {
    auto it = boxes_.find({name, index});
    return it == boxes_.end() ? std::string() : it->second.t;
}

bool ControlledAreaPresenter::IsPeriod(const std::string& name) {
    const auto& f = PeriodFields();
    return std::find(f.begin(), f.end(), name) != f.end();
}

// Copies the text of period from into each of periods 1 to 3 that is switched off. Period 0 is
// never a target, and enabled periods keep their own text.
void ControlledAreaPresenter::mirror(const std::string& name, int from) {
    for (int k = 1; k <= 3; ++k)
        if (!visil_[static_cast<std::size_t>(k)]) boxes_[{name, k}].t = Text(name, from);
}

// Stores the text as typed; whether it is a number is judged in Read(). An unknown box is ignored.
void ControlledAreaPresenter::SetText(const std::string& name, int index, const std::string& text) {
    auto it = boxes_.find({name, index});
    if (it == boxes_.end()) return;
    it->second.t = text;
    if (IsPeriod(name)) mirror(name, index);
}

// Tells the window whether a box may be edited. It has no bearing on Read(), which checks
// unavailable boxes too.
bool ControlledAreaPresenter::Available(const std::string& name, int index) const {
    if (IsPeriod(name)) {
        // Tested before the period's own switch, so the tick locks FlowTemp even in an enabled
        // period.
        if (name == "FlowTemp" && Check("FlowTempLoc")) return false;
        return Visil(index);
    }
    // The ground and building side come from the calculation.
    if (name == "Temp" && (index == 5 || index == 6)) return !Check("BuildingtempLoc");
    return true;
}

// The flag must be set before mirroring. Switching a period off then overwrites its nine texts
// with the first period's, while switching it on leaves them as starting values to edit.
void ControlledAreaPresenter::SetVisil(int k, bool on) {
    if (k < 1 || k > 3) return;
    visil_[static_cast<std::size_t>(k)] = on;
    for (const char* f : PeriodFields()) mirror(f, 0);
}

// Takes the marked column's figures as they stand now, not as they were when it was marked, since
// the mark is only a column number. A negative mark means nothing has been copied yet.
void ControlledAreaPresenter::Set(int column) {
    if (column < 0 || column > 6) return;
    if (copyMark_ < 0) {
        s_.ui.message(Said(19275, "Copy a column first"), "KD7", MessageIcon::Information);
        return;
    }
    // The temperature on the other side stays.
    for (const char* f : {"Area", "Uval", "GlasPart", "ShadeWarm", "ShadeCold"})
        boxes_[{f, column}].t = Text(f, copyMark_);
}

void ControlledAreaPresenter::Zero(int column) {
    if (column < 0 || column > 6) return;
    // The shading figures go to 1, not 0, and the temperature is left alone.
    for (const char* f : {"Area", "Uval", "GlasPart"}) boxes_[{f, column}].t = "0";
    for (const char* f : {"ShadeWarm", "ShadeCold"}) boxes_[{f, column}].t = "1";
}

// Returns a copy of the part filled from the boxes, or nothing when a box is refused. It checks
// twice: first the texts as typed, then the values the part made of them.
std::optional<ExternalBuildingPart> ControlledAreaPresenter::Read() {
    // The reader's bounds, so that what OK takes opens again once saved.
    StoredBounds bounds;
    bounds.text = s_.text;
    bounds.ui = &s_.ui;
    // Only the first character of the sign is used; an empty setting falls back to a point.
    bounds.decimalSign = s_.numbers.decimalSign.empty() ? '.' : s_.numbers.decimalSign[0];
    bounds.title = Title();
    const auto read = [](const std::string& t) { return Typed(t); };
    // In the window's order, so that the message names the first box the user meets.
    const auto eachBox = [](const std::function<bool(const std::string&, int)>& box) {
        // Both loops stop at the first box the callback refuses, so one bad entry ends the pass.
        for (const char* f : SurfaceFields())
            for (int s = 0; s <= 6; ++s)
                if (!box(f, s)) return false;
        for (const char* f : PeriodFields())
            for (int m = 0; m <= 3; ++m)
                if (!box(f, m)) return false;
        return true;
    };
    if (!eachBox([&](const std::string& f, int i) {
            return bounds.typed(StoredField(f, i), BoxCaption(f, i), Text(f, i), read).has_value();
        }))
        return std::nullopt;
    // Starting from the present part keeps whatever has no box here, so Ok() can compare and
    // assign the part as a whole.
    ExternalBuildingPart part = part_;
    part.ReadForm(*this, s_.numbers);
    // Again as the part took them: the decimal-sign question may have read a box otherwise.
    if (!eachBox([&](const std::string& f, int i) {
            return bounds.within(StoredField(f, i), BoxCaption(f, i), PartValue(part, f, i));
        }))
        return std::nullopt;
    return part;
}

// False means a refused box, and the energies of the last drawing then remain. True says only that
// the boxes were read: with no draw service, or no energies returned, EnergyText() goes back to
// the dash.
bool ControlledAreaPresenter::Draw(DrawingSurface& surface) {
    std::optional<ExternalBuildingPart> read = Read();
    if (!read) return false;
    energies_ = s_.draw ? s_.draw(*read, surface) : std::nullopt;
    return true;
}

// Divides by a million to show MWh, so 2500000 gives 2.50 when the sign is a point. A name other
// than the three compared falls through to night cooling.
std::string ControlledAreaPresenter::EnergyText(const std::string& box) const {
    if (!energies_) return "–";
    const ControlledAreaEnergies& e = *energies_;
    const double wh = box == "HeatingDay"     ? e.heatingDay
                      : box == "Coolingday"   ? e.coolingDay
                      : box == "Heatingnight" ? e.heatingNight
                                              : e.coolingNight;
    const std::string& sign = s_.numbers.decimalSign;
    return FormatPattern(wh / 1e6, "0.00", sign.empty() ? '.' : sign[0]);
}

bool ControlledAreaPresenter::Ok() {
    // Read into a copy first: the part changes only as a whole.
    std::optional<ExternalBuildingPart> read = Read();
    if (!read) return false;
    // An unchanged part is not assigned and raises no change notice.
    if (!(*read == part_)) {
        part_ = *read;
        s_.hooks.changed("Byggnadsyta");
    }
    // Runs on each accepted OK, changed or not, and after the part has been replaced so that the
    // calculation can see the new values.
    s_.hooks.calculate();
    return true;
}

}  // namespace kd7
