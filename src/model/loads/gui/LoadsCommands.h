#pragma once
// The internal loads' menu commands: the internal-heat editors, hot water, month limits, extra electricity and the building administration.
#include "ui/commands/CommandTable.h"

#include <vector>

namespace kd7 {

class CommandHost;

void RegisterLoadsCommands(CommandTable& table, CommandHost& host);
// The rows of the room's command table, for the menu check and the crawl.
std::vector<CommandListing> LoadsCommandRows();

}  // namespace kd7
