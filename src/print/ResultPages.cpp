#include "print/ResultPages.h"

#include "base/FormatPattern.h"
#include "base/NumberFormats.h"
#include "print/PrintoutCells.h"
#include "print/Printing.h"
#include "print/ResultRowFigures.h"
#include "platform/UserDialogs.h"
#include "results/ResultatClass.h"
#include "results/StoredResultSets.h"
#include "settings/language/LanguageTexts.h"
#include "settings/ProgramSettings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>
#include <exception>

namespace kd7 {

namespace {

using R = ResultatClass;

// Power and energy rows of the current results.
constexpr std::array<ResultPageRow, 18> kCurrentRows{{
    {&R::HeatRad, 1, 0, 0, 20.3f},           {&R::HeatBatt, 1, 1, 1, 21.3f},
    {&R::HotWater, 1, 2, 2, 22.3f},          {&R::TotalHeat, 1, 3, 3, 23.3f},
    {&R::HeatHX, 1, 4, 4, 24.3f},            {&R::CoolMachWaterEl, 2, 5, 5.5f, 25.8f},
    {&R::CoolMachEl, 2, 6, 6.5f, 26.8f},     {&R::LightPart, 2, 7, 7.5f, 27.8f},
    {&R::AuxPart, 2, 8, 8.5f, 28.8f},        {&R::FanPart, 2, 9, 9.5f, 29.8f},
    {&R::ExtraEl, 2, 10, 10.5f, 30.8f},      {&R::ElTotal, 2, 11, 11.5f, 31.8f},
    {&R::CoolMachWater, 3, 12, 13, 33.3f},   {&R::CoolBatt, 3, 13, 14, 34.3f},
    {&R::CoolTotal, 3, 14, 15, 35.3f},       {&R::CoolHX, 3, 15, 16, 36.3f},
    {&R::SolarPart, 4, 37, 17, 37.3f},       {&R::PersonPart, 4, 36, 18, 38.3f},
}};

// The stored layout: the energy section half a unit lower. The sun comes
// before the persons, as on the current results' page, so that the free
// gains read in one order on every page.
constexpr std::array<ResultPageRow, 18> kStoredRows{{
    {&R::HeatRad, 1, 0, 0, 21.3f},           {&R::HeatBatt, 1, 1, 1, 22.3f},
    {&R::HotWater, 1, 2, 2, 23.3f},          {&R::TotalHeat, 1, 3, 3, 24.3f},
    {&R::HeatHX, 1, 4, 4, 25.3f},            {&R::CoolMachWaterEl, 2, 5, 5.5f, 26.8f},
    {&R::CoolMachEl, 2, 6, 6.5f, 27.8f},     {&R::LightPart, 2, 7, 7.5f, 28.8f},
    {&R::AuxPart, 2, 8, 8.5f, 29.8f},        {&R::FanPart, 2, 9, 9.5f, 30.8f},
    {&R::ExtraEl, 2, 10, 10.5f, 31.8f},      {&R::ElTotal, 2, 11, 11.5f, 32.8f},
    {&R::CoolMachWater, 3, 12, 13, 34.3f},   {&R::CoolBatt, 3, 13, 14, 35.3f},
    {&R::CoolTotal, 3, 14, 15, 36.3f},       {&R::CoolHX, 3, 15, 16, 37.3f},
    {&R::SolarPart, 4, 37, 17.5f, 38.8f},    {&R::PersonPart, 4, 36, 18.5f, 39.8f},
}};

// The sun through the windows: booked by class as energy, it has no power.
constexpr const FysikalClass* (ResultatClass::*kSolar)() const = &R::SolarPart;
constexpr const FysikalClass* (ResultatClass::*kTotalHeat)() const = &R::TotalHeat;

struct Band {
    float top, bottom;
};
struct Layout {
    const std::array<ResultPageRow, 18>* rows;
    std::array<Band, 4> power, energy;
};

constexpr Colour kBandColour[4] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 255, 0)};

const Layout kCurrent{&kCurrentRows,
                      {{{6.2f, 8.85f}, {8.95f, 12.6f}, {12.7f, 14.85f}, {14.95f, 15.8f}}},
                      {{{16.35f, 19}, {19.1f, 22.75f}, {22.85f, 25}, {25.1f, 26}}}};
