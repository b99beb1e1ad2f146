// The stored file records must reject any bytes cleanly, and a record they
// accept must store and read back the same.
#include "platform/Encoding.h"
#include "platform/Errors.h"
#include "settings/FileId.h"
#include "settings/FileLink_Class.h"

#include <chrono>
#include <cstdlib>

namespace {
struct Codes : kd7::CodedStringIO {
    void write(kd7::BinaryWriter& out, const std::string& text) const override {
        for (char32_t c : kd7::Utf8ToUtf32(text)) out.i16(static_cast<std::int16_t>(c));
        out.i16(0);
    }
    std::string read(kd7::BinaryReader& in) const override {
        std::u32string t;
        while (!in.atEnd()) {
            std::int16_t c = in.i16();
            if (c <= 0) break;
            t += static_cast<char32_t>(c);
        }
        return kd7::Utf32ToUtf8(t);
    }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Codes codes;
    try {
        kd7::BinaryReader in(data, size);
        kd7::FileLink_Class rec;
        std::int16_t version = rec.LoadFile(in, codes);
        if (version != -1) {
            kd7::BinaryWriter out;
            rec.StoreFile(out, version, codes);
            kd7::BinaryReader again(out.data());
            kd7::FileLink_Class back;
            if (back.LoadFile(again, codes) != version || !(back == rec)) std::abort();
        }
    } catch (const kd7::FormatError&) {
    }
    try {
        kd7::BinaryReader in(data, size);
        kd7::FileId id;
        id.load(in, codes);
    } catch (const kd7::FormatError&) {
    }
    return 0;
}
