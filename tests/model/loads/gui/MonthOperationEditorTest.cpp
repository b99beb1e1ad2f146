// The monthly operating periods without their window: reset, copies, the
// unit switch, the period rule and the tables the two OKs fill.
#include "model/loads/gui/MonthOperationEditor.h"

#include <gtest/gtest.h>

#include <memory>

namespace kd7 {
namespace {

constexpr int kLength[13] = {365, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Classes 0 and 10 °C only: 0 °C in the winter months, 10 °C in the
// summer months, each class two thirds day and one third night.
MonthClassClimate TwoClasses() {
    MonthClassClimate c;
    for (int m = 1; m <= 12; ++m) {
        const bool summer = m >= 5 && m <= 9;
        c.monthShare(m, summer ? 10 : 0) = 1.0f / 12;
    }
    for (int t : {0, 10}) {
        c.dayNight(1, t) = 2.0f / 3;
        c.dayNight(2, t) = 1.0f / 3;
    }
    return c;
}

struct Fixture {
    LoadState project;
    std::vector<std::string> changes;
    int runs = 0;
    std::unique_ptr<MonthOperationEditor> editor;

    MonthOperationEditor& open() {
        MonthOperationEditor::Services s;
        s.hooks.inputChanged = [this](const std::string& n) { changes.push_back(n); };
        s.hooks.recalculate = [this] { ++runs; };
        editor = std::make_unique<MonthOperationEditor>(project, TwoClasses(), std::move(s));
        return *editor;
    }
};

std::vector<std::string> Months(const MonthOperationEditor& e, int r) {
    return {e.cells[r].begin() + 1, e.cells[r].end()};
}

TEST(MonthOperationEditor, ANewProjectOpensAtFullOperationWithTheDefaultCopies) {
    Fixture fx;  // Ll_MonthFlags(2) is 0: no month data yet
    MonthOperationEditor& e = fx.open();
    EXPECT_EQ(e.unit(), MonthOperationEditor::Percent);
    EXPECT_EQ(e.copy, (std::array<int, 9>{0, 0, 2, 2, 0, 2, 2, 0, 0}));
    for (int r = 0; r < 9; ++r) {
        EXPECT_EQ(Months(e, r), std::vector<std::string>(12, "100")) << r;
        EXPECT_EQ(e.cells[r][0], "100") << r;
        EXPECT_TRUE(e.RowBars(r).fullYear) << r;
    }
    EXPECT_FALSE(e.CellEditable(5));
    EXPECT_TRUE(e.CellEditable(1));
}

TEST(MonthOperationEditor, ResetCopyAndUnitSwitch) {
    Fixture fx;
    MonthOperationEditor& e = fx.open();
    e.SetCell(0, 3, "20");
    e.Reset(0);
    EXPECT_EQ(Months(e, 0), std::vector<std::string>(12, "100"));
    EXPECT_EQ(e.cells[0][0], "100");

    // The person row follows lighting, at once.
    e.SetCopy(2, 0);
    e.SetCell(2, 1, "7");
    e.SetCopy(2, 2);  // "Som belysning"
    EXPECT_EQ(e.cells[2][1], "100");
    e.SetCell(1, 2, "50");
    EXPECT_EQ(e.cells[2][2], "50");
    EXPECT_EQ(e.cells[5][2], "50");  // hot water follows lighting too
    // A row naming itself has its own values.
    e.SetCopy(1, 2);
    EXPECT_EQ(e.copy[1], 0);

    e.SetCell(1, 1, "40");
    e.SetUnit(MonthOperationEditor::Days);
    EXPECT_EQ(e.cells[1][1], "12");  // 40 % of 31 days is 12.4
    EXPECT_EQ(e.cells[1][2], "14");  // 50 % of 28
    EXPECT_EQ(e.cells[2][1], "12");
    e.Reset(0);
    std::vector<std::string> lengths;
    for (int m = 1; m <= 12; ++m) lengths.push_back(std::to_string(kLength[m]));
    EXPECT_EQ(Months(e, 0), lengths);
    EXPECT_EQ(e.cells[0][0], "365");
    EXPECT_TRUE(e.RowBars(0).fullYear);
    const MonthBars b = e.RowBars(1);
    EXPECT_FALSE(b.fullYear);
    EXPECT_NEAR(b.height[0], 12.0 / 31, 1e-9);
    EXPECT_NEAR(b.height[1], 0.5, 1e-9);
    EXPECT_NEAR(b.height[2], 1.0, 1e-9);
}

TEST(MonthOperationEditor, PeriodsSwitchedOffAndOn) {
    Fixture fx;
    MonthOperationEditor& e = fx.open();
    e.SetCopy(5, 0);
    std::array<bool, 7> hotWater{};
    hotWater[5] = true;
    e.ApplyPeriod(MonthOperationEditor::SwitchOff, 10, 6, 20, 8, hotWater);
    EXPECT_EQ(e.unit(), MonthOperationEditor::Days);
    EXPECT_EQ(e.cells[5][6], "9");
    EXPECT_EQ(e.cells[5][7], "0");
    EXPECT_EQ(e.cells[5][8], "11");
    EXPECT_EQ(e.cells[5][5], "31");  // outside the period
    EXPECT_EQ(e.cells[5][0], std::to_string(365 - 21 - 31 - 20));
    EXPECT_EQ(e.cells[1][6], "30");  // lighting was not ticked

    std::array<bool, 7> lighting{};
    lighting[1] = true;
    e.ApplyPeriod(MonthOperationEditor::SwitchOn, 5, 3, 9, 3, lighting);
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(e.cells[1][m], m == 3 ? "5" : "0") << m;
    EXPECT_EQ(e.cells[2][3], "5");  // persons copy lighting
    // A stop month before the start month is the start month; days are limited.
    e.ApplyPeriod(MonthOperationEditor::SwitchOn, 40, 4, 2, 2, lighting);
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(e.cells[1][m], "0") << m;  // 30 April to 2 April: nothing
    e.ApplyPeriod(MonthOperationEditor::SwitchOn, 28, 4, 2, 2, lighting);
    EXPECT_EQ(e.cells[1][4], "0");
    e.ApplyPeriod(MonthOperationEditor::SwitchOn, 2, 4, 40, 2, lighting);
    EXPECT_EQ(e.cells[1][4], "29");  // 2..30 April
}

TEST(MonthOperationEditor, OkFillsTheMonthTablesInEitherUnit) {
    for (int unit : {1, 2}) {
        Fixture fx;
        MonthOperationEditor& e = fx.open();
        e.SetUnit(unit);
        // Full operation everywhere: fractions 1, days the months, factors 1.
        e.CommitInUse();
        const LoadState& l = fx.project;
        EXPECT_EQ(l.Ll_MonthFlags(1), 1);
        EXPECT_EQ(l.Ll_MonthFlags(2), unit);
        for (int r = 0; r < 9; ++r) {
            EXPECT_FLOAT_EQ(l.Lv_MonthFraction(r, 0), 12.0f) << unit << " " << r;
            EXPECT_FLOAT_EQ(l.Lv_MonthDays(r, 0), 365.0f) << unit << " " << r;
            for (int m = 1; m <= 12; ++m) {
                EXPECT_FLOAT_EQ(l.Lv_MonthFraction(r, m), 1.0f);
                EXPECT_FLOAT_EQ(l.Lv_MonthDays(r, m), float(kLength[m]));
                if (r >= 1) { EXPECT_FLOAT_EQ(l.Lv_MonthRelative(r, m), 1.0f); }
            }
            if (r >= 1) { EXPECT_FLOAT_EQ(l.Lv_MonthRelative(r, 0), 1.0f); }
            // Every occurring class has the day and night shares of its hours.
            for (int t : {0, 10}) {
                EXPECT_NEAR(l.Lv_ClassWeight(1, r, t + 100), 2.0 / 3, 1e-6);
                EXPECT_NEAR(l.Lv_ClassWeight(2, r, t + 100), 1.0 / 3, 1e-6);
            }
            EXPECT_EQ(l.Lv_ClassWeight(1, r, 5 + 100), 0.0f);  // a class the climate lacks
            EXPECT_EQ(l.Lv_ClassWeight(2, r, -20 + 100), 0.0f);
        }
        EXPECT_EQ(fx.changes, std::vector<std::string>{"Månadsavgränsningar"});
        EXPECT_EQ(fx.runs, 1);
    }
}

TEST(MonthOperationEditor, RelativeFactorsReductionsAndOwnClassWeights) {
    for (int unit : {1, 2}) {
        Fixture fx;
        fx.project.Lv_MonthReduction(1).Day = 24;
        fx.project.Lv_MonthReduction(1).Night = 12;
        MonthOperationEditor& e = fx.open();
        e.SetUnit(unit);
        auto full = [&](int m, double share) {
            return unit == 1 ? std::to_string(int(share * 100)) : std::to_string(int(share * kLength[m]));
        };
        e.SetCopy(3, 0);
        // The building shut in July; lighting off in January, half in February;
        // the machines off all summer.
        e.SetCell(0, 7, "0");
        e.SetCell(1, 1, "0");
        e.SetCell(1, 2, full(2, 0.5));
        e.SetCell(1, 7, full(7, 1));
        for (int m = 5; m <= 9; ++m) e.SetCell(3, m, "0");
        e.CommitInUse();
        const LoadState& l = fx.project;
        // min(1, 1 − building + load)
        EXPECT_FLOAT_EQ(l.Lv_MonthRelative(1, 7), 1.0f) << unit;  // a load in a month without operation
        EXPECT_FLOAT_EQ(l.Lv_MonthRelative(1, 1), 0.0f) << unit;
        EXPECT_FLOAT_EQ(l.Lv_MonthRelative(1, 2), 0.5f) << unit;
        EXPECT_NEAR(l.Lv_MonthRelative(1, 0), 10.5 / 12, 1e-6) << unit;
        // (12 · 14 + 24 · 10) / 24
        EXPECT_FLOAT_EQ(l.Lv_MonthReduction(1).Mean, 17.0f) << unit;
        // The machines have no summer: the summer class has no weight for
        // them, while the building's own row keeps it in four of five months.
        EXPECT_NEAR(l.Lv_ClassWeight(1, 3, 10 + 100), 0.0, 1e-6) << unit;
        EXPECT_NEAR(l.Lv_ClassWeight(1, 0, 10 + 100), 4.0 / 5 * 2 / 3, 1e-6) << unit;
        EXPECT_NEAR(l.Lv_ClassWeight(1, 3, 0 + 100), 2.0 / 3, 1e-6) << unit;
        EXPECT_NE(l.Lv_ClassWeight(1, 3, 10 + 100), l.Lv_ClassWeight(1, 1, 10 + 100));
        // A second OK gives the same tables, not twice the sums.
        const auto extra = l.Lv_MonthExtra;
        e.CommitInUse();
        EXPECT_EQ(l.Lv_MonthExtra(3, 4), extra(3, 4));
        EXPECT_EQ(l.Lv_MonthExtra(3, 0), extra(3, 0));
    }
}

TEST(MonthOperationEditor, TheSecondOkSwitchesThePeriodsOffAndCancelChangesNothing) {
    Fixture fx;
    fx.project.Ll_MonthFlags(2) = 2;
    for (int m = 1; m <= 12; ++m) fx.project.Lv_MonthInput(1, m) = {50, 9};
    const LoadState before = fx.project;
    {
        MonthOperationEditor& e = fx.open();
        EXPECT_EQ(e.unit(), MonthOperationEditor::Days);
        EXPECT_EQ(e.cells[1][1], "9");
        e.SetCell(1, 1, "3");
        e.SetUnit(1);
        fx.editor.reset();  // closed without OK
    }
    EXPECT_EQ(fx.project.Lv_MonthInput, before.Lv_MonthInput);
    EXPECT_EQ(fx.project.Ll_MonthFlags, before.Ll_MonthFlags);
    EXPECT_EQ(fx.runs, 0);

    MonthOperationEditor& e = fx.open();
    e.SetCopy(5, 0);
    e.CommitNotInUse();
    const LoadState& l = fx.project;
    EXPECT_EQ(l.Ll_MonthFlags(1), 0);
    EXPECT_EQ(l.Ll_MonthFlags(2), 1);
    EXPECT_EQ(l.Ll_MonthFlags(8), 2);  // hot water follows lighting again
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(l.Lv_MonthInput(1, m).Percent, 100.0f);
        EXPECT_EQ(l.Lv_MonthInput(1, m).Days, 9.0f);  // the typed days stay
        EXPECT_EQ(l.Lv_MonthFraction(1, m), 1.0f);
    }
    EXPECT_EQ(l.Lv_MonthFraction(1, 0), 12.0f);
    EXPECT_EQ(l.Lv_MonthDays(1, 0), 365.0f);
    EXPECT_EQ(fx.runs, 1);
}

// The reductions show the program's decimal sign in their shortest text, so
// OK on boxes left as shown keeps them to the last bit (a six-digit text
// would round 0.1234567 to 0.123457).
TEST(MonthOperationEditor, ReductionsInTheProgramsDecimalSignKeepTheirStoredValues) {
    for (const char sign : {',', '.'}) {
        SCOPED_TRACE(std::string("sign ") + sign);
        Fixture fx;
        fx.project.Lv_MonthReduction(2).Day = 0.1234567f;
        fx.project.Lv_MonthReduction(2).Night = 12.5f;
        MonthOperationEditor::Services s;
        s.decimalSign = sign;
        fx.editor = std::make_unique<MonthOperationEditor>(fx.project, TwoClasses(), std::move(s));
        MonthOperationEditor& e = *fx.editor;
        const std::string p(1, sign);
        EXPECT_EQ(e.reductionDay[2], "0" + p + "1234567");
        EXPECT_EQ(e.reductionNight[2], "12" + p + "5");
        e.CommitInUse();
        EXPECT_EQ(fx.project.Lv_MonthReduction(2).Day, 0.1234567f);
        EXPECT_EQ(fx.project.Lv_MonthReduction(2).Night, 12.5f);
    }
}

}  // namespace
}  // namespace kd7
