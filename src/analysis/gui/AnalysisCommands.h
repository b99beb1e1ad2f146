#pragma once
// The economy and analysis menu commands: prices, economy, comparison of alternatives, the measures analyses, the combined run and the series and studies.
#include "ui/commands/CommandTable.h"

#include <vector>

namespace kd7 {

class CommandHost;

void RegisterAnalysisCommands(CommandTable& table, CommandHost& host);
// The rows of the room's command table, for the menu check and the crawl.
std::vector<CommandListing> AnalysisCommandRows();

}  // namespace kd7