const Layout kStored{&kStoredRows,
                     {{{6.2f, 8.85f}, {8.95f, 12.6f}, {12.7f, 14.85f}, {14.95f, 16.2f}}},
                     {{{16.85f, 19.45f}, {19.6f, 23.2f}, {23.35f, 25.45f}, {25.6f, 26.8f}}}};

void Heading(Printing& e, const std::string& text, float x, float y, float width, float height) {
    PrintTextSpec t;
    t.Label = text;
    t.X = x;
    t.Y = y;
    t.Width = width;
    t.Height = height;
    t.LabelFontSize = 10;
    t.LabelBold = true;
    t.DrawWidth = 1;
    t.FrameStyle = 0;
    e.PrintText(t);
}

void FillBand(Printing& e, Band b, Colour c) {
    float x1 = 1.4f, x2 = 19.7f, y1 = b.top, y2 = b.bottom;
    const float a = e.PageX(x1), bb = e.PageY(y1), cc = e.PageX(x2), d = e.PageY(y2);
    DrawingSurface& s = e.Output();
    s.setForeColour(c);
    s.fillBox(a, bb, cc, d, c);
}

// The row printers of one layout: power or energy, current or stored.
using RowPrinter = void (*)(Printing&, const FysikalClass&, PrintResultRowSpec&, const PrintResultSources&,
                            const ResultPageRow&, int unit, int set, const ResultRowShown&);

// The engine's language as the result set's names read it.
class EngineTexts final : public TextTable {
public:
    explicit EngineTexts(const Printing& e) : e_(e) {}
    std::string Strings(int n) const override { return e_.Text(n); }
    void SetStrings(int, std::string) override {}

private:
    const Printing& e_;
};

void Stored(PrintResultRowSpec& r, const ResultPageRow& row, int unit, int set);

// The energy totals of a result set and their parts (the year totals' sums).
struct Sum {
    const FysikalClass* (ResultatClass::*total)() const;
    std::vector<const FysikalClass* (ResultatClass::*)() const> parts;
};

const std::array<Sum, 3>& Sums(bool power) {
    static const std::array<Sum, 3> energies{{
        {&R::TotalHeat, {&R::HeatRad, &R::HeatBatt, &R::HotWater}},
        {&R::ElTotal, {&R::CoolMachWaterEl, &R::CoolMachEl, &R::LightPart, &R::AuxPart, &R::FanPart, &R::ExtraEl}},
        {&R::CoolTotal, {&R::CoolMachWater, &R::CoolBatt}},
    }};
    // The heating power's total holds the radiators and the coil, not the
    // hot water's tap peak.
    static const std::array<Sum, 3> powers{{
        {&R::TotalHeat, {&R::HeatRad, &R::HeatBatt}},
        energies[1],
        energies[2],
    }};
    return power ? powers : energies;
}

// Whether a total is its parts' sum. A largest power is one of the sum's:
// it is its parts' largest powers added only where these come at one time.
bool IsTheSum(double total, const std::vector<double>& parts) {
    double sum = 0, size = std::fabs(total);
    for (double p : parts) sum += p, size += std::fabs(p);
    return std::fabs(sum - total) <= 1e-5 * std::max(size, 1e-9);
}

// The rows' texts where figures print beside their sum: a total and its
// parts in each column, and a row's day and night beside its whole day.
// Every figure is its own rounding; a group whose figures would not add up
// as printed prints at one decimal more, up to two more (with significant
// digits, one more digit for the group), until they do. A last digit moved
// to make a sum come out would print one quantity two ways. A group that
// adds up at none of those prints at the finest: every sum its own rounding
// (the figure the same quantity has elsewhere) and the fewest parts, those
// nearest half a digit, giving up or taking the digit it needs. Powers that
// are not their parts' sum (largest powers at different hours) keep their
// usual rounding.
using Part = const FysikalClass* (ResultatClass::*)() const;
template <typename T>
struct ByPart {
    std::vector<std::pair<Part, T>> rows;
    const T* find(Part p) const {
        for (const auto& [q, v] : rows)
            if (q == p) return &v;
        return nullptr;
    }
};
using RowFigures = ByPart<std::array<std::string, 3>>;
using RowValues = std::array<double, 3>;

// The figures of one group: its rows' values, the sums they must show, and
// the rows whose figures set the group's usual decimals.
struct Group {
    std::vector<std::pair<Part, RowValues>> rows;
    std::vector<ShownSum> sums;
    std::vector<RowValues> totals;
    bool total = false;         // the first row is the others' sum, column by column
    std::vector<bool> rowSums;  // by row: its whole day is its day and night
    // By column: the total is its parts' sum there. A power total whose
    // whole day's peak comes at another hour than its parts' still sums
    // them by day and by night; that column alone keeps its own figures.
    std::array<bool, 3> columns{true, true, true};
};

