// The month table's grid, its workbook cells and its printed columns, over
// a small result set whose values are easy to sum by hand.
#include "output/MonthTable.h"
#include "printouts/MonthTablePage.h"

#include <gtest/gtest.h>

#include <memory>

using namespace kd7;

namespace {

// Energy of unit u, use (part) and kind: 100·u + 10·part + kind kWh for the
// year, a twelfth of it each month.
struct FakeSupply : SupplyEnergySource {
    int units = 2;
    float Energy(int, int part, int kind, int unit) const override { return 100.0f * unit + 10.0f * part + kind; }
    float EnergyMonthCal(int p, int part, int kind, int unit, int) const override {
        return Energy(p, part, kind, unit) / 12;
    }
    float EnergyMonth(int p, int part, int kind, int unit, int) const override {
        return Energy(p, part, kind, unit) / 12;
    }
    int UnitCount() const override { return units; }
};

// Year values in Wh/m² (whole day); the day part holds two thirds, the
// night one third; every month a twelfth.
constexpr float kYear[38] = {12000, 6000, 2400, 20400, 1200, 1200, 2400, 3600, 4800, 6000, 1200, 19200, 3600,
                             2400,  6000, 1200, 0,     0,    0,    0,    0,    0,    0,    0,    0,    0,
                             0,     0,    0,    0,     0,    0,    0,    0,    0,    0,    7200, 9600};

struct Table {
    ResultatClass year;
    std::unique_ptr<MonthResultTable> months = std::make_unique<MonthResultTable>();
    FakeSupply supply;
    MonthTableOptions options;
    MonthTableFormat format;
    std::vector<std::string> names{"Panna", "Värmepump", "Sol", "Pellets", "Olja"};

    Table() {
        for (int k = 0; k <= 37; ++k) {
            const FysikalClass* q = MonthRowItem(year, k);
            if (!q) continue;
            auto set = [&](ResultatClass& s, float v) {
                FysikalClass* item = const_cast<FysikalClass*>(MonthRowItem(s, k));
                item->Ene(0, v);
                item->Ene(1, v * 2 / 3);
                item->Ene(2, v / 3);
            };
            set(year, kYear[k]);
            for (int m = 1; m <= 12; ++m) set((*months)(1, m), kYear[k] / 12);
        }
        format.decimals = 3;
        format.decimalSign = ',';
        format.units.StaplesPropESort = 1;  // kWh/m²
        format.units.Bv_Totalyta = 500;
    }
    MonthTableGrid Grid(bool printable = false) {
        MonthValueToShow_Class store;
        const MonthTableSources src{year, *months, supply, 500, false};
        store.start(src);
        return MonthTableValues(src, store, names, options, format, printable);
    }
};

double Cell(const MonthTableGrid& g, int row, int column) {
    const MonthTableRow* r = g.Row(row);
    EXPECT_NE(r, nullptr) << row;
    return r ? MonthCellNumber(r->cells[static_cast<std::size_t>(column)]) : -1e9;
}

// kWh/m² of a balance row: the year, or a month.
double Hand(int row, int column) { return kYear[row] / 1000.0 / (column == 0 ? 1 : 12); }

// kWh/m² of unit u (0 all two), use 0, kind 2 over the 500 m² floor.
double SupplyHand(int unit, int use, int kind, int column) {
    const double kwh = unit == 0 ? 100.0 * 1 + 10 * use + kind + 100.0 * 2 + 10 * use + kind
                                 : 100.0 * unit + 10 * use + kind;
    return kwh / 500 * 1000 / 1000 / (column == 0 ? 1 : 12);
}

}  // namespace

