/*
 * Works out the temperatures in a unit that mixes return air with outdoor air, and turns the final
 * supply temperature into one equivalent efficiency. CalcEff first makes the flow fields
 * consistent, then mixes with TempAfterRecuric and corrects the rated efficiencies for unequal
 * flows with UnbalFlow. Its passes carry the supply temperature forward in the object's own
 * fields, so flows and rated efficiencies must be set before the call.
 */
#include "model/ventilation/RetAir_Class.h"

#include "platform/Numerics.h"
#include "base/FormatPattern.h"

#include <algorithm>
#include <cmath>

namespace kd7 {
namespace {

constexpr float kNoFlow = 1e-5f;
// The exchanger temperatures settle by repeated passes; the count is fixed.
constexpr int kPasses = 100;

}  // namespace

float RetAir_Class::TempAfterRecuric(float T1, float T2) const {
    const double S = static_cast<double>(ReFlow) + InletFlow;
    if (S == 0) return -999;
    double T = (static_cast<double>(ReFlow) * T2 + static_cast<double>(InletFlow) * T1) / S;
    // The last override that applies wins, so a negative supply flow gives T2 whatever the other
    // two say. Without overrides, ReFlow 1, InletFlow 2, T1 0 and T2 23 mix to 23 / 3, about 7.7.
    if (InletFlow < 0) T = T2;
    if (ReFlow < 0) T = T1;
    if (SupFlow < 0) T = T2;
    return static_cast<float>(std::clamp(T, static_cast<double>(std::min(T1, T2)), static_cast<double>(std::max(T1, T2))));
}

// For A 1, B 2 and p 50, N is 1 and E about 2.72, which gives about 38.7 %. Equal flows, or A
// above B, return p unchanged, since at R = 1 the formula would be 0 / 0.
float RetAir_Class::UnbalFlow(float A, float B, float p) {
    const double e = p / 100.0;
    if (!(B - A > 0.0001f)) return p;
    if (!(A > 1e-5f) || !(A / B > 0.01f)) return 0;
    const double R = static_cast<double>(A) / B;
    const double K = 1 - 1 / R;
    const double N = e >= 0.999 ? 999 : e / (1 - e);
    const double E = std::exp(-N * K);
    return static_cast<float>((1 - E) / (1 - E / R) * 100);
}

double RetAir_Class::CalcEff(ReturnAirView* view) {
    if (view) view->ShowPicture();
    ReFlow = std::min(ReFlow, ExtFlow);
    ExtFlowLeft = ExtFlow - ReFlow;
    for (float* f : {&ExtFlowLeft, &ReFlow, &SupFlow, &InletFlow})
        if (*f == 0) *f = kNoFlow;
    SupTemp = TempAfterRecuric(InletTemp, ExtTemp);

    const double D = static_cast<double>(ExtTemp) - InletTemp;
    auto equivalent = [&](double Ts) {
        if (std::abs(Ts - InletTemp) < 0.0001 || D == 0) return 0.0;
        return Fix((Ts - InletTemp) / D * 1000) / 10;
    };
    const char d = view ? view->DecimalSign() : '.';
    auto show = [&](std::string_view control, float value, bool degrees) {
        if (view) view->SetText(control, FormatPattern(value, "0.0", d) + (degrees ? "°C" : ""));
    };

    const bool hx2 = Efficency2 != 0, hx3 = Efficency3 != 0;
    if (!hx2 && !hx3) {
        if (ReFlow > SupFlow) return 100;
        return equivalent(SupTemp);
    }
    const float e2 = hx2 ? std::min(UnbalFlow(ExtFlow, SupFlow, Efficency2) / 100, 1.0f) : 0;
    const float e3 = hx3 ? std::min(UnbalFlow(ExtFlowLeft, InletFlow, Efficency3) / 100, 1.0f) : 0;
    // With exchanger 2 the supply mix can depend on ExtTemp2, which itself comes from the mix of
    // the pass before. With exchanger 3 alone nothing feeds back and the first pass already gives
    // the result.
    for (int pass = 0; pass < kPasses; ++pass) {
        // Exchanger 3 sees the extract air after exchanger 2 when both exist.
        float extractTo3 = ExtTemp;
        if (hx2) {
            SupTemp2 = SupTemp + (ExtTemp - SupTemp) * e2;
            ExtTemp2 = ExtTemp - (ExtTemp - SupTemp) * e2;
            extractTo3 = ExtTemp2;
            if (!hx3) SupTemp = TempAfterRecuric(InletTemp, ExtTemp2);
        }
        if (hx3) {
            if (InletFlow < 0) {
                InletTemp3 = extractTo3;
                SupTemp = extractTo3;
                if (view) view->ShowHX3(false);
            } else if (InletFlow < 0.01f || std::abs(ExtFlowLeft) < 0.01f) {
                InletTemp3 = InletTemp;
                SupTemp = ExtTemp;
                if (view) view->ShowHX3(false);
            } else {
                InletTemp3 = InletTemp + (extractTo3 - InletTemp) * e3;
                ExtTemp3 = extractTo3 - (extractTo3 - InletTemp) * e3;
                SupTemp = TempAfterRecuric(InletTemp3, ExtTemp);
                if (view) view->ShowHX3(true);
            }
        }
        if (hx2) {
            show("TempAfterVXX_2", ExtTemp2, true);
            show("TempBeforeVXX_2", SupTemp2, true);
        }
        if (hx3) {
            show("TempAfterVXX_3", InletTemp3, true);
            show("TempBeforeVXX_3", ExtTemp3, true);
        }
        show("SupTemp_Text", SupTemp, false);
    }
    // Exchanger 2 warms or cools the mix last, so its outlet is the supply temperature where it
    // exists.
    return equivalent(hx2 ? SupTemp2 : SupTemp);
}

}  // namespace kd7
