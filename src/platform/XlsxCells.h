#pragma once
// How XlsxReader takes the cells of a worksheet part, shared with
// XlsxEditor, which reads cells from the parts it has parsed instead of
// unpacking the package a second time. Both refuse with a FileError.
#include "platform/XlsxReader.h"

#include <cstddef>
#include <string>
#include <vector>

namespace pugi {
class xml_node;
}

namespace kd7 {

// The texts of a shared-strings part, in their order.
std::vector<std::string> SharedStringsOf(const pugi::xml_node& document);

// The cells of a worksheet part into `sheet`; `cells` counts the cells read
// over the whole workbook (refused beyond the reader's limit).
void ReadWorksheetCells(const pugi::xml_node& document, const std::vector<std::string>& shared, XlsxSheetCells& sheet,
                        std::size_t& cells);

// A sheet's rows are parsed in parts of about this many bytes, up to four at
// once, when its text is at least two parts long.
inline constexpr std::size_t kWorksheetPartBytes = 32u << 10;

// The same from a worksheet part's text (parsed with pugixml's `parseFlags`,
// as the whole would be), its rows cut into parts at their tags and each
// part parsed and read on a thread of its own: a large sheet's parse and
// read take a part of the time. False, with `sheet` and `cells` as they
// were, where the text is short, is not of the plain shape that can be cut
// (one `<sheetData>` of rows, no comments or CDATA in it), or anything in it
// is refused: the caller then parses the whole and reads it as above, which
// refuses it as it would have.
bool ReadWorksheetTextInParts(const std::string& text, unsigned parseFlags, const std::vector<std::string>& shared,
                              XlsxSheetCells& sheet, std::size_t& cells, std::size_t partBytes = kWorksheetPartBytes);

}  // namespace kd7
