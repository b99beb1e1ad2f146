#pragma once
// The first sheet of a workbook the program wrote, cell by cell, for tests
// that read back what an export put where.
#include <pugixml.hpp>
#include <zip.h>

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <gtest/gtest.h>
#include <vector>

namespace kd7::test {

// One part of a workbook ("xl/workbook.xml") as text; empty when the file is
// no zip archive or has no such part.
inline std::string WorkbookPart(const std::filesystem::path& file, const std::string& name) {
    std::string out;
    int err = 0;
    zip_t* z = zip_open(file.string().c_str(), ZIP_RDONLY, &err);
    if (!z) return out;
    if (zip_file_t* f = zip_fopen(z, name.c_str(), 0)) {
        char buf[4096];
        zip_int64_t n;
        while ((n = zip_fread(f, buf, sizeof buf)) > 0) out.append(buf, static_cast<std::size_t>(n));
        zip_fclose(f);
    }
    zip_close(z);
    return out;
}

// Cell reference ("B11") to its text or number text of sheet `sheet` (1 the
// first); nothing when the file is no workbook.
inline std::map<std::string, std::string> ReadSheet(const std::filesystem::path& file, int sheetNr = 1) {
    std::map<std::string, std::string> cells;
    auto entry = [&](const std::string& name) { return WorkbookPart(file, name); };
    std::vector<std::string> shared;
    pugi::xml_document strings, sheet;
    const std::string s = entry("xl/sharedStrings.xml");
    if (strings.load_buffer(s.data(), s.size()))
        for (auto si : strings.child("sst").children("si")) shared.push_back(si.child("t").text().get());
    const std::string w = entry("xl/worksheets/sheet" + std::to_string(sheetNr) + ".xml");
    sheet.load_buffer(w.data(), w.size());
    for (auto row : sheet.child("worksheet").child("sheetData").children("row"))
        for (auto c : row.children("c")) {
            const std::string v = c.child("v").text().get();
            if (std::string(c.attribute("t").value()) == "s") cells[c.attribute("r").value()] = shared.at(std::stoul(v));
            else if (!v.empty()) cells[c.attribute("r").value()] = v;
        }
    return cells;
}

// How a sheet of the workbook prints, as its XML says.
struct PrintSetup {
    std::string paper, orientation, fitToPage, fitToWidth, fitToHeight, area;
    double width(int column) const {
        for (const auto& [c, w] : widths)
            if (c == column) return w;
        return 8.43;
    }
    std::vector<std::pair<int, double>> widths;
};

inline PrintSetup PrintSetupOf(const std::filesystem::path& file, int sheet) {
    PrintSetup p;
    pugi::xml_document ws, book;
    const std::string x = WorkbookPart(file, "xl/worksheets/sheet" + std::to_string(sheet) + ".xml");
    EXPECT_TRUE(ws.load_buffer(x.data(), x.size())) << sheet;
    const pugi::xml_node w = ws.child("worksheet");
    p.fitToPage = w.child("sheetPr").child("pageSetUpPr").attribute("fitToPage").value();
    const pugi::xml_node setup = w.child("pageSetup");
    p.paper = setup.attribute("paperSize").value();
    p.orientation = setup.attribute("orientation").value();
    // Absent, the width is one page (the format's default).
    p.fitToWidth = setup.attribute("fitToWidth") ? setup.attribute("fitToWidth").value() : "1";
    p.fitToHeight = setup.attribute("fitToHeight").value();
    for (const pugi::xml_node c : w.child("cols").children("col"))
        p.widths.emplace_back(c.attribute("min").as_int(), c.attribute("width").as_double());
    const std::string b = WorkbookPart(file, "xl/workbook.xml");
    EXPECT_TRUE(book.load_buffer(b.data(), b.size()));
    for (const pugi::xml_node d : book.child("workbook").child("definedNames").children("definedName"))
        if (std::string(d.attribute("name").value()) == "_xlnm.Print_Area" &&
            d.attribute("localSheetId").as_int() == sheet - 1)
            p.area = d.text().get();
    return p;
}

}  // namespace kd7::test
