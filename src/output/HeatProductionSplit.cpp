/*
 * Splits the heat of the supply units by consumer, week part, day part and month, and shows the
 * result as a grid, a bar picture and an export. HeatSplitSourcesOf sums the run's class tables
 * into monthly heat, and HeatSplitOf arranges a selection of it with totals. CheckHeatSplit then
 * scales that selection to the run's own figure, in place, so grids and pictures made afterwards
 * show the scaled values. The export combines the finished grid, whose captions it reads back as
 * numbers, with figures taken straight from the split table.
 */
#include "output/HeatProductionSplit.h"

#include "base/FormatPattern.h"
#include "platform/AtomicFile.h"
#include "platform/Encoding.h"
#include "platform/XlsxWorkbook.h"
#include "simulation/project/KD7module.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kd7 {

// Heat is a sum over the temperature classes of power times hours, kept per energy kind e, week
// part w, unit n, consumer q, day part d and month m. Week part 0 is the whole week, 1 the
// workdays and 2 the other days.
HeatSplitSources HeatSplitSourcesOf(const KD7module& p) {
    HeatSplitSources s;
    const Primärenergi& set = p.supply.EnergySupply;
    s.units = std::clamp<int>(set.NrOfUnits, 0, 25);
    for (int n = 1; n <= s.units; ++n) {
        const auto unit = set.Unit(n);
        // A missing unit still adds an empty name, so that the name of unit n stays at index n -
        // 1.
        s.names.push_back(unit ? unit->Name : std::string());
    }
    s.weekSplit = p.ventilation.HVACDAY == 1 || p.loads.Pl_SplitLoads == 1 || p.loads.Pl_SplitHotWater == 1;
    const int types = std::clamp<int>(p.run.Pl_UserDayLast, 1, 2);
    // The run adds each pass with its week share when it ran both user-day
    // types. A single pass (a hot-water split alone) stands for the whole
    // week, and its week parts take their shares of it, never the pass twice.
    const bool weighted = p.run.Pl_SplitAny != 0 && types == 2;
    const double workdays = p.record.UserDayDays(1), otherDays = p.record.UserDayDays(2);
    const auto& shares = p.climate.tables.Kv_MonthPartOfClass;
    // The hours of a class in a month as the energy-supply set counts them
    // (AddEnergyPerIndex): monthly operation takes the climate's class hours
    // times the month's operated part.
    const bool monthly = p.loads.Lv_MonthFraction(0, 0) < 0.9999f && p.loads.Ll_MonthFlags(1) > 0;
    auto hours = [&](int d, int m, int t) -> double {
        const float g = monthly ? p.run.Kv_ClimateClassHours(d, t) * p.loads.Lv_MonthFraction(0, m) : p.run.Kv_ClassHours(d, t);
        // Multiplies by the share of the class's hours that falls in month m: 100 hours in a class
        // with a share of 0.25 give 25 hours.
        return static_cast<double>(g) * shares(0, m, t);
    };
    // Hot water that follows the monthly profile takes the month's factor,
    // as the result window's months do; the class tables hold the year's mean.
    auto hotWater = [&](int q, int m) -> double {
        return q == 3 && p.loads.Bl_HotWaterRealYear != 0 ? static_cast<double>(p.loads.HotWaterMonthProfile(m)) : 1.0;
    };
    for (int e = 0; e <= 1; ++e) {
        const auto& table = e == 0 ? p.results.UnitConsumerPower : p.results.UnitConsumerUsed;
        for (int n = 1; n <= s.units; ++n)
            for (int q = 1; q <= 3; ++q)
                for (int d = 1; d <= 2; ++d)
                    for (int m = 1; m <= 12; ++m) {
                        double v[3] = {0, 0, 0};
                        for (int u = 1; u <= types; ++u) {
                            // With workdays of 5 and other days of 2, the two passes count 5/7 and
                            // 2/7. A pass that stands alone counts in full.
                            const double w = weighted ? (u == 1 ? workdays : otherDays) / 7.0 : 1.0;
                            double sum = 0;
                            for (int t = -100; t <= 100; ++t)
                                if (const float k = table(u, n, q, d, t); k != 0) sum += k * hours(d, m, t);
                            v[u] = sum * w * hotWater(q, m);
                        }
                        if (types == 2) {
                            // The passes are already weighted, so the week is their plain sum.
                            v[0] = v[1] + v[2];
                        } else {
                            // A single pass is the whole week and is divided by days: 700 with 5
                            // and 2 days gives 500 and 200. Slot 0 must be set first, as slot 1 is
                            // overwritten from it.
                            v[0] = v[1];
                            v[1] = v[0] * workdays / 7;
                            v[2] = v[0] * otherDays / 7;
                        }
                        for (int w = 0; w <= 2; ++w) s.heat(e, w, n, q, d, m) = v[w];
                    }
    }
    const Primärenergi& ran = p.run.SupplyRun.EnergySupply;
    // The set that was run may have fewer units than the current one, so references are read only
    // for units that both of them have.
    const int ranUnits = std::clamp<int>(ran.NrOfUnits, 0, s.units);
    for (int e = 0; e <= 1; ++e)
        for (int use = 0; use <= 3; ++use)
            for (int n = 1; n <= ranUnits; ++n) s.reference(e, use, n) = ran.Energy(0, use, e == 0 ? 2 : 3, n);
    return s;
}

