/*
 * Prints a heat supply's produced heat, bought fuel and fuel cost as three coloured tables, with
 * room for a diagram below. HeatProductionInputOf copies the figures out of the calculation, and
 * PrintHeatProduction lays them out through one sheet object that holds the height on the page and
 * the figures of the current section. Each section first settles its rounded figures, then draws
 * heading, unit rows and sum row from them, so the figures must be settled before any cell is
 * written. The rounding looks for decimals at which rows and columns add up as printed, and moves
 * single digits where it finds none. Fuel amounts are also fitted to the costs printed under them.
 */
#include "print/plant/HeatProductionPage.h"

#include "model/supply/PrimEnergyData.h"
#include "model/supply/SupplyState.h"

#include "base/FormatPattern.h"
#include "base/NumberFormats.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kd7 {

namespace {

// Whether the parts make the total but for the noise of single-precision sums.
bool MakesTotal(const std::vector<double>& parts, double total) {
    // The allowed gap follows the absolute sizes, so parts of opposite sign don't shrink it. Parts
    // 100, 200 and 300 with the total 600 have the size 1200 and may be about 0.0012 off.
    double sum = 0, size = std::fabs(total);
    for (double p : parts) sum += p, size += std::fabs(p);
    return std::isfinite(sum) && std::isfinite(total) && std::fabs(sum - total) <= 1e-6 * size + 1e-12;
}

// The fourth cell of a row is its total, not a part.
std::vector<double> Parts(const std::array<double, 4>& row) { return {row[0], row[1], row[2]}; }

}  // namespace

// Gives the rows as they are to be printed, all at one number of decimals. The result is empty
// when `usualOf` refuses a figure or when a row's parts don't make its total; the caller then has
// to round by itself.
std::optional<ShownHeatTable> ShowHeatTable(const std::vector<std::array<double, 4>>& rows, bool summed,
                                            const std::vector<std::array<double, 4>>& brackets,
                                            const std::function<std::optional<int>(double)>& usualOf,
                                            int significantDigits,
                                            const std::vector<std::array<bool, 3>>& keep, int extra) {
    ShownHeatTable out;
    std::array<double, 4> sums{};
    for (const auto& r : rows)
        for (std::size_t c = 0; c < 4; ++c) sums[c] += r[c];
    // Rows in different units have no grand total: the finest of theirs.
    std::optional<int> usual = usualOf(sums[3]);
    // Rows that wish for 0, 1 and 2 decimals get 2 for them all. One row without an answer leaves
    // the whole table without one.
    if (!summed && !rows.empty()) {
        usual = usualOf(rows[0][3]);
        for (const auto& r : rows) {
            const std::optional<int> d = usualOf(r[3]);
            usual = usual && d ? std::optional<int>(std::max(*usual, *d)) : std::nullopt;
        }
    }
    // Here `usualOf` only has a veto: its decimals for single cells are not used.
    for (const auto& r : rows)
        for (double v : r) usual = usual && usualOf(v) ? usual : std::nullopt;
    if (!usual) return std::nullopt;
    std::vector<ShownSum> all;
    for (const auto& r : rows) all.push_back({Parts(r), r[3]});
    for (const auto& b : brackets) all.push_back({Parts(b), b[3]});
    bool sum = true;
    // Done before the column sums join the list: those were added up from the same cells above, so
    // they need no test.
    for (const ShownSum& s : all) sum = sum && MakesTotal(s.parts, s.total);
    // The fourth column is included, so the row totals must also add up to the grand total.
    if (summed)
        for (std::size_t c = 0; c < 4; ++c) {
            ShownSum column{{}, sums[c]};
            for (const auto& r : rows) column.parts.push_back(r[c]);
            all.push_back(std::move(column));
        }
    // ShownLastDigits counts in units of the last decimal, so 12.34 at one decimal is 123, and the
    // division makes it 12.3.
    const auto own = [significantDigits](double v, int d) {
        return static_cast<double>(ShownLastDigits(v, d, significantDigits)) / std::pow(10.0, d);
    };
    const auto ownRows = [&](const std::vector<std::array<double, 4>>& in, int d) {
        std::vector<std::array<double, 4>> shown;
        for (const auto& r : in) shown.push_back({own(r[0], d), own(r[1], d), own(r[2], d), own(r[3], d)});
        return shown;
    };
    if (!sum) return std::nullopt;
    extra = std::max(0, extra);
    // Tries from the usual decimals up to `extra` more. Parts of 1.4, 1.4 and 1.4 with the total
    // 4.2 fail at none, as 1 + 1 + 1 is not 4, but add up at one decimal.
    const std::optional<int> adding = DecimalsAddingUp(all, *usual, *usual + extra, significantDigits);
    if (adding) {
        out.decimals = *adding;
        out.rows = ownRows(rows, *adding);
        out.brackets = ownRows(brackets, *adding);
        for (std::size_t c = 0; c < 4; ++c) out.sums[c] = own(sums[c], *adding);
        return out;
    }
    // No number of decimals tried makes everything add up, so the finest one is taken and digits
    // are moved instead.
    const int d = out.decimals = *usual + extra;
    if (summed) {
        std::vector<std::vector<double>> cells;
        std::vector<double> totals;
        for (const auto& r : rows) cells.push_back(Parts(r)), totals.push_back(r[3]);
        const ShownTableFigures t =
            ShownTable(cells, totals, {sums[0], sums[1], sums[2]}, sums[3], d, {}, {}, significantDigits);
        for (std::size_t i = 0; i < rows.size(); ++i)
            out.rows.push_back({t.cells[i][0], t.cells[i][1], t.cells[i][2], t.rowTotals[i]});
        out.sums = {t.columnTotals[0], t.columnTotals[1], t.columnTotals[2], t.corner};
    } else {
        // Without column sums each row is adjusted by itself: its total keeps its own rounding and
        // the parts give way to it. A row beyond the end of `keep` has no cells held.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto& r = rows[i];
            std::vector<bool> kept;
            if (i < keep.size()) kept.assign(keep[i].begin(), keep[i].end());
            const std::vector<double> p = ShownParts(Parts(r), r[3], d, kept, significantDigits);
            out.rows.push_back({p[0], p[1], p[2], own(r[3], d)});
        }
        for (std::size_t c = 0; c < 4; ++c) out.sums[c] = own(sums[c], d);
    }
    // The brackets never enter the column sums, so each one is made to fit its own total alone.
    for (const auto& b : brackets) {
        const std::vector<double> p = ShownParts(Parts(b), b[3], d, {}, significantDigits);
        out.brackets.push_back({p[0], p[1], p[2], own(b[3], d)});
    }
    return out;
}

