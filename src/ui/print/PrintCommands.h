#pragma once
// The print commands: File > Print through the print dialog and its preview, the standard printout, the older dialog and the result tables.
namespace kd7 {

class CommandHost;
class CommandTable;

void RegisterPrintCommands(CommandTable& table, CommandHost& host);

}  // namespace kd7
