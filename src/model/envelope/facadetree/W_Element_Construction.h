#pragma once
// One construction of a facade element: the element's wall divided across
// its area into details, each built of layers. A copy always starts as the
// standard outer wall with the source's values.
#include "model/envelope/facadetree/W_ElementValues.h"
#include "model/envelope/facadetree/W_Element_Construction_Details.h"

#include <array>
#include <memory>

namespace kd7 {

class W_Element;

class W_Element_Construction : public W_ElementValues {
public:
    static constexpr int kSlots = 256;
    W_Element_Construction() = default;
    W_Element_Construction(const W_Element_Construction&) = delete;
    W_Element_Construction& operator=(const W_Element_Construction&) = delete;

    std::int16_t FasadDelTyp = 1;
    W_Element* Mother = nullptr;  // owning element; non-owning
    float FönsterGlasDetail = 90;
    std::int16_t DetailNrOf = 0;

    // The detail in slot Index (0..255), made by `NewDetail` when empty.
    std::shared_ptr<W_Element_Construction_Details> Detail(int Index);
    void SetDetail(int Index, std::shared_ptr<W_Element_Construction_Details> Value);
    // Source's values and owner; detail 0 becomes the standard outer wall.
    void CopyOf(const W_Element_Construction& Source);
    // The largest and smallest λ of the construction, from the start value ml.
    float MaxLambda(float ml) const;
    float MinLambda(float ml) const;
    // A new detail ("Del nr n") in slot Index; -1 appends one.
    void NewDetail(int Index);

private:
    std::array<std::shared_ptr<W_Element_Construction_Details>, kSlots> details_{};
};

}  // namespace kd7
