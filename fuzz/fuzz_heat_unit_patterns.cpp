// The heating units' day patterns, as the project file's late section and
// as the footer of the set's own files, must take any bytes: whatever is
// read gives a set whose units name only patterns it holds, and which
// writes a section that reads back to the same bytes.
#include "model/supply/HeatUnitPatternSection.h"
#include "platform/BinaryIO.h"
#include "platform/UserDialogs.h"
#include "settings/schedules/Shema.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace {

kd7::Bytes Body(const kd7::Primärenergi& set) {
    kd7::BinaryWriter w;
    kd7::WriteHeatUnitPatterns(w, set);
    return w.data();
}

// A set of three units, as the project reader hands it on.
std::unique_ptr<kd7::Primärenergi> ThreeUnits() {
    auto set = std::make_unique<kd7::Primärenergi>();
    set->UnitNr = set->NrOfUnits = 3;
    for (int u = 1; u <= 3; ++u) set->Unit(u, std::make_shared<kd7::PrimärEnergiUnits>());
    return set;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static kd7::ScriptedUserDialogs& ui = *new kd7::ScriptedUserDialogs;
    ui.clear();
    const kd7::Bytes bytes(data, data + size);
    auto set = ThreeUnits();
    // The first byte picks the form: even the section's body, odd a file
    // whose footer holds it.
    if (size > 0 && (data[0] & 1) != 0)
        kd7::ReadHeatUnitPatternFooter(kd7::Bytes(data + 1, data + size), *set, ui, {});
    else
        kd7::ReadHeatUnitPatterns(std::string(bytes.begin(), bytes.end()), *set, ui, {});
    for (int u = 1; u <= 3; ++u) {
        const int k = set->Unit(u)->DayTimeControlPatternNr;
        if (k < 0 || k > set->DayTimeControlPattern_NrOf) std::abort();
        if (k > 0 && !set->DayTimeControlPattern(k)) std::abort();
    }
    const kd7::Bytes once = Body(*set);
    auto again = ThreeUnits();
    const auto notes = kd7::ReadHeatUnitPatterns(std::string(once.begin(), once.end()), *again, ui, {});
    if (!notes.empty()) std::abort();
    if (Body(*again) != once) std::abort();
    return 0;
}
