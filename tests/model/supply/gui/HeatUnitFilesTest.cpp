// Heating units and sets to files and back through the heat-supply editor:
// a unit saved and loaded elsewhere, the stamp at the head, a smaller set
// over a larger file, refused files, and the question about pending edits.
#include "model/supply/HeatUnitFiles.h"
#include "model/supply/HeatUnitPatternSection.h"
#include "model/supply/gui/HeatSupplyEditor.h"

#include "platform/AtomicFile.h"
#include "platform/UserDialogs.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

// Stands in for the editor's text lookup: text n comes back as "T" and its number, so a test can
// tell which text was shown without depending on a language; 8950 gives "T8950".
std::string Text(int n) { return "T" + std::to_string(n); }

// Every value follows from the unit's place, so a unit that ends up elsewhere can still be
// recognised. Unit 3 is "C" with heater 3, efficiency 0.53, limited power 6 and inclination 30.
Primärenergi SetOf(int n) {
    Primärenergi s;
    s.UnitNr = s.NrOfUnits = static_cast<std::int16_t>(n);
    for (int i = 1; i <= n; ++i) {
        auto u = std::make_shared<PrimärEnergiUnits>();
        u->Name = std::string(1, static_cast<char>('A' + i - 1));
        u->Heater_Nr = static_cast<std::int16_t>(i);
        u->Efficiency = 0.5f + 0.01f * static_cast<float>(i);
        u->LimitedPower = 2.0f * static_cast<float>(i);
        u->SolarInClin = static_cast<std::int16_t>(10 * i);
        s.Unit(i, u);
    }
    return s;
}

struct UnitFiles : ::testing::Test {
    test::TempDir tmp;
    ScriptedUserDialogs ui;
    std::unique_ptr<HeatSupplyEditor> e;
    // Replaces the editor held in `e`, so a reference from an earlier call dangles afterwards:
    // `big` must not be used once `small` is opened. `ui` lives on, and with it what was said to
    // the user.
    HeatSupplyEditor& open(const Primärenergi& s) {
        e = std::make_unique<HeatSupplyEditor>(HeatSupplyEditor::Services{ui, Text, nullptr, false, ","});
        e->Open(s);
        return *e;
    }
    Bytes file(const fs::path& p) { return ReadFileBytes(p); }
};

TEST_F(UnitFiles, AUnitSavedAndLoadedIntoAnotherPlaceIsTheSameThereAndTheOthersStay) {
    auto& ed = open(SetOf(3));
    // Select counts list rows from 0 while Unit counts from 1, so this is Unit(1), "A".
    ed.Select(0);
    const fs::path p = tmp / "a.huu";
    ui.scriptText(p.string());
    ASSERT_TRUE(ed.SaveUnitFile());
    const Bytes saved = file(p);
    ASSERT_GE(saved.size(), 4u);
    // The stamp is stored low byte first: E9 13 03 00 is 0x000313E9, or 201705.
    EXPECT_EQ(saved[0], 0xE9);
    EXPECT_EQ(saved[1], 0x13);
    EXPECT_EQ(saved[2], 0x03);
    EXPECT_EQ(saved[3], 0x00);

    // A copy by value, so the comparison after the load is with the unit as it was and not with
    // the same object.
    const PrimärEnergiUnits b = *ed.WorkSet.Unit(2);
    ed.Select(2);
    ui.scriptAnswer(AnswerYes);
    ui.scriptText(p.string());
    ASSERT_TRUE(ed.LoadUnitFile());
    const PrimärEnergiUnits& c = *ed.WorkSet.Unit(3);
    EXPECT_EQ(c.Name, "A");
    EXPECT_EQ(c.Heater_Nr, 1);
    EXPECT_FLOAT_EQ(c.Efficiency, 0.51f);
    EXPECT_FLOAT_EQ(c.LimitedPower, 2.f);
    EXPECT_EQ(c.SolarInClin, 10);
    // Filing the loaded unit again compares all that a unit file holds, beyond the few fields
    // checked above.
    EXPECT_EQ(UnitFileBytes(c, ui), saved);
    EXPECT_EQ(ed.CurrentUnit.Name, "A");  // shown at once
    EXPECT_EQ(ed.Lines()[2], "A");
    EXPECT_EQ(*ed.WorkSet.Unit(2), b);
    EXPECT_EQ(ed.WorkSet.Unit(1)->Name, "A");
    EXPECT_EQ(ed.WorkSet.UnitNr, 3);

    // No to the question: nothing is read.
    ed.Select(1);
    ui.scriptAnswer(AnswerNo);
    EXPECT_FALSE(ed.LoadUnitFile());
    EXPECT_EQ(ed.WorkSet.Unit(2)->Name, "B");
}

