#pragma once
// A report-diagram file (".KD7ReportDiagram"): one chart definition and its
// legend styles, chart fields first, in the chart-file format of
// FileReader.h with the separator "¤".
#include "base/Texts.h"

#include <filesystem>
#include <string_view>

namespace kd7 {

class FileReader;
class Graph;
class Legends;
class UserDialogs;

inline constexpr std::string_view kChartSeparator = "¤";

// Writes both atomically (a temporary file, then renamed); throws FileError.
void SaveChartFile(const std::filesystem::path& file, const Graph& graph, const Legends& legends,
                   char decimalSign = '.');
// Loads the file into `reader`, then the chart and its legend styles. A
// missing, unreadable or overlong file, a count out of bounds, a number that
// does not fit or a cut line is reported and neither object changes.
bool LoadChartFile(const std::filesystem::path& file, Graph& graph, Legends& legends, FileReader& reader,
                   UserDialogs& ui, const Texts& texts = {});

}  // namespace kd7
