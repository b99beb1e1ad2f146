/*
 * Tests how construct records are added, deleted, stored as tagged fields and exchanged with an
 * editor's value set. SetData works in both directions: 2 copies the record out into the values, 1
 * takes the values back in. FormIsSameAsMe then tells whether a value set still matches the
 * record.
 */
#include "SketchFixture.h"

#include "model/envelope/sketch/ConstructData.h"
#include "model/envelope/sketch/SketchHelpers.h"

namespace kd7::test {
namespace {

class ConstructDataTest : public SketchTest {
protected:
    ConstructDataTest() {
        ctx.languageText = [](int nr) { return nr == 76 ? std::string("Fönster") : std::string(); };
        arch.NewConstructName = "Fönster";
    }
};

TEST_F(ConstructDataTest, NewRecordsAreNamedFromTheLanguageTexts) {
    EXPECT_EQ(arch.Construct(1).Name, "Fönster");
    EXPECT_EQ(arch.Construct(1).SolarFactor, 0.67f);
    arch.ConstructNrInternt(1);
    EXPECT_EQ(ConstructData::Add(arch, ctx), 2);
    EXPECT_EQ(arch.Construct(2).Name, "Fönster (2)");
    EXPECT_EQ(arch.ConstructNr(), 2);
}

TEST_F(ConstructDataTest, DeletingMovesTheLaterRecordsDown) {
    // The count starts at 0, so record 3 is the last. When record 2 goes, the UVal of record 3
    // moves down, but Nr becomes the new place, 2. Number 7 is past the end and changes nothing.
    for (int i = 0; i < 3; ++i) ConstructData::Add(arch, ctx);
    arch.Construct(3).UVal = 3;
    ConstructData::Del(arch, 2);
    EXPECT_EQ(arch.ConstructNr(), 2);
    EXPECT_EQ(arch.Construct(2).UVal, 3);
    EXPECT_EQ(arch.Construct(2).Nr, 2);
    ConstructData::Del(arch, 7);
    EXPECT_EQ(arch.ConstructNr(), 2);
}

TEST_F(ConstructDataTest, ARecordReadBackIsUnchanged) {
    ConstructData c;
    c.Name = "Treglas Å";
    c.LeakageRef = 2;
    c.GlasPart = 0.7f;
    c.solarParTemp2 = 27;
    c.MenuType = 3;
    c.Area = 1.44f;
    BinaryWriter w;
    c.FileWork(w);
    BinaryReader r(w.data());
    ConstructData back;
    back.FileWork(r, ui);
    ConstructData::Values a, b;
    c.SetData(2, a);
    back.SetData(2, b);
    EXPECT_TRUE(back.FormIsSameAsMe(a));
    EXPECT_EQ(back.MenuType, 3);
    EXPECT_EQ(back.Area, 1.44f);
    EXPECT_TRUE(r.atEnd());
    EXPECT_TRUE(ui.said().empty());
}

TEST_F(ConstructDataTest, UnknownTagsAreReported) {
    BinaryWriter w;
    sketch::WriteTagString(w, "ConstructData");
    w.i16(40);
    // The unknown tag has no value after it: the reader must skip the tag alone, or it would run
    // past CDEnd.
    sketch::WriteTagString(w, "Colour");
    sketch::WriteTagString(w, "CDEnd");
    BinaryReader r(w.data());
    ConstructData c;
    c.FileWork(r, ui);
    EXPECT_TRUE(ui.saidContaining("does not know: Colour"));
    EXPECT_TRUE(r.atEnd());
}

TEST_F(ConstructDataTest, EditorExchangeConvertsTheSolarParameters) {
    ConstructData c;
    ConstructData::Values v;
    c.SetData(2, v);
    v.solarParDir2 = 0.3;  // arrives in double precision
    c.SetData(1, v);
    EXPECT_EQ(c.solarParDir2, 0.3f);
    // v still holds the double 0.3, which differs from 0.3f, so the comparison has to be made in
    // float.
    EXPECT_TRUE(c.FormIsSameAsMe(v));
    v.name = "Annat";
    EXPECT_FALSE(c.FormIsSameAsMe(v));
}

}  // namespace
}  // namespace kd7::test
