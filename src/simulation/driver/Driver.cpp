#include "simulation/driver/Driver.h"

#include "results/ResultNotices.h"

#include "base/ClassConversion.h"
#include "base/FormatPattern.h"
#include "base/Interpolation.h"
#include "base/NumericHelpers.h"
#include "base/Trigmetric.h"
#include "climate/horizon/HorizonViews.h"
#include "climate/sun/SolLastSetup.h"
#include "climate/sun/SolarRadiation.h"
#include "platform/Errors.h"
#include "settings/schedules/ShemaGrupp.h"
#include "simulation/solarcells/SolarCellsStep.h"
#include "simulation/physics/ActiveCooling.h"
#include "simulation/physics/BalanceTemperatures.h"
#include "simulation/accumulation/ClassEnergies.h"
#include "simulation/driver/ClassBoundaryTemps.h"
#include "simulation/yearloop/ClassStartValues.h"
#include "simulation/physics/ClimateClasses.h"
#include "simulation/driver/DayTypeCopies.h"
#include "simulation/driver/PowerTariffs.h"
#include "simulation/accumulation/EnergyBalanceRun.h"
#include "simulation/driver/EnvelopeFigures.h"
#include "simulation/physics/EnvelopeLoss.h"
#include "simulation/physics/FanFlows.h"
#include "simulation/yearloop/GainParts.h"
#include "simulation/driver/HotWaterSetUp.h"
#include "simulation/driver/LoadSchedules.h"
#include "simulation/accumulation/MonthResults.h"
#include "simulation/accumulation/PartAccumulation.h"
#include "simulation/accumulation/PartValues.h"
#include "simulation/accumulation/SolarUnitEstimate.h"
#include "simulation/driver/PreRunSetUp.h"
#include "simulation/driver/SolLastData.h"
#include "simulation/accumulation/WeekWeighting.h"
#include "simulation/driver/WindowAiring.h"
#include "simulation/yearloop/YearLoop.h"
#include "simulation/accumulation/YearResultDetail.h"
#include "simulation/regulation/BBR24Calc.h"
#include "simulation/regulation/Feby12Calc.h"
#include "simulation/regulation/RegulationCheckCalc.h"

#include <algorithm>
#include <optional>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <exception>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kd7 {

