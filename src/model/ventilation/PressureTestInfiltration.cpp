#include "model/ventilation/PressureTestInfiltration.h"

#include <cmath>

namespace kd7 {

namespace {
// The flow box is read with a tiny addition so that a flow of 0 stays a
// number the exponents can take (the l/s units only, as the dialog does).
constexpr double kFlowNudge = 0.00001;
double OneIfZero(double v) { return v == 0 ? 1 : v; }
}  // namespace

double WindPressureOf(WindLocation location, double ownValue, double testPressure) {
    switch (location) {
        case WindLocation::Exposed: return 10;
        case WindLocation::Normal: return 5;
        case WindLocation::Own: return ownValue;
        case WindLocation::AsAtTest: return testPressure;
    }
    return 0;
}

double StackPressure(double height, double tempDiff) { return 0.0435 * height * tempDiff / 2; }

std::optional<PressureTestResult> WindCalculation(const PressureTestInput& in) {
    const double q = in.flow + kFlowNudge;
    const double pt = in.testPressure;
    if (!(pt > 0.001 && q > 0.001) || !in.location) return std::nullopt;
    const double ae = OneIfZero(in.envelopeArea);
    const double af = OneIfZero(in.floorArea);
    const double v = OneIfZero(in.volume);
    const double ps = StackPressure(in.height, in.tempDiff);
    const double pw = WindPressureOf(*in.location, in.ownWindPressure, pt);
    // The test pressure acts across the whole envelope; the wind only over
    // one side of it, so the flow it drives through is halved.
    const double d = *in.location == WindLocation::AsAtTest ? 1 : 2;

    PressureTestResult r;
    switch (in.unit) {
        case LeakFlowUnit::LsPerEnvelope: r.testFlow = q * ae; break;
        case LeakFlowUnit::M3hPerEnvelope: r.testFlow = in.flow / 3.6 * ae; break;
        case LeakFlowUnit::LsTotal: r.testFlow = q; break;
        case LeakFlowUnit::M3hTotal: r.testFlow = in.flow / 3.6; break;
    }
    if (!(r.testFlow > 0)) return std::nullopt;
    r.coefficient = pt / std::pow(r.testFlow, 1.5);
    const double pressures[2] = {pw, pw + ps};
    const bool m3h = in.unit == LeakFlowUnit::M3hPerEnvelope || in.unit == LeakFlowUnit::M3hTotal;
    for (int k = 0; k < 2; ++k) {
        // A negative own wind pressure has no flow it could drive.
        if (pressures[k] < 0) return std::nullopt;
        const double flow = std::pow(pressures[k] / r.coefficient, 1 / 1.5) / d;
        if (!std::isfinite(flow)) return std::nullopt;
        r.flowLs[k] = flow;
        r.airChanges[k] = flow * 3.6 / v;
        const double shown = m3h ? flow * 3.6 : flow;
        r.perEnvelope[k] = shown / ae;
        r.perFloor[k] = shown / af;
        r.total[k] = shown;
    }
    return r;
}

float LeakFactorOf(float leaking, float leakingWithStack) {
    if (!(std::fabs(leaking) > 0.01f)) return 0;
    return static_cast<float>((leakingWithStack / leaking - 1) / std::sqrt(20.0) * 100);
}

}  // namespace kd7
