#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "platform/XlsxWorkbook.h"

#include "TempDir.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace kd7
