#pragma once
// How a text is stored in the program's binary files (the coded strings of
// the project files). The records here only need writing and reading one
// text at the current position; the project-file layer provides the coding.
#include "platform/BinaryIO.h"

#include <string>

namespace kd7 {

class CodedStringIO {
public:
    virtual ~CodedStringIO() = default;
    virtual void write(BinaryWriter& out, const std::string& text) const = 0;
    virtual std::string read(BinaryReader& in) const = 0;
};

}  // namespace kd7
