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
// quiet weekend); `split` 0 calculates one type for the whole week.
Figures Office(int split, float weekendLoads, bool weekendOnly = false) {
    std::unique_ptr<ProjectSession> s = test::QuietSession(3);
    EXPECT_TRUE(test::NewCalculated(*s, KindOffice));
    KD7module& p = s->project();
    p.loads.Pl_SplitLoads = static_cast<std::int16_t>(split);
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

}  // namespace
}  // namespace kd7
