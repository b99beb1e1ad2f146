// The parametric study of a heating unit: what a study gathers by the unit's
// class and the diagram, the tables' headers, the gathering of one run from
// a set's energies (checked against sums by hand), a study on copies that
// leaves the project alone, gives one table on any number of threads and
// stops where it is told, and the workbook it exports.
#include "QuietSession.h"
#include "TempDir.h"

#include "analysis/series/ParametricStudy.h"
#include "analysis/series/UnitStudy.h"
#include "model/supply/Primarenergi.h"
#include "model/supply/UnitParameterTexts.h"
#include "platform/XlsxReader.h"
#include "simulation/project/KD7module.h"
#include "SupplyUnits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace kd7;
using namespace kd7::test;
namespace fs = std::filesystem;

// Outside class 2 the diagram has no say: class 3 with diagram 1 is still a total study, and class
// 1 has none even with diagram 2. Class 2 without a diagram (-1) falls back to the total.
TEST(UnitStudy, CodesByClassAndDiagram) {
    struct Case {
        int heaterClass, diagram, code;
    };
    for (const Case c : {Case{1, -1, UnitStudyNone}, Case{1, 2, UnitStudyNone}, Case{2, 0, UnitStudySolar},
                         Case{2, 1, UnitStudyParts}, Case{2, 2, UnitStudyAdded}, Case{2, -1, UnitStudyTotal},
                         Case{0, -1, UnitStudyTotal}, Case{3, 1, UnitStudyTotal}})
        EXPECT_EQ(UnitStudyCodeOf(c.heaterClass, c.diagram), c.code) << c.heaterClass << " " << c.diagram;
    // As many diagrams as class 2 has codes of its own above: 0, 1 and 2.
    EXPECT_EQ(UnitStudyDiagrams(2).size(), 3u);
    EXPECT_TRUE(UnitStudyDiagrams(0).empty());
}

// Both ends of the range count, so 0 to 10 by 1 is 11 values.
TEST(UnitStudy, ValuesAndTheNeedsText) {
    struct Case {
        double min, max, step;
        std::size_t n;
        const char* needs;
    };
    for (const Case c : {Case{0, 10, 1, 11, "Analysen behöver 11 st simuleringar"},
                         // Ten 4-byte steps of 0.1 pass 1: ten values, as the window counts.
                         Case{0, 1, 0.1, 10, "Analysen behöver 10 st simuleringar"},
                         Case{5, 1, 1, 0, "Analysen behöver 0 st simuleringar"},
                         Case{0, 10, 0, 0, "Analysen behöver ingen simulering"},
                         Case{0, 10, -1, 0, "Analysen behöver ingen simulering"}}) {
        // A reversed range and a step of zero or less both give no values, but their texts differ:
        // "0 st" for the range, "ingen" for the step. The text can't be made from the count alone.
        EXPECT_EQ(UnitStudyValues(c.min, c.max, c.step).size(), c.n) << c.min << " " << c.max << " " << c.step;
        EXPECT_EQ(UnitStudyNeeds(c.min, c.max, c.step), c.needs);
    }
}

TEST(UnitStudy, TypedNumbersBeyondTheFloatRangeAreHeldToIt) {
    // A typed 1e300 once overflowed the conversion to a 4-byte float.
    EXPECT_EQ(StudySingle(1e300), std::numeric_limits<float>::max());
    // The sign is kept when a number is held to the range; a NaN, which has no nearest end,
    // becomes 0.
    EXPECT_EQ(StudySingle(-1e300), -std::numeric_limits<float>::max());
    EXPECT_EQ(StudySingle(std::nan("")), 0);
    // Maximum and step are held to the same largest float, so the values are 0 and that float. In
    // the next check the huge step passes the maximum of 1 at once: the minimum alone is left, and
    // the text takes the singular.
    EXPECT_EQ(UnitStudyValues(0, 1e300, 1e300).size(), 2u);
    EXPECT_EQ(UnitStudyNeeds(0, 1, 1e300), "Analysen behöver 1 st simulering");
    EXPECT_EQ(LayOutStudy(0, 0, 1e300, 1e300).labels.size(), 2u);
    EXPECT_EQ(OrientationOf(1e300).quarterTurns, OrientationOf(std::fmod(1e300, 360.0)).quarterTurns);
    // -30 less a million turns is -360000030. Floats of that size lie 32 apart, so a 4-byte one
    // would hold -360000032 and end at 328. The turns must come off while the number is still a
    // double.
    EXPECT_FLOAT_EQ(OrientationOf(-30 - 360.0 * 1e6).angle, 330);
}

