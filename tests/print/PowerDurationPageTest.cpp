// The printed duration table: its header, its row texts and its one-page limit.
#include "print/PowerDurationPage.h"

#include "PrintoutFixture.h"

namespace kd7::test {
namespace {

TEST_F(Printout, TheDurationTableHasAtMostFiftyNineRows) {
    std::vector<PowerDurationRow> rows;
    for (int i = 0; i < 80; ++i)
        rows.push_back({10.0 * (i + 1), 10, {static_cast<double>(80 - i), 0.5, 0}, 80.5 - i, -20 + i * 0.5});
    PowerDurationPageTexts t;
    t.title = "Varaktighet av effekt";
    t.typeOfPower = "Heating power total";
    t.choices = "Part of year = Year Part of day = 24hour Part of week = all days";
    t.parts = {"radiators", "ventilationair heating", "local heaters"};
    EXPECT_EQ(PrintPowerDurationTable(engine, rows, t, src), 59);
    EXPECT_TRUE(Has(printer.calls, "Heating power total"));
    EXPECT_TRUE(Has(printer.calls, "Time [hour]"));
    EXPECT_TRUE(Has(printer.calls, "ventilationair heating"));
    EXPECT_TRUE(Has(printer.calls, "10.0 (10.0)"));   // the first row: cumulative (own) hours
    EXPECT_TRUE(Has(printer.calls, "590.0 (10.0)"));  // the 59th
    EXPECT_FALSE(Has(printer.calls, "600.0 (10.0)"));
    // Every row stands above the page form's name box ("KD7 <edition>" at 28 cm).
    const auto last = TextsNamed("590.0 (10.0)");
    ASSERT_EQ(last.size(), 1u);
    const auto box = TextsStarting("KD7 ");
    ASSERT_FALSE(box.empty());
    for (const auto& b : box) EXPECT_LT(last[0].y1 + 0.2, b.y1) << b.text;
    EXPECT_TRUE(Has(printer.calls, "-20.0"));
    // An empty curve prints the header alone.
    printer.calls.clear();
    EXPECT_EQ(PrintPowerDurationTable(engine, {}, t, src), 0);
    EXPECT_TRUE(Has(printer.calls, "Temperature"));
}

}  // namespace
}  // namespace kd7::test
