/*
 * Prints two pages that show how a building's heat losses divide, in percent of their sum: one by
 * building part, one also by orientation. For each, the energies are read from the year's results
 * into a table of rows by period (0 whole day, 1 day, 2 night) and divided by a common base. The
 * table then goes two ways: to share texts rounded so that printed sums agree, and unrounded to
 * chart plans that a caller's function turns into images. Row numbers tie it together, since the
 * layout tables, the share arrays and the sum trees all use the same index.
 */
#include "print/EnergyDistributionPage.h"

#include "base/FormatPattern.h"
#include "base/NumberFormats.h"
#include "results/FysikalClass.h"
#include "results/ResultatClass.h"

#include <algorithm>
#include <cmath>

namespace kd7 {

std::string ResV(double v, char sign) {
    if (v == 0) return "0";
    // The program's number format: halves round away from zero.
    return FormatPattern(v, v >= 10 ? "00" : v > 0.1 ? "0.0" : "0.00", sign) + "%";
}

namespace {

// Twips of the page's layout to page centimetres.
constexpr double kTwipsPerCm = 567;
// An inch is 1440 twips or 2.54 cm, which makes about 567 twips to the centimetre.
float Cm(double twips) { return static_cast<float>(twips / kTwipsPerCm); }

// The rows' language texts, their designed names and colours.
struct RowLook {
    int text;
    const char* name;
    // Used for both the table's swatch and the chart's series, so the swatches serve as the
    // charts' key.
    Colour colour;
    float top;  // twips
};
// The position in this list is the row number that Quantity, SeriesOf and the share arrays go by,
// so a row moved here must be moved there too.
constexpr std::array<RowLook, kDistributionRows> kRows{{
    {7303, "Transmission väggar", 0xFF0000, 1020},
    {7304, "Transmission fönster/portar", 0x00FFFF, 1320},
    {7305, "Transmission golv", 0x004080, 1620},
    {7306, "Transmission tak", 0x00FF00, 1920},
    {7307, "Transmission totalt", 0x808080, 2700},
    {7308, "Luftläckage", 0xC0C0FF, 3100},
    {7309, "Ventilation", 0x0000FF, 3500},
    {12421, "Avloppsförluster", 0xFFFF80, 3900},
}};

// A quantity the results do not hold counts as no loss.
double Read(const FysikalClass* q, int p) { return q ? q->Ene(p) : 0.0; }

// The energy of table row `row` for period p. Windows and doors share row 1, so their two totals
// are added here, while the page by orientation lists them apart. The last row does not depend on
// k.
double Quantity(const ResultatClass& y, int k, int row, int p) {
    switch (row) {
        case 0: return Read(y.Transmission(k, 6), p);
        case 1: return Read(y.Transmission(k, 11), p) + Read(y.Transmission(k, 16), p);
        case 2: return Read(y.Transmission(k, 1), p);
        case 3: return Read(y.Transmission(k, 24), p);
        case 4: return Read(y.Transmission(k, 0), p);
        case 5: return Read(y.OfriVent(k), p);
        case 6: return Read(y.Vent(k), p);
        default: return Read(y.HeatWaterWaist(), p);
    }
}

// The series of a charted row (bottom first), 0: not charted.
int SeriesOf(int row, bool vent) {
    // The total is left out because the rows it sums are charted themselves; counting it would
    // stack the transmission twice.
    if (row == kTotalTransmissionRow) return 0;
    // Row 7 becomes series 1 at the bottom and row 0 becomes series 8 at the top. Series 4 would
    // be the total's and stays empty.
    if (vent) return 8 - row;
    if (row == kVentilationRow) return 0;
    // Without ventilation the rows above it move down one: row 5 goes from series 3 to 2 and row 0
    // from 8 to 7. Row 7 lies below the gap and keeps series 1, where the formula would give 0,
    // not charted.
    return row == 7 ? 1 : 7 - row;
}

// A text that is empty or starts with '<' counts as missing, and a number of 0 or less is not
// looked up at all.
std::string TextOr(Printing& e, int n, const char* builtIn) {
    if (n <= 0) return builtIn;
    std::string t = e.Text(n);
    return t.empty() || t.front() == '<' ? std::string(builtIn) : t;
}

void Cell(Printing& e, const std::string& text, float x, float y, float width, float height, float size, bool bold) {
    PrintCell c{text, "", x, y, width, height, size, bold, false, 1, 0};
    e.PrintTextAt(c);
}

// Asks the caller's function for an image of the plan and lays it in a rectangle given in page
// centimetres. Without a function or a usable image the place stays blank and the rest of the page
// still prints.
void Place(Printing& e, const ChartImages& charts, const PageChartPlan& plan, float x, float y, float width,
           float height) {
    if (!charts) return;
    // About 150 dots an inch.
    const int w = static_cast<int>(std::lround(width / 2.54 * 150)), h = static_cast<int>(std::lround(height / 2.54 * 150));
    const std::optional<ChartImage> img = charts(plan, w, h);
    // The pixel count must match the stated size, since the drawing call takes width and height on
    // their word. The product is formed in size_t so that large sizes do not overflow an int.
    if (!img || img->width <= 0 || img->height <= 0 ||
        img->pixels.size() != static_cast<std::size_t>(img->width) * static_cast<std::size_t>(img->height))
        return;
    float x1 = x, y1 = y, x2 = x + width, y2 = y + height;
    const float a = e.PageX(x1), b = e.PageY(y1), c = e.PageX(x2), d = e.PageY(y2);
    e.Output().image(a, b, c, d, img->width, img->height, img->pixels);
}

}  // namespace


namespace {

// The decimals ResV gives a share: whole numbers from 10 on, one decimal
// above 0.1, two below.
int ShareDecimals(double v) { return v >= 10 ? 0 : v > 0.1 ? 1 : 2; }

// A share shown at fixed decimals: "0" for no loss at all, as ResV.
std::string ShareText(double value, double shown, int decimals, char sign) {
    // Both must be zero: a tiny loss that rounds away prints as "0.00%", which tells it from no
    // loss at all.
    if (value == 0 && shown == 0) return "0";
    return FormatPattern(shown, DecimalsPattern(decimals), sign) + "%";
}

// Whether the parts make the total but for the noise of single-precision sums.
bool MakesTotal(const std::vector<double>& parts, double total) {
    // The tolerance grows with the figures: parts 60 and 40 against a total of 100 give a size of
    // 200 and allow a difference of about 0.002. The small constant covers groups that are all
    // zero, and a sum or total that is not finite counts as no match.
    double sum = 0, size = std::fabs(total);
    for (double p : parts) sum += p, size += std::fabs(p);
    return std::isfinite(sum) && std::isfinite(total) && std::fabs(sum - total) <= 1e-5 * size + 1e-12;
}

// A share of the table with the shares it is the sum of: by period (0 whole
// day, 1 day, 2 night) its value and its figure as printed.
struct ShareNode {
    // Index into the share table, and later into the table of texts.
    int row = 0;
    std::array<double, 3> value{};
    // Empty for a share that is not split further.
    std::vector<ShareNode> parts;
    bool keep = false;  // printed on the other page too, as a figure of its own
    // Filled by OwnRounding and, where parts must be adjusted, overwritten by ApportionParts; not
    // set when ShowShares returns -1.
    std::array<double, 3> shown{};
};

// Gathers each sum a reader could check on the page: day plus night against the whole day for
// every node, and the parts against their node for each period shown. The transmission with its
// four parts gives 8 sums with day parts (1 + 3 for the total, 1 for each part) and a single one
// without.
void CollectSums(const ShareNode& n, bool dayParts, std::vector<ShownSum>& sums) {
    if (dayParts) sums.push_back({{n.value[1], n.value[2]}, n.value[0]});
    if (n.parts.empty()) return;
    for (int p = 0; p <= (dayParts ? 2 : 0); ++p) {
        ShownSum s;
        s.total = n.value[static_cast<std::size_t>(p)];
        for (const ShareNode& c : n.parts) s.parts.push_back(c.value[static_cast<std::size_t>(p)]);
        sums.push_back(std::move(s));
    }
    for (const ShareNode& c : n.parts) CollectSums(c, dayParts, sums);
}

// Rounds each node by itself, with no regard to sums. The count of last digits is divided back
// into a figure: 12.347 at two decimals is 1235 digits, shown as 12.35.
void OwnRounding(ShareNode& n, int decimals) {
    for (std::size_t p = 0; p < 3; ++p)
        n.shown[p] = static_cast<double>(ShownLastDigits(n.value[p], decimals)) / std::pow(10.0, decimals);
    for (ShareNode& c : n.parts) OwnRounding(c, decimals);
}

// Top down: a node's figures as shown are the totals its parts are shown to.
void ApportionParts(ShareNode& n, bool dayParts, int decimals) {
    if (n.parts.empty()) return;
    // The whole-day shares serve as the row totals of the table below, or as the only column when
    // day and night are not shown.
    std::vector<double> wholes;
    std::vector<bool> keep;
    for (const ShareNode& c : n.parts) wholes.push_back(c.value[0]), keep.push_back(c.keep);
    if (dayParts) {
        std::vector<std::vector<double>> cells;
        for (const ShareNode& c : n.parts) cells.push_back({c.value[1], c.value[2]});
        // With day parts the figures must agree both ways: each part's day and night with its
        // whole day, and each column with the parent's figure. Hence one table for all parts
        // rather than a rounding per column.
        const ShownTableFigures t =
            ShownTable(cells, wholes, {n.shown[1], n.shown[2]}, n.shown[0], decimals, keep);
        // The order follows the periods: whole day first, then day and night.
        for (std::size_t i = 0; i < n.parts.size(); ++i)
            n.parts[i].shown = {t.rowTotals[i], t.cells[i][0], t.cells[i][1]};
    } else {
        const std::vector<double> shown = ShownParts(wholes, n.shown[0], decimals, keep);
        for (std::size_t i = 0; i < n.parts.size(); ++i) n.parts[i].shown[0] = shown[i];
    }
    // Only now do the children have their final figures, which are the totals for their own parts.
    for (ShareNode& c : n.parts) ApportionParts(c, dayParts, decimals);
}

// The figures of a group of shares (a share and those it is the sum of, each
// by day, night and whole day where shown) and the decimals they print at:
// the total's as ResV prints it, or up to two more where only those make
// every sum add up as printed; where none does, two more, the total its own
// rounding and the parts nearest half a digit giving up or taking the lost
// one. A group whose shares are no sum of each other keeps ResV's figures.
int ShowShares(ShareNode& root, bool dayParts) {
    std::vector<ShownSum> sums;
    CollectSums(root, dayParts, sums);
    bool sum = true;
    for (const ShownSum& s : sums) sum = sum && MakesTotal(s.parts, s.total);
    // The root's whole-day share sets the decimals for the entire group, so a small part prints
    // with as many as its total.
    const int usual = ShareDecimals(root.value[0]);
    // Tells GroupTexts to use ResV for each figure, as there is no sum to keep.
    if (!sum) return -1;
    // Example: parts 10.4, 10.4 and 9.2 of a total of 30 start at no decimals, where 10 + 10 + 9
    // makes 29. At one decimal they add up to 30.0, so the group prints with one.
    if (const std::optional<int> d = DecimalsAddingUp(sums, usual, usual + 2)) {
        OwnRounding(root, *d);
        return *d;
    }
    // Reached by three equal parts of 100, for instance: 33, 33.3 and 33.33 each fall short of the
    // total, so at two decimals one part has to take the missing 0.01.
    const int d = usual + 2;
    OwnRounding(root, d);
    // The root's day and night must fit its whole day before ApportionParts runs, because it takes
    // all three as fixed totals.
    if (dayParts) {
        const std::vector<double> periods = ShownParts({root.value[1], root.value[2]}, root.value[0], d);
        root.shown[1] = periods[0];
        root.shown[2] = periods[1];
    }
    ApportionParts(root, dayParts, d);
    return d;
}

// The texts of a group's shares by row and period.
template <std::size_t N>
void GroupTexts(const ShareNode& n, int decimals, char sign, std::array<std::array<std::string, 3>, N>& out) {
    auto& t = out[static_cast<std::size_t>(n.row)];
    // All three periods get a text even when only the whole day is printed; the page picks the
    // ones its columns need.
    for (std::size_t p = 0; p < 3; ++p)
        t[p] = decimals < 0 ? ResV(n.value[p], sign) : ShareText(n.value[p], n.shown[p], decimals, sign);
    for (const ShareNode& c : n.parts) GroupTexts(c, decimals, sign, out);
}

// Makes a node from one row of a share table. N lets the same code serve both pages' tables, whose
// row counts differ.
template <std::size_t N>
ShareNode Node(const std::array<std::array<double, 3>, N>& share, int row, bool keep = false,
               std::vector<ShareNode> parts = {}) {
    ShareNode n;
    n.row = row;
    n.value = share[static_cast<std::size_t>(row)];
    n.keep = keep;
    n.parts = std::move(parts);
    return n;
}

// The tree is taken by value because ShowShares writes the shown figures into it. Only the texts
// leave, each under its own row number.
template <std::size_t N>
void PutGroup(ShareNode root, bool dayParts, char sign, std::array<std::array<std::string, 3>, N>& out) {
    const int decimals = ShowShares(root, dayParts);
    GroupTexts(root, decimals, sign, out);
}

}  // namespace

// The base is one percent of the counted losses, so dividing by it gives percent directly. With
// transmission 60, leakage 10, ventilation 20 and waste water 10 the base is 1 and transmission is
// 60%; without ventilation the base is 0.8 and transmission becomes 75%.
EnergyDistribution EnergyDistributionOf(const ResultatClass& y, int kind, bool vent) {
    EnergyDistribution d;
    d.vent = vent;
    d.kind = kind;
    const double T = Quantity(y, kind, 4, 0), L = Quantity(y, kind, 5, 0), V = Quantity(y, kind, 6, 0),
                 D = Quantity(y, kind, 7, 0);
    // Ventilation not counted is not shown either: leaving it in the base
    // would make the rows shown add up to less than the whole.
    d.base = (vent ? T + L + V + D : T + L + D) / 100;
    // No losses: every share is 0 rather than a division by 0.
    auto share = [](double q, double base) { return base != 0 ? q / base : 0.0; };
    for (int i = 0; i < kDistributionRows; ++i)
        for (int p = 0; p <= 2; ++p) {
            const auto r = static_cast<std::size_t>(i), c = static_cast<std::size_t>(p);
            d.energy[r][c] = Quantity(y, kind, i, p);
            // Day and night are divided by the whole-day base too, so that their shares add up to
            // the whole day's share instead of each making 100%.
            d.share[r][c] = share(d.energy[r][c], d.base);
        }
    const double pieBase = vent ? d.base : (T + L + D) / 100;
    // Transmission, ventilation, leakage, waste water: DistributionPie must list names and colours
    // in this order. Ventilation that is not counted stays as a slice of 0.
    d.pie = {share(T, pieBase), vent ? share(V, pieBase) : 0.0, share(L, pieBase), share(D, pieBase)};
    // One percent is 3.6 degrees, so the start is moved by half the leakage slice: a leakage of
    // 10% gives -180 - 18 = -198.
    d.pieStart = vent ? -180 - d.pie[2] / 2 * 3.6 : -180;
    return d;
}

// Each group is rounded on its own with its own decimals. Nothing here makes the printed groups
// add up to 100 between them.
PrintedShareTexts PrintedShares(const EnergyDistribution& d, bool dayParts, char sign) {
    PrintedShareTexts out;
    const auto& s = d.share;
    // The transmission and its parts; the walls, floor and roof are figures
    // of their own on the page by orientation too.
    PutGroup(Node(s, kTotalTransmissionRow, false,
                  {Node(s, 0, true), Node(s, 1), Node(s, 2, true), Node(s, 3, true)}),
             dayParts, sign, out);
    // Rows without parts, where the only sum to keep is day plus night.
    for (int row : {5, kVentilationRow, 7}) PutGroup(Node(s, row), dayParts, sign, out);
    return out;
}

PageChartPlan DistributionBars(const EnergyDistribution& d, bool dayParts, const std::array<std::string, 8>& names,
                           const std::array<std::string, 3>& periodNames) {
    PageChartPlan plan;
    plan.type = PageChartPlan::Type::StackedBars;
    // One more than the rows charted: the total's series keeps an empty name and zero values, so
    // that SeriesOf can number the rows by simple subtraction.
    const int series = d.vent ? 8 : 7;
    plan.seriesNames.assign(static_cast<std::size_t>(series), "");
    plan.colours.assign(static_cast<std::size_t>(series), 0);
    for (int i = 0; i < kDistributionRows; ++i) {
        const int r = SeriesOf(i, d.vent);
        if (r == 0) continue;
        plan.seriesNames[static_cast<std::size_t>(r - 1)] = names[static_cast<std::size_t>(i)];
        plan.colours[static_cast<std::size_t>(r - 1)] = kRows[static_cast<std::size_t>(i)].colour;
    }
    // Bars: day, night, whole day; or the whole day alone.
    std::vector<int> periods = dayParts ? std::vector<int>{1, 2, 0} : std::vector<int>{0};
    for (int p : periods) {
        // The names come in the order day, night, total, while period 0 is the whole day, so the
        // index has to be translated.
        plan.barNames.push_back(periodNames[static_cast<std::size_t>(p == 1 ? 0 : p == 2 ? 1 : 2)]);
        std::vector<double> bar(static_cast<std::size_t>(series), 0.0);
        for (int i = 0; i < kDistributionRows; ++i) {
            const int r = SeriesOf(i, d.vent);
            if (r > 0) bar[static_cast<std::size_t>(r - 1)] = d.share[static_cast<std::size_t>(i)][static_cast<std::size_t>(p)];
        }
        plan.values.push_back(std::move(bar));
    }
    return plan;
}

PageChartPlan DistributionPie(const EnergyDistribution& d, const std::array<std::string, 8>& names) {
    PageChartPlan plan;
    plan.type = PageChartPlan::Type::Pie;
    plan.barNames = {" - "};
    // A pie is a single bar with four series, in the order of d.pie.
    plan.seriesNames = {names[4], names[6], names[5], names[7]};
    plan.colours = {kRows[4].colour, kRows[6].colour, kRows[5].colour, kRows[7].colour};
    plan.values = {{d.pie[0], d.pie[1], d.pie[2], d.pie[3]}};
    plan.startAngle = d.pieStart;
    return plan;
}

// Lays out the page from top to bottom: form, heading, table, note, then the two charts. The
// charts take the unrounded shares, so adjusting a printed figure does not change the picture.
void PrintEnergyDistribution(Printing& e, const ResultatClass& year, int kind, bool vent, bool dayParts,
                             const ChartImages& charts, const PageFormSources& src) {
    const EnergyDistribution d = EnergyDistributionOf(year, kind, vent);
    Blankett(e, TextOr(e, 7355, "Energifördelning"), 1, std::string(), 0, src);
    // The table's origin on the page.
    const float x0 = 1.6f, y0 = 5.0f;
    const float rowHeight = Cm(255);
    // Other kinds get no heading, but their table is still printed.
    if (kind >= 0 && kind <= 2) Cell(e, e.Text(7356 + kind), x0 + Cm(360), y0 + Cm(120), Cm(9015), Cm(375), 12, true);
    std::array<std::string, 8> names;
    for (int i = 0; i < kDistributionRows; ++i)
        names[static_cast<std::size_t>(i)] = TextOr(e, kRows[static_cast<std::size_t>(i)].text, kRows[static_cast<std::size_t>(i)].name);
    const std::array<std::string, 3> heads{TextOr(e, 481, "Dag"), TextOr(e, 480, "Natt"), TextOr(e, 479, "Totalt")};
    // Columns: day 2700, night 3660, whole day 4860 twips; the whole day alone at 2700.
    struct Column {
        int period;
        double left;
        const std::string* head;
    };
    // The columns point into `heads`, which must therefore outlive them.
    std::vector<Column> columns;
    if (dayParts) columns = {{1, 2700, &heads[0]}, {2, 3660, &heads[1]}, {0, 4860, &heads[2]}};
    else columns = {{0, 2700, &heads[2]}};
    for (const Column& c : columns) Cell(e, *c.head, x0 + Cm(c.left), y0 + Cm(660), Cm(855), rowHeight, 10, true);
    const char sign = e.DecimalSign();
    const PrintedShareTexts texts = PrintedShares(d, dayParts, sign);
    DrawingSurface& s = e.Output();
    for (int i = 0; i < kDistributionRows; ++i) {
        // Each row has a fixed place, so skipping one leaves a gap and moves no other row.
        if (i == kVentilationRow && !vent) continue;  // not counted: not shown
        const RowLook& look = kRows[static_cast<std::size_t>(i)];
        const float y = y0 + Cm(look.top);
        // The row's colour swatch.
        float sx1 = x0 + Cm(100), sy1 = y, sx2 = x0 + Cm(415), sy2 = y + Cm(315);
        const float a = e.PageX(sx1), b = e.PageY(sy1), cc = e.PageX(sx2), dd = e.PageY(sy2);
        // The fill comes first so that the black outline stays visible on top of it.
        s.fillBox(a, b, cc, dd, look.colour);
        s.setForeColour(0);
        s.box(a, b, cc, dd);
        Cell(e, names[static_cast<std::size_t>(i)], x0 + Cm(480), y, Cm(2115), rowHeight, 9, false);
        for (const Column& c : columns)
            Cell(e, texts[static_cast<std::size_t>(i)][static_cast<std::size_t>(c.period)], x0 + Cm(c.left), y,
                 Cm(855), rowHeight, 9, false);
    }
    Cell(e, e.Text(vent ? 7359 : 7360), x0 + Cm(360), y0 + Cm(4560), Cm(9015), rowHeight, 9, false);
    Place(e, charts, DistributionBars(d, dayParts, names, heads), Cm(5640) + 2.0f, y0 + Cm(120), Cm(4335), Cm(2535));
    Place(e, charts, DistributionPie(d, names), Cm(6120) + 2.8f, y0 + Cm(2040), Cm(2655), Cm(2415));
}

namespace {

// Each entry holds text number, built-in name, transmission index, chart series (0 for none) and
// top in twips. Negative indexes stand for quantities outside the transmission. The printed order
// south, east, west, north differs from the results' order, hence indexes such as 2, 4, 3, 5.
// PrintedOrientationShares addresses the entries by position, with each total right after its
// parts.
constexpr std::array<OrientationRow, kOrientationRows> kOrientation{{
    {620, "söder", 2, 0, 420},
    {618, "öster", 4, 0, 720},
    {619, "väster", 3, 0, 1020},
    {617, "norr", 5, 0, 1320},
    {7320, "Transmission väggar totalt", 6, 8, 1620},
    {620, "söder", 7, 0, 2160},
    {618, "öster", 9, 0, 2460},
    {619, "väster", 8, 0, 2760},
    {617, "norr", 10, 0, 3060},
    {7321, "Transmission fönster totalt", 11, 7, 3360},
    {620, "söder", 12, 0, 3900},
    {618, "öster", 14, 0, 4200},
    {619, "väster", 13, 0, 4500},
    {617, "norr", 15, 0, 4800},
    {7322, "Transmission portar totalt", 16, 6, 5100},
    {7305, "Transmission golv", 1, 5, 5460},
    {7323, "grundkonstruktion", 22, 0, 6000},
    {7324, "takfönster", 23, 0, 6300},
    {7325, "Transmission tak totalt", 24, 4, 6600},
    {7307, "Transmission totalt", 0, 0, 7080},
    {7308, "Luftläckage", -1, 3, 7560},
    {7309, "Ventilation", -2, 2, 8040},
    {12421, "Avloppsförluster", -3, 1, 8520},
}};
// Must stay the position of the ventilation entry in the list above.
constexpr int kOrientationVentRow = 21;

// The group headings: walls, windows, doors, roof.
struct GroupLook {
    int text;
    const char* name;
    float top;
};
constexpr std::array<GroupLook, 4> kGroups{{{7303, "Transmission väggar", 180},
                                            {7318, "Transmission fönster", 1920},
                                            {7319, "Transmission portar", 3660},
                                            {7306, "Transmission tak", 5760}}};

// Fill colours of the series 1..8.
constexpr std::array<Colour, 9> kSeriesFill{0,        0xFFFF80, 0x0000FF, 0xC0C0FF, 0x00FF00,
                                            0x004080, 0x0080FF, 0x00FFFF, 0xFF0000};

double RowQuantity(const ResultatClass& y, int kind, const OrientationRow& r, int p) {
    switch (r.transmission) {
        case -1: return Read(y.OfriVent(kind), p);
        case -2: return Read(y.Vent(kind), p);
        case -3: return Read(y.HeatWaterWaist(), p);
        default: return Read(y.Transmission(kind, r.transmission), p);
    }
}

}  // namespace

const std::array<OrientationRow, kOrientationRows>& OrientationRows() { return kOrientation; }

// Uses the same base as EnergyDistributionOf, so a loss that stands on both pages has the same
// share on each.
OrientationDistribution OrientationDistributionOf(const ResultatClass& y, int kind, bool vent) {
    OrientationDistribution d;
    d.vent = vent;
    d.kind = kind;
    const double T = Read(y.Transmission(kind, 0), 0), L = Read(y.OfriVent(kind), 0), V = Read(y.Vent(kind), 0),
                 D = Read(y.HeatWaterWaist(), 0);
    d.base = (vent ? T + L + V + D : T + L + D) / 100;
    for (int i = 0; i < kOrientationRows; ++i)
        for (int p = 0; p <= 2; ++p) {
            const auto r = static_cast<std::size_t>(i), c = static_cast<std::size_t>(p);
            d.energy[r][c] = RowQuantity(y, kind, kOrientation[r], p);
            d.share[r][c] = d.base != 0 ? d.energy[r][c] / d.base : 0.0;
        }
    return d;
}

// Builds a tree of three levels: transmission, building parts, orientations. Windows and doors are
// not marked as kept, because the first page prints only their sum.
PrintedOrientationShareTexts PrintedOrientationShares(const OrientationDistribution& d, bool dayParts, char sign) {
    PrintedOrientationShareTexts out;
    const auto& s = d.share;
    // Relies on the four orientations of a group being neighbours in the list, starting at
    // `first`.
    auto four = [&](int first) {
        return std::vector<ShareNode>{Node(s, first), Node(s, first + 1), Node(s, first + 2), Node(s, first + 3)};
    };
    // The transmission, its groups and their orientations, shown top down;
    // the walls, floor and roof are figures of their own on the first page too.
    PutGroup(Node(s, 19, false,
                  {Node(s, 4, true, four(0)), Node(s, 9, false, four(5)), Node(s, 14, false, four(10)),
                   Node(s, 15, true), Node(s, 18, true, {Node(s, 16), Node(s, 17)})}),
             dayParts, sign, out);
    for (int row : {20, kOrientationVentRow, 22}) PutGroup(Node(s, row), dayParts, sign, out);
    return out;
}

PageChartPlan OrientationBars(const OrientationDistribution& d, bool dayParts, const std::array<std::string, 3>& periodNames,
                          const std::function<std::string(int row)>& nameOf) {
    PageChartPlan plan;
    plan.type = PageChartPlan::Type::StackedBars;
    // Series 1..8, bottom first; without ventilation its series goes and
    // the ones above it move down.
    std::vector<int> rows;  // the row of each plan series
    // Going through the series in order puts the rows bottom first, whatever their order on the
    // page. Orientations and the transmission total have series 0 and drop out, since the group
    // totals already hold them.
    for (int series = 1; series <= 8; ++series)
        for (int i = 0; i < kOrientationRows; ++i)
            if (kOrientation[static_cast<std::size_t>(i)].series == series && (d.vent || i != kOrientationVentRow))
                rows.push_back(i);
    for (int i : rows) {
        plan.seriesNames.push_back(nameOf ? nameOf(i) : kOrientation[static_cast<std::size_t>(i)].name);
        // Looked up by the listed series, not by the position in the plan, so a loss keeps its
        // colour when ventilation is gone: leakage then comes second but still has colour 3.
        plan.colours.push_back(kSeriesFill[static_cast<std::size_t>(kOrientation[static_cast<std::size_t>(i)].series)]);
    }
    const std::vector<int> periods = dayParts ? std::vector<int>{1, 2, 0} : std::vector<int>{0};
    for (int p : periods) {
        plan.barNames.push_back(periodNames[static_cast<std::size_t>(p == 1 ? 0 : p == 2 ? 1 : 2)]);
        std::vector<double> bar;
        for (int i : rows) bar.push_back(d.share[static_cast<std::size_t>(i)][static_cast<std::size_t>(p)]);
        plan.values.push_back(std::move(bar));
    }
    return plan;
}

// Works like the other page, with group headings, more rows and only the bar chart. All table
// positions count from t0, below the heading.
void PrintEnergyDistributionByOrientation(Printing& e, const ResultatClass& year, int kind, bool vent, bool dayParts,
                                          const ChartImages& charts, const PageFormSources& src) {
    const OrientationDistribution d = OrientationDistributionOf(year, kind, vent);
    Blankett(e, TextOr(e, 7361, "Energifördelning per väderstreck"), 1, std::string(), 0, src);
    const float x0 = 1.6f, y0 = 5.0f;
    if (kind >= 0 && kind <= 2) Cell(e, e.Text(7356 + kind), x0 + Cm(120), y0, Cm(3735), Cm(375), 12, true);
    // The table starts under the heading.
    const float t0 = y0 + Cm(420);
    const float rowHeight = Cm(255);
    const std::array<std::string, 3> heads{TextOr(e, 481, "Dag"), TextOr(e, 480, "Natt"), TextOr(e, 479, "Totalt")};
    struct Column {
        int period;
        double left;
        const std::string* head;
    };
    std::vector<Column> columns;
    if (dayParts) columns = {{1, 2880, &heads[0]}, {2, 3840, &heads[1]}, {0, 4860, &heads[2]}};
    else columns = {{0, 2880, &heads[2]}};
    for (const Column& c : columns) Cell(e, *c.head, x0 + Cm(c.left), t0 + Cm(60), Cm(855), rowHeight, 10, true);
    for (const GroupLook& g : kGroups) Cell(e, TextOr(e, g.text, g.name), x0 + Cm(660), t0 + Cm(g.top), Cm(2115), Cm(195), 9, true);
    auto nameOf = [&e](int i) {
        const OrientationRow& r = kOrientation[static_cast<std::size_t>(i)];
        return TextOr(e, r.text, r.name);
    };
    const char sign = e.DecimalSign();
    const PrintedOrientationShareTexts texts = PrintedOrientationShares(d, dayParts, sign);
    DrawingSurface& s = e.Output();
    s.setForeColour(0);
    for (int i = 0; i < kOrientationRows; ++i) {
        if (i == kOrientationVentRow && !vent) continue;  // not counted: not shown
        const OrientationRow& r = kOrientation[static_cast<std::size_t>(i)];
        const float y = t0 + Cm(r.top);
        // Only charted rows get a swatch, as the others have no colour in the chart.
        if (r.series > 0) {
            float sx1 = x0 + Cm(180), sy1 = y, sx2 = x0 + Cm(495), sy2 = y + rowHeight;
            const float a = e.PageX(sx1), b = e.PageY(sy1), cc = e.PageX(sx2), dd = e.PageY(sy2);
            s.fillBox(a, b, cc, dd, kSeriesFill[static_cast<std::size_t>(r.series)]);
            s.setForeColour(0);
            s.box(a, b, cc, dd);
        }
        // Bold marks the rows that are charted and the transmission total, the only entry with
        // index 0.
        Cell(e, nameOf(i), x0 + Cm(660), y, Cm(2115), rowHeight, 9, r.series > 0 || r.transmission == 0);
        for (const Column& c : columns)
            Cell(e, texts[static_cast<std::size_t>(i)][static_cast<std::size_t>(c.period)], x0 + Cm(c.left), y,
                 Cm(855), rowHeight, 9, false);
    }
    // Separators between the groups, shorter with the whole day alone.
    const double lineEnd = dayParts ? 5700 : 3840;
    // Each line lies 60 twips above a row: the totals at 1620, 3360, 5100 and 6600, and the floor
    // at 5460. Moving one of those rows means moving its line.
    for (double ly : {1560.0, 3300.0, 5040.0, 5400.0, 6540.0}) {
        float lx1 = x0 + Cm(180), ly1 = t0 + Cm(ly), lx2 = x0 + Cm(lineEnd), ly2 = ly1;
        s.line(e.PageX(lx1), e.PageY(ly1), e.PageX(lx2), e.PageY(ly2));
    }
    Cell(e, e.Text(vent ? 7359 : 7360), x0 + Cm(240), t0 + Cm(9120), Cm(9015), rowHeight, 9, false);
    // The chart gets the same name lookup as the table, so both use the same wording.
    Place(e, charts, OrientationBars(d, dayParts, heads, nameOf), Cm(5760) + 2.0f, t0, Cm(4215), Cm(8415));
}

}  // namespace kd7
