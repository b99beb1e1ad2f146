/*
 * Manages a part's own tables of constructions, windows and doors, and lets it take over the
 * values and doors of a whole element. Empty construction and door slots are filled on reading,
 * while window slots change only through the constructor, SetWINDOWS and CopyOf. Children made
 * here get no owner.
 */
#include "model/envelope/facadetree/W_Element_Part.h"

#include "model/envelope/facadetree/FacadeLayout.h"
#include "model/envelope/facadetree/W_Element.h"

namespace kd7 {

using FacadeLayout::Slot;

W_Element_Part::W_Element_Part() {
    Name = "ny elementdel";
    // Slot 0 of each table is filled to match the starting counts of 1. These objects keep their
    // default names and numbers.
    constructions_[0] = std::make_shared<W_Element_Construction>();
    windows_[0] = std::make_shared<W_Element_Window>();
    ports_[0] = std::make_shared<W_Element_Port>();
}

std::shared_ptr<W_Element_Construction> W_Element_Part::Construction(int Index) {
    auto& slot = constructions_[Slot(Index)];
    if (!slot) {
        slot = std::make_shared<W_Element_Construction>();
        slot->nr = static_cast<std::int16_t>(Index + 1);
        slot->Name = "Konstruktionsdel " + std::to_string(Index + 1);
    }
    return slot;
}

void W_Element_Part::SetConstruction(int Index, std::shared_ptr<W_Element_Construction> Value) {
    Construction(Index);
    constructions_[Slot(Index)] = std::move(Value);
}

// The result can be null, for a slot not yet set or one emptied by CopyOf, so callers must check
// it.
std::shared_ptr<W_Element_Window> W_Element_Part::WINDOWS(int Index) const { return windows_[Slot(Index)]; }

void W_Element_Part::SetWINDOWS(int Index, std::shared_ptr<W_Element_Window> Value) {
    windows_[Slot(Index)] = std::move(Value);
}

std::shared_ptr<W_Element_Port> W_Element_Part::Port(int Index) {
    auto& slot = ports_[Slot(Index)];
    if (!slot) {
        slot = std::make_shared<W_Element_Port>();
        slot->Nr = static_cast<std::int16_t>(Index + 1);
        slot->Name = "Portdel " + std::to_string(Index + 1);
    }
    return slot;
}

void W_Element_Part::SetPort(int Index, std::shared_ptr<W_Element_Port> Value) {
    Port(Index);
    ports_[Slot(Index)] = std::move(Value);
}

void W_Element_Part::CopyOf(W_Element& Source) {
    CopyValues(Source);
    ElemetType = Source.ElemetType;
    FönsterGlasPart = Source.FönsterGlasPart;
    // After this, Construction(0) makes a fresh "Konstruktionsdel 1", but WINDOWS(0) returns null
    // even though WindowsPartNrOf still counts it.
    for (int i = 0; i < ConstructionPartNrOf; ++i) constructions_[Slot(i)].reset();
    for (int i = 0; i < WindowsPartNrOf; ++i) windows_[Slot(i)].reset();
    for (int i = 0; i < PortNrOf; ++i) ports_[Slot(i)].reset();
    PortNrOf = Source.PortNrOf;
    // The doors are the element's own objects, so a change to one is seen from both sides.
    for (int i = 0; i < PortNrOf; ++i) ports_[Slot(i)] = Source.Port(i);
    Mother = Source.Mother;
}

}  // namespace kd7
