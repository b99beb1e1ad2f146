/*
 * Writes a chart and its legend styles to one file and reads them back in the same order, as a
 * pair that changes together or not at all.
 */
#include "results/charts/ChartFile.h"

#include "base/FieldFile.h"
#include "platform/UserDialogs.h"
#include "results/charts/ChartDefinition.h"
#include "results/charts/FileReader.h"
#include "results/charts/LegendStyles.h"

namespace kd7 {

void SaveChartFile(const std::filesystem::path& file, const Graph& graph, const Legends& legends, char decimalSign) {
    FieldFile out;
    graph.Save(out, kChartSeparator, decimalSign);
    legends.Save(out, kChartSeparator, decimalSign);
    out.save(file);
}

bool LoadChartFile(const std::filesystem::path& file, Graph& graph, Legends& legends, FileReader& reader,
                   UserDialogs& ui, const Texts& texts) {
    if (!reader.load(file, ui, texts)) return false;
    // Both are read into copies, so a problem in the legends also discards a chart that was read
    // well. The reader itself already holds the new file's lines by then.
    Graph g = graph;
    Legends l = legends;
    std::optional<ChartFileProblem> problem = g.load(kChartSeparator, reader);
    if (!problem) problem = l.load(kChartSeparator, reader);
    if (problem) {
        ui.message(ChartFileProblemText(*problem, file.string(), texts), {}, MessageIcon::None);
        return false;
    }
    graph = std::move(g);
    legends = std::move(l);
    return true;
}

}  // namespace kd7
