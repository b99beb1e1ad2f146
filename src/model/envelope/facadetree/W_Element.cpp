/*
 * Fills the three child tables of a facade element: constructions, windows and doors. The getters
 * make a child on demand through the matching New method, which stamps it with a back pointer, a
 * number and a name. CopyOf hands the same child objects to a second element, so a later change to
 * one of them shows in both.
 */
#include "model/envelope/facadetree/W_Element.h"

#include "model/envelope/facadetree/FacadeLayout.h"

namespace kd7 {

using FacadeLayout::NewSlot;
using FacadeLayout::Slot;

W_Element::W_Element() {
    Name = "ny elementdel";
    // The children made here match the starting counts of 3, 1 and 1.
    for (int i = 0; i < 3; ++i) NewConstruction(i);
    NewWindow(0);
    NewPort(0);
}

std::shared_ptr<W_Element_Construction> W_Element::Construction(int Index) {
    if (!constructions_[Slot(Index)]) NewConstruction(Index);
    return constructions_[Slot(Index)];
}

void W_Element::SetConstruction(int Index, std::shared_ptr<W_Element_Construction> Value) {
    // Value is stored as it comes, with its own Mother, nr and Name. A null Value empties the
    // slot, and the next Construction call fills it again.
    Construction(Index);
    constructions_[Slot(Index)] = std::move(Value);
}

std::shared_ptr<W_Element_Window> W_Element::WINDOWS(int Index) {
    if (!windows_[Slot(Index)]) NewWindow(Index);
    return windows_[Slot(Index)];
}

std::shared_ptr<W_Element_Port> W_Element::Port(int Index) {
    if (!ports_[Slot(Index)]) NewPort(Index);
    return ports_[Slot(Index)];
}

void W_Element::NewConstruction(int Index) {
    const std::size_t at = NewSlot(Index, ConstructionNrOf);
    auto c = std::make_shared<W_Element_Construction>();
    c->Mother = this;
    // Numbers run from 1: slot 2 gets nr 3 and "konstruktion nr 3".
    c->nr = static_cast<std::int16_t>(at + 1);
    c->Name = "konstruktion nr " + std::to_string(at + 1);
    constructions_[at] = std::move(c);
}

void W_Element::NewWindow(int Index) {
    const std::size_t at = NewSlot(Index, WindowNrOf);
    auto w = std::make_shared<W_Element_Window>();
    w->Mother = this;
    w->nr = static_cast<std::int16_t>(at + 1);
    w->Name = "Fönster nr " + std::to_string(at + 1);
    windows_[at] = std::move(w);
}

void W_Element::NewPort(int Index) {
    const std::size_t at = NewSlot(Index, PortNrOf);
    auto p = std::make_shared<W_Element_Port>();
    p->Owner = this;
    p->Nr = static_cast<std::int16_t>(at + 1);
    p->Name = "Port nr " + std::to_string(at + 1);
    ports_[at] = std::move(p);
}

void W_Element::CopyOf(W_Element& Source) {
    CopyValues(Source);
    ElemetType = Source.ElemetType;
    FönsterGlasPart = Source.FönsterGlasPart;
    // The old count must drive the clearing before it is overwritten: going from 5 constructions
    // to 2, slots 2 to 4 would otherwise keep their children.
    for (int i = 0; i < ConstructionNrOf; ++i) constructions_[Slot(i)].reset();
    ConstructionNrOf = Source.ConstructionNrOf;
    // The getter fills an empty slot in Source first, which is why Source is not const.
    for (int i = 0; i < ConstructionNrOf; ++i) constructions_[Slot(i)] = Source.Construction(i);
    for (int i = 0; i < WindowNrOf; ++i) windows_[Slot(i)].reset();
    WindowNrOf = Source.WindowNrOf;
    for (int i = 0; i < WindowNrOf; ++i) windows_[Slot(i)] = Source.WINDOWS(i);
    for (int i = 0; i < PortNrOf; ++i) ports_[Slot(i)].reset();
    PortNrOf = Source.PortNrOf;
    for (int i = 0; i < PortNrOf; ++i) ports_[Slot(i)] = Source.Port(i);
    Mother = Source.Mother;
}

}  // namespace kd7
