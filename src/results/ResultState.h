#pragma once
// The results of the last calculation: the result sets, the energy balance by
// outdoor class, the week sums of the loss parts, the store of the passes'
// results and what the result accumulation keeps between its steps. Every
// energy and power is per m² of heated floor area (`Bv_Totalyta`) unless a
// comment says otherwise. Data only.
#include "base/BoundedArray.h"
#include "results/charts/HeatProductionDiagram.h"
#include "results/balance/DurationOfPower.h"
#include "results/MultiResult.h"
#include "results/ResultatClass.h"

#include <cstdint>
#include <string>

namespace kd7 {

// The cells of rows 1..25 of the balance table by class (`BalanceByDayTemp`)
// that the runs since its last clear may have left other than +0: the classes
// low..high (none while low > high) of every row, and the whole of the rows
// whose bit (1 << row) is set in wholeRows(period). Every other cell of
// those rows is +0, as in a new table.
struct BalanceTableMark {
    int16_t low = 1;
    int16_t high = 0;
    FixedArray<std::uint32_t, Dim<0, 2>> wholeRows{};
    bool Whole(int period, int row) const { return (wholeRows(period) >> row & 1u) != 0; }
    void MarkWhole(int period, int row) { wholeRows(period) |= 1u << row; }
    bool operator==(const BalanceTableMark&) const = default;
};

struct ResultState {
    // ---- result sets (the result model) ----
    // The run's year result set (W/m², Wh/m²); reset by every year-loop call,
    // weighted by the driver. Also `KD7module.YearResultSet`.
    ResultatClass YearResultSet;
    // Month sets per user-day type (0..2) and month (0..12); (u, 0) is the
    // year column, (1, 0) receives the weighted sum. Also `KD7module.MonthResultSets`.
    FixedArray<ResultatClass, Dim<0, 2>, Dim<0, 12>> MonthResultSets;
    // ResultatClass members named by the calculation: `BBR`, `HeatWaterWaist`,
    // `PrimEnergy_Radiator/_Ventilation/_Hotwater/_Total/_SolarCollector`,
    // `Transmission`(0..2 account, 0..24 part), `user`/`Exch`(0..5 kind, 0..2 season),
    // `Vent`/`OfriVent`(0..5); each a FysikalClass with `Eff`, `MaxEff`, `Ene`,
    // `KostEff`, `KostEne`(0..2 period) and `Energy`(0..2, -100..100).
    // BBR24 Bbr24Check;  (the BBR24 check whose values the accumulation copies; comes with its own class)
    // The design-power record (`DesignPowerData`, results/balance/DesignPowerData.h) is
    // the caller's: the dialog and the printout each fill their own.

    // Settings of the duration-of-power window for this program run. Also
    // `KD7module.DurationSettings`.
    DurationOfPower_Class DurationSettings;

    // The combined result of the passes (user-day types weighted by their
    // week shares). Also `MultiResult`.
    kd7::MultiResult MultiResult;

    // ---- energy balance and week sums ----
    // Energy balance W/m² by period 0..2, row 0..25 (rows 1–18, 20–22 written) and class (101 an
    // extra slot); flat readers use BalanceFlat. Also `KD7module.BalanceByDayTemp`.
    FixedArray<float, Dim<0, 2>, Dim<0, 25>, Dim<-100, 101>> BalanceByDayTemp{};
    // Where rows 1..25 of BalanceByDayTemp may hold other than +0 (the year
    // loop's set-up clears only there, the energy balance scales only there).
    BalanceTableMark BalanceWritten;
    // Week-weighted energy, power and cost (q, ·, ·, part 0..24) of the transmission parts.
    // Also the transmission accumulator of `VentPartsCost`; cleared by `ClearWeekSums`.
    FixedArray<double, Dim<0, 2>, Dim<0, 2>, Dim<0, 2>, Dim<0, 24>> WeekTransmissionSums{};
    // Week-weighted energy, power and cost (q, ·, ·) of the ventilation.
    FixedArray<double, Dim<0, 2>, Dim<0, 2>, Dim<0, 2>> WeekVentSums{};
    // Week-weighted energy, power and cost (q, ·, ·) of the infiltration.
    FixedArray<double, Dim<0, 2>, Dim<0, 2>, Dim<0, 2>> WeekInfiltrationSums{};
    // Five times the type-1 balance table (0..2, 0..25, 0..200); rows 1..19, 23 and 24.
    FixedArray<float, Dim<0, 2>, Dim<0, 25>, Dim<0, 200>> WeekBalanceByTemp{};
    // Five times the type-1 loss energies: row 0 infiltration, 1 ventilation, 2..26 transmission part r - 2.
    FixedArray<float, Dim<0, 12>, Dim<0, 2>, Dim<0, 26>> WeekLossParts{};
    // The same rows of the heat those items bring in (their account 2: the
    // envelope and the air in classes warmer than the room), five times the
    // type-1 energies.
    FixedArray<float, Dim<0, 12>, Dim<0, 2>, Dim<0, 26>> WeekGainParts{};

