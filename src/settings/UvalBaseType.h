#pragma once
// The base data of the slab-on-ground U-value calculation that the settings
// keep: the values, their defaults and their 38-byte binary record.
#include "platform/BinaryIO.h"

#include <cstdint>

namespace kd7 {

class UvalBaseType {
public:
    UvalBaseType() { Initialize(); }

    std::int16_t Mode = 0;
    std::int16_t Minne = 0;
    float golvyta = 0;
    float golvomkrets = 0;
    std::int16_t Rfinval = 0;
    float ri = 0;
    float ry = 0;
    std::int16_t lamda = 0;
    float lamdaval = 0;
    std::int16_t Rfval = 0;
    float rf = 0;
    float u = 0;

    void Initialize();
    void Save(BinaryWriter& out) const;
    // Throws FormatError at the end of the data; values read before stay.
    void load(BinaryReader& in);
};

}  // namespace kd7
