#pragma once
// The ventilation menu commands: the climate-control system, return air, the HVAC calculators and the air-flow views.
namespace kd7 {

class CommandHost;
class CommandTable;

void RegisterVentilationCommands(CommandTable& table, CommandHost& host);

}  // namespace kd7
