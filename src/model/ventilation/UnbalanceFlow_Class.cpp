/*
 * Corrects the efficiency of a heat exchanger for supply and exhaust flows that differ, and moves
 * its settings between fields, project file and dialog. CalcValues finds the transfer units that
 * give the nominal efficiency at nearly balanced flows, then applies them to the real flow ratio.
 * CalcValues_Old instead chooses among four direct formulas. Both read the flow and efficiency
 * fields and leave the result in Efficency_Temp as a share and in NewQ as per cent, so the fields
 * must be filled by load or ReadForm first.
 */
#include "model/ventilation/UnbalanceFlow_Class.h"

#include "model/ventilation/AirFlowUnits.h"
#include "platform/Errors.h"
#include "platform/WordedError.h"
#include "base/NumericHelpers.h"

#include <algorithm>
#include <cmath>

namespace kd7 {
namespace {

// A NaN passes through std::clamp unchanged; CalcValues turns such a result into 0 afterwards.
float Limit01(double x) { return static_cast<float>(std::clamp(x, 0.0, 1.0)); }

char DecimalOf(const NumericInputContext& ctx) { return ctx.decimalSign.empty() ? '.' : ctx.decimalSign[0]; }

double Number(const std::string& text, const NumericInputContext& ctx) {
    std::string t = text;
    return Global::NumValue(t, ctx);
}

// The nearly balanced flow ratio at which the transfer units are found.
constexpr float kNearlyBalanced = 1.0001f;

}  // namespace

// The results Efficency_Temp, NTU and NewQ are not copied; a calculation on the copy derives them.
void UnbalanceFlow_Class::CopyOf(const UnbalanceFlow_Class& o) {
    Version_UnBAL = o.Version_UnBAL;
    DimFlow = o.DimFlow;
    DimFlowType = o.DimFlowType;
    SupplyAirFlow = o.SupplyAirFlow;
    ExaustAirFlow = o.ExaustAirFlow;
    Flowsort = o.Flowsort;
    Efficency = o.Efficency;
    Efficency_Max = o.Efficency_Max;
    Efficency_Max_Increasment = o.Efficency_Max_Increasment;
}

// The order and widths are the file format and must match load. The first two values make up the 8
// bytes that load skips.
void UnbalanceFlow_Class::store(BinaryWriter& out, std::int32_t callerValue) const {
    out.f32(Version_UnBAL);
    out.i32(callerValue);
    out.f32(DimFlow);
    out.i16(DimFlowType);
    out.f32(SupplyAirFlow);
    out.f32(ExaustAirFlow);
    out.i16(Flowsort);
    out.f32(Efficency);
    out.f32(Efficency_Max);
    out.f32(Efficency_Max_Increasment);
}

void UnbalanceFlow_Class::load(BinaryReader& in, std::int32_t&) {
    // The length is checked before the first read, so a short record throws with all fields still
    // unchanged.
    if (in.remaining() < kRecordBytes) throw WordedFormatError(11078, "The unbalanced-flow record is cut short.");
    in.skip(8);
    DimFlow = in.f32();
    DimFlowType = in.i16();
    SupplyAirFlow = in.f32();
    ExaustAirFlow = in.f32();
    Flowsort = in.i16();
    Efficency = in.f32();
    Efficency_Max = in.f32();
    Efficency_Max_Increasment = in.f32();
}

void UnbalanceFlow_Class::WriteForm(UnbalFlowForm& form, const NumericInputContext& ctx) const {
    const char d = DecimalOf(ctx);
    form.SetText("SF", SingleText(SupplyAirFlow, d));
    form.SetText("EF", SingleText(ExaustAirFlow, d));
    // The field holds a share and the dialog shows per cent, 0.8 as 80; ReadForm divides by 100
    // again.
    form.SetText("Eff", SingleText(Efficency * 100, d));
    form.SetOption(DimFlowType, true);
    if (form.ListCount() > Flowsort) form.SetListIndex(Flowsort);
    form.SetText("MaxHighing", SingleText(Efficency_Max_Increasment, d));
}

void UnbalanceFlow_Class::ReadForm(UnbalFlowForm& form, const NumericInputContext& ctx) {
    SupplyAirFlow = static_cast<float>(Number(form.Text("SF"), ctx));
    ExaustAirFlow = static_cast<float>(Number(form.Text("EF"), ctx));
    Efficency = static_cast<float>(Number(form.Text("Eff"), ctx) / 100);
    Flowsort = static_cast<std::int16_t>(form.ListIndex());
    // Other forms end here and keep the present size type, design flow and largest increase. On
    // this form, if neither option is set the type stays as it was, and the design flow follows
    // that type.
    if (form.Name() != "UnbalFlows_2") return;
    Efficency_Max_Increasment = static_cast<float>(Number(form.Text("MaxHighing"), ctx));
    if (form.Option(0)) DimFlowType = 0;
    else if (form.Option(1)) DimFlowType = 1;
    DimFlow = DimFlowType == 0 ? SupplyAirFlow : ExaustAirFlow;
}

// Expects the higher flow as a and the lower as b, and gives the efficiency seen by the higher
// stream. At a / b = 2 and N = 1, E is about 2.72 and the result about 0.387, below the limit of
// 0.5 that the lower stream's heat sets. Equal flows would give 0 / 0, so callers keep a above b.
float UnbalanceFlow_Class::EffFromNTU(float a, float b, float N) const {
    if (b <= 1e-10f) return 0;
    const double r = static_cast<double>(a) / b;
    const double x = (1 - r) * N;
    if (x > -50) {
        const double E = std::exp(-x);
        return Limit01((1 - E) / (1 - r * E));
    }
    // Far out of balance the efficiency of the higher stream tends to e / r;
    // kept within 0..1 like the rest, so that no nominal value above 100 %
    // recovers more than the lower stream holds.
    return Limit01(Efficency / r);
}

// Inverts EffFromNTU by search. For E = 0.5 the first value, at N = 1, falls just short, so N goes
// to 2 (about 0.667); half a step back returns to 1, now within 0.001 of the target.
float UnbalanceFlow_Class::Calc_NTU(float E) const {
    float N = 1;
    float eps = EffFromNTU(kNearlyBalanced, 1, N);
    int steps = 0;
    while (eps < E && steps < 100) {
        N += 1;
        eps = EffFromNTU(kNearlyBalanced, 1, N);
        ++steps;
    }
    // After 100 steps N is 101, which corresponds to about 0.99; a higher target is answered with
    // that N instead of searching on.
    if (steps == 100) return N;
    // Step by half the present value towards the target.
    for (int halvings = 0; std::abs(eps - E) > 0.001f && halvings < 100; ++halvings) {
        const float s = N / 2;
        N = eps < E ? N + s : N - s;
        eps = EffFromNTU(kNearlyBalanced, 1, N);
    }
    return N;
}

// Equal flows keep the nominal efficiency. Flows of 200 and 100 at 0.5 give NTU 1 and NewQ about
// 38.7, whichever of the two is the supply. Efficency itself is not changed.
void UnbalanceFlow_Class::CalcValues() {
    Efficency_Temp = Efficency;
    NTU = Calc_NTU(Efficency);
    if (SupplyAirFlow > ExaustAirFlow) Efficency_Temp = EffFromNTU(SupplyAirFlow, ExaustAirFlow, NTU);
    else if (SupplyAirFlow < ExaustAirFlow) Efficency_Temp = EffFromNTU(ExaustAirFlow, SupplyAirFlow, NTU);
    // A damaged record can hold any stored efficiency: the result stays a share.
    if (!(Efficency_Temp >= 0)) Efficency_Temp = 0;
    if (Efficency_Temp > 1) Efficency_Temp = 1;
    NewQ = Efficency_Temp * 100;
}

// The formula depends on which flow is higher and which one the unit is sized for; equal flows
// keep the efficiency as it is. Unlike CalcValues, this can lower the Efficency field itself, and
// a later store writes the lowered value.
void UnbalanceFlow_Class::CalcValues_Old() {
    Efficency_Temp = Efficency;
    const bool sizedForSupply = DimFlowType == 0;
    if (SupplyAirFlow > ExaustAirFlow) {
        if (sizedForSupply) {
            Efficency_Max = static_cast<float>(Global::SafeDivide(static_cast<double>(SupplyAirFlow) * Efficency, ExaustAirFlow));
            Efficency = std::min(Efficency, Efficency_Max);
            Efficency_Temp = GetEfficency_SupplyAreHigh_SupplyAreDim(SupplyAirFlow, ExaustAirFlow, Efficency);
        } else {
            Efficency_Max = 1;
            Efficency = std::min(Efficency, 1.0f);
            Efficency_Temp = GetEfficency_SupplyAreHigh_ExaustAreDim(SupplyAirFlow, ExaustAirFlow, Efficency);
        }
    } else if (SupplyAirFlow < ExaustAirFlow) {
        if (sizedForSupply) {
            Efficency_Max = 1;
            Efficency = std::min(Efficency, 1.0f);
            Efficency_Temp = GetEfficency_ExaustAreHigh_SupplyAreDim(SupplyAirFlow, ExaustAirFlow, Efficency);
        } else {
            Efficency_Max = static_cast<float>(Global::SafeDivide(static_cast<double>(SupplyAirFlow) * Efficency, ExaustAirFlow));
            Efficency = std::min(Efficency, Efficency_Max);
            Efficency_Temp = GetEfficency_ExaustAreHigh_ExaustAreDim(SupplyAirFlow, ExaustAirFlow, Efficency);
        }
    }
    NewQ = Efficency_Temp * 100;
}

// The form is read first because the calculation works on the fields alone. Results stay in the
// object and are not written back to the form.
void UnbalanceFlow_Class::Calc(UnbalFlowForm& form, const NumericInputContext& ctx) {
    ReadForm(form, ctx);
    CalcValues();
}

void UnbalanceFlow_Class::Calc_Old(UnbalFlowForm& form, const NumericInputContext& ctx) {
    ReadForm(form, ctx);
    CalcValues_Old();
}

// The correction k grows with the flow ratio r. For a 3, b 2 and e 0.5, r is 1.5 and k 1.075: a
// set flag gives 0.5 / 1.5 × 1.075, about 0.358, capped at 1 / r, and flag 0 gives 1.5 × 0.5 /
// 1.075, about 0.698.
float UnbalanceFlow_Class::Coarce(float a, float b, float e, std::int16_t flag) {
    if (b <= 1e-10f) return 0;
    const float r = a / b;
    float k = 1.3f;
    if (r < 1.2f) k = 1;
    else if (r < 1.4f) k = 1.035f;
    else if (r < 1.8f) k = 1.075f;
    else if (r < 2.6f) k = 1.15f;
    double t = 0;
    if (flag != 0) t = std::min(static_cast<double>(e) / r * k, 1.0 / r);
    else t = static_cast<double>(r) * e / k;
    return Limit01(t);
}

float UnbalanceFlow_Class::GetEfficency_SupplyAreHigh_SupplyAreDim(float S, float X, float e) {
    if (S <= 0.0001f) return 0;
    const float q = X / S;
    if (q < 0.7f) return Limit01(e + (1 - static_cast<double>(e)) * std::log(q) / std::log(0.7));
    return Limit01(static_cast<double>(q) * e);
}

// CalcValues_Old calls this with the supply flow higher, so q is below 1 and the result is q × e:
// supply 100, exhaust 80 and e 0.5 give 0.4.
float UnbalanceFlow_Class::GetEfficency_SupplyAreHigh_ExaustAreDim(float S, float X, float e) {
    if (S <= 0.0001f) return 0;
    const float q = X / S;
    if (q > 1.3f) return Limit01((q - std::exp(1.3 / q)) * e);
    return Limit01(static_cast<double>(q) * e);
}

float UnbalanceFlow_Class::GetEfficency_ExaustAreHigh_SupplyAreDim(float S, float X, float e) {
    if (X <= 0.0001f) return 0;
    const float q = S / X;
    if (q < 0.7f) return Limit01((q - std::exp(0.7 / q)) * e);
    return Limit01(static_cast<double>(q) * e);
}

float UnbalanceFlow_Class::GetEfficency_ExaustAreHigh_ExaustAreDim(float S, float X, float e) {
    // The exhaust flow is the divisor here, so a flow of practically 0 returns 0 before the
    // division.
    if (X <= 0.0001f) return 0;
    // Supply 75 and exhaust 100 make q 0.75, and an e of 0.8 then gives 0.6.
    const float q = S / X;
    if (q > 1.3f) return Limit01((q - std::exp(1.3 / q)) * e);
    return Limit01(static_cast<double>(q) * e);
}

}  // namespace kd7
