/*
 * Builds the month or year energy table as rows of formatted cells, and turns a finished table
 * into sheet cells. MonthTableFormatOf gathers units, prices and words from the settings;
 * MonthTableValues creates all rows and lets a Builder fill balance rows, heat production and
 * totals from the stored results. Values are converted to the shown unit and formatted only when a
 * cell is written, so totals are computed from stored values and not from rounded texts.
 * MonthTableSheet works the other way and reads the numbers back from the cell texts.
 */
#include "output/MonthTable.h"

#include "base/NumberFormats.h"
#include "base/Texts.h"
#include "platform/Numerics.h"
#include "settings/language/Language.h"
#include "settings/ProgramSettings.h"

#include <algorithm>

namespace kd7 {

namespace {

// Indexed by row number, not by display position. Rows 16 to 23 are blank here because the
// heat-production block writes their headings.
constexpr const char* kHeadings[38] = {
    "Radiator",  "Värmebatt", "Tappvarmv", "Totalt",      "Återvinning", "Kylmaskin vattenkrets, el", "Kylmaskin, el", "Belysning",
    "Maskiner",  "Fläktar",   "Extra",     "Totalt",      "Vattenkrets", "Kylbatt",     "Totalt",      "Återvinning",
    "", "", "", "", "", "", "", "",
    "Total El", "Total Värme", "Total Kyla", "", "", "", "", "", "", "", "", "", "Person", "Solinstrålning"};

constexpr const char* kUses[4] = {"Radiatorer", "Ventilation", "Tappvarmvatten", "Totalt"};

// The language texts of the headings and uses. The two chillers' rows carry
// the names their result items have, so that each quantity has one name.
constexpr std::pair<const char*, int> kWordTexts[] = {
    {"Radiator", 17040},   {"Värmebatt", 17041},   {"Tappvarmv", 17042},   {"Totalt", 17043},
    {"Återvinning", 17044}, {"Kylmaskin vattenkrets, el", 1519}, {"Kylmaskin, el", 1511}, {"Belysning", 17046},   {"Maskiner", 17047},
    {"Fläktar", 17048},    {"Extra", 17049},       {"Vattenkrets", 17050}, {"Kylbatt", 17051},
    {"Total El", 17052},   {"Total Värme", 17053}, {"Total Kyla", 17054},  {"Person", 17055},
    {"Solinstrålning", 17056}, {"Radiatorer", 17057}, {"Ventilation", 17058}, {"Tappvarmvatten", 17059},
    {"Enhet1", 17060},     {"Enhet2", 17061},      {"Maj", 17062},         {"Okt", 17063},
    {"Kyla utanför Total El", 15347}, {"Total Dag", 17064},  {"Total Natt", 17065},  {"Total Vardag", 17066}, {"Vardag Dag", 17067},
    {"Vardag Natt", 17068}, {"Total Helg", 17069}, {"Helg Dag", 17070},    {"Helg Natt", 17071}};
// Runs parallel to kUses: position i names the use in kUses and selects it in the store through
// kUseOf. Reordering one requires reordering the other.
constexpr int kUseOf[4] = {1, 2, 3, 0};  // radiators, ventilation, hot water, all uses

enum class Group { None, Heat, Electricity, Cooling };

Group GroupOf(int row) {
    if (row >= 0 && row <= 4) return Group::Heat;
    if (row >= 5 && row <= 11) return Group::Electricity;
    if ((row >= 12 && row <= 15) || row == 36 || row == 37) return Group::Cooling;
    return Group::None;
}

// Holds references only, so sources, store, options, format and grid must outlive it. All rows
// must exist and the day part be set before its methods run.
struct Builder {
    const MonthTableSources& src;
    const MonthValueToShow_Class& store;
    const MonthTableOptions& o;
    const MonthTableFormat& f;
    MonthTableGrid& g;

    bool yearTable() const { return o.choices.TableType == 1; }
    // The factor applies to the shown column, 0 to 12; otherwise it is 1 and leaves the value
    // unchanged.
    float share(int c) const { return o.choices.Periody == 1 ? o.operatingShare[static_cast<std::size_t>(c)] : 1.0f; }

