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

}  // namespace kd7
