#pragma once
// The constant/variable air-volume model of the building's climate control:
// for a day part (1 day 10 h, 2 night 14 h) and a half-degree outdoor class
// k (-100..100, k/2 °C) it chooses the supply flow, gives the steady indoor
// temperature of a flow, the flow a temperature needs, the swing of the
// indoor temperature over a warm day and night (exponential drift towards
// the steady temperatures, capped by the limits) and the share of the CAV
// flow the control runs within a day part.
//
// The owner fills a `Building` and the run's `CavTables`, sets
// `USERDAY_I`, and calls per user-day type, class and day part: `indoortemp`,
// `GetIndoorTempWarmNight`, `GetIndoorTempWarnDay`, `CalcAirFlowDiffDuringDay`.
// Flows are specific supply flows in l/s per m² floor area.
#include "base/BoundedArray.h"
#include "base/TemperatureDrift.h"
#include "model/ventilation/Building.h"
#include "model/ventilation/ForcedNightCool.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace kd7 {

struct ModelContext;

// One drift phase as the model records it (record numbers 100 and 101 are
// the start temperatures of the day and night, the others phases of the
// control cases, 125 the forced night cooling).
struct CavDriftRecord {
    int number = 0;
    int k = 0;
    int dayPart = 0;
    float start = 0;
    ExpDrift drift{};
};

// What the model reads of the run (filled by its owner) and the per-class
// tables it writes. Tables by user-day type are indexed by u = USERDAY_I.
struct CavTables {
    using ByUser = FixedArray<float, Dim<1, 2>>;
    using ByDayPartAndClass = FixedArray<float, Dim<1, 2>, Dim<-100, 100>>;

    std::int16_t USERDAY_I = 1;
    ByUser Bv_SupplyAirFlow_Dim;                      // design (full) supply flow
    FixedArray<float, Dim<1, 2>, Dim<0, 1>> Bv_MinFlow;  // 0 per cent of design, 1 absolute
    std::int16_t Bv_FlowSort = 0;                     // element 2 of `Bv_FlowSort`: 0 per cent, 1 absolute
    FixedArray<std::int16_t, Dim<1, 2>> Bl_TwoFlow, Bv_NightOnlyLowFlow, Bv_NightFan;
    ByUser Bv_DFlowBreak;                             // `Bv_DFlowBreak`(u, 1)
    FixedArray<float, Dim<1, 2>, Dim<1, 2>> Bv_HygienFlow;  // (u, day part)
    // Outdoor temperature of the class's day part: (k, 1) day, (k, 2) night.
    FixedArray<float, Dim<-100, 100>, Dim<0, 2>> ClassDayPartTemp;  // ≈ `Kv_ClassTemp`
    ByUser DayPartFlowFactor;                                       // ≈ `Bv_FanRunShare`(i - 1)
    FixedArray<float, Dim<1, 2>, Dim<-2, 2>, Dim<-100, 100>> SupplyAirTempTable;  // ≈ `InAirTemp_Room`
    float EnvelopeUA = 0;  // `TransmissionUA` (the table): transmission to the outdoor air, W/K
    float BoundaryUA = 0;  // W/K to the second boundary node
    ByDayPartAndClass BoundaryTempTable;
    FixedArray<float, Dim<1, 2>, Dim<1, 2>, Dim<-100, 100>> GainPerArea;  // (u, i, k) W/m²
    float Bv_Totalyta = 0;                                                // m²
    ByUser Lv_BörTemp;  // (u, 1): set point of the day part
    float Lv_MaxStoreEffekt = 0;  // heat storage of the building
    float InnerSurfaceArea = 0;   // m²
    std::int16_t Lowtempaction = 0;  // `AktivNattKyla.Lowtempaction`: 0 down to the hygiene flow
    // The balance temperature per class and day part, which the night-cooling
    // criteria 1 and 2 compare with.
    FixedArray<float, Dim<-100, 100>, Dim<1, 2>> BalanceTemp;
    // Leakage conductance (W/K) of day part dp at the indoor and outdoor
    // temperatures: the hourly physics' `LeakageLossFactor`. Without it the
    // building's own leakage constants are used.
    std::function<float(int dp, double tin, double tout)> LeakageLossFactor;

