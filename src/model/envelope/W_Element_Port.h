#pragma once
// A door of a facade element: what the element tree sets of it (name,
// number, owner). Its measures and layers are the door's own and are added
// with it.
#include <cstdint>
#include <string>

namespace kd7 {

class W_Element;

class W_Element_Port {
public:
    std::string Name = "NYFASADDEL";
    std::int16_t Nr = 0;
    // The owning element; set by the element's `NewPort` only. Non-owning.
    W_Element* Owner = nullptr;
};

}  // namespace kd7
