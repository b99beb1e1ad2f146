#include "output/RunText.h"

#include "output/RegulationCheckText.h"
#include "simulation/project/KD7module.h"

#include <filesystem>

namespace kd7 {

std::string ProjectNameOfFile(const std::string& file) {
    const std::string name = std::filesystem::path(file).filename().string();
    // "folder/" has no file name: the text as given rather than nothing.
    return name.empty() ? file : name;
}

std::string RunWholeText(const CalculationSummary& summary, const KD7module& p, const Texts& tx) {
    std::string t = SummaryText(summary, tx);
    if (summary.current) t += RegulationCheckWholeText(tx, p);
    return t;
}

}  // namespace kd7
