#pragma once
// The ventilation menu commands: the climate-control system, return air, the HVAC calculators and the air-flow views.
#include "ui/commands/CommandTable.h"

#include <vector>

namespace kd7 {

class CommandHost;

void RegisterVentilationCommands(CommandTable& table, CommandHost& host);
// The rows of the room's command table, for the menu check and the crawl.
std::vector<CommandListing> VentilationCommandRows();

}  // namespace kd7
