#pragma once
// The construction description without its window: a private copy of one
// construction of a facade element drawn as blocks, the layer pointed at or
// clicked, its values as the layer panel shows them, and the edits of the
// layer (thickness, its part's share, split into two parts, one more layer,
// a material from the library). OK puts the copy back in the element's
// place in the facade-element tree; until then the tree is untouched.
#include "model/envelope/gui/constructions/ConstructionBlocks.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace kd7 {

class W_Element;
class W_Element_Construction;
class W_Element_Construction_Details;
class W_Layer;

// A material the layer can take; a density or heat capacity below 0 is
// not known and leaves the layer's own.
struct LayerMaterialChoice {
    std::string name;
    float lambda = 0;
    float density = -1;
    float heatCapacity = -1;
};

// A deep copy with its owners pointing into the copy.
std::shared_ptr<W_Element_Construction> CloneConstruction(W_Element_Construction& source);

class ConstructionDescription {
public:
    // The outline of the whole construction in the window, twips.
    static constexpr BlockRect kFrame{120, 360, 4215, 3015};

    // Construction `index` of `element` (made when the element has none).
    ConstructionDescription(std::shared_ptr<W_Element> element, int index, std::vector<LayerMaterialChoice> materials,
                            char decimalSign = '.');

    W_Element_Construction& construction() { return *copy_; }
    // The program's, which every figure of the window shows.
    char decimalSign() const { return sign_; }
    const ConstructionBlocks& blocks() const { return blocks_; }
    bool colourByInsulation = false;  // "Visa färg efter isolerförmåga"
    void Redraw();
    void Draw(DrawingSurface& s) const;

    // Pointing and clicking in the frame (twips).
    void Hover(double x, double y);
    void Click(double x, double y);
    // A click on the window's background: the selection is released.
    void Release();
    W_Layer* selected() const { return selected_; }
    int hatchedAllBut() const { return hatch_; }
    bool fixed() const { return fixed_; }
    int clickedBlock() const { return clicked_; }

    // The layer panel: name, the five value rows, thickness and share texts.
    struct Panel {
        std::string name;
        Colour colour = 0;
        std::array<std::string, 5> head{"Lambda värde:", "Luftläckage:", "Densitet:", "Värmekapacitet:",
                                        "Värmekonduktivitet:"};
        std::array<std::string, 5> value;
        std::string thickness, share;
    };
    Panel panel() const;

    // Edits of the selected layer; false without one.
    bool SetThickness(const std::string& text);
    bool SetShare(const std::string& text);
    bool AddDetail();
    bool AddLayer();
    // "slå ihop delar": the split layer that holds the selected layer (or
    // the selected layer itself when it is split) becomes one layer again;
    // its conductivity is the share-weighted mean of its parts' (parallel
    // paths), each part's that of its layers in series. False when there
    // is no split layer to merge.
    bool MergeDetails();
    // "Slå ihop lager": the selected layer and the next one of its part (the
    // one before for the last) become one layer of their summed thickness
    // with the same thermal resistance, density by thickness and heat
    // capacity by mass. False when the part has one layer only.
    bool MergeLayers();
    bool TakeMaterial(int k);
    const std::vector<LayerMaterialChoice>& materials() const { return materials_; }

    // OK: the copy replaces the element's construction.
    void Commit();

private:
    void select(int block);
    std::shared_ptr<W_Element> element_;
    int index_;
    std::shared_ptr<W_Element_Construction> copy_;
    std::vector<LayerMaterialChoice> materials_;
    char sign_;
    ConstructionBlocks blocks_;
    W_Layer* selected_ = nullptr;
    int hatch_ = 0;
    int clicked_ = 0;
    bool fixed_ = false;
};

}  // namespace kd7
