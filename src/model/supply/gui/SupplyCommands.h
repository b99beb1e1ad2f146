#pragma once
// The heat-supply menu commands: the heat supply and production system, the system parts, design power and outdoor temperature, the energy curves and combined energy.
#include "ui/commands/CommandTable.h"

#include <vector>

namespace kd7 {

class CommandHost;

void RegisterSupplyCommands(CommandTable& table, CommandHost& host);
// The rows of the room's command table, for the menu check and the crawl.
std::vector<CommandListing> SupplyCommandRows();

}  // namespace kd7
