/*
 * Holds the building's set of facades and runs layout, drawing and copying one level above
 * W_Facade. Facades are made on demand, and FacadeNrOf limits the ones that are laid out, drawn or
 * copied. Copying goes down through W_Facade to new elements, whose constructions, windows and
 * doors remain shared with the source.
 */
#include "model/envelope/facadetree/W_Facades.h"

#include "model/envelope/facadetree/FacadeLayout.h"

namespace kd7 {

using FacadeLayout::Slot;

W_Facades::W_Facades() {
    static constexpr const char* kNames[] = {"SöderFacade", "ÖsterFacade", "VästerFacade", "NorrFacade"};
    for (int i = 0; i < 4; ++i) {
        auto& f = *Facade(i);
        f.nr = static_cast<std::int16_t>(i + 1);
        // Overrides the "Facade n" name given on creation. The list must have an entry for each
        // pass of the loop.
        f.Name = kNames[i];
    }
}

std::shared_ptr<W_Facade> W_Facades::Facade(int Index) {
    auto& slot = facades_[Slot(Index)];
    if (!slot) {
        slot = std::make_shared<W_Facade>();
        slot->nr = static_cast<std::int16_t>(Index + 1);
        slot->Name = "Facade " + std::to_string(Index + 1);
    }
    return slot;
}

void W_Facades::SetFacade(int Index, std::shared_ptr<W_Facade> Value) {
    // A null Value leaves the slot empty until the next Facade call, which makes a new facade
    // there.
    Facade(Index);
    facades_[Slot(Index)] = std::move(Value);
}

void W_Facades::Calc_MaxMin() {
    const auto e = FacadeLayout::CalcMaxMin(FacadeLayout::Members<W_Facade>(facades_, FacadeNrOf));
    MinX = e.MinX;
    MaxX = e.MaxX;
    MinY = e.MinY;
    MaxY = e.MaxY;
}

void W_Facades::DrawWall(DrawingSurface& pic1, DrawingSurface& pic2, int SelectedNr) {
    // Lays the facades out again first, so that Draw gets extents that fit their present sizes.
    Calc_MaxMin();
    FacadeLayout::Draw(FacadeLayout::Members<W_Facade>(facades_, FacadeNrOf), {MinX, MaxX, MinY, MaxY}, pic1, pic2,
                       SelectedNr);
}

void W_Facades::CopyOf(W_Facades& Source) {
    MinX = Source.MinX;
    MaxX = Source.MaxX;
    MinY = Source.MinY;
    MaxY = Source.MaxY;
    DirectionAngle = Source.DirectionAngle;
    ZenithAngle = Source.ZenithAngle;
    for (int i = 0; i < FacadeNrOf; ++i) facades_[Slot(i)].reset();
    FacadeNrOf = Source.FacadeNrOf;
    for (int i = 0; i < FacadeNrOf; ++i) {
        auto f = std::make_shared<W_Facade>();
        // A new facade starts with three elements; its CopyOf drops them before taking the
        // source's, so a source with one element gives a copy with one.
        f->CopyOf(*Source.Facade(i));
        facades_[Slot(i)] = std::move(f);
    }
}

}  // namespace kd7