DecimalPrice DecimalPriceOf(float price) {
    DecimalPrice out;
    // Infinity and NaN have no decimal text to read back, so they pass through with no decimals.
    if (!std::isfinite(price)) return {static_cast<double>(price), 0};
    // A float of 0.85 widens to 0.8500000238, which would spoil products with large amounts.
    // Reading back the written "0.85" gives exactly the price a reader multiplies by, and its
    // length after the point gives 2 decimals.
    const std::string text = FieldNumber(price, 6, '.');
    out.value = std::strtod(text.c_str(), nullptr);
    const std::size_t dot = text.find('.');
    out.decimals = dot == std::string::npos ? 0 : static_cast<int>(text.size() - dot - 1);
    return out;
}

// The fewest decimals, not under `usual`, that serve all the cells. An amount of 10.4 at the price
// 2 with the cost 21 fails at none, 10 * 2 = 20, but holds at one, 20.8 rounding to 21. The
// shortest of the three lists sets how many units are looked at.
int DecimalsGivingCosts(const std::vector<std::array<double, 4>>& amounts, const std::vector<DecimalPrice>& prices,
                        const std::vector<std::array<double, 4>>& costs, int costDecimals, int usual,
                        int significantDigits) {
    int d = std::max(0, usual);
    for (std::size_t i = 0; i < amounts.size() && i < prices.size() && i < costs.size(); ++i)
        for (std::size_t c = 0; c < 4; ++c) {
            const std::optional<int> m =
                DecimalsMultiplyingOut(amounts[i][c], {{prices[i].value, prices[i].decimals}}, costs[i][c],
                                       costDecimals, usual, usual + 2, significantDigits);
            // A cell that no decimals can satisfy has no say, or one odd figure would make the
            // whole table finer.
            if (m) d = std::max(d, *m);
        }
    return d;
}

