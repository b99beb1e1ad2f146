/*
 * Estimates what a solar collector yields on average in one outdoor-temperature class and offers
 * that figure to the supply calculation. The tilt and azimuth are first reduced to working angles
 * and factors stored in the unit, which the estimate reads without checking them. Radiation on
 * five surfaces is weighted by efficiency, area and shading, blended for tilt and azimuth, summed
 * over two day parts and reduced by losses. The adapter applies the same estimate to its private
 * unit, directly or as the production hook of a fresh run context.
 */
#include "model/supply/PrimarEnergiUnitsSolar.h"

#include "base/Interpolation.h"
#include "base/Trigmetric.h"
#include "climate/horizon/ShadingFactor.h"

#include <array>

namespace kd7 {

namespace {

// Whole turns are added or removed until the angle fits: -30 becomes 330, and 720 stops at 360,
// not 0.
float NormaliseDegrees(float a) {
    // 360 itself stays: a tilt of 360 is a collector turned a full round.
    while (a < 0) a += 360;
    while (a > 360) a -= 360;
    return a;
}

// Blending factor of the horizontal value: 1 lying flat, 0 standing upright,
// repeated over each quarter turn.
float TiltBlend(float I) {
    // The factor jumps back towards 1 after each quarter: 30 gives 0.667, 90 gives 0, 100 gives
    // 0.889. SolarProdFast therefore picks F or 1 - F by quarter.
    if (I <= 90) return (90 - I) / 90;
    if (I <= 180) return (180 - I) / 90;
    if (I <= 270) return (270 - I) / 90;
    if (I <= 360) return (360 - I) / 90;
    return 0;
}

float DayTemperature(const SolarUnitSky& sky, int d, int t) {
    return sky.ClassTempTable != nullptr ? (*sky.ClassTempTable)(d, t) : static_cast<float>(t) / 2.0f;
}

}  // namespace

void Right(PrimärEnergiUnits& u) {
    u.InclinationWork = NormaliseDegrees(u.SolarInClin);
    u.DirectionWork = NormaliseDegrees(u.SolarDirection);
    u.InclinationPart2 = Trigmetric::CosDeg(u.InclinationWork);
    u.InclinationPart3 = Trigmetric::SinDeg(u.InclinationWork);
    u.InclinationFak5s = TiltBlend(u.InclinationWork);
    // The tiny addend avoids a division by 0 when LimitedPowerTypeData is 0 and is lost in
    // rounding beside ordinary values.
    if (u.Limited == 1 && u.LimitedPowerType == 1) u.LimitedPowerTemp = u.LimitedPower / (u.LimitedPowerTypeData + 1e-20f);
    // The stored limit is overwritten here, so an earlier LimitedPower must be set again when
    // Limited returns to 1.
    if (u.Limited != 1) u.LimitedPower = 1e14f;
    for (int i = 1; i <= 2; ++i) {
        for (int j = 0; j <= 3; ++j) u.AccA(i, j) = u.AccB(i, j) = u.AccC(i, j) = 0;
        u.AccD(i) = u.AccE(i) = u.AccF(i) = 0;
    }
}

float SolarProdFast(const PrimärEnergiUnits& u, const SolarUnitSky& sky, int t) {
    const float Gd = u.SolarEfficiencyDiffuse * u.SolarArea;
    const float Gb = u.SolarEfficiencyDirect * u.SolarArea;
    const ShadingFactor* horizon = nullptr;
    // The building's HorizonActive gates both horizons, the collector's included. If the chosen
    // one is null, the shading factors stay 1.
    if (u.UseHorisont > 0 && sky.BuildingHorizon != nullptr && sky.BuildingHorizon->HorizonActive == 1)
        horizon = u.UseHorisont == 1 ? sky.BuildingHorizon : sky.CollectorHorizon;

    const float I = u.InclinationWork, F = u.InclinationFak5s;
    const float c = u.InclinationPart2, s = u.InclinationPart3;
    // Past 180 degrees of tilt the collector faces the opposite azimuth. DirectionWork is at most
    // 360, so one subtraction is enough: 270 + 180 = 450 becomes 90.
    float back = u.DirectionWork + 180;
    if (back > 360) back -= 360;

    std::array<float, 3> X{};  // 1..2 by day part
    for (int d = 1; d <= 2; ++d) {
        const float T = DayTemperature(sky, d, t);
        std::array<float, 5> R1{}, R2{};
        for (int k = 0; k <= 4; ++k) {
            float s1 = 1, s2 = 1;
            if (horizon != nullptr) {
                // The indices cross over: radiation part 1, weighted with the diffuse efficiency,
                // takes shading row 2, and part 2, the direct one, takes row 1.
                s1 = InterpolateTwoPoint(T, horizon->ShadingFactors(2, k, 2), horizon->ShadingFactors(2, k, 1),
                                         sky.WinterLimit, sky.SummerLimit);
                s2 = InterpolateTwoPoint(T, horizon->ShadingFactors(1, k, 2), horizon->ShadingFactors(1, k, 1),
                                         sky.WinterLimit, sky.SummerLimit);
            }
            const float a1 = sky.SolarAtTemp ? sky.SolarAtTemp(k, 1, T) : 0.0f;
            const float a2 = sky.SolarAtTemp ? sky.SolarAtTemp(k, 2, T) : 0.0f;
            R1[k] = a1 * Gd * s1;
            R2[k] = a2 * Gb * s2;
        }
        auto V1 = [&](float az) { return InterpolateByAzimuth(az, R1[1], R1[2], R1[3], R1[4]); };
        auto V2 = [&](float az) { return InterpolateByAzimuth(az, R2[1], R2[2], R2[3], R2[4]); };
        float P1 = 0, P2 = 0;
        if (I <= 90) {
            // At 30 degrees F is 0.667, so P1 takes a third of the vertical value and two thirds
            // of the horizontal, while P2 takes 0.5 and 0.866 of them.
            P1 = (1 - F) * V1(u.DirectionWork) + F * R1[0];
            P2 = s * V2(u.DirectionWork) + c * R2[0];
        } else if (I <= 180) {
            // The cosine is negative from here, so the horizontal surface drops out until the tilt
            // reaches 270.
            P1 = F * V1(u.DirectionWork);
            P2 = s * V2(u.DirectionWork);
        } else if (I < 270) {
            P1 = (1 - F) * V1(back);
            // The sine is negative in this quarter; the minus sign keeps the contribution
            // positive.
            P2 = -s * V2(back);
        } else if (I <= 360) {
            P1 = (1 - F) * V1(back) + F * R1[0];
            P2 = c * R2[0] - s * V2(back);
        }
        // The day parts weigh 10 and 2 hours of 24: 1200 W in part 1 adds 500 W to the daily mean.
        X[static_cast<std::size_t>(d)] = d == 1 ? (P1 + P2) * 10 / 24 : (P1 + P2) * 2 / 24;
    }

    const float T1 = DayTemperature(sky, 1, t);
    const float dT = u.SolarMediaTemp - T1;
    // Exactly -10 takes 8 hours and exactly 0 takes 10. With area 10, U-value 4 and dT 50, 10
    // hours give L = 833.
    const float hours = T1 < -10 ? 6.0f : T1 < 0 ? 8.0f : 10.0f;
    const float L = u.SolarArea * u.SolarUValue * dT * hours / 24;
    float G = X[1] + X[2];
    G = G > L ? G - L : 0.0f;
    G -= dT * u.SolarMediaMass / 24;
    return G < 0 ? 0.0f : G;
}

void SetSolarCellPower(PrimärEnergiUnits& u, float power, int t) {
    auto P = u.DayPower.At(t);
    for (int b = 0; b <= 2; ++b)
        for (int j = 0; j <= 3; ++j) P(2, b, j) = power;
}

void UseSolarProduction(UnitRunContext& ctx, const SolarUnitSky& sky) {
    ctx.SolarProduction = [&sky](const PrimärEnergiUnits& u, int t) { return SolarProdFast(u, sky, t); };
}

SolarCollectorAdapter::SolarCollectorAdapter(const PrimärEnergiUnits& unit, const SolarUnitSky& sky)
    : unit_(std::make_unique<PrimärEnergiUnits>(unit)), sky_(&sky) {}

std::unique_ptr<SolarCollectorUnit> SolarCollectorAdapter::NewCopy() const {
    // Copies the unit as it stands now, including values set since construction and the factors
    // from Right; the sky is shared.
    return std::make_unique<SolarCollectorAdapter>(*unit_, *sky_);
}

void SolarCollectorAdapter::CalcForTemp(std::string_view /*System*/, std::int16_t Ftempi,
                                        const UnitPowerTable& Powerneed, UnitPowerTable& PowerProd,
                                        UnitPowerTable& PowerCons, float& /*AckPower*/, float& ToMuch) {
    UnitRunContext ctx;
    ctx.ClassTempTable = sky_->ClassTempTable;
    UseSolarProduction(ctx, *sky_);
    HeatDemand R, C, F;
    // The tables count from 0, HeatDemand is used from 1: Powerneed[1][2] becomes R(2, 3).
    for (int d = 1; d <= 2; ++d)
        for (int j = 1; j <= 3; ++j) R(d, j) = Powerneed[static_cast<std::size_t>(d - 1)][static_cast<std::size_t>(j - 1)];
    unit_->CalcForTemp(ctx, Ftempi, R, C, F, ToMuch);
    for (int d = 1; d <= 2; ++d)
        for (int j = 1; j <= 3; ++j) {
            // Results replace what the caller's tables held; AckPower is left untouched.
            PowerProd[static_cast<std::size_t>(d - 1)][static_cast<std::size_t>(j - 1)] = C(d, j);
            PowerCons[static_cast<std::size_t>(d - 1)][static_cast<std::size_t>(j - 1)] = F(d, j);
        }
}

}  // namespace kd7
