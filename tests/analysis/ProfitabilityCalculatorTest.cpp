// The profitability calculator on a recording surface: its helpers as
// tables, the measure table's lifetime groups and automatic axes, and each
// diagram with the cases that show its rules. Curve points of the
// break-even and payback diagrams are checked against the economy
// functions (`AnnuityFactor`) and hand-worked present-value factors, never
// against the drawing code.
#include "analysis/ProfitabilityCalculator.h"
#include "analysis/ResultSheetMath.h"
#include "base/FormatPattern.h"
#include "print/DrawO.h"
#include "settings/PrinterProp.h"

#include <LanguageFiles.h>
#include <LanguageWords.h>
#include <RecordingSurface.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace kd7 {
namespace {

using namespace profitability;
using Calcyl = TotalAnalysCalcylClass;

struct Fixture : ::testing::Test {
    test::RecordingSurface rec;
    PrinterProp prints;
    DrawO surface{nullptr, nullptr, prints};
    Calcyl calc{surface};
    DiagramWindow w;
    std::vector<std::string> messages;

    Fixture() {
        surface.Surface = &rec;
        surface.SurfaceMode = 1;
        calc.message = [this](const std::string& t) { messages.push_back(t); };
        calc.LanguageName = "Svenska";
        calc.InvestUnitFactor = calc.SavingUnitFactor = 1;
        calc.ShowLabels = true;
    }
    // Measures as (investment kr, saving kr a year, lifetime years).
    void measures(const std::vector<std::array<float, 3>>& m) {
        w.resize(static_cast<int>(m.size()));
        for (std::size_t i = 0; i < m.size(); ++i) {
            w.MyKost[i] = m[i][0] / 1000;
            w.MyKostp[i] = std::to_string(m[i][0] / 1000);
            w.My_Kost[i] = m[i][0];
            w.MyTBesp[i] = m[i][1];
            w.MyBruk[i] = m[i][2];
            w.MyName[i] = "M" + std::to_string(i);
        }
    }
    std::vector<test::RecordingSurface::Call> lines(Colour c) const { return rec.of("line", c); }
    bool printed(const std::string& t) const {
        for (const auto& s : rec.texts)
            if (s == t) return true;
        return false;
    }
};

// Present-value factor of one a year over L years at p %, worked here.
double Factor(double p, double L) { return (1 - std::pow(1 + p / 100, -L)) / (p / 100); }

TEST(ProfitabilityHelpers, NStrNValAndNro) {
    PrinterProp prints;
    DrawO d{nullptr, nullptr, prints};
    Calcyl c{d};
    const std::vector<std::pair<double, std::string>> nstr{
        {0.00005, "0.000050000"}, {-1234567, "-1.23E+6"}, {150000, "150E+3"}, {99.99, "100.0"},
        {0.01, "0.0100"},         {0, "0"},               {5e12, "5.00E+12"}, {2.5e9, "3E+9"}};
    for (const auto& [x, t] : nstr) EXPECT_EQ(c.NStr(x), t) << x;
    const std::vector<std::pair<std::string, double>> nval{
        {"1,5", 1.5}, {"12 kr", 12}, {"  -3.25", -3.25}, {"kr", 0}, {"", 0}, {"1 000", 1000}, {"2e3", 2000}};
    for (const auto& [t, x] : nval) EXPECT_DOUBLE_EQ(Calcyl::NVal(t), x) << t;
    EXPECT_EQ(Calcyl::cNro("3.6"), 4);
    EXPECT_EQ(Calcyl::cNro("2.5"), 2);  // a half goes to the even number
    EXPECT_NEAR(Calcyl::Pcalc(0.1), 10, 0.01);
    EXPECT_NEAR(Calcyl::Pcalc(0.05), 20, 0.02);
}

TEST(ProfitabilityHelpers, AutomaticAxisAndBarTop) {
    const std::vector<std::array<double, 3>> axes{
        {1000, 2000, 1000}, {999, 1000, 100}, {3456, 4000, 1000}, {0.37, 1, 1}, {0.05, 0.1, 0.1}, {0, 1, 0.1}, {-5, 1, 0.1}};
    for (const auto& a : axes) {
        float mx = 0, st = 0;
        Calcyl::AutoAxis(a[0], mx, st);
        EXPECT_NEAR(mx, a[1], 1e-6) << a[0];
        EXPECT_NEAR(st, a[2], 1e-6) << a[0];
    }
    const std::vector<std::pair<double, float>> bars{{250, 300}, {200, 300}, {100, 100}, {31, 40},
                                                     {32, 100},  {0.5, 1},   {0.1, 1}};
    for (const auto& [m, s] : bars) EXPECT_FLOAT_EQ(Calcyl::BarTop(m), s) << m;
    EXPECT_EQ(Calcyl::InterestRates(10), (std::vector<int>{1, 2, 3, 4, 5, 6, 8, 10, 15, 20, 25, 30, 40, 50}));
    EXPECT_EQ(Calcyl::InterestRates(12), (std::vector<int>{1, 2, 5, 10, 15, 20, 30, 50}));
    EXPECT_EQ(Calcyl::InterestRates(26).size(), 50u);
}

TEST_F(Fixture, LifetimeGroupsMeanLifetimeAndTheNoMeasuresMessage) {
    measures({{1000, 100, 10}, {1000, 100, 20}, {1000, 100, 30}, {1000, 100, 40}});
    calc.Autos_Click(w);
    EXPECT_EQ(calc.LifeTimeCount, 3);
    EXPECT_EQ(calc.LifeTimes(1), 10);
    EXPECT_EQ(calc.LifeTimes(2), 20);
    EXPECT_EQ(calc.LifeTimes(3), 40);  // 30 was replaced
    EXPECT_EQ(calc.LifeTimeGroup(2), 3);
    EXPECT_EQ(calc.LifeTimeGroup(3), 3);
    EXPECT_EQ(w.OptionVALUE.UseLiftimeColor, 1);
    EXPECT_TRUE(w.DRKVisible[2]);
    EXPECT_EQ(w.MeanLifeTime, "25");  // equal investments: the plain mean
    // S = 4000 kr of investment at factor 1: axis 5000 by 1000.
    EXPECT_EQ(w.MsX0, "5000");
    EXPECT_EQ(w.MsP0, "1000");

    measures({{0, 100, 10}, {0, 100, 20}});
    calc.Autos_Click(w);
    EXPECT_EQ(w.MeanLifeTime, "0");

    measures({});
    calc.Autos_Click(w);
    calc.Autos_Click(w);
    EXPECT_EQ(messages.size(), 1u);
    calc.MessageTimerElapsed();
    calc.Autos_Click(w);
    EXPECT_EQ(messages.size(), 2u);
}

// The ten table rows show the measures from the first shown one on; a row
// with no measure left stays blank instead of reading "0.00" as if a
// measure saved nothing.
TEST_F(Fixture, TableRowsPastTheLastMeasureStayBlank) {
    measures({{1000, 100, 10}, {1000, 2500, 10}, {1000, 40, 10}});
    calc.RowOffset = 1;
    calc.Autos_Click(w);
    EXPECT_EQ(w.besp[0], "2.50");  // measure 1: 2500 kr a year in thousands
    EXPECT_EQ(w.besp[1], "0.04");  // measure 2
    EXPECT_NE(w.LV[1], "");
    for (std::size_t r = 2; r < 10; ++r) {
        EXPECT_EQ(w.besp[r], "") << r;
        EXPECT_EQ(w.LV[r], "") << r;
        EXPECT_EQ(w.LVX[r], "") << r;
    }
    // Fewer measures after a refresh: the rows they left are blanked too.
    measures({{1000, 100, 10}});
    calc.RowOffset = 0;
    calc.Autos_Click(w);
    EXPECT_EQ(w.besp[0], "0.10");
    EXPECT_EQ(w.besp[1], "");
    EXPECT_EQ(w.LV[2], "");
}

// The table's rates: a measure's own rate settled to the hundredth it
// shows (10 a year on 100 over 20 years repays at 7.75469 %, worked by
// halving; the old stop on the present values showed 7.76), and "–", never a
// "0.00" or "-999.00", for a measure without an investment to carry and for
// one whose savings never repay it (10 × 10 against 1000).
TEST_F(Fixture, TableRatesAreSettledAndAMeasureWithoutARateShowsADash) {
    measures({{1000, 100, 20}, {0, 100, 10}, {1000, 10, 10}});
    for (std::int16_t mode : {3, 4}) {
        w.OptionVALUE.TotalMode = mode;
        calc.Autos_Click(w);
        EXPECT_EQ(w.LV[0], "7.75") << mode;
        EXPECT_EQ(w.LVX[0], "7.75") << mode;  // the first measure alone
        EXPECT_EQ(w.LV[1], "–") << mode;
        EXPECT_EQ(w.LV[2], "–") << mode;
    }
}

TEST_F(Fixture, TableMarksFollowTheControlTheUserEntered) {
    measures(std::vector<std::array<float, 3>>(20, {1000, 100, 10}));
    calc.RowOffset = 5;
    calc.Command3Entered();
    calc.DelActClicked(9, 1, w);  // set by the program: no mark
    EXPECT_EQ(w.MyDelAct[14], 0);
    EXPECT_FALSE(w.Command3Enabled);
    calc.DelActEntered(9);
    calc.DelActClicked(9, 1, w);
    EXPECT_EQ(w.MyDelAct[14], 1);
    EXPECT_TRUE(w.Command3Enabled);
}

TEST_F(Fixture, InputPropertiesAndANewCalculator) {
    measures({{1200000, 1500, 20}});
    w.MyKostp[0] = "1200";
    EXPECT_EQ(Calcyl::cCost(w, 0), 1200);
    w.MyKostp[0] = "";
    EXPECT_EQ(Calcyl::cCost(w, 0), 0);  // an empty cell is 0, not a failure
    EXPECT_EQ(Calcyl::cBesp(w, 0), 1500);
    EXPECT_EQ(Calcyl::cBruk(w, 0), 20);
    EXPECT_EQ(Calcyl::cName_(w, 0), "M0");
    w.Nro = "3.6";
    EXPECT_EQ(Calcyl::cNro(w), 4);

    Calcyl fresh{surface};
    EXPECT_FALSE(fresh.ShowLabels);
    EXPECT_EQ(fresh.LanguageName, "");
    EXPECT_EQ(fresh.InvestUnitFactor, 0);
    w.Nro = "1";
    EXPECT_FALSE(fresh.Draw(Diagram::Investment, w));  // its unit factors are still 0
}

TEST_F(Fixture, UnitChoiceFollowsTheEnteredCombo) {
    measures({{1000, 100, 10}});
    calc.UnitInClicked(0, 1, w, {"MWh", "MWh"});  // set by the program: no data change
    EXPECT_EQ(w.ebespSortIn[1], 1);
    EXPECT_EQ(w.SOEBespData[0], 0);
    calc.EbespEntered(0);
    calc.UnitInClicked(0, 1, w, {"MWh", "MWh"});
    EXPECT_EQ(w.SOEBespData[0], 1);
    EXPECT_EQ(w.SortLabel[3], "[MWh]");
    EXPECT_EQ(w.SortLabel[4], "[MWh]");
    EXPECT_EQ(w.besp[0], "0.10");  // the table was refreshed
}

TEST_F(Fixture, AnotherLanguagePrintsNumbersButNoLanguageTitles) {
    measures({{1000, 100, 10}});
    w.MsX0 = "2000";
    w.MsP0 = "1000";
    w.MsX1 = "200";
    w.MsP1 = "100";
    calc.LanguageName = "Deutsch";
    calc.InvestmentDiagram(w);
    EXPECT_TRUE(printed("1 000"));
    for (const auto& t : rec.texts) {
        EXPECT_EQ(t.find("Investering"), std::string::npos) << t;
        EXPECT_EQ(t.find("Antal år"), std::string::npos) << t;
    }
    rec.texts.clear();
    calc.LanguageName = "English";
    calc.InvestmentDiagram(w);
    EXPECT_TRUE(printed("Savings [kEuro/Year]"));
    EXPECT_TRUE(printed("Number of years = 20.0"));
}

// The rate lines' labels, with texts of a real font's size on the
// diagram's scale: each of the nine stands clear of the plot (over its top
// side or right of its right side) and of every other label, for periods
// whose lines end close together on the top side (3 years) and spread (10).
TEST_F(Fixture, AnnuityFactorLabelsStandClearOfThePlotAndOfEachOther) {
    rec.charWidth = 0.15;
    rec.lineHeight = 0.06;
    for (const char* years : {"10", "3", "1"}) {
        SCOPED_TRACE(years);
        rec.calls.clear();
        w.Value_0 = years;
        calc.AnnuityFactorDiagram(w);
        struct Box {
            std::string text;
            double left, bottom, right, top;
        };
        std::vector<Box> boxes;
        for (const auto& t : rec.textCalls())
            if (t.text.rfind("r = ", 0) == 0)
                boxes.push_back({t.text, t.x1, t.y1 - rec.lineHeight, t.x1 + rec.charWidth * static_cast<double>(t.text.size()), t.y1});
        ASSERT_EQ(boxes.size(), 9u);
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const Box& a = boxes[i];
            EXPECT_TRUE(a.bottom >= 1 - 1e-9 || a.left >= 10) << a.text << " stands on the plot";
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const Box& b = boxes[j];
                const bool apart = a.right <= b.left || b.right <= a.left || a.top <= b.bottom || b.top <= a.bottom;
                EXPECT_TRUE(apart) << a.text << " over " << b.text;
            }
        }
    }

    rec.calls.clear();
    rec.texts.clear();
    calc.ShowLabels = false;
    calc.AnnuityFactorDiagram(w);
    EXPECT_TRUE(rec.texts.empty());
}

