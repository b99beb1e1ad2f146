// The workbook editor finds a sheet's cells through an index of its rows and
// cells: cells set in any order land in row and column order, a cell set
// twice stays one cell, also where the sheet's rows or a row's cells are out
// of order (a workbook with two cells of one address is damaged), and a row
// without its number is walked past as before. A part the editor did not change goes
// into the saved package as it was stored, not packed again. The cells the
// editor reads from its own parsed parts are the reader's. A style given to
// a cell shows as a spreadsheet program reads it, each entry it needs made
// once and the cell's other formatting kept.
#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "platform/XlsxEditor.h"
#include "platform/XlsxReader.h"

#include "ShownStyle.h"
#include "TempDir.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <zip.h>

#include <algorithm>
#include <limits>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace kd7 {
namespace {

struct Entry {
    std::string name, text;
    bool stored = false;  // kept uncompressed in the archive
};

Bytes Package(const std::vector<Entry>& entries) {
    test::TempDir dir;
    const std::string file = (dir / "book.xlsx").string();
    int err = 0;
    zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    EXPECT_NE(z, nullptr);
    for (const Entry& e : entries) {
        zip_source_t* s = zip_source_buffer(z, e.text.data(), e.text.size(), 0);
        const zip_int64_t at = zip_file_add(z, e.name.c_str(), s, ZIP_FL_OVERWRITE);
        EXPECT_GE(at, 0);
        if (e.stored) zip_set_file_compression(z, static_cast<zip_uint64_t>(at), ZIP_CM_STORE, 0);
    }
    EXPECT_EQ(zip_close(z), 0);
    return ReadFileBytes(file);
}

// A workbook of two sheets, the first with the given cell table.
std::vector<Entry> Book(const std::string& sheetData, bool secondStored = false) {
    const std::string ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                           "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
    const std::string sheetType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet";
    return {
        {"[Content_Types].xml",
         "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"},
        {"_rels/.rels",
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship "
         "Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
         "Target=\"xl/workbook.xml\"/></Relationships>"},
        {"xl/workbook.xml", "<workbook " + ns +
                                "><sheets><sheet name=\"One\" sheetId=\"1\" r:id=\"rId1\"/><sheet name=\"Two\" "
                                "sheetId=\"2\" r:id=\"rId2\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship "
         "Id=\"rId1\" Type=\"" + sheetType + "\" Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" Type=\"" +
             sheetType + "\" Target=\"worksheets/sheet2.xml\"/></Relationships>"},
        {"xl/worksheets/sheet1.xml", "<worksheet " + ns + ">" + sheetData + "</worksheet>"},
        {"xl/worksheets/sheet2.xml",
         "<worksheet " + ns + "><sheetData><row r=\"1\"><c r=\"A1\"><v>7</v></c></row></sheetData></worksheet>",
         secondStored},
    };
}

// The r attributes of the sheet's rows and cells in document order.
std::vector<std::string> Addresses(const std::string& xml) {
    std::vector<std::string> out;
    const std::regex r("<(row|c) r=\"([A-Z]*[0-9]+)\"");
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), r); it != std::sregex_iterator(); ++it)
        out.push_back((*it)[2].str());
    return out;
}

