#pragma once
// One rectangular element of a facade: its place in the facade's plane, its
// wall, window and door values, and its constructions, windows and doors.
// A copy made with `CopyOf` shares the constructions, windows and doors of
// its source.
#include "model/envelope/facadetree/W_ElementValues.h"
#include "model/envelope/facadetree/W_Element_Construction.h"
#include "model/envelope/facadetree/W_Element_Port.h"
#include "model/envelope/facadetree/W_Element_Window.h"

#include <array>
#include <memory>

namespace kd7 {

class W_Facade;

class W_Element : public W_ElementValues {
public:
    static constexpr int kSlots = 256;
    W_Element();
    W_Element(const W_Element&) = delete;
    W_Element& operator=(const W_Element&) = delete;

    std::int16_t ElemetType = 1;
    W_Facade* Mother = nullptr;  // owning facade; non-owning
    float FönsterGlasPart = 90;
    std::int16_t ConstructionNrOf = 3;
    std::int16_t WindowNrOf = 1;
    std::int16_t PortNrOf = 1;

    // Slot Index (0..255), made by NewConstruction, NewWindow, NewPort when empty.
    std::shared_ptr<W_Element_Construction> Construction(int Index);
    void SetConstruction(int Index, std::shared_ptr<W_Element_Construction> Value);
    std::shared_ptr<W_Element_Window> WINDOWS(int Index);
    std::shared_ptr<W_Element_Port> Port(int Index);

    // Source's values and owner; its constructions, windows and doors are
    // shared, not copied.
    void CopyOf(W_Element& Source);
    // A new child in slot Index; -1 appends one after those in use.
    void NewConstruction(int Index);
    void NewWindow(int Index);
    void NewPort(int Index);

private:
    std::array<std::shared_ptr<W_Element_Construction>, kSlots> constructions_{};
    std::array<std::shared_ptr<W_Element_Window>, kSlots> windows_{};
    std::array<std::shared_ptr<W_Element_Port>, kSlots> ports_{};
};

}  // namespace kd7
