#pragma once
// The layout of rectangles side by side and on top of each other that facades
// (of their elements) and the set of facades (of its facades) share, and
// their drawing. A member is anything with float Left, Bottom, Height and
// Width; `Left` is rewritten, the order of the old `Left` values decides the
// order of placing.
#include "platform/DrawingSurface.h"
#include "platform/Errors.h"
#include "base/SubscriptError.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kd7::FacadeLayout {

struct Extents {
    float MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
};

// Members laid out in columns: the one with the smallest Left next (the
// lowest index of equals); it goes into the column of the one placed just
// before when their heights do not overlap, else starts a new column.
template <typename Member>
Extents CalcMaxMin(const std::vector<Member*>& members) {
    const std::size_t n = members.size();
    std::vector<bool> placed(n, false);
    Member* previous = nullptr;
    float x = 0;
    for (std::size_t step = 0; step < n; ++step) {
        std::size_t best = n;
        float bestLeft = 999999;
        for (std::size_t i = 0; i < n; ++i)
            if (!placed[i] && members[i]->Left < bestLeft) {
                best = i;
                bestLeft = members[i]->Left;
            }
        // Members at or beyond the search's start value follow in index order.
        if (best == n)
            best = static_cast<std::size_t>(std::find(placed.begin(), placed.end(), false) - placed.begin());
        Member* c = members[best];
        if (previous && (previous->Bottom + previous->Height <= c->Bottom || c->Bottom + c->Height <= previous->Bottom)) {
            c->Left = previous->Left;
            x = c->Left + std::max(previous->Width, c->Width);
        } else {
            c->Left = x;
            x = x + c->Width;
        }
        placed[best] = true;
        previous = c;
    }
    Extents e;
    if (n == 0) return e;
    e.MinX = members[0]->Left;
    e.MaxX = members[0]->Left + members[0]->Width;
    e.MinY = members[0]->Bottom;
    e.MaxY = members[0]->Bottom + members[0]->Height;
    for (Member* m : members) {
        if (m->Left < e.MinX) e.MinX = m->Left;
        if (m->Left + m->Width > e.MaxX) e.MaxX = m->Left + m->Width;
        if (m->Bottom < e.MinY) e.MinY = m->Bottom;
        if (m->Bottom + m->Height > e.MaxY) e.MaxY = m->Bottom + m->Height;
    }
    return e;
}

// A slot index of the tree's tables (0..255).
inline std::size_t Slot(int index, std::size_t slots = 256) {
    if (index < 0 || static_cast<std::size_t>(index) >= slots) SubscriptOutOfRange();
    return static_cast<std::size_t>(index);
}

// The slot of a creating operation: -1 appends after the count (raising it).
inline std::size_t NewSlot(int index, std::int16_t& count) {
    if (index == -1) {
        const std::size_t at = Slot(count);
        ++count;
        return at;
    }
    return Slot(index);
}

inline constexpr Colour kYellow = RGB(255, 255, 0), kRed = RGB(255, 0, 0), kBlack = 0;

// Both pictures show the same drawing: every member yellow with a black
// outline, the selected one (if any) red on top; 0.1 m margin all round.
template <typename Member>
void Draw(const std::vector<Member*>& members, const Extents& e, DrawingSurface& pic1, DrawingSurface& pic2,
          int selectedNr) {
    pic1.clear();
    pic2.clear();
    for (DrawingSurface* p : {&pic1, &pic2})
        p->setScale(double(e.MinX) - 0.1, double(e.MaxY) + 0.1, double(e.MaxX) + 0.1, double(e.MinY) - 0.1);
    pic1.setForeColour(kBlack);
    pic2.setForeColour(kBlack);
    auto drawOne = [&](const Member& m, Colour fill) {
        const double x1 = m.Left, y1 = m.Bottom, x2 = m.Left + m.Width, y2 = m.Bottom + m.Height;
        pic1.fillBox(x1, y1, x2, y2, fill);
        pic2.fillBox(x1, y1, x2, y2, fill);
        pic1.box(x1, y1, x2, y2);
        pic2.box(x1, y1, x2, y2);
    };
    for (Member* m : members) drawOne(*m, kYellow);
    if (selectedNr >= 0 && static_cast<std::size_t>(selectedNr) < members.size())
        drawOne(*members[static_cast<std::size_t>(selectedNr)], kRed);
}

// Slots 0..count-1 as they are; a count beyond the table or an empty slot
// among them is an error of the caller.
template <typename Member, typename Slots>
std::vector<Member*> Members(const Slots& slots, int count) {
    if (count > static_cast<int>(slots.size())) SubscriptOutOfRange();
    std::vector<Member*> out;
    for (int i = 0; i < count; ++i) {
        Member* m = slots[static_cast<std::size_t>(i)].get();
        if (!m) throw KD7Error("Object variable not set");
        out.push_back(m);
    }
    return out;
}

}  // namespace kd7::FacadeLayout
