#include "results/ResultNumbers.h"

#include "base/FormatPattern.h"
#include "base/Texts.h"
#include "base/NumberFormats.h"
#include "results/charts/BarCharts.h"
#include "results/FysikalClass.h"
#include "results/ResultatClass.h"
#include "model/regulation/RegulationResult.h"
#include "settings/language/LanguageTexts.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace kd7 {

std::string RowCaption(const FysikalClass& item) { return item.sNamn().empty() ? item.Namn() : item.sNamn(); }

PanelLayout LayoutNumbersPanel(const PanelContent& c) {
    PanelLayout l;
    l.Y1 = c.solarCollector ? 300 : 0;
    l.Y2 = c.solarCells ? l.Y1 : l.Y1 - 300;
    l.Y3 = l.Y2 + 1095;
    l.Y4 = c.districtCooling ? l.Y3 + 555 : l.Y3;
    l.Y5 = l.Y4 + 1365;
    l.Y6 = l.Y5 + 555;
    l.height = l.Y6 + 4995;
    return l;
}

int RowTop(const PanelLayout& l, int row) {
    if (row >= 0 && row <= 2) return 360 + 300 * row;  // the designed places
    if (row == 20) return l.Y1 + 960;
    if (row == 3 || row == 4) return l.Y1 + 1260 + 300 * (row - 3);
    if (row >= 5 && row <= 10) return l.Y1 + 1860 + 300 * (row - 5);
    if (row == 40) return l.Y1 + 3660;
    if (row == 11) return l.Y2 + 3960;
    if (row >= 12 && row <= 15) return l.Y2 + 4260 + 300 * (row - 12);
    if (row == 36 || row == 37) return l.Y2 + 5580 + 300 * (row - 36);
    if (row == 38) return l.Y3 + 5780;
    if (row >= 16 && row <= 19) return l.Y4 + 5780 + 240 * (row - 16);
    if (row == 21) return l.Y5 + 5780;
    return 0;
}

bool RowVisible(const PanelContent& c, int row) {
    if (row == 20) return c.solarCollector;
    if (row == 40) return c.solarCells;
    if (row == 38) return c.districtCooling;
    return true;
}

const PanelRow* NumbersPanel::Find(int row) const {
    for (const auto& r : rows)
        if (r.row == row) return &r;
    return nullptr;
}

bool ShowsEnergy(const ResultViewSettings& v) {
    const int G = v.Precentation_Mode_G, D = v.Precentation_Mode_D;
    return G == 1 || (G == 3 && (D == 1 || D == 3));
}

