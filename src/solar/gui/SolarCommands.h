#pragma once
// The solar cells' menu command and their detail window.
namespace kd7 {

class CommandHost;
class CommandTable;

void RegisterSolarCommands(CommandTable& table, CommandHost& host);

}  // namespace kd7
