#include "model/envelope/SketchGeometry.h"

#include "model/envelope/FasadeData.h"
#include "model/envelope/GraphResultClass.h"
#include "model/envelope/KD7ArchFile.h"
#include "model/envelope/SketchHelpers.h"

#include <algorithm>
#include <cmath>
#include <numeric>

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

std::vector<ExposedWall> ExposedWalls(const std::vector<Footprint>& shapes) {
    std::vector<ExposedWall> walls;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        if (Degenerate(shapes[i])) continue;
        for (int k = 0; k < 4; ++k) {
            const auto& p = shapes[i].p[static_cast<std::size_t>(k)];
            const auto& q = shapes[i].p[static_cast<std::size_t>((k + 1) % 4)];
            const double len = std::hypot(q[0] - p[0], q[1] - p[1]);
            double open = 0;
            for (auto [lo, hi] : OpenPieces(shapes, i, k)) open += (hi - lo) * len;
            if (open > 0)
                walls.push_back({static_cast<int>(i), shapes[i].bodySide[static_cast<std::size_t>(k)],
                                 shapes[i].side[static_cast<std::size_t>(k)], open});
        }
    }
    return walls;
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

std::string CalcSketch(KD7ArchFile& arch, GraphResultClass& out, UserDialogs& ui) {
    SketchTables& t = arch.Sketch();
    t.Katastrof = 0;
    const int n = arch.CubeNr;
    if (n == 0) return "no bodies";
    CalcHeights(arch);

    // The house's bounding box.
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
        const double area = UnionArea(shapes);
        volume += static_cast<float>(area * h);
        if (!haveFirst && area > 0) {
            firstFloor = static_cast<float>(area);
            haveFirst = true;
        }
        // Storeys: each body's share of the level, with its own storey height.
        const std::vector<double> shares = Shares(shapes);
        for (std::size_t s = 0; s < shares.size(); ++s) {
            const CubeClass& b = arch.Cube(bodies[s]);
            const float tall = b.Height - b.BaseLevel;
            if (tall > 0) userArea += static_cast<float>(shares[s]) * b.NrFloor * h / tall;
        }
        for (const ExposedWall& w : ExposedWalls(shapes)) {
            CubeClass& b = arch.Cube(bodies[static_cast<std::size_t>(w.shape)]);
            const float a = static_cast<float>(w.length) * h;
            FasadeData& rec = FasadeDataOf(arch, b.WallFasad(w.bodySide, ui), ui);
            out.WallArea += a;
            out.WallUval += rec.AverageUValue(arch, a) * a;
            out.WallHeavy += rec.AverageHeavyness(arch, a) * a;
            out.WallLeakage1 += rec.AverageLeakage(arch, a, 0) * a;
            out.WallLeakage2 += rec.AverageLeakage(arch, a, 1) * a;
            XX_WallSimple_Class& f = out.Fasade(NormToKD7(w.side));
            f.SolarArea += rec.GlasAreaEffective(arch, a);
            rec.GlasArea(arch, a);
            const float wa = rec.WindowArea;
            if (wa > 0) {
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
    // The mean window U-value of the walls, weighted by window area, as a
    // sum over the wall area like the other wall means.
    if (windowAreaSum > 0) out.WallUvalw = static_cast<float>(windowUSum / windowAreaSum) * out.WallArea;

    // Roof: each body's plan area not under a taller one; base: each body's
    // plan area not over an earlier one.
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(),
                     [&arch](int a, int b) { return arch.Cube(a).Height > arch.Cube(b).Height; });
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

    out.CalcAverageMe();
    out.FloorArea = firstFloor;
    out.UserArea = userArea;
    out.Volume = volume;
    // Storeys from the levels that hold bodies: an empty lowest level counts nothing.
    out.NrFloor = firstFloor > 0 ? userArea / firstFloor : 0;
    out.IndoorHeavy = 500000;
    return {};
}

}  // namespace kd7::sketch
