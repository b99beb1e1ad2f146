/*
 * Works out plan areas and outer walls of joined bodies by marking pieces of their wall lines.
 * Lines are split where they meet first, because a marking pass judges each line as a whole. Such
 * a pass fills `used_`, CheckSameIfLine settles walls that coincide, CreatePolygons spends the
 * marks on chains of lines, and CalcAreaForPolygon spends the polygons in turn. A new area or wall
 * list therefore needs a new marking pass. `usedSec_` remembers lines already put in a polygon,
 * and LevelShares lets it last from body to body.
 */
#include "model/envelope/sketch/JoinedBodies.h"

#include "base/Trigmetric.h"
#include "model/envelope/sketch/KD7ArchFile.h"
#include "model/envelope/sketch/TrigmetricLines.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kd7 {

namespace {
// A scan that starts again after each change ends after this many starts:
// every split adds a line and the table holds at most 1000.
constexpr int kMostRestarts = 4000;
// The most lines of a chain of coincident walls.
constexpr std::size_t kChainLines = 6;
// Points nearer than this (m) are one point.
constexpr float kSamePoint = 0.001f;
}  // namespace

JoinedBodies::JoinedBodies(KD7ArchFile& arch, UserDialogs& ui, std::vector<int> cubeOrder)
    : arch_(arch), t_(arch.Sketch()), ui_(ui), order_(std::move(cubeOrder)) {
    resize();
}

int JoinedBodies::lineCount() const { return t_.StreckNr; }

// Tables never shrink: old marks stay as they are and new lines start at 0. Slot 0 is spare, so 12
// lines need 13 slots.
void JoinedBodies::resize() {
    const auto n = static_cast<std::size_t>(std::max(0, lineCount()) + 1);
    if (used_.size() < n) used_.resize(n, 0);
    if (usedSec_.size() < n) usedSec_.resize(n, 0);
}

// Outside the table the answer is 0, the same as for an unmarked line.
int JoinedBodies::at(const std::vector<int>& v, int i) const {
    return i >= 0 && static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)] : 0;
}

// Makes room first, so a line up to lineCount() has its slot; a number beyond the table makes `at`
// throw. Use the reference at once, since a later resize can move the table.
int& JoinedBodies::mark(std::vector<int>& v, int i) {
    resize();
    return v.at(static_cast<std::size_t>(i));
}

// A position outside the list gives 0, which positionOfLevel turns down because bodies count from
// 1.
int JoinedBodies::cube(int a) const {
    return a >= 1 && static_cast<std::size_t>(a) <= order_.size() ? order_[static_cast<std::size_t>(a - 1)] : 0;
}

int JoinedBodies::bodyOf(int line) { return t_.Fasade(t_.Streck(line).Owner()).OwnerCube; }

// The body number is held against 1..CubeNr before Cube is called, since Cube creates a body in an
// empty slot.
bool JoinedBodies::ofLevel(int line, int level) {
    if (t_.Streck(line).Removed) return false;
    const int b = bodyOf(line);
    return b >= 1 && b <= arch_.CubeNr && arch_.Cube(b).HeightRef(level) == 1;
}

bool JoinedBodies::positionOfLevel(int a, int level) {
    const int b = cube(a);
    return b >= 1 && b <= arch_.CubeNr && arch_.Cube(b).HeightRef(level) == 1;
}

bool JoinedBodies::TheCubeIsOne(int n, int body) const {
    for (int a = 1; a <= n; ++a)
        if (cube(a) == body) return true;
    return false;
}

void JoinedBodies::PreSet_MultiCubes() {
    // Points of different bodies closer than a millimetre are one point, so
    // that touching walls share their ends whatever scale the sketch is
    // shown at (the editor's point tolerance follows its pixel size).
    const float udx = t_.Udx, udy = t_.Udy;
    t_.Udx = t_.Udy = kSamePoint * 1.1f;
    t_.Set_all_point_and_lines(ui_);
    SplitAllLines();
    // The editor's tolerances come back only now, so that the lines are split under the same
    // tolerance as the points were built with.
    t_.Udx = udx, t_.Udy = udy;
}

