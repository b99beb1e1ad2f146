// The printed heat balance on the recording surface: where the year and
// the monthly tables stand, the swatches beside the item rows only, and
// the bold totals.
#include "print/HeatBalancePage.h"

#include "PrintoutFixture.h"
#include "results/FysikalClass.h"
#include "results/ResultatClass.h"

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
    for (const auto& f : fills) {
        // Rows 10 and 24 are the totals: 16.5 + k / 2.
        EXPECT_GT(std::abs(f.y1 - 21.5), 1e-3);
        EXPECT_GT(std::abs(f.y1 - 28.5), 1e-3);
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

}  // namespace
}  // namespace kd7::test