namespace {

// Heat of unit n for consumer q (0 the three), user-day type w, day part d, month m.
double Heat(const HeatSplitSources& s, int e, int w, int n, int q, int d, int m) {
    if (q == 0) return s.heat(e, w, n, 1, d, m) + s.heat(e, w, n, 2, d, m) + s.heat(e, w, n, 3, d, m);
    return s.heat(e, w, n, q, d, m);
}

}  // namespace

// Slots of t(k, n, d, w, m): k 0 is the chosen consumer or all three, k 1..3 each consumer; n 0 is
// the selection, n 1..N each unit; 0 in d, w and m is the whole day, the week and the year. Units
// keep their own slots even when they are not chosen. A choice out of range returns the table
// without any heat added.
HeatSplitTable HeatSplitOf(const HeatSplitSources& s, const HeatSplitChoice& c) {
    HeatSplitTable t{};
    const int N = std::clamp(s.units, 0, 25);
    const int e = c.energy != 0 ? 1 : 0;
    if (c.unit < 0 || c.unit > N || c.consumer < 0 || c.consumer > 3) return t;
    // Without a split in the sources the week is divided evenly over seven days: 70 becomes 50 for
    // workdays and 20 for the weekend.
    auto add = [&](int k, int n, int d, int m, auto value) {
        if (s.weekSplit) {
            t(k, n, d, 1, m) += value(1);
            t(k, n, d, 2, m) += value(2);
        } else {
            const double v = value(0);
            t(k, n, d, 1, m) += v * 5 / 7;
            t(k, n, d, 2, m) += (v + v) / 7;
        }
    };
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= 2; ++d)
            for (int n = 1; n <= N; ++n) {
                const bool chosen = c.unit == 0 || c.unit == n;
                add(0, n, d, m, [&](int w) { return Heat(s, e, w, n, c.consumer, d, m); });
                // Slot 0 gathers every chosen unit, so for the choice 0 it ends as the sum over
                // all units.
                if (chosen) add(0, 0, d, m, [&](int w) { return Heat(s, e, w, n, c.consumer, d, m); });
                for (int k = 1; k <= 3; ++k) {
                    add(k, n, d, m, [&](int w) { return Heat(s, e, w, n, k, d, m); });
                    if (chosen) add(k, 0, d, m, [&](int w) { return Heat(s, e, w, n, k, d, m); });
                }
            }
        // The totals come after the unit loop, because slot n = 0 is not complete until every unit
        // has been added. The order inside matters as well: the whole day and week is built from
        // the two sums just above it.
        for (int k = 0; k <= 3; ++k)
            for (int n = 0; n <= N; ++n) {
                t(k, n, 1, 0, m) = t(k, n, 1, 1, m) + t(k, n, 1, 2, m);
                t(k, n, 2, 0, m) = t(k, n, 2, 1, m) + t(k, n, 2, 2, m);
                t(k, n, 0, 0, m) = t(k, n, 1, 0, m) + t(k, n, 2, 0, m);
                t(k, n, 0, 1, m) = t(k, n, 1, 1, m) + t(k, n, 2, 1, m);
                t(k, n, 0, 2, m) = t(k, n, 1, 2, m) + t(k, n, 2, 2, m);
            }
    }
    // The year slot is the sum of the months.
    for (int k = 0; k <= 3; ++k)
        for (int n = 0; n <= N; ++n)
            for (int d = 0; d <= 2; ++d)
                for (int w = 0; w <= 2; ++w) {
                    // Runs last over all slots, totals included, so the year agrees with the
                    // months in each of them.
                    double y = 0;
                    for (int m = 1; m <= 12; ++m) y += t(k, n, d, w, m);
                    t(k, n, d, w, 0) = y;
                }
    return t;
}

// The consumer number is used directly as the index, so the figure for all consumers is the run's
// own slot 0 and not a sum of the other three.
double HeatSplitReference(const HeatSplitSources& s, const HeatSplitChoice& c) {
    const int N = std::clamp(s.units, 0, 25);
    const int e = c.energy != 0 ? 1 : 0;
    if (c.unit < 0 || c.unit > N || c.consumer < 0 || c.consumer > 3) return 0;
    double r = 0;
    for (int n = 1; n <= N; ++n)
        if (c.unit == 0 || c.unit == n) r += s.reference(e, c.consumer, n);
    return r;
}

