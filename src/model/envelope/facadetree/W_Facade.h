#pragma once
// One facade of the facade-element tree: its elements side by side and on
// top of each other, their layout and extents, and their drawing.
#include "model/envelope/facadetree/W_Element.h"
#include "platform/DrawingSurface.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace kd7 {

class W_Facades;

class W_Facade {
public:
    static constexpr int kSlots = 256;
    W_Facade();
    W_Facade(const W_Facade&) = delete;
    W_Facade& operator=(const W_Facade&) = delete;

    float Left = 0, Bottom = 0, Height = 0, Width = 0;
    std::string Name;
    std::int16_t nr = 0;
    std::int16_t Enabled = 0;
    std::int16_t ElementTyp = 0;
    W_Facades* Mother = nullptr;  // non-owning; set by no operation of the tree
    float MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
    float DirectionAngle = 0, ZenithAngle = 0;
    std::int16_t ElementNrOf = 3;

    // The element in slot Index (0..255), made ("Element n") when empty.
    std::shared_ptr<W_Element> Element(int Index);
    void SetElement(int Index, std::shared_ptr<W_Element> Value);
    // Lays elements 0..ElementNrOf-1 out (rewriting their Left) and sets the extents.
    void Calc_MaxMin();
    // The elements on both pictures; SelectedNr (if one of them) in red.
    void DrawWall(DrawingSurface& pic1, DrawingSurface& pic2, int SelectedNr);
    // Source's values (not its rectangle or owner) and copies of its elements.
    void CopyOf(W_Facade& Source);

private:
    std::array<std::shared_ptr<W_Element>, kSlots> elements_{};
};

}  // namespace kd7
