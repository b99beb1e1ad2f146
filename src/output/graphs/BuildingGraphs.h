#pragma once
// The curves of the result diagrams, drawn after their frames, for the
// job's user-day type and the context's day part: the building's power
// balance (type 1), the indoor temperature (type -2, and with natural
// draught type -3), the building temperatures (type -1), the climate and
// supply-air temperatures (type 0) and the air handling (type 4). Each
// fills the curve registry where its diagram has one. A fault ends the
// drawing with the procedure's message; what was drawn stays.
#include "output/graphs/DiagramFrames.h"

#include <string>

namespace kd7 {

class UserDialogs;

void DrawBuilding(Diagram& g, GraphJob& job, UserDialogs* dialogs = nullptr);
void Draw_B_Temperatur(Diagram& g, GraphJob& job, bool printing, UserDialogs* dialogs = nullptr);
void Draw_B_Temperatur2(Diagram& g, GraphJob& job, bool printing, UserDialogs* dialogs = nullptr);
void Draw_Build_Temp(Diagram& g, GraphJob& job, bool printing, UserDialogs* dialogs = nullptr);
// process -1 draws no process marks; 0..4 those of that process.
void Draw_Klimat_FTemp(Diagram& g, GraphJob& job, int process, UserDialogs* dialogs = nullptr);
void Draw_Klimat_FTempFrame(Diagram& g, GraphJob& job, UserDialogs* dialogs = nullptr);

// The design-flow caption's number: cut to five decimals below 0.2, else two.
std::string DesignFlowCaption(double q, char decimalSign = '.');

// The diagram of `Pl_DiagramType` in the day and night pictures: each
// picture scaled, framed and drawn for its day part.
void ShowDiagramType(DrawingSurface& day, DrawingSurface& night, GraphContext& context, GraphJob& job,
                     UserDialogs* dialogs = nullptr);
// The same diagram for the whole day (day part 0) in one picture.
void ShowWholeDayDiagram(DrawingSurface& picture, GraphContext& context, GraphJob& job, UserDialogs* dialogs = nullptr);

}  // namespace kd7