namespace {

struct StepInfo {
    std::string_view name;
    std::string_view label;
    bool connected;
};

// The four steps left idle have nothing in this program to act on:
// PeriodSwitch: the month window's on/off (loads Ll_MonthFlags(1)) is itself
//   the switch, so the run reads it as the project has it, and no run table
//   holds monthly day and night factors to reset;
// AirFlowTableMarks: a mark of 100 in the workday's day flows of classes 62
//   and 63 (Bv_FlowByClass) is read by no calculation (no climate reaches
//   those classes), but the curve export and the graphs would show it as a
//   flow of 100 l/s per m², so the flows stay as the year loop leaves them;
// DiagramCopies: the temperature and climate graphs draw from the run's own
//   tables (GraphDataFromRun), there are no diagram tables to copy into;
// HotWaterPreSet: the run treats the detailed hot-water model as off (the
//   year loop takes the hot water from QVV), so the set-up would return at
//   once, and nothing of the run reads the class tables it fills.
constexpr std::array<StepInfo, static_cast<std::size_t>(DriverStep::Count)> kSteps{{
    {"SetPointTables", "", true},
    {"MonthOperatingFactors", "", true},
    {"CheckSchedules", "", true},
    {"SplitFlags", "", true},
    {"SolarLoadSetUp", "", true},
    {"HygieneFlowCopy", "", true},
    {"FanScheduleCopy", "", true},
    {"PeriodSwitch", "", false},
    {"StorageValue", "", true},
    {"HeatStorageShare", "", true},
    {"UnitFlags", "", true},
    {"HorizonShading", "", true},
    {"AirFlowTableMarks", "", false},
    {"DayTypeCopies", "", true},
    {"PassBounds", "", true},
    {"ResetResults", "", true},
    {"ResetAverageFlow", "", true},
    {"PassStart", "", true},
    {"PassReset", "", true},
    {"SetFact", "", true},
    {"LossShare", "", true},
    {"DiagramCopies", "", false},
    {"ClearClassPairs", "", true},
    {"ResetClassTables", "", true},
    {"LossCoefTemps", "", true},
    {"AdjoiningPartUA", "", true},
    {"EnvelopeAreas", "1", true},
    {"TransmissionUA", "2", true},
    {"IndoorTempLoop", "4", true},
    {"MeanUValue", "3", true},
    {"PeriodClassFactors", "4", true},
    {"ColdClasses", "4", true},
    {"FoundationAndIntakeTemps", "4", true},
    {"HeatRecoveryByClass", "4", true},
    {"HotWaterPreSet", "4", false},
    {"DesignFlow", "4", true},
    {"FlowLimits", "4", true},
    {"SolarGains", "5", true},
    {"ScheduleLoads", "5.5", true},
    {"ExchangeParts", "5.7", true},
    {"HotWaterSetUp", "5.7", true},
    {"HeatCoolParts", "6", true},
    {"DesignPower", "7", true},
    {"InternalGains", "8", true},
    {"LimitDayNightSetPoints", "8", true},
    {"FanFlows", "5.6", true},
    {"PreTemp", "5.6", true},
    {"DayNightDesignFlows", "11", true},
    {"SetDesignAirFlow", "8", true},
    {"ActiveCooling", "9", true},
    {"UserPartsFromLoads", "0.950531", true},
    {"YearLoop", "0.950531", true},
    {"WindowAiring", "0.950532", true},
    {"MonthResults", "0.950532", true},
    {"MeanIndoorTemp", "0.950533", true},
    {"WeekWeighting", "0.950534", true},
    {"VentPartsCost", "0.950534", true},
    {"StorePassResults", "0.950534", true},
    {"MonthsOfPass", "0.950534", true},
    {"OperatingPeriodEnergy", "0.950534", true},
    {"HotWaterWaste", "0.950534", true},
    {"PowerTariffs", "0.950534", true},
    {"CombinePasses", "0.95056", true},
    {"EnergyBalances", "0.95058", true},
    {"KeyFigures", "0.95058", true},
    {"HotWaterWasteYear", "0.95058", true},
    {"PrimaryEnergy", "0.95059", true},
    {"KeyFiguresPrimary", "0.9506", true},
    {"PreviousKeyFigures", "0.9506", true},
    {"HotWaterMonthSums", "0.9506", true},
    {"SolarCells", "0.96", true},
}};

const StepInfo& Info(DriverStep s) { return kSteps.at(static_cast<std::size_t>(s)); }

// The run's class hours and the cold classes where the cumulative share
// passes 80 % and 20 %.
void ColdClasses(RunFrame& f) {
    RunState& r = f.run;
    r.Kl_ColdClassHigh.fill(-999);
    r.Kl_ColdClassLow.fill(-999);
    const bool periods = f.loads.Ll_MonthFlags(1) == 1;
    auto mark = [](int16_t& slot, bool test, int t) {
        if (test && slot == -999) slot = static_cast<int16_t>(t);
    };
    for (int t = -100; t <= 100; ++t) {
        float day = r.Kv_ClimateClassHours(1, t), night = r.Kv_ClimateClassHours(2, t);
        if (periods) {
            day *= r.Lv_PeriodClassFactor(1, 0, t);
            night *= r.Lv_PeriodClassFactor(2, 0, t);
        }
        r.Kv_ClassHours(1, t) = day;
        r.Kv_ClassHours(2, t) = night;
        r.Kv_ClassHours(0, t) = day + night;
        const float d = r.Kv_FikPartOfYear(1, t), n = r.Kv_FikPartOfYear(2, t);
        mark(r.Kl_ColdClassHigh(1), d > 80.0f, t);
        mark(r.Kl_ColdClassHigh(2), n > 80.0f, t);
        mark(r.Kl_ColdClassLow(1), d > 20.0f, t);
        mark(r.Kl_ColdClassLow(2), n > 20.0f, t);
        mark(r.Kl_ColdClassHigh(0), d + n > 160.0f, t);
        mark(r.Kl_ColdClassLow(0), d + n > 40.0f, t);
    }
}

// The flow limits of the type by its system type, on the run's copies.
void FlowLimits(RunFrame& f) {
    VentilationState& v = f.vent;
    RunState& r = f.run;
    const int u = r.USERDAY_I;
    const int type = v.Bv_Systemval(u);
    // The flow-control switch: outdoor-temperature-controlled flow.
    const bool flowControl = v.Bl_AirControlOptionProject(u, 1) == 1;
    const float hygiene = MaxOf(r.Bv_HygienFlowRun(u, 1), r.Bv_HygienFlowRun(u, 2));
    if (type == 3) {
        v.Bv_SupplyAirFlow_Max(u) = hygiene;
        // The low flow in l/s·m² by the run's unit choice: the raw first entry
        // is a percentage and would size the system for 100 l/s·m².
        if (flowControl)
            v.Bv_SupplyAirFlow_Max(u) = MaxOf(v.Bv_SupplyAirFlow_Max(u),
                                              v.MinFlowAbsolute(u, v.Bv_SupplyAirFlow_Max(u), r.Bv_FlowSortRun(5)));
        else
            v.Bv_FreqContr(u) = 0;
    }
    auto typeRule = [&] {
        if (type >= 3 && type <= 5) {
            v.Bl_UserFlowSel(u) = 1;
            v.Bv_SupplyAirFlow_Dim(u) = flowControl ? v.Bv_SupplyAirFlow_Max(u) : hygiene;
        }
    };
    typeRule();
    const float design = r.Bv_DesignFlowRun(u);
    switch (v.Bl_UserFlowSel(u)) {
        case -1: v.Bv_SupplyAirFlow_Dim(u) = design; break;
        case 0: v.Bv_SupplyAirFlow_Dim(u) = MinOf(design, v.Bv_SupplyAirFlow_Max(u)); break;
        case 1: v.Bv_SupplyAirFlow_Dim(u) = v.Bv_SupplyAirFlow_Max(u); break;
        default:
            f.ctx.NoticeOncePerAction("DesignFlowChoice", f.ctx.Text(1194), MessageIcon::Question);
            break;
    }
    typeRule();
    r.Bv_SupplyAirFlow_MaxRun(u) = v.Bv_SupplyAirFlow_Max(u);
    r.Bv_SupplyAirFlow_DimRun(u) = v.Bv_SupplyAirFlow_Dim(u);
    r.Bl_UserFlowSelRun(u) = v.Bl_UserFlowSel(u);
    r.Bv_FreqContrRun(u) = v.Bv_FreqContr(u);
}

// The run's copies of the fan schedules of both user-day types. When the
// loads are split but the climate control is not, the weekend fans run the
// workday schedule.
void CopyFanSchedules(RunFrame& f) {
    const ShemaGrupp* group = f.schedules;
    for (int u = 1; u <= 2; ++u) {
        RunFanSchedule& fan = f.FanSchedule(u);
        fan = {};
        if (!group) continue;
        fan.listed = group->ExistShema(u, 0, 1, 1) != 0;
        if (const Shema* s = group->FindShema(u, 0, 1, 1)) {
            fan.found = true;
            fan.schedule = *s;
        }
    }
    RunFanSchedule& workday = f.FanSchedule(1);
    RunFanSchedule& weekend = f.FanSchedule(2);
    if (f.loads.Pl_SplitLoads == 1 && f.vent.HVACDAY == 0 && workday.listed && workday.found) {
        // A weekend key of its own keeps its schedule's other fields; a new
        // one starts from the workday schedule with its fan averages.
        if (!weekend.listed) workday.schedule.CalcAverFan();
        if (!weekend.found) weekend.schedule = Shema{};
        weekend.schedule.CopyOf(workday.schedule);
        weekend.listed = weekend.found = true;
    }
}

// The fan set-up of the pass's type (its full flow) with supply air at the
// type's low supply temperature, against the outdoor temperature `outdoor`
// at class t and day part dp. The set-up fills the run's fan-flow tables and
// rescales the run's copy of the fan schedule.
double FanFlowSetUpOfPass(RunFrame& f, float outdoor, int t, int dp) {
    RunState& r = f.run;
    const int u = r.USERDAY_I;
    RunFanSchedule& fan = f.FanSchedule(u);
    Shema* schedule = fan.found ? &fan.schedule : nullptr;
    // No hot-water share is resolved for the set-up; the adjoining part's
    // losses at the highest temperature take it at the building's
    // temperature, its balance at the part's own.
    RoomBalanceExtras extras;
    extras.fanSchedule = schedule;
    SetAdjoiningPartTemps(extras, f.vent);
    const ClassPhysics phys{f.input.building, f.vent, extras, r};
    const FanFlowInputs in{f.input.envelope, f.args.options, {}, false};
    return CalcFanFlows(0, phys, in, FanScheduleSlot{fan.listed, schedule}, f.vent.Bv_SupplyAirTemp_low(u), outdoor,
                        t, dp, f.ctx);
}


// The run's copy of the project's solar tables. The facade table (29 kB),
// which the solar step writes whole where it goes by its keep, is left owed
// when the copy has its bounds already (RunState::SolarFacadeOwed).
void CopySolarTablesOfRun(const SolarTables& from, RunState& r) {
    static_assert(sizeof(SolarTables) == sizeof(SolarLoadTable) + sizeof(SolarMoveFactorTable) +
                                             sizeof(DynArray<float, 4>) * 2 + sizeof(DynArray<float, 3>) +
                                             sizeof(DynArray<float, 1>) + sizeof(DynArray<float, 2>) * 2,
                  "a solar table not copied below");
    SolarTables& to = r.SolarRun;
    to.Kl_SolarLoadTable = from.Kl_SolarLoadTable;
    to.Kv_SolarMoveFactor = from.Kv_SolarMoveFactor;
    to.Kv_SolarLoadAtSite = from.Kv_SolarLoadAtSite;
    to.Kv_SolarDayShare = from.Kv_SolarDayShare;
    to.Kv_SolarLoadFactor = from.Kv_SolarLoadFactor;
    to.Bv_WindowDirShare = from.Bv_WindowDirShare;
    to.Kv_SolarPolyLast = from.Kv_SolarPolyLast;
    const auto& facade = from.Kv_SolarFacade;
    bool sameBounds = true;
    for (std::size_t d = 0; d < 4; ++d)
        sameBounds = sameBounds && facade.lower(d) == to.Kv_SolarFacade.lower(d) &&
                     facade.upper(d) == to.Kv_SolarFacade.upper(d);
    r.SolarFacadeOwed = nullptr;
    if (sameBounds) r.SolarFacadeOwed = &facade;
    else to.Kv_SolarFacade = facade;
}

// The solar-load distribution at the site into the run's copy of the solar
// tables: every direction takes the building's internal shade.
void SolarLoadSetUpOfRun(RunFrame& f) {
    RunState& r = f.run;
    CopySolarTablesOfRun(f.input.climate.solar, r);
    // No project file carries the distribution table: a project that holds
    // none (all zeros would put all the sun into the night part) runs with
    // the standard distribution and its storage factors.
    // The standard fill is made once, not per run (its factors are the whole
    // storage table, which every project has the bounds of).
    const SolLastData::StandardTables& standard = SolLastData::Standard();
    if (r.SolarRun.Kl_SolarLoadTable == standard.empty) {
        r.SolarRun.Kl_SolarLoadTable = standard.table;
        r.SolarRun.Kv_SolarMoveFactor = standard.moveFactor;
    }
    InternalShadeByDirection shades{};
    shades.fill(f.input.building.Lv_InternalShade);
    SolLastSetup(r.SolarRun, f.input.climate.tables, f.input.building, shades);
}

// What the solar step reads of the pass: the moving-factor row and mid
// temperature and the break temperatures of the class set-up, the
// standard-year site's radiation corrections, the site temperature
// correction and the study factor of the run.
SolarRunInput SolarInputOfPass(const RunFrame& f) {
    const RunState& r = f.run;
    SolarRunInput in;
    in.Pl_SolarMoveRow = r.Kl_SolarSet;
    in.SolarMoveTemp = r.Kv_ClassTempSpan(0);
    in.WinterLimit = r.Kv_Temp20(1);
    in.SummerLimit = r.Kv_Temp80(1);
    if (f.input.climate.tables.Kl_SvebyNr > 0) {
        in.RadCorrectionDirect = f.input.climate.standardYear.SvebySites.RadCorrection(1);
        in.RadCorrectionDiffuse = f.input.climate.standardYear.SvebySites.RadCorrection(2);
    }
    in.SiteTemperatureCorrectionOn = f.vent.AirControlOption(1, 4) == 1 ? 1 : 0;
    in.SiteTemperatureCorrection = in.SiteTemperatureCorrectionOn ? f.vent.Bv_SpecialInairValueProject(1, 12) : 0.0f;
    in.Pl_StudyActive = f.args.options.Pl_ParamStudy == 1 ? 1 : 0;
    in.Pv_StudySolarFactor = f.args.options.Pv_StudySolarFactor;
    return in;
}

// The solar gains of the pass's user-day type per m² floor area into the
// solar rows of the gain table. The building angle is normalised on a copy.
void SolarGainsOfPass(RunFrame& f) {
    RunState& r = f.run;
    const int u = r.USERDAY_I;
    const SolarRunInput in = SolarInputOfPass(f);
    OmgivningClass omgivning = f.input.envelope.Omgivning;
    RunContext& ctx = f.ctx;
    SolarRadiation solar(r.SolarRun, f.input.climate, f.input.building, omgivning, in,
                         r.BuildingHorizonRun, ctx.ui(), [&ctx](int n) { return ctx.Text(n); });
    SolarGainRows rows = NewSolarGainRows();
    // A failed set-up has said why; the classes it reached keep their gains.
    // The last set-up over this run state that went the common way: one that
    // reads the same bits takes what it wrote.
    solar.Sol4(rows, &r.Keeps.solarSetUp, r.SolarFacadeOwed);
    r.SolarFacadeOwed = nullptr;  // paid by Sol4, whichever way it went
    // Both tables hold a day part's classes -100..100 side by side.
    for (int p = 0; p <= 1; ++p) std::copy_n(&rows(p, -100), 201, &r.SolarGain(u, p, -100));
}

// The pass's sums of the mean indoor temperature: per day part, the class's
// indoor temperature weighted by its hours in the year (period 0), in each
// month (1..12) and in the two cold periods, the coldest (13: rising from
// the 20 % class to the 80 % class) and the mild (14: falling between them).
// Per class -100..100 (index t + 100): whether a month share 1..12 is not
// finite. Month by month over a row of classes side by side, on the bits: an
// exponent of all ones (inf or NaN) carries into the sign bit when its
// lowest bit is added, any other stays below it.
std::array<bool, 201> MonthSharesNotFinite(const RunState& r) {
    constexpr std::uint32_t kExponent = 0x7f800000u, kLowestExponentBit = 0x00800000u, kSign = 0x80000000u;
    std::array<std::uint32_t, 201> carry{};
    for (int m = 1; m <= 12; ++m) {
        const float* const row = &r.Kv_MonthShareRun(m, -100);
        for (std::size_t c = 0; c < carry.size(); ++c) {
            std::uint32_t b;
            std::memcpy(&b, row + c, sizeof b);
            carry[c] |= (b & kExponent) + kLowestExponentBit;
        }
    }
    std::array<bool, 201> notFinite{};
    for (std::size_t c = 0; c < carry.size(); ++c) notFinite[c] = (carry[c] & kSign) != 0;
    return notFinite;
}

void MeanIndoorTempOfPass(RunState& r) {
    const int u = r.USERDAY_I;
    // The month shares are the same for both day parts: looked at once.
    const std::array<bool, 201> sharesNotFinite = MonthSharesNotFinite(r);
    for (int p = 1; p <= 2; ++p) {
        // The sums are kept in single precision as the tables hold them, on
        // local copies the class loop need not look up. Sixteen places for
        // the fifteen sums: the last is a pad, never read.
        alignas(16) std::array<float, 16> sum{}, weight{};
        const double lo = r.Kl_ColdClassLow(p), hi = r.Kl_ColdClassHigh(p);
        // Global::InterpolateLinear's test, the same for every class.
        const bool flat = std::fabs(hi - lo) < 1e-10;
        for (int t = -100; t <= 100; ++t) {
            const double hours = r.Kv_ClimateClassHours(p, t);
            const double temp = r.IndoorTempItem(u, p + 2, t);
            // A class without hours: the cold-period weights interpolate
            // between zeros at finite classes (lo and hi are whole numbers),
            // so with finite month shares every weight is zero and, with a
            // finite temperature, the class is passed by as below.
            if (hours == 0 && std::isfinite(temp) && !sharesNotFinite[static_cast<std::size_t>(t + 100)]) continue;
            // Every place is written below (the pad with zero): the classes
            // passed by need not clear it.
            alignas(16) std::array<double, 16> w;
            w[0] = hours;
            w[15] = 0.0;
            for (int m = 1; m <= 12; ++m) w[static_cast<std::size_t>(m)] = r.Kv_MonthShareRun(m, t) * w[0];
            // Global::InterpolateLinear(t, lo, hi, 0, w0) and (.., w0, 0),
            // each through Trigmetric::MaxSng(0, x), written out: the same
            // operations in the same order, the quotient formed once.
            double rising = 0.0, falling = w[0];
            if (!flat) {
                const double q = (t - lo) / (hi - lo);
                rising = 0.0 + q * (w[0] - 0.0);
                falling = w[0] + q * (0.0 - w[0]);
            }
            w[13] = static_cast<float>(0.0 > rising ? 0.0 : rising);
            w[14] = static_cast<float>(0.0 > falling ? 0.0 : falling);
            // A class outside the climate adds zeros only (the sums start at
            // +0, so none is -0): it leaves them as they are.
            if (w[0] == 0 && std::isfinite(temp) &&
                std::all_of(w.begin(), w.begin() + 15, [](double x) { return x == 0; }))
                continue;
#if defined(__SSE2__)
            // Each sum as below, two at a time: the same double product and
            // sum, rounded to single once.
            const __m128d tv = _mm_set1_pd(temp);
            for (std::size_t i = 0; i < 16; i += 4) {
                const __m128 s = _mm_load_ps(&sum[i]);
                const __m128 g = _mm_load_ps(&weight[i]);
                const __m128d wLow = _mm_load_pd(&w[i]);
                const __m128d wHigh = _mm_load_pd(&w[i + 2]);
                const __m128d sLow = _mm_add_pd(_mm_cvtps_pd(s), _mm_mul_pd(tv, wLow));
                const __m128d sHigh = _mm_add_pd(_mm_cvtps_pd(_mm_movehl_ps(s, s)), _mm_mul_pd(tv, wHigh));
                const __m128d gLow = _mm_add_pd(_mm_cvtps_pd(g), wLow);
                const __m128d gHigh = _mm_add_pd(_mm_cvtps_pd(_mm_movehl_ps(g, g)), wHigh);
                _mm_store_ps(&sum[i], _mm_movelh_ps(_mm_cvtpd_ps(sLow), _mm_cvtpd_ps(sHigh)));
                _mm_store_ps(&weight[i], _mm_movelh_ps(_mm_cvtpd_ps(gLow), _mm_cvtpd_ps(gHigh)));
            }
#else
            for (std::size_t i = 0; i <= 14; ++i) {
                sum[i] = static_cast<float>(sum[i] + temp * w[i]);
                weight[i] = static_cast<float>(weight[i] + w[i]);
            }
#endif
        }
        for (int i = 0; i <= 14; ++i) {
            r.Lv_MeanIndoorTemp(u, i, p) = sum[static_cast<std::size_t>(i)];
            r.Lv_MeanIndoorTempWeight(p, i) = weight[static_cast<std::size_t>(i)];
        }
    }
}

// The sums into means: with two user-day types after the weekend pass
// (by the days per week of each), otherwise after the single pass, which then
// stands for the whole week.
void MeanIndoorTempMeans(RunState& r) {
    auto T = [&r](int u, int i, int p) -> float& { return r.Lv_MeanIndoorTemp(u, i, p); };
    if (r.Pl_SplitAny != 0) {
        if (r.USERDAY_I != 2 && r.Pl_UserDayLast == 2) return;
        const bool weekend = r.Pl_UserDayLast == 2;
        for (int i = 0; i <= 14; ++i) {
            for (int p = 1; p <= 2; ++p)
                if (std::fabs(r.Lv_MeanIndoorTempWeight(p, i)) < 0.001f) r.Lv_MeanIndoorTempWeight(p, i) = 1.0f;
            const double D = r.Lv_MeanIndoorTempWeight(1, i), N = r.Lv_MeanIndoorTempWeight(2, i);
            // A hot-water split alone runs one pass: the weekend is the workday.
            if (!weekend) {
                T(2, i, 1) = T(1, i, 1);
                T(2, i, 2) = T(1, i, 2);
            }
            const double t11 = T(1, i, 1), t12 = T(1, i, 2), t21 = T(2, i, 1), t22 = T(2, i, 2);
            const double d1 = r.DaysPerWeek(1), d2 = r.DaysPerWeek(2), week = d1 + d2;
            T(0, i, 1) = static_cast<float>((d1 * t11 + d2 * t21) / (week * D));
            T(0, i, 2) = static_cast<float>((d1 * t12 + d2 * t22) / (week * N));
            T(1, i, 0) = static_cast<float>((t11 + t12) / (D + N));
            T(2, i, 0) = static_cast<float>((t21 + t22) / (D + N));
            T(0, i, 0) = static_cast<float>((d1 * (t11 + t12) + d2 * (t21 + t22)) / (week * (D + N)));
            T(1, i, 1) = static_cast<float>(t11 / D);
            T(2, i, 1) = static_cast<float>(t21 / D);
            T(1, i, 2) = static_cast<float>(t12 / N);
            T(2, i, 2) = static_cast<float>(t22 / N);
        }
        return;
    }
    for (int i = 0; i <= 14; ++i) {
        const double D = r.Lv_MeanIndoorTempWeight(1, i), N = r.Lv_MeanIndoorTempWeight(2, i);
        if (D == 0 || N == 0) continue;
        T(1, i, 0) = static_cast<float>((double(T(1, i, 1)) + T(1, i, 2)) / (D + N));
        T(1, i, 1) = static_cast<float>(T(1, i, 1) / D);
        T(1, i, 2) = static_cast<float>(T(1, i, 2) / N);
        for (int p = 0; p <= 2; ++p) T(0, i, p) = T(1, i, p);
    }
}

// The average-flow sums of the pass into means (l/s m²): q·h of the pass's
// user-day type over the hours in column 0, the 24-hour value weighting 14
// night hours and 10 day hours. The first pass stands for the whole week
// until a weekend pass follows; the weekend pass weighs the week by the
// days per week of each type.
// Also after a single, unsplit pass: the table then holds means, not sums.
void AverageFlowMeans(RunState& r) {
    const int u = r.USERDAY_I;
    auto& a = r.Bv_AverageFlow;
    for (int i = 0; i <= 5; ++i) {
        for (int p = 1; p <= 2; ++p) {
            const double w = a(i, p, 0);
            a(i, p, u) = w > 1e-10 ? static_cast<float>(a(i, p, u) / w) : 0.0f;
        }
        a(i, 0, u) = static_cast<float>((14.0 * a(i, 2, u) + 10.0 * a(i, 1, u)) / 24.0);
        if (u == 2 && r.Pl_UserDayFirst == 1) {
            const double w1 = r.DaysPerWeek(1) / 7.0, w2 = r.DaysPerWeek(2) / 7.0;
            for (int p = 0; p <= 2; ++p) a(i, p, 0) = static_cast<float>(w1 * a(i, p, 1) + w2 * a(i, p, 2));
        } else {
            for (int p = 0; p <= 2; ++p) a(i, p, 0) = a(i, p, 3 - u) = a(i, p, u);
        }
    }
}

// The heat leaving with the drained hot water: what of the hot water does
// not heat the building.
void HotWaterWasteOf(ResultatClass& set, float heatToBuildingPercent) {
    const double keep = 1.0 - heatToBuildingPercent / 100.0;
    for (int k = 0; k <= 2; ++k) set.HeatWaterWaist()->Ene(k, static_cast<float>(set.HotWater()->Ene(k) * keep));
}

// Key-figure rows: the peak power (column 2) and the energy (column 4) of
// the parts of the year set.
void KeyFigureRows(RunState& r, ResultatClass& y, int first, int last) {
    using Getter = const ResultatClass::ItemRef& (ResultatClass::*)();
    static const std::array<std::pair<int, Getter>, 19> rows{{
        {1, &ResultatClass::TotalHeat},           {2, &ResultatClass::CoolTotal},
        {3, &ResultatClass::ElTotal},             {4, &ResultatClass::AuxPart},
        {5, &ResultatClass::LightPart},           {6, &ResultatClass::ExtraEl},
        {7, &ResultatClass::PersonPart},          {8, &ResultatClass::SolarPart},
        {9, &ResultatClass::CoolDistrict},        {10, &ResultatClass::SolCellPart},
        {11, &ResultatClass::HeatRad},            {12, &ResultatClass::HeatBatt},
        {13, &ResultatClass::HotWater},           {16, &ResultatClass::PrimEnergy_Radiator},
        {17, &ResultatClass::PrimEnergy_Ventilation}, {18, &ResultatClass::PrimEnergy_Hotwater},
        {19, &ResultatClass::PrimEnergy_Total},   {20, &ResultatClass::PrimEnergy_SolarCollector},
        {21, &ResultatClass::BBR},
    }};
    for (const auto& [row, get] : rows) {
        if (row < first || row > last) continue;
        const ResultatClass::ItemRef& item = (y.*get)();
        r.RunKeyValues(2, row) = row == 21 ? 0.0f : item->MaxEff(0);
        r.RunKeyValues(4, row) = item->Ene(0);
    }
}

// The heat-supply units of the run's set start without the limit flags of
// an earlier run; the units' horizon choices say which horizons the run needs.
void UnitFlagsOfRun(RunFrame& f) {
    RunState& r = f.run;
    Primärenergi& set = f.supply.EnergySupply;
    const bool ownHorizon = f.input.envelope.CollectorHorizon.HorizonActive == 1;
    int16_t mode = 0;
    for (int i = 1; i <= set.UnitNr; ++i) {
        const auto unit = set.Unit(i);
        if (!unit) continue;
        unit->HeatCircHighLimit_Flag = unit->HeatCircLowLimit_Flag = unit->BrineLowLimit_Flag = false;
        unit->BrineHighLimit_Flag = unit->NoLoEff_Flag = unit->UMinDt_Flag = false;
        // Such a unit covers nothing in the run (it would buy its heat many
        // times over); the user learns why its heat goes to the next unit.
        if (unit->Use != 0 && unit->Heater_Nr != 14 && unit->BuysWithoutEfficiency())
            f.ctx.NoticeOncePerAction("UnitWithoutEfficiency", f.ctx.Text(9086) + " " + unit->Name, MessageIcon::Warning);
        if (ownHorizon) {
            if (unit->UseHorisont == 1 && mode >= 0 && mode <= 2) mode = 1;
            if (unit->UseHorisont == 2 && (mode == 0 || mode == 2)) mode = 2;
        } else if (unit->UseHorisont > 0) {
            mode = 2;
        }
    }
    r.Pl_UnitHorizonMode = mode;
}

// A horizon computed for another latitude is computed again, on the run's
// copy, for the climate's.
void HorizonOfRun(ShadingFactor& horizon, bool needed, float latitude, const std::string& caption, RunContext& ctx) {
    if (!needed || horizon.HorizonActive != 1 || std::fabs(horizon.Latitude - latitude) <= 0.001f) return;
    ShadingStatusWindow window(caption);
    horizon.Draw(window, 0, latitude, ctx.ui());
    horizon.Calculated = 1;
}

// The hot-water model's summer and winter limits, when not set, are the
// temperatures below which 80 % and 20 % of the air-temperature hours lie
// (on the run's copy of the loads).
void HotWaterSeasonLimits(LoadRunCopy& hw, const RunState& r) {
    if (hw.HotWaterSummerTemp == HotWater_Class::kNotSet)
        hw.HotWaterSummerTemp = static_cast<float>(Global::RoundBySize(r.Kv_AirTemp80(0)));
    if (hw.HotWaterWinterTemp == HotWater_Class::kNotSet)
        hw.HotWaterWinterTemp = static_cast<float>(Global::RoundBySize(r.Kv_AirTemp20(0)));
}
}  // namespace

