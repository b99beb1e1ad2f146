// The construction file reader must take any bytes without harm, and what
// it read writes a file that reads back to the same file.
#include "model/envelope/records/ConstructionFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const kd7::Bytes bytes(data, data + size);
    const kd7::ConstructionFileData d = kd7::ReadConstructionFile(bytes);
    if (d.entries.size() > 12) std::abort();
    const kd7::Bytes once = kd7::WriteConstructionFile(d);
    const kd7::ConstructionFileData again = kd7::ReadConstructionFile(once);
    if (again.truncated || again.count != 12 || again.entries.size() != 12) std::abort();
    if (kd7::WriteConstructionFile(again) != once) std::abort();
    return 0;
}
