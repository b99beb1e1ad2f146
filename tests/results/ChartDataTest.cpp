/*
 * Builds chart definitions by hand or from result sets and checks the two steps towards a drawing.
 * SetData resolves series names and row files into a matrix of cells, where row 0 holds the series
 * labels, column 0 the row labels, and values start at (1, 1). PlanChart turns the definition and
 * the legend styles into a chart kind, scales, categories and series, and the tests call it
 * without calling SetData themselves. After an edit the matrix tests run SetData again before they
 * read cells.
 */
#include "results/charts/ChartData.h"
#include "results/ResultatClass.h"

#include <gtest/gtest.h>

using namespace kd7;

namespace {

// Two series of variables 2 and 1, three rows of files 1..3.
Graph TwoByThree() {
    Graph g;
    g.SetVariablelistData(1, "HeatRad");
    g.SetVariablelistData(2, "FanPart");
    g.SetNameVariable(1, "Radiatorer");
    g.SetNameVariable(2, "Fläktar");
    g.SerieCount = 2;
    // The series name the variables crosswise: series 1 is variable 2 and series 2 is variable 1,
    // so mixing up the two numberings gives wrong values.
    g.SerieRefIndexText(1) = "FanPart";
    g.SerieRefIndexText(2) = "HeatRad";
    g.SerieInfoIndex(1) = 1;
    // Choice 3 labels the series with the variable's shown name, here Radiatorer.
    g.SerieInfoIndex(2) = 3;
    g.FileCount = 3;
    for (int f = 0; f < 3; ++f) {
        // The file tables count from 0 but FileRefIndex from 1, so file index f is referred to as
        // f + 1.
        g.SetFilelistData(f, "fil" + std::to_string(f + 1));
        g.SetVariableValue(1, f, std::to_string(10 * (f + 1)) + ",5");
        g.SetVariableValue(2, f, std::to_string(f + 1));
        g.FileRefIndex(f + 1) = static_cast<std::int16_t>(f + 1);
    }
    // The three rows use different label choices: 1 takes the row's own text, 2 the file name and
    // 4 the project text.
    g.FileInfoIndex(1) = 1;
    g.FileInfoData(1) = "Egen";
    g.FileInfoIndex(2) = 2;
    g.FileInfoIndex(3) = 4;  // the file's project text
    return g;
}

}  // namespace

TEST(ChartData, ColoritAndDivisions) {
    // Red is the lowest byte: 33023 is 128 * 256 + 255, which gives red 255, green 128 and blue 0.
    EXPECT_EQ(Colorit(33023), (Rgb{255, 128, 0}));
    EXPECT_EQ(Colorit(0xFFFFFF), (Rgb{255, 255, 255}));
    EXPECT_EQ(Colorit(65536 * 7 + 256 * 9 + 3), (Rgb{3, 9, 7}));
    EXPECT_EQ(ColourOf(Rgb{255, 128, 0}), 33023);

    FixedArray<float, Dim<1, 4>> v;
    // The order is maximum, minimum, major and minor divisions. Division counts become whole with
    // halves to even: 10.5 gives 10, 11.5 gives 12 and 2.5 gives 2.
    v(1) = 100, v(2) = 0, v(3) = 10.5f, v(4) = 2;
    EXPECT_EQ(FixedScale(v), (ValueScale{100, 0, 10, 2}));
    v(3) = 11.5f, v(4) = 2.5f;
    EXPECT_EQ(FixedScale(v), (ValueScale{100, 0, 12, 2}));
}

TEST(ChartData, AutoScaleIsRound) {
    struct Case {
        double lo, hi;
        ValueScale want;
    };
    // Steps of 1, 2 or 5 times a power of ten, about five divisions.
    const Case cases[] = {
        {0, 87, {100, 0, 5, 2}},      // step 20
        {3, 40, {40, 0, 4, 2}},       // step 10
        {-12, 30, {30, -20, 5, 2}},   // step 10
        {0, 0.23, {0.25, 0, 5, 5}},   // step 0.05
        {0, 0, {1, 0, 5, 2}},         // nothing to show
    };
    // From -12 to 30 a step of 10 reaches out to -20 and 30, five divisions. Values from 3 to 40
    // still start the axis at 0, and an empty range gets 0 to 1 so that the axis has a length.
    for (const Case& c : cases) {
        const ValueScale s = AutoScale(c.lo, c.hi);
        // Limits built from steps such as 0.05 are not exact in binary, hence the tolerance; the
        // division counts are whole and compared exactly.
        EXPECT_NEAR(s.maximum, c.want.maximum, 1e-9) << c.hi;
        EXPECT_NEAR(s.minimum, c.want.minimum, 1e-9) << c.hi;
        EXPECT_EQ(s.majorDivisions, c.want.majorDivisions) << c.hi;
        EXPECT_EQ(s.minorDivisions, c.want.minorDivisions) << c.hi;
    }
}

