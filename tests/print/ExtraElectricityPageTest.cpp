// The extra-electricity printout on the recording surface.
#include "print/ExtraElectricityPage.h"

#include "PrintoutFixture.h"
#include "model/loads/LoadState.h"

using namespace kd7;

namespace {

struct ExtraEl : test::Printout {
    LoadState loads;
    void SetUp() override {
        Printout::SetUp();
        Texts({{817, "Extra elförbrukare"}, {2689, "Extra elförbrukare "}, {837, "Beskrivning"}, {984, "Antal"},
               {985, "Drifttid [tim]"}, {989, "Effekt"}, {1105, "Total elförbrukning "},
               {1106, " MWh, total effekt "}, {2693, "Effekt/enhet"}, {2694, "Faktor"}, {2695, "Tryck"},
               {1286, "Flöde = "}, {2698, "Verkningsgrad"}});
    }
    // n users of 2 kW for 1000 hours each: 2 MWh apiece.
    void Users(int n) {
        loads.Bv_Antal_ExtraEl = static_cast<std::int16_t>(n);
        for (int i = 0; i < n; ++i) {
            ExtraElRecord& r = loads.Bv_ExtraEl(i);
            r.Beskriv = "Pump " + std::to_string(i);
            r.Antal = 1;
            r.Drifttid = 1000;
            r.Effekt = 2;
        }
    }
    std::vector<test::RecordingSurface::Call> Totals() const { return TextsStarting("Total elförbrukning "); }
};

TEST_F(ExtraEl, NoUserIsOnePageWithZeroTotalsAndNoNewPage) {
    EXPECT_EQ(PrintExtraElectrical(engine, loads, src), 1);
    EXPECT_EQ(printer.pages, 0);
    EXPECT_TRUE(Has(printer.calls, "Extra elförbrukare"));
    const auto* head = Find(printer.calls, "Beskrivning");
    ASSERT_NE(head, nullptr);
    EXPECT_NEAR(head->y1, 6 + 0.2, 1e-5);
    const auto totals = Totals();
    ASSERT_EQ(totals.size(), 1u);
    EXPECT_EQ(totals[0].text, "Total elförbrukning 0 MWh, total effekt 0 kW");
    EXPECT_NEAR(totals[0].y1, 6.7 + 0.2, 1e-5);
    // Printed when asked for, but nothing for an automatic choice to print.
    EXPECT_EQ(ExtraElPageCount(loads), 0);
    loads.Bv_Antal_ExtraEl = 1;
    loads.Bv_ExtraEl(0).Effekt = 2;
    EXPECT_EQ(ExtraElPageCount(loads), 1);
}

TEST_F(ExtraEl, SixtyUsersFillAPageAndTheTotalsGoToTheNext) {
    Users(60);
    EXPECT_EQ(PrintExtraElectrical(engine, loads, src), 2);
    EXPECT_EQ(ExtraElPageCount(loads), 2);
    EXPECT_EQ(printer.pages, 1);
    const auto p1 = Page(0), p2 = Page(1);
    EXPECT_TRUE(Has(p1, "Extra elförbrukare 1 (2)"));
    EXPECT_TRUE(Has(p2, "Extra elförbrukare 2 (2)"));
    EXPECT_TRUE(Has(p1, "Pump 59"));
    const auto* last = Find(p1, "Pump 59");
    EXPECT_NEAR(last->y1, 27 + 0.2, 1e-4);  // the 60th row at 6 + 60 x 0.35
    // The whole table's totals on both pages: below the 60 rows, and alone
    // under the headings of page 2.
    const auto* first = Find(p1, "Total elförbrukning 120 MWh, total effekt 120 kW");
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(first->y1, 6 + 62 * 0.35 + 0.2, 1e-4);
    const auto* total = Find(p2, "Total elförbrukning 120 MWh, total effekt 120 kW");
    ASSERT_NE(total, nullptr);
    EXPECT_NEAR(total->y1, 6.7 + 0.2, 1e-5);
    EXPECT_EQ(Totals().size(), 2u);
}

TEST_F(ExtraEl, SixtyOneUsersPutTheLastAloneOnPageTwoWithTheWholeTablesTotals) {
    Users(61);
    EXPECT_EQ(PrintExtraElectrical(engine, loads, src), 2);
    EXPECT_EQ(ExtraElPageCount(loads), 2);
    EXPECT_EQ(printer.pages, 1);
    const auto p2 = Page(1);
    const auto* row = Find(p2, "60");
    ASSERT_NE(row, nullptr);
    EXPECT_NEAR(row->x1, 1.51, 1e-4);
    EXPECT_NEAR(row->y1, 6.35 + 0.2, 1e-5);
    EXPECT_TRUE(Has(p2, "Pump 60"));
    EXPECT_FALSE(Has(p2, "Pump 59"));
    const auto totals = Totals();
    ASSERT_EQ(totals.size(), 2u);
    for (const auto& t : totals) EXPECT_EQ(t.text, "Total elförbrukning 122 MWh, total effekt 122 kW");
    EXPECT_NEAR(totals[1].y1, 7.05 + 0.2, 1e-5);
}

TEST_F(ExtraEl, EachKindShowsItsData) {
    Users(4);
    loads.Bv_ExtraEl(0).typ = 0;
    loads.Bv_ExtraEl(0).Data_1 = 1.5f;
    loads.Bv_ExtraEl(1).typ = 1;
    loads.Bv_ExtraEl(1).Data_2 = 0.8f;
    loads.Bv_ExtraEl(2).typ = 2;
    loads.Bv_ExtraEl(2).Data_1 = 1.2f;  // the flow, as the editor takes it
    loads.Bv_ExtraEl(2).Data_2 = 250;   // the pressure
    loads.Bv_ExtraEl(2).Data_3 = 60;
    loads.Bv_ExtraEl(3).typ = 5;
    loads.Bv_ExtraEl(3).Data_1 = 1.5f;
    loads.Bv_ExtraEl(3).Data_2 = 2;
    loads.Bv_ExtraEl(3).Data_3 = 3;
    PrintExtraElectrical(engine, loads, src);
    for (const char* t : {"Effekt/enhet 1.5 [kW]", "Faktor 0.8 [-]", "Tryck 250 [Pa]", "Flöde = 1.2 [m³/s]",
                          "Verkningsgrad 60 [%]", "Datatyp=5", "D1=1.5", "D2=2", "D3=3", "1 [st]", "1000 [tim]",
                          "2 [kW]"})
        EXPECT_TRUE(Has(printer.calls, t)) << t;
    const auto* kind = Find(printer.calls, "Flöde = 1.2 [m³/s]");
    EXPECT_NEAR(kind->x1, 12.71, 1e-4);
    EXPECT_NEAR(kind->y1, 6 + 3 * 0.35 + 0.2, 1e-5);
}

TEST_F(ExtraEl, TheEditorsLayoutStartsHigherWithSeventyRowsAPage) {
    Users(3);
    std::vector<ExtraElRecord> rows;
    for (int i = 0; i < 3; ++i) rows.push_back(loads.Bv_ExtraEl(i));
    EXPECT_EQ(PrintExtraElectrical(engine, rows, 3, 0, src), 1);
    EXPECT_NEAR(Find(printer.calls, "Beskrivning")->y1, 2.5 + 0.2, 1e-5);
    EXPECT_NEAR(Find(printer.calls, "Pump 2")->y1, 3.55 + 0.2, 1e-5);
    EXPECT_NEAR(Totals()[0].y1, 4.25 + 0.2, 1e-5);
    EXPECT_EQ(ExtraElPages(69, 0), 1);
    EXPECT_EQ(ExtraElPages(70, 0), 2);
    EXPECT_EQ(ExtraElPages(140, 0), 3);
}

TEST_F(ExtraEl, ACountBeyondTheTableIsRefusedBeforeAnythingIsDrawn) {
    std::vector<ExtraElRecord> rows(3);
    EXPECT_EQ(PrintExtraElectrical(engine, rows, 4, 1, src), 0);
    EXPECT_TRUE(printer.calls.empty());
    EXPECT_TRUE(Said("Error:"));
    const auto& said = machine.ui.said();
    ASSERT_GE(said.size(), 2u);
    // The printout's name is logged; the user reads no routine's name.
    EXPECT_EQ(said[said.size() - 2].kind, "log");
    EXPECT_EQ(said[said.size() - 2].title, "PRINTOUT EXTRA ELECTRICAL");
    EXPECT_NE(said.back().title, "PRINTOUT EXTRA ELECTRICAL");
}

TEST_F(ExtraEl, ThePreviewGetsThePages) {
    test::RecordingSurface preview;
    engine.SetPreview(&preview);
    settings->prints().preview = true;
    Users(61);
    EXPECT_EQ(PrintExtraElectrical(engine, loads, src), 2);
    EXPECT_EQ(preview.pages, 1);
    EXPECT_TRUE(printer.calls.empty());
}

}  // namespace

