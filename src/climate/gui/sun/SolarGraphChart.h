#pragma once
// "Solinstrålning vid olika utetemperaturer" without the window: the solar
// heat of the day and the night part, the total, direct and diffuse
// radiation of one direction (or of all together) against the outdoor-
// temperature class of the last calculation, drawn on a drawing surface,
// and the pages of its printout. Qt-free; it only reads.
#include "base/Texts.h"
#include "platform/DrawingSurface.h"

#include <array>
#include <functional>
#include <string>

namespace kd7 {

struct KD7module;

// What the diagrams read, by direction d (0 horizontal, 1 south, 2 east,
// 3 west, 4 north, 5 all together), quantity q (0 solar heat of the day
// part [W], 1 direct, 2 diffuse radiation [W/m²], 3 solar heat of the
// night part [W]) and class c at index c + 100.
struct SolarGraphData {
    std::array<std::array<std::array<float, 201>, 4>, 6> A{};
    int classMin = 0, classMax = 0;  // the run's fictive-temperature classes
    float floorArea = 0;             // Bv_Totalyta
    float at(int d, int q, int c) const { return A.at(d).at(q).at(static_cast<std::size_t>(c + 100)); }
};
SolarGraphData SolarGraphDataOf(const KD7module& project);

// Kinds: 0 "Värme i huset", 1 "Total instrålning", 2 "Direkt instrålning",
// 3 "Diffus instrålning".
// The values the scale (and the curves of kinds 1..3) take, at index
// c + 100 for the classes of the run; above +5 °C they never fall.
std::array<float, 201> SolarGraphValues(const SolarGraphData& data, int direction, int kind, bool perArea);

// The top of the value axis rounded up to 1, 2 or 5 times a power of ten,
// and its grid step.
struct SolarGraphScale {
    double top = 0.2, step = 0.1;
};
SolarGraphScale SolarGraphTop(float largest);

// The class axis: the multiples of 10 around the run's classes.
struct SolarGraphClassAxis {
    int left = 0, right = 10;
};
SolarGraphClassAxis SolarGraphClasses(int classMin, int classMax);

// The window's diagram, or (`printed`) a diagram of the printout: white
// ground, Arial sized by `widthTwips`, the direction in the value title.
struct SolarGraphStyle {
    bool printed = false;
    double widthTwips = 0;
    Texts texts = {};  // the legend's language; none keeps the built-in Swedish
};
void DrawSolarGraph(DrawingSurface& s, const SolarGraphData& data, int direction, int kind, bool perArea,
                    const SolarGraphStyle& style = {});

// "Horisontellt" … "Summa alla väderstreck".
std::string SolarGraphDirectionName(int direction, const Texts& texts = {});

// One diagram of a printed page: its top-left corner on the page (cm), its
// size in twips, and what to draw in it.
using SolarGraphPlace = std::function<void(double xCm, double yCm, double widthTwips, double heightTwips,
                                           const std::function<void(DrawingSurface&)>& draw)>;
// The page of print choice `box`: 0 the ten diagrams (five directions,
// direct left, diffuse right), 1..5 direct above diffuse of direction
// box - 1.
void PlaceSolarGraphPage(int box, const SolarGraphData& data, const SolarGraphPlace& place,
                         const Texts& texts = {});

}  // namespace kd7
