// The heat-supply editor's model without a window: opening on the working
// set, the count box, the unit list, order, names, edit marks, the display,
// the priority panel (a table of cases), adding a unit and OK and Cancel.
#include "model/supply/gui/HeatSupplyEditor.h"

#include "model/supply/EnergySupplySection.h"
#include "model/supply/PrimEnergyData.h"
#include "platform/BinaryIO.h"
#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace kd7 {
namespace {

// Built from the source directory given at compile time, so the tests find the data whatever
// directory they are started from.
const std::filesystem::path kPlants = std::filesystem::path(KD7_SOURCE_DIR) / "data" / "HeatPlants";

// Texts by number, so that what is shown names its text.
std::string Text(int n) { return "T" + std::to_string(n); }

// The base data is read once, on first use, and shared by the tests as a constant. It has its own
// dialogs, so messages from the reading do not show up among those a test counts. A failed read is
// recorded as a failure, but the tests go on with what was read.
const PrimEnergyData& Plants() {
    static const PrimEnergyData plants = [] {
        PrimEnergyData d;
        ScriptedUserDialogs ui;
        EXPECT_TRUE(d.ReadFile(kPlants / "Data Svenska.KD7HPData", ui, {}).ok);
        return d;
    }();
    return plants;
}

// A set of n district-heating units named A, B, C, ...
Primärenergi SetOf(int n) {
    // Units are numbered from 1, and both counters are set so that they agree. Names run from A,
    // which keeps them single letters up to 26 units, more than the 25 the editor takes.
    Primärenergi s;
    s.UnitNr = s.NrOfUnits = static_cast<std::int16_t>(n);
    for (int i = 1; i <= n; ++i) {
        auto u = std::make_shared<PrimärEnergiUnits>();
        u->Name = std::string(1, static_cast<char>('A' + i - 1));
        u->Heater_Nr = 1;
        // Gives each unit its own efficiency, so that a mix-up between units shows: unit 1 has
        // 0.51 and unit 2 has 0.52, which appears in later checks as "0,52".
        u->Efficiency = 0.5f + 0.01f * static_cast<float>(i);
        s.Unit(i, u);
    }
    return s;
}

// Writes the set as it is stored, for comparison by content. The units are held through shared
// pointers, so a set that merely pointed at changed units would still be caught by its bytes.
Bytes Section(const Primärenergi& s) {
    ScriptedUserDialogs ui;
    BinaryWriter w;
    WriteEnergySupplySection(s, w, 201705.0f, 201705, ui);
    return w.take();
}

// Holds the scripted dialogs, the settings and the editor under test. The members ui, debug and
// base are handed over when open is called, so a test that wants another value sets it first and
// opens again.
struct Editor : ::testing::Test {
    ScriptedUserDialogs ui;
    bool debug = false;
    const PrimEnergyData* base = &Plants();
    std::unique_ptr<HeatSupplyEditor> e;
    // Each call builds a new editor and destroys the one before it, so a reference from an earlier
    // call must not be used afterwards. The decimal sign is a comma, which is why shown numbers
    // read "0,9".
    HeatSupplyEditor& open(const Primärenergi& s) {
        e = std::make_unique<HeatSupplyEditor>(HeatSupplyEditor::Services{ui, Text, base, debug, ","});
        e->Open(s);
        return *e;
    }
    // Reads the names from the working set, not from the list lines, so that a test sees the
    // stored order. Units are numbered from 1 up to NrOfUnits.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (int i = 1; i <= e->WorkSet.NrOfUnits; ++i) out.push_back(e->WorkSet.Unit(i)->Name);
        return out;
    }
};

// A set may arrive with no unit and an empty first position. The editor puts a default unit there,
// so that CurrentUnit has something to show, and it does so without counting this as an unsaved
// edit.
TEST_F(Editor, ASetWithoutUnitsOpensWithOneDefaultUnitListed) {
    Primärenergi empty;
    empty.UnitNr = 0;
    empty.Unit(1, nullptr);
    auto& ed = open(empty);
    EXPECT_EQ(ed.CountText(), "1");
    ASSERT_EQ(ed.Lines().size(), 1u);
    EXPECT_EQ(ed.WorkSet.UnitNr, 1);
    ASSERT_NE(ed.WorkSet.Unit(1), nullptr);
    EXPECT_EQ(*ed.WorkSet.Unit(1), PrimärEnergiUnits{});
    EXPECT_EQ(ed.CurrentUnitNr, 1);
    // One unit: listed, and nothing to remove.
    EXPECT_TRUE(ed.ListVisible());
    EXPECT_FALSE(ed.SubUnitVisible());
    EXPECT_TRUE(ed.AddUnitVisible());
    EXPECT_TRUE(ed.FormReady);
    EXPECT_FALSE(ed.UnsavedEdits);
    // The same empty set is opened once more with the debug setting on; the list must be visible
    // in that case as well.
    debug = true;
    EXPECT_TRUE(open(empty).ListVisible());
}

// The count is handled in two steps: CountChanged follows each keystroke, and CountLeft corrects
// the number when the field is left. A number out of range, such as 30, has no effect while it is
// being typed; on leaving it becomes 25 with a message, and the set grows from 3 to 25.
TEST_F(Editor, TheCountBoxCorrectsToItsRangeAndNeverGivesTheListMoreThan25) {
    auto& ed = open(SetOf(3));
    EXPECT_EQ(ed.ListIndex(), 2);  // the last unit is shown
    EXPECT_EQ(ed.CurrentUnit.Name, "C");
    // Typing 3, then 30: above the set's positions nothing follows.
    ed.CountChanged("30");
    EXPECT_EQ(ed.Lines().size(), 3u);
    EXPECT_EQ(ed.WorkSet.NrOfUnits, 3);
    ed.CountLeft();
    EXPECT_EQ(ui.messages(), std::vector<std::string>{"T5505"});
    EXPECT_EQ(ed.CountText(), "25");
    EXPECT_EQ(ed.Lines().size(), 25u);
    // At 25 units there is no room for another, so the add button is hidden; going down to 24
    // brings it back.
    EXPECT_FALSE(ed.AddUnitVisible());
    ed.CountChanged("24");
    EXPECT_TRUE(ed.AddUnitVisible());
}