// A new project's six empty users (no description, no power) are no users:
// they print no row, least of all one named by its bare index, and give an
// automatic choice no page. A set user among them keeps its own index, and
// one with power but no description shows "–" for it.
TEST_F(ExtraEl, UnsetUsersPrintNoRow) {
    loads.Bv_Antal_ExtraEl = 6;
    for (int i = 0; i <= 5; ++i) loads.Bv_ExtraEl(i) = ExtraElRecord{"", 1, 8760, 0, 0, 0, 0, 0};
    EXPECT_EQ(ExtraElPageCount(loads), 0);
    EXPECT_EQ(PrintExtraElectrical(engine, loads, src), 1);
    for (const char* index : {"0", "1", "2", "3", "4", "5"}) EXPECT_FALSE(Has(printer.calls, index)) << index;
    EXPECT_FALSE(Has(printer.calls, "8760 [tim]"));
    const auto totals = Totals();
    ASSERT_EQ(totals.size(), 1u);
    EXPECT_EQ(totals[0].text, "Total elförbrukning 0 MWh, total effekt 0 kW");
    EXPECT_NEAR(totals[0].y1, 6.7 + 0.2, 1e-5);

    // Users 2 (a pump of 2 kW for 1000 h) and 4 (3 kW for 500 h, no name).
    printer.calls.clear();
    loads.Bv_ExtraEl(2) = ExtraElRecord{"Pump", 1, 1000, 0, 2, 0, 0, 2};
    loads.Bv_ExtraEl(4) = ExtraElRecord{"", 1, 500, 0, 3, 0, 0, 3};
    EXPECT_EQ(ExtraElPageCount(loads), 1);
    EXPECT_EQ(PrintExtraElectrical(engine, loads, src), 1);
    const auto* two = Find(printer.calls, "2");
    ASSERT_NE(two, nullptr);
    EXPECT_NEAR(two->y1, 6.35 + 0.2, 1e-5);
    EXPECT_NEAR(Find(printer.calls, "Pump")->y1, 6.35 + 0.2, 1e-5);
    const auto* four = Find(printer.calls, "4");
    ASSERT_NE(four, nullptr);
    EXPECT_NEAR(four->y1, 6.7 + 0.2, 1e-5);
    const auto* dash = Find(printer.calls, "–");
    ASSERT_NE(dash, nullptr);
    EXPECT_NEAR(dash->y1, 6.7 + 0.2, 1e-5);
    for (const char* index : {"0", "1", "3", "5"}) EXPECT_FALSE(Has(printer.calls, index)) << index;
    // 2 MWh + 1.5 MWh, 2 kW + 3 kW; the line a row step below the second row.
    const auto sums = Totals();
    ASSERT_EQ(sums.size(), 1u);
    EXPECT_EQ(sums[0].text, "Total elförbrukning 3.5 MWh, total effekt 5 kW");
    EXPECT_NEAR(sums[0].y1, 6 + 4 * 0.35 + 0.2, 1e-5);
}