// A figure apportioned to its sum, at the group's decimals: its digits are
// whole, so the double's own digits show them (a building's 123456.78 kWh
// keeps its hundredths).
std::string ShownText(double value, int decimals, char sign) {
    if (!std::isfinite(value)) return "–";
    // A figure of no last digit is 0, never "-0.00".
    if (ShownLastDigits(value, decimals, kDoubleDigits) == 0) value = 0;
    return FormatPattern(value, DecimalsPattern(std::max(decimals, 0)), sign, kDoubleDigits);
}

// Whether a sum's total is its parts' total: within half a last digit a part
// (the rows' values are single precision: their seventh digit counts too).
// A total that is no sum of its parts keeps its own figure, and no part is
// moved toward it.
bool IsPartsTotal(const ShownSum& sum, int decimals) {
    if (!std::isfinite(sum.total)) return false;
    long long digits = 0;
    double slack = 0.5 * static_cast<double>(sum.parts.size()) + 1e-6 * std::fabs(sum.total) * std::pow(10.0, decimals);
    for (double p : sum.parts) {
        if (!std::isfinite(p)) return false;
        digits += ShownLastDigits(p, decimals, kSingleDigits);
        slack += 1e-6 * std::fabs(p) * std::pow(10.0, decimals);
    }
    return std::fabs(static_cast<double>(digits) - sum.total * std::pow(10.0, decimals)) <= slack;
}

// The parts of a group printed elsewhere at the same decimals, the ones the
// result window keeps: the electricity's balance items, the text's figures
// (the fans' year 7.756, not 7.757, where its day at half a digit can give).
// Another part gives the digit where one can; the chillers' two rows, which
// only the sum of makes the regulation account's figure, may.
std::vector<bool> KeptParts(const Group& g) {
    static const Part kept[] = {&R::LightPart, &R::AuxPart, &R::FanPart};
    std::vector<bool> keep;
    for (std::size_t k = g.total ? 1 : 0; k < g.rows.size(); ++k)
        keep.push_back(std::find(std::begin(kept), std::end(kept), g.rows[k].first) != std::end(kept));
    return keep;
}

// The rows' texts of a group that adds up at no precision, at `decimals`:
// every sum its own rounding and its parts apportioned to it. A total with
// parts whose whole days are their days and nights is a table both ways
// (`ShownTable`: the corner the total's whole day, the parts' whole days
// its row totals, the total's day and night its column totals); parts whose
// whole days are no such sums (largest powers) are apportioned column by
// column; a row alone gives its day and night to its whole day. Nothing
// where a figure is unset or a sum is no sum of its parts, or the columns
// leave a row's day and night apart from its whole day: the group keeps its
// usual figures. A table whose total's day and night (figures of their own)
// would be the only ones to give the digit prints at up to `finest` where
// that keeps them their own rounding.
struct GroupTexts {
    std::vector<std::array<std::string, 3>> texts;
    int decimals = 0;
};
std::optional<GroupTexts> ShownGroupFigures(const Group& g, int decimals, int finest, char sign) {
    const std::size_t n = g.rows.size(), first = g.total ? 1 : 0;
    for (const auto& [part, v] : g.rows)
        for (double x : v)
            if (!std::isfinite(x)) return std::nullopt;
    for (const ShownSum& sum : g.sums)
        if (!IsPartsTotal(sum, decimals)) return std::nullopt;
    std::vector<RowValues> shown(n);
    for (std::size_t k = 0; k < n; ++k) shown[k] = g.rows[k].second;
    const bool rowSums = std::all_of(g.rowSums.begin(), g.rowSums.end(), [](bool b) { return b; });
    if (g.total && rowSums) {
        std::vector<std::vector<double>> cells;
        std::vector<double> rowTotals;
        for (std::size_t k = first; k < n; ++k) {
            cells.push_back({g.rows[k].second[0], g.rows[k].second[1]});
            rowTotals.push_back(g.rows[k].second[2]);
        }
        const RowValues& t = g.rows[0].second;
        const std::vector<bool> keep = KeptParts(g);
        const ShownTableFigures f =
            ShownTable(cells, rowTotals, {t[0], t[1]}, t[2], decimals, keep, {true, true}, kSingleDigits, finest);
        decimals = f.decimals;
        shown[0] = {f.columnTotals[0], f.columnTotals[1], f.corner};
        for (std::size_t k = first; k < n; ++k)
            shown[k] = {f.cells[k - first][0], f.cells[k - first][1], f.rowTotals[k - first]};
    } else if (g.total) {
        for (std::size_t i = 0; i < 3; ++i) {
            if (!g.columns[i]) continue;
            std::vector<double> parts;
            for (std::size_t k = first; k < n; ++k) parts.push_back(g.rows[k].second[i]);
            const std::vector<double> p = ShownParts(parts, g.rows[0].second[i], decimals, {}, kSingleDigits);
            shown[0][i] = static_cast<double>(ShownLastDigits(g.rows[0].second[i], decimals, kSingleDigits)) /
                          std::pow(10.0, decimals);
            for (std::size_t k = first; k < n; ++k) shown[k][i] = p[k - first];
        }
    } else {
        const RowValues& v = g.rows[0].second;
        const std::vector<double> p = ShownParts({v[0], v[1]}, v[2], decimals, {}, kSingleDigits);
        shown[0] = {p[0], p[1], static_cast<double>(ShownLastDigits(v[2], decimals, kSingleDigits)) /
                                    std::pow(10.0, decimals)};
    }
    std::vector<std::array<std::string, 3>> texts(n);
    for (std::size_t k = 0; k < n; ++k) {
        const long long day = ShownLastDigits(shown[k][0], decimals, kDoubleDigits),
                        night = ShownLastDigits(shown[k][1], decimals, kDoubleDigits),
                        whole = ShownLastDigits(shown[k][2], decimals, kDoubleDigits);
        if (g.rowSums[k] && day + night != whole) return std::nullopt;
        for (std::size_t i = 0; i < 3; ++i) texts[k][i] = ShownText(shown[k][i], decimals, sign);
    }
    return GroupTexts{std::move(texts), decimals};
}

