#include "SketchFixture.h"

#include "model/envelope/sketch/Polynomclass.h"

#include <map>
#include <tuple>

namespace kd7::test {
namespace {

using PolynomclassTest = SketchTest;

struct Cells {
    float& operator()(int h, int j, int k) { return cells[{h, j, k}]; }
    std::map<std::tuple<int, int, int>, float> cells;
};

TEST_F(PolynomclassTest, DrawWritesTheSegmentsAndWidensTheExtents) {
    const std::int16_t a = P(0, 0), b = P(4, 0), c = P(4, 3);
    Polynomclass poly;
    poly.SetPunktNr(3);
    poly.SetPunkt(1, a);
    poly.SetPunkt(2, b);
    poly.SetPunkt(3, c);
    Cells s;
    s(0, 0, 1) = 1e9f;
    s(0, 0, 2) = 1e9f;
    s(0, 0, 3) = -1e9f;
    s(0, 0, 4) = -1e9f;
    EXPECT_EQ(poly.Draw(t(), 2, 1, s), 4);
    // Row 1 runs from the first point to itself, row 4 closes the polygon.
    EXPECT_EQ(s(2, 1, 3), 0);
    EXPECT_EQ(s(2, 2, 3), 4);
    EXPECT_EQ(s(2, 3, 4), 3);
    EXPECT_EQ(s(2, 4, 1), 4);
    EXPECT_EQ(s(2, 4, 3), 0);
    EXPECT_EQ(s(0, 0, 1), 0);
    EXPECT_EQ(s(0, 0, 3), 4);
    EXPECT_EQ(s(0, 0, 4), 3);
}

TEST_F(PolynomclassTest, EntriesAreWholeNumbers) {
    Polynomclass poly;
    poly.SetStreckNr(2.5);
    EXPECT_EQ(poly.StreckNr(), 2);
    poly.SetStreck(-1, 3.5);
    EXPECT_EQ(poly.Streck(-1), 4);
    EXPECT_THROW(poly.SetPunkt(1000, 1), RangeError);
}

}  // namespace
}  // namespace kd7::test

namespace kd7::test {
namespace {

// A facade data record with fixed figures: U 0.5, heaviness 0.02, leakage
// 0.1 / 0.2, and a tenth of every wall glazed.
class FixedFacade final : public ArchRecord, public FacadeFigures {
public:
    std::unique_ptr<ArchRecord> CopyOf() const override { return std::make_unique<FixedFacade>(*this); }
    void FileWork(BinaryWriter&) const override {}
    void FileWork(BinaryReader&, UserDialogs&) override {}
    std::string Name() const override { return "Fast"; }
    FacadeFigures* Figures() override { return this; }
    float AverageUValue(float) override { return 0.5f; }
    float AverageHeavyness(float) override { return 0.02f; }
    float AverageLeakage(float, int kind) override { return kind == 0 ? 0.1f : 0.2f; }
    float GlasArea(float area) override { return area / 10; }
    float WindowSolarfactor() const override { return 0.6f; }
    float WindowGlasPart() const override { return 0.8f; }
    float WindowShades() const override { return 1; }
    float WindowUval() const override { return 1.2f; }
};

class FixedMaker final : public ArchRecordMaker {
public:
    std::unique_ptr<ArchRecord> NewFasadeData(std::int16_t) const override { return std::make_unique<FixedFacade>(); }
};

class SurroundingTest : public SketchTest {
protected:
    void SetUp() override {
        arch.SetRecordMaker(std::make_shared<FixedMaker>());
        body = &AddBody(5, 5, 10, 10);
        arch.CalcMyBuilding(ui);
        t().SetHeigth(0, 0);
        t().SetHeigth(1, 3);
        poly.SetStreckNr(4);
        for (int side = 1; side <= 4; ++side) poly.SetStreck(side, t().Fasade(body->LineRef(side)).Streck(1));
    }
    CubeClass* body = nullptr;
    Polynomclass poly;
};

TEST_F(SurroundingTest, WallsOfAStoreyWithTheirFigures) {
    Polynomclass::Surrounding s;
    s.AverageUValF = 9;
    EXPECT_TRUE(poly.CalcSurrounding(t(), ui, 1, s));
    // Four walls of 10 m x 3 m.
    EXPECT_FLOAT_EQ(s.TotalWallArea, 120);
    EXPECT_FLOAT_EQ(s.AverageUVal, 60);
    EXPECT_FLOAT_EQ(s.AverageHeavyness, 2.4f);
    EXPECT_FLOAT_EQ(s.AverageLeakage1, 12);
    EXPECT_FLOAT_EQ(s.AverageLeakage2, 24);
    EXPECT_FLOAT_EQ(s.G_SolarFactor, 0.6f);
    EXPECT_FLOAT_EQ(s.G_WUval, 1.2f);
    EXPECT_EQ(s.AverageUValF, 9);
}

TEST_F(SurroundingTest, ACircularSideReferenceAddsNothing) {
    body->SetFasadDataRef(1, 2);
    body->SetFasadDataRef(2, 1);
    Polynomclass::Surrounding s;
    s.TotalWallArea = 77;
    EXPECT_TRUE(poly.CalcSurrounding(t(), ui, 1, s));
    EXPECT_TRUE(ui.saidContaining("The facades of building part 1 refer to each other in a circle."));
    EXPECT_EQ(s.TotalWallArea, 0);
}

}  // namespace
}  // namespace kd7::test
