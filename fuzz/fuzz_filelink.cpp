// The stored file records must reject any bytes cleanly, and a record they
// accept must store and read back the same once stored.
#include "platform/Errors.h"
#include "settings/folders/FileId.h"
#include "settings/folders/FileLink_Class.h"

#include <chrono>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        kd7::BinaryReader in(data, size);
        kd7::FileLink_Class rec;
        std::int16_t version = rec.LoadFile(in);
        if (version != -1) {
            // Texts the coding cannot hold change on the first store; after
            // that a record must come back the same.
            kd7::BinaryWriter out;
            rec.StoreFile(out, version);
            kd7::BinaryReader again(out.data());
            kd7::FileLink_Class once;
            if (once.LoadFile(again) != version) std::abort();
            kd7::BinaryWriter out2;
            once.StoreFile(out2, version);
            kd7::BinaryReader third(out2.data());
            kd7::FileLink_Class twice;
            if (twice.LoadFile(third) != version || !(twice == once)) std::abort();
        }
    } catch (const kd7::FormatError&) {
    }
    try {
        kd7::BinaryReader in(data, size);
        kd7::FileId id;
        id.load(in);
    } catch (const kd7::FormatError&) {
    }
    return 0;
}