TEST_F(Fixture, RateCurveOfOneMeasureStartsWhereItLeavesZero) {
    w.Pt_1 = {"0.05", "30"};
    const Colour red = w.Colur[1];
    calc.RateCurveDiagram(w);
    // No rate below 20 years: the curve's first rising segment starts on the axis at 20.
    bool found = false;
    for (const auto& l : lines(red))
        if (l.y2 > 0 && l.x2 <= 21) {
            EXPECT_NEAR(l.x1, 20, 0.01);
            EXPECT_NEAR(l.y1, 0, 1e-9);
            EXPECT_GE(l.x2, 20);
            found = true;
            break;
        }
    EXPECT_TRUE(found);
    // 5 % a year repays the cost over 30 years at 2.84 % (0.0284 / (1 - 1.0284^-30) = 0.05).
    EXPECT_EQ(w.Ct_1[0], "Ränta = 2.8");
}

TEST_F(Fixture, BeforeAndAfterBars) {
    w.ElFöre = "40";
    w.VärmeFöre = "110";
    w.resize(0);
    calc.BeforeAfterDiagram(w);
    std::vector<test::RecordingSurface::Call> red = rec.of("fill", RGB(255, 0, 0)),
                                              green = rec.of("fill", RGB(0, 255, 0));
    ASSERT_EQ(red.size(), 2u);
    ASSERT_EQ(green.size(), 2u);
    EXPECT_DOUBLE_EQ(red[0].y2, red[1].y2);  // no measures: the after bar equals the before bar
    EXPECT_DOUBLE_EQ(green[0].y2, green[1].y2);
    EXPECT_DOUBLE_EQ(red[0].y2, 110);
    EXPECT_DOUBLE_EQ(green[0].y2, 150);
    EXPECT_TRUE(printed("kWh/m².år"));

    // Savings in the columns' unit: 20 kWh/m² heat, 5 electricity.
    rec.calls.clear();
    w.resize(1);
    w.My_VBespkWhM2[0] = Calcyl::SOVBesp(w, 1, 20);
    w.My_EBespkWhM2[0] = Calcyl::SOEBesp(w, 1, 5);
    calc.BeforeAfterDiagram(w);
    red = rec.of("fill", RGB(255, 0, 0));
    green = rec.of("fill", RGB(0, 255, 0));
    EXPECT_NEAR(red[1].y2, 90, 1e-4);
    EXPECT_NEAR(green[1].y2, 125, 1e-4);
}

