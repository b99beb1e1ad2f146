#pragma once
// The export and report menu commands: the spreadsheet export, the curve exports, the short summary, the input export, the variable table and the notes.
#include "ui/commands/CommandTable.h"

#include <vector>

namespace kd7 {

class CommandHost;

void RegisterOutputCommands(CommandTable& table, CommandHost& host);
// The rows of the room's command table, for the menu check and the crawl.
std::vector<CommandListing> OutputCommandRows();

}  // namespace kd7
