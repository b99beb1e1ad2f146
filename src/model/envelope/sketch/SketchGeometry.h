#pragma once
// The geometry behind the sketch editor's calculate command: the level list
// and which bodies fill each level, the plan areas counted once where bodies
// overlap (per level, for the roof and for the base), the exposed walls of
// each level and the building summary made of them. Plain computation over
// the drawn building; the editor shows the result and transfers it.
#include <array>
#include <string>
#include <vector>

namespace kd7 {

class GraphResultClass;
class KD7ArchFile;
class UserDialogs;

namespace sketch {

// The simulation's facade slot of a sketch side (1 +Y, 2 +X, 3 -Y, 4 -X;
// 0 roof, 5 base) and back; anything else gives 0.
int NormToKD7(int side);
int KD7ToNorm(int slot);

// A body's footprint: its four corners counter-clockwise, and for each edge
// (from corner k to corner k + 1) the sketch side the wall faces.
struct Footprint {
    std::array<std::array<double, 2>, 4> p{};
    std::array<int, 4> side{};
    // The body's own side number of each edge (1..4).
    std::array<int, 4> bodySide{};
};
// The rectangle of centre (xo, yo), length xl along its own X, width yl,
// turned clockwise by `angle` degrees, as the body lays out its corners.
Footprint FootprintOf(double xo, double yo, double xl, double yl, double angle);

// The area of the union of the footprints: overlapping parts count once.
double UnionArea(const std::vector<Footprint>& shapes);

// The walls of the footprints as seen from `side` (1..4, looking at the
// building from +Y, +X, -Y, -X): per shape and edge, the length along the
// side's axis (X for 1 and 3, Y for 2 and 4) that no wall in front of it
// hides. A wall across the axis shows nothing; of coincident walls the one
// of the earlier shape shows. Degenerate shapes neither show nor hide.
std::vector<std::array<double, 4>> CalcProjcting(const std::vector<Footprint>& shapes, int side);

// The outline pieces of the union (x1, y1, x2, y2): the edges (and parts of
// edges) not against another footprint, walls that coincide counted once.
std::vector<std::array<double, 4>> OutlinePieces(const std::vector<Footprint>& shapes);

// Rebuilds the level list (Heigth, HeigthNr of the sketch) from the bodies'
// base levels and heights, and each body's HeightRef per level.
void CalcHeights(KD7ArchFile& arch);

// The building summary of the drawing into `out`: walls (total, to be split
// by the extents), windows per direction, floor, storeys, user area,
// volume, roof and base. Also sets the house corners and extents. Returns
// an empty text, or the message why the sketch cannot be calculated.
std::string CalcSketch(KD7ArchFile& arch, GraphResultClass& out, UserDialogs& ui);

// What the acceptance window draws. `view`: the oblique view, row 0 the
// bounds (min x, min y, max x, max y), then for each level from the top
// each wall of the level's bodies at the level's top with the vertical edge
// at its first end, then every wall at height 0; x is drawn as x + y/5 and
// the height as h + y/5. `levels[k - 1]`: the outline pieces of level k.
struct AcceptanceDrawing {
    std::vector<std::array<float, 4>> view;
    std::vector<std::vector<std::array<float, 4>>> levels;
};
AcceptanceDrawing SetPointForDrawing(KD7ArchFile& arch);

}  // namespace sketch
}  // namespace kd7
