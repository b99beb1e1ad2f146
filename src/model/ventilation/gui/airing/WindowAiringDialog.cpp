/*
 * Holds the opening-degree entries as texts and turns them into numbers when they are needed.
 * ModeCaption and SketchPoints read the current texts and cope with half-typed ones, while Commit
 * refuses them with a message. Commit parses and checks all six numbers before the first write, so
 * the target is not left partly updated.
 */
#include "model/ventilation/gui/airing/WindowAiringDialog.h"
#include "editors/FieldText.h"

#include "base/NumericInput.h"
#include "editors/EditorCommit.h"
#include "platform/UserDialogs.h"
#include "simulation/driver/WindowAiring.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace kd7 {

namespace {

std::string Short(float v) { return FieldText(v); }

// Unlike a value of 0, nullopt lets the callers tell an unreadable text from a typed zero. A comma
// counts as a decimal point.
std::optional<float> Number(const std::string& text) {
    std::string t = text;
    std::replace(t.begin(), t.end(), ',', '.');
    const auto v = Global::ValOfNumericChars(t);
    if (const double* d = std::get_if<double>(&v)) return static_cast<float>(*d);
    return std::nullopt;
}

}  // namespace

WindowAiringDialog::WindowAiringDialog(const WindowAiring& w, Services s) : s_(std::move(s)) {
    TempHigh = Short(w.TempHigh);
    TempLow = Short(w.TempLow);
    Opening = {Short(w.Opening1), Short(w.Opening2), Short(w.Opening3), Short(w.Opening4)};
    // A stored mode other than 1 opens as 0.
    Mode = w.Mode == 1 ? 1 : 0;
}

std::string WindowAiringDialog::T(int n) const {
    std::string t = s_.text ? s_.text(n) : std::string();
    // A missing text shows as its number, such as "<1161>"; a text that itself begins with "<" is
    // treated as missing.
    return t.empty() || t.front() == '<' ? "<" + std::to_string(n) + ">" : t;
}

std::string WindowAiringDialog::ModeCaption() const {
    const std::optional<float> low = Number(TempLow);
    // With 20 as the lowest allowed, "22" gives text 1161 followed by 22°C; exactly 20 or an
    // unreadable text gives text 1163.
    if (low && *low > s_.lowestAllowed) return T(1161) + TempLow + "°C";
    return T(1163);
}

bool WindowAiringDialog::Commit(WindowAiring& into, bool& refused) const {
    // Stays true through the checks, so a false return with refused set means rejected, and
    // without it means nothing changed.
    refused = true;
    auto tell = [this](int n) {
        if (s_.ui) s_.ui->message(T(n), T(1159));
    };
    const std::optional<float> high = Number(TempHigh), low = Number(TempLow);
    std::array<std::optional<float>, 4> o;
    for (std::size_t i = 0; i < 4; ++i) o[i] = Number(Opening[i]);
    if (!high || !low || std::any_of(o.begin(), o.end(), [](const auto& v) { return !v; })) {
        if (s_.ui) s_.ui->message(T(9602), T(1159));
        return false;
    }
    // Equal temperatures are refused too.
    if (!(*high > *low)) return tell(1158), false;
    // Degrees are fractions, with 0 and 1 both allowed; the first one outside ends the check, so
    // one message appears.
    for (const auto& v : o)
        if (*v > 1 || *v < 0) return tell(1160), false;
    refused = false;
    // Only a value that differs counts as a change.
    InputChange c;
    c.SetIfChanged(into.TempHigh, *high);
    c.SetIfChanged(into.TempLow, *low);
    c.SetIfChanged(into.Opening1, *o[0]);
    c.SetIfChanged(into.Opening2, *o[1]);
    c.SetIfChanged(into.Opening3, *o[2]);
    c.SetIfChanged(into.Opening4, *o[3]);
    c.SetIfChanged(into.Mode, static_cast<int16_t>(Mode));
    return c.changed;
}

std::vector<std::pair<double, double>> WindowAiringDialog::SketchPoints(int part) const {
    const std::optional<float> high = Number(TempHigh), low = Number(TempLow);
    const std::optional<float> atHigh = Number(Opening[part == 0 ? 0 : 2]), atLow = Number(Opening[part == 0 ? 1 : 3]);
    if (!high || !low || !atHigh || !atLow) return {};
    // Works with low above high as well, which occurs while typing. Low 20 and high 30 give 17 to
    // 33; low 24 and high 26 give 21 to 32.
    const float from = std::min(*low, *high) - 3, to = std::max(*low + 5, *high) + 3;
    auto at = [&](float x) { return static_cast<double>(AiringOpeningDegree(x, *high, *low, *atHigh, *atLow)); };
    // The degree is straight between these temperatures; above the high
    // temperature it jumps to its degree there.
    std::vector<float> xs = {from, *low, std::min(*low + 5, std::max(*low, *high)), *high, to};
    // Sorted first, since unique removes adjacent duplicates only. Low 20 and high 30 leave 17,
    // 20, 25, 30, 33.
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::vector<std::pair<double, double>> points;
    for (float x : xs) {
        if (x < from || x > to) continue;
        points.emplace_back(x, at(x));
        // A second point at the same temperature draws the jump as an upright line.
        if (x == *high && x < to) points.emplace_back(x, static_cast<double>(*atHigh));
    }
    return points;
}

}  // namespace kd7