namespace {

constexpr double kTwips = 567;  // twips a centimetre
constexpr float kX = 1.6f, kTop = 4.5f, kBottom = 28.0f;
// A page with less room than this below the sections puts the diagram on a
// page of its own.
constexpr float kMinDiagram = 4.0f;
const float kHeadStep = static_cast<float>((1095 - 75) / kTwips);
const float kRowStep = static_cast<float>((375 - 75) / kTwips);
const float kSumStep = static_cast<float>(495 / kTwips + 0.4);
float Cm(double twips) { return static_cast<float>(twips / kTwips); }

// Twips from the left margin. The columns lie 2040 apart and the bands are 1995 wide, which leaves
// a narrow white gap between them.
constexpr double kColumnLeft[4] = {1800, 3840, 5880, 7920};  // radiators, ventilation, tap water, total
constexpr Colour kColumnColour[4] = {RGB(255, 255, 128), RGB(255, 192, 128), RGB(128, 255, 128), RGB(224, 224, 224)};
// The figures are stored with the total as part 0, while the total prints in the last column.
// Reading a figure by column must go through this table.
constexpr int kColumnPart[4] = {1, 2, 3, 0};

std::string TextOr(Printing& e, int n, const char* builtIn) {
    std::string t = e.Text(n);
    // A text that begins with '<' counts as missing, just as an empty one does.
    return t.empty() || t.front() == '<' ? std::string(builtIn) : t;
}

void Cell(Printing& e, const std::string& t, float x, float y, float width, float height, float size, bool bold) {
    PrintCell c{t, "", x, y, width, height, size, bold, false, 1, 0};
    e.PrintTextAt(c);
}

// Called before the texts of the same strip are drawn, as the filled boxes would cover them.
void Bands(Printing& e, float y1, float y2) {
    DrawingSurface& s = e.Output();
    for (int c = 0; c < 4; ++c) {
        float x1 = kX + Cm(kColumnLeft[c]), x2 = x1 + Cm(1995), a = y1, b = y2;
        const float px1 = e.PageX(x1), py1 = e.PageY(a), px2 = e.PageX(x2), py2 = e.PageY(b);
        s.fillBox(px1, py1, px2, py2, kColumnColour[c]);
        s.setForeColour(0);
        s.box(px1, py1, px2, py2);
    }
}

}  // namespace

// Units that bought nothing have no say. Purchases in two different units give no common one, and
// where nobody bought anything the base unit stands in.
std::optional<std::string> CommonFuelUnit(const std::vector<FuelPurchase>& units, const std::string& baseUnit) {
    std::optional<std::string> common;
    for (const FuelPurchase& u : units) {
        if (u.bought == 0) continue;
        if (!common) common = u.amountUnit;
        else if (*common != u.amountUnit) return std::nullopt;
    }
    return common ? common : std::optional<std::string>(baseUnit);
}

HeatProductionInput HeatProductionInputOf(const SupplyState& run, const PrimEnergyData* heatPlants, bool covered) {
    HeatProductionInput in;
    // Without heat plants, or without a sort -1 among them, amounts are taken to be in kWh.
    in.baseAmountUnit = heatPlants && heatPlants->Sorts.Has(-1) ? heatPlants->Sorts.Unit(-1).Name : "kWh";
    in.productionCovered = covered;
    const auto& set = run.EnergySupply;
    for (int i = 1; i <= set.UnitNr; ++i) {
        const auto unit = set.Unit(i);
        // A gap in the set is passed over, so an index into `in.units` may differ from the unit's
        // number in the set.
        if (!unit) continue;
        HeatUnitPageFigures f;
        f.name = unit->Name;
        f.amountUnit = unit->Sort;
        // The fuel's short name, as the window's table gives it: its full
        // name printed a tiny type to fit beside the figure.
        f.fuelText = unit->Fuel.NameShort.empty() ? unit->Fuel.Name : unit->Fuel.NameShort;
        f.price = supply_unit::PriceValue(*unit);
        f.heaterType = unit->Heater_TypeNr;
        // The parts keep the calculation's numbering, with 0 as the total; kColumnPart turns it
        // into columns when printing.
        for (int part = 0; part <= 3; ++part) {
            const auto k = static_cast<std::size_t>(part);
            f.produced[k] = set.Energy(0, part, 2, i);
            f.second[k] = set.Energy(0, part, 1, i);
            f.bought[k] = set.Energy(0, part, 3, i);
        }
        in.units.push_back(std::move(f));
    }
    return in;
}

