/*
 * Checks how a facade data record divides an area among its constructions and what it makes of the
 * parts: averages, sums for a building summary, stored bytes and copies. The constructions live in
 * the building file and the record holds references to them, so the calculations take the file as
 * an argument or need a record bound to it. The glass area calls leave window figures in the
 * record's own fields and have to run before those are read. The expected values are mostly worked
 * out from a 40 m² side with a quarter of windows.
 */
#include "model/envelope/records/FasadeData.h"

#include "base/TextFields.h"
#include "model/envelope/sketch/GraphResultClass.h"
#include "model/envelope/sketch/KD7ArchFile.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

// Construction 1 is a heavy wall and construction 2 a window. In the averages heavyness 2 counts
// as 0.0075 and heavyness 0 as 0.05.
class FasadeDataTest : public ::testing::Test {
protected:
    FasadeDataTest() {
        arch.SetRecordMaker(std::make_shared<EnvelopeRecordMaker>());
        arch.NewConstructName = "T76";
        arch.SetPasswordLimits(KD7ArchFile::PasswordLimits::Minimal());
        ConstructData& wall = arch.Construct(1);
        wall.MenuType = 1;
        wall.UVal = 0.2f;
        wall.heavyness = 2;
        ConstructData& window = arch.Construct(2);
        window.MenuType = 3;
        window.UVal = 1.2f;
        window.GlasPart = 0.8f;
        window.SolarFactor = 0.5f;
        window.heavyness = 0;
        window.Shades = 1;
        // Differs from the neutral 25, so a shading value of 30 must have come from this
        // construction.
        window.solarParTemp2 = 30;
    }
    // A wall of construction 1 with a quarter of windows of construction 2.
    FasadeData& WallWithWindows(int n) {
        FasadeData& f = FasadeDataOf(arch, n, ui);
        f.SetConstructNr(2);
        f.ConstructRef(1) = 1;
        // Measure type 0 takes what the measured parts leave, type 1 a share of the area: of 40 m²
        // the windows get 10 and the wall 30.
        f.ConstructMeasureType(1) = 0;
        f.ConstructRef(2) = 2;
        f.ConstructMeasureType(2) = 1;
        f.ConstructPart(2) = 0.25f;
        return f;
    }
    ScriptedUserDialogs ui;
    // A text comes back as T and its number, which lets a test see from a name which text was
    // asked for. ui is declared first because ctx is built from it.
    ModelContext ctx{ui, [](int nr) { return "T" + std::to_string(nr); }};
    KD7ArchFile arch;
};

// Measure types 2 and 3 are fixed amounts: square metres as given, and a count times the Area of
// the construction. They are taken off first, 10 + 4 * 1.5 = 16, which leaves 60 - 16 = 44 for the
// rest parts.
TEST_F(FasadeDataTest, PartAreasByTheirRules) {
    FasadeData f;
    f.CalcAreas(arch, 40);
    EXPECT_FLOAT_EQ(f.PartArea(1), 40);

    arch.Construct(3).Area = 1.5f;
    f.SetConstructNr(4);
    f.FormFactor = 1.5f;  // 60 m² to divide
    f.ConstructMeasureType(1) = 2;
    f.ConstructPart(1) = 10;
    f.ConstructRef(2) = 3;
    f.ConstructMeasureType(2) = 3;
    f.ConstructPart(2) = 4;  // four of 1.5 m²
    f.ConstructMeasureType(3) = 0;
    f.ConstructMeasureType(4) = 0;
    f.CalcAreas(arch, 40);
    EXPECT_FLOAT_EQ(f.MeasuredArea, 16);
    EXPECT_FLOAT_EQ(f.PartArea(2), 6);
    EXPECT_FLOAT_EQ(f.PartArea(3), 44);  // every rest part gets the whole rest
    EXPECT_FLOAT_EQ(f.PartArea(4), 44);
    EXPECT_THROW(f.SetConstructNr(256), RangeError);
}

