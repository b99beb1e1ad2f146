#pragma once
// The result views' menu commands: the result window's views, the heat balances, energy distribution, power duration, heat production, month table, plant status, extreme values and the result names.
namespace kd7 {

class CommandHost;
class CommandTable;

void RegisterResultCommands(CommandTable& table, CommandHost& host);

}  // namespace kd7
