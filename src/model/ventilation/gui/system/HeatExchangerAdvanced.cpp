/*
 * Carries one user-day type's exchanger settings between the stored numbers and text fields, and
 * works out what duct transmission does to the air temperatures. FillHxAdvanced and
 * StoreHxAdvanced address the same elements by number, so a changed index in one needs the same
 * change in the other. Between them SetVariVerk and SetDesi reset the fields of an option that is
 * off, and HxDuctTemperatureDrops previews the drops from the typed test case without touching the
 * state. Calc_ExhausteTemp works on the stored numbers instead of the fields.
 */
#include "model/ventilation/gui/system/HeatExchangerAdvanced.h"

#include "base/FormatPattern.h"
#include "base/NumericInput.h"
#include "model/envelope/BuildingInput.h"

#include <algorithm>

namespace kd7 {

namespace {

double Num(std::string t) {
    std::replace(t.begin(), t.end(), ',', '.');
    return Global::ValDot(t);
}
std::string Text(float v) { return GeneralText(v); }
constexpr double kAirHeat = 1215.6;  // J/(m³·K)

}  // namespace

HxAdvancedFields FillHxAdvanced(const VentilationState& v, int u, const HxTestCase& test) {
    HxAdvancedFields f;
    const auto& V = v.Bv_SysHourValue_2;
    f.fiLimit = v.Bv_HxExhaustLimitOn(u) != 0;
    f.fiVari = v.Bv_VerkningsgradVari(u) != 0;
    f.fullUse = v.Bv_VerkningsgradFull(u) != 0;
    // The field order is not the storage order: fields 0 and 1 come from column 2, fields 2 and 3
    // from column 1.
    f.vgrad = {Text(V(u, 1, 2)), Text(V(u, 2, 2)), Text(V(u, 1, 1)), Text(V(u, 2, 1)),
               Text(V(u, 1, 3)), Text(V(u, 2, 3)), Text(V(u, 1, 4)), Text(V(u, 2, 4))};
    f.noHeat = v.HxOptionStored(u, 4) == 1;
    f.variVerk = v.HxOptionStored(u, 2) == 1;
    f.desi = v.HxOptionStored(u, 3) == 1;
    // Duct row i sits in option i + 5 and column i + 5, so rows 0 to 5 use 5 to 10.
    for (int i = 0; i < 6; ++i) {
        f.transIf[i] = v.HxOptionStored(u, i + 5) == 1;
        f.transVal[i] = Text(V(u, 1, i + 5));
    }
    f.transTemp[2] = Text(V(u, 2, 7));
    f.transTemp[5] = Text(V(u, 2, 10));
    f.heatLossings = V(u, 2, 5) == 1;
    f.test = test;
    // These two calls come last because, with an option off, they overwrite what was just read: a
    // stored flat line from -10 to 10 shows as 0 and 20.
    SetVariVerk(f, f.variVerk);
    SetDesi(f, f.desi);
    return f;
}

void SetVariVerk(HxAdvancedFields& f, bool on) {
    f.variVerk = on;
    // Switching on changes no figures, so the line starts from what the boxes already hold.
    if (on) return;
    f.vgrad[0] = f.vgrad[1] = f.vgrad[7];
    f.vgrad[2] = "0";
    f.vgrad[3] = "20";
}

void SetDesi(HxAdvancedFields& f, bool on) {
    f.desi = on;
    if (on) return;
    f.vgrad[5] = "0";
    f.vgrad[4] = "-99";
}

HxDuctDrops HxDuctTemperatureDrops(const HxAdvancedFields& f, double area) {
    HxDuctDrops d;
    // With flow 1 and area 100 this is 121.56 W/K; supply air at 18, -10 outdoors and a UA of 10
    // then give 28 × 10 / 121.56, shown as 2.30.
    const double C = Num(f.test.flow) * area * kAirHeat / 1000;  // W/K
    const double out = Num(f.test.temps[0]), supply = Num(f.test.temps[1]), ground = Num(f.test.temps[2]),
                 exhaust = Num(f.test.temps[3]);
    const double duct[6] = {supply, supply, supply, exhaust, exhaust, exhaust};
    const double surround[6] = {out, ground, Num(f.transTemp[2]), out, ground, Num(f.transTemp[5])};
    double sum[2] = {0, 0};
    for (int i = 0; i < 6; ++i) {
        // No flow or no area makes C zero; the drop is then 0 instead of a division by zero.
        const double dT = C > 1e-10 ? (duct[i] - surround[i]) * Num(f.transVal[i]) / C : 0;
        d.shown[i] = f.transIf[i];
        d.drop[i] = f.transIf[i] ? FormatPattern(dT, "0.00") : "0";
        // The sums add the numbers shown, as the rows read.
        sum[i / 3] += Num(d.drop[i]);
    }
    d.supply = FormatPattern(sum[0], "0.00");
    d.exhaust = FormatPattern(sum[1], "0.00");
    return d;
}

void StoreHxAdvanced(const HxAdvancedFields& f, VentilationState& v, int u) {
    auto& V = v.Bv_SysHourValue_2;
    auto n = [](const std::string& s) { return static_cast<float>(Num(s)); };
    v.Bv_HxExhaustLimitOn(u) = f.fiLimit ? 1 : 0;
    v.Bv_VerkningsgradVari(u) = f.fiVari ? 1.0f : 0.0f;
    V(u, 1, 1) = n(f.vgrad[2]);
    V(u, 2, 1) = n(f.vgrad[3]);
    V(u, 1, 2) = n(f.vgrad[0]);
    V(u, 2, 2) = n(f.vgrad[1]);
    V(u, 1, 3) = n(f.vgrad[4]);
    V(u, 2, 3) = n(f.vgrad[5]);
    V(u, 1, 4) = n(f.vgrad[6]);
    // Has to follow the four line writes above, since it replaces them.
    if (!f.variVerk) {
        // A flat line at the nominal efficiency (not the 0 and 20 the boxes show).
        V(u, 1, 2) = V(u, 2, 2) = n(f.vgrad[7]);
        V(u, 1, 1) = -10;
        V(u, 2, 1) = 10;
    }
    V(u, 2, 4) = n(f.vgrad[7]);
    v.Bv_VerkningsgradFull(u) = f.fullUse ? 1 : 0;
    v.HxOptionStored(u, 2) = f.variVerk ? 1.0f : 0.0f;
    v.HxOptionStored(u, 3) = f.desi ? 1.0f : 0.0f;
    v.HxOptionStored(u, 4) = f.noHeat ? 1.0f : 0.0f;
    for (int i = 0; i < 6; ++i) {
        v.HxOptionStored(u, i + 5) = f.transIf[i] ? 1.0f : 0.0f;
        V(u, 1, i + 5) = n(f.transVal[i]);
    }
    V(u, 2, 5) = f.heatLossings ? 1.0f : 0.0f;
    V(u, 2, 7) = n(f.transTemp[2]);
    V(u, 2, 10) = n(f.transTemp[5]);
}

// Clearing also zeroes element (2, 5), the duct transmission switch, so Calc_ExhausteTemp then
// returns its start value unchanged.
void ClearHxAdvanced(VentilationState& v, int u) {
    for (int k = 1; k <= 10; ++k) v.HxOptionStored(u, k) = 0;
    for (int a = 1; a <= 2; ++a)
        for (int b = 1; b <= 10; ++b) v.Bv_SysHourValue_2(u, a, b) = 0;
}

double Calc_ExhausteTemp(const VentilationState& v, const BuildingInput& b, int u, double flow, double outdoor,
                         double offset) {
    const double X = v.Bv_SysLossTable(u, 2, 1);
    const double Tm = X / 2 + offset;
    double T = X;
    const double C = flow * kAirHeat / 1000;
    const auto& V = v.Bv_SysHourValue_2;
    if (V(u, 2, 5) == 1 && C > 0) {
        // The three rows all lose from the same Tm, not from what the row before left, so their
        // order does not affect the result.
        if (v.HxOptionStored(u, 8) == 1) T -= (Tm - outdoor) * V(u, 1, 8) / C;
        if (v.HxOptionStored(u, 9) == 1) T -= (Tm - b.Bv_Base(3)) * V(u, 1, 9) / C;
        if (v.HxOptionStored(u, 10) == 1) T -= (Tm - V(u, 2, 10)) * V(u, 1, 10) / C;
    }
    return T;
}

}  // namespace kd7
