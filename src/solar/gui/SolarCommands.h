#pragma once
// The solar cells' menu command and their detail window.
#include "ui/commands/CommandTable.h"

#include <vector>

namespace kd7 {

class CommandHost;

void RegisterSolarCommands(CommandTable& table, CommandHost& host);
// The rows of the room's command table, for the menu check and the crawl.
std::vector<CommandListing> SolarCommandRows();

}  // namespace kd7
