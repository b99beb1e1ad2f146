/*
 * Works out wind pressures on a building's surfaces in two stages. CalcPressures first settles one
 * form factor per surface, from the wall and roof functions or from the typed values, then steps
 * up through the heights, takes each speed from TerrainWindSpeed and averages the pressures. The
 * functions share no state, so a result depends on the arguments alone.
 */
#include "model/ventilation/WindPressure.h"

#include <algorithm>
#include <cmath>

namespace kd7 {

namespace {
double Lerp(double a, double b, double s) { return a * (1 - s) + b * s; }
double Clamp90(double a) { return std::clamp(a, -90.0, 90.0); }
double Round2(double v) { return std::round(v * 100) / 100; }
}  // namespace

double FormFactorWall(double x) {
    // fmod keeps the sign and leaves less than a full turn, so one shift is enough: -200 becomes
    // 160. Both -180 and 180 stay as they are and reach different table ends.
    x = std::fmod(x, 360.0);
    if (x > 180) x -= 360;
    if (x < -180) x += 360;
    // The table: the two ends at ±180° differ.
    constexpr double T0 = 0.4, T45 = 0.11, T90 = -0.3, T135 = -0.35, T180 = -0.36;
    constexpr double Tm45 = 0.12, Tm90 = -0.34, Tm135 = -0.35, Tm180 = -0.2;
    // Near 45° to 90° the factor stays close to its 45° value until the
    // wind runs almost along the wall.
    if (x >= 135) return Lerp(T135, T180, (x - 135) / 45);
    if (x >= 90) return Lerp(T90, T135, (x - 90) / 45);
    // The tenth power delays the drop: at 80° the weight is (35/45)^10, about 0.08, so the factor
    // is still near 0.08 where a straight line would give -0.21.
    if (x >= 45) return Lerp(T45, T90, std::pow((x - 45) / 45, 10));
    if (x >= 0) return Lerp(T0, T45, x / 45);
    if (x >= -45) return Lerp(T0, Tm45, -x / 45);
    if (x >= -90) return Lerp(Tm45, Tm90, std::pow((-x - 45) / 45, 10));
    if (x >= -135) return Lerp(Tm90, Tm135, (-x - 90) / 45);
    return Lerp(Tm135, Tm180, (-x - 135) / 45);
}

double RoofFormFactor(double a, int slope, double direction) {
    a = Clamp90(a);
    // A: wind along the ridge's normal (d = 0); B: at 45° to it.
    double A = -0.5, B = -0.5;
    auto weight = [](double w) { return std::clamp(w, 0.0, 1.0); };
    if (a < 10) {
    } else if (a < 30) {
        const double w = weight((a - 10) / 20);
        A = -0.35 * w - 0.5 * (1 - w);
        B = -0.45 * w - 0.5 * (1 - w);
    } else if (a < 50) {
        const double w = weight((a - 30) / 20);
        // At 45° w is 0.75, so A becomes 0.1375 for slope 1 and -0.4625 for the other.
        A = slope == 1 ? 0.3 * w - 0.35 * (1 - w) : -0.5 * w - 0.35 * (1 - w);
        B = -0.5 * w - 0.45 * (1 - w);
    } else if (slope == 1) {
        const double w = weight(std::pow((a - 50) / 40, 0.1));
        A = 0.4 * w - 0.35 * (1 - w);
        B = 0.2 * w - 0.45 * (1 - w);
    } else {
        const double w = weight((a - 50) / 40);
        A = -0.2 * w - 0.5 * (1 - w);
        B = -0.3 * w - 0.5 * (1 - w);
    }
    // The sign of the direction has no effect, and anything beyond 90° counts as 90°, where both
    // slopes end at -0.6.
    const double t = std::fabs(Clamp90(direction));
    if (t <= 45) return A * (1 - t / 45) + B * t / 45;
    return B * (1 - (t - 45) / 45) - 0.6 * (t - 45) / 45;
}

double TerrainWindSpeed(int terrain, double v, double z) {
    switch (terrain) {
        case 1: return v * 0.68 * std::pow(z, 0.17);
        case 2: return v * 0.52 * std::pow(z, 0.2);
        case 3: return v * 0.35 * std::pow(z, 0.25);
        case 4: return v * 0.21 * std::pow(z, 0.33);
        default: return v;
    }
}

WindPressureResult CalcPressures(const WindPressureInput& in) {
    WindPressureResult r;
    const double theta = Clamp90(in.incidence);
    if (in.autoForm) {
        // With theta 20 the facades are read at 20, -160, 110 and -70°, which round to 0.27,
        // -0.27, -0.32 and 0.12.
        r.formFactor = {FormFactorWall(theta),
                        FormFactorWall(theta - 180),
                        FormFactorWall(theta + 90),
                        FormFactorWall(theta - 90),
                        RoofFormFactor(in.roofAngle[0], 1, in.ridgeDirection),
                        RoofFormFactor(in.roofAngle[1], 2, in.ridgeDirection),
                        0.0};
        for (double& f : r.formFactor) f = Round2(f);
    } else {
        r.formFactor = in.formFactor;
    }
    const int n = in.points;
    if (n <= 0) return r;
    double shares = 0;
    for (double a : in.areaShare) shares += a;
    // Dividing by n + 1 leaves out the ground and the top: height 8 with 3 points gives 2, 4 and 6
    // m.
    const double dz = in.height / (n + 1);
    std::array<double, kWindSurfaces> sum{};
    double s1 = 0, s2 = 0;
    for (int k = 1; k <= n; ++k) {
        const double v = TerrainWindSpeed(in.terrain, in.windSpeed, k * dz);
        std::array<double, kWindSurfaces> p{};
        double m = 0;
        for (int j = 0; j < kWindSurfaces; ++j) {
            p[j] = r.formFactor[j] * 1.2 * v * v / 2;
            sum[j] += p[j];
            m += p[j] * in.areaShare[j];
        }
        // A zero total can't be divided by; sum has already been updated, so the surface pressures
        // don't depend on this.
        if (shares == 0) continue;
        m /= shares;
        double s = 0;
        // The deviation is taken around the mean at this height, not the overall one: equal shares
        // at 10 and -4 Pa give mean 3 and deviation 7.
        for (int j = 0; j < kWindSurfaces; ++j) s += std::fabs(p[j] - m) * in.areaShare[j];
        s1 += m;
        s2 += s / shares;
    }
    for (int j = 0; j < kWindSurfaces; ++j)
        if (in.areaShare[j] != 0) r.pressure[j] = sum[j] / n;
    if (shares != 0) {
        r.mean = s1 / n;
        r.deviation = s2 / n;
    }
    return r;
}

}  // namespace kd7
