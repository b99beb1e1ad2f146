#pragma once
// The project's loads: room types with their loads per kind, day part and
// season, simultaneity factors, extra electricity users, person input and
// the monthly operating tables. Per user-day type u = 1..2 where the tables
// say so. Data only.
#include "base/BoundedArray.h"

#include <cstdint>
#include <string>

namespace kd7 {

// One extra electricity user.
struct ExtraElItem {
    std::string Beskriv;
    float Antal = 0;
    float Drifttid = 0;  // h per year
    int16_t typ = 0;
    float Data_1 = 0, Data_2 = 0, Data_3 = 0;
    float Effekt = 0;  // kW
    bool operator==(const ExtraElItem&) const = default;
};

// A month value as typed: per cent or days, by the unit chosen.
struct MonthInput {
    float Percent = 0;
    float Days = 0;
    bool operator==(const MonthInput&) const = default;
};

struct LoadState {
    static constexpr int MaxRoomTypes = 100;
    static constexpr int MaxExtraEl = 101;

    // ---- room types ----
    // Floor area given in m² (1) or in per cent (0).
    int16_t Ll_diff_area_m2 = 0;
    // Number of room types (a whole number, at most 100; filed as a Single).
    int16_t Ll_Max_rumstyper = 0;
    // Share of the floor area of room type n, %.
    FixedArray<float, Dim<0, 100>> Lv_diff_area{};
    FixedArray<std::string, Dim<0, 100>> Ps_Typename{};
    // Kind j varies over the year (u, j, n).
    FixedArray<int16_t, Dim<1, 2>, Dim<1, 3>, Dim<0, 100>> LI_Different_in_Year{};
    // Load per room type (u, kind -2..5, day part 1..2, season 1..2, n): kinds 1 lighting, 2 persons,
    // 3 machines (W/m²), 0 and -1 local cooling, -2 hours, 5 persons as a number.
    FixedArray<float, Dim<1, 2>, Dim<-2, 5>, Dim<1, 2>, Dim<1, 2>, Dim<0, 100>> Lv_Load{};
    // Simultaneity factors of energy and power (u, kind 1..3, day part, season, n).
    FixedArray<float, Dim<1, 2>, Dim<1, 3>, Dim<1, 2>, Dim<1, 2>, Dim<0, 100>> Lv_SamEne{};
    FixedArray<float, Dim<1, 2>, Dim<1, 3>, Dim<1, 2>, Dim<1, 2>, Dim<0, 100>> Lv_SamEff{};

    // ---- extra electricity ----
    int16_t Bv_Ene_Eff = 0;
    int16_t Bv_A_Sam = 0;
    int16_t Bv_Antal_ExtraEl = 0;  // 0..101
    FixedArray<ExtraElItem, Dim<0, 100>> Bv_ExtraEl{};

    // ---- persons ----
    // Persons given as a number. Also `Ll_PersonsAsNumber`.
    int16_t Ll_PersonInput = 0;
    float Lv_PersonHeat = 0;
    int16_t Ll_PersonNorm = 0;
    int16_t Ll_PersonSource = 0;
    FixedArray<float, Dim<0, 6>> Lv_PersonTable{};
    float Lv_PersonDayShare = 0;
    FixedArray<int16_t, Dim<0, 25>> Ll_BuildingTypeChoice{};
    int16_t Ll_UserOption = 0;

    // ---- hot-water circulation ----
    int16_t Bl_HotWaterCirc = 0;
    float Bv_HotWaterCirc1 = 0;
    float Bv_HotWaterCirc2 = 0;

    // ---- monthly operation (rows 0 building, 1 lighting, 2 persons, 3 machines, 4 sun, 5 hot water,
    // 6 external electricity; month 0 = the year) ----
    int16_t Pl_MonthDataAvailable = 0;
    // (1) > 0 monthly periods in use, (2) unit 1 % / 2 days, (3 + r) copy choice of row r. Also
    // `Ll_MonthOpState`.
    FixedArray<int16_t, Dim<0, 20>> Ll_MonthFlags{};
    // Operating fraction of month m; m = 0 the sum. Also `Lv_MonthOpPart`.
    FixedArray<float, Dim<0, 10>, Dim<0, 12>> Lv_MonthFraction{};
    // Month values as typed. Also `Lv_MonthOpInput`.
    FixedArray<MonthInput, Dim<0, 10>, Dim<0, 12>> Lv_MonthInput{};
    // Operating days of month m. Also `Lv_MonthOpDays`.
    FixedArray<float, Dim<0, 10>, Dim<0, 12>> Lv_MonthDays{};
    // Operating hours of month m. Also `Lv_MonthOpHours`, ≈ `Lv_MonthExtra`.
    FixedArray<float, Dim<0, 12>, Dim<0, 12>> Lv_MonthExtra{};

    bool operator==(const LoadState&) const = default;
};

}  // namespace kd7
