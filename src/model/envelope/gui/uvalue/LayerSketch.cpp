/*
 * Keeps one working copy of a layered construction and turns typed texts and clicks into changes
 * of it. The constructor copies the kept construction and sets the counts, and from then on the
 * setters and getters work on the pair `part_` and `layer_`, the current part and layer. Pick only
 * reports which layer was hit; ShowSegment makes a layer current, and StoreLayer or TakeMaterial
 * then write into it. Nothing reaches the kept construction before Ok copies the working copy
 * back.
 */
#include "model/envelope/gui/uvalue/LayerSketch.h"
#include "base/UnitTexts.h"

#include "base/FormatPattern.h"
#include "model/materials/Material.h"
#include "platform/Numerics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kd7 {

// The order of the names is the pattern number that StoreLayer accepts, 0 to 7, and name i has
// text number 16153 + i. A new pattern needs the loop bound here and the range check in StoreLayer
// changed together.
std::vector<std::string> LayerSketch::PatternTexts(const Texts& text) {
    static const char* const kBuiltIn[] = {"Enfärgat",   "Transparant",          "Horisontella linjer",
                                           "Vertikala linjer", "Uppåtgående diagonal", "Nedåtgående diagonal",
                                           "Kors",       "Diagonalt kors"};
    std::vector<std::string> t;
    for (int i = 0; i < 8; ++i) t.push_back(TextOrDefault(text, 16153 + i, kBuiltIn[i]));
    return t;
}

std::string LayerSketch::LayerUText(double d, double lambda, char sign, const Texts& text) {
    const std::string head = TextOrDefault(text, 16117, "Skiktets U-värde är");
    // Written as a negated comparison so that a NaN thickness also ends here, before the division.
    if (!(d > 0)) return head + " – " + kUValueUnit;
    char buf[64];
    // The factor 1000 turns millimetres into metres: 100 mm with λ 0.04 gives 1000 · 0.04 / 100 =
    // 0.400.
    std::snprintf(buf, sizeof buf, "%.3f", 1000 * lambda / d);
    std::string s = buf;
    std::replace(s.begin(), s.end(), '.', sign);
    return head + " " + s + " " + kUValueUnit;
}

double LayerSketch::Parse(const std::string& text) {
    std::string s = text;
    std::replace(s.begin(), s.end(), ',', '.');
    const double v = Val(s);
    return std::isfinite(v) ? v : 0.0;
}

// Cuts decimals and clamps before the cast, since converting a double that does not fit an int is
// undefined. "8,9" gives 8, "-3" gives 0 and "300" gives 256.
int LayerSketch::Count(const std::string& text) {
    const double v = Parse(text);
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::clamp(std::trunc(v), 0.0, static_cast<double>(kMaxCount)));
}

// The copy must come first, and SetParts before SetLayers, because the layer count goes to the
// part that is current by then.
LayerSketch::LayerSketch(const UValue_Class& kept, char decimalSign) : sign_(decimalSign) {
    c_.CopyOf(kept);
    SetParts("1");
    SetLayers("8");
    ShowSegment(0);
}

void LayerSketch::SetParts(const std::string& text) {
    const int n = Count(text);
    if (n <= 1) {
        c_.NrOfPart = 1;
        part_ = 0;
        return;
    }
    // Starts at the last existing part so that it gets a name too if it has none. From 1 to 3
    // parts, part 0 is named only when empty, while parts 1 and 2 become "FasadDel 2" and
    // "FasadDel 3". The old count is compared inside the loop, so it is replaced only afterwards.
    for (int p = std::max(c_.NrOfPart - 1, 0); p < n; ++p)
        if (p >= c_.NrOfPart || c_.PartName(p).empty()) c_.SetPartName(p, "FasadDel " + std::to_string(p + 1));
    c_.NrOfPart = static_cast<std::int16_t>(n);
    if (part_ >= n) part_ = 0;
}

std::vector<std::string> LayerSketch::PartNames() const {
    std::vector<std::string> n;
    for (int p = 0; p < c_.NrOfPart; ++p) n.push_back(c_.PartName(p));
    return n;
}