    // The value of a balance row or a stored row in a column, Wh/m².
    float raw(int row, int c) const {
        // In the month table column 0 is the year and 1..12 are the months, both for the chosen
        // day part.
        if (!yearTable()) return c == 0 ? store.EValTotal(row, g.dayPart) : store.EVal1(row, c, g.dayPart);
        // The year table: the year by day part under "Total", "Total Dag"
        // and "Total Natt"; the day types are not kept apart by the store.
        return c <= 2 ? store.EValTotal(row, c) : 0.0f;
    }
    // In the year table only columns 0 to 2 have values; callers write "-" in the others.
    bool cellShown(int c) const { return !yearTable() || c <= 2; }
    std::string word(const std::string& builtIn) const {
        const auto it = f.words.find(builtIn);
        return it == f.words.end() ? builtIn : it->second;
    }
    // A unit's (or the totals') row of one use.
    std::string use(const std::string& unit, int i) const { return unit + " " + word(kUses[i]); }

    // The unit and price factor of a row.
    std::pair<double, double> scale(int row) const {
        // In cost display the unit is fixed to kWh per m² whatever unit is chosen, since the price
        // multiplies that amount. An energy of 10 kWh/m² at a price of 2 shows as 20.
        if (!f.energyCost) return {double(f.units.StaplesPropESort), 1.0};
        const Group grp = GroupOf(row);
        const double price = grp == Group::Heat          ? f.priceHeat
                             : grp == Group::Electricity ? f.priceElectricity
                             : grp == Group::Cooling     ? f.priceCooling
                                                         : f.priceHeat;  // the heat-production totals
        return {1.0, price};  // kWh per m²
    }
    // A row's value in the shown unit, cost factor and share included.
    double shown(int row, int c) const {
        const auto [unit, factor] = scale(row);
        return double(EnergyInUnit(f.units, raw(row, c), unit)) * factor * share(c);
    }
    std::string text(double v) const { return FormatDecimals(f.decimals, v, 0, 40, f.decimalSign); }

    // Finds a row by its number, as display order differs from numbering. An unknown number yields
    // the first row, so pass only numbers that are in the grid.
    MonthTableRow& row(int n) {
        for (MonthTableRow& r : g.rows)
            if (r.number == n) return r;
        return g.rows.front();
    }

    void balanceRow(int k) {
        MonthTableRow& r = row(k);
        for (int c = 0; c <= 12; ++c) {
            if (!cellShown(c)) {
                r.cells[c] = "-";
                continue;
            }
            double v = shown(k, c);
            // With stored rows 11, 5 and 6 at 100, 10 and 15, rows 5 and 6 show 0 and row 11 shows
            // 75, so the visible rows still add up to their total.
            if (!o.isEl[2]) {
                // Cooling-machine electricity is counted apart from the electricity.
                if (k == 5 || k == 6) v = 0;
                if (k == 11) v = shown(11, c) - shown(5, c) - shown(6, c);
            }
            r.cells[c] = text(v);
        }
    }

    void totalRows() {
        for (int c = 0; c <= 12; ++c) {
            if (!cellShown(c)) {
                for (int k : {24, 25, 26}) row(k).cells[c] = "-";
                continue;
            }
            // The switches decide which rows enter the electricity total. With electricity at 100,
            // cooling machines at 10 and 15, and isEl[1] alone set, the total starts at 100 - 25 =
            // 75.
            double el = 0, heat = 0, cool = 0;
            if (o.isEl[0]) el += shown(3, c);
            if (o.isEl[1]) el += shown(11, c);
            if (!o.isEl[2]) el -= shown(5, c) + shown(6, c);
            (o.isEl[3] ? el : heat) += shown(19, c);
            (o.isEl[4] ? el : heat) += shown(23, c);
            // Cooling is totalled only when the machines' electricity is left out; otherwise it
            // would be counted twice, as cooling and as electricity.
            if (!o.isEl[2]) cool = shown(14, c);
            // Rows 19 and 23 were priced by scale() with the heat price, whichever total they went
            // into.
            row(24).cells[c] = text(el);
            row(25).cells[c] = text(heat);
            row(26).cells[c] = text(cool);
        }
    }

    // Keeps the parts of the electricity total as stored energies, without unit, price or
    // operating share. Entries whose switch is off are not written.
    void detailRows() {
        // The year table sets the day part to the whole day here, while the columns still run over
        // the year and the months.
        const int dp = yearTable() ? 0 : g.dayPart;
        auto year = [&](int row) { return store.EValTotal(row, dp); };
        auto month = [&](int row, int m) { return store.EVal1(row, m, dp); };
        for (int c = 0; c <= 12; ++c) {
            auto v = [&](int row) { return c == 0 ? year(row) : month(row, c); };
            if (o.isEl[0]) g.detail[0][c] = c == 0 ? src.year.TotalHeat()->Ene(dp) : v(3);
            if (o.isEl[1]) g.detail[1][c] = c == 0 ? src.year.ElTotal()->Ene(dp) : v(11);
            // Negative because this part is subtracted from the electricity total when the
            // machines are counted apart.
            if (!o.isEl[2])
                g.detail[2][c] = c == 0 ? -src.year.CoolMachWaterEl()->Ene(dp) - src.year.CoolMachEl()->Ene(dp)
                                        : -v(5) - v(6);
            if (o.isEl[3]) g.detail[3][c] = v(19);
            if (o.isEl[4]) g.detail[4][c] = v(23);
        }
    }

