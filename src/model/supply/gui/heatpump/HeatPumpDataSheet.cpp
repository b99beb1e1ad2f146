/*
 * Keeps the data behind a heat-pump data sheet: a list of operating points with one selected for
 * editing, and a table of relative COP values that becomes chart curves. Table entries stay as
 * typed text and turn into numbers only when the curves are built, while the editors of a point
 * store numbers at once. The two halves share the COP box, which is both the selected point's COP
 * and the factor on the table. Loading a point model replaces the points and drops the selection,
 * and the use boxes decide how much of the table is drawn.
 */
#include "model/supply/gui/heatpump/HeatPumpDataSheet.h"

#include "base/NumericInput.h"

#include <cstdio>
#include <memory>

namespace kd7 {

namespace {

// One row of the built-in model. The brine temperature is missing here because it is the same for
// the whole model and comes from the template in LoadPointModel().
struct ModelPoint {
    const char* name;
    float hz, carrier, cop, heat, electric;
};

// The built-in point model: a speed-controlled ground-source heat pump at
// brine 0 °C, EN 14511. -1: not given by the maker.
constexpr ModelPoint kPointModel1[] = {
    {"30Hz(B0/35)", 30, 35, 3.8f, -1, -1}, {"60Hz(B0/35)", 60, 35, 4.0f, -1, -1},
    {"90Hz(B0/35)", 90, 35, 3.8f, -1, -1}, {"30Hz(B0/45)", 30, 45, 3.0f, -1, -1},
    {"60Hz(B0/45)", 60, 45, 3.2f, 11.7f, 3.6f}, {"90Hz(B0/45)", 90, 45, 3.1f, 17, -1},
    {"30Hz(B0/55)", 30, 55, 2.3f, -1, -1}, {"60Hz(B0/55)", 60, 55, 2.6f, -1, -1},
    {"90Hz(B0/55)", 90, 55, 2.4f, -1, -1}, {"20Hz(B0/45)", 20, 45, -1, 4.5f, -1},
};

// Colours by table row, 0xRRGGBB. There are eight for up to nine rows; Curves() leaves the ninth
// to the chart.
constexpr std::array<std::uint32_t, 8> kCurveColours{0xFF0000, 0x00FF00, 0x0000FF, 0x00FFFF,
                                                     0xFF00FF, 0xFFFF00, 0x000000, 0xFFFFFF};

}  // namespace

const std::vector<std::string>& HeatPumpDataSheet::PointModels() {
    static const std::vector<std::string> m{"Punktmodell 1"};
    return m;
}

const std::vector<std::string>& HeatPumpDataSheet::TableModels() {
    static const std::vector<std::string> m{"välj data enligt tabell", "Tabellmodell 1"};
    return m;
}

HeatPumpDataSheet::HeatPumpDataSheet(std::string decimalSign) : decimalSign_(std::move(decimalSign)) {}

double HeatPumpDataSheet::number(const std::string& text) const {
    // Either decimal sign; an empty or non-numeric text is 0.
    std::string t = text;
    for (char& ch : t)
        if (ch == ',') ch = '.';
    return t.empty() ? 0.0 : Global::ValDot(t);
}

// Seven significant digits hide the rounding of a float: 3.8f is 3.7999999523 as a double and
// still shows as 3.8. Trailing zeros are dropped, so 35 has no decimals.
std::string HeatPumpDataSheet::shown(float v) const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
    std::string s = buf;
    if (const auto dot = s.find('.'); dot != std::string::npos) s.replace(dot, 1, decimalSign_);
    return s;
}

std::vector<std::string> HeatPumpDataSheet::PointNames() const {
    std::vector<std::string> names;
    for (int i = 0; i < points_.PointsNr; ++i) names.push_back(points_.Point(i)->Name);
    return names;
}

// An index outside the list clears the selection. The COP box then keeps its text, since the table
// goes on using it as its factor.
void HeatPumpDataSheet::Select(int i) {
    selected_ = i >= 0 && i < points_.PointsNr ? i : -1;
    if (selected_ >= 0) copBox_ = shown(points_.Point(selected_)->COP);
}