TEST_F(Fixture, InvestmentDiagramMeasures) {
    w.MsX0 = "10000";
    w.MsX1 = "1000";
    w.MsP0 = "1000";
    w.MsP1 = "100";
    measures({});
    calc.InvestmentDiagram(w);
    EXPECT_TRUE(rec.circles.empty());  // no measures: not even the origin disc

    measures({{1000, 0, 10}, {2000, 0, 10}});
    rec.calls.clear();
    calc.InvestmentDiagram(w);
    ASSERT_EQ(rec.circles.size(), 2u);  // the origin disc, filled and outlined
    EXPECT_EQ(rec.circles[0].x, 0);
    EXPECT_EQ(rec.circles[0].y, 0);
    EXPECT_TRUE(lines(w.LineColor).empty());

    // The 0 % line of N = 20 years ends on the right edge at 10000 / 20.
    measures({{1000, 200, 10}});
    rec.calls.clear();
    calc.InvestmentDiagram(w);
    EXPECT_EQ(lines(w.LineColor).size(), 1u);
    bool zero = false;
    for (const auto& l : lines(12632256))
        if (l.x1 == 0 && l.y1 == 0 && std::abs(l.x2 - 10000) < 1e-6 && std::abs(l.y2 - 500) < 1e-6) zero = true;
    EXPECT_TRUE(zero);
    EXPECT_TRUE(printed("Antal år = 20.0"));
}

