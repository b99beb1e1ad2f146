#pragma once
// One building body of the drawn building: a rectangle on the site plan
// given by its centre, two side lengths and a turn, raised to a height above
// a base level. A body lays itself out on the sketch as numbered points
// (centre, corners, side mid points) and one facade outline per side.
#include "platform/BinaryIO.h"

#include <array>
#include <cstdint>
#include <string>

namespace kd7 {

class KD7ArchFile;
class SketchTables;
class DrawingSurface;
class UserDialogs;

class CubeClass {
public:
    // Tables of the corner and mid-point computations: [0..2][0..2].
    using Table3 = std::array<std::array<float, 3>, 3>;
    // Values an editor exchanges with SetData and SameAsMe.
    struct Values {
        std::string name;
        std::array<std::int16_t, 6> fasadDataRef{};
        float height = 0, baseLevel = 0, undergroundLevel = 0;
        float xo = 0, yo = 0, xl = 0, yl = 0, angle = 0;
        std::int16_t nrFloor = 0, heavyness = 0;
        float heavynessValue = 0;
        bool operator==(const Values&) const = default;
    };

    CubeClass();

    std::int16_t Nr = 0;
    std::string Name;
    float Xo = 10, Yo = 10;
    float XL = 10, YL = 10;
    float Angle = 0;
    float Height = 10;
    float BaseLevel = 0;
    float UndergroundLevel = 0;
    std::int16_t NrFloor = 3;
    std::int16_t Heavyness = 1;
    float HeavynessValue = 0;
    std::int16_t RotateFromAct = 0;
    std::int16_t LineRefNr = 0;
    std::int16_t CenterPoint = 0;
    float HalfDiagonal = 0;
    float MaxX = 0, MaxY = 0, MinX = 0, MinY = 0;
    float LevelOffset = 0;

    std::int16_t HeightRef(int i) const;
    void SetHeightRef(int i, std::int16_t v);
    std::int16_t FasadDataRef(int i) const;
    void SetFasadDataRef(int i, std::int16_t v);
    std::int16_t LineRef(int i) const;
    std::int16_t Corner(int i) const;
    float MittPunkt(int i) const;
    float Steps(int i) const;
    float Lows(int i) const;
    float ControlRadius() const { return controlRadius_; }

    float TopLevel() const { return Height - LevelOffset; }
    void SetTopLevel(float v) { Height = v - LevelOffset; }

    // Cells (1,1), (2,1), (2,2), (1,2) receive corner (mid point) 1..4.
    void CalcCorners(const SketchTables& t, Table3& xs, Table3& ys, float xo, float yo, float xl, float yl,
                     float angle);
    void CalcMittPoints(const SketchTables& t, Table3& xs, Table3& ys, float xo, float yo, float xl, float yl,
                        float angle) const;
    void SetPunktsAndLines(SketchTables& t, UserDialogs& ui);

    void SetData(int direction, Values& v);
    bool SameAsMe(const Values& v) const;
    void FileWork(BinaryWriter& w) const;
    void FileWork(BinaryReader& r, UserDialogs& ui);
    void Checkcube(float grid);
    void Remove(SketchTables& t, UserDialogs& ui, std::int16_t a);
    void CopyTo(KD7ArchFile& arch, std::int16_t target) const;
    void DrawRecs(SketchTables& t, DrawingSurface& picture, int mode, std::int32_t colour);
    std::int16_t InFigControl(SketchTables& t, int mode, float x, float y);
    std::int16_t InFig(int, float x, float y) const;
    bool InSideMe(SketchTables& t, float x, float y) const;
    bool IsThePunktInMe(SketchTables& t, std::int16_t p) const;
    std::int16_t LightXInSide(float x) const { return (x >= MinX && x <= MaxX) ? 1 : 0; }
    std::int16_t LightYInSide(float y) const { return (y >= MinY && y <= MaxY) ? 1 : 0; }
    float MaxY_forMyX(SketchTables& t, float x) const;
    float MinY_forMyX(SketchTables& t, float x) const;
    void Pickup(SketchTables& t) const;
    std::int16_t WallFasad(int side, UserDialogs& ui) const;
    std::int16_t MoveMe() const { return 0; }
    std::int16_t IsLineCrossingc() const { return 0; }
    std::int16_t SplitLine() const { return 0; }
    void Set_myValuesChangeSquar() {}

private:
    // Corner coordinates of the last layout, for the inside test.
    Table3 cornerX_{}, cornerY_{};
    std::array<std::int16_t, 1000> heightRef_{};
    std::array<std::int16_t, 6> fasadDataRef_{1, 7, 8, 1, 2, 2};
    std::array<std::int16_t, 1000> lineRef_{};
    std::array<std::int16_t, 5> corner_{};
    std::array<std::int16_t, 5> mittPunkt_{};
    std::array<float, 29> steps_{}, lows_{};
    float controlRadius_ = 0;
};

}  // namespace kd7
