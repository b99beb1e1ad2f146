// A worksheet's text read in parts, as a large sheet is, must read as the
// whole text does: the same cells, or nothing (the whole is read then). The
// parts are small here so that short inputs are cut too.
#include "platform/Errors.h"
#include "platform/XlsxCells.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <optional>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> shared{"a", "b&c"};
    for (unsigned flags : {unsigned(pugi::parse_default), unsigned((pugi::parse_default | pugi::parse_declaration) & ~pugi::parse_eol)}) {
        kd7::XlsxSheetCells parts;
        std::size_t partCount = 0;
        if (!kd7::ReadWorksheetTextInParts(text, flags, shared, parts, partCount, 16)) {
            if (!parts.empty() || partCount != 0) std::abort();  // refused: nothing read
            continue;
        }
        pugi::xml_document doc;
        if (!doc.load_buffer(text.data(), text.size(), flags, pugi::encoding_utf8)) std::abort();  // the whole is no XML
        kd7::XlsxSheetCells whole;
        std::size_t wholeCount = 0;
        try {
            kd7::ReadWorksheetCells(doc, shared, whole, wholeCount);
        } catch (const kd7::FileError&) {
            std::abort();  // the whole refuses a cell the parts took
        }
        if (whole != parts || wholeCount != partCount) std::abort();
    }
    return 0;
}
