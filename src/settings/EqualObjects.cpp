#include "settings/EqualObjects.h"

namespace kd7::EqualObjects {

namespace {
template <typename Better>
float Pick(int selector, const PlanPoint (&p)[4], Better better) {
    if (selector != 1 && selector != 2) return 0;
    float v = selector == 1 ? p[0].X : p[0].Y;
    for (int i = 1; i < 4; ++i) {
        const float c = selector == 1 ? p[i].X : p[i].Y;
        if (better(c, v)) v = c;
    }
    return v;
}
}  // namespace

float MaxCoordOf4(int selector, PlanPoint p1, PlanPoint p2, PlanPoint p3, PlanPoint p4) {
    const PlanPoint p[4] = {p1, p2, p3, p4};
    return Pick(selector, p, [](float c, float v) { return c > v; });
}

float MinCoordOf4(int selector, PlanPoint p1, PlanPoint p2, PlanPoint p3, PlanPoint p4) {
    const PlanPoint p[4] = {p1, p2, p3, p4};
    return Pick(selector, p, [](float c, float v) { return c < v; });
}

}  // namespace kd7::EqualObjects
