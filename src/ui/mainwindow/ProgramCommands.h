#pragma once
// The program's own windows' commands: the project identification, the export settings, options, recent files, restore, update check, about, registry clean-up, the Excel import, the debug window and the developer launcher.
#include "ui/commands/CommandTable.h"

#include <vector>

namespace kd7 {

class CommandHost;

void RegisterProgramCommands(CommandTable& table, CommandHost& host);
// The rows of the room's command table, for the menu check and the crawl.
std::vector<CommandListing> ProgramCommandRows();

}  // namespace kd7