void JoinedBodies::SplitAllLines() {
    // After a split the scan starts again from the first pair, because the new pieces have not
    // been compared with the lines already passed. A full pass without a split ends it.
    for (int restarts = 0; restarts < kMostRestarts; ++restarts) {
        bool again = false;
        for (int i = 1; i < lineCount() && !again; ++i)
            for (int j = i + 1; j <= lineCount(); ++j) {
                if (t_.Streck(i).Removed || t_.Streck(j).Removed) continue;
                if (t_.Streck(i).LineSherPoints(t_, ui_, static_cast<std::int16_t>(j)) > 0 && t_.Katastrof == 0) {
                    again = true;  // the line count has changed
                    break;
                }
                if (t_.Katastrof == 1) return;  // the user broke off
            }
        if (!again) break;
    }
    resize();
}

// Starts with every line marked and takes marks away: a line goes when its body is not on the
// level or when it lies inside another body of the range. Coincident walls are left to
// CheckSameIfLine, where mode 1 clears marks.
void JoinedBodies::SetInOrOutOnAllLinesSurr(int level, int first, int last, int n) {
    resize();
    for (int i = 1; i <= lineCount(); ++i) {
        mark(used_, i) = 1;
        mark(usedSec_, i) = 0;
        if (!ofLevel(i, level)) {
            mark(used_, i) = 0;
            continue;
        }
        for (int b = std::max(first, 1); b <= std::min<int>(last, arch_.CubeNr); ++b)
            if (b != bodyOf(i) && arch_.Cube(b).HeightRef(level) == 1 && t_.Streck(i).InsideCube(t_, arch_.Cube(b))) {
                mark(used_, i) = 0;
                break;
            }
    }
    CheckSameIfLine(level, 1, n);
}

// Starts with no marks and sets them: a line of one body counts when it lies inside the other, or
// coincides with one of its lines and TypeOfSameLines gives 1. If either position is not on the
// level, this step marks nothing.
void JoinedBodies::SetInOrOutOnAllLines(int level, int a, int b, int n) {
    resize();
    for (int i = 1; i <= lineCount(); ++i) mark(used_, i) = 0, mark(usedSec_, i) = 0;
    if (positionOfLevel(a, level) && positionOfLevel(b, level)) {
        const int A = cube(a), B = cube(b);
        for (int i = 1; i <= lineCount(); ++i) {
            if (t_.Streck(i).Removed) continue;
            const int bi = bodyOf(i);
            if (bi != A && bi != B) continue;
            const int other = bi == A ? B : A;
            LineClass& li = t_.Streck(i);
            bool on = li.InsideCube(t_, arch_.Cube(other));
            for (int j = i; j <= lineCount() && !on; ++j) {
                if (t_.Streck(j).Removed || bodyOf(j) != other) continue;
                LineClass& lj = t_.Streck(j);
                // Coincidence seen from the line of body A, whichever of the two is i.
                if (bi == A) on = li.SameAsLineNr(t_, static_cast<std::int16_t>(j)) &&
                                  li.TypeOfSameLines(t_, static_cast<std::int16_t>(j)) == 1;
                else on = lj.SameAsLineNr(t_, static_cast<std::int16_t>(i)) &&
                          lj.TypeOfSameLines(t_, static_cast<std::int16_t>(i)) == 1;
            }
            if (on) mark(used_, i) = 1;
        }
    }
    CheckSameIfLine(level, 0, n);
}

// Clears `used_` but leaves `usedSec_`, so lines that an earlier call put in a polygon stay out.
// The caller decides when that memory starts afresh, as LevelShares does before its first body.
void JoinedBodies::SetInOrOutOnAllLinesNext(int level, int j) {
    resize();
    for (int i = 1; i <= lineCount(); ++i) mark(used_, i) = 0;
    const int J = cube(j);
    for (int i = 1; i <= lineCount(); ++i) {
        if (!ofLevel(i, level)) continue;
        const int bi = bodyOf(i);
        if (!TheCubeIsOne(j, bi)) continue;
        LineClass& li = t_.Streck(i);
        if (UsedSec(i) != 0) continue;
        // A line of an earlier body counts when it lies inside body J; a line of J counts when it
        // lies inside any earlier body of the level.
        if (bi != J) {
            if (positionOfLevel(j, level) && li.InsideCube(t_, arch_.Cube(J))) mark(used_, i) = 1;
            continue;
        }
        for (int a = 1; a < j; ++a)
            if (positionOfLevel(a, level) && li.InsideCube(t_, arch_.Cube(cube(a)))) {
                mark(used_, i) = 1;
                break;
            }
    }
    CheckSameIfLine(level, 0, j);
}

