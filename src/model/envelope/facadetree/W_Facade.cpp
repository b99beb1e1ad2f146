/*
 * Owns the elements of one facade, has FacadeLayout place and draw them, and copies them. Element
 * makes missing elements on demand, and ElementNrOf decides how many take part in layout, drawing
 * and copying. The extents are stored results, refreshed by Calc_MaxMin.
 */
#include "model/envelope/facadetree/W_Facade.h"

#include "model/envelope/facadetree/FacadeLayout.h"

namespace kd7 {

using FacadeLayout::Slot;

W_Facade::W_Facade() {
    for (int i = 0; i < 3; ++i) {
        auto& e = *Element(i);
        // Replaces the 2.85 by 6.44 size an element starts with. Left is only a start value, since
        // the layout rewrites it.
        e.Height = 10;
        e.Width = 10;
        e.Bottom = 0;
        e.Left = 10;
    }
}

std::shared_ptr<W_Element> W_Facade::Element(int Index) {
    auto& slot = elements_[Slot(Index)];
    if (!slot) {
        slot = std::make_shared<W_Element>();
        slot->Mother = this;
        slot->nr = static_cast<std::int16_t>(Index + 1);
        slot->Name = "Element " + std::to_string(Index + 1);
    }
    return slot;
}

void W_Facade::SetElement(int Index, std::shared_ptr<W_Element> Value) {
    Element(Index);
    elements_[Slot(Index)] = std::move(Value);
}

void W_Facade::Calc_MaxMin() {
    const auto e = FacadeLayout::CalcMaxMin(FacadeLayout::Members<W_Element>(elements_, ElementNrOf));
    MinX = e.MinX;
    MaxX = e.MaxX;
    MinY = e.MinY;
    MaxY = e.MaxY;
}

void W_Facade::DrawWall(DrawingSurface& pic1, DrawingSurface& pic2, int SelectedNr) {
    // The extents must be refreshed first, because Draw is given them and an element may have
    // changed size since the last call. Drawing therefore also changes Left of the elements.
    Calc_MaxMin();
    FacadeLayout::Draw(FacadeLayout::Members<W_Element>(elements_, ElementNrOf), {MinX, MaxX, MinY, MaxY}, pic1,
                       pic2, SelectedNr);
}

void W_Facade::CopyOf(W_Facade& Source) {
    MinX = Source.MinX;
    MaxX = Source.MaxX;
    MinY = Source.MinY;
    MaxY = Source.MaxY;
    Name = Source.Name;
    nr = Source.nr;
    Enabled = Source.Enabled;
    ElementTyp = Source.ElementTyp;
    DirectionAngle = Source.DirectionAngle;
    ZenithAngle = Source.ZenithAngle;
    for (int i = 0; i < ElementNrOf; ++i) elements_[Slot(i)].reset();
    ElementNrOf = Source.ElementNrOf;
    for (int i = 0; i < ElementNrOf; ++i) {
        auto e = std::make_shared<W_Element>();
        // The element is new, but its constructions, windows and doors are those of the source
        // element. Its number and name come from the source too.
        e->CopyOf(*Source.Element(i));
        elements_[Slot(i)] = std::move(e);
    }
}

}  // namespace kd7