// The lower end of the same two steps. While -3 stands in the box the list keeps one line, and
// leaving the box corrects the text to 0. The box can therefore say 0 while one line is still
// listed, and Commit refuses that state.
TEST_F(Editor, ANegativeCountKeepsOneUnitInTheListAndOkRefusesIt) {
    const Primärenergi project = SetOf(3);
    Primärenergi target = project;
    auto& ed = open(project);
    ed.CountChanged("-3");
    EXPECT_EQ(ed.Lines().size(), 1u);
    ed.CountLeft();
    EXPECT_EQ(ui.messages(), std::vector<std::string>{"T5504"});
    EXPECT_EQ(ed.CountText(), "0");
    EXPECT_EQ(ed.Lines().size(), 1u);
    // Forgets the message from the count box, so that the next check sees just what Commit says.
    ui.clear();
    // OK with no unit leaves the project's set as it was.
    EXPECT_FALSE(ed.Commit(target));
    EXPECT_EQ(ui.messages(), std::vector<std::string>{"T6296"});
    EXPECT_EQ(Section(target), Section(project));
}

// Raising the count appends default units and leaves the existing ones in place: A, B and C stay
// at 1 to 3, and 4 and 5 are new. The last unit becomes the current one, as it does on opening.
TEST_F(Editor, FiveUnitsOfThreeGiveTwoNewDefaultUnits) {
    auto& ed = open(SetOf(3));
    ed.CountChanged("5");
    ASSERT_EQ(ed.Lines().size(), 5u);
    EXPECT_EQ(ed.Lines()[0], "A");
    for (int i : {4, 5}) EXPECT_EQ(*ed.WorkSet.Unit(i), PrimärEnergiUnits{}) << i;
    EXPECT_EQ(ed.CurrentUnitNr, 5);
    Primärenergi target = SetOf(3);
    ASSERT_TRUE(ed.Commit(target));
    EXPECT_EQ(target.UnitNr, 5);
    EXPECT_EQ(target.NrOfUnits, 5);
    EXPECT_EQ(target.Unit(3)->Name, "C");
    // The project gets its own units, not the editor's.
    EXPECT_NE(target.Unit(1), ed.WorkSet.Unit(1));
}

// Makes one change of each sort: name, value, order and count. MoveUp has an effect here because
// the editor opens on the last unit, B, which has a unit above it. The comparison is made after
// the editor is destroyed, so a write during its teardown would show too.
TEST_F(Editor, CancelLeavesTheProjectsSetByteForByte) {
    const Primärenergi project = SetOf(2);
    const Bytes before = Section(project);
    auto& ed = open(project);
    ed.NameChanged("Changed", true);
    ed.EfficiencyChanged("0,3");
    ed.MoveUp();
    ed.CountChanged("4");
    // The window goes without OK: the project's set was never touched.
    e.reset();
    EXPECT_EQ(Section(project), before);
}

TEST_F(Editor, MovingAUnitKeepsItSelectedOrShowsTheOneThatCameUp) {
    auto& ed = open(SetOf(3));
    ed.Select(1);
    ASSERT_EQ(ed.CurrentUnit.Name, "B");
    ed.MoveUp();
    EXPECT_EQ(names(), (std::vector<std::string>{"B", "A", "C"}));
    EXPECT_EQ(ed.ListIndex(), 0);
    EXPECT_EQ(ed.CurrentUnitNr, 1);
    EXPECT_EQ(ed.CurrentUnit.Name, "B");
    // The first line has nothing above it, so the button for moving up is hidden there.
    EXPECT_FALSE(ed.MoveUpVisible());
    EXPECT_TRUE(ed.MoveDownVisible());

    auto& ed2 = open(SetOf(3));
    ed2.Select(0);
    ed2.MoveDown();
    EXPECT_EQ(names(), (std::vector<std::string>{"B", "A", "C"}));
    EXPECT_EQ(ed2.ListIndex(), 0);
    EXPECT_EQ(ed2.CurrentUnit.Name, "B");  // the former unit 2 on the selected first line
    EXPECT_EQ(ed2.Lines()[0], "B");
    // Moving never loses what was typed into the moved unit.
    ed2.Select(2);
    // The value typed for C is not yet in the working set when the move starts. It has to travel
    // along with C to position 2 and not stay behind for the unit that takes position 3.
    ed2.EfficiencyChanged("0,9");
    ed2.MoveUp();
    EXPECT_FLOAT_EQ(ed2.WorkSet.Unit(2)->Efficiency, 0.9f);
    EXPECT_EQ(ed2.WorkSet.Unit(2)->Name, "C");
}

// The second argument of NameChanged tells whether the field has the focus, that is, whether a
// user is typing. With focus the text goes to the list line and to CurrentUnit at each key, and
// four keys leave a single mark.
TEST_F(Editor, TypingANameRenamesTheSelectedLineAtEachKeystroke) {
    auto& ed = open(SetOf(2));
    ed.Select(0);
    std::string typed;
    for (char c : std::string("Berg")) {
        typed += c;
        ed.NameChanged(typed, true);
        EXPECT_EQ(ed.Lines()[0], typed);
        EXPECT_EQ(ed.CurrentUnit.Name, typed);
    }
    EXPECT_EQ(ed.EditMarks(), std::vector<std::string>{"HeaterName"});
    // A change the program makes while the field has no focus renames only the line.
    ed.NameChanged("Shown", false);
    EXPECT_EQ(ed.Lines()[0], "Shown");
    EXPECT_EQ(ed.CurrentUnit.Name, "Berg");
}

