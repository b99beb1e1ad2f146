// The heat pump's coefficient of performance from its source and sink
// temperatures (and in two input modes its delivered power), and its share
// of the demand.
#include "model/supply/PrimarEnergiUnits.h"

#include "base/Interpolation.h"
#include "model/supply/HeatPumpSharing.h"
#include "model/supply/PrimEnergyData.h"

#include <algorithm>
#include <cmath>

namespace kd7 {

namespace {

// Serves as "no limit" for both the electric power limit and the heat from the source. It is an
// ordinary large number, so comparisons and divisions with it still work.
constexpr float kNoLimit = 1e25f;

// The limit widened by the tolerance in double precision, then rounded to single.
float Widened(float bound, double by) { return static_cast<float>(static_cast<double>(bound) + by); }

// The arguments are the position, the two end positions, then the values at those two ends. The
// calls below keep the "low" end first in both pairs.
float I(float x, float x1, float x2, float y1, float y2) { return Interpolate(x, x1, x2, y1, y2); }

// The base data's electricity: its fuel number is 3 (2 is district cooling).
constexpr std::int16_t kElectricityFuel = 3;

}  // namespace
// Clears the COPs of one day part only. `ElectricPowerLimit(d)` is not touched, so the power-based
// modes set it themselves next to each call.
void PrimärEnergiUnits::ZeroCOPs(int d) {
    for (int p = 1; p <= 3; ++p) COPResAll(d, p) = 0;
}

// Accepts a value up to 0.05 outside either limit, so rounding in the interpolation does not
// switch a part off. With a high limit of 55, 55.04 passes and 55.06 does not.
bool PrimärEnergiUnits::WithinHeatCircLimits(float v) const {
    return v >= Widened(HeatCircLowLimit, -0.05) && v <= Widened(HeatCircHighLimit, 0.05);
}

// Works from outdoor temperature to source temperature to COP, once per day part, and leaves the
// COPs in `COPResAll` for `DistrubHeatPump`. Working fields such as `BrineTemp` and `HeatCircTemp`
// are shared by both day parts, so afterwards they hold the night's values unless the night was
// skipped.
void PrimärEnergiUnits::CalcHeatPumpCOPAll(UnitRunContext& ctx, std::int16_t /*mode*/, int t, const HeatDemand& Need) {
    const auto withinBrine = [&](float v) {
        return v >= Widened(BrineLowLimit, -0.05) && v <= Widened(BrineHighLimit, 0.05);
    };
    for (int d = 1; d <= 2; ++d) {
        const float Tout = ctx.ClassTempTable ? (*ctx.ClassTempTable)(d, t) : static_cast<float>(t) / 2.0f;
        // Outside the outdoor window the day part ends here with COPs of 0, before `BrineTemp` or
        // the status tables are written for it.
        if (Tout < OutdoorTempMin || Tout > OutdoorTempMax) {
            ZeroCOPs(d);
            continue;
        }
        // The heat pump's electricity. Its CO2 factor comes from the
        // electricity fuel record; fuel 2 of this base data is district cooling.
        if (ctx.BaseData != nullptr && ctx.BaseData->Fuels.Has(kElectricityFuel))
            FuelCO2 = ctx.BaseData->Fuels.Unit(kElectricityFuel).FuelsCO2();
        // The source temperature follows a line over the outdoor temperature. With -5 at an
        // outdoor -20 and 5 at an outdoor 20, an outdoor 0 gives a source temperature of 0.
        BrineTemp = I(Tout, OutdoorTempLow, OutdoorTempHigh, SysTempBrineLow, SysTempBrineHigh);
        if (ctx.BrineTempByClass) (*ctx.BrineTempByClass)(t) = BrineTemp;
        // Mode 1 needs no heat-circuit temperatures, because `COPByPower` puts delivered power in
        // their place; `HeatCircTemp` then keeps its earlier values.
        if (EfficencyMode == 0 || EfficencyMode == 2) {
            for (int p = 1; p <= 3; ++p) {
                HeatCircTemp(p) = I(Tout, OutdoorTempLow, OutdoorTempHigh, SysTempHeatCircLow(p), SysTempHeatCircHigh(p));
                if (ctx.HeatCircTempByClass) (*ctx.HeatCircTempByClass)(p, t) = HeatCircTemp(p);
            }
        }
        // Tested after the temperatures are stored, so the status tables also show classes at
        // which the source is too cold or too warm to run.
        if (!withinBrine(BrineTemp)) {
            HeatCircTempMinCOPRes = HeatCircTempMaxCOPRes = 0;
            ZeroCOPs(d);
            continue;
        }
        const float S = BrineTemp;

        if (EfficencyMode == 0) {
            // Two steps: first along the source temperature for each end of the heat circuit, then
            // between those ends. With 2 and 3 at the high end, 4 and 5 at the low end and S
            // halfway, the ends become 2.5 and 4.5; a circuit temperature halfway gives 3.5. "Max"
            // and "Min" name the end of the circuit range, not the larger and smaller COP.
            HeatCircTempMaxCOPRes = I(S, BrineLow, BrineHigh, COPBrineLowHeatCircHigh, COPBrineHighHeatCircHigh);
            HeatCircTempMinCOPRes = I(S, BrineLow, BrineHigh, COPBrineLowHeatCircLow, COPBrineHighHeatCircLow);
            for (int p = 1; p <= 3; ++p)
                COPResAll(d, p) = WithinHeatCircLimits(HeatCircTemp(p)) ? I(HeatCircTemp(p), HeatCircLow, HeatCircHigh,
                                                                   HeatCircTempMinCOPRes, HeatCircTempMaxCOPRes)
                                                               : 0.0f;
            // This mode does not look at the source limit, so neither the source heat nor the
            // electric power is bounded here.
            HeatFromSourceMax = kNoLimit;
            ElectricPowerLimit(d) = kNoLimit;
        } else if (EfficencyMode == 2) {
            COPByPowerAndParts(d, Need, S);
        } else {
            COPByPower(d, Need, S);
        }
    }
}

// The COP of each part at the delivered power, between the source
// temperature's lines of the high and low heat-circuit temperatures.
void PrimärEnergiUnits::COPByPowerAndParts(int d, const HeatDemand& Need, float S) {
    float A, B, E, F;
    // Equal end temperatures leave no slope to interpolate along, so the two ends are averaged:
    // COPs of 3 and 4 give 3.5.
    if (BrineLow == BrineHigh) {
        A = (AdvancedCOP(1) + AdvancedCOP(3)) / 2;
        B = (COPBrineLowHeatCircHigh + COPBrineHighHeatCircHigh) / 2;
        E = (AdvancedCOP(4) + AdvancedCOP(6)) / 2;
        F = (COPBrineLowHeatCircLow + COPBrineHighHeatCircLow) / 2;
    } else {
        // A and B make the line for high delivered power, E and F the one for low power. In each
        // pair the first value belongs to `HeatCircLow` and the second to `HeatCircHigh`.
        A = I(S, BrineLow, BrineHigh, AdvancedCOP(1), AdvancedCOP(3));
        B = I(S, BrineLow, BrineHigh, COPBrineLowHeatCircHigh, COPBrineHighHeatCircHigh);
        E = I(S, BrineLow, BrineHigh, AdvancedCOP(4), AdvancedCOP(6));
        F = I(S, BrineLow, BrineHigh, COPBrineLowHeatCircLow, COPBrineHighHeatCircLow);
    }
    // Index 0 is unused so that p can run 1..3. A part outside the heat-circuit limits keeps 0 in
    // both lines and therefore gets a COP of 0 at whatever power is tried.
    float Hi[4] = {0, 0, 0, 0}, Lo[4] = {0, 0, 0, 0};
    for (int p = 1; p <= 3; ++p)
        if (WithinHeatCircLimits(HeatCircTemp(p))) {
            Hi[p] = I(HeatCircTemp(p), HeatCircLow, HeatCircHigh, A, B);
            Lo[p] = I(HeatCircTemp(p), HeatCircLow, HeatCircHigh, E, F);
        }
    const std::int16_t serves[4] = {0, DoRad, DoVent, DoWater};
    TPower = 0;
    for (int p = 1; p <= 3; ++p)
        if (serves[p] == 1) TPower += Need(d, p);
    if (TPower < Widened(HeatCircLowLimit, -0.05)) {
        ZeroCOPs(d);
        ElectricPowerLimit(d) = kNoLimit;
        return;
    }
    // Above the range the high-power line is used as it stands, without extrapolation, and the
    // source limit is not applied.
    if (TPower > Widened(HeatCircHighLimit, 0.05)) {
        for (int p = 1; p <= 3; ++p) COPResAll(d, p) = Hi[p];
        ElectricPowerLimit(d) = kNoLimit;
        return;
    }
    // Writes `COPResAll` as a side effect, and `mean` reads it from there, so the two must be
    // called in this order each time the power changes.
    const auto atPower = [&](float q) {
        for (int p = 1; p <= 3; ++p) COPResAll(d, p) = I(q, HeatCircLow, HeatCircHigh, Lo[p], Hi[p]);
    };
    const auto mean = [&] {
        // With almost no demand the weighted mean would divide by about zero, so the radiators'
        // COP stands in for it.
        if (!(TPower > 0.001f)) return COPResAll(d, 1);
        float sum = 0;
        for (int p = 1; p <= 3; ++p) sum += COPResAll(d, p) * Need(d, p);
        return sum / TPower;
    };
    atPower(TPower);
    float M = mean();
    // Written as a negated comparison so that a NaN is caught along with zero and negative values.
    if (!(M > 0)) {
        // No COP to divide by: the heat pump does not run.
        ZeroCOPs(d);
        ElectricPowerLimit(d) = kNoLimit;
        return;
    }
    // Of the heat delivered, 1/M is electricity and the rest comes from the source. A COP of 4
    // gives a share of 0.75, so a delivered power of 8 needs 6 from the source.
    PartOfSourceHeat = (M - 1) / M;
    HeatFromSourceNeed = PartOfSourceHeat * TPower;
    if (LimetedSourcePower == 1 && HeatFromSourceNeed > LimetedSourcePowerValue) {
        // A share this small would make the division in the other branch blow up, so the whole
        // demand is taken as reachable at the high-power COPs.
        if (PartOfSourceHeat < 0.01f) {
            for (int p = 1; p <= 3; ++p) COPResAll(d, p) = Hi[p];
            HeatFromSourceMax = TPower;
            ElectricPowerLimit(d) = COPResAll(d, 1) > 0 ? HeatFromSourceMax / COPResAll(d, 1) : kNoLimit;
        } else {
            // Q is the delivered power at which the source gives exactly its limit: limit 3 and
            // share 0.75 give 4. The COP itself depends on Q, so the rounds repeat the step; if
            // the COP at 4 is 3, the share falls to 2/3 and Q becomes 4.5.
            float Q = LimetedSourcePowerValue / PartOfSourceHeat;
            for (int round = 0; round < 4; ++round) {
                atPower(Q);
                const float m = mean();
                if (!(m > 0)) break;
                M = m;
                const float part = (M - 1) / M;
                // A COP of 1 or less leaves no source share to divide by; Q then stays as the
                // previous round left it.
                if (!(part > 0)) break;
                PartOfSourceHeat = part;
                Q = LimetedSourcePowerValue / PartOfSourceHeat;
            }
            HeatFromSourceMax = Q;
            // When the rounds run through, electricity and source heat add up to Q: with Q 4.5 and
            // M 3 the limit is 1.5, and 1.5 + 3 = 4.5.
            ElectricPowerLimit(d) = Q / M;
        }
    } else {
        // The source suffices, so the limit is simply what the whole demand draws: 8 at a COP of 4
        // gives 2.
        HeatFromSourceMax = TPower;
        ElectricPowerLimit(d) = TPower / M;
    }
}

// By source temperature and delivered power.
void PrimärEnergiUnits::COPByPower(int d, const HeatDemand& Need, float S) {
    // In this mode the heat-circuit fields serve as the power axis: `HeatCircLow` and
    // `HeatCircHigh` are compared with delivered power, and the two results are the COPs at the
    // low and high power.
    HeatCircTempMaxCOPRes = I(S, BrineLow, BrineHigh, COPBrineLowHeatCircHigh, COPBrineHighHeatCircHigh);
    HeatCircTempMinCOPRes = I(S, BrineLow, BrineHigh, COPBrineLowHeatCircLow, COPBrineHighHeatCircLow);
    // Adds all three demands whatever `DoRad`, `DoVent` and `DoWater` say, unlike
    // `COPByPowerAndParts`, and one COP is then given to all parts.
    TPower = Need(d, 1) + Need(d, 2) + Need(d, 3);
    if (TPower < Widened(HeatCircLowLimit, -0.05)) {
        ZeroCOPs(d);
        ElectricPowerLimit(d) = kNoLimit;
        return;
    }
    if (TPower > Widened(HeatCircHighLimit, 0.05)) {
        for (int p = 1; p <= 3; ++p) COPResAll(d, p) = HeatCircTempMaxCOPRes;
        ElectricPowerLimit(d) = kNoLimit;
        return;
    }
    const auto copAt = [&](float q) {
        return I(q, HeatCircLow, HeatCircHigh, HeatCircTempMinCOPRes, HeatCircTempMaxCOPRes);
    };
    float C = copAt(TPower);
    if (!(C > 0)) {
        ZeroCOPs(d);
        ElectricPowerLimit(d) = kNoLimit;
        return;
    }
    COPResAll(d, 1) = C;
    PartOfSourceHeat = (C - 1) / C;
    HeatFromSourceNeed = PartOfSourceHeat * TPower;
    // Example: COP 3 at power 2 and 5 at power 10, demand 10, source limit 3. The COP of 5 asks 8
    // from the source, so Q starts at 3 / 0.8 = 3.75; the two rounds move it to about 4.23 and
    // then 4.17.
    if (LimetedSourcePower == 1 && HeatFromSourceNeed > LimetedSourcePowerValue) {
        if (PartOfSourceHeat < 0.01f) {
            C = HeatCircTempMaxCOPRes;
            HeatFromSourceMax = TPower;
        } else {
            float Q = LimetedSourcePowerValue / PartOfSourceHeat;
            for (int round = 0; round < 2; ++round) {
                C = copAt(Q);
                if (!(C > 1)) break;  // no share from the source left to divide by
                PartOfSourceHeat = (C - 1) / C;
                Q = LimetedSourcePowerValue / PartOfSourceHeat;
            }
            // Q changed after the last COP was worked out, so the COP is taken once more to match
            // it; in the example it becomes about 3.54.
            C = copAt(Q);
            HeatFromSourceMax = Q;
        }
    } else {
        HeatFromSourceMax = TPower;
    }
    for (int p = 1; p <= 3; ++p) COPResAll(d, p) = C;
    // A COP that is not positive cannot be divided by and gives "no limit" instead.
    ElectricPowerLimit(d) = COPResAll(d, 1) > 0 ? HeatFromSourceMax / COPResAll(d, 1) : kNoLimit;
}


// Fills the editor's fields, with results in `COPres` rather than `COPResAll`. Limits are tested
// exactly here, without the 0.05 tolerance of the run, so a value just past a limit can give 0
// here and still count in a run.
void PrimärEnergiUnits::CalcHeatPumpCOP(float T) {
    const auto lines = [&](float S) {
        HeatCircTempMaxCOPRes = I(S, BrineLow, BrineHigh, COPBrineLowHeatCircHigh, COPBrineHighHeatCircHigh);
        HeatCircTempMinCOPRes = I(S, BrineLow, BrineHigh, COPBrineLowHeatCircLow, COPBrineHighHeatCircLow);
    };
    // The displayed fields are still filled outside the outdoor window: the source at its low
    // limit with the COP lines that belong to it, and 0 for the circuit temperatures and COPs.
    if (T < OutdoorTempMin || T > OutdoorTempMax) {
        BrineTemp = BrineLowLimit;
        HeatCircTemp.fill(0);
        lines(BrineTemp);
        COPres.fill(0);
        return;
    }
    BrineTemp = I(T, OutdoorTempLow, OutdoorTempHigh, BrineLow, BrineHigh);
    if (BrineLowLimit <= BrineTemp && BrineTemp <= BrineHighLimit) {
        lines(BrineTemp);
        for (int p = 1; p <= 3; ++p) {
            HeatCircTemp(p) = I(T, OutdoorTempLow, OutdoorTempHigh, SysTempHeatCircLow(p), SysTempHeatCircHigh(p));
            if (HeatCircLowLimit <= HeatCircTemp(p) && HeatCircTemp(p) <= HeatCircHighLimit) {
                COPres(p) = I(HeatCircTemp(p), HeatCircLow, HeatCircHigh, HeatCircTempMinCOPRes, HeatCircTempMaxCOPRes);
            } else {
                // The temperature is pulled to the nearer limit only after the test failed, so the
                // part shows the limit it hit together with a COP of 0.
                if (HeatCircTemp(p) < HeatCircLowLimit) HeatCircTemp(p) = HeatCircLowLimit;
                if (HeatCircTemp(p) > HeatCircHighLimit) HeatCircTemp(p) = HeatCircHighLimit;
                COPres(p) = 0;
            }
        }
        return;
    }
    // Beyond a source limit the COPs of that end are taken without interpolation and the
    // temperatures are set to the limits. `COPres` becomes 0 in either case.
    if (BrineTemp < BrineLowLimit) {
        HeatCircTempMaxCOPRes = COPBrineLowHeatCircHigh;
        HeatCircTempMinCOPRes = COPBrineLowHeatCircLow;
        BrineTemp = BrineLowLimit;
        HeatCircTemp.fill(HeatCircLowLimit);
    }
    if (BrineTemp > BrineHighLimit) {
        HeatCircTempMinCOPRes = COPBrineHighHeatCircLow;
        HeatCircTempMaxCOPRes = COPBrineHighHeatCircHigh;
        BrineTemp = BrineHighLimit;
        HeatCircTemp.fill(HeatCircHighLimit);
    }
    COPres.fill(0);
}

// Works from the temperature lines whatever `EfficencyMode` is, does not test the outdoor window
// and sets no electric power limit.
void PrimärEnergiUnits::CalcHeatPumpCOPone(const UnitRunContext& ctx, int d, int t) {
    const float Tout = ctx.ClassTempTable ? (*ctx.ClassTempTable)(d, t) : static_cast<float>(t) / 2.0f;
    BrineTemp = I(Tout, OutdoorTempLow, OutdoorTempHigh, SysTempBrineLow, SysTempBrineHigh);
    const bool inBrine = BrineTemp >= Widened(BrineLowLimit, -0.05) && BrineTemp <= Widened(BrineHighLimit, 0.05);
    if (!inBrine) {
        HeatCircTempMinCOPRes = HeatCircTempMaxCOPRes = 0;
        for (int p = 1; p <= 3; ++p) COPResAll(d, p) = 0;
    }
    for (int p = 1; p <= 3; ++p)
        HeatCircTemp(p) = I(Tout, OutdoorTempLow, OutdoorTempHigh, SysTempHeatCircLow(p), SysTempHeatCircHigh(p));
    HeatCircTempMaxCOPRes = I(BrineTemp, BrineLow, BrineHigh, COPBrineLowHeatCircHigh, COPBrineHighHeatCircHigh);
    HeatCircTempMinCOPRes = I(BrineTemp, BrineLow, BrineHigh, COPBrineLowHeatCircLow, COPBrineHighHeatCircLow);
    const auto part = [&](int p) {
        const float h = HeatCircTemp(p);
        COPResAll(d, p) = h >= Widened(HeatCircLowLimit, -0.05) && h <= Widened(HeatCircHighLimit, 0.05)
                              ? I(h, HeatCircLow, HeatCircHigh, HeatCircTempMinCOPRes, HeatCircTempMaxCOPRes)
                              : 0.0f;
    };
    // Mode 12 works out parts 1 and 3 and mode 123 none; parts passed over keep the COP already in
    // `COPResAll`.
    if (Connect == 12) {
        part(1);
        part(3);
    } else if (Connect != 123) {
        for (int p = 1; p <= 3; ++p) part(p);
    }
}

float PrimärEnergiUnits::GetHeatPumpDft() {
    const float sink = POwerR(3), source = POwerR(5), lift = POwerR(7);
    double ideal;
    // No lift and equal temperatures would divide by zero; the huge ideal COP makes the factor
    // practically 0 instead.
    if (lift == 0 && std::fabs(static_cast<double>(sink) - source) < 1e-12) ideal = 1e12;
    else if (std::fabs(sink - source) < lift) ideal = (sink + 273.0) / lift;
    else ideal = (sink + 273.0) / (sink - source);
    POwerR(11) = static_cast<float>(SEffi / ideal);
    return POwerR(11);
}

float PrimärEnergiUnits::GetHeatPumpVF(float x) const {
    const float Ts = LineValue(x, POwerR(10), POwerR(9), POwerR(6), POwerR(5));
    const float Tk = LineValue(x, POwerR(10), POwerR(9), POwerR(4), POwerR(3));
    const float D = Tk - Ts, lift = POwerR(7);
    double ideal;
    if (std::fabs(lift) < 1e-12 && std::fabs(D) < 1e-12) ideal = 1e12;
    else if (D < lift) ideal = (Tk + 273.0) / lift;
    else ideal = (Tk + 273.0) / D;
    return static_cast<float>(ideal * POwerR(11));
}

// A part with storage is evened out over the 24 hours: day 10 h, night 14 h;
// mode 123 takes the group's COP, the lowest of the three, into L.
void PrimärEnergiUnits::EvenOutStored(std::int16_t mode, HeatDemand& Q, FixedArray<float, Dim<1, 2>>& L) {
    // The mean is weighted by hours so the day's energy is kept: 5 by day and 1 by night give 64 /
    // 24, about 2.67 in both. The night value must be read before it is overwritten.
    const auto evenOut = [&](int j) {
        Q(1, j) = (Q(2, j) * 14 + Q(1, j) * 10) / 24;
        Q(2, j) = Q(1, j);
    };
    if (mode == 12) {
        // Radiators and coil are one group in this mode, so storage on either evens out both; hot
        // water goes by its own flag.
        if (DayAcc(1) == 1 || DayAcc(2) == 1) {
            evenOut(1);
            evenOut(2);
        }
        if (DayAcc(3) == 1) evenOut(3);
    } else if (mode == 123) {
        // L is filled in mode 123 only and stays 0 otherwise. In this mode the flag of part 1
        // decides for all three parts.
        for (int d = 1; d <= 2; ++d) L(d) = std::min({COPResAll(d, 1), COPResAll(d, 2), COPResAll(d, 3)});
        if (DayAcc(1) == 1)
            for (int j = 1; j <= 3; ++j) evenOut(j);
    } else if (mode != 0) {
        for (int j = 1; j <= 3; ++j)
            if (DayAcc(j) == 1) evenOut(j);
    }
}

// Short of power with all three parts at a level: each part gets the
// power share of its demand.
void PrimärEnergiUnits::ShareShortPower(UnitRunContext& ctx, std::int16_t mode, int d, float S, float fuelDivisor,
                                        const FixedArray<std::int16_t, Dim<1, 3>>& usable,
                                        const FixedArray<float, Dim<1, 2>>& L, FixedArray<float, Dim<1, 2>>& K,
                                        HeatDemand& Q, HeatDemand& Cl, HeatDemand& Fl) {
    const auto noticeWhat = [&] {
        if (ctx.Notice) ctx.Notice("PrimärEnergiUnits.DistrubHeatPump", "What");
    };
    // A remaining demand below zero counts as none, matching how the caller formed S.
    const auto q = [&](int j) { return std::max(Q(d, j), 0.0f); };
    const float P = K(d);
    if (mode == 12) {
        const float c1 = COPResAll(d, 1), c3 = COPResAll(d, 3);
        float spare = 0;  // heat a part could not take, passed on at COP c1
        if (usable(1) == 0) {
            Cl(d, 1) = Cl(d, 2) = Fl(d, 1) = Fl(d, 2) = 0;
        } else {
            for (int j = 1; j <= 2; ++j) {
                // Example: power 2, demands 4, 2 and 2, c1 5, c3 1. The radiators' share is 5, cut
                // to 4 with 1 spare; the coil gets 2.5 + 1, cut to 2 with 1.5 spare; hot water
                // gets 0.5 + 0.3 = 0.8. The power used is 0.8 + 0.4 + 0.8 = 2, all there was.
                float heat = c1 * P * q(j) / S + spare;
                spare = heat > q(j) ? heat - q(j) : 0.0f;
                if (heat > q(j)) heat = q(j);
                Cl(d, j) = heat;
                Fl(d, j) = heat / fuelDivisor / c1;
            }
            Q(d, 1) -= Cl(d, 1);
            Q(d, 2) -= Cl(d, 2);
        }
        if (usable(3) != 0) {
            // The spare heat's power, turned into hot water at its own COP.
            float heat = q(3) / S * P * c3 + spare / c1 * c3;
            if (heat > q(3)) heat = q(3);
            Cl(d, 3) = heat;
            Q(d, 3) -= heat;
            Fl(d, 3) = heat / fuelDivisor / c3;
        }
        // With its power at 0 this day part is passed over at later priority levels.
        K(d) = 0;
    } else if (mode == 123) {
        // `usable(1)` speaks for the whole group here. Power 2 at a group COP of 3 against a
        // demand of 8 covers 6, three quarters of each part; an unusable COP leaves both demand
        // and power as they were.
        if (usable(1) != 0) {
            for (int j = 1; j <= 3; ++j) {
                Cl(d, j) = P * L(d) * q(j) / S;
                Fl(d, j) = Cl(d, j) / fuelDivisor / L(d);
            }
            for (int j = 1; j <= 3; ++j) Q(d, j) -= Cl(d, j);
            K(d) = 0;
        }
    } else {
        noticeWhat();
    }
}

// The parts served level by level with what power is left; true when
// power is left after the three levels.
bool PrimärEnergiUnits::SpendByLevels(const HeatPumpCops& hp, std::int16_t mode, int d, float fuelDivisor,
                                      FixedArray<float, Dim<1, 2>>& K, HeatDemand& Q, HeatDemand& Cl, HeatDemand& Fl) {
    std::int16_t pending[4] = {0, 1, 1, 1};
    bool spent = false;
    for (int k = 1; k <= 3 && !spent; ++k) {
        if (mode == 12) {
            DistrubHeatPumpXCX12(hp, d, Prior(k, 1), pending[1], K(d), fuelDivisor, Q, Cl, Fl);
            pending[2] = pending[1];
        } else {
            DistrubHeatPumpXCX(hp, 1, d, Prior(k, 1), pending[1], K(d), fuelDivisor, Q, Cl, Fl);
            DistrubHeatPumpXCX(hp, 2, d, Prior(k, 2), pending[2], K(d), fuelDivisor, Q, Cl, Fl);
        }
        // Within a level hot water comes after radiators and coil, so at equal priority it gets
        // the power they left.
        DistrubHeatPumpXCX(hp, 3, d, Prior(k, 3), pending[3], K(d), fuelDivisor, Q, Cl, Fl);
        spent = !(K(d) > 0);
    }
    return !spent;
}

void PrimärEnergiUnits::DistrubHeatPump(UnitRunContext& ctx, std::int16_t limited,
                                        const FixedArray<float, Dim<1, 2>>& capacity, float /*totalDemand*/,
                                        float fuelDivisor, HeatDemand& R, HeatDemand& C, HeatDemand& F) {
    // Works on copies of capacity and demand: `K` shrinks as levels are served, `Q` becomes the
    // remainder. Levels are taken in priority order and both day parts are handled within each.
    const std::int16_t mode = HeatPumpMode();
    FixedArray<float, Dim<1, 2>> K = capacity;
    HeatDemand Q = R;
    int n = 0;
    // Counts the priority marks over all levels; together with the first level this identifies the
    // special patterns below.
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) n += Prior(i, j);