// Changes t, so the order of calls matters: calc is the sum before scaling. With calc 950 and a
// reference of 1000 the factor is 1.052632, and a second call on the same table would find the two
// equal and report a factor of about 1.
HeatSplitCheck CheckHeatSplit(HeatSplitTable& t, const HeatSplitSources& s, const HeatSplitChoice& c) {
    HeatSplitCheck k;
    k.calc = t(0, 0, 0, 0, 0);
    k.reference = HeatSplitReference(s, c);
    // A set without a figure for the selection does not wipe the table out.
    k.factor = k.calc > 0 && k.reference > 0 ? k.reference / k.calc : 1.0;
    // Only the selection's slots are scaled; the units' own stay as they
    // are. The week parts keep their shares of the week.
    for (int m = 0; m <= 12; ++m)
        for (int d = 0; d <= 2; ++d)
            for (int q = 0; q <= 3; ++q)
                for (int w = 0; w <= 2; ++w) t(q, 0, d, w, m) *= k.factor;
    return k;
}

std::string HeatSplitCheckLine(const HeatSplitCheck& k, const HeatSplitCheckTexts& texts, char decimalSign) {
    return texts.calc + FormatPattern(k.calc, "0", decimalSign) + " " + texts.reference +
           FormatPattern(k.reference, "0", decimalSign) + " " + texts.factor +
           FormatPattern(k.factor, "0.000000", decimalSign);
}

// The data keep the total at index 0, while the grid shows it last, in column 3. The -1 fails the
// range test in TableOf.
int Codex(int index) {
    switch (index) {
        case 0: return 3;
        case 1: return 1;
        case 2: return 2;
        default: return -1;
    }
}

// Fewer decimals as the figure grows: 0.005 reads "0.0050", 5.12 reads "5.12", 12.3 reads "12.3"
// and 250 reads "250". The limits apply to the magnitude, so -12.3 is treated like 12.3.
std::string FourDigit(double v, char decimalSign) {
    const double a = std::fabs(v);
    if (a == 0) return "0";
    // Negative values take the pattern of their magnitude, keeping the sign.
    // Above 99 whole numbers, so 99.96 reads 100, not 100.0.
    const char* pattern = a > 99 ? "0" : a > 9 ? "0.0" : a > 0.0099 ? "0.00" : "0.0000";
    return FormatPattern(v, pattern, decimalSign);
}

// Turns a displayed caption into a plain number text. A hidden cell or a lone "-" gives an empty
// text, and a caption with any character that does not belong to a number comes back unchanged.
std::string CellValue(const std::string& caption, bool visible, char decimalSign) {
    if (!visible || caption == "-") return {};
    if (caption.empty() || caption.find_first_not_of("1234567890+-,. ") != std::string::npos) return caption;
    std::string plain;
    for (char ch : caption) {
        // Spaces that group digits are dropped and a comma becomes a point: "1 234,5" is read as
        // 1234.5.
        if (ch == ' ') continue;
        plain += ch == ',' ? '.' : ch;
    }
    // Read from the start as far as the number goes.
    std::size_t from = 0;
    bool negative = false;
    // from_chars does not accept a plus sign, so leading signs are taken off here. Each minus
    // turns the sign round, so "--5" is read as 5.
    while (from < plain.size() && (plain[from] == '+' || plain[from] == '-')) {
        if (plain[from] == '-') negative = !negative;
        ++from;
    }
    double v = 0;
    const auto r = std::from_chars(plain.data() + from, plain.data() + plain.size(), v, std::chars_format::fixed);
    // A caption of signs or separators alone, such as ",", holds no number and counts as 0.
    if (r.ec != std::errc()) v = 0;
    return GeneralText(negative ? -v : v, decimalSign);
}

// Here b is the week column and a the day column. Both are used only when both splits are shown;
// with one split its three columns move into the first group, and without any the single column
// {1, 1} remains.
std::pair<int, int> HeatSplitGrid::TableOf(int b, int a) const {
    const auto in = [](int x) { return x >= 1 && x <= 3; };
    if (week && day && in(b) && in(a)) return {b, a};
    if (week && !day && in(b)) return {1, b};
    if (day && !week && in(a)) return {1, a};
    return {1, 1};
}