namespace {

// Whether the bought-fuel sum has a unit, and which besides the base sort's.
struct FuelSumUnit {
    std::string other;
    bool sameUnit = false, found = false;
};

FuelSumUnit FuelSumUnitOf(const HeatProductionInput& in) {
    std::vector<FuelPurchase> purchases;
    for (const HeatUnitPageFigures& u : in.units) {
        double bought = 0;
        // Absolute values, so that amounts of opposite sign can't cancel to zero and make a buying
        // unit look idle.
        for (float b : u.bought) bought += std::fabs(b);
        purchases.push_back({u.amountUnit, bought});
    }
    FuelSumUnit f;
    if (const auto unit = CommonFuelUnit(purchases, in.baseAmountUnit)) {
        f.other = *unit;
        f.sameUnit = f.found = true;
    }
    return f;
}

// The three sections (produced heat, bought fuel, its cost), one row a unit and a sum row.
struct HeatProductionSheet {
    // The references are not owned: input, title, form sources and result must outlive the sheet.
    // `n` has to equal the number of units in `in`, as the loops index by it, and `y` is where the
    // next strip begins, in centimetres.
    Printing& e;
    const HeatProductionInput& in;
    const std::string& title;
    const PageFormSources& src;
    HeatProductionPlacement& out;
    char sign;
    std::size_t n;
    FuelSumUnit fuel;
    float y = kTop;
    // The section's figures as shown: [unit][column], the brackets where a
    // unit's second figures show in all four columns, the sums and the
    // decimals of each unit's row.
    struct Shown {
        std::vector<std::array<double, 4>> rows, second;
        std::vector<bool> bracketed;
        std::array<double, 4> sums{};
        std::vector<int> decimals;
        int sumDecimals = 0;
    } shown;
    // The pattern gets the decimals the figure was rounded to; other decimals here would undo the
    // adding up.
    std::string number(double v, int d) const { return FormatPattern(v, DecimalsPattern(d), sign, kSingleDigits); }
    std::string cellText(std::size_t unit, int section, int column) const;
    void room(float step);
    void Sections();
    void Show(int k);
    Shown ShownFor(int k, const std::function<int(std::size_t)>& least,
                   const std::vector<std::array<bool, 3>>& keep = {}, int extra = 2) const;
    Shown CostsShown() const;
    void Heading(const std::string& head, const std::string& warning, const std::array<std::string, 4>& captions);
    void UnitRows(int k);
    void SumRow(int k);
};

// A section's figures in whole units, or at up to two decimals where only
// those make its rows, its columns and the second figures add up as
// printed (a unit's figures in different fuel units make no column sums).
// The bought fuel prints at the decimals at which each figure times its
// price gives the cost printed under it.
void HeatProductionSheet::Show(int k) {
    // Section 0 is produced heat, 1 bought fuel and 2 its cost. Heat and costs start from whole
    // figures, and only the fuel has to look at another section.
    if (k != 1) {
        shown = k == 2 ? CostsShown() : ShownFor(k, [](std::size_t) { return 0; });
        return;
    }
    // The costs are settled first, since the fuel's decimals are chosen to fit them. Section 2
    // works them out again from the same input, so both sections agree.
    const Shown costs = CostsShown();
    std::vector<std::array<double, 4>> amounts;
    std::vector<DecimalPrice> prices;
    for (const HeatUnitPageFigures& u : in.units) {
        std::array<double, 4> r{};
        // From parts to columns, to line up with the rows of `costs`.
        for (int c = 0; c < 4; ++c) r[static_cast<std::size_t>(c)] = u.bought[static_cast<std::size_t>(kColumnPart[c])];
        amounts.push_back(r);
        prices.push_back(DecimalPriceOf(u.price));
    }
    const auto costDecimals = [&](std::size_t i) { return i < costs.decimals.size() ? costs.decimals[i] : 0; };
    std::function<int(std::size_t)> least;
    // In one fuel unit the columns are summed, so all rows share the decimals of the most
    // demanding unit. In different units nothing is summed, and each row takes only what its own
    // costs need.
    if (fuel.sameUnit) {
        int d = 0;
        for (std::size_t i = 0; i < n; ++i)
            d = std::max(d, DecimalsGivingCosts({amounts[i]}, {prices[i]}, {costs.rows[i]}, costDecimals(i), 0,
                                                kSingleDigits));
        least = [d](std::size_t) { return d; };
    } else {
        least = [&](std::size_t i) {
            return DecimalsGivingCosts({amounts[i]}, {prices[i]}, {costs.rows[i]}, costDecimals(i), 0, kSingleDigits);
        };
    }
    shown = ShownFor(1, least);
    // Finer figures that add up only at a moved digit gain nothing. The
    // group at the decimals its costs need, a digit moved where it adds up
    // at none, where that leaves fewer costs off their fuel's product than
    // the group as it adds up by itself (the school at Stockholm: 27605.51 +
    // 5114.14 + 3000.00 = 35719.65, one cost a digit off, not 27606 + 5114
    // + 3000 = 35720 with every cost off).
    bool finer = false;
    // The costs can ask for two decimals and the adding up for two more, so up to four are
    // possible. The choice below is made only when a row passed two.
    for (int d : shown.decimals) finer = finer || d > 2;
    if (!finer) return;
    // Counts the costs a reader can't reproduce from the printed fuel figure and the price. The
    // least and the most decimals are the same here, so the figure is tested just as it prints.
    const auto off = [&](const Shown& s) {
        int count = 0;
        for (std::size_t i = 0; i < n && i < s.rows.size() && i < costs.rows.size(); ++i)
            for (std::size_t c = 0; c < 4; ++c)
                count += !DecimalsMultiplyingOut(s.rows[i][c], {{prices[i].value, prices[i].decimals}}, costs.rows[i][c],
                                                 costDecimals(i), s.decimals[i], s.decimals[i], kSingleDigits);
        // The sum row can be checked only when all units pay the same price; a sum over different
        // prices has no single factor.
        if (n > 1 && fuel.sameUnit && !prices.empty()) {
            bool onePrice = true;
            for (const DecimalPrice& p : prices) onePrice = onePrice && p.value == prices[0].value;
            for (std::size_t c = 0; c < 4 && onePrice; ++c)
                count += !DecimalsMultiplyingOut(s.sums[c], {{prices[0].value, prices[0].decimals}}, costs.sums[c],
                                                 costs.sumDecimals, s.sumDecimals, s.sumDecimals, kSingleDigits);
        }
        return count;
    };
    // `alone` starts from no decimals and may go to two; `moved` stays at the decimals the costs
    // need, with no extra ones, so its digits are moved if it doesn't add up there.
    const Shown alone = ShownFor(1, [](std::size_t) { return 0; });
    const Shown moved = ShownFor(1, least, {}, 0);
    bool within = true;
    for (int d : moved.decimals) within = within && d <= 2;
    // On a tie the group that adds up by itself is kept.
    shown = within && off(moved) < off(alone) ? moved : alone;
}

// The costs; where one moves a digit to make its row add up, one whose fuel
// figure at no decimals gives the moved cost keeps its own, so that another
// takes the digit.
HeatProductionSheet::Shown HeatProductionSheet::CostsShown() const {
    std::vector<std::array<bool, 3>> keep(n, std::array<bool, 3>{});
    Shown costs = ShownFor(2, [](std::size_t) { return 0; }, keep);
    for (int round = 0; round < 3; ++round) {
        bool more = false;
        for (std::size_t i = 0; i < n && i < costs.rows.size(); ++i) {
            const HeatUnitPageFigures& u = in.units[i];
            const DecimalPrice price = DecimalPriceOf(u.price);
            const int d = costs.decimals[i];
            // Only the three parts are looked at, as the total is what they must fit.
            for (std::size_t c = 0; c < 3; ++c) {
                const double bought = u.bought[static_cast<std::size_t>(kColumnPart[c])];
                const double exact = bought * price.value;
                // The cost's plain rounding. A shown cost equal to it was not moved and needs no
                // holding.
                const double own = static_cast<double>(ShownLastDigits(exact, d, kSingleDigits)) / std::pow(10.0, d);
                if (keep[i][c] || costs.rows[i][c] == own) continue;
                if (!DecimalsMultiplyingOut(bought, {{price.value, price.decimals}}, costs.rows[i][c], d, 0, 2,
                                            kSingleDigits))
                    keep[i][c] = more = true;
            }
        }
        if (!more) break;
        // Holding one cost may send the digit to another, so the new figures are tested again. The
        // loop ends when nothing new is held, and after three rounds at the latest.
        costs = ShownFor(2, [](std::size_t) { return 0; }, keep);
    }
    return costs;
}

HeatProductionSheet::Shown HeatProductionSheet::ShownFor(int k, const std::function<int(std::size_t)>& least,
                                                         const std::vector<std::array<bool, 3>>& keep,
                                                         int extra) const {
    using Row = std::array<double, 4>;
    std::vector<Row> rows, second;
    Shown shown;
    for (const HeatUnitPageFigures& u : in.units) {
        Row r{}, b{};
        // Brackets join the adding up only if the second figures differ in all four columns.
        bool differs = true;
        const double price = DecimalPriceOf(u.price).value;
        for (int c = 0; c < 4; ++c) {
            const auto p = static_cast<std::size_t>(kColumnPart[c]), cc = static_cast<std::size_t>(c);
            // The cost is worked out with the price as written, not with the widened float, so
            // that it matches what the fuel section multiplies by.
            r[cc] = k == 0 ? u.produced[p] : k == 1 ? u.bought[p] : static_cast<double>(u.bought[p]) * price;
            b[cc] = u.second[p];
            differs = differs && u.produced[p] != u.second[p];
        }
        rows.push_back(r);
        shown.bracketed.push_back(k == 0 && differs);
        if (k == 0 && differs) second.push_back(b);
    }
    // Also called when there are no units. The fuel section then counts as having one common unit,
    // so its `least` gives a fixed number and never indexes the empty lists.
    const int all0 = least(0);
    // Answers for any value, so ShowHeatTable can only fail here on parts that don't make their
    // total.
    const auto at = [all0](double) -> std::optional<int> { return all0; };
    const auto own = [](const std::vector<Row>& in, int d) {
        std::vector<Row> out;
        for (const Row& r : in) {
            Row o{};
            for (std::size_t c = 0; c < 4; ++c)
                o[c] = static_cast<double>(ShownLastDigits(r[c], d, kSingleDigits)) / std::pow(10.0, d);
            out.push_back(o);
        }
        return out;
    };
    const bool summed = k != 1 || fuel.sameUnit;
    if (summed) {
        // With a single unit the sum row is that unit's own row, so no column sums have to be met.
        if (const auto t = ShowHeatTable(rows, n > 1, second, at, kSingleDigits, keep, extra)) {
            shown.rows = t->rows;
            shown.sums = t->sums;
            shown.second = t->brackets;
            shown.decimals.assign(n, t->decimals);
            shown.sumDecimals = t->decimals;
        } else {
            // The parts don't make their totals, so no digits are moved and each figure is simply
            // rounded by itself.
            shown.rows = own(rows, all0);
            shown.second = own(second, all0);
            shown.decimals.assign(n, all0);
            shown.sumDecimals = all0;
            std::array<double, 4> sums{};
            for (const Row& r : rows)
                for (std::size_t c = 0; c < 4; ++c) sums[c] += r[c];
            shown.sums = own({sums}, all0)[0];
        }
    } else {
        // Each row is a table of its own. The sums stay zero, and SumRow leaves them out when the
        // units differ.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int d0 = least(i);
            const auto t = ShowHeatTable({rows[i]}, false, {}, [d0](double) -> std::optional<int> { return d0; },
                                         kSingleDigits, {}, extra);
            shown.rows.push_back(t ? t->rows[0] : own({rows[i]}, d0)[0]);
            shown.decimals.push_back(t ? t->decimals : d0);
        }
    }
    // The unshown second figures: their own rounding at the row's decimals.
    std::vector<Row> all;
    // `shown.second` holds just the bracketed units so far, in unit order, and `b` walks through
    // it. Afterwards there is one row for each unit, so cellText can index it directly.
    std::size_t b = 0;
    for (std::size_t i = 0; i < n; ++i) {
        Row s{};
        for (int c = 0; c < 4; ++c) s[static_cast<std::size_t>(c)] = in.units[i].second[static_cast<std::size_t>(kColumnPart[c])];
        all.push_back(shown.bracketed[i] ? shown.second[b++] : own({s}, shown.decimals[i])[0]);
    }
    shown.second = std::move(all);
    return shown;
}

