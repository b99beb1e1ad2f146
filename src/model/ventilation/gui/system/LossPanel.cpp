/*
 * Does the arithmetic of the system editor's loss panel on text fields. FillLossPanel reads the
 * stored loss table, RecalcLossPanel derives the remaining share and the temperature rises after
 * an edit, LossPanelWithinBounds checks the typed figures and StoreLossPanel writes them back.
 * FillLossPanel does not compute the derived texts, so a recalculation has to follow it, while
 * SetLossDefaults runs one itself. The system kind steers each step: 1 to 3 have two fans, 4 has
 * the exhaust fan alone. The fan rise table and the class temperature view at the end are
 * calculations of their own.
 */
#include "model/ventilation/gui/system/LossPanel.h"

#include "base/ClassConversion.h"
#include "base/FormatPattern.h"
#include "base/NumericHelpers.h"
#include "base/NumericInput.h"
#include "editors/StoredBounds.h"

#include <algorithm>
#include <cmath>

namespace kd7 {

namespace {

// A box read as the editor reads every number: "," or ".", 0 for no number.
double Num(std::string t) {
    std::replace(t.begin(), t.end(), ',', '.');
    return Global::ValDot(t);
}

// The figures the panel writes take the program's decimal sign; Num reads either.
std::string F(double v, const char* pattern, char sign) { return FormatPattern(v, pattern, sign); }
std::string Deg(double v, char sign) { return F(v, "0.00", sign) + "°C"; }
std::string Text(float v, char sign) { return GeneralText(v, sign); }

// The loss table's element (a, b): row a + 1, column b.
float& At(VentilationState& v, int u, int a, int b) { return v.Bv_SysLossTable(u, a + 1, b); }
float At(const VentilationState& v, int u, int a, int b) { return v.Bv_SysLossTable(u, a + 1, b); }

// The lowest temperature before the exchanger: -99 stands for none, shown as a dash.
constexpr float kNoLowLimit = -99.0f;
std::string LowLimitText(float limit, char decimalSign) {
    return limit <= kNoLowLimit ? std::string("–") : Text(limit, decimalSign);
}
// An empty box and either dash mean no limit, so the dash LowLimitText shows reads back as -99.
// Num alone would turn it into 0, which is a real limit.
float LowLimitValue(const std::string& text) {
    const bool none = text.empty() || text == "–" || text == "-";
    return none ? kNoLowLimit : static_cast<float>(Num(text));
}

}  // namespace

// Rows 0 and 1 hold the supply and exhaust shares in per cent, rows 2 and 3 the fans. For kinds 1
// to 3 the shares are 0, 5, 35 and 25, 5, 0, which add up to 70 and leave 30 as the remaining
// share. Elements not named here are 0, and SetLossDefaults relies on that for the motor heat
// choices and the sensor share.
float LossDefault(int kind, int a, int b) {
    const bool lossFree = kind == 0, exhaust = kind == 4;
    if (a == 0 && b >= 1 && b <= 3) return lossFree || exhaust ? 0 : (b == 1 ? 0 : b == 2 ? 5 : 35);
    if (a == 1 && b >= 1 && b <= 3) {
        if (lossFree) return 0;
        if (exhaust) return b == 1 ? 100 : 0;
        return b == 1 ? 25 : b == 2 ? 5 : 0;
    }
    if ((a == 2 || a == 3) && (b == 1 || b == 2)) return lossFree ? 100 : 90;
    if ((a == 2 || a == 3) && b == 3) return 1;
    return 0;
}

LossPanelLayout LossPanelLayoutOf(int kind, double recovery) {
    LossPanelLayout l;
    if (kind >= 1 && kind <= 3) {
        l.supplyFan = l.exhaustFan = l.sensor = l.lowLimit = true;
        l.exchanger = recovery > 0;
        l.positionButtons = recovery > 0;
    } else if (kind == 4) {
        l.exhaustFan = true;
    }
    return l;
}

void RecalcLossPanel(LossPanelFields& f, int index, const std::string& editField, int kind,
                     const std::string& supplyTemp, const std::string& fanPower) {
    // The routine's own writes into the remaining share do not recurse.
    if (index == 6 && editField != "Lees6") return;

    const double inEng = Num(f.inEngEff), inFan = Num(f.inFanEff);
    const double exEng = Num(f.exEngEff), exFan = Num(f.exFanEff);
    // Motor and fan efficiency are per cents, so 90 and 90 give 90 × 90 / 10000 = 0.81.
    double es = inEng * inFan / 10000, ee = exEng * exFan / 10000;
    // With heat choice 0 the motor sits in the air stream and its loss counts too: 1 - 0.81 =
    // 0.19. Otherwise only the fan's own loss does: 1 - 0.90 = 0.10.
    double ls = f.inHeat == 0 ? 1 - es : 1 - inFan / 100;
    const double le = f.exHeat == 0 ? 1 - ee : 1 - exFan / 100;
    const double sfp = Num(fanPower);
    double lambda = 0;
    if (kind != 4) {
        lambda = 1 - (es + ee) / 2;
        f.suppMotorInDuct = f.inHeat == 0;
        f.exhMotorInDuct = f.exHeat == 0;
        // Each fan is taken to draw half the specific fan power: at 2 kW/(m³/s) and a 90 % motor,
        // 0.1 × 2 / 2 = 0.1.
        f.suppFanMotorHeat = (1 - inEng / 100) * sfp / 2;
        f.exhFanMotorHeat = (1 - exEng / 100) * sfp / 2;
    } else {
        // Exhaust air only: the one fan carries the whole loss.
        lambda = 1 - ee;
        // No supply fan: none of its heat reaches the air.
        ls = 0;
        f.suppMotorInDuct = false;
        f.exhMotorInDuct = f.exHeat == 0;
        f.suppFanMotorHeat = 0;
        f.exhFanMotorHeat = (1 - exEng / 100) * sfp;
    }

    std::array<double, 9> L{};
    for (int i = 0; i < 9; ++i) L[i] = Num(f.lees[i]);
    if (editField == "Lees6") {
        if (kind == 4) {
            f.lees[3] = F(100 - L[6], "0.00", f.decimalSign);
        } else {
            // A typed remaining share is met by scaling the six shares in proportion. If they add
            // up to 70 and 20 is typed, d is 10 and a share of 35 becomes 35 + 35 × 10 / 70 = 40.
            // Shares that add up to almost nothing cannot be scaled, so d is split evenly over the
            // six.
            double s = 0;
            for (int i = 0; i < 6; ++i) s += L[i];
            const double d = ((1 - s / 100) - L[6] / 100) * 100;
            for (int i = 0; i < 6; ++i) f.lees[i] = F(s < 0.01 ? L[i] + d / 6 : L[i] + L[i] * d / s, "0.00", f.decimalSign);
        }
    } else if (kind == 4) {
        f.lees[6] = F((1 - L[3] / 100) * 100, "0.0", f.decimalSign);
    } else {
        f.lees[6] = F((1 - (L[0] + L[1] + L[2]) / 100 - (L[3] + L[4] + L[5]) / 100) * 100, "0.0", f.decimalSign);
    }
    // The rises follow the shares as they are shown now.
    for (int i = 0; i < 9; ++i) L[i] = Num(f.lees[i]);

    // The 10 is 1000 W per kW over 100 per cent. The power comes from lees[8] here but from the
    // fanPower argument for the motor heat above, so the two agree only if the caller keeps them
    // equal.
    const double k = L[8] / kLossPanelAirHeat * 10;  // °C per per cent of the pressure loss
    // lambda is the part of the power lost in the fans; the rest, 1 - lambda, is what the pressure
    // losses turn into heat.
    const double fr = k * (1 - lambda);
    for (int i : {0, 1, 3, 4, 5}) f.diffTemp[i] = Deg(fr * L[i], f.decimalSign);
    // In position 1 the supply fan's loss is added to the third supply share: 35 with ls at 0.19
    // counts as 54.
    f.diffTemp[2] = Deg(f.inPosition == 1 ? fr * (L[2] + 100 * ls) : fr * L[2], f.decimalSign);
    f.diffTemp[10] = F(Num(supplyTemp) + fr * L[7], "0.00", f.decimalSign) + " °C";
    if (kind == 4) {
        // The one fan carries the whole fan power and keeps its own losses.
        f.diffTemp[6] = Deg(0, f.decimalSign);
        // lambda equals 1 - ee for this kind, so the product comes down to 100 × k × le.
        f.diffTemp[7] = Deg(100 * k * Global::SafeDivide(le, 1 - ee) * lambda, f.decimalSign);
    } else if (std::fabs(1 - es) > 0.001) {
        // ls / (1 - es) is the part of the fan's loss that reaches the air: 1 with the motor in
        // the duct, 0.10 / 0.19 with it outside. The last factor divides the loss between the fans
        // crosswise, so the less efficient one gets the larger part.
        f.diffTemp[6] = Deg(100 * k * Global::SafeDivide(ls, 1 - es) * lambda * Global::SafeDivide(ee, es + ee), f.decimalSign);
        f.diffTemp[7] = Deg(100 * k * Global::SafeDivide(le, 1 - ee) * lambda * Global::SafeDivide(es, es + ee), f.decimalSign);
    } else {
        f.diffTemp[6] = f.diffTemp[7] = Deg(0, f.decimalSign);
    }
    // The recovery of 1 is arbitrary: the flags used below do not depend on it.
    const LossPanelLayout l = LossPanelLayoutOf(kind, 1);
    f.diffTemp[8] = F(f.suppFanMotorHeat, "0.00", f.decimalSign) + " kW/(m³/s)";
    f.diffTemp[9] = F(f.exhFanMotorHeat, "0.00", f.decimalSign) + " kW/(m³/s)";
    // Motor heat is shown apart only when the motor is outside the duct; inside, it is already
    // part of the fan's rise.
    f.diffTempShown[8] = l.supplyFan && !f.suppMotorInDuct;
    f.diffTempShown[9] = l.exhaustFan && !f.exhMotorInDuct;
    for (int i = 0; i <= 7; ++i) f.diffTempShown[i] = true;
    f.diffTempShown[10] = l.sensor;
}

LossPanelFields FillLossPanel(const VentilationState& v, int u, const std::string& fanPower, char decimalSign) {
    LossPanelFields f;
    f.decimalSign = decimalSign;
    f.inEngEff = Text(At(v, u, 2, 1), f.decimalSign);
    f.inFanEff = Text(At(v, u, 2, 2), f.decimalSign);
    f.exEngEff = Text(At(v, u, 3, 1), f.decimalSign);
    f.exFanEff = Text(At(v, u, 3, 2), f.decimalSign);
    f.inPosition = At(v, u, 2, 3) != 0 ? 1 : 0;
    f.exPosition = At(v, u, 3, 3) != 0 ? 1 : 0;
    // Clamped so that a stored number outside 0 to 2 still gives one of the choices.
    f.inHeat = std::clamp(static_cast<int>(At(v, u, 2, 4)), 0, 2);
    f.exHeat = std::clamp(static_cast<int>(At(v, u, 3, 4)), 0, 2);
    f.lees[8] = fanPower;
    f.lees[7] = Text(At(v, u, 4, 1), f.decimalSign);
    const int share[6][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 1}, {1, 2}, {1, 3}};
    for (int i = 0; i < 6; ++i) f.lees[i] = Text(At(v, u, share[i][0], share[i][1]), f.decimalSign);
    f.lowLimit = LowLimitText(v.Bv_SysValC(u), f.decimalSign);
    // Exhaust air: the one fan sits before the (absent) exchanger.
    if (v.Bv_Systemval(u) == 4) f.exPosition = 0;
    return f;
}