// The text's names of a row's quantity (its balance item, its month table's
// year), as output/RunFigures names them.
std::vector<const char*> TextNamesOf(Part part) {
    static const std::pair<Part, std::vector<const char*>> names[] = {
        {&R::HeatRad, {"balance_items.radiators"}},
        {&R::HeatBatt, {"balance_items.heating_coil"}},
        {&R::HotWater, {"months.hot_water_year"}},
        {&R::LightPart, {"balance_items.lighting"}},
        {&R::AuxPart, {"balance_items.equipment"}},
        {&R::FanPart, {"balance_items.fans", "months.fans_year"}},
        {&R::ElTotal, {"months.electricity_year"}},
        {&R::CoolTotal, {"months.cooling_year"}},
        {&R::SolarPart, {"balance_items.solar"}},
    };
    for (const auto& [p, n] : names)
        if (p == part) return n;
    return {};
}

// A printed figure's value in whole last digits ("-12.34" and "-12,34" are
// -1234); nothing for "–" or no figure.
std::optional<long long> DigitsOf(const std::string& text) {
    std::string digits;
    for (char c : text)
        if ((c >= '0' && c <= '9') || (c == '-' && digits.empty())) digits += c;
    if (digits.empty() || digits == "-") return std::nullopt;
    return std::stoll(digits);
}

