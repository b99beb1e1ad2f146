#pragma once
// A stand-in for the project files' coded strings in record tests: one
// 16-bit code per byte of the text, ended by 0. The records under test only
// need a text form that round-trips and has a terminator.
#include "files/CodedStringCodec.h"

namespace kd7::test {

class TestCodedStrings final : public CodedStringCodec {
public:
    void write(BinaryWriter& out, std::string_view text) override {
        for (unsigned char c : text) out.i16(static_cast<std::int16_t>(c));
        out.i16(0);
    }
    std::string read(BinaryReader& in) override {
        std::string text;
        while (in.remaining() >= 2) {
            const std::int16_t code = in.i16();
            if (code <= 0) break;
            text.push_back(static_cast<char>(code));
        }
        return text;
    }
};

}  // namespace kd7::test
