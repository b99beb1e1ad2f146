#pragma once
// The result window's read-out of the diagram under the pointer, without
// the window: the curve nearest the cursor with its value (`ShowCurvID`)
// and, on a release, the temperatures and hours at that place of the
// duration axis (the information window `Inoomdiagram`). Coordinates are in
// the pictures' user units (the duration axis runs from x 100 to 700).
#include "output/graphs/GraphData.h"

#include <array>
#include <optional>
#include <string>

namespace kd7 {

class TextTable;

struct CurveReadout {
    int curve = 0;   // the curve found (1 .. CurveCount)
    int tempClass = 0;
    double xShown = 0, yShown = 0;
    std::array<std::string, 5> lines;  // `DescriptionBox_text`(0..4)
    Colour background = 0, foreground = 0;  // of line 4
};

// True for the diagram types whose curves the read-out names (-2, -1, 0, 1).
bool ReadsCurves(int diagramType);

// `ShowCurvID`: element 1 the day picture, 2 the night picture. Nothing when
// the type has no read-out, no curve has a value at the class, or the cursor
// lies beyond the last class. Equal distances keep the lower curve number.
std::optional<CurveReadout> ShowCurvID(const CurveRegistry& registry, int diagramType, int element, double x,
                                       double y, const TextTable* texts, char decimalSign = '.');

struct DurationReadout {
    double position = 0;                 // 0..1 along the duration axis
    std::array<std::string, 6> Ftemp;    // day and night class temperature, outdoor temperature, hours
    std::string caption;                 // empty unless the building-temperature diagram (-1)
};

// The read-out on release at (x, y) over element 1 or 2.
DurationReadout DurationAt(const GraphData& data, int diagramType, int element, double x, double y,
                           const TextTable* texts, char decimalSign = '.');

}  // namespace kd7