// Edits are tracked by box name, so typing twice in one box adds one mark, while two boxes of the
// same array count separately. The marks are kept in the order in which the boxes were first
// changed.
TEST_F(Editor, EveryChangedBoxGetsOneMarkAndDiscardingRestoresTheUnit) {
    auto& ed = open(SetOf(2));
    const PrimärEnergiUnits shown = ed.CurrentUnit;
    ed.EfficiencyChanged("0,7");
    ed.EfficiencyChanged("0,75");
    EXPECT_EQ(ed.EditMarks().size(), 1u);
    // Two boxes of one array: two marks.
    ed.PriorityClicked(1, 1, false);
    ed.PriorityClicked(1, 2, false);
    EXPECT_EQ(ed.EditMarks(), (std::vector<std::string>{"DetailDataText(1)", "Prior1(1)", "Prior1(2)"}));
    EXPECT_TRUE(ed.UnsavedEdits);
    // Discarding restores the unit as it was last shown, together with the texts and priority
    // boxes made from it. The set opened on its second unit, hence the efficiency 0.5 + 2 × 0.01 =
    // 0.52.
    ed.DiscardEdits();
    EXPECT_TRUE(ed.EditMarks().empty());
    EXPECT_FALSE(ed.UnsavedEdits);
    EXPECT_EQ(ed.CurrentUnit, shown);
    EXPECT_EQ(ed.EfficiencyText(), "0,52");
    EXPECT_EQ(ed.Priorities.Box(1, 1), 1);
    // Discarding right after opening changes nothing.
    ed.DiscardEdits();
    EXPECT_EQ(ed.CurrentUnit, shown);
    // A long list is cleared whole; it never holds more than 255 fields.
    for (int i = 0; i < 300; ++i) ed.SetEdit("Box" + std::to_string(i));
    // Of the 300 names the first 255 fill the list and the rest are dropped without an error.
    EXPECT_EQ(ed.EditMarks().size(), 255u);
    ed.ResetAllEditMarks();
    EXPECT_TRUE(ed.EditMarks().empty());
}

// Select is where unsaved edits are settled, so the answer has to be scripted before the call. Yes
// stores the edits in the unit being left, No drops them; in both cases the marks are cleared
// before the next unit is shown.
TEST_F(Editor, LeavingAUnitWithEditsAsksAndStoresOnYes) {
    auto& ed = open(SetOf(2));
    ed.Select(0);
    ed.EfficiencyChanged("0,6");
    ui.scriptAnswer(AnswerYes);
    ed.Select(1);
    // Text turns a number into "T" and that number, so this is text 7479, a 1 and text 7480 run
    // together.
    EXPECT_TRUE(ui.saidContaining("T74791T7480"));
    EXPECT_FLOAT_EQ(ed.WorkSet.Unit(1)->Efficiency, 0.6f);
    ed.EfficiencyChanged("0,1");
    ui.scriptAnswer(AnswerNo);
    ed.Select(0);
    EXPECT_FLOAT_EQ(ed.WorkSet.Unit(2)->Efficiency, 0.52f);
    EXPECT_TRUE(ed.EditMarks().empty());
}

// Reads the efficiency box. Either decimal sign is accepted and an empty box means 0, but text
// that is not wholly a number keeps the last good value, unlike the heat-pump boxes, where "abc"
// gives 0.
TEST_F(Editor, TypedNumbersTakeEitherSignAndOthersKeepTheValue) {
    auto& ed = open(SetOf(1));
    ed.EfficiencyChanged("0,6");
    EXPECT_FLOAT_EQ(ed.CurrentUnit.Efficiency, 0.6f);
    ed.EfficiencyChanged("0.8");
    EXPECT_FLOAT_EQ(ed.CurrentUnit.Efficiency, 0.8f);
    ed.EfficiencyChanged("");
    EXPECT_FLOAT_EQ(ed.CurrentUnit.Efficiency, 0.0f);
    ed.EfficiencyChanged("0.9");
    // Three ways to fail: no number at all, a number beyond the range of a float (about 3.4e38),
    // and a number with something after it. The value is kept while typing; on leaving the box one
    // message comes and the text goes back to "0,9".
    for (const char* bad : {"abc", "1e40", "0,9x"}) {
        SCOPED_TRACE(bad);
        ui.clear();
        ed.EfficiencyChanged(bad);
        EXPECT_FLOAT_EQ(ed.CurrentUnit.Efficiency, 0.9f);  // never stored wrapped or cut
        ed.EfficiencyLeft();
        ASSERT_EQ(ui.messages().size(), 1u);
        EXPECT_EQ(ed.EfficiencyText(), "0,9");
    }
}

// The display has to cope with stored values it has no line for: heater 99 is shown as the first
// line and Connect 5 as mode 1. The unit itself keeps 99 and 5, so merely looking at it does not
// alter the project's data.
TEST_F(Editor, TheDisplayShowsTheUnitAndChangesNothing) {
    Primärenergi s = SetOf(1);
    s.Unit(1)->Heater_Nr = 99;  // beyond the heater list
    s.Unit(1)->Connect = 5;
    auto& ed = open(s);
    EXPECT_EQ(ed.HeaterTypeIndex(), 0);
    EXPECT_EQ(ed.Priorities.mode, 1);
    const PrimärEnergiUnits before = ed.CurrentUnit;
    ed.Update();
    EXPECT_EQ(ed.CurrentUnit, before);
    EXPECT_TRUE(ed.EditMarks().empty());
    EXPECT_FALSE(ed.UnsavedEdits);
    // The two functions are each other's inverse for 0, 1, 12 and 123. Connect 5 is left out of
    // the way back: it is shown as mode 1, and mode 1 gives Connect 1.
    for (auto [connect, mode] : {std::pair{0, 0}, {12, 2}, {123, 3}, {1, 1}, {5, 1}}) {
        EXPECT_EQ(WorkModeOfConnect(connect), mode) << connect;
        if (connect != 5) {
            EXPECT_EQ(ConnectOfWorkMode(mode), connect) << mode;
        }
    }
    // The heater type is shown by its line in the base data.
    s.Unit(1)->Heater_Nr = 3;
    auto& shown = open(s);
    EXPECT_EQ(shown.HeaterTypeIndex(), 2);
    EXPECT_EQ(shown.HeaterTypes().at(2), "Bergvärmepump");
}

// ---- the value menus ----

