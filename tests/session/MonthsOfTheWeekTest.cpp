// With workdays and weekends apart, the month sets hold the week as the year
// does: 5/7 of the workdays' months and 2/7 of the weekends'.
#include "results/FysikalClass.h"
#include "simulation/project/KD7module.h"

#include "QuietSession.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace kd7 {
namespace {

using Item = const FysikalClass* (ResultatClass::*)() const;
struct Quantity {
    const char* name;
    Item item;
};
// Heating, hot water, electricity and the bought parts of it, cooling.
const Quantity kQuantities[] = {
    {"radiators", &ResultatClass::HeatRad}, {"coil", &ResultatClass::HeatBatt},
    {"hot water", &ResultatClass::HotWater}, {"total heat", &ResultatClass::TotalHeat},
    {"lighting", &ResultatClass::LightPart}, {"fans", &ResultatClass::FanPart},
    {"equipment", &ResultatClass::AuxPart},  {"cooling machines", &ResultatClass::CoolMachEl},
    {"electricity", &ResultatClass::ElTotal}, {"cooling", &ResultatClass::CoolTotal},
};
constexpr std::size_t kCount = std::size(kQuantities);

// Per quantity: the year (0) and the months 1..12 of the month table's sets,
// day and night part apart, Wh/m².
struct Figures {
    std::array<std::array<std::array<double, 3>, 13>, kCount> v{};
};

Figures FiguresOf(const KD7module& p) {
    Figures f;
    for (std::size_t q = 0; q < kCount; ++q)
        for (int m = 0; m <= 12; ++m) {
            const ResultatClass& set = m == 0 ? p.results.YearResultSet : p.results.MonthResultSets(1, m);
            for (int d = 0; d <= 2; ++d) f.v[q][m][d] = (set.*kQuantities[q].item)()->Ene(d);
        }
    return f;
}

// The office with the loads of its second user-day type cut to a fifth (a
// quiet weekend); `split` 0 calculates one type for the whole week;
// `workdays` is the options window's workdays per week; `hvacSplit` gives
// the weekend its own climate control (the workday/holiday split), whose
// fans draw half the workdays' specific fan power.
Figures Office(int split, float weekendLoads, bool weekendOnly = false, float workdays = 5.0f, bool hvacSplit = false) {
    std::unique_ptr<ProjectSession> s = test::QuietSession(3);
    EXPECT_TRUE(test::NewCalculated(*s, KindOffice));
    KD7module& p = s->project();
    p.loads.Pl_SplitLoads = static_cast<std::int16_t>(split);
    p.record.UserDayDays(1) = workdays;
    p.record.UserDayDays(2) = 7.0f - workdays;
    if (hvacSplit) {
        p.ventilation.HVACDAY = 1;
        p.ventilation.Bv_Fantal(2) = 0.5f * p.ventilation.Bv_Fantal(1);
    }
    auto& l = p.loads.Lv_Load;
    for (int k = -2; k <= 5; ++k)
        for (int a = 1; a <= 2; ++a)
            for (int b = 1; b <= 2; ++b)
                for (int r = 0; r <= 100; ++r) {
                    l(2, k, a, b, r) *= weekendLoads;
                    if (weekendOnly) l(1, k, a, b, r) = l(2, k, a, b, r);
                }
    EXPECT_TRUE(s->Calculate("week").ok);
    return FiguresOf(p);
}

TEST(MonthsOfTheWeek, MonthsAddUpToTheYearWithWorkdaysAndWeekendsApart) {
    const Figures f = Office(1, 0.2f);
    for (std::size_t q = 0; q < kCount; ++q) {
        SCOPED_TRACE(kQuantities[q].name);
        for (int d = 0; d <= 2; ++d) {
            double months = 0;
            for (int m = 1; m <= 12; ++m) months += f.v[q][m][d];
            EXPECT_NEAR(months, f.v[q][0][d], 0.002 * std::abs(f.v[q][0][d]) + 1.0) << "day part " << d;
        }
    }
}

// Each month of the week is 5/7 of the month of a week of workdays and
// 2/7 of the month of a week of weekends, calculated on their own.
TEST(MonthsOfTheWeek, EachMonthWeighsTheWorkdaysFiveSeventhsAndTheWeekendsTwo) {
    const Figures week = Office(1, 0.2f);
    const Figures workdays = Office(0, 1.0f);
    const Figures weekends = Office(0, 0.2f, true);
    // The weekend differs enough for the weighting to show.
    ASSERT_LT(weekends.v[4][0][0], 0.5 * workdays.v[4][0][0]);
    for (std::size_t q : {std::size_t{4}, std::size_t{6}, std::size_t{8}}) {  // lighting, equipment, electricity
        SCOPED_TRACE(kQuantities[q].name);
        for (int m = 1; m <= 12; ++m) {
            const double expected = 5.0 / 7.0 * workdays.v[q][m][0] + 2.0 / 7.0 * weekends.v[q][m][0];
            EXPECT_NEAR(week.v[q][m][0], expected, 0.01 * expected + 1.0) << "month " << m;
        }
    }
}

// The workdays per week reach the weighting: a week of 4 workdays and 3
// other days is 4/7 of a week of workdays only and 3/7 of one of weekends
// only (the same project with 7 and 0 workdays), year and months. By hand,
// lighting 23.36 and 4.67 kWh/m² give 18.02 with 5 workdays and 15.35 with
// 4; fans 7.76 and 3.88 give 6.65 and 6.09. The fans fall only where the
// weekend's climate control is its own (the workday/holiday split) and
// lighter: with one climate control for both kinds of day a weekend day
// runs the same fans, and the fan energy stays whatever the workdays.
TEST(MonthsOfTheWeek, TheWorkdaysPerWeekWeighTheWeek) {
    const Figures five = Office(1, 0.2f, false, 5.0f, true), four = Office(1, 0.2f, false, 4.0f, true);
    const Figures allWork = Office(1, 0.2f, false, 7.0f, true), allRest = Office(1, 0.2f, false, 0.0f, true);
    struct Case {
        std::size_t q;
        double five, four;  // kWh/m² a year, as the program showed them
    };
    for (const Case c : {Case{4, 18.02, 15.35}, Case{5, 6.65, 6.09}}) {  // lighting, fans
        SCOPED_TRACE(kQuantities[c.q].name);
        EXPECT_NEAR(five.v[c.q][0][0] / 1000, c.five, 0.01 * c.five);
        EXPECT_NEAR(four.v[c.q][0][0] / 1000, c.four, 0.01 * c.four);
        for (int m = 0; m <= 12; ++m) {
            const double work = allWork.v[c.q][m][0], rest = allRest.v[c.q][m][0];
            EXPECT_NEAR(four.v[c.q][m][0], (4 * work + 3 * rest) / 7, 0.002 * work + 1.0) << "month " << m;
            EXPECT_NEAR(five.v[c.q][m][0], (5 * work + 2 * rest) / 7, 0.002 * work + 1.0) << "month " << m;
        }
    }
    // The fans by hand: a fan's power is its equivalent flow times the
    // specific fan power, and the weekend's climate control runs the same
    // flows at half the specific fan power, so a weekend day takes half a
    // workday's fan energy A. Five workdays give 5/7 A + 2/7 A/2 = 6/7 A,
    // four 4/7 A + 3/7 A/2 = 11/14 A: 7.76 kWh/m² gives 6.65 and 6.10.
    {
        const double a = allWork.v[5][0][0];
        EXPECT_NEAR(allRest.v[5][0][0], a / 2, 0.01 * a / 2);
        EXPECT_NEAR(five.v[5][0][0], 6.0 / 7.0 * a, 0.01 * a);
        EXPECT_NEAR(four.v[5][0][0], 11.0 / 14.0 * a, 0.01 * a);
        EXPECT_NEAR(a / 1000, 7.76, 0.01 * 7.76);
        // One climate control for the whole week: the fans as they were.
        const Figures fiveAlike = Office(1, 0.2f, false, 5.0f), fourAlike = Office(1, 0.2f, false, 4.0f);
        EXPECT_NEAR(fourAlike.v[5][0][0], fiveAlike.v[5][0][0], 0.001 * a);
        EXPECT_NEAR(fiveAlike.v[5][0][0], a, 0.01 * a);
        EXPECT_LT(fourAlike.v[4][0][0], 0.9 * fiveAlike.v[4][0][0]);  // the lighting still falls
    }
    // A week of one kind of day is the same whatever the workdays.
    {
        const Figures one5 = Office(0, 1.0f, false, 5.0f), one4 = Office(0, 1.0f, false, 4.0f);
        for (std::size_t q = 0; q < kCount; ++q) EXPECT_EQ(one4.v[q][0][0], one5.v[q][0][0]) << kQuantities[q].name;
    }
    // Every other quantity the weekend changes falls or rises the same way.
    for (std::size_t q = 0; q < kCount; ++q) {
        const double work = allWork.v[q][0][0], rest = allRest.v[q][0][0];
        EXPECT_NEAR(four.v[q][0][0], (4 * work + 3 * rest) / 7, 0.002 * std::abs(work) + 1.0) << kQuantities[q].name;
    }
}

}  // namespace
}  // namespace kd7
