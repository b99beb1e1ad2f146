/*
 * Keeps the state of the two limit groups, power and efficiency, and works out what a view of them
 * should show. A kind click sets visibility, captions and units, then runs the group's count text
 * through the table, which lays out three rows over its points. Typed row values go straight into
 * the point arrays, so scrolling only changes which points the rows show. The form setters store
 * values without that layout step, so a kind click has to follow them before the rows match. The
 * functions at the end map between option numbers and angles in degrees.
 */
#include "model/supply/gui/UnitLimitsPanel.h"
#include "editors/FieldText.h"

#include "base/NumericInput.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kd7 {

namespace {

// `Global.NumValue` of a box: a number, a decimal comma read as a point;
// no number reads as 0.
double NumValue(const std::string& text) {
    std::string t = text;
    // The comma is replaced first because the parse takes only the point as decimal sign: "2,5"
    // becomes "2.5". An infinite result also ends up as 0, so no such value reaches the tables.
    std::replace(t.begin(), t.end(), ',', '.');
    const auto v = Global::LocaleNumber(t, ".", "");
    return v && std::isfinite(*v) ? *v : 0.0;
}

std::string Plain(float v) { return FieldText(v); }

}  // namespace

// ------------------------------------------------------------------ table

void LimitTable::NrTyped(const std::string& text, const Texts& texts) {
    // The count stays a double until it has passed the upper limit, so a huge entry is refused
    // before the cast to int could overflow. Halves follow the rounding mode, by default to the
    // even number: "2.5" gives 2 and "3.5" gives 4.
    const double v = std::nearbyint(NumValue(text));
    if (v > kMaxPoints) {
        message = TextOrDefault(texts, 13371, "Högst 255 punkter.");
        // n still holds the count in force here, so the box goes back to it: with 10 points,
        // typing "300" shows "10" again.
        nrText = std::to_string(n);
        return;
    }
    message.clear();
    nrText = text;
    // A negative entry counts as 0 points, while nrText keeps what was typed. Lowering the count
    // clears nothing in x and y, so raising it again brings the old points back.
    n = static_cast<int>(std::max(v, 0.0));
    layout();
}

void LimitTable::layout() {
    scrollMax = n;
    scrollPos = n;
    // Up to three points fit without scrolling: row r shows point r + 1, and rows past n are
    // hidden.
    if (n < 4) {
        scrollVisible = false;
        for (int r = 0; r < 3; ++r) {
            rowVisible[static_cast<std::size_t>(r)] = r < n;
            rowPoint[static_cast<std::size_t>(r)] = r + 1;
        }
        return;
    }
    // The scroll position is the point in the bottom row, so 3 is the lowest that fills all three
    // rows.
    scrollMin = 3;
    scrollVisible = true;
    rowVisible = {true, true, true};
    // Starts at the end of the table: with n = 10 the rows show points 8, 9 and 10.
    Scroll(n);
}

void LimitTable::Scroll(int v) {
    if (v < 3) return;
    scrollPos = std::min(v, std::max(scrollMax, 3));
    for (int r = 0; r < 3; ++r) rowPoint[static_cast<std::size_t>(r)] = scrollPos + r - 2;
}

void LimitTable::RowTyped(int r, bool yColumn, const std::string& text) {
    if (r < 0 || r > 2) return;
    const int k = rowPoint[static_cast<std::size_t>(r)];
    // Checks the array's usable range, not n, so a value can also be stored in a point above the
    // current count.
    if (k < 1 || k > kMaxPoints) return;
    (yColumn ? y : x)(k) = static_cast<float>(NumValue(text));
}

void LimitTable::Inc(bool more) {
    if (more ? n > 254 : n <= 1) return;
    const int next = n + (more ? 1 : -1);
    // Going through NrTyped keeps the box, the count and the rows in step. The guard above holds
    // next within 1 to 255, so the count is not refused here.
    NrTyped(std::to_string(next));
}

std::string LimitTable::RowText(int r, bool yColumn) const {
    // r must be 0 to 2; unlike RowTyped, this does not check it.
    const int k = rowPoint[static_cast<std::size_t>(r)];
    if (k < 1 || k > kMaxPoints) return {};
    return Plain((yColumn ? y : x)(k));
}