void SetLossDefaults(LossPanelFields& f, int kind, const std::string& caption, const std::string& supplyTemp,
                     const std::string& fanPower) {
    f.lowLimit = LowLimitText(kNoLowLimit, f.decimalSign);
    f.inEngEff = Text(LossDefault(kind, 2, 1), f.decimalSign);
    f.inFanEff = Text(LossDefault(kind, 2, 2), f.decimalSign);
    f.exEngEff = Text(LossDefault(kind, 3, 1), f.decimalSign);
    f.exFanEff = Text(LossDefault(kind, 3, 2), f.decimalSign);
    f.inPosition = LossDefault(kind, 2, 3) != 0 ? 1 : 0;
    f.exPosition = LossDefault(kind, 3, 3) != 0 ? 1 : 0;
    f.inHeat = static_cast<int>(LossDefault(kind, 2, 4));
    f.exHeat = static_cast<int>(LossDefault(kind, 3, 4));
    f.diffTemp[11] = caption + supplyTemp + "°C";
    f.diffTempShown[11] = true;
    f.lees[7] = Text(LossDefault(kind, 4, 1), f.decimalSign);
    for (int i = 0; i < 3; ++i) f.lees[i] = Text(LossDefault(kind, 0, i + 1), f.decimalSign);
    for (int i = 0; i < 3; ++i) f.lees[3 + i] = Text(LossDefault(kind, 1, i + 1), f.decimalSign);
    // Comes last, as it reads the texts set above. The empty field name makes it derive the
    // remaining share from the six shares, not the other way round.
    RecalcLossPanel(f, 0, "", kind, supplyTemp, fanPower);
}