// Builds captions and visibility for one of three layouts: nine value columns with both splits,
// three with one, and one without. Hidden cells remain in the arrays and are only marked as not
// visible.
HeatSplitGrid HeatSplitGridOf(const HeatSplitTable& t, bool W, bool D, const HeatSplitTexts& texts, char sign) {
    HeatSplitGrid g;
    g.week = W;
    g.day = D;
    g.months.push_back(texts.sum);
    for (int m = 1; m <= 12; ++m)
        g.months.push_back(static_cast<std::size_t>(m - 1) < texts.months.size() ? texts.months[m - 1] : std::to_string(m));
    // SetTable / SetVisible_Head_1 / SetPos_Head_1.
    const bool both = W && D, either = W || D;
    const std::string heads1[3] = {texts.workdays, texts.weekends, texts.total};
    for (int i = 0; i <= 2; ++i) g.head1(i) = {heads1[i], W};
    for (int grp = 0; grp <= 2; ++grp) {
        g.head2(1, grp) = {texts.day, grp == 0 ? (!W || D) : both};
        g.head2(2, grp) = {texts.night, grp == 0 ? (!W || D) : both};
        g.head2(3, grp) = {texts.sum, grp == 0 ? either : both};
    }
    // Without a split there is a single column, and the first day heading is reused to name it as
    // the total.
    if (!W && !D) g.head2(1, 0).caption = texts.total;
    // The unit stands just after the value columns, of which there are 9, 3 or 1.
    g.unitColumn = both ? 10 : either ? 4 : 2;
    for (int b = 1; b <= 3; ++b)
        for (int a = 1; a <= 3; ++a) {
            const bool shown = (b == 1 && a == 1) || (b == 1 && either) || both;
            for (int m = 0; m <= 12; ++m) g.values(b, a, m).visible = shown;
        }
    // The months, and the year row as the sum of the shown months (single precision).
    FixedArray<float, Dim<0, 2>, Dim<0, 2>> year{};
    auto put = [&](int m, int d, int w, double v) {
        // Codex turns the data's indices into grid columns: workday night (w 1, d 2) goes to
        // column 2 of group 1, and a total goes to column 3.
        const auto [b, a] = g.TableOf(Codex(w), Codex(d));
        g.values(b, a, m).caption = FourDigit(v, sign);
        // Only months feed the year. Without the test the year row, which goes through the same
        // function, would add to its own source.
        if (m > 0) year(d, w) += static_cast<float>(v);
    };
    // Visits just the combinations the layout shows. With the week split alone that is d 0 with
    // each w, and with the day split alone each d with w 0.
    auto cells = [&](int m, auto value) {
        for (int d = 0; d <= 2; ++d) {
            if (both)
                for (int w = 0; w <= 2; ++w) put(m, d, w, value(d, w));
            else if (W && d == 0)
                for (int w = 0; w <= 2; ++w) put(m, d, w, value(d, w));
            else if (D && !W)
                put(m, d, 0, value(d, 0));
            else if (!W && !D && d == 0)
                put(m, d, 0, value(d, 0));
        }
    };
    for (int m = 1; m <= 12; ++m) cells(m, [&](int d, int w) { return t(0, 0, d, w, m); });
    // Must follow the months, which fill year as they are written. The table's own year slot is
    // not used here.
    cells(0, [&](int d, int w) { return static_cast<double>(year(d, w)); });
    return g;
}

// Red is in the low byte, as V_Color reads it, so the first fill 0xFF is pure red. The fourth unit
// has a dark fill and therefore a white line colour.
HeatSplitColours::HeatSplitColours() {
    const std::uint32_t b[4] = {0xFF, 0xFFFF, 0x80FF, 0x4080}, f[4] = {0, 0, 0, 0xFFFFFF};
    for (int i = 0; i <= 3; ++i) {
        back(i) = b[i];
        fore(i) = f[i];
    }
}

// Shifts the strongest channel by 32 per step, upwards if it fits and otherwise downwards. Step 2
// takes 0xFF to 0xBF, since 255 + 64 does not fit, while step 1 takes 0x4080 to 0x40A0.
std::uint32_t V_Color(std::uint32_t colour, int step) {
    int r = static_cast<int>(colour & 255), g = static_cast<int>((colour >> 8) & 255),
        b = static_cast<int>((colour >> 16) & 255);
    const int s = 32 * step;
    // On a tie red comes before green and green before blue, so yellow changes in its red part.
    int* c = (r >= g && r >= b) ? &r : (g >= r && g >= b) ? &g : &b;
    *c = *c + s <= 255 ? *c + s : *c - s;
    *c = std::clamp(*c, 0, 255);
    return static_cast<std::uint32_t>(r + 256 * g + 65536 * b);
}

