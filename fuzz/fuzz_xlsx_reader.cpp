// A spreadsheet workbook must take any bytes without a crash; what it reads
// must answer every cell it holds, and an address must read back the cell.
#include "platform/Errors.h"
#include "platform/XlsxReader.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const kd7::XlsxReader r = kd7::XlsxReader::FromBytes(kd7::Bytes(data, data + size));
        if (r.SheetNames().empty()) std::abort();  // a workbook without sheets is refused
        for (const std::string& name : r.SheetNames()) {
            for (int row = 1; row <= 3; ++row)
                for (int column = 1; column <= 3; ++column) {
                    const std::string address = std::string(1, char('A' + column - 1)) + std::to_string(row);
                    if (r.Cell(name, address) != r.Cell(name, row, column)) std::abort();
                }
        }
    } catch (const kd7::FileError&) {
    }
    return 0;
}
