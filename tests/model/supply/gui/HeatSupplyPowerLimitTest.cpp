// The heat-supply editor's power panel without a window: the limited power,
// a heat pump's power input type and COP input mode, the two exclusive
// source-power options, the collector's area, direction and tilt, the
// heater type chosen in its list, the price form, the unit's fuel and the
// solar-cell rows.
#include "model/supply/gui/HeatSupplyEditor.h"

#include "model/supply/HeatUnitFiles.h"
#include "model/supply/PrimEnergyData.h"
#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

namespace kd7 {
namespace {

// KD7_SOURCE_DIR has to be defined as a string literal when this is compiled. Every test that
// opens an editor depends on the data folder below it.
const std::filesystem::path kPlants = std::filesystem::path(KD7_SOURCE_DIR) / "data" / "HeatPlants";

std::string Text(int n) { return "T" + std::to_string(n); }

// The plant data is read once, on the first call, and then shared by all tests of the process. It
// is const so that no test can change it for the next, and static so that it outlives every editor
// given its address.
const PrimEnergyData& Plants() {
    static const PrimEnergyData plants = [] {
        PrimEnergyData d;
        // These dialogs are local to the read, so a message given while loading does not count in
        // a test that checks how many messages its own ui holds.
        ScriptedUserDialogs ui;
        // EXPECT does not stop the run: a failed read is reported in whichever test calls Plants()
        // first, and later tests go on with whatever was loaded.
        EXPECT_TRUE(d.ReadFile(kPlants / "Data Svenska.KD7HPData", ui, {}).ok);
        return d;
    }();
    return plants;
}

// Two units of the given kind and power kind (Heater_TypeNr).
Primärenergi TwoUnits(int kind, int typeNr) {
    Primärenergi s;
    // Units are numbered from 1, while the editor's list lines count from 0, so Select(0) brings
    // up unit 1.
    s.UnitNr = s.NrOfUnits = 2;
    for (int i = 1; i <= 2; ++i) {
        auto u = std::make_shared<PrimärEnergiUnits>();
        u->Name = i == 1 ? "A" : "B";
        u->Heater_Nr = static_cast<std::int16_t>(kind);
        u->Heater_TypeNr = static_cast<std::int16_t>(typeNr);
        // The limit has a value although Limited is left at its default, so a test can tell the
        // stored figure from the switch that puts it to use.
        u->LimitedPower = 10;
        // TypeNr is the line of the power menu: 1 unlimited, 2 limited, 3 the collector. Tests
        // that need another panel from the start overwrite it before open().
        u->TypeNr = 1;
        s.Unit(i, u);
    }
    return s;
}

// The order of the members matters: the editor is given ui, and members are destroyed in reverse,
// so e goes before the dialogs it talks to.
struct PowerPanel : ::testing::Test {
    ScriptedUserDialogs ui;
    std::unique_ptr<HeatSupplyEditor> e;
    HeatSupplyEditor& open(const Primärenergi& s) {
        // Each call replaces the editor, which leaves a reference from an earlier open() dangling.
        // The dialogs are not replaced, so their messages add up over several calls. The last
        // argument is the decimal sign, which is why the tests type "3,5".
        e = std::make_unique<HeatSupplyEditor>(HeatSupplyEditor::Services{ui, Text, &Plants(), false, ","});
        e->Open(s);
        e->Select(0);
        return *e;
    }
};

TEST_F(PowerPanel, ATypedLimitLimitsTheUnitAndTheUnlimitedLineLiftsIt) {
    auto& ed = open(TwoUnits(1, 1));
    ASSERT_EQ(ed.CurrentUnitNr, 1);
    EXPECT_EQ(ed.CurrentUnit.Limited, 0);
    // The flag true stands for an action of the user, false for the form filling in its own
    // controls.
    ed.PowerMenuChosen(2, true);
    EXPECT_EQ(ed.Menus().powerView, 2);
    EXPECT_EQ(ed.Menus().limitedPower, "10");
    // Choosing the limited line limits the unit at the power it shows.
    EXPECT_EQ(ed.CurrentUnit.Limited, 1);
    ed.LimitedPowerChanged("3,5", true);
    EXPECT_FLOAT_EQ(ed.CurrentUnit.LimitedPower, 3.5f);
    EXPECT_TRUE(ed.Marked("LimetedPower"));
    // What the form fills in itself stores nothing.
    ed.LimitedPowerChanged("7", false);
    EXPECT_FLOAT_EQ(ed.CurrentUnit.LimitedPower, 3.5f);
    // A number a 4-byte float cannot hold keeps the limit, told on leaving.
    ed.LimitedPowerChanged("1e40", true);
    // A float ends near 3.4e38, so 1e40 is refused and 3.5 stays. Nothing is said while the user
    // is still typing; the message waits for LimitedPowerLeft, which also puts the stored figure
    // back in the box.
    EXPECT_FLOAT_EQ(ed.CurrentUnit.LimitedPower, 3.5f);
    EXPECT_TRUE(ui.messages().empty());
    ed.LimitedPowerLeft();
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_NE(ui.messages()[0].find("T6297"), std::string::npos);
    EXPECT_EQ(ed.Menus().limitedPower, "3,5");

    // A separate set, so the checks below see what Commit wrote and not the editor's own copy.
    // Unit 2 was never edited and has to stay unlimited.
    Primärenergi target = TwoUnits(1, 1);
    ASSERT_TRUE(ed.Commit(target));
    EXPECT_EQ(target.Unit(1)->Limited, 1);
    EXPECT_FLOAT_EQ(target.Unit(1)->LimitedPower, 3.5f);
    EXPECT_EQ(target.Unit(1)->TypeNr, 2);
    EXPECT_EQ(target.Unit(2)->Limited, 0);

    // "Unlimited production" chosen again: the run must not limit it.
    ed.Select(0);
    ed.PowerMenuChosen(1, true);
    EXPECT_EQ(ed.CurrentUnit.Limited, 0);
    EXPECT_EQ(ed.Menus().powerView, 1);
}

// Unlike the typed value, InputTypeChosen takes no user flag and stores at once. A value filled in
// by the form changes the text in the box but not the unit: the box reads "9" while 2.5 stays
// stored.
TEST_F(PowerPanel, AHeatPumpsPowerInputTypeAndValueStoreOnlyWhenTyped) {
    auto& ed = open(TwoUnits(3, 2));
    ed.PowerMenuChosen(2, true);
    EXPECT_TRUE(ed.Menus().inputTypeFrame);
    ed.InputTypeChosen(0);
    EXPECT_EQ(ed.CurrentUnit.LimitedPowerType, 0);
    ed.InputTypeChosen(1);
    EXPECT_EQ(ed.CurrentUnit.LimitedPowerType, 1);
    ed.InputTypeDataChanged("2,5", true);
    EXPECT_FLOAT_EQ(ed.CurrentUnit.LimitedPowerTypeData, 2.5f);
    ed.InputTypeDataChanged("9", false);
    EXPECT_FLOAT_EQ(ed.CurrentUnit.LimitedPowerTypeData, 2.5f);
    EXPECT_EQ(ed.Menus().inputTypeData, "9");
    EXPECT_TRUE(ed.Marked("LimetedPowerInputTypeData"));
}

// Ticking one option clears the other, both in the unit and on the panel, and the test goes
// through the switch in both directions. Only the fields of the ticked option are shown.
TEST_F(PowerPanel, TheSourcePowerOptionsExcludeEachOtherAndShowTheirFields) {
    auto& ed = open(TwoUnits(1, 2));
    ed.PowerMenuChosen(2, true);
    ASSERT_TRUE(ed.Menus().sourceChecks);
    EXPECT_TRUE(ed.Menus().inputSelectorsVisible);
    EXPECT_FALSE(ed.Menus().sourcePowerFields);
    EXPECT_FALSE(ed.Menus().exhaustAirFields);

    ed.ExhaustAirClicked(true);
    EXPECT_EQ(ed.CurrentUnit.LimetedPowerOfAir, 1);
    EXPECT_TRUE(ed.Menus().exhaustAirFields);
    EXPECT_FALSE(ed.Menus().sourcePowerFields);
    EXPECT_FALSE(ed.Menus().prodHeat);  // follows the other option here
    ed.AirFlowPartChanged("40");
    ed.ExhaustTempChanged("21,5");
    EXPECT_FLOAT_EQ(ed.CurrentUnit.LimetedSourcePower_AirFlowPart, 40.f);
    EXPECT_FLOAT_EQ(ed.CurrentUnit.LimetedSourcePower_ExhaustTemp, 21.5f);
    // The air-flow and exhaust boxes have no user flag: they store directly, and the air-flow box
    // leaves no edit mark.
    EXPECT_FALSE(ed.Marked("AirFlowPart_text"));

    ed.SourcePowerClicked(true);
    EXPECT_EQ(ed.CurrentUnit.LimetedSourcePower, 1);
    EXPECT_EQ(ed.CurrentUnit.LimetedPowerOfAir, 0);
    EXPECT_FALSE(ed.Menus().exhaustAirChecked);
    EXPECT_TRUE(ed.Menus().sourcePowerFields);
    EXPECT_FALSE(ed.Menus().exhaustAirFields);
    EXPECT_FALSE(ed.Menus().prodHeat);
    // The first argument picks the field: false writes the _v value, true the _s value. The third
    // call comes from the form, so 99 must not replace 8.
    ed.SourcePowerChanged(false, "6", true);
    ed.SourcePowerChanged(true, "8", true);
    ed.SourcePowerChanged(true, "99", false);
    EXPECT_FLOAT_EQ(ed.CurrentUnit.LimetedSourcePowerValue_v, 6.f);
    EXPECT_FLOAT_EQ(ed.CurrentUnit.LimetedSourcePowerValue_s, 8.f);

    ed.ExhaustAirClicked(true);
    EXPECT_EQ(ed.CurrentUnit.LimetedSourcePower, 0);
    EXPECT_FALSE(ed.Menus().sourcePowerFields);

    // Another kind has no source options.
    auto& other = open(TwoUnits(3, 2));
    other.PowerMenuChosen(2, true);
    EXPECT_FALSE(other.Menus().sourceChecks);
    EXPECT_FALSE(other.Menus().inputSelectorsVisible);
}

TEST_F(PowerPanel, OneCopInputBoxIsAlwaysTickedAndBothGiveTheCombinedDiagram) {
    // The mode codes the two boxes: 0 is box 0 alone, 1 is box 1 alone, 2 is both. box and ticked
    // give the box released and its new state, mode2 the mode that must follow. From mode 2,
    // clearing box 0 leaves box 1, so mode 1.
    struct Case {
        int mode, box;
        bool ticked;
        int mode2;
        bool combined;
        // The text number of the y axis: 5485 when box 0 alone is ticked, 8000 as soon as box 1
        // is.
        int yAxis;
    };
    const Case cases[] = {
        {0, 0, false, 1, false, 8000},  // the only ticked box cleared: the other is ticked
        {1, 1, false, 0, false, 5485},
        {0, 1, true, 2, true, 8000},
        {2, 0, false, 1, false, 8000},
        {2, 1, false, 0, false, 5485},
    };
    for (const Case& c : cases) {
        Primärenergi s = TwoUnits(1, 2);
        s.Unit(1)->EfficencyMode = static_cast<std::int16_t>(c.mode);
        // Starts on the limited line directly, so no menu choice has touched the unit before the
        // box is released.
        s.Unit(1)->TypeNr = 2;
        auto& ed = open(s);
        // Checked before the release as well, so the combined diagram is known to follow the
        // stored mode on opening and not just the click.
        EXPECT_EQ(ed.Menus().combinedDiagram, c.mode == 2) << c.mode;
        ed.InputSelectorReleased(c.box, c.ticked);
        EXPECT_EQ(ed.CurrentUnit.EfficencyMode, c.mode2) << c.mode << " " << c.box;
        EXPECT_EQ(ed.Menus().combinedDiagram, c.combined) << c.mode << " " << c.box;
        EXPECT_EQ(ed.Menus().yAxisText, c.yAxis) << c.mode << " " << c.box;
        EXPECT_EQ(ed.Menus().testOnBuilding, c.mode2 == 0);
        EXPECT_TRUE(ed.UnsavedEdits);
    }
}

TEST_F(PowerPanel, TheTiltIsKeptWithin0To180AndShownAsStoredOnceLeft) {
    Primärenergi s = TwoUnits(1, 3);
    s.Unit(1)->TypeNr = 3;
    auto& ed = open(s);
    ASSERT_EQ(ed.Menus().powerView, 3);
    EXPECT_EQ(ed.Menus().inclination, "45");
    ed.InclinationChanged("200", true);
    // The stored tilt is clamped at once, 200 to 180, but the box keeps the typed text so that it
    // does not change under the user's hands.
    EXPECT_EQ(ed.CurrentUnit.SolarInClin, 180);
    EXPECT_EQ(ed.Menus().inclination, "200");
    ed.CollectorFieldLeft();
    EXPECT_EQ(ed.Menus().inclination, "180");
    ed.InclinationChanged("-5", true);
    EXPECT_EQ(ed.CurrentUnit.SolarInClin, 0);
    ed.InclinationChanged("30", false);
    EXPECT_EQ(ed.CurrentUnit.SolarInClin, 0);

    ed.DirectionChanged("-90", true);
    EXPECT_EQ(ed.CurrentUnit.SolarDirection, -90);
    ed.DirectionChanged("40000", true);  // no 16-bit number
    EXPECT_EQ(ed.CurrentUnit.SolarDirection, -90);
    ed.CollectorFieldLeft();
    // ui is not cleared between the two CollectorFieldLeft calls, so this one message is the total
    // for both the clamped tilt and the refused direction.
    EXPECT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ed.Menus().direction, "-90");
    ed.SolarAreaChanged("12,5", true);
    EXPECT_FLOAT_EQ(ed.CurrentUnit.SolarArea, 12.5f);
    EXPECT_TRUE(ed.Marked("SolarArea"));
    EXPECT_TRUE(ed.Marked("InclinationDegree"));
    // Nothing reaches the working set before the unit is stored.
    EXPECT_FLOAT_EQ(ed.WorkSet.Unit(1)->SolarArea, 1.f);

