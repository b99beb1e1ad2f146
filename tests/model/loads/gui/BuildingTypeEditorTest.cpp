// The building type and climate zone window's logic: stored values outside
// the lists open "ospecifierad", the zone's older option, the apartment
// count's rounding and range, and Cancel storing nothing.
#include "model/loads/gui/BuildingTypeEditor.h"

#include "model/loads/LoadState.h"
#include "model/project/RegulationInput.h"
#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

// Index 0 of Pl_BuildingType is the type and index 1 the apartment count. Names of changed inputs
// collect in changes.
struct BuildingType : ::testing::Test {
    ScriptedUserDialogs ui;
    LoadState loads;
    RegulationInput regulation;
    std::vector<std::string> changes;
    // The editor is built from the members above, and members are initialised in the order of
    // declaration, so it has to stay last.
    BuildingTypeEditor ed{loads, regulation,
                          {ui, [](int n) { return "T" + std::to_string(n); },
                           EditorCommitHooks{[this](const std::string& n) { changes.push_back(n); }, {}}}};
};

TEST_F(BuildingType, StoredValuesOutsideTheListsOpenUnspecified) {
    loads.Pl_BuildingType(0) = 12;
    regulation.Pl_RegulationZone = 4;
    regulation.Pv_RegulationLegacy(6) = 1;
    loads.Pl_BuildingType(1) = 7;
    BuildingTypeEditor::Form f = ed.Open();
    EXPECT_EQ(f.type, 0);
    EXPECT_EQ(f.zone, 0);
    EXPECT_EQ(f.count, "7");
    ASSERT_TRUE(ed.Ok(f));
    // OK writes the form as shown, so stored values that opened as unspecified are replaced by 0.
    EXPECT_EQ(loads.Pl_BuildingType(0), 0);
    EXPECT_EQ(regulation.Pl_RegulationZone, 0);
    // Zone 0 leaves the older option as it was.
    EXPECT_EQ(regulation.Pv_RegulationLegacy(6), 1);
    EXPECT_EQ(loads.Pl_BuildingType(1), 7);
    loads.Pl_BuildingType(0) = -1;
    EXPECT_EQ(ed.Open().type, 0);
}

TEST_F(BuildingType, TheZoneStoresItsNumberAndTheOlderOption) {
    struct Case {
        int zone;
        // The older option runs the other way: it is 3 minus the zone.
        float legacy;
    } cases[] = {{1, 2}, {2, 1}, {3, 0}};
    for (const Case& c : cases) {
        BuildingTypeEditor::Form f = ed.Open();
        f.zone = c.zone;
        ASSERT_TRUE(ed.Ok(f));
        EXPECT_EQ(regulation.Pl_RegulationZone, c.zone);
        EXPECT_EQ(regulation.Pv_RegulationLegacy(6), c.legacy) << c.zone;
    }
    EXPECT_EQ(BuildingTypeEditor::Zones()[1], "1 - Norra delen av sverige");
}

TEST_F(BuildingType, TheCountRoundsHalvesToEvenAndMustFit) {
    // Ties go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. A comma works as the decimal
    // sign, spaces around the number are ignored, and 32767 is the largest 16-bit value.
    for (auto [typed, stored] : {std::pair{"2.5", 2}, {"3.5", 4}, {"3,5", 4}, {" 12 ", 12}, {"32767", 32767}}) {
        BuildingTypeEditor::Form f = ed.Open();
        // The count is taken from the form for type 2, where its box is shown. An office keeps the
        // stored count.
        f.type = 2;
        f.count = typed;
        ASSERT_TRUE(ed.Ok(f)) << typed;
        EXPECT_EQ(loads.Pl_BuildingType(1), stored) << typed;
    }
    // Beyond 16 bits or not a number: told, nothing stored, never cut.
    loads.Pl_BuildingType(1) = 5;
    loads.Pl_BuildingType(0) = 1;
    changes.clear();
    for (const char* typed : {"40000", "-32769", "tio", "1e400"}) {
        ui.clear();
        BuildingTypeEditor::Form f = ed.Open();
        // The type is valid in itself, yet the stored one must remain 1: a bad count stops the
        // whole OK, not just its own field.
        f.type = 2;
        f.zone = 3;
        f.count = typed;
        EXPECT_FALSE(ed.Ok(f)) << typed;
        EXPECT_EQ(ui.messages().size(), 1u) << typed;
        EXPECT_EQ(loads.Pl_BuildingType(1), 5);
        EXPECT_EQ(loads.Pl_BuildingType(0), 1);
    }
    EXPECT_TRUE(changes.empty());
}

TEST_F(BuildingType, AnOfficeHidesTheCountAndOkKeepsIt) {
    EXPECT_TRUE(BuildingTypeEditor::CountShown(2));
    EXPECT_FALSE(BuildingTypeEditor::CountShown(1));
    loads.Pl_BuildingType(1) = 9;
    BuildingTypeEditor::Form f = ed.Open();
    f.type = 1;
    ASSERT_TRUE(ed.Ok(f));
    EXPECT_EQ(loads.Pl_BuildingType(0), 1);
    EXPECT_EQ(loads.Pl_BuildingType(1), 9);
    EXPECT_EQ(changes, std::vector<std::string>{"Byggnad"});
    // An OK that changes nothing reports nothing.
    ASSERT_TRUE(ed.Ok(ed.Open()));
    // The size is still 1 from the first OK, so reopening and confirming the same values added no
    // name.
    EXPECT_EQ(changes.size(), 1u);
}

}  // namespace
}  // namespace kd7