// The second call passes the first answer along to get the other line. Without a first line there
// is no second call, and the second result is -1.
std::pair<int, int> JoinedBodies::neighbours(int line) {
    const LineClass& l = t_.Streck(line);
    const int first = l.ConnectLine(t_, 0);
    const int second = first > 0 ? l.ConnectLine(t_, static_cast<std::int16_t>(first)) : -1;
    return {first, second};
}

// Leaving out `from` keeps a walk along the walls from turning back. An ended walk stays ended,
// since a line of 0 or less gives -1 again.
int JoinedBodies::next(int line, int from) {
    if (line <= 0) return -1;
    const auto [a, b] = neighbours(line);
    if (a > 0 && a != from) return a;
    if (b > 0 && b != from) return b;
    return -1;
}

// Finds coincident lines of two bodies that both carry the mark `mode`, and flips the mark on one
// or both of the wall chains through them. Every settled pair has at least one flipped line, so it
// is not taken up again and the restarts come to an end.
void JoinedBodies::CheckSameIfLine(int level, int mode, int n) {
    resize();
    const int newVal = mode == 0 ? 1 : 0;
    auto same = [&](int x, int y) {
        return x > 0 && y > 0 && t_.Streck(x).SameAsLineNr(t_, static_cast<std::int16_t>(y));
    };
    for (int restarts = 0; restarts < kMostRestarts; ++restarts) {
        bool again = false;
        for (int i = 1; i <= lineCount() && !again; ++i) {
            if (!ofLevel(i, level)) continue;
            for (int j = i + 1; j <= lineCount(); ++j) {
                if (!ofLevel(j, level)) continue;
                const int bi = bodyOf(i), bj = bodyOf(j);
                if (bi == bj || !TheCubeIsOne(n, bi) || !TheCubeIsOne(n, bj)) continue;
                if (Used(i) != mode || Used(j) != mode || !same(i, j)) continue;

                // The two chains of coincident walls through i and j, walked
                // outwards at both ends while the next walls coincide too.
                std::vector<int> A{i}, B{j};
                auto [a1, a2] = neighbours(i);
                auto [b1, b2] = neighbours(j);
                int pa1 = i, pa2 = i, pb1 = j, pb2 = j;
                auto advance = [&](int& end, int& previous) {
                    const int n2 = next(end, previous);
                    previous = end;
                    end = n2;
                };
                bool closed = false;
                // Both ends of chain A are tried against both ends of chain B, because the two
                // bodies may number their walls in opposite directions. A matching pair of ends
                // moves on by one wall; no match, or six walls, stops the walk.
                while (A.size() < kChainLines) {
                    // When both ends of a chain reach the same wall, it has gone round its body.
                    // With walls 1 to 4 and a start at 1, the ends are 2 and 4; once 2 and 3 have
                    // matched, both ends are 4.
                    if ((a1 > 0 && a1 == a2) || (b1 > 0 && b1 == b2)) {
                        closed = true;
                        break;
                    }
                    if (same(a1, b1)) {
                        A.push_back(a1), B.push_back(b1);
                        advance(a1, pa1), advance(b1, pb1);
                    } else if (same(a1, b2)) {
                        A.push_back(a1), B.push_back(b2);
                        advance(a1, pa1), advance(b2, pb2);
                    } else if (same(a2, b1)) {
                        A.push_back(a2), B.push_back(b1);
                        advance(a2, pa2), advance(b1, pb1);
                    } else if (same(a2, b2)) {
                        A.push_back(a2), B.push_back(b2);
                        advance(a2, pa2), advance(b2, pb2);
                    } else {
                        break;
                    }
                }
                if (closed) {
                    // A ring of coincident walls: the lower-numbered body's walls.
                    std::vector<int> ring = bi < bj ? A : B;
                    // The wall where the ends met is not in the chain yet, so it is added: {1, 2,
                    // 3} becomes {1, 2, 3, 4}.
                    const int closing = bi < bj ? a1 : b1;
                    if (closing > 0 && std::find(ring.begin(), ring.end(), closing) == ring.end())
                        ring.push_back(closing);
                    // Only one body's walls change, so two equal outlines count once. In mode 1
                    // the lower-numbered body loses its marks and the other still bounds the
                    // level.
                    for (std::size_t k = 0; k < ring.size() && k < 4; ++k) mark(used_, ring[k]) = newVal;
                    again = true;
                    break;
                }
                auto inside = [&](int line, int body) {
                    return line > 0 && t_.Streck(line).InsideCubeNr(t_, static_cast<std::int16_t>(body));
                };
                // The walls just beyond the chain show how the bodies lie. If body i runs on into
                // body j only chain A changes, if j runs on into i only chain B; if neither does,
                // as with bodies side by side, both change.
                const bool aInside = inside(a1, bj) || inside(a2, bj);
                const bool bInside = !aInside && (inside(b1, bi) || inside(b2, bi));
                if (!bInside)
                    for (int l : A) mark(used_, l) = newVal;
                if (!aInside)
                    for (int l : B) mark(used_, l) = newVal;
            }
        }
        if (!again) break;
    }
}