    // The collector's own horizon brings "Ange"; the other lines hide it.
    for (int line : {2, 0, 1}) {
        ed.ShieldChosen(line);
        EXPECT_EQ(ed.CurrentUnit.UseHorisont, line);
        EXPECT_EQ(ed.ShieldSetVisible(), line == 2);
    }
    EXPECT_TRUE(ed.Marked("Sheild"));
}

TEST_F(PowerPanel, ATypedDirectionAndTiltAreRoundedToWholeDegrees) {
    Primärenergi s = TwoUnits(1, 3);
    s.Unit(1)->TypeNr = 3;
    auto& ed = open(s);
    ASSERT_EQ(ed.Menus().powerView, 3);
    // Rounded to the nearest degree, halves to the even one; the tilt is then
    // kept within 0..180.
    const struct {
        const char* typed;
        // The same text goes into both boxes, and only the tilt is clamped: "-44,7" gives
        // direction -45 but tilt 0. The halves show the rounding to even: 2,5 becomes 2 and 3,5
        // becomes 4.
        int direction, tilt;
    } cases[] = {
        {"12,6", 13, 13}, {"12,4", 12, 12}, {"-44,7", -45, 0},  {"2,5", 2, 2},
        {"3,5", 4, 4},    {"-0,6", -1, 0},  {"179,6", 180, 180}, {"180,4", 180, 180},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ed.DirectionChanged(c.typed, true);
        ed.InclinationChanged(c.typed, true);
        EXPECT_EQ(ed.CurrentUnit.SolarDirection, c.direction);
        EXPECT_EQ(ed.CurrentUnit.SolarInClin, c.tilt);
    }
}

TEST_F(PowerPanel, AHeaterTypeChosenByTheUserAsksAndLoadsItsStandardValuesOnYes) {
    auto& ed = open(TwoUnits(1, 1));
    // Clears box (1, 3) before the type changes. Loading standard values replaces much of the
    // unit, and the check near the end shows that this choice survives it.
    ed.PriorityClicked(1, 3, false);  // a priority set before the type is kept
    ASSERT_GT(ed.HeaterTypes().size(), 3u);
    const int start = Plants().Heaters.IndexStart;
    const int pump = 3 - start;  // Bergvärmepump
    // A selection made by the form: no question, nothing loaded.
    ed.HeaterTypeChosen(pump, false);
    EXPECT_TRUE(ui.said().empty());
    EXPECT_EQ(ed.CurrentUnit.Heater_Nr, 1);

    // The answer has to be queued before the call, because the question is asked inside
    // HeaterTypeChosen.
    ui.scriptAnswer(AnswerNo);
    ed.HeaterTypeChosen(pump, true);
    EXPECT_EQ(ui.said().size(), 1u);
    EXPECT_EQ(ed.CurrentUnit.Heater_Nr, 1);
    // After a no, the list goes back to the unit's own type, so the form never shows a type the
    // unit does not have.
    EXPECT_EQ(ed.HeaterTypeIndex(), 1 - start);

    ui.scriptAnswer(AnswerYes);
    ed.HeaterTypeChosen(pump, true);
    EXPECT_EQ(ed.CurrentUnit.Heater_Nr, 3);
    EXPECT_EQ(ed.CurrentUnit.Heater_TypeNr, 2);  // a heat pump's standard values
    EXPECT_EQ(ed.HeaterTypeIndex(), pump);
    // The standard values name the unit after its type; the list follows.
    EXPECT_EQ(ed.CurrentUnit.Name, "Bergvärmepump");
    EXPECT_EQ(ed.NameText(), "Bergvärmepump");
    EXPECT_EQ(ed.Lines()[0], "Bergvärmepump");
    EXPECT_TRUE(ed.Marked("HeaterType"));
    EXPECT_TRUE(ed.UnsavedEdits);
    EXPECT_EQ(ed.Priorities.Box(1, 3), 0);
    EXPECT_EQ(ed.WorkSet.Unit(1)->Heater_Nr, 1);  // until stored
}

TEST_F(PowerPanel, TheFixedPriceHidesTheTariffButtonAndIsStoredWithThePanel) {
    auto& ed = open(TwoUnits(1, 1));
    EXPECT_FALSE(ed.TariffButtonVisible());
    ed.TariffChosen(2);
    EXPECT_TRUE(ed.TariffButtonVisible());
    EXPECT_EQ(ed.CurrentUnit.Price.TaxeSystem, 2);
    ed.TariffChosen(1);
    EXPECT_EQ(ed.CurrentUnit.Price.TaxeSystem, 1);
    ed.TariffChosen(0);
    EXPECT_FALSE(ed.TariffButtonVisible());
    ed.SaveEdits();
    EXPECT_EQ(ed.WorkSet.Unit(1)->Price.TaxeSystem, 0);
    ed.TariffChosen(1);
    ed.SaveEdits();
    EXPECT_EQ(ed.WorkSet.Unit(1)->Price.TaxeSystem, 1);
}

TEST_F(PowerPanel, TheFuelSortStoresItsTextAndTheCaptionsFollowSortAndShortName) {
    auto& ed = open(TwoUnits(1, 1));
    const std::vector<std::string> sorts = ed.FuelSortLines();
    // Looks a sort up by its text, so the test does not depend on the order of the list. A missing
    // name gives -1, which the ASSERT_GE lines stop before it is used as a line.
    auto line = [&](const std::string& name) {
        const auto at = std::find(sorts.begin(), sorts.end(), name);
        return at == sorts.end() ? -1 : static_cast<int>(at - sorts.begin());
    };
    const int kwh = line("kWh"), m3 = line("m³");
    ASSERT_GE(kwh, 0);
    ASSERT_GE(m3, 0);
    ed.FuelSortChosen(kwh, true);
    EXPECT_EQ(ed.CurrentUnit.Sort, "kWh");
    EXPECT_EQ(ed.Menus().priceCaption, "[kr/kWh]");
    ed.FuelShortNameChanged("olja", true);
    EXPECT_EQ(ed.CurrentUnit.Fuel.NameShort, "olja");
    ed.FuelSortChosen(m3, true);
    EXPECT_EQ(ed.CurrentUnit.Sort, "m³");
    // The short name enters the caption for m³. For kWh the caption was the plain "[kr/kWh]".
    EXPECT_EQ(ed.Menus().priceCaption, "[kr/m³ olja]");
    EXPECT_EQ(ed.Menus().energyCaption, "[kWh T5328 /m³ olja]");
    EXPECT_TRUE(ed.Menus().fuelEnergyVisible);
    // The second line stores its own text.
    ASSERT_GT(sorts.size(), 1u);
    ed.FuelSortChosen(1, true);
    EXPECT_EQ(ed.CurrentUnit.Sort, sorts[1]);
    // Guards against storing the line's number in place of its text.
    EXPECT_NE(ed.CurrentUnit.Sort, "1");
    // What the form fills in stores nothing; the caption still follows the field.
    ed.FuelSortChosen(m3, false);
    EXPECT_EQ(ed.CurrentUnit.Sort, sorts[1]);
    ed.FuelShortNameChanged("pellets", false);
    EXPECT_EQ(ed.CurrentUnit.Fuel.NameShort, "olja");
    EXPECT_EQ(ed.Menus().priceCaption, "[kr/m³ pellets]");

    ed.FuelPriceChanged("1,25", true);
    ed.FuelEnergyChanged("9960", true);
    ed.FuelNameChanged("Eldningsolja", true);
    ed.FuelPriceChanged("7", false);
    EXPECT_FLOAT_EQ(ed.CurrentUnit.Price.Value(0), 1.25f);
    EXPECT_FLOAT_EQ(ed.CurrentUnit.Energy, 9960.f);
    EXPECT_EQ(ed.CurrentUnit.Fuel.Name, "Eldningsolja");
    EXPECT_TRUE(ed.Marked("PropertySimple_FuelSort"));
    EXPECT_TRUE(ed.Marked("PropertySimple_FuelPrice"));
}

TEST_F(PowerPanel, SolarCellRowsWritePrioritiesAndBox1FollowsBox0) {
    auto& other = open(TwoUnits(1, 1));
    EXPECT_FALSE(other.SolarCells.visible);
    Primärenergi s = TwoUnits(14, 1);
    // Both fields start at 0 so that the clicks below begin from a known state, whatever a new
    // unit's defaults are.
    s.Unit(1)->Solceller_Export = 0;
    s.Unit(1)->Solceller_YearAcumulate = 0;
    auto& ed = open(s);
    ASSERT_TRUE(ed.SolarCells.visible);
    ASSERT_EQ(ed.SolarCells.useLines.size(), 3u);  // all units, then each unit
    EXPECT_EQ(ed.SolarCells.useLines[2], "T8956 2 - B");

    // Box 0 is still clear, so the tick on box 1 is taken back. Ticking box 0 afterwards ticks box
    // 1 too, and both fields become 1.
    ed.SolarCellClicked(1, true);  // box 1 alone: it takes box 0's value
    EXPECT_FALSE(ed.SolarCells.ticked[1]);
    EXPECT_EQ(ed.CurrentUnit.Solceller_YearAcumulate, 0);
    ed.SolarCellClicked(0, true);
    EXPECT_TRUE(ed.SolarCells.ticked[1]);
    EXPECT_EQ(ed.CurrentUnit.Solceller_Export, 1);
    EXPECT_EQ(ed.CurrentUnit.Solceller_YearAcumulate, 1);

    struct Row {
        int row;
        // A pointer to member lets one loop check differently named fields: CurrentUnit.*r.field
        // reads the field this row should write.
        const std::int16_t PrimärEnergiUnits::*field;
    };
    const Row rows[] = {{2, &PrimärEnergiUnits::Solceller_UseForLight_B}, {3, &PrimärEnergiUnits::Solceller_UseForLight_U},
                        {5, &PrimärEnergiUnits::Solceller_UseForAux_U},   {7, &PrimärEnergiUnits::Solceller_UseForExtra_U},
                        {11, &PrimärEnergiUnits::Solceller_UseForCool_A}, {13, &PrimärEnergiUnits::Solceller_UseForFan}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.row);
        ed.SolarCellClicked(r.row, true);
        EXPECT_EQ(ed.CurrentUnit.*r.field, 1);
        ed.SolarCellClicked(r.row, false);
        EXPECT_EQ(ed.CurrentUnit.*r.field, 0);
        // A tick stores priority 1 and clearing stores 0. Typing a priority into a cleared row has
        // to tick it as well, or the row would show a number beside an empty box.
        ed.SolarCellPriorityTyped(r.row, "3");
        EXPECT_TRUE(ed.SolarCells.ticked[static_cast<std::size_t>(r.row)]);
        EXPECT_EQ(ed.CurrentUnit.*r.field, 3);
    }
    EXPECT_TRUE(ed.UnsavedEdits);