TEST(ChartData, MatrixOfSeriesAndRows) {
    Graph g = TwoByThree();
    // The same cell is FanPart's value for file 3, so (3, 1) is not among the cells checked here.
    g.SetVariableValue(2, 2, "2017 kontor");  // identification row 2 (project) of file 3
    g.SetData();
    // Upper bounds, not sizes: three rows and two series, with index 0 on both sides kept for
    // labels.
    ASSERT_EQ(g.DataMatrix.upper(0), 3);
    ASSERT_EQ(g.DataMatrix.upper(1), 2);
    EXPECT_EQ(g.SerieRefIndex(1), 2);
    EXPECT_EQ(g.SerieRefIndex(2), 1);
    EXPECT_EQ(g.Datatograph(0, 0).kind, ChartCell::Kind::Empty);
    EXPECT_EQ(g.Datatograph(0, 1), ChartCell::Of(std::string()));  // choice 1: no label
    EXPECT_EQ(g.Datatograph(0, 2), ChartCell::Of(std::string("Radiatorer")));
    EXPECT_EQ(g.Datatograph(1, 0), ChartCell::Of(std::string("Egen")));
    EXPECT_EQ(g.Datatograph(2, 0), ChartCell::Of(std::string("fil2")));
    // A project text becomes a number made from its leading digits, 2017; one without any, as
    // below, becomes 0.
    EXPECT_EQ(g.Datatograph(3, 0), ChartCell::Of(2017.0));
    EXPECT_EQ(g.Datatograph(1, 2), ChartCell::Of(10.5));  // either decimal sign
    EXPECT_EQ(g.Datatograph(2, 2), ChartCell::Of(20.5));
    EXPECT_EQ(g.Datatograph(2, 1), ChartCell::Of(2.0));

    g.SetVariableValue(2, 2, "kontor");
    g.SetData();
    EXPECT_EQ(g.Datatograph(3, 0), ChartCell::Of(0.0));

    // A variable the list lacks draws variable row 0.
    g.SerieRefIndexText(1) = "Missing";
    // Variable row 0 is empty in the sample, so it needs a value of its own to be recognised in
    // the cell.
    g.SetVariableValue(0, 0, "7");
    g.SetData();
    EXPECT_EQ(g.SerieRefIndex(1), 0);
    EXPECT_EQ(g.Datatograph(1, 1), ChartCell::Of(7.0));
}

TEST(ChartData, ARowThatNamesNoFileReadsTheFirstFile) {
    // Rows naming file 0 or -1 (a definition saved before its file was
    // chosen) read file 1, as the designer shows them, never file -1 or -2.
    for (const std::int16_t none : {std::int16_t{0}, std::int16_t{-1}}) {
        Graph g = TwoByThree();
        g.FileRefIndex(2) = none;
        g.SetData();
        // Label and values have to come from the same file: row 2 shows fil1 with 1 and 10.5, not
        // fil2 with 2 and 20.5.
        EXPECT_EQ(g.Datatograph(2, 0), ChartCell::Of(std::string("fil1"))) << none;
        EXPECT_EQ(g.Datatograph(2, 1), ChartCell::Of(1.0)) << none;
        EXPECT_EQ(g.Datatograph(2, 2), ChartCell::Of(10.5)) << none;
        EXPECT_EQ(g.Datatograph(3, 2), ChartCell::Of(30.5)) << none;  // the other rows keep theirs
    }
}

