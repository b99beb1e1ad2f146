#pragma once
// A door of a facade element: its name, number and owner (set by the
// element tree), its measures with their fixed start values, and its
// construction layers, made on first use.
#include "model/envelope/facadetree/W_Layer.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace kd7 {

class W_Element;

class W_Element_Port {
public:
    static constexpr int kLayers = 256;

    W_Element_Port() = default;
    // A door's layers belong to it: copy a door's values with CopyOf.
    W_Element_Port(const W_Element_Port&) = delete;
    W_Element_Port& operator=(const W_Element_Port&) = delete;

    std::string Name = "NYFASADDEL";
    std::int16_t Nr = 0;
    std::int16_t Flag1 = 1;
    std::int16_t Flag2 = 1;
    // The owning element; set by the element's `NewPort` only. Non-owning.
    W_Element* Owner = nullptr;
    float Measure1 = 2.85f, Measure2 = 6.44f, Measure3 = 0.2f, Measure4 = 0;
    float Measure5 = 18.354f;  // Measure1 × Measure2
    float Measure6 = 0.2f, Measure7 = 0.01f, Measure8 = 0.01f, Measure9 = 1, Measure10 = 1, Measure11 = 0.01f;
    float Measure12 = 0, Measure13 = 0.76f, Measure14 = 90, Measure15 = 0, Measure16 = 1, Measure17 = 0.01f;
    float Measure18 = 0;
    std::int16_t Option1 = 0, Option2 = 0, Option3 = 0, Option4 = 0;

    // The layer at 0..255 (RangeError outside), made there first when the
    // place is empty: owned by this door, number i + 1, "ElementDell i + 1".
    W_Layer& Layer(int i);
    // The values of another door; not its owner, Option4 or layers.
    void CopyOf(const W_Element_Port& source);

private:
    std::array<std::shared_ptr<W_Layer>, kLayers> layers_{};
};

}  // namespace kd7