namespace {

double EnergyPrice(const ResultViewSettings& v, RowCost k) {
    return k == RowCost::Heat ? v.EnergyCostHeat : k == RowCost::Electricity ? v.EnergyCostElectr : v.EnergyCostCool;
}
double PowerPrice(const ResultViewSettings& v, RowCost k) {
    return k == RowCost::Heat ? v.PowerCostHeat : k == RowCost::Electricity ? v.PowerCostElectr : v.PowerCostCool;
}

std::string Cell(const ResultViewSettings& v, double x) { return FormatDecimals(v.ResDecimals, x, 0, 40); }

// The day, night and whole-day values of the rows filled with figures, in
// the panel's unit and price.
using PanelValues = std::map<int, std::array<double, 3>>;

bool IsSum(double total, const std::vector<double>& parts) {
    double sum = 0, size = std::fabs(total);
    for (double x : parts) sum += x, size += std::fabs(x);
    return std::isfinite(sum) && std::isfinite(total) && std::fabs(sum - total) <= 1e-5 * std::max(size, 1e-9);
}

// The panel's sums shown as they add up: a total and its parts in each
// column, and an energy row's day and night beside its whole day. A group
// prints at the fewest decimals from the view's own up to two more at which
// every figure, each its own rounding, adds up; where none does, at two
// more, every total its own rounding and the fewest parts nearest half a
// digit giving or taking the digit. A power's whole-day peak is no sum of
// its day's and night's, nor, where its parts peak at other hours, of its
// parts' peaks: such a column keeps its own figures. Significant digits
// (a negative setting) leave the rows as they are.
void ShowSumsAddingUp(NumbersPanel& p, const PanelValues& values, int usual) {
    if (usual < 0) return;
    const int finest = usual + 2;
    auto cell = [](int d, double x) { return FormatDecimals(d, x, 0, 40); };
    auto row = [&p](int n) {
        for (auto& r : p.rows)
            if (r.row == n) return &r;
        return static_cast<PanelRow*>(nullptr);
    };
    // The decimals each grouped figure is shown at, for the hot water's tap peak below.
    std::map<int, std::array<int, 3>> shownAt;
    auto show = [&](int n, std::size_t column, const std::string& text) {
        if (PanelRow* r = row(n)) (column == 0 ? r->day : column == 1 ? r->night : r->total) = text;
        const auto dot = text.find_last_of(".,");
        if (!shownAt.count(n)) shownAt[n].fill(-1);
        shownAt[n][column] = dot == std::string::npos ? 0 : static_cast<int>(text.size() - dot - 1);
    };
    struct Total {
        int total;
        std::vector<int> parts;
    };
    // The heating power holds the radiators and the coil, not the hot water's tap peak.
    // The heat production's total holds its radiators, coil and tap water.
    const std::vector<Total> totals =
        p.energy ? std::vector<Total>{{3, {0, 1, 2}}, {11, {5, 6, 7, 8, 9, 10}}, {14, {12, 13}}, {19, {16, 17, 18}}}
                 : std::vector<Total>{{3, {0, 1}}, {11, {5, 6, 7, 8, 9, 10}}, {14, {12, 13}}, {19, {16, 17, 18}}};
    std::vector<int> grouped;
    auto has = [&values](int n) { return values.count(n) != 0; };
    for (const Total& t : totals) {
        if (!has(t.total) || !std::all_of(t.parts.begin(), t.parts.end(), has)) continue;
        const auto& tv = values.at(t.total);
        std::array<bool, 3> columns{};
        std::vector<ShownSum> sums;
        for (std::size_t i = 0; i < 3; ++i) {
            ShownSum s{{}, tv[i]};
            for (int n : t.parts) s.parts.push_back(values.at(n)[i]);
            columns[i] = IsSum(s.total, s.parts);
            if (columns[i]) sums.push_back(std::move(s));
        }
        // An energy row's day and night make its whole day.
        bool rows = p.energy;
        if (p.energy) {
            std::vector<int> all{t.total};
            all.insert(all.end(), t.parts.begin(), t.parts.end());
            for (int n : all) {
                const auto& v = values.at(n);
                if (IsSum(v[2], {v[0], v[1]})) sums.push_back({{v[0], v[1]}, v[2]});
                else rows = false;
            }
        }
        // An energy total that is no sum of its parts leaves its rows to themselves.
        if (sums.empty() || (p.energy && !(columns[0] && columns[1] && columns[2]))) continue;
        grouped.push_back(t.total);
        grouped.insert(grouped.end(), t.parts.begin(), t.parts.end());
        if (const auto d = DecimalsAddingUp(sums, usual, finest, kSingleDigits)) {
            for (std::size_t i = 0; i < 3; ++i) {
                if (!p.energy && !columns[i]) continue;
                show(t.total, i, cell(*d, tv[i]));
                for (int n : t.parts) show(n, i, cell(*d, values.at(n)[i]));
            }
            continue;
        }
        auto digits = [&](double x) {
            return static_cast<double>(ShownLastDigits(x, finest, kSingleDigits)) / std::pow(10.0, finest);
        };
        if (p.energy && rows) {
            std::vector<std::vector<double>> cells;
            std::vector<double> rowTotals;
            for (int n : t.parts) {
                cells.push_back({values.at(n)[0], values.at(n)[1]});
                rowTotals.push_back(values.at(n)[2]);
            }
            // A part's year energy that the run's text and workbook print as a
            // figure of its own (a balance item) keeps it where another can move.
            std::vector<bool> keep;
            for (int n : t.parts) keep.push_back(n <= 2 || (n >= 7 && n <= 9));
            // The total's day and night are figures of their own, printed on
            // the results page: a decimal more where only they could give the
            // digit, rather than one of them a digit off its value.
            const ShownTableFigures f =
                ShownTable(cells, rowTotals, {tv[0], tv[1]}, tv[2], finest, keep, {true, true}, kSingleDigits, finest + 1);
            const int at = f.decimals;
            show(t.total, 0, cell(at, f.columnTotals[0]));
            show(t.total, 1, cell(at, f.columnTotals[1]));
            show(t.total, 2, cell(at, f.corner));
            for (std::size_t k = 0; k < t.parts.size(); ++k) {
                show(t.parts[k], 0, cell(at, f.cells[k][0]));
                show(t.parts[k], 1, cell(at, f.cells[k][1]));
                show(t.parts[k], 2, cell(at, f.rowTotals[k]));
            }
            continue;
        }
        if (p.energy) continue;  // a sum that is not one both ways keeps the usual figures
        for (std::size_t i = 0; i < 3; ++i) {
            if (!columns[i]) continue;
            std::vector<double> parts;
            for (int n : t.parts) parts.push_back(values.at(n)[i]);
            const std::vector<double> shown = ShownParts(parts, tv[i], finest, {}, kSingleDigits);
            show(t.total, i, cell(finest, digits(tv[i])));
            for (std::size_t k = 0; k < t.parts.size(); ++k) show(t.parts[k], i, cell(finest, shown[k]));
        }
    }
    if (!p.energy) {
        // The hot water's tap peak stands in no sum; it is its own rounding
        // at the decimals of the supply's hot-water row, so that where the
        // two are one figure the list shows it once, never a digit the
        // supply's group moved.
        const auto tap = shownAt.find(18);
        if (tap == shownAt.end() || !has(2) || !has(18)) return;
        for (std::size_t i = 0; i < 3; ++i)
            if (const int d = tap->second[i]; d >= 0) show(2, i, cell(d, values.at(2)[i]));
        return;
    }
    // The rows of no total: their day and night beside their whole day.
    for (const auto& [n, v] : values) {
        if (std::find(grouped.begin(), grouped.end(), n) != grouped.end() || !IsSum(v[2], {v[0], v[1]})) continue;
        const std::vector<ShownSum> sums{{{v[0], v[1]}, v[2]}};
        if (const auto d = DecimalsAddingUp(sums, usual, finest, kSingleDigits)) {
            for (std::size_t i = 0; i < 3; ++i) show(n, i, cell(*d, v[i]));
            continue;
        }
        const std::vector<double> shown = ShownParts({v[0], v[1]}, v[2], finest, {}, kSingleDigits);
        show(n, 0, cell(finest, shown[0]));
        show(n, 1, cell(finest, shown[1]));
        show(n, 2, cell(finest, static_cast<double>(ShownLastDigits(v[2], finest, kSingleDigits)) / std::pow(10.0, finest)));
    }
}

}  // namespace