void LimitTable::Sort() {
    const int m = std::min(n, kMaxPoints);
    // A bubble sort: equal abscissae keep their order.
    for (int pass = 1; pass < m; ++pass)
        for (int i = 1; i <= m - pass; ++i)
            if (x(i) > x(i + 1)) {
                std::swap(x(i), x(i + 1));
                std::swap(y(i), y(i + 1));
            }
    // The rows jump back to the last three points after sorting, wherever they were scrolled.
    layout();
}

// ------------------------------------------------------------------ panel

UnitLimitsPanel::UnitLimitsPanel() {
    PowerTypeClick(0);
    EffiTypeClick(0);
}

// Kind 0 shows the picture alone, 1 adds the single value box, and 2 to 4 use the table; 4 takes
// solar radiation in W/m² as its abscissa instead of a temperature.
void UnitLimitsPanel::PowerTypeClick(int index) {
    powerType = std::clamp(index, 0, 4);
    PPowerFrVisible = powerType <= 1;
    PPowerVisible = powerType == 1;
    PowerTableVisible = powerType >= 2;
    const bool solar = powerType == 4;
    MTempPL = powerType == 3 ? said(13377, "FramledningsTemp") : solar ? said(13378, "Solinstrål.") : said(13376, "UteTemp");
    MTempPLS = solar ? "W/m²" : "°C";
    if (powerType >= 2) {
        LowTempPCaption = solar ? said(13382, "Lägsta Solinstrålning") : said(13380, "Lägsta temperatur");
        HighTempPCaption = solar ? said(13383, "Högsta Solinstrålning") : said(13381, "Högsta temperatur");
        MinPowerCHL[1] = MaxPowerCHL[1] = solar ? "W/m²" : "°C";
        MinPowerTempCHCaption = solar ? said(13388, "Begränsad effektutag under Solinstrålning")
                                      : said(13386, "Begränsad effektutag under temperaturen");
        MaxPowerTempCHCaption = solar ? said(13389, "Begränsad effektutag över Solinstrålning")
                                      : said(13387, "Begränsad effektutag över temperaturen");
        MinPowerCHL[3] = solar ? said(13394, "effekt under denna Solinstrålning är") : said(13392, "effekt under denna temp är");
        MaxPowerCHL[3] = solar ? said(13395, "effekt över denna Solinstrålning är") : said(13393, "effekt över denna temp är");
    }
    // Reads the count text again, since SetText stores it without touching n or the rows. This
    // also clears or sets the refusal message.
    power.NrTyped(power.nrText, texts_);
}

void UnitLimitsPanel::EffiTypeClick(int index) {
    effiType = std::clamp(index, 0, 3);
    PEffiFrVisible = effiType == 0;
    EffiTableVisible = effiType >= 1;
    // At kind 0 the table is hidden and its captions keep their last wording.
    if (effiType >= 1) {
        const bool byPower = effiType == 3;
        LowTempECaption = byPower ? said(13384, "Lägsta Effekt") : said(13380, "Lägsta temperatur");
        HighTempECaption = byPower ? said(13385, "Högsta Effekt") : said(13381, "Högsta temperatur");
        MinEffiCHL[1] = MaxEffiCHL[1] = byPower ? "kW" : "°C";
        MinEffiTempCHCaption = byPower ? said(13390, "Begränsad effektutag under effekt")
                                       : said(13386, "Begränsad effektutag under temperaturen");
        MaxEffiTempCHCaption = byPower ? said(13391, "Begränsad effektutag över effekt")
                                       : said(13387, "Begränsad effektutag över temperaturen");
        MinEffiCHL[3] = byPower ? said(13398, "vg under denna effekt är") : said(13396, "vg under denna temp är");
        MaxEffiCHL[3] = byPower ? said(13399, "vg över denna effekt är") : said(13397, "vg över denna temp är");
        MTempEL = effiType == 1 ? said(13379, "Temp") : effiType == 2 ? said(13341, "Framledningstemp") : said(13291, "Effekt");
        MTempELS = byPower ? "kW" : "°C";
    }
    effi.NrTyped(effi.nrText, texts_);
}