TEST_F(FasadeDataTest, AveragesOfAWallWithWindows) {
    FasadeData& f = WallWithWindows(1);
    // 30 m² of U 0.2 and 10 m² of U 1.2 over 40 m².
    EXPECT_FLOAT_EQ(f.AverageUValue(arch, 40), (30 * 0.2f + 10 * 1.2f) / 40);
    // The wall and window averages both divide by the whole side, giving 0.15 and 0.3, so they add
    // up to the 0.45 of the full average.
    EXPECT_FLOAT_EQ(f.AverageUValueWall(arch, 40), 30 * 0.2f / 40);
    EXPECT_FLOAT_EQ(f.AverageUValueWindow(arch, 40), 10 * 1.2f / 40);
    EXPECT_FLOAT_EQ(f.AverageHeavyness(arch, 40), (30 * 0.0075f + 10 * 0.05f) / 40);
    // An area of 0 still gives a usable value instead of a division by zero.
    EXPECT_FLOAT_EQ(f.AverageHeavyness(arch, 0), 0.02f);
    EXPECT_FLOAT_EQ(f.AverageUValue(arch, 0), 0.2f);

    // Besides returning 10 * 0.8 * 0.5 = 4, the call fills the window fields checked below.
    EXPECT_FLOAT_EQ(f.GlasAreaEffective(arch, 40), 10 * 0.8f * 0.5f);
    EXPECT_FLOAT_EQ(f.WindowArea, 10);
    EXPECT_FLOAT_EQ(f.WindowSolarfactor, 0.5f);
    EXPECT_FLOAT_EQ(f.WindowUval, 1.2f);
    EXPECT_FLOAT_EQ(f.WindowShades, 1);
    EXPECT_FLOAT_EQ(f.G_ShadesProp(5), 30);
    // GlasArea leaves the solar factor out and overwrites the field with 1, so the 0.5 has to be
    // checked before this call.
    EXPECT_FLOAT_EQ(f.GlasArea(arch, 40), 8);
    EXPECT_FLOAT_EQ(f.WindowSolarfactor, 1);
    EXPECT_EQ(f.SolarShade(arch), 1);
}

TEST_F(FasadeDataTest, NoWindowsGivesTheNeutralWindowValues) {
    FasadeData f;
    EXPECT_FLOAT_EQ(f.GlasAreaEffective(arch, 40), 0);
    EXPECT_FLOAT_EQ(f.WindowSolarfactor, 0.671f);
    EXPECT_FLOAT_EQ(f.WindowGlasPart, 1);
    EXPECT_FLOAT_EQ(f.WindowUval, 1);
    EXPECT_FLOAT_EQ(f.WindowShades, 0);
    const float neutral[6] = {1, 1, 0, 1, 10, 25};
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(f.G_ShadesProp(i), neutral[i]);
}

TEST_F(FasadeDataTest, LeakageOfTheWallParts) {
    FasadeData& f = WallWithWindows(1);
    // With -1 the wall refers to no leakage record, and the average falls back to 0.1.
    arch.Construct(1).LeakageRef = -1;
    EXPECT_FLOAT_EQ(f.AverageLeakage(arch, 40, 0), 0.1f);
    // References count from 0 and records from 1, so reference 1 reads Leakage(2). The last
    // argument picks Data1 or Data2.
    arch.Construct(1).LeakageRef = 1;
    arch.Leakage(2).Data2 = 0.6f;
    EXPECT_FLOAT_EQ(f.AverageLeakage(arch, 40, 1), 0.6f);
    arch.Leakage(1).Data1 = 0.3f;
    // With no area the value comes from leakage record 1, although the wall refers to record 2.
    EXPECT_FLOAT_EQ(f.AverageLeakage(arch, 0, 0), 0.3f);
}

TEST_F(FasadeDataTest, RoofAndBaseIntoASummary) {
    GraphResultClass s;
    s.Clear();
    FasadeData& roof = WallWithWindows(1);
    roof.AddRoofData(arch, s, 0);
    EXPECT_FLOAT_EQ(s.RoofArea, 0);
    roof.AddRoofData(arch, s, 40);
    EXPECT_FLOAT_EQ(s.RoofArea, 40);
    EXPECT_FLOAT_EQ(s.RoofWindowArea, 10);
    // The summary collects values times areas at this stage and is divided later by its own
    // averaging: 30 m² at 0.2 gives 6.
    EXPECT_FLOAT_EQ(s.RoofUVal, 30 * 0.2f);
    EXPECT_FLOAT_EQ(s.RoofHeavy, 30 * 0.0075f);
    EXPECT_FLOAT_EQ(s.RoofWindowUval, 12);
    // The neutral set of the cleared summary is replaced, not added to.
    EXPECT_FLOAT_EQ(s.WindowOutshadeP(0, 5), 300);
    EXPECT_FLOAT_EQ(s.WindowOutshadeP(0, 2), 0);

    // No construction is set for this record, and it uses number 1: 50 * 0.2 = 10. The temperature
    // is weighted in the same way, 50 * 8 = 400.
    FasadeData& base = FasadeDataOf(arch, 2, ui);
    base.Temp = 8;
    base.AddBaseData(arch, s, 50);
    EXPECT_FLOAT_EQ(s.BaseArea, 50);
    EXPECT_FLOAT_EQ(s.BaseUval, 10);
    EXPECT_FLOAT_EQ(s.BaseTemp, 400);
}