// Three units named "P"; unit u part j bought 100u + j kWh.
Primärenergi ThreeUnits() {
    // Each figure tells its unit and part (203 is unit 2, part 3), so a gathering that mixes up
    // the indexes shows in the sums. The shared name makes the headers rely on the unit's number.
    Primärenergi set;
    test::FitUnitSlots(set, 0);
    for (int u = 1; u <= 3; ++u) test::AppendDefaultUnit(set);
    set.NrOfUnits = 3;
    for (int u = 1; u <= 3; ++u) {
        set.Unit(u)->Name = "P";
        for (int j = 1; j <= 3; ++j) set.Energy(0, j, 3, u, static_cast<float>(100 * u + j));
    }
    return set;
}

TEST(UnitStudy, HeadersAndGatheringOfOneRun) {
    const Primärenergi set = ThreeUnits();
    UnitStudyTable parts = LayOutUnitStudy(set, UnitStudyParts, {}, 2);
    // One header for the label column, then three parts for each of three units. Unit u part j has
    // header 3(u - 1) + j, so "Ventilation P2" is at 5; its figure is one place earlier in the
    // row, which has no label.
    ASSERT_EQ(parts.headers.size(), 10u);
    EXPECT_EQ(parts.headers[0], " - ");
    EXPECT_EQ(parts.headers[1], "Radiatorer P1");
    EXPECT_EQ(parts.headers[5], "Ventilation P2");
    EXPECT_EQ(parts.headers[9], "Tappvarmvatten P3");
    GatherUnitRow(set, parts, 0);
    EXPECT_EQ(parts.parts[0], (std::vector<double>{101, 102, 103, 201, 202, 203, 301, 302, 303}));
    EXPECT_EQ(parts.parts[1], std::vector<double>(9, 0.0)) << "a row not run stays 0";

    // Each column adds its part to the sum of those before it: 306 + 201 = 507 at the second
    // unit's first part.
    UnitStudyTable added = LayOutUnitStudy(set, UnitStudyAdded, {}, 1);
    GatherUnitRow(set, added, 0);
    // 101 + 102 + 103 = 306 after unit 1; all nine parts 1818.
    EXPECT_EQ(added.study[0][2], 306);
    EXPECT_EQ(added.study[0][3], 507);
    EXPECT_EQ(added.study[0][8], 1818) << "the last column is the total of all parts of all units";

    UnitStudyTable solar = LayOutUnitStudy(set, UnitStudySolar, {}, 1);
    GatherUnitRow(set, solar, 0);
    EXPECT_EQ(solar.study[0][0], 103) << "the first unit's hot water";
    EXPECT_EQ(solar.study[0][1], 0);

    // The first and third flags are set, and each gives one column; an unset flag leaves no gap,
    // so the row has two figures. "Totalt" is here the 103 set as unit 1's part 3, not the 306 its
    // three parts add up to.
    UnitStudyTable total = LayOutUnitStudy(set, UnitStudyTotal, {true, false, true, false}, 1);
    EXPECT_EQ(total.headers, (std::vector<std::string>{" - ", "Totalt", "Ventilation"}));
    GatherUnitRow(set, total, 0);
    EXPECT_EQ(total.study[0], (std::vector<double>{103, 0}));
}

