#pragma once
// Joined bodies of the sketch, worked on its wall lines: the lines of all
// bodies are split where they meet, so that each piece lies wholly inside
// or outside another body; pieces are then marked as bounding the outline
// of a level or the overlap of bodies, the marked pieces are chained into
// polygons (the sketch's `Polygon` / `PolygonNr`), and the polygons are
// measured. The plan area of joined bodies is their own areas less their
// overlaps. The marks live here, beside the sketch, for one computation.
#include <cstdint>
#include <vector>

namespace kd7 {

class KD7ArchFile;
class SketchTables;
class UserDialogs;

class JoinedBodies {
public:
    // `cubeOrder`: body numbers by position 1..N (position a is
    // cubeOrder[a - 1]). The sketch must belong to `arch`.
    JoinedBodies(KD7ArchFile& arch, UserDialogs& ui, std::vector<int> cubeOrder);

    // Rebuilds the sketch's points and lines from the bodies, then splits them.
    void PreSet_MultiCubes();
    // Splits every pair of lines at the points they share or cut.
    void SplitAllLines();

    // The marks (`Used`): the outer boundary of the level's bodies
    // first..last (body numbers); the boundary of the overlap of positions a
    // and b; the boundary of the overlap of position j with positions 1..j-1.
    void SetInOrOutOnAllLinesSurr(int level, int first, int last, int n);
    void SetInOrOutOnAllLines(int level, int a, int b, int n);
    void SetInOrOutOnAllLinesNext(int level, int j);
    // Settles coincident lines of different bodies among positions 1..n.
    void CheckSameIfLine(int level, int mode, int n);
    bool TheCubeIsOne(int n, int body) const;

    // Chains the marked lines into the sketch's polygons.
    void CreatePolygons(int level);
    void Fill_This_Polynom(int level, int p, int lastPoint);
    // The area of polygon p; the polygon is used up (its points go).
    float CalcAreaForPolygon(int p);
    // The plan area of the union of positions a and b; the plan area that
    // position j adds to positions 1..j-1.
    float CalcAreaForTwoCube(int level, int a, int b);
    float CalcAreaNextCube(int level, int j);
    // What each body of the level adds to the level's plan area, in the
    // order of their positions: the first its own area, each later one
    // what it adds to those before it; and their sum.
    std::vector<double> LevelShares(int level);
    float LevelArea(int level);

    // The mark of line i (1 when it bounds what was asked for).
    int Used(int i) const { return at(used_, i); }
    int UsedSec(int i) const { return at(usedSec_, i); }
    // The lines of the level still marked.
    std::vector<int> MarkedLines(int level);
    // The outer walls of the level's bodies (those of positions 1..N): each
    // marked line after SetInOrOutOnAllLinesSurr, with its body and side.
    struct OuterWall {
        int line = 0, body = 0, bodySide = 0;
        double length = 0;
    };
    std::vector<OuterWall> OuterWalls(int level);

private:
    int bodyOf(int line);
    bool ofLevel(int line, int level);
    bool positionOfLevel(int a, int level);
    int cube(int a) const;
    int lineCount() const;
    void resize();
    int at(const std::vector<int>& v, int i) const;
    int& mark(std::vector<int>& v, int i);
    bool lineIsInLine(int p);
    bool lineIsNotCrossing(int a, int b, int p);
    // The two lines of the same body joined to the ends of `line`.
    std::pair<int, int> neighbours(int line);
    // The neighbour of `line` that is not `from`.
    int next(int line, int from);

    KD7ArchFile& arch_;
    SketchTables& t_;
    UserDialogs& ui_;
    std::vector<int> order_;
    std::vector<int> used_, usedSec_;
};

}  // namespace kd7