RowFigures SumFigures(Printing& e, const ResultatClass& year, const ResultPageInput& in, const Layout& lay,
                      bool stored, int unit, int set, bool power) {
    ByPart<RowValues> values;
    for (const ResultPageRow& row : *lay.rows) {
        PrintResultRowSpec r;
        if (stored) Stored(r, row, unit, set);
        const FysikalClass& q = *(year.*row.part)();
        values.rows.emplace_back(row.part, power ? (stored ? StoredPowerRowValues(e, q, r, in.rows)
                                                           : PowerRowValues(e, q, in.rows))
                                                 : (stored ? StoredEnergyRowValues(e, q, r, in.rows)
                                                           : EnergyRowValues(e, q, in.rows)));
    }
    const char sign = e.DecimalSign();
    const int userDecimals = e.Settings().ResDecimals;
    // The text's figures are the year's energies per m²: the current page's.
    const bool named = !stored && !power && e.Settings().ResPer_m2 == 0 && !in.text.Empty();
    // Whether every row the text prints at `d` shows the text's figure in its whole day.
    auto TextAgrees = [&](const Group& g, int d, const std::vector<std::array<std::string, 3>>& texts) {
        for (std::size_t k = 0; k < g.rows.size() && k < texts.size(); ++k)
            for (const char* name : TextNamesOf(g.rows[k].first))
                if (const auto figure = in.text.Shown(name, d)) {
                    const std::optional<long long> digits = DigitsOf(texts[k][2]);
                    if (digits && *digits != *figure) return false;
                }
        return true;
    };
    auto OwnTexts = [&](const Group& g, int d, char decimalSign) {
        std::vector<std::array<std::string, 3>> texts;
        for (const auto& [part, v] : g.rows) {
            std::array<std::string, 3> t;
            for (std::size_t i = 0; i < 3; ++i) t[i] = PrintedFigureAt(d, v[i], decimalSign);
            texts.push_back(t);
        }
        return texts;
    };
    // A row's energy by day and by night make its whole day's; a largest
    // power of the whole day is no such sum.
    auto addRow = [&](Group& g, const RowValues& v) {
        const bool sum = !power && IsTheSum(v[2], {v[0], v[1]});
        if (sum) g.sums.push_back({{v[0], v[1]}, v[2]});
        g.rowSums.push_back(sum);
    };
    std::vector<Group> groups;
    std::vector<Part> grouped;
    for (const Sum& sum : Sums(power)) {
        const RowValues* totals = values.find(sum.total);
        if (!totals) continue;
        Group g;
        g.total = true;
        g.rows.emplace_back(sum.total, *totals);
        g.totals.push_back(*totals);
        for (Part part : sum.parts) {
            const RowValues* v = values.find(part);
            g.rows.emplace_back(part, v ? *v : RowValues{});
        }
        bool sums = false;
        for (std::size_t i = 0; i < 3; ++i) {
            ShownSum column;
            column.total = (*totals)[i];
            for (std::size_t k = 1; k < g.rows.size(); ++k) column.parts.push_back(g.rows[k].second[i]);
            if (power && !IsTheSum(column.total, column.parts)) {
                g.columns[i] = false;
                continue;
            }
            sums = true;
            g.sums.push_back(std::move(column));
        }
        if (!sums) continue;
        for (const auto& [part, v] : g.rows) addRow(g, v);
        for (const auto& [part, v] : g.rows) grouped.push_back(part);
        groups.push_back(std::move(g));
    }
    // The rows of no total: their day and night beside their whole day.
    if (!power)
        for (const auto& [part, v] : values.rows) {
            if (std::find(grouped.begin(), grouped.end(), part) != grouped.end()) continue;
            Group g;
            g.rows.emplace_back(part, v);
            g.totals.push_back(v);
            addRow(g, v);
            if (!g.sums.empty()) groups.push_back(std::move(g));
        }
    // A column outside the group's sums: each figure as the row prints it alone.
    auto ownColumns = [&](std::array<std::string, 3>& texts, const Group& g, const RowValues& v) {
        for (std::size_t i = 0; i < 3; ++i)
            if (!g.columns[i])
                texts[i] = stored ? StoredFigure(userDecimals, v[i], sign) : PrintedFigure(v[i], sign);
    };
    RowFigures out;
    for (const Group& g : groups) {
        // The group's usual decimals: the finest of its totals' own and its
        // parts' whole days', so that no row prints coarser than it would
        // alone (a part of 0.52 beside a total of 30 is no "1"); a zero
        // takes the decimals of the figures beside it. Significant digits that stop
        // above the units (100.16 to two is "100") count as decimals below
        // zero: a digit more is still one of the two the group may take.
        auto own = [&](double v) -> std::optional<int> {
            if (!stored) return PrintedFigureDecimals(v);
            if (userDecimals >= 0 || v == 0 || !std::isfinite(v)) return StoredFigureDecimals(userDecimals, v);
            return -userDecimals - 1 - static_cast<int>(std::floor(std::log10(std::fabs(v))));
        };
        std::optional<int> usual = own(0);
        bool first = true;
        // An unset total leaves the group to its rows' own figures; an unset
        // part prints "–" at any decimals.
        std::vector<RowValues> figures = g.totals;
        for (RowValues& t : figures)
            for (std::size_t i = 0; i < 3; ++i)
                if (!g.columns[i]) t[i] = 0;
        for (std::size_t k = g.total ? 1 : 0; k < g.rows.size(); ++k) {
            const double whole = g.rows[k].second[2];
            figures.push_back({0, 0, std::isfinite(whole) ? whole : 0});
        }
        for (const RowValues& t : figures)
            for (double v : t) {
                if (v == 0) continue;
                const std::optional<int> d = own(v);
                usual = d && usual ? std::optional<int>(first ? *d : std::max(*usual, *d)) : std::nullopt;
                first = false;
            }
        if (!usual || *usual + 2 < 0) continue;
        std::optional<int> decimals = DecimalsAddingUp(g.sums, std::max(*usual, 0), *usual + 2, kSingleDigits);
        // Where the text prints a row's quantity at these decimals as another
        // figure than its own rounding (a part it moved to make its own sum),
        // the rows' own roundings would print it two ways: the group takes
        // the next decimals at which it adds up and prints the text's figures.
        if (decimals && named) {
            std::optional<int> agreeing;
            for (int d = *decimals; d <= *usual + 2 && !agreeing; ++d)
                if (DecimalsAddingUp(g.sums, d, d, kSingleDigits) && TextAgrees(g, d, OwnTexts(g, d, sign))) agreeing = d;
            decimals = agreeing;
        }
        if (!decimals) {
            // Two more, every total its own rounding; where the text's figures
            // there leave no part to give the digit, the group's decimals give.
            // At two more a table may take a third, where only its total's
            // day and night could give the digit.
            std::optional<GroupTexts> texts;
            for (int d = *usual + 2; d >= (named ? std::max(*usual, 0) : *usual + 2) && !texts; --d) {
                auto t = ShownGroupFigures(g, d, d == *usual + 2 ? d + 1 : d, sign);
                if (t && (!named || TextAgrees(g, t->decimals, t->texts))) texts = std::move(t);
            }
            if (!texts) texts = ShownGroupFigures(g, *usual + 2, *usual + 3, sign);
            if (!texts) continue;
            for (std::size_t k = 0; k < g.rows.size(); ++k) {
                ownColumns(texts->texts[k], g, g.rows[k].second);
                out.rows.emplace_back(g.rows[k].first, texts->texts[k]);
            }
            continue;
        }
        for (const auto& [part, v] : g.rows) {
            std::array<std::string, 3> texts;
            for (std::size_t i = 0; i < 3; ++i)
                texts[i] = stored ? StoredFigureAt(*decimals, v[i], sign) : PrintedFigureAt(*decimals, v[i], sign);
            ownColumns(texts, g, v);
            out.rows.emplace_back(part, texts);
        }
    }
    return out;
}

