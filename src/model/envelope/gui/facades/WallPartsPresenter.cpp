/*
 * Holds a working copy of one wall and edits its parts without any widgets. current_ is the part
 * that Change and Remove act on, and a negative value means there is none; Add, Remove and Select
 * keep it in step with the list. Numbers leave as formatted text and come back through
 * FieldUnchanged or the given parser, and a refusal is returned as a message for the user.
 */
#include "model/envelope/gui/facades/WallPartsPresenter.h"
#include "base/UnitTexts.h"

#include "base/NumberFormats.h"

namespace kd7 {

WallPartsPresenter::WallPartsPresenter(const XX_Wall_Class& wall, Texts text,
                                       std::function<std::optional<double>(const std::string&)> parsed,
                                       char decimalSign)
    : wall_(wall), text_(std::move(text)), parsed_(std::move(parsed)), sign_(decimalSign) {
    // The copy is treated as complex from the start, whatever the wall was, so Refusal applies
    // until ToSimple.
    wall_.SimpleData = false;
    if (!wall_.Parts.empty()) current_ = 0;
}

std::string WallPartsPresenter::text(int n, const char* fallback) const {
    const std::string t = text_ ? text_(n) : std::string();
    return t.empty() || t.front() == '<' ? std::string(fallback) : t;
}

std::vector<std::string> WallPartsPresenter::Entries() const {
    std::vector<std::string> l;
    for (const XX_WallComplexPart& p : wall_.Parts)
        l.push_back(p.Name + ": " + FieldNumber(p.Area, kAreaDecimals, sign_) + " m², " +
                    FieldNumber(p.Uval, kUValueDecimals, sign_) + " " + kUValueUnit);
    return l;
}

void WallPartsPresenter::Select(int i) {
    // An index outside the list is ignored and the current part stays.
    if (i >= 0 && i < Count()) current_ = i;
}

std::string WallPartsPresenter::PartName() const {
    return current_ < 0 ? std::string() : wall_.Parts[static_cast<std::size_t>(current_)].Name;
}
std::string WallPartsPresenter::PartArea() const {
    return current_ < 0 ? std::string()
                        : FieldNumber(wall_.Parts[static_cast<std::size_t>(current_)].Area, kAreaDecimals, sign_);
}
std::string WallPartsPresenter::PartUValue() const {
    return current_ < 0 ? std::string()
                        : FieldNumber(wall_.Parts[static_cast<std::size_t>(current_)].Uval, kUValueDecimals, sign_);
}

bool WallPartsPresenter::Add() {
    if (Count() >= kMaxParts) return false;
    // The number is the new count, not a lasting id: with two parts the next is "Del 3". Area and
    // U-value start at zero.
    wall_.Parts.push_back({text(13014, "Del") + " " + std::to_string(Count() + 1), 0.0f, 0.0f});
    current_ = Count() - 1;
    return true;
}

bool WallPartsPresenter::Remove() {
    if (current_ < 0 || current_ >= Count()) return false;
    wall_.Parts.erase(wall_.Parts.begin() + current_);
    // Removing the last of three parts moves the choice from index 2 to 1, and removing the only
    // part gives -1. After any other removal the index stays and points at the part that followed.
    if (current_ >= Count()) current_ = Count() - 1;
    return true;
}

std::optional<std::string> WallPartsPresenter::Change(const std::string& name, const std::string& area,
                                                      const std::string& uValue) {
    if (current_ < 0) return std::nullopt;
    XX_WallComplexPart& p = wall_.Parts[static_cast<std::size_t>(current_)];
    // A box still showing the stored value keeps it to the last digit.
    auto read = [&](const std::string& t, float stored, int decimals) -> std::optional<double> {
        if (FieldUnchanged(t, stored, decimals, sign_)) return stored;
        return parsed_ ? parsed_(t) : std::nullopt;
    };
    // Both numbers are read and checked before anything is assigned, so a refused change leaves
    // name, area and U-value as they were. If both are bad, the area is the one reported.
    const auto a = read(area, p.Area, kAreaDecimals);
    const auto u = read(uValue, p.Uval, kUValueDecimals);
    if (!a) return text(13015, "Inte ett tal:") + " " + text(13004, "Area [m²]");
    if (!u) return text(13015, "Inte ett tal:") + " " + text(13005, "U-värde [W/m²·°C]");
    // Zero is accepted for a single part; Refusal looks at the sum instead.
    if (*a < 0 || *u < 0) return text(13017, "Area och U-värde kan inte vara negativa.");
    p.Name = name;
    p.Area = static_cast<float>(*a);
    p.Uval = static_cast<float>(*u);
    return std::nullopt;
}

std::string WallPartsPresenter::AreaText() const {
    return FieldNumber(wall_.PartsArea(), kAreaDecimals, sign_) + " m²";
}

std::string WallPartsPresenter::UValueText() const {
    // Without an area there is nothing to weigh: no value, not a zero.
    if (!(wall_.PartsArea() > 0)) return "–";
    return FieldNumber(wall_.PartsUValue(), kUValueDecimals, sign_) + " " + kUValueUnit;
}

std::optional<std::string> WallPartsPresenter::Refusal() const {
    // One part with an area is enough: areas 0 and 12 pass. Written as "not greater than zero",
    // the test also refuses a sum that is not a number.
    if (!wall_.SimpleData && !(wall_.PartsArea() > 0)) return text(13016, "Väggen har inga delar med area.");
    return std::nullopt;
}

}  // namespace kd7