TEST_F(Editor, TheCopMenuShowsItsRowsOrOnlyThePicture) {
    Primärenergi s = SetOf(1);
    auto& ed = open(s);
    struct Line {
        int line;
        bool picture;
        std::vector<int> rows;
    };
    const Line lines[] = {{0, false, {1}},       {1, false, {1, 2, 3}}, {2, false, {1, 2, 3}},
                          {3, true, {}},         {4, true, {}},         {5, false, {1, 2, 3, 4, 5, 6}},
                          {6, true, {}},         {7, false, {2, 3}},    {9, false, {}}};
    for (const Line& l : lines) {
        SCOPED_TRACE(l.line);
        // The second argument tells whether a user made the choice. False redraws for that line
        // without storing it or marking it; true, used further down, writes COPMenyNr and sets the
        // mark.
        ed.CopMenuChosen(l.line, false);
        EXPECT_EQ(ed.Menus().copPicture, l.picture);
        std::vector<int> shown;
        for (int r = 1; r <= 12; ++r)
            if (ed.Menus().rows[r - 1].shown) shown.push_back(r);
        EXPECT_EQ(shown, l.rows);
    }
    EXPECT_TRUE(ed.EditMarks().empty());
    EXPECT_EQ(ed.CurrentUnit.COPMenyNr, 0);  // a redraw writes nothing
    // The collector rows take their captions and units from the base data.
    ed.CopMenuChosen(5, false);
    // The rows are stored from index 0, so rows[1] is row 2 and rows[5] is row 6.
    EXPECT_EQ(ed.Menus().rows[1].label, "Verkningsgrad för diffus strålning");
    EXPECT_EQ(ed.Menus().rows[5].unit, "kJ/m²K");
    ed.CopMenuChosen(1, true);
    EXPECT_EQ(ed.CurrentUnit.COPMenyNr, 1);
    EXPECT_TRUE(ed.Marked("COPmenyLista"));
    EXPECT_EQ(ed.Menus().rows[0].label, "T5472");
    // A new unit runs at every outdoor temperature (-50 °C): no lower limit.
    EXPECT_EQ(ed.Menus().rows[1].unit, "T20701");
}