std::string HeatProductionSheet::cellText(std::size_t unit, int section, int column) const {
    const HeatUnitPageFigures& u = in.units[unit];
    const auto p = static_cast<std::size_t>(kColumnPart[column]), c = static_cast<std::size_t>(column);
    const int d = shown.decimals[unit];
    const std::string v = number(shown.rows[unit][c], d);
    // A zero is a figure: "0 kWh" as the sum row under it prints its zero
    // (it read "- - -" above a "0 kWh" sum, and hid a need not produced).
    if (section == 0) {
        // Compares the unrounded figures column by column, so a bracket may repeat the same
        // printed number where the difference lies below the last decimal.
        if (u.produced[p] == u.second[p]) return v + " kWh";
        return v + " (" + number(shown.second[unit][c], d) + ") kWh";
    }
    if (section == 1) return v + " " + u.amountUnit + " " + u.fuelText;
    return v + " kr";
}

void HeatProductionSheet::room(float step) {
    // Nothing happens while the step still fits. Otherwise a new page is begun with its form and
    // the height starts over, so the height must be read after this call, not before.
    if (y + step <= kBottom) return;
    e.Output().newPage();
    ++out.pages;
    Blankett(e, title, 1, std::nullopt, 0, src);
    y = kTop;
}

void HeatProductionSheet::Sections() {
    const std::string warning = TextOr(e, 4350, "OBS Underskott i värmeproduktion!");
    const std::array<std::string, 4> captions{TextOr(e, 4346, "Radiatorer"), TextOr(e, 4347, "Ventilation"),
                                              TextOr(e, 4348, "Tappvatten"), TextOr(e, 4349, "Totalt")};
    const int headTexts[3] = {4340, 4341, 4342};
    const char* headBuiltIn[3] = {"Producerad värme", "Köpt bränsle för värmeproduktion",
                                  "Bränslekostnad för värmeproduktion"};
    for (int k = 0; k < 3; ++k) {
        // Replaces the figures of the section before; the three calls after it draw from `shown`
        // or move the height on, and must keep this order.
        Show(k);
        Heading(TextOr(e, headTexts[k], headBuiltIn[k]), warning, captions);
        UnitRows(k);
        SumRow(k);
    }
}

