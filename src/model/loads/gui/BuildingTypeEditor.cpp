/*
 * Moves the building's type, climate zone and apartment count between the project and the window's
 * form. Open copies the stored values into a Form and replaces positions outside the lists by 0;
 * Ok checks the count before it stores anything, then writes the fields and reports at most one
 * change. Types and zones are stored as list positions, so the order of both lists is part of the
 * stored data.
 */
#include "model/loads/gui/BuildingTypeEditor.h"

#include "model/loads/LoadState.h"
#include "model/project/RegulationInput.h"
#include "platform/UserDialogs.h"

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
    // The whole text has to be consumed, so "12 st" is refused rather than read as 12. The finite
    // test turns away "inf", "nan" and numbers too large for a double.
    if (end != t.c_str() + t.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}
}  // namespace

// The project objects are held by reference and must outlive the editor.
BuildingTypeEditor::BuildingTypeEditor(LoadState& loads, RegulationInput& regulation, Services services)
    : loads_(loads), regulation_(regulation), s_(std::move(services)) {}

const std::vector<std::string>& BuildingTypeEditor::Types() {
    static const std::vector<std::string> t = {"ospecifierad", "Kontor",     "Bostad",       "Skola",
                                               "Sjukhus",      "Sjukhem",    "Daghem",       "Villa",
                                               "Lagerlokal",   "Fabrikslokal", "Idrottshall", "Simmhall"};
    return t;
}

std::vector<std::string> BuildingTypeEditor::TypeNames(const kd7::Texts& text) {
    std::vector<std::string> names = Types();
    // Text numbers run parallel to the positions: "Bostad" at 2 takes 11476. An entry inserted in
    // the middle would shift the texts, the stored types and the position CountShown tests.
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = TextOrDefault(text, 11474 + static_cast<int>(i), names[i]);
    return names;
}

const std::vector<std::string>& BuildingTypeEditor::Zones() {
    static const std::vector<std::string> z = {"ospecifierad", "1 - Norra delen av sverige",
                                               "2 - Mittersta delen av sverige", "3 - Södra delen av sverige"};
    return z;
}

BuildingTypeEditor::Form BuildingTypeEditor::Open() const {
    Form f;
    const int type = loads_.Pl_BuildingType(0);
    f.type = type >= 0 && type < static_cast<int>(Types().size()) ? type : 0;
    const int zone = regulation_.Pl_RegulationZone;
    f.zone = zone >= 0 && zone <= 3 ? zone : 0;
    f.count = std::to_string(loads_.Pl_BuildingType(1));
    return f;
}

bool BuildingTypeEditor::Ok(const Form& f) {
    const auto n = Typed(f.count);
    // Halves to the even count; a count beyond the 16-bit field is refused, never cut.
    const double whole = n ? std::nearbyint(*n) : 0;
    // The test is on the rounded value: 2.5 becomes 2, 32767.4 still fits, and 32767.5 rounds to
    // 32768 and is refused.
    if (!n || whole < -32768 || whole > 32767) {
        // Two different texts tell a number outside the range (9401) from input that is no number
        // (9600). Without a text source the heading stays empty and the label falls back to the
        // built-in one.
        const std::string head = s_.text ? s_.text(n ? 9401 : 9600) : std::string();
        const std::string label = s_.text ? s_.text(966) : std::string();
        s_.ui.message(head + " " + (label.empty() ? std::string("Antal lägenheter") : label) + ": " + f.count, "KD7",
                      MessageIcon::Warning);
        return false;
    }
    // Collects whether a field really changed, across all the assignments below.
    InputChange c;
    const int type = f.type >= 0 && f.type < static_cast<int>(Types().size()) ? f.type : 0;
    c.SetIfChanged(loads_.Pl_BuildingType(0), type);
    const int zone = f.zone >= 0 && f.zone <= 3 ? f.zone : 0;
    c.SetIfChanged(regulation_.Pl_RegulationZone, zone);
    // The older zone option: 2 the north, 1 the middle, 0 the south.
    if (zone >= 1) c.SetIfChanged(regulation_.Pv_RegulationLegacy(6), static_cast<float>(3 - zone));
    // Stored for every type, including those for which CountShown hides the box.
    c.SetIfChanged(loads_.Pl_BuildingType(1), whole);
    // Pressing OK on an unaltered form therefore does not report a change.
    if (c.changed) s_.hooks.changed("Byggnad");
    return true;
}

}  // namespace kd7
