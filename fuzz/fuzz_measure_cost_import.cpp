// The measure-cost text file must take any bytes without harm: an import
// leaves at most 255 measures, each line's measure in its place; a refused
// file changes nothing.
#include "model/analysis/MeasureCostImport.h"

#include <cstdlib>
#include <memory>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto a = std::make_unique<kd7::TotalAnalysClass>();
    a->SetAntalÅtgärder(12);
    const kd7::TotalAnalysClass before(*a);
    const kd7::MeasureCostImport r =
        kd7::ImportMeasureCosts(*a, std::string_view(reinterpret_cast<const char*>(data), size));
    if (!r.imported) {
        if (!(*a == before)) std::abort();
        return 0;
    }
    if (a->AntalÅtgärder < 0 || a->AntalÅtgärder > kd7::kMaxImportLines) std::abort();
    for (int i = 1; i <= a->AntalÅtgärder; ++i)
        if (!a->ÅtgärdIfAny(i)) std::abort();
    if (a->ÅtgärdIfAny(a->AntalÅtgärder + 1)) std::abort();
    return 0;
}
