#pragma once
// One point of the building sketch: its number, its place on the site plan
// and the bodies and lines that use it. Points are shared: a corner or a line
// end placed where a live point already lies reuses it and only adds an
// owner; a point that loses its last owner is marked free and its slot is
// handed out again. The adding operations work on the sketch's point table
// as a whole, so they take the tables rather than a point.
#include <array>
#include <cstdint>

namespace kd7 {

class SketchTables;
class UserDialogs;

class PointClass {
public:
    static constexpr int kMaxOwners = 999;

    float MyNr = 0;
    float x = 0;
    float Y = 0;
    bool free = false;

    // Body owners.
    std::int16_t OwnerNr() const { return ownerNr_; }
    void OwnerNrInternt(std::int16_t value) { ownerNr_ = value; }
    std::int16_t Owner(int index) const;
    void OwnerInternt(int index, std::int16_t value);
    void AddCubeOwner(std::int16_t owner, SketchTables& tables, UserDialogs& ui);

    // Line owners.
    std::int16_t LineOwnerNr() const { return lineOwnerNr_; }
    void LineOwnerNrInternt(std::int16_t value) { lineOwnerNr_ = value; }
    std::int16_t LineOwner(int index) const;
    void LineOwnerInternt(int index, std::int16_t value);
    void ReplaceLineOwner(std::int16_t oldOwner, std::int16_t newOwner, SketchTables& tables, UserDialogs& ui);
    void AddLineOwner(std::int16_t owner, SketchTables& tables, UserDialogs& ui);

    bool DelOwner(std::int16_t owner);
    bool DelLineOwner(std::int16_t owner);
    void COPY(PointClass& toPunkt) const;

    // Finding or making the point of a place in the table, and owning it.
    static std::int16_t AddNewCubePunktP(SketchTables& tables, UserDialogs& ui, std::int16_t setowner, std::int16_t p);
    static std::int16_t AddNewCubePunkt(SketchTables& tables, UserDialogs& ui, std::int16_t setowner, float xIn, float yIn);
    static std::int16_t AddNewLinePunktP(SketchTables& tables, UserDialogs& ui, std::int16_t setowner, std::int16_t p);
    static std::int16_t AddNewLinePunkt(SketchTables& tables, UserDialogs& ui, std::int16_t setowner, float xIn, float yIn);
    static std::int16_t AddNewPunktI(SketchTables& tables, float xIn, float yIn);

    bool CubeRemove(std::int16_t ownerToDelete);
    bool RemoveLineOwner(std::int16_t ownerToDelete);

    bool SameAs(float xi, float yi) const { return x == xi && Y == yi; }
    // Kept for callers; they make no test.
    bool InBetween_X(int, int) const { return false; }
    bool InBetween_Xvalue(float, float) const { return false; }
    bool InBetweenAndOn_Xvalue(float, float) const { return false; }
    bool InBetweenAndOn_X(int, int) const { return false; }
    bool InBetween_Yvalue(float, float) const { return false; }
    bool InBetween_Y(int, int) const { return false; }
    bool InBetweenAndOn_Yvalue(float, float) const { return false; }
    bool InBetweenAndOn_Y(int, int) const { return false; }

    static std::int16_t ExsistPunkt(SketchTables& tables, float x1, float y1);
    static std::int16_t ExsistPunktP(SketchTables& tables, std::int16_t p);
    float PunktDistance(SketchTables& tables, std::int16_t p) const;
    static bool InsideP(SketchTables& tables, std::int16_t p1, std::int16_t p2, std::int16_t p3);
    static bool InSide(const SketchTables& tables, float x1, float y1, float x2, float y2, float x3, float y3);

private:
    using OwnerList = std::array<std::int16_t, kMaxOwners + 1>;
    static bool DeleteFrom(OwnerList& list, std::int16_t& count, std::int16_t value);
    static void Append(OwnerList& list, std::int16_t& count, std::int16_t value);
    static int RemoveAll(OwnerList& list, std::int16_t& count, std::int16_t value);

    std::int16_t ownerNr_ = 0;
    OwnerList owners_{};
    std::int16_t lineOwnerNr_ = 0;
    OwnerList lineOwners_{};
};

}  // namespace kd7