    // Line 0: the heat rows go to every unit's row of the table.
    ed.SolarUseChosen(0);
    ed.SolarCellPriorityTyped(8, "2");
    ed.SolarCellPriorityTyped(10, "4");
    // Row 9 is not typed here, so its value is read and not assumed. The loop then shows that it
    // was written to all of 0, 1 and 2 along with the typed rows 8 and 10.
    const std::int16_t vent = ed.CurrentUnit.Solceller_UseForVent(0);  // row 9 as shown
    for (int k = 0; k <= 2; ++k) {
        EXPECT_EQ(ed.CurrentUnit.Solceller_UseForVent(k), vent) << k;
        EXPECT_EQ(ed.CurrentUnit.Solceller_UseForRad(k), 2) << k;
        EXPECT_EQ(ed.CurrentUnit.Solceller_UseForHotWater(k), 4) << k;
    }
    // Line 2: unit 2's row only.
    ed.SolarUseChosen(2);
    ed.SolarCellPriorityTyped(9, "5");
    EXPECT_EQ(ed.CurrentUnit.Solceller_UseForVent(2), 5);
    EXPECT_EQ(ed.CurrentUnit.Solceller_UseForVent(1), vent);
    EXPECT_EQ(ed.CurrentUnit.Solceller_UseAllHeater, 2);
}

TEST_F(PowerPanel, EachSolarUseLineSavedReadsBackAsThatLine) {
    for (int line = 0; line <= 2; ++line) {
        SCOPED_TRACE(line);
        auto& ed = open(TwoUnits(14, 1));
        ed.SolarUseChosen(line);
        ed.SolarCellPriorityTyped(8, "2");
        Primärenergi saved = TwoUnits(14, 1);
        ASSERT_TRUE(ed.Commit(saved));
        // Through the set's record, as the project file holds it.
        Primärenergi read;
        // Written to bytes and read back into an empty set, so a field left out of the record
        // would show up here, which a check on the committed set alone would miss.
        ASSERT_EQ(ReadSetFile(SetFileBytes(saved, ui), read, ui), HeatUnitFileFault::None);
        // Replaces the editor, so ed must not be used from here on.
        auto& again = open(read);
        again.Select(0);
        EXPECT_EQ(again.SolarCells.useLine, line);
        EXPECT_EQ(again.SolarCells.prior[8], "2");
    }
}

}  // namespace
}  // namespace kd7
