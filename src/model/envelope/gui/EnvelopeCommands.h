#pragma once
// The building and construction menu commands: the construction overview, facades and parts, the U-value calculators, the window list, leakage, the typical building and the interior mass.
namespace kd7 {

class CommandHost;
class CommandTable;

void RegisterEnvelopeCommands(CommandTable& table, CommandHost& host);

}  // namespace kd7
