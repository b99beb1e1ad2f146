#pragma once
// The regulation menu commands: primary-energy factors, the specific-energy windows, the compliance report and the requirement options.
namespace kd7 {

class CommandHost;
class CommandTable;

void RegisterRegulationCommands(CommandTable& table, CommandHost& host);

}  // namespace kd7