TEST(MonthTable, CoolingMachinesOutsideTheElectricity) {
    Table t;
    t.options.isEl = {false, true, false, false, false};
    const MonthTableGrid g = t.Grid();
    for (int c : {0, 1, 7, 12}) {
        SCOPED_TRACE(c);
        EXPECT_EQ(Cell(g, 5, c), 0);
        EXPECT_EQ(Cell(g, 6, c), 0);
        EXPECT_NEAR(Cell(g, 11, c), Hand(11, c) - Hand(5, c) - Hand(6, c), 0.0011);
        EXPECT_NEAR(Cell(g, 26, c), Hand(14, c), 0.0011);
        EXPECT_NEAR(Cell(g, 24, c), Hand(11, c) - Hand(5, c) - Hand(6, c), 0.0011);
        // Stored rows 19 and 23: produced heat of unit 1, and kind 1 of unit 2.
        EXPECT_NEAR(Cell(g, 25, c), SupplyHand(1, 0, 2, c) + SupplyHand(2, 0, 1, c), 0.0011);
    }
    // Row 24 is the sum of the detail quantities.
    for (int c = 0; c <= 12; ++c) {
        double sum = 0;
        for (int q = 0; q <= 4; ++q) sum += g.detail[q][c];
        EXPECT_NEAR(sum / 1000, Cell(g, 24, c), 0.0011) << c;
    }
    // Checked: the machines show their own electricity, cooling no total of its own.
    t.options.isEl[2] = true;
    const MonthTableGrid on = t.Grid();
    EXPECT_NEAR(Cell(on, 5, 0), 1.2, 1e-9);
    EXPECT_NEAR(Cell(on, 11, 0), 19.2, 1e-9);
    EXPECT_EQ(Cell(on, 26, 0), 0);
    // A zero under the cooling total is named for what it is, not "Total Kyla".
    EXPECT_EQ(g.Row(26)->heading, "Total Kyla");
    EXPECT_EQ(on.Row(26)->heading, "Kyla utanför Total El");
}

TEST(MonthTable, NothingCountsAsElectricity) {
    Table t;
    t.options.isEl = {false, false, true, false, false};
    const MonthTableGrid g = t.Grid();
    for (int c = 0; c <= 12; ++c) {
        EXPECT_EQ(Cell(g, 24, c), 0) << c;
        EXPECT_NEAR(Cell(g, 25, c), SupplyHand(1, 0, 2, c) + SupplyHand(2, 0, 1, c), 0.0011) << c;
        EXPECT_EQ(Cell(g, 26, c), 0) << c;
    }
    // Every month adds up to the year.
    for (int row : {0, 1, 2, 3, 7, 11, 14, 36, 37}) {
        double sum = 0;
        for (int m = 1; m <= 12; ++m) sum += Cell(g, row, m);
        EXPECT_NEAR(sum, Cell(g, row, 0), 0.007) << row;
    }
}

TEST(MonthTable, HeatProductionRowsFollowTheUnits) {
    Table t;
    t.supply.units = 1;
    MonthTableGrid g = t.Grid();
    for (int k = 16; k <= 19; ++k) EXPECT_TRUE(g.Row(k)->visible) << k;
    for (int k = 20; k <= 23; ++k) EXPECT_FALSE(g.Row(k)->visible) << k;
    EXPECT_EQ(g.Row(16)->heading, "Panna Radiatorer");
    EXPECT_EQ(g.Row(19)->heading, "Panna Totalt");
    EXPECT_NEAR(Cell(g, 16, 0), SupplyHand(1, 1, 2, 0), 0.0011);
    EXPECT_EQ(g.Row(16)->cells[13], "kWh/m²");

    // Five units, all ticked, as totals: the first four in unit order.
    t.supply.units = 5;
    g = t.Grid();
    const char* heads[4] = {"Panna Totalt", "Värmepump Totalt", "Sol Totalt", "Pellets Totalt"};
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(g.Row(16 + k)->visible);
        EXPECT_EQ(g.Row(16 + k)->heading, heads[k]);
        EXPECT_NEAR(Cell(g, 16 + k, 0), SupplyHand(k + 1, 0, 2, 0), 0.0011);
    }
    EXPECT_EQ(g.Row(20)->heading, "Totalt Radiatorer");
    EXPECT_TRUE(g.Row(23)->visible);
    // Unit 2 unticked: units 1, 3, 4, 5.
    t.options.unitCheck[2] = false;
    g = t.Grid();
    EXPECT_EQ(g.Row(17)->heading, "Sol Totalt");
    EXPECT_EQ(g.Row(19)->heading, "Olja Totalt");
    // One unit by use: the first ticked unit; none ticked hides the rows.
    t.options.unitCheck = {false, false, false, true, false, false, false, false, false, false};
    g = t.Grid();
    EXPECT_EQ(g.Row(16)->heading, "Sol Radiatorer");
    t.options.unitCheck.fill(false);
    g = t.Grid();
    for (int k = 16; k <= 19; ++k) EXPECT_FALSE(g.Row(k)->visible) << k;
    EXPECT_TRUE(g.Row(20)->visible);
}

