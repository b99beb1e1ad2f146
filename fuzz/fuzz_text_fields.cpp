// The coded-string and tagged-section readers must take any bytes; a text
// they return must write and read back the same.
#include "base/TextFields.h"
#include "platform/Errors.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        kd7::BinaryReader in(data, size);
        while (!in.atEnd()) {
            std::string t = kd7::ReadCodedString(in);
            if (in.remaining() < 2) break;
            // Control characters other than the six letters' codes are not storable.
            bool storable = true;
            for (unsigned char c : t)
                if (c < 32) storable = false;
            if (!storable) continue;
            kd7::BinaryWriter w;
            kd7::WriteCodedString(w, t);
            kd7::BinaryReader r(w.data());
            if (kd7::ReadCodedString(r) != t) std::abort();
        }
    }
    try {
        kd7::BinaryReader in(data, size);
        while (in.remaining() >= 4) kd7::ReadCodedStringLong(in);
    } catch (const kd7::FormatError&) {
    }
    {
        kd7::BinaryReader in(data, size);
        while (!in.atEnd()) {
            std::string t = kd7::ReadTagString(in);
            kd7::BinaryWriter w;
            kd7::WriteTagString(w, t);
            kd7::BinaryReader r(w.data());
            if (kd7::ReadTagString(r) != t) std::abort();
        }
    }
    {
        kd7::BinaryReader in(data, size);
        while (!in.atEnd()) kd7::SkipTagString(in);
    }
    return 0;
}
