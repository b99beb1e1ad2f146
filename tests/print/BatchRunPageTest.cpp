// The batch-run printout on the recording surface.
#include "print/BatchRunPage.h"

#include "PrintoutFixture.h"

using namespace kd7;

namespace {

// PrintBatch takes its table from `in` and draws on the inherited recording surface, so a test
// fills the table with Zones, prints, and then reads back the recorded calls.
struct Batch : test::Printout {
    BatchPrintSources in;
    void SetUp() override {
        Printout::SetUp();
        Texts({{2487, "Kombinerad beräkning"}, {2492, "Kombinerad beräkning, fortsättning"}, {2488, "Projektfil"},
               {2489, "Identitet"}, {2490, "Area"}, {2491, "Enhet"}, {1048, "Tid"}, {2494, "Hela"},
               {255, "timmar"}});
    }
    // Fills row 0 and column 0 as well as the zones themselves: row 0 holds each area zone's size,
    // column 0 each time zone's length. Only pairs with both indices from 1 up become file lines,
    // so Zones(5, 8) fills 6 * 9 = 54 entries but prints 5 * 8 = 40 lines.
    void Zones(int times, int areas) {
        in.table.Bv_ZonAntalTime = static_cast<std::int16_t>(times);
        in.table.Bv_ZonAntalArea = static_cast<float>(areas);
        for (int t = 0; t <= times; ++t)
            for (int a = 0; a <= areas; ++a) {
                BatchFileEntry& f = in.table.Bv_BatchFiler(t, a);
                f.Filname = "/p/hus" + std::to_string(t) + std::to_string(a) + ".kd7";
                f.FileId = "ID" + std::to_string(t) + std::to_string(a);
                if (t == 0) {
                    f.AreaSort = 1;
                    f.Area = 100.0f * static_cast<float>(a);
                }
                if (a == 0) {
                    f.TimeSort = 0;
                    f.Time = 8;
                }
            }
    }
    // The file lines: texts at x 1.5 below the headings.
    std::vector<test::RecordingSurface::Call> Lines(const std::vector<test::RecordingSurface::Call>& calls) const {
        std::vector<test::RecordingSurface::Call> out;
        for (const auto& c : calls)
            if (c.what == "text" && std::abs(c.x1 - 1.51) < 1e-4 && c.text.rfind("/p/hus", 0) == 0) out.push_back(c);
        return out;
    }
};

TEST_F(Batch, FortyLinesFitOnePage) {
    Zones(5, 8);
    EXPECT_EQ(PrintBatch(engine, in, src), 1);
    EXPECT_EQ(printer.pages, 0);
    EXPECT_EQ(engine.BatchPageState, 0);
    const auto lines = Lines(printer.calls);
    // The lines stand 0.5 apart, so the 40th box starts at 7.5 + 39 * 0.5 = 27.
    ASSERT_EQ(lines.size(), 40u);
    // Boxes of 0.6 with the (empty) second text of size 12: the text 0.1
    // below the box top; first box at 7.5, the 40th at 27.
    EXPECT_NEAR(lines.front().y1, 7.5 + 0.1, 1e-5);
    EXPECT_NEAR(lines.back().y1, 27 + 0.1, 1e-4);
    EXPECT_TRUE(Has(printer.calls, "Kombinerad beräkning"));
}

TEST_F(Batch, FortyTwoLinesGoOnToASecondPage) {
    Zones(7, 6);
    EXPECT_EQ(PrintBatch(engine, in, src), 2);
    // The surface counts the changes of page, not the pages: a run of two pages gives 1 here, a
    // run of one page 0.
    EXPECT_EQ(printer.pages, 1);
    EXPECT_EQ(engine.BatchPageState, 2);
    EXPECT_EQ(Lines(Page(0)).size(), 40u);
    const auto second = Lines(Page(1));
    // 7 * 6 = 42 lines, 40 of them on the first page; the other two start again at the top, 7.5
    // and 8.
    ASSERT_EQ(second.size(), 2u);
    EXPECT_NEAR(second[0].y1, 7.5 + 0.1, 1e-5);
    EXPECT_NEAR(second[1].y1, 8 + 0.1, 1e-5);
    EXPECT_TRUE(Has(Page(1), "Kombinerad beräkning, fortsättning"));
    EXPECT_TRUE(Has(Page(1), "Projektfil"));
}

TEST_F(Batch, AreaAndTimeCells) {
    Zones(1, 3);
    // AreaSort 0 makes the area a percentage, where 100 prints as "Hela" and 80 as a figure with
    // "%". The third zone keeps sort 1 from Zones and prints 1250 with "m²".
    in.table.Bv_BatchFiler(0, 1).AreaSort = 0;
    in.table.Bv_BatchFiler(0, 1).Area = 100;
    in.table.Bv_BatchFiler(0, 2).AreaSort = 0;
    in.table.Bv_BatchFiler(0, 2).Area = 80;
    in.table.Bv_BatchFiler(0, 3).Area = 1250;
    in.Bv_BatchArea[1] = 1234.6f;
    EXPECT_EQ(PrintBatch(engine, in, src), 1);
    EXPECT_TRUE(Has(printer.calls, "/p/hus11.kd7 (1235m²)"));
    EXPECT_TRUE(Has(printer.calls, "Hela"));
    EXPECT_TRUE(Has(printer.calls, "80"));
    EXPECT_TRUE(Has(printer.calls, "1250"));
    EXPECT_EQ(TextsNamed("m²").size(), 1u);
    EXPECT_EQ(TextsNamed("%").size(), 1u + 3);  // the 80 per cent, and one time zone of 100 per cent
    // One on each of the three lines, from the single time zone; the area of 100 per cent adds
    // none.
    EXPECT_EQ(TextsNamed("100").size(), 3u);
    EXPECT_TRUE(TextsNamed("timmar").empty());
}

TEST_F(Batch, OneZoneEachPrintsTheWholeAndLeavesTheRecordsAsTheyWere) {
    Zones(1, 1);
    // With one zone each way the printout shows the whole instead of the stored 8 hours, so the
    // copy proves that this happens without writing to the caller's table.
    const BatchTable before = in.table;
    EXPECT_EQ(PrintBatch(engine, in, src), 1);
    EXPECT_TRUE(Has(printer.calls, "100"));
    EXPECT_TRUE(Has(printer.calls, "%"));
    EXPECT_TRUE(Has(printer.calls, "Hela"));
    EXPECT_EQ(in.table, before);
    EXPECT_EQ(in.table.Bv_BatchFiler(1, 0).Time, 8);
}

TEST_F(Batch, TimeZonesInTheOtherUnitAndTheOptionOff) {
    Zones(2, 1);
    EXPECT_EQ(PrintBatch(engine, in, src), 1);
    EXPECT_EQ(TextsNamed("timmar").size(), 2u);
    EXPECT_EQ(TextsNamed("8").size(), 2u);
    // Clears the first run's calls; otherwise the check that nothing is drawn would find them.
    printer = {};
    in.Pl_BatchPrintOption = 0;
    EXPECT_EQ(PrintBatch(engine, in, src), 0);
    EXPECT_TRUE(printer.calls.empty());
}

TEST_F(Batch, TooManyZonesIsAMessage) {
    Zones(7, 10);
    in.table.Bv_ZonAntalTime = 8;
    EXPECT_EQ(PrintBatch(engine, in, src), 0);
    ASSERT_GE(machine.ui.said().size(), 2u);
    EXPECT_EQ(machine.ui.said()[machine.ui.said().size() - 2].title, "PRINTOUT BATCH");  // logged
    EXPECT_EQ(machine.ui.said().back().kind, "message");
    in.table.Bv_ZonAntalTime = 2;
    // Far beyond any integer's range, where converting a float is undefined in C++; the run must
    // still end with 0 pages.
    in.table.Bv_ZonAntalArea = 1e30f;
    EXPECT_EQ(PrintBatch(engine, in, src), 0);
}

}  // namespace
