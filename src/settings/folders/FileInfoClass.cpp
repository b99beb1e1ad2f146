/*
 * Fills the record by version alone, reading no file; from version 201603 on, the fields keep what
 * they held.
 */
#include "settings/folders/FileInfoClass.h"

namespace kd7 {

void FileInfoClass::load(int32_t version, int16_t programValue1, int16_t programValue2,
                         const std::string& programText) {
    if (version >= 201603) return;
    Number1 = programValue1;
    Number2 = programValue2;
    Number3 = 10;
    Number4 = 2017;
    Text1 = "2017";
    Number5 = 201705;
    Text4 = programText;
}

}  // namespace kd7
