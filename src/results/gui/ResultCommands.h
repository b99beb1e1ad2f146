#pragma once
// The result views' menu commands: the result window's views, the heat balances, energy distribution, power duration, heat production, month table, plant status, extreme values and the result names.
#include "ui/commands/CommandTable.h"

#include <vector>

namespace kd7 {

class CommandHost;

void RegisterResultCommands(CommandTable& table, CommandHost& host);
// The rows of the room's command table, for the menu check and the crawl.
std::vector<CommandListing> ResultCommandRows();

}  // namespace kd7