void HeatProductionSheet::Heading(const std::string& head, const std::string& warning,
                                  const std::array<std::string, 4>& captions) {
    // Asks for the sum row's height as well, so that a heading is never left alone at the foot of
    // a page.
    room(kHeadStep + kSumStep);
    // The coloured bands begin 480 twips down, under the section title, and hold the column
    // captions.
    Bands(e, y + Cm(480), y + kHeadStep);
    Cell(e, head, kX + Cm(120), y + Cm(120), Cm(5400), Cm(375), 12, true);
    if (!in.productionCovered) {
        // The shortfall warning in every section heading, on a light red
        // plate: on full red its black words could not be read, on a
        // black-and-white printer least of all.
        float x1 = kX + Cm(5520), y1 = y + Cm(120), x2 = x1 + Cm(4455), y2 = y1 + Cm(375);
        e.Output().fillBox(e.PageX(x1), e.PageY(y1), e.PageX(x2), e.PageY(y2), RGB(255, 200, 200));
        Cell(e, warning, kX + Cm(5520), y + Cm(120), Cm(4455), Cm(375), 12, true);
    }
    for (int c = 0; c < 4; ++c)
        Cell(e, captions[static_cast<std::size_t>(c)], kX + Cm(kColumnLeft[c]), y + Cm(480), Cm(1935), Cm(255), 8,
             false);
    y += kHeadStep;
}