void StoreLossPanel(const LossPanelFields& f, int kind, VentilationState& v, int u) {
    // k packs the element as 6 × column + row: 13 is row 1, column 2, and 27 is row 3, column 4.
    // FillLossPanel reads the same elements by row and column, so the two must agree.
    auto put = [&](int k, double x) { At(v, u, k % 6, k / 6) = static_cast<float>(x); };
    const auto n = [&](const std::string& t) { return Num(t); };
    if (kind == 4) {
        v.Bv_SysValC(u) = -99;
        // Clears the supply shares, the other two exhaust shares, the exhaust fan's position and
        // the sensor share, so nothing stays behind from an earlier two-fan system.
        for (int k : {6, 12, 18, 13, 19, 21, 10}) put(k, 0);
        put(7, n(f.lees[3]));
        put(9, n(f.exEngEff));
        put(15, n(f.exFanEff));
        // The one fan stands for both.
        put(8, n(f.exEngEff));
        put(14, n(f.exFanEff));
        // A negative choice is stored as 0.
        put(27, std::max(f.exHeat, 0));
        put(20, 1);
        put(26, std::max(f.exHeat, 0));
    } else if (kind >= 1 && kind <= 3) {
        v.Bv_SysValC(u) = LowLimitValue(f.lowLimit);
        const int share[6] = {6, 12, 18, 7, 13, 19};
        for (int i = 0; i < 6; ++i) put(share[i], n(f.lees[i]));
        put(8, n(f.inEngEff));
        put(14, n(f.inFanEff));
        put(9, n(f.exEngEff));
        put(15, n(f.exFanEff));
        put(10, n(f.lees[7]));
        put(20, f.inPosition);
        put(26, std::max(f.inHeat, 0));
        put(21, f.exPosition);
        put(27, std::max(f.exHeat, 0));
    } else {
        // For the remaining kinds only the first exhaust share comes from the panel; the other
        // elements get fixed values whatever the boxes say.
        v.Bv_SysValC(u) = -99;
        for (int k : {6, 12, 18, 13, 19, 10, 27, 26}) put(k, 0);
        put(7, n(f.lees[3]));
        for (int k : {8, 9, 14, 15}) put(k, 90);
        put(21, 1);
        put(20, 1);
    }
}

