#include "model/envelope/sketch/SketchGeometry.h"

#include "model/envelope/records/FasadeData.h"
#include "model/envelope/sketch/GraphResultClass.h"
#include "model/envelope/sketch/JoinedBodies.h"
#include "model/envelope/sketch/KD7ArchFile.h"
#include "model/envelope/sketch/SketchHelpers.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>

namespace kd7::sketch {

namespace {

// Distances below this (metres) are the same place.
constexpr double kEps = 1e-6;
// A hiding interval shorter than this leaves the wall as it was.
constexpr double kMinCover = 0.001;

double Cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

double ShapeArea(const Footprint& f) {
    double s = 0;
    for (int k = 0; k < 4; ++k) {
        const auto& a = f.p[static_cast<std::size_t>(k)];
        const auto& b = f.p[static_cast<std::size_t>((k + 1) % 4)];
        s += Cross(a[0], a[1], b[0], b[1]);
    }
    return s / 2;
}

bool Degenerate(const Footprint& f) { return !(ShapeArea(f) > 1e-9); }

// The parameter interval of the segment p + t d (t in 0..1) that lies inside
// shape j. An edge along j's outline is inside when it runs against j's edge
// (a wall between two bodies) or, running the same way, when j comes first
// (coincident walls count once). Empty when lo >= hi.
std::pair<double, double> InsideInterval(const std::array<double, 2>& p, double dx, double dy,
                                         const Footprint& j, bool jFirst) {
    double lo = 0, hi = 1;
    for (int k = 0; k < 4; ++k) {
        const auto& a = j.p[static_cast<std::size_t>(k)];
        const auto& b = j.p[static_cast<std::size_t>((k + 1) % 4)];
        const double ex = b[0] - a[0], ey = b[1] - a[1];
        const double len = std::hypot(ex, ey);
        if (len < kEps) return {1, 0};
        // Signed distance from j's edge line, positive inside.
        const double c0 = Cross(ex, ey, p[0] - a[0], p[1] - a[1]) / len;
        const double c1 = Cross(ex, ey, dx, dy) / len;
        if (std::fabs(c1) < kEps && std::fabs(c0 + c1) < kEps && std::fabs(c0) < kEps) {
            const bool sameWay = ex * dx + ey * dy > 0;
            if (sameWay && !jFirst) return {1, 0};
            continue;
        }
        if (std::fabs(c1) < 1e-12) {
            if (c0 <= kEps) return {1, 0};
            continue;
        }
        const double t = -c0 / c1;
        if (c1 > 0) lo = std::max(lo, t);
        else hi = std::min(hi, t);
        if (lo >= hi) return {1, 0};
    }
    return {lo, hi};
}

// The uncovered pieces of edge k of shape i, as parameter intervals.
std::vector<std::pair<double, double>> OpenPieces(const std::vector<Footprint>& shapes, std::size_t i, int k) {
    const Footprint& f = shapes[i];
    const auto& p = f.p[static_cast<std::size_t>(k)];
    const auto& q = f.p[static_cast<std::size_t>((k + 1) % 4)];
    const double dx = q[0] - p[0], dy = q[1] - p[1];
    const double len = std::hypot(dx, dy);
    std::vector<std::pair<double, double>> covered;
    for (std::size_t j = 0; j < shapes.size(); ++j) {
        if (j == i || Degenerate(shapes[j])) continue;
        auto [lo, hi] = InsideInterval(p, dx, dy, shapes[j], j < i);
        if (hi - lo > 0 && (hi - lo) * len >= kMinCover) covered.emplace_back(lo, hi);
    }
    std::sort(covered.begin(), covered.end());
    std::vector<std::pair<double, double>> open;
    double at = 0;
    for (auto [lo, hi] : covered) {
        if (lo > at) open.emplace_back(at, lo);
        at = std::max(at, hi);
    }
    if (at < 1) open.emplace_back(at, 1.0);
    // Pieces too short to be a wall are left out.
    std::erase_if(open, [len](const auto& s) { return (s.second - s.first) * len < kMinCover; });
    return open;
}

// A wall in the frame of one side: `a` along the side's axis, `d` the depth,
// growing towards the one who looks from that side.
struct FrameLine {
    double a1 = 0, d1 = 0, a2 = 0, d2 = 0;
    double aMin = 0, aMax = 0, dMin = 0, dMax = 0;
};

FrameLine InFrame(const std::array<double, 2>& p, const std::array<double, 2>& q, int side) {
    auto tr = [side](const std::array<double, 2>& v) -> std::pair<double, double> {
        switch (side) {
            case 1: return {v[0], v[1]};
            case 2: return {v[1], v[0]};
            case 3: return {v[0], -v[1]};
            default: return {v[1], -v[0]};
        }
    };
    FrameLine l;
    std::tie(l.a1, l.d1) = tr(p);
    std::tie(l.a2, l.d2) = tr(q);
    l.aMin = std::min(l.a1, l.a2);
    l.aMax = std::max(l.a1, l.a2);
    l.dMin = std::min(l.d1, l.d2);
    l.dMax = std::max(l.d1, l.d2);
    return l;
}

// The depth of wall k's line at axis position t; k is not across the axis.
double DepthAt(const FrameLine& k, double t) { return k.d1 + (t - k.a1) * (k.d2 - k.d1) / (k.a2 - k.a1); }

// Depths closer than this are the same place.
constexpr double kSameDepth = 1e-5;

// What wall k hides of wall i: 0 nothing, 1 the axis interval [s, e], -1 all
// of it. A wall hides when it stands in front of i at either end of i; a
// coincident wall hides what it shares with i when it comes first.
int GetShading(const FrameLine& i, const FrameLine& k, bool kFirst, double& s, double& e) {
    s = e = 0;
    if (k.dMax < i.dMin - kSameDepth) return 0;
    if (k.aMin >= i.aMax || k.aMax <= i.aMin) return 0;
    const double atMax = DepthAt(k, i.aMax), atMin = DepthAt(k, i.aMin);
    if (!(atMax > i.dMax + kSameDepth) && !(atMin > i.dMin + kSameDepth)) {
        if (!kFirst) return 0;
        if (std::fabs(atMax - DepthAt(i, i.aMax)) > kSameDepth || std::fabs(atMin - DepthAt(i, i.aMin)) > kSameDepth)
            return 0;
    }
    s = std::max(k.aMin, i.aMin);
    e = std::min(k.aMax, i.aMax);
    return k.aMin <= i.aMin && k.aMax >= i.aMax ? -1 : 1;
}

// Cuts what wall k hides out of the visible intervals of wall i; true when
// nothing of i is left.
bool TestProj(const FrameLine& i, const FrameLine& k, bool kFirst, std::vector<std::pair<double, double>>& open) {
    double s = 0, e = 0;
    const int r = GetShading(i, k, kFirst, s, e);
    if (r == -1) {
        open.clear();
        return true;
    }
    if (r == 0 || e - s < kMinCover) return false;
    std::vector<std::pair<double, double>> left;
    for (auto [a, b] : open) {
        if (b <= s || a >= e) {
            left.emplace_back(a, b);
            continue;
        }
        if (a < s) left.emplace_back(a, s);
        if (b > e) left.emplace_back(e, b);
    }
    open = std::move(left);
    return open.empty();
}

int FacingSide(double dx, double dy) {
    // Outward normal of a counter-clockwise edge.
    const double nx = dy, ny = -dx;
    if (std::fabs(ny) >= std::fabs(nx)) return ny > 0 ? 1 : 3;
    return nx > 0 ? 2 : 4;
}

Footprint BodyFootprint(const CubeClass& b) { return FootprintOf(b.Xo, b.Yo, b.XL, b.YL, b.Angle); }

// The plan area each shape adds to those before it, in the given order.
std::vector<double> Shares(const std::vector<Footprint>& ordered) {
    std::vector<double> shares;
    std::vector<Footprint> so_far;
    double before = 0;
    for (const Footprint& f : ordered) {
        so_far.push_back(f);
        const double now = UnionArea(so_far);
        shares.push_back(std::max(0.0, now - before));
        before = now;
    }
    return shares;
}

}  // namespace

int NormToKD7(int side) {
    static constexpr int kMap[6] = {0, 4, 2, 1, 3, 5};
    return side >= 0 && side <= 5 ? kMap[side] : 0;
}

int KD7ToNorm(int slot) {
    static constexpr int kMap[6] = {0, 3, 2, 4, 1, 5};
    return slot >= 0 && slot <= 5 ? kMap[slot] : 0;
}

Footprint FootprintOf(double xo, double yo, double xl, double yl, double angle) {
    // The body's corners 1..4 run clockwise from the top left (as the body
    // lays them out); the footprint takes them counter-clockwise: 1, 4, 3, 2.
    const double a = DegToRad(angle);
    const double r = std::sqrt(xl * xl + yl * yl) / 2;
    const double d = yl == 0 ? 0.0 : std::atan(xl / yl);
    const double cx[5] = {0, xo + r * std::sin(a - d), xo + r * std::sin(a + d), xo - r * std::sin(a - d),
                          xo - r * std::sin(a + d)};
    const double cy[5] = {0, yo + r * std::cos(a - d), yo + r * std::cos(a + d), yo - r * std::cos(a - d),
                          yo - r * std::cos(a + d)};
    Footprint f;
    static constexpr int kOrder[4] = {1, 4, 3, 2};
    // Edge 1→4 is the body's side 4, 4→3 side 3, 3→2 side 2, 2→1 side 1.
    static constexpr int kBodySide[4] = {4, 3, 2, 1};
    for (int k = 0; k < 4; ++k) f.p[static_cast<std::size_t>(k)] = {cx[kOrder[k]], cy[kOrder[k]]};
    for (int k = 0; k < 4; ++k) {
        const auto& p = f.p[static_cast<std::size_t>(k)];
        const auto& q = f.p[static_cast<std::size_t>((k + 1) % 4)];
        f.side[static_cast<std::size_t>(k)] = FacingSide(q[0] - p[0], q[1] - p[1]);
        f.bodySide[static_cast<std::size_t>(k)] = kBodySide[k];
    }
    return f;
}

double UnionArea(const std::vector<Footprint>& shapes) {
    // The union's outline, edge piece by edge piece, summed as a polygon.
    double s = 0;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        if (Degenerate(shapes[i])) continue;
        for (int k = 0; k < 4; ++k) {
            const auto& p = shapes[i].p[static_cast<std::size_t>(k)];
            const auto& q = shapes[i].p[static_cast<std::size_t>((k + 1) % 4)];
            const double dx = q[0] - p[0], dy = q[1] - p[1];
            for (auto [lo, hi] : OpenPieces(shapes, i, k))
                s += Cross(p[0] + lo * dx, p[1] + lo * dy, p[0] + hi * dx, p[1] + hi * dy);
        }
    }
    return std::max(0.0, s / 2);
}

