// The report definition reader must take any file: it either refuses it with
// a message or gives a definition; a definition it gives is written again
// (or refused for a text that holds the separator) and what is written reads
// back to the same bytes. The equations of a definition read are evaluated,
// which covers the expression parser and the name replacement.
#include "output/report/ReportCatalogue.h"
#include "output/report/ReportDefinition.h"
#include "output/report/ReportEquations.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const kd7::ReportDefinitionRead r = kd7::ReadReportDefinition(std::string(reinterpret_cast<const char*>(data), size));
    if (!r.definition) {
        if (r.message.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    const kd7::ReportDefinition& d = *r.definition;
    if (const auto bytes = kd7::ReportDefinitionBytes(d)) {
        const kd7::ReportDefinitionRead again = kd7::ReadReportDefinition(*bytes);
        if (!again.definition) std::abort();
        const auto twice = kd7::ReportDefinitionBytes(*again.definition);
        if (!twice || *twice != *bytes) std::abort();
    }
    static const kd7::DataContainer catalogue;  // constant after construction
    kd7::ReportEvaluator ev(d, catalogue, kd7::ReportSources{});
    int n = 0;
    for (const kd7::UserEquation& e : d.equations) {
        if (++n > 20) break;
        (void)ev.ValueOfDataString(e.definition);
    }
    for (std::size_t i = 0; i < d.variables.size() && i < 20; ++i) (void)ev.VariableText(i);
    return 0;
}
