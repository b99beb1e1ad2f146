// The short summary over a supply set made here: which units get a column,
// the aggregated third column with its fuels, the heating electricity,
// the solar sums and the sheet's cells, formats and clipboard block.
#include "output/ShortSummary.h"
#include "model/supply/PrimEnergyData.h"
#include "platform/XlsxReader.h"
#include "results/ResultatClass.h"
#include "settings/language/LanguageTexts.h"
#include "SupplyUnits.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kd7 {
namespace {

struct Summary : ::testing::Test {
    Primärenergi set;
    PrimEnergyData plants;
    ResultatClass year;
    MapTextTable texts;

    void SetUp() override {
        plants.Sorts.reset(1, 2);
        plants.Sorts.Unit(1).SetRaw(1, "kWh");
        plants.Sorts.Unit(2).SetRaw(1, "ton");
        plants.Fuels.reset(1, 2);
        // Fuel 1 electricity (1 kWh per kWh), fuel 2 pellets (4800 kWh per ton).
        for (auto [nr, name, sort, energy] : {std::tuple{1, "El", "1", "1"}, std::tuple{2, "Pellets", "2", "4800"}}) {
            auto& f = plants.Fuels.Unit(static_cast<int16_t>(nr));
            f.SetCount(9);
            f.SetRaw(1, name);
            f.SetRaw(4, sort);
            f.SetRaw(6, energy);
        }
        texts.SetStrings(2913, "Projekt: ");
        texts.SetStrings(2893, "Ej sparat projekt");
        texts.SetStrings(2875, "Effekter");
    }
    // Unit u burns `fuel` and gives `heat` kWh to the radiators for `bought` of its fuel.
    void Unit(int u, const char* name, int16_t fuel, float heat, float bought, int16_t heater = 1, int16_t type = 1) {
        if (set.UnitNr < u) test::FitUnitSlots(set, u), set.UnitNr = static_cast<int16_t>(u);
        auto unit = set.Unit(u);
        unit->Name = name;
        unit->FuelNr = fuel;
        unit->Heater_Nr = heater;
        unit->Heater_TypeNr = type;
        set.Energy(0, 1, 2, u, heat);
        set.Energy(0, 0, 2, u, heat);
        set.Energy(0, 1, 3, u, bought);
        unit->MaxPower_Tot(1, 1) = 2 * u;
        unit->MaxPower_Tot(2, 1) = 3 * u;
    }
    ShortSummary Collect(float share = 0) { return CollectShortSummary({year, set, &plants, 100, share}); }
};

// A sort read from the heat-plant data file has only its name: the fuel text
// shows that name, never the mark of its unset first field; a sort with no
// name at all shows none.
TEST_F(Summary, TheFuelTextNamesASortOfTheDataFileByItsName) {
    plants.Sorts.reset(1, 3);
    plants.Sorts.Unit(1).SetRaw(1, "kWh");
    plants.Sorts.Unit(2).Name = "ton";  // as the data file's sort lines give it
    Unit(1, "Panna", 2, 9600, 2);
    EXPECT_EQ(Collect().columns[0].HeatFuelText, "2.000 ton Pellets");
    plants.Fuels.Unit(2).SetRaw(4, "3");  // a sort with neither
    const std::string text = Collect().columns[0].HeatFuelText;
    EXPECT_EQ(text, "2.000  Pellets");
    EXPECT_EQ(text.find("unset"), std::string::npos);
}

TEST_F(Summary, OneUnitFillsItsRowsAndColumnFour) {
    Unit(1, "Panna", 2, 9600, 2);
    set.Energy(0, 3, 3, 1, 0.5f);  // hot water: half a ton
    const ShortSummary s = Collect();
    EXPECT_EQ(s.columns[0].Label, "Enhet 1 Panna");
    EXPECT_FLOAT_EQ(s.columns[0].HeatEnergy, 2 * 4800);
    EXPECT_FLOAT_EQ(s.columns[0].HeatPower, 3);  // the larger of day 2 and night 3
    EXPECT_EQ(s.columns[0].HeatFuelText, "2.000 ton Pellets");
    EXPECT_FLOAT_EQ(s.columns[0].HotWaterEnergy, 2400);
    EXPECT_EQ(s.columns[3].Label, "Alla enheter");
    EXPECT_FLOAT_EQ(s.columns[3].HeatEnergy, 9600);
    const auto cells = ShortSummaryCells(s, texts, "", "kWh/År");
    std::map<std::pair<int, int>, std::variant<std::string, double>> at;
    for (const auto& c : cells) at[{c.row, c.column}] = c.value;
    EXPECT_EQ(std::get<std::string>(at.at({1, 1})), "Projekt: Ej sparat projekt");
    EXPECT_EQ(std::get<std::string>(at.at({2, 1})), "Effekter [kWh/År]");
    for (int r : {10, 13, 16, 19}) EXPECT_TRUE(at.count({r, 1})) << r;
    for (int r : {11, 12, 17, 18}) EXPECT_FALSE(at.count({r, 1})) << r;
}

TEST_F(Summary, FourColumnUnitsAggregateTheThirdWithTheirFuels) {
    Unit(1, "Sol", 1, 500, 1, 10);  // a solar collector: no column, but solar heat
    Unit(2, "Panna A", 2, 9600, 2);
    Unit(3, "Elpanna", 1, 3000, 3000, 1, 10);
    Unit(4, "Panna B", 2, 4800, 1);
    Unit(5, "Panna C", 2, 4800, 1.5f);
    Unit(6, "Elpatron", 1, 150, 150);
    const ShortSummary s = Collect();
    EXPECT_EQ(s.columns[0].Label, "Enhet 2 Panna A");
    EXPECT_EQ(s.columns[1].Label, "Enhet 3 Elpanna");
    EXPECT_EQ(s.columns[2].Label, "Enhet 3 till 6");
    // Pellets of units 4 and 5 summed into one text; the electricity of unit 6 joined by " och ".
    EXPECT_EQ(s.columns[2].HeatFuelText, "Totalt 2.500 ton Pellets och 150.0 kWh El");
    EXPECT_FLOAT_EQ(s.columns[2].HeatEnergy, 2.5f * 4800 + 150);
    EXPECT_EQ(s.columns[2].HotWaterFuelText, "");  // no hot water bought
    EXPECT_FLOAT_EQ(s.figures.SolarHeatRadVent, 500);
    // Heating electricity: the column unit of heater type 10 only.
    EXPECT_FLOAT_EQ(s.figures.HeatingElAmount, 3000);
    EXPECT_FLOAT_EQ(s.columns[3].HeatEnergy, s.columns[0].HeatEnergy + s.columns[1].HeatEnergy + s.columns[2].HeatEnergy);
}

TEST_F(Summary, ExtraElectricityIsBusinessElectricityWithoutAShare) {
    auto extra = std::make_shared<FysikalClass>();
    extra->Ene_Add(0, 20000);  // 20 kWh/m² over 100 m²
    year.ExtraEl(extra);
    auto fan = std::make_shared<FysikalClass>();
    fan->Ene_Add(0, 5000);
    year.FanPart(fan);
    ShortSummary s = Collect();
    EXPECT_FLOAT_EQ(s.figures.ExtraElEnergy, 2000);
    EXPECT_FLOAT_EQ(s.figures.ExtraBusinessEl, 2000);
    EXPECT_FLOAT_EQ(s.figures.ExtraPropertyEl, 0);
    EXPECT_FLOAT_EQ(s.figures.PropertyElTotal, 500);
    EXPECT_FLOAT_EQ(s.figures.ElTotal, 2500);
    s = Collect(25);
    EXPECT_FLOAT_EQ(s.figures.ExtraPropertyEl, 500);
    EXPECT_FLOAT_EQ(s.figures.PropertyElTotal, 1000);
    EXPECT_FLOAT_EQ(s.figures.ElTotal, 2500);
}

TEST_F(Summary, SheetFormatsAndTheClipboardBlock) {
    Unit(1, "Panna", 2, 9600, 2);
    ShortSummary s = Collect();
    s.figures.RadiatorHeat = 1234.56f;
    s.columns[0].HeatPower = 1234.56f;
    const auto cells = ShortSummaryCells(s, texts, "/tmp/hus.kd7", "kWh/År");
    const auto file = std::filesystem::temp_directory_path() / "kd7_short.xlsx";
    WriteShortSummaryWorkbook(file, cells);
    const XlsxReader book = XlsxReader::Open(file);
    EXPECT_EQ(std::get<std::string>(book.Cell(1, 1)), "Projekt: /tmp/hus.kd7");
    EXPECT_NEAR(std::get<double>(book.Cell(5, 2)), 1234.56, 1e-3);  // a number; shown "0"
    std::filesystem::remove(file);
    const std::string text = ShortSummaryClipboardText(cells);
    EXPECT_NE(text.find("Radiatorssystem\t1235\r\n"), std::string::npos);
    EXPECT_EQ(text.find("1234.56"), std::string::npos);
    EXPECT_EQ(text.find("Elenergi"), std::string::npos);  // row 28 is outside A1:B27
    int lines = 0;
    for (char c : text) lines += c == '\n';
    EXPECT_EQ(lines, 27);
    EXPECT_NE(ShortSummaryClipboardHtml(cells).find("<td>Radiatorssystem</td><td>1235</td>"), std::string::npos);
}

}  // namespace
}  // namespace kd7