// A calculated dwelling for each test, which may change its unit freely. The tests dereference
// Unit(1) unchecked; the assertion in SetUp keeps their bodies from running without it.
struct UnitStudyRun : ::testing::Test {
    std::unique_ptr<ProjectSession> s = QuietSession();
    void SetUp() override {
        ASSERT_TRUE(NewCalculated(*s, KindDwelling));
        ASSERT_NE(s->project().supply.EnergySupply.Unit(1), nullptr);
    }
    UnitStudyOutcome Run(const UnitStudyRequest& r, ParallelOptions o = {}) {
        return RunUnitStudy(s->project(), r, HeadlessJobSessions(QuietOptions()), o);
    }
};

TEST_F(UnitStudyRun, NoOutputOrAClassOneUnitRunsNothing) {
    UnitStudyRequest r;
    EXPECT_EQ(Run(r).kind, UnitStudyOutcome::Kind::NoOutput);
    // With an output chosen, the class is the one reason left to refuse.
    r.shown[0] = true;
    s->project().supply.EnergySupply.Unit(1)->Heater_TypeNr = 1;
    const UnitStudyOutcome out = Run(r);
    EXPECT_EQ(out.kind, UnitStudyOutcome::Kind::NoStudy);
    EXPECT_TRUE(std::none_of(out.table.ran.begin(), out.table.ran.end(), [](bool b) { return b; }));
}

TEST_F(UnitStudyRun, EfficiencyStudyOnCopiesOnAnyNumberOfThreads) {
    // A reference into the open project, not a copy: the value and the energy are read before the
    // runs so that a study writing to the project would show at the end.
    PrimärEnergiUnits& unit = *s->project().supply.EnergySupply.Unit(1);
    unit.Heater_TypeNr = 0;
    const float before = *ValueOf(unit, 4);
    const float boughtBefore = s->project().run.SupplyRun.EnergySupply.Energy(0, 3, 3, 1);
    UnitStudyRequest r;
    r.shown[0] = true;
    r.param = 4;  // the efficiency
    // 0.5, 0.75 and 1 are exact in binary, so no rounding of the step can lose the last value.
    r.min = 0.5;
    r.max = 1.0;
    r.step = 0.25;
    ParallelOptions one, four;
    one.threads = 1;
    four.threads = 4;
    const UnitStudyOutcome a = Run(r, one);
    const UnitStudyOutcome b = Run(r, four);
    ASSERT_EQ(a.kind, UnitStudyOutcome::Kind::Ran);
    ASSERT_EQ(a.table.study.size(), 3u);
    EXPECT_TRUE(a.table.message.empty()) << a.table.message;
    // Compared exactly, not within a tolerance: the number of threads must not change a single
    // figure.
    EXPECT_EQ(a.table.study, b.table.study);
    EXPECT_EQ(a.table.labels, (std::vector<std::string>{"0.5", "0.75", "1"}));
    // The hot water's bought energy is its need over the efficiency: half the
    // efficiency, twice the energy.
    ASSERT_GT(a.table.study[2][0], 0);
    // Row 2 has efficiency 1, so the ratios are 1 / 0.5 = 2 and 1 / 0.75 = 4/3.
    EXPECT_NEAR(a.table.study[0][0] / a.table.study[2][0], 2.0, 0.02);
    EXPECT_NEAR(a.table.study[1][0] / a.table.study[2][0], 4.0 / 3.0, 0.02);
    // The open project's unit and results are untouched.
    EXPECT_EQ(*ValueOf(unit, 4), before);
    EXPECT_EQ(s->project().run.SupplyRun.EnergySupply.Energy(0, 3, 3, 1), boughtBefore);
}