std::vector<std::array<double, 4>> CalcProjcting(const std::vector<Footprint>& shapes, int side) {
    std::vector<std::array<double, 4>> exposed(shapes.size(), {0, 0, 0, 0});
    struct Wall {
        std::size_t shape;
        int edge;
        FrameLine l;
    };
    std::vector<Wall> walls;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        if (Degenerate(shapes[i])) continue;
        for (int k = 0; k < 4; ++k)
            walls.push_back({i, k,
                             InFrame(shapes[i].p[static_cast<std::size_t>(k)],
                                     shapes[i].p[static_cast<std::size_t>((k + 1) % 4)], side)});
    }
    std::vector<std::pair<double, double>> open;
    for (std::size_t i = 0; i < walls.size(); ++i) {
        const FrameLine& li = walls[i].l;
        // A wall across the axis shows nothing from this side.
        if (li.aMax - li.aMin < kMinCover) continue;
        open.assign(1, {li.aMin, li.aMax});
        bool hidden = false;
        for (std::size_t k = 0; k < walls.size() && !hidden; ++k) {
            if (k == i || walls[k].l.aMax - walls[k].l.aMin < kMinCover) continue;
            hidden = TestProj(li, walls[k].l, k < i, open);
        }
        double sum = 0;
        for (auto [a, b] : open) sum += b - a;
        exposed[walls[i].shape][static_cast<std::size_t>(walls[i].edge)] = sum;
    }
    return exposed;
}

