/*
 * Keeps a working copy of one construction, lets the pointer choose a layer in its block picture
 * and applies edits to that layer. A successful edit works on the copy and ends in Redraw, which
 * rebuilds the blocks and looks up the selected layer's new number. The selection and the blocks
 * are plain pointers into the copy, so an edit that drops layers must move the selection before
 * redrawing. Commit hands the element a fresh clone, so the copy can go on being edited
 * separately.
 */
#include "model/envelope/gui/constructions/ConstructionDescription.h"

#include "base/FormatPattern.h"
#include "base/NumericInput.h"
#include "model/envelope/facadetree/W_Element.h"
#include "model/envelope/facadetree/W_Element_Construction.h"
#include "model/envelope/facadetree/W_Element_Construction_Details.h"
#include "model/envelope/facadetree/W_Layer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <variant>

namespace kd7 {

namespace {

// A typed number as the fields read it: either decimal sign, blanks around,
// empty is 0; a figure beyond a single is none.
bool ReadNumber(const std::string& t, float& out) {
    std::string s = t;
    std::replace(s.begin(), s.end(), ',', '.');
    const auto first = s.find_first_not_of(" \t");
    const double v = first == std::string::npos ? 0 : Global::ValDot(std::string_view(s).substr(first));
    // Checked before the cast because a double outside the range of float has no defined
    // conversion. On refusal out is left unchanged.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(v);
    return true;
}

// Copies values only: Mother, DetailNrOf and the parts stay as they are in the target. CloneLayer
// adds the parts itself, and AddDetail depends on getting an unsplit copy.
void CopyLayerValues(W_Layer& to, const W_Layer& from) {
    to.Name = from.Name;
    to.nr = from.nr;
    to.Enabled = from.Enabled;
    to.LayerTyp = from.LayerTyp;
    to.Material = from.Material;
    to.Depth = from.Depth;
    to.Uval = from.Uval;
    to.AirLeakage = from.AirLeakage;
    to.GVal = from.GVal;
    to.Lambda = from.Lambda;
    to.Emmitans = from.Emmitans;
    to.HeatConductivity = from.HeatConductivity;
    to.HeatCapacivity = from.HeatCapacivity;
    to.Density = from.Density;
    to.HeatTrap = from.HeatTrap;
    to.color = from.color;
    to.Door = from.Door;
}

void CloneDetail(W_Element_Construction_Details& to, W_Element_Construction_Details& from);

void CloneLayer(W_Layer& to, W_Layer& from) {
    CopyLayerValues(to, from);
    to.DetailNrOf = from.DetailNrOf;
    for (int i = 0; i < from.DetailNrOf; ++i) {
        auto d = std::make_shared<W_Element_Construction_Details>();
        // The owner must be the new layer: SetShare and MergeDetails climb through Mother, and a
        // pointer to the source's layer would let them change the element's own tree.
        d->Mother = &to;
        CloneDetail(*d, *from.Detail(i));
        to.SetDetail(i, d);
    }
}

void CloneDetail(W_Element_Construction_Details& to, W_Element_Construction_Details& from) {
    to.CopyValues(from);
    to.FasadDelTyp = from.FasadDelTyp;
    to.Part = from.Part;
    to.FönsterGlasLayer = from.FönsterGlasLayer;
    to.LayerNrOf = from.LayerNrOf;
    for (int j = 0; j < from.LayerNrOf; ++j) {
        auto l = std::make_shared<W_Layer>();
        l->Mother = &to;
        CloneLayer(*l, *from.Layer(j));
        to.SetLayer(j, l);
    }
}

}  // namespace

std::shared_ptr<W_Element_Construction> CloneConstruction(W_Element_Construction& source) {
    auto c = std::make_shared<W_Element_Construction>();
    c->CopyValues(source);
    c->FasadDelTyp = source.FasadDelTyp;
    c->FönsterGlasDetail = source.FönsterGlasDetail;
    // Only the top keeps the source's owner; the parts and layers below point into the clone.
    c->Mother = source.Mother;
    c->DetailNrOf = source.DetailNrOf;
    for (int i = 0; i < source.DetailNrOf; ++i) {
        auto d = std::make_shared<W_Element_Construction_Details>();
        d->Mother = c.get();
        CloneDetail(*d, *source.Detail(i));
        c->SetDetail(i, d);
    }
    return c;
}

ConstructionDescription::ConstructionDescription(std::shared_ptr<W_Element> element, int index,
                                                 std::vector<LayerMaterialChoice> materials, char decimalSign)
    : element_(std::move(element)), index_(std::clamp(index, 0, W_Element::kSlots - 1)),
      materials_(std::move(materials)), sign_(decimalSign) {
    W_Element_Construction& source = *element_->Construction(index_);
    if (source.DetailNrOf > 0) {
        copy_ = CloneConstruction(source);
    } else {
        // A construction not yet described starts as the standard outer wall.
        copy_ = std::make_shared<W_Element_Construction>();
        copy_->CopyOf(source);
    }
    Redraw();
}

void ConstructionDescription::Redraw() {
    blocks_.Show(*copy_, kFrame, colourByInsulation);
    // Edits renumber the blocks, so the hatching follows the layer and not the number. Splitting
    // the first of two layers makes it block 1 (hidden) and its parts 2 and 3, while the second
    // layer moves from 2 to 4. With nothing hatched and nothing fixed, hatch_ stays 0.
    if (selected_ && (fixed_ || hatch_ > 0)) hatch_ = std::max(blocks_.blockOf(selected_), 0);
}

void ConstructionDescription::Draw(DrawingSurface& s) const {
    s.setForeColour(0);
    s.box(kFrame.left, kFrame.top, kFrame.left + kFrame.width, kFrame.top + kFrame.height);
    blocks_.Draw(s, hatch_);
}

void ConstructionDescription::select(int b) {
    if (b < 1 || b > blocks_.count()) return;
    if (W_Layer* l = blocks_.block(b).layer) selected_ = l;
    hatch_ = b;
}

void ConstructionDescription::Hover(double x, double y) {
    // After a click, moving the pointer changes nothing until Release; another click can still
    // choose a different block.
    if (fixed_) return;
    const int b = blocks_.at(x, y);
    if (b == 0) {
        // The background: the summary again, no hatching; the layer stays chosen.
        hatch_ = 0;
        return;
    }
    if (b != hatch_) select(b);
}

void ConstructionDescription::Click(double x, double y) {
    const int b = blocks_.at(x, y);
    if (b == 0) {
        Release();
        return;
    }
    select(b);
    clicked_ = b;
    fixed_ = true;
}

// selected_ is kept, so the panel and the edits still work on the last chosen layer after a
// release.
void ConstructionDescription::Release() {
    fixed_ = false;
    hatch_ = 0;
}

ConstructionDescription::Panel ConstructionDescription::panel() const {
    Panel p;
    if (!selected_) return p;
    const W_Layer& l = *selected_;
    p.name = l.Name;
    p.colour = l.color;
    p.value = {GeneralText(l.Lambda, sign_), GeneralText(l.AirLeakage, sign_), GeneralText(l.Density, sign_),
               GeneralText(l.HeatCapacivity, sign_), GeneralText(l.HeatConductivity, sign_)};
    p.thickness = GeneralText(l.Depth, sign_);
    p.share = l.Mother ? GeneralText(l.Mother->Part, sign_) : std::string("No mother");
    return p;
}

bool ConstructionDescription::SetThickness(const std::string& text) {
    float v = 0;
    if (!selected_ || !ReadNumber(text, v)) return false;
    selected_->Depth = v;
    Redraw();
    return true;
}

bool ConstructionDescription::SetShare(const std::string& text) {
    float v = 0;
    if (!selected_ || !selected_->Mother || !ReadNumber(text, v)) return false;
    W_Element_Construction_Details& part = *selected_->Mother;
    part.Part = v;
    // With exactly two parts the other takes the rest of the area.
    auto other = [&](auto* owner) {
        if (!owner || owner->DetailNrOf != 2) return;
        // nr counts from 1 and Detail from 0, so part 1 adjusts Detail(1): a share of 30 gives the
        // other part 70.
        if (part.nr == 1) owner->Detail(1)->Part = 100 - v;
        else if (part.nr == 2) owner->Detail(0)->Part = 100 - v;
    };
    if (auto* const* c = std::get_if<W_Element_Construction*>(&part.Mother)) other(*c);
    else if (auto* const* l = std::get_if<W_Layer*>(&part.Mother)) other(*l);
    Redraw();
    return true;
}

bool ConstructionDescription::AddDetail() {
    if (!selected_) return false;
    W_Layer& l = *selected_;
    // A layer already split is left as it is, and the call still returns true.
    if (l.DetailNrOf < 2) {
        for (int i = 0; i < 2; ++i) {
            auto d = std::make_shared<W_Element_Construction_Details>();
            d->Mother = &l;
            d->nr = static_cast<std::int16_t>(i + 1);
            d->Name = "Del nr " + std::to_string(i + 1);
            // Equal halves with the layer's own values keep the mean conductivity: merging at once
            // gives (50 * 0.04 + 50 * 0.04) / 100 = 0.04.
            d->Part = 50;
            d->LayerNrOf = 1;
            auto copy = std::make_shared<W_Layer>();
            copy->Mother = d.get();
            CopyLayerValues(*copy, l);
            d->SetLayer(0, copy);
            l.SetDetail(i, d);
        }
        l.DetailNrOf = 2;
    }
    Redraw();
    return true;
}

bool ConstructionDescription::AddLayer() {
    if (!selected_ || !selected_->Mother) return false;
    if (selected_->Mother->LayerNrOf >= W_Element_Construction_Details::kSlots) return false;
    selected_->Mother->NewLayer(-1);
    Redraw();
    return true;
}

namespace {
// The conductivity of a part's layers in series over their summed
// thickness; nothing when the part has no thickness or no conductivity.
std::optional<double> SeriesLambda(W_Element_Construction_Details& d) {
    double depth = 0, r = 0;
    for (int i = 0; i < d.LayerNrOf; ++i) {
        const W_Layer& l = *d.Layer(i);
        // One layer without a conductivity leaves the whole part without a result, and the
        // division below never meets 0. Depths of 0.1 at 0.04 and 0.1 at 0.2 give 0.2 / (2.5 +
        // 0.5), about 0.067.
        if (!(l.Lambda > 0)) return std::nullopt;
        depth += l.Depth;
        r += l.Depth / l.Lambda;
    }
    if (!(depth > 0) || !(r > 0)) return std::nullopt;
    return depth / r;
}
}  // namespace

bool ConstructionDescription::MergeDetails() {
    if (!selected_) return false;
    // A selected layer that is itself split wins over the split layer around it, so nested splits
    // are merged from the inside out, one call at a time.
    W_Layer* split = selected_->DetailNrOf >= 2 ? selected_ : nullptr;
    if (!split && selected_->Mother)
        if (W_Layer* const* owner = std::get_if<W_Layer*>(&selected_->Mother->Mother)) split = *owner;
    if (!split || split->DetailNrOf < 1) return false;
    double shares = 0, weighted = 0;
    bool known = true;
    for (int i = 0; i < split->DetailNrOf; ++i) {
        W_Element_Construction_Details& d = *split->Detail(i);
        const auto lambda = SeriesLambda(d);
        // A single part without a result leaves the split layer's own Lambda in place; the parts
        // are merged all the same.
        if (!lambda) known = false;
        else {
            shares += d.Part;
            weighted += d.Part * *lambda;
        }
    }
    // Shares need not add up to 100; the mean is over what they give.
    if (known && shares > 0) split->Lambda = static_cast<float>(weighted / shares);
    for (int i = 0; i < split->DetailNrOf; ++i) split->SetDetail(i, nullptr);
    split->DetailNrOf = 0;
    // The selected layer may just have gone with its part, so the selection moves before Redraw
    // looks it up.
    selected_ = split;
    Redraw();
    return true;
}

bool ConstructionDescription::MergeLayers() {
    if (!selected_ || !selected_->Mother) return false;
    W_Element_Construction_Details& d = *selected_->Mother;
    if (d.LayerNrOf < 2) return false;
    int at = -1;
    for (int i = 0; i < d.LayerNrOf; ++i)
        if (d.Layer(i).get() == selected_) at = i;
    if (at < 0) return false;
    // The pair is first and first + 1: with three layers and the last selected, at is 2 and first
    // becomes 1.
    const int first = at + 1 < d.LayerNrOf ? at : at - 1;
    W_Layer& a = *d.Layer(first);
    const std::shared_ptr<W_Layer> bKeep = d.Layer(first + 1);
    const W_Layer& b = *bKeep;
    const double da = a.Depth, db = b.Depth, depth = da + db;
    if (depth > 0) {
        if (a.Lambda > 0 && b.Lambda > 0) a.Lambda = static_cast<float>(depth / (da / a.Lambda + db / b.Lambda));
        // Mass per area weights the heat capacity: depths of 0.1 and 0.1 with densities 20 and
        // 2000 give 2 and 200, so capacities 1000 and 800 become about 802 and the density 1010.
        const double ma = a.Density * da, mb = b.Density * db;
        if (ma + mb > 0) a.HeatCapacivity = static_cast<float>((a.HeatCapacivity * ma + b.HeatCapacivity * mb) / (ma + mb));
        a.Density = static_cast<float>((ma + mb) / depth);
    }
    a.Depth = static_cast<float>(depth);
    a.Name = a.Name + " + " + b.Name;
    // Closes the gap: when slots 1 and 2 of four are merged, slot 2 takes the layer from slot 3,
    // slot 3 is emptied and the count drops to 3.
    for (int i = first + 1; i < d.LayerNrOf - 1; ++i) d.SetLayer(i, d.Layer(i + 1));
    d.SetLayer(d.LayerNrOf - 1, nullptr);
    --d.LayerNrOf;
    selected_ = &a;
    Redraw();
    return true;
}

bool ConstructionDescription::TakeMaterial(int k) {
    if (!selected_ || k < 0 || k >= static_cast<int>(materials_.size())) return false;
    const LayerMaterialChoice& m = materials_[static_cast<std::size_t>(k)];
    // The layer keeps its colour, air leakage and conductivity.
    selected_->Name = m.name;
    // Lambda is replaced without a test; HeatConductivity is a separate field and stays.
    selected_->Lambda = m.lambda;
    if (m.density >= 0) selected_->Density = m.density;
    if (m.heatCapacity >= 0) selected_->HeatCapacivity = m.heatCapacity;
    Redraw();
    return true;
}

void ConstructionDescription::Commit() {
    // CloneConstruction copies Mother from its source, so the owner is set on the copy first.
    copy_->Mother = element_.get();
    element_->SetConstruction(index_, CloneConstruction(*copy_));
}

}  // namespace kd7
