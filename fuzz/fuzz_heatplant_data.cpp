// The heat-plant data reader must take any text without harm: a damaged file
// changes nothing, and data it accepted are written in the file's grammar
// and read back to the same text.
// Seeds: the shipped files (data/HeatPlants/*.KD7HPData, made by the
// program's own generator) are copied into the corpus folder of the build.
#include "model/supply/PrimEnergyData.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    kd7::HeatPlantReadOptions options;
    options.decimalSign = (data[0] & 1) ? "," : ".";
    options.unattended = (data[0] & 2) != 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    kd7::ScriptedUserDialogs ui;
    kd7::PrimEnergyData d;
    const kd7::PrimEnergyData before = d;
    const auto result = d.ReadData(text, ui, options);
    if (!result.ok) {
        if (!(d == before)) std::abort();
        return 0;
    }
    const std::string first = d.WriteData();
    kd7::PrimEnergyData again;
    if (!again.ReadData(first, ui, {}).ok) std::abort();
    if (again.WriteData() != first) std::abort();
    return 0;
}