std::string_view DriverStepName(DriverStep s) { return Info(s).name; }
std::string_view DriverStepLabel(DriverStep s) { return Info(s).label; }
bool DriverStepConnected(DriverStep s) { return Info(s).connected; }

bool PassIsRepeated(const VentilationState& vent, int u) {
    return vent.Bv_HxOptions(u, 3) == 1.0f || (vent.Bv_Systemval(u) == 3 && vent.InAirTempOption(1, u) != 0);
}

float LossShareOf(const VentilationState& vent, int u) {
    auto value = [&](int n) { return vent.LossTableFlat(u, n); };
    const int type = vent.Bv_Systemval(u);
    if (type >= 1 && type <= 3) {
        float share = value(26) == 1.0f ? (1.0f - value(8) / 100.0f) / 2.0f : 0.0f;
        if (value(27) == 1.0f) share += (1.0f - value(9) / 100.0f) / 2.0f;
        return share;
    }
    if (type == 4) return value(27) == 1.0f ? 1.0f - value(9) / 100.0f : 0.0f;
    return 0.0f;
}

bool AiringRuns(const VentilationState& vent, int u) {
    const int type = vent.Bv_Systemval(u);
    return type == 1 || type >= 4;
}

namespace {

GainInputs GainInputsOf(const RunFrame& f) {
    return {f.loads,
            f.input.climate.tables,
            f.input.building.Bv_Totalyta,
            f.input.climate.tables.SOLBELASTNING,
            f.args.options.StudyFactorMode,
            f.args.options.StudyFactor,
            f.input.record.Pv_FreeSolarTemp,
            f.input.record.Pv_FreePersonTemp};
}

}  // namespace

