// The result window's Energy and Power lists of the review's calculated
// buildings at whole numbers: the school at Malmö showed by night 33 + 2 + 3
// under a total heat of 37, 12 + 37 beside 50, electricity 41 + 14 beside
// 54 and a heating power of 21 + 3 under 23; the standard building at
// Borlänge fans 24 + 19 beside 44 and powers 19 + 13 under 33. Every total
// and its parts, and every energy row's day and night beside its whole day,
// add up as shown, each total its own rounding of the run's figure (the
// fans' year 43.59, not 43.58).
#include "output/ResultPresenter.h"
#include "results/FysikalClass.h"
#include "results/ResultRows.h"
#include "results/ResultatClass.h"
#include "results/ResultUnits.h"
#include "session/HeadlessSession.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "QuietSession.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace kd7 {
namespace {

struct Digits {
    long long digits = 0;
    int decimals = 0;
};
Digits DigitsOf(const std::string& t) {
    Digits d;
    const auto at = t.find('.');
    d.decimals = at == std::string::npos ? 0 : static_cast<int>(t.size() - at - 1);
    std::string s;
    for (char c : t)
        if ((c >= '0' && c <= '9') || c == '-') s += c;
    d.digits = s.empty() || s == "-" ? 0 : std::stoll(s);
    return d;
}

TEST(NumbersPanelOfARun, EveryListAddsUpAsShown) {
    const struct {
        const char* name;
        int kind, site;
    } runs[] = {{"school Malmö", KindSchool, 0}, {"standard Borlänge", KindStandard, 4}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.name);
        auto session = test::QuietSession(run.site);
        ASSERT_TRUE(test::NewCalculated(*session, run.kind));
        ProgramSettings& s = session->services().settings;
        ResultPresenter presenter(*session);
        const ResultatClass& year = session->project().results.YearResultSet;
        for (const bool energy : {true, false}) {
            SCOPED_TRACE(energy ? "energy" : "power");
            s.Precentation_Mode_G = energy ? 1 : 2;
            s.ResDecimals = 0;
            s.UseEnergyCost = 0, s.UsePowerCost = 0;
            const NumbersPanel p = presenter.Numbers();
            const ResultViewSettings v = presenter.View();
            ASSERT_EQ(p.energy, energy);
            auto text = [&](int row, int i) {
                const PanelRow* r = p.Find(row);
                EXPECT_NE(r, nullptr);
                return r ? (i == 0 ? r->day : i == 1 ? r->night : r->total) : std::string();
            };
            auto value = [&](int row, int i) {
                RowCost cost = RowCost::Cooling;
                const FysikalClass* q = GetObject(year, row, cost);
                const int period = i == 2 ? 0 : i + 1;
                return energy ? EnergyInUnit(v.Units(), q->Ene(period), v.StaplesPropESort)
                              : PowerInUnit(v.Units(), q->MaxEff(period), v.StaplesPropPSort);
            };
            // A group's whole-day total, and a part's year that is a figure of its
            // own elsewhere (a balance item), keep their own rounding; a table's
            // other totals may give or take a digit.
            auto check = [&](const std::vector<std::pair<int, int>>& parts, std::pair<int, int> total, bool own) {
                const Digits t = DigitsOf(text(total.first, total.second));
                double sum = 0;
                long long shown = 0;
                std::string line;
                for (const auto& [row, i] : parts) {
                    sum += value(row, i);
                    const Digits d = DigitsOf(text(row, i));
                    EXPECT_EQ(d.decimals, t.decimals) << text(row, i);
                    shown += d.digits;
                    line += text(row, i) + " ";
                }
                const double whole = value(total.first, total.second);
                if (std::fabs(sum - whole) > 1e-4 * std::fabs(whole) + 1e-6) return;  // no sum (a peak)
                EXPECT_GE(t.decimals, 0);
                EXPECT_LE(t.decimals, 2);
                EXPECT_EQ(shown, t.digits) << line << "=> " << text(total.first, total.second);
                EXPECT_LE(std::fabs(t.digits - whole * std::pow(10.0, t.decimals)), (own ? 0.5 : 1.5) + 1e-3)
                    << "row " << total.first << " column " << total.second << ": " << line << "=> " << text(total.first, total.second) << " for " << whole;
            };
            const std::vector<std::pair<int, std::vector<int>>> groups =
                energy ? std::vector<std::pair<int, std::vector<int>>>{{3, {0, 1, 2}}, {11, {5, 6, 7, 8, 9, 10}}}
                       : std::vector<std::pair<int, std::vector<int>>>{{3, {0, 1}}, {11, {5, 6, 7, 8, 9, 10}}};
            for (const auto& [total, parts] : groups)
                for (int i = 0; i < 3; ++i) {
                    std::vector<std::pair<int, int>> cells;
                    for (int n : parts) cells.push_back({n, i});
                    check(cells, {total, i}, i == 2 || !energy);
                }
            if (energy)
                for (int row : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}) check({{row, 0}, {row, 1}}, {row, 2}, row <= 2 || (row >= 7 && row <= 9));
        }
    }
}

}  // namespace
}  // namespace kd7