TEST(XlsxEditor, CellsSetInAnyOrderLandInOrderAndOnce) {
    struct Case {
        const char* what;
        std::string sheetData;
        bool ordered;  // the sheet's own rows and cells are numbered in order
        std::vector<std::pair<int, int>> own;  // its cells
    };
    const Case cases[] = {
        {"an empty sheet", "<sheetData/>", true, {}},
        {"rows and cells in order", "<sheetData><row r=\"2\"><c r=\"B2\"><v>1</v></c><c r=\"E2\"><v>2</v></c></row>"
                                    "<row r=\"5\"><c r=\"D5\"><v>3</v></c></row></sheetData>",
         true, {{2, 2}, {2, 5}, {5, 4}}},
        {"rows out of order", "<sheetData><row r=\"5\"><c r=\"D5\"><v>3</v></c></row>"
                              "<row r=\"2\"><c r=\"B2\"><v>1</v></c><c r=\"E2\"><v>2</v></c></row></sheetData>",
         false, {{2, 2}, {2, 5}, {5, 4}}},
        {"cells of a row out of order", "<sheetData><row r=\"2\"><c r=\"E2\"><v>2</v></c><c r=\"B2\"><v>1</v></c></row>"
                                        "<row r=\"5\"><c r=\"D5\"><v>3</v></c></row></sheetData>",
         false, {{2, 2}, {2, 5}, {5, 4}}},
    };
    // (row, column) in a scrambled order, C3 twice.
    const std::vector<std::pair<int, int>> cells = {{3, 3}, {1, 6}, {6, 1}, {2, 4}, {5, 5}, {2, 1},
                                                    {4, 2}, {6, 6}, {1, 1}, {3, 3}, {5, 2}, {2, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        XlsxEditor e = XlsxEditor::FromBytes(Package(Book(c.sheetData)));
        for (std::size_t k = 0; k < cells.size(); ++k)
            e.SetNumber("One", cells[k].first, cells[k].second, static_cast<double>(100 + k));
        e.SetText("One", 2, 2, "text");
        const XlsxReader r = XlsxReader::FromBytes(e.ToBytes());
        for (std::size_t k = 0; k < cells.size(); ++k) {
            const auto [row, column] = cells[k];
            const double want = row == 3 && column == 3 ? 109.0 : static_cast<double>(100 + k);  // the later C3
            ASSERT_EQ(std::get<double>(r.Cell("One", row, column)), want) << row << ", " << column;
        }
        EXPECT_EQ(std::get<std::string>(r.Cell("One", 2, 2)), "text");
        const std::vector<std::string> at = Addresses(e.PartText("xl/worksheets/sheet1.xml"));
        EXPECT_EQ(std::count(at.begin(), at.end(), "C3"), 1) << "a cell set twice is one cell";
        if (!c.ordered) continue;
        // Every row once, ascending, each with its cells ascending.
        std::map<int, std::set<int>> grid;
        for (const auto& [row, column] : cells) grid[row].insert(column);
        for (const auto& [row, column] : c.own) grid[row].insert(column);
        grid[2].insert(2);
        std::vector<std::string> want;
        for (const auto& [row, columns] : grid) {
            want.push_back(std::to_string(row));
            for (int column : columns) want.push_back(ColumnLetters(column) + std::to_string(row));
        }
        EXPECT_EQ(at, want);
    }
    // A row without its number is walked past as before: cells above it can
    // be set, cells beyond it are refused.
    XlsxEditor e = XlsxEditor::FromBytes(
        Package(Book("<sheetData><row r=\"2\"><c r=\"A2\"><v>1</v></c></row><row><c><v>2</v></c></row></sheetData>")));
    e.SetNumber("One", 1, 1, 5);
    e.SetNumber("One", 2, 3, 6);
    EXPECT_THROW(e.SetNumber("One", 4, 1, 7), FileError);
    EXPECT_THROW(e.SetNumber("Nope", 1, 1, 1), FileError);
}

// A number cell is written as a spreadsheet program writes it: its address,
// the shortest text that reads back as the value (a workbook has no infinity
// or NaN: 0), element names with the sheet's own prefix. The sheet a cell is
// set in is the one the name means now, after renames and added sheets.
TEST(XlsxEditor, NumberCellsAreWrittenAsASpreadsheetWritesThem) {
    struct Case {
        int row, column;
        double value;
        const char* xml;
    };
    const Case cases[] = {
        {1, 1, 2.5, "<c r=\"A1\"><v>2.5</v></c>"},
        {12, 2, -3, "<c r=\"B12\"><v>-3</v></c>"},
        {3, 27, 0.1, "<c r=\"AA3\"><v>0.1</v></c>"},
        {4, 702, 1e21, "<c r=\"ZZ4\"><v>1e+21</v></c>"},
        {1048576, 16384, 1.0 / 3, "<c r=\"XFD1048576\"><v>0.3333333333333333</v></c>"},
        {5, 3, std::numeric_limits<double>::infinity(), "<c r=\"C5\"><v>0</v></c>"},
        {5, 4, -std::numeric_limits<double>::infinity(), "<c r=\"D5\"><v>0</v></c>"},
        {5, 5, std::numeric_limits<double>::quiet_NaN(), "<c r=\"E5\"><v>0</v></c>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        XlsxEditor e = XlsxEditor::FromBytes(Package(Book("<sheetData/>")));
        e.SetNumber("One", c.row, c.column, c.value);
        const std::string xml = e.PartText("xl/worksheets/sheet1.xml");
        EXPECT_NE(xml.find(c.xml), std::string::npos) << xml;
    }
    // A sheet whose elements carry a prefix gets its new rows, cells and values with it.
    std::vector<Entry> prefixed = Book("");
    prefixed[4].text = "<x:worksheet xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                       "<x:sheetData/></x:worksheet>";
    XlsxEditor p = XlsxEditor::FromBytes(Package(prefixed));
    p.SetNumber("One", 2, 3, 4);
    EXPECT_NE(p.PartText("xl/worksheets/sheet1.xml").find("<x:row r=\"2\"><x:c r=\"C2\"><x:v>4</x:v></x:c></x:row>"),
              std::string::npos);

    // Cells set in turn on two sheets, a sheet renamed and a new one given the old name.
    XlsxEditor e = XlsxEditor::FromBytes(Package(Book("<sheetData/>")));
    e.SetNumber("One", 1, 1, 1);
    e.SetNumber("Two", 1, 2, 2);
    e.SetNumber("One", 1, 3, 3);
    ASSERT_TRUE(e.RenameSheet("One", "Uno"));
    EXPECT_THROW(e.SetNumber("One", 1, 4, 4), FileError);
    e.SetNumber("Uno", 1, 5, 5);
    ASSERT_TRUE(e.AddSheet("One"));
    e.SetNumber("One", 1, 6, 6);
    const XlsxReader r = XlsxReader::FromBytes(e.ToBytes());
    for (const auto& [sheet, column, value] : {std::tuple{"Uno", 1, 1.0}, {"Two", 2, 2.0}, {"Uno", 3, 3.0},
                                              {"Uno", 5, 5.0}, {"One", 6, 6.0}, {"Two", 1, 7.0}})
        EXPECT_EQ(std::get<double>(r.Cell(sheet, 1, column)), value) << sheet << " " << column;
    for (int column : {1, 3, 4, 5}) EXPECT_TRUE(std::holds_alternative<std::monostate>(r.Cell("One", 1, column)));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(r.Cell("Uno", 1, 6)));
}

TEST(XlsxEditor, APartNotChangedIsCopiedAsStored) {
    test::TempDir dir;
    XlsxEditor e = XlsxEditor::FromBytes(Package(Book("<sheetData/>", true)));
    e.SetNumber("One", 1, 1, 2.5);
    ASSERT_TRUE(e.AddSheet("Three"));
    e.SetNumber("Three", 1, 1, 3.5);
    const Bytes saved = e.ToBytes();
    const std::string file = (dir / "saved.xlsx").string();
    WriteFileAtomic(file, saved);
    int err = 0;
    zip_t* z = zip_open(file.c_str(), ZIP_RDONLY, &err);
    ASSERT_NE(z, nullptr);
    auto method = [&](const char* name) {
        zip_stat_t st;
        zip_stat_init(&st);
        EXPECT_EQ(zip_stat(z, name, 0, &st), 0) << name;
        return st.comp_method;
    };
    EXPECT_EQ(method("xl/worksheets/sheet2.xml"), ZIP_CM_STORE) << "the unchanged sheet was packed again";
    EXPECT_EQ(method("xl/worksheets/sheet1.xml"), ZIP_CM_DEFLATE);
    zip_discard(z);
    const XlsxReader r = XlsxReader::FromBytes(saved);
    EXPECT_EQ(std::get<double>(r.Cell("One", 1, 1)), 2.5);
    EXPECT_EQ(std::get<double>(r.Cell("Two", 1, 1)), 7.0);
    EXPECT_EQ(std::get<double>(r.Cell("Three", 1, 1)), 3.5);
}

// What the editor reads of its parsed parts is what the reader reads of the
// file: shared strings (runs joined), inline strings, formula results and
// numbers, sheet by sheet; with the cells set since, and only the sheets asked.
TEST(XlsxEditor, ReadsTheCellsTheReaderReads) {
    const std::string cells =
        "<sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>1</v></c><c r=\"B1\" t=\"inlineStr\"><is><t>Dag</t></is></c>"
        "<c r=\"C1\"><v>1.5E3</v></c><c r=\"D1\" t=\"str\"><f>1+1</f><v>2</v></c><c r=\"E1\" s=\"3\"/></row>"
        "<row r=\"4\"><c r=\"AA4\" t=\"s\"><v>0</v></c><c r=\"AB4\"><v>-0.125</v></c></row></sheetData>";
    std::vector<Entry> parts = Book(cells);
    parts.push_back({"xl/sharedStrings.xml", "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                                             "<si><t>Total</t></si><si><r><t>Fl</t></r><r><t>äktar</t></r></si></sst>"});
    const Bytes bytes = Package(parts);
    const XlsxReader file = XlsxReader::FromBytes(bytes);
    XlsxEditor e = XlsxEditor::FromBytes(bytes);
    const XlsxReader both = e.Read({"Two", "One"});
    EXPECT_EQ(both.SheetNames(), file.SheetNames()) << "in the workbook's order";
    for (const std::string& sheet : file.SheetNames()) EXPECT_EQ(both.Cells(sheet), file.Cells(sheet)) << sheet;
    EXPECT_EQ(std::get<std::string>(both.Cell("One", 1, 1)), "Fläktar");

    e.SetNumber("One", 4, 27, 9.5);
    e.Clear("One", 1, 3);
    const XlsxReader one = e.Read({"One"});
    EXPECT_EQ(one.SheetNames(), std::vector<std::string>{"One"});
    EXPECT_TRUE(one.Cells("Two").empty()) << "a sheet not asked is not read";
    EXPECT_EQ(std::get<double>(one.Cell("One", 4, 27)), 9.5);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(one.Cell("One", 1, 3)));
    EXPECT_EQ(one.Cells("One"), XlsxReader::FromBytes(e.ToBytes()).Cells("One")) << "as the saved file reads";

    // A cell the reader refuses is refused here too.
    XlsxEditor bad = XlsxEditor::FromBytes(Package(Book("<sheetData><row r=\"1\"><c r=\"A1\"><v>12,5</v></c></row></sheetData>")));
    EXPECT_THROW(bad.Read({"One"}), FileError);
    EXPECT_NO_THROW(bad.Read({"Two"}));
}

// A workbook without a styles part gets one, with its content type and its
// relationship from the workbook: the cells show their formats and bold as
// a spreadsheet program reads them, their values as they were, each style
// made once however many cells take it, also when the saved workbook is
// opened again; the parts no style touches keep their bytes.
TEST(XlsxEditor, AStyleGivenShowsAsGivenAndIsMadeOnce) {
    const std::vector<Entry> book = Book("<sheetData><row r=\"2\"><c r=\"C2\"><v>38.89532470703125</v></c></row></sheetData>");
    XlsxEditor e = XlsxEditor::FromBytes(Package(book));
    struct Case {
        int row, column;
        CellStyle style;
        test::ShownStyle shown;
    };
    const Case cases[] = {
        {2, 3, {"0.00", false}, {"0.00", false, true, true}},   // a cell with its value
        {3, 3, {"0.00", true}, {"0.00", true, true, true}},     // a cell not there yet
        {4, 1, {"", true}, {"General", true, true, true}},      // bold alone
        {5, 2, {"0.000", false}, {"0.000", false, true, true}},  // a format of the workbook's own
        {6, 3, {"0.00", true}, {"0.00", true, true, true}},     // the same as C3
        {7, 2, {"0.000", true}, {"0.000", true, true, true}},   // the own format again, bold
    };
    for (const Case& c : cases) e.SetStyle("One", c.row, c.column, c.style);
    e.SetNumber("One", 3, 3, 1.5);  // a value set later keeps the cell's style
    const std::string styles = e.PartText("xl/styles.xml");
    e.SetStyle("One", 2, 3, {"0.00", false});
    e.SetStyle("One", 8, 8, {"0.00", true});
    EXPECT_EQ(e.PartText("xl/styles.xml"), styles) << "a style given again adds nothing";

    const Bytes saved = e.ToBytes();
    const XlsxEditor again = XlsxEditor::FromBytes(saved);
    const std::string sheet = again.PartText("xl/worksheets/sheet1.xml");
    for (const Case& c : cases)
        EXPECT_EQ(test::StyleShown(sheet, again.PartText("xl/styles.xml"), ColumnLetters(c.column) + std::to_string(c.row)),
                  c.shown)
            << c.row << ", " << c.column;
    const test::ShownStyle plain{"General", false, true, true};
    EXPECT_EQ(test::StyleShown("<c r=\"A1\"/>", styles, "A1"), plain) << "a cell without its own format is as it was";
    // 0.00 is a built-in format; 0.000 the first of the workbook's own.
    EXPECT_EQ(test::StyleEntries(styles, "numFmts"), std::vector<std::string>{"<numFmt numFmtId=\"164\" formatCode=\"0.000\"/>"});
    EXPECT_EQ(test::StyleEntries(styles, "fonts").size(), 2u) << "the default font and one bold";
    EXPECT_EQ(test::StyleEntries(styles, "cellXfs").size(), 6u) << "the default and five styles";

    const XlsxReader r = XlsxReader::FromBytes(saved);
    EXPECT_EQ(std::get<double>(r.Cell("One", 2, 3)), 38.89532470703125);
    EXPECT_EQ(std::get<double>(r.Cell("One", 3, 3)), 1.5);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(r.Cell("One", 4, 1))) << "a styled cell holds no value";
    EXPECT_EQ(std::get<double>(r.Cell("Two", 1, 1)), 7.0);
    EXPECT_NE(again.PartText("[Content_Types].xml").find(
                  "<Override PartName=\"/xl/styles.xml\" "
                  "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"),
              std::string::npos);
    EXPECT_NE(again.PartText("xl/_rels/workbook.xml.rels").find(
                  "<Relationship Id=\"rId3\" "
                  "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
                  "Target=\"styles.xml\"/>"),
              std::string::npos);
    for (const Entry& part : book)
        if (part.name == "xl/workbook.xml" || part.name == "_rels/.rels" || part.name == "xl/worksheets/sheet2.xml") {
            EXPECT_EQ(again.PartText(part.name), part.text) << part.name;
        }

    // Opened again, a style the workbook holds is found, not made twice.
    XlsxEditor third = XlsxEditor::FromBytes(saved);
    third.SetStyle("Two", 1, 1, {"0.00", true});
    third.SetStyle("Two", 2, 1, {"0.000", false});
    EXPECT_EQ(third.PartText("xl/styles.xml"), again.PartText("xl/styles.xml"));
    EXPECT_EQ(test::StyleEntries(third.PartText("[Content_Types].xml"), "Types").size(),
              test::StyleEntries(again.PartText("[Content_Types].xml"), "Types").size());
}

// A styles part as a spreadsheet program writes it keeps every entry where
// it was (cells outside the editor's sheets name them by number); a cell's
// other formatting (its fill, its font's name and size) stays as its
// format and bold change, and a format the part defines is taken by its
// number. A part whose elements carry a prefix gets its entries with it; one
// cut short gets the entries a cell without format means before any other.
TEST(XlsxEditor, AStyleKeepsTheWorkbooksOwnFormatting) {
    const std::string main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    const std::string own =
        "<styleSheet xmlns=\"" + main +
        "\"><numFmts count=\"1\"><numFmt numFmtId=\"170\" formatCode=\"0.0\"/></numFmts><fonts count=\"2\">"
        "<font><sz val=\"11\"/><name val=\"Calibri\"/></font><font><i/><sz val=\"9\"/><name val=\"Arial\"/></font>"
        "</fonts><fills count=\"3\"><fill><patternFill patternType=\"none\"/></fill><fill><patternFill "
        "patternType=\"gray125\"/></fill><fill><patternFill patternType=\"solid\"><fgColor rgb=\"FFFFFF00\"/>"
        "</patternFill></fill></fills><borders count=\"1\"><border/></borders><cellStyleXfs count=\"1\"><xf "
        "numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs><cellXfs count=\"2\"><xf "
        "numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/><xf numFmtId=\"0\" fontId=\"1\" "
        "fillId=\"2\" borderId=\"0\" xfId=\"0\" applyFill=\"1\"><alignment horizontal=\"right\"/></xf></cellXfs>"
        "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles><dxfs "
        "count=\"0\"/></styleSheet>";
    const std::string sheetData = "<sheetData><row r=\"1\"><c r=\"A1\" s=\"1\"><v>2</v></c><c r=\"B1\" s=\"1\"><v>3</v>"
                                  "</c><c r=\"C1\" s=\"9\"><v>4</v></c></row></sheetData>";
    auto withStyles = [&](const std::string& styles) {
        std::vector<Entry> b = Book(sheetData);
        b[3].text.insert(b[3].text.find("</Relationships>"),
                         "<Relationship Id=\"rId9\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                         "relationships/styles\" Target=\"styles.xml\"/>");
        b.push_back({"xl/styles.xml", styles});
        return b;
    };
    {
        XlsxEditor e = XlsxEditor::FromBytes(Package(withStyles(own)));
        e.SetStyle("One", 1, 1, {"0.00", true});
        e.SetStyle("One", 1, 2, {"0.0", false});
        e.SetStyle("One", 1, 3, {"0.00", true});  // a format number there is not: format 0's look
        const std::string styles = e.PartText("xl/styles.xml"), sheet = e.PartText("xl/worksheets/sheet1.xml");
        for (const char* list : {"numFmts", "fonts", "fills", "borders", "cellStyleXfs", "cellXfs", "cellStyles"}) {
            const std::vector<std::string> before = test::StyleEntries(own, list), after = test::StyleEntries(styles, list);
            ASSERT_GE(after.size(), before.size()) << list;
            EXPECT_TRUE(std::equal(before.begin(), before.end(), after.begin())) << list << " entries moved";
        }
        EXPECT_EQ(test::StyleEntries(styles, "numFmts").size(), 1u) << "0.0 is the part's own 170";
        EXPECT_EQ(test::StyleShown(sheet, styles, "A1"), (test::ShownStyle{"0.00", true, true, true}));
        EXPECT_EQ(test::StyleShown(sheet, styles, "B1"), (test::ShownStyle{"0.0", false, true, true}));
        EXPECT_EQ(test::StyleShown(sheet, styles, "C1"), (test::ShownStyle{"0.00", true, true, true}));
        const std::vector<std::string> fonts = test::StyleEntries(styles, "fonts"), xfs = test::StyleEntries(styles, "cellXfs");
        EXPECT_EQ(fonts.at(2), "<font><b/><i/><sz val=\"9\"/><name val=\"Arial\"/></font>") << "Arial 9 italic, bold";
        EXPECT_EQ(xfs.at(2), "<xf numFmtId=\"2\" fontId=\"2\" fillId=\"2\" borderId=\"0\" xfId=\"0\" applyFill=\"1\" "
                             "applyNumberFormat=\"1\" applyFont=\"1\"><alignment horizontal=\"right\"/></xf>")
            << "the yellow fill and the right alignment stay";
        EXPECT_EQ(xfs.at(3), "<xf numFmtId=\"170\" fontId=\"1\" fillId=\"2\" borderId=\"0\" xfId=\"0\" applyFill=\"1\" "
                             "applyNumberFormat=\"1\" applyFont=\"1\"><alignment horizontal=\"right\"/></xf>");
        EXPECT_EQ(e.PartText("xl/_rels/workbook.xml.rels"), withStyles(own)[3].text) << "the relationship there is kept";
        // Bold taken away again: the font as it was, found.
        e.SetStyle("One", 1, 1, {"", false});
        EXPECT_EQ(test::StyleEntries(e.PartText("xl/styles.xml"), "fonts").size(), 4u);
        EXPECT_EQ(test::StyleShown(e.PartText("xl/worksheets/sheet1.xml"), e.PartText("xl/styles.xml"), "A1"),
                  (test::ShownStyle{"General", false, true, true}));
    }
    {
        // Prefixed elements; no cell formats nor fonts at all.
        const std::string cut = "<x:styleSheet xmlns:x=\"" + main + "\"><x:fills count=\"1\"><x:fill/></x:fills>"
                                "<x:dxfs count=\"0\"/></x:styleSheet>";
        XlsxEditor e = XlsxEditor::FromBytes(Package(withStyles(cut)));
        e.SetStyle("One", 1, 1, {"0.000", true});
        const std::string styles = e.PartText("xl/styles.xml");
        pugi::xml_document d;
        ASSERT_TRUE(d.load_string(styles.c_str()));
        std::vector<std::string> order;
        for (pugi::xml_node n : d.document_element().children()) order.push_back(n.name());
        EXPECT_EQ(order, (std::vector<std::string>{"x:numFmts", "x:fonts", "x:fills", "x:borders", "x:cellStyleXfs",
                                                   "x:cellXfs", "x:dxfs"}));
        EXPECT_EQ(test::StyleEntries(styles, "fonts").front(),
                  "<x:font><x:sz val=\"11\"/><x:name val=\"Calibri\"/><x:family val=\"2\"/></x:font>");
        EXPECT_EQ(test::StyleShown("<c r=\"Z9\"/>", styles, "Z9"), (test::ShownStyle{"General", false, true, true}))
            << "a cell without format is not bold";
        EXPECT_EQ(test::StyleShown(e.PartText("xl/worksheets/sheet1.xml"), styles, "A1"),
                  (test::ShownStyle{"0.000", true, true, true}));
        EXPECT_EQ(test::StyleEntries(styles, "fills").size(), 1u) << "a list there keeps its entries";
    }
    // A styles part that is none is refused, and nothing is changed.
    for (const std::string& bad : {std::string("<notStyles/>"), std::string("<styleSheet")}) {
        SCOPED_TRACE(bad);
        XlsxEditor e = XlsxEditor::FromBytes(Package(withStyles(bad)));
        const std::string sheet = e.PartText("xl/worksheets/sheet1.xml");
        EXPECT_THROW(e.SetStyle("One", 1, 1, {"0.00", true}), FileError);
        EXPECT_THROW(e.SetStyle("One", 5, 5, {"0.00", true}), FileError);
        EXPECT_EQ(e.PartText("xl/worksheets/sheet1.xml"), sheet);
        EXPECT_EQ(e.PartText("xl/styles.xml"), bad);
        EXPECT_EQ(e.PartNames().size(), 7u);
    }
    XlsxEditor e = XlsxEditor::FromBytes(Package(withStyles(own)));
    EXPECT_THROW(e.SetStyle("Nope", 1, 1, {"0.00", true}), FileError);
}

}  // namespace
// A long text wraps within its column from the top, in a row as high as its
// lines: the wrapping a cell's style, the height its row's, a row not there
// yet made in its place; a height beyond a sheet's highest row is that row's.
TEST(XlsxEditor, AWrappedTextAndItsRowsHeight) {
    const std::vector<Entry> book =
        Book("<sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row><row r=\"5\"><c r=\"A5\"><v>5</v></c></row></sheetData>");
    XlsxEditor e = XlsxEditor::FromBytes(Package(book));
    e.SetText("One", 3, 1, "a note longer than its column is wide");
    e.SetStyle("One", 3, 1, {"", false, true});
    e.SetRowHeight("One", 3, 45);
    e.SetRowHeight("One", 5, 1000);
    e.SetRowHeight("One", 1, -2);  // no height: the row stays as it was
    const XlsxEditor again = XlsxEditor::FromBytes(e.ToBytes());
    pugi::xml_document sheet, styles;
    const std::string sheetText = again.PartText("xl/worksheets/sheet1.xml"), stylesText = again.PartText("xl/styles.xml");
    ASSERT_TRUE(sheet.load_buffer(sheetText.data(), sheetText.size()));
    ASSERT_TRUE(styles.load_buffer(stylesText.data(), stylesText.size()));
    EXPECT_EQ(Addresses(sheetText), (std::vector<std::string>{"1", "A1", "3", "A3", "5", "A5"}));
    const pugi::xml_node data = sheet.document_element().child("sheetData");
    const pugi::xml_node row3 = data.find_child_by_attribute("row", "r", "3");
    EXPECT_DOUBLE_EQ(row3.attribute("ht").as_double(), 45);
    EXPECT_STREQ(row3.attribute("customHeight").value(), "1");
    EXPECT_DOUBLE_EQ(data.find_child_by_attribute("row", "r", "5").attribute("ht").as_double(), 409);
    EXPECT_FALSE(data.find_child_by_attribute("row", "r", "1").attribute("ht"));
    pugi::xml_node xf = styles.document_element().child("cellXfs").first_child();
    for (int n = row3.child("c").attribute("s").as_int(); n > 0 && xf; --n) xf = xf.next_sibling("xf");
    ASSERT_TRUE(xf);
    EXPECT_STREQ(xf.child("alignment").attribute("wrapText").value(), "1");
    EXPECT_STREQ(xf.child("alignment").attribute("vertical").value(), "top");
    EXPECT_STREQ(xf.attribute("applyAlignment").value(), "1");
    EXPECT_EQ(std::get<std::string>(XlsxReader::FromBytes(again.ToBytes()).Cell("One", 3, 1)),
              "a note longer than its column is wide");
}

}  // namespace kd7
