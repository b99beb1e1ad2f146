#include "model/ventilation/gui/overview/ControlledAreaPresenter.h"

#include "base/FormatPattern.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace kd7 {

namespace {
// "," and "." alike, blanks around ignored, an empty box 0.
std::optional<double> Typed(const std::string& s) {
    std::string t;
    for (char c : s) t += c == ',' ? '.' : c;
    const auto first = t.find_first_not_of(" \t");
    if (first == std::string::npos) return 0.0;
    t = t.substr(first, t.find_last_not_of(" \t") - first + 1);
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    if (end != t.c_str() + t.size() || !std::isfinite(v) || std::fabs(v) > 3.0e38) return std::nullopt;
    return v;
}
}  // namespace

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
    for (const char* f : SurfaceFields())
        for (int s = 0; s <= 6; ++s) boxes_[{f, s}];
    for (const char* f : PeriodFields())
        for (int m = 0; m <= 3; ++m) boxes_[{f, m}];
    checks_["BuildingtempLoc"] = 0;
    checks_["FlowTempLoc"] = 0;
    part_.SetForm(*this, s_.numbers);
    // A period that holds values of its own opens enabled, so that opening
    // the window cannot overwrite it with the first period's.
    for (int k = 1; k <= 3; ++k)
        for (const char* f : PeriodFields())
            if (Text(f, k) != Text(f, 0)) visil_[static_cast<std::size_t>(k)] = true;
}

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

void ControlledAreaPresenter::mirror(const std::string& name, int from) {
    for (int k = 1; k <= 3; ++k)
        if (!visil_[static_cast<std::size_t>(k)]) boxes_[{name, k}].t = Text(name, from);
}

void ControlledAreaPresenter::SetText(const std::string& name, int index, const std::string& text) {
    auto it = boxes_.find({name, index});
    if (it == boxes_.end()) return;
    it->second.t = text;
    if (IsPeriod(name)) mirror(name, index);
}

bool ControlledAreaPresenter::Available(const std::string& name, int index) const {
    if (IsPeriod(name)) {
        if (name == "FlowTemp" && Check("FlowTempLoc")) return false;
        return Visil(index);
    }
    // The ground and building side come from the calculation.
    if (name == "Temp" && (index == 5 || index == 6)) return !Check("BuildingtempLoc");
    return true;
}

void ControlledAreaPresenter::SetVisil(int k, bool on) {
    if (k < 1 || k > 3) return;
    visil_[static_cast<std::size_t>(k)] = on;
    for (const char* f : PeriodFields()) mirror(f, 0);
}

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
    for (const char* f : {"Area", "Uval", "GlasPart"}) boxes_[{f, column}].t = "0";
    for (const char* f : {"ShadeWarm", "ShadeCold"}) boxes_[{f, column}].t = "1";
}

std::optional<ExternalBuildingPart> ControlledAreaPresenter::Read() {
    for (const auto& [key, box] : boxes_)
        if (!Typed(box.t)) {
            const std::string head = s_.text ? s_.text(9600) : std::string();
            s_.ui.message(head + " " + key.first + "(" + std::to_string(key.second) + "): " + box.t, "KD7",
                          MessageIcon::Warning);
            return std::nullopt;
        }
    ExternalBuildingPart read = part_;
    read.ReadForm(*this, s_.numbers);
    return read;
}

bool ControlledAreaPresenter::Draw(DrawingSurface& surface) {
    std::optional<ExternalBuildingPart> read = Read();
    if (!read) return false;
    energies_ = s_.draw ? s_.draw(*read, surface) : std::nullopt;
    return true;
}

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
    if (!(*read == part_)) {
        part_ = *read;
        s_.hooks.changed("Byggnadsyta");
    }
    s_.hooks.calculate();
    return true;
}

}  // namespace kd7
