#pragma once
// A part of a facade element with its own constructions, windows and doors.
// Kept with the tree; nothing in the program makes one yet.
#include "model/envelope/facadetree/W_ElementValues.h"
#include "model/envelope/facadetree/W_Element_Construction.h"
#include "model/envelope/facadetree/W_Element_Port.h"
#include "model/envelope/facadetree/W_Element_Window.h"

#include <array>
#include <memory>

namespace kd7 {

class W_Element;
class W_Facade;

class W_Element_Part : public W_ElementValues {
public:
    static constexpr int kSlots = 256;
    W_Element_Part();
    W_Element_Part(const W_Element_Part&) = delete;
    W_Element_Part& operator=(const W_Element_Part&) = delete;

    std::int16_t ElemetType = 1;
    W_Facade* Mother = nullptr;  // non-owning
    float FönsterGlasPart = 90;
    std::int16_t ConstructionPartNrOf = 1;
    std::int16_t WindowsPartNrOf = 1;
    std::int16_t PortNrOf = 1;

    // Constructions ("Konstruktionsdel n") and doors ("Portdel n") are made
    // in an empty slot; a window slot is returned as it is (empty unless set).
    std::shared_ptr<W_Element_Construction> Construction(int Index);
    void SetConstruction(int Index, std::shared_ptr<W_Element_Construction> Value);
    std::shared_ptr<W_Element_Window> WINDOWS(int Index) const;
    void SetWINDOWS(int Index, std::shared_ptr<W_Element_Window> Value);
    std::shared_ptr<W_Element_Port> Port(int Index);
    void SetPort(int Index, std::shared_ptr<W_Element_Port> Value);

    // An element's values and owner; its doors are shared, the part's own
    // constructions and windows are let go (their counts stay).
    void CopyOf(W_Element& Source);

private:
    std::array<std::shared_ptr<W_Element_Construction>, kSlots> constructions_{};
    std::array<std::shared_ptr<W_Element_Window>, kSlots> windows_{};
    std::array<std::shared_ptr<W_Element_Port>, kSlots> ports_{};
};

}  // namespace kd7