// Add numbers the new record after the current count and builds its name from a text for the kind
// and that number. Kind 1 has a text of its own; kind 7 gets the general one with the kind in
// brackets.
TEST_F(FasadeDataTest, AddCopiesTheLastRecordOfTheSameKind) {
    arch.FasadeDataNrInternt(1);
    const std::int16_t first = FasadeData::Add(arch, ctx, 1);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(FasadeDataOf(arch, 2, ui).Name(), "T3531 2");
    EXPECT_EQ(FasadeDataOf(arch, 2, ui).ConstructNr(), 1);
    EXPECT_EQ(FasadeDataOf(arch, 2, ui).ConstructRef(1), 1);
    // Record 2 gets its windows before the next Add, so the two constructions of record 3 show
    // that it was copied from there.
    WallWithWindows(2);
    FasadeData::Add(arch, ctx, 1);
    ASSERT_EQ(FasadeDataOf(arch, 3, ui).ConstructNr(), 2);
    EXPECT_EQ(FasadeDataOf(arch, 3, ui).ConstructRef(2), 2);
    FasadeData::Add(arch, ctx);
    EXPECT_EQ(FasadeDataOf(arch, 4, ui).Name(), "T3529 4");
    FasadeData::Add(arch, ctx, 7);
    EXPECT_EQ(FasadeDataOf(arch, 5, ui).Name(), "T3529(7) 5");
    EXPECT_EQ(arch.FasadeDataNr(), 5);

    FasadeData::Del(arch, 2, ui);
    EXPECT_EQ(arch.FasadeDataNr(), 4);
    EXPECT_EQ(FasadeDataOf(arch, 2, ui).ConstructNr(), 2);  // record 3 moved down
    // The moved record is renumbered, which keeps Nr equal to its place in the table.
    EXPECT_EQ(FasadeDataOf(arch, 2, ui).Nr, 2);
}

TEST_F(FasadeDataTest, WorkingCopyLeavesTheOriginal) {
    FasadeData& original = WallWithWindows(1);
    // The copy belongs to the caller and comes as the base type; the cast is valid because the
    // copied record is a FasadeData.
    std::unique_ptr<ArchRecord> copy = original.CopyOf();
    auto& work = static_cast<FasadeData&>(*copy);
    work.ConstructPart(2) = 0.5f;
    work.SetConstructNr(3);
    work.G_ShadesProp(0) = 0.2f;
    work.SetName("Edited");
    // Cancel: the original is as it was.
    EXPECT_FLOAT_EQ(original.ConstructPart(2), 0.25f);
    EXPECT_EQ(original.ConstructNr(), 2);
    EXPECT_FLOAT_EQ(original.G_ShadesProp(0), 1);
    EXPECT_EQ(original.Name(), "Ny konstruktion");
}

TEST_F(FasadeDataTest, DelOfTheOnlyRecordDoesNothing) {
    arch.FasadeDataNrInternt(1);
    FasadeDataOf(arch, 1, ui).SetName("Only");
    FasadeData::Del(arch, 1, ui);
    EXPECT_EQ(arch.FasadeDataNr(), 1);
    EXPECT_EQ(FasadeDataOf(arch, 1, ui).Name(), "Only");
}

