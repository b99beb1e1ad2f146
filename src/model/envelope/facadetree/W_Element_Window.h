#pragma once
// One window of a facade element, with the element's block of wall, window
// and door values.
#include "model/envelope/facadetree/W_ElementValues.h"

namespace kd7 {

class W_Element;

class W_Element_Window : public W_ElementValues {
public:
    W_Element_Window() = default;
    W_Element_Window(const W_Element_Window&) = delete;
    W_Element_Window& operator=(const W_Element_Window&) = delete;

    std::int16_t FasadDelTyp = 1;
    W_Element* Mother = nullptr;  // set to the element by its `NewWindow`; non-owning
    float FönsterGlasLayer = 90;

    // Every member of Source except its owner.
    void CopyOf(const W_Element_Window& Source) {
        CopyValues(Source);
        FasadDelTyp = Source.FasadDelTyp;
        FönsterGlasLayer = Source.FönsterGlasLayer;
    }
};

}  // namespace kd7
