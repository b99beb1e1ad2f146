// Storing the unit under edit without a window: which fields each COP
// input kind's detail rows reach (recorded before and after units), an
// unknown kind refused whole, a typed efficiency or outdoor range out of
// bounds refused, the list selection helper and the own-fuel
// box.
#include "model/supply/gui/HeatSupplyEditor.h"

#include "model/supply/PrimEnergyData.h"
#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kd7 {
namespace {

const std::filesystem::path kPlants = std::filesystem::path(KD7_SOURCE_DIR) / "data" / "HeatPlants";

std::string Text(int n) { return "T" + std::to_string(n); }

const PrimEnergyData& Plants() {
    static const PrimEnergyData plants = [] {
        PrimEnergyData d;
        ScriptedUserDialogs ui;
        EXPECT_TRUE(d.ReadFile(kPlants / "Data Svenska.KD7HPData", ui, {}).ok);
        return d;
    }();
    return plants;
}

Primärenergi OneUnit() {
    Primärenergi s;
    s.UnitNr = s.NrOfUnits = 1;
    auto u = std::make_shared<PrimärEnergiUnits>();
    u->Name = "A";
    s.Unit(1, u);
    return s;
}

struct Store : ::testing::Test {
    ScriptedUserDialogs ui;
    std::unique_ptr<HeatSupplyEditor> e;
    HeatSupplyEditor& open() {
        e = std::make_unique<HeatSupplyEditor>(HeatSupplyEditor::Services{ui, Text, &Plants(), false, ","});
        e->Open(OneUnit());
        e->Select(0);
        return *e;
    }
};

// Every shown detail row typed with 0,5: the stored unit is the unit as
// stored without edits, with the kind and exactly the fields of its rows changed.
TEST_F(Store, EachCopInputKindStoresTheDetailValuesOfItsRowsOnly) {
    using Field = std::function<float&(PrimärEnergiUnits&)>;
    const Field efficiency = [](PrimärEnergiUnits& u) -> float& { return u.Efficiency; };
    const Field tMin = [](PrimärEnergiUnits& u) -> float& { return u.OutdoorTempMin; };
    const Field tMax = [](PrimärEnergiUnits& u) -> float& { return u.OutdoorTempMax; };
    const Field diffuse = [](PrimärEnergiUnits& u) -> float& { return u.SolarEfficiencyDiffuse; };
    const Field direct = [](PrimärEnergiUnits& u) -> float& { return u.SolarEfficiencyDirect; };
    const Field media = [](PrimärEnergiUnits& u) -> float& { return u.SolarMediaTemp; };
    const Field uValue = [](PrimärEnergiUnits& u) -> float& { return u.SolarUValue; };
    const Field mass = [](PrimärEnergiUnits& u) -> float& { return u.SolarMediaMass; };
    struct Case {
        int kind;
        std::vector<Field> stored;
    };
    const Case cases[] = {
        {0, {efficiency}},
        {1, {efficiency, tMin, tMax}},
        {2, {efficiency, tMin, tMax}},
        {3, {}},
        {4, {}},
        {5, {tMin, diffuse, direct, media, uValue, mass}},
        {6, {}},
        // The collector's short form: the rows it shows go where kind 5 puts them.
        {7, {diffuse, direct}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        auto& ed = open();
        ASSERT_TRUE(ed.SaveEdits());
        PrimärEnergiUnits expected = *ed.WorkSet.Unit(1);
        ed.CopMenuChosen(c.kind, true);
        for (int r = 1; r <= 12; ++r)
            if (ed.Menus().rows[static_cast<std::size_t>(r - 1)].shown) ed.DetailRowTyped(r, "0,5");
        ASSERT_TRUE(ed.SaveEdits());
        expected.COPMenyNr = static_cast<std::int16_t>(c.kind);
        for (const Field& f : c.stored) f(expected) = 0.5f;
        EXPECT_TRUE(*ed.WorkSet.Unit(1) == expected);
        EXPECT_TRUE(ed.EditMarks().empty());
    }
}

// The first kinds' typed efficiency is a share and their outdoor range of
// operation runs from its lowest to its highest: outside, "Spara" and OK are
// refused with a message and the set keeps its unit; the bounds themselves
// and a range in order are stored.
TEST_F(Store, ATypedEfficiencyOutsideZeroToOneOrACrossedOutdoorRangeIsRefused) {
    struct Case {
        int kind;
        const char* efficiency;
        const char* lowest;
        const char* highest;
        const char* message;  // none: stored
        float stored[3];      // efficiency, lowest, highest as stored
    } cases[] = {
        {0, "1,01", nullptr, nullptr, "T412", {}},  {0, "-0,01", nullptr, nullptr, "T412", {}},
        {1, "0,9", "5", "-5", "T1144", {}},         {2, "0,9", "10,5", "10", "T1144", {}},
        {0, "1", nullptr, nullptr, nullptr, {1}},   {0, "0", nullptr, nullptr, nullptr, {0}},
        {1, "0,9", "-5", "5", nullptr, {0.9f, -5, 5}}, {2, "0,9", "10", "10", nullptr, {0.9f, 10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + c.efficiency + " " + (c.lowest ? c.lowest : "") + " " +
                     (c.highest ? c.highest : ""));
        auto& ed = open();
        ASSERT_TRUE(ed.SaveEdits());
        const PrimärEnergiUnits before = *ed.WorkSet.Unit(1);
        ed.CopMenuChosen(c.kind, true);
        ed.DetailRowTyped(1, c.efficiency);
        if (c.lowest) ed.DetailRowTyped(2, c.lowest);
        if (c.highest) ed.DetailRowTyped(3, c.highest);
        ui.clear();
        if (c.message) {
            EXPECT_FALSE(ed.SaveEdits());
            ASSERT_EQ(ui.messages().size(), 1u);
            EXPECT_EQ(ui.messages()[0], c.message);
            EXPECT_TRUE(*ed.WorkSet.Unit(1) == before);
            Primärenergi target = OneUnit();
            ui.clear();
            EXPECT_FALSE(ed.Commit(target));
            EXPECT_EQ(ui.messages().size(), 1u);
            EXPECT_TRUE(*target.Unit(1) == *OneUnit().Unit(1));
        } else {
            EXPECT_TRUE(ed.SaveEdits());
            EXPECT_TRUE(ui.messages().empty());
            const PrimärEnergiUnits& u = *ed.WorkSet.Unit(1);
            EXPECT_FLOAT_EQ(u.Efficiency, c.stored[0]);
            if (c.lowest) { EXPECT_FLOAT_EQ(u.OutdoorTempMin, c.stored[1]); }
            if (c.highest) { EXPECT_FLOAT_EQ(u.OutdoorTempMax, c.stored[2]); }
        }
    }
}

TEST_F(Store, AnUnknownCopInputKindIsToldAndNothingOfTheUnitIsStored) {
    auto& ed = open();
    const PrimärEnergiUnits before = *ed.WorkSet.Unit(1);
    ed.NameChanged("Ny", true);
    ed.WorkModeChosen(3);
    ed.CopMenuChosen(8, true);
    ui.clear();
    EXPECT_FALSE(ed.SaveEdits());
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_NE(ui.messages()[0].find("T9960 8"), std::string::npos);
    EXPECT_TRUE(*ed.WorkSet.Unit(1) == before);
    EXPECT_TRUE(ed.UnsavedEdits);  // the edits stay under edit
    // OK is refused too: the project's set keeps its unit, the window stays.
    Primärenergi target = OneUnit();
    ui.scriptAnswer(AnswerNo);  // the question about the pending edits
    EXPECT_FALSE(ed.Commit(target));
    EXPECT_EQ(target.Unit(1)->Name, "A");
    EXPECT_EQ(target.Unit(1)->Connect, OneUnit().Unit(1)->Connect);
    // Back on a known kind, the store goes through.
    ed.CopMenuChosen(0, true);
    ed.NameChanged("Ny", true);
    ASSERT_TRUE(ed.SaveEdits());
    EXPECT_EQ(ed.WorkSet.Unit(1)->Name, "Ny");
}

// A unit switched away from the collector keeps its collector's figures, so
// choosing the collector again brings them back; the run reads them only
// for a collector, and the unlimited line stores no limit.
TEST_F(Store, AUnitThatIsNoCollectorKeepsItsCollectorFiguresAndIsUnlimited) {
    auto& ed = open();
    ed.SolarAreaChanged("12", true);
    ed.DirectionChanged("30", true);
    ed.InclinationChanged("60", true);
    ed.PowerMenuChosen(1, true);
    ui.clear();
    ASSERT_TRUE(ed.SaveEdits());
    const PrimärEnergiUnits& u = *ed.WorkSet.Unit(1);
    EXPECT_FLOAT_EQ(u.SolarArea, 12.0f);
    EXPECT_EQ(u.SolarDirection, 30);
    EXPECT_EQ(u.SolarInClin, 60);
    EXPECT_EQ(u.Limited, 0);
    EXPECT_EQ(u.LimitedPower, 1e20f);
}

TEST_F(Store, ChoosingAPositionWithoutAUnitPutsADefaultUnitThere) {
    Primärenergi s = OneUnit();
    s.UnitNr = s.NrOfUnits = 2;
    s.Unit(2, nullptr);
    e = std::make_unique<HeatSupplyEditor>(HeatSupplyEditor::Services{ui, Text, &Plants(), false, ","});
    e->Open(s);
    e->Select(0);
    ASSERT_EQ(e->Lines().size(), 2u);
    e->Select(1);
    ASSERT_NE(e->WorkSet.Unit(2), nullptr);
    EXPECT_TRUE(*e->WorkSet.Unit(2) == PrimärEnergiUnits{});
    EXPECT_EQ(e->CurrentUnitNr, 2);
    EXPECT_TRUE(e->EditMarks().empty());
}

TEST(SafeSetListTest, AnIndexAtOrBeyondTheCountSelectsTheLastLine) {
    struct Case {
        int count, index, selected;
    };
    for (const Case& c : {Case{3, 0, 0}, Case{3, 2, 2}, Case{3, 3, 2}, Case{3, 9, 2}, Case{1, 1, 0}, Case{0, 0, -1},
                          Case{0, 5, -1}, Case{3, -1, -1}, Case{3, -4, -1}}) {
        SCOPED_TRACE(std::to_string(c.count) + "/" + std::to_string(c.index));
        EXPECT_EQ(SafeSetList(c.count, c.index), c.selected);
    }
}

TEST_F(Store, TheOwnFuelBoxStoresOnlyTheUsersClick) {
    auto& ed = open();
    ASSERT_FALSE(ed.UseOwnFuel());
    ed.UseOwnFuelClicked(true, false);
    EXPECT_FALSE(ed.UseOwnFuel());
    EXPECT_TRUE(ed.EditMarks().empty());
    EXPECT_FALSE(ed.UnsavedEdits);
    ed.UseOwnFuelClicked(true, true);
    EXPECT_TRUE(ed.UseOwnFuel());
    EXPECT_TRUE(ed.Marked("UseOwnFuelName"));
    ASSERT_TRUE(ed.SaveEdits());
    EXPECT_EQ(ed.WorkSet.Unit(1)->UseOwnFuel, 1);
}

}  // namespace
}  // namespace kd7