namespace {
// Clears user-day type u's part of a table whose first index is the type.
template <class Table>
void ClearUserDayType(Table& table, int u) {
    constexpr std::size_t part = Table::size / (Table::upper(0) - Table::lower(0) + 1);
    const auto from = table.begin() + static_cast<std::size_t>(u - Table::lower(0)) * part;
    std::fill(from, from + part, 0.0f);
}

// The per-class powers a pass leaves for the year set, of user-day type u.
void ClearPassPowers(ResultState& results, int u) {
    ClearUserDayType(results.HeatPowerByClass, u);
    ClearUserDayType(results.CoolPowerByClass, u);
    ClearUserDayType(results.UnitConsumerPower, u);
    ClearUserDayType(results.UnitConsumerUsed, u);
    results.PassPowersStored(u) = false;
    results.PassUnitsStored(u) = 0;
}

// An unknown part name is a programming fault: told once per run, the
// calculation goes on.
class LoopPartNotices final : public ResultNotices {
public:
    explicit LoopPartNotices(RunContext& ctx) : ctx_(ctx) {}
    void Notice(std::string_view text) override { ctx_.Notice("MonthPartName", text, true); }

private:
    RunContext& ctx_;
};
namespace steps {
// The steps that are more than a call, one function each, named as the
// step (DriverStep) they carry out.

void SplitFlags(RunFrame& f) {
    RunState& r = f.run;
    r.Pl_SplitAny = (f.loads.Pl_SplitHotWater == 1 || f.vent.HVACDAY == 1 || f.loads.Pl_SplitLoads == 1) ? -1 : 0;
    r.DaysPerWeek = f.input.record.UserDayDays;
}

void OperatingPeriodEnergy(RunFrame& f) {
    RunState& r = f.run;
    // A year of monthly periods: the machines and the lighting run
    // only their months' share.
    if (f.loads.Ll_MonthFlags(1) == 1) {
        ResultatClass& y = f.results.YearResultSet;
        for (int k = 0; k <= 2; ++k) {
            y.AuxPart()->Ene(k, y.AuxPart()->Ene(k) * r.Lv_MonthOperatingFactor(3, 0));
            y.LightPart()->Ene(k, y.LightPart()->Ene(k) * r.Lv_MonthOperatingFactor(1, 0));
        }
    }
}

void HotWaterWaste(RunFrame& f) {
    const int u = f.run.USERDAY_I;
    for (int m = 1; m <= 12; ++m)
        HotWaterWasteOf(f.results.MonthResultSets(u, m), f.loads.HotWaterModel.HeatToBuildingShare);
}

void HotWaterWasteYear(RunFrame& f) {
    HotWaterWasteOf(f.results.YearResultSet, f.loads.HotWaterModel.HeatToBuildingShare);
}

void KeyFigures(RunFrame& f) {
    RunState& r = f.run;
    if (r.Pl_KeepPreviousKeyValues != 0) {
        r.RunKeyValues(1, 0) = r.RunKeyValues(0, 0);
        r.RunKeyValues(1, 1) = r.RunKeyValues(0, 1);
        for (int row = 1; row <= 13; ++row) {
            r.RunKeyValues(3, row) = r.RunKeyValues(2, row);
            r.RunKeyValues(5, row) = r.RunKeyValues(4, row);
        }
    }
    r.RunKeyValues(0, 0) = 1.0f;
    r.RunKeyValues(0, 1) = f.vent.Bv_CoolFactor(1);
    KeyFigureRows(r, f.results.YearResultSet, 1, 13);
}

void PreviousKeyFigures(RunFrame& f) {
    RunState& r = f.run;
    // No earlier run is recorded (a run starts from nothing): the
    // previous columns show this run.
    if (r.RunKeyValues(1, 0) == 0.0f) {
        r.RunKeyValues(1, 0) = r.RunKeyValues(0, 0);
        r.RunKeyValues(1, 1) = r.RunKeyValues(0, 1);
        for (int row = 1; row <= 9; ++row) {
            r.RunKeyValues(3, row) = r.RunKeyValues(2, row);
            r.RunKeyValues(5, row) = r.RunKeyValues(4, row);
        }
    }
}

void HotWaterMonthSums(RunFrame& f) {
    for (int m = 0; m <= 12; ++m)
        for (int t = 1; t <= 2; ++t) {
            const ResultatClass::ItemRef& hw = f.results.MonthResultSets(t, m).HotWater();
            hw->Ene(0, static_cast<float>(double(hw->Ene(1)) + hw->Ene(2)));
        }
    // The months are complete now (the weekend's added in, the hot
    // water summed): their totals hold every part.
    MonthTableTotals(f.results);
}

void CheckSchedules(RunFrame& f) {
    // A group with no key in use holds nothing a run can read.
    if (f.schedules && !f.schedules->AnyKeyInUse()) f.schedules = nullptr;
}

void HorizonShading(RunFrame& f) {
    RunState& r = f.run;
    const float latitude = f.input.climate.tables.MyClimate.Latitude;
    r.BuildingHorizonRun = f.input.envelope.BuildingHorizon;
    r.CollectorHorizonRun = f.input.envelope.CollectorHorizon;
    HorizonOfRun(r.BuildingHorizonRun, true, latitude, f.ctx.TextOr(15705, "Beräkning av horisontskuggning"), f.ctx);
    HorizonOfRun(r.CollectorHorizonRun, r.Pl_UnitHorizonMode == 2, latitude,
                 f.ctx.TextOr(15706, "Beräkning av horisontskuggning för solfångare"), f.ctx);
}

void HygieneFlowCopy(RunFrame& f) {
    RunState& r = f.run;
    r.Bv_HygienFlowRun = f.vent.Bv_HygienFlow;
}

void StorageValue(RunFrame& f) {
    RunState& r = f.run;
    r.Lv_MaxStoreEffektRun = MaxOf(f.input.building.Lv_MaxStoreEffekt, 1.0f);
}

void HeatStorageShare(RunFrame& f) {
    RunState& r = f.run;
    r.StorageKeepShare =
        kd7::HeatStorageShare(r.Lv_MaxStoreEffektRun, f.input.building.Bl_StorageInputMode, 0.72f, 0.70f, 0.67f);
    r.StorageShiftShare = 1.0f - r.StorageKeepShare;
}

void DayTypeCopies(RunFrame& f) {
    RunState& r = f.run;
    // Into the run copies: the loads of type 1 where no schedule drives them, the
    // climate-control settings of type 1 when only loads or hot water are split.
    if (f.vent.HVACDAY == 1 && f.loads.Pl_SplitLoads == 0) CopyLoadsToDayType2(f.loads.Ll_Max_rumstyper, f.loadCopy, f.schedules);
    if (r.Pl_SplitAny != 0 && f.vent.HVACDAY == 0) {
        SetHvacDayTypeFrom(f.vent, 2, 1);
        CopyHvacDayType(f.vent, 1, 2);
    }
    // The night-cooling decision and active cooling switch and shift
    // these two; they start each run from the input.
    for (int t = 1; t <= 2; ++t) {
        r.Bl_ForcedNightCoolRun(t) = f.vent.Bl_ForcedNightCool(t);
        r.Bv_ForcedNightCool_ONRun(t) = f.vent.Bv_ForcedNightCool_ON(t);
    }
}

void PassBounds(RunFrame& f) {
    RunState& r = f.run;
    r.Pl_UserDayFirst = 1;
    r.Pl_UserDayLast = (f.loads.Pl_SplitLoads == 0 && f.vent.HVACDAY == 0) ? 1 : 2;
}

void ResetResults(RunFrame& f) {
    RunState& r = f.run;
    // Tables a pass leaves for the year set: a run that does not
    // reach a type must not see an earlier run's values. A pass
    // writes its type's part of them whole (StorePassResults), so
    // only the types this run does not pass through are cleared, and
    // only where an earlier run stored a pass.
    for (int type = 1; type <= 2; ++type)
        if ((f.args.shutdown || type < r.Pl_UserDayFirst || type > r.Pl_UserDayLast) &&
            f.results.PassPowersStored(type))
            ClearPassPowers(f.results, type);
    f.results.DetailInputsKept = false;
    f.results.WeekTransmissionSums.fill(0.0);
    f.results.WeekVentSums.fill(0.0);
    f.results.WeekInfiltrationSums.fill(0.0);
    // A pass writes the users' electricity per class only over its
    // climate's classes and its own user-day type: a colder site's
    // classes or a type this run does not pass must not keep an
    // earlier run's values.
    f.results.UserElectricityByClass.fill(0.0f);
    // The combined result of the user-day types starts empty in every
    // run, and so does the year set it is made of: items a pass does
    // not write would otherwise carry an earlier run's values into it.
    // A run the program's end stops keeps them for ClearYearParts.
    f.results.MultiResult.NewCalculation();
    if (!f.args.shutdown) f.results.YearResultSet.reset();
    // The result sets' operations never clear the per-class energies.
    ClearClassEnergies(f.results.YearResultSet);
}

void ResetAverageFlow(RunFrame& f) {
    RunState& r = f.run;
    r.Bv_AverageFlow.fill(0.0f);
}

void SetFact(RunFrame& f) {
    const int u = f.run.USERDAY_I;
    f.results.MultiResult.SetFact(u, f.run.DaysPerWeek);
}

void PassStart(RunFrame& f) {
    RunState& r = f.run;
    r.Pl_PassRepeated = 0;
    r.Lv_CoolNeedHour = 0.0f;
    r.Lv_CoolNeedMax = 0.0f;
}

void PassReset(RunFrame& f) {
    RunState& r = f.run;
    const int u = f.run.USERDAY_I;
    for (int kind = 0; kind <= 5; ++kind)
        for (int dp = 0; dp <= 2; ++dp) r.Bv_AverageFlow(kind, dp, u) = r.Bv_AverageFlow(kind, dp, 0) = 0.0f;
}

void LossShare(RunFrame& f) {
    RunState& r = f.run;
    const int u = f.run.USERDAY_I;
    r.Bv_LossShare = LossShareOf(f.vent, u);
}

void ClearClassPairs(RunFrame& f) {
    RunState& r = f.run;
    // Each pass starts its classes' day courses and balance copies from
    // nothing: what the pass before left must not stand for a class this
    // pass's daily model does not reach.
    r.ClearDayCourseRecords();
    r.DayCourseSlotCode.fill(0);
    r.Lv_BalansTempByClass.fill(0.0f);
}

void LossCoefTemps(RunFrame& f) {
    RunState& r = f.run;
    const int u = f.run.USERDAY_I;
    r.Lv_LossCoefTemp(0) = r.Lv_MinTempByClass(u, 0, 1);
    r.Lv_LossCoefTemp(1) = r.Lv_MinTempByClass(u, 0, 2);
}

void AdjoiningPartUA(RunFrame& f) {
    RunState& r = f.run;
    // The conductance between the building and the adjoining part, W/K (m²
    // times W/(m²·K)), as the other entries of the UA table.
    const ExternalBuildingPart& part = f.vent.ExternalPart;
    const float ua = part.Uval(6) * part.Area(6);
    // A hand-edited file can hold any number here; a conductance that is no
    // number of 0 or more (or a far-side temperature that is no number)
    // would carry into every balance, so the run stops and says why.
    if (!std::isfinite(ua) || ua < 0 || !std::isfinite(part.Temp(0)) || !std::isfinite(part.Temp(1)))
        throw KD7Error(f.ctx.TextOr(20950, "The adjoining building part cannot be calculated on: its surface towards "
                                           "the building or its temperature is not a valid number.") +
                       " U × A = " + GeneralText(ua) + " W/K, " + GeneralText(part.Temp(0)) + " / " +
                       GeneralText(part.Temp(1)) + " °C");
    r.Bv_UA(7) = ua;
    // The minimum flow is taken as an absolute flow in every pass.
    r.Bv_FlowSortRun = f.vent.Bv_FlowSort;
    r.Bv_FlowSortRun(5) = 1;
}

void IndoorTempLoop(RunFrame& f) {
    RunState& r = f.run;
    // The classes of the pass: before the mean U-value, which reads their lowest temperature.
    ClimateClassSetup(f.input.climate, f.input.building, f.input.envelope, f.vent, f.args.averageYearTemp, r,
                      f.ctx);
    HotWaterSeasonLimits(f.loadCopy, r);
}

void DesignFlow(RunFrame& f) {
    RunState& r = f.run;
    const int u = f.run.USERDAY_I;
    // Ten times the full flow at the warmest smoothed class, until the
    // day and night flows of the block around the year loop replace it.
    r.Bv_DesignFlowRun(u) = static_cast<float>(
        10.0 * FanFlowSetUpOfPass(f, r.Kv_AirTempMax(0), ClimateClassOfTemp(r.Kv_SmoothTempMax(0)), 1));
}

void ScheduleLoads(RunFrame& f) {
    RunState& r = f.run;
    // Scheduled levels are replaced in the run copy of the loads only.
    kd7::ScheduleLoads(f.loads, f.loadCopy, f.input.building.Bv_Totalyta, f.schedules, f.results.YearResultSet, r,
                  f.ctx);
}

void DayNightDesignFlows(RunFrame& f) {
    RunState& r = f.run;
    const int u = f.run.USERDAY_I;
    const auto day = static_cast<float>(FanFlowSetUpOfPass(f, r.Kv_AirTempMax(1), r.Kl_FtempMax(1), 1));
    const auto night = static_cast<float>(FanFlowSetUpOfPass(f, r.Kv_AirTempMax(2), r.Kl_FtempMax(2), 2));
    r.Bv_DesignFlowRun(u) = day > night ? day : night;
}


void ActiveCooling(RunFrame& f) {
    RunState& r = f.run;
    const int u = f.run.USERDAY_I;
    // The daily model balances the room as the fan set-up does: no
    // hot-water share, the adjoining part at its own temperature, the run's
    // fan schedule.
    RoomBalanceExtras extras;
    SetAdjoiningPartTemps(extras, f.vent);
    RunFanSchedule& fan = f.FanSchedule(u);
    extras.fanSchedule = fan.found ? &fan.schedule : nullptr;
    ActivCool({f.input.building, f.vent, f.loads, f.args.options, extras}, r, f.ctx);
}

// A solar collector or a solar-cell unit in use.
bool HasSolarUnit(const Primärenergi& set) {
    for (int i = 1; i <= set.UnitNr; ++i)
        if (const auto unit = set.Unit(i); unit && unit->Use != 0 && (unit->Heater_Nr == 14 || unit->Heater_TypeNr == 3))
            return true;
    return false;
}

// The pass's radiation as the solar units see it, with what it reads.
struct SolarSky {
    SolarTables tables;
    OmgivningClass omgivning;
    SolarRunInput in;
    SolarRadiation solar;
    SolarUnitSky sky;
    SolarSky(RunFrame& f, const RunState& r)
        : tables(r.SolarRun), omgivning(f.input.envelope.Omgivning), in(SolarInputOfPass(f)),
          solar(tables, f.input.climate, f.input.building, omgivning, in, r.BuildingHorizonRun, f.ctx.ui(),
                [&ctx = f.ctx](int n) { return ctx.Text(n); }),
          sky(SolarUnitSkyOfRun(solar, r, in)) {}
};

void YearLoop(RunFrame& f) {
    RunState& r = f.run;
    const int u = f.run.USERDAY_I;
    RunFanSchedule& fan = f.FanSchedule(u);
    YearLoopFrame loop{f.input.building, f.vent, f.loads, f.input.climate, r, f.results,
                       f.supply.EnergySupply, f.ctx, f.args.options};
    loop.fanSchedule = fan.found ? &fan.schedule : nullptr;
    loop.fanScheduleListed = fan.listed;
    loop.supplyState = &f.supply;
    const GainInputs gains = GainInputsOf(f);
    loop.gains = &gains;
    // The seasonal electricity tariff prices the cooling machines' electricity.
    loop.elTariff = &f.input.economy.Pv_ElTariff;
    loop.hourCells = f.args.hourCells;
    loop.showPrimHeatTemp = f.args.showPrimHeatTemp;
    loop.resultsCollected = f.args.resultsCollected;
    // The loop's parts go to the month sets of the pass's user-day type.
    LoopPartNotices notices(f.ctx);
    MonthPartAccumulator months(f.results, r, f.loads, f.input.climate.tables, notices);
    // Called directly: the class loop makes some hundred additions per class.
    loop.months = &months;
    loop.monthPartCost = [&months](std::string_view name, float price, int t, int dp, int i, int j) {
        months.CalcPartCost(name, price, t, dp, i, j);
    };
    // The solar units' production over the pass's radiation: on copies of
    // the solar tables (reading a curve notes its last value in them).
    std::optional<SolarSky> sky;
    if (HasSolarUnit(f.supply.EnergySupply)) {
        sky.emplace(f, r);
        loop.solarProduction = [&sky](const PrimärEnergiUnits& unit, int t) { return SolarProdFast(unit, sky->sky, t); };
    }
    Df_MainFlowCalc(loop);
}

void StorePassResults(RunFrame& f) {
    RunState& r = f.run;
    const int u = f.run.USERDAY_I;
    // The pass's heating and cooling power per class, for the design
    // powers of the year set: heating kinds 0 heat recovery, 1 coil,
    // 2 secondary, 3 building; cooling kinds 0 coil, 1 water-borne.
    // Every table here holds the classes innermost, side by side: a
    // row of classes is copied (or cleared) as one piece.
    constexpr std::size_t kClassRow = 201;
    auto copyRow = [](float& to, const float& from) { std::copy_n(&from, kClassRow, &to); };
    for (int d = 1; d <= 2; ++d) {
        for (int k = 0; k <= 3; ++k)
            copyRow(f.results.HeatPowerByClass(u, k, d, -100), r.Bv_HeatParts(k, d, -100));
        copyRow(f.results.CoolPowerByClass(u, 0, d, -100), r.Bv_CoolParts(2, d, -100));
        copyRow(f.results.CoolPowerByClass(u, 1, d, -100), r.Bv_CoolParts(3, d, -100));
    }
    // What each unit delivered to each use in the pass. Only the
    // set's units can hold other than zero (the run's copy starts
    // with every other unit zero and the distribution writes only
    // the set's), so the units after them are cleared only as far
    // as an earlier pass stored, not copied: 25 units' tables are
    // 0.5 MB a pass.
    const int units = std::clamp<int>(std::max<int>(r.SupplyRunUnits, f.supply.EnergySupply.UnitNr), 0, 25);
    for (int unit = 1; unit <= units; ++unit)
        for (int use = 1; use <= 3; ++use)
            for (int d = 1; d <= 2; ++d) {
                copyRow(f.results.UnitConsumerPower(u, unit, use, d, -100),
                        f.supply.KVI_HEATGEN(unit, SupplyState::HeatGenColumn(d, 0, use), -100));
                copyRow(f.results.UnitConsumerUsed(u, unit, use, d, -100),
                        f.supply.KVI_HEATGEN(unit, SupplyState::HeatGenColumn(d, 1, use), -100));
            }
    const int stored = f.results.PassPowersStored(u) ? std::clamp<int>(f.results.PassUnitsStored(u), 0, 25) : 0;
    for (int unit = units + 1; unit <= stored; ++unit)
        for (int use = 1; use <= 3; ++use)
            for (int d = 1; d <= 2; ++d) {
                std::fill_n(&f.results.UnitConsumerPower(u, unit, use, d, -100), kClassRow, 0.0f);
                std::fill_n(&f.results.UnitConsumerUsed(u, unit, use, d, -100), kClassRow, 0.0f);
            }
    f.results.PassUnitsStored(u) = static_cast<int16_t>(units);
    f.results.PassPowersStored(u) = true;
}

void MonthsOfPass(RunFrame& f) {
    RunState& r = f.run;
    kd7::MonthsOfPass(f.input.building, f.loads, f.vent, f.supply, r, f.results, f.ctx);
}

void CombinePasses(RunFrame& f) {
    RunState& r = f.run;
    ResultatClass& year = f.results.YearResultSet;
    // The week's result replaces the last pass's. The items keep their
    // own names: the combined set's carry a mark per addition, which
    // would grow with every calculation.
    if (TypesCombined(r)) year.SetAllValues(f.results.MultiResult.Res());
    year.SumEne();
    // The heat the balance leaves out by the free-heat limits, weighted as
    // the sets are: by the week's days of each user-day type, or the one
    // type that ran.
    auto weekly = [&r](float one, float two) {
        return TypesCombined(r) ? CSng(double(one) * CSng(double(r.DaysPerWeek(1)) / 7.0) +
                                       double(two) * CSng(double(r.DaysPerWeek(2)) / 7.0))
                                : (r.USERDAY_I == 2 ? two : one);
    };
    const auto& notBooked = f.results.FreeHeatNotBookedPass;
    f.results.FreeHeatNotBooked = weekly(notBooked(1), notBooked(2));
    for (int p = 1; p <= 2; ++p) {
        const auto& part = f.results.FreeHeatNotBookedPassPart;
        f.results.FreeHeatNotBookedPart(p) = weekly(part(1, p), part(2, p));
    }
    // The week's months, as the month sets are combined.
    for (int m = 1; m <= 12; ++m) {
        const auto& month = f.results.FreeHeatNotBookedMonthPass;
        f.results.FreeHeatNotBookedMonth(m) = weekly(month(1, m), month(2, m));
    }
    // And by class.
    const auto& byClass = f.results.FreeHeatNotBookedClassPass;
    for (int k = 1; k <= 2; ++k)
        for (int p = 1; p <= 2; ++p)
            for (int t = -100; t <= 100; ++t)
                f.results.FreeHeatNotBookedClassKind(k, p, t) = weekly(byClass(1, k, p, t), byClass(2, k, p, t));
    YearTotals(1, f.loads, TypesCombined(r), f.results);
}

void EnergyBalances(RunFrame& f) {
    RunState& r = f.run;
    const CollectionInputs in{f.input.building, f.loads, f.vent, f.supply, r};
    CollectResultsDetail(in, f.results, f.ctx, true);
    TransmissionTotals(f.results.YearResultSet);
    // The balances of the year, the months and the outdoor classes.
    kd7::EnergyBalances(r, f.results);
}

void InternalGains(RunFrame& f) {
    RunState& r = f.run;
    kd7::InternalGains(GainInputsOf(f),
                  f.results.ShowStoredHeat == 1 ? GainPresentation::StoredHeat : GainPresentation::Plain, f.ctx,
                  r, f.results);
}

void WeekWeighting(RunFrame& f) {
    RunState& r = f.run;
    const int u = f.run.USERDAY_I;
    MeanIndoorTempMeans(r);
    AverageFlowMeans(r);
    // The regulation check's mean flows: outdoor air below 10 °C,
    // heating needed, and the room held at its minimum (the week's
    // once a weekend pass has followed a workday pass).
    r.Bv_RegFlows(0) = r.Bv_AverageFlow(1, 0, 0);
    r.Bv_RegFlows(3) = r.Bv_AverageFlow(2, 0, 0);
    r.Bv_RegFlows(6) = r.Bv_AverageFlow(3, 0, 0);
    // Only the loss items: the driver's combined set weights the others.
    if (r.Pl_SplitAny != 0) {
        if (u == 1)
            VentParts(f.results, u);
        else
            VentPartsWeek(f.results, u);
    }
    // The pass's year set into the week's result, by the project's days
    // per week: the months, the loss items and the energies handed to the
    // energy-supply set are weighted by the same days, so the year agrees
    // with its months.
    if (TypesCombined(r)) f.results.MultiResult.AddResult(f.results.YearResultSet, u, r.DaysPerWeek);
}

void PrimaryEnergy(RunFrame& f) {
    RunState& r = f.run;
    // The units' energies summed by kind of unit, which the primary-energy
    // items of the year below read.
    f.supply.EnergySupply.set_Combined();
    // The regulation check of the run, on a copy of the project's check.
    CalcRegulationCheck(f.input.RegulationCheck, r.RegulationCheckRun,
                        {f.results.YearResultSet, f.supply.EnergySupply, r, f.input.building,
                         f.input.envelope.MyUm, f.input.climate, f.ctx.ui(), &f.input.PeFactors});
    {
        // The summary writes the site's zone code into the older
        // tables: into copies, never into the project's input.
        auto pv = f.input.regulation.Pv_RegulationLegacy;
        auto pl = f.input.regulation.Pl_RegulationChoice;
        r.Bbr24Check = BBR24{};
        CalcBBR24(r.Bbr24Check, {f.results.YearResultSet, f.supply.EnergySupply, f.input.building.Bv_Totalyta,
                                 r.RegulationCheckRun.RunFacts.SiteZone, {pv, pl}, f.ctx.ui(), f.ctx.texts(), &f.ctx});
    }
    // The supply set's energy per m² into the year's primary-energy
    // items, with the summary's figures. Nothing is per m² of a
    // building without floor area: the items then stay as reset.
    if (f.input.building.Bv_Totalyta > 0) {
        const RegulationFigures figures{r.Bbr24Check.SpecifikEnergi.value_or(0.0f), r.Bbr24Check.Version,
                                        r.Bbr24Check.SpecifikEnergi_Krav.value_or(0.0f)};
        SetPrimaryEnergyResults(f.supply.EnergySupply, f.input.building.Bv_Totalyta, &figures,
                                f.results.YearResultSet);
    }
    // The FEBY12 criteria on a copy: their automatic values follow this run.
    r.Feby12Run = f.input.Feby12;
    r.Feby12Building =
        GatherFeby12Facts({f.results.YearResultSet, f.supply.EnergySupply, r, f.input.building,
                           r.RegulationCheckRun.UM_Ärvärde, f.input.climate.tables.Kl_SiteNr, TypesCombined(r)});
    r.Feby12 = CalcFeby12(r.Feby12Run, r.Feby12Building);
}

void SolarCells(RunFrame& f) {
    RunState& r = f.run;
    RunContext& ctx = f.ctx;
    const SolarCellsStepInput in{f.supply, f.input.climate, f.loads, f.input.building.Bv_Totalyta,
                                 &f.results.YearResultSet,
                                 [&ctx](std::string_view text) { ctx.Notice("SolarCells", text, true); },
                                 &f.loadCopy, ctx.texts(), &f.input.RegulationCheck};
    RunSolarCells(in, r);
}
}  // namespace steps
}  // namespace