    // The unit cells of the heat-production block follow the unit of its values.
    std::string unitCell() const {
        // Codes 0 to 3 are per m² and 4 to 7 repeat the same prefixes as whole amounts: 1 gives
        // "kWh/m²" and 5 gives "kWh".
        const std::string per = f.units.StaplesPropESort <= 3 ? "/m²" : "";
        if (g.kind == 4) return f.currency + per;
        static constexpr const char* prefixes[4] = {"Wh", "kWh", "MWh", "GWh"};
        const int code = f.units.StaplesPropESort;
        // Keeps the remainder below within the four prefixes; a negative code would index before
        // the array.
        if (code < 0 || code > 7) return "???";
        return std::string(prefixes[code % 4]) + per;
    }

    void supplyCells(int rowNumber, const std::string& heading, int unit, int use) {
        MonthTableRow& r = row(rowNumber);
        r.visible = true;
        r.heading = heading;
        for (int c = 0; c <= 12; ++c) {
            if (!cellShown(c)) {
                r.cells[c] = "-";
                continue;
            }
            // The columns mean different things: months at a fixed day part in the month table,
            // day parts of the whole year in the year table.
            const int month = yearTable() ? 0 : c;
            const int dp = yearTable() ? c : g.dayPart;
            const float v = MonthValueToShow_Class::EVal_Spec(src, unit, use, g.kind, month, dp, o.unitChoice);
            // No price factor is applied here; the kind passed to EVal_Spec selects which quantity
            // is returned.
            r.cells[c] = text(double(EnergyInUnit(f.units, v)) * share(c));
        }
    }

    // The heat production as the window shows it: one unit by use, or the
    // totals of the chosen units, and the sums over all units.
    void supplyBlock(const std::vector<std::string>& names, int kind) {
        // Set first, because supplyCells and unitCell both read it.
        g.kind = kind;
        const int N = src.supply.UnitCount();
        // A unit without a name gets an empty one instead of an access past the list.
        auto name = [&](int u) { return u >= 1 && u <= int(names.size()) ? names[u - 1] : std::string(); };
        // All eight rows are hidden first, and supplyCells shows those it fills. With no units the
        // block stays hidden.
        for (int k = 16; k <= 23; ++k) row(k).visible = false;
        if (N == 1) {
            for (int i = 0; i < 4; ++i) supplyCells(16 + i, use(name(1), i), 1, kUseOf[i]);
        } else if (N > 1) {
            // Unit 0 stands for all units together, in rows 20 to 23.
            for (int i = 0; i < 4; ++i) supplyCells(20 + i, i == 3 ? word("Totalt") : use(word("Totalt"), i), 0, kUseOf[i]);
            if (o.unitCheck[0]) {
                int k = 0;
                // Chosen units are packed without gaps: units 1 and 3 of three take rows 16 and
                // 17. The limit on k keeps at most four, so they never run into the totals at row
                // 20.
                for (int u = 1; u <= std::min(N, 8) && k < std::min(N, 4); ++u)
                    if (o.unitCheck[static_cast<std::size_t>(u)]) supplyCells(16 + k++, use(name(u), 3), u, 0);
            } else {
                // Without unitCheck[0], only the first chosen unit is shown, split by use over
                // rows 16 to 19.
                for (int u = 1; u <= std::min(N, 8); ++u)
                    if (o.unitCheck[static_cast<std::size_t>(u)]) {
                        for (int i = 0; i < 4; ++i) supplyCells(16 + i, use(name(u), i), u, kUseOf[i]);
                        break;
                    }
            }
        }
        // Must follow the filling of the rows, since only visible rows get a unit.
        const std::string unit = unitCell();
        for (int k = 16; k <= 23; ++k) row(k).cells[13] = row(k).visible ? unit : "";
    }