NumbersPanel FillNumbersPanel(const ResultatClass& y, const StoredResultSets& bars, int bar,
                              const ResultViewSettings& v, const TextTable& t, bool solarCellsInRun,
                              const SupplyMaxPower& maxPower, const RegulationResult* check) {
    NumbersPanel p;
    p.content = {y.PrimEnergy_SolarCollector()->Ene(0) != 0, solarCellsInRun, y.CoolDistrict()->Ene(0) != 0};
    p.layout = LayoutNumbersPanel(p.content);
    const int G = v.Precentation_Mode_G;
    if (G != 1 && G != 2 && G != 3)
        p.message = TextWith([&t](int n) { return t.Strings(n); }, 15511, "Error in %1",
                             {"RES.Set_2_Rad-step 25 Precentation_Mode_G=" + std::to_string(G)});
    p.energy = ShowsEnergy(v);
    const int k = G == 1 ? 1 : G == 2 ? 2 : G == 3 ? (p.energy ? 1 : 2) : G - 2;
    p.heading = HeadWithSort(v, k, 1, t);
    p.unitText = GetSortText(v, k, 1);
    const ResultUnits units = v.Units();
    const bool stored = bar >= 0;
    const FysikalClass* bbr = y.BBR();
    PanelValues values;
    p.regulationMet = check ? check->energyOk.value_or(false) : bbr->Ene(2) > bbr->Ene(0);
    for (int row : kPanelRowOrder) {
        RowCost cost = RowCost::Cooling;
        const FysikalClass* item = GetObject(y, row, cost);
        PanelRow r;
        r.row = row;
        r.name = row <= 15 ? RowCaption(*item) : item->Namn();
        // The primary-energy rows are named by their use where the item has no name.
        if (r.name.empty() && row >= 16 && row <= 19) r.name = t.Strings(4346 + row - 16);
        if (r.name.empty() && row == 21) r.name = "BBR";
        // The total heat's power holds the radiators and the coil, not the hot
        // water's tap peak above it: named as the printout names it.
        if (!p.energy && row == 3) r.name = t.Strings(20831);
        r.top = RowTop(p.layout, row);
        r.visible = RowVisible(p.content, row);
        const int energyUnit = v.UseEnergyCost != 0 ? 5 : v.StaplesPropESort;
        const double energyFactor = v.UseEnergyCost != 0 ? EnergyPrice(v, cost) : 1.0;
        const int powerUnit = v.UsePowerCost != 0 ? 3 : v.StaplesPropPSort;
        const double powerFactor = v.UsePowerCost != 0 ? PowerPrice(v, cost) : 1.0;
        // Each figure kept by its column (day, night, whole day) for the sums shown below.
        std::size_t column = 0;
        auto keep = [&](double x) {
            values[row][column++ % 3] = x;
            return Cell(v, x);
        };
        auto energy = [&](double x) { return keep(EnergyInUnit(units, x, energyUnit) * energyFactor); };
        auto power = [&](double x) { return keep(PowerInUnit(units, x, powerUnit) * powerFactor); };
        if (row == 21 && check) {
            // The run's check, as the regulation panel shows it: one figure for the number.
            r.name = check->primaryEnergy ? t.Strings(10004) : t.Strings(5244);
            r.day = std::to_string(check->edition);
            r.night = check->energyLimit ? FormatPattern(*check->energyLimit, "0.0") : std::string("–");
            r.total = check->number ? FormatPattern(*check->number, "0.0") : std::string("–");
        } else if (row == 21) {
            // The regulation figure is always the current run's.
            r.day = GeneralText(bbr->Ene(1));
            r.night = FormatPattern(bbr->Ene(2), "0.0");
            r.total = FormatPattern(bbr->Ene(0), "0.0");
        } else if (!p.energy && row == 37) {
            // Neither a run nor a stored bar keeps a solar-radiation power: unset, as the printout and workbook show it.
            r.day = r.night = r.total = "–";
        } else if (stored && ((row >= 16 && row <= 20) || row == 38)) {
            // A stored bar keeps no primary-energy or district-cooling figures of its own.
            r.day = r.night = r.total = "";
        } else if (stored) {
            auto m = [&](int kind) { return static_cast<double>(bars.StoredDataMem(row, bar, kind)); };
            if (p.energy) r.day = energy(m(4)), r.night = energy(m(5)), r.total = energy(m(6));
            else r.day = power(m(1)), r.night = power(m(2)), r.total = power(m(3));
        } else if (p.energy) {
            r.day = energy(item->Ene(1)), r.night = energy(item->Ene(2)), r.total = energy(item->Ene(0));
        } else if (row >= 16 && row <= 19 && maxPower) {
            // The supply's largest powers are kW of the whole building: per m²
            // of the floor area first, as every other row, so the rows are in
            // the heading's unit (shown as kW they stood under "W/m²"). Without
            // a floor area there is no such figure.
            const int use = row == 19 ? 0 : row - 15;
            const double area = units.Bv_Totalyta;
            auto perArea = [&](int period) {
                return area > 0 && std::isfinite(area) ? power(maxPower(period, use) * 1000.0 / area) : std::string("–");
            };
            r.day = perArea(1), r.night = perArea(2), r.total = perArea(0);
        } else {
            r.day = power(item->MaxEff(1)), r.night = power(item->MaxEff(2)), r.total = power(item->MaxEff(0));
        }
        p.rows.push_back(std::move(r));
    }
    ShowSumsAddingUp(p, values, v.ResDecimals);
    if (v.ShowBuildingNetNeed != 0) {
        p.netNeedShown = true;
        const bool energy = G == 1 || G == 3;
        const FysikalClass* items[2] = {y.BuildingCool(), y.BuildingHeat()};
        // The net need has no decimals of its own setting: whole numbers.
        auto cell = [](double x) { return FormatDecimals(0, x, 0, 40); };
        for (int i = 0; i < 2; ++i) {
            PanelRow& r = p.netNeed[static_cast<std::size_t>(i)];
            r.row = 16 + i;  // the stored bars keep the net needs in detail rows 16 and 17
            r.name = RowCaption(*items[i]);
            r.visible = true;
            auto e = [&](double x) { return cell(EnergyInUnit(units, x, v.StaplesPropESort)); };
            auto w = [&](double x) { return cell(PowerInUnit(units, x, v.StaplesPropPSort)); };
            if (stored) {
                auto m = [&](int kind) { return static_cast<double>(bars.StoredDataMem(r.row, bar, kind)); };
                if (energy) r.day = e(m(4)), r.night = e(m(5)), r.total = e(m(6));
                else r.day = w(m(1)), r.night = w(m(2)), r.total = w(m(3));
            } else if (energy) {
                r.day = e(items[i]->Ene(1)), r.night = e(items[i]->Ene(2)), r.total = e(items[i]->Ene(0));
            } else {
                r.day = w(items[i]->MaxEff(1)), r.night = w(items[i]->MaxEff(2)), r.total = w(items[i]->MaxEff(0));
            }
        }
    }
    return p;
}

