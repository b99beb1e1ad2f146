/*
 * Edits a facade as rectangles placed by left edge and lowest point, all on a private copy made at
 * construction. An index marks the active part; the fields, moves and removal work on it, while
 * the two angles belong to the whole facade. A move looks for the first neighbour whose edge meets
 * the active part's and reorders the two so that they stay edge to edge. Drawing coordinates are
 * metres with y upwards, which the pixel lookup has to turn round. Commit gives the tree a
 * separate copy, so editing can go on afterwards.
 */
#include "model/envelope/gui/facades/FacadeDescription.h"

#include "base/FormatPattern.h"
#include "base/NumberFormats.h"
#include "model/envelope/facadetree/W_Element.h"
#include "model/envelope/facadetree/W_Facades.h"

#include <charconv>
#include <cmath>

namespace kd7 {

namespace {
// Takes comma or point and drops spaces whatever the system's locale: "1 250,5" becomes 1250.5.
// The whole text must be a number, so "12m" and an empty text give nothing. from_chars also reads
// "inf" and "nan", which the finite check turns away, and sizes beyond a million are refused.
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

// The tree is only read here and no reference to it is kept; Commit is given the tree again.
FacadeDescription::FacadeDescription(W_Facades& tree) : copy_(std::make_shared<W_Facade>()) {
    copy_->CopyOf(*tree.Facade(0));
    // A part's area is its rectangle's, openings included (the element
    // editor checks that they fit in it).
    for (int i = 0; i < copy_->ElementNrOf; ++i) {
        W_Element& e = *copy_->Element(i);
        e.Area = e.Width * e.Height;
    }
}

std::string FacadeDescription::ShortTypeName(int kind, const Texts& text) {
    // The kinds of the construction records the parts stand for.
    switch (kind) {
        case 0: return TextOrDefault(text, 3530, "Tak");
        case 1: return TextOrDefault(text, 3531, "Fasad");
        case 2: return TextOrDefault(text, 3532, "Grund");
        case 3: return TextOrDefault(text, 1166, "Fönster");
        case 4: return TextOrDefault(text, 11486, "Port");
        case 5: return TextOrDefault(text, 4040, "Mellanbjälklag");
        default: return {};
    }
}

// Parts not in use are listed too, so a row's number equals the part's index and can go straight
// to Select.
std::vector<std::string> FacadeDescription::Entries(const Texts& text) const {
    std::vector<std::string> l;
    for (int i = 0; i < copy_->ElementNrOf; ++i) {
        const auto e = copy_->Element(i);
        std::string s = e->Name + " " + ShortTypeName(e->ElemetType, text);
        if (e->Enabled == 0) s += " " + TextOrDefault(text, 17479, "(Används ej!)");
        l.push_back(s);
    }
    return l;
}

// Relies on act_ lying within 0 to ElementNrOf - 1; Select, Add and Remove keep it there.
W_Element& FacadeDescription::active() { return *copy_->Element(act_); }
const W_Element& FacadeDescription::active() const { return *copy_->Element(act_); }

void FacadeDescription::Select(int i) {
    // An index outside the parts, such as -1 for no selected row, leaves the active part as it
    // was.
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
        // The facade's normal and tilt: every part of it faces the same way.
        case 5: return FieldNumber(copy_->DirectionAngle, 1);
        case 6: return FieldNumber(copy_->ZenithAngle, 1);
        default: return {};
    }
}

bool FacadeDescription::SetField(int k, const std::string& typed) {
    // Box 2 is refused because the area follows from width and height.
    if (k != 0 && k != 1 && k != 3 && k != 4 && k != 5 && k != 6) return false;
    const auto v = Number(typed);
    if (!v) return false;
    W_Element& e = active();
    const float f = static_cast<float>(*v);
    if (k == 5 || k == 6) {
        // Angles in degrees: a normal of −180..180 from south, a tilt 0..180.
        if (k == 5 ? (f < -180 || f > 180) : (f < 0 || f > 180)) return false;
        (k == 5 ? copy_->DirectionAngle : copy_->ZenithAngle) = f;
        return true;
    }
    // The area is brought along with either side: at height 2.5, a width changed from 4 to 5 takes
    // it from 10 to 12.5.
    if (k == 0) e.Width = f, e.Area = e.Width * e.Height;
    else if (k == 1) e.Height = f, e.Area = e.Width * e.Height;
    else if (k == 3) e.Bottom = f;
    else e.Left = f;
    return true;
}

// A part not in use keeps its place and size and can still be selected and moved; it only drops
// out of UsedArea and is marked in Entries.
void FacadeDescription::SetUsed(bool used) { active().Enabled = used ? 1 : 0; }
void FacadeDescription::SetName(const std::string& name) { active().Name = name; }

int FacadeDescription::Add() {
    // With all slots taken nothing is added and the old active index comes back, so a caller can
    // tell success only by Count.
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
        // True when the neighbour's right edge meets the active part's left edge. With the
        // neighbour at 0, width 3, and the active part at 3, width 2, the active part goes to 0
        // and the neighbour to 2; together they still cover 0 to 5. A gap within the tolerance
        // closes.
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
            // Holds the neighbour's width, not an edge. Active part at 0, width 3, neighbour at 3,
            // width 2: the neighbour goes to 0 and the active part to 2. The neighbour must take
            // the old left edge before that is overwritten.
            const float right = o.Width;
            o.Left = a.Left;
            a.Left = a.Left + right;
            return true;
        }
    }
    return false;
}