// The first polygon starts at the lowest marked line of the level, and each line still marked 1
// afterwards starts another, so separate overlaps become separate polygons. When PolygonNr ends as
// 0, the area loops add nothing.
void JoinedBodies::CreatePolygons(int level) {
    resize();
    t_.PolygonNr = 1;
    int start = 0;
    for (int i = 1; i <= lineCount() && start == 0; ++i)
        if (Used(i) > 0 && ofLevel(i, level)) start = i;
    if (start == 0) {
        const int n = lineCount();
        if (n % 4 == 0 && n >= 4 && n <= 1020) {
            start = 1;
        } else {
            t_.PolygonNr = 0;
            return;
        }
    }
    auto begin = [&](int p, int line) {
        Polynomclass& poly = t_.Polygon(p);
        const LineClass& l = t_.Streck(line);
        poly.SetStreckNr(1);
        poly.SetStreck(1, line);
        poly.SetPunktNr(2);
        poly.SetPunkt(1, l.P1);
        poly.SetPunkt(2, l.P2);
        // The starting line gives up its mark before the chain is followed. It touches l.P2
        // itself, so Fill_This_Polynom could otherwise take it as its own continuation.
        mark(used_, line) -= 1;
        mark(usedSec_, line) = 1;
        Fill_This_Polynom(level, p, l.P2);
    };
    begin(1, start);
    for (int i = 1; i <= lineCount(); ++i)
        if (Used(i) == 1) {
            t_.PolygonNr = static_cast<std::int16_t>(t_.PolygonNr + 1);
            begin(t_.PolygonNr, i);
        }
}

void JoinedBodies::Fill_This_Polynom(int level, int p, int lastPoint) {
    Polynomclass& poly = t_.Polygon(p);
    // Each pass takes a marked line, and a line's mark only goes down.
    for (int guard = 0; guard <= 2 * lineCount(); ++guard) {
        int found = 0;
        // The lowest marked line touching the open end is taken, whichever way it runs, and its
        // other end becomes the open end. A closed chain of four lines gives five points, the last
        // equal to the first.
        for (int k = 1; k <= lineCount() && found == 0; ++k) {
            const LineClass& l = t_.Streck(k);
            if (Used(k) > 0 && ofLevel(k, level) && (l.P1 == lastPoint || l.P2 == lastPoint)) found = k;
        }
        if (found == 0) break;
        const LineClass& l = t_.Streck(found);
        const int lines = static_cast<int>(poly.StreckNr()) + 1;
        poly.SetStreckNr(lines);
        poly.SetStreck(lines, found);
        mark(used_, found) -= 1;
        mark(usedSec_, found) = 1;
        const int point = l.P1 == lastPoint ? l.P2 : l.P1;
        const int points = static_cast<int>(poly.PunktNr()) + 1;
        poly.SetPunktNr(points);
        poly.SetPunkt(points, point);
        lastPoint = point;
    }
    // An open chain is closed with a line of the level that joins its ends, marked or not. Only
    // the line is added, as the points already hold both ends.
    const int first = static_cast<int>(poly.Punkt(1)), last = static_cast<int>(poly.Punkt(static_cast<int>(poly.PunktNr())));
    if (first == last) return;
    for (int k = 1; k <= lineCount(); ++k)
        if (ofLevel(k, level) && t_.Streck(k).SameAsP(static_cast<std::int16_t>(first), static_cast<std::int16_t>(last))) {
            const int lines = static_cast<int>(poly.StreckNr()) + 1;
            poly.SetStreckNr(lines);
            poly.SetStreck(lines, k);
            return;
        }
}