TEST_F(UnitStudyRun, AStopLeavesTheLaterRowsAtZeroAndTheExportReadsBack) {
    s->project().supply.EnergySupply.Unit(1)->Heater_TypeNr = 0;
    UnitStudyRequest r;
    r.shown[0] = true;
    r.param = 4;
    r.min = 0.5;
    r.max = 1.75;
    r.step = 0.125;
    ParallelOptions o;
    // One thread calculates the rows in order and leaves the plain counter without a second
    // writer.
    o.threads = 1;
    std::size_t done = 0;
    o.progress = [&done](std::size_t d, std::size_t) { done = d; };
    o.stopRequested = [&done] { return done >= 2; };
    const UnitStudyOutcome out = Run(r, o);
    // A stopped study keeps a row for each value, 1.25 / 0.125 + 1 = 11, and the loop below relies
    // on it.
    ASSERT_EQ(out.table.study.size(), 11u);
    EXPECT_TRUE(out.table.stopped);
    // The stop is asked for once two rows are done. Row 2 is left unchecked, so the test doesn't
    // settle whether it may still run.
    for (std::size_t row = 3; row < 11; ++row) {
        EXPECT_FALSE(out.table.ran[row]) << row;
        EXPECT_EQ(out.table.study[row][0], 0) << row;
    }
    test::TempDir tmp;
    const fs::path f = tmp.path() / "unit.xlsx";
    ExportUnitStudy(out.table, -1, "Verkningsgrad", UnitStudyNeeds(r.min, r.max, r.step), f);
    const XlsxReader x = XlsxReader::Open(f);
    EXPECT_EQ(std::get<std::string>(x.Cell(1, 1)), "Verkningsgrad");
    EXPECT_EQ(std::get<std::string>(x.Cell(1, 2)), "Analysen behöver 11 st simuleringar");
    EXPECT_EQ(std::get<std::string>(x.Cell(2, 1)), "Producerad energi");
    // The sheet lies on its side: table row k is in column 4 + k, with its label in row 1 and its
    // figures below.
    EXPECT_EQ(std::get<std::string>(x.Cell(1, 4)), "0.5");
    EXPECT_NEAR(std::get<double>(x.Cell(2, 4)), out.table.study[0][0], 1e-3);
    // Column 14 is table row 10, the last. Its stored figure is 0 as well, so the export must go
    // by the ran flag to tell it from a calculated zero.
    EXPECT_EQ(std::get<std::string>(x.Cell(2, 14)), "–") << "a value not calculated is no result";
}

TEST(UnitStudy, PartsExportHasSixRowsAndLeavesMissingColumnsBlank) {
    Primärenergi one;
    test::FitUnitSlots(one, 0);
    test::AppendDefaultUnit(one);
    one.NrOfUnits = 1;
    one.Unit(1)->Name = "S";
    for (int j = 1; j <= 3; ++j) one.Energy(0, j, 3, 1, static_cast<float>(10 * j));
    UnitStudyTable t = LayOutUnitStudy(one, UnitStudyParts, {}, 1);
    t.labels[0] = "2";
    GatherUnitRow(one, t, 0);
    // Without this flag the column would count as not calculated, and dashes would stand in place
    // of the figures.
    t.ran[0] = true;  // gathered from a calculated set
    test::TempDir tmp;
    const fs::path f = tmp.path() / "parts.xlsx";
    ExportUnitStudy(t, 1, "Area", "Analysen behöver 1 st simulering", f);
    const XlsxReader x = XlsxReader::Open(f);
    // The rows are labelled even where the single unit has no part to fill them.
    for (int row = 2; row <= 7; ++row) EXPECT_EQ(std::get<std::string>(x.Cell(row, 1)), "Producerad energi") << row;
    EXPECT_EQ(std::get<double>(x.Cell(2, 4)), 10);
    EXPECT_EQ(std::get<double>(x.Cell(4, 4)), 30);
    // Blank, not the dash of a value not calculated: this row has no figure to wait for.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(x.Cell(5, 4))) << "one unit has three part columns";
}

}  // namespace
