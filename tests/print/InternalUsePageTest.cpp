// The internal-use printout on the recording surface.
#include "print/InternalUsePage.h"

#include "PrintoutFixture.h"
#include "simulation/project/KD7module.h"

using namespace kd7;

namespace {

// Tests load the captions, build room types with Rooms, print onto the recorder and read value
// cells back by position with CellAt, so the expected rows and columns follow the page's own grid.
struct InternalUse : test::Printout {
    void SetUp() override {
        Printout::SetUp();
        // The captions keep their outer blanks because the page joins them with numbers: "Rumstyp
        // " + "1 (100" + " m²)" gives "Rumstyp 1 (100 m²)", and "Intern värmegenerering " is
        // followed by "1(2)".
        Texts({{2561, "Internvärme"}, {2562, "Intern värmegenerering "}, {2641, "Rumstyp "}, {2673, " m²)"},
               {2662, "Sommar"}, {2661, "Vinter"}, {1022, "Dag"}, {1023, "Natt"}, {2642, "Belysning"},
               {2643, "Personer"}, {2644, "Maskiner"}, {2647, "Sammanlagring"}, {2674, "Effektiv"},
               {2670, "Summa belysning"}, {2672, "Summa personer"}, {2671, "Summa maskiner"}, {2573, "Totalt"},
               {7563, "Vardag"}, {7564, "Helg"}});
    }
    // Room type k is named "Typ k" and has the area 100k, so a heading such as "Rumstyp 3 (300
    // m²)" tells which room type was printed. The loads keep their defaults, which print as "0".
    static InternalUseInput Rooms(int n) {
        InternalUseInput in;
        for (int k = 1; k <= n; ++k) {
            InternalUseRoom r;
            r.name = "Typ " + std::to_string(k);
            r.area = 100.0f * static_cast<float>(k);
            // With every factor at 1 the product of load and factor is the load itself; a test
            // changes just the cells it is about.
            for (auto& kind : r.factor)
                for (auto& a : kind) a.fill(1);
            in.rooms.push_back(r);
        }
        return in;
    }
    // The text of the value cell of column c (0..3) of a value row.
    std::string CellAt(float row, int c) const {
        // Rows are 0.6 apart from y 6.7 and columns 2.5 apart from x 8, with the text inset by 0.1
        // and 0.01. Row 34.5 in column 0 is thus looked for at y 27.5, x 8.01. Rows may be
        // fractions, as the blocks are 8.3 rows apart.
        const double y = 6.7 + 0.6 * row + 0.1, x = 8 + 2.5 * c + 0.01;
        for (const auto& call : printer.calls)
            if (call.what == "text" && std::abs(call.y1 - y) < 1e-3 && std::abs(call.x1 - x) < 1e-3) return call.text;
        // Tells a cell that was never drawn from one drawn with an empty text.
        return "<none>";
    }
};

TEST_F(InternalUse, OneRoomTypeHasNoBlockHeadingButEveryRow) {
    InternalUseInput in = Rooms(1);
    EXPECT_EQ(PrintInternalUse(engine, in, src), 1);
    EXPECT_TRUE(TextsStarting("Rumstyp ").empty());
    EXPECT_FALSE(Has(printer.calls, "Typ 1"));
    EXPECT_TRUE(Has(printer.calls, "Internvärme"));
    EXPECT_EQ(TextsNamed("Sommar").size(), 1u);
    // "Dag" stands under both summer and winter, while each season heading is printed once.
    EXPECT_EQ(TextsNamed("Dag").size(), 2u);
    for (const char* row : {"Belysning", "Personer", "Maskiner", "Summa belysning", "Summa personer",
                            "Summa maskiner", "Totalt"})
        EXPECT_EQ(TextsNamed(row).size(), 1u) << row;
    // The factor and the product have a row under each of the three load kinds.
    EXPECT_EQ(TextsNamed("Sammanlagring").size(), 3u);
    EXPECT_EQ(TextsNamed("Effektiv").size(), 3u);
    // The recorder counts page breaks, so a printout of one page returns 1 but leaves 0 here.
    EXPECT_EQ(printer.pages, 0);
}

TEST_F(InternalUse, FourRoomTypesOnOnePageWithTheirBlocks) {
    InternalUseInput in = Rooms(4);
    EXPECT_EQ(PrintInternalUse(engine, in, src), 1);
    EXPECT_EQ(printer.pages, 0);
    EXPECT_TRUE(Has(printer.calls, "Internvärme"));
    // Block tops 5.5, 10.48, 15.46, 20.44 (8.3 rows of 0.6 apart).
    const double tops[] = {5.5, 10.48, 15.46, 20.44};
    for (int k = 1; k <= 4; ++k) {
        const auto* head = Find(printer.calls, "Rumstyp " + std::to_string(k) + " (" + std::to_string(100 * k) + " m²)");
        ASSERT_NE(head, nullptr) << k;
        EXPECT_NEAR(head->y1, tops[k - 1] + 0.2, 1e-4) << k;
        EXPECT_NEAR(head->x1, 1.51, 1e-4);
        EXPECT_TRUE(head->font.bold);
        EXPECT_EQ(head->font.size, 12);
        const auto* name = Find(printer.calls, "Typ " + std::to_string(k));
        ASSERT_NE(name, nullptr);
        // The name sits one row of 0.6 below the heading's line, lifted by 0.2 and inset by 0.2:
        // for the first block 5.5 - 0.2 + 0.6 + 0.2 = 6.1.
        EXPECT_NEAR(name->y1, tops[k - 1] - 0.2 + 0.6 + 0.2, 1e-4);
    }
    // The grand total at row 34.5: y 27.4 is the last, the page foot at 28.
    EXPECT_EQ(CellAt(34.5f, 0), "0");
}

TEST_F(InternalUse, WorkdayWeekendTitleNamesTheDayType) {
    InternalUseInput in = Rooms(2);
    in.workdayWeekend = 1;
    in.userDay = 2;
    PrintInternalUse(engine, in, src);
    // The caption is stored as "Helg" but follows the title in lower case. Two room types fit on
    // one page, so the short title without page numbers is used.
    EXPECT_TRUE(Has(printer.calls, "Internvärme helg"));
}

// Pages are the room types divided by four, rounded up. Eight is the edge case: the second page is
// full and no empty third page may follow.
TEST_F(InternalUse, MoreThanFourRoomTypesPageByFour) {
    struct Case {
        int rooms;
        std::vector<std::string> titles;
    } cases[] = {{5, {"Intern värmegenerering 1(2)", "Intern värmegenerering 2(2)"}},
                 {8, {"Intern värmegenerering 1(2)", "Intern värmegenerering 2(2)"}},
                 {9, {"Intern värmegenerering 1(3)", "Intern värmegenerering 2(3)", "Intern värmegenerering 3(3)"}}};
    for (const Case& c : cases) {
        // A fresh recorder drops the previous case's calls and page count, but also the text
        // metrics, which must be set again before printing.
        printer = {};
        printer.charWidth = 0.01;
        printer.lineHeight = 0.2;
        const int n = static_cast<int>(c.titles.size());
        EXPECT_EQ(PrintInternalUse(engine, Rooms(c.rooms), src), n) << c.rooms;
        EXPECT_EQ(printer.pages, n - 1) << c.rooms;
        for (int p = 0; p < n; ++p) {
            const auto page = Page(p);
            EXPECT_TRUE(Has(page, c.titles[static_cast<std::size_t>(p)])) << c.rooms << " " << p;
            // Each page starts its blocks at the top with its first room type.
            const int first = 4 * p + 1;
            const auto* head = Find(page, "Rumstyp " + std::to_string(first) + " (" + std::to_string(100 * first) + " m²)");
            ASSERT_NE(head, nullptr) << c.rooms << " " << p;
            // The first block top, 5.5, plus the heading's inset of 0.2, on later pages as on the
            // first.
            EXPECT_NEAR(head->y1, 5.7, 1e-4);
        }
    }
}

TEST_F(InternalUse, ThePreviewPagesAsThePaper) {
    test::RecordingSurface preview;
    // The test sets both the preview surface and the preview flag. Five room types need two pages,
    // hence one page break on the preview and no call at all on the printer.
    engine.SetPreview(&preview);
    settings->prints().preview = true;
    PrintInternalUse(engine, Rooms(5), src);
    EXPECT_EQ(preview.pages, 1);
    EXPECT_TRUE(printer.calls.empty());
}

TEST_F(InternalUse, ANegativeLoadLeavesItsCellEmptyButEntersTheSums) {
    InternalUseInput in = Rooms(2);
    in.rooms[0].load[0][0][0] = -2;  // lighting, day, summer of room type 1
    in.rooms[1].load[0][0][0] = 5;
    PrintInternalUse(engine, in, src);
    // Room type 1's lighting row is row 8.3 * 0 - 2 + 1.75.
    EXPECT_EQ(CellAt(-0.25f, 0), "<none>");
    // The neighbouring zero load is printed, so an empty cell marks a negative value and not a
    // zero.
    EXPECT_EQ(CellAt(-0.25f, 1), "0");
    EXPECT_EQ(CellAt(8.3f - 0.25f, 0), "5");
    // The product -2 of room type 1 is in the lighting total: 5 - 2.
    EXPECT_EQ(CellAt(32.25f, 0), "3");
}

// Load and factor are indexed by kind, day or night, and season; the printed columns run day and
// night for summer, then for winter. Index [0][1] is therefore column 2 counted from 0, which the
// comment below calls column 3.
TEST_F(InternalUse, TheGrandTotalIsTheSumOfTheKindTotals) {
    InternalUseInput in = Rooms(2);
    // Column 3 is (day, winter): lighting 10 x 0.5 + 2 x 1, persons 4 x 1,
    // machines 6 x 0.5 + 1 x 0.25.
    in.rooms[0].load[0][0][1] = 10;
    in.rooms[0].factor[0][0][1] = 0.5f;
    in.rooms[1].load[0][0][1] = 2;
    in.rooms[0].load[1][0][1] = 4;
    in.rooms[0].load[2][0][1] = 6;
    in.rooms[0].factor[2][0][1] = 0.5f;
    in.rooms[1].load[2][0][1] = 1;
    in.rooms[1].factor[2][0][1] = 0.25f;
    PrintInternalUse(engine, in, src);
    // The total rows are 0.75 rows apart, from lighting at 32.25 to the grand total at 34.5: 7 + 4
    // + 3.25 = 14.25.
    EXPECT_EQ(CellAt(32.25f, 2), "7");
    EXPECT_EQ(CellAt(33, 2), "4");
    EXPECT_EQ(CellAt(33.75f, 2), "3.25");
    EXPECT_EQ(CellAt(34.5f, 2), "14.25");
}

TEST(InternalUseOf, TheProjectsTablesOfTheUserDayTypeWithTheAreaInSquareMetres) {
    KD7module p;
    p.building.Bv_Totalyta = 1000;
    p.loads.Ll_Max_rumstyper = 2;
    p.loads.Ps_Typename(1) = "Kontor";
    p.loads.Ps_Typename(2) = "Lager";
    // The areas are percentages of the building's total: 25 % of 1000 gives the 250 expected
    // below.
    p.loads.Lv_diff_area(1) = 25;
    p.loads.Lv_diff_area(2) = 75;
    // The project's tables count from 1 and the page's input from 0: the indices 3, 2, 1 in the
    // middle become [2][1][0]. The outer two, both 2 here, cover the room type and the user day
    // type.
    p.loads.Lv_Load(2, 3, 2, 1, 2) = 7.5f;
    p.loads.Lv_SamEne(2, 3, 2, 1, 2) = 0.8f;
    p.loads.Ll_TwoUserDays = 1;
    const InternalUseInput in = InternalUseOf(p, 2);
    ASSERT_EQ(in.rooms.size(), 2u);
    EXPECT_EQ(in.rooms[1].name, "Lager");
    EXPECT_FLOAT_EQ(in.rooms[0].area, 250);
    EXPECT_FLOAT_EQ(in.rooms[1].load[2][1][0], 7.5f);
    EXPECT_FLOAT_EQ(in.rooms[1].factor[2][1][0], 0.8f);
    EXPECT_EQ(in.workdayWeekend, 1);
    EXPECT_EQ(in.userDay, 2);
    // A damaged count stays inside the tables.
    p.loads.Ll_Max_rumstyper = -3;
    EXPECT_TRUE(InternalUseOf(p, 1).rooms.empty());
    // The value lies far beyond the range of int, where a plain conversion from float is
    // undefined, so the count has to be limited before it is converted. The result stops at 100
    // room types.
    p.loads.Ll_Max_rumstyper = 1e30f;
    EXPECT_EQ(InternalUseOf(p, 1).rooms.size(), 100u);
}

}  // namespace