void DriverSteps::Run(DriverStep step, RunFrame& f) {
    RunState& r = f.run;
    const int u = r.USERDAY_I;
    switch (step) {
        case DriverStep::SetPointTables: SetPointTables(f.vent, r); break;
        case DriverStep::MonthOperatingFactors: MonthOperatingFactors(f.loads, r); break;
        case DriverStep::SplitFlags: steps::SplitFlags(f); break;
        case DriverStep::MeanIndoorTemp: MeanIndoorTempOfPass(r); break;
        case DriverStep::OperatingPeriodEnergy: steps::OperatingPeriodEnergy(f); break;
        case DriverStep::HotWaterWaste: steps::HotWaterWaste(f); break;
        case DriverStep::HotWaterWasteYear: steps::HotWaterWasteYear(f); break;
        case DriverStep::KeyFigures: steps::KeyFigures(f); break;
        case DriverStep::KeyFiguresPrimary: KeyFigureRows(r, f.results.YearResultSet, 16, 21); break;
        case DriverStep::PreviousKeyFigures: steps::PreviousKeyFigures(f); break;
        case DriverStep::HotWaterMonthSums: steps::HotWaterMonthSums(f); break;
        case DriverStep::CheckSchedules: steps::CheckSchedules(f); break;
        case DriverStep::UnitFlags: UnitFlagsOfRun(f); break;
        case DriverStep::HorizonShading: steps::HorizonShading(f); break;
        case DriverStep::SolarLoadSetUp: SolarLoadSetUpOfRun(f); break;
        case DriverStep::SolarGains: SolarGainsOfPass(f); break;
        case DriverStep::HygieneFlowCopy: steps::HygieneFlowCopy(f); break;
        case DriverStep::FanScheduleCopy: CopyFanSchedules(f); break;
        case DriverStep::StorageValue: steps::StorageValue(f); break;
        case DriverStep::HeatStorageShare: steps::HeatStorageShare(f); break;
        case DriverStep::DayTypeCopies: steps::DayTypeCopies(f); break;
        case DriverStep::PassBounds: steps::PassBounds(f); break;
        case DriverStep::ResetResults: steps::ResetResults(f); break;
        case DriverStep::ResetAverageFlow: steps::ResetAverageFlow(f); break;
        case DriverStep::SetFact: steps::SetFact(f); break;
        case DriverStep::PassStart: steps::PassStart(f); break;
        case DriverStep::PassReset: steps::PassReset(f); break;
        case DriverStep::LossShare: steps::LossShare(f); break;
        case DriverStep::ClearClassPairs: steps::ClearClassPairs(f); break;
        case DriverStep::ResetClassTables: ResetClassTables(r); break;
        case DriverStep::LossCoefTemps: steps::LossCoefTemps(f); break;
        case DriverStep::AdjoiningPartUA: steps::AdjoiningPartUA(f); break;
        case DriverStep::EnvelopeAreas: EnvelopeAreas(f.input.building, r); break;
        case DriverStep::TransmissionUA: TransmissionUA(f.input.building, f.input.envelope, f.args.options, r); break;
        case DriverStep::IndoorTempLoop: steps::IndoorTempLoop(f); break;
        case DriverStep::MeanUValue: MeanUValue(f.input.building, f.vent, r); break;
        case DriverStep::PeriodClassFactors: PeriodClassFactors(f.loads, r); break;
        case DriverStep::ColdClasses: ColdClasses(f); break;
        case DriverStep::FoundationAndIntakeTemps: FoundationAndIntakeTemps(f.input.building, f.vent, r); break;
        case DriverStep::HeatRecoveryByClass: HeatRecoveryByClass(f.vent, r); break;
        case DriverStep::DesignFlow: steps::DesignFlow(f); break;
        case DriverStep::FlowLimits: FlowLimits(f); break;
        case DriverStep::ScheduleLoads: steps::ScheduleLoads(f); break;
        case DriverStep::DesignPower: DesignPower(f.loads, f.results.YearResultSet, r, f.ctx); break;
        case DriverStep::FanFlows: FanFlowSetUpOfPass(f, r.Kv_AirTempMax(0), r.Kl_FtempMax(0), 1); break;
        case DriverStep::DayNightDesignFlows: steps::DayNightDesignFlows(f); break;
        case DriverStep::SetDesignAirFlow: SetDesignAirFlow(r.Bv_DesignFlowRun(u), f.vent, r, f.ctx); break;
        case DriverStep::HotWaterSetUp:
            HotWaterSetUp(f.loads, f.input.climate.tables.Kl_TempDistribution1, f.input.record.Pl_MonthByMonth == 1, r);
            break;
        case DriverStep::LimitDayNightSetPoints: LimitDayNightSetPoints(f.vent, r.Lv_MaxStoreEffektRun, r); break;
        case DriverStep::PreTemp: PreTemp(f.input.building, f.vent, r, f.ctx); break;
        case DriverStep::ActiveCooling: steps::ActiveCooling(f); break;
        case DriverStep::WindowAiring: AiringAndIndoorTempFrequency(f.vent, r); break;
        case DriverStep::YearLoop: steps::YearLoop(f); break;
        case DriverStep::StorePassResults: steps::StorePassResults(f); break;
        case DriverStep::MonthsOfPass: steps::MonthsOfPass(f); break;
        case DriverStep::CombinePasses: steps::CombinePasses(f); break;
        case DriverStep::EnergyBalances: steps::EnergyBalances(f); break;
        case DriverStep::ExchangeParts: ExchangeParts(r, f.results.YearResultSet); break;
        case DriverStep::HeatCoolParts: HeatCoolParts(r, f.results.YearResultSet); break;
        case DriverStep::InternalGains: steps::InternalGains(f); break;
        case DriverStep::UserPartsFromLoads: UserPartsFromLoads(GainInputsOf(f), r, f.results); break;
        case DriverStep::MonthResults: MonthResults(f.results, u); break;
        case DriverStep::WeekWeighting: steps::WeekWeighting(f); break;
        case DriverStep::VentPartsCost: VentPartsCost(f.results, u); break;
        case DriverStep::PrimaryEnergy: steps::PrimaryEnergy(f); break;
        case DriverStep::PowerTariffs: PricePowerTariffs(f.supply, r, u, r.Pl_UserDayLast == 2); break;
        case DriverStep::SolarCells: steps::SolarCells(f); break;
        default: break;  // the steps left idle (see the step table)
    }
}

