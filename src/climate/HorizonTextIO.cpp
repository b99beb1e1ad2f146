#include "climate/HorizonTextIO.h"

#include "platform/Encoding.h"
#include "platform/Errors.h"

namespace kd7::horizonio {

// Provisional form until the project file's coded strings are in: one
// 16-bit code per character (Windows-1252 code), ended by the code 0.
void WriteText(BinaryWriter& file, std::string_view text) {
    for (unsigned char c : Utf8ToCp1252(text)) file.u16(c);
    file.u16(0);
}

std::string ReadText(BinaryReader& file) {
    std::string bytes;
    for (;;) {
        std::uint16_t code = file.u16();
        if (code == 0) break;
        bytes.push_back(static_cast<char>(code & 0xFF));
    }
    return Cp1252ToUtf8(bytes);
}

}  // namespace kd7::horizonio
