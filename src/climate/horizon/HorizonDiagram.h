#pragma once
// The horizon's diagram: the sky seen from the site with its cells shaded
// by how much sky they let through and nine sun paths over the year, ten
// small diagrams of the shading factors (direct and diffuse for the
// horizontal surface and the four facades, winter - year - summer) and, on
// the editor, the factor table. It shows what the horizon holds; the
// calculation over the year fills it. The horizon windows and the print
// template implement HorizonDiagramView.
#include "climate/horizon/HorizonViews.h"
#include "platform/DrawingSurface.h"
#include "platform/UserDialogs.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kd7 {

class ShadingFactor;
class SkyViewMatrix;

class HorizonDiagramView {
public:
    virtual ~HorizonDiagramView() = default;
    // "HorizontalShadingPrint" for the print template: no factor table.
    virtual std::string name() const = 0;
    // The large diagram DRW.
    virtual DrawingSurface& diagram() = 0;
    // The small diagram Result(k), k 0 to 9: direct radiation of direction
    // k, diffuse radiation of direction k - 5.
    virtual DrawingSurface& result(int k) = 0;
    // SomV(k) (winter, left end) or VinV(k) (summer, right end): caption and
    // top edge in the small diagram's scale.
    virtual void setResultLabel(int k, bool summer, std::string_view caption, double top) = 0;
    // The factor table ShFak1 to ShFak4; null when the window has none.
    virtual FactorTableView* factorTable() = 0;
    // The decimal sign the labels and the table are written with.
    virtual char decimalSign() const { return '.'; }
};

class HorizonDiagram {
public:
    // Colour of a sky-view value: white 1, yellow above 1, black 0, red
    // below 0, grey in proportion between.
    static Colour GColor(double v);
    static std::int32_t SetColor(double a, double b, double c);
    // A colour ramp black - red - yellow - white - blue - black - green -
    // cyan over eight rising break values.
    static Colour GetColor(double v, float b1, float b2, float b3, float b4, float b5, float b6, float b7, float b8);

    // Draws the horizon on the view. Coarse 0 draws one-degree cells and
    // keeps the sky view between 0 and 1; any other value ten-degree cells.
    // Progress goes through the horizon's SetAct. A sky value out of range
    // is reported once per drawing and drawn limited.
    static void DRAW_(ShadingFactor& horizon, HorizonDiagramView& view, std::int16_t coarse, UserDialogs& ui);

private:
    // DRAW_'s steps.
    static void DrawSmallDiagrams(ShadingFactor& horizon, HorizonDiagramView& view, char sign, UserDialogs& ui);
    static void DrawSkyView(SkyViewMatrix& sky, std::int16_t coarse, DrawingSurface& drw, ShadingFactor& horizon,
                            UserDialogs& ui);
    static void DrawSunPaths(ShadingFactor& horizon, DrawingSurface& drw);
};

}  // namespace kd7