TEST_F(FasadeDataTest, StoredRecordReadsBack) {
    FasadeData& f = WallWithWindows(3);
    f.Nr = 3;
    f.SetName("Fasad söder");
    f.MenuType = 1;
    f.FormFactor = 0.9f;
    f.TempType = 2;
    f.TempFromZone = 4;
    f.Temp = -3.5f;
    // Fills the averages before writing, otherwise the later check for a WindowArea of 0 would
    // prove nothing.
    f.GlasAreaEffective(arch, 40);
    BinaryWriter w;
    f.FileWork(w);
    FasadeData back;
    BinaryReader r(w.data());
    back.FileWork(r, ui);
    EXPECT_TRUE(r.atEnd());
    FasadeData::Values a, b;
    // Mode 2 copies the record into the values and mode 1 sets the record from them. parts counts
    // from 0, so parts[1] is ConstructPart(2).
    f.SetData(2, a);
    EXPECT_TRUE(back.FormIsSameAsMe(a));
    EXPECT_EQ(back.Nr, 3);
    EXPECT_FLOAT_EQ(back.WindowArea, 0);  // averages are not stored
    b = a;
    b.parts[1] = 0.3f;
    EXPECT_FALSE(back.FormIsSameAsMe(b));
    back.SetData(1, b);
    EXPECT_FLOAT_EQ(back.ConstructPart(2), 0.3f);
}

// An unknown entry is reported and passed over, while the 300 in the construction entry ends the
// reading with an exception. The notice given before it still reaches the user, and the record
// keeps one construction.
TEST_F(FasadeDataTest, BadStoredRecords) {
    BinaryWriter w;
    WriteTagString(w, "1");
    WriteTagString(w, "FasadeData");
    w.i16(778);
    WriteTagString(w, "Colour");
    WriteTagString(w, "Multi-Steps,Construct");
    w.i16(1);
    w.i16(300);
    FasadeData f;
    BinaryReader r(w.data());
    EXPECT_THROW(f.FileWork(r, ui), FormatError);
    EXPECT_TRUE(ui.saidContaining("does not know: Colour"));
    EXPECT_EQ(f.ConstructNr(), 1);
}

TEST_F(FasadeDataTest, KeptRecordOfTheSectionBecomesAFacadeDataRecord) {
    FasadeData& f = WallWithWindows(1);
    f.SetName("Kept wall");
    arch.FasadeDataNrInternt(1);
    BinaryWriter w;
    ASSERT_EQ(arch.Fileing(w, 201800.0f), 0);

    KD7ArchFile plain;  // keeps the records as they were stored
    plain.SetPasswordLimits(KD7ArchFile::PasswordLimits::Minimal());
    BinaryReader r(w.data());
    ASSERT_EQ(plain.Fileing(r, 201800.0f, ui), KD7ArchFile::FileOk);
    // A file without a record maker holds the record in its stored form; FasadeDataOf turns it
    // into a facade data record when asked for it.
    FasadeData& read = FasadeDataOf(plain, 1, ui);
    EXPECT_EQ(read.Name(), "Kept wall");
    EXPECT_EQ(read.ConstructNr(), 2);
    EXPECT_FLOAT_EQ(read.ConstructPart(2), 0.25f);
}

TEST_F(FasadeDataTest, FiguresOnlyWhileBoundToItsBuilding) {
    FasadeData& f = WallWithWindows(1);
    FacadeFigures* d = f.Figures();
    ASSERT_NE(d, nullptr);
    EXPECT_FLOAT_EQ(d->AverageUValue(40), (30 * 0.2f + 10 * 1.2f) / 40);
    EXPECT_FLOAT_EQ(d->GlasArea(40), 8);
    EXPECT_FLOAT_EQ(d->WindowUval(), 1.2f);
    const std::unique_ptr<ArchRecord> copy = f.CopyOf();
    EXPECT_EQ(copy->Figures(), nullptr);

    // Records in a copied building start unbound and give no figures until BindFasadeData ties
    // them to the new building.
    KD7ArchFile other(arch);
    arch.FasadeDataNrInternt(1);
    other.FasadeDataNrInternt(1);
    EXPECT_EQ(other.FasadeData(1).Figures(), nullptr);
    BindFasadeData(other, ui);
    ASSERT_NE(other.FasadeData(1).Figures(), nullptr);
    // Figures taken from the first building would still give 0.45; with this wall at 0.4 they are
    // (12 + 12) / 40 = 0.6.
    other.Construct(1).UVal = 0.4f;  // the copy's own constructions count
    EXPECT_FLOAT_EQ(other.FasadeData(1).Figures()->AverageUValue(40), (30 * 0.4f + 10 * 1.2f) / 40);
}

}  // namespace
}  // namespace kd7