// With more than one unit, a row for each.
void HeatProductionSheet::UnitRows(int k) {
    // A single unit is printed by SumRow, so a row here would show it twice.
    if (n <= 1) return;
    for (std::size_t i = 0; i < n; ++i) {
        room(kRowStep);
        Bands(e, y, y + kRowStep);
        Cell(e, in.units[i].name, kX + Cm(120), y, Cm(1680), Cm(255), 8, false);
        for (int c = 0; c < 4; ++c) Cell(e, cellText(i, k, c), kX + Cm(kColumnLeft[c]), y, Cm(1935), Cm(255), 8, false);
        y += kRowStep;
    }
}

void HeatProductionSheet::SumRow(int k) {
    room(kSumStep);
    Bands(e, y, y + Cm(495));
    // One unit: its own row under its name; none: the headings and empty sums.
    std::string label;
    std::array<std::string, 4> cells;
    if (n == 1) {
        label = in.units[0].name;
        // The unit's own cells, with brackets and fuel name, which a plain sum doesn't carry.
        for (int c = 0; c < 4; ++c) cells[static_cast<std::size_t>(c)] = cellText(0, k, c);
    } else if (n > 1 && (k != 1 || fuel.sameUnit)) {
        label = TextOr(e, 4387, "Summa");
        for (int c = 0; c < 4; ++c) {
            std::string t = number(shown.sums[static_cast<std::size_t>(c)], shown.sumDecimals);
            if (k == 0) t += " kWh";
            else if (k == 1 && fuel.found) t += " " + fuel.other;
            else if (k == 2) t += " kr";
            cells[static_cast<std::size_t>(c)] = t;
        }
    }
    if (!label.empty()) Cell(e, label, kX + Cm(120), y + Cm(120), Cm(1680), Cm(255), 8, true);
    for (int c = 0; c < 4; ++c)
        if (!cells[static_cast<std::size_t>(c)].empty())
            Cell(e, cells[static_cast<std::size_t>(c)], kX + Cm(kColumnLeft[c]), y + Cm(120), Cm(1935), Cm(255), 8,
                 true);
    // The step is larger than the band just drawn, which makes the gap before the next heading.
    y += kSumStep;
}

}  // namespace

