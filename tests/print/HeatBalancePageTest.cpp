// The printed heat balance on the recording surface: where the year and
// the monthly tables stand, the swatches beside the item rows only, and
// the bold totals.
#include "print/HeatBalancePage.h"

#include "LanguageFiles.h"
#include "PrintoutFixture.h"
#include "QuietSession.h"
#include "results/FysikalClass.h"
#include "results/ResultState.h"
#include "results/ResultatClass.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace kd7::test {
namespace {

struct BalancePage : Printout {
    FixedArray<ResultatClass, Dim<0, 2>, Dim<0, 12>> months;
    ResultatClass year;
    void SetUp() override {
        Printout::SetUp();
        for (int m = 1; m <= 12; ++m) months(1, m).HeatRad()->Ene(0, 1000.0 * m);
        year.HeatRad()->Ene(0, 78000);
    }
    // Filled boxes of the swatches: the fills of the given left edge.
    std::vector<RecordingSurface::Call> FillsAt(double x) const {
        std::vector<RecordingSurface::Call> out;
        for (const auto& c : printer.calls)
            if (c.what == "fill" && std::abs(c.x1 - x) < 1e-4) out.push_back(c);
        return out;
    }
};

TEST_F(BalancePage, MonthColumnsStandOnePointZeroOneApart) {
    const HeatBalanceTable t = MonthHeatBalance(months, 1, 50);
    PrintHeatBalance(engine, t, BalancePageLayout::Months, nullptr, src);
    const char* names[] = {"Jan", "Feb", "Mar", "Apr", "Maj", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dec"};
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(names[m - 1]);
        const auto* head = Find(printer.calls, names[m - 1]);
        ASSERT_NE(head, nullptr);
        EXPECT_NEAR(head->x1, 5 + 1.01 * m + 0.01, 1e-4);
        EXPECT_TRUE(head->font.bold);
        // The month's radiator heat in its column on the first item row.
        const auto at = TextsAtX(5 + 1.01 * m);
        bool found = false;
        for (const auto& c : at) found = found || c.text == std::to_string(m) + ".00";
        EXPECT_TRUE(found);
    }
    EXPECT_NEAR(Find(printer.calls, "Jan")->x1, 6.02, 1e-4);
    EXPECT_NEAR(Find(printer.calls, "Dec")->x1, 17.13, 1e-4);
    // The unit at 18 on every row.
    EXPECT_EQ(TextsAtX(18).size(), 24u);
}

TEST_F(BalancePage, SwatchesBesideTheItemsOnlyAndTotalsBold) {
    const HeatBalanceTable t = YearHeatBalance(year, 50);
    PrintHeatBalance(engine, t, BalancePageLayout::Year, nullptr, src);
    const auto fills = FillsAt(3);
    ASSERT_EQ(fills.size(), 22u);
    // No swatch on the rows of the two totals.
    const auto* into = Find(printer.calls, "Värme till byggnaden");
    const auto* out = Find(printer.calls, "Värme från byggnaden");
    ASSERT_TRUE(into && out);
    for (const auto& f : fills) {
        EXPECT_GT(std::abs(f.y1 - into->y1), 0.2);
        EXPECT_GT(std::abs(f.y1 - out->y1), 0.2);
    }
    for (const char* total : {"Värme till byggnaden", "Värme från byggnaden"}) {
        const auto* c = Find(printer.calls, total);
        ASSERT_NE(c, nullptr) << total;
        EXPECT_TRUE(c->font.bold) << total;
        EXPECT_NEAR(c->x1, 4.01, 1e-4);
    }
    EXPECT_FALSE(Find(printer.calls, "Radiatorvärme")->font.bold);
    for (auto [head, x] : {std::pair{"Dag", 10.0}, {"Natt", 12.0}, {"Totalt", 14.0}}) {
        const auto* c = Find(printer.calls, head);
        ASSERT_NE(c, nullptr) << head;
        EXPECT_NEAR(c->x1, x + 0.01, 1e-4) << head;
        EXPECT_TRUE(c->font.bold) << head;
    }
    EXPECT_TRUE(Has(printer.calls, "78.00"));
    // A hatched swatch ("Radiatorvärme") has its diagonals; a plain one none.
    int diagonals = 0;
    for (const auto& c : printer.calls)
        if (c.what == "line" && c.x1 >= 3 - 1e-6 && c.x2 <= 3.4 + 1e-6 && std::abs(c.y1 - c.y2) > 1e-6) ++diagonals;
    EXPECT_GT(diagonals, 0);
}

// Each row of the year's and the monthly table stands on the page above its
// foot (28 cm) and apart from the next one: the year's 24 rows at half a
// centimetre each ran to 28.5 cm, and the last rows were printed over each
// other and over the foot.
TEST_F(BalancePage, EveryRowStandsApartAboveThePagesFoot) {
    for (const bool monthly : {false, true}) {
        SCOPED_TRACE(monthly ? "months" : "year");
        printer.calls.clear();
        const HeatBalanceTable t = monthly ? MonthHeatBalance(months, 1, 50) : YearHeatBalance(year, 50);
        ASSERT_GE(t.rows.size(), 24u);
        PrintHeatBalance(engine, t, monthly ? BalancePageLayout::Months : BalancePageLayout::Year, nullptr, src);
        // The unit closes every row: its column gives the rows' places.
        std::vector<double> ys;
        for (const auto& c : TextsAtX(monthly ? 18 : 16)) ys.push_back(c.y1);
        ASSERT_EQ(ys.size(), t.rows.size());
        std::sort(ys.begin(), ys.end());
        // The foot: the program's version and the page number at the page's end.
        double foot = 0;
        for (const auto& c : TextsStarting("KD7")) foot = std::max(foot, c.y1);
        EXPECT_GT(foot, 27.5);
        EXPECT_GT(foot - ys.back(), 0.4) << "the last row at " << ys.back() << ", the foot at " << foot;
        for (std::size_t k = 1; k < ys.size(); ++k) EXPECT_GT(ys[k] - ys[k - 1], 0.4) << k;
    }
}

// The Göteborg school with the intake-air curve on (0 °C at the intake in
// every class): the printed year balance has the heat from the air intake
// as a row of its own among the losses, in English and in Swedish, its
// total the run's figure as kd7calc prints it.
TEST_F(BalancePage, TheHeatFromTheAirIntakeIsPrintedAsARowOfItsOwn) {
    const auto s = QuietSession(2);
    ASSERT_TRUE(NewCalculated(*s, KindSchool));
    KD7module& p = s->project();
    for (int u = 1; u <= 2; ++u) p.ventilation.Bl_AirControlOptionProject(u, 0) = 1;
    ASSERT_TRUE(s->Calculate("intake curve").ok);
    ASSERT_TRUE(p.results.ResultsCurrent) << p.results.NotCurrentReason;
    const CalculationSummary sum = SummaryOf(p, "");
    const SummaryFigure* intake = sum.Find("balance_items", "heat_from_intake_air");
    ASSERT_NE(intake, nullptr);
    ASSERT_LT(intake->value, -20.0);
    char total[32];
    std::snprintf(total, sizeof total, "%.2f", intake->value);
    const ResultState& r = p.results;
    for (const auto& [file, label] : {std::pair{"english.cod", "Heat from the air intake before the unit"},
                                      std::pair{"svenska.cod", "Värme från luftintaget före aggregatet"}}) {
        SCOPED_TRACE(file);
        printer.calls.clear();
        const kd7::Texts texts = LanguageFile(file);
        const HeatBalanceTable t = YearHeatBalance(r.YearResultSet, p.loads.HotWaterModel.HeatToBuildingShare, '.', texts,
                                                   {r.FreeHeatNotBooked, r.FreeHeatNotBookedPart(1), r.FreeHeatNotBookedPart(2)});
        PrintHeatBalance(engine, t, BalancePageLayout::Year, nullptr, src);
        const auto* row = Find(printer.calls, label);
        ASSERT_NE(row, nullptr);
        const auto* out = Find(printer.calls, TextOrDefault(texts, 18025, ""));
        ASSERT_NE(out, nullptr);
        EXPECT_LT(row->y1, out->y1);  // among the losses, above their total
        bool printed = false;
        for (const auto& c : TextsAtX(14))
            if (std::abs(c.y1 - row->y1) < 1e-6) {
                EXPECT_EQ(c.text, total);
                printed = true;
            }
        EXPECT_TRUE(printed);
    }
}

}  // namespace
}  // namespace kd7::test