    // The printout's block: the produced heat of units 1 and 2 as the store
    // holds it; with more units the window's totals.
    void printableSupplyBlock(const std::vector<std::string>& names) {
        const int N = src.supply.UnitCount();
        auto name = [&](int u) { return u >= 1 && u <= int(names.size()) ? names[u - 1] : std::string(); };
        // Reads rows 16 to 23 from the store through raw(), so neither the unit choice nor the
        // heat type affects the printed values.
        auto stored = [&](int k, const std::string& heading) {
            MonthTableRow& r = row(k);
            r.visible = true;
            r.heading = heading;
            for (int c = 0; c <= 12; ++c)
                r.cells[c] = cellShown(c) ? text(double(EnergyInUnit(f.units, raw(k, c))) * share(c)) : "-";
        };
        for (int k = 16; k <= 23; ++k) row(k).visible = false;
        if (N == 1) {
            for (int i = 0; i < 4; ++i) stored(16 + i, use(name(1), i));
        } else if (N == 2) {
            for (int i = 0; i < 4; ++i) stored(16 + i, i == 3 ? use(name(1), 3) : use(word("Enhet1"), i));
            for (int i = 0; i < 4; ++i) stored(20 + i, use(word("Enhet2"), i));
        } else if (N > 2) {
            // Works on a copy with every unit chosen, so the caller's options stay as they are.
            // The second Builder shares g, so its rows land in the same grid; with three units
            // their totals fill rows 16 to 18.
            MonthTableOptions all = o;
            all.unitCheck.fill(true);
            all.unitChoice = 1;
            Builder b{src, store, all, f, g};
            b.supplyBlock(names, 2);
        }
        // Also removes the unit texts that supplyBlock wrote, so the printout has none in these
        // rows.
        for (int k = 16; k <= 23; ++k) row(k).cells[13].clear();
    }
};

}  // namespace

MonthTableFormat MonthTableFormatOf(const ProgramSettings& s, float floorArea) {
    MonthTableFormat f;
    f.units.StaplesPropESort = s.StaplesPropESort;
    f.units.StaplesPropPSort = s.StaplesPropPSort;
    f.units.Bv_Totalyta = floorArea;
    // An empty language text leaves the default word in place; the same holds for the words and
    // the currency below.
    const std::string year = s.Language().Strings(736);
    if (!year.empty()) f.units.Ps_YearWord = year;
    // A negative setting becomes no decimals.
    f.decimals = std::max<int>(0, s.ResDecimals);
    f.decimalSign = s.DecimalSign.empty() ? '.' : s.DecimalSign[0];
    f.energyCost = s.UseEnergyCost != 0;
    f.priceHeat = s.EnergyCostHeat;
    f.priceElectricity = s.EnergyCostElectr;
    f.priceCooling = s.EnergyCostCool;
    if (!s.EnergyCostSort.empty()) f.currency = s.EnergyCostSort;
    auto word = [&](int n, std::string& into) {
        std::string t = s.Language().Strings(n);
        if (!t.empty()) into = t;
    };
    word(2871, f.energyWord);
    word(2875, f.powerWord);
    word(7027, f.energyCostWord);
    word(7025, f.powerCostWord);
    for (const auto& [builtIn, n] : kWordTexts) {
        std::string t = s.Language().Strings(n);
        // Texts that are empty or begin with '<' are not stored, so Builder::word falls back to
        // the built-in word.
        if (!t.empty() && t.front() != '<') f.words[builtIn] = std::move(t);
    }
    return f;
}

// The pointer refers into rows and becomes invalid if rows are added or removed; null means no row
// has that number.
const MonthTableRow* MonthTableGrid::Row(int number) const {
    for (const MonthTableRow& r : rows)
        if (r.number == number) return &r;
    return nullptr;
}

// A value counts as set only when it equals 1 exactly. With a split week, (1, 1) gives {false,
// true}, (1, 0) and (0, 1) give {true, false}, and (0, 0) gives {true, true}. Without a split c1
// is ignored.
CoolingSwitch CoolingMachineSwitch(bool weekSplit, float c0, float c1) {
    if (weekSplit) {
        if (c0 == 1 && c1 == 1) return {false, true};
        if ((c0 == 1) != (c1 == 1)) return {true, false};
        return {true, true};
    }
    return {c0 != 1, true};
}

MonthTableGrid MonthTableValues(const MonthTableSources& src, const MonthValueToShow_Class& store,
                                const std::vector<std::string>& unitNames, const MonthTableOptions& o,
                                const MonthTableFormat& f, bool printable) {
    MonthTableGrid g;
    // All rows are created before anything is filled, because the Builder looks rows up by number
    // and holds references to them while writing.
    for (int n : kMonthTableRowOrder) {
        MonthTableRow r;
        r.number = n;
        g.rows.push_back(std::move(r));
    }
    // The year table spreads the day parts over its columns, so the chosen day part applies only
    // to the month table.
    g.dayPart = o.choices.TableType == 1 ? 0 : std::clamp<int>(o.choices.DayPart, 0, 2);
    Builder b{src, store, o, f, g};
    for (MonthTableRow& r : g.rows) r.heading = b.word(kHeadings[r.number]);
    // With the cooling machines counted as electricity, their cooling is in
    // "Total El": the row then holds only the cooling outside it (none), and
    // says so rather than "Total Kyla" under a cooling total of its own.
    if (o.isEl[2]) b.row(26).heading = b.word("Kyla utanför Total El");
    b.detailRows();

    // The heading names the quantity and the unit the cells are in: in cost
    // display they are costs per m², whatever the also-in-tables switch.
    const bool energy = o.choices.Types == 0;
    if (f.energyCost)
        g.heading = (energy ? f.energyCostWord : f.powerCostWord) + " [" + f.currency + "/m²]";
    else
        g.heading = (energy ? f.energyWord : f.powerWord) + " [" +
                    (energy ? EnergyUnitText(f.units) : PowerUnitText(f.units)) + "]";
    DetailedData_Class heads;
    heads.TableType = o.choices.TableType == 1 ? 1 : 0;
    for (int c = 0; c <= 12; ++c) {
        g.columnHeads[static_cast<std::size_t>(c)] = b.word(heads.HeaderCaption(c));
        // The year table shows nine columns, of which 3 to 8 hold "-".
        g.columnShown[static_cast<std::size_t>(c)] = heads.TableType == 0 || c <= 8;
    }

    for (int k = 0; k <= 15; ++k) b.balanceRow(k);
    b.balanceRow(36);
    b.balanceRow(37);
    if (printable) {
        b.printableSupplyBlock(unitNames);
    } else {
        // Only the window follows the heat type; values other than 1 and 2 give kind 2, the one
        // the printout also uses for more than two units.
        const int kind = o.heatType == 1 ? 3 : o.heatType == 2 ? 4 : 2;
        b.supplyBlock(unitNames, kind);
    }
    b.totalRows();
    return g;
}

// The cells carry the chosen decimal sign, so "12,5" is turned into "12.5" before it is read.
double MonthCellNumber(const std::string& text) {
    std::string t = text;
    std::replace(t.begin(), t.end(), ',', '.');
    return Val(t);
}

// Column 1 holds the block titles, 2 the row headings, 3 to 15 the values and 16 the
// heat-production unit. Empty texts produce no cell.
std::vector<SheetCell> MonthTableSheet(const MonthTableGrid& g, const std::string& heatTypeCaption, const Texts& texts) {
    std::vector<SheetCell> cells;
    auto textCell = [&](int r, int c, const std::string& t) {
        if (!t.empty()) cells.push_back({r, c, t});
    };
    // B1 names what the row headings stand for.
    textCell(1, 2, g.heading);
    for (int c = 0; c <= 12; ++c)
        if (g.columnShown[static_cast<std::size_t>(c)]) textCell(1, 3 + c, g.columnHeads[static_cast<std::size_t>(c)]);
    struct Title {
        int sheetRow;
        int number;
        const char* text;
    };
    // The sheet rows are fixed and match the order of the grid's rows from sheet row 2 on; a
    // change in that order must be followed here.
    const Title titles[] = {{2, 2888, "V Ä R M E"},
                            {7, 2887, "E L"},
                            {14, 2886, "K Y L A"},
                            {18, 19882, "F R I"},
                            {20, 19883, "V Ä R M E P R O D ."}};
    for (const Title& t : titles) textCell(t.sheetRow, 1, TextOrDefault(texts, t.number, t.text));
    textCell(20, 17, heatTypeCaption);
    int sheetRow = 2;
    for (const MonthTableRow& r : g.rows) {
        // The position advances for hidden rows too, so those below stay beside their titles.
        const int at = sheetRow++;
        const bool supply = r.number >= 16 && r.number <= 23;
        if (supply && !r.visible) continue;
        textCell(at, 2, r.heading);
        for (int c = 0; c <= 12; ++c) cells.push_back({at, 3 + c, MonthCellNumber(r.cells[static_cast<std::size_t>(c)])});
        if (supply) textCell(at, 16, r.cells[13]);
    }
    return cells;
}

}  // namespace kd7
