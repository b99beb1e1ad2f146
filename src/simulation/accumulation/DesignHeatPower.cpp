#include "simulation/accumulation/DesignHeatPower.h"

#include "model/envelope/BuildingInput.h"
#include "model/supply/SupplyState.h"
#include "model/ventilation/VentilationState.h"
#include "platform/Numerics.h"
#include "results/ResultatClass.h"
#include "simulation/physics/EnvelopeLoss.h"
#include "simulation/project/RunState.h"

#include <algorithm>
#include <cmath>

namespace kd7 {

namespace {

// Volumetric heat capacity of air, J/(m³·K); l/s·m² × 1.2156 gives W/(m²·K).
constexpr float kAirHeat = 1215.6f;

int ClassOf(double twiceT) { return std::clamp(static_cast<int>(RoundHalfEven(twiceT)), -100, 100); }

// What the building side of the design case uses in one day part.
struct BuildingCase {
    float TH = 0, TD = 0;
    int CD = 0;
    int CS = 0, DS = 0;
    bool sun = false;
};

// The ventilation side: the design temperature of the supply air and the
// class at which the supply tables are read.
struct VentilationCase {
    float TE = 0;
    int CE = 0;
    bool outOfRange = false;
};

// The colder day part when day and night are not told apart (the night on a tie).
int ColderDayPart(const RunState& run, const DesignPowerData& data, int d) {
    if (data.DayNightDiffer != 0) return d;
    return run.Kl_AirClassMin(1) >= run.Kl_AirClassMin(2) ? 2 : 1;
}

BuildingCase BuildingSide(const RunState& run, const DesignPowerData& data, int d, int k) {
    BuildingCase b;
    const bool differ = data.DayNightDiffer != 0;
    if (data.DUTChoice(0) != 0) {
        b.TH = run.Kl_AirClassMin(k) / 2.0f;
        b.CD = run.Kl_FtempMin(k);
        b.CS = run.Kl_AirClassMin(d);
        b.DS = differ ? d : 2;
    } else if (data.DUTChoice(1) != 0) {
        b.TH = data.OwnDUT(d - 1);
        b.CD = TempClass(b.TH);
        b.CS = TempClass(b.TH);
        b.DS = differ ? d : 2;
    } else if (data.DUTChoice(2) != 0) {
        b.TH = data.OwnDUT(d - 1);
        b.CD = DampedClassOfHourTemp(run, b.TH, d);
        b.CS = TempClass(b.TH);
        b.DS = d;
    } else {
        return b;
    }
    b.TD = b.CD / 2.0f;
    b.sun = true;
    return b;
}

VentilationCase VentilationSide(const RunState& run, const DesignPowerData& data, int d, int k) {
    VentilationCase v;
    if (data.EUTChoice(0) != 0) {
        v.TE = run.Kl_AirClassMin(k) / 2.0f;
        v.CE = run.Kl_FtempMin(k);
        return v;
    }
    v.TE = data.OwnEUT(d - 1);
    if (v.TE < -49.5f || v.TE > 49.5f) {
        v.outOfRange = true;
        return v;
    }
    if (v.TE < run.Kl_AirClassMin(d) / 2.0f) {
        // Colder than any hour of the climate in this day part: the run has
        // no supply values there, so they are those of the coldest damped
        // class (this takes no ratio to the coldest hour class, which may be 0).
        v.CE = run.Kl_FtempMin(d);
        return v;
    }
    // The one-hour temperature of each damped class is the class set-up's
    // mean air temperature of the class.
    const auto& table = run.Kv_ClassTemp;
    int i = -99;
    if (table(d, -99) > v.TE) {
        while (i < 100 && table(d, i) == table(d, i + 1)) ++i;
    } else {
        while (i < 100 && !(table(d, i) > v.TE)) ++i;
    }
    v.CE = i;
    return v;
}

}  // namespace

const char* DesignPowerGainName(int bit) {
    // In the order the calculation reads the bits (option n is bit n + 1).
    static constexpr const char* kNames[7] = {"own gain", "ground slab",        "ventilation", "sun",
                                              "internal gains", "heat-recovery rise", "fan heat"};
    return bit >= 0 && bit <= 6 ? kNames[bit] : "";
}

int TempClass(float t) {
    if (t > 49.5f) return 100;
    if (t < -49.5f) return -100;
    return static_cast<int>(RoundHalfEven(2.0 * t));
}

int DampedClassOfHourTemp(const RunState& run, float t, int d) {
    if (t > 49.5f) return 100;
    if (t > run.Kv_AirTempMax(d)) {
        float s = t + std::max(run.Kv_SmoothTempMax(d) - run.Kv_AirTempMax(d), 0.0f);
        s = std::min(s, 50.0f);
        return ClassOf(2.0 * s);
    }
    if (t < -49.5f) return -100;
    if (t < run.Kv_AirTempMin(0)) {
        float s = t + std::max(run.Kv_SmoothTempMin(d) - run.Kv_AirTempMin(d), 0.0f);
        s = std::max(s, -50.0f);
        return ClassOf(2.0 * s);
    }
    int i = -99;
    while (i < 100 && !(run.Kv_ClassTemp(d, i) > t)) ++i;
    return ClassOf(std::max(2.0 * t, static_cast<double>(i)));
}

float FanPartLoadFactor(float q, float qDim) {
    if (q <= 1e-10f) return 0.0f;
    if (q >= qDim) return 1.0f;
    return 0.3f + 0.7f * static_cast<float>(std::exp(2.5 * std::log(static_cast<double>(q) / qDim)));
}

namespace {

// The flow, supply temperature and coil power of day part d at its design class CE.
struct DayPartCoil {
    float q, TS, Z;
};

DayPartCoil CoilOfDayPart(DesignPowerData& data, const DesignPowerSources& src, int d, float TE, int CE) {
    const RunState& run = src.run;
    const VentilationState& vent = src.ventilation;
    const int U = run.USERDAY_I;
    auto option = [&](int n) { return (data.GainOptions >> (n + 1) & 1) != 0; };
    auto F = [&](int n) { return vent.LossTableFlat(U, n); };

    // The flow and the supply temperature are the year loop's per-class
    // values of the last run (its air flow and supply air into the room).
    const float q = data.DayNightDiffer != 0
                        ? run.Bv_FlowByClass(U, d, CE)
                        : std::max(run.Bv_FlowByClass(U, 1, CE), run.Bv_FlowByClass(U, 2, CE));

    // Supply temperature by system type (day part d of the supply table).
    const int system = vent.Bv_Systemval(U);
    float TS = -999;
    if (system >= 1 && system <= 3) TS = run.InAirTemp_Room(U, d, CE);
    else if (system == 4 || system == 5) TS = TE;

    // Pre-heating (W/m² like every coil term until the presentation).
    const float preheat = run.Bv_MinTempBeforeHXRun(U);
    float Pre = 0, TA = TE;
    if (TE <= preheat) {
        Pre = (preheat - TE) * q * kAirHeat / 1000;
        TA = preheat;
    }

    // Fan heat.
    const float PLF = FanPartLoadFactor(q, run.Bv_SupplyAirFlow_DimRun(U));
    const float dT = (F(15) * F(9) + F(14) * F(8)) / 20000 * vent.Bv_Fantal(U) * PLF * 1000 / kAirHeat;
    float R1 = dT * F(6) / 100, R3 = dT * F(18) / 100;
    const float x = F(26) == 0 ? F(14) * F(8) / 10000 : F(14) / 100;
    (F(20) == 0 ? R1 : R3) += (1 - x) * dT / 2;
    float R2 = dT * F(7) / 100;
    const float y = F(27) == 0 ? F(15) * F(9) / 10000 : F(15) / 100;
    if (F(21) != 0) R2 += (1 - y) * dT / 2;

    if (option(5)) TA += R1;
    const float TX = data.IndoorTemp + (option(5) ? R2 : 0.0f);
    // The per-cent weight of the design class of the ventilation side:
    // the heat-recovery share of the class.
    const float w = run.Bv_HxEffByClass(U, CE);
    data.FanRise(d - 1) = w * R2 / 100 + R3;

    const float HR = (TX - TA) * run.Bv_VerkningsgradRun(U) / 100;
    data.RecoveryRise(d - 1) = HR;
    if (option(4)) TA += HR;
    if (option(5)) TA += R3;

    float Z = Pre + (TS - TA) * q * kAirHeat / 1000;
    if (option(4) && option(5) && data.EUTChoice(0) == -1 && Z != 0 && q > 0) {
        const float G = (TS - TA) - src.year.HeatBatt()->Eff(d) * 1000 / (kAirHeat * q);
        if (std::fabs(G) <= 0.1f) {
            TA += G;
            data.RecoveryRise(d - 1) += G;
            Z = Pre + (TS - TA) * q * kAirHeat / 1000;
        }
    }
    data.CoilInletTemp(d - 1) = TA;
    return {q, TS, Z};
}

}  // namespace

void DesignPower(DesignPowerData& data, const DesignPowerSources& src) {
    const RunState& run = src.run;
    const VentilationState& vent = src.ventilation;
    const int U = run.USERDAY_I;
    const float A = src.building.Bv_Totalyta;
    const bool whole = data.WholeBuilding == 1;
    const bool ownGain = (data.GainOptions & 1) != 0;
    auto option = [&](int n) { return (data.GainOptions >> (n + 1) & 1) != 0; };

    for (int d = 1; d <= 2; ++d) {
        const int k = ColderDayPart(run, data, d);
        const BuildingCase b = BuildingSide(run, data, d, k);
        data.DesignTemp(d + 1) = static_cast<float>(RoundTo(b.TH, 1));
        data.DesignTemp(d + 3) = b.TD;

        data.EUTByProgram(d - 1) = run.Kl_AirClassMin(k) / 2.0f;
        const VentilationCase v = VentilationSide(run, data, d, k);
        if (v.outOfRange) {
            data.CoilPower(d - 1) = -999;
            return;
        }
        const float TE = v.TE;
        const int CE = v.CE;
        const DayPartCoil coil = CoilOfDayPart(data, src, d, TE, CE);
        const float q = coil.q, TS = coil.TS, Z = coil.Z;

        // Transmission and leakage at the damped design temperature.
        const float L = LeakageLossFactor(src.building, vent, U, d, data.IndoorTemp, b.TD);
        const float delta = data.IndoorTemp - b.TD;
        float P = whole ? delta * data.UA + delta * L / 1000 : delta * data.UA / A * 1000 + delta * L / A;
        // The program's conductance is the envelope's; the room also loses
        // to an adjoining building part at the part's own temperature of the
        // design case's day part (none without a part, or with a conductance
        // of one's own).
        if (const float partUA = run.Bv_UA(7); data.UAByProgram != 0 && partUA != 0) {
            const float toPart = (data.IndoorTemp - vent.ExternalPart.Temp(k - 1)) * partUA;  // W
            P += whole ? toPart / 1000 : toPart / A;
        }
        data.BuildingPower(d + 1) = P;
        data.DesignTemp(d - 1) = b.TD;

        // Gains and the coil in the presentation's unit.
        const float scale = whole ? A / 1000 : 1.0f;
        data.GainGround(d - 1) = whole ? (src.building.Bv_Base(3) - data.IndoorTemp) * run.Bv_GroundUA / 1000
                                       : (src.building.Bv_Base(3) - data.IndoorTemp) * run.Bv_GroundUA / A;
        data.GainVentilation(d - 1) = (TS - data.IndoorTemp) * q * kAirHeat / 1000 * scale;
        data.GainInternal(d - 1) = (run.Lv_GainPerArea(U, 1, d, b.CD) + run.Lv_GainPerArea(U, 2, d, b.CD) +
                                    run.Lv_GainPerArea(U, 3, d, b.CD)) *
                                   scale;
        data.GainSun(d - 1) = b.sun ? run.Lv_GainPerArea(U, 4, b.DS, b.CS) * scale : 0.0f;
        // A heating coil delivers no negative heat: supply air that the heat
        // recovery and the fans bring above its temperature needs no coil
        // (the recovery is held back), and the design power takes none off.
        data.CoilPower(d - 1) = std::max(0.0f, Z) * scale;
        data.AirFlow(d - 1) = whole ? q * A : q;

        float sum = 0;
        if (option(0)) sum += data.GainGround(d - 1);
        if (option(1)) sum += data.GainVentilation(d - 1);
        if (option(2)) sum += data.GainSun(d - 1);
        if (option(3)) sum += data.GainInternal(d - 1);
        data.GainSum(d - 1) = sum;
        // Nor do the room's heaters: gains above the losses at the design
        // temperature leave the building needing no heat, not a negative
        // power that would take from the coil's.
        data.BuildingPower(d - 1) =
            std::max(0.0f, data.BuildingPower(d + 1) - sum - (ownGain ? data.OwnGain(d - 1) : 0.0f));
        data.TotalPower(d - 1) = data.CoilPower(d - 1) + data.BuildingPower(d - 1);
    }
}

ShownDesignPower DesignPowerAsShown(const DesignPowerRecord& set, const DesignPowerSources& src) {
    const RunState& run = src.run;
    ShownDesignPower out;
    DesignPowerData& d = out.data;
    d.IndoorTempByProgram = set.IndoorTempAuto;
    d.IndoorTemp = set.IndoorTempAuto != 0 ? src.ventilation.Lv_MinTillatenTemp(run.USERDAY_I, 1) : set.IndoorTemp;
    d.UAByProgram = set.UAAuto;
    d.UA = set.UAAuto != 0 ? (run.Bv_UA(6) + run.Bv_UA(8)) / 1000.0f : set.UAValue;
    d.DUTChoice(std::clamp<int>(set.DUTChoice, 0, 2)) = -1;
    // The gains the design-power dialog starts with.
    const int flags = DesignPowerStartGainOptions(set.GainFlags);
    d.GainOptions = static_cast<int16_t>(flags);
    d.OwnGainOn = static_cast<int16_t>(flags & 1);
    d.EUTChoice(std::clamp<int>(set.EUTChoice, 0, 1)) = -1;
    d.DayNightDiffer = set.DayNightSeparate;
    d.StaticTemp = set.StaticOutdoorTemp;
    d.WholeBuilding = 0;
    for (int k = 0; k <= 1; ++k) {
        d.OwnDUT(k) = set.DUTOwn(k, 0);
        d.OwnEUT(k) = set.EUTOwn(k, 0);
        d.OwnGain(k) = set.GainOwn(k, 0);
    }
    DesignPower(d, src);
    out.shown = DesignPowerPart(d);
    out.total = d.CoilPower(out.shown) < -900 ? d.BuildingPower(out.shown) : d.TotalPower(out.shown);
    return out;
}

}  // namespace kd7
