#pragma once
// The economy and analysis menu commands: prices, economy, comparison of alternatives, the measures analyses, the combined run and the series and studies.
namespace kd7 {

class CommandHost;
class CommandTable;

void RegisterAnalysisCommands(CommandTable& table, CommandHost& host);

}  // namespace kd7
