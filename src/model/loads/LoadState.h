#pragma once
// The loads slice of a project: internal loads per room type and user-day
// type, persons, extra electricity, hot water (the simple record `QVV`
// every calculation uses and the detailed `HotWaterModel`) and the monthly
// operation. Plain data: a copy is an independent set of loads. The
// editors' working copies (Lvt_*, Blt_*, EditSchedules, ...) belong to the
// editors, not here.
//
// Indexes: u user-day type 1..2; kind -2..5 (1 lighting, 2 persons,
// 3 machines in W/m2; 0 and -1 local cooling W/m2, -2 hours; 5 persons as a
// number; 4 unused); a day part 1..2; b season 1..2; room type 0..100;
// month m 0..12 (0 the year) unless said otherwise.
#include "base/BoundedArray.h"
#include "model/loads/HotWaterBenInput.h"
#include "model/loads/HotWater_Class.h"
#include "model/loads/InternalLoad_All_Class.h"
#include "model/loads/QVV_Class.h"
#include "model/loads/SommarDeffClass.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace kd7 {

// One extra electricity user.
struct ExtraElRecord {
    std::string Beskriv;
    float Antal = 0;
    float Drifttid = 0;  // hours per year
    std::int16_t typ = 0;
    float Data_1 = 0, Data_2 = 0, Data_3 = 0;
    float Effekt = 0;  // kW
    bool operator==(const ExtraElRecord&) const = default;
};

// A month value as typed, in both units.
struct MonthInputValue {
    float Percent = 0;
    float Days = 0;
    bool operator==(const MonthInputValue&) const = default;
};

// A row's reduction of its day and night values (per cent; degrees C for
// row 7) and their mean.
struct MonthReduction {
    float Mean = 0, Day = 0, Night = 0;
    bool operator==(const MonthReduction&) const = default;
};

struct LoadState {
    LoadState() {
        for (int m = 0; m <= 13; ++m) Kv_ColdWaterTempMonth[static_cast<std::size_t>(m)] = QVV.Profile_Temp(m);
        Lv_MonthCutOff.fill(100);
    }

    // The users' summer, winter and spring/autumn division of the year, as
    // the period window leaves it. Filed with the project; the calculation
    // does not read it.
    SommarDeffClass SummerPeriods;

    // ---- hot water ----
    // The detailed description; HotWaterModel.Model 1 = detailed (the driver
    // sets 0 at every run). Other name: ProjectHotWater.
    HotWater_Class HotWaterModel;
    // The simple record every calculation uses while HotWaterModel.Model is
    // 0: Ene(0..2) kWh/m2 and year, Eff(0..2) W/m2, DayPercent.
    QVV_Class QVV;
    // The BEN hot-water editor's inputs beside QVV.
    HotWaterBenInput BenHotWater;
    // Monthly cold-water temperature (0..13), from QVV.Calc_TempProfile.
    // Other name: Lv_HotWaterTempProfile.
    std::array<float, 14> Kv_ColdWaterTempMonth{};
    // Monthly profile of the hot-water use (1..12 January..December).
    // Other names: HotWaterMonthDistribution, Kv_HeatDistMonthFactor.
    FixedArray<float, Dim<0, 13>> HotWaterMonthProfile;
    // Hot water follows the monthly profile (True) or is spread evenly.
    // Other names: Ll_HotWaterByMonth, HotWaterRealDistribution.
    std::int16_t Bl_HotWaterRealYear = 0;
    // Hot water split by day type. Probable other name:
    // Bl_HotWaterDayTypeSplit.
    std::int16_t Pl_SplitHotWater = 0;
    std::int16_t Bl_HotWaterCirc = 0;  // hot-water circulation
    float Bv_HotWaterCirc1 = 0;
    float Bv_HotWaterCirc2 = 0;
    float Bv_HotWaterSamman = 1;                  // hot-water combined flag
    std::int16_t Bv_HeatHotWaterDrifttid = 8760;  // operating hours