namespace {

// The split legend: its labels and colours by the workday and day-part splits.
void SplitLegend(HeatSplitPicture& p, int C, bool W, bool D, const HeatSplitColours& col,
                 const HeatSplitLegendTexts& legend) {
    const char* none = "-";
    for (int i = 0; i <= 3; ++i) p.splitLabels(i) = none;
    for (int i = 0; i <= 3; ++i) {
        const std::uint32_t ci = col.standard ? 0xFF : col.back(i);
        for (int j = 0; j <= 3; ++j) p.splitColours(j, i) = ci;
        // Shades are needed only when all consumers are shown and a split is on; otherwise every
        // shade keeps the unit's base colour.
        if (C == 0 && (W || D)) {
            // With both splits the four bars use steps 0 to 3. With one split the second bar uses
            // step 2, so slot 1 must hold that step too. DrawPicture uses the same steps for its
            // bars, and the two have to be changed together.
            const bool both = W && D;
            p.splitColours(1, i) = V_Color(ci, both ? 1 : 2);
            p.splitColours(2, i) = V_Color(ci, 2);
            p.splitColours(3, i) = V_Color(ci, both ? 3 : 2);
        }
    }
    if (C == 0) {
        if (W && D) {
            const std::string* l[4] = {&legend.workdayDay, &legend.workdayNight, &legend.weekendDay,
                                       &legend.weekendNight};
            for (int i = 0; i <= 3; ++i) p.splitLabels(i) = *l[i], p.splitShown(i) = true;
        } else if (W) {
            p.splitLabels(0) = legend.workday, p.splitLabels(1) = legend.weekend;
            p.splitShown(0) = p.splitShown(1) = true;
        } else if (D) {
            p.splitLabels(0) = legend.day, p.splitLabels(1) = legend.night;
            p.splitShown(0) = p.splitShown(1) = true;
        }
    }
}

// The highest month's bar: the units' sum when they are stacked, else the chosen unit's.
double MonthsMax(const HeatSplitTable& t, int n, int U, bool stacked) {
    // Starts below any real heat, so a year of zeros returns 0, and DrawPicture then draws
    // nothing.
    double max = -9999;
    for (int m = 1; m <= 12; ++m) {
        double v;
        if (stacked) {
            float sum = 0;
            for (int u = 1; u <= n; ++u) sum += static_cast<float>(t(0, u, 0, 0, m));
            v = sum;
        } else {
            v = n > 1 ? t(0, U, 0, 0, m) : t(0, 0, 0, 0, m);
        }
        max = std::max(max, v);
    }
    return max;
}

// The unit names beside the swatches.
void UnitNames(HeatSplitPicture& p, const HeatSplitSources& s, int U, int n, bool stacked) {
    // The first swatch names the chosen unit, or unit 1 when all are chosen. The other three
    // belong to units 2..4.
    const int first = U == 0 ? 1 : U;
    for (int i = 0; i <= 3; ++i) {
        const int unit = i == 0 ? first : i + 1;
        if (unit <= n) p.unitNames(i) = s.names[static_cast<std::size_t>(unit - 1)];
        // The names of units 2..4 stand beside their swatches in the stacked picture only.
        p.unitShown(i) = i == 0 ? true : (stacked && n > i);
    }
}

}  // namespace

// Heights are percentages of the highest month, and month m fills the width from m - 0.9 to m.
// Legend labels and colours are set before the early returns, so they are filled in even when no
// bars are drawn.
HeatSplitPicture DrawPicture(const HeatSplitTable& t, const HeatSplitSources& s, const HeatSplitChoice& c, bool W,
                             bool D, const HeatSplitColours& col, const HeatSplitLegendTexts& legend) {
    HeatSplitPicture p;
    const int n = std::clamp(s.units, 0, 25);
    const int U = c.unit, C = c.consumer;
    const std::uint32_t fill = col.standard ? 0xFF : col.back(0), line = col.standard ? 0 : col.fore(0);
    SplitLegend(p, C, W, D, col, legend);
    // A set without units has nothing to draw.
    if (n == 0 || U > n) return p;
    const bool stacked = U == 0 && n > 1;
    const double max = MonthsMax(t, n, U, stacked);
    // Also keeps h below from dividing by zero.
    if (!(max > 0)) return p;
    p.visible = true;
    p.max = max;
    // A month of 250 against a maximum of 1000 becomes a height of 25.
    auto h = [max](double v) { return v / max * 100; };
    auto box = [&p](double left, double width, double bottom, double height, int pattern, double spacing,
                    std::uint32_t f, std::uint32_t l) {
        p.boxes.push_back({left, width, bottom, height, pattern, spacing, f, l});
    };
    // The same patterns mark the consumers in a split bar, so ventilation has pattern 4 and hot
    // water 5 whether shown alone or together.
    const int consumerPattern = C == 2 ? 4 : C == 3 ? 5 : 0;
    // Three consumer boxes of one bar from `base`.
    auto consumers = [&](double x, double width, double base, int k0, int u, int d, int w, int m, double hotSpacing,
                         std::uint32_t f, std::uint32_t l) {
        (void)k0;
        // Each box starts where the one below it ends: heights of 20, 30 and 10 on base 0 start at
        // 0, 20 and 50.
        const double h1 = h(t(1, u, d, w, m)), h2 = h(t(2, u, d, w, m)), h3 = h(t(3, u, d, w, m));
        box(x, width, base, h1, 0, 2, f, l);
        box(x, width, base + h1, h2, 4, 2, f, l);
        box(x, width, base + h1 + h2, h3, 5, hotSpacing, f, l);
    };
    const std::uint32_t standardUnit[4] = {0xFF, 0xFFFF, 0x40C0, 0x404080};
    for (int m = 1; m <= 12; ++m) {
        const double x0 = m - 0.9;
        if (stacked) {
            double base = 0;
            for (int u = 1; u <= n; ++u) {
                std::uint32_t f, l;
                if (col.standard) {
                    // In the standard colours units from the fourth on share one fill. With chosen
                    // colours those beyond the fourth are white instead, because only four colours
                    // are kept.
                    f = standardUnit[std::min(u, 4) - 1];
                    l = 0;
                } else if (u <= 4) {
                    f = col.back(u - 1);
                    l = col.fore(u - 1);
                } else {
                    f = 0xFFFFFF;
                    l = 0;
                }
                const double total = h(t(0, u, 0, 0, m));
                if (C == 0) {
                    box(x0, 0.9, base, total, 0, 2, f, l);
                    consumers(x0, 0.9, base, 1, u, 0, 0, m, 2, f, l);
                } else {
                    // The chosen consumer's heat of each unit on those of the units before it.
                    box(x0, 0.9, base, total, consumerPattern, 2, f, l);
                }
                // Moves up by the unit's whole height, so the next unit stands on top of it.
                base += total;
            }
        } else if (C > 0) {
            box(x0, 0.9, 0, h(t(0, 0, 0, 0, m)), consumerPattern, 2, fill, line);
        } else if (n > 1) {
            box(x0, 0.9, 0, h(t(0, U, 0, 0, m)), 0, 2, fill, line);
            consumers(x0, 0.9, 0, 1, U, 0, 0, m, 3, fill, line);
        } else if (!W && !D) {
            consumers(x0, 0.9, 0, 1, 0, 0, 0, m, 3, fill, line);
        } else if (W && !D) {
            // The splits are drawn only with one unit and all consumers, since the branches above
            // take the other cases. The month's width is halved here, with workdays on the left
            // and the weekend on the right.
            consumers(m - 0.9, 0.45, 0, 1, 0, 0, 1, m, 3, fill, line);
            consumers(m - 0.45, 0.45, 0, 1, 0, 0, 2, m, 3, V_Color(fill, 2), line);
        } else if (D && !W) {
            consumers(m - 0.9, 0.45, 0, 1, 0, 1, 0, m, 3, fill, line);
            consumers(m - 0.45, 0.45, 0, 1, 0, 2, 0, m, 3, V_Color(fill, 2), line);
        } else {
            // Four bars of 0.225 in the order of the legend's labels: workday day, workday night,
            // weekend day, weekend night.
            consumers(m - 0.9, 0.225, 0, 1, 0, 1, 1, m, 3, fill, line);
            consumers(m - 0.675, 0.225, 0, 1, 0, 2, 1, m, 3, V_Color(fill, 1), line);
            consumers(m - 0.45, 0.225, 0, 1, 0, 1, 2, m, 3, V_Color(fill, 2), line);
            consumers(m - 0.225, 0.225, 0, 1, 0, 2, 2, m, 3, V_Color(fill, 3), line);
        }
    }
    UnitNames(p, s, U, n, stacked);
    return p;
}