std::string HeatPumpDataSheet::FieldText(Field f) const {
    // Answered ahead of the selection check because the box has a meaning without a point, and
    // from the typed text, so that "3," is not reformatted while it is being typed.
    if (f == Field::COP) return copBox_;
    if (selected_ < 0) return {};
    const HEATPUMP_EN_Class& p = *points_.Point(selected_);
    switch (f) {
        case Field::HeatCarrierTemp: return shown(p.HeatCarrierTemp);
        case Field::BrineTemp: return shown(p.BrineTemp);
        case Field::HeatPower: return shown(p.HeatPower);
        case Field::ElectricalPower: return shown(p.ElectricalPower);
        case Field::PowerControlLevel: return shown(p.PowerControlLevel);
        case Field::COP: break;
    }
    return {};
}

std::string HeatPumpDataSheet::NameText() const { return selected_ < 0 ? std::string() : points_.Point(selected_)->Name; }

int HeatPumpDataSheet::StandardOption() const {
    if (selected_ < 0) return -1;
    const std::string& s = points_.Point(selected_)->Standard;
    for (int k = 0; k < 2; ++k)
        if (s == kStandards[static_cast<std::size_t>(k)]) return k;
    return -1;
}

// COP takes the way over SetCopBox() so that the table's factor follows. The other fields keep
// only the number: text that is no number is stored as 0 and FieldText() gives back "0".
void HeatPumpDataSheet::SetField(Field f, const std::string& text) {
    if (f == Field::COP) {
        SetCopBox(text);
        return;
    }
    if (selected_ < 0) return;
    HEATPUMP_EN_Class& p = *points_.Point(selected_);
    const auto v = static_cast<float>(number(text));
    switch (f) {
        case Field::HeatCarrierTemp: p.HeatCarrierTemp = v; break;
        case Field::BrineTemp: p.BrineTemp = v; break;
        case Field::HeatPower: p.HeatPower = v; break;
        case Field::ElectricalPower: p.ElectricalPower = v; break;
        case Field::PowerControlLevel: p.PowerControlLevel = v; break;
        case Field::COP: break;
    }
}

void HeatPumpDataSheet::SetCopBox(const std::string& text) {
    copBox_ = text;
    if (selected_ >= 0) points_.Point(selected_)->COP = static_cast<float>(number(text));
}

void HeatPumpDataSheet::SetName(const std::string& text) {
    if (selected_ >= 0) points_.Point(selected_)->Name = text;
}

void HeatPumpDataSheet::SetStandardOption(int option) {
    if (selected_ >= 0 && option >= 0 && option < 2) points_.Point(selected_)->Standard = kStandards[static_cast<std::size_t>(option)];
}

// The point count is set first, as PointsNr bounds the loop that fills the list and also indexes
// the model's rows.
void HeatPumpDataSheet::LoadPointModel(int index) {
    if (index == 0) {
        points_.SetNewPointNr(static_cast<std::int16_t>(std::size(kPointModel1)));
        HEATPUMP_EN_Class templ;
        templ.HeatCarrierTemp = 35;
        templ.BrineTemp = 0;
        templ.HeatPower = templ.ElectricalPower = templ.COP = templ.PowerControlLevel = -1;
        templ.Name.clear();
        templ.Standard = "EN 14511";
        for (int i = 0; i < points_.PointsNr; ++i) {
            // Each point is an object of its own, so an edit of one leaves the others alone. The
            // template supplies what the model row lacks, here the brine temperature and the
            // standard.
            auto p = std::make_shared<HEATPUMP_EN_Class>();
            p->CopyOf(templ);
            const ModelPoint& m = kPointModel1[i];
            p->Name = m.name;
            p->PowerControlLevel = m.hz;
            p->HeatCarrierTemp = m.carrier;
            p->COP = m.cop;
            p->HeatPower = m.heat;
            p->ElectricalPower = m.electric;
            points_.Point(i, std::move(p));
        }
    }
    // An old index could now mean a different point. This runs for an unknown index too, although
    // the points are then unchanged.
    selected_ = -1;
}

