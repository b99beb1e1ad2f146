// The energy-supply set's file section must take any bytes: a clean error
// that changes neither the set nor the main set, or a set that writes a
// section which reads back to the same bytes.
#include "model/supply/EnergySupplySection.h"
#include "platform/BinaryIO.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"

#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    // The first byte picks the stamp the caller reads with.
    static constexpr std::int32_t stamps[] = {201705, 201703, 201602, 201200, 201010, 5};
    std::int32_t stamp = stamps[data[0] % 6];
    static kd7::ScriptedUserDialogs& ui = *new kd7::ScriptedUserDialogs;
    ui.clear();
    auto set = std::make_unique<kd7::Primärenergi>();
    auto main = std::make_unique<kd7::Primärenergi>();
    const auto before = std::make_unique<kd7::Primärenergi>(*set);
    kd7::BinaryReader in(data + 1, size - 1);
    try {
        kd7::ReadEnergySupplySection(*set, in, 201705.0f, stamp, ui, nullptr, main.get());
    } catch (const kd7::KD7Error&) {
        if (!(*set == *before) || main->Solceller_Export != 0) std::abort();
        return 0;
    }
    kd7::BinaryWriter w;
    kd7::WriteEnergySupplySection(*set, w, 201705.0f, kd7::kEnergySupplySectionStamp, ui);
    auto again = std::make_unique<kd7::Primärenergi>();
    kd7::BinaryReader back(w.data());
    std::int32_t st = kd7::kEnergySupplySectionStamp;
    kd7::ReadEnergySupplySection(*again, back, 201705.0f, st, ui);
    if (back.position() != w.size()) std::abort();
    kd7::BinaryWriter w2;
    kd7::WriteEnergySupplySection(*again, w2, 201705.0f, kd7::kEnergySupplySectionStamp, ui);
    if (w2.data() != w.data()) std::abort();
    return 0;
}