ValueExplanation ExplainValue(const ResultatClass& y, const StoredResultSets& bars, int bar, bool listShown,
                              const ResultViewSettings& v, int row, int column, float totalArea,
                              const std::string& unitText, const SupplyMaxPower& maxPower) {
    ValueExplanation e;
    if (column < 0 || column > 2) return e;
    const bool hasItem = (row >= 0 && row <= 19) || row == 36 || row == 37 || row == 40 || row == 46 || row == 47;
    if (!hasItem) return e;
    RowCost cost = RowCost::Cooling;
    const FysikalClass* item = GetObject(y, row, cost);
    if (!item) return e;
    const ResultUnits units = v.Units();
    const bool power = v.Precentation_Mode_G == 2 || v.Precentation_Mode_D == 4;
    const int energyUnit = v.UseEnergyCost != 0 ? 5 : v.StaplesPropESort;
    const double energyFactor = v.UseEnergyCost != 0 ? EnergyPrice(v, cost) : 1.0;
    const int powerUnit = v.UsePowerCost != 0 ? 3 : v.StaplesPropPSort;
    const double powerFactor = v.UsePowerCost != 0 ? PowerPrice(v, cost) : 1.0;
    auto convert = [&](double x) {
        return power ? PowerInUnit(units, x, powerUnit) * powerFactor : EnergyInUnit(units, x, energyUnit) * energyFactor;
    };
    auto text = [&](double x) { return FormatDecimals(3, x) + " " + unitText; };
    if (listShown && bar >= 0 && bar <= 25 && row <= 50) {
        static constexpr int kPowerKind[] = {3, 1, 2}, kEnergyKind[] = {6, 4, 5};
        const int kind = power ? kPowerKind[column] : kEnergyKind[column];
        const double value = convert(bars.StoredDataMem(row, bar, kind));
        e.line0 = text(value);
        // A building without floor area has no value per area.
        if (totalArea > 0) e.line1 = text(value / totalArea * 1000.0);
        return e;
    }
    // The heat production's powers are the supply's, as the panel shows them.
    if (power && row >= 16 && row <= 19 && maxPower) {
        if (!(totalArea > 0)) return e;
        e.line0 = text(convert(maxPower(column, row == 19 ? 0 : row - 15) * 1000.0 / totalArea));
        return e;
    }
    e.line0 = text(convert(power ? item->MaxEff(column) : item->Ene(column)));
    return e;
}

