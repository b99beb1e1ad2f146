/*
 * Computes the curve of leakage against outdoor temperature with a fitting axis scale, and edits a
 * list of descriptions apart from the building. The constructor copies the records and notes where
 * each one stood. Adding, removing and selecting touch only that copy. Store writes it back and
 * uses the noted places to renumber the references held by the constructions.
 */
#include "model/envelope/sketch/LeakageEdit.h"

#include "model/envelope/sketch/ConstructData.h"
#include "model/envelope/sketch/KD7ArchFile.h"

#include <algorithm>
#include <cmath>

namespace kd7 {

double LeakageDescriptionCurve::At(double t) const { return a * (1 + growth * std::sqrt(std::abs(20 - t)) / 100); }

LeakageDescriptionCurve MakeLeakageCurve(double a, double b) {
    LeakageDescriptionCurve c;
    c.a = a;
    c.valid = LeakageEdit::Acceptable(a, b);
    if (!c.valid) return c;
    // Solves At(0) = b for the growth. For a = 0.1 and b = 0.2 that is 1 / 4.472 * 100, about
    // 22.4, and the value at -30 becomes about 0.26. An a of 0.01 or less gives a flat curve,
    // which avoids dividing by nearly zero.
    c.growth = std::abs(a) > 0.01 ? (b / a - 1) / std::sqrt(20.0) * 100 : 0;
    c.top = c.At(-30);
    struct Row {
        double above, top, step;
    };
    static constexpr Row kScale[] = {{1000, 10000, 1000}, {500, 1000, 100}, {200, 500, 50}, {100, 200, 20},
                                     {50, 100, 10},       {20, 50, 5},      {10, 20, 2},    {5, 10, 1},
                                     {2, 5, 0.5},         {1, 2, 0.2},      {0.5, 1, 0.1},  {0.2, 0.5, 0.05},
                                     {0.1, 0.2, 0.02},    {0.01, 0.1, 0.01}};
    c.scaleTop = 1000;
    c.scaleStep = 100;
    // The rows run from large to small, so the first one the top exceeds is the tightest fit: 0.26
    // takes the axis to 0.5 in steps of 0.05.
    for (const Row& r : kScale)
        if (c.top > r.above) {
            c.scaleTop = r.top;
            c.scaleStep = r.step;
            break;
        }
    return c;
}

LeakageEdit::LeakageEdit(KD7ArchFile& arch, int current) : arch_(arch) {
    const int n = std::min<int>(arch.LeakageNr(), kMaxEntries);
    for (int i = 1; i <= n; ++i) {
        const LeakageData& d = arch.Leakage(i);
        entries_.push_back({d.Name, d.Data1, d.Data2, i - 1});
    }
    if (!entries_.empty()) current_ = current > 0 && current <= Count() ? current : 1;
}

void LeakageEdit::Select(int nr) {
    if (nr >= 1 && nr <= Count()) current_ = nr;
}

LeakageEntry* LeakageEdit::CurrentEntry() {
    return current_ >= 1 && current_ <= Count() ? &entries_[static_cast<std::size_t>(current_ - 1)] : nullptr;
}

bool LeakageEdit::Add() {
    // The building holds 256 descriptions; a 257th would have no place.
    if (Count() >= kMaxEntries) return false;
    entries_.push_back({kNewName, 0, 0, -1});
    current_ = Count();
    return true;
}

bool LeakageEdit::RemoveCurrent() {
    if (Count() <= 1 || !CurrentEntry()) return false;
    entries_.erase(entries_.begin() + (current_ - 1));
    // Removing the last entry would leave the number one past the end.
    current_ = std::min(current_, Count());
    return true;
}

bool LeakageEdit::Store() {
    if (const LeakageEntry* e = CurrentEntry(); e && !Acceptable(e->base, e->at20)) return false;
    // Read before the count changes, since both the release of surplus slots and the renumbering
    // need the former count.
    const int old = arch_.LeakageNr();
    arch_.SetLeakageNr(static_cast<std::int16_t>(Count()));
    for (int i = 1; i <= Count(); ++i) {
        LeakageData& d = arch_.Leakage(i);
        const LeakageEntry& e = entries_[static_cast<std::size_t>(i - 1)];
        d.Name = e.name;
        d.Data1 = e.base;
        d.Data2 = e.at20;
    }
    // Descriptions past the new count are no longer the building's.
    for (int i = Count() + 1; i <= old; ++i) arch_.ReleaseLeakage(i);
    // Constructions refer to a description by its place: follow the moves.
    std::vector<int> moved(static_cast<std::size_t>(std::max(old, 0)), 0);
    // Maps old places to new ones, both from 0. If the second of three is removed, the origins
    // left are 0 and 2 and moved is {0, 0, 1}: reference 2 becomes 1, and reference 1 falls back
    // to 0.
    for (int i = 0; i < Count(); ++i) {
        const int o = entries_[static_cast<std::size_t>(i)].origin;
        if (o >= 0 && o < old) moved[static_cast<std::size_t>(o)] = i;
        // The copy now matches the building, so a later Store must count moves from these places.
        entries_[static_cast<std::size_t>(i)].origin = i;
    }
    for (int c = 1; c <= arch_.ConstructNr(); ++c) {
        ConstructData& d = arch_.Construct(c);
        if (d.LeakageRef >= 0 && d.LeakageRef < old) d.LeakageRef = static_cast<std::int16_t>(moved[static_cast<std::size_t>(d.LeakageRef)]);
    }
    return true;
}

}  // namespace kd7
