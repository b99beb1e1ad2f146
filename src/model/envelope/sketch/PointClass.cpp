/*
 * Maintains the sketch's shared points: finding or creating a place in the point table, recording
 * which bodies and lines use it, and releasing its slot. Coordinates go through AddNewPunktI,
 * which returns a point number, and the cube and line variants then register the owner on that
 * number. Both owner lists are 1-based arrays with separate counts, and entries past a count carry
 * no meaning. CubeRemove and RemoveLineOwner can mark a point free once neither list has an owner,
 * and a later insertion takes that slot again.
 */
#include "model/envelope/sketch/PointClass.h"

#include "model/envelope/sketch/CubeClass.h"
#include "model/envelope/sketch/KD7ArchFile.h"
#include "model/envelope/sketch/SketchHelpers.h"
#include "model/envelope/sketch/SketchTables.h"
#include "platform/Errors.h"
#include "platform/Numerics.h"
#include "platform/UserDialogs.h"
#include "base/SubscriptError.h"

#include <cmath>

namespace kd7 {

namespace {
// Valid indices are 1 to 999; slot 0 exists in the arrays but is refused. The limit is the
// capacity, not the current count, so an accessor can reach an entry past the count.
void CheckOwnerIndex(int index) {
    if (index < 1 || index > PointClass::kMaxOwners) SubscriptOutOfRange();
}
std::string NumberStr(double v) { return NumberText(v); }
}  // namespace

std::int16_t PointClass::Owner(int index) const {
    CheckOwnerIndex(index);
    return owners_[static_cast<std::size_t>(index)];
}
void PointClass::OwnerInternt(int index, std::int16_t value) {
    CheckOwnerIndex(index);
    owners_[static_cast<std::size_t>(index)] = value;
}
std::int16_t PointClass::LineOwner(int index) const {
    CheckOwnerIndex(index);
    return lineOwners_[static_cast<std::size_t>(index)];
}
void PointClass::LineOwnerInternt(int index, std::int16_t value) {
    CheckOwnerIndex(index);
    lineOwners_[static_cast<std::size_t>(index)] = value;
}

void PointClass::Append(OwnerList& list, std::int16_t& count, std::int16_t value) {
    // A 1000th owner has no place in the list.
    CheckOwnerIndex(count + 1);
    // The count is raised first because the lists start at 1: with two owners stored, the new one
    // goes to entry 3.
    ++count;
    list[static_cast<std::size_t>(count)] = value;
}

void PointClass::AddCubeOwner(std::int16_t owner, SketchTables&, UserDialogs& ui) {
    for (int i = 1; i <= ownerNr_; ++i)
        if (owners_[static_cast<std::size_t>(i)] == owner)
            ui.message("there are already Cube owner " + NumberStr(owner) + " regestrated for point " +
                                    NumberStr(MyNr),
                                {}, MessageIcon::None);
    Append(owners_, ownerNr_, owner);
    // An owned point is live again, so its slot is not handed out to another.
    free = false;
}

// A line already listed is not added a second time, whatever the user answers. Cancel also sets
// Katastrof in the shared tables, while Retry leaves it as it was.
void PointClass::AddLineOwner(std::int16_t owner, SketchTables& tables, UserDialogs& ui) {
    for (int i = 1; i <= lineOwnerNr_; ++i) {
        if (lineOwners_[static_cast<std::size_t>(i)] == owner) {
            int answer = ui.ask("There are already Line owner " + NumberStr(owner) +
                                             " regestrated for point " + NumberStr(MyNr),
                                         "Warning", Buttons::RetryCancel, AnswerRetry, MessageIcon::Warning);
            if (answer == AnswerCancel) tables.Katastrof = 1;
            return;
        }
    }
    Append(lineOwners_, lineOwnerNr_, owner);
    free = false;
}

// The new line is added only when the removal reports success. If the old line was the last owner
// the point is briefly marked free, and AddLineOwner clears the mark again.
void PointClass::ReplaceLineOwner(std::int16_t oldOwner, std::int16_t newOwner, SketchTables& tables, UserDialogs& ui) {
    if (RemoveLineOwner(oldOwner)) AddLineOwner(newOwner, tables, ui);
}

// Removes the first match only and keeps the order of the rest: taking 7 from 4, 7, 9 leaves 4, 9,
// 0 with count 2. An empty list or an absent value gives false.
bool PointClass::DeleteFrom(OwnerList& list, std::int16_t& count, std::int16_t value) {
    if (count == 1) {
        if (list[1] != value) return false;
        list[1] = 0;
        count = 0;
        return true;
    }
    for (int i = 1; i <= count; ++i) {
        if (list[static_cast<std::size_t>(i)] != value) continue;
        for (int k = i; k < count; ++k) list[static_cast<std::size_t>(k)] = list[static_cast<std::size_t>(k + 1)];
        list[static_cast<std::size_t>(count)] = 0;
        --count;
        return true;
    }
    return false;
}

// Neither of these touches `free`, unlike CubeRemove and RemoveLineOwner.
bool PointClass::DelOwner(std::int16_t owner) { return DeleteFrom(owners_, ownerNr_, owner); }
bool PointClass::DelLineOwner(std::int16_t owner) { return DeleteFrom(lineOwners_, lineOwnerNr_, owner); }

// Closes gaps in place and returns the number taken out. The vacated tail is not zeroed, so
// readers must stop at the count.
int PointClass::RemoveAll(OwnerList& list, std::int16_t& count, std::int16_t value) {
    int removed = 0;
    const int end = count;
    for (int i = 1; i <= end && i <= count; ++i) {
        if (list[static_cast<std::size_t>(i)] != value) continue;
        for (int k = i; k < count; ++k) list[static_cast<std::size_t>(k)] = list[static_cast<std::size_t>(k + 1)];
        --count;
        ++removed;
    }
    return removed;
}

bool PointClass::CubeRemove(std::int16_t ownerToDelete) {
    if (ownerNr_ == 1 && owners_[1] == ownerToDelete) {
        ownerNr_ = 0;
        // A line may still end at this point, so losing the last body alone does not release the
        // slot.
        if (lineOwnerNr_ == 0) free = true;
        return true;
    }
    RemoveAll(owners_, ownerNr_, ownerToDelete);
    // This result says that owners remain, not that the given owner was found.
    return ownerNr_ >= 1;
}

bool PointClass::RemoveLineOwner(std::int16_t ownerToDelete) {
    if (lineOwnerNr_ == 1 && lineOwners_[1] == ownerToDelete) {
        lineOwnerNr_ = 0;
        if (ownerNr_ == 0) free = true;
        return true;
    }
    int removed = RemoveAll(lineOwners_, lineOwnerNr_, ownerToDelete);
    // Here something must also have been removed, which is what ReplaceLineOwner relies on to
    // leave unrelated points alone.
    return lineOwnerNr_ >= 1 && removed > 0;
}

// Number and `free` are not copied, so the target keeps its own identity in the table.
void PointClass::COPY(PointClass& to) const {
    to.x = x;
    to.Y = Y;
    to.ownerNr_ = ownerNr_;
    for (int i = 1; i <= ownerNr_; ++i) to.owners_[static_cast<std::size_t>(i)] = owners_[static_cast<std::size_t>(i)];
    to.lineOwnerNr_ = lineOwnerNr_;
    for (int i = 1; i <= lineOwnerNr_; ++i)
        to.lineOwners_[static_cast<std::size_t>(i)] = lineOwners_[static_cast<std::size_t>(i)];
}

// Only the place of p is taken over; the owner goes to the point the search returns, which can be
// a lower-numbered neighbour of p.
std::int16_t PointClass::AddNewCubePunktP(SketchTables& t, UserDialogs& ui, std::int16_t setowner, std::int16_t p) {
    PointClass& pt = t.Punkt(p);
    return AddNewCubePunkt(t, ui, setowner, pt.x, pt.Y);
}

std::int16_t PointClass::AddNewCubePunkt(SketchTables& t, UserDialogs& ui, std::int16_t setowner, float xIn, float yIn) {
    std::int16_t n = AddNewPunktI(t, xIn, yIn);
    t.Punkt(n).AddCubeOwner(setowner, t, ui);
    return n;
}

std::int16_t PointClass::AddNewLinePunktP(SketchTables& t, UserDialogs& ui, std::int16_t setowner, std::int16_t p) {
    PointClass& pt = t.Punkt(p);
    return AddNewLinePunkt(t, ui, setowner, pt.x, pt.Y);
}

std::int16_t PointClass::AddNewLinePunkt(SketchTables& t, UserDialogs& ui, std::int16_t setowner, float xIn, float yIn) {
    std::int16_t n = AddNewPunktI(t, xIn, yIn);
    t.Punkt(n).AddLineOwner(setowner, t, ui);
    return n;
}

std::int16_t PointClass::AddNewPunktI(SketchTables& t, float xIn, float yIn) {
    if (t.PunktNr == 0) {
        t.PunktNr = 1;
        PointClass fresh;
        fresh.MyNr = 1;
        fresh.x = xIn;
        fresh.Y = yIn;
        t.SetPunkt(1, fresh);
        return 1;
    }
    const int count = t.PunktNr;
    // The tolerance stays just under one Udx or Udy: with Udx 0.5 it is about 0.45, so a point 0.4
    // away is shared and one 0.5 away is not. Both axes must match.
    const float tolX = static_cast<float>(t.Udx / 1.1);
    const float tolY = static_cast<float>(t.Udy / 1.1);
    for (int i = 1; i <= count; ++i) {
        PointClass& p = t.Punkt(i);
        if (std::fabs(p.x - xIn) < tolX && std::fabs(p.Y - yIn) < tolY && !p.free) return static_cast<std::int16_t>(i);
    }
    int n = 0;
    // Without a match, the first free slot is taken; otherwise the table grows by one. With three
    // points in use, the loop reaches 3 and creates point 4.
    for (int i = 1;; ++i) {
        PointClass& p = t.Punkt(i);
        if (p.free) {
            n = i;
            // The slot is claimed here, before the caller has registered an owner.
            p.free = false;
            break;
        }
        if (i >= t.PunktNr) {
            NumberedTable<PointClass>::Check(t.PunktNr + 1);
            t.PunktNr = static_cast<std::int16_t>(t.PunktNr + 1);
            n = t.PunktNr;
            PointClass fresh;
            fresh.MyNr = static_cast<float>(n);
            t.SetPunkt(n, fresh);
            break;
        }
    }
    PointClass& p = t.Punkt(n);
    p.x = sketch::FormatCoordinate(xIn, t.Udx);
    p.Y = sketch::FormatCoordinate(yIn, t.Udy);
    return static_cast<std::int16_t>(n);
}

// Returns the lowest-numbered match, or 0 for none, since point numbers start at 1. The tolerance
// is a fixed 0.1 on each axis, independent of Udx and Udy.
std::int16_t PointClass::ExsistPunkt(SketchTables& t, float x1, float y1) {
    const int count = t.PunktNr;
    for (int i = 1; i <= count; ++i) {
        PointClass& p = t.Punkt(i);
        if (std::fabs(p.Y - y1) < 0.1f && std::fabs(p.x - x1) < 0.1f) return static_cast<std::int16_t>(i);
    }
    return 0;
}

std::int16_t PointClass::ExsistPunktP(SketchTables& t, std::int16_t p) {
    PointClass& pt = t.Punkt(p);
    return ExsistPunkt(t, pt.x, pt.Y);
}

// The same number gives 0 without a table lookup; otherwise it is the straight-line distance, so
// offsets of 3 and 4 give 5.
float PointClass::PunktDistance(SketchTables& t, std::int16_t p) const {
    if (static_cast<float>(p) == MyNr) return 0;
    const PointClass& o = t.Punkt(p);
    const float dy = Y - o.Y;
    const float dx = x - o.x;
    return std::sqrt(dy * dy + dx * dx);
}

bool PointClass::InsideP(SketchTables& t, std::int16_t p1, std::int16_t p2, std::int16_t p3) {
    const PointClass& a = t.Punkt(p1);
    const PointClass& b = t.Punkt(p2);
    const PointClass& c = t.Punkt(p3);
    return InSide(t, a.x, a.Y, b.x, b.Y, c.x, c.Y);
}

// Tests only the triangle's centroid, against each body's min/max box. Corners (0,0), (3,0), (0,3)
// give (1,1), which lies in a box from 0 to 2 but not in one starting at 1, because the borders
// are excluded. Without a building the answer is false.
bool PointClass::InSide(const SketchTables& t, float x1, float y1, float x2, float y2, float x3, float y3) {
    const float cx = (x1 + x2 + x3) / 3;
    const float cy = (y1 + y2 + y3) / 3;
    KD7ArchFile* arch = t.Arch();
    if (!arch) return false;
    const int n = arch->CubeNr;
    for (int i = 1; i <= n; ++i) {
        const CubeClass& b = arch->Cube(i);
        if (b.MinX < cx && cx < b.MaxX && b.MinY < cy && cy < b.MaxY) return true;
    }
    return false;
}

}  // namespace kd7
