#include "model/envelope/gui/facades/FacadeDescription.h"

#include "base/FormatPattern.h"
#include "base/NumberFormats.h"
#include "model/envelope/facadetree/W_Element.h"
#include "model/envelope/facadetree/W_Facades.h"

#include <charconv>
#include <cmath>

namespace kd7 {

namespace {
std::optional<double> Number(const std::string& typed) {
    std::string t;
    for (char c : typed)
        if (c != ' ') t += c == ',' ? '.' : c;
    double v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(v) ||
        std::fabs(v) > 1.0e6)
        return std::nullopt;
    return v;
}
}  // namespace

FacadeDescription::FacadeDescription(W_Facades& tree) : copy_(std::make_shared<W_Facade>()) {
    copy_->CopyOf(*tree.Facade(0));
    // A part's area is its rectangle's, openings included (the element
    // editor checks that they fit in it).
    for (int i = 0; i < copy_->ElementNrOf; ++i) {
        W_Element& e = *copy_->Element(i);
        e.Area = e.Width * e.Height;
    }
}

std::string FacadeDescription::ShortTypeName(int kind) {
    // The kinds of the construction records the parts stand for.
    switch (kind) {
        case 0: return "Tak";
        case 1: return "Fasad";
        case 2: return "Grund";
        case 3: return "Fönster";
        case 4: return "Port";
        case 5: return "Mellanbjälklag";
        default: return {};
    }
}

std::vector<std::string> FacadeDescription::Entries() const {
    std::vector<std::string> l;
    for (int i = 0; i < copy_->ElementNrOf; ++i) {
        const auto e = copy_->Element(i);
        std::string s = e->Name + " " + ShortTypeName(e->ElemetType);
        if (e->Enabled == 0) s += " (Används ej!)";
        l.push_back(s);
    }
    return l;
}

W_Element& FacadeDescription::active() { return *copy_->Element(act_); }
const W_Element& FacadeDescription::active() const { return *copy_->Element(act_); }

void FacadeDescription::Select(int i) {
    if (i >= 0 && i < copy_->ElementNrOf) act_ = i;
}

std::string FacadeDescription::Name() const { return active().Name; }
bool FacadeDescription::Used() const { return active().Enabled != 0; }

std::string FacadeDescription::Field(int k) const {
    const W_Element& e = active();
    switch (k) {
        case 0: return FieldNumber(e.Width, kLengthDecimals);
        case 1: return FieldNumber(e.Height, kLengthDecimals);
        case 2: return FieldNumber(e.Area, kAreaDecimals);
        case 3: return FieldNumber(e.Bottom, kLengthDecimals);
        case 4: return FieldNumber(e.Left, kLengthDecimals);
        default: return {};
    }
}

bool FacadeDescription::SetField(int k, const std::string& typed) {
    if (k != 0 && k != 1 && k != 3 && k != 4) return false;
    const auto v = Number(typed);
    if (!v) return false;
    W_Element& e = active();
    const float f = static_cast<float>(*v);
    if (k == 0) e.Width = f, e.Area = e.Width * e.Height;
    else if (k == 1) e.Height = f, e.Area = e.Width * e.Height;
    else if (k == 3) e.Bottom = f;
    else e.Left = f;
    return true;
}

void FacadeDescription::SetUsed(bool used) { active().Enabled = used ? 1 : 0; }
void FacadeDescription::SetName(const std::string& name) { active().Name = name; }

int FacadeDescription::Add() {
    if (copy_->ElementNrOf >= W_Facade::kSlots) return act_;
    ++copy_->ElementNrOf;
    copy_->Element(copy_->ElementNrOf - 1);
    act_ = copy_->ElementNrOf - 1;
    return act_;
}

bool FacadeDescription::LeftMove() {
    W_Element& a = active();
    for (int j = 0; j < copy_->ElementNrOf; ++j) {
        if (j == act_) continue;
        W_Element& o = *copy_->Element(j);
        if (std::fabs(a.Left - o.Width - o.Left) < 0.1f) {
            const float left = o.Left;
            a.Left = left;
            o.Left = left + a.Width;
            return true;
        }
    }
    return false;
}

bool FacadeDescription::RightMove() {
    W_Element& a = active();
    for (int j = 0; j < copy_->ElementNrOf; ++j) {
        if (j == act_) continue;
        W_Element& o = *copy_->Element(j);
        if (std::fabs(a.Width + a.Left - o.Left) < 0.1f) {
            const float right = o.Width;
            o.Left = a.Left;
            a.Left = a.Left + right;
            return true;
        }
    }
    return false;
}

void FacadeDescription::Commit(W_Facades& tree) {
    auto f = std::make_shared<W_Facade>();
    f->CopyOf(*copy_);
    tree.SetFacade(0, std::move(f));
}

}  // namespace kd7
