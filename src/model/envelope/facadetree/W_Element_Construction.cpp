/*
 * Keeps the details of one construction, builds a fixed standard wall in CopyOf, and searches λ
 * over the tree below. Details are made on demand by NewDetail, which sets their owner, number and
 * name. The λ searches pass a running value down to the details and their layers, and the caller
 * compares what comes back with the value it holds.
 */
#include "model/envelope/facadetree/W_Element_Construction.h"

#include "model/envelope/facadetree/FacadeLayout.h"

namespace kd7 {

using FacadeLayout::NewSlot;
using FacadeLayout::Slot;

std::shared_ptr<W_Element_Construction_Details> W_Element_Construction::Detail(int Index) {
    if (!details_[Slot(Index)]) NewDetail(Index);
    return details_[Slot(Index)];
}

void W_Element_Construction::SetDetail(int Index, std::shared_ptr<W_Element_Construction_Details> Value) {
    // An empty slot is filled first and then overwritten; the owner and number of Value are left
    // untouched.
    Detail(Index);
    details_[Slot(Index)] = std::move(Value);
}

void W_Element_Construction::NewDetail(int Index) {
    const std::size_t at = NewSlot(Index, DetailNrOf);
    auto d = std::make_shared<W_Element_Construction_Details>();
    d->Mother = this;
    d->nr = static_cast<std::int16_t>(at + 1);
    d->Name = "Del nr " + std::to_string(at + 1);
    details_[at] = std::move(d);
}

void W_Element_Construction::CopyOf(const W_Element_Construction& Source) {
    CopyValues(Source);
    FasadDelTyp = Source.FasadDelTyp;
    FönsterGlasDetail = Source.FönsterGlasDetail;
    Mother = Source.Mother;

    // The standard outer wall: facing, studs with insulation between, plaster.
    DetailNrOf = 1;
    // Source's own details are not read. The new detail replaces whatever slot 0 held, and it must
    // exist before the reference below is taken.
    NewDetail(0);
    auto& wall = *details_[0];
    wall.LayerNrOf = 3;
    wall.NewLayer(0);
    {
        auto& l = *wall.Layer(0);
        l.color = 255;
        l.Depth = 2;
        l.Lambda = 0.12f;
        l.Name = "Ytterfasad";
    }
    wall.NewLayer(1);
    {
        auto& studs = *wall.Layer(1);
        // With two details the layer's λ is found from them, so its own Lambda is not set here.
        studs.DetailNrOf = 2;
        studs.NewDetail(0);
        studs.NewDetail(1);
        auto& stud = *studs.Detail(0);
        stud.Part = 5;
        stud.LayerNrOf = 1;
        stud.NewLayer(0);
        auto& s = *stud.Layer(0);
        s.color = 65535;
        s.Depth = 25;
        s.Lambda = 0.12f;
        s.Name = "Regel";
        auto& between = *studs.Detail(1);
        between.LayerNrOf = 2;
        between.Part = 84;
        between.NewLayer(0);
        between.NewLayer(1);
        auto& wool = *between.Layer(0);
        wool.Name = "Glasull 0.037";
        wool.color = 16777215;
        // The two layers between the studs, 20 and 5 deep, add up to the stud's 25.
        wool.Depth = 20;
        wool.Lambda = 0.037f;
        auto& mat = *between.Layer(1);
        mat.Name = "Glasullsmatta 0.051";
        mat.color = 255;
        mat.Depth = 5;
        mat.Lambda = 0.037f;
    }
    wall.NewLayer(2);
    {
        auto& l = *wall.Layer(2);
        l.Name = "Gips";
        l.color = 65280;
        l.Depth = 2;
        l.Lambda = 0.25f;
    }
}

// ml comes back unchanged when there are no details or none exceeds it. From 0, values of 0.12,
// 0.037 and 0.25 give 0.25.
float W_Element_Construction::MaxLambda(float ml) const {
    for (int i = 0; i < DetailNrOf; ++i)
        if (const auto& d = details_[Slot(i)]) {
            const float t = d->MaxLambda(ml);
            if (ml < t) ml = t;
        }
    return ml;
}

// The start value must lie above the λ values sought: from 1, 0.12 and then 0.037 lower it to
// 0.037, while from 0 it would stay 0.
float W_Element_Construction::MinLambda(float ml) const {
    for (int i = 0; i < DetailNrOf; ++i)
        if (const auto& d = details_[Slot(i)]) {
            const float t = d->MinLambda(ml);
            if (ml > t) ml = t;
        }
    return ml;
}

}  // namespace kd7
