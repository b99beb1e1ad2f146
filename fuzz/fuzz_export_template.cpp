// The export template reader must take any bytes without crashing or reading
// out of bounds, and a template it read must export without either.
#include "output/spreadsheet/ExcelResults.h"
#include "platform/Encoding.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    kd7::ExcelResults_Class x;
    x.LoadTemplateText(kd7::IsValidUtf8(bytes) ? bytes : kd7::Cp1252ToUtf8(bytes));
    (void)x.TemplateText();
    (void)x.CountRows();
    kd7::ExportSources none;
    (void)x.Export(none, 1, 1);
    return 0;
}
