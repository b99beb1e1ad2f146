// A heat-supply unit's section of the project file and its unit text file
// must take any bytes: a clean error that leaves the unit as it was, or a
// unit that writes a section of the current stamp which reads back to the
// same bytes.
#include "base/ValueIO.h"
#include "model/supply/UnitFiles.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"

#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    // The first byte picks the file's stamp.
    static constexpr std::int32_t stamps[] = {201705, 201619, 201605, 201206, 201201, 200700};
    const std::int32_t stamp = stamps[data[0] % 6];
    static kd7::ScriptedUserDialogs& ui = *new kd7::ScriptedUserDialogs;
    ui.clear();
    auto unit = std::make_unique<kd7::PrimärEnergiUnits>();
    const auto before = std::make_unique<kd7::PrimärEnergiUnits>(*unit);
    kd7::BinaryReader in(data + 1, size - 1);
    kd7::ValueFile file(in);
    try {
        kd7::FileIt(*unit, file, "Read", static_cast<float>(stamp), stamp, ui);
    } catch (const kd7::KD7Error&) {
        if (!(*unit == *before)) std::abort();
        return 0;
    }
    kd7::BinaryWriter w;
    kd7::ValueFile out(w);
    kd7::FileIt(*unit, out, "Save", 201705.0f, 201705, ui);
    auto again = std::make_unique<kd7::PrimärEnergiUnits>();
    kd7::BinaryReader back(w.data());
    kd7::ValueFile backFile(back);
    kd7::FileIt(*again, backFile, "Read", 201705.0f, 201705, ui);
    if (back.position() != w.size()) std::abort();
    kd7::BinaryWriter w2;
    kd7::ValueFile out2(w2);
    kd7::FileIt(*again, out2, "Save", 201705.0f, 201705, ui);
    if (w2.data() != w.data()) std::abort();
    kd7::BinaryWriter binary;
    kd7::Save(*again, binary);
    return 0;
}