// A unit's outdoor range at the climate classes' ends (-50 and 50 °C) runs
// it at every outdoor temperature: its rows say "no limit" beside the value,
// which is kept as stored; a range inside them shows plain degrees.
TEST_F(Editor, AnOutdoorRangeAtTheClimateClassesEndsSaysItLimitsNothing) {
    // The limits are checked one by one: -10 to 50 has a real lower limit and no upper one. Values
    // past the ends, such as -60 and 70, count as no limit as well, while -49.5 and 49.5 still
    // limit the unit.
    const struct {
        float lowest, highest;
        const char *lowUnit, *highUnit;
    } cases[] = {
        {-50, 50, "T20701", "T20702"}, {-60, 70, "T20701", "T20702"}, {-49.5f, 49.5f, "[°C]", "[°C]"},
        {-10, 50, "[°C]", "T20702"},   {-50, 20, "T20701", "[°C]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.lowest) + " " + std::to_string(c.highest));
        Primärenergi set = SetOf(1);
        set.Unit(1)->OutdoorTempMin = c.lowest;
        set.Unit(1)->OutdoorTempMax = c.highest;
        auto& ed = open(set);
        for (int line : {1, 2}) {
            ed.CopMenuChosen(line, false);
            EXPECT_EQ(ed.Menus().rows[1].unit, c.lowUnit);
            EXPECT_EQ(ed.Menus().rows[2].unit, c.highUnit);
            EXPECT_FLOAT_EQ(ed.CurrentUnit.OutdoorTempMin, c.lowest);
            EXPECT_FLOAT_EQ(ed.CurrentUnit.OutdoorTempMax, c.highest);
        }
        EXPECT_TRUE(ed.EditMarks().empty());
    }
}

TEST_F(Editor, DetailRowsStoreIntoTheValueTheirLineShowsAndEachIsMarked) {
    auto& ed = open(SetOf(1));
    const float efficiency = ed.CurrentUnit.Efficiency;
    ed.CopMenuChosen(1, false);
    ed.DetailRowTyped(2, "5");
    EXPECT_FLOAT_EQ(ed.CurrentUnit.OutdoorTempMin, 5.0f);
    // The efficiency must stand still here, as it belongs to the same row array under another menu
    // line.
    EXPECT_FLOAT_EQ(ed.CurrentUnit.Efficiency, efficiency);
    ed.CopMenuChosen(2, false);
    ed.DetailRowTyped(1, "0.4");
    EXPECT_FLOAT_EQ(ed.CurrentUnit.Efficiency, 0.4f);
    // Two rows of the one array: two marks.
    EXPECT_EQ(ed.EditMarks(), (std::vector<std::string>{"DetailDataText(2)", "DetailDataText(1)"}));
    // Collector rows are kept too, so that leaving the unit asks about them.
    ed.CopMenuChosen(5, false);
    ed.DetailRowTyped(3, "0,75");
    EXPECT_FLOAT_EQ(ed.CurrentUnit.SolarEfficiencyDirect, 0.75f);
    EXPECT_TRUE(ed.UnsavedEdits);
}

TEST_F(Editor, ThePowerMenuSkipsItsFirstLineAndShowsTheCollectorForItsKind) {
    Primärenergi s = SetOf(1);
    auto& ed = open(s);
    ed.PowerMenuChosen(0, true);
    EXPECT_EQ(ed.Menus().powerLine, 1);
    EXPECT_EQ(ed.CurrentUnit.TypeNr, 1);
    EXPECT_EQ(ed.Menus().powerView, 1);
    EXPECT_EQ(ed.Menus().powerLabel, 5429);
    // Not a collector: the fourth line is empty, and choosing it gives the second.
    ASSERT_EQ(ed.PowerLines().size(), 4u);
    EXPECT_EQ(ed.PowerLines()[3], "");
    ed.PowerMenuChosen(3, true);
    EXPECT_EQ(ed.Menus().powerLine, 1);
    ed.PowerMenuChosen(2, true);
    EXPECT_EQ(ed.Menus().powerView, 2);
    EXPECT_EQ(ed.Menus().powerLabel, 5500);
    EXPECT_TRUE(ed.Menus().sourceChecks);  // district heating (kind 1)
    // A collector unit: its line names the collector and the estimate view shows.
    s.Unit(1)->TypeNr = 3;
    s.Unit(1)->Heater_TypeNr = 3;
    auto& collector = open(s);
    EXPECT_EQ(collector.PowerLines()[3], "T5440");
    EXPECT_EQ(collector.Menus().powerLine, 3);
    EXPECT_EQ(collector.Menus().powerView, 3);
    // Its day accumulation is ticked and locked.
    EXPECT_EQ(collector.Priorities.dayAcc, (std::array<int, 3>{1, 1, 1}));
    EXPECT_EQ(collector.Priorities.dayAccEnabled, (std::array<bool, 3>{false, false, false}));
    EXPECT_EQ(collector.CurrentUnit, *s.Unit(1));  // shown, not changed
}

TEST_F(Editor, TheFuelMenuHidesThePricesOnItsFirstLineAndTheDiagramShowsForItsLines) {
    Primärenergi s = SetOf(1);
    s.Unit(1)->FuelsMenyNr = 7;  // beyond the menu: its second line
    s.Unit(1)->Price.SetValue(0.95f);
    s.Unit(1)->Price.TaxeSystem = 2;
    auto& ed = open(s);
    EXPECT_EQ(ed.Menus().tariffOption, 2);  // "Effekttaxa II"
    EXPECT_EQ(ed.Menus().fuelLine, 1);
    EXPECT_TRUE(ed.Menus().pricesVisible);
    EXPECT_EQ(ed.Menus().fuelPrice, "0,95");
    ed.FuelMenuChosen(0, false);
    EXPECT_FALSE(ed.Menus().pricesVisible);
    EXPECT_TRUE(ed.Menus().noFuel);
    for (int line = 0; line <= 7; ++line) {
        ed.SysTempMenuChosen(line, false);
        EXPECT_EQ(ed.Menus().sysTempDiagram, line == 0 || (line >= 3 && line <= 6)) << line;
    }
    EXPECT_TRUE(ed.EditMarks().empty());
    EXPECT_EQ(ed.CurrentUnit, *s.Unit(1));
}

// ---- the heat-pump value boxes ----

TEST_F(Editor, HeatPumpBoxesStoreRoundedOrZeroAndKeepWhatTheyCannotHold) {
    Primärenergi s = SetOf(1);
    s.Unit(1)->Heater_Nr = 3;
    s.Unit(1)->COPMenyNr = 3;
    s.Unit(1)->BrineLow = -3.25f;
    // The eight parameters follow each other in the boxes, so the sixth, in box 45, places the
    // first in box 40.
    s.Unit(1)->AdvancedCOP(6) = 0.123f;
    auto& ed = open(s);
    EXPECT_TRUE(ed.Menus().copPicture);
    EXPECT_EQ(ed.HPText(13), "-3,25");
    EXPECT_EQ(ed.HPText(45), "0,123");  // box 45 is the sixth parameter
    struct Case {
        const char* text;
        int value;
    };
    // The box holds a whole number, and a half goes to the nearest even one: "0,5" gives 0 and
    // "1,5" gives 2. Empty and unreadable text store 0. The cases before "0,5" leave a 1 in the
    // field, so its 0 is a fresh result.
    for (const Case& c : {Case{"1", 1}, {"0,6", 1}, {"0.6", 1}, {"0,5", 0}, {"1,5", 2}, {"", 0}, {"abc", 0}}) {
        ed.HPTextTyped(2, c.text);
        EXPECT_EQ(ed.CurrentUnit.NoLoEff, c.value) << c.text;
    }
    ed.HPTextTyped(2, "3");
    ui.clear();
    // The largest 16-bit signed number is 32767; wrapped, 40000 would become -25536. The 3 typed
    // before stays instead, and on leaving the box the message quotes the refused text and the box
    // shows 3 again.
    ed.HPTextTyped(2, "40000");  // beyond 16 bits: not stored wrapped
    EXPECT_EQ(ed.CurrentUnit.NoLoEff, 3);
    ed.HPTextLeft(2);
    EXPECT_EQ(ui.messages(), std::vector<std::string>{"T6297 40000"});
    EXPECT_EQ(ed.HPText(2), "3");
    // Too large for a float, so the value from opening is kept. An empty box, by contrast, is
    // taken as 0 in the next step.
    ed.HPTextTyped(14, "1e40");
    EXPECT_FLOAT_EQ(ed.CurrentUnit.BrineHigh, s.Unit(1)->BrineHigh);
    ed.HPTextTyped(14, "");
    EXPECT_EQ(ed.CurrentUnit.BrineHigh, 0.0f);
    // An unmapped box changes nothing.
    const PrimärEnergiUnits before = ed.CurrentUnit;
    // Box 30 has no field behind it, so typing there must neither change the unit nor leave a
    // mark.
    ed.HPTextTyped(30, "99");
    EXPECT_EQ(ed.CurrentUnit, before);
    EXPECT_FALSE(ed.Marked("HPtext(30)"));
    EXPECT_TRUE(ed.Marked("HPtext(2)"));
    EXPECT_TRUE(ed.Marked("HPtext(14)"));
}

// Printing all boxes and reading them back has to give the very same unit. Otherwise a unit would
// drift a little each time it is shown and stored, and would look edited without anyone having
// typed.
TEST_F(Editor, PrintingThenReadingTheBoxesLeavesTheUnitUnchanged) {
    Primärenergi s = SetOf(1);
    PrimärEnergiUnits& u = *s.Unit(1);
    float v = 0.1f;
    for (float* f : {&u.UMinDt, &u.OutdoorTempMin, &u.SysTempBrineLow, &u.SysTempBrineHigh, &u.OutdoorTempLow,
                     &u.OutdoorTempHigh, &u.BrineLow, &u.BrineHigh, &u.HeatCircHigh, &u.HeatCircLow,
                     &u.COPBrineLowHeatCircHigh, &u.COPBrineHighHeatCircHigh, &u.COPBrineLowHeatCircLow,
                     &u.COPBrineHighHeatCircLow, &u.HeatCircHighLimit, &u.BrineLowLimit, &u.OutdoorTempMax,
                     &u.BrineHighLimit, &u.HeatCircLowLimit})
    {
        // Raises v for each field so that no two of them get the same value: the first becomes
        // 1.47 / 3 = 0.49. From the eighth field on v is above 10 and the sign turns negative, so
        // minus signs are tried as well. Two boxes that swapped their fields would then change the
        // unit.
        v += 1.37f;
        *f = v * (v > 10 ? -1.0f : 1.0f) / 3.0f;
    }
    // Sevenths, ninths and elevenths have no finite decimal form, so the printed text must carry
    // enough digits for the same float to be read back.
    for (int j = 1; j <= 3; ++j) u.SysTempHeatCircLow(j) = 30.0f + j / 7.0f, u.SysTempHeatCircHigh(j) = 50.0f - j / 9.0f;
    for (int j = 1; j <= 8; ++j) u.AdvancedCOP(j) = j / 11.0f;
    u.NoLoEff = 1;
    auto& ed = open(s);
    const PrimärEnergiUnits shown = ed.CurrentUnit;
    ed.Print_HPtext_AllData();
    ed.Read_HPtext_AllData();
    EXPECT_EQ(ed.CurrentUnit, shown);
    // Every mapped box reaches a value of the unit, and no two boxes share one.
    for (int k = 0; k < HeatSupplyEditor::kHPBoxes; ++k) {
        if (!HeatSupplyEditor::HPBoxMapped(k) || k == 26) continue;
        SCOPED_TRACE(k);
        // Each round starts from the same unit and the same texts, so that a box is judged apart
        // from the ones tried before it.
        ed.CurrentUnit = shown;
        ed.Print_HPtext_AllData();
        ed.HPTextTyped(k, "77");
        EXPECT_NE(ed.CurrentUnit, shown);
        const PrimärEnergiUnits typed = ed.CurrentUnit;
        ed.Print_HPtext_AllData();
        int sevens = 0;
        // None of the values set above is 77, so after printing anew just the box typed into may
        // show it. Two boxes tied to one field would give a count of 2. A box whose text never
        // reached the unit fails earlier, at the check that the unit has changed.
        for (int b = 0; b < HeatSupplyEditor::kHPBoxes; ++b) sevens += ed.HPText(b) == "77";
        EXPECT_EQ(sevens, 1);
        ed.Read_HPtext_AllData();
        EXPECT_EQ(ed.CurrentUnit, typed);
    }
    ed.CurrentUnit = shown;
}

// ---- the priority panel ----

struct PriorCase {
    // One row of the table below. The boxes are indexed by level and then by use, in the order
    // radiators, ventilation, hot water; the first three numbers of the unit tell in the same
    // order which uses the heater can serve.
    const char* what;
    PriorityUnit unit;
    int mode;
    std::array<std::array<int, 3>, 3> boxes;  // before
    // after
    int modeAfter;
    std::array<std::array<int, 3>, 3> boxesAfter;
    std::array<bool, 3> levels;
    std::array<std::array<int, 3>, 3> enabled;  // -1: not looked at
    std::array<int, 3> dayAccVisible;           // -1: not looked at
};

// Marks a lock or a visibility that the case leaves open; the loops skip it. The name is short so
// that the tables stay readable as grids.
constexpr int X = -1;

// PriorSet brings a panel into a consistent state in place: it may change the mode, clears ticks
// that cannot stand, and then sets what is shown and locked. The cases give the state before and
// after. A use already served at a higher level loses its tick further down: radiators and
// ventilation at level 1 clear the radiators' tick at level 2 and leave hot water as the one open
// box there.
TEST(PriorityPanel, EachCaseGivesItsBoxesLevelsAndLocks) {
    // A heater that can serve all three uses, so that in the cases with it the mode and the ticks
    // alone decide the outcome.
    const PriorityUnit any{1, 1, 1, 1, false};
    const PriorCase cases[] = {
        {"a hot-water-only heater forces mode 1 with level-1 hot water", {0, 0, 1, 1, false}, 3,
         {{{1, 1, 1}, {1, 0, 0}, {0, 1, 0}}}, 1, {{{0, 0, 1}, {0, 0, 0}, {0, 0, 0}}}, {true, false, false},
         {{{X, X, X}, {X, X, X}, {X, X, X}}}, {0, 0, 1}},
        {"mode 1, radiators at level 1: their boxes of levels 1 and 2 locked, level 2 shown", any, 1,
         {{{1, 0, 0}, {0, 0, 0}, {0, 0, 0}}}, 1, {{{1, 0, 0}, {0, 0, 0}, {0, 0, 0}}}, {true, true, true},
         {{{0, 1, 1}, {0, 1, 1}, {X, X, X}}}, {1, 1, 1}},
        {"mode 1, ventilation and hot water at level 2 too: no level 3", any, 1,
         {{{1, 0, 0}, {0, 1, 1}, {0, 0, 0}}}, 1, {{{1, 0, 0}, {0, 1, 1}, {0, 0, 0}}}, {true, true, false},
         {{{0, 1, 1}, {0, 1, 1}, {X, X, X}}}, {X, X, X}},
        {"radiators at 1, ventilation at 2: level 3 with only hot water", any, 1,
         {{{1, 0, 0}, {0, 1, 0}, {1, 1, 0}}}, 1, {{{1, 0, 0}, {0, 1, 0}, {0, 0, 0}}}, {true, true, true},
         {{{0, 1, 1}, {0, 1, 1}, {0, 0, 1}}}, {X, X, X}},
        {"two uses at level 1 leave the third for level 2", any, 1, {{{1, 1, 0}, {1, 0, 0}, {0, 0, 0}}}, 1,
         {{{1, 1, 0}, {0, 0, 0}, {0, 0, 0}}}, {true, true, false}, {{{1, 1, 1}, {0, 0, 1}, {X, X, X}}}, {X, X, X}},
        {"mode 2, hot water alone at level 1: the combined box of level 2 open", any, 2,
         {{{0, 1, 1}, {0, 0, 1}, {0, 0, 0}}}, 2, {{{0, 0, 1}, {0, 0, 0}, {0, 0, 0}}}, {true, true, false},
         {{{X, X, 0}, {1, X, 0}, {X, X, X}}}, {1, 0, 1}},
        {"mode 2, both groups at level 1", any, 2, {{{1, 0, 1}, {0, 0, 0}, {0, 0, 0}}}, 2,
         {{{1, 1, 1}, {0, 0, 0}, {0, 0, 0}}}, {true, false, false}, {{{1, X, 1}, {X, X, X}, {X, X, X}}}, {X, X, X}},
        {"mode 0 clears level 1", any, 0, {{{1, 1, 1}, {0, 0, 0}, {0, 0, 0}}}, 0, {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
         {false, false, false}, {{{X, X, X}, {X, X, X}, {X, X, X}}}, {0, 0, 0}},
        {"mode 3 checks all three", any, 3, {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}, 3, {{{1, 1, 1}, {0, 1, 0}, {0, 0, 1}}},
         {false, false, false}, {{{X, X, X}, {X, X, X}, {X, X, X}}}, {1, 0, 0}},
        {"a heater of no use is put in mode 1", {0, 0, 0, 1, false}, 0, {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}, 1,
         {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}, {true, false, false}, {{{1, 1, 1}, {X, X, X}, {X, X, X}}}, {1, 1, 1}},
    };
    for (const PriorCase& c : cases) {
        SCOPED_TRACE(c.what);
        PriorityPanel p;
        p.mode = c.mode;
        // In mode 2 the first box stands for radiators and ventilation together, and the second
        // follows it. A row of 1, 0, 1 therefore becomes 1, 1, 1, and a ventilation tick without
        // the first box, 0, 1, 1, becomes 0, 0, 1.
        p.box = c.boxes;
        PriorSet(p, c.unit);
        EXPECT_EQ(p.mode, c.modeAfter);
        EXPECT_EQ(p.box, c.boxesAfter);
        // Hidden does not mean cleared: in mode 3 no level is shown and the first is ticked
        // throughout, yet the ticks of levels 2 and 3 stay in the panel.
        EXPECT_EQ(p.levelVisible, c.levels);
        for (int l = 0; l < 3; ++l)
            for (int j = 0; j < 3; ++j)
                if (c.enabled[l][j] != X) {
                    EXPECT_EQ(p.enabled[l][j], c.enabled[l][j] == 1) << l << j;
                }
        for (int j = 0; j < 3; ++j)
            if (c.dayAccVisible[j] != X) {
                EXPECT_EQ(p.dayAccVisible[j], c.dayAccVisible[j] == 1) << j;
            }
    }
}

// The same panel is used throughout, so each call also has to undo what the one before it showed.
// The heater for hot water alone is put in mode 1, which takes the image for mode 0 away again.
TEST(PriorityPanel, OffShowsTheImageAndOneUseShowsItsText) {
    PriorityPanel p;
    p.mode = 0;
    PriorSet(p, {1, 1, 1, 1, false});
    EXPECT_TRUE(p.offImage);
    PriorSet(p, {0, 0, 1, 1, false});
    EXPECT_FALSE(p.offImage);
    EXPECT_EQ(p.infoText, 3061);
    // Radiators and ventilation share one box in this mode, so the first box gets another caption
    // and the second is hidden.
    p.mode = 2;
    PriorSet(p, {1, 1, 1, 1, false});
    EXPECT_EQ(p.useOneText, 5432);
    EXPECT_FALSE(p.useTwoVisible);
    EXPECT_EQ(p.dayAccText[0], 5368);
}

// PriorTicked takes level and use counted from 1, while the arrays count from 0: level 1, use 2 is
// box[0][1]. It sets the tick itself and clears the same use on the other levels, here ventilation
// at level 2, so that a use is not served at two levels.
TEST(PriorityPanel, TickingAUseClearsItOnTheOtherLevelsFirst) {
    PriorityPanel p;
    p.mode = 1;
    p.box = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    PriorTicked(p, {1, 1, 1, 1, false}, 1, 2, true);
    EXPECT_EQ(p.box[0], (std::array<int, 3>{1, 1, 0}));
    EXPECT_EQ(p.box[1][1], 0);
    EXPECT_EQ(p.box[1][2], 0);
    // Two uses at level 1: level 2 offers the third, level 3 is hidden and keeps it.
    EXPECT_TRUE(p.levelVisible[1]);
    EXPECT_FALSE(p.levelVisible[2]);
    EXPECT_EQ(p.box[2][2], 1);
}

// A collector has its day accumulation ticked and locked for all three uses. The second call, with
// a heater of another kind, must unlock the boxes again; otherwise they would stay locked after a
// change of unit.
TEST(PriorityPanel, TheCollectorTicksAndLocksTheDayAccumulation) {
    PriorityPanel p;
    p.mode = 1;
    p.box = {{{1, 1, 1}, {0, 0, 0}, {0, 0, 0}}};
    PriorSet(p, {1, 1, 1, 10, true});
    EXPECT_EQ(p.dayAcc, (std::array<int, 3>{1, 1, 1}));
    EXPECT_EQ(p.dayAccEnabled, (std::array<bool, 3>{false, false, false}));
    PriorSet(p, {1, 1, 1, 1, false});
    EXPECT_EQ(p.dayAccEnabled, (std::array<bool, 3>{true, true, true}));
}

// Clicks change the panel held by the editor, and the unit in the working set keeps its old
// priorities until they are stored. Commit stores them first and then hands the set over, so the
// target gets hot water at level 2 without a further step.
TEST_F(Editor, PrioritiesReachTheUnitOnlyWhenStored) {
    auto& ed = open(SetOf(1));
    ed.WorkModeChosen(1);
    ed.PriorityClicked(1, 2, false);
    ed.PriorityClicked(1, 3, false);
    ed.PriorityClicked(2, 3, true);
    EXPECT_EQ(ed.WorkSet.Unit(1)->Prior(1, 3), 1);  // not yet stored
    Primärenergi target = SetOf(1);
    ASSERT_TRUE(ed.Commit(target));
    const PrimärEnergiUnits& u = *target.Unit(1);
    EXPECT_EQ(u.Connect, 1);
    EXPECT_EQ(u.Prior(1, 1), 1);
    EXPECT_EQ(u.Prior(1, 2), 0);
    EXPECT_EQ(u.Prior(1, 3), 0);
    EXPECT_EQ(u.Prior(2, 3), 1);
}

// ---- adding a unit ----

TEST_F(Editor, AddingWorksUpTo25UnitsAndRefusesBeyond) {
    // Starts two short of the limit so that both remaining places are filled before the refusal.
    // OpenAddPanel and ConfirmAdd each check the limit: the second is called with no panel open
    // and must still add nothing.
    auto& ed = open(SetOf(23));
    for (int n : {24, 25}) {
        ASSERT_TRUE(ed.OpenAddPanel()) << n;
        ASSERT_TRUE(ed.ConfirmAdd()) << n;
        EXPECT_EQ(ed.WorkSet.NrOfUnits, n);
        EXPECT_EQ(ed.CountText(), std::to_string(n));
    }
    EXPECT_FALSE(ed.AddUnitVisible());
    EXPECT_FALSE(ed.OpenAddPanel());
    EXPECT_EQ(ui.messages(), std::vector<std::string>{"T5501"});
    EXPECT_FALSE(ed.ConfirmAdd());
    EXPECT_EQ(ed.WorkSet.NrOfUnits, 25);
}

// The proposed name is made of text 3059, a number and the kind. The number is 3 for both kinds
// tried, so it does not come from the kind; it fits a third unit joining two. Without a typed name
// the proposal follows the chosen kind.
TEST_F(Editor, ANewHeatPumpBeforeTheFirstUnitBecomesUnit1WithItsStandardData) {
    auto& ed = open(SetOf(2));
    ASSERT_TRUE(ed.OpenAddPanel());
    EXPECT_EQ(ed.NewKindLine(), 3);  // the fourth kind first
    EXPECT_EQ(ed.NewName(), "T3059:3 Luft/vatten-värmepump");
    ed.NewKindChosen(2);
    EXPECT_EQ(ed.NewName(), "T3059:3 Bergvärmepump");
    EXPECT_TRUE(ed.NewBefore());
    EXPECT_EQ(ed.NewPlaceLine(), 0);
    ASSERT_TRUE(ed.ConfirmAdd());
    EXPECT_EQ(names(), (std::vector<std::string>{"T3059:3 Bergvärmepump", "A", "B"}));
    const PrimärEnergiUnits& u = *ed.WorkSet.Unit(1);
    EXPECT_EQ(u.Heater_Nr, 3);
    EXPECT_EQ(u.Heater_TypeNr, 2);  // a heat pump
    EXPECT_EQ(u.FuelNr, 3);          // electricity
    EXPECT_FLOAT_EQ(u.FuelCO2, 0.04f);
    EXPECT_EQ(ed.CurrentUnitNr, 1);
    EXPECT_EQ(ed.ListIndex(), 0);
    EXPECT_EQ(ed.CurrentUnit.Name, "T3059:3 Bergvärmepump");
    EXPECT_FALSE(ed.AddPanelVisible());
}

TEST_F(Editor, AfterTheLastLineAppendsAndATypedNameStays) {
    auto& ed = open(SetOf(3));
    ASSERT_TRUE(ed.OpenAddPanel());
    ed.NewNameTyped("Pellets");
    ed.NewKindChosen(6);
    EXPECT_EQ(ed.NewName(), "Pellets");
    ed.NewPlaceChosen(2, false);
    ASSERT_TRUE(ed.ConfirmAdd());
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "B", "C", "Pellets"}));
    EXPECT_EQ(ed.WorkSet.Unit(4)->Heater_Nr, 7);
    EXPECT_EQ(ed.CurrentUnitNr, 4);
    // Cancel of the panel adds nothing.
    ASSERT_TRUE(ed.OpenAddPanel());
    ed.CancelAddPanel();
    EXPECT_EQ(ed.WorkSet.NrOfUnits, 4);
}