std::vector<std::array<double, 4>> OutlinePieces(const std::vector<Footprint>& shapes) {
    std::vector<std::array<double, 4>> pieces;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        if (Degenerate(shapes[i])) continue;
        for (int k = 0; k < 4; ++k) {
            const auto& p = shapes[i].p[static_cast<std::size_t>(k)];
            const auto& q = shapes[i].p[static_cast<std::size_t>((k + 1) % 4)];
            const double dx = q[0] - p[0], dy = q[1] - p[1];
            for (auto [lo, hi] : OpenPieces(shapes, i, k))
                pieces.push_back({p[0] + lo * dx, p[1] + lo * dy, p[0] + hi * dx, p[1] + hi * dy});
        }
    }
    return pieces;
}

void CalcHeights(KD7ArchFile& arch) {
    SketchTables& t = arch.Sketch();
    t.HeigthNr = 0;
    auto insert = [&t](float h) {
        for (int j = 0; j <= t.HeigthNr; ++j)
            if (t.Heigth(j) == h) return;
        int at = t.HeigthNr + 1;
        for (int j = 0; j <= t.HeigthNr; ++j)
            if (t.Heigth(j) > h) {
                at = j;
                break;
            }
        // The list holds 1000 heights; one more is refused by the table.
        for (int j = t.HeigthNr; j >= at; --j) t.SetHeigth(j + 1, t.Heigth(j));
        t.SetHeigth(at, h);
        ++t.HeigthNr;
    };
    for (int i = 1; i <= arch.CubeNr; ++i) insert(arch.Cube(i).BaseLevel);
    for (int i = 1; i <= arch.CubeNr; ++i) insert(arch.Cube(i).Height);
    for (int i = 1; i <= arch.CubeNr; ++i) {
        CubeClass& b = arch.Cube(i);
        for (int k = 1; k <= t.HeigthNr; ++k)
            b.SetHeightRef(k, b.Height >= t.Heigth(k) && b.BaseLevel <= t.Heigth(k - 1) ? 1 : 0);
        b.SetHeightRef(t.HeigthNr + 1, 0);
    }
}