TEST(MonthTable, CostDisplayMultipliesByTheGroupsPrice) {
    Table t;
    t.format.energyCost = true;
    t.format.units.StaplesPropESort = 5;  // kWh for the whole building: cost display still per m²
    t.format.priceHeat = 2;
    t.format.priceElectricity = 3;
    t.format.priceCooling = 4;
    t.options.isEl = {false, true, false, false, false};
    const MonthTableGrid g = t.Grid();
    EXPECT_NEAR(Cell(g, 0, 0), 12.0 * 2, 1e-6);
    EXPECT_NEAR(Cell(g, 7, 0), 3.6 * 3, 1e-6);
    EXPECT_NEAR(Cell(g, 12, 1), 0.3 * 4, 1e-6);
    EXPECT_NEAR(Cell(g, 36, 0), 7.2 * 4, 1e-6);
    // The totals are the costs summed, not 0.
    EXPECT_NEAR(Cell(g, 24, 0), (19.2 - 1.2 - 2.4) * 3, 1e-4);
    EXPECT_NEAR(Cell(g, 26, 0), 6.0 * 4, 1e-4);
    // The heat production is not multiplied (kWh of the whole building here).
    EXPECT_NEAR(Cell(g, 20, 0), SupplyHand(0, 1, 2, 0) * 500, 0.002);
}

TEST(MonthTable, PartOfTheYearScalesEachColumnByItsShare) {
    Table t;
    t.options.choices.Periody = 1;
    t.options.operatingShare.fill(1);
    t.options.operatingShare[0] = 0.25f;
    t.options.operatingShare[1] = 0.5f;
    MonthTableGrid g = t.Grid();
    EXPECT_NEAR(Cell(g, 0, 0), 3.0, 1e-6);
    EXPECT_NEAR(Cell(g, 0, 1), 0.5, 1e-6);
    EXPECT_NEAR(Cell(g, 0, 2), 1.0, 1e-6);
    EXPECT_NEAR(Cell(g, 16, 1), SupplyHand(1, 0, 2, 1) * 0.5, 0.0011);
    // The whole year ignores the shares.
    t.options.choices.Periody = 0;
    g = t.Grid();
    EXPECT_NEAR(Cell(g, 0, 0), 12.0, 1e-6);
}

TEST(MonthTable, DayPartAndYearTable) {
    Table t;
    t.options.choices.DayPart = 1;
    MonthTableGrid g = t.Grid();
    EXPECT_NEAR(Cell(g, 0, 0), 8.0, 1e-6);
    EXPECT_EQ(g.columnHeads[1], "Jan");
    // The year table: the year by day part under the headings that say so.
    t.options.choices.TableType = 1;
    g = t.Grid();
    EXPECT_EQ(g.columnHeads[1], "Total Dag");
    EXPECT_EQ(g.columnHeads[2], "Total Natt");
    EXPECT_NEAR(Cell(g, 0, 0), 12.0, 1e-6);
    EXPECT_NEAR(Cell(g, 0, 1), 8.0, 1e-6);
    EXPECT_NEAR(Cell(g, 0, 2), 4.0, 1e-6);
    EXPECT_NEAR(Cell(g, 7, 2), 1.2, 1e-6);
    EXPECT_FALSE(g.columnShown[9]);
    EXPECT_TRUE(g.columnShown[8]);
}

