#pragma once
// The orientation dialog's logic (no Qt): the angle's step buttons, whether
// the picture follows an angle, the outline it draws, and the facade swap
// that turns the building by a quarter or half turn within the construction
// editor's working copy.
#include <array>
#include <optional>
#include <string>

namespace kd7 {

struct BuildingInput;

// The angle text after one degree towards west (-1) or east (+1): a step to
// -45 or below gives "-45", one above 45 gives "45".
std::string OrientationStep(double angle, int step);

// The outline of the turned building: its corners (x, y) on the picture's
// scale -700..700, the first side (corner 0 to 1) the north side, the third
// (2 to 3) the south side; nothing when the angle lies more than 45 degrees
// from 0 (modulo 360), so the picture keeps its last drawing.
struct OrientationOutline {
    std::array<std::array<double, 2>, 4> corner{};
    std::array<double, 2> northLabel{}, southLabel{};  // label centres before the text width is taken off
};
std::optional<OrientationOutline> OrientationOutlineOf(double angle);

// Facade swap choices: 1 the south facade becomes the east facade, 2 the
// west facade, 3 the north facade. Entry j is the old facade (0 south,
// 1 east, 2 west, 3 north) whose values the new facade j takes.
std::array<int, 4> FacadeSource(int choice);
// Moves every per-facade value of the windows (rows 0..3), the walls (rows
// 0..3) and the doors (area, U-value) as `FacadeSource` says.
void SwapFacades(BuildingInput& b, int choice);

}  // namespace kd7
