#pragma once
// The regulation menu commands: primary-energy factors, the specific-energy windows, the compliance report and the requirement options.
#include "ui/commands/CommandTable.h"

#include <vector>

namespace kd7 {

class CommandHost;

void RegisterRegulationCommands(CommandTable& table, CommandHost& host);
// The rows of the room's command table, for the menu check and the crawl.
std::vector<CommandListing> RegulationCommandRows();

}  // namespace kd7