TEST_F(Fixture, MeasureLabelsStayOnThePlotInThousands) {
    // 40 kkr of investment saving 9 kkr a year, drawn in kkr.
    measures({{40000, 9000, 15}});
    w.My_VBesp[0] = 9000;
    calc.InvestUnitFactor = calc.SavingUnitFactor = 0.001f;
    w.MsX0 = "50";
    w.MsP0 = "10";
    w.MsX1 = "10";
    w.MsP1 = "1";
    for (Diagram d : {Diagram::Investment, Diagram::PresentValue, Diagram::AccumulatedInterest}) {
        w.TA.MyNuKost = w.My_Kost;
        w.MyProcAccA = {20};
        rec.calls.clear();
        ASSERT_TRUE(calc.Draw(d, w));
        bool onPlot = false;
        for (const auto& t : rec.textCalls())
            if (t.text.find("M0") != std::string::npos) onPlot = t.x1 > 0 && t.x1 < 50 && t.y1 > 0 && t.y1 < 10;
        EXPECT_TRUE(onPlot) << static_cast<int>(d);
    }
}

TEST_F(Fixture, TheDiscsSitOnTheCurveWhenPartOfTheSavingIsNeitherHeatNorElectricity) {
    measures({{1000, 300, 10}, {1000, 300, 10}});
    w.My_VBesp = {100, 100};  // 200 a year of each saving is cooling
    w.MsX0 = "4000";
    w.MsP0 = "1000";
    w.MsX1 = "1000";
    w.MsP1 = "100";
    calc.InvestmentDiagram(w);
    std::vector<std::pair<double, double>> discs;
    for (const auto& c : rec.circles)
        if (c.fill < 0) discs.emplace_back(c.x, c.y);
    ASSERT_EQ(discs.size(), 3u);
    EXPECT_EQ(discs[1], (std::pair<double, double>{1000, 300}));
    EXPECT_EQ(discs[2], (std::pair<double, double>{2000, 600}));
}

