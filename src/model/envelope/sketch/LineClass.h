#pragma once
// One straight line (a wall seen from above) of the building sketch. A line
// refers to its end points by number and to its facade outline by number,
// and caches the end coordinates and the values derived from them; the cache
// is renewed by Set_myPrimValues whenever an end point changes. Lines are
// never deleted from the table: a detached line keeps its number.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace kd7 {

class SketchTables;
class UserDialogs;
class CubeClass;
class DrawingSurface;

class LineClass {
public:
    float XCenter = 0, YCenter = 0;
    bool Removed = false;
    std::int16_t Nr = 0;
    std::int16_t P1 = 0, P2 = 0;
    std::int16_t EditMark = 0, EditMark2 = 0;
    double X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;
    float Xmax = 0, Ymax = 0, Xmin = 0, Ymin = 0;
    std::int16_t XmaxP = 0, YmaxP = 0, XminP = 0, YminP = 0;
    float MidX = 0, MidY = 0;
    std::int16_t Spare1 = 0;
    float Length = 0;
    std::int32_t Spare2 = 0;
    std::int16_t SetNr = 0;
    float SetA = 0, SetB = 0;

    LineClass() = default;
    LineClass(const LineClass& other);
    LineClass& operator=(const LineClass& other);
    LineClass(LineClass&&) noexcept = default;
    LineClass& operator=(LineClass&&) noexcept = default;

    std::int16_t Owner() const { return owner_; }
    void SetOwner(std::int16_t owner) {
        owner_ = owner;
        Removed = false;
    }
    // Side 1..4, level 1..999.
    float ExposedArea(int side, int level) const;
    void SetExposedArea(int side, int level, float value);
    std::int16_t HeightRef(int level) const;

    float XmaxY(SketchTables& t) const;
    float XminY(SketchTables& t) const;
    float YmaxX(SketchTables& t) const;
    float YminX(SketchTables& t) const;
    float P1_X(SketchTables& t) const;
    float P1_Y(SketchTables& t) const;
    float P2_X(SketchTables& t) const;
    float P2_Y(SketchTables& t) const;
    float P1_XTurned(SketchTables& t) const { return P1_X(t); }
    float P2_XTurned(SketchTables& t) const { return P2_X(t); }
    float P1_YTurned(SketchTables& t) const { return P1_Y(t); }
    float P2_YTurned(SketchTables& t) const { return P2_Y(t); }
    std::int16_t OtherPunkt(std::int16_t p) const;
    std::int16_t LineRef() const { return 0; }

    float Xv(SketchTables& t, double y) const;
    float Yv(SketchTables& t, double x) const;
    void SetLine(SketchTables& t, double a, double b, double c);
    // The angle factor of a side; nothing for a side outside 1..4.
    std::optional<double> Vinkelfak(int side) const;

    bool SameAs(const LineClass& other) const { return SameAsP(other.P1, other.P2); }
    bool SameAsLineNr(SketchTables& t, std::int16_t line) const;
    bool SameAsP(std::int16_t a, std::int16_t b) const { return (P1 == a && P2 == b) || (P1 == b && P2 == a); }
    bool InsideCubeNr(SketchTables& t, std::int16_t body) const;
    bool InsideCube(SketchTables& t, const CubeClass& body) const;
    std::int16_t ConnectLine(SketchTables& t, std::int16_t except = -1) const;
    bool ConnectionLine(SketchTables& t, std::int16_t line) const;
    bool ConnectionLineP(std::int16_t a, std::int16_t b) const { return a == P1 || a == P2 || b == P1 || b == P2; }

    static std::int16_t AddNewLine(SketchTables& t, UserDialogs& ui, std::int16_t owner, std::int16_t a, std::int16_t b);
    std::int16_t SplitMeInTwoLineXY(SketchTables& t, UserDialogs& ui, float x, float y);
    std::int16_t SplitMeInTwoLineP(SketchTables& t, UserDialogs& ui, std::int16_t q);
    std::int16_t SplitMeInTwoLinePost(SketchTables& t, UserDialogs& ui, std::int16_t q);
    void Drawline(DrawingSurface& picture, std::int32_t colour) const;

    bool InLine_Xvalue(SketchTables& t, float v) const;
    bool InLine_X(SketchTables& t, std::int16_t p) const;
    bool InLineAndOn_Xvalue(SketchTables& t, float v) const;
    bool InLineAndOn_X(SketchTables& t, std::int16_t p) const;
    bool InLine_Yvalue(SketchTables& t, float v) const;
    bool InLine_Y(SketchTables& t, std::int16_t p) const;
    bool InLineAndOn_Yvalue(SketchTables& t, float v) const;
    bool InLineAndOn_Y(SketchTables& t, std::int16_t p) const;

    std::int16_t LineStyle(SketchTables& t, UserDialogs& ui) const;
    void Set_myPrimValues(SketchTables& t, UserDialogs& ui);
    bool Remove(SketchTables& t, UserDialogs& ui, std::int16_t owner);
    std::int16_t LineSherPoints(SketchTables& t, UserDialogs& ui, std::int16_t other);
    std::int16_t HaveAPoint(std::int16_t p) const;
    std::int16_t TypeOfSameLines(SketchTables& t, std::int16_t other);

    // Lines are handed around by number: the table holds them.
    using Chain = std::array<std::int16_t, 257>;
    std::int16_t SetAllConnectionsOnaLine(SketchTables& t, Chain& a, Chain& b, Chain& c, Chain& d,
                                          std::int16_t p) const;
    void SetAllConnections(SketchTables& t, std::int16_t other, std::int16_t& a, std::int16_t& b,
                           std::int16_t& c, std::int16_t& d) const;

private:
    std::int16_t owner_ = 0;
    // Made on first write: most lines never get exposed areas.
    std::unique_ptr<std::vector<float>> exposedArea_;
    std::unique_ptr<std::vector<std::int16_t>> heightRef_;
};

}  // namespace kd7
