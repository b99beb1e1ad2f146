/*
 * Turns a combined result into shown figures and lays them out as window rows, clipboard text, a
 * workbook and regulation check rows. Each quantity passes through one helper that lets the shared
 * day/night/total display write into text boxes and then picks the power or the energy row.
 * Clipboard and workbook are built from those same shown strings, so they carry the window's
 * rounding and units. Nothing is kept between calls; the view alone decides scale and decimals.
 */
#include "analysis/combined/CombinedResultTable.h"

#include "base/FormatPattern.h"
#include "base/NumberFormats.h"
#include "model/regulation/BBR_Zoner_Class.h"
#include "platform/XlsxWorkbook.h"
#include "results/ResultatClass.h"
#include "results/charts/ResultDisplay.h"

#include <cstdlib>

namespace kd7 {

// The pointers come from the result's own accessors and are not owned by the list, so the result
// must outlive their use.
std::vector<const FysikalClass*> CombinedQuantities(const ResultatClass& r) {
    return {r.TotalHeat(), r.ElTotal(),  r.CoolHX(),          r.AuxPart(),       r.CoolMachEl(), r.HeatBatt(),
            r.CoolBatt(),  r.HeatHX(),   r.LightPart(),       r.FanPart(),       r.HeatRad(),    r.CoolMachWaterEl(),
            r.CoolMachWater(), r.CoolTotal(), r.HotWater(),    r.ExtraEl()};
}

// The same sixteen quantities as above in another order; the workbook's fixed row numbers rely on
// there being sixteen.
std::vector<const FysikalClass*> CombinedCopyOrder(const ResultatClass& r) {
    return {r.HeatRad(),   r.HeatBatt(), r.HotWater(), r.TotalHeat(),     r.HeatHX(),   r.CoolMachWaterEl(),
            r.CoolMachEl(), r.LightPart(), r.AuxPart(), r.FanPart(),       r.ExtraEl(),  r.ElTotal(),
            r.CoolMachWater(), r.CoolBatt(), r.CoolTotal(), r.CoolHX()};
}

namespace {

// The window's day, night and total boxes of one quantity: row 0 its
// powers, row 1 its energies.
class RowBoxes final : public ResultFigureBoxes {
public:
    // Stands in for the window's text boxes, so that the shared display routine formats these
    // figures too.
    explicit RowBoxes(int decimals) : decimals_(decimals) {}
    int NrOfDecimals() const override { return decimals_; }
    void SetBox(DayNightBox box, int row, const std::string& text) override {
        // Row 0 takes the powers and every other row number the energies, which keeps the index
        // within the two rows.
        CombinedRow& r = rows[row == 0 ? 0 : 1];
        (box == DayNightBox::Day ? r.day : box == DayNightBox::Night ? r.night : r.total) = text;
    }
    CombinedRow rows[2];

private:
    int decimals_;
};

// One display call fills both rows; the flag only picks which of them is returned. The name is
// added afterwards, because the boxes receive figures alone.
CombinedRow Row(const FysikalClass& q, const CombinedView& v, bool energy) {
    // Per m² the powers in W and the energies in kWh; for the whole
    // building kW and MWh.
    RowBoxes boxes(v.decimals);
    ShowDayNightTotal(boxes, 0, 1, q, v.wholeBuilding ? 3 : 0, v.wholeBuilding ? 6 : 3, v.wholeBuilding ? 2 : 1, 40,
                      v.area);
    CombinedRow r = boxes.rows[energy ? 1 : 0];
    r.name = q.sNamn();
    return r;
}

}  // namespace

CombinedRow CombinedEnergyRow(const FysikalClass& q, const CombinedView& v) { return Row(q, v, true); }
CombinedRow CombinedPowerRow(const FysikalClass& q, const CombinedView& v) { return Row(q, v, false); }

// With `prefix` set, the captions carry "?" where the unit's prefix belongs and the power caption
// per m² names the period as well. For the period "year" the energies read "[?Wh/m²,year]" with it
// and "[kWh/m²,year]" without.
std::pair<std::string, std::string> CombinedUnits(const CombinedView& v, const std::string& period) {
    if (!v.wholeBuilding)
        return v.prefix ? std::pair{"[?W/m²," + period + "]", "[?Wh/m²," + period + "]"}
                        : std::pair{std::string("[W/m²]"), "[kWh/m²," + period + "]"};
    return v.prefix ? std::pair{std::string("[?W]"), "[?Wh/" + period + "]"}
                    : std::pair{std::string("[kW]"), "[MWh/" + period + "]"};
}

// Two blocks follow the title line, energies first and then powers, each with its own caption and
// column heads. The rows are formatted anew for each block, as one call returns only one kind.
std::string CombinedCopyText(const ResultatClass& r, const CombinedView& v, double changeTime, const CombinedTextOf& text) {
    const std::string nl = "\r\n", tab = "\t";
    std::string s = text(10321) + "  " + tab + text(2914) + GeneralText(changeTime) + nl;
    s += text(2871) + nl;
    s += text(684) + tab + text(481) + tab + text(480) + tab + text(2745) + nl;
    for (const FysikalClass* q : CombinedCopyOrder(r)) {
        const CombinedRow row = CombinedEnergyRow(*q, v);
        s += row.name + tab + row.day + tab + row.night + tab + row.total + nl;
    }
    s += text(2875) + nl;
    s += text(684) + tab + text(481) + tab + text(480) + tab + text(2876) + nl;
    for (const FysikalClass* q : CombinedCopyOrder(r)) {
        const CombinedRow row = CombinedPowerRow(*q, v);
        s += row.name + tab + row.day + tab + row.night + tab + row.total + nl;
    }
    return s;
}

void WriteCombinedWorkbook(const std::filesystem::path& file, const ResultatClass& r, const CombinedView& v,
                           double changeTime, const CombinedTextOf& text) {
    XlsxWorkbook book;
    using S = XlsxWorkbook::Style;
    // A shown figure goes in as the number it shows.
    const auto cell = [&](int row, int col, const std::string& shown) {
        // The text counts as a number only if strtod consumes all of it: "12.5" becomes the number
        // 12.5, while "-" or an empty string, where nothing is converted, and "12 kWh", where a
        // rest remains, stay as text.
        char* end = nullptr;
        const double x = std::strtod(shown.c_str(), &end);
        if (end && end != shown.c_str() && *end == '\0') book.Number(row, col, x, S::Bold);
        else book.Text(row, col, shown, S::Bold);
    };
    book.Text(1, 1, text(2456));
    book.Text(1, 2, text(2914) + GeneralText(changeTime));
    book.Text(2, 1, text(2871));
    const auto heads = [&](int row) {
        book.Text(row, 1, text(684));
        book.Text(row, 2, text(481), S::Bold);
        book.Text(row, 3, text(480), S::Bold);
        book.Text(row, 4, text(2745), S::Bold);
    };
    // Heads in row 3 put the sixteen energies in rows 4 to 19.
    heads(3);
    int row = 4;
    for (const FysikalClass* q : CombinedCopyOrder(r)) {
        const CombinedRow e = CombinedEnergyRow(*q, v);
        book.Text(row, 1, e.name);
        cell(row, 2, e.day);
        cell(row, 3, e.night);
        cell(row, 4, e.total);
        ++row;
    }
    // The power block starts at a fixed row, not after the last energy row: caption in 22, heads
    // in 23 and figures in 24 to 39. More than eighteen quantities in the first block would run
    // into it.
    book.Text(22, 1, text(2875));
    heads(23);
    row = 24;
    for (const FysikalClass* q : CombinedCopyOrder(r)) {
        const CombinedRow e = CombinedPowerRow(*q, v);
        book.Text(row, 1, e.name);
        cell(row, 2, e.day);
        cell(row, 3, e.night);
        cell(row, 4, e.total);
        ++row;
    }
    book.ColumnWidth(1, 15);
    book.Save(file);
}

// Three rows with limit and verdict come first, then three plain energy figures and the four air
// flows, for which limit and verdict stay empty.
std::vector<CombinedCheckRow> CombinedCheckRows(const BBR_Zon_Class& z, const std::array<float, 4>& airFlows,
                                                const CombinedTextOf& text) {
    const auto num = [](double v) { return FormatPattern(v, "0.00"); };
    const auto figure = [&](std::string_view name) {
        // A figure the check does not know by that name gives a null pointer and is shown as 0; as
        // a limit, 0 means that no verdict is given.
        const float* f = z.Figure(name);
        return f ? static_cast<double>(*f) : 0.0;
    };
    std::vector<CombinedCheckRow> rows;
    // A requirement is met when the value lies below its limit. A limit the
    // edition does not set (9999, 0 or below: an edition without rules) has
    // no verdict.
    const auto required = [&](int caption, std::string_view actual, std::string_view limit) {
        const double a = figure(actual), l = figure(limit);
        CombinedCheckRow r{text(caption), num(a), "-", ""};
        // The half below 9999 leaves room for rounding in a weighted limit, so 9998.7 still counts
        // as no requirement.
        if (l > 0 && l < 9999 - 0.5) {
            r.limit = num(l);
            // Written as "not below", so a value equal to its limit fails: 75 against 75 is not
            // met, 74.9 is. A value that is not a number fails as well.
            r.failed = !(a < l);
            r.verdict = text(r.failed ? 9428 : 9427);
        }
        rows.push_back(std::move(r));
    };
    required(9415, "Byggnadens_primärenergital", "SpecifikEnergi_Max");
    required(9416, "UM_Ärvärde", "UM_Max");
    required(9417, "Effekt_ÄrVärde", "Effekt_MaxInstallerad");
    const auto plain = [&](int caption, double v) { rows.push_back({text(caption), num(v), "", ""}); };
    plain(9418, figure("Värme_ÄrVärde_Korr"));
    plain(9419, figure("Kylenergi_ÄrVärde_Korr"));
    plain(9420, figure("Fastighetsel_ÄrVärde_Korr"));
    // The captions 9421 to 9424 follow the order of the air flows in the array, so neither can be
    // reordered alone.
    for (int k = 0; k < 4; ++k) plain(9421 + k, airFlows.at(static_cast<std::size_t>(k)));
    return rows;
}

}  // namespace kd7