std::string ClimateRefusal(const ClimateTables& climate) { return climate.LoadFailure; }

namespace {

// A step of the run, after a look whether the user asked to stop; the last step begun names a failure.
struct StepCall {
    RunContext& ctx;
    DriverSteps& s;
    RunFrame& f;
    DriverStep current = DriverStep::Count;
    void operator()(DriverStep step) {
        if (ctx.StopRequested()) throw Cancelled();
        current = step;
        s.Run(step, f);
    }
};

// The block around the year loop; a second time when fan heat
// reaches the room, with the set points limited by the first.
void RunYearLoopBlock(StepCall& call, RunFrame& f, RunState& r) {
    for (f.iteration = 1;;) {
        if (f.iteration == 0) call(DriverStep::LimitDayNightSetPoints);
        call(DriverStep::FanFlows);
        call(DriverStep::PreTemp);
        if (!f.vent.Bl_KeepDesignFlow) call(DriverStep::DayNightDesignFlows);
        for (DriverStep step : {DriverStep::SetDesignAirFlow, DriverStep::ActiveCooling,
                                DriverStep::UserPartsFromLoads, DriverStep::YearLoop})
            call(step);
        if (std::abs(r.Bv_LossShare) > 0.01f && f.iteration == 1) {
            f.iteration = 0;
            continue;
        }
        break;
    }
}

// One day type's pass, repeated once at most; true when the run shuts down instead.
bool RunDayTypePass(StepCall& call, RunFrame& f, RunState& r, const DriverArguments& args, int u) {
    for (;;) {  // a repeated pass starts again here, once at most
        call(DriverStep::PassReset);
        call(DriverStep::SetFact);
        if (args.shutdown) {
            ClearYearParts(f.results.YearResultSet);
            return true;
        }
        for (DriverStep step :
             {DriverStep::LossShare, DriverStep::DiagramCopies, DriverStep::ClearClassPairs,
              DriverStep::ResetClassTables, DriverStep::LossCoefTemps, DriverStep::AdjoiningPartUA,
              DriverStep::EnvelopeAreas, DriverStep::TransmissionUA, DriverStep::IndoorTempLoop,
              DriverStep::MeanUValue, DriverStep::PeriodClassFactors, DriverStep::ColdClasses,
              DriverStep::FoundationAndIntakeTemps, DriverStep::HeatRecoveryByClass})
            call(step);
        call(DriverStep::HotWaterPreSet);  // the detailed model's set-up (from the 2011 rules on)
        call(DriverStep::DesignFlow);
        call(DriverStep::FlowLimits);
        if (args.solarSetUp) call(DriverStep::SolarGains);
        for (DriverStep step : {DriverStep::ScheduleLoads, DriverStep::ExchangeParts, DriverStep::HotWaterSetUp,
                                DriverStep::HeatCoolParts, DriverStep::DesignPower, DriverStep::InternalGains})
            call(step);
        RunYearLoopBlock(call, f, r);
        if (AiringRuns(f.vent, u)) call(DriverStep::WindowAiring);
        call(DriverStep::MonthResults);
        if (r.Pl_PassRepeated == 0 && PassIsRepeated(f.vent, u)) {
            r.Pl_PassRepeated = -1;
            continue;
        }
        break;
    }
    return false;
}

// The end of a day type's pass: its results stored.
void EndDayTypePass(StepCall& call, RunState& r) {
    call(DriverStep::MeanIndoorTemp);
    call(DriverStep::WeekWeighting);
    if (r.Pl_UserDayLast == 2) call(DriverStep::VentPartsCost);
    for (DriverStep step : {DriverStep::StorePassResults, DriverStep::MonthsOfPass,
                            DriverStep::OperatingPeriodEnergy, DriverStep::HotWaterWaste,
                            DriverStep::PowerTariffs})
        call(step);
}

// The passes combined and the year's figures, unless the run shut down; the solar cells in any case.
void RunYearEnd(StepCall& call, RunState& r, const DriverArguments& args, bool shutdown) {
    if (!shutdown) {
        call(DriverStep::CombinePasses);
        if (args.resultBranch != 1 && args.autoCalcMode) {
            r.Ps_AutoCalcStatus = "Passed";
        } else {
            for (DriverStep step : {DriverStep::EnergyBalances, DriverStep::KeyFigures, DriverStep::HotWaterWasteYear,
                                    DriverStep::PrimaryEnergy, DriverStep::KeyFiguresPrimary,
                                    DriverStep::PreviousKeyFigures, DriverStep::HotWaterMonthSums})
                call(step);
        }
    }
    call(DriverStep::SolarCells);
}

RunOutcome FailedRun(KD7module& project, RunContext& ctx, RunFrame& f, RunState& r, const StepCall& call,
                     const std::exception& e) {
    // A failed run leaves none of an earlier run's per-class powers
    // behind in the types it did not get to store.
    for (int type = 1; type <= 2; ++type) ClearPassPowers(f.results, type);
    const std::string label(call.current == DriverStep::Count ? std::string_view{} : DriverStepLabel(call.current));
    const std::string reason = ctx.ReasonOf(e);
    const std::string text = ctx.Text(2715) + " : " + reason + "\n  " + ctx.TextOr(15302, "Step") + " = " + label;
    ctx.FailureNotice("Module:GLOBAL-D____M_A_I_N", text, ctx.TextOr(15300, "Calculation"), e);
    ctx.EndRun();
    r.USERDAY_I = 1;
    project.results.NotCurrentReason = text;
    return {false, call.current == DriverStep::Count ? std::string{} : std::string(DriverStepName(call.current)), reason};
}

}  // namespace

