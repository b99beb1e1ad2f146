#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "platform/XlsxReader.h"
#include "platform/XlsxWorkbook.h"

#include "TempDir.h"
#include "ZipParts.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <clocale>
#include <map>

namespace kd7 {
namespace {

Bytes Zip(const std::map<std::string, std::string>& parts) { return test::ZipParts(parts); }

std::string Text(const XlsxValue& v) { return std::holds_alternative<std::string>(v) ? std::get<std::string>(v) : "<no text>"; }
double Number(const XlsxValue& v) { return std::holds_alternative<double>(v) ? std::get<double>(v) : -1e300; }

TEST(XlsxReader, ReadsBackWhatTheWorkbookWrote) {
    test::TempDir dir;
    XlsxWorkbook wb;
    wb.Text(1, 2, "Värme [kWh/m²]", XlsxWorkbook::Style::Bold);
    wb.Number(2, 3, 12.5);
    wb.Number(2, 4, -1234.5, XlsxWorkbook::Style::TwoDecimals);
    wb.Text(3, 1, "=A1+1");  // a text that looks like a formula stays text
    wb.Text(3, 2, "Värme [kWh/m²]");
    wb.Number(30, 15, 0);
    const auto file = dir / "back.xlsx";
    wb.Save(file);
    const XlsxReader r = XlsxReader::Open(file);
    ASSERT_EQ(r.SheetNames().size(), 1u);
    const std::string sheet = r.SheetNames()[0];
    EXPECT_EQ(Text(r.Cell(sheet, "B1")), "Värme [kWh/m²]");
    EXPECT_EQ(Text(r.Cell(3, 2)), "Värme [kWh/m²]");  // the shared string once more
    EXPECT_DOUBLE_EQ(Number(r.Cell(sheet, "C2")), 12.5);
    EXPECT_DOUBLE_EQ(Number(r.Cell(sheet, 2, 4)), -1234.5);
    EXPECT_EQ(Text(r.Cell(sheet, "A3")), "=A1+1");
    EXPECT_DOUBLE_EQ(Number(r.Cell(sheet, "O30")), 0);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(r.Cell(sheet, "A1")));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(r.Cell("no such sheet", "B1")));
}

TEST(XlsxReader, SheetsByNameInlineStringsAndRuns) {
    const std::string workbook =
        R"(<?xml version="1.0"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
        R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets>)"
        R"(<sheet name="Månad" sheetId="1" r:id="rId7"/><sheet name="År" sheetId="2" r:id="rId8"/></sheets></workbook>)";
    const std::string rels =
        R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
        R"(<Relationship Id="rId7" Type="x" Target="worksheets/b.xml"/>)"
        R"(<Relationship Id="rId8" Type="x" Target="/xl/worksheets/a.xml"/></Relationships>)";
    const std::string shared = R"(<sst xmlns="m"><si><t>Total</t></si><si><r><t>Fl</t></r><r><t>äktar</t></r></si></sst>)";
    const std::string b = R"(<worksheet xmlns="m"><sheetData><row r="1"><c r="A1" t="s"><v>1</v></c>)"
                          R"(<c r="B1" t="inlineStr"><is><t>Dag</t></is></c><c r="C1"><v>1.5E3</v></c>)"
                          R"(<c r="D1" t="str"><f>1+1</f><v>2</v></c></row></sheetData></worksheet>)";
    const std::string a = R"(<worksheet xmlns="m"><sheetData><row r="2"><c r="AA2" t="s"><v>0</v></c></row></sheetData></worksheet>)";
    const XlsxReader r = XlsxReader::FromBytes(Zip({{"xl/workbook.xml", workbook},
                                                    {"xl/_rels/workbook.xml.rels", rels},
                                                    {"xl/sharedStrings.xml", shared},
                                                    {"xl/worksheets/b.xml", b},
                                                    {"xl/worksheets/a.xml", a}}));
    EXPECT_EQ(r.SheetNames(), (std::vector<std::string>{"Månad", "År"}));
    EXPECT_EQ(Text(r.Cell("Månad", "A1")), "Fläktar");
    EXPECT_EQ(Text(r.Cell("Månad", "B1")), "Dag");
    EXPECT_DOUBLE_EQ(Number(r.Cell("Månad", "C1")), 1500);
    EXPECT_EQ(Text(r.Cell("Månad", "D1")), "2");
    EXPECT_EQ(Text(r.Cell("År", "AA2")), "Total");
    EXPECT_EQ(Text(r.Cell("År", 2, 27)), "Total");
}