HeatProductionPlacement PrintHeatProduction(
    Printing& e, const HeatProductionInput& in, const std::string& title, const PageFormSources& src,
    const std::function<void(float x, float y, float width, float height)>& diagram) {
    // No form is drawn for the first page here; newPage and the form come only at a page break, so
    // the caller must have begun the page.
    HeatProductionPlacement out;
    const std::size_t n = in.units.size();
    // The values follow the order of the struct's fields, so a field moved or added there must be
    // moved or added here too. `out` goes in by reference, which lets page breaks in the sections
    // raise its page count.
    HeatProductionSheet sheet{e, in, title, src, out, e.DecimalSign(), n, FuelSumUnitOf(in), kTop, {}};
    sheet.Sections();
    float& y = sheet.y;

    // The diagram, unless the set is a single unit of heater type 1.
    if (n == 1 && in.units[0].heaterType == 1) return out;
    // Six units end the sections at about 23.2 cm and leave 4.8 cm, enough for the diagram. Seven
    // end at about 24.8 cm and leave 3.2 cm, so it moves to a new page.
    if (kBottom - y < kMinDiagram) {
        e.Output().newPage();
        ++out.pages;
        Blankett(e, title, 1, std::nullopt, 0, src);
        y = kTop;
    }
    // Set after the possible page break, so page and top belong to the page the diagram really
    // stands on. They are filled in even when no `diagram` function is given.
    out.diagramPage = out.pages - 1;
    out.diagramTop = y;
    out.diagramHeight = kBottom - y;
    if (diagram) diagram(kX, y, Cm(10035), out.diagramHeight);
    return out;
}

}  // namespace kd7