// Keeps the ticked boxes an unbroken run from the first: a tick also ticks the boxes before it, a
// cleared box clears those after it. Ticking k = 2 gives 0, 1, 2; clearing k = 1 afterwards leaves
// only 0.
void HeatPumpDataSheet::ClickBrineUse(int k, bool ticked) {
    for (int i = 0; i < 4; ++i)
        if (ticked ? i <= k : i >= k) brineUse_[static_cast<std::size_t>(i)] = ticked;
}

void HeatPumpDataSheet::ClickHeatCarrierUse(int k, bool ticked) {
    for (int i = 0; i < 6; ++i)
        if (ticked ? i <= k : i >= k) heatCarrierUse_[static_cast<std::size_t>(i)] = ticked;
}

// Stops at the first unticked box, which is enough because the ticked ones form a prefix. No tick
// gives 2, boxes 0 and 1 give 4, all four give 6.
int HeatPumpDataSheet::LastCol() const {
    for (int c = 3; c < kCols; ++c)
        if (!BrineUse(c - 3)) return c - 1;
    return kCols - 1;
}

int HeatPumpDataSheet::LastRow() const {
    for (int r = 3; r < kRows; ++r)
        if (!HeatCarrierUse(r - 3)) return r - 1;
    return kRows - 1;
}

void HeatPumpDataSheet::ApplyTableModel(int index) {
    // Rows and columns 0..2 are always in use; a model fills as many as it has.
    int cols = 0, rows = 0;
    // Laid out with ten places per row, unlike Cell(), which counts kCols per row; row 2, column 1
    // is index 21 here and 15 there.
    std::array<float, 101> preset{};
    if (index == 1) {
        // This also overwrites the COP of a point that happens to be selected.
        SetCopBox("3");
        cols = rows = 3;
        const std::array<const char*, 3> carriers{"70", "60", "50"}, brines{"-10", "0", "10"};
        for (int i = 0; i < 3; ++i) {
            HeatCarrier(i) = carriers[static_cast<std::size_t>(i)];
            Brine(i) = brines[static_cast<std::size_t>(i)];
        }
        const float v[3][3] = {{1, 1, 3}, {1, 1, 2}, {1, 1, 2}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) preset[static_cast<std::size_t>(c + 10 * r)] = v[r][c];
    }
    // With the prompt, rows is 0 and the loop does not run: the typed cells stay and only the use
    // boxes below change.
    for (int r = 0; r < kRows && r < rows; ++r)
        for (int c = 0; c < cols; ++c) Cell(c, r) = shown(preset[static_cast<std::size_t>(c + 10 * r)]);
    brineUse_.fill(false);
    heatCarrierUse_.fill(false);
    // A model with three columns ticks none (3 > 3 is false); one with five would tick k = 0 and
    // 1. The comparison yields a prefix by itself, as LastCol() and LastRow() need.
    for (int k = 0; k < 4; ++k) brineUse_[static_cast<std::size_t>(k)] = cols > k + 3;
    for (int k = 0; k < 6; ++k) heatCarrierUse_[static_cast<std::size_t>(k)] = rows > k + 3;
}

HeatPumpDataSheet::Chart HeatPumpDataSheet::Curves() const {
    Chart chart;
    const int lastCol = LastCol(), lastRow = LastRow();
    const double factor = number(copBox_);
    for (int r = 0; r <= lastRow; ++r) {
        Curve curve;
        curve.heatCarrierTemp = number(HeatCarrier(r));
        for (int c = 0; c <= lastCol; ++c) {
            curve.brine.push_back(number(Brine(c)));
            // The cell is relative, so a 2 under a factor of 3 is drawn as 6. An empty cell counts
            // as 0 and still gives a point, which keeps brine and cop equally long.
            curve.cop.push_back(number(Cell(c, r)) * factor);
        }
        // The flag is needed because black is one of the colours: rgb = 0 alone could not tell row
        // 6 from a row without a colour.
        if (r < static_cast<int>(kCurveColours.size())) {
            curve.rgb = kCurveColours[static_cast<std::size_t>(r)];
            curve.ownColour = true;
        }
        chart.curves.push_back(std::move(curve));
    }
    chart.xMin = number(Brine(0));
    chart.xMax = number(Brine(lastCol));
    return chart;
}

}  // namespace kd7