TEST(XlsxReader, RefusesWhatIsNoWorkbook) {
    test::TempDir dir;
    XlsxWorkbook wb;
    wb.Text(1, 1, "x");
    wb.Save(dir / "good.xlsx");
    const Bytes good = ReadFileBytes(dir / "good.xlsx");
    const std::string sheetOnly = R"(<workbook><sheets><sheet name="S" r:id="rId1"/></sheets></workbook>)";
    const std::vector<std::pair<std::string, Bytes>> cases = {
        {"empty", {}},
        {"text", Bytes{'h', 'e', 'l', 'l', 'o'}},
        {"half a workbook", Bytes(good.begin(), good.begin() + static_cast<long>(good.size() / 2))},
        {"no workbook part", Zip({{"xl/worksheets/sheet1.xml", "<worksheet/>"}})},
        {"no sheets", Zip({{"xl/workbook.xml", "<workbook><sheets/></workbook>"}})},
        {"a sheet missing", Zip({{"xl/workbook.xml", sheetOnly}})},
        {"broken XML", Zip({{"xl/workbook.xml", "<workbook><sheets>"}})},
        {"a shared string out of range",
         Zip({{"xl/workbook.xml", sheetOnly},
              {"xl/worksheets/sheet1.xml", R"(<worksheet><sheetData><row><c r="A1" t="s"><v>3</v></c></row></sheetData></worksheet>)"}})},
        {"a bad address",
         Zip({{"xl/workbook.xml", sheetOnly},
              {"xl/worksheets/sheet1.xml", R"(<worksheet><sheetData><row><c r="1A"><v>3</v></c></row></sheetData></worksheet>)"}})},
        {"a number that is none",
         Zip({{"xl/workbook.xml", sheetOnly},
              {"xl/worksheets/sheet1.xml", R"(<worksheet><sheetData><row><c r="A1"><v>12,5</v></c></row></sheetData></worksheet>)"}})},
    };
    for (const auto& [what, bytes] : cases) EXPECT_THROW(XlsxReader::FromBytes(bytes), FileError) << what;
    EXPECT_THROW(XlsxReader::Open(dir / "missing.xlsx"), FileError);
}

TEST(XlsxReader, CellAddresses) {
    const std::pair<const char*, std::pair<int, int>> cases[] = {
        {"A1", {1, 1}},      {"b1", {1, 2}},      {"Q20", {20, 17}}, {"AA2", {2, 27}}, {"XFD1048576", {1048576, 16384}},
        {"XFE1", {0, 0}},    {"A1048577", {0, 0}}, {"1A", {0, 0}},    {"A", {0, 0}},   {"", {0, 0}},
        {"A0", {0, 0}},      {"A1B", {0, 0}}};
    for (const auto& [text, at] : cases) EXPECT_EQ(XlsxReader::Address(text), at) << text;
}

// A number cell is written with a point whatever the locale; a program in a
// Swedish locale (the GUI takes the user's) reads it as the file holds it.
TEST(XlsxReader, NumbersReadAlikeInEveryLocale) {
    const std::string sheetOnly = R"(<workbook><sheets><sheet name="S" r:id="rId1"/></sheets></workbook>)";
    const Bytes book = Zip({{"xl/workbook.xml", sheetOnly},
                            {"xl/worksheets/sheet1.xml",
                             R"(<worksheet><sheetData><row r="1"><c r="A1"><v>1.5</v></c><c r="B1"><v>-2.25E-3</v></c>)"
                             R"(<c r="C1"><v>1e3</v></c><c r="D1"><v>7</v></c></row></sheetData></worksheet>)"}});
    const std::string before = std::setlocale(LC_ALL, nullptr);
    int tried = 0;
    for (const char* locale : {"C", "sv_SE.UTF-8", "sv_SE.utf8", "de_DE.UTF-8"}) {
        if (!std::setlocale(LC_ALL, locale)) continue;
        ++tried;
        SCOPED_TRACE(locale);
        try {
            const XlsxReader r = XlsxReader::FromBytes(book);
            EXPECT_EQ(Number(r.Cell("S", "A1")), 1.5);
            EXPECT_EQ(Number(r.Cell("S", "B1")), -2.25E-3);
            EXPECT_EQ(Number(r.Cell("S", "C1")), 1000);
            EXPECT_EQ(Number(r.Cell("S", "D1")), 7);
        } catch (const FileError& e) {
            ADD_FAILURE() << e.what();
        }
    }
    std::setlocale(LC_ALL, before.c_str());
    EXPECT_GE(tried, 1);
}

}  // namespace
}  // namespace kd7
