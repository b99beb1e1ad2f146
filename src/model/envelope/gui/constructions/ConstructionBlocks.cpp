/*
 * Turns a construction tree into a flat list of rectangles, then paints and answers hit tests from
 * that list without going back to the tree. Show fixes the colour scale first, because the
 * recursive layout that follows colours each block as it places it. The blocks keep plain pointers
 * to the layers, so Show has to run again after layers are replaced or removed.
 */
#include "model/envelope/gui/constructions/ConstructionBlocks.h"

#include "model/envelope/facadetree/W_Element_Construction.h"
#include "model/envelope/facadetree/W_Element_Construction_Details.h"
#include "model/envelope/facadetree/W_Layer.h"

#include <algorithm>
#include <cmath>

namespace kd7 {

namespace {

double ScaleValue(float lambda) { return lambda > 0.001f ? std::log(static_cast<double>(lambda)) + 4 : 4.0; }

}  // namespace

void ConstructionBlocks::Show(W_Element_Construction& c, BlockRect frame, bool colourByInsulation) {
    blocks_.clear();
    byInsulation_ = colourByInsulation;
    lambdaMin_ = c.MinLambda(10000);
    lambdaMax_ = c.MaxLambda(0);
    lo_ = ScaleValue(lambdaMin_);
    hi_ = ScaleValue(lambdaMax_);
    std::vector<W_Element_Construction_Details*> parts;
    for (int i = 0; i < c.DetailNrOf; ++i) parts.push_back(c.Detail(i).get());
    drawPart(parts, frame, 0);
}

Colour ConstructionBlocks::insulationColour(float lambda) const {
    // A layer without a conductivity counts as the best insulating one.
    double x = lambda > 0 && hi_ != lo_ ? (std::log(static_cast<double>(lambda)) + 4 - lo_) * 255 / (hi_ - lo_) : 0;
    // With a range of 0.04 to 1, a conductivity of 0.04 lands on 0 (white), 0.2 near the middle
    // and 1 on 255 (red). The clamp keeps a conductivity outside the range within what a colour
    // channel holds.
    x = std::clamp(x, 0.0, 255.0);
    const int gb = static_cast<int>(std::lround(255 - x));
    return RGB(255, gb, gb);
}

void ConstructionBlocks::drawPart(const std::vector<W_Element_Construction_Details*>& parts, BlockRect container,
                                  int level) {
    const int P = static_cast<int>(parts.size());
    double S = 0;
    for (const auto* p : parts) S += p->Part;
    double top = container.top;
    for (int i = 0; i < P; ++i) {
        W_Element_Construction_Details& part = *parts[static_cast<std::size_t>(i)];
        BlockRect band = container;
        // A lone part fills its container whatever its share. Otherwise shares of 75 and 25 in a
        // height of 3015 give bands of 2261.25 and 753.75.
        if (P != 1) {
            // Shares that add up to nothing leave every band its equal height.
            band.height = S != 0 ? container.height * part.Part / S : container.height / P;
            band.top = top;
        }
        top = band.top + band.height;
        double T = 0;
        for (int j = 0; j < part.LayerNrOf; ++j) T += part.Layer(j)->Depth;
        double left = container.left;
        for (int j = 0; j < part.LayerNrOf; ++j) {
            // Ends this level only, but the outer levels meet the same test at their next layer,
            // so the whole layout stops. Hidden blocks count towards the limit too.
            if (count() >= kMaxBlocks) return;
            W_Layer& layer = *part.Layer(j);
            ConstructionBlock b;
            b.rect = band;
            // Depths of 0.1 and 0.2 split a width of 4215 into 1405 and 2810; depths that sum to 0
            // give equally wide columns.
            if (part.LayerNrOf != 1) {
                b.rect.width = T != 0 ? container.width * layer.Depth / T : container.width / part.LayerNrOf;
                b.rect.left = left;
            }
            left = b.rect.left + b.rect.width;
            b.tag = std::to_string(i) + ":" + std::to_string(j) + ":" + std::to_string(level);
            b.colour = !byInsulation_ || lambdaMax_ == lambdaMin_ || hi_ == lo_ ? layer.color
                                                                                 : insulationColour(layer.Lambda);
            layer.color = b.colour;
            b.layer = &layer;
            // The split layer is listed ahead of its parts, so their numbers are higher than its
            // own; blockOf still finds it although it is not painted.
            b.hidden = layer.DetailNrOf > 0;
            blocks_.push_back(b);
            if (layer.DetailNrOf > 0) {
                std::vector<W_Element_Construction_Details*> inner;
                for (int k = 0; k < layer.DetailNrOf; ++k) inner.push_back(layer.Detail(k).get());
                drawPart(inner, b.rect, level + 1);
            }
        }
    }
}

int ConstructionBlocks::at(double x, double y) const {
    // Counting down lets later blocks win: edges are inclusive, so a point on a shared border
    // belongs to the higher number.
    for (int b = count(); b >= 1; --b)
        if (!block(b).hidden && block(b).rect.contains(x, y)) return b;
    return 0;
}

int ConstructionBlocks::blockOf(const W_Layer* layer) const {
    for (int b = 1; b <= count(); ++b)
        if (block(b).layer == layer) return b;
    return 0;
}

std::vector<SurfacePoint> ConstructionBlocks::HatchLines(const BlockRect& r) {
    // Lines of slope +1 and -1 through the block, k from -H to W in steps
    // of 100; each is clipped to the block, as the block's own picture would.
    std::vector<SurfacePoint> out;
    const double W = r.width, H = r.height;
    if (!(W > 0) || !(H > 0)) return out;
    auto clip = [&](double x1, double y1, double x2, double y2) {
        // Liang–Barsky against 0..W × 0..H.
        double t0 = 0, t1 = 1;
        const double dx = x2 - x1, dy = y2 - y1;
        const double p[4] = {-dx, dx, -dy, dy};
        const double q[4] = {x1, W - x1, y1, H - y1};
        for (int i = 0; i < 4; ++i) {
            if (p[i] == 0) {
                if (q[i] < 0) return;
                continue;
            }
            const double t = q[i] / p[i];
            // A negative p means the line enters across that edge, a positive one that it leaves.
            // For W 250 and H 100, the line from (200,0) to (300,100) gets t1 = 0.5 and ends at
            // (250,50).
            if (p[i] < 0) t0 = std::max(t0, t);
            else t1 = std::min(t1, t);
        }
        // Drops lines that miss the block or only touch a corner.
        if (t0 >= t1) return;
        out.push_back({r.left + x1 + t0 * dx, r.top + y1 + t0 * dy});
        out.push_back({r.left + x1 + t1 * dx, r.top + y1 + t1 * dy});
    };
    for (double k = -std::round(H); k <= W; k += 100) {
        clip(k, 0, k + H, H);
        clip(k, H, k + H, 0);
    }
    return out;
}

void ConstructionBlocks::Draw(DrawingSurface& s, int hatchAllBut) const {
    s.setLineStyle(LineStyle::Solid);
    for (int b = 1; b <= count(); ++b) {
        const ConstructionBlock& k = block(b);
        if (k.hidden) continue;
        const BlockRect& r = k.rect;
        s.fillBox(r.left, r.top, r.left + r.width, r.top + r.height, k.colour);
        s.setForeColour(0);
        s.box(r.left, r.top, r.left + r.width, r.top + r.height);
    }
    // Hatching waits until the blocks are filled, so no neighbour's fill covers the lines.
    if (hatchAllBut <= 0) return;
    s.setForeColour(0);
    for (int b = 1; b <= count(); ++b) {
        if (b == hatchAllBut || block(b).hidden) continue;
        const std::vector<SurfacePoint> l = HatchLines(block(b).rect);
        for (std::size_t i = 0; i + 1 < l.size(); i += 2) s.line(l[i].x, l[i].y, l[i + 1].x, l[i + 1].y);
    }
}

}  // namespace kd7
