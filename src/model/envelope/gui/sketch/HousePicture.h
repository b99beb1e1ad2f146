#pragma once
// The construction overview's small house picture: the storeys above and
// below ground as bands of a house standing on brown ground, in a picture
// of 0..1000 across and 0..1000 from bottom to top.
#include "platform/DrawingSurface.h"

namespace kd7 {

struct HousePictureFigure {
    int above = 1, below = 0;  // the storeys drawn (held to 1..25 and 0..5)
    double ground = 0;         // the ground line
    double top = 0;            // the top of the highest storey
    double band = 0;           // one storey's height
};

// Draws the picture for the typed storey counts and returns what it drew.
HousePictureFigure DrawHousePicture(DrawingSurface& s, double above, double below);

}  // namespace kd7