TEST(MonthTable, PrintableHeatProduction) {
    Table t;
    t.supply.units = 2;
    MonthTableGrid g = t.Grid(true);
    const char* heads[8] = {"Enhet1 Radiatorer", "Enhet1 Ventilation", "Enhet1 Tappvarmvatten", "Panna Totalt",
                            "Enhet2 Radiatorer", "Enhet2 Ventilation", "Enhet2 Tappvarmvatten", "Enhet2 Totalt"};
    for (int k = 0; k < 8; ++k) {
        EXPECT_TRUE(g.Row(16 + k)->visible);
        EXPECT_EQ(g.Row(16 + k)->heading, heads[k]);
        EXPECT_EQ(g.Row(16 + k)->cells[13], "");
    }
    // Produced heat whatever the window's kind.
    t.options.heatType = 2;
    g = t.Grid(true);
    EXPECT_NEAR(Cell(g, 16, 0), SupplyHand(1, 1, 2, 0), 0.0011);
    // Three units: one heading and row per unit, and the totals, as the window.
    t.supply.units = 3;
    g = t.Grid(true);
    EXPECT_EQ(g.Row(16)->heading, "Panna Totalt");
    EXPECT_EQ(g.Row(18)->heading, "Sol Totalt");
    EXPECT_FALSE(g.Row(19)->visible);
    EXPECT_EQ(g.Row(23)->heading, "Totalt");
    EXPECT_NEAR(Cell(g, 18, 0), SupplyHand(3, 0, 2, 0), 0.0011);
}

TEST(MonthTable, CoolingSwitchFromTheWeekSplitAndFactors) {
    struct Case {
        bool split;
        float c0, c1;
        bool checked, visible;
    };
    const Case cases[] = {{true, 1, 1, false, true},  {true, 1, 0.5f, true, false}, {true, 0.5f, 1, true, false},
                          {true, 0.5f, 2, true, true}, {false, 1, 0.5f, false, true}, {false, 0.99f, 1, true, true}};
    for (const Case& c : cases) {
        const CoolingSwitch s = CoolingMachineSwitch(c.split, c.c0, c.c1);
        EXPECT_EQ(s.checked, c.checked) << c.split << " " << c.c0 << " " << c.c1;
        EXPECT_EQ(s.visible, c.visible) << c.split << " " << c.c0 << " " << c.c1;
    }
}

TEST(MonthTable, CellTextsAsNumbers) {
    const std::pair<const char*, double> cases[] = {
        {"12,5", 12.5}, {"1 234,5", 1234.5}, {"-", 0}, {"", 0}, {"-3,25", -3.25}, {"7", 7}, {"abc", 0}};
    for (auto [text, value] : cases) EXPECT_DOUBLE_EQ(MonthCellNumber(text), value) << text;
}

TEST(MonthTable, SheetLeavesHiddenHeatProductionRowsEmpty) {
    Table t;
    t.supply.units = 5;
    t.options.unitCheck = {true, true, true, false, false, false, false, false, false, false};  // units 1, 2
    const MonthTableGrid g = t.Grid();
    ASSERT_FALSE(g.Row(18)->visible);
    const auto cells = MonthTableSheet(g, "Producerad värme");
    auto at = [&](int r, int c) -> const SheetCell* {
        for (const SheetCell& s : cells)
            if (s.row == r && s.column == c) return &s;
        return nullptr;
    };
    auto text = [&](int r, int c) {
        const SheetCell* s = at(r, c);
        return s && std::holds_alternative<std::string>(s->value) ? std::get<std::string>(s->value) : "<none>";
    };
    EXPECT_EQ(text(1, 2), g.heading);  // B1 is the heading as text
    EXPECT_EQ(text(1, 3), "Total");
    EXPECT_EQ(text(1, 15), "Dec");
    EXPECT_EQ(text(2, 1), "V Ä R M E");
    EXPECT_EQ(text(2, 2), "Radiator");
    EXPECT_EQ(text(18, 2), "Person");
    EXPECT_EQ(text(20, 1), "V Ä R M E P R O D .");
    EXPECT_EQ(text(20, 17), "Producerad värme");
    EXPECT_EQ(text(20, 2), "Panna Totalt");
    EXPECT_EQ(text(20, 16), "kWh/m²");
    EXPECT_EQ(text(28, 2), "Total El");
    // The table's cooling machines count as electricity: the row holds the cooling outside it.
    EXPECT_EQ(text(30, 2), "Kyla utanför Total El");
    for (int r : {22, 23})
        for (int c = 1; c <= 17; ++c) EXPECT_EQ(at(r, c), nullptr) << r << " " << c;
    ASSERT_NE(at(24, 3), nullptr);
    EXPECT_DOUBLE_EQ(std::get<double>(at(2, 3)->value), 12.0);
    EXPECT_DOUBLE_EQ(std::get<double>(at(2, 4)->value), 1.0);
}

