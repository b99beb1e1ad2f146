#pragma once
// The system editor's small diagrams on a drawing surface: the supply-air
// temperature diagram, the leakage curve of a naturally ventilated building
// and the drawing of the air-handling unit with its loss shares and rises,
// and that drawing printed on one page. Qt-free.
#include "base/Texts.h"
#include "model/ventilation/gui/system/LossPanel.h"
#include "model/ventilation/gui/system/SupplyAirControl.h"
#include "platform/DrawingSurface.h"

#include <string>

namespace kd7 {

class Printing;

// In twips inside the 4890 × 1605 picture, light yellow behind.
void DrawSupplyAirDiagram(DrawingSurface& s, const SupplyAirDiagram& d);

// −30..30 °C across; `unit` follows the three values at the axis.
void DrawLeakageDiagram(DrawingSurface& s, const LeakageCurve& c, const std::string& unit);

// What the unit drawing shows: the panel's fields (the values as typed),
// its layout and the point labels.
struct LossPanelPicture {
    LossPanelFields fields;
    LossPanelLayout layout;
    double recovery = 0;
    std::string recoveryText;  // `Tv`(4) with recovery
    Texts text;                // the drawing's words in the language
};
// The drawing's own size, in its units.
inline constexpr double kLossPanelWidth = 9600, kLossPanelHeight = 6600;
// Draws into the surface's current scale, the drawing filling
// 0..kLossPanelWidth × 0..kLossPanelHeight. The chosen fan options are
// black, the others grey.
void DrawLossPanel(DrawingSurface& s, const LossPanelPicture& p);

// The loss panel's drawing on the print engine's page, under the page form
// drawn before it: at 1.6 cm, 5 cm, in its own size (twips).
void PrintLossPanel(Printing& engine, const LossPanelPicture& p);

}  // namespace kd7
