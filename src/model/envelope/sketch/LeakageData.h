#pragma once
// An air-leakage description of the drawn building: a named pair of leakage
// values that construction records refer to by number.
#include "platform/BinaryIO.h"

#include <cstdint>
#include <string>

namespace kd7 {

class KD7ArchFile;
class UserDialogs;

class LeakageData {
public:
    float Data1 = 0.1f;
    float Data2 = 0.2f;
    std::string Name = "Normal svensk konstruktion (0.2 oms/hr)";
    std::int16_t Nr = 0;

    static std::int16_t Add(KD7ArchFile& arch);
    static void Del(KD7ArchFile& arch, int i);
    bool FormIsSameAsMe(const std::string& name, float data1, float data2) const {
        return name == Name && data1 == Data1 && data2 == Data2;
    }
    void FileWork(BinaryWriter& w) const;
    void FileWork(BinaryReader& r, UserDialogs& ui);
};

}  // namespace kd7