bool Draw(Printing& e, const ResultatClass& given, const ResultPageInput& in, const Layout& lay,
          const std::string& title, const std::string& suffix, RowPrinter power, RowPrinter energy, int powerUnit,
          int energyUnit, int set, const PageFormSources& src, bool stored) {
    try {
        // The rows carry the parts' long names of the language in use, also
        // for a set stored under another; the caller's set stays as it is.
        ResultatClass year = given;
        year.Rename(EngineTexts(e));
        Blankett(e, title, 1, std::nullopt, 0, src);
        const RowFigures sums = SumFigures(e, year, in, lay, stored, energyUnit, set, false);
        const RowFigures powerSums = SumFigures(e, year, in, lay, stored, powerUnit, set, true);
        auto section = [&](float headHeight, float columnWidth, int wholeDayText, const std::string& head,
                           bool isPower) {
            // The headings stand above the section's first band, clear of its frame line.
            const float y = (isPower ? lay.power : lay.energy)[0].top - headHeight;
            Heading(e, head, 2, y, 6, headHeight);
            Heading(e, e.Text(1022), 8, y, columnWidth, headHeight);
            Heading(e, e.Text(1023), 11, y, columnWidth, headHeight);
            Heading(e, e.Text(wholeDayText), 14, y, columnWidth, headHeight);
            for (int g = 1; g <= 4; ++g) {
                FillBand(e, (isPower ? lay.power : lay.energy)[static_cast<std::size_t>(g - 1)], kBandColour[g - 1]);
                for (const ResultPageRow& row : *lay.rows) {
                    if (row.group != g) continue;
                    PrintResultRowSpec r;
                    r.Row = isPower ? row.powerRow : row.energyRow;
                    r.Height = 0.45f;
                    r.FontSize = 10;
                    r.NoPower = isPower && row.part == kSolar;
                    // The total's power holds the radiators and the coil, not
                    // the hot water's tap peak printed just above it; its
                    // energy below does count the hot water, under the
                    // quantity's own name.
                    ResultRowShown shown;
                    if (isPower && row.part == kTotalHeat) shown.label = e.Text(20831);
                    if (const auto* f = (isPower ? powerSums : sums).find(row.part)) shown.figures = *f;
                    (isPower ? power : energy)(e, *(year.*row.part)(), r, in.rows, row,
                                                isPower ? powerUnit : energyUnit, set, shown);
                }
            }
        };
        // The power section's third column is the higher of the day's and the
        // night's power, the run's highest, not the design power: its head says so.
        section(0.6f, 3.6f, 20965, e.Text(2570) + suffix, true);
        section(0.45f, 4, 2573, e.Text(2572), false);
        return true;
    } catch (const std::exception& ex) {
        ReportPrintoutFailure(e, ex, "PRINTOUT RESULTS");
        return false;
    }
}