// The layer goes back to the first because each part has its own layer count, and the old position
// may not exist in the new part.
void LayerSketch::ChoosePart(int i) {
    if (i < 0 || i >= c_.NrOfPart) return;
    part_ = i;
    layer_ = 0;
}

void LayerSketch::SetLayers(const std::string& text) {
    c_.SetNrOfLayer(part_, static_cast<std::int16_t>(Count(text)));
    if (layer_ >= Layers()) layer_ = 0;
}

double LayerSketch::Total() const {
    double t = 0;
    for (int l = 0; l < Layers(); ++l) t += std::max(0.0f, c_.LayerThickness(part_, l));
    return t;
}

// Negative thicknesses count as zero, just as in Total, so the last layer's right edge equals the
// total. Layers of 13, 100 and 20 mm give layer 1 the edges 13 and 113, and the total 133.
std::pair<double, double> LayerSketch::Edges(int l) const {
    double left = 0;
    for (int k = 0; k < l; ++k) left += std::max(0.0f, c_.LayerThickness(part_, k));
    return {left, left + std::max(0.0f, c_.LayerThickness(part_, l))};
}

std::optional<int> LayerSketch::Pick(double x, double y, bool leftButton) const {
    const int n = Layers();
    const double t = Total();
    if (!leftButton || n <= 0 || !(t > 0)) return std::nullopt;
    if (y >= 20) {
        for (int l = 0; l < n; ++l) {
            const auto [left, right] = Edges(l);
            if (left <= x && x <= right) return l;
        }
    } else if (y <= 10) {
        // The number slots are equally wide whatever the thicknesses. With 13, 100 and 20 mm each
        // slot is 44.3 wide, so x = 20 picks layer 0 here but layer 1 in the drawing above. This
        // also lets a layer of zero thickness be picked.
        const double s = t / n;
        for (int l = 0; l < n; ++l)
            if (l * s <= x && x <= (l + 1) * s) return l;
    }
    return std::nullopt;
}

void LayerSketch::ShowSegment(int l) {
    if (l < 0 || l >= kMaxCount) return;
    layer_ = l;
}

std::string LayerSketch::UText() const {
    return LayerUText(c_.LayerThickness(part_, layer_), c_.LayerLambda(part_, layer_), sign_, text_);
}

void LayerSketch::StoreLayer(std::int32_t base, std::int32_t front, int pattern, const std::string& thickness,
                             const std::string& lambda) {
    auto num = [](const std::string& t) { return static_cast<float>(Parse(t)); };
    c_.SetLayerBaseColor(part_, layer_, base);
    c_.SetLayerFrontColor(part_, layer_, front);
    // A pattern outside 0 to 7, such as −1 for no choice, leaves the layer's pattern as it was.
    if (pattern >= 0 && pattern < 8) c_.SetLayerPattern(part_, layer_, static_cast<std::int16_t>(pattern));
    c_.SetLayerThickness(part_, layer_, num(thickness));
    c_.SetLayerLambda(part_, layer_, num(lambda));
}

std::vector<std::string> LayerSketch::MaterialNames(const Material& library) {
    std::vector<std::string> n;
    for (int k = 0; k < library.NrOfMaterials && k <= Material::kLast; ++k) {
        const MaterialSpec* m = library.Entry(k);
        // A missing entry still takes a place with an empty name, otherwise the later list
        // positions would no longer equal their library numbers.
        n.push_back(m ? m->Name : std::string());
    }
    return n;
}

int LayerSketch::MaterialPosition(const Material& library) const {
    const int nr = c_.LayerStdNr(part_, layer_);
    return nr >= 0 && nr < library.NrOfMaterials ? nr : 0;
}

// The position is checked before anything is written, so a false return leaves the layer
// unchanged.
bool LayerSketch::TakeMaterial(const Material& library, int k) {
    if (k < 0 || k >= library.NrOfMaterials || !library.Entry(k)) return false;
    c_.SetMaterial(part_, layer_, static_cast<std::int16_t>(k), library);
    return true;
}

std::string LayerSketch::Number(double v) const { return GeneralText(static_cast<float>(v), sign_); }

}  // namespace kd7