namespace {

// The bodies' footprints and the house's bounding box.
std::vector<Footprint> HouseFootprints(KD7ArchFile& arch, SketchTables& t, int n) {
    double minX = 1e4, maxX = -1e4, minY = 1e4, maxY = -1e4;
    std::vector<Footprint> all;
    for (int i = 1; i <= n; ++i) {
        all.push_back(BodyFootprint(arch.Cube(i)));
        for (const auto& p : all.back().p) {
            minX = std::min(minX, p[0]);
            maxX = std::max(maxX, p[0]);
            minY = std::min(minY, p[1]);
            maxY = std::max(maxY, p[1]);
        }
    }
    t.SetHouseCorner(1, 1, static_cast<float>(minX));
    t.SetHouseCorner(1, 2, static_cast<float>(minY));
    t.SetHouseCorner(2, 1, static_cast<float>(maxX));
    t.SetHouseCorner(2, 2, static_cast<float>(maxY));
    t.HouseExtentX = static_cast<float>(maxX - minX);
    t.HouseExtentY = static_cast<float>(maxY - minY);
    return all;
}

// The surrounding walls of level k: the outline of the level's bodies.
void OuterWallsOfLevel(KD7ArchFile& arch, JoinedBodies& joined, int k, float h, GraphResultClass& out,
                       UserDialogs& ui) {
    for (const JoinedBodies::OuterWall& w : joined.OuterWalls(k)) {
        CubeClass& b = arch.Cube(w.body);
        const float a = static_cast<float>(w.length) * h;
        FasadeData& rec = FasadeDataOf(arch, b.WallFasad(w.bodySide, ui), ui);
        out.WallArea += a;
        out.WallUval += rec.AverageUValue(arch, a) * a;
        out.WallHeavy += rec.AverageHeavyness(arch, a) * a;
        out.WallLeakage1 += rec.AverageLeakage(arch, a, 0) * a;
        out.WallLeakage2 += rec.AverageLeakage(arch, a, 1) * a;
    }
}

// The windows and sun of each side of a level: what can be seen of each wall
// from that side, so that a body in front shades the walls behind it.
void WindowsOfLevel(KD7ArchFile& arch, const std::vector<Footprint>& shapes, const std::vector<int>& bodies, float h,
                    GraphResultClass& out, UserDialogs& ui, double& windowUSum, double& windowAreaSum) {
    for (int side = 1; side <= 4; ++side) {
        const std::vector<std::array<double, 4>> seen = CalcProjcting(shapes, side);
        XX_WallSimple_Class& f = out.Fasade(NormToKD7(side));
        for (std::size_t s = 0; s < shapes.size(); ++s)
            for (int e = 0; e < 4; ++e) {
                const double extent = seen[s][static_cast<std::size_t>(e)];
                if (!(extent > 0)) continue;
                CubeClass& b = arch.Cube(bodies[s]);
                const Footprint& fp = shapes[s];
                const auto& p = fp.p[static_cast<std::size_t>(e)];
                const auto& q = fp.p[static_cast<std::size_t>((e + 1) % 4)];
                // The wall's length over its extent along the side's axis.
                const double along = side == 1 || side == 3 ? std::fabs(q[0] - p[0]) : std::fabs(q[1] - p[1]);
                const double vinkelfak = along > 0 ? std::hypot(q[0] - p[0], q[1] - p[1]) / along : 1.0;
                const float a = static_cast<float>(extent) * h;
                FasadeData& rec = FasadeDataOf(arch, b.WallFasad(fp.bodySide[static_cast<std::size_t>(e)], ui), ui);
                f.SolarArea += rec.GlasAreaEffective(arch, a);
                const float wa = static_cast<float>(rec.WindowArea / vinkelfak);
                if (!(wa > 0)) continue;
                f.WindowArea += wa;
                f.WindowProp += rec.WindowGlasPart * wa;
                f.WindowSolarfactor += rec.WindowSolarfactor * wa;
                f.WindowUval += rec.WindowUval * wa;
                f.WindowShade += rec.WindowShades * wa;
                f.WindowIndCur += rec.WindowInternalShades * wa;
                for (int m = 0; m <= 5; ++m) f.WindowShadeProp(m) += rec.G_ShadesProp(m) * wa;
                windowUSum += static_cast<double>(rec.WindowUval) * wa;
                windowAreaSum += wa;
            }
    }
}

// Roof: each body's plan area not under a taller one; base: each body's
// plan area not over an earlier one.
void RoofAndBase(KD7ArchFile& arch, const std::vector<Footprint>& all, const std::vector<int>& order,
                 GraphResultClass& out, UserDialogs& ui) {
    std::vector<Footprint> byHeight;
    for (int i : order) byHeight.push_back(all[static_cast<std::size_t>(i - 1)]);
    out.ZeroRoof();
    const std::vector<double> roof = Shares(byHeight);
    for (std::size_t s = 0; s < roof.size(); ++s) {
        CubeClass& b = arch.Cube(order[s]);
        FasadeDataOf(arch, b.FasadDataRef(0), ui).AddRoofData(arch, out, static_cast<float>(roof[s]));
    }
    out.ZeroBase();
    const std::vector<double> base = Shares(all);
    for (std::size_t s = 0; s < base.size(); ++s) {
        CubeClass& b = arch.Cube(static_cast<int>(s) + 1);
        FasadeDataOf(arch, b.FasadDataRef(5), ui).AddBaseData(arch, out, static_cast<float>(base[s]));
    }
}

}  // namespace

