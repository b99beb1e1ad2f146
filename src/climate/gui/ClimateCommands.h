#pragma once
// The climate and site menu commands: the site windows, the horizon, climate data, solar load and own climate.
#include "ui/commands/CommandTable.h"

#include <vector>

namespace kd7 {

class CommandHost;

void RegisterClimateCommands(CommandTable& table, CommandHost& host);
// The rows of the room's command table, for the menu check and the crawl.
std::vector<CommandListing> ClimateCommandRows();

}  // namespace kd7
