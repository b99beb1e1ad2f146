// The synthetic-climate dialog's temperature-curve file: a written file
// reads back to the same hours and row points; the chosen curves only are
// taken; every kind of unreadable file is refused with its line and leaves
// the climate as it was; a curve whose hours do not add up to its period's
// is refused.
#include "climate/ClimatePatternFile.h"

#include <gtest/gtest.h>

#include <string>

namespace kd7 {
namespace {

// Every column of the day at 5 °C (class 10), of the night at −3 °C (class −6).
ClimateTables Flat() {
    ClimateTables t;
    for (int c = 1; c <= 5; ++c) {
        t.Kl_ClassHours(1, c, 10) = 3650;
        t.Kl_ClassHours(2, c, -6) = 5110;
    }
    return t;
}

constexpr const char* kHead = "KD7 temperaturkurvor 1\n";

TEST(ClimatePattern, AWrittenFileReadsBackToTheSameCurves) {
    ClimateTables t = Flat();
    // A spread day: 1000 h at −10 °C, 2650 h at 5.5 °C in every column.
    for (int c = 1; c <= 5; ++c) {
        t.Kl_ClassHours(1, c, 10) = 0;
        t.Kl_ClassHours(1, c, -20) = 1000;
        t.Kl_ClassHours(1, c, 11) = 2650;
    }
    for (int i = 0; i <= 40; ++i) t.Kv_RowTable(0, i) = -0.5f * static_cast<float>(i), t.Kv_RowTable(2, i) = 1.25f;
    const std::string text = WriteClimatePattern(t, {true, true, true, true});
    EXPECT_EQ(text.rfind(kHead, 0), 0u);
    EXPECT_NE(text.find("Dag ute\t-10\t1000\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Dag fiktiv\t5.5\t2650\t2650\t2650\t2650\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Dag fiktiv rad\t3\t-1.5\t1.25\n"), std::string::npos) << text;
    ClimateTables back = Flat();
    const PatternResult r = ReadClimatePattern(text, {true, true, true, true}, back);
    ASSERT_EQ(r.problem, PatternProblem::None);
    EXPECT_EQ(r.taken, (PatternCurves{true, true, true, true}));
    EXPECT_EQ(back.Kl_ClassHours, t.Kl_ClassHours);
    for (int i = 0; i <= 40; ++i) {
        EXPECT_EQ(back.Kv_RowTable(0, i), t.Kv_RowTable(0, i));
        EXPECT_EQ(back.Kv_RowTable(2, i), 1.25f);
    }
}

TEST(ClimatePattern, OnlyTheChosenCurvesAreTakenAndAnAbsentOneIsNoProblem) {
    ClimateTables t = Flat();
    // The night's outdoor curve moved to 0 °C; a day outdoor curve in the file is not asked for.
    const std::string text = std::string(kHead) + "Natt ute\t0\t5110\nDag ute\t1\t3650\n";
    const PatternResult r = ReadClimatePattern(text, {false, false, true, true}, t);
    ASSERT_EQ(r.problem, PatternProblem::None);
    EXPECT_EQ(r.taken, (PatternCurves{false, false, false, true}));
    EXPECT_EQ(t.Kl_ClassHours(2, 1, 0), 5110);
    EXPECT_EQ(t.Kl_ClassHours(2, 1, -6), 0);
    // The night's fictive columns and the whole day stay.
    EXPECT_EQ(t.Kl_ClassHours(2, 2, -6), 5110);
    EXPECT_EQ(t.Kl_ClassHours(1, 1, 10), 3650);
    EXPECT_EQ(t.Kl_ClassHours(1, 1, 2), 0);
}

TEST(ClimatePattern, AnUnreadableFileIsRefusedWithItsLineAndChangesNothing) {
    const struct {
        std::string text;
        PatternProblem problem;
        int line;
    } cases[] = {
        {"", PatternProblem::NotAPatternFile, 1},
        {"KD7 temperaturkurvor 2\nDag ute\t5\t3650\n", PatternProblem::NotAPatternFile, 1},
        {std::string(kHead) + "Dag inne\t5\t3650\n", PatternProblem::BadLine, 2},
        {std::string(kHead) + "# a note\n\nDag ute\t5\n", PatternProblem::BadLine, 4},       // no hours
        {std::string(kHead) + "Dag ute\t5\t3650\t1\n", PatternProblem::BadLine, 2},           // one too many
        {std::string(kHead) + "Dag ute\t5.25\t3650\n", PatternProblem::BadLine, 2},          // not on a class
        {std::string(kHead) + "Dag ute\t50.5\t3650\n", PatternProblem::BadLine, 2},          // beyond the classes
        {std::string(kHead) + "Dag ute\t5\t-1\n", PatternProblem::BadLine, 2},
        {std::string(kHead) + "Dag ute\t5\t36.5\n", PatternProblem::BadLine, 2},
        {std::string(kHead) + "Dag ute\t5\t9000\n", PatternProblem::BadLine, 2},
        {std::string(kHead) + "Dag ute\tfem\t3650\n", PatternProblem::BadLine, 2},
        {std::string(kHead) + "Dag ute\tnan\t3650\n", PatternProblem::BadLine, 2},
        {std::string(kHead) + "Dag fiktiv rad\t41\t0\t0\n", PatternProblem::BadLine, 2},      // 41 points, 0..40
        {std::string(kHead) + "Dag fiktiv rad\t0\t60\t0\n", PatternProblem::BadLine, 2},
        {std::string(kHead) + "Dag ute rad\t0\t1\t1\n", PatternProblem::BadLine, 2},          // outdoor has no rows
        // A smoother step's warm extreme above the step before it, a cold one below it.
        {std::string(kHead) + "Dag fiktiv\t5\t3650\t3650\t3650\t3650\nDag fiktiv rad\t19\t5\t0\n", PatternProblem::BadLine,
         3},
        {std::string(kHead) + "Natt fiktiv\t-3\t5110\t5110\t5110\t5110\nNatt fiktiv rad\t0\t0\t0\n"
                              "Natt fiktiv rad\t1\t0\t-2\n",
         PatternProblem::BadLine, 4},
        {std::string(kHead) + "Dag ute\t5\t3000\n", PatternProblem::WrongTotal, 0},
        {std::string(kHead) + "Dag fiktiv\t5\t3650\t3650\t3650\t3649\n", PatternProblem::WrongTotal, 0},
        {std::string(kHead) + "Dag fiktiv rad\t0\t1\t1\n", PatternProblem::WrongTotal, 0},    // rows without hours
        {std::string(kHead) + "# nothing\n", PatternProblem::NoCurve, 0},
    };
    for (const auto& c : cases) {
        ClimateTables t = Flat();
        const ClimateTables before = t;
        const PatternResult r = ReadClimatePattern(c.text, {true, true, true, true}, t);
        EXPECT_EQ(r.problem, c.problem) << c.text;
        EXPECT_EQ(r.line, c.line) << c.text;
        EXPECT_EQ(t.Kl_ClassHours, before.Kl_ClassHours) << c.text;
        EXPECT_EQ(r.taken, (PatternCurves{})) << c.text;
    }
}

TEST(ClimatePattern, ASpreadsheetsSavedFileReads) {
    // A byte-order mark, Windows line ends, decimal commas and spaces around the numbers.
    ClimateTables t = Flat();
    const std::string text = "\xEF\xBB\xBF" "KD7 temperaturkurvor 1\r\nDag ute\t-10,5\t 650\r\nDag ute\t2,0\t3000 \r\n";
    const PatternResult r = ReadClimatePattern(text, {true, true, true, true}, t);
    ASSERT_EQ(r.problem, PatternProblem::None);
    EXPECT_EQ(t.Kl_ClassHours(1, 1, -21), 650);
    EXPECT_EQ(t.Kl_ClassHours(1, 1, 4), 3000);
    EXPECT_EQ(t.Kl_ClassHours(1, 1, 10), 0);
}

TEST(ClimatePattern, AClimateWithoutHoursTakesThePeriodsHours) {
    ClimateTables t;  // nothing loaded
    EXPECT_EQ(ReadClimatePattern(std::string(kHead) + "Natt ute\t0\t5110\n", {false, false, false, true}, t).problem,
              PatternProblem::None);
    EXPECT_EQ(ReadClimatePattern(std::string(kHead) + "Dag ute\t0\t3651\n", {false, true, false, false}, t).problem,
              PatternProblem::WrongTotal);
}

}  // namespace
}  // namespace kd7