bool LossPanelWithinBounds(const LossPanelFields& f, int kind, int u, bool exchanger, const StoredBounds& bounds,
                           const LossPanelCaptions& captions) {
    // The fields the reader names: the table's row (the element's a + 1) and column.
    const auto field = [u](int row, int column) {
        return "ventilation.Bv_SysLossTable(" + std::to_string(u) + ", " + std::to_string(row) + ", " +
               std::to_string(column) + ")";
    };
    // Always yields a number, so an unreadable box is tested against the bounds as 0.
    const auto read = [](const std::string& t) -> std::optional<double> { return Num(t); };
    const auto ok = [&](int row, int column, const std::string& caption, const std::string& typed) {
        return bounds.typed(field(row, column), caption, typed, read).has_value();
    };
    if (kind >= 1 && kind <= 3) {
        for (int i = 0; i < 6; ++i) {
            // Shares 1 and 4 belong to the exchanger and are not tested when there is none.
            if ((i == 1 || i == 4) && !exchanger) continue;
            if (!ok(i < 3 ? 1 : 2, i % 3 + 1, captions.share[i], f.lees[i])) return false;
        }
        const std::string* eff[4] = {&f.inEngEff, &f.inFanEff, &f.exEngEff, &f.exFanEff};
        for (int k = 0; k < 4; ++k)
            if (!ok(3 + k / 2, 1 + k % 2, captions.eff[k], *eff[k])) return false;
        return true;
    }
    // The only share StoreLossPanel takes from the panel for these kinds, so the others need no
    // test.
    if (!ok(2, 1, captions.share[3], f.lees[3])) return false;
    // The one fan of an exhaust-air system stands for both.
    if (kind == 4)
        return ok(4, 1, captions.eff[2], f.exEngEff) && ok(4, 2, captions.eff[3], f.exFanEff);
    return true;
}

