/*
 * Turns the energies of a supply set into the texts of three tables (produced heat, bought fuel
 * and fuel cost), into chart data and into a printout. The tables are worked out per m² as plain
 * figures first, then rounded a table at a time so that the shown figures add up, and only then
 * made into text. Where no such rounding is found, the formatters of `heat_production` write each
 * figure by itself. The printing takes the finished texts and calculates nothing but positions.
 */
#include "model/supply/gui/HeatProductionResults.h"

#include "base/FormatPattern.h"
#include "base/Texts.h"
#include "print/PageForm.h"
#include "print/Printing.h"
#include "print/PrintoutCells.h"
#include "print/plant/HeatProductionPage.h"
#include "base/NumberFormats.h"
#include "model/supply/Primarenergi.h"
#include "results/ResultFormat.h"
#include "settings/language/LanguageTexts.h"

#include <algorithm>
#include <cmath>

namespace kd7 {

namespace heat_production {

// The decimals follow the size, whatever the sign: 0.05 gives "0", 0.5 gives "0.50", 5 gives "5.0"
// and 50 gives "50"; above a million an exponent is used. `FillHeatProductionTables` repeats these
// limits in its `fstr`, so the two have to change together.
std::string Fstr(double x, char sign) {
    const double a = std::fabs(x);
    if (a <= 0.1) return FormatPattern(x, "0", sign);
    if (a <= 1) return FormatPattern(x, "0.00", sign);
    if (a <= 10) return FormatPattern(x, "0.0", sign);
    if (a > 1'000'000) return FormatPattern(x, "0.0E+00", sign);
    return FormatPattern(x, "0", sign);
}

// One decimal more than `Fstr` at each step: 0.5 gives "0.500", 5 gives "5.00" and 50 gives
// "50.0". Its twin is `fstrX` below.
std::string FstrX(double x, char sign) {
    const double a = std::fabs(x);
    if (a <= 0.1) return FormatPattern(x, "0.0", sign);
    if (a <= 1) return FormatPattern(x, "0.000", sign);
    if (a <= 10) return FormatPattern(x, "0.00", sign);
    if (a > 1'000'000) return FormatPattern(x, "0.00E+00", sign);
    return FormatPattern(x, "0.0", sign);
}

// Amounts up to 0.01 print as a bare "0", 5.25 as "5.25" and 250 as "250.0". There is no exponent
// form for money.
std::string FstrKr(double x, char sign) {
    const double a = std::fabs(x);
    if (a <= 0.01) return "0";
    if (a <= 10) return FormatPattern(x, "0.00", sign);
    if (a < 1000) return FormatPattern(x, "0.0", sign);
    // Whole kronor in groups of three, every digit kept.
    return kd7::FstrKr(x, 0, sign);
}

// A nought is a figure like any other (the sum row prints its "0"); "- - -"
// over it read as no figure at all.
std::string AFstr(double p, double n, char sign) {
    // The need is added in brackets only where it differs: 120 produced against a need of 150
    // gives "120 (150) Wh/m²". The unrounded figures are compared, so two that differ slightly may
    // still print alike.
    if (p == n) return Fstr(p, sign) + " Wh/m²";
    return Fstr(p, sign) + " (" + Fstr(n, sign) + ") Wh/m²";
}

std::string BFstr(double v, std::string_view unit, std::string_view fuel, char sign) {
    return FstrX(v, sign) + " " + std::string(unit) + "/m² " + std::string(fuel);
}

std::string CFstr(double v, double price, char sign) {
    return FstrKr(v * price, sign) + " kr/m²";
}

// The second figure comes in negated and is turned round for printing: 100 and -150 give "100
// (150) Wh/m²".
std::string DFstr(double a, double b, char sign) {
    if (a == b) return Fstr(a, sign) + " Wh/m²";
    return Fstr(a, sign) + " (" + Fstr(-b, sign) + ") Wh/m²";
}

}  // namespace heat_production

std::string HeatProductionText(const TextTable& texts, int n) {
    static constexpr const char* builtIn[] = {"Värmeproduktion",
                                              "Summa prod. värme",
                                              "Summa köpt värme",
                                              "Summa kostnad",
                                              "Värmeproduktion  ej tillräcklig!",
                                              "Producerad värme [Wh/m²]",
                                              "Köpt bränsle för värmeproduktion [Wh/m²]",
                                              "Bränslekostnad för värmeproduktion [kr/m²]"};
    std::string t = texts.Strings(n);
    // The built-in texts cover 4331 to 4338 in order, so 4335 is the fifth of them. For another
    // number the table's answer is returned as it is, even if empty.
    if ((t.empty() || t.front() == '<') && n >= 4331 && n <= 4338) return builtIn[n - 4331];
    return t;
}

// Fills the rows, sums and headings of the three tables. Without a positive A each figure becomes
// a dash, but names, headings and message are still filled in. Units are numbered from 1 in the
// set and from 0 in the vectors here.
HeatProductionTables FillHeatProductionTables(const Primärenergi& set, double A, std::string_view R,
                                              bool sufficient, const TextTable& texts, char sign) {
    namespace hp = heat_production;
    HeatProductionTables out;
    out.sufficient = sufficient;
    const int n = std::min<int>(set.NrOfUnits, Primärenergi::kMaxUnits);
    const bool area = A > 0;
    const std::string none = "–";

    // The common fuel unit: the one every unit that buys fuel buys in; units
    // buying in two units have no bought-fuel sum.
    std::vector<FuelPurchase> purchases;
    for (int u = 1; u <= n; ++u) {
        const auto unit = set.Unit(u);
        double bought = 0;
        // Absolute values are summed, so that parts of opposite sign cannot cancel and make a
        // buying unit look as if it bought nothing. A number with no unit behind it adds an entry
        // with nothing bought, which keeps one entry per unit.
        for (int part = 0; part <= 3 && unit; ++part) bought += std::fabs(set.Energy(0, part, 3, u));
        purchases.push_back({unit ? unit->Sort : std::string(), bought});
    }
    const std::optional<std::string> commonFuelUnit = CommonFuelUnit(purchases, std::string(R));
    const bool S = commonFuelUnit.has_value();
    out.sameFuelUnit = S;

    // The figures per m², [unit][column] in the window's order.
    using Row = std::array<double, 4>;
    std::vector<Row> produced, need, bought, cost;
    for (int u = 1; u <= n; ++u) {
        const auto unit = set.Unit(u);
        const float price = unit ? supply_unit::PriceValue(*unit) : 0.0f;
        Row p{}, q{}, v{}, c{};
        for (std::size_t col = 0; col < 4; ++col) {
            const int j = kHeatProductionParts[col];
            // The rows stay at nought but are still added below, so the vectors keep one row for
            // each unit.
            if (!area) continue;
            // Heat goes from kWh to Wh: 12 000 kWh over 100 m² gives 120 000 Wh/m². The bought
            // amount is not scaled, as it is shown in the unit the fuel is sold in.
            p[col] = set.Energy(0, j, 2, u) / A * 1000;
            q[col] = set.Energy(0, j, 1, u) / A * 1000;
            v[col] = set.Energy(0, j, 3, u) / A;
            // The same decimal form of the price goes into `prices` further down, so the shown
            // cost is tested against the price it was made with.
            c[col] = v[col] * DecimalPriceOf(price).value;
        }
        produced.push_back(p), need.push_back(q), bought.push_back(v), cost.push_back(c);
    }
    // Each table at one last place, the decimals its total has in the
    // window's figures, so that its rows, its columns and the needs in
    // brackets add up as shown.
    const auto fstr = [](double x) -> std::optional<int> {
        const double a = std::fabs(x);
        // Above a million `Fstr` writes an exponent, which has no fixed number of decimals to
        // share; nothing is returned to say so.
        if (a > 1'000'000) return std::nullopt;
        return a <= 0.1 ? 0 : a <= 1 ? 2 : a <= 10 ? 1 : 0;
    };
    const auto fstrX = [](double x) -> std::optional<int> {
        const double a = std::fabs(x);
        if (a > 1'000'000) return std::nullopt;
        return a <= 0.1 ? 1 : a <= 1 ? 3 : a <= 10 ? 2 : 1;
    };
    const auto fstrKr = [](double x) -> std::optional<int> {
        const double a = std::fabs(x);
        return a <= 0.01 ? 0 : a <= 10 ? 2 : a < 1000 ? 1 : 0;
    };
    // A unit's needs are a group of their own where all four show.
    std::vector<int> bracketed;
    std::vector<Row> needs;
    // `needs` and `bracketed` grow together: row b of the needs belongs to unit `bracketed[b]`. A
    // unit with nothing produced in some column, or with a need equal to its production there, is
    // left out and has its needs rounded singly in `needShown`.
    for (std::size_t u = 0; u < produced.size(); ++u) {
        bool shown = true;
        for (std::size_t col = 0; col < 4; ++col)
            shown = shown && produced[u][col] != 0 && produced[u][col] != need[u][col];
        if (!shown) continue;
        bracketed.push_back(static_cast<int>(u));
        needs.push_back(need[u]);
    }
    // An empty result means the table has no common rounding. Each later use of P, C and V
    // therefore has a second way that formats the raw figures.
    const std::optional<ShownHeatTable> P = ShowHeatTable(produced, true, needs, fstr, kDoubleDigits);
    const std::optional<ShownHeatTable> C = ShowHeatTable(cost, true, {}, fstrKr, kDoubleDigits);
    // Bought in different fuel units: every unit's row on its own.
    // Each bought figure at the decimals at which it, times its price,
    // gives the cost printed beside it.
    std::vector<DecimalPrice> prices;
    for (int u = 1; u <= n; ++u) {
        const auto unit = set.Unit(u);
        prices.push_back(DecimalPriceOf(unit ? supply_unit::PriceValue(*unit) : 0.0f));
    }
    // Raises the number of decimals to at least `least`: a figure of 50 has 1, and with a least of
    // 3 it gets 3. Where `fstrX` gives no number, none is made up.
    const auto atLeast = [&fstrX](int least) {
        return [&fstrX, least](double x) -> std::optional<int> {
            const std::optional<int> d = fstrX(x);
            return d ? std::optional<int>(std::max(*d, least)) : d;
        };
    };
    std::vector<std::optional<ShownHeatTable>> V;
    if (S) {
        int least = 0;
        double total = 0;
        // Column 3 holds the total of a unit, as the printed captions have it, so this is the
        // bought amount of the whole plant.
        for (const Row& r : bought) total += r[3];
        if (C) {
            least = DecimalsGivingCosts(bought, prices, C->rows, C->decimals, fstrX(total).value_or(0), kDoubleDigits);
        }
        // Up to two decimals beyond the total's own are accepted: a total of 50 has 1, so a table
        // at 3 is kept, while one at 4 is made again without the demand from the costs.
        V.push_back(ShowHeatTable(bought, true, {}, atLeast(least), kDoubleDigits));
        // Finer figures that add up only at a moved digit gain nothing.
        if (V[0] && V[0]->decimals > fstrX(total).value_or(0) + 2)
            V[0] = ShowHeatTable(bought, true, {}, fstrX, kDoubleDigits);
    } else {
        // Here V gets one table for each unit, each with a single row and its own decimals, since
        // amounts in different units need not add up.
        for (std::size_t u = 0; u < bought.size(); ++u) {
            const int least = C ? DecimalsGivingCosts({bought[u]}, {prices[u]}, {C->rows[u]}, C->decimals,
                                                      fstrX(bought[u][3]).value_or(0), kDoubleDigits)
                                : 0;
            V.push_back(ShowHeatTable({bought[u]}, false, {}, atLeast(least), kDoubleDigits));
            if (V.back() && V.back()->decimals > fstrX(bought[u][3]).value_or(0) + 2)
                V.back() = ShowHeatTable({bought[u]}, false, {}, fstrX, kDoubleDigits);
        }
    }
    const auto text = [sign](double shown, int d) { return FormatPattern(shown, DecimalsPattern(d), sign); };
    const auto kronor = [sign, &text](double shown, int d) {
        // Whole amounts from 1000 up are grouped in threes as `FstrKr` does it; the rest are
        // written plainly with the table's decimals.
        return d == 0 && std::fabs(shown) >= 1000 ? kd7::FstrKr(shown, 0, sign) : text(shown, d);
    };
    // The need of unit u (0 the first) in column col as its row shows it.
    const auto needShown = [&](std::size_t u, std::size_t col) {
        // This reads P without a test, so it may be called only where P holds a table.
        for (std::size_t b = 0; b < bracketed.size(); ++b)
            if (static_cast<std::size_t>(bracketed[b]) == u) return P->brackets[b][col];
        // The need is rounded to the table's last place by itself: last digits of 123 at one
        // decimal stand for 12.3.
        return static_cast<double>(ShownLastDigits(need[u][col], P->decimals)) / std::pow(10.0, P->decimals);
    };

    for (int u = 1; u <= n; ++u) {
        const auto unit = set.Unit(u);
        const auto k = static_cast<std::size_t>(u - 1);
        HeatProductionRow row;
        row.name = unit ? unit->Name : std::string();
        const float price = unit ? supply_unit::PriceValue(*unit) : 0.0f;
        const std::optional<ShownHeatTable>& v = S ? V[0] : V[k];
        // With a common fuel unit the single table has a row for each unit; otherwise each unit
        // has its own table with only row 0.
        const std::size_t vr = S ? k : 0;
        for (std::size_t col = 0; col < 4; ++col) {
            if (!area) {
                for (auto& t : row.cells) t[col] = none;
                continue;
            }
            const double p = produced[k][col], q = need[k][col], b = bought[k][col];
            // A nought is a figure, as the sum row under it prints it: a
            // "- - -" stood over "0" there.
            if (!P) row.cells[0][col] = hp::AFstr(p, q, sign);
            else if (p == q) row.cells[0][col] = text(P->rows[k][col], P->decimals) + " Wh/m²";
            else
                row.cells[0][col] = text(P->rows[k][col], P->decimals) + " (" + text(needShown(k, col), P->decimals) +
                                    ") Wh/m²";
            // Without a unit there is neither fuel name nor fuel unit to print, so this cell has
            // no figure.
            if (!unit) row.cells[1][col] = "- - -";
            else if (!v) row.cells[1][col] = hp::BFstr(b, unit->Sort, unit->Fuel.NameShort, sign);
            else row.cells[1][col] = text(v->rows[vr][col], v->decimals) + " " + unit->Sort + "/m² " + unit->Fuel.NameShort;
            if (!C) row.cells[2][col] = hp::CFstr(b, price, sign);
            else row.cells[2][col] = kronor(C->rows[k][col], C->decimals) + " kr/m²";
        }
        out.rows.push_back(std::move(row));
    }

    // These sums of the unrounded figures serve only where a table has no common rounding.
    // Otherwise the sum row takes the table's own sums, which agree with the rows above it.
    std::array<double, 4> sumBought{}, sumCost{}, sumProduced{};
    for (std::size_t u = 0; u < produced.size(); ++u)
        for (std::size_t col = 0; col < 4; ++col)
            sumProduced[col] += produced[u][col], sumBought[col] += bought[u][col], sumCost[col] += cost[u][col];
    for (std::size_t col = 0; col < 4; ++col) {
        const int j = kHeatProductionParts[col];
        if (!area) {
            for (auto& t : out.sums) t[col] = none;
            continue;
        }
        // The sum is in the units' common fuel unit, and says so.
        const std::string fuelUnit = commonFuelUnit.value_or(std::string());
        const std::string ending = (fuelUnit.empty() ? std::string() : " " + fuelUnit) + "/m²";
        out.sums[1][col] = (S && V[0] ? text(V[0]->sums[col], V[0]->decimals) : hp::Fstr(sumBought[col], sign)) + ending;
        out.sums[2][col] = (C ? kronor(C->sums[col], C->decimals) : hp::FstrKr(sumCost[col], sign)) + " kr/m²";
        if (!P) {
            // The need of unit 1 is handed over negated because `DFstr` turns it round again.
            out.sums[0][col] = sufficient ? hp::Fstr(sumProduced[col], sign) + " Wh/m²"
                                          : hp::DFstr(sumProduced[col], -set.Energy(0, j, 1, 1) / A * 1000, sign);
        } else if (sufficient) {
            out.sums[0][col] = text(P->sums[col], P->decimals) + " Wh/m²";
        } else {
            // The need in brackets as unit 1's row shows it.
            const std::string needText = n >= 1 ? text(needShown(0, col), P->decimals) : text(0, P->decimals);
            const double need1 = n >= 1 ? need[0][col] : 0.0;
            // With nothing produced and nothing needed, a bracket would only repeat the nought.
            if (sumProduced[col] == 0 && need1 == 0) out.sums[0][col] = text(P->sums[col], P->decimals) + " Wh/m²";
            else out.sums[0][col] = text(P->sums[col], P->decimals) + " (" + needText + ") Wh/m²";
        }
    }
    out.message = HeatProductionText(texts, sufficient ? 4331 : 4335);
    out.sumHeadings = {HeatProductionText(texts, 4332), HeatProductionText(texts, 4333),
                       HeatProductionText(texts, 4334)};
    return out;
}

// Chart kinds 1, 2 and 3 pick energy kinds 2, 3 and 4 with the headings 4336 to 4338. Another
// kind, or a floor area that is not positive, gives back an empty grid, before any label is set.
ChartGrid HeatProductionChartData(const Primärenergi& set, int chartKind, const TextTable& texts, double floorArea) {
    ChartGrid g;
    if (floorArea <= 0) return g;
    int kind = 0, title = 0;
    switch (chartKind) {
        case 1: kind = 2, title = 4336; break;
        case 2: kind = 3, title = 4337; break;
        case 3: kind = 4, title = 4338; break;
        default: return g;
    }
    auto label = [&](int n, const char* builtIn) {
        std::string t = texts.Strings(n);
        return t.empty() || t.front() == '<' ? std::string(builtIn) : t;
    };
    g.seriesLabels = {label(4346, "Radiatorer"), label(4347, "Ventilation"), label(4348, "Tappvatten")};
    g.heading = HeatProductionText(texts, title);
    g.coolingLast = false;  // the last series is the hot water
    for (int u = 1; u <= std::min<int>(set.NrOfUnits, Primärenergi::kMaxUnits); ++u) {
        const auto unit = set.Unit(u);
        // Units left out here get neither name nor values, so `barNames` and `values` stay in
        // step.
        if (!unit || unit->Use != 1) continue;
        g.barNames.push_back(unit->Name);
        std::vector<double> row;
        // Energy in Wh/m² like the table above the chart, the cost in kr/m².
        const double scale = kind == 4 ? 1.0 : 1000.0;
        // Parts 1 to 3 are the three series in the order of `seriesLabels`; the total is left out,
        // as it would repeat them.
        for (int j = 1; j <= 3; ++j) row.push_back(CutDecimals(set.Energy(0, j, kind, u) * scale / floorArea, 7));
        g.values.push_back(std::move(row));
    }
    return g;
}

HeatProductionCaptions HeatProductionCaptionsOf(const TextTable& texts) {
    const auto word = [&texts](int n, const char* builtIn) {
        return TextOrDefault([&texts](int k) { return texts.Strings(k); }, n, builtIn);
    };
    HeatProductionCaptions c;
    // The order is binding: a heading has the same index as its table in `cells` and `sums`, and
    // the parts stand in the order of the columns.
    c.heads = {word(13743, "Producerad värme (byggnadens behov inom parentes där det skiljer sig)"),
               word(13744, "Köpt bränsle för värmeproduktion"), word(13745, "Bränslekostnad för uppvärmning")};
    c.parts = {word(13749, "Radiatorer"), word(4347, "Ventilation"), word(13750, "Tappvatten"), word(13740, "Totalt")};
    return c;
}

// Prints the three tables below each other, with `y` as the running height on the page. The
// helpers hold `y` by reference, so a line is written where it stands at that moment and the
// caller moves it on afterwards.
void PrintHeatUsage(Printing& e, const HeatProductionTables& t, const HeatProductionCaptions& c,
                    const std::string& title, const PageFormSources& form) {
    constexpr float kTop = 5.0f, kBottom = 27.5f, kLine = 0.45f;
    // The names end at 1.6 + 4.4 = 6.0, just before the first column at 6.1, and the four columns
    // end at 6.1 + 4 × 3.3 = 19.3.
    constexpr float kNameX = 1.6f, kNameWidth = 4.4f, kColumnX = 6.1f, kColumnWidth = 3.3f;
    float y = kTop;
    Blankett(e, title, 1, std::string(), 0, form);
    const auto text = [&e, &y](const std::string& s, float x, float width, bool bold, float size) {
        PrintPlainText(e, s, x, y, width, kLine, size, bold);
    };
    // Room for `lines` more lines, or the next page under its form.
    const auto room = [&](int lines) {
        // At y = 27.0 one more line ends at 27.45 and fits; at 27.1 it would end at 27.55 and goes
        // to a new page. The heading and captions of a table are not repeated there.
        if (y + kLine * static_cast<float>(lines) <= kBottom) return;
        e.Output().newPage();
        Blankett(e, title, 1, std::string(), 0, form);
        y = kTop;
    };
    text(t.message, kNameX, 17.5f, true, 10);
    y += 2 * kLine;
    for (std::size_t k = 0; k < 3; ++k) {
        // Room for four lines keeps the heading and the captions together with the first row, so
        // that they never stand alone at the foot of a page.
        room(4);
        text(c.heads[k], kNameX, 17.5f, true, 9);
        y += kLine;
        for (std::size_t col = 0; col < 4; ++col)
            text(c.parts[col], kColumnX + kColumnWidth * static_cast<float>(col), kColumnWidth, true, 8);
        y += kLine;
        for (const HeatProductionRow& row : t.rows) {
            room(1);
            text(row.name, kNameX, kNameWidth, false, 8);
            for (std::size_t col = 0; col < 4; ++col)
                text(row.cells[k][col], kColumnX + kColumnWidth * static_cast<float>(col), kColumnWidth, false, 7);
            y += kLine;
        }
        // The bought-fuel sums mean nothing over different fuel units.
        if (k != 1 || t.sameFuelUnit) {
            room(1);
            text(t.sumHeadings[k], kNameX, kNameWidth, true, 8);
            for (std::size_t col = 0; col < 4; ++col)
                text(t.sums[k][col], kColumnX + kColumnWidth * static_cast<float>(col), kColumnWidth, true, 7);
            y += kLine;
        }
        y += kLine;
    }
}

}  // namespace kd7
