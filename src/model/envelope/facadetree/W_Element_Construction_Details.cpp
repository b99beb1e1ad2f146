/*
 * Holds the layers of one detail and copies or searches them in slot order. A layer can itself be
 * split into details, so CopyOf and the λ searches recurse through W_Layer and back into this
 * class. LayerNrOf bounds those loops, whatever other slots are filled.
 */
#include "model/envelope/facadetree/W_Element_Construction_Details.h"

#include "model/envelope/facadetree/FacadeLayout.h"

namespace kd7 {

using FacadeLayout::NewSlot;
using FacadeLayout::Slot;

W_Element_Construction_Details::W_Element_Construction_Details() {
    // LayerNrOf starts at 1, so slot 0 is filled to match. This layer keeps the name and number
    // W_Layer starts with.
    layers_[0] = std::make_shared<W_Layer>();
    layers_[0]->Mother = this;
}

std::shared_ptr<W_Layer> W_Element_Construction_Details::Layer(int Index) {
    auto& slot = layers_[Slot(Index)];
    if (!slot) {
        slot = std::make_shared<W_Layer>();
        slot->Mother = this;
        // Index 2 gives nr 3 and "Layer 3". LayerNrOf is not raised here, so a layer made beyond
        // it stays out of CopyOf and the λ searches.
        slot->nr = static_cast<std::int16_t>(Index + 1);
        slot->Name = "Layer " + std::to_string(Index + 1);
    }
    return slot;
}

void W_Element_Construction_Details::SetLayer(int Index, std::shared_ptr<W_Layer> Value) {
    Layer(Index);
    layers_[Slot(Index)] = std::move(Value);
}

void W_Element_Construction_Details::NewLayer(int Index) {
    const std::size_t at = NewSlot(Index, LayerNrOf);
    auto l = std::make_shared<W_Layer>();
    l->Mother = this;
    l->nr = static_cast<std::int16_t>(at + 1);
    l->Name = "Lager nr " + std::to_string(at + 1);
    layers_[at] = std::move(l);
}

// Layers are duplicated together with their details, not shared. Source must be another object,
// because the slots here are emptied before Source is read.
void W_Element_Construction_Details::CopyOf(W_Element_Construction_Details& Source) {
    CopyValues(Source);
    FasadDelTyp = Source.FasadDelTyp;
    FönsterGlasLayer = Source.FönsterGlasLayer;
    for (int i = 0; i < LayerNrOf; ++i) layers_[Slot(i)].reset();
    LayerNrOf = Source.LayerNrOf;
    for (int i = 0; i < LayerNrOf; ++i) {
        auto l = std::make_shared<W_Layer>();
        l->Mother = this;
        // With its owner taken from the source layer, as the copy of a layer does.
        l->CopyOf(*Source.Layer(i), true);
        layers_[Slot(i)] = std::move(l);
    }
    Part = Source.Part;
}

float W_Element_Construction_Details::MaxLambda(float ml) const {
    for (int i = 0; i < LayerNrOf; ++i)
        if (const auto& l = layers_[Slot(i)]) {
            const float t = l->MaxLambda(ml);
            // An undivided layer answers with its own Lambda whatever ml is, so this test keeps
            // the larger value: 0.2 stays when a layer returns 0.12.
            if (ml < t) ml = t;
        }
    return ml;
}

float W_Element_Construction_Details::MinLambda(float ml) const {
    for (int i = 0; i < LayerNrOf; ++i)
        if (const auto& l = layers_[Slot(i)]) {
            const float t = l->MinLambda(ml);
            if (ml > t) ml = t;
        }
    return ml;
}

}  // namespace kd7
