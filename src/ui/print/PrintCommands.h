#pragma once
// The print commands: File > Print through the print dialog and its preview, the standard printout, the older dialog and the result tables.
#include "ui/commands/CommandTable.h"

#include <vector>

namespace kd7 {

class CommandHost;

void RegisterPrintCommands(CommandTable& table, CommandHost& host);
// The rows of the room's command table, for the menu check and the crawl.
std::vector<CommandListing> PrintCommandRows();

}  // namespace kd7
