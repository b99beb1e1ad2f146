/*
 * Gathers a building's yearly heat, cooling, solar and electricity figures and its energy-supply
 * units into one short summary, and writes that out. `CollectShortSummary` fills the figures and
 * four columns, and `ShortSummaryCells` places them at fixed rows and columns. The resulting cell
 * list feeds the workbook, the tab-separated text and the HTML table alike. The writers choose
 * number formats and the copied range by row and column, so moving a cell also means checking
 * their limits.
 */
#include "output/ShortSummary.h"

#include "base/NumberFormats.h"
#include "model/supply/PrimEnergyData.h"
#include "platform/XlsxWorkbook.h"
#include "results/ResultatClass.h"
#include "settings/language/LanguageTexts.h"
#include "simulation/project/KD7module.h"

#include <algorithm>
#include <map>

namespace kd7 {

namespace {

float MaxSng(float a, float b) { return a > b ? a : b; }

// `nr` keeps the number asked for even when no such fuel is found, so units can still be grouped
// by fuel.
struct Fuel {
    std::string name, sort;
    float energy = 0;  // per unit of measure
    int16_t nr = -1;
};

Fuel FuelOf(const ShortSummarySources& s, int16_t nr) {
    Fuel f;
    f.nr = nr;
    // Without plant data or without this fuel the energy stays 0 and the names empty: the unit
    // then shows its amount and cost, but no energy.
    if (!s.plants || !s.plants->Fuels.Has(nr)) return f;
    const auto& u = s.plants->Fuels.Unit(nr);
    f.name = u.FuelsName();
    f.energy = u.FuelsEnergy();
    if (s.plants->Sorts.Has(u.FuelsSortNr())) f.sort = s.plants->Sorts.Unit(u.FuelsSortNr()).SortsName();
    return f;
}

std::string Amount(float v) { return FormatExcelNumber(v, 3); }


// The year's heat, cooling and electricity figures of the building.
void YearFigures(ShortSummaryFigures& f, const ShortSummarySources& s) {
    // Scales each result by floor area and by a thousandth: an `Ene(0)` of 50000 with a
    // `Bv_Totalyta` of 200 gives 0.2 and then 10000, shown under kWh.
    const float A = s.Bv_Totalyta / 1000.0f;
    const ResultatClass& y = s.year;
    f.RadiatorHeat = y.HeatRad()->Ene(0) * A;
    f.CoilHeat = y.HeatBatt()->Ene(0) * A;
    f.HotWaterHeat = y.HotWater()->Ene(0) * A;
    f.TotalHeatNeed = y.TotalHeat()->Ene(0) * A;
    f.DistrictCooling = y.CoolDistrict()->Ene(0) * A;
    f.CoolingLiquidEl = y.CoolMachWaterEl()->Ene(0) * A;
    f.CoolingAirEl = y.CoolMachEl()->Ene(0) * A;
    f.LightingApplianceEl = (y.LightPart()->Ene(0) + y.AuxPart()->Ene(0)) * A;
    f.FanEl = y.FanPart()->Ene(0) * A;
    f.ExtraElEnergy = y.ExtraEl()->Ene(0) * A;
    // `PropertyShare` is a percentage: 30 of 1000 gives 300 here. The business part is the
    // remainder, so the two add up to the extra electricity.
    f.ExtraPropertyEl = f.ExtraElEnergy * s.PropertyShare / 100.0f;
    f.ExtraBusinessEl = f.ExtraElEnergy - f.ExtraPropertyEl;
    f.PropertyElTotal = f.CoolingLiquidEl + f.CoolingAirEl + f.FanEl + f.ExtraPropertyEl;
    f.BusinessElTotal = f.LightingApplianceEl + f.ExtraBusinessEl;
    // Electricity used for heating is not in this total; it is summed separately in the
    // `HeatingEl` figures.
    f.ElTotal = f.PropertyElTotal + f.BusinessElTotal;
}

// "Alla enheter": the sum of the three unit columns.
void AllUnitsColumn(ShortSummary& out, const Texts& texts) {
    // Amounts are left out of the sum, since the columns may count different fuels in different
    // measures. The power is the sum of the columns' own peaks.
    SummaryColumn& all = out.columns[3];
    all.Label = TextOrDefault(texts, 19864, "Alla enheter");
    for (int c = 0; c < 3; ++c) {
        const SummaryColumn& x = out.columns[c];
        all.HeatEnergy += x.HeatEnergy, all.HeatCost += x.HeatCost, all.HeatPower += x.HeatPower;
        all.HotWaterEnergy += x.HotWaterEnergy, all.HotWaterCost += x.HotWaterCost;
        all.HotWaterPower += x.HotWaterPower;
    }
}
}  // namespace

ShortSummary CollectShortSummary(const ShortSummarySources& s, const Texts& texts) {
    ShortSummary out;
    ShortSummaryFigures& f = out.figures;
    YearFigures(f, s);

    const auto& set = s.set;
    // A negative unit count becomes 0 and a count above 25 becomes 25. The clamped number is also
    // what later decides which column rows are written.
    const int units = std::clamp<int>(set.UnitNr, 0, 25);
    out.UnitNr = units;
    // Parts 1 and 2 together make up heating and ventilation, part 3 is hot water, and part 0 is
    // used only to test for output. Kind 3 goes into the amounts and kind 4 into the costs.
    auto E = [&](int part, int kind, int u) { return set.Energy(0, part, kind, u); };
    // Does not test the unit for null: call it only for units that passed the `columnUnits`
    // filter. The same holds for `fill` and `heatingEl`.
    auto P = [&](int period, int part, int u) { return set.Unit(u)->MaxPower_Tot(period, part); };

    for (int u = 1; u <= units; ++u) {
        const auto unit = set.Unit(u);
        // Units with `Heater_Nr` 10 count as solar heat here and are kept out of the columns
        // below, so their energy does not appear as bought.
        if (unit && unit->Heater_Nr == 10 && E(0, 2, u) > 0) {
            f.SolarHeatRadVent += E(1, 2, u) + E(2, 2, u);
            f.SolarHeatHotWater += E(3, 2, u);
        }
    }
    f.SolarHeatTotal = f.SolarHeatRadVent + f.SolarHeatHotWater;

    // Holds the unit numbers that earn a column, in rising order. Columns are filled from this
    // list without gaps, so column 1 need not be unit 1.
    std::vector<int> columnUnits;
    for (int u = 1; u <= units; ++u) {
        const auto unit = set.Unit(u);
        if (unit && E(1, 2, u) > 0 && E(1, 3, u) > 0 && unit->Heater_Nr != 10 && unit->Heater_Nr != 14)
            columnUnits.push_back(u);
    }
    // One unit's fields, each from its own unit and fuel.
    auto fill = [&](SummaryColumn& c, int u, const Fuel& fuel) {
        c.HeatAmount = E(2, 3, u) + E(1, 3, u);
        // The energy is the fuel's content times the amount, not the supply set's own energy: 1000
        // measures at 10 each give 10000.
        c.HeatEnergy = fuel.energy * c.HeatAmount;
        // Divided by 1000 because the sheet shows prices in kkr: 25000 becomes 25.
        c.HeatCost = (E(2, 4, u) + E(1, 4, u)) / 1000.0f;
        // Parts are added within a period before the larger period is taken, so peaks of different
        // periods are not mixed. With 20 + 5 in period 1 and 10 + 12 in period 2 the result is 25,
        // not 32.
        c.HeatPower = MaxSng(P(1, 2, u) + P(1, 1, u), P(2, 2, u) + P(2, 1, u));
        c.HotWaterAmount = E(3, 3, u);
        c.HotWaterEnergy = fuel.energy * c.HotWaterAmount;
        c.HotWaterCost = E(3, 4, u) / 1000.0f;
        c.HotWaterPower = MaxSng(P(1, 3, u), P(2, 3, u));
    };
    auto heatingEl = [&](int u, const SummaryColumn& c) {
        // Reads `Heater_TypeNr`, a different field from the `Heater_Nr` that the column filter
        // tests against the same two numbers.
        const int type = set.Unit(u)->Heater_TypeNr;
        if (type != 10 && type != 14) return;
        f.HeatingElAmount += E(1, 3, u) + E(2, 3, u) + E(3, 3, u);
        f.HeatingElCost += (E(1, 4, u) + E(2, 4, u) + E(3, 4, u)) / 1000.0f;
        // Uses the column's powers, so `fill` must have run on `c` first.
        f.HeatingElPower += c.HeatPower + c.HotWaterPower;
    };
    const int n = static_cast<int>(columnUnits.size());
    for (int c = 0; c < 3; ++c) {
        SummaryColumn& col = out.columns[c];
        // With exactly three units the third column shows its own unit with its own fuel; only
        // from four on does it gather the third and all later ones.
        const bool aggregated = c == 2 && n >= 4;
        if (!aggregated) {
            if (c < n) {
                const int u = columnUnits[c];
                const Fuel fuel = FuelOf(s, set.Unit(u)->FuelNr);
                col.Label = TextWith(texts, 19860, "Enhet %1 %2", {std::to_string(u), set.Unit(u)->Name});
                col.FuelName = fuel.name;
                col.SortName = fuel.sort;
                fill(col, u, fuel);
                heatingEl(u, col);
            }
            // Runs for a column without a unit too, which then gets a text made of a zero amount
            // and empty names.
            col.HeatFuelText = Amount(col.HeatAmount) + " " + col.SortName + " " + col.FuelName;
            col.HotWaterFuelText = Amount(col.HotWaterAmount) + " " + col.SortName + " " + col.FuelName;
            continue;
        }
        col.Label = TextWith(texts, 19861, "Enhet 3 till %1", {std::to_string(units)});
        // Sums heating and hot-water amounts per fuel, because the column's total amounts may mix
        // measures and cannot be shown as one number.
        std::vector<std::pair<Fuel, std::pair<float, float>>> fuels;  // first use order
        for (int i = 2; i < n; ++i) {
            const int u = columnUnits[i];
            const Fuel fuel = FuelOf(s, set.Unit(u)->FuelNr);
            // A fresh column per unit, since `fill` overwrites its fields and does not add to
            // them.
            SummaryColumn one;
            fill(one, u, fuel);
            heatingEl(u, one);
            col.HeatEnergy += one.HeatEnergy, col.HeatCost += one.HeatCost, col.HeatPower += one.HeatPower;
            col.HotWaterEnergy += one.HotWaterEnergy, col.HotWaterCost += one.HotWaterCost;
            col.HotWaterPower += one.HotWaterPower;
            col.HeatAmount += one.HeatAmount, col.HotWaterAmount += one.HotWaterAmount;
            // Matching is by fuel number: two units burning 12 and 3 of the same fuel end up as
            // one entry of 15.
            auto it = std::find_if(fuels.begin(), fuels.end(), [&](const auto& e) { return e.first.nr == fuel.nr; });
            if (it == fuels.end()) {
                if (fuels.size() >= 25) continue;
                fuels.push_back({fuel, {0.0f, 0.0f}});
                // `push_back` may move the vector's storage, so the iterator is taken anew.
                it = fuels.end() - 1;
            }
            it->second.first += one.HeatAmount;
            it->second.second += one.HotWaterAmount;
        }
        // "Totalt 12 m³ Gas och 3.5 ton Pellets": the fuels joined by " och ".
        auto text = [&](bool heat) {
            std::string t;
            for (const auto& [fuel, sums] : fuels) {
                const float v = heat ? sums.first : sums.second;
                // A fuel used only for heating has a zero hot-water sum and is left out of that
                // text, and the other way round.
                if (v > 0) t += (t.empty() ? "" : TextOrDefault(texts, 19863, " och ")) + Amount(v) + " " + fuel.sort + " " + fuel.name;
            }
            return t.empty() ? std::string() : TextWith(texts, 19862, "Totalt %1", {t});
        };
        col.HeatFuelText = text(true);
        col.HotWaterFuelText = text(false);
    }
    // Has to come last: it adds up the three finished columns.
    AllUnitsColumn(out, texts);
    return out;
}

// Takes the sources from the project's last results. `plants` may be null; the fuel names and
// energies are then missing.
ShortSummary CollectShortSummary(const KD7module& p, const PrimEnergyData* plants, const Texts& texts) {
    // No regulation option gives the property share yet: all extra electricity is business electricity.
    return CollectShortSummary(
        {p.results.YearResultSet, p.run.SupplyRun.EnergySupply, plants, p.building.Bv_Totalyta, 0.0f}, texts);
}

std::vector<SummaryCell> ShortSummaryCells(const ShortSummary& s, const TextTable& texts,
                                           const std::string& projectFile, const std::string& unitText) {
    std::vector<SummaryCell> c;
    // Text and numbers are stored as different types in the cell's value, which is how the writers
    // later tell them apart.
    auto text = [&](int r, int col, std::string t, bool bold = false) { c.push_back({r, col, std::move(t), bold}); };
    auto num = [&](int r, int col, double v) { c.push_back({r, col, v, false}); };
    // A label in the language, or as built in where the language has none.
    auto L = [&](int n, const char* builtIn) {
        // A text that is only its own number in angle brackets, such as `<19830>`, counts as
        // missing, just like an empty one.
        std::string t = texts.Strings(n);
        return t.empty() || t == "<" + std::to_string(n) + ">" ? std::string(builtIn) : t;
    };
    const ShortSummaryFigures& f = s.figures;
    text(1, 1, texts.Strings(2913) + (projectFile.empty() ? texts.Strings(2893) : projectFile));
    text(2, 1, texts.Strings(2875) + " [" + unitText + "]");
    text(3, 1, L(19830, "Resultat från KD7"), true);
    text(4, 1, L(19831, "VÄRMEENERGIBEHOV")), text(4, 2, L(19832, " kWh / År")), text(4, 3, L(19833, " kkr / År")), text(4, 4, " kW");
    text(5, 1, L(19834, "Radiatorssystem")), num(5, 2, f.RadiatorHeat);
    text(6, 1, L(19835, "Ventilation")), num(6, 2, f.CoilHeat);
    text(7, 1, L(19836, "Tappvarmvatten")), num(7, 2, f.HotWaterHeat);
    text(8, 1, L(19837, "VÄRMEENERGIBEHOV TOTALT")), num(8, 2, f.TotalHeatNeed);
    // Two blocks of the same shape: heating and ventilation with its header in row 9, hot water
    // with its header in row 15.
    for (int base : {9, 15}) {
        text(base, 1, base == 9 ? L(19838, "Köpt energi till uppvärmning och ventilation") : L(19839, "Köpt energi till VV"));
        text(base, 2, L(19840, "Energi [kWh]")), text(base, 3, L(19841, "Pris [kkr]")), text(base, 4, L(19842, "Effekt [kW]"));
        text(base, 6, L(19843, "Verkligt köpt bränsle"));
        for (int col = 1; col <= 4; ++col) {
            // Rows keep their places: with one unit only rows 10 and 13 of the first block are
            // written, and the sum over all units stays in row 13.
            if (!(col <= s.UnitNr || col == 4)) continue;
            const SummaryColumn& x = s.columns[col - 1];
            const int r = base + col;
            const bool heat = base == 9;
            text(r, 1, x.Label);
            num(r, 2, heat ? x.HeatEnergy : x.HotWaterEnergy);
            num(r, 3, heat ? x.HeatCost : x.HotWaterCost);
            num(r, 4, heat ? x.HeatPower : x.HotWaterPower);
            text(r, 6, heat ? x.HeatFuelText : x.HotWaterFuelText);
        }
    }
    text(21, 1, L(19844, "Producerad energi med sol"));
    text(22, 1, L(19845, "Uppvärmning och ventilation")), num(22, 2, f.SolarHeatRadVent);
    text(23, 1, L(19836, "Tappvarmvatten")), num(23, 2, f.SolarHeatHotWater);
    text(24, 1, L(19846, "PRODUCERAD ENERGI MED SOL TOTALT")), num(24, 2, f.SolarHeatTotal);
    text(26, 1, L(19847, "Köpt Fjärrkyla")), num(26, 2, f.DistrictCooling);
    text(28, 1, L(19848, "Elenergi"));
    const std::pair<std::string, float> el[] = {{L(19849, "Kylmaskiner (vätskekrets)"), f.CoolingLiquidEl},
                                                {L(19850, "Kylmaskiner (luft)"), f.CoolingAirEl},
                                                {L(19851, "Belysning och apparater"), f.LightingApplianceEl},
                                                {L(19852, "Fläktar"), f.FanEl},
                                                {L(19853, "Extra elförbrukare fastighetsel"), f.ExtraPropertyEl},
                                                {L(19854, "Extra elförbrukare verksamhetsel"), f.ExtraBusinessEl},
                                                {L(19855, "TOTALT"), f.ElTotal},
                                                {L(19856, "FASTIGHETSEL TOTALT"), f.PropertyElTotal},
                                                {L(19857, "VERKSAMHETSEL TOTALT"), f.BusinessElTotal}};
    // The entries fill rows 29 to 37 in list order. The count and the header in row 38 must follow
    // if the list changes.
    for (int i = 0; i < 9; ++i) text(29 + i, 1, el[i].first), num(29 + i, 2, el[i].second);
    text(38, 2, L(19840, "Energi [kWh]")), text(38, 3, L(19841, "Pris [kkr]")), text(38, 4, L(19842, "Effekt [kW]")), text(38, 5, L(19858, "Sol [kWh]"));
    text(39, 1, L(19859, "UPPVÄRMNINGSEL")), num(39, 2, f.HeatingElAmount), num(39, 3, f.HeatingElCost);
    num(39, 4, f.HeatingElPower);
    return c;
}

void WriteShortSummaryWorkbook(const std::filesystem::path& file, const std::vector<SummaryCell>& cells,
                               const std::string& sheetName) {
    XlsxWorkbook book;
    // An empty name leaves the workbook's own sheet name in place.
    if (!sheetName.empty()) book.SheetName(sheetName);
    book.ColumnWidth(1, 30);
    for (int col = 2; col <= 4; ++col) book.ColumnWidth(col, 10);
    for (const SummaryCell& c : cells) {
        using S = XlsxWorkbook::Style;
        if (const auto* t = std::get_if<std::string>(&c.value)) {
            book.Text(c.row, c.column, *t, c.bold ? S::Bold : S::Plain);
            continue;
        }
        // Rows 5..30: whole numbers, column D two decimals; below, the general format.
        const bool formatted = c.row >= 5 && c.row <= 30 && c.column >= 2 && c.column <= 12;
        // Column 4 in these rows holds the power. The same row and column test stands in `Shown`,
        // and the two must agree for a copy to look like the sheet. The electricity list crosses
        // the limit: rows 29 and 30 are whole numbers, row 31 onwards is general.
        const S style = !formatted ? S::Plain : c.column == 4 ? S::TwoDecimals : S::Integer;
        book.Number(c.row, c.column, std::get<double>(c.value), style);
    }
    book.Save(file);
}

namespace {

// The cell as the sheet shows it: "0", "0.00" in column D of rows 5..30, else general.
std::string Shown(const SummaryCell& c) {
    if (const auto* t = std::get_if<std::string>(&c.value)) return *t;
    const double v = std::get<double>(c.value);
    const bool formatted = c.row >= 5 && c.row <= 30 && c.column >= 2 && c.column <= 12;
    if (!formatted) return FormatExcelNumber(v, 3);
    return FormatDecimals(c.column == 4 ? 2 : 0, v);
}

std::map<std::pair<int, int>, const SummaryCell*> Block(const std::vector<SummaryCell>& cells) {
    // Points into `cells`, so the map may be used only while that vector lives unchanged. Of two
    // cells at the same place the later one wins.
    std::map<std::pair<int, int>, const SummaryCell*> m;
    for (const SummaryCell& c : cells)
        if (c.row <= 27 && c.column <= 2) m[{c.row, c.column}] = &c;
    return m;
}

std::string Html(const std::string& s) {
    std::string o;
    // One pass over the characters, so the ampersand of an inserted `&lt;` is not escaped again.
    // Quotes stay as they are, since the result is put between tags and not into an attribute.
    for (char ch : s) {
        if (ch == '<') o += "&lt;";
        else if (ch == '>') o += "&gt;";
        else if (ch == '&') o += "&amp;";
        else o += ch;
    }
    return o;
}

}  // namespace

std::string ShortSummaryClipboardText(const std::vector<SummaryCell>& cells) {
    const auto m = Block(cells);
    std::string out;
    // Goes through every row, also those without cells, so that a pasted copy keeps the sheet's
    // row spacing. It ends before the electricity part, which begins in row 28.
    for (int r = 1; r <= 27; ++r) {
        for (int col = 1; col <= 2; ++col) {
            auto it = m.find({r, col});
            if (it != m.end()) out += Shown(*it->second);
            // The tab is written even when the first cell is missing, which keeps the value in the
            // second column.
            if (col == 1) out += '\t';
        }
        out += "\r\n";
    }
    return out;
}

std::string ShortSummaryClipboardHtml(const std::vector<SummaryCell>& cells) {
    const auto m = Block(cells);
    std::string out = "<table>";
    for (int r = 1; r <= 27; ++r) {
        out += "<tr>";
        for (int col = 1; col <= 2; ++col) {
            auto it = m.find({r, col});
            // Escaped before the tags are added, so that only the cell's own characters are
            // changed.
            const std::string t = it != m.end() ? Html(Shown(*it->second)) : std::string();
            const bool bold = it != m.end() && it->second->bold;
            out += bold ? "<td><b>" + t + "</b></td>" : "<td>" + t + "</td>";
        }
        out += "</tr>";
    }
    return out + "</table>";
}

}  // namespace kd7