TEST(ChartData, PlanOfTypesAxesAndLegend) {
    Graph g = TwoByThree();
    Legends l;
    struct Case {
        int type;
        ChartKind kind;
    };
    for (const Case& c : {Case{0, ChartKind::Bar}, Case{1, ChartKind::Bar}, Case{3, ChartKind::Line},
                          Case{4, ChartKind::Area}, Case{7, ChartKind::Step}, Case{9, ChartKind::Bar},
                          Case{10, ChartKind::Pie}, Case{11, ChartKind::XY}}) {
        g.GraphType = c.type;
        const ChartPlan p = PlanChart(g, l);
        EXPECT_EQ(p.kind, c.kind) << c.type;
        EXPECT_FALSE(p.message) << c.type;
    }
    EXPECT_EQ(ChartTypeCode(10), 14);
    EXPECT_EQ(ChartTypeCode(11), 16);
    EXPECT_FALSE(ChartTypeCode(12));
    // A type without a code still yields a plan, with a message set that the types above leave
    // empty.
    g.GraphType = 12;
    EXPECT_EQ(PlanChart(g, l).message, "Error! code 2004-389-12");

    g.GraphType = 1;
    g.CatAxLabOrient = 0;
    // A fixed axis takes its four values as typed instead of fitting the data, apart from the
    // rounding of 10.5 to 10.
    g.UsePrimAxis = 1;
    g.PrimAxisValue(1) = 100, g.PrimAxisValue(2) = 0, g.PrimAxisValue(3) = 10.5f, g.PrimAxisValue(4) = 2;
    ChartPlan p = PlanChart(g, l);
    EXPECT_EQ(p.categoryAngle, 90);
    EXPECT_TRUE(p.primaryFixed);
    EXPECT_EQ(p.primary, (ValueScale{100, 0, 10, 2}));
    ASSERT_EQ(p.series.size(), 2u);
    EXPECT_EQ(p.series[0].colour, (Rgb{255, 0, 0}));
    EXPECT_EQ(p.series[1].values, (std::vector<double>{10.5, 20.5, 30.5}));
    // The third label is the project cell of file 3, which the sample filled with "3"; it is not a
    // row number.
    EXPECT_EQ(p.categories, (std::vector<std::string>{"Egen", "fil2", "3"}));
    EXPECT_FALSE(p.legend);  // no legend name
    EXPECT_FALSE(p.plotRect);

    // With the fixed axis off, the scale follows the data again: the highest stack is 33.5, which
    // steps of 10 take up to 40 in four divisions.
    g.UsePrimAxis = 0;
    g.Stacking = 1;
    // Turning automatic placing off is what gives the plan a plotRect; its entry 2 is the default
    // Scales(3), 8000.
    g.ScaleAuto = 0;
    g.LegendName = "Standard";
    p = PlanChart(g, l);
    EXPECT_EQ(p.primary.maximum, 40);  // row 3 stacks 3 + 30.5
    EXPECT_EQ(p.primary.majorDivisions, 4);
    ASSERT_TRUE(p.plotRect);
    EXPECT_EQ((*p.plotRect)[2], 8000);
    ASSERT_TRUE(p.legend);
    EXPECT_EQ(p.legend->fontName, "Arial");

    g.SerieCount = 0;
    p = PlanChart(g, l);
    EXPECT_FALSE(p.hasSeries);
    EXPECT_TRUE(p.series.empty());
}

TEST(ChartData, FromResultSets) {
    ResultatClass a, b;
    a.HeatRad()->Ene(0, 45000);
    a.FanPart()->Ene(0, 8000);
    b.HeatRad()->Ene(0, 30000);
    b.FanPart()->Ene(0, 9500);
    // Each variable carries its own reader, which divides by 1000, so the stored 45000 is drawn as
    // 45.
    const std::vector<ResultVariable> vars = {
        {"HeatRad", "Radiatorer", [](const ResultatClass& r) { return r.HeatRad()->Ene(0) / 1000; }},
        {"FanPart", "Fläktar", [](const ResultatClass& r) { return r.FanPart()->Ene(0) / 1000; }}};
    Graph g;
    FillFromResultSets(g, {{"Före", &a}, {"Efter", &b}}, vars);
    Legends l;
    const ChartPlan p = PlanChart(g, l);
    EXPECT_EQ(p.categories, (std::vector<std::string>{"Före", "Efter"}));
    // A new Graph starts with four series, so the fill has to set the count to the two variables
    // given.
    ASSERT_EQ(p.series.size(), 2u);
    EXPECT_EQ(p.series[0].name, "Radiatorer");
    EXPECT_EQ(p.series[0].values, (std::vector<double>{45, 30}));
    EXPECT_EQ(p.series[1].values, (std::vector<double>{8, 9.5}));
    EXPECT_EQ(p.primary.maximum, 50);
}