void UnitLimitsPanel::SetText(UnitFormText box, std::string text) {
    // The number boxes of the tables are the tables' own; writing one does
    // not lay the rows out again (the kind handler does).
    if (box == UnitFormText::NrOfPointP) {
        power.nrText = text;
        return;
    }
    if (box == UnitFormText::NrOfPointE) {
        effi.nrText = text;
        return;
    }
    boxes_[box] = std::move(text);
}

std::string UnitLimitsPanel::Text(UnitFormText box) const {
    if (box == UnitFormText::NrOfPointP) return power.nrText;
    if (box == UnitFormText::NrOfPointE) return effi.nrText;
    const auto it = boxes_.find(box);
    return it == boxes_.end() ? std::string() : it->second;
}

void UnitLimitsPanel::SetNumber(UnitFormNumber control, float value) { numbers_[control] = value; }
float UnitLimitsPanel::Number(UnitFormNumber control) const {
    const auto it = numbers_.find(control);
    return it == numbers_.end() ? 0.0f : it->second;
}
void UnitLimitsPanel::SetCheck(UnitFormCheck box, std::int16_t value) { checks_[box] = value; }
std::int16_t UnitLimitsPanel::Check(UnitFormCheck box) const {
    const auto it = checks_.find(box);
    return it == checks_.end() ? std::int16_t{0} : it->second;
}

void UnitLimitsPanel::SetCurve(UnitFormCurve curve, int i, float value) {
    // Points -2 to 0 exist in the arrays but are out of reach here; such an index is ignored, and
    // Curve returns 0 for it.
    if (i < 1 || i > LimitTable::kMaxPoints) return;
    switch (curve) {
    case UnitFormCurve::TempP: power.x(i) = value; break;
    case UnitFormCurve::POwer: power.y(i) = value; break;
    case UnitFormCurve::TempE: effi.x(i) = value; break;
    case UnitFormCurve::Effi: effi.y(i) = value; break;
    }
}

float UnitLimitsPanel::Curve(UnitFormCurve curve, int i) const {
    if (i < 1 || i > LimitTable::kMaxPoints) return 0;
    switch (curve) {
    case UnitFormCurve::TempP: return power.x(i);
    case UnitFormCurve::POwer: return power.y(i);
    case UnitFormCurve::TempE: return effi.x(i);
    case UnitFormCurve::Effi: return effi.y(i);
    }
    return 0;
}

// Stores the kind only. Captions, visibility and rows follow when OptionClicked runs for the same
// group.
void UnitLimitsPanel::SetOption(UnitFormOptions group, int i) {
    if (group == UnitFormOptions::PowerType) powerType = std::clamp(i, 0, 4);
    else effiType = std::clamp(i, 0, 3);
}

bool UnitLimitsPanel::Option(UnitFormOptions group, int i) const {
    return (group == UnitFormOptions::PowerType ? powerType : effiType) == i;
}

void UnitLimitsPanel::OptionClicked(UnitFormOptions group, int i) {
    if (group == UnitFormOptions::PowerType) PowerTypeClick(i);
    else EffiTypeClick(i);
}

// ------------------------------------------------------------ orientation

std::optional<std::string> DirectionOptionValue(int index) {
    static constexpr const char* kValues[] = {"0", "-90", "90", "180", nullptr, "0", "90", nullptr};
    // The range test comes first so that kValues is not read out of bounds.
    if (index < 0 || index > 7 || kValues[index] == nullptr) return std::nullopt;
    return std::string(kValues[index]);
}

// Compares numbers, not text, so "-90,0" still selects option 1, while "270" or "-180" falls to 4.
// Text that is no number counts as 0 and selects option 0.
int DirectionOptionOf(const std::string& degrees) {
    const double v = NumValue(degrees);
    if (v == 0) return 0;
    if (v == -90) return 1;
    if (v == 90) return 2;
    if (v == 180) return 3;
    return 4;
}

int InclinationOptionOf(const std::string& degrees) {
    const double v = NumValue(degrees);
    // Inclinations continue the same numbering from 5: "90" gives 6, "45" gives 7.
    if (v == 0) return 5;
    if (v == 90) return 6;
    return 7;
}

}  // namespace kd7
