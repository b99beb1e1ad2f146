#pragma once
// One closed polygon of the sketch, as lists of point and line numbers. The
// sketch geometry builds polygons for the outer surroundings of each storey
// and copies their segments into its segment table with Draw.
#include "platform/Errors.h"
#include "platform/Numerics.h"
#include "base/SubscriptError.h"

#include <array>
#include <cstdint>

namespace kd7 {

class SketchTables;

class Polynomclass {
public:
    // Counts and entries are whole numbers, set and read as floats.
    float PunktNr() const { return punktNr_; }
    void SetPunktNr(double v) { punktNr_ = CInt(v); }
    float Punkt(int index) const { return punkt_[Slot(index)]; }
    void SetPunkt(int index, double v) { punkt_[Slot(index)] = CInt(v); }
    float StreckNr() const { return streckNr_; }
    void SetStreckNr(double v) { streckNr_ = CInt(v); }
    float Streck(int index) const { return streck_[Slot(index)]; }
    void SetStreck(int index, double v) { streck_[Slot(index)] = CInt(v); }

    // Writes the polygon's segments into rows startPlace.. of pStreck(height,
    // row, 1..4) = x1, y1, x2, y2, widening the extents held in row (0, 0):
    // smallest x, smallest y, largest x, largest y. The first row runs from
    // the first point to itself, the last closes the polygon. Returns the
    // index of the last row written. `Cells` is called as cells(h, j, k) and
    // gives a float&.
    template <typename Cells>
    int Draw(SketchTables& t, int height, int startPlace, Cells& pStreck) const {
        const PlanXY first = PointAt(t, punkt_[Slot(1)]);
        float x1 = first.x, y1 = first.y;
        int j = startPlace;
        auto put = [&](float x2, float y2) {
            pStreck(height, j, 1) = x1;
            pStreck(height, j, 2) = y1;
            pStreck(height, j, 3) = x2;
            pStreck(height, j, 4) = y2;
            float& minX = pStreck(0, 0, 1);
            float& minY = pStreck(0, 0, 2);
            float& maxX = pStreck(0, 0, 3);
            float& maxY = pStreck(0, 0, 4);
            if (minX > x1) minX = x1;
            if (minX > x2) minX = x2;
            if (minY > y1) minY = y1;
            if (minY > y2) minY = y2;
            if (maxX < x1) maxX = x1;
            if (maxX < x2) maxX = x2;
            if (maxY < y1) maxY = y1;
            if (maxY < y2) maxY = y2;
        };
        const int n = punktNr_;
        for (int i = 1; i <= n; ++i) {
            const PlanXY p = PointAt(t, punkt_[Slot(i)]);
            put(p.x, p.y);
            ++j;
            x1 = p.x;
            y1 = p.y;
        }
        put(first.x, first.y);
        return j;
    }

private:
    struct PlanXY {
        float x, y;
    };
    static PlanXY PointAt(SketchTables& t, int point);
    static std::size_t Slot(int index) {
        if (index < -1 || index > 999) SubscriptOutOfRange();
        return static_cast<std::size_t>(index + 1);
    }
    std::int16_t punktNr_ = 0;
    std::int16_t streckNr_ = 0;
    std::array<std::int16_t, 1001> punkt_{};
    std::array<std::int16_t, 1001> streck_{};
};

}  // namespace kd7
