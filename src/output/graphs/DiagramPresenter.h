#pragma once
// The result window's diagrams without the window: the diagram type chosen,
// the options from the settings, the memory curves and the curve registry
// kept between drawings, and the drawing of the day and night pictures or
// of one diagram on a printed page, over the session's calculated project.
#include "output/graphs/BuildingGraphs.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kd7 {

class ProjectSession;
class PrinterProp;

class DiagramPresenter {
public:
    DiagramPresenter(ProjectSession& session, const TextTable& texts);
    ~DiagramPresenter();

    // The types the window offers (-3 .. 4) with their names.
    static std::vector<std::pair<int, std::string>> Types();

    int Pl_DiagramType = 1;
    int Pl_PowerScaleMax = 40;
    int USERDAY_I = 1;
    // Partial area 0..4 of the climate diagram drawn marked; -1 none.
    int Pl_MarkedArea = -1;
    GraphOptions options;
    char decimalSign = '.';  // the session's, for the diagrams' numbers

    // The day and night pictures of the chosen type.
    void Draw(DrawingSurface& day, DrawingSurface& night);
    // The chosen type for the whole day in one picture.
    void DrawWholeDay(DrawingSurface& picture);
    // One diagram (day part 1) on a page the print engine has set up (its
    // page form drawn): `page` in the engine's device units, fitted as
    // `prints` says.
    void PrintOnPage(DrawingSurface& page, const PrinterProp& prints);

    const CurveRegistry& registry() const { return *registry_; }
    const GraphData* data() const { return data_.get(); }

private:
    void Refresh();
    void drawOnPrinter(DrawingSurface& page, const PrinterProp& prints);
    // A drawing on the result pictures with the window's choices.
    void OnPicture(const std::function<void(GraphContext&, GraphJob&, UserDialogs*)>& draw);

    ProjectSession& session_;
    const TextTable& texts_;
    std::unique_ptr<GraphData> data_;
    std::unique_ptr<GraphMemory> memory_;
    std::unique_ptr<CurveRegistry> registry_;
};

}  // namespace kd7