TEST_F(UnitFiles, ASmallerSetOverALargerFileLeavesNoTailAndReadsBack) {
    const fs::path p = tmp / "set.hsu";
    auto& big = open(SetOf(5));
    ui.scriptText(p.string());
    ASSERT_TRUE(big.SaveSetFile());
    const auto large = fs::file_size(p);
    EXPECT_EQ(file(p)[0], 0xE9);

    auto& small = open(SetOf(2));
    // The first unit's day pattern goes with the set.
    const int pattern = small.WorkSet.SetNew_DayTimeControlPattern(0, "A", ui);
    // A recognisable value to look for after the set has been read back.
    small.WorkSet.DayTimeControlPattern(pattern)->Mat(1, 0) = 420;
    small.WorkSet.Unit(1)->DayTimeControlPatternNr = static_cast<std::int16_t>(pattern);
    ui.scriptText(p.string());
    ASSERT_TRUE(small.SaveSetFile());
    // Written over the five-unit file at the same path; a write that left the old length in place
    // would fail here.
    EXPECT_LT(fs::file_size(p), large);
    // The set's section, then the footer of its day patterns.
    Bytes expected = SetFileBytes(small.WorkSet, ui);
    AppendHeatUnitPatterns(expected, small.WorkSet);
    EXPECT_EQ(file(p), expected);

    auto& other = open(SetOf(4));
    ui.scriptAnswer(AnswerYes);
    ui.scriptText(p.string());
    ASSERT_TRUE(other.LoadSetFile());
    ASSERT_EQ(other.WorkSet.UnitNr, 2);
    ASSERT_EQ(other.WorkSet.Unit(1)->DayTimeControlPatternNr, pattern);
    EXPECT_EQ(other.WorkSet.DayTimeControlPattern(pattern)->Mat(1, 0), 420.0f);
    // Unit 2 was filed without a pattern and must not pick up the one belonging to unit 1.
    EXPECT_EQ(other.WorkSet.Unit(2)->DayTimeControlPatternNr, 0);
    EXPECT_EQ(other.Lines(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(other.CountText(), "2");
    // Loading leaves the last unit of the set current, here B as unit 2 of 2.
    EXPECT_EQ(other.CurrentUnitNr, 2);
    EXPECT_EQ(other.CurrentUnit.Name, "B");
    EXPECT_FALSE(other.UnsavedEdits);
    EXPECT_TRUE(other.AddPanelVisible());  // placed before a unit, as after loading
    EXPECT_TRUE(other.NewBefore());
}

TEST_F(UnitFiles, ASetFileWithoutUnitsLoadsAsOneDefaultUnit) {
    Primärenergi none = SetOf(1);
    // Only the counts are cleared, and unit A is still held. The load must give a default unit,
    // not A, so the count decides.
    none.UnitNr = none.NrOfUnits = 0;
    const fs::path p = tmp / "none.hsu";
    WriteFileAtomic(p, SetFileBytes(none, ui));
    auto& ed = open(SetOf(3));
    ui.scriptAnswer(AnswerYes);
    ui.scriptText(p.string());
    ASSERT_TRUE(ed.LoadSetFile());
    ASSERT_EQ(ed.WorkSet.UnitNr, 1);
    EXPECT_EQ(*ed.WorkSet.Unit(1), PrimärEnergiUnits{});
    EXPECT_EQ(ed.Lines().size(), 1u);
}

TEST_F(UnitFiles, AFileOfAnotherStampTooManyUnitsOrCutShortIsToldAndChangesNothing) {
    Bytes set = SetFileBytes(SetOf(3), ui);
    Bytes unit = UnitFileBytes(*SetOf(1).Unit(1), ui);
    // These helpers take the bytes by value, so `set` and `unit` stay whole for the other cases.
    auto stamp = [](Bytes b) {
        b[0] = 0xEA;  // 201706
        return b;
    };
    auto count = [](Bytes b) {
        // The count is two bytes, low byte first: 40 + 0 × 256 = 40 units, though the section
        // still holds three.
        b[10] = 40;  // the set's unit count
        b[11] = 0;
        return b;
    };
    auto cut = [](Bytes b) {
        b.resize(b.size() / 2);
        return b;
    };
    struct Case {
        const char* name;
        Bytes bytes;
        bool isSet;
        const char* said;
    };
    // A file cut in half keeps its stamp and is told as cut (T8952). An empty one has no stamp to
    // match, so it is told as a wrong stamp (T8950).
    const Case cases[] = {
        {"set, stamp", stamp(set), true, "T8950"},  {"set, 40 units", count(set), true, "T8951"},
        {"set, cut", cut(set), true, "T8952"},      {"unit, stamp", stamp(unit), false, "T8950"},
        {"unit, cut", cut(unit), false, "T8952"},   {"unit, empty", Bytes{}, false, "T8950"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path p = tmp / (std::string("bad.") + (c.isSet ? "hsu" : "huu"));
        WriteFileAtomic(p, c.bytes);
        auto& ed = open(SetOf(4));
        ed.Select(1);
        // Taken after Select, so that only the refused load could make a difference.
        const Primärenergi before = ed.WorkSet;
        const PrimärEnergiUnits shown = ed.CurrentUnit;
        // Drops the previous case's messages; otherwise an earlier T8950 could satisfy a later
        // check.
        ui.clear();
        ui.scriptAnswer(AnswerYes);
        ui.scriptText(p.string());
        EXPECT_FALSE(c.isSet ? ed.LoadSetFile() : ed.LoadUnitFile());
        EXPECT_TRUE(ui.saidContaining(c.said));
        EXPECT_EQ(ed.WorkSet, before);
        EXPECT_EQ(ed.CurrentUnit, shown);
        EXPECT_EQ(ed.Lines().size(), 4u);
    }
}

TEST_F(UnitFiles, SavingWithPendingEditsWritesThemOnYesAndNothingOnNo) {
    auto& ed = open(SetOf(2));
    ed.Select(0);
    ed.NameChanged("Ny", true);
    ASSERT_TRUE(ed.UnsavedEdits);
    const fs::path p = tmp / "edit.huu";
    // No file name is scripted, as No must end the save before a file is asked for. The edit stays
    // pending in CurrentUnit.
    ui.scriptAnswer(AnswerNo);
    EXPECT_FALSE(ed.SaveUnitFile());
    EXPECT_FALSE(fs::exists(p));
    EXPECT_TRUE(ed.UnsavedEdits);
    EXPECT_EQ(ed.CurrentUnit.Name, "Ny");

    ui.scriptAnswer(AnswerYes);
    ui.scriptText(p.string());
    ASSERT_TRUE(ed.SaveUnitFile());
    PrimärEnergiUnits read;
    // Reading the file back shows that the edit was stored before the unit was written: it holds
    // "Ny", not "A".
    ASSERT_EQ(ReadUnitFile(file(p), read, ui), HeatUnitFileFault::None);
    EXPECT_EQ(read.Name, "Ny");
    EXPECT_FALSE(ed.UnsavedEdits);
    EXPECT_EQ(ed.WorkSet.Unit(1)->Name, "Ny");

    // A cancelled dialog writes nothing.
    ui.scriptCancel();
    // The save above cleared UnsavedEdits, so no answer about pending edits is scripted here, only
    // the cancelled file choice.
    EXPECT_FALSE(ed.SaveSetFile());
}

}  // namespace
}  // namespace kd7