void RecalcFanRiseTable(FanRiseTable& t) {
    const double p = Num(t.part) / 100, m = Num(t.minEff) / 100, e = Num(t.exponent);
    // The lower limits here and on the flows keep the divisions below away from zero.
    const double P = std::max(Num(t.sfpMax), 0.1);
    double q0 = std::max(Num(t.flow[0]), 0.1);
    const auto fixed = [sign = t.decimalSign](double v, const char* pattern) { return FormatPattern(v, pattern, sign); };
    // A new maximum refills rows 1 and 4 only: 100 gives 50 and 10, while rows 2 and 3 keep their
    // flows.
    if (t.editedRow == 0) {
        t.flow[1] = GeneralText(q0 / 2, t.decimalSign);
        t.flow[4] = GeneralText(q0 / 10, t.decimalSign);
    } else if (t.editedRow > 0 && t.editedRow < 5 && Num(t.flow[t.editedRow]) > q0) {
        // A part flow above the maximum raises the maximum; that change
        // fills the table again from the new maximum.
        t.flow[0] = fixed(Num(t.flow[t.editedRow]) + 0.0045, "0.00");
        // Row 0 now counts as the edited one, so the call below takes the first branch and goes no
        // deeper. It also refills row 1: 120 typed there over a maximum of 100 ends as 120 at the
        // top and 60 in row 1.
        t.editedRow = 0;
        RecalcFanRiseTable(t);
        return;
    }
    // Scales the curve so that the full flow gives exactly P. With m 0.2, e 2 and P 2, n is 0.84,
    // and half flow gives 2 × (0.2 + 0.16) / 0.84, shown as 0.86.
    const double n = m + std::pow(1 - m, e);
    std::array<double, 5> sfp{P, 0, 0, 0, 0};
    for (int i = 1; i <= 4; ++i) {
        const double q = std::max(Num(t.flow[i]), 0.001);
        sfp[i] = Global::SafeDivide(P * (m + std::pow((1 - m) * q / q0, e)), n);
        t.sfp[i] = fixed(sfp[i], "0.00");
    }
    // The share p of the fan power that is friction heats the air:
    // p · SFP [kW/(m³/s)] · 1000 / ρc [J/(m³·K)].
    for (int i = 0; i <= 4; ++i) t.rise[i] = fixed(p * sfp[i] * 1000 / kLossPanelAirHeat, "0.000");
}

// Maps classes -100 to 100 onto rows 0 to 200, so class -5 is row 95; the clamp means the row is
// never negative.
int OutdoorClassRow(double outdoor) { return std::clamp(ClimateClassOfTemp(outdoor), -100, 100) + 100; }

ClassTempView ShowClassTemps(const ClassTempTables& t, const std::string& outdoor, bool night, char decimalSign) {
    const int r = OutdoorClassRow(Num(outdoor));
    const auto& rows = t.part[night ? 1 : 0];
    // A table too short for the class gives a default row instead of a read past its end.
    const ClassTempTables::Row c = r < static_cast<int>(rows.size()) ? rows[r] : ClassTempTables::Row{};
    ClassTempView v;
    v.in[0] = F(c.outdoor, "0.00", decimalSign);
    for (int i = 0; i < 4; ++i) v.in[1 + i] = F(c.supply[i], "0.00", decimalSign);
    for (int i = 0; i < 4; ++i) v.out[i] = F(c.exhaust[i], "0.00", decimalSign);
    v.in[5] = F(0, "0.00", decimalSign);
    v.in[6] = F(c.heat[0], "0.00", decimalSign);
    v.in[7] = F(c.heat[1], "0.00", decimalSign);
    v.in[8] = F(c.cool[0], "0.00", decimalSign);
    v.in[9] = F(c.cool[1], "0.00", decimalSign);
    // The differences of the stored values, not of the rounded texts.
    v.in[10] = F(c.supply[0] - c.outdoor, "0.00", decimalSign);
    // Each difference is taken from the stage before, so supply fills in[11] to in[13] and exhaust
    // out[4] to out[6].
    for (int i = 1; i < 4; ++i) v.in[10 + i] = F(c.supply[i] - c.supply[i - 1], "0.00", decimalSign);
    for (int i = 1; i < 4; ++i) v.out[3 + i] = F(c.exhaust[i] - c.exhaust[i - 1], "0.00", decimalSign);
    const char* label[4] = {"1%=", "5%=", "10%=", "25%="};
    const double share[4] = {0.01, 0.05, 0.1, 0.25};
    // A share of 200 reads "5%=10.00" in the second text.
    for (int i = 0; i < 4; ++i) v.shares[i] = label[i] + F(c.share * share[i], "0.00", decimalSign);
    return v;
}

}  // namespace kd7
