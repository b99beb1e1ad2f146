#pragma once
// A layered construction drawn as nested blocks: the parts of an owner are
// horizontal bands as high as their area shares, the layers of a part are
// columns as wide as their thicknesses, and a layer split into parts is
// drawn as those parts inside its own rectangle. Each drawn layer is one
// block (numbered from 1 in drawing order), coloured with the layer's own
// colour or by its conductivity on a logarithmic white-to-red scale; the
// chosen colour is stored back into the layer. Sizes are in twips.
#include "platform/DrawingSurface.h"

#include <string>
#include <vector>

namespace kd7 {

class W_Element_Construction;
class W_Element_Construction_Details;
class W_Layer;

struct BlockRect {
    double left = 0, top = 0, width = 0, height = 0;
    bool contains(double x, double y) const {
        return x >= left && x <= left + width && y >= top && y <= top + height;
    }
};

struct ConstructionBlock {
    BlockRect rect;
    W_Layer* layer = nullptr;
    Colour colour = 0;
    std::string tag;      // "part:layer:level"
    bool hidden = false;  // a split layer: its parts are drawn in its place
};

class ConstructionBlocks {
public:
    // The window holds 100 block pictures; layers beyond them are not drawn.
    static constexpr int kMaxBlocks = 100;

    // Lays out the whole construction in `frame`.
    void Show(W_Element_Construction& construction, BlockRect frame, bool colourByInsulation);
    int count() const { return static_cast<int>(blocks_.size()); }
    // Block b (1..count).
    const ConstructionBlock& block(int b) const { return blocks_[static_cast<std::size_t>(b - 1)]; }
    // The shown block under (x, y), the innermost when they nest; 0 for none.
    int at(double x, double y) const;
    // The block that shows `layer`; 0 for none.
    int blockOf(const W_Layer* layer) const;
    // The colour of a conductivity on the scale of the last Show.
    Colour insulationColour(float lambda) const;

    // Draws the shown blocks with black outlines; with `hatchAllBut` > 0
    // every other shown block is cross-hatched in black lines 100 twips apart.
    void Draw(DrawingSurface& s, int hatchAllBut = 0) const;
    // The hatch lines of one block, clipped to it: pairs of end points.
    static std::vector<SurfacePoint> HatchLines(const BlockRect& r);

private:
    void drawPart(const std::vector<W_Element_Construction_Details*>& parts, BlockRect container, int level);

    std::vector<ConstructionBlock> blocks_;
    float lambdaMin_ = 0, lambdaMax_ = 0;
    double lo_ = 4, hi_ = 4;
    bool byInsulation_ = false;
};

}  // namespace kd7
