#pragma once
// The result diagrams of the print dialog's diagram grid, one page a ticked
// box: the building's power need, its balance temperature, the indoor
// temperature or the climate-control system, for the day, the night or the
// day and night together, of weekdays or of holidays, under the page form.
#include "output/graphs/GraphData.h"
#include "print/PageForm.h"
#include "settings/language/LanguageTexts.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace kd7 {

struct KD7module;
class ProgramSettings;
class UserDialogs;

// What a box of the grid stands for. Boxes 0..11 are the weekday rows,
// column by column (3 c + row); boxes 14..25 the holiday rows, row by row
// (14 + 4 row + c). Boxes 12 and 13 are the bar charts: not of the grid.
struct GridDiagramBox {
    int column = 0;   // 0 power need, 1 balance temperature, 2 indoor temperature, 3 climate-control system
    int row = 0;      // 0 day, 1 night, 2 day and night
    int userDay = 1;  // 1 weekdays, 2 holidays
};
std::optional<GridDiagramBox> GridDiagramOf(int box);
// The result diagram type a column draws (1, -1, -2 or 0).
int GridDiagramType(int column);

// The caption of a grid row in the print dialog, which the page's subtitle
// repeats: "Dag", "Natt" or "Dag o.Natt", with holidays shown preceded by
// the day type ("arbetsdag Dag").
std::string GridRowCaption(const std::function<std::string(int)>& text, int row, int userDay, bool holidaysShown);

// What the pages read: the run's diagram tables, the drawing options and the
// power axis of each user-day type, as the result window draws them.
struct GridDiagramSources {
    std::unique_ptr<GraphData> data;
    GraphOptions options;
    std::array<std::int16_t, 3> powerScaleMax{40, 40, 40};  // by user-day type 1, 2
    std::unique_ptr<TextTable> texts;  // the curves' names; missing: their numbers
};
// The power axis of a user-day type: the round value (1, 2, 4, 10, 20, 40,
// 60, 100 …) that reaches the largest power the pages draw, the need or the
// gains stacked, over the classes of every day part.
int GridPowerScale(const GraphData& data, int userDay);
// Without a manual power scale of the user's, each type's axis is its own.
GridDiagramSources GridDiagramSourcesOf(const KD7module& project, ProgramSettings& settings);

// Draws the page of grid box `box` with the page form; `rowText` is the
// caption of the box's row in the print dialog. Returns the pages drawn
// (1; 0 for a box outside the grid).
int PrintGridDiagram(Printing& engine, int box, const GridDiagramSources& s, const std::string& rowText,
                     const PageFormSources& src, UserDialogs* dialogs);

}  // namespace kd7
