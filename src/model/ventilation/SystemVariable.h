#pragma once
// A small record of three whole-number settings read from a project file.
#include "platform/BinaryIO.h"

#include <cstdint>

namespace kd7 {

class SystemVariable {
public:
    std::int16_t Flag1 = 1;
    std::int16_t Flag2 = 1;
    std::int16_t Flag3 = 1;

    void CopyOf(const SystemVariable& other);
    // The three flags as 2-byte integers at the reader's position; data that
    // ends early throws FormatError and leaves the record as it was.
    void load(BinaryReader& in);
};

}  // namespace kd7