namespace {
// Two spans [a, a + wa] and [b, b + wb] share more than an edge.
bool Overlap(float a, float wa, float b, float wb) { return a < b + wb - 0.01f && b < a + wa - 0.01f; }
}  // namespace

bool FacadeDescription::UpMove() {
    W_Element& a = active();
    for (int j = 0; j < copy_->ElementNrOf; ++j) {
        if (j == act_) continue;
        W_Element& o = *copy_->Element(j);
        // Parts that merely stand side by side do not count: spans 0 to 4 and 4 to 6 fail the
        // overlap test. With the active part at 0, height 2.5, and one of height 3 on top, the
        // upper one drops to 0 and the active part rises to 3.
        if (Overlap(a.Left, a.Width, o.Left, o.Width) && std::fabs(a.Bottom + a.Height - o.Bottom) < 0.1f) {
            const float height = o.Height;
            o.Bottom = a.Bottom;
            a.Bottom = a.Bottom + height;
            return true;
        }
    }
    return false;
}

bool FacadeDescription::DownMove() {
    W_Element& a = active();
    for (int j = 0; j < copy_->ElementNrOf; ++j) {
        if (j == act_) continue;
        W_Element& o = *copy_->Element(j);
        // The mirror of UpMove: an active part at 3, height 2.5, over one at 0, height 3, goes to
        // 0 and the other is set on top of it at 2.5.
        if (Overlap(a.Left, a.Width, o.Left, o.Width) && std::fabs(a.Bottom - o.Height - o.Bottom) < 0.1f) {
            const float bottom = o.Bottom;
            a.Bottom = bottom;
            o.Bottom = bottom + a.Height;
            return true;
        }
    }
    return false;
}

bool FacadeDescription::Remove() {
    const int n = copy_->ElementNrOf;
    if (n <= 1 || act_ < 0 || act_ >= n) return false;
    // Closes the gap so that the parts stay in slots 0 to count - 1. Of four parts with 1 active,
    // 2 moves to 1 and 3 to 2; slot 3 is then emptied, since it would otherwise still hold the
    // last part beyond the count.
    for (int i = act_; i < n - 1; ++i) copy_->SetElement(i, copy_->Element(i + 1));
    copy_->SetElement(n - 1, nullptr);
    --copy_->ElementNrOf;
    // Needed only when the last part was taken out; otherwise the same index now names the part
    // that followed.
    if (act_ >= copy_->ElementNrOf) act_ = copy_->ElementNrOf - 1;
    return true;
}

double FacadeDescription::UsedArea() const {
    double a = 0;
    for (int i = 0; i < copy_->ElementNrOf; ++i) {
        const auto e = copy_->Element(i);
        // Multiplied out from the sides in double rather than read from Area; windows and doors
        // are not subtracted.
        if (e->Enabled != 0) a += static_cast<double>(e->Width) * e->Height;
    }
    return a;
}

std::optional<int> FacadeDescription::PartAt(double x, double y) const {
    for (int j = 0; j < copy_->ElementNrOf; ++j) {
        const auto e = copy_->Element(j);
        // The edges belong to the rectangle, so a point on a shared edge goes to the lower index.
        // Parts not in use are found as well.
        if (x >= e->Left && x <= e->Left + e->Width && y >= e->Bottom && y <= e->Bottom + e->Height) return j;
    }
    return std::nullopt;
}

std::optional<int> FacadeDescription::PartAtPixel(double px, double py, double w, double h) const {
    // Written as a negated comparison so that NaN is refused along with zero and negative sizes.
    if (!(w > 0) || !(h > 0)) return std::nullopt;
    const double x0 = copy_->MinX - 0.1, x1 = copy_->MaxX + 0.1;
    const double yTop = copy_->MaxY + 0.1, yBottom = copy_->MinY - 0.1;
    // Pixel rows count downwards while metres count upwards, so y runs from yTop at row 0 to
    // yBottom. With MinX 0, MaxX 10 and a width of 510 pixels, pixel 255 lies halfway across the
    // 10.2 m shown: -0.1 + 5.1 = 5.0.
    return PartAt(x0 + px / w * (x1 - x0), yTop + py / h * (yBottom - yTop));
}

void FacadeDescription::Commit(W_Facades& tree) {
    // A fresh copy is handed over instead of copy_ itself, so that later edits here do not reach
    // the tree until the next Commit.
    auto f = std::make_shared<W_Facade>();
    f->CopyOf(*copy_);
    tree.SetFacade(0, std::move(f));
}

}  // namespace kd7