namespace {

// These defaults and the number lists below are read with the same index, where 0 is the year or a
// total. An entry added or moved in one has to follow in the other.
const char* const kMonthNames[13] = {"Året", "Januari", "Februari", "Mars",      "April",   "Maj",     "Juni",
                                     "Juli", "Augusti", "September", "Oktober", "November", "December"};
const char* const kConsumerHeads[4] = {"All värme", "RadiatorVärme", "Ventilation", "Varmvatten"};
const char* const kConsumerNames[4] = {"Alla brukare", "Värme", "Ventilation", "Varmvatten"};
const char* const kWeekNames[3] = {"Hela veckan", "Vardagar", "Helger"};
const char* const kDayNames[3] = {"Hela dagen", "Dagtid", "Nattid"};

// The language's numbers of the texts above (months: the month list).
constexpr int kConsumerHeadNumbers[4] = {19870, 19871, 19872, 19873};
constexpr int kConsumerNameNumbers[4] = {19874, 19875, 19872, 19873};
constexpr int kWeekNumbers[3] = {19876, 19877, 19878};
constexpr int kDayNumbers[3] = {19879, 19880, 19881};


// The export table's writer: its cells, and the names and sums its blocks
// write with.
class SplitExportWriter {
public:
    // Keeps references only, so the table, inputs and texts must outlive the writer. The split,
    // sources and grid pointers are dereferenced here and must be set. N is computed from s, which
    // therefore has to be declared before it.
    SplitExportWriter(ExportTable& table, const HeatSplitExportInputs& inputs, const Texts& texts)
        : x(table), in(inputs), tx(texts), t(*inputs.split), s(*inputs.sources), g(*inputs.grid),
          N(std::clamp(s.units, 0, 25)), U(inputs.choice.unit), C(inputs.choice.consumer) {}
    // Block 1: the window's table.
    void WindowTable();
    // Block 2: the year and the months by unit and consumer, whole day and week.
    void UnitMonths();
    // Block 3: the long list.
    void LongList();

private:
    // The year has a number of its own, and the months follow one another: January is 9209 and
    // December 9220.
    std::string monthName(int m) const { return TextOrDefault(tx, m == 0 ? 19869 : 9209 + m - 1, kMonthNames[m]); }
    std::string consumerHead(int k) const { return TextOrDefault(tx, kConsumerHeadNumbers[k], kConsumerHeads[k]); }
    std::string consumerName(int k) const { return TextOrDefault(tx, kConsumerNameNumbers[k], kConsumerNames[k]); }
    // An empty text leaves no cell at all. The name flag marks texts that come from the project,
    // which ExportTableText treats differently.
    void text(int r, int c, std::string v, bool name = false) {
        if (!v.empty()) x[{r, c}] = HeatExportCell{std::move(v), name};
    }
    void number(int r, int c, double v) { x[{r, c}] = HeatExportCell{v, false}; }
    // A shown table value as a number, as the window shows it.
    void shown(int r, int c, const HeatSplitCell& cell) {
        // Asks for a point as decimal sign whatever the window uses, since from_chars below reads
        // no other.
        const std::string v = CellValue(cell.caption, cell.visible, '.');
        if (v.empty()) return;
        double d = 0;
        if (std::from_chars(v.data(), v.data() + v.size(), d).ec == std::errc())
            number(r, c, d);
        else
            text(r, c, v);
    }
    std::string unitName(int n) const { return n >= 1 && n <= static_cast<int>(s.names.size()) ? s.names[n - 1] : std::string(); }
    // Unit sums over the units' own slots (the selection's units may be one).
    double allUnits(int k, int d, int w, int m) const {
        double v = 0;
        for (int n = 1; n <= N; ++n) v += t(k, n, d, w, m);
        return v;
    }

