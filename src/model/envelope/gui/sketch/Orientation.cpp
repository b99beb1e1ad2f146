/*
 * Works out how a house is turned on its plot: stepping the angle, placing the rotated outline
 * with its two labels, and moving facade data between sides when the house is turned further. The
 * outline is given only for angles that round to within 45 degrees of zero, counted modulo a full
 * turn.
 */
#include "model/envelope/gui/sketch/Orientation.h"

#include "model/envelope/BuildingInput.h"

#include <charconv>
#include <cmath>

namespace kd7 {

namespace {

std::string Shortest(double v) {
    if (v == 0) v = 0;  // no "-0"
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

}  // namespace

// Only the limit in the direction of the step applies: 44.5 plus 1 gives "45", while 50 minus 1
// gives "49".
std::string OrientationStep(double angle, int step) {
    const double v = angle + step;
    if (step < 0 && v <= -45) return "-45";
    if (step > 0 && v > 45) return "45";
    return Shortest(v);
}

std::optional<OrientationOutline> OrientationOutlineOf(double angle) {
    const float a = static_cast<float>(angle);
    // Adding four full turns keeps the remainder positive for moderate negative angles: -45 gives
    // 1395 and then 315, which is still drawn, while -46 gives 314 and is not.
    const long n = std::lrint(static_cast<double>(a) + 1440);
    const long m = n % 360;
    if (m < 315 && m > 45) return std::nullopt;
    // The drawing's own rounding of pi.
    constexpr double pi = 3.1416;
    const double r = a / 180.0 * pi;
    OrientationOutline o;
    // The numerators are 3, 5 and 7 times the rounded pi, so the corners lie a quarter turn apart.
    const std::array<double, 4> theta{pi / 4 + r, 9.4248 / 4 + r, 15.708 / 4 + r, 21.9912 / 4 + r};
    for (int k = 0; k < 4; ++k)
        o.corner[static_cast<std::size_t>(k)] = {400 * std::cos(theta[static_cast<std::size_t>(k)]),
                                                 400 * std::sin(theta[static_cast<std::size_t>(k)])};
    o.northLabel = {550 * std::cos(pi / 2 + r), 550 * std::sin(pi / 2 + r)};
    o.southLabel = {500 * std::cos(r - pi / 2), 500 * std::sin(r - pi / 2)};
    return o;
}

// Entry j names the old facade that supplies new facade j; choices 1 and 2 undo each other.
std::array<int, 4> FacadeSource(int choice) {
    switch (choice) {
    case 1: return {2, 0, 3, 1};  // a quarter turn: south becomes east
    case 2: return {1, 3, 0, 2};  // the other quarter turn: south becomes west
    case 3: return {3, 2, 1, 0};  // a half turn
    default: return {0, 1, 2, 3};
    }
}

void SwapFacades(BuildingInput& b, int choice) {
    const std::array<int, 4> from = FacadeSource(choice);
    // The copy is needed because sides are overwritten in turn: with choice 1, facade 1 reads
    // facade 0 after that one has been replaced.
    const BuildingInput old = b;
    for (int j = 0; j < 4; ++j) {
        const int s = from[static_cast<std::size_t>(j)];
        for (int row = 0; row < 4; ++row) {
            b.Bv_Window(j, row) = old.Bv_Window(s, row);
            b.Bv_Wall(j, row) = old.Bv_Wall(s, row);
        }
        b.Bv_PortArea(j) = old.Bv_PortArea(s);
        b.Bv_PortUVal(j) = old.Bv_PortUVal(s);
    }
}

}  // namespace kd7