    FixedArray<float, Dim<1, 2>> L{};  // the group's COP in mode 123: the lowest of the three
    EvenOutStored(mode, Q, L);
    C.fill(0);
    F.fill(0);
    if (mode == 0) {
        R = Q;
        return;
    }

    const HeatPumpCops hp{COPResAll, MinCOP};
    // The electric power a level's cover took, at the COP each part was served with.
    const auto powerOf = [&](int d, const HeatDemand& cover, bool oneCop) {
        float p = 0;
        for (int j = 1; j <= 3; ++j) {
            const float c = oneCop ? L(d) : COPResAll(d, j);
            if (c > 0) p += cover(d, j) / c;
        }
        return p;
    };
    PartFlags usable{};
    bool done = false;
    for (int i = 1; i <= 3 && !done; ++i) {
        // The first empty level ends the search, so a level after a gap is not served.
        if (Prior(i, 1) + Prior(i, 2) + Prior(i, 3) == 0) break;
        const bool all3 = Prior(i, 1) == 1 && Prior(i, 2) == 1 && Prior(i, 3) == 1;
        // `done` is checked by the outer loop only, so when the day sets it the night still gets
        // its turn at this level.
        for (int d = 1; d <= 2; ++d) {
            const float S = std::max(Q(d, 1), 0.0f) + std::max(Q(d, 2), 0.0f) + std::max(Q(d, 3), 0.0f);
            if (!(S > 0) || !(K(d) > 0)) continue;
            // This level's cover, added to what earlier levels gave.
            HeatDemand Cl{}, Fl{};
            float e[4] = {0, 0, 0, 0};
            const auto q = [&](int j) { return std::max(Q(d, j), 0.0f); };
            if (mode == 12) {
                for (int j = 1; j <= 3; ++j) {
                    usable(j) = Prior(i, j) > 0 && hp.Usable(d, j) ? -1 : 0;
                    e[j] = usable(j) != 0 ? q(j) / COPResAll(d, j) : 0.0f;
                }
            } else if (mode == 123) {
                // In mode 123 only element 1 is set, and it stands for the whole group; -1 means
                // usable.
                usable(1) = hp.Usable(L(d)) ? -1 : 0;
                for (int j = 1; j <= 3; ++j) e[j] = usable(1) != 0 ? q(j) / L(d) : 0.0f;
            } else {
                for (int j = 1; j <= 3; ++j) {
                    usable(j) = hp.Usable(d, j) ? -1 : 0;
                    e[j] = usable(j) != 0 ? static_cast<float>(Prior(i, j)) * q(j) / COPResAll(d, j) : 0.0f;
                }
            }
            // The electric power this level would need in full: demands 4, 3 and 2 at COPs 4, 3
            // and 2 need 1 each, so E is 3. Compared with `K(d)` below, it tells whether power
            // must be shared.
            const float E = e[1] + e[2] + e[3];
            // Kept for later calls: a COP of exactly 0 is never divided by.
            for (int j = 1; j <= 3; ++j)
                if (COPResAll(d, j) == 0) COPResAll(d, j) = 0.001f;

            // These tests depend on the mode and the priority table alone, and at most one can
            // hold. In mode 12, hot water at level 1 and radiators at level 2 with no other mark
            // gives n = 2 and selects `pWaterFirst`.
            const bool p12 = mode == 12 && n == 3 && Prior(1, 1) == 1 && Prior(1, 3) == 1;
            const bool pWaterFirst = mode == 12 && n == 2 && Prior(1, 1) == 0 && Prior(1, 3) == 1;
            const bool p12First = mode == 12 && n == 3 && Prior(1, 1) == 1 && Prior(1, 3) == 0;
            const bool pAll = mode == 1 && n == 3 && Prior(1, 1) == 1 && Prior(1, 2) == 1 && Prior(1, 3) == 1;
            if (p12 || pWaterFirst || p12First || pAll) {
                // The pattern rests on the first level only, which handles it in full.
                if (i == 1) {
                    if (p12) DistrubHeatPumpWaterAnd12(hp, d, K(d), fuelDivisor, Q, Cl, Fl);
                    else if (pWaterFirst) DistrubHeatPumpWaterFirstThen12(hp, d, K(d), fuelDivisor, Q, Cl, Fl);
                    else if (p12First) DistrubHeatPump12FirstThenWater(hp, d, K(d), fuelDivisor, Q, Cl, Fl);
                    else DistrubHeatPumpAll(hp, d, K(d), fuelDivisor, Q, Cl, Fl);
                }
                done = true;
            } else if (E > K(d) && all3) {
                ShareShortPower(ctx, mode, d, S, fuelDivisor, usable, L, K, Q, Cl, Fl);
            } else if (limited == 0 || all3) {
                // Reached when all three parts are marked and the power suffices, or when
                // `limited` is 0; in the latter case E is not held against the capacity.
                if (mode == 123) {
                    // The group is served at its lowest COP, and only when that is usable.
                    if (usable(1) != 0) DistrubPart_Complet_HeatPump_123(d, fuelDivisor, Cl, Q, Fl, L(d));
                } else {
                    DistrubPart_Complet_HeatPump(hp, d, usable, fuelDivisor, Cl, Q, Fl);
                }
                // What this took is no longer free for a later level.
                K(d) -= powerOf(d, Cl, mode == 123);
                // An unlimited unit can take more than `K(d)` held; the floor of 0 then ends this
                // day part for later levels.
                if (K(d) < 0) K(d) = 0;
            } else {
                // This call goes through all three levels itself, so power left over means no
                // later level needs a turn. Otherwise the power is spent and the test on `K(d)`
                // skips this day part from then on.
                if (SpendByLevels(hp, mode, d, fuelDivisor, K, Q, Cl, Fl)) done = true;
            }
            for (int j = 1; j <= 3; ++j) {
                C(d, j) += Cl(d, j);
                F(d, j) += Fl(d, j);
            }
        }
    }
    // Hands on what is still uncovered. For parts with storage these are the evened-out values, so
    // the next unit sees the same demand day and night before any cover is taken off.
    R = Q;
}

}  // namespace kd7
