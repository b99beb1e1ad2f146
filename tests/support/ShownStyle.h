#pragma once
// The number format and boldness a cell of a workbook shows, read from its
// parts as a spreadsheet program reads them: the cell's format number (s, 0
// without), that cell format in the styles part, its number format (a
// built-in one by its number, else the part's own) and its font's bold.
#include <pugixml.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace kd7::test {

struct ShownStyle {
    std::string numberFormat;  // "General" for format 0
    bool bold = false;
    bool cell = false;    // the cell is in the sheet
    bool format = false;  // its format number names a cell format there is
    bool operator==(const ShownStyle&) const = default;
};

inline ShownStyle StyleShown(const std::string& sheetXml, const std::string& stylesXml, const std::string& address) {
    ShownStyle out;
    pugi::xml_document sheet, styles;
    if (!sheet.load_buffer(sheetXml.data(), sheetXml.size()) || !styles.load_buffer(stylesXml.data(), stylesXml.size()))
        return out;
    const pugi::xml_node c = sheet.select_node(("//*[local-name()='c'][@r='" + address + "']").c_str()).node();
    if (!c) return out;
    out.cell = true;
    const int s = c.attribute("s").as_int(0);
    const pugi::xml_node xf =
        styles.select_node(("//*[local-name()='cellXfs']/*[local-name()='xf'][" + std::to_string(s + 1) + "]").c_str())
            .node();
    if (!xf) return out;
    out.format = true;
    const int id = xf.attribute("numFmtId").as_int(0);
    switch (id) {
        case 0: out.numberFormat = "General"; break;
        case 1: out.numberFormat = "0"; break;
        case 2: out.numberFormat = "0.00"; break;
        case 3: out.numberFormat = "#,##0"; break;
        case 4: out.numberFormat = "#,##0.00"; break;
        default:
            out.numberFormat = styles
                                   .select_node(("//*[local-name()='numFmt'][@numFmtId='" + std::to_string(id) + "']")
                                                    .c_str())
                                   .node()
                                   .attribute("formatCode")
                                   .value();
    }
    const int font = xf.attribute("fontId").as_int(0);
    const pugi::xml_node b =
        styles
            .select_node(("//*[local-name()='fonts']/*[local-name()='font'][" + std::to_string(font + 1) +
                          "]/*[local-name()='b']")
                             .c_str())
            .node();
    const std::string val = b.attribute("val").value();
    out.bold = b && val != "0" && val != "false";
    return out;
}

// The entries of list `list` (fonts, cellXfs …) of a styles part, as text;
// none when the part is no XML.
inline std::vector<std::string> StyleEntries(const std::string& stylesXml, const std::string& list) {
    pugi::xml_document d;
    std::vector<std::string> out;
    if (!d.load_buffer(stylesXml.data(), stylesXml.size())) return out;
    for (const pugi::xpath_node& n : d.select_nodes(("//*[local-name()='" + list + "']/*").c_str())) {
        std::ostringstream s;
        n.node().print(s, "", pugi::format_raw);
        out.push_back(s.str());
    }
    return out;
}

}  // namespace kd7::test
