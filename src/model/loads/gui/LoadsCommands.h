#pragma once
// The internal loads' menu commands: the internal-heat editors, hot water, month limits, extra electricity and the building administration.
namespace kd7 {

class CommandHost;
class CommandTable;

void RegisterLoadsCommands(CommandTable& table, CommandHost& host);

}  // namespace kd7
