#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "platform/XlsxWorkbook.h"

#include "SheetCells.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace kd7 {
namespace {

TEST(XlsxWorkbook, WritesAWorkbookOrLeavesTheOldFile) {
    test::TempDir dir;
    XlsxWorkbook wb;
    wb.Text(1, 1, "Energy", XlsxWorkbook::Style::Bold);
    wb.Number(2, 1, 12.345, XlsxWorkbook::Style::TwoDecimals);
    wb.Text(3, 1, "");
    wb.Text(0, 0, "outside the sheet is left out");
    wb.ColumnWidth(1, 15);
    const auto file = dir / "out.xlsx";
    wb.Save(file);
    const std::string bytes = ReadFileText(file);
    ASSERT_GT(bytes.size(), 100u);
    EXPECT_EQ(bytes.substr(0, 2), "PK");  // a zip container
    // A folder that does not exist: an error, and nothing there.
    EXPECT_THROW(wb.Save(dir / "missing" / "out.xlsx"), FileError);
    EXPECT_FALSE(std::filesystem::exists(dir / "missing" / "out.xlsx"));
}

// Every sheet prints on A4, one page wide, its print area the cells it
// holds; a sheet wider than a portrait page prints turned; a text that the
// next cell would cut, or that would run out of the print area, widens its
// column (a wrapped one does not; a long one only so far).
TEST(XlsxWorkbook, EverySheetPrintsOnA4OnePageWideWithoutCutTexts) {
    test::TempDir dir;
    XlsxWorkbook wb;
    wb.SheetName("Narrow");
    wb.Text(1, 1, "Transmission through the windows");  // cut by B1
    wb.Number(1, 2, 1.5);
    wb.Text(2, 1, "x");
    wb.Text(3, 3, "A text at the sheet's edge");  // the last column
    wb.Number(7, 3, 2);
    wb.Text(7, 2, std::string(200, 'w'), XlsxWorkbook::Style::Wrapped);
    wb.ColumnWidth(1, 5);  // narrower than its text: widened
    wb.AddSheet("Wide");
    for (int c = 1; c <= 20; ++c) wb.Number(4, c, c);
    wb.Text(2, 3, "Energies over a long heading");  // overflows into empty cells: no width
    wb.Text(9, 22, "");  // an empty text holds no cell
    const auto file = dir / "print.xlsx";
    wb.Save(file);

    const test::PrintSetup narrow = test::PrintSetupOf(file, 1), wide = test::PrintSetupOf(file, 2);
    for (const test::PrintSetup* p : {&narrow, &wide}) {
        EXPECT_EQ(p->paper, "9");  // A4
        EXPECT_EQ(p->fitToPage, "1");
        EXPECT_EQ(p->fitToWidth, "1");
        EXPECT_EQ(p->fitToHeight, "0");  // as many pages down as it needs
    }
    EXPECT_EQ(narrow.area, "Narrow!$A$1:$C$7");
    EXPECT_EQ(narrow.orientation, "portrait");
    EXPECT_GE(narrow.width(1), 32.0);
    EXPECT_GE(narrow.width(3), 26.0);
    EXPECT_DOUBLE_EQ(narrow.width(2), 8.43);  // the wrapped text does not widen it
    EXPECT_EQ(wide.area, "Wide!$A$1:$T$4");
    EXPECT_EQ(wide.orientation, "landscape");
    EXPECT_DOUBLE_EQ(wide.width(3), 8.43);
}

}  // namespace
}  // namespace kd7