TEST_F(Fixture, QuotedSavingTakesTheLongestLifetime) {
    measures({{1000, 100, 5}, {1000, 100, 10}, {1000, 100, 20}});
    w.MyTBespKvot = w.MyTBesp;
    w.TA.MyNuKost = w.My_Kost;
    calc.QuotedSavingDiagram(w);
    EXPECT_EQ(w.CalcYears, "20");
    EXPECT_TRUE(printed("Antal år = 20.0"));
    EXPECT_TRUE(printed("Kalkylränta = 6%"));
    w.IntRent = 1;
    calc.QuotedSavingDiagram(w);
    EXPECT_TRUE(printed("Kalkylränta = Åtgärdens lönsamhetsränta"));
}

// The quoted curve and its discs, the one at the origin too, need both a
// saving and a present-value investment in total; quoted savings alone draw none.
TEST_F(Fixture, QuotedSavingDrawsNoDiscWhenTheSavingOrTheInvestmentTotalIsZero) {
    measures({{1000, 0, 5}, {1000, 0, 10}});
    w.MyTBespKvot = {100, 100};
    w.TA.MyNuKost = w.My_Kost;
    calc.QuotedSavingDiagram(w);
    EXPECT_TRUE(rec.circles.empty());
    measures({{1000, 100, 5}, {1000, 100, 10}});
    w.MyTBespKvot = w.MyTBesp;
    w.TA.MyNuKost = {0, 0};
    rec.circles.clear();
    calc.QuotedSavingDiagram(w);
    EXPECT_TRUE(rec.circles.empty());
    w.TA.MyNuKost = w.My_Kost;
    calc.QuotedSavingDiagram(w);
    std::vector<std::pair<double, double>> filled;
    for (const auto& c : rec.circles)
        if (c.fill >= 0) filled.emplace_back(c.x, c.y);
    ASSERT_EQ(filled.size(), 3u);
    EXPECT_EQ(filled[0], (std::pair<double, double>{0, 0}));
}

struct Curves : Fixture {
    Curves() {
        w.MsX0 = "100000";
        w.MsX1 = "10000";
        w.MsP0 = "10000";
        w.MsP1 = "1000";
        economy::FillCurveTable(0, w.CurveX);
    }
};

