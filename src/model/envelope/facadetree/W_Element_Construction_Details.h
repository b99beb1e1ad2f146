#pragma once
// One detail of a construction (or of a layer): its share of the owner's
// area in percent and its layers from the outside inward.
#include "model/envelope/facadetree/W_ElementValues.h"
#include "model/envelope/facadetree/W_Layer.h"

#include <array>
#include <memory>
#include <variant>

namespace kd7 {

class W_Element_Construction;

class W_Element_Construction_Details : public W_ElementValues {
public:
    static constexpr int kSlots = 256;
    W_Element_Construction_Details();
    W_Element_Construction_Details(const W_Element_Construction_Details&) = delete;
    W_Element_Construction_Details& operator=(const W_Element_Construction_Details&) = delete;

    std::int16_t FasadDelTyp = 1;
    // The owner: the construction or the layer; non-owning.
    std::variant<std::monostate, W_Element_Construction*, W_Layer*> Mother;
    float Part = 100;
    float FönsterGlasLayer = 90;
    std::int16_t LayerNrOf = 1;

    // The layer in slot Index (0..255), made ("Layer n") when empty.
    std::shared_ptr<W_Layer> Layer(int Index);
    void SetLayer(int Index, std::shared_ptr<W_Layer> Value);
    // Source's values (not its owner) and copies of its layers.
    void CopyOf(W_Element_Construction_Details& Source);
    float MaxLambda(float ml) const;
    float MinLambda(float ml) const;
    // A new layer ("Lager nr n") in slot Index; -1 appends one.
    void NewLayer(int Index);

private:
    std::array<std::shared_ptr<W_Layer>, kSlots> layers_{};
};

}  // namespace kd7