    ExportTable& x;
    const HeatSplitExportInputs& in;
    const Texts& tx;
    const HeatSplitTable& t;
    const HeatSplitSources& s;
    const HeatSplitGrid& g;
    const int N, U, C;
};

// Rows 1 to 3 hold the title, the change time and the headings, rows 4..15 the months and row 17
// the year, with row 16 left empty. Values are shifted one column to the right to make room for
// the month names.
void SplitExportWriter::WindowTable() {
    text(1, 1, in.title);
    text(2, 1, in.changeTime);
    text(3, 1, TextOrDefault(tx, 13583, "Månad"));
    auto row = [&](int r, int m) {
        text(r, 1, monthName(m));
        for (int b = 1; b <= 3; ++b)
            for (int a = 1; a <= 3; ++a) shown(r, 1 + HeatSplitGrid::ColumnOf(b, a), g.values(b, a, m));
        text(r, 1 + g.unitColumn, "kWh");
    };
    for (int m = 1; m <= 12; ++m) row(m + 3, m);
    row(17, 0);
    auto head = [&](int r, int c, const HeatSplitCell& cell) {
        if (cell.visible) text(r, c, cell.caption);
    };
    if (g.week && g.day) {
        // Each week heading goes above the middle one of its three columns: groups in columns
        // 2..4, 5..7 and 8..10 have theirs in 3, 6 and 9.
        for (int i = 0; i <= 2; ++i) head(2, 3 + 3 * i, g.head1(i));
        for (int grp = 0; grp <= 2; ++grp)
            for (int j = 1; j <= 3; ++j) head(3, 1 + 3 * grp + j, g.head2(j, grp));
    } else if (g.week) {
        for (int i = 0; i <= 2; ++i) head(3, 2 + i, g.head1(i));
    } else if (g.day) {
        for (int j = 1; j <= 3; ++j) head(3, 1 + j, g.head2(j, 0));
    } else {
        head(3, 2, g.head2(1, 0));
    }
}

// The year comes first, in row 21, and the months follow in rows 22..33. The columns depend on the
// selection, and without any unit only the row names are written.
void SplitExportWriter::UnitMonths() {
    for (int m = 0; m <= 12; ++m) text(21 + m, 1, monthName(m));
    if (N > 1 && U == 0) {
        for (int n = 1; n <= N; ++n) {
            if (C == 0) {
                // Four columns per unit, one for all heat and one for each consumer: unit 1 starts
                // in column 2 and unit 2 in column 6.
                const int c = 4 * (n - 1) + 2;
                text(19, c, unitName(n), true);
                for (int k = 0; k <= 3; ++k) {
                    text(20, c + k, consumerHead(k));
                    for (int m = 0; m <= 12; ++m) number(21 + m, c + k, t(k, n, 0, 0, m));
                }
            } else {
                text(19, n + 1, unitName(n), true);
                text(20, n + 1, consumerName(C));
                for (int m = 0; m <= 12; ++m) number(21 + m, n + 1, t(C, n, 0, 0, m));
            }
        }
        // Goes just after the last value column: three units give column 14 with all consumers and
        // column 5 with one.
        for (int m = 0; m <= 12; ++m) text(21 + m, C == 0 ? 4 * N + 2 : N + 2, "kWh");
    } else if (N > 1 && U >= 1 && C == 0) {
        // One unit is chosen among several, yet this block lists the sum of them all. It has to
        // use allUnits, since slot 0 of the table holds only the chosen unit.
        text(19, 2, TextOrDefault(tx, 19864, "Alla enheter"));
        for (int k = 0; k <= 3; ++k) {
            text(20, 2 + k, consumerHead(k));
            for (int m = 0; m <= 12; ++m) number(21 + m, 2 + k, allUnits(k, 0, 0, m));
        }
        for (int m = 0; m <= 12; ++m) text(21 + m, 6, "kWh");
    } else if (N > 1 && U >= 1 && U <= N) {
        // One unit and one consumer: that unit's values of that consumer.
        text(19, 2, unitName(U), true);
        text(20, 2, consumerName(C));
        for (int m = 0; m <= 12; ++m) {
            number(21 + m, 2, t(C, U, 0, 0, m));
            text(21 + m, 3, "kWh");
        }
    } else if (N >= 1 && N <= 1) {
        if (C == 0) {
            for (int k = 0; k <= 3; ++k) {
                text(20, 2 + k, consumerHead(k));
                for (int m = 0; m <= 12; ++m) number(21 + m, 2 + k, t(k, 1, 0, 0, m));
            }
            for (int m = 0; m <= 12; ++m) text(21 + m, 6, "kWh");
        } else {
            text(20, 2, consumerName(C));
            for (int m = 0; m <= 12; ++m) {
                number(21 + m, 2, t(C, 1, 0, 0, m));
                text(21 + m, 3, "kWh");
            }
        }
    }
}

void SplitExportWriter::LongList() {
    // Block 3: the long list. Without a workday/weekend split one week part,
    // named "-", carrying the whole week.
    int r = 36;
    for (int k = 0; k <= 3; ++k) {
        // A consumer without heat in the year is left out completely. For the others a unit takes
        // 39 rows, or 117 with the week split, where three week parts are listed.
        if (!(allUnits(k, 0, 0, 0) > 0)) continue;
        for (int n = 1; n <= N; ++n)
            for (int w = s.weekSplit ? 0 : 0; w <= (s.weekSplit ? 2 : 0); ++w)
                for (int d = 0; d <= 2; ++d)
                    for (int m = 0; m <= 12; ++m) {
                        ++r;
                        text(r, 1, consumerName(k));
                        text(r, 2, unitName(n), true);
                        text(r, 3, s.weekSplit ? TextOrDefault(tx, kWeekNumbers[w], kWeekNames[w]) : "-");
                        text(r, 4, TextOrDefault(tx, kDayNumbers[d], kDayNames[d]));
                        text(r, 5, monthName(m));
                        number(r, 6, t(k, n, d, w, m));
                    }
    }
}

}  // namespace

