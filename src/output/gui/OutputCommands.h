#pragma once
// The export and report menu commands: the spreadsheet export, the curve exports, the short summary, the input export, the variable table and the notes.
namespace kd7 {

class CommandHost;
class CommandTable;

void RegisterOutputCommands(CommandTable& table, CommandHost& host);

}  // namespace kd7