// Removing B selects C, which moves into its line. The third call meets a set with one unit and
// must leave it alone, since the editor needs a unit to show.
TEST_F(Editor, RemovingTheSelectedUnitKeepsAtLeastOne) {
    auto& ed = open(SetOf(3));
    ed.Select(1);
    ed.SubUnit();
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(ed.CountText(), "2");
    EXPECT_EQ(ed.CurrentUnit.Name, "C");
    ed.SubUnit();
    ed.SubUnit();
    EXPECT_EQ(names(), std::vector<std::string>{"A"});
    EXPECT_FALSE(ed.SubUnitVisible());
}

// The answer decides whether anything happens, so it is scripted before each call. The question
// names the unit by number and name, "1 A?", which lets the user see which one is about to go.
TEST_F(Editor, RemovingAsksAndMovesTheLaterUnitsUpAndSelectsTheLast) {
    auto& ed = open(SetOf(3));
    ed.Select(0);
    // No removes nothing.
    ui.scriptAnswer(AnswerNo);
    ed.SubUnit();
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "B", "C"}));
    ASSERT_FALSE(ui.said().empty());
    EXPECT_NE(ui.said().back().text.find("1 A?"), std::string::npos);
    ui.scriptAnswer(AnswerYes);
    ed.SubUnit();
    EXPECT_EQ(names(), (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(ed.WorkSet.Unit(1)->Name, "B");
    EXPECT_EQ(ed.WorkSet.Unit(2)->Name, "C");
    EXPECT_EQ(ed.ListIndex(), 1);
    EXPECT_EQ(ed.CurrentUnitNr, 2);
    EXPECT_EQ(ed.CurrentUnit.Name, "C");
}

// Commit takes the export setting from the first unit with heater number 14, here unit 2 with 0.
// Unit 3 says 1 and the target starts at 1, so a result of 0 can come neither from the later unit
// nor from an untouched target.
TEST_F(Editor, OkPassesTheFirstSolarCellUnitsUseIntoTheSet) {
    Primärenergi s = SetOf(3);
    s.Unit(2)->Heater_Nr = 14;
    s.Unit(2)->Solceller_Export = 0;
    s.Unit(3)->Heater_Nr = 14;
    s.Unit(3)->Solceller_Export = 1;
    auto& ed = open(s);
    Primärenergi target = SetOf(3);
    target.Solceller_Export = 1;
    ASSERT_TRUE(ed.Commit(target));
    EXPECT_EQ(target.Solceller_Export, 0);
}

}  // namespace
}  // namespace kd7
