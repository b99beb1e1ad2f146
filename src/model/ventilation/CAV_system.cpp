/*
 * Finds how the indoor temperature of an outdoor class k (k/2 °C) swings between day and night,
 * and the air flow that goes with it. indoortemp first puts the steady temperatures at full and
 * minimum flow into b. The two class solvers turn these into day and night averages, a low Tm and
 * a high Te, using exponential drifts when the heat store is of middle size.
 * CalcAirFlowDiffDuringDay then reads the extremes and limit times they stored. The steps hand
 * over their results through b and t, so a class has to be run in that order.
 */
#include "model/ventilation/CAV_system.h"

#include "base/NumericHelpers.h"
#include "model/project/ModelContext.h"
#include "platform/Numerics.h"
#include "platform/UserDialogs.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

namespace kd7 {
namespace {

using Global::SafeDivide;

constexpr double kAirHeat = 1215.6;  // J/(m³·K): 1.2 kg/m³ × 1013 J/(kg·K)
// The two parts must add up to 24 hours. The solvers also use 10, 14 and 24 as literals in their
// means and exponents, so a new split has to be made there too.
constexpr double kDayHours = 10, kNightHours = 14;
// Below the first bound day and night are solved independently, above the second the building
// holds one temperature, and between them the swing is calculated. The warm night compares
// t.Lv_MaxStoreEffekt with them, the warm day b.MaxStoreHeat.
constexpr double kLightStorage = 1e4, kHeavyStorage = 20e6;

// Ventilation conductance (W/K) of a specific flow q (l/s m²) over an area.
double FlowConductance(double q, double area) { return q * kAirHeat / 1000 * area; }

// The mean over the whole period of a drift that holds its end temperature
// after it has stopped (ExpDriftTemp gives the mean over the drift only).
double PeriodMean(const ExpDrift& d) {
    // Without a duration there is nothing to weight, and the division below would be by zero.
    if (d.period <= 0) return d.end;
    const double t = std::clamp(d.time, 0.0, d.period);
    // A drift with mean 23 that stops at 24 after 4 of 10 hours gives (4 × 23 + 6 × 24) / 10 =
    // 23.6.
    return (t * d.mean + (d.period - t) * d.end) / d.period;
}

}  // namespace

// --- what forced night cooling reads of the model ---------------------------

float CAV_system::OutDoorTemp(int n, int d) const { return t.ClassDayPartTemp(n, d); }

// The coldest class has no colder neighbour to compare with: it reads its own.
float CAV_system::BalanceTemp(int n, int d) const {
    return t.BalanceTemp(std::max(n, decltype(t.BalanceTemp)::lower(0)), d);
}

// The building's table has the day part first, so the indexes change places and the class bound is
// that of dimension 1.
float CAV_system::IndoorTempAverage(int n, int d) const {
    return b.IndoorTempAverage(d, std::max(n, decltype(b.IndoorTempAverage)::lower(1)));
}

bool CAV_system::NightCoolingActive(float T) {
    // A true result implies that b.FNC exists; indoortemp and NightLowerLimit rely on this when
    // they read its minimum without a check of their own.
    if (!b.FNC) return false;
    return b.FNC->Active(T, *this, b.Limits());
}

// --- flows -------------------------------------------------------------------

float CAV_system::MinimumFlow() const {
    const int u = t.USERDAY_I;
    // Form 0 is a percentage of the design flow: 30 with a design flow of 1.2 l/s m² gives 0.36.
    // Form 1 is taken as a flow directly.
    if (t.Bv_FlowSort == 0) return CSng(static_cast<double>(t.Bv_MinFlow(u, 0)) * t.Bv_SupplyAirFlow_Dim(u) / 100);
    if (t.Bv_FlowSort == 1) return t.Bv_MinFlow(u, 1);
    return 0;  // no form of the minimum flow chosen
}

float CAV_system::GetCavFlow(int i, float T, bool reduced) {
    const int u = t.USERDAY_I;
    if (i != 1 && i != 2) return 0;
    // Doubling the temperature gives the class index: -7.5 °C is class -15.
    const int idx = CInt(2.0 * T);
    const float design = t.Bv_SupplyAirFlow_Dim(u);
    const float normal = reduced ? CSng(static_cast<double>(t.DayPartFlowFactor(i)) * design) : design;
    const bool twoFlow = t.Bl_TwoFlow(u) == 1;
    if (i == 1) {
        // The day drops to the minimum flow below the break temperature, unless the low flow is
        // reserved for the night. The minimum is returned without the day-part factor, even when
        // `reduced` is set.
        if (t.ClassDayPartTemp(idx, 1) < t.Bv_DFlowBreak(u) && t.Bv_NightOnlyLowFlow(u) == 0 && twoFlow)
            return MinimumFlow();
        return normal;
    }
    float flow;
    if (t.Bv_NightOnlyLowFlow(u) == 1 && twoFlow)
        flow = MinimumFlow();
    else if (t.ClassDayPartTemp(idx, 2) < t.Bv_DFlowBreak(u) && twoFlow)
        flow = MinimumFlow();
    else
        flow = normal;
    // The order of these two overrides matters: a stopped night fan replaces the flow chosen above
    // by the hygiene flow, and active night cooling then replaces either by the full design flow.
    // Swapped, a stopped fan would cancel the cooling.
    if (t.Bv_NightFan(u) == 0) flow = t.Bv_HygienFlow(u, 2);
    if (NightCoolingActive(T)) flow = design;
    return flow;
}

float CAV_system::GetMinFlow(int i, float T) {
    const int u = t.USERDAY_I;
    float flow = GetCavFlow(i, T, false);
    // GetCavFlow answers with the design flow for a night with forced cooling, which is no
    // minimum. With the night fan off and Lowtempaction 0 the minimum is therefore put back to the
    // hygiene flow of the part.
    if (NightCoolingActive(T) && t.Lowtempaction == 0 && t.Bv_NightFan(u) == 0) flow = t.Bv_HygienFlow(u, i);
    return flow;
}

// --- balances ----------------------------------------------------------------

float CAV_system::Leakage(int i, double tin, double tout) const {
    // A leakage function set in t takes precedence over the building's own formula, which does not
    // depend on the day part.
    if (t.LeakageLossFactor) return t.LeakageLossFactor(i, tin, tout);
    return b.LeakageConductance(tin, tout);
}

// The six load curves together are the gain per m² of the building's balance.
float CAV_system::GainOfBalance(int i, int k) const {
    double sum = 0;
    for (int kind = 1; kind <= 6; ++kind) sum += b.LoadCurv(kind, i, k);
    return static_cast<float>(sum);
}

// Solves the steady heat balance for the indoor temperature: the supply, outdoor and ground
// temperatures weighted by their conductances, plus the gain, over the total conductance. The
// leakage is read from the stored table, so AirLeakage(i, k) must be filled first. With Hv 121.56,
// Hl 20 and 100 W/K to outdoor air at 0 °C, supply air of 18 °C and a gain of 1000 W, the result
// is 3188.08 / 241.56 = 13.2 °C.
float CAV_system::GetTempWithThisFlow(int i, int k, float q, float Tsup) const {
    const double To = k / 2.0;
    const double Hl = b.AirLeakage(i, k);
    const double Hv = FlowConductance(q, b.TotalArea);
    const double H = Hl + Hv + b.SumUvalueSheild + b.SumUvalueGround;
    const double gain = static_cast<double>(b.TotalArea) * GainOfBalance(i, k);
    if (std::abs(H) < 0.0001) return 0;
    return CSng((Tsup * Hv + To * Hl + To * b.SumUvalueSheild + b.GroundTemp * static_cast<double>(b.SumUvalueGround) +
                 gain) / H);
}

// The reverse question to DD_IndoorTemp: which specific flow holds the indoor temperature Tin. The
// heat left over at Tin after the other losses has to be carried away by air that warms from Tsup
// to Tin.
float CAV_system::GetFlowOfTemp(int i, int k, float Tin, float Tsup, float Tleak) const {
    const int u = t.USERDAY_I;
    const double A = t.Bv_Totalyta;
    const double To = k / 2.0;
    const double Hl = Leakage(i, Tin, To);
    const double Tb = t.BoundaryTempTable(i, k);
    const double gain = A * t.GainPerArea(u, i, k);
    const double H = Hl + t.EnvelopeUA + t.BoundaryUA;
    // The temperature the building would take without ventilation. If it equals the supply
    // temperature, the air can neither heat nor cool the balance and the flow is set to 0.
    const double Tf = std::abs(H) < 0.0001 ? 1.0 : (Tleak * Hl + t.EnvelopeUA * To + t.BoundaryUA * Tb + gain) / H;
    if (std::abs(Tf - Tsup) < 0.0001) return 0;
    const double S = gain - t.BoundaryUA * (Tin - Tb) - t.EnvelopeUA * (Tin - To) - Hl * (Tin - Tleak);
    // At Tin equal to Tsup no finite flow solves the balance, so a fixed conductance of 1000 W/K
    // takes the place of the quotient.
    const double Hn = std::abs(static_cast<double>(Tin) - Tsup) < 0.0001 ? 1000.0 : S / (Tin - Tsup);
    // Back from W/K to l/s m²: 121.56 W/K is 100 l/s, and over 100 m² that is 1 l/s m².
    return CSng(SafeDivide(Hn / kAirHeat * 1000, A));
}

float CAV_system::DD_IndoorTemp(int i, int k, float q, float Tsup, float Tleak) const {
    return DD_IndoorTemp2011(i, k, q, Tsup, Tleak, 0, 0);
}

// The same kind of balance as GetTempWithThisFlow, but with the data of t, a separate temperature
// Tleak for the leakage air and one more conductance Hw towards Tw. DD_IndoorTemp passes 0 for
// both, which removes that term.
float CAV_system::DD_IndoorTemp2011(int i, int k, float q, float Tsup, float Tleak, float Hw, float Tw) const {
    const int u = t.USERDAY_I;
    const double A = t.Bv_Totalyta;
    const double To = k / 2.0;
    // The leakage is taken at the user day's tabulated indoor temperature, not at the one being
    // solved for. This keeps the balance linear, so that one division solves it.
    const double Hl = Leakage(i, t.Lv_BörTemp(u), To);
    const double Hv = FlowConductance(q, A);
    const double Tb = t.BoundaryTempTable(i, k);
    const double gain = A * t.GainPerArea(u, i, k);
    const double H = Hl + Hv + t.EnvelopeUA + t.BoundaryUA + Hw;
    if (std::abs(H) < 0.0001) return 1;
    return CSng((Tsup * Hv + Tleak * Hl + To * t.EnvelopeUA + t.BoundaryUA * Tb + gain +
                 static_cast<double>(Tw) * Hw) / H);
}

// The temperature reached with the most air. The flow is scaled by the day-part factor except in a
// night with forced cooling, which runs unscaled.
float CAV_system::Df_GetRealLowestTemp(int i, int k, float Tleak) {
    const int u = t.USERDAY_I;
    const float To = static_cast<float>(k / 2.0);
    const float q = NightCoolingActive(To) && i == 2
                        ? GetMAXFlow(i, To, false)
                        : CSng(static_cast<double>(t.DayPartFlowFactor(i)) * GetMAXFlow(i, To, false));
    return DD_IndoorTemp(i, k, q, t.SupplyAirTempTable(u, i, k), Tleak);
}

// The temperature reached with the least air, held at Tlow or above. A caller that wants no such
// floor passes a very low Tlow, as CalcAirFlowDiffDuringDay does with -9999.
float CAV_system::Df_GetPassivTemp(int i, int k, float Tlow, float Tleak) {
    const int u = t.USERDAY_I;
    const float q = GetMinFlow(i, static_cast<float>(k / 2.0));
    const float T = DD_IndoorTemp(i, k, q, t.SupplyAirTempTable(u, i, k), Tleak);
    return T >= Tlow ? T : Tlow;
}

double CAV_system::DriftRate(float q) const {
    // 2.5 W/(m²K) at the inner surfaces plus the ventilation per m² of them,
    // over the storage per m² in Wh/(m²K).
    const double ventilation = SafeDivide(FlowConductance(q, t.Bv_Totalyta), t.InnerSurfaceArea);
    // The rate is per hour and is multiplied by hours in the exponents. A store of 3.6e6 gives
    // 3.6e6 × 0.1 / 3600 = 100 Wh/(m²K), and without ventilation 2.5 / 100 = 0.025 per hour. A
    // store of 0 gives the rate 0.
    return SafeDivide(2.5 + ventilation, t.Lv_MaxStoreEffekt * 0.1 / 3600);
}

// --- design day ----------------------------------------------------------------

void CAV_system::indoortemp(int k, const ModelContext& ctx) {
    // An exception is shown to the user and goes no further, so the caller carries on with
    // whatever b held when it was thrown.
    try {
        b.LowestTempDay = b.LimitTemp_Min(1);
        b.FullFlowDay = b.FullFlow(1);
        b.MinFlowDay = b.MinFlow(1);
        b.InAirTempDay = b.InairTemp(1, k);
        // The limits, flows and inlet temperature are copied to the working values first, because
        // the two balances and the static temperature below read them from there.
        b.IndoorTempWithMaxCoolDay = GetTempWithThisFlow(1, k, b.FullFlowDay, b.InAirTempDay);
        b.IndoorTempWithMinCoolDay = GetTempWithThisFlow(1, k, b.MinFlowDay, b.InAirTempDay);
        // As the night: the full-flow temperature, not below the lower limit.
        b.StaticTempDay = std::max(b.IndoorTempWithMaxCoolDay, b.LowestTempDay);

        const float T = static_cast<float>(k / 2.0);
        // The flag records for the class whether forced cooling acts. The full night flow is the
        // same in both branches; what differs is the lower limit, which comes from the
        // night-cooling object when it acts.
        if (NightCoolingActive(T)) {
            t.ForcedNightCoolFlag(k) = 1;
            b.FullFlowNight = b.FullFlow(2);
            b.LowestTempNight = b.FNC->IndoorTempMin;
        } else {
            t.ForcedNightCoolFlag(k) = 0;
            b.FullFlowNight = b.FullFlow(2);
            b.LowestTempNight = b.LimitTemp_Min(2);
        }
        b.MinFlowNight = b.MinFlow(2);
        b.InAirTempNight = b.InairTemp(2, k);
        b.IndoorTempWithMaxCoolNight = GetTempWithThisFlow(2, k, b.FullFlowNight, b.InAirTempNight);
        b.IndoorTempWithMinCoolNight = GetTempWithThisFlow(2, k, b.MinFlowNight, b.InAirTempNight);
        b.StaticTempNight = std::max(b.IndoorTempWithMaxCoolNight, b.LowestTempNight);

        // Equal static temperatures mean there is no swing, so the averages are known at once.
        // Otherwise they keep their earlier values until a class solver sets them.
        if (b.StaticTempDay == b.StaticTempNight) {
            b.AverageTempDay = b.StaticTempDay;
            b.AverageTempNight = b.StaticTempNight;
        }
    } catch (const std::exception& e) {
        ctx.ui.message(ctx.text(449) + "\n" + e.what(), ctx.text(450), MessageIcon::Question);
    }
}

// --- warm night and warm day ---------------------------------------------------

ExpDrift CAV_system::Drift(int record, int k, int dayPart, bool toTime, double from, double toward, double rate,
                           double limit, double period) {
    ExpDrift d;
    const bool warming = toward > from;
    d.direction = warming ? 1 : -1;
    d.upper = warming ? toward : from;
    d.lower = warming ? from : toward;
    // A limit that does not lie on the way does not stop the drift.
    const bool onTheWay = warming ? (limit > from && limit < toward) : (limit < from && limit > toward);
    // From 22 towards 26 a limit of 24 stops the drift at 24, while a limit of 21 is behind the
    // start and the drift aims for 26.
    d.stop = onTheWay ? limit : toward;
    d.period = period;
    d.rate = rate;
    // These defaults stand when start and asymptote coincide or the period is empty: the
    // temperature stays at its start for the whole period.
    d.end = from;
    d.mean = from;
    d.time = period;
    if (from != toward && period > 0) {
        if (toTime)
            ExpDriftTime(d);
        else
            ExpDriftTemp(d);
    }
    t.Records.push_back({record, k, dayPart, static_cast<float>(from), d});
    return d;
}

// The night's lower limit: forced night cooling's own minimum when it acts and
// has one, otherwise the day's lower limit.
float CAV_system::NightLowerLimit(float T) {
    if (NightCoolingActive(T) && b.FNC->IndoorTempMin != 0) return b.FNC->IndoorTempMin;
    return b.LimitTemp_Min(1);
}

// Both solvers call this last, after nearly equal averages have been merged, so columns 8 and 9
// show the final values.
void CAV_system::Export(int k, float Tm, float Te) {
    t.ExportColumn(6, k) = Tm;
    t.ExportColumn(7, k) = Te;
    t.ExportColumn(8, k) = b.AverageTempDay;
    t.ExportColumn(9, k) = b.AverageTempNight;
    t.ExportColumnTitle(6) = 456;
    t.ExportColumnTitle(7) = 451;
    t.ExportColumnTitle(8) = 457;
    t.ExportColumnTitle(9) = 458;
}

// The set and lowest temperatures of the day, the day parts and the
// drift rates and cooled temperatures of a class's control cases.
CAV_system::CaseRates CAV_system::RatesOfCase(bool swap) {
    // swap exchanges the part numbers under which drifts are logged. The temperatures and rates
    // keep their day and night places in the result.
    const float Set1 = b.LimitTemp_Set(1), Min1 = b.LimitTemp_Min(1);
    const int dayPart = swap ? 2 : 1, nightPart = swap ? 1 : 2;
    const double rMinDay = static_cast<double>(b.CurvFactorForMinFlowDay) * b.FlowCorrectionDay;
    const double rMaxDay = static_cast<double>(b.CurvFactorForMaxFlowDay) * b.FlowCorrectionDay;
    const double rMinNight = static_cast<double>(b.CurvFactorForMinFlowNight) * b.FlowCorrectionNight;
    const double rMaxNight = static_cast<double>(b.CurvFactorForMaxFlowNight) * b.FlowCorrectionNight;
    const float minCoolDay = b.IndoorTempWithMinCoolDay, maxCoolDay = b.IndoorTempWithMaxCoolDay;
    const float minCoolNight = b.IndoorTempWithMinCoolNight, maxCoolNight = b.IndoorTempWithMaxCoolNight;
    // The values are matched to the fields by position, and the users unpack them by position as
    // well. A changed order here, in the struct or in a binding would exchange temperatures or
    // rates without a compile error.
    return {Set1,    Min1,       dayPart,    nightPart,  rMinDay,      rMaxDay,
            rMinNight, rMaxNight, minCoolDay, maxCoolDay, minCoolNight, maxCoolNight};
}

// The control cases of a medium-heavy building from the periodic start (Tm)
// and end (Te) of the day. Returns false for case 0, which settles the class
// without a swing.
bool CAV_system::WarmCaseTree(int k, float Lmin, float Nmin, bool swap, double xn, float& Tm, float& Te,
                              bool warmDay) {
    const CaseRates w = RatesOfCase(swap);
    // If full flow can hold both parts at or below the set temperature, the simpler tree applies.
    // The loop below is for classes where at least one part stays above it.
    if (w.maxCoolDay <= w.Set1 && w.maxCoolNight <= w.Set1) return CooledCaseTree(k, Lmin, Nmin, xn, Tm, Te, warmDay, w);
    const float Min1 = w.Min1;

    Trace(193, k, 0);
    SetCase(k, 11);
    // Looks for a day that repeats itself: the day runs from Tm to Te, the night from Te to
    // nightEnd, and the next pass starts the day from there.
    for (int repeat = 0;; ++repeat) {
        WarmDayPart(k, w, Tm, Te);
        double nightEnd = WarmNightPart(k, Nmin, w, Te);
        if (nightEnd < Min1) {
            Trace(213, k);
            nightEnd = Min1;
        }
        // Passes stop once the night ends within 0.1 K of the day's start, or after six passes. A
        // start of 22.0 with a night end of 22.3 runs again from 22.3, and an end of 22.35 is then
        // accepted with Tm left at 22.3.
        if (repeat < 5 && std::abs(nightEnd - Tm) > 0.1) {
            Trace(214, k);
            Tm = static_cast<float>(nightEnd);
            continue;
        }
        break;
    }
    // The limits are applied to the averages here; the extremes get theirs in StoreSwing.
    if (b.AverageTempNight < Nmin) {
        Trace(215, k);
        b.AverageTempNight = Nmin;
    }
    if (b.AverageTempDay < Lmin) {
        Trace(216, k);
        b.AverageTempDay = Lmin;
    }
    return true;
}

// The cases where no flow cools above the set temperature.
bool CAV_system::CooledCaseTree(int k, float Lmin, float Nmin, double xn, float& Tm, float& Te, bool warmDay,
                                const CaseRates& w) {
    const auto& [Set1, Min1, dayPart, nightPart, rMinDay, rMaxDay, rMinNight, rMaxNight, minCoolDay, maxCoolDay, minCoolNight,
                 maxCoolNight] = w;
    auto limitTime = [&](int part, const ExpDrift& d, double period) {
        // The time is stored only if the drift stops before the period is over; otherwise the
        // table keeps its earlier entry.
        if (d.time >= 0 && d.time < period) t.LimitTimeTable(part, k) = static_cast<float>(d.time);
    };

    Trace(193, k, 1);
    // With no band between the set and the lowest temperature there is no room for a swing. Both
    // extremes are stored here, and the result false tells the solver to derive Tm and Te from the
    // averages and to skip StoreSwing.
    if (Set1 == Min1) {
        Trace(194, k);
        if (warmDay) {
            b.AverageTempDay = b.AverageTempNight = Set1;
        } else {
            b.AverageTempDay = Lmin;
            b.AverageTempNight = Nmin;
        }
        b.IndoorTempMax(k) = std::max(b.AverageTempDay, b.AverageTempNight);
        b.IndoorTempMin(k) = std::min(b.AverageTempDay, b.AverageTempNight);
        SetCase(k, 0);
        return false;
    }
    // A warm day whose end lies below the lower limit restarts from that limit and moves the share
    // xn of the way towards the minimum-flow temperature. With 20, 24 and xn 0.3 this gives 21.2.
    if (warmDay && Te < Min1) Te = CSng(Min1 + (minCoolDay - Min1) * xn);
    if (Te < Lmin) {
        Trace(196, k);
        Te = CSng(Lmin + (minCoolDay - Lmin) * xn);
    } else if (Te > Set1) {
        Trace(196, k);
        Te = Set1;
    }
    // Estimates the night's end, which becomes the next day's start. If the night can cool, it
    // covers the share xn of the way to the full-flow temperature: from 24 towards 20 with xn 0.5
    // it ends at 22. Otherwise it stays at Te.
    float next = minCoolNight <= Te ? CSng(Te - (Te - maxCoolNight) * xn) : Te;
    if (next < Nmin) {
        Trace(197, k);
        next = Nmin;
    }
    if (Te >= Set1) {
        Trace(198, k);
        // The night does not fall below the set temperature either, so both parts rest there and
        // no drift is needed.
        if (next >= Set1) {
            Trace(199, k);
            b.AverageTempDay = b.AverageTempNight = Set1;
            SetCase(k, 1);
        } else {
            // The night comes first because the day starts where the night ended. Both run at
            // minimum flow: the night stops at its lower limit, the day at the set temperature.
            const ExpDrift night = Drift(2, k, nightPart, true, Te, minCoolNight, rMinNight, Nmin, kNightHours);
            limitTime(2, night, kNightHours);
            const ExpDrift day = Drift(1, k, dayPart, true, night.end, minCoolDay, rMinDay, Set1, kDayHours);
            limitTime(1, day, kDayHours);
            b.AverageTempNight = static_cast<float>(night.mean);
            b.AverageTempDay = static_cast<float>(day.mean);
            SetCase(k, 2);
        }
    } else if (Te < Lmin) {
        // Reached when even minimum flow leaves the day below Lmin, since the correction above
        // started at Lmin and moved towards that temperature. The day's average set here is raised
        // to Lmin at the end if it is lower.
        Trace(200, k);
        b.AverageTempDay = b.AverageTempNight = Nmin;
        SetCase(k, 3);
    } else {
        ExpDrift night = Drift(4, k, nightPart, true, Te, minCoolNight, rMinNight, Nmin, kNightHours);
        ExpDrift day;
        // A night that ends below the day's lower limit cannot serve as the day's start. The day
        // then starts at Lmin, and the night is run again from the day's end so that the two join
        // up.
        if (night.end < Lmin) {
            day = Drift(3, k, dayPart, true, Lmin, minCoolDay, rMinDay, Set1, kDayHours);
            night = Drift(4, k, nightPart, true, day.end, minCoolNight, rMinNight, Nmin, kNightHours);
        } else {
            day = Drift(3, k, dayPart, true, night.end, minCoolDay, rMinDay, Set1, kDayHours);
        }
        limitTime(2, night, kNightHours);
        limitTime(1, day, kDayHours);
        b.AverageTempNight = static_cast<float>(night.mean);
        b.AverageTempDay = static_cast<float>(day.mean);
        SetCase(k, 4);
        t.ExportColumn(15, k) = Te;
        t.ExportColumn(16, k) = minCoolNight;
        t.ExportColumn(17, k) = static_cast<float>(night.end);
        t.ExportColumn(18, k) = b.AverageTempDay;
        t.ExportColumn(19, k) = b.AverageTempNight;
        for (int c = 15; c <= 19; ++c) t.ExportColumnTitle(c) = 451 + (c - 15);
    }
    // The start handed back is the estimate from above, not the end of the logged night drift.
    Tm = next;
    if (b.AverageTempNight < Nmin) {
        Trace(202, k);
        b.AverageTempNight = Nmin;
    }
    if (b.AverageTempDay < Lmin) {
        Trace(203, k);
        b.AverageTempDay = Lmin;
    }
    return true;
}

// The warmed day of the swing, from its start Tm to its end Te.
void CAV_system::WarmDayPart(int k, const CaseRates& w, float Tm, float& Te) {
    const auto& [Set1, Min1, dayPart, nightPart, rMinDay, rMaxDay, rMinNight, rMaxNight, minCoolDay, maxCoolDay, minCoolNight,
                 maxCoolNight] = w;
// Below the set temperature the day has two phases: minimum flow until the set temperature is
// reached, then full flow for the hours left.
if (Tm < Set1) {
    Trace(204, k, 1);
    // The part whose minimum-flow temperature is higher warms first;
    // the day starts at Tm either way.
    const bool dayFirst = minCoolDay > minCoolNight;
    // The order selects the record numbers, the trace row and the case number; the drifts
    // themselves are calculated alike in both.
    Trace(205, k, dayFirst ? 1 : 2);
    const ExpDrift first = Drift(dayFirst ? 5 : 25, k, dayPart, false, Tm, minCoolDay, rMinDay, Set1, kDayHours);
    const double t1 = std::clamp(first.time, 0.0, kDayHours);
    t.PhaseTimeTable(0, k, 0) = static_cast<float>(t1);
    t.LimitTimeTable(1, k) = static_cast<float>(t1);
    // The two phase times add up to the 10 hours of the day.
    t.PhaseTimeTable(1, k, 0) = static_cast<float>(kDayHours - t1);
    const int traceRow = dayFirst ? 206 : 207;
    if (kDayHours - t1 > 0) {
        Trace(traceRow, k, 1);
        const ExpDrift rest =
            Drift(dayFirst ? 6 : 26, k, dayPart, false, first.end, maxCoolDay, rMaxDay, maxCoolDay, kDayHours - t1);
        // Each phase is weighted by its hours: 4 hours at a mean of 22.5 and 6 hours at 24.2 give
        // (90 + 145.2) / 10 = 23.52.
        b.AverageTempDay = CSng((t1 * first.mean + (kDayHours - t1) * PeriodMean(rest)) / kDayHours);
        Te = static_cast<float>(rest.end);
        SetCase(k, dayFirst ? 6 : 16);
    } else {
        Trace(traceRow, k, 0);
        // The set temperature was not reached before the day ended, so the minimum-flow drift
        // covers the whole day.
        b.AverageTempDay = static_cast<float>(PeriodMean(first));
        Te = static_cast<float>(first.end);
        SetCase(k, dayFirst ? 7 : 17);
    }
} else {
    Trace(204, k, 2);
    // The day starts at or above the set temperature, so full flow runs from the beginning. If the
    // full-flow temperature is higher than the start, the building still warms, and the drift has
    // no limit short of its asymptote.
    if (maxCoolDay > Tm) {
        Trace(208, k, 1);
        const ExpDrift d = Drift(15, k, dayPart, false, Tm, maxCoolDay, rMaxDay, maxCoolDay, kDayHours);
        b.AverageTempDay = static_cast<float>(PeriodMean(d));
        Te = static_cast<float>(d.end);
    } else if (maxCoolNight > Tm) {
        Trace(208, k, 2);
        // Full flow cools or holds the day here, and the drift stops at the set temperature if
        // that lies on the way.
        const ExpDrift d = Drift(16, k, dayPart, false, Tm, maxCoolDay, rMaxDay, Set1, kDayHours);
        b.AverageTempDay = static_cast<float>(PeriodMean(d));
        Te = static_cast<float>(d.end);
        SetCase(k, 8);
    } else {
        Trace(208, k, 3);
        // Neither part's full-flow temperature exceeds the start, so the day is put at its
        // full-flow temperature directly, without a drift.
        b.AverageTempDay = Te = maxCoolDay;
        SetCase(k, 8);
    }
}
}

// The night after the warmed day: where it ends.
double CAV_system::WarmNightPart(int k, float Nmin, const CaseRates& w, float Te) {
    const auto& [Set1, Min1, dayPart, nightPart, rMinDay, rMaxDay, rMinNight, rMaxNight, minCoolDay, maxCoolDay, minCoolNight,
                 maxCoolNight] = w;
    double nightEnd;
    // GetIndoorTempWarmNight sets this difference to 0 when it is under 0.1 K. The flow then
    // hardly matters and a single drift describes the night; otherwise full flow runs first and
    // minimum flow follows.
    if (b.MaxLoweringTempNight != 0) {
        Trace(209, k, 1);
        const ExpDrift n1 = Drift(17, k, nightPart, false, Te, maxCoolNight, rMaxNight, Set1, kNightHours);
        const double tn = std::clamp(n1.time, 0.0, kNightHours);
        t.PhaseTimeTable(0, k, 1) = static_cast<float>(tn);
        if (tn < kNightHours) {
            Trace(210, k, 1);
            const double rest = kNightHours - tn;
            t.LimitTimeTable(2, k) = static_cast<float>(tn);
            t.PhaseTimeTable(1, k, 1) = static_cast<float>(rest);
            double restMean = n1.end;
            // The night holds the temperature at which full flow stopped, unless minimum flow
            // would let it sink further. Without the test below, a higher minimum-flow temperature
            // would warm the building again during the night.
            nightEnd = n1.end;
            if (minCoolNight < Set1) {
                Trace(211, k);
                const ExpDrift n2 = Drift(18, k, nightPart, false, n1.end, minCoolNight, rMinNight, Min1, rest);
                restMean = PeriodMean(n2);
                nightEnd = n2.end;
            }
            // With full flow for 5 hours at a mean of 23 and 9 hours at 22, the night averages
            // (115 + 198) / 14 = 22.36.
            b.AverageTempNight = CSng((tn * n1.mean + rest * restMean) / kNightHours);
            SetCase(k, 9);
        } else {
            Trace(210, k, 0);
            b.AverageTempNight = static_cast<float>(PeriodMean(n1));
            nightEnd = n1.end;
            SetCase(k, 10);
        }
    } else {
        Trace(209, k, 0);
        // The drift heads for the minimum-flow temperature if that is below the night's limit,
        // otherwise for the full-flow temperature. In both cases the limit Nmin ends it if it lies
        // on the way.
        const bool towardMin = minCoolNight < Nmin;
        Trace(212, k, towardMin ? 1 : 2);
        const ExpDrift n = towardMin
                               ? Drift(20, k, nightPart, true, Te, minCoolNight, rMinNight, Nmin, kNightHours)
                               : Drift(21, k, nightPart, true, Te, maxCoolNight, rMaxNight, Nmin, kNightHours);
        if (n.time >= 0 && n.time < kNightHours) {
            t.LimitTimeTable(2, k) = static_cast<float>(n.time);
            t.PhaseTimeTable(1, k, 1) = static_cast<float>(kNightHours - n.time);
        }
        b.AverageTempNight = static_cast<float>(n.mean);
        nightEnd = n.end;
    }
    return nightEnd;
}

// The class's swing (Te the day's end, the highest; Tm its start, the
// lowest) and the cooled night.
void CAV_system::StoreSwing(int k, float Lmin, float Nmin, bool swap, float Tm, float Te) {
    const int u = t.USERDAY_I;
    b.IndoorTempMax(k) = Te;
    b.IndoorTempMin(k) = Tm;
    // The high is kept at the day's limit and the low at the night's, which can be lower when
    // forced cooling has a minimum of its own.
    if (b.IndoorTempMax(k) < Lmin) {
        Trace(219, k);
        b.IndoorTempMax(k) = Lmin;
    }
    if (b.IndoorTempMin(k) < Nmin) {
        Trace(220, k);
        b.IndoorTempMin(k) = Nmin;
    }
    if (swap) Trace(221, k);

    const float T = static_cast<float>(k / 2.0);
    // Recalculates the night at full flow when forced cooling acts with the night fan off and
    // Lowtempaction 0. GetMinFlow uses the hygiene flow under the same three conditions, so the
    // drifts before this had a low minimum flow.
    if (b.SelectedSystem == 1 && NightCoolingActive(T) && t.Lowtempaction == 0 && t.Bv_NightFan(u) == 0 &&
        b.IndoorTempWithMaxCoolNight < Nmin) {
        // Outdoor air cannot cool the building below the outdoor temperature.
        const double toward = std::max(static_cast<double>(b.IndoorTempWithMaxCoolNight), static_cast<double>(T));
        const double rate = static_cast<double>(b.CurvFactorForMaxFlowNight) * b.FlowCorrectionNight;
        const ExpDrift d = Drift(125, k, swap ? 1 : 2, false, Te, toward, rate, Nmin, kNightHours);
        if (d.time >= 0 && d.time < kNightHours) {
            t.PhaseTimeTable(0, k, 1) = static_cast<float>(d.time);
            t.LimitTimeTable(2, k) = static_cast<float>(d.time);
        }
        const float cooled = std::max(static_cast<float>(PeriodMean(d)), Nmin);
        // The recalculated night can lower the average but not raise it. The stored low of the
        // swing is left as it was.
        if (cooled < b.AverageTempNight) b.AverageTempNight = cooled;
    }
}

// A day part's temperature where the store evens out the swing: once the
// start is above the set temperature (or at it, with `orAtSet`), the part's
// temperature with the most cooling, though not below the set temperature;
// never below `low`. The three steps are traced in rows row, row + 1, row + 2.
float CAV_system::StoredPartTemp(float start, bool orAtSet, float mostCooled, float set, float low, int row, int k) {
    float x = start;
    // With start and set temperature both 22 and orAtSet, a most-cooled temperature of 25 gives
    // 25, while one of 20 is lifted back to 22.
    if (orAtSet ? x >= set : x > set) {
        Trace(row, k);
        x = mostCooled;
        if (x < set) {
            Trace(row + 1, k);
            x = set;
        }
    }
    if (x < low) {
        Trace(row + 2, k);
        x = low;
    }
    return x;
}

void CAV_system::GetIndoorTempWarmNight(int k) {
    const int u = t.USERDAY_I;
    (void)t.ClassResultTable(u, 0, k);  // the indexes first
    const float T = static_cast<float>(k / 2.0);
    // Clears the trace rows of the class, so that branches taken in an earlier run do not remain
    // beside those of this one.
    for (int row = 177; row <= 222; ++row) t.CaseTraceTable(row, k) = 0;
    t.ClassResultTable(u, 0, k) = 0;

    const float Lmin = b.LimitTemp_Min(1);
    const float Nmin = NightLowerLimit(T);
    b.MaxLoweringTempDay = b.IndoorTempWithMinCoolDay - b.IndoorTempWithMaxCoolDay;
    b.MaxLoweringTempNight = b.IndoorTempWithMinCoolNight - b.IndoorTempWithMaxCoolNight;
    b.FlowCorrectionDay = 1;
    b.FlowCorrectionNight = 1;
    t.PhaseTimeTable(0, k, 0) = static_cast<float>(kDayHours);
    t.PhaseTimeTable(0, k, 1) = static_cast<float>(kNightHours);
    t.PhaseTimeTable(1, k, 0) = t.PhaseTimeTable(1, k, 1) = 0;

    // Decides which part counts as the warmer one; swap is true when that is the night. If full
    // flow holds just one part at its set temperature, the other is the warmer. If it holds both,
    // the static temperatures decide, with a tie going to the night. If it holds neither, the
    // night must be at least about 0.01 K warmer.
    const bool F1 = b.IndoorTempWithMaxCoolDay <= b.LimitTemp_Set(1);
    const bool F2 = b.IndoorTempWithMaxCoolNight <= b.LimitTemp_Set(2);
    const bool F3 = b.IndoorTempWithMaxCoolDay + 0.01f > b.IndoorTempWithMaxCoolNight;
    const bool F4 = b.StaticTempNight < b.StaticTempDay;
    const bool swap = F1 && F2 ? !F4 : F1 ? true : F2 ? false : !F3;
    Trace(177, k, swap ? 2 : 1);

    // With swap the day's drift rates are formed from the flows of part 2 and the night's from
    // those of part 1. They must be stored before the exponentials below and RatesOfCase read
    // them.
    const int dayFlows = swap ? 2 : 1, nightFlows = swap ? 1 : 2;
    b.CurvFactorForMinFlowDay = static_cast<float>(DriftRate(GetMinFlow(dayFlows, T)));
    b.CurvFactorForMaxFlowDay = static_cast<float>(DriftRate(GetMAXFlow(dayFlows, T, true)));
    b.CurvFactorForMinFlowNight = static_cast<float>(DriftRate(GetMinFlow(nightFlows, T)));
    b.CurvFactorForMaxFlowNight = static_cast<float>(DriftRate(GetMAXFlow(nightFlows, T, true)));
    // Differences under 0.1 K, negative ones included, count as no difference between full and
    // minimum flow.
    if (b.MaxLoweringTempDay < 0.1f) {
        Trace(178, k);
        b.MaxLoweringTempDay = 0;
    }
    if (b.MaxLoweringTempNight < 0.1f) {
        Trace(179, k);
        b.MaxLoweringTempNight = 0;
    }

    const float Set1 = b.LimitTemp_Set(1);
    const double S = t.Lv_MaxStoreEffekt;
    float Tm, Te;
    if (S > kHeavyStorage) {
        Trace(180, k, 1);
        // A heavy store evens out the day to one temperature, the 24-hour mean at minimum flow: 22
        // at night and 25 by day give (14 × 22 + 10 × 25) / 24 = 23.25. The limits are then
        // applied to that single value.
        const float d =
            StoredPartTemp(CSng((14.0 * b.IndoorTempWithMinCoolNight + 10.0 * b.IndoorTempWithMinCoolDay) / 24),
                           false, b.IndoorTempWithMaxCoolDay, Set1, Lmin, 181, k);
        b.AverageTempDay = b.AverageTempNight = d;
        Tm = Te = d;
        b.IndoorTempMax(k) = b.IndoorTempMin(k) = d;
    } else if (S < kLightStorage) {
        Trace(180, k, 0);
        // Both parts start from the day's set temperature.
        const float d = StoredPartTemp(Set1, true, b.IndoorTempWithMaxCoolDay, Set1, Lmin, 184, k);
        const float n = StoredPartTemp(Set1, true, b.IndoorTempWithMaxCoolNight, Set1, Nmin, 188, k);
        b.AverageTempDay = d;
        b.AverageTempNight = n;
        Tm = std::min(d, n);
        Te = std::max(d, n);
        b.IndoorTempMax(k) = Te;
        b.IndoorTempMin(k) = Tm;
    } else {
        Trace(180, k, 3);
        t.Records.push_back({100, k, swap ? 2 : 1, b.StaticTempDay, {}});
        t.Records.push_back({101, k, swap ? 1 : 2, b.StaticTempNight, {}});
        // Share of the way to its asymptote that each part covers. At 0.025 per hour the day
        // covers 1 - e^-0.25 = 0.221 and the night 1 - e^-0.35 = 0.295.
        const double xd = 1 - std::exp(-static_cast<double>(b.CurvFactorForMinFlowDay) * kDayHours);
        const double xn = 1 - std::exp(-static_cast<double>(b.CurvFactorForMinFlowNight) * kNightHours);
        const double denominator = 1 - (1 - xd) * (1 - xn);
        // The start for which the night ends exactly where the day began. With those shares and
        // static temperatures of 26 by day and 20 by night it is about 22.07. The denominator is 0
        // when both rates are 0; nothing drifts then, and the day's static temperature is used.
        Tm = denominator > 0 ? CSng((b.StaticTempDay * (1 - xn) * xd + b.StaticTempNight * xn) / denominator)
                             : b.StaticTempDay;
        const float startLimit = swap ? Lmin : Nmin;
        if (Tm < startLimit) {
            Trace(192, k);
            Tm = startLimit;
        }
        Te = CSng(Tm + (b.IndoorTempWithMinCoolDay - Tm) * xd);
        // On false the class has settled without a swing and its extremes are already stored, so
        // the low and high are simply the smaller and larger average.
        if (!WarmCaseTree(k, Lmin, Nmin, swap, xn, Tm, Te, false)) {
            Tm = std::min(b.AverageTempDay, b.AverageTempNight);
            Te = std::max(b.AverageTempDay, b.AverageTempNight);
        } else {
            StoreSwing(k, Lmin, Nmin, swap, Tm, Te);
        }
    }
    // Averages closer than 0.005 K are made identical, with the night taking the day's value.
    if (std::abs(b.AverageTempDay - b.AverageTempNight) < 0.005f) {
        Trace(222, k);
        b.AverageTempNight = b.AverageTempDay;
    }
    Export(k, Tm, Te);
}

// Solves a class much as GetIndoorTempWarmNight does, but starts from the static temperatures. The
// drift factors, flow corrections and MaxLoweringTempNight are read from b, not calculated here,
// so they must already be set for this class.
void CAV_system::GetIndoorTempWarnDay(int k) {
    const int u = t.USERDAY_I;
    (void)t.ClassResultTable(u, 0, k);
    const float T = static_cast<float>(k / 2.0);
    const float Lmin = b.LimitTemp_Min(1);
    const float Nmin = NightLowerLimit(T);
    t.PhaseTimeTable(0, k, 0) = static_cast<float>(kDayHours);
    t.PhaseTimeTable(0, k, 1) = static_cast<float>(kNightHours);
    t.PhaseTimeTable(1, k, 0) = t.PhaseTimeTable(1, k, 1) = 0;
    const bool F1 = b.IndoorTempWithMaxCoolDay <= b.LimitTemp_Set(1);
    const bool F2 = b.IndoorTempWithMaxCoolNight <= b.LimitTemp_Set(2);
    const bool F3 = b.IndoorTempWithMaxCoolDay + 0.01f > b.IndoorTempWithMaxCoolNight;
    const bool F4 = b.StaticTempNight < b.StaticTempDay;
    const bool swap = F1 && F2 ? !F4 : F1 ? true : F2 ? false : !F3;

    const double S = b.MaxStoreHeat;
    float Tm, Te;
    if (S > kHeavyStorage) {
        // Static temperatures of 24 by day and 21 by night give (240 + 294) / 24 = 22.25.
        float d = CSng((10.0 * b.StaticTempDay + 14.0 * b.StaticTempNight) / 24);
        if (d < b.LimitTemp_Min(1)) d = b.LimitTemp_Min(1);
        b.AverageTempDay = b.AverageTempNight = d;
        b.IndoorTempMax(k) = b.IndoorTempMin(k) = d;
        Tm = Te = d;
    } else if (S < kLightStorage) {
        // With hardly any store each part takes its own static temperature, raised to the lower
        // limit of its own day part.
        b.AverageTempDay = std::max(b.StaticTempDay, b.LimitTemp_Min(1));
        b.AverageTempNight = std::max(b.StaticTempNight, b.LimitTemp_Min(2));
        Te = b.IndoorTempMax(k) = std::max(b.AverageTempDay, b.AverageTempNight);
        Tm = b.IndoorTempMin(k) = std::min(b.AverageTempDay, b.AverageTempNight);
    } else {
        t.Records.push_back({100, k, swap ? 2 : 1, b.StaticTempDay, {}});
        t.Records.push_back({101, k, swap ? 1 : 2, b.StaticTempNight, {}});
        const double xd = 1 - std::exp(-10.0 * b.CurvFactorForMinFlowDay);
        const double xn = 1 - std::exp(-14.0 * b.CurvFactorForMinFlowNight);
        const double denominator = 1 - (1 - xd) * (1 - xn);
        Tm = denominator > 0 ? CSng((b.StaticTempDay * (1 - xn) * xd + b.StaticTempNight * xn) / denominator)
                             : b.StaticTempDay;
        if (Tm < b.LimitTemp_Min(2)) Tm = b.LimitTemp_Min(2);
        // The day heads for its static temperature here, whereas the warm night uses the
        // minimum-flow temperature.
        Te = CSng(Tm + (b.StaticTempDay - Tm) * xd);
        if (!WarmCaseTree(k, Lmin, Nmin, swap, xn, Tm, Te, true)) {
            Tm = b.IndoorTempMin(k);
            Te = b.IndoorTempMax(k);
        } else {
            StoreSwing(k, Lmin, Nmin, swap, Tm, Te);
        }
    }
    if (std::abs(b.AverageTempDay - b.AverageTempNight) < 0.005f) {
        Trace(222, k);
        b.AverageTempNight = b.AverageTempDay;
    }
    Export(k, Tm, Te);
}

// --- flow within a day part ----------------------------------------------------

float CAV_system::CalcAirFlowDiffDuringDay(int i, int k, float Ttarget, bool balance, float Tleak) {
    const int u = t.USERDAY_I;
    (void)t.DayPartFlowTable(i, k);
    const float T = static_cast<float>(k / 2.0);
    const double Tp = Df_GetPassivTemp(i, k, -9999, Tleak);
    const double Tr = Df_GetRealLowestTemp(i, k, Tleak);
    const double qmin = GetMinFlow(i, T);
    const double qcav = static_cast<double>(t.DayPartFlowFactor(i)) * t.Bv_SupplyAirFlow_Dim(u);
    const float Tsup = t.SupplyAirTempTable(u, i, k);
    // StoreSwing stores the end and start of the day without comparing them, so the larger and
    // smaller are picked here.
    const double Tmax = std::max(b.IndoorTempMax(k), b.IndoorTempMin(k));
    const double Tmin = std::min(b.IndoorTempMax(k), b.IndoorTempMin(k));
    const double h = i == 1 ? kDayHours : kNightHours;
    const float Tref = t.ClassResultTable(u, i == 1 ? 3 : 4, k);
    const double tL = t.LimitTimeTable(i, k);
    const double design = t.Bv_SupplyAirFlow_Dim(u);
    // A CAV flow of 0 gives a share of 0 (SafeDivide), never a division by zero.
    auto flowAtRef = [&] { return static_cast<double>(GetFlowOfTemp(i, k, Tref, Tsup, Tleak)); };

    double s, F;
    if (Tmax == Tmin && Tp < Ttarget) {
        s = SafeDivide(qmin, qcav);
        F = balance ? flowAtRef() : qmin;  // the flow, not the share
    } else if (Tmax < Ttarget) {
        // The whole swing stays below the target, so minimum flow is enough.
        s = SafeDivide(qmin, qcav);
        F = balance ? flowAtRef() : qmin;
    } else if (Tref == Ttarget) {
        const double q = GetFlowOfTemp(i, k, Ttarget, Tsup, Tleak);
        if (balance) {
            s = SafeDivide(q, qcav);
            F = q;  // the flow, not the share
        } else {
            // CAV flow runs for the limit time and minimum flow for the rest: 4 of 10 hours at 1.0
            // and 6 at 0.3 give 0.58. This mean is set against the design flow, so with 1.25 the
            // share is 0.464.
            F = (tL * qcav + (h - tL) * qmin) / h;
            s = SafeDivide(F, design);
        }
    } else if (Tmin > Ttarget) {
        if (balance) {
            s = 1;
            F = flowAtRef();
        } else {
            F = (tL * qcav + (h - tL) * qmin) / h;
            s = SafeDivide(F, design);
        }
    } else {
        const double q = GetFlowOfTemp(i, k, Ttarget, Tsup, Tleak);
        double M;
        // The target lies within the swing, so the part is split at the limit time. Below the
        // target it starts with minimum flow and then needs more; otherwise it starts with CAV
        // flow and then needs less.
        if (Ttarget > Tref) {
            M = balance ? (tL * qmin + (h - tL) * q) / h : (tL * qmin + (h - tL) * qcav) / h;
            F = balance ? flowAtRef() : qcav;
        } else {
            M = balance ? (tL * qcav + (h - tL) * q) / h : (tL * qcav + (h - tL) * qmin) / h;
            F = balance ? flowAtRef() : qmin;
        }
        // If even the largest flow leaves the building above the target, the share is 1 whatever
        // the time-weighted mean says.
        s = Tr <= Ttarget ? SafeDivide(M, qcav) : 1.0;
    }
    // The bounds apply to the returned share; the flow F is stored without them.
    s = std::clamp(s, 0.0, 1.0);
    t.DayPartFlowTable(i, k) = CSng(F);
    return static_cast<float>(s);
}

}  // namespace kd7