    // ---- internal loads per room type ----
    // Internal heat sources, edited by the internal-heat window; neither
    // filed with the project nor read by the calculation.
    InternalLoad_All_Class InternalLoads;
    // Load per room type by kind. The driver's items 0..7 are kind + 2.
    FixedArray<float, Dim<1, 2>, Dim<-2, 5>, Dim<1, 2>, Dim<1, 2>, Dim<0, 100>> Lv_Load;
    // Simultaneity factors of energy and of power (kinds 1..3).
    FixedArray<float, Dim<1, 2>, Dim<1, 3>, Dim<1, 2>, Dim<1, 2>, Dim<0, 100>> Lv_SamEne;
    FixedArray<float, Dim<1, 2>, Dim<1, 3>, Dim<1, 2>, Dim<1, 2>, Dim<0, 100>> Lv_SamEff;
    // Kind varies between summer and winter. Spelled LI (capital i).
    FixedArray<std::int16_t, Dim<1, 2>, Dim<1, 3>, Dim<0, 100>> LI_Different_in_Year;
    // Local cooling on (k 1) / varies over the year (k 2), per room type.
    FixedArray<std::int16_t, Dim<1, 2>, Dim<0, 100>> Ll_CoolCounter;
    FixedArray<float, Dim<0, 100>> Lv_diff_area;  // share of floor area of room type n, %
    FixedArray<std::string, Dim<0, 100>> Ps_Typename;  // room-type names
    float Ll_Max_rumstyper = 0;  // number of room types (a whole number, at most 100)
    std::int16_t Ll_diff_area_m2 = 0;  // room-type areas given in m2 (1) or % (0)
    std::int16_t Bv_A_Sam = 0;         // energy = power simultaneity
    std::int16_t Bv_Ene_Eff = 0;       // simultaneity used
    // Persons as a number (kind 5), converted with Lv_PersonHeat; values
    // above 1 are read as 1. Other names: Ll_PersonInput (file),
    // Ll_PersonCountInput.
    std::int16_t Ll_PersonsAsNumber = 0;
    // Person heat falls with indoor temperature; values above 1 are read as
    // 0. Other name: Pl_PersonVariated.
    std::int16_t Ll_PersonVariated = 0;
    // Workdays and weekends have their own load values (check box TWOZONE).
    std::int16_t Ll_TwoUserDays = 0;
    // Internal loads split by day type, read by the driver. Probable other
    // names: Ll_TwoUserDays, Bl_TwoZone, Ll_LoadsByUserDay.
    std::int16_t Pl_SplitLoads = 0;
    float Lv_PersonHeat = 80;  // heat of one person, W. Other name: Bv_PersonHeat
    std::int16_t Ll_PersonNorm = 0;
    std::int16_t Ll_PersonSource = 0;
    FixedArray<float, Dim<0, 6>> Lv_PersonTable;
    float Lv_PersonDayShare = 0;
    std::int16_t Ll_UserOption = 1;
    // 0 building type (1 office, 2 dwelling, 3 school), 1 number of flats.
    // Other names: Ll_BuildingTypeChoice, Bl_FlatCount.
    FixedArray<std::int16_t, Dim<0, 25>> Pl_BuildingType;

    // ---- extra electricity ----
    std::int16_t Bv_Antal_ExtraEl = 0;  // records in use (at most 101)
    FixedArray<ExtraElRecord, Dim<0, 100>> Bv_ExtraEl;

