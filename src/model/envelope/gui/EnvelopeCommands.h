#pragma once
// The building and construction menu commands: the construction overview, facades and parts, the U-value calculators, the window list, leakage, the typical building and the interior mass.
#include "ui/commands/CommandTable.h"

#include <vector>

namespace kd7 {

class CommandHost;

void RegisterEnvelopeCommands(CommandTable& table, CommandHost& host);
// The rows of the room's command table, for the menu check and the crawl.
std::vector<CommandListing> EnvelopeCommandRows();

}  // namespace kd7
