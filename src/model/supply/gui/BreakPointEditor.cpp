/*
 * Edits a separate working set of outdoor-temperature points, Calc, and writes it to the project
 * only in Commit. The mode decides which points an edit reaches: one point in mode 0, a point per
 * column in mode 1, and the selected points in mode 2. The setters for fields, humidity and
 * outdoor temperature find their points, store the value and recalculate just those, while changes
 * of mode, count, media or units recalculate the whole set. Selection lives in a flag on each
 * point, so it follows the points when they are sorted. Draw recalculates first and scales each
 * curve to its own maximum.
 */
#include "model/supply/gui/BreakPointEditor.h"
#include "editors/FieldText.h"

#include "base/FormatPattern.h"
#include "platform/TextFill.h"
#include "settings/language/LanguageTexts.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cmath>
#include <limits>

namespace kd7 {

namespace {

// Falls back to the built-in text when there is no table, the entry is empty, or the entry starts
// with '<'.
std::string Text(const TextTable* t, int n, const char* builtIn) {
    if (!t) return builtIn;
    std::string s = t->Strings(n);
    return s.empty() || s.front() == '<' ? std::string(builtIn) : s;
}

// The shortest text that reads back as the same float: -10, 0.35.
std::string Number(float v) { return FieldText(v); }

// Shown when the points differ in value. The empty string is kept for "no point", so callers can
// tell the two apart.
constexpr const char* kTwoSpaces = "  ";

}  // namespace

// Rounds outward to whole steps of 5 and returns an upper end above the lower one, which Draw
// relies on when it divides by the span. Points at -10 and 10 in mode 1 give -15 to 15; a single
// point at -10 in mode 0 gives -15 to -5.
std::pair<int, int> BreakPointAxis(double lowest, double highest, int mode) {
    // Mode 1 draws its curves 5 degrees past both points, so the axis needs that room.
    if (mode == 1) {
        lowest -= 5;
        highest += 5;
    }
    int lo = static_cast<int>(std::floor(lowest / 5)) * 5;
    int hi = static_cast<int>(std::ceil(highest / 5)) * 5;
    // The limits differ, so points beyond the range can cross the ends: 70 and 70 give lo 60 and
    // hi 50, which the next step turns into 45 to 65.
    lo = std::clamp(lo, -50, 60);
    hi = std::clamp(hi, -60, 50);
    if (hi - lo < 0.00001) {
        // Ends that meet or cross (the clamps can cross them) stand 5 °C apart each way.
        const int a = std::min(lo, hi), b = std::max(lo, hi);
        lo = a - 5;
        hi = b + 5;
    }
    return {lo, hi};
}

// Gives small values more decimals, so 0.05 reads 0.050 and 3.46 reads 3.5. Zero and negative
// values take the three-decimal branch.
std::string BreakPointLabel(double v) {
    if (v > 1000) return FormatPattern(v, "0");
    if (v < 0.1) return FormatPattern(v, "0.000");
    if (v < 1) return FormatPattern(v, "0.00");
    if (v < 10) return FormatPattern(v, "0.0");
    return FormatPattern(v, "0");
}

// The order is the Media number: entry 2 is the one where the power is typed instead of
// calculated.
std::vector<std::string> BreakPointMediaList(const TextTable* t) {
    return {Text(t, 9102, "Luft"), Text(t, 9103, "Vätska"), Text(t, 9104, "Effekt direkt")};
}
std::vector<std::string> BreakPointFlowUnits() { return {"l/s,m²", "m³/h"}; }
std::vector<std::string> BreakPointDefrostingList(const TextTable* t) {
    return {Text(t, 9105, "minuter per timme"), Text(t, 9106, "andel av tiden")};
}
std::vector<std::string> BreakPointResultUnits() { return {"kW", "W/m²"}; }

// Results are recalculated for this area before anything is shown. Mode 2 starts with the first
// point selected, since its edits act on the selection.
BreakPointEditor::BreakPointEditor(const CalculateMaxPFF_Class& project, float area) : Calc(project), area_(area) {
    Calc.CalculateAll(area_);
    if (Calc.Mode == 2) Select({0});
}

void BreakPointEditor::SetMode(int m) {
    m = std::clamp(m, 0, 2);
    if (m == Calc.Mode) return;
    // Copied before the count changes, because the new points are filled from it.
    const CalculatePointMaxPFF_Class first = Calc.Point(0);
    Calc.Mode = static_cast<std::int16_t>(m);
    if (m == 0) {
        Calc.SetNrOfPoint(1);
    } else if (m == 1) {
        // Tests the count, not the mode: a mode 2 set cut down to one point also gets its second
        // point from the first. With two or more points, both keep their own inputs and only the
        // temperatures are reset.
        const bool fromZero = Calc.NrOfPoint() < 2;
        Calc.SetNrOfPoint(2);
        if (fromZero) {
            Calc.Point(1) = first;
            Calc.Point(1).Index = 1;
        }
        Calc.Point(0).OutDoorTemp = -10;
        Calc.Point(1).OutDoorTemp = 10;
    } else {
        // Four break points, each with the winter point's inputs.
        Calc.SetNrOfPoint(4);
        const float temps[4] = {-50, -10, 10, 50};
        for (int i = 0; i < 4; ++i) {
            Calc.Point(i) = first;
            // The copy carries the first point's Index, so each point gets its own again.
            Calc.Point(i).Index = static_cast<std::int16_t>(i);
            Calc.Point(i).OutDoorTemp = temps[i];
            Calc.Point(i).Selected = 0;
        }
        Select({0});
    }
    // Outside mode 2 edits go by column, and a flag left set would only make Draw enlarge that
    // point's marker.
    for (int i = 0; i < Calc.NrOfPoint(); ++i)
        if (m != 2) Calc.Point(i).Selected = 0;
    Calc.CalculateAll(area_);
}

// In mode 0 every column means point 0. In mode 2 the column is ignored and the lowest selected
// point is returned, or nothing when none is selected.
std::optional<int> BreakPointEditor::PointOfColumn(int column) const {
    if (Calc.Mode == 1) return Calc.HasPoint(column) ? std::optional<int>(column) : std::nullopt;
    if (Calc.Mode == 0) return 0;
    const std::vector<int> s = Selected();
    if (s.empty()) return std::nullopt;
    return s.front();
}

// Accepts a decimal comma and ignores text after the number: "4,7" gives 4 and "300" gives 255.
// "0,5" floors to 0 and is refused, leaving the set as it was.
bool BreakPointEditor::SetCount(const std::string& text) {
    if (text == "-") return false;
    std::string t = text;
    std::replace(t.begin(), t.end(), ',', '.');
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    if (end == t.c_str() || !std::isfinite(v)) return false;
    // The cap comes before the cast, so a huge number becomes 255 and does not overflow the int.
    const int n = static_cast<int>(std::min(255.0, std::floor(v)));
    if (n <= 0) return false;
    Calc.SetNrOfPoint(n);
    Calc.CalculateAll(area_);
    // The earlier selection is replaced, as its points may be gone.
    Select({0});
    return true;
}

std::vector<std::string> BreakPointEditor::ListItems() const {
    std::vector<std::string> out;
    const std::string item = Text(texts, 13453, "Brytpunkt nr %1");
    for (int i = 0; i < Calc.NrOfPoint(); ++i) out.push_back(FilledText(item, {std::to_string(i + 1)}));
    return out;
}

// Replaces the whole selection. Indexes outside the set match no point and have no effect.
void BreakPointEditor::Select(const std::vector<int>& points) {
    for (int i = 0; i < Calc.NrOfPoint(); ++i)
        Calc.Point(i).Selected = std::find(points.begin(), points.end(), i) != points.end() ? 1 : 0;
}

// Indexes come in ascending order, which makes front() the lowest selected point.
std::vector<int> BreakPointEditor::Selected() const {
    std::vector<int> out;
    for (int i = 0; i < Calc.NrOfPoint(); ++i)
        if (Calc.Point(i).Selected) out.push_back(i);
    return out;
}

// With points 0 and 2 selected at -10 and 10, the text is filled with "1, 3" and "-10, 10". Point
// numbers shown start at 1.
std::string BreakPointEditor::SelectionText() const {
    const std::vector<int> s = Selected();
    if (s.empty()) return "------";
    std::string numbers, temps;
    for (std::size_t k = 0; k < s.size(); ++k) {
        // The comma operator puts both appends under the one condition, keeping the two lists in
        // step.
        if (k) numbers += ", ", temps += ", ";
        numbers += std::to_string(s[k] + 1);
        temps += Number(Calc.Point(s[k]).OutDoorTemp);
    }
    return FilledText(Text(texts, 13454, "Brytpunkt nr %1 : Utetemp = %2[°C]"), {numbers, temps});
}

// The shared choice of points for reading and writing fields. An empty list makes the setters
// return false and the texts show that there is no point.
std::vector<int> BreakPointEditor::targets(int column) const {
    if (Calc.Mode == 2) return Selected();
    if (const auto p = PointOfColumn(column)) return {*p};
    return {};
}

// Result is returned after the switch, so every path yields a reference into p.
float& BreakPointEditor::field(CalculatePointMaxPFF_Class& p, BreakPointField f) {
    switch (f) {
        case BreakPointField::Flow: return p.Flow;
        case BreakPointField::High_temp: return p.High_temp;
        case BreakPointField::High_temp_moister: return p.High_temp_moister;
        case BreakPointField::Low_temp: return p.Low_temp;
        case BreakPointField::Low_temp_moister: return p.Low_temp_moister;
        case BreakPointField::Defrosting: return p.Defrosting;
        case BreakPointField::Effichency: return p.Effichency;
        case BreakPointField::Result: break;
    }
    return p.Result;
}

// The cast lets one switch serve both overloads. The reference is only read and the value returned
// as a copy, so the const point is not changed.
float BreakPointEditor::field(const CalculatePointMaxPFF_Class& p, BreakPointField f) {
    return field(const_cast<CalculatePointMaxPFF_Class&>(p), f);
}

// Returns false with nothing stored when there is no target point, the value is not finite, or a
// result is given for a medium that calculates it.
bool BreakPointEditor::SetField(BreakPointField f, int column, double value) {
    const std::vector<int> points = targets(column);
    if (points.empty() || !std::isfinite(value)) return false;
    // A typed power stands only where the power is typed.
    if (f == BreakPointField::Result && Calc.Media != 2) return false;
    for (int i : points) {
        field(Calc.Point(i), f) = static_cast<float>(value);
        Calc.Calculate(i, area_);
    }
    return true;
}

bool BreakPointEditor::SetHumidity(int column, bool on) {
    const std::vector<int> points = targets(column);
    for (int i : points) {
        Calc.Point(i).setUse_Temp_moister(on ? 1 : 0);
        Calc.Calculate(i, area_);
    }
    return !points.empty();
}

// Values within 0.001 of the first count as equal, and the first is shown. This member hides the
// free function of the same name, which is why plain numbers go through Number.
std::string BreakPointEditor::FieldText(BreakPointField f, int column) const {
    const std::vector<int> points = targets(column);
    if (points.empty()) return {};
    const float first = field(Calc.Point(points.front()), f);
    for (int i : points)
        if (std::fabs(field(Calc.Point(i), f) - first) > 0.001f) return kTwoSpaces;
    return f == BreakPointField::Result ? FormatPattern(first, "0.00") : Number(first);
}

std::string BreakPointEditor::ResultText(int column) const {
    if (targets(column).empty()) return "-";
    return FieldText(BreakPointField::Result, column);
}

// Returns a message only when mode 2 has no selection; an empty optional means either stored or
// ignored. A single edited point is not sorted here, so SortPoints has to be called for it.
std::optional<std::string> BreakPointEditor::SetOutdoorTemp(double t) {
    if (!std::isfinite(t)) return std::nullopt;
    const std::vector<int> s = Selected();
    if (Calc.Mode != 2) {
        return std::nullopt;  // the box belongs to the break points
    }
    if (s.empty()) return Text(texts, 13455, "Välj punkt innan ändring!");
    for (int i : s) {
        Calc.Point(i).OutDoorTemp = static_cast<float>(t);
        Calc.Calculate(i, area_);
    }
    // Several at once are sorted straight away; the flags travel with the points.
    if (s.size() > 1) Calc.Sort();
    return std::nullopt;
}

// Unlike FieldText, this compares exactly, so even a tiny difference gives the two spaces.
std::string BreakPointEditor::OutdoorTempText() const {
    const std::vector<int> s = Selected();
    if (s.empty()) return {};
    const float first = Calc.Point(s.front()).OutDoorTemp;
    for (int i : s)
        if (Calc.Point(i).OutDoorTemp != first) return kTwoSpaces;
    return Number(first);
}

void BreakPointEditor::SortPoints() { Calc.Sort(); }

// Returns whether the power is now typed, the same condition SetField uses to accept a result.
bool BreakPointEditor::SetMedia(int m) {
    Calc.Media = static_cast<std::int16_t>(std::clamp(m, 0, CalculateMaxPFF_Class::kMedia - 1));
    Calc.CalculateAll(area_);
    return Calc.Media == 2;
}

// Draw uses Flowsort and ResultSort as indexes into the unit lists, so numbers out of range are
// clamped before they are stored.
void BreakPointEditor::SetUnits(int flowSort, int defrostingSort, int resultSort) {
    Calc.Flowsort = static_cast<std::int16_t>(std::clamp(flowSort, 0, CalculateMaxPFF_Class::kFlowSorts - 1));
    Calc.DefrostingSort =
        static_cast<std::int16_t>(std::clamp(defrostingSort, 0, CalculateMaxPFF_Class::kDefrostingSorts - 1));
    Calc.ResultSort = static_cast<std::int16_t>(std::clamp(resultSort, 0, CalculateMaxPFF_Class::kResultSorts - 1));
    Calc.CalculateAll(area_);
}

void BreakPointEditor::Draw(DrawingSurface& s, const std::array<bool, 3>& curves, std::array<double, 3>* largest) {
    // The plot covers 0 to 1000 both ways with y growing upward; the margins hold the axis labels.
    s.setScale(-100, 1050, 1050, -100);
    s.fillBox(-100, 1050, 1050, -100, RGB(255, 255, 255));
    s.setLineWidth(1);
    s.setForeColour(0);
    s.line(0, 0, 0, 1000);
    s.setForeColour(RGB(223, 223, 223));
    for (int y = 100; y <= 900; y += 100) s.line(0, y, 1000, y);
    s.setForeColour(0);
    for (int y : {0, 500, 1000}) s.line(0, y, 1000, y);

    // The values after the points are calculated, so the curve shows the last edit.
    Calc.CalculateAll(area_);
    // The set must have at least one point, or these starting extremes would reach the axis
    // calculation.
    double lo = std::numeric_limits<double>::max(), hi = std::numeric_limits<double>::lowest();
    for (int i = 0; i < Calc.NrOfPoint(); ++i) {
        lo = std::min<double>(lo, Calc.Point(i).OutDoorTemp);
        hi = std::max<double>(hi, Calc.Point(i).OutDoorTemp);
    }
    const auto [axisMin, axisMax] = BreakPointAxis(lo, hi, Calc.Mode);
    const double xs = 1000.0 / (axisMax - axisMin);
    // The explicit capture is needed because C++17 does not let a lambda capture a structured
    // binding by name. On an axis from -15 to 15, -10 lands at about 167.
    auto xOf = [&, axisMin = axisMin](double t) { return (t - axisMin) * xs; };
    s.setForeColour(RGB(223, 223, 223));
    for (int t = axisMin; t <= axisMax; t += 5) s.line(xOf(t), 0, xOf(t), 1000);
    s.setForeColour(0);
    // The first grey grid line falls on the vertical axis, so the axis is drawn again in black.
    s.line(0, 0, 0, 1000);
    if (Calc.Mode != 0)
        for (int t = static_cast<int>(std::ceil(axisMin / 10.0)) * 10; t <= axisMax; t += 10)
            s.printAt(xOf(t), -25, std::to_string(t), 0);

    struct Curve {
        std::string title;
        std::string unit;
        Colour colour;
        double offset;
        BreakPointField field;
    };
    // The order matches the curves flags and the largest array. The offsets keep lines apart that
    // would coincide: every constant positive curve scales to the same height, 1000.
    const Curve table[3] = {
        {Text(texts, 13446, "Resultat"), BreakPointResultUnits()[static_cast<std::size_t>(Calc.ResultSort)], RGB(0, 0, 255), -5,
         BreakPointField::Result},
        {Text(texts, 13451, "Temperatur"), "°C", RGB(0, 255, 0), 0, BreakPointField::High_temp},
        {Text(texts, 13438, "Flöde"), BreakPointFlowUnits()[static_cast<std::size_t>(Calc.Flowsort)], RGB(255, 0, 0), 5,
         BreakPointField::Flow},
    };
    std::array<double, 3> most{};
    for (int k = 0; k < 3; ++k) {
        if (!curves[static_cast<std::size_t>(k)]) continue;
        const Curve& c = table[k];
        double m = 0;
        for (int i = 0; i < Calc.NrOfPoint(); ++i) m = std::max<double>(m, field(Calc.Point(i), c.field));
        most[static_cast<std::size_t>(k)] = m;
        // A maximum near zero is replaced by 1 to avoid dividing by it. With a maximum of 50 the
        // factor is 20, so 25 lands on the middle line at 500.
        const double ys = 1000 / (m < 0.00001 ? 1 : m);
        s.setLineWidth(2);
        s.setForeColour(c.colour);
        auto at = [&](int i) {
            return SurfacePoint{xOf(Calc.Point(i).OutDoorTemp), field(Calc.Point(i), c.field) * ys};
        };
        for (int i = 0; i + 1 < Calc.NrOfPoint(); ++i) {
            const SurfacePoint a = at(i), b = at(i + 1);
            s.line(a.x, a.y + c.offset, b.x, b.y + c.offset);
        }
        if (Calc.Mode == 1) {
            const SurfacePoint a = at(0), b = at(1);
            s.line(a.x - 5 * xs, a.y + c.offset, a.x, a.y + c.offset);
            s.line(b.x, b.y + c.offset, b.x + 5 * xs, b.y + c.offset);
        }
        s.setLineWidth(1);
        for (int i = 0; i < Calc.NrOfPoint(); ++i) {
            const SurfacePoint p = at(i);
            const double r = Calc.Point(i).Selected ? 20 : 10;
            s.setFillPattern(FillPattern::Solid);
            s.circle(p.x, p.y, r, c.colour);
            s.circle(p.x, p.y, r);
        }
    }
    // Legend, and each curve's largest value on the top line and half of it on the middle line.
    double x1 = 10, x2 = 10;
    // x1 and x2 move on with each label, so the shown curves' values stand side by side. Legend
    // rows are fixed by k, and a hidden curve leaves its row blank.
    for (int k = 0; k < 3; ++k) {
        if (!curves[static_cast<std::size_t>(k)]) continue;
        const Curve& c = table[k];
        const double y = 400 - 100 * (k + 1);
        s.setLineWidth(2);
        s.setForeColour(c.colour);
        s.line(600, y, 650, y);
        s.printAt(675, y + 25, c.title, c.colour);
        const std::string top = BreakPointLabel(most[static_cast<std::size_t>(k)]) + c.unit;
        const std::string half = BreakPointLabel(most[static_cast<std::size_t>(k)] / 2) + c.unit;
        // The white box clears the grid line behind the label, so it must be drawn before the
        // text.
        s.fillBox(x1, 990, x1 + s.textWidth(top), 990 - s.textHeight(top), RGB(255, 255, 255));
        s.printAt(x1, 990, top, c.colour);
        x1 += s.textWidth(top) + 10;
        s.fillBox(x2, 490, x2 + s.textWidth(half), 490 - s.textHeight(half), RGB(255, 255, 255));
        s.printAt(x2, 490, half, c.colour);
        x2 += s.textWidth(half) + 10;
    }
    s.setLineWidth(1);
    if (largest) *largest = most;
}

// Copies the set to the project even when nothing differs, with the selection flags cleared. The
// editor keeps its own selection.
bool BreakPointEditor::Commit(CalculateMaxPFF_Class& project) const {
    // The list's selection is the window's, not the set's.
    auto plain = [](CalculateMaxPFF_Class s) {
        for (int i = 0; i < s.NrOfPoint(); ++i) s.Point(i).Selected = 0;
        return s;
    };
    CalculateMaxPFF_Class next = plain(Calc);
    next.CalculateAll(area_);
    // Must be compared before CopyOf, which would make both sides alike. Clearing the flags on
    // both sides means that selecting a point alone is not a change.
    const bool changed = !(next == plain(project));
    project.CopyOf(next);
    return changed;
}

}  // namespace kd7