std::string CalcSketch(KD7ArchFile& arch, GraphResultClass& out, UserDialogs& ui) {
    SketchTables& t = arch.Sketch();
    t.Katastrof = 0;
    const int n = arch.CubeNr;
    if (n == 0) return "no bodies";
    CalcHeights(arch);

    // The house's bounding box.
    std::vector<Footprint> all = HouseFootprints(arch, t, n);

    // The bodies by height, tallest first (equal heights in body order): the
    // plan area bodies share on a level and under the roof is the tallest's.
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(),
                     [&arch](int a, int b) { return arch.Cube(a).Height > arch.Cube(b).Height; });

    // The bodies joined on the sketch's lines: plan areas and outer walls.
    JoinedBodies joined(arch, ui, order);
    joined.PreSet_MultiCubes();

    out.Clear();
    float userArea = 0, volume = 0, firstFloor = 0;
    double windowUSum = 0, windowAreaSum = 0;
    bool haveFirst = false;
    for (int k = 1; k <= t.HeigthNr; ++k) {
        const float h = t.Heigth_interval(k);
        if (!(h > 0)) continue;
        std::vector<Footprint> shapes;
        std::vector<int> bodies;
        for (int i = 1; i <= n; ++i)
            if (arch.Cube(i).HeightRef(k) == 1) {
                shapes.push_back(all[static_cast<std::size_t>(i - 1)]);
                bodies.push_back(i);
            }
        if (shapes.empty()) continue;
        const std::vector<double> shares = joined.LevelShares(k);
        std::vector<int> sharers;  // the bodies of `shares`, tallest first
        for (int i : order)
            if (arch.Cube(i).HeightRef(k) == 1) sharers.push_back(i);
        double area = 0;
        for (double share : shares) area += share;
        volume += static_cast<float>(area * h);
        if (!haveFirst && area > 0) {
            firstFloor = static_cast<float>(area);
            haveFirst = true;
        }
        // Storeys: each body's share of the level, with its own storey height.
        for (std::size_t s = 0; s < shares.size() && s < sharers.size(); ++s) {
            const CubeClass& b = arch.Cube(sharers[s]);
            const float tall = b.Height - b.BaseLevel;
            if (tall > 0) userArea += static_cast<float>(shares[s]) * b.NrFloor * h / tall;
        }
        OuterWallsOfLevel(arch, joined, k, h, out, ui);
        WindowsOfLevel(arch, shapes, bodies, h, out, ui, windowUSum, windowAreaSum);
    }
    // The mean window U-value of the walls, weighted by window area, as a
    // sum over the wall area like the other wall means.
    if (windowAreaSum > 0) out.WallUvalw = static_cast<float>(windowUSum / windowAreaSum) * out.WallArea;

    RoofAndBase(arch, all, order, out, ui);

    out.CalcAverageMe();
    out.FloorArea = firstFloor;
    out.UserArea = userArea;
    out.Volume = volume;
    // Storeys from the levels that hold bodies: an empty lowest level counts nothing.
    out.NrFloor = firstFloor > 0 ? userArea / firstFloor : 0;
    out.IndoorHeavy = 500000;
    return {};
}

