#pragma once
// The link between a regulation rule set and its site and climate choices,
// as the rule sets store it in their link file: a marker, a version, four
// texts (coded strings of the project files) and sixteen numbers.
#include "platform/BinaryIO.h"

#include <cstdint>
#include <string>

namespace kd7 {

class FileLink_Class {
public:
    static constexpr int16_t kMarker = 9898;

    std::string Text1, Text2, Text3;
    int32_t Number1 = 0;  // the rule set's entry index
    int16_t Number2 = 0;
    int16_t Number3 = 0;  // the site
    int16_t Number4 = 0;
    std::string Text4;
    int16_t Number5 = 0, Number6 = 0;
    int32_t Number7 = 0;
    int16_t Number8 = 0;
    int16_t Number9 = 0;  // the climate zone
    int16_t Number10 = 0;
    int32_t Number11 = 0, Number12 = 0, Number13 = 0, Number14 = 0, Number15 = 0, Number16 = 0;

    void StoreFile(BinaryWriter& out, int16_t version) const;
    // The stored version, or -1 when the marker is not there (then only the
    // marker has been read). A record cut short throws FormatError.
    int16_t LoadFile(BinaryReader& in);

    bool operator==(const FileLink_Class&) const = default;
};

}  // namespace kd7
