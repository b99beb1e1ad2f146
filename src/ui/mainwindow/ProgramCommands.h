#pragma once
// The program's own windows' commands: the project identification, the export settings, options, recent files, restore, update check, about, registry clean-up, the Excel import, the debug window and the developer launcher.
namespace kd7 {

class CommandHost;
class CommandTable;

void RegisterProgramCommands(CommandTable& table, CommandHost& host);

}  // namespace kd7