TEST_F(Curves, BreakEvenCurvesOfOneMeasureRunAlongTheSavingsPresentValue) {
    const float s = 1000, L = 15;
    measures({{5000, s, L}});
    w.ShowDemand = 1;
    calc.BreakEvenDiagram(w);
    std::vector<test::RecordingSurface::Call> curves;
    for (const auto& l : rec.of("line"))
        if (l.x1 == 0 && l.y1 == 0 && (l.colour == 12632256 || l.colour == 128) && l.width >= 2 && l.x2 > 0)
            curves.push_back(l);
    ASSERT_EQ(curves.size(), 12u);
    EXPECT_EQ(curves.back().colour, 128);  // the last is the requirement
    EXPECT_EQ(curves.back().width, 4);
    for (int m = 0; m < 12; ++m) {
        const auto& l = curves[static_cast<std::size_t>(m)];
        const float r = w.CurveX(m);
        const double dir = s * economy::AnnuityFactor(r, L) / s;
        EXPECT_NEAR(l.x2 / l.y2, dir, 1e-3 * dir) << m;
        if (r > 0) { EXPECT_NEAR(economy::AnnuityFactor(r, L), Factor(r, L), 1e-3) << m; }
        // It ends on the top edge or on the right one.
        EXPECT_TRUE(std::abs(l.y2 - 10000) < 1e-3 || std::abs(l.x2 - 100000) < 1e-3) << m;
    }
    EXPECT_EQ(w.CurveX(11), 6.0f);
}

