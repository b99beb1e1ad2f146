#pragma once
// A small record of a stored file's origin: four whole numbers, a text, a
// number and three texts. It stores nothing itself; older files get defaults.
#include <cstdint>
#include <string>

namespace kd7 {

class FileInfoClass {
public:
    int16_t Number1 = 0, Number2 = 0, Number3 = 0, Number4 = 0;
    std::string Text1;
    int32_t Number5 = 0;  // 32 bits: its default 201705 does not fit 16
    std::string Text2, Text3, Text4;

    void Save() const {}
    // Files older than 201603 get the defaults: the first two numbers and
    // the last text from the program's values given here.
    void load(int32_t version, int16_t programValue1, int16_t programValue2, const std::string& programText);
};

}  // namespace kd7