    // Written by the model.
    FixedArray<std::uint8_t, Dim<177, 222>, Dim<-100, 100>> CaseTraceTable;
    // (u, j, k): j 0 the control case that settled the class, 3 and 4 the
    // reference temperatures of the day and night that the flow share holds.
    FixedArray<float, Dim<1, 2>, Dim<0, 4>, Dim<-100, 100>> ClassResultTable;
    // (block, k, j 0 day 1 night): block 0 the time to the limit (or the
    // whole phase), block 1 the time after it, hours.
    FixedArray<float, Dim<0, 1>, Dim<-100, 100>, Dim<0, 1>> PhaseTimeTable;
    ByDayPartAndClass LimitTimeTable;  // hour of the day part at which a limit is reached
    FixedArray<float, Dim<1, 40>, Dim<-100, 100>> ExportColumn;
    FixedArray<int, Dim<1, 40>> ExportColumnTitle;  // language text numbers
    ByDayPartAndClass DayPartFlowTable;            // mean supply flow of the day part, l/s m²
    FixedArray<std::int16_t, Dim<-100, 100>> ForcedNightCoolFlag;
    std::vector<CavDriftRecord> Records;
};

class CAV_system : private NightCoolingSource {
public:
    CAV_system(Building& building, CavTables& tables) : b(building), t(tables) {}

    Building& b;
    CavTables& t;

    // The flow the CAV control gives in day part i at outdoor temperature T;
    // `reduced` takes the day part's share of the design flow. A day part
    // other than 1 or 2 gives 0.
    float GetCavFlow(int i, float T, bool reduced);
    float GetMAXFlow(int i, float T, bool reduced) { return GetCavFlow(i, T, reduced); }
    float GetMinFlow(int i, float T);

    // Indoor temperature of the building's own balance with flow q and
    // supply temperature Tsup.
    float GetTempWithThisFlow(int i, int k, float q, float Tsup) const;
    // The flow that holds Tin with supply air at Tsup and leakage air at Tleak.
    float GetFlowOfTemp(int i, int k, float Tin, float Tsup, float Tleak) const;
    float Df_GetRealLowestTemp(int i, int k, float Tleak);
    // With the minimum flow, not below Tlow.
    float Df_GetPassivTemp(int i, int k, float Tlow, float Tleak);

    // Steady indoor temperature of the run's balance with flow q; 1 when the
    // balance has no conductance at all.
    float DD_IndoorTemp(int i, int k, float q, float Tsup, float Tleak) const;
    // The same with the domestic hot water as one more node: its heat to the
    // house Hw (W/K, `HeatToHouse`(u, i, k)) at the water temperature Tw.
    float DD_IndoorTemp2011(int i, int k, float q, float Tsup, float Tleak, float Hw, float Tw) const;

    // The day and night working values of the building for class k. An error
    // is reported to the user (texts 449, 450); what was written stays.
    void indoortemp(int k, const ModelContext& ctx);
    void GetIndoorTempWarmNight(int k);
    void GetIndoorTempWarnDay(int k);
    // Share (0..1) of the CAV flow the control runs in day part i to hold
    // Ttarget; the day part's mean flow goes to DayPartFlowTable(i, k).
    // `balance`: the partly controlled cases take their flow from the balance,
    // otherwise a time-weighted mean.
    float CalcAirFlowDiffDuringDay(int i, int k, float Ttarget, bool balance, float Tleak);

    // The rate constant (1/h) of the indoor temperature's drift at flow q.
    double DriftRate(float q) const;
    // Whether forced night cooling acts at T; false without a night-cooling object.
    bool NightCoolingActive(float T);

private:
    float OutDoorTemp(int n, int d) const override;
    float BalanceTemp(int n, int d) const override;
    float IndoorTempAverage(int n, int d) const override;

    float MinimumFlow() const;
    float Leakage(int i, double tin, double tout) const;
    float GainOfBalance(int i, int k) const;
    float NightLowerLimit(float T);
    bool WarmCaseTree(int k, float Lmin, float Nmin, bool swap, double xn, float& Tm, float& Te,
                      bool warmDay);
    struct CaseRates {
        float Set1, Min1;
        int dayPart, nightPart;
        double rMinDay, rMaxDay, rMinNight, rMaxNight;
        float minCoolDay, maxCoolDay, minCoolNight, maxCoolNight;
    };
    CaseRates RatesOfCase(bool swap);
    bool CooledCaseTree(int k, float Lmin, float Nmin, double xn, float& Tm, float& Te, bool warmDay,
                        const CaseRates& w);
    void WarmDayPart(int k, const CaseRates& w, float Tm, float& Te);
    double WarmNightPart(int k, float Nmin, const CaseRates& w, float Te);
    void StoreSwing(int k, float Lmin, float Nmin, bool swap, float Tm, float Te);
    float StoredPartTemp(float start, bool orAtSet, float mostCooled, float set, float low, int row, int k);
    void Trace(int row, int k, int value = 1) { t.CaseTraceTable(row, k) = static_cast<std::uint8_t>(value); }
    void SetCase(int k, int c) { t.ClassResultTable(t.USERDAY_I, 0, k) = static_cast<float>(c); }
    ExpDrift Drift(int record, int k, int dayPart, bool toTime, double from, double toward, double rate,
                   double limit, double period);
    void Export(int k, float Tm, float Te);
};

}  // namespace kd7
