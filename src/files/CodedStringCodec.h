#pragma once
// How a binary record packs its texts: the coded strings of the project
// files. The records of this program (schedules, the typed value stream)
// take it as an object so that they need no program-wide state.
#include "platform/BinaryIO.h"

#include <string>
#include <string_view>

namespace kd7 {

class CodedStringCodec {
public:
    virtual ~CodedStringCodec() = default;
    // Writes the text and its terminator at the writer's end.
    virtual void write(BinaryWriter& out, std::string_view text) = 0;
    // Reads one text up to its terminator (or the end of the data).
    virtual std::string read(BinaryReader& in) = 0;
};

}  // namespace kd7