std::string ResultsText(const ResultatClass& y, const ResultViewSettings& v, const TextTable& t,
                        const std::string& projectLine, const std::string& changeLine) {
    const bool priced = !v.EnergyCostSort.empty();
    const ResultUnits units = v.Units();
    const std::string pUnit = v.PowerText();
    std::string out;
    // Tab-separated, each line ended by a line feed: a spreadsheet or an
    // editor on the desktop takes it line by line (a lone CR made one line).
    constexpr char cr = '\n', tab = '\t';
    out += t.Strings(2913) + projectLine + tab + t.Strings(2914) + changeLine + cr;
    out += tab + t.Strings(2875) + " " + pUnit + cr;
    out += std::string(1, tab) + t.Strings(481) + tab + t.Strings(480) + tab + t.Strings(2876) + cr;
    for (int row : {5, 6, 7, 8, 9, 10, 11, 0, 1, 2, 3, 4}) {
        RowCost cost = RowCost::Cooling;
        const FysikalClass* item = GetObject(y, row, cost);
        const double f = priced ? PowerPrice(v, cost) : 1.0;
        out += RowCaption(*item);
        for (int period : {1, 2, 0}) out += tab + Cell(v, PowerInUnit(units, item->Eff(period) * f));
        out += tab + pUnit + cr;
    }
    out += cr;
    out += tab + t.Strings(2871) + " " + v.EnergyText() + cr;
    // The energies under their heading, the power table's rows and periods:
    // the heading once stood there with nothing under it.
    const std::string eUnit = v.EnergyText();
    out += std::string(1, tab) + t.Strings(481) + tab + t.Strings(480) + tab + t.Strings(2876) + cr;
    for (int row : {5, 6, 7, 8, 9, 10, 11, 0, 1, 2, 3, 4}) {
        RowCost cost = RowCost::Cooling;
        const FysikalClass* item = GetObject(y, row, cost);
        const double f = priced ? EnergyPrice(v, cost) : 1.0;
        out += RowCaption(*item);
        for (int period : {1, 2, 0}) out += tab + Cell(v, EnergyInUnit(units, item->Ene(period), v.StaplesPropESort) * f);
        out += tab + eUnit + cr;
    }
    return out;
}

std::string RowHelpText(int row, const TextTable& t) {
    struct Help {
        int row, text;
        bool area;  // followed by the whole-building-or-per-m² note
    };
    static constexpr Help kHelp[] = {{0, 2907, true},  {1, 2901, true},  {2, 2912, false}, {3, 2895, true},
                                     {4, 2903, true},  {5, 2908, false}, {6, 2899, false}, {7, 2897, false},
                                     {8, 2898, false}, {9, 2900, false}, {10, 2911, false}, {11, 2896, false},
                                     {12, 2909, false}, {13, 2902, true}, {14, 2910, false}, {15, 2904, false},
                                     {36, 7597, false}, {37, 7598, false}, {21, 19651, false}};
    for (const Help& h : kHelp)
        if (h.row == row) return h.area ? t.Strings(h.text) + "\r" + t.Strings(3230) : t.Strings(h.text);
    return t.Strings(302);
}

std::string NetNeedHelpText(int index, const TextTable& t) {
    if (index < 0 || index > 3) return t.Strings(302);
    return t.Strings(index % 2 == 1 ? 2905 : 2906) + "\r" + t.Strings(3230);
}

}  // namespace kd7
