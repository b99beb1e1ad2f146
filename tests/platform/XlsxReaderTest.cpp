/*
 * Writes small workbooks, as packages built from XML texts or by saving an XlsxWorkbook, and
 * checks which values, names and errors come back from them. Cell values arrive as a variant of
 * nothing, a number or a text, and two helpers unwrap it so that a wrong kind shows as a failed
 * comparison. The later tests hold one reading against another: a sheet's text read in parts
 * against its parsed tree, and the editor's reading against the reader's. The locale test changes
 * a setting of the whole process and must put it back before the next test runs.
 */
#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "platform/XlsxCells.h"
#include "platform/XlsxEditor.h"
#include "platform/XlsxReader.h"
#include "platform/XlsxWorkbook.h"

#include "TempDir.h"
#include "ZipParts.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <zip.h>

#include <clocale>
#include <map>
#include <optional>

namespace kd7 {
namespace {

// The map keeps one text per part name and sorts by name, so the order a test lists its parts in
// does not reach the package.
Bytes Zip(const std::map<std::string, std::string>& parts) { return test::ZipParts(parts); }

// A value of another kind gives a marker text instead of std::get's exception, so the test goes on
// and prints which comparison failed.
std::string Text(const XlsxValue& v) { return std::holds_alternative<std::string>(v) ? std::get<std::string>(v) : "<no text>"; }
// The marker -1e300 is a number no test here expects. An empty cell therefore cannot pass for 0.
double Number(const XlsxValue& v) { return std::holds_alternative<double>(v) ? std::get<double>(v) : -1e300; }

TEST(XlsxReader, ReadsBackWhatTheWorkbookWrote) {
    test::TempDir dir;
    XlsxWorkbook wb;
    wb.Text(1, 2, "Värme [kWh/m²]", XlsxWorkbook::Style::Bold);
    wb.Number(2, 3, 12.5);
    // The style only concerns how the number shows; the value must come back as -1234.5.
    wb.Number(2, 4, -1234.5, XlsxWorkbook::Style::TwoDecimals);
    wb.Text(3, 1, "=A1+1");  // a text that looks like a formula stays text
    wb.Text(3, 2, "Värme [kWh/m²]");
    // A zero far from the other cells: O is column 15, and the check below tells a stored 0 from a
    // cell that is not there.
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
    // A cell never written and a sheet that does not exist both read as nothing; neither is an
    // error.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(r.Cell(sheet, "A1")));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(r.Cell("no such sheet", "B1")));
}

TEST(XlsxReader, SheetsByNameInlineStringsAndRuns) {
    const std::string workbook =
        R"(<?xml version="1.0"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
        R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets>)"
        R"(<sheet name="Månad" sheetId="1" r:id="rId7"/><sheet name="År" sheetId="2" r:id="rId8"/></sheets></workbook>)";
    // The ids lead the first sheet to b.xml and the second to a.xml, against the order of the file
    // names, so sheets matched by file name or position would come out swapped. One target is
    // relative to the workbook's folder, the other starts at the package's root; both forms must
    // resolve.
    const std::string rels =
        R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
        R"(<Relationship Id="rId7" Type="x" Target="worksheets/b.xml"/>)"
        R"(<Relationship Id="rId8" Type="x" Target="/xl/worksheets/a.xml"/></Relationships>)";
    // Shared strings count from 0: index 0 is "Total", and index 1 is one string whose two runs
    // join to "Fläktar".
    const std::string shared = R"(<sst xmlns="m"><si><t>Total</t></si><si><r><t>Fl</t></r><r><t>äktar</t></r></si></sst>)";
    // One cell of each kind: shared string 1, an inline text, a number with an exponent (1.5E3 is
    // 1500) and a formula's text result. The last stays the text "2", since t="str" decides the
    // kind and not the look of the value.
    const std::string b = R"(<worksheet xmlns="m"><sheetData><row r="1"><c r="A1" t="s"><v>1</v></c>)"
                          R"(<c r="B1" t="inlineStr"><is><t>Dag</t></is></c><c r="C1"><v>1.5E3</v></c>)"
                          R"(<c r="D1" t="str"><f>1+1</f><v>2</v></c></row></sheetData></worksheet>)";
    // AA is column 27 (26 + 1), so this cell must be found both as "AA2" and as row 2, column 27.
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
    // A zip archive keeps its directory at the end, so the first half of these bytes has the
    // parts' beginnings but no directory to find them by.
    const Bytes good = ReadFileBytes(dir / "good.xlsx");
    // There is no relationships part in these packages. The locale test below reads a book with
    // this same workbook text, so in the last three cases it is the cell that is refused, not the
    // missing relationships.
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
    // Whatever is wrong, the caller sees the one type FileError, raised already while reading and
    // not first when a cell is asked for.
    for (const auto& [what, bytes] : cases) EXPECT_THROW(XlsxReader::FromBytes(bytes), FileError) << what;
    EXPECT_THROW(XlsxReader::Open(dir / "missing.xlsx"), FileError);
}

TEST(XlsxReader, CellAddresses) {
    // The pair is row, then column, and {0, 0} stands for no address, which works because both
    // count from 1. XFD is the last column: 24 * 676 + 6 * 26 + 4 = 16384, so XFE is one too far,
    // as is row 1048577. Small letters are taken, but anything after the row number is not.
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
    // Copied into a string because later setlocale calls may overwrite the text the returned
    // pointer leads to.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    int tried = 0;
    for (const char* locale : {"C", "sv_SE.UTF-8", "sv_SE.utf8", "de_DE.UTF-8"}) {
        // A locale the machine lacks is skipped. "C" exists everywhere, so at least one round
        // runs, though on a machine with no Swedish or German locale it is the only one.
        if (!std::setlocale(LC_ALL, locale)) continue;
        ++tried;
        SCOPED_TRACE(locale);
        // A FileError is caught and reported here so that the other locales are still tried and
        // the old one is put back after the loop; if it escaped, the following tests would run in
        // the changed locale.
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


// Rows enough to be cut into parts of 64 bytes: numbers, shared, inline and
// formula texts, an entity; `extra` goes before the table's end.
std::string LongSheet(const std::string& extra = {}, const std::string& head = {}) {
    std::string rows;
    for (int r = 1; r <= 60; ++r) {
        const std::string n = std::to_string(r);
        // Row 33 gives A33 = 33.25, B33 = shared string 1 (33 % 2), C33 = "x&33" once its entity
        // is decoded, and D33 = "f33". With four cells a row the table has 240.
        rows += "<row r=\"" + n + "\"><c r=\"A" + n + "\"><v>" + n + ".25</v></c><c r=\"B" + n + "\" t=\"s\"><v>" +
                std::to_string(r % 2) + "</v></c><c r=\"C" + n + "\" t=\"inlineStr\"><is><t>x&amp;" + n +
                "</t></is></c><c r=\"D" + n + "\" t=\"str\"><f>1</f><v>f" + n + "</v></c></row>\n";
    }
    // The head lands between the root tag and the table, the extra rows or markup after row 60,
    // which puts them in the last part when the text is cut.
    return "<?xml version=\"1.0\"?>\n<worksheet xmlns=\"m\">" + head + "<sheetData>" + rows + extra +
           "</sheetData></worksheet>";
}

TEST(XlsxReader, ASheetReadInPartsReadsAsTheWhole) {
    // Two strings are enough, since the rows ask for index 0 or 1 only.
    const std::vector<std::string> shared{"zero", "one"};
    struct Case {
        const char* what;
        std::string text;
        bool inParts;  // read in parts, else left to the whole
    };
    // The flag tells whether reading in parts may take the sheet. Where a cut at row tags could
    // read something else than the parsed whole does, or where a part fails, it has to decline,
    // and so too for a sheet too short to cut.
    const std::vector<Case> cases = {
        {"plain rows", LongSheet(), true},
        // The whole keeps a cell's last value: the first row's cell given
        // again in the last part.
        {"a cell given again in a later part", LongSheet("<row r=\"1\"><c r=\"A1\"><v>-7</v></c></row>"), true},
        {"rows out of order", LongSheet("<row r=\"0\"/><row r=\"2\"><c r=\"E2\"><v>3</v></c></row>"), true},
        {"a row tag inside a comment", LongSheet("<!-- <row r=\"9\"><c r=\"A9\"><v>1</v></c></row> -->"), false},
        {"CDATA", LongSheet("<row r=\"99\"><c r=\"A99\" t=\"str\"><v><![CDATA[<row >]]></v></c></row>"), false},
        {"a row left open", LongSheet("<row r=\"99\"><c r=\"A99\"><v>1</v></c>"), false},
        {"a row closed twice", LongSheet("</row>"), false},
        // The whole's reading stops at a NUL; a part after it would not.
        {"a NUL between rows", LongSheet(std::string("\0", 1) + "<row r=\"99\"/>"), false},
        {"a bad address in the last part", LongSheet("<row r=\"99\"><c r=\"9Z\"><v>1</v></c></row>"), false},
        {"the table's tag inside an attribute", LongSheet({}, "<x a=\"<sheetData>\"/>"), false},
        {"the table's tag inside a comment before it", LongSheet({}, "<!-- <sheetData> -->"), false},
        {"a table before it", LongSheet({}, "<x:sheetData xmlns:x=\"m\"/>"), false},
        {"a short sheet", R"(<worksheet><sheetData><row r="1"><c r="A1"><v>1</v></c></row></sheetData></worksheet>)", false},
    };
    // Line ends are left unconverted and the declaration is kept. Both readings get the same
    // flags, as their texts could otherwise differ for reasons that have nothing to do with the
    // cutting.
    const unsigned flags = (pugi::parse_default | pugi::parse_declaration) & ~pugi::parse_eol;
    for (const Case& c : cases) {
        // The whole, as the editor reads a sheet it has parsed.
        std::optional<XlsxSheetCells> whole;
        std::size_t wholeCount = 0;
        pugi::xml_document doc;
        if (doc.load_buffer(c.text.data(), c.text.size(), flags, pugi::encoding_utf8)) {
            try {
                XlsxSheetCells w;
                ReadWorksheetCells(doc, shared, w, wholeCount);
                whole = std::move(w);
            } catch (const FileError&) {
            }
        }
        XlsxSheetCells parts;
        // Starting at 5 instead of 0 shows that the count is added to, not set, and that it is
        // left alone when the reading in parts declines.
        std::size_t count = 5;  // cells of sheets read before
        EXPECT_EQ(ReadWorksheetTextInParts(c.text, flags, shared, parts, count, 64), c.inParts) << c.what;
        // After declining, cells and count must be as they were, so that a caller can go on to
        // read the whole sheet into the same objects without counting anything twice.
        if (!c.inParts) {
            EXPECT_TRUE(parts.empty()) << c.what;
            EXPECT_EQ(count, 5u) << c.what;
            continue;
        }
        ASSERT_TRUE(whole) << c.what;
        EXPECT_EQ(parts, *whole) << c.what;
        EXPECT_EQ(count, 5 + wholeCount) << c.what;
    }
    // What the rows hold, told apart from the whole's reading.
    XlsxSheetCells again;
    std::size_t n = 0;
    // Index 1 is the case with A1 given again at the end, so the numbers below depend on the order
    // of the cases.
    ASSERT_TRUE(ReadWorksheetTextInParts(cases[1].text, flags, shared, again, n, 64));
    // The count is of cells read, 60 * 4 + 1 = 241, while the map holds 240, as the second A1
    // replaces the first and leaves -7.
    EXPECT_EQ(n, 241u);
    EXPECT_EQ(again.size(), 240u);
    EXPECT_EQ(again.at({1, 1}), XlsxValue(-7.0));
    EXPECT_EQ(again.at({59, 1}), XlsxValue(59.25));
    EXPECT_EQ(again.at({60, 2}), XlsxValue(std::string("zero")));
    EXPECT_EQ(again.at({33, 3}), XlsxValue(std::string("x&33")));
    EXPECT_EQ(again.at({2, 4}), XlsxValue(std::string("f2")));
}

// A large sheet the editor has not parsed is read in parts, one it has
// parsed (its cells set) from its tree; both read as the reader reads the file.
TEST(XlsxReader, TheEditorReadsALargeSheetAsTheReaderDoes) {
    const std::string sheetOnly =
        R"(<workbook xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="Input data" sheetId="1" r:id="rId1"/></sheets></workbook>)";
    std::string sheet = "<worksheet><sheetData>";
    // Each value tells its own place, row * 100 + column with at most 8 columns, so a cell lost or
    // shifted where two parts meet shows in the comparison.
    for (int r = 1; r <= 400; ++r) {
        sheet += "<row r=\"" + std::to_string(r) + "\">";
        for (int c = 1; c <= 8; ++c)
            sheet += "<c r=\"" + ColumnLetters(c) + std::to_string(r) + "\"><v>" + std::to_string(r * 100 + c) + "</v></c>";
        sheet += "</row>";
    }
    sheet += "</sheetData></worksheet>";
    // The sheet has to be longer than two parts; a shorter one might be read whole, and the test
    // would then say nothing about reading in parts.
    ASSERT_GT(sheet.size(), 2 * kWorksheetPartBytes);
    const Bytes book = Zip({{"[Content_Types].xml", "<Types/>"},
                            {"xl/workbook.xml", sheetOnly},
                            {"xl/_rels/workbook.xml.rels",
                             R"(<Relationships><Relationship Id="rId1" Type="x" Target="worksheets/sheet1.xml"/></Relationships>)"},
                            {"xl/worksheets/sheet1.xml", sheet}});
    const XlsxSheetCells file = XlsxReader::FromBytes(book).Cells("Input data");
    // 400 rows of 8 cells. The size and the last cell, 400 * 100 + 8, are checked first, so that
    // the two comparisons below cannot agree on an empty or shortened sheet.
    ASSERT_EQ(file.size(), 3200u);
    EXPECT_EQ(file.at({400, 8}), XlsxValue(40008.0));
    XlsxEditor unparsed = XlsxEditor::FromBytes(book);
    EXPECT_EQ(unparsed.Read({"Input data"}).Cells("Input data"), file);
    XlsxEditor parsed = XlsxEditor::FromBytes(book);
    // Has to come before Read: it makes the editor parse the sheet, so that the cells come from
    // its tree and not from the stored text.
    parsed.Prepare("Input data");
    EXPECT_EQ(parsed.Read({"Input data"}).Cells("Input data"), file);
    // The sheet read in parts is still saved as it was stored.
    EXPECT_EQ(unparsed.PartText("xl/worksheets/sheet1.xml"), sheet);
}

}  // namespace

}  // namespace kd7