namespace {
// k may also be 0 or one past the last point, once CalcAreaForPolygon has filled those two places
// with the neighbours round the corner.
PlanPoint At(SketchTables& t, const Polynomclass& poly, int k) {
    const PointClass& p = t.Punkt(static_cast<int>(poly.Punkt(k)));
    return {p.x, p.Y};
}
}  // namespace

// Slot 0 holds a copy of the last point, so after the shift the last place is spare. With slots
// 0..5 as e, a, b, c, d, e and k = 2, the polygon becomes e, a, c, d with a count of 4.
bool JoinedBodies::lineIsInLine(int p) {
    Polynomclass& poly = t_.Polygon(p);
    const int n = static_cast<int>(poly.PunktNr());
    for (int k = 1; k <= n - 1; ++k) {
        const PlanPoint a = At(t_, poly, k - 1), b = At(t_, poly, k), c = At(t_, poly, k + 1);
        if (Trigmetric::SegmentsCross(a.X, a.Y, b.X, b.Y, b.X, b.Y, c.X, c.Y) != 1) continue;
        // Point k goes; the points before it move up one place.
        for (int m = k; m >= 1; --m) poly.SetPunkt(m, poly.Punkt(m - 1));
        poly.SetPunktNr(n - 1);
        return true;
    }
    return false;
}

// True means that the line from a to b does cross an edge, contrary to the name. Edge 1 runs from
// slot 0 to slot 1, so slot 0 must hold the last point. An edge with the same two ends as the line
// is passed over.
bool JoinedBodies::lineIsNotCrossing(int a, int b, int p) {
    Polynomclass& poly = t_.Polygon(p);
    const PointClass& pa = t_.Punkt(a);
    const PointClass& pb = t_.Punkt(b);
    const int n = static_cast<int>(poly.PunktNr());
    for (int k = 1; k <= n; ++k) {
        const int u = static_cast<int>(poly.Punkt(k - 1)), v = static_cast<int>(poly.Punkt(k));
        if ((u == a && v == b) || (u == b && v == a)) continue;
        const PointClass& pu = t_.Punkt(u);
        const PointClass& pv = t_.Punkt(v);
        if (Trigmetric::SegmentsCross(pu.x, pu.Y, pv.x, pv.Y, pa.x, pa.Y, pb.x, pb.Y) > 0) return true;
    }
    return false;
}

// Each pass picks a corner, adds the triangle it forms with its two neighbours and removes it,
// until the last three points are themselves a triangle. A polygon of fewer than three points
// measures 0.
float JoinedBodies::CalcAreaForPolygon(int p) {
    Polynomclass& poly = t_.Polygon(p);
    double area = 0;
    // Each pass cuts off one point: the loop ends with the points.
    for (;;) {
        const int n = static_cast<int>(poly.PunktNr());
        if (n < 3) return static_cast<float>(area);
        if (n == 3) {
            area += Trigmetric::TriangleAreaOfPoints(At(t_, poly, 1), At(t_, poly, 2), At(t_, poly, 3));
            poly.SetPunktNr(0);
            return static_cast<float>(area);
        }
        // A cut can change the first or last point, so both wrap-around places are renewed in
        // every pass.
        poly.SetPunkt(n + 1, poly.Punkt(1));
        poly.SetPunkt(0, poly.Punkt(n));
        if (lineIsInLine(p)) {
            // A polygon that folds back on itself counts nothing more.
            poly.SetPunktNr(0);
            return static_cast<float>(area);
        }
        double xc = 0, yc = 0;
        for (int k = 1; k <= n; ++k) {
            const PlanPoint q = At(t_, poly, k);
            xc += q.X, yc += q.Y;
        }
        xc /= n, yc /= n;
        auto distance = [&](int k) {
            const PlanPoint q = At(t_, poly, k);
            return std::hypot(q.X - xc, q.Y - yc);
        };
        auto crosses = [&](int k) {
            return lineIsNotCrossing(static_cast<int>(poly.Punkt(k - 1)), static_cast<int>(poly.Punkt(k + 1)), p);
        };
        // The point farthest from the middle whose diagonal crosses no edge.
        int best = 1;
        // With -1 any point whose diagonal is free beats point 1, since a distance is at least 0.
        // Comparing distances first saves walking all edges for nearer points.
        double d = crosses(1) ? -1.0 : distance(1);
        for (int k = 2; k <= n; ++k)
            if (distance(k) > d && !crosses(k)) best = k, d = distance(k);
        // If every diagonal crosses an edge, the farthest point from 2 on is cut all the same, so
        // the pass still removes a point and the loop ends.
        if (crosses(best)) {
            int open = 0;
            for (int k = 2; k <= n; ++k)
                if (!crosses(k)) open = k;
            if (open > 0) {
                best = open;
            } else {
                for (int k = 2; k <= n; ++k)
                    if (distance(k) > d) best = k, d = distance(k);
            }
        }
        // With n = 5, point 5 has neighbours 4 and 1, and point 1 has 5 and 2.
        int before = best - 1, after = best + 1;
        if (best == n) before = n - 1, after = 1;
        if (best <= 1) best = 1, before = n, after = 2;
        area += Trigmetric::TriangleAreaOfPoints(At(t_, poly, before), At(t_, poly, best), At(t_, poly, after));
        for (int k = best; k < n; ++k) poly.SetPunkt(k, poly.Punkt(k + 1));
        poly.SetPunktNr(n - 1);
    }
}