AcceptanceDrawing SetPointForDrawing(KD7ArchFile& arch) {
    CalcHeights(arch);
    const SketchTables& t = arch.Sketch();
    AcceptanceDrawing d;
    d.view.push_back({1000, 1000, -1000, -1000});
    auto add = [&d](double x1, double y1, double x2, double y2) {
        d.view.push_back({static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                          static_cast<float>(y2)});
        auto& b = d.view[0];
        b[0] = std::min({b[0], d.view.back()[0], d.view.back()[2]});
        b[1] = std::min({b[1], d.view.back()[1], d.view.back()[3]});
        b[2] = std::max({b[2], d.view.back()[0], d.view.back()[2]});
        b[3] = std::max({b[3], d.view.back()[1], d.view.back()[3]});
    };
    std::vector<Footprint> all;
    for (int i = 1; i <= arch.CubeNr; ++i) all.push_back(BodyFootprint(arch.Cube(i)));
    auto eachWall = [&all](std::size_t i, const auto& f) {
        for (int k = 0; k < 4; ++k) {
            const auto& p = all[i].p[static_cast<std::size_t>(k)];
            const auto& q = all[i].p[static_cast<std::size_t>((k + 1) % 4)];
            f(p[0], p[1], q[0], q[1]);
        }
    };
    for (int k = t.HeigthNr; k >= 1; --k) {
        const double top = t.Heigth(k), low = t.Heigth(k - 1);
        for (int i = 1; i <= arch.CubeNr; ++i) {
            if (arch.Cube(i).HeightRef(k) != 1) continue;
            eachWall(static_cast<std::size_t>(i - 1), [&](double x1, double y1, double x2, double y2) {
                add(x1 + y1 / 5, top + y1 / 5, x2 + y2 / 5, top + y2 / 5);
                add(x1 + y1 / 5, top + y1 / 5, x1 + y1 / 5, low + y1 / 5);
            });
        }
    }
    for (std::size_t i = 0; i < all.size(); ++i)
        eachWall(i, [&](double x1, double y1, double x2, double y2) { add(x1 + y1 / 5, y1 / 5, x2 + y2 / 5, y2 / 5); });

    for (int k = 1; k <= t.HeigthNr; ++k) {
        std::vector<Footprint> shapes;
        for (int i = 1; i <= arch.CubeNr; ++i)
            if (arch.Cube(i).HeightRef(k) == 1) shapes.push_back(all[static_cast<std::size_t>(i - 1)]);
        auto& level = d.levels.emplace_back();
        for (const auto& p : OutlinePieces(shapes))
            level.push_back({static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(p[2]),
                             static_cast<float>(p[3])});
    }
    return d;
}

}  // namespace kd7::sketch