std::optional<float> FanSetUpFlowOfLastRun(const KD7module& project, int u, float supplyTemp,
                                           const ShemaGrupp* schedules, RunContext& ctx) {
    if (!project.results.ResultsCurrent || u < 1 || u > 2) return std::nullopt;
    // The set-up writes the run's tables: it works on copies, so the last
    // run's figures stay as they were.
    RunState run = project.run;
    ResultState results = project.results;
    DriverArguments args;
    args.schedules = schedules;
    RunFrame f(project, run, results, ctx, args);
    run.USERDAY_I = static_cast<int16_t>(u);
    CopyFanSchedules(f);
    RunFanSchedule& fan = f.FanSchedule(u);
    Shema* schedule = fan.found ? &fan.schedule : nullptr;
    RoomBalanceExtras extras;
    extras.fanSchedule = schedule;
    SetAdjoiningPartTemps(extras, f.vent);
    const ClassPhysics phys{project.building, f.vent, extras, run};
    const FanFlowInputs in{project.envelope, args.options, {}, false};
    const double q = CalcFanFlows(0, phys, in, FanScheduleSlot{fan.listed, schedule}, supplyTemp, run.Kv_AirTempMax(0),
                                  run.Kl_FtempMax(0), 1, ctx);
    if (!std::isfinite(q)) return std::nullopt;
    return static_cast<float>(q);
}

