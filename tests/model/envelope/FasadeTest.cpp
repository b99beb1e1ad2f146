/*
 * Checks the line list of a sketch outline and how outlines are numbered and copied. LineCount
 * tells how many positions are in use, and positions past it may hold old numbers. Add and
 * AddNewLine take the next number after the table's count.
 */
#include "SketchFixture.h"

#include "model/envelope/sketch/Fasade.h"

namespace kd7::test {
namespace {

using FasadeTest = SketchTest;

TEST_F(FasadeTest, ANewOutlineAndItsLineList) {
    kd7::Fasade f;
    EXPECT_EQ(f.State, 1);
    EXPECT_EQ(f.LineCount, 0);
    EXPECT_EQ(f.NumberOfLines(), 1);
    f.AddLine(7);
    EXPECT_EQ(f.LineCount, 1);
    EXPECT_EQ(f.Streck(1), 7);
    f.AddLine(9);
    EXPECT_EQ(f.Streck(2), 9);
    f.NrOfLinesInternt(5);
    EXPECT_EQ(f.NumberOfLines(), 5);
    EXPECT_THROW(f.Streck(1000), RangeError);
}

TEST_F(FasadeTest, TheListHoldsNineHundredNinetyNineLines) {
    kd7::Fasade f;
    for (int i = 0; i < 999; ++i) f.AddLine(1);
    // The refused line leaves the count as it was.
    EXPECT_THROW(f.AddLine(1), RangeError);
    EXPECT_EQ(f.LineCount, 999);
}

TEST_F(FasadeTest, AddNumbersAfterTheTableCountAndMakesTheFirstLine) {
    t().FasadeNr = 4;
    const std::int16_t a = P(0, 0), b = P(5, 0);
    const std::int16_t n1 = kd7::Fasade::Add(t(), ui, 2, a, b);
    // Equal points still take a number in the table; the outline just gets no line.
    const std::int16_t n2 = kd7::Fasade::Add(t(), ui, 2, b, b);
    EXPECT_EQ(n1, 5);
    EXPECT_EQ(n2, 6);
    EXPECT_EQ(t().Fasade(n1).OwnerCube, 2);
    const std::int16_t line = t().Fasade(n1).Streck(1);
    ASSERT_GT(line, 0);
    EXPECT_EQ(t().Streck(line).Owner(), n1);
    EXPECT_EQ(t().Fasade(n2).Streck(1), 0);  // equal points make no line
    // Built around an existing line, the outline has no body to belong to, hence owner 0.
    const std::int16_t n3 = kd7::Fasade::AddNewLine(t(), line);
    EXPECT_EQ(n3, 7);
    EXPECT_EQ(t().Fasade(n3).OwnerCube, 0);
    EXPECT_EQ(t().Fasade(n3).Streck(1), line);
}

TEST_F(FasadeTest, CopyTakesOnlyTheUsedPositions) {
    kd7::Fasade from, to;
    from.AddLine(1);
    from.AddLine(2);
    from.AddLine(3);
    from.SideNr = 2;
    for (int i = 0; i < 5; ++i) to.AddLine(9);
    from.COPY(to);
    EXPECT_EQ(to.LineCount, 3);
    EXPECT_EQ(to.Streck(3), 3);
    // Position 4 keeps its old 9, since three lines were copied.
    EXPECT_EQ(to.Streck(4), 9);
    EXPECT_EQ(to.SideNr, 2);
}

}  // namespace
}  // namespace kd7::test
