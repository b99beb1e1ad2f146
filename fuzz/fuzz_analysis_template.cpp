// A template file ("Totalmall", .tot) must take any bytes without harm: the
// analysis's content and the measures' zone choices behind it. A template
// that does not read leaves the analysis as it was; one that reads saves to
// bytes that read back to the same analysis.
#include "model/analysis/TotalAnalysClass.h"
#include "platform/Errors.h"

#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto analysis = std::make_unique<kd7::TotalAnalysClass>();
    try {
        analysis->LoadTemplate({data, size});
    } catch (const kd7::KD7Error&) {
        if (!(*analysis == kd7::TotalAnalysClass())) std::abort();
        return 0;
    }
    const kd7::Bytes first = analysis->TemplateBytes();
    auto read = std::make_unique<kd7::TotalAnalysClass>();
    read->LoadTemplate(first);
    if (read->TemplateBytes() != first) std::abort();
    for (int i = 1; i <= analysis->AntalÅtgärder; ++i)
        for (int r = 0; r < kd7::TotalAnalysÅtgärdClass::kZoneRows; ++r)
            for (int c = 1; c <= kd7::TotalAnalysÅtgärdClass::kZoneColumns; ++c)
                if (read->Åtgärd(i).ZonVal(r, c) != analysis->Åtgärd(i).ZonVal(r, c)) std::abort();
    return 0;
}
