/*
 * Turns a year's energies by building part into the texts, bars and pie of the distribution
 * window, without touching a widget. DistributionFiguresOf sets names, section titles and headings
 * first, collects the energies of the chosen view, fixes one divisor and writes the cells; the bar
 * and pie plans come last, because they take their names from the figures already filled. Table
 * and charts get their numbers through the same lambda, so they agree. The row numbers 0 to 30 tie
 * names, colours, series and display order together, so a row that moves must move in each of
 * them.
 */
#include "results/gui/balance/EnergyDistributionFigures.h"

#include "base/FormatPattern.h"
#include "results/ResultatClass.h"

#include <algorithm>
#include <cmath>

namespace kd7 {

namespace {

// Below this the divisor counts as none: no value is computed.
constexpr double kNoScale = 1e-20;

// A language text number with the name used when the language has no such text. In kNames the
// position is the row number, so the entries cannot be reordered. Rows 6 and 7 share a text
// because they are the same part in the summary and in the detailed view.
struct RowName {
    int text;
    const char* name;
};
// Names of rows 0 to 30.
constexpr std::array<RowName, kDistributionTableRows> kNames{{
    {7303, "Transmission väggar"},         {7304, "Transmission fönster/portar"},
    {7305, "Transmission golv"},           {7306, "Transmission tak"},
    {7307, "Transmission totalt"},         {7308, "Luftläckage"},
    {7309, "Ventilation"},                 {7309, "Ventilation"},
    {7308, "Luftläckage"},                 {7307, "Transmission totalt"},
    {7325, "Transmission tak totalt"},     {7305, "Transmission golv"},
    {7321, "Transmission fönster totalt"}, {7320, "Transmission väggar totalt"},
    {620, "söder"},                        {619, "väster"},
    {618, "öster"},                        {617, "norr"},
    {620, "söder"},                        {619, "väster"},
    {618, "öster"},                        {617, "norr"},
    {7323, "grundkonstruktion"},           {7322, "Transmission portar totalt"},
    {620, "söder"},                        {619, "väster"},
    {618, "öster"},                        {617, "norr"},
    {7324, "takfönster"},                  {8758, "Avloppsförluster"},
    {8758, "Avloppsförluster"},
}};
// Section s is shown where the display order holds -1 - s, so -3 stands for entry 2, the doors.
constexpr std::array<RowName, 4> kSections{
    {{7303, "Transmission väggar"}, {7318, "Transmission fönster"}, {7319, "Transmission portar"}, {7306, "Transmission tak"}}};

// The summary rows and their rows of the printed figures.
constexpr std::array<int, 8> kSummaryRows{0, 1, 2, 3, 4, 5, 6, 29};
// The detailed rows 7..28 and 30 by what they read: the transmission part
// j, or -1 leakage, -2 ventilation, -3 drains.
int PartOfDetailedRow(int row) {
    // Indexed by row - 7: row 10 reads entry 3, part 24. Only rows 7 to 28 and 30 may be passed;
    // 29, the summary's drain row, would index one past the 22 entries, which is why the caller
    // skips it.
    constexpr std::array<int, 22> parts{-2, -1, 0, 24, 1, 11, 6, 2, 3, 4, 5, 7, 8, 9, 10, 22, 16, 12, 13, 14, 15, 23};
    return row == 30 ? -3 : parts[static_cast<std::size_t>(row - 7)];
}

// The bar series (1 bottom) of a row, 0 for rows without one.
int SeriesOfRow(int row, bool detail) {
    // Row 4 has no series because it is the transmission total: its parts, rows 0 to 3, are
    // stacked already and would be counted twice.
    if (!detail) {
        switch (row) {
            case 29: return 1;
            case 6: return 2;
            case 5: return 3;
            case 3: return 4;
            case 2: return 5;
            case 1: return 6;
            case 0: return 7;
            default: return 0;
        }
    }
    // Row 9 stays out as the transmission total. The compass rows 14 to 21 and 24 to 27 stay out
    // too, being parts of the charted totals 13, 12 and 23.
    switch (row) {
        case 30: return 1;
        case 7: return 2;
        case 8: return 3;
        case 10: return 4;
        case 11: return 5;
        case 23: return 6;
        case 12: return 7;
        case 13: return 8;
        default: return 0;
    }
}

}  // namespace

// The byte order is blue, green, red, so 0xFF0000 is blue and 0x0000FF red. The two row numbers of
// a part share a case, which keeps its colour when the view changes. Drains and compass rows fall
// to the default.
Colour DistributionRowColour(int row) {
    switch (row) {
        case 0: case 13: return 0xFF0000;
        case 1: case 12: return 0x00FFFF;
        case 23: return 0x0080FF;
        case 2: case 11: return 0x004080;
        case 3: case 10: return 0x00FF00;
        case 4: case 9: return 0x808080;
        case 5: case 8: return 0xC0C0FF;
        case 6: case 7: return 0x0000FF;
        default: return 0xFFFF80;
    }
}

namespace {

Colour ColourOfRow(int row) { return DistributionRowColour(row); }

// The built-in name stands in when no text source is given, when n is 0 or negative, and when the
// text is empty or begins with '<', which is taken as a missing text.
std::string TextOr(const DistributionTexts& texts, int n, const char* builtIn) {
    if (!texts || n <= 0) return builtIn;
    std::string t = texts(n);
    return t.empty() || t.front() == '<' ? std::string(builtIn) : t;
}

}  // namespace

std::string DistributionValueText(double v, bool absolute, char sign) {
    // The program's number format: halves of the last place shown round
    // away from zero, as every other figure the user reads.
    if (absolute) return FormatPattern(v, "00", sign) + " *";
    // Only an exact zero gives the bare 0; a share of 0.004 goes through the two-decimal pattern
    // and keeps its % sign. The limit below is strict, so 0.1 itself has two decimals, and so has
    // a negative share. In absolute mode 7 becomes 07 *.
    if (v == 0) return "0";
    return FormatPattern(v, v > 0.1 ? "0.0" : "0.00", sign) + "%";
}

namespace {

using RowEnergies = std::array<std::array<double, 3>, kDistributionTableRows>;

// The rows' energies of the view (summary or by orientation); returns the view's base.
double DistributionEnergies(const ResultatClass& year, const DistributionOptions& o, RowEnergies& energy) {
    // Only rows of the chosen view are written, so the caller must pass energy zeroed. Its last
    // index is the period, 0 total, 1 day, 2 night, which is not the column order of the cells.
    double base = 0;
    if (o.detail) {
        const OrientationDistribution d = OrientationDistributionOf(year, o.kind, o.vent);
        base = d.base;
        const auto& rows = OrientationRows();
        for (int r = 7; r <= 30; ++r) {
            if (r == 29) continue;
            // The orientation rows have an order of their own, so each table row is looked up by
            // its part and the first match is taken. A part without a match leaves the row at
            // zero.
            const int part = PartOfDetailedRow(r);
            for (std::size_t i = 0; i < rows.size(); ++i)
                if (rows[i].transmission == part) {
                    energy[static_cast<std::size_t>(r)] = d.energy[i];
                    break;
                }
        }
    } else {
        const EnergyDistribution d = EnergyDistributionOf(year, o.kind, o.vent);
        base = d.base;
        // Position i in kSummaryRows is also position i in the summary energies: entry 7, the
        // drains, lands in row 29. The two orders must change together.
        for (std::size_t i = 0; i < kSummaryRows.size(); ++i) energy[static_cast<std::size_t>(kSummaryRows[i])] = d.energy[i];
    }
    return base;
}

// The stacked bars: a series a charted row, a bar a column.
template <class Value, class PeriodOf>
void StackedBars(DistributionFigures& f, const DistributionOptions& o, const std::vector<int>& rows,
                 const std::vector<int>& columns, const Value& value, const PeriodOf& periodOf) {
    PageChartPlan& bars = f.bars;
    bars.type = PageChartPlan::Type::StackedBars;
    const int series = o.detail ? 8 : 7;
    // Entry 0 is unused, since series count from 1. Each series needs a row in rows, because the
    // loop below uses the entry as an index without testing for -1; both row lists passed here
    // satisfy this.
    std::vector<int> rowOfSeries(static_cast<std::size_t>(series) + 1, -1);
    for (int r : rows)
        if (const int s = SeriesOfRow(r, o.detail); s > 0) rowOfSeries[static_cast<std::size_t>(s)] = r;
    for (int s = 1; s <= series; ++s) {
        const int r = rowOfSeries[static_cast<std::size_t>(s)];
        // The detailed view names its grouped parts by their section titles.
        std::string name = f.names[static_cast<std::size_t>(r)];
        // The built-in names of these four rows end in "totalt", which suits a table line below
        // its parts but not a legend, so the shorter titles are used.
        if (o.detail) {
            if (r == 13) name = f.sections[0];
            else if (r == 12) name = f.sections[1];
            else if (r == 23) name = f.sections[2];
            else if (r == 10) name = f.sections[3];
        }
        bars.seriesNames.push_back(name);
        bars.colours.push_back(ColourOfRow(r));
    }
    for (int c : columns) {
        bars.barNames.push_back(o.dayParts ? f.headings[static_cast<std::size_t>(c)] : std::string("Total"));
        std::vector<double> bar;
        for (int s = 1; s <= series; ++s) {
            const int r = rowOfSeries[static_cast<std::size_t>(s)];
            const bool counted = o.vent || (r != 6 && r != 7);
            bar.push_back(counted ? value(r, periodOf(c)) : 0.0);
        }
        bars.values.push_back(std::move(bar));
    }
    bars.valueMin = 0;
    bars.valueStep = o.absolute ? 0 : 5;
    if (o.absolute) {
        // The axis ends at the highest sum of positive parts: a bar of 40, -5 and 10 counts as 50.
        // When no bar has any height the end is 1, so the range from 0 is not empty.
        double top = 0;
        for (const auto& bar : bars.values) {
            double sum = 0;
            for (double v : bar) sum += std::max(v, 0.0);
            top = std::max(top, sum);
        }
        bars.valueMax = top > 0 ? top : 1;
    } else {
        bars.valueMax = 100;
    }
}

// The pie: all transmission, ventilation when counted, leakage, drains.
template <class Value>
void LeakagePie(DistributionFigures& f, const DistributionOptions& o, const Value& value) {
if (!o.detail) {
    // The slice order matters beyond the drawing, since the window pairs slices with rows 4, 6, 5,
    // 29, or 4, 5, 29 without ventilation, by position. The slices read period 0, the total, so
    // the day parts option changes nothing here.
    PageChartPlan& pie = f.pie;
    pie.type = PageChartPlan::Type::Pie;
    pie.barNames = {" - "};
    std::vector<int> slices = o.vent ? std::vector<int>{4, 6, 5, 29} : std::vector<int>{4, 5, 29};
    std::vector<double> values;
    for (int r : slices) {
        pie.seriesNames.push_back(f.names[static_cast<std::size_t>(r)]);
        pie.colours.push_back(ColourOfRow(r));
        values.push_back(value(r, 0));
    }
    // The leakage slice is centred on the left.
    pie.startAngle = -180 - 3.6 * value(5, 0) / 2;
    pie.values = {std::move(values)};
}
}

}  // namespace

DistributionFigures DistributionFiguresOf(const ResultatClass& year, const DistributionOptions& o,
                                          const DistributionTexts& texts, char sign) {
    DistributionFigures f;
    f.options = o;
    for (int r = 0; r < kDistributionTableRows; ++r) {
        const RowName& n = kNames[static_cast<std::size_t>(r)];
        f.names[static_cast<std::size_t>(r)] = TextOr(texts, n.text, n.name);
        // The star remains in rows of the other view, in the day and night columns when only the
        // total is asked for, and in uncharted rows when the base is too small to divide by.
        f.cells[static_cast<std::size_t>(r)].fill("*");
    }
    for (std::size_t s = 0; s < kSections.size(); ++s) f.sections[s] = TextOr(texts, kSections[s].text, kSections[s].name);
    f.headings = {TextOr(texts, 481, "Dag"), TextOr(texts, 480, "Natt"), TextOr(texts, 479, "Totalt")};

    // The energies and the base of the view, one place for both views.
    RowEnergies energy{};
    const double base = DistributionEnergies(year, o, energy);
    // With a base of 50 an energy of 1000 reads 20 per cent. In absolute mode the divisor is 1, so
    // values count as computed even when the base is zero. The test takes the magnitude, so a
    // negative base passes as well.
    f.scale = o.absolute ? 1.0 : base;
    const bool computed = std::fabs(f.scale) > kNoScale;
    auto value = [&](int r, int p) { return computed ? energy[static_cast<std::size_t>(r)][static_cast<std::size_t>(p)] / f.scale : 0.0; };

    std::vector<int> rows;
    if (o.detail)
        for (int r = 7; r <= 30; ++r) {
            if (r != 29) rows.push_back(r);
        }
    else rows.assign(kSummaryRows.begin(), kSummaryRows.end());
    // Leaving ventilation out affects this flag and the charts only. Its cells are still written,
    // which is what lets the text copy include the row.
    for (int r : rows) f.shown[static_cast<std::size_t>(r)] = o.vent || (r != 6 && r != 7);

    // Periods of the columns day, night, total; the total alone without day parts.
    const std::vector<int> columns = o.dayParts ? std::vector<int>{0, 1, 2} : std::vector<int>{2};
    // Columns run day, night, total while the energies are stored total, day, night, so columns 0,
    // 1, 2 read periods 1, 2, 0.
    auto periodOf = [](int column) { return column == 0 ? 1 : column == 1 ? 2 : 0; };
    for (int r : rows)
        for (int c : columns) {
            std::string& cell = f.cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            // A charted row shows its chart value, 0 when none was computed.
            if (SeriesOfRow(r, o.detail) > 0) cell = computed ? DistributionValueText(value(r, periodOf(c)), o.absolute, sign)
                                                              : DistributionValueText(0, o.absolute, sign);
            else if (computed) cell = DistributionValueText(value(r, periodOf(c)), o.absolute, sign);
        }

    StackedBars(f, o, rows, columns, value, periodOf);

    // The pie: all transmission, ventilation when counted, leakage, drains.
    if (!o.detail) LeakagePie(f, o, value);
    return f;
}

// The row that the shown table lacks matches nothing when marking, so pairs can be returned for
// both views. They part at 6, because only the detailed view has a series for doors: windows move
// from 6 to 7 and walls from 7 to 8. An unknown series gives an empty list.
std::vector<int> RowsOfBarSeries(bool detail, int s) {
    // Each pair: the part's row in the summary table and in the detailed one.
    switch (s) {
        case 1: return {29, 30};
        case 2: return {6, 7};
        case 3: return {5, 8};
        case 4: return {3, 10};
        case 5: return {2, 11};
        case 6: return detail ? std::vector<int>{23} : std::vector<int>{1, 23};
        case 7: return detail ? std::vector<int>{1, 12} : std::vector<int>{0};
        case 8: return detail ? std::vector<int>{0, 13} : std::vector<int>{};
        default: return {};
    }
}

// The position in this list is also the grid row in the window. Compass rows come before the total
// they belong to.
std::vector<int> DistributionDisplayOrder(bool detail) {
    if (!detail) return {0, 1, 2, 3, 4, 5, 6, 29};
    return {-1, 14, 15, 16, 17, 13, -2, 18, 19, 20, 21, 12, -3, 24, 25, 26, 27, 23, 11, -4, 22, 28, 10, 9, 8, 7, 30};
}

std::string DistributionCopyText(const DistributionFigures& f) {
    const bool full = f.options.dayParts;
    std::string out;
    auto line = [&](int r) {
        const auto& c = f.cells[static_cast<std::size_t>(r)];
        out += f.names[static_cast<std::size_t>(r)];
        // Day and night are added under the same condition as the heading line, so the columns
        // match. That line starts with a tab to leave the name column empty.
        if (full) out += "\t" + c[0] + "\t" + c[1];
        out += "\t" + c[2] + "\t[%]\r\n";
    };
    auto blank = [&] { out += "\r\n"; };
    auto title = [&](int s) { out += f.sections[static_cast<std::size_t>(s)] + "\r\n"; };
    if (full) out += "\t" + f.headings[0] + "\t" + f.headings[1] + "\t" + f.headings[2] + "\r\n";
    if (!f.options.detail) {
        if (full) blank();
        for (int r : {0, 1, 2, 3}) line(r);
        blank();
        line(4);
        blank();
        line(5);
        blank();
        line(6);
        return out;
    }
    title(0);
    // These lists follow DistributionDisplayOrder, compass rows first and their total last. Change
    // both together, or the copy no longer reads like the screen.
    for (int r : {14, 15, 16, 17, 13}) line(r);
    title(1);
    for (int r : {18, 19, 20, 21, 12}) line(r);
    title(2);
    for (int r : {24, 25, 26, 27, 23, 11}) line(r);
    title(3);
    for (int r : {22, 28, 10, 9, 8, 7}) line(r);
    return out;
}

}  // namespace kd7