    // ---- monthly operation ----
    // (1) monthly operating periods in use, (2) unit of input 1 per cent /
    // 2 days, (3 + r) copy choice of row r. Other names: Ll_MonthOpState,
    // MonthOperationMode, MonthOperatingMode.
    FixedArray<std::int16_t, Dim<0, 20>> Ll_MonthFlags;
    // Operating fraction 0..1 of month m for row r (0 the whole building,
    // 1 lighting, 2 persons, 3 machines, 4 solar, 5 hot water, 6 external
    // users); m = 0 the sum of the twelve months. The driver's mean goes to
    // its run copy, never here. Other names: Lv_MonthOperatingShare,
    // Lv_MonthOpPart, MonthOperatingPart, Lv_MonthOperation, MonthOperation.
    FixedArray<float, Dim<0, 10>, Dim<0, 12>> Lv_MonthFraction;
    // Operating days of month m; m = 0 the year. Other names:
    // Lv_MonthOpDays, MonthOperationDays.
    FixedArray<float, Dim<0, 10>, Dim<0, 12>> Lv_MonthDays;
    // Month values as typed. Other name: Lv_MonthOpInput.
    FixedArray<MonthInputValue, Dim<0, 10>, Dim<0, 12>> Lv_MonthInput;
    // Rows r >= 1 relative to row 0; m = 0 the mean over the months.
    FixedArray<float, Dim<0, 10>, Dim<0, 12>> Lv_MonthRelative;
    // Month share weighted by the operation of row 6; m = 0 the year sum.
    // Probable other names: Lv_MonthOpHours, Lv_PeriodMonthWeight.
    FixedArray<float, Dim<0, 12>, Dim<0, 12>> Lv_MonthExtra;
    FixedArray<MonthReduction, Dim<0, 8>> Lv_MonthReduction;
    // (1, r, T) day and (2, r, T) night weight of class T (0..200), and the
    // hour sums that normalise them. Not Kv_ClassHours.
    FixedArray<float, Dim<0, 2>, Dim<0, 8>, Dim<0, 200>> Lv_ClassWeight;
    FixedArray<float, Dim<0, 2>, Dim<0, 8>, Dim<0, 200>> Lv_ClassHours;
    FixedArray<float, Dim<0, 26>> Lv_MonthCutOff;  // month cut-offs (100 new)
};

// What a run changes of the loads, in the run's own storage: the levels and
// simultaneity factors of kinds 1..3 (the scheduled levels, persons given as
// a number, the type-2 copies), the summer/winter switch of the type-2
// copies and the hot-water season limits. A run reads everything else of the
// loads from the project's input, so only these 30 kB are copied per run
// instead of the whole slice.
struct LoadRunCopy {
    // Indexes as LoadState's (u, kind 1..3, day part, season, room type).
    using KindTable = FixedArray<float, Dim<1, 2>, Dim<1, 3>, Dim<1, 2>, Dim<1, 2>, Dim<0, 100>>;
    KindTable Lv_Load;
    KindTable Lv_SamEne;
    KindTable Lv_SamEff;
    FixedArray<std::int16_t, Dim<1, 2>, Dim<1, 3>, Dim<0, 100>> LI_Different_in_Year;
    // HotWaterModel's SummerTemp and WinterTemp, set where not set.
    float HotWaterSummerTemp = 0;
    float HotWaterWinterTemp = 0;

    // Made equal to the input's values; every member is assigned whole.
    void Start(const LoadState& input) {
        // Kinds 1..3 of a user-day type lie together in the input's table.
        constexpr std::size_t kinds = std::size_t{3} * 2 * 2 * 101;
        for (int u = 1; u <= 2; ++u)
            std::memcpy(&Lv_Load(u, 1, 1, 1, 0), &input.Lv_Load(u, 1, 1, 1, 0), kinds * sizeof(float));
        Lv_SamEne = input.Lv_SamEne;
        Lv_SamEff = input.Lv_SamEff;
        LI_Different_in_Year = input.LI_Different_in_Year;
        HotWaterSummerTemp = input.HotWaterModel.SummerTemp;
        HotWaterWinterTemp = input.HotWaterModel.WinterTemp;
    }
    bool operator==(const LoadRunCopy&) const = default;
};

}  // namespace kd7