std::optional<double> MaxTempFlowOfLastRun(const KD7module& project, const VentilationState& values, int u,
                                           const ShemaGrupp* schedules, RunContext& ctx) {
    if (!project.results.ResultsCurrent || u < 1 || u > 2) return std::nullopt;
    // The routine writes the run's tables and fan shares: copies, as above.
    // The run's copy of the ventilation takes the dialog's values; nothing
    // after the frame's start reads the project's own.
    RunState run = project.run;
    ResultState results = project.results;
    DriverArguments args;
    args.schedules = schedules;
    RunFrame f(project, run, results, ctx, args);
    f.vent = values;
    run.USERDAY_I = static_cast<int16_t>(u);
    // Without a highest temperature the flow is the dialog's highest flow.
    run.Bv_SupplyAirFlow_MaxRun(u) = values.Bv_SupplyAirFlow_Max(u);
    CopyFanSchedules(f);
    RunFanSchedule& fan = f.FanSchedule(u);
    Shema* schedule = fan.found ? &fan.schedule : nullptr;
    RoomBalanceExtras extras;
    extras.fanSchedule = schedule;
    SetAdjoiningPartTemps(extras, f.vent);
    const ClassPhysics phys{project.building, f.vent, extras, run};
    const FanFlowInputs in{project.envelope, args.options, {}, false};
    double q = 0;
    try {
        q = AirFlowForMaxTemp(phys, in, FanScheduleSlot{fan.listed, schedule}, values.Bv_SupplyAirTemp_low(u),
                              run.Kl_FtempMax(0), 1, ctx);
    } catch (const std::exception&) {
        // A window asks while the user types: a table the last run left out
        // of reach gives no flow rather than ending the program.
        return std::nullopt;
    }
    if (!std::isfinite(q)) return std::nullopt;
    return q;
}

RunOutcome D____M_A_I_N(KD7module& project, RunContext& ctx, const DriverArguments& args, DriverSteps* steps) {
    DriverSteps built;
    DriverSteps& s = steps ? *steps : built;
    ctx.BeginRun();
    project.results.ResultsCurrent = false;
    project.results.InvariantBroken = false;
    // No calculation on a climate that is not the project's: a failed load
    // left the tables of before (or none), and the loader said why.
    if (const std::string why = ClimateRefusal(project.climate.tables); !why.empty()) {
        project.results.NotCurrentReason = why;
        ctx.Notice(kClimateRefusedStep, why, false, MessageIcon::Warning);
        ctx.EndRun();
        return {false, std::string(kClimateRefusedStep), why};
    }
    // A run starts from nothing an earlier run left in the working tables.
    // The energy-supply copy is left to RunFrame, which takes the project's.
    project.run.ResetAllButSupply();
    // However the run ends (a failure, a stop): nothing an earlier run left
    // to this one stays where this run did not write it.
    struct RunEnd {
        RunState& run;
        ~RunEnd() { run.EndRun(); }
    } runEnd{project.run};
    RunFrame f(project, project.run, project.results, ctx, args);
    RunState& r = f.run;

    StepCall call{ctx, s, f};

    try {
        for (DriverStep step : {DriverStep::SetPointTables, DriverStep::MonthOperatingFactors, DriverStep::CheckSchedules,
                                DriverStep::SplitFlags, DriverStep::SolarLoadSetUp, DriverStep::HygieneFlowCopy,
                                DriverStep::FanScheduleCopy, DriverStep::PeriodSwitch, DriverStep::StorageValue,
                                DriverStep::HeatStorageShare, DriverStep::UnitFlags, DriverStep::HorizonShading,
                                DriverStep::AirFlowTableMarks, DriverStep::DayTypeCopies, DriverStep::PassBounds,
                                DriverStep::ResetResults, DriverStep::ResetAverageFlow})
            call(step);

        bool shutdown = false;
        const int passes = r.Pl_UserDayLast - r.Pl_UserDayFirst + 1;
        for (int u = r.Pl_UserDayFirst; u <= r.Pl_UserDayLast && !shutdown; ++u) {
            r.USERDAY_I = static_cast<int16_t>(u);
            ctx.Progress(u - r.Pl_UserDayFirst, passes);
            call(DriverStep::PassStart);
            shutdown = RunDayTypePass(call, f, r, args, u);
            if (shutdown) break;
            EndDayTypePass(call, r);
        }
        r.USERDAY_I = 1;

        RunYearEnd(call, r, args, shutdown);
    } catch (const std::exception& e) {
        return FailedRun(project, ctx, f, r, call, e);
    }
    project.results.ResultsCurrent = true;
    project.results.NotCurrentReason.clear();
    ctx.EndRun();
    return {};
}

}  // namespace kd7
