// Heating-system parts without their windows: the insert dialog's list and
// position, inserting a part read from a .bhp file, the refusals (a full
// set, a cut file, a file of another kind) and the save dialog.
#include "model/supply/gui/HeatSystemParts.h"

#include "files/SystemFile.h"
#include "model/supply/HeatUnitFiles.h"
#include "platform/AtomicFile.h"
#include "platform/UserDialogs.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

Primärenergi SetOf(int n) {
    Primärenergi s;
    s.UnitNr = s.NrOfUnits = static_cast<std::int16_t>(n);
    for (int i = 1; i <= n; ++i) {
        auto u = std::make_shared<PrimärEnergiUnits>();
        u->Name = std::string(1, static_cast<char>('A' + i - 1));
        u->Efficiency = 0.5f + 0.01f * static_cast<float>(i);
        s.Unit(i, u);
    }
    return s;
}

// A unit unlike a default one in several places of its section.
PrimärEnergiUnits Part() {
    PrimärEnergiUnits u;
    u.Name = "Pelletspanna";
    u.Efficiency = 0.83f;
    u.Energy = 4800;
    u.Connect = 12;
    u.Limited = 1;
    u.LimitedPower = 35;
    u.Fuel.Name = "Pellets";
    return u;
}

// What a unit files: the unit as far as a part file holds it (the working
// values of a run are not filed).
Bytes Filed(const PrimärEnergiUnits& u) {
    ScriptedUserDialogs ui;
    return WriteHeatPartFile(u, ui);
}

std::vector<std::string> Names(const Primärenergi& s) {
    std::vector<std::string> out;
    for (int i = 1; i <= s.UnitNr; ++i) out.push_back(s.Unit(i)->Name);
    return out;
}

struct HeatParts : ::testing::Test {
    test::TempDir tmp;
    ScriptedUserDialogs ui;
    fs::path part = tmp / "del.bhp";
    void SetUp() override { WriteFileAtomic(part, WriteHeatPartFile(Part(), ui)); }
};

TEST_F(HeatParts, TheNewPartStandsAfterTheLastUnitAndMovesWithinTheList) {
    const Primärenergi set = SetOf(2);
    HeatPartInsert d(set, ui);
    EXPECT_EQ(d.InsertPosition(), 3);
    EXPECT_EQ(d.Lines(), (std::vector<std::string>{"Enhet 1 A", "Enhet 2 B", kHeatPartNewLine}));
    EXPECT_EQ(d.PartLine(), 2);
    d.Down();  // already after the last unit
    EXPECT_EQ(d.InsertPosition(), 3);
    d.Up();
    d.Up();
    d.Up();  // stays on the first priority
    EXPECT_EQ(d.InsertPosition(), 1);
    // The units after the part are numbered as they will be.
    EXPECT_EQ(d.Lines(), (std::vector<std::string>{kHeatPartNewLine, "Enhet 2 A", "Enhet 3 B"}));
    EXPECT_FALSE(d.PartRead());
}