bool Plain(const ResultRowShown& shown) { return shown.label.empty() && !shown.figures; }

void CurrentPower(Printing& e, const FysikalClass& q, PrintResultRowSpec& r, const PrintResultSources& s,
                  const ResultPageRow&, int, int, const ResultRowShown& shown) {
    if (Plain(shown)) e.PrintPowerRow(q, r, s);
    else PrintPowerRowShown(e, q, r, s, shown);
}
void CurrentEnergy(Printing& e, const FysikalClass& q, PrintResultRowSpec& r, const PrintResultSources& s,
                   const ResultPageRow&, int, int, const ResultRowShown& shown) {
    if (Plain(shown)) e.PrintEnergyRow(q, r, s);
    else PrintEnergyRowShown(e, q, r, s, shown);
}
void Stored(PrintResultRowSpec& r, const ResultPageRow& row, int unit, int set) {
    r.Unit = unit;
    r.StoredSet = static_cast<std::int16_t>(set);
    r.Item = row.item;
    r.CostKind = row.group == 2 ? 2 : row.group == 3 ? 3 : 1;
}
void StoredPower(Printing& e, const FysikalClass& q, PrintResultRowSpec& r, const PrintResultSources& s,
                 const ResultPageRow& row, int unit, int set, const ResultRowShown& shown) {
    Stored(r, row, unit, set);
    if (Plain(shown)) e.PrintStoredPowerRow(q, r, s);
    else PrintStoredPowerRowShown(e, q, r, s, shown);
}
void StoredEnergy(Printing& e, const FysikalClass& q, PrintResultRowSpec& r, const PrintResultSources& s,
                  const ResultPageRow& row, int unit, int set, const ResultRowShown& shown) {
    Stored(r, row, unit, set);
    if (Plain(shown)) e.PrintStoredEnergyRow(q, r, s);
    else PrintStoredEnergyRowShown(e, q, r, s, shown);
}

}  // namespace

std::function<float(int item, int set, int k)> StoredValuesOf(const StoredResultSets& bars) {
    return [&bars](int item, int set, int k) -> float {
        if (item < 0 || item > StoredResultSets::kRows || set < 0 || set > StoredResultSets::kBars || k < 0 || k > 6)
            return 0.0f;
        return bars.StoredDataMem(item, set, k);
    };
}

bool PrintResults(Printing& e, const ResultatClass& year, const ResultPageInput& in, const PageFormSources& src) {
    // The title says what the values are: per m² of floor area or for the
    // whole building.
    const std::string title = e.Text(e.Settings().ResPer_m2 == 0 ? 2564 : 2566);
    const std::string suffix = in.designPowerLocked ? e.Text(2519) : std::string();
    return Draw(e, year, in, kCurrent, title, suffix, CurrentPower, CurrentEnergy, 0, 0, 0, src, false);
}

bool PrintStoredResults(Printing& e, const ResultatClass& year, const ResultPageInput& in, int powerUnit,
                        int energyUnit, int setNumber, const PageFormSources& src) {
    auto text = [&e](int n, const char* swedish) {
        const std::string t = e.Text(n);
        return t.empty() || t.front() == '<' ? std::string(swedish) : t;
    };
    const std::string suffix = in.designPowerLocked ? text(12403, " (enligt värmedim.meny)") : "";
    return Draw(e, year, in, kStored, text(12400, "Resultat"), suffix, StoredPower, StoredEnergy, powerUnit, energyUnit,
                setNumber, src, true);
}

}  // namespace kd7