// The blocks use separate rows (1..17, 19..33 and from 37 on), so none of them overwrites another.
ExportTable FillExportTable(const HeatSplitExportInputs& in, const Texts& tx) {
    ExportTable x;
    SplitExportWriter w(x, in, tx);
    w.WindowTable();
    w.UnitMonths();
    w.LongList();
    return x;
}

// Writes one line per row up to the last row that holds a value. Rows without cells become blank
// lines, so line numbers match the sheet's rows.
std::string ExportTableText(const ExportTable& t, char sign) {
    int last = 0;
    for (const auto& [at, cell] : t)
        if (!std::holds_alternative<std::monostate>(cell.value)) last = std::max(last, at.first);
    std::string out;
    auto field = [sign](const HeatExportCell& c) -> std::string {
        if (const double* d = std::get_if<double>(&c.value)) return GeneralText(*d, sign);
        const std::string* s = std::get_if<std::string>(&c.value);
        if (!s) return {};
        std::string v = *s;
        // A name a spreadsheet would read as a formula keeps its text.
        if (c.name && !v.empty() && (v[0] == '=' || v[0] == '+' || v[0] == '-' || v[0] == '@')) v.insert(0, "'");
        // A separator or a quote inside a field is quoted.
        if (v.find_first_of(";\"\r\n") != std::string::npos) {
            std::string q = "\"";
            // A quote inside the field is doubled: a"b becomes "a""b".
            for (char ch : v) q += ch == '"' ? std::string("\"\"") : std::string(1, ch);
            v = q + "\"";
        }
        return v;
    };
    for (int r = 1; r <= last; ++r) {
        // Relies on the table being sorted by row and then column: the search finds the row's
        // first cell and the loop stops at the next row.
        auto it = t.lower_bound({r, 0});
        std::vector<std::pair<int, std::string>> cells;
        for (; it != t.end() && it->first.first == r; ++it)
            if (!std::holds_alternative<std::monostate>(it->second.value))
                cells.emplace_back(it->first.second, field(it->second));
        int column = 1;
        std::string line;
        for (const auto& [c, v] : cells) {
            if (c < 1) continue;
            // Adds a separator for each column passed, so cells in columns 1 and 4 come out as
            // a;;;b.
            while (column < c) {
                line += ';';
                ++column;
            }
            line += v;
        }
        out += line;
        out += "\r\n";
    }
    // Converted once at the end, so all quoting above works on UTF-8 text.
    return Utf8ToCp1252(out);
}

void WriteExportText(const ExportTable& t, char decimalSign, const std::filesystem::path& file) {
    WriteFileAtomic(file, std::string_view(ExportTableText(t, decimalSign)));
}

// Numbers keep their type here, so no decimal sign is needed, and texts go in without the
// apostrophe or quotes of the text export. Cells without a value are skipped.
void WriteExportWorkbook(const ExportTable& t, const std::filesystem::path& file) {
    XlsxWorkbook wb;
    for (const auto& [at, cell] : t) {
        if (const double* d = std::get_if<double>(&cell.value))
            wb.Number(at.first, at.second, *d);
        else if (const std::string* s = std::get_if<std::string>(&cell.value))
            wb.Text(at.first, at.second, *s);
    }
    wb.Save(file);
}

}  // namespace kd7