// The shared part is in both products, so it is taken off once: 10 x 8 and 6 x 5 sharing 10 give
// 80 + 30 - 10 = 100.
float JoinedBodies::CalcAreaForTwoCube(int level, int a, int b) {
    SetInOrOutOnAllLines(level, a, b, 2);
    CreatePolygons(level);
    double overlap = 0;
    for (int p = 1; p <= t_.PolygonNr; ++p) overlap += CalcAreaForPolygon(p);
    const CubeClass& A = arch_.Cube(cube(a));
    const CubeClass& B = arch_.Cube(cube(b));
    return static_cast<float>(static_cast<double>(A.XL) * A.YL + static_cast<double>(B.XL) * B.YL - overlap);
}

// Only the part not covered by earlier bodies counts: 6 x 5 with 10 covered adds 20. The result
// depends on the `usedSec_` marks left by former calls.
float JoinedBodies::CalcAreaNextCube(int level, int j) {
    SetInOrOutOnAllLinesNext(level, j);
    CreatePolygons(level);
    double overlap = 0;
    for (int p = 1; p <= t_.PolygonNr; ++p) overlap += CalcAreaForPolygon(p);
    const CubeClass& J = arch_.Cube(cube(j));
    return static_cast<float>(static_cast<double>(J.XL) * J.YL - overlap);
}

// `usedSec_` is cleared once for the level, not for each body, so a line spent on one overlap is
// not used for the next. Bodies off the level leave no entry: with order {3, 1, 2} and body 3 off
// the level, shares[0] is the whole area of body 1.
std::vector<double> JoinedBodies::LevelShares(int level) {
    resize();
    for (int i = 1; i <= lineCount(); ++i) mark(usedSec_, i) = 0;
    std::vector<double> shares;
    for (int a = 1; a <= static_cast<int>(order_.size()); ++a) {
        if (!positionOfLevel(a, level)) continue;
        const CubeClass& b = arch_.Cube(cube(a));
        shares.push_back(shares.empty() ? static_cast<double>(b.XL) * b.YL : CalcAreaNextCube(level, a));
    }
    return shares;
}

float JoinedBodies::LevelArea(int level) {
    double area = 0;
    for (double s : LevelShares(level)) area += s;
    return static_cast<float>(area);
}

// Ask between a marking pass and CreatePolygons, which takes the marks down as it chains the
// lines.
std::vector<int> JoinedBodies::MarkedLines(int level) {
    std::vector<int> lines;
    for (int i = 1; i <= lineCount(); ++i)
        if (Used(i) > 0 && ofLevel(i, level)) lines.push_back(i);
    return lines;
}

// Any body of the level can hide a wall, listed in order_ or not, but only walls of listed bodies
// are returned.
std::vector<JoinedBodies::OuterWall> JoinedBodies::OuterWalls(int level) {
    const int n = static_cast<int>(order_.size());
    SetInOrOutOnAllLinesSurr(level, 1, arch_.CubeNr, n);
    std::vector<OuterWall> walls;
    for (int line : MarkedLines(level)) {
        const LineClass& l = t_.Streck(line);
        const int body = bodyOf(line);
        if (!TheCubeIsOne(n, body)) continue;
        walls.push_back({line, body, t_.Fasade(l.Owner()).SideNr, l.Length});
    }
    return walls;
}

}  // namespace kd7
