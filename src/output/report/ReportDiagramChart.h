#pragma once
// The chart of a report diagram: the report-diagram file (".KD7ReportDiagram")
// its definition names, read with the designer's own reader, filled with the
// report's held values (`SetDataToGraph`), and drawn where no chart toolkit
// is at hand (kd7calc) as a picture without texts.
#include "base/Texts.h"
#include "output/report/ReportDocument.h"
#include "platform/BinaryIO.h"
#include "platform/UserDialogs.h"
#include "results/charts/ChartData.h"
#include "results/charts/ChartDefinition.h"
#include "results/charts/LegendStyles.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kd7 {

// A chart definition and its legend styles, as one report-diagram file holds them.
struct DiagramChart {
    Graph graph;
    Legends legends;
};

// The diagram's file: `NameGraph` in the first of `folders` that holds it.
// None when the diagram names no file.
std::optional<std::filesystem::path> DiagramFileOf(const ReportDiagram& g,
                                                   const std::vector<std::filesystem::path>& folders);

// Reads a report-diagram file. None when it cannot be used: `message` then
// says why in the reader's words (a missing file, a cut line, a count out of
// bounds, a file far larger than any diagram).
// `message` is in the language of `texts`.
std::optional<DiagramChart> LoadDiagramChart(const std::filesystem::path& file, std::string& message,
                                             const Texts& texts = {});

// The report's values handed to the chart: every template variable (at most
// 99) with its description and its value text for each file number (0 the
// reference project, 1 the economy reference, 2.. the simulation files), each
// file's seven identity texts in rows -1 .. -7, the chart's file list and its
// file-parameter list.
void SetDataToGraph(Graph& graph, const ReportDefinition& d, const ReportReading& r);

// A chart plan drawn without a chart toolkit: white ground, grid and axis
// lines at the plan's scale, the series in their colours (bars side by side
// or stacked, lines, steps, areas, pie slices, XY lines) and the legend's
// colour boxes on its side and backdrop. No texts are drawn: what the
// picture leaves out is added to `notDrawn`.
Bytes ChartPlanPng(const ChartPlan& plan, int width, int height, std::vector<std::string>* notDrawn = nullptr,
                   const Texts& texts = {});

// Messages kept instead of shown, for readers that tell through the user's
// dialogs while a run collects what it has to say; questions take their
// default, nothing is chosen.
class CollectedDialogs final : public UserDialogs {
public:
    std::vector<std::string> said;
    std::optional<int> choose(std::string_view, std::string_view, const std::vector<std::string>&, int) override {
        return std::nullopt;
    }
    std::optional<std::string> inputText(std::string_view, std::string_view, std::string_view) override {
        return std::nullopt;
    }
    std::unique_ptr<Progress> progress(std::string_view) override { return nullptr; }
    std::optional<std::filesystem::path> chooseFile(const FileChoice&) override { return std::nullopt; }

protected:
    void showMessage(std::string_view text, std::string_view, MessageIcon) override { said.emplace_back(text); }
    int askUser(std::string_view, std::string_view, Buttons, int defaultAnswer, MessageIcon) override {
        return defaultAnswer;
    }
};

}  // namespace kd7
