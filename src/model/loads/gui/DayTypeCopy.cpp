/*
 * Copies day type 1 into day type 2, for the ventilation tables through a list of small functions
 * and for the internal loads room type by room type. kTables holds one entry per table with
 * functions to copy it, compare its two day types and give day type 1 values of its own.
 * CopyDayTypeValues() runs the copies, while DayTypeTables() hands the same list to callers.
 * CopyDayTypeSchedules() works on the loads and schedules instead, and the two copies do not
 * depend on each other's order.
 */
#include "model/loads/gui/DayTypeCopy.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <type_traits>

namespace kd7 {

namespace {

// The element type with reference and const stripped, so the type tests in the vary function
// compare plain types.
template <typename Table>
using Element = std::remove_cvref_t<decltype(*std::declval<Table&>().begin())>;

// The tables whose first index is the day type 1..2: each day type holds
// one contiguous half.
template <auto Member>
DayTypeTable FirstIndex(const char* name) {
    // The functions capture nothing and reach their table through the template argument Member.
    // That lets them convert to the plain function pointers of DayTypeTable; a captured variable
    // would break the conversion.
    return DayTypeTable{
        name,
        [](VentilationState& v) {
            auto& t = v.*Member;
            using T = std::remove_cvref_t<decltype(t)>;
            // Half the size is one day type only when the first index runs exactly 1..2. A table
            // with another leading index fails to compile here instead of being copied wrongly.
            static_assert(T::lower(0) == 1 && T::upper(0) == 2, "the day type leads");
            // With 48 elements, 0..23 are written to 24..47. The halves do not overlap, and day
            // type 1 is only read.
            std::copy(t.begin(), t.begin() + T::size / 2, t.begin() + T::size / 2);
        },
        [](const VentilationState& v) {
            const auto& t = v.*Member;
            using T = std::remove_cvref_t<decltype(t)>;
            return std::equal(t.begin(), t.begin() + T::size / 2, t.begin() + T::size / 2);
        },
        [](VentilationState& v) {
            auto& t = v.*Member;
            using T = std::remove_cvref_t<decltype(t)>;
            using E = Element<T>;
            int n = 0;
            // Only the first half is filled. Numbers run 3..52 and then start again, so neighbours
            // differ and the values fit even an 8-bit type; texts become "typ1-0", "typ1-1" and so
            // on.
            for (auto it = t.begin(); it != t.begin() + T::size / 2; ++it, ++n) {
                if constexpr (std::is_arithmetic_v<E>) *it = static_cast<E>(n % 50 + 3);
                else if constexpr (std::is_same_v<E, std::string>) *it = "typ1-" + std::to_string(n);
                else if constexpr (std::is_same_v<E, FanDetail>) *it = FanDetail{1, static_cast<int16_t>(n + 2), "fläkt"};
            }
        }};
}

// Indoor-air temperature options: (0..1, day type).
DayTypeTable DiffInAirTemp() {
    // The day type is the second index here, so its values are picked out by index rather than
    // taken as the first half of the table.
    return DayTypeTable{"Bl_DiffInAirTempProject",
                        [](VentilationState& v) {
                            for (int k = 0; k <= 1; ++k)
                                v.Bl_DiffInAirTempProject(k, 2) = v.Bl_DiffInAirTempProject(k, 1);
                        },
                        [](const VentilationState& v) {
                            for (int k = 0; k <= 1; ++k)
                                if (v.Bl_DiffInAirTempProject(k, 2) != v.Bl_DiffInAirTempProject(k, 1)) return false;
                            return true;
                        },
                        [](VentilationState& v) {
                            // Two different values, so a copy that mixed up the first index would
                            // show.
                            v.Bl_DiffInAirTempProject(0, 1) = 1;
                            v.Bl_DiffInAirTempProject(1, 1) = 4;
                        }};
}

// The macro makes the name and the member pointer from the same word, so they cannot drift apart.
#define KD7_DAYTYPE(m) FirstIndex<&VentilationState::m>(#m)

// Each copy reads and writes its own table alone, so the order of the entries has no effect on the
// result. A new table kept per day type must be listed here, or CopyDayTypeValues() leaves its
// second day type as it was.
const std::array kTables{
    KD7_DAYTYPE(Bl_AC), KD7_DAYTYPE(Bl_ACnight), KD7_DAYTYPE(Bl_AirControlOptionProject), KD7_DAYTYPE(Bl_DetaljFan),
    KD7_DAYTYPE(Bl_SupplyTempControl), KD7_DAYTYPE(Bl_NightFan2017), DiffInAirTemp(), KD7_DAYTYPE(Bl_FanOffDay), KD7_DAYTYPE(Bl_ForcedNightCool), KD7_DAYTYPE(Bl_FreeCool),
    KD7_DAYTYPE(Bl_IntakeTempAsRef), KD7_DAYTYPE(Bl_SupplyHeatLimit), KD7_DAYTYPE(Bl_Sys3CoolCheck),
    KD7_DAYTYPE(Bl_Sys3Mode), KD7_DAYTYPE(Bl_TwoFlow), KD7_DAYTYPE(Bl_UserFlowSel), KD7_DAYTYPE(Bv_CoolFactor),
    KD7_DAYTYPE(Bv_CoolingDimPower), KD7_DAYTYPE(Bv_CoolingDimTemp), KD7_DAYTYPE(Bv_CoolRegen),
    KD7_DAYTYPE(Bv_SysLossTable), KD7_DAYTYPE(Bv_DFlowBreak), KD7_DAYTYPE(Bv_DiffInAirTempValueProject),
    KD7_DAYTYPE(Bv_FanControl), KD7_DAYTYPE(Bv_FanControlData), KD7_DAYTYPE(Bv_FanFlowPercent),
    KD7_DAYTYPE(Bv_Fantal), KD7_DAYTYPE(Bs_FlowTextProject), KD7_DAYTYPE(Bl_FlowSortProject),
    KD7_DAYTYPE(Bv_ForcedNightCool_OFF), KD7_DAYTYPE(Bv_ForcedNightCool_ON), KD7_DAYTYPE(Bv_FreeCoolTemp),
    KD7_DAYTYPE(Bv_FreqContr), KD7_DAYTYPE(Bv_HxControl), KD7_DAYTYPE(Bv_HxExhaustLimitOn),
    KD7_DAYTYPE(Bv_HxOptions), KD7_DAYTYPE(Bv_HygienExist), KD7_DAYTYPE(Bv_HygienFlow), KD7_DAYTYPE(Bv_KomCool),
    KD7_DAYTYPE(Bv_Max_int_Belastning), KD7_DAYTYPE(Bv_MinFlow), KD7_DAYTYPE(Bv_MinTempBeforeHX),
    KD7_DAYTYPE(Bv_NightFan), KD7_DAYTYPE(Bv_NightOnlyLowFlow), KD7_DAYTYPE(Bv_SecondFlow),
    KD7_DAYTYPE(Bv_SFP_ExponentOn), KD7_DAYTYPE(Bv_SFP_ZeroFlow), KD7_DAYTYPE(Bv_SFP_Exponent),
    KD7_DAYTYPE(Bv_SFP_ExponentType), KD7_DAYTYPE(Bv_Sfp_HygDay), KD7_DAYTYPE(Bv_SFP_HygNight),
    KD7_DAYTYPE(Bv_SFP_ValueE), KD7_DAYTYPE(Bv_SFP_ValueF), KD7_DAYTYPE(Bv_SFP_ValueG), KD7_DAYTYPE(Bv_SFP_ValueH),
    KD7_DAYTYPE(Bv_SFP_FlowData1), KD7_DAYTYPE(Bv_SFP_FlowData2), KD7_DAYTYPE(Bv_SpecialInairValueProject),
    KD7_DAYTYPE(Bv_SupplyAirFlow_Dim), KD7_DAYTYPE(Bv_SupplyAirFlow_Max), KD7_DAYTYPE(Bv_SupplyAirTemp_high),
    KD7_DAYTYPE(Bv_SupplyAirTemp_low), KD7_DAYTYPE(Bv_SupplyHeatLimit), KD7_DAYTYPE(Bv_Sys3CoolPower),
    KD7_DAYTYPE(Bv_SystemFlagB), KD7_DAYTYPE(Bv_SystemSeriesD), KD7_DAYTYPE(Bv_SystemTable),
    KD7_DAYTYPE(Bv_Systemval), KD7_DAYTYPE(Bv_SystemValueA), KD7_DAYTYPE(Bv_SystemValueC),
    KD7_DAYTYPE(Bv_UteTempMax_inblås), KD7_DAYTYPE(Bv_UteTempMin_inblås), KD7_DAYTYPE(Bv_Verkningsgrad),
    KD7_DAYTYPE(Bv_VerkningsgradFull), KD7_DAYTYPE(Bv_VerkningsgradLimit), KD7_DAYTYPE(Bv_VerkningsgradVari),
    KD7_DAYTYPE(Bv_SysHourValue_2), KD7_DAYTYPE(Bv_VerkningsgradVariUse), KD7_DAYTYPE(Bl_PowerLimitOn),
    KD7_DAYTYPE(Bv_PowerLimitValue), KD7_DAYTYPE(HvacPerUserDay), KD7_DAYTYPE(Lv_BörTemp), KD7_DAYTYPE(Lv_extrem),
    KD7_DAYTYPE(Lv_MaxTillatenTemp), KD7_DAYTYPE(Lv_MinTillatenTemp), KD7_DAYTYPE(Pv_BrytPunkt),
    KD7_DAYTYPE(Bl_DayTypeFlag), KD7_DAYTYPE(Bv_CoolOnLevel), KD7_DAYTYPE(Bl_HxFlags),
    KD7_DAYTYPE(Bl_VentHygienSel), KD7_DAYTYPE(Bl_VentMode2), KD7_DAYTYPE(Bv_VentValue2), KD7_DAYTYPE(Bl_VentParF),
    KD7_DAYTYPE(Bl_VentSwitches), KD7_DAYTYPE(Bv_VentLimits), KD7_DAYTYPE(Bv_HxTableA), KD7_DAYTYPE(Bv_SfpValueA),
    KD7_DAYTYPE(Bv_SfpValueB), KD7_DAYTYPE(Bv_SfpValueC), KD7_DAYTYPE(Bv_SfpValueD), KD7_DAYTYPE(Bl_SfpChoice),
    KD7_DAYTYPE(Bv_SysValA), KD7_DAYTYPE(Bv_SysValB), KD7_DAYTYPE(Bv_SysValC), KD7_DAYTYPE(Bv_VentParA),
    KD7_DAYTYPE(Bv_VentParC), KD7_DAYTYPE(Bl_VentParB), KD7_DAYTYPE(Bv_VentParD), KD7_DAYTYPE(Bv_VentParE),
    KD7_DAYTYPE(Bv_VentParG), KD7_DAYTYPE(FanExponentGiven), KD7_DAYTYPE(FanExponent),
};

#undef KD7_DAYTYPE

}  // namespace

// The span points at kTables, which has static storage, so it does not dangle when the call
// returns.
std::span<const DayTypeTable> DayTypeTables() { return kTables; }

void CopyDayTypeValues(VentilationState& v) {
    for (const DayTypeTable& t : kTables) t.copy(v);
}

bool CopyDayTypeSchedules(LoadState& loads, ShemaGrupp& schedules, ShemaGruppMessages& msg) {
    const double rooms = std::round(static_cast<double>(loads.Ll_Max_rumstyper));
    // Written as a negated comparison so that a count that is not a number is refused as well. The
    // test stands before the first write, which keeps a refusal free of changes: 100 room types
    // pass, 101 do not. A count of 0 skips the loop and returns true.
    if (!(rooms <= kLastRoomType)) return false;
    for (int r = 1; r <= static_cast<int>(rooms); ++r)
        for (int j = 1; j <= 3; ++j)
            for (int p = 1; p <= 2; ++p) {
                // The decision is made for each combination of room type, load kind and part, so
                // one part may get a schedule while the other gets plain load values.
                if (const Shema* first = schedules.FindShema(1, j, p, r)) {
                    const Shema copy = *first;  // the group may move its slots while it binds the key
                    schedules.Tilldela_PShema(2, j, p, r, copy, msg);
                    continue;
                }
                // Removal is asked for only where day type 2 has a schedule. The flag is then set
                // to 0 in either case, so that it agrees with day type 1, which has none.
                if (schedules.ExistShema(2, j, p, r) != 0) schedules.RemoveShema(2, j, p, r, msg);
                schedules.ExistShema(2, j, p, r, 0);
                for (int k = 1; k <= 2; ++k) {
                    loads.Lv_Load(2, j, p, k, r) = loads.Lv_Load(1, j, p, k, r);
                    loads.Lv_SamEne(2, j, p, k, r) = loads.Lv_SamEne(1, j, p, k, r);
                    loads.Lv_SamEff(2, j, p, k, r) = loads.Lv_SamEff(1, j, p, k, r);
                }
                // This flag has no part index, so when neither part has a schedule it is written
                // twice with the same value.
                loads.LI_Different_in_Year(2, j, r) = loads.LI_Different_in_Year(1, j, r);
            }
    return true;
}

}  // namespace kd7