    // What the year's balance left open before its closure spread it over
    // the envelope items: gains + losses (Wh/m²; losses negative), with the
    // heat entering through the envelope and with the air counted as the
    // month balance counts it. The closure check reads it.
    float YearBalanceResidual = 0.0f;
    // The person and solar heat of the classes warmer than the options'
    // free-heat limits (Wh/m², year): the building still receives it, but
    // the balance books it as no gain, so the residual above is short of it.
    // Per pass (user-day type 1..2) as the year loop left it, and the year's
    // as its sets are combined.
    FixedArray<float, Dim<1, 2>> FreeHeatNotBookedPass{};
    float FreeHeatNotBooked = 0.0f;
    // The same by day part (pass 1..2, day part 1..2; the year's 1..2), for
    // the balance views' day and night columns.
    FixedArray<float, Dim<1, 2>, Dim<1, 2>> FreeHeatNotBookedPassPart{};
    FixedArray<float, Dim<1, 2>> FreeHeatNotBookedPart{};
    // The same by month (pass 1..2, month 1..12, the whole day), split by
    // the months' shares of each class as the month sets' gains are; the
    // week's months as the month sets are combined, then made to add up to
    // the year's by the month closure.
    FixedArray<float, Dim<1, 2>, Dim<1, 12>> FreeHeatNotBookedMonthPass{};
    FixedArray<float, Dim<1, 12>> FreeHeatNotBookedMonth{};
    // The same by outdoor class: the power the year leaves out of its sun
    // (kind 1) and persons (kind 2) by day part and class, over the year's
    // scale (W/m²; × the class hours it adds up to `FreeHeatNotBookedPassPart`),
    // per pass and for the week as the passes are combined.
    FixedArray<float, Dim<1, 2>, Dim<1, 2>, Dim<1, 2>, Dim<-100, 100>> FreeHeatNotBookedClassPass{};
    FixedArray<float, Dim<1, 2>, Dim<1, 2>, Dim<-100, 100>> FreeHeatNotBookedClassKind{};
    // Both kinds by period 0..2 as the balance table's, its row of its own:
    // rows 3 and 4 of `BalanceByDayTemp` then hold the booked heat only.
    FixedArray<float, Dim<0, 2>, Dim<-100, 100>> FreeHeatNotBookedByClass{};
    // The heat to the adjoining building part by period 0..2 and class (W/m²,
    // negative while it leaves, as the table's losses; 0 without a part): the
    // balance table's row of its own, which no row of `BalanceByDayTemp`
    // holds. Cleared with the table, written for each class the year loop
    // runs, weighted into the week as the table's rows are (its type-1 copy ×
    // 5 while the second type runs), then made to add up over the class hours
    // to the year's item.
    FixedArray<float, Dim<0, 2>, Dim<-100, 100>> AdjoiningPartByClass{};
    FixedArray<float, Dim<0, 2>, Dim<-100, 100>> WeekAdjoiningPartByClass{};
    // The heat the intake gives the supply air before the unit by period
    // 0..2 and class (W/m², positive while the intake warms the air, as the
    // table's gains; 0 without an intake-air curve): a row of its own as the
    // adjoining part's, kept the same way.
    FixedArray<float, Dim<0, 2>, Dim<-100, 100>> IntakeByClass{};
    FixedArray<float, Dim<0, 2>, Dim<-100, 100>> WeekIntakeByClass{};