TEST(MonthTable, PrintedColumnsAndHeading) {
    const MonthPageColumns wide = ScaleMonthPage(10000);
    EXPECT_EQ(wide.width, 608);
    EXPECT_EQ(wide.left[0], 2100);
    EXPECT_EQ(wide.left[12], 2100 + 12 * 608);
    EXPECT_EQ(wide.bandWidth, 10100);
    const MonthPageColumns none = ScaleMonthPage(2100);
    EXPECT_EQ(none.width, 0);
    for (int left : none.left) EXPECT_EQ(left, 2100);
    // To the nearest whole number.
    EXPECT_EQ(ScaleMonthPage(2100 + 13 * 6 + 6).width, 6);  // 6.46
    EXPECT_EQ(ScaleMonthPage(2100 + 13 * 7 - 6).width, 7);  // 6.54

    MonthTableFormat f;
    f.units.StaplesPropESort = 1;
    MonthTableChoices ch;
    EXPECT_EQ(MonthPageHeading(ch, f), "Energi [kWh/m2]");
    ch.Types = 1;
    f.units.StaplesPropESort = 5;
    EXPECT_EQ(MonthPageHeading(ch, f), "Effekt [kWh]");
    // Cost display: the cells are costs per m², and the heading says so.
    f.energyCost = true;
    f.currency = "kr";
    EXPECT_EQ(MonthPageHeading(ch, f), "Effekt [kr/m2]");
}

// The heading names the unit the cells are in: in cost display every cell
// is a cost per m² (energy per m² times the group's price), for either
// quantity.
TEST(MonthTable, TheHeadingNamesTheUnitOfTheCells) {
    struct Case {
        bool cost;
        std::int16_t types;
        const char* heading;
    };
    for (const Case c : {Case{false, 0, "Energier [kWh/m²,Year]"}, Case{false, 1, "Effekter [W/m²]"},
                         Case{true, 0, "Energi per m² [kr/m²]"}, Case{true, 1, "Effekt per m² [kr/m²]"}}) {
        SCOPED_TRACE(c.heading);
        Table t;
        t.format.energyCost = c.cost;
        t.format.priceHeat = 2;
        t.options.choices.Types = c.types;
        const MonthTableGrid g = t.Grid();
        EXPECT_EQ(g.heading, c.heading);
        // Radiators 12 kWh/m², at 2 kr/kWh in cost display.
        EXPECT_NEAR(Cell(g, 0, 0), c.cost ? 24.0 : 12.0, 1e-6);
    }
}

// The year table's cells are whole-day values whatever day part was last
// chosen, and the detail quantities beside them are of the same day.
TEST(MonthTable, TheYearTablesDetailsAreOfTheWholeDayLikeItsCells) {
    for (const std::int16_t part : {0, 1, 2}) {
        SCOPED_TRACE(part);
        Table t;
        t.options.choices.TableType = 1;
        t.options.choices.DayPart = part;
        t.options.isEl = {true, true, false, false, false};
        const MonthTableGrid g = t.Grid();
        EXPECT_NEAR(Cell(g, 11, 0), 19.2 - 1.2 - 2.4, 1e-6);  // the cooling machines counted apart
        EXPECT_FLOAT_EQ(g.detail[0][0], 20400);  // the heat total, Wh/m²
        EXPECT_FLOAT_EQ(g.detail[1][0], 19200);  // the electricity total
        EXPECT_FLOAT_EQ(g.detail[1][3], 1600);   // its March
        EXPECT_FLOAT_EQ(g.detail[2][0], -(1200 + 2400));  // the cooling machines, outside
    }
}
