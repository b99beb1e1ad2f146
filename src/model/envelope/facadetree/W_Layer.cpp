/*
 * Implements the layer level of the wall tree, where a layer may be divided into details that hold
 * layers of their own. Details are made on demand with this layer as owner. CopyOf and the λ
 * searches alternate between this class and W_Element_Construction_Details until they reach layers
 * without further details.
 */
#include "model/envelope/facadetree/W_Layer.h"

#include "model/envelope/facadetree/FacadeLayout.h"
#include "model/envelope/facadetree/W_Element_Construction_Details.h"

namespace kd7 {

using FacadeLayout::NewSlot;
using FacadeLayout::Slot;

std::shared_ptr<W_Element_Construction_Details> W_Layer::Detail(int Index) {
    if (!details_[Slot(Index)]) NewDetail(Index);
    return details_[Slot(Index)];
}

void W_Layer::SetDetail(int Index, std::shared_ptr<W_Element_Construction_Details> Value) {
    // Fills an empty slot before Value replaces its content. Value keeps the owner it already has.
    Detail(Index);
    details_[Slot(Index)] = std::move(Value);
}

void W_Layer::NewDetail(int Index) {
    const std::size_t at = NewSlot(Index, DetailNrOf);
    auto d = std::make_shared<W_Element_Construction_Details>();
    d->Mother = this;
    d->nr = static_cast<std::int16_t>(at + 1);
    d->Name = "Del nr " + std::to_string(at + 1);
    details_[at] = std::move(d);
}

void W_Layer::CopyOf(W_Layer& Source, bool MotherSet) {
    Name = Source.Name;
    nr = Source.nr;
    Enabled = Source.Enabled;
    LayerTyp = Source.LayerTyp;
    Material = Source.Material;
    Depth = Source.Depth;
    AirLeakage = Source.AirLeakage;
    GVal = Source.GVal;
    Lambda = Source.Lambda;
    Uval = Source.Uval;
    Emmitans = Source.Emmitans;
    HeatConductivity = Source.HeatConductivity;
    Density = Source.Density;
    HeatTrap = Source.HeatTrap;
    // With MotherSet false only the values above are copied, and this layer keeps its own details
    // and owner.
    if (!MotherSet) return;
    for (int i = 0; i < DetailNrOf; ++i) details_[Slot(i)].reset();
    DetailNrOf = Source.DetailNrOf;
    for (int i = 0; i < DetailNrOf; ++i) {
        auto d = std::make_shared<W_Element_Construction_Details>();
        // Copies the detail's layers with MotherSet true, so the whole subtree is duplicated,
        // however deep it goes.
        d->CopyOf(*Source.Detail(i));
        details_[Slot(i)] = std::move(d);
    }
    Mother = Source.Mother;
}

// A layer split into two or more details counts by its details, else by its own λ.
float W_Layer::MaxLambda(float ml) const {
    // A single detail does not count, and ml is ignored here: from 0.2, a layer of 0.12 returns
    // 0.12, and the caller keeps its 0.2.
    if (DetailNrOf < 2) return Lambda;
    for (int i = 0; i < DetailNrOf; ++i)
        if (const auto& d = details_[Slot(i)]) {
            const float t = d->MaxLambda(ml);
            if (ml < t) ml = t;
        }
    return ml;
}

float W_Layer::MinLambda(float ml) const {
    if (DetailNrOf < 2) return Lambda;
    for (int i = 0; i < DetailNrOf; ++i)
        if (const auto& d = details_[Slot(i)]) {
            // The running minimum goes into each detail: from 1, details of 0.12 and 0.037 give
            // 0.12 and then 0.037. Empty slots are skipped, as a const search cannot fill them.
            const float t = d->MinLambda(ml);
            if (ml > t) ml = t;
        }
    return ml;
}

}  // namespace kd7