TEST_F(HeatParts, APartInsertedFirstTakesTheFirstPriorityAndTheOthersMoveDown) {
    Primärenergi set = SetOf(3);
    const auto b = set.Unit(2);
    HeatPartInsert d(set, ui);
    EXPECT_FALSE(d.Insert(set));  // no part read yet
    EXPECT_EQ(set.UnitNr, 3);
    ui.clear();
    ASSERT_TRUE(d.ReadFile(part));
    EXPECT_EQ(d.Lines().back(), "del.bhp\n" + std::to_string(Part().TypeNr));
    for (int i = 0; i < 3; ++i) d.Up();
    ASSERT_TRUE(d.Insert(set));
    EXPECT_EQ(set.UnitNr, 4);
    EXPECT_EQ(set.NrOfUnits, 4);
    EXPECT_EQ(Names(set), (std::vector<std::string>{"Pelletspanna", "A", "B", "C"}));
    EXPECT_EQ(set.Unit(3), b);  // moved, not copied
    EXPECT_EQ(Filed(*set.Unit(1)), Filed(Part()));
    EXPECT_EQ(set.Unit(1)->LimitedPower, 35.0f);
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(HeatParts, APartSavedFromOneSetAndInsertedIntoAnotherIsTheSameUnit) {
    Primärenergi from = SetOf(2);
    from.Unit(2, std::make_shared<PrimärEnergiUnits>(Part()));
    HeatPartSave save(from);
    EXPECT_EQ(save.Lines(), (std::vector<std::string>{"Enhet 1 A", "Enhet 2 Pelletspanna"}));
    EXPECT_FALSE(save.SaveEnabled());  // until a unit is chosen
    save.Select(1);
    ASSERT_TRUE(save.SaveEnabled());
    fs::path folder = tmp.path();
    const fs::path file = tmp / "sparad";  // the extension is added
    ui.scriptText(file.string());
    ASSERT_TRUE(SaveHeatPart(from, save.Position(), ui, folder));
    ASSERT_TRUE(fs::exists(tmp / "sparad.bhp"));

    Primärenergi into = SetOf(1);
    HeatPartInsert d(into, ui);
    ui.scriptText((tmp / "sparad.bhp").string());
    fs::path chosenFolder;
    ASSERT_TRUE(d.SelectFile(chosenFolder));
    EXPECT_EQ(chosenFolder, tmp.path());
    ASSERT_TRUE(d.Insert(into));
    ASSERT_EQ(into.UnitNr, 2);
    EXPECT_EQ(Filed(*into.Unit(2)), Filed(*from.Unit(2)));
    EXPECT_EQ(into.Unit(2)->Name, "Pelletspanna");
    EXPECT_EQ(into.Unit(1)->Name, "A");
}

TEST_F(HeatParts, AFullSetIsRefusedBeforeAnyFileIsChosen) {
    Primärenergi set = SetOf(25);
    HeatPartInsert d(set, ui);
    EXPECT_TRUE(d.Full());
    ui.scriptText(part.string());
    fs::path folder;
    EXPECT_FALSE(d.SelectFile(folder));
    EXPECT_TRUE(ui.saidContaining("max 25 enheter"));
    for (const auto& s : ui.said()) EXPECT_NE(s.kind, "file");
    // A part read for a smaller set cannot go into this one either.
    Primärenergi small = SetOf(1);
    HeatPartInsert other(small, ui);
    ASSERT_TRUE(other.ReadFile(part));
    const std::vector<std::string> before = Names(set);
    EXPECT_FALSE(other.Insert(set));
    EXPECT_EQ(Names(set), before);
    EXPECT_EQ(set.UnitNr, 25);
}

TEST_F(HeatParts, ACutFileAndAFileOfAnotherKindAreToldByNameAndChangeNothing) {
    const Bytes whole = ReadFileBytes(part);
    const fs::path cut = tmp / "kort.bhp", unitFile = tmp / "enhet.huu", empty = tmp / "tom.bhp";
    WriteFileAtomic(cut, Bytes(whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2)));
    WriteFileAtomic(unitFile, UnitFileBytes(Part(), ui));
    WriteFileAtomic(empty, Bytes{});
    Primärenergi set = SetOf(2);
    HeatPartInsert d(set, ui);
    struct Case {
        fs::path file;
        const char* said;
    };
    for (const Case& c : {Case{cut, "avkortad"}, Case{empty, "avkortad"}, Case{unitFile, "ingen del"},
                          Case{tmp / "saknas.bhp", ""}}) {
        ui.clear();
        EXPECT_FALSE(d.ReadFile(c.file)) << c.file;
        EXPECT_FALSE(d.PartRead());
        ASSERT_EQ(ui.messages().size(), 1u) << c.file;
        EXPECT_NE(ui.messages()[0].find(kHeatPartLoadFailed), std::string::npos);
        EXPECT_NE(ui.messages()[0].find(c.said), std::string::npos) << ui.messages()[0];
        if (*c.said) {
            EXPECT_NE(ui.messages()[0].find(c.file.string()), std::string::npos);
        }
    }
    // A part read first stays when a later file is refused.
    ASSERT_TRUE(d.ReadFile(part));
    EXPECT_FALSE(d.ReadFile(cut));
    ASSERT_TRUE(d.PartRead());
    EXPECT_EQ(d.Part()->Name, "Pelletspanna");
    EXPECT_EQ(d.FullFileName(), part.string());
}

TEST_F(HeatParts, ACancelledChoiceSaysNothingAndSavingAMissingUnitIsTold) {
    Primärenergi set = SetOf(1);
    HeatPartInsert d(set, ui);
    ui.scriptCancel();
    fs::path folder = tmp.path();
    EXPECT_FALSE(d.SelectFile(folder));
    EXPECT_TRUE(ui.messages().empty());
    ui.scriptText((tmp / "x.bhp").string());
    EXPECT_FALSE(SaveHeatPart(set, 2, ui, folder));
    EXPECT_TRUE(ui.saidContaining(kHeatPartSaveFailed));
    EXPECT_FALSE(fs::exists(tmp / "x.bhp"));
}

}  // namespace
}  // namespace kd7