TEST_F(Curves, ThreeMeasuresBreakEvenAndPaybackPointsFollowTheEconomyFunctions) {
    const std::vector<std::array<float, 3>> m{{10000, 1500, 10}, {8000, 800, 20}, {12000, 900, 30}};
    measures(m);
    w.ShowDemand = 0;
    calc.BreakEvenDiagram(w);
    // Each curve's first two steps end at the summed present values of the savings.
    for (int c = 1; c <= 3; ++c) {
        const float r = w.CurveX(c);
        double x = 0, y = 0;
        for (int i = 0; i < 2; ++i) {
            x += m[i][1] * economy::AnnuityFactor(r, m[i][2]);
            y += m[i][1];
            bool found = false;
            for (const auto& l : lines(12632256))
                if (std::abs(l.x2 - x) < 1e-2 && std::abs(l.y2 - y) < 1e-3) found = true;
            EXPECT_TRUE(found) << "curve " << c << " measure " << i;
        }
    }

    rec.calls.clear();
    w.Fontsize = 12;  // rates 1, 2, 5, 10, 15, 20, 30, 50
    w.ShowDemand = 0;
    calc.PaybackDiagram(w);
    for (int p : {2, 5, 10}) {
        double x = 0, y = 0;
        for (int i = 0; i < 2; ++i) {
            x += m[i][0];
            y += m[i][0] / Factor(p, m[i][2]);
            bool found = false;
            for (const auto& l : lines(12632256))
                if (std::abs(l.x2 - x) < 1e-2 && std::abs(l.y2 - y) < 1e-2) found = true;
            EXPECT_TRUE(found) << "rate " << p << " measure " << i;
        }
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(Curves, PaybackOfOneMeasureRisesByItsAnnuity) {
    measures({{20000, 2000, 15}});
    w.Fontsize = 12;
    calc.PaybackDiagram(w);
    const std::vector<int> rates{1, 2, 5, 10, 15, 20, 30, 50};
    std::vector<test::RecordingSurface::Call> curves;
    for (const auto& l : lines(12632256))
        if (l.x1 == 0 && l.y1 == 0 && l.width == 2 && l.x2 > 0 && l.y2 > 0 && l.y2 < 10000 - 1e-6) curves.push_back(l);
    ASSERT_GE(curves.size(), 1u);
    for (const auto& l : curves) {
        // Slope 1 / F(p, L) for one of the rates: the rise of I is I / F.
        bool any = false;
        for (int p : rates) any = any || std::abs(l.y2 / l.x2 - 1 / Factor(p, 15)) < 1e-4;
        EXPECT_TRUE(any) << l.y2 / l.x2;
    }
    EXPECT_TRUE(printed("10%"));
    rec.texts.clear();
    calc.ShowLabels = false;
    calc.PaybackDiagram(w);
    for (const auto& t : rec.texts) EXPECT_EQ(t.find('%'), std::string::npos) << t;
}

TEST_F(Curves, AccumulatedInterestCurvesAndTheRequirement) {
    measures({{10000, 1500, 10}, {8000, 800, 20}});
    w.MyProcAccA = {10, 8};
    w.ShowDemand = 1;
    calc.AccumulatedInterestDiagram(w);
    EXPECT_FALSE(rec.of("line", 8454016).empty());
    bool demand = false;
    for (const auto& t : rec.texts) demand = demand || t.rfind("Krav 6.0%", 0) == 0;
    EXPECT_TRUE(demand);
    EXPECT_TRUE(printed("0.0%"));  // the hidden 0 % curve's text, at the origin
}

// A rate curve that reaches the top edge is cut there and stays at that
// point: its rate is written over the top side, in the order of the points
// where the curves were cut. Without the surplus term the first step of rate
// r rises by 10 000 / F(r, 10); above the top T = 1 000 it is cut at
// x = 10 000 · T / (10 000 / F) = 1 000 · F(r, 10): the higher the rate, the
// nearer the left side.
TEST_F(Curves, AnAccumulatedInterestCurveCutAtTheTopIsLabelledWhereItWasCut) {
    measures({{10000, 1500, 10}, {8000, 800, 20}});
    w.MsX1 = "1000";  // the top
    w.MsP1 = "100";
    w.MyProcAccA = {10, 8};
    w.ShowDemand = 0;
    w.OkorrPlym = 2;
    calc.AccumulatedInterestDiagram(w);
    const auto texts = rec.of("text");
    double before = 1e300;
    for (int m = 1; m <= 9; ++m) {
        const double r = w.CurveX(m);
        SCOPED_TRACE(r);
        const std::string label = FormatPattern(r, "0") + "%";
        double at = -1;
        for (const auto& t : texts)
            if (t.text == label && t.y1 > 1000) at = t.x1;
        ASSERT_GE(at, 0) << label << " over the top side";
        EXPECT_LT(at, before) << label << " left of the label of the lower rate's curve";
        before = at;
    }
}

TEST_F(Curves, ARequirementOfNoInterestAndATinyStepDrawFinitePictures) {
    measures({{10000, 1500, 10}, {8000, 800, 20}});
    w.DemandRentValue = "0";
    w.MsP0 = "0.000001";  // a grid of at most 2000 lines
    for (Diagram d : {Diagram::Investment, Diagram::PresentValue, Diagram::Payback, Diagram::BreakEven,
                      Diagram::AccumulatedInterest}) {
        rec.calls.clear();
        ASSERT_TRUE(calc.Draw(d, w));
        EXPECT_LT(rec.of("line").size(), 10000u);
        for (const auto& l : rec.of("line"))
            ASSERT_TRUE(std::isfinite(l.x1) && std::isfinite(l.y1) && std::isfinite(l.x2) && std::isfinite(l.y2))
                << static_cast<int>(d);
    }
    // At 0 % a measure's payback step rises by its investment over its lifetime.
    w.MsP0 = "10000";
    rec.calls.clear();
    calc.PaybackDiagram(w);
    bool found = false;
    for (const auto& l : rec.of("line", 64))
        if (l.x1 == 0 && l.y1 == 0 && std::abs(l.x2 - 10000) < 1e-6 && std::abs(l.y2 - 1000) < 1e-6) found = true;
    EXPECT_TRUE(found);
}

// The chain of measures names each measure with its own share: the
// accumulated interest its accumulated profitability rate, the break-even
// its net one, the payback its own rate to three decimals; on the chain or
// in the list, whichever the window asks for.
TEST_F(Curves, EachChainNamesItsMeasuresWithItsOwnShare) {
    measures({{10000, 1500, 10}, {8000, 800, 20}});
    w.MyProcAccA = {10, 8};
    w.MyProcAccN = {12.5f, 7};
    w.MyProc = {3.25f, 1.5f};
    w.Fontsize = 12;
    struct Case {
        const char* name;
        void (Calcyl::*draw)(DiagramWindow&);
        const char *first, *second;  // the shares of measures 0 and 1
    };
    const Case cases[] = {{"accumulated interest", &Calcyl::AccumulatedInterestDiagram, "10.0", "8.0"},
                          {"break-even", &Calcyl::BreakEvenDiagram, "12.5", "7.0"},
                          {"payback", &Calcyl::PaybackDiagram, "3.250", "1.500"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string a = std::string("(") + c.first + "%)", b = std::string("(") + c.second + "%)";
        // The window's list and share choices, with texts drawn and not drawn:
        // with the list the chain's labels go without the share.
        const struct {
            int listed, share;
            std::vector<std::string> drawn, notDrawn;
        } views[] = {{0, 1, {"0 M0  " + a, "1 M1  " + b}, {"0 M0 " + a}},
                     {1, 1, {"0 M0 ", "0 M0 " + a, "1 M1 " + b}, {"0 M0  " + a}},
                     {1, 0, {"1 M1"}, {"1 M1 " + b}}};
        for (const auto& v : views) {
            w.ShowNames = w.ShowPercentInGraph = 1;
            w.ShowListInGraph = v.listed;
            w.ShowPercentage = v.share;
            rec.texts.clear();
            (calc.*c.draw)(w);
            for (const std::string& t : v.drawn) EXPECT_TRUE(printed(t)) << t;
            for (const std::string& t : v.notDrawn) EXPECT_FALSE(printed(t)) << t;
        }
    }
    // The break-even keeps its list on the picture.
    w.XPos = 1e9f;
    w.YPos = -5;
    calc.BreakEvenDiagram(w);
    EXPECT_EQ(w.XPos, static_cast<float>(1.05 * calc.XAxisMax));
    EXPECT_EQ(w.YPos, 0);
}

TEST_F(Fixture, RefusedInputsDrawNothing) {
    measures({{1000, 100, 10}});
    calc.InvestUnitFactor = 0;
    EXPECT_FALSE(calc.Refusal(Diagram::Investment, w).empty());
    EXPECT_FALSE(calc.Draw(Diagram::Investment, w));
    EXPECT_EQ(rec.clears, 0);
    calc.InvestUnitFactor = 1;
    w.MsX0 = "0";
    EXPECT_FALSE(calc.Draw(Diagram::BreakEven, w));
    w.ElFöre = w.VärmeFöre = "0";
    EXPECT_FALSE(calc.Draw(Diagram::BeforeAfter, w));
    EXPECT_EQ(rec.clears, 0);
    w.MsX0 = "1000";
    EXPECT_TRUE(calc.Draw(Diagram::Payback, w));
    EXPECT_EQ(rec.clears, 1);
}

// Every diagram draws its axis titles, curve names and window words in the
// program's language, whatever language name the calculator was given.
TEST_F(Fixture, EveryDiagramDrawsItsTextsInTheChosenLanguage) {
    const struct {
        const char* file;
        test::ShownLanguage shown;
        std::vector<std::string> drawn;  // whole texts
        std::vector<std::string> starts;  // texts beginning so (the unit follows)
    } cases[] = {{"english.cod", test::ShownLanguage::English,
                  {"Interest rate r [%]", "Number of years [years]", "Annuity factor", "Number of years 10",
                   "Number of years = 20.0", "Before", "After"},
                  {"Investment [", "Saving [", "Present value of investment", "Quoted saving after"}},
                 {"svenska.cod", test::ShownLanguage::Swedish,
                  {"Ränta r [%]", "Antal år [år]", "Annuitetsfaktor", "Antal år 10", "Antal år = 20.0", "Före", "Efter"},
                  {"Investering [", "Besparing [", "Nuvärde av investering", "Kvoterad besparing efter"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        DiagramWindow fresh;
        w = fresh;
        measures({{1000, 100, 10}, {2000, 150, 20}});
        w.MsX0 = "4000";
        w.MsP0 = "1000";
        w.MsX1 = "400";
        w.MsP1 = "100";
        w.Value_0 = "10";
        w.Pt_1[0] = "0.1";
        w.Pt_1[1] = "20";
        w.ElFöre = "40";
        w.VärmeFöre = "90";
        w.ShowDemand = 1;
        calc.LanguageName = c.shown == test::ShownLanguage::English ? "Svenska" : "English";  // the language decides
        calc.texts = test::LanguageFile(c.file);
        DiagramWordsIn(w, calc.texts);
        rec.texts.clear();
        for (int k = 0; k < kDiagrams; ++k) EXPECT_TRUE(calc.Draw(static_cast<Diagram>(k), w)) << k;
        for (const std::string& t : c.drawn) EXPECT_TRUE(printed(t)) << t;
        for (const std::string& start : c.starts) {
            bool found = false;
            for (const auto& t : rec.texts) found = found || t.rfind(start, 0) == 0;
            EXPECT_TRUE(found) << start;
        }
        std::string all;
        for (const auto& t : rec.texts) all += t + "\n";
        const auto foreign = test::ForeignWords(all, c.shown, {"M0", "M1"});
        EXPECT_TRUE(foreign.empty()) << ::testing::PrintToString(foreign) << "\n" << all;
    }
}

}  // namespace
}  // namespace kd7
