#pragma once
// The graphic layer editor without its window: a working copy of a layered
// construction (`UValue_Class`), the part and layer counts (each at most
// 256), the drawing's geometry in its own coordinates (x in mm from
// −0.1·T to 1.1·T over the part's total thickness T, y 100 at the top to 0 at
// the bottom; the layers from y 100 down to 15, the equal number slots below
// y 10), picking a layer, the layer panel and its U-value text. OK copies
// the working copy back into the construction kept for the next opening.
#include "base/Texts.h"
#include "model/envelope/uvalue/UValue_Class.h"

#include <optional>
#include <string>
#include <vector>

namespace kd7 {

class Material;

class LayerSketch {
public:
    static constexpr int kMaxCount = UValue_Class::kSize;
    static std::vector<std::string> PatternTexts(const Texts& text = {});
    // "Skiktets U-värde är 0,400 W/m²·°C": U = 1000·λ / d with d in mm; a layer
    // without thickness has no U-value to show.
    static std::string LayerUText(double thicknessMm, double lambda, char decimalSign, const Texts& text = {});
    // The language of the texts the sketch gives.
    void SetTexts(Texts text) { text_ = std::move(text); }
    // A typed number, comma or point; a text that is no number is 0.
    static double Parse(const std::string& text);

    // Opens on a copy of `kept` with one part and that part at eight layers.
    LayerSketch(const UValue_Class& kept, char decimalSign);
    const UValue_Class& construction() const { return c_; }
    int currentPart() const { return part_; }
    int currentLayer() const { return layer_; }

    // Part count typed: one part for 1 or less; new parts are named "FasadDel n".
    void SetParts(const std::string& text);
    std::vector<std::string> PartNames() const;
    // Part i becomes the one drawn and edited.
    void ChoosePart(int i);
    // Layer count of the current part, 0..256.
    void SetLayers(const std::string& text);
    int Layers() const { return c_.NrOfLayer(part_); }

    // The current part's total thickness; 0 draws an empty frame with a note.
    double Total() const;
    // Layer l's left and right edge in mm.
    std::pair<double, double> Edges(int l) const;
    // The layer under a click at (x, y) in drawing coordinates; nothing for
    // the right button, for 10 < y < 20 and outside every layer. A click on a
    // shared edge picks the earlier layer.
    std::optional<int> Pick(double x, double y, bool leftButton) const;

    // The layer panel.
    void ShowSegment(int l);
    // `word` is the language's "Skikt nr".
    std::string PanelTitle(const std::string& word = "Skikt nr") const { return word + " " + std::to_string(layer_ + 1); }
    std::string UText() const;
    // Stores the panel into the current layer; thickness and λ as typed (a text
    // that is no number is 0); name and material number stay.
    void StoreLayer(std::int32_t base, std::int32_t front, int pattern, const std::string& thickness,
                    const std::string& lambda);
    // The material panel: list position k is library entry k (0 .. count − 1).
    static std::vector<std::string> MaterialNames(const Material& library);
    // The position the panel opens at: the layer's material, or the first.
    int MaterialPosition(const Material& library) const;
    // Entry k into the current layer (name, pattern, colours, thickness, λ
    // and material number k); false for a position without an entry.
    bool TakeMaterial(const Material& library, int k);
    // OK: the kept construction takes the working copy.
    void Ok(UValue_Class& kept) const { kept.CopyOf(c_); }
    std::string Number(double v) const;

private:
    Texts text_;
    static int Count(const std::string& text);
    UValue_Class c_;
    char sign_;
    int part_ = 0;
    int layer_ = 0;
};

}  // namespace kd7