    // ---- kept by the result accumulation ----
    // Sum of class hours per day part.
    FixedArray<float, Dim<1, 2>> ClassHoursByTypeSum{};
    // Cooling factor used to turn machine electricity into cooling.
    float CoolFactorUsed = 0.0f;
    // The detailed result accumulation has run. Also ≈ `Pl_ResultsCollected`.
    bool DetailResultsDone = false;
    // The period values (item, value 0 power, 1 maximum power, 2 energy,
    // 3 power cost, 4 energy cost, period) of the year set's items as the run
    // left them before its detail collection, so that a later collection (a
    // dialog's) starts again from them; `DetailInputsKept` once they are.
    FixedArray<float, Dim<0, 31>, Dim<0, 4>, Dim<0, 2>> DetailInputs{};
    bool DetailInputsKept = false;
    // Per-class heating power (u, kind 0..3, day part, class) kept after each pass (the peaks).
    FixedArray<float, Dim<1, 2>, Dim<0, 3>, Dim<1, 2>, Dim<-100, 100>> HeatPowerByClass{};
    // Power each heating unit delivered (u, unit 1..25, use 1 radiators 2 ventilation
    // 3 hot water, day part, class) in kW, kept after each pass (`UnitConsumerPower`).
    FixedArray<float, Dim<1, 2>, Dim<1, 25>, Dim<1, 3>, Dim<1, 2>, Dim<-100, 100>> UnitConsumerPower{};
    // What each unit used (fuel, electricity) for that delivery, same indexes
    // (`UnitConsumerUsed`); the heat-production distribution's second energy type.
    FixedArray<float, Dim<1, 2>, Dim<1, 25>, Dim<1, 3>, Dim<1, 2>, Dim<-100, 100>> UnitConsumerUsed{};
    // Per-class cooling power (u, kind 0..1, day part, class) kept after each pass (the peaks).
    FixedArray<float, Dim<1, 2>, Dim<0, 1>, Dim<1, 2>, Dim<-100, 100>> CoolPowerByClass{};
    // The user-day types whose part of the four per-class power tables above
    // holds a pass's values; the other parts are all zero, so that a run
    // clears only what an earlier run stored.
    FixedArray<bool, Dim<1, 2>> PassPowersStored{};
    // Per user-day type: the units 1..n of `UnitConsumerPower` and
    // `UnitConsumerUsed` a stored pass may have left other than zero; the
    // units after them are all zero (a set's units are its first slots).
    FixedArray<int16_t, Dim<1, 2>> PassUnitsStored{};
    // Spreadsheet rows of the energy distribution on. (`ExcelApp`, the spreadsheet
    // automation handle beside it, is a service and no state.)
    int16_t HourCellsOn = 0;
    // The hourly solar share has been loaded.
    int16_t HourSolarLoaded = 0;
    // Hourly solar share per day part -1..2 and class.
    FixedArray<float, Dim<-1, 2>, Dim<-100, 100>> HourSolarShare{};
    // Part-year operation mode.
    int16_t PartYearMode = 0;
    // Operating days per month (0 the year).
    FixedArray<float, Dim<0, 12>> OperatingDays{};
    // Person/solar energy and peak by type, item 0..9 and day part.
    FixedArray<float, Dim<1, 2>, Dim<0, 9>, Dim<1, 2>> PersonSolarTotals{};
    // 1 = stored-heat presentation ("Visa lagrad värme").
    int16_t ShowStoredHeat = 0;
    // Lighting + machines + extra electricity Wh/m² per type, day part and class.
    FixedArray<float, Dim<1, 2>, Dim<0, 2>, Dim<-100, 100>> UserElectricityByClass{};
    // Month energies of the user parts (period 0..2, kind 0..12 with 11 the hot-water gain, month 0..12).
    FixedArray<float, Dim<0, 2>, Dim<0, 12>, Dim<0, 12>> UserPartMonthEnergy{};

    // The heat-production diagram of the last year-loop call (shown by the result window).
    HeatProductionDiagram HeatProduction{};

    // ---- result model state ----
    // Number of area zones of a combined run (2).
    float AreaZoneCount = 0.0f;
    // Diagram type of the main and result windows, -3..4.
    int16_t DiagramType = 0;
    // Diagram picture being drawn, 1..2.
    int16_t GraphNr = 1;
    // Maximum of the power axis.
    int16_t PowerAxisMax = 0;
    // User-day type chosen for display.
    int16_t ShownUserDay = 0;

    // BalanceByDayTemp as its flat element e = period + 3·row + 78·(c + 100), e = 0..15755.
    float& BalanceFlat(int e) { return BalanceByDayTemp(FlatPeriod(e), FlatRow(e), FlatClass(e)); }
    float BalanceFlat(int e) const { return BalanceByDayTemp(FlatPeriod(e), FlatRow(e), FlatClass(e)); }

    // True once a calculation has completed with these results; false while one
    // runs and after one failed (what a failed run left is not a result).
    bool ResultsCurrent = false;
    // Why the last calculation left no current results (the climate that
    // failed to load, the error that ended the run); empty after a run
    // that completed.
    std::string NotCurrentReason;
    // Whether the last run completed but its results broke an invariant
    // (simulation/driver/RunInvariants.h): figures outside physics.
    bool InvariantBroken = false;

    bool operator==(const ResultState&) const = default;

private:
    static int FlatCheck(int e) {
        if (e < 0 || e > 15755) detail::SubscriptOutOfRange();
        return e;
    }
    static int FlatPeriod(int e) { return FlatCheck(e) % 3; }
    static int FlatRow(int e) { return (FlatCheck(e) / 3) % 26; }
    static int FlatClass(int e) { return FlatCheck(e) / 78 - 100; }
};

}  // namespace kd7
