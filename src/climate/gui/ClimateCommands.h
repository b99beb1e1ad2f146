#pragma once
// The climate and site menu commands: the site windows, the horizon, climate data, solar load and own climate.
namespace kd7 {

class CommandHost;
class CommandTable;

void RegisterClimateCommands(CommandTable& table, CommandHost& host);

}  // namespace kd7
