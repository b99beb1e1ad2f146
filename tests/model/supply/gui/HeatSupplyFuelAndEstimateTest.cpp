// The heat-supply editor's fuel chooser and the collector and solar-cell
// estimate without a window: the standard fuels of the base data into the
// unit under edit, and the estimate table from a copy of the unit, shown
// and hidden by the unit's kind.
#include "model/supply/gui/HeatSupplyEditor.h"

#include "model/supply/PrimEnergyData.h"
#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace kd7 {
namespace {

// The path is built from the source directory compiled in as KD7_SOURCE_DIR, so the tests find the
// data whatever directory they run from.
const std::filesystem::path kPlants = std::filesystem::path(KD7_SOURCE_DIR) / "data" / "HeatPlants";

// Stands in for the text table: 3007 becomes "T3007", so no language file has to be loaded.
std::string Text(int n) { return "T" + std::to_string(n); }

// The file is read once, on the first call, and every later call gets the same const object. It
// lives until the program ends, so an editor may keep the pointer that open() passes. A failed
// read is reported only in the test that happens to call first.
const PrimEnergyData& Plants() {
    static const PrimEnergyData plants = [] {
        PrimEnergyData d;
        ScriptedUserDialogs ui;
        EXPECT_TRUE(d.ReadFile(kPlants / "Data Svenska.KD7HPData", ui, {}).ok);
        return d;
    }();
    return plants;
}

// Builds a set whose single unit sits at number 1, since units count from 1 while the editor's
// Select counts from 0. The price 0.95 at index 0 is the starting value that later checks compare
// with.
Primärenergi OneUnit(int kind, int typeNr, int powerLine) {
    Primärenergi s;
    s.UnitNr = s.NrOfUnits = 1;
    auto u = std::make_shared<PrimärEnergiUnits>();
    u->Name = "A";
    u->Heater_Nr = static_cast<std::int16_t>(kind);
    u->Heater_TypeNr = static_cast<std::int16_t>(typeNr);
    u->TypeNr = static_cast<std::int16_t>(powerLine);
    u->FuelsMenyNr = 1;
    u->Fuel.Name = "Fjärrvärme";
    u->Fuel.NameShort = "FJV";
    u->Price.SetValue(0.95f, 0);
    s.Unit(1, u);
    return s;
}

// Gives the fuel number held by the line, not the line's position, and -1 when no line has the
// name.
int FuelNamed(const std::vector<FuelChoiceLine>& lines, const std::string& name) {
    for (const FuelChoiceLine& l : lines)
        if (l.name == name) return l.fuel;
    return -1;
}

// Members are destroyed in reverse order, so ui, declared before e, outlives the editor that was
// given it.
struct FuelAndEstimate : ::testing::Test {
    ScriptedUserDialogs ui;
    std::unique_ptr<HeatSupplyEditor> e;
    // The estimates asked for, with the unit each was asked for.
    std::vector<PrimärEnergiUnits> asked;
    std::vector<bool> askedCells;
    bool estimateAvailable = true;
    // Each call replaces the editor, so a reference from an earlier call dangles afterwards. The
    // records in asked and askedCells are not cleared and run on across calls.
    HeatSupplyEditor& open(const Primärenergi& s, bool withEstimate = true) {
        HeatSupplyEditor::Services svc{ui, Text, &Plants(), false, ","};
        if (withEstimate)
            svc.solarEstimate = [this](const PrimärEnergiUnits& u, bool cells, std::array<std::string, 10>& texts) {
                // Recorded before the availability check, so a refused request still counts as
                // asked.
                asked.push_back(u);
                askedCells.push_back(cells);
                if (!estimateAvailable) return false;
                // Row r shows r plus the area, so a test sees which area was asked.
                for (int r = 0; r < 10; ++r) texts[static_cast<std::size_t>(r)] = std::to_string(r) + "/" + std::to_string(static_cast<int>(u.SolarArea));
                texts[3].clear();  // a text not computed
                return true;
            };
        e = std::make_unique<HeatSupplyEditor>(svc);
        e->Open(s);
        e->Select(0);
        return *e;
    }
};

TEST_F(FuelAndEstimate, TheShortFuelListLeavesOutWhatTheBaseDataSetsApartAndTheFullListHasEveryFuel) {
    auto& ed = open(OneUnit(1, 1, 1));
    const auto shortList = ed.FuelChooserLines(false);
    const auto all = ed.FuelChooserLines(true);
    EXPECT_EQ(all.size(), 11u);
    // District cooling's menu number (20) lies beyond the fuel count.
    EXPECT_EQ(FuelNamed(shortList, "Fjärrkyla"), -1);
    EXPECT_EQ(FuelNamed(all, "Fjärrkyla"), 2);
    // One of the 11 fuels is left out. Olja keeps number 4 although fuel 2 is missing, because the
    // lines carry fuel numbers of their own.
    EXPECT_EQ(shortList.size(), 10u);
    EXPECT_EQ(FuelNamed(shortList, "Olja"), 4);
}

TEST_F(FuelAndEstimate, ChoosingAStandardFuelWritesItsFiveFieldsAndCo2IntoTheUnitAndMarksThem) {
    auto& ed = open(OneUnit(1, 1, 1));
    // This has to be a copy: the selection below changes CurrentUnit in place, and the old price
    // is needed afterwards.
    const PrimärEnergiUnits before = ed.CurrentUnit;
    const std::string help = ed.FuelChooserHelp(4);
    EXPECT_NE(help.find("Olja"), std::string::npos) << help;
    EXPECT_NE(help.find("9950 kWh/m³"), std::string::npos) << help;
    EXPECT_NE(help.find("17000 kr/m³"), std::string::npos) << help;

    ASSERT_TRUE(ed.FuelChooserSelect(4));
    EXPECT_EQ(ed.CurrentUnit.Fuel.Name, "Olja");
    EXPECT_EQ(ed.CurrentUnit.Fuel.NameShort, "Olja");
    EXPECT_EQ(ed.CurrentUnit.Sort, "m³");
    EXPECT_EQ(ed.CurrentUnit.SortNr, 3);
    EXPECT_FLOAT_EQ(ed.CurrentUnit.Energy, 9950.0f);
    EXPECT_FLOAT_EQ(ed.CurrentUnit.Price.Value(0), 17000.0f);
    EXPECT_FLOAT_EQ(ed.CurrentUnit.Fuel.Co2, 0.267f);
    EXPECT_EQ(ed.CurrentUnit.FuelNr, 4);
    for (const char* f : {"PropertySimple_FuelName", "PropertySimple_FuelNameShort", "PropertySimple_FuelSort",
                          "PropertySimple_FuelEnergy", "PropertySimple_FuelPrice"})
        EXPECT_TRUE(ed.Marked(f)) << f;
    EXPECT_TRUE(ed.UnsavedEdits);
    // The fields and captions show the chosen fuel.
    EXPECT_EQ(ed.Menus().fuelName, "Olja");
    EXPECT_EQ(ed.Menus().fuelPrice, "17000");
    EXPECT_EQ(ed.Menus().priceCaption, "[kr/m³ Olja]");
    EXPECT_TRUE(ed.Menus().fuelEnergyVisible);
    // The working set takes it only when the unit is stored.
    EXPECT_FLOAT_EQ(ed.WorkSet.Unit(1)->Price.Value(0), before.Price.Value(0));
    ed.SaveEdits();
    EXPECT_FLOAT_EQ(ed.WorkSet.Unit(1)->Price.Value(0), 17000.0f);
}

TEST_F(FuelAndEstimate, AFuelTheBaseDataDoesNotHoldChangesNothing) {
    auto& ed = open(OneUnit(1, 1, 1));
    const PrimärEnergiUnits before = ed.CurrentUnit;
    // With 11 fuels, 0 and 12 lie just outside the range 1 to 11. 40000 is also above 32767, the
    // 16-bit maximum, and would turn negative if narrowed before the range check.
    for (int fuel : {0, 12, -5, 40000}) {
        EXPECT_FALSE(ed.FuelChooserSelect(fuel)) << fuel;
        EXPECT_EQ(ed.FuelChooserHelp(fuel), "") << fuel;
    }
    EXPECT_TRUE(ed.CurrentUnit == before);
    EXPECT_TRUE(ed.EditMarks().empty());
}

TEST_F(FuelAndEstimate, TheEstimateWorksOnACopyWithTheCollectorsPowerKindAndFollowsANewArea) {
    auto& ed = open(OneUnit(1, 3, 3));
    ASSERT_EQ(ed.Menus().powerView, 3);
    // Opening showed the estimate.
    ASSERT_FALSE(asked.empty());
    EXPECT_TRUE(ed.SolarEstimate().visible);
    EXPECT_EQ(ed.SolarEstimate().value[0], "0/1");
    EXPECT_EQ(ed.SolarEstimate().value[3], "-");  // not computed
    EXPECT_EQ(ed.SolarEstimate().row7Text, 3007);
    EXPECT_TRUE(std::all_of(ed.SolarEstimate().rowVisible.begin(), ed.SolarEstimate().rowVisible.end(),
                            [](bool v) { return v; }));
    // The copy handed to the estimate carries power kind 4, while the last check of this test
    // shows that the unit under edit keeps its own.
    EXPECT_EQ(asked.back().PowerType, 4);
    EXPECT_EQ(asked.back().TypeNr, 3);
    EXPECT_FALSE(askedCells.back());

    // Opening has already asked, so the count is taken here to prove that one change of area
    // causes exactly one new request.
    const std::size_t n = asked.size();
    ed.SolarAreaChanged("25", true);
    ASSERT_EQ(asked.size(), n + 1);
    EXPECT_FLOAT_EQ(asked.back().SolarArea, 25.0f);
    EXPECT_EQ(ed.SolarEstimate().value[1], "1/25");
    ed.DirectionChanged("90", true);
    EXPECT_EQ(asked.back().SolarDirection, 90);
    ed.InclinationChanged("200", true);
    // An inclination of 200 reaches the estimate as 180, unlike the direction below, where an
    // unusable number leaves the earlier value standing.
    EXPECT_EQ(asked.back().SolarInClin, 180);
    // A number the direction cannot hold: the estimate keeps the stored one.
    ed.DirectionChanged("40000", true);
    EXPECT_EQ(asked.back().SolarDirection, 90);
    ed.FormReady = true;
    ed.ShieldChosen(1);
    EXPECT_EQ(asked.back().UseHorisont, 1);
    // The estimate changed nothing of the unit's power kind.
    EXPECT_EQ(ed.CurrentUnit.PowerType, OneUnit(1, 3, 3).Unit(1)->PowerType);
}

TEST_F(FuelAndEstimate, ASolarCellUnitHidesTheLossAndNetRowsAndACollectorBringsThemBack) {
    Primärenergi s = OneUnit(14, 3, 3);
    // The unit is copied out of a temporary set into an object of its own, so renaming it touches
    // nothing else.
    auto collector = std::make_shared<PrimärEnergiUnits>(*OneUnit(1, 3, 3).Unit(1));
    collector->Name = "B";
    s.UnitNr = s.NrOfUnits = 2;
    s.Unit(2, collector);
    auto& ed = open(s);
    ed.Select(0);
    ASSERT_EQ(ed.CurrentUnit.Heater_Nr, 14);
    const SolarEstimateView& v = ed.SolarEstimate();
    ASSERT_TRUE(v.visible);
    EXPECT_TRUE(askedCells.back());
    EXPECT_EQ(v.row7Text, 9750);
    // Rows 3, 6, 8 and 9 are hidden for solar cells, which leaves 0, 1, 2, 4, 5 and 7 showing.
    for (int r = 0; r < 10; ++r)
        EXPECT_EQ(v.rowVisible[static_cast<std::size_t>(r)], r != 3 && r != 6 && r != 8 && r != 9) << r;
    // Index 1 is unit number 2, the collector.
    ed.Select(1);
    ASSERT_EQ(ed.CurrentUnit.Heater_Nr, 1);
    EXPECT_FALSE(askedCells.back());
    for (int r = 0; r < 10; ++r) EXPECT_TRUE(ed.SolarEstimate().rowVisible[static_cast<std::size_t>(r)]) << r;
    EXPECT_EQ(ed.SolarEstimate().row7Text, 3007);
}

TEST_F(FuelAndEstimate, WithoutACalculationOrAnEstimateEveryRowShowsADash) {
    estimateAvailable = false;
    auto& ed = open(OneUnit(1, 3, 3));
    ASSERT_TRUE(ed.SolarEstimate().visible);
    for (const std::string& t : ed.SolarEstimate().value) EXPECT_EQ(t, "-");
    // No callback is installed this time, which must look the same as one that returns false. The
    // editor behind ed is gone from here on.
    auto& plain = open(OneUnit(1, 3, 3), false);
    for (const std::string& t : plain.SolarEstimate().value) EXPECT_EQ(t, "-");
    // Another power line hides the table and asks for nothing.
    const std::size_t n = asked.size();
    auto& other = open(OneUnit(1, 1, 1));
    EXPECT_FALSE(other.SolarEstimate().visible);
    EXPECT_EQ(asked.size(), n);
}

TEST_F(FuelAndEstimate, TheTariffWindowsOkMarksTheUnitAndTheOptionFollowsItsChoice) {
    auto& ed = open(OneUnit(1, 1, 1));
    ed.TariffChosen(1);
    EXPECT_TRUE(ed.TariffButtonVisible());
    // The window left the manual tariff chosen.
    ed.CurrentUnit.Price.TaxeSystem = 2;
    ed.TariffEdited();
    EXPECT_EQ(ed.Menus().tariffOption, 2);
    EXPECT_TRUE(ed.Marked("TaxaEdit"));
    EXPECT_TRUE(ed.UnsavedEdits);
}

}  // namespace
}  // namespace kd7
