#pragma once
// The heat-supply menu commands: the heat supply and production system, the system parts, design power and outdoor temperature, the energy curves and combined energy.
namespace kd7 {

class CommandHost;
class CommandTable;

void RegisterSupplyCommands(CommandTable& table, CommandHost& host);

}  // namespace kd7
