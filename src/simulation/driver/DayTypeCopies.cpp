/*
 * Copies settings and loads from one user-day type to the other within the run's own tables. The
 * climate-control copies share one table, in which each entry pairs a setting with a small
 * function that knows its shape and a mark telling which copy takes it. Both public copies go
 * through the same walk and differ only in the mark they leave out. The load copy is separate: it
 * runs from type 1 to type 2 and asks the schedules, kind by kind, whether the levels may be taken
 * over.
 */
#include "simulation/driver/DayTypeCopies.h"

#include "base/SubscriptError.h"
#include "platform/Errors.h"
#include "platform/Numerics.h"
#include "settings/schedules/ShemaGrupp.h"

#include <array>

namespace kd7 {
namespace {

// Stops a wrong day type before any element is written, so a refused copy leaves the target as it
// was.
void CheckDayType(int u) {
    if (u < 1 || u > 2) SubscriptOutOfRange();
}

// Element (u) of a per-type table.
template <auto Member>
void One(VentilationState& v, int s, int t) {
    (v.*Member)(t) = (v.*Member)(s);
}

// Elements (u, lo..hi) of a per-type table.
template <auto Member, int Lo, int Hi>
void Row(VentilationState& v, int s, int t) {
    // Both bounds are included: <0, 12> copies 13 elements. Elements outside the bounds keep the
    // target's values.
    for (int i = Lo; i <= Hi; ++i) (v.*Member)(t, i) = (v.*Member)(s, i);
}

// Elements (u, lo1..hi1, lo2..hi2).
template <auto Member, int Lo1, int Hi1, int Lo2, int Hi2>
void Block(VentilationState& v, int s, int t) {
    // The day type is the first index and both ranges are inclusive, so <1, 2, 1, 4> copies 2 × 4
    // = 8 elements.
    for (int i = Lo1; i <= Hi1; ++i)
        for (int j = Lo2; j <= Hi2; ++j) (v.*Member)(t, i, j) = (v.*Member)(s, i, j);
}

// Has the signature of the templates above so that it fits the table. It carries over just the
// three fields named here; a field added to the fan detail must be added here too.
void FanDetailCopy(VentilationState& v, int s, int t) {
    const FanDetail from = v.Bl_DetaljFan(s);
    v.Bl_DetaljFan(t).IsSet = from.IsSet;
    v.Bl_DetaljFan(t).nr = from.nr;
    v.Bl_DetaljFan(t).Text = from.Text;
}

// The supply-air options have the day type as their second index.
void SupplyOptionsCopy(VentilationState& v, int s, int t) {
    // One and Row put the day type first and would address the wrong elements here. From type 1 to
    // type 2 this sets (0, 2) from (0, 1) and (1, 2) from (1, 1).
    for (int i = 0; i <= 1; ++i) v.Bl_DiffInAirTempProject(i, t) = v.Bl_DiffInAirTempProject(i, s);
}

using V = VentilationState;
// Short marks keep the table readable. An entry marked M is missing from the shorter copy and one
// marked S from the main copy, so a setting that both must carry needs B. The array size below has
// to match the number of entries: a size too large leaves entries with a null copy function, which
// the walk would call.
constexpr HvacCopyBy B = HvacCopyBy::Both, M = HvacCopyBy::MainOnly, S = HvacCopyBy::ShortOnly;

// Names as the system editors call the settings; the member holding each
// is given where it differs.
const std::array<HvacCopyEntry, 63> kTable{{
    {"Bv_Systemval", B, One<&V::Bv_Systemval>},
    {"Bv_NightOnlyLowFlow", B, One<&V::Bv_NightOnlyLowFlow>},
    {"Bl_AC", B, One<&V::Bl_AC>},
    {"Bl_ACnight", B, One<&V::Bl_ACnight>},
    {"Bl_UserFlowSel", B, One<&V::Bl_UserFlowSel>},
    {"Bv_SupplyAirFlow_Max", B, One<&V::Bv_SupplyAirFlow_Max>},
    {"Bv_SupplyAirFlow_Dim", B, One<&V::Bv_SupplyAirFlow_Dim>},
    {"Bv_SupplyAirTemp_low", B, One<&V::Bv_SupplyAirTemp_low>},
    {"Bv_SupplyAirTemp_high", B, One<&V::Bv_SupplyAirTemp_high>},
    {"Bv_MinFlow", B, Row<&V::Bv_MinFlow, 0, 1>},
    {"Bl_TwoFlow", B, One<&V::Bl_TwoFlow>},
    {"Bv_DFlowBreak", B, Row<&V::Bv_DFlowBreak, 0, 1>},
    {"Bv_Max_int_Belastning", B, One<&V::Bv_Max_int_Belastning>},
    {"Bv_UteTempMax_inblås", B, One<&V::Bv_UteTempMax_inblås>},
    {"Bv_UteTempMin_inblås", B, One<&V::Bv_UteTempMin_inblås>},
    {"Bv_HygienFlow", B, Row<&V::Bv_HygienFlow, 1, 2>},
    {"Bv_HygienExist", B, One<&V::Bv_HygienExist>},
    {"Bv_FlowExcSort", B, Row<&V::Bl_FlowSortProject, 0, 12>},
    {"Bv_FlowExcData", B, Row<&V::Bs_FlowTextProject, 0, 12>},
    {"Bv_CoolRegen", B, One<&V::Bv_CoolRegen>},
    {"Bv_Fantal", B, One<&V::Bv_Fantal>},
    {"Bv_FreqContr", B, One<&V::Bv_FreqContr>},
    {"Bv_NightFan", B, One<&V::Bv_NightFan>},
    {"Bl_DetaljFan", B, FanDetailCopy},
    {"Bv_SFP_ExponentOn", B, One<&V::Bv_SFP_ExponentOn>},
    {"Bv_SFP_ZeroFlow", B, One<&V::Bv_SFP_ZeroFlow>},
    {"Bv_SFP_Exponent", B, One<&V::Bv_SFP_Exponent>},
    {"Bv_SFP_ExponentType", B, One<&V::Bv_SFP_ExponentType>},
    {"Bv_Sfp_HygDay", B, One<&V::Bv_Sfp_HygDay>},
    {"Bv_SFP_HygNight", B, One<&V::Bv_SFP_HygNight>},
    {"Bv_SFP_ValueE", B, One<&V::Bv_SFP_ValueE>},
    {"Bv_SFP_ValueF", B, One<&V::Bv_SFP_ValueF>},
    {"Bv_SFP_ValueG", B, One<&V::Bv_SFP_ValueG>},
    {"Bv_SFP_ValueH", B, One<&V::Bv_SFP_ValueH>},
    {"Bv_SFP_FlowData1", M, One<&V::Bv_SFP_FlowData1>},
    {"Bv_SFP_FlowData2", M, One<&V::Bv_SFP_FlowData2>},
    {"Bv_Verkningsgrad", B, One<&V::Bv_Verkningsgrad>},
    {"Bv_VerkningsgradLimit", M, One<&V::Bv_VerkningsgradLimit>},
    {"Bv_VerkningsgradVari", M, One<&V::Bv_VerkningsgradVari>},
    {"Bv_VerkningsgradVariUse", M, Row<&V::Bv_VerkningsgradVariUse, 1, 4>},
    {"Bv_VerkningsgradFull", M, One<&V::Bv_VerkningsgradFull>},
    // Bv_SysHourValue_2: pairs 1..2 by values 1..4; the duct rows 5..10 stay.
    {"Bv_VerkningsgradVariabel", M, Block<&V::Bv_SysHourValue_2, 1, 2, 1, 4>},
    {"Bv_SpecialInairI", M, Row<&V::Bl_AirControlOptionProject, 0, 3>},
    {"Bv_SpecialInairV", M, Row<&V::Bv_SpecialInairValueProject, 0, 12>},
    {"Bv_DiffrentInAirTemp", B, SupplyOptionsCopy},
    {"Bv_DiffrentInAirTempValue", B, One<&V::Bv_DiffInAirTempValueProject>},
    {"Bv_SystemValueA", B, One<&V::Bv_SystemValueA>},
    {"Bv_SystemFlagB", B, One<&V::Bv_SystemFlagB>},
    {"Bv_SystemValueC", B, One<&V::Bv_SystemValueC>},
    {"Bv_SystemSeriesD", B, Row<&V::Bv_SystemSeriesD, 0, 12>},
    {"Bv_FreeCoolTemp", B, One<&V::Bv_FreeCoolTemp>},
    {"Bv_CoolFactor", B, One<&V::Bv_CoolFactor>},
    {"Bl_FreeCool", B, One<&V::Bl_FreeCool>},
    {"Pv_BrytPunkt", B, One<&V::Pv_BrytPunkt>},
    {"Bv_KomCool", B, One<&V::Bv_KomCool>},
    {"Bl_ForcedNightCool", B, One<&V::Bl_ForcedNightCool>},
    {"Bv_ForcedNightCool_OFF", B, One<&V::Bv_ForcedNightCool_OFF>},
    {"Bv_ForcedNightCool_ON", S, One<&V::Bv_ForcedNightCool_ON>},
    // Indoor-temperature limits of the day and night part.
    {"Lv_MinTillatenTemp", B, Row<&V::Lv_MinTillatenTemp, 1, 2>},
    {"Lv_MaxTillatenTemp", B, Row<&V::Lv_MaxTillatenTemp, 1, 2>},
    {"Lv_BörTemp", B, Row<&V::Lv_BörTemp, 1, 2>},
    // Elements 1..5 of both entries; 0 and 6 stay.
    {"Lv_extrem", B, Block<&V::Lv_extrem, 1, 2, 1, 5>},
    // The loss table, all 42 elements.
    {"Bv_Details", B, Block<&V::Bv_SysLossTable, 1, 6, 0, 6>},
}};

// `skip` names the group to leave out, not the one to take. Of the 63 entries 9 are MainOnly and 1
// is ShortOnly, so the main copy takes 62 and the shorter one 54. Neither alone covers the table;
// a caller that wants every setting runs both, as the driver does.
void Walk(VentilationState& v, int source, int target, HvacCopyBy skip) {
    CheckDayType(source);
    CheckDayType(target);
    for (const HvacCopyEntry& e : kTable)
        if (e.by != skip) e.copy(v, source, target);
}

}  // namespace

// The pointer leads into the constant table itself, so the caller must not free it and may read
// only `count` entries.
const HvacCopyEntry* HvacCopyTable(int& count) {
    count = static_cast<int>(kTable.size());
    return kTable.data();
}

void CopyHvacDayType(VentilationState& v, int source, int target) { Walk(v, source, target, HvacCopyBy::ShortOnly); }

// The arguments come in the opposite order to the main copy and are swapped back here. Both are
// plain integers, so the compiler does not notice a mix-up, which would overwrite the source type.
void SetHvacDayTypeFrom(VentilationState& v, int target, int source) { Walk(v, source, target, HvacCopyBy::MainOnly); }

void CopyLoadsToDayType2(float roomTypes, LoadRunCopy& loads, const ShemaGrupp* schedules) {
    // Rounded before the test, so 2.6 gives 3 room types and 100.4 still passes as 100. A count
    // below 1 copies nothing.
    const int n = CInt(roomTypes);
    if (n > 100) SubscriptOutOfRange();
    // The decision is taken per kind and room type. If kind 2 of room type 5 has a schedule in one
    // season only, it is skipped for both seasons, and type 2 keeps its own levels, factors and
    // switch there, while kinds 1 and 3 of that room type are still judged on their own.
    for (int r = 1; r <= n; ++r)
        for (int k = 1; k <= 3; ++k) {
            // A schedule of either season drives the kind in both day parts.
            if (schedules && (schedules->ExistShema(1, k, 1, r) != 0 || schedules->ExistShema(1, k, 2, r) != 0))
                continue;
            // Two by two passes over three tables: 12 values for each kind and room type.
            for (int p = 1; p <= 2; ++p)
                for (int s = 1; s <= 2; ++s) {
                    loads.Lv_Load(2, k, p, s, r) = loads.Lv_Load(1, k, p, s, r);
                    loads.Lv_SamEne(2, k, p, s, r) = loads.Lv_SamEne(1, k, p, s, r);
                    loads.Lv_SamEff(2, k, p, s, r) = loads.Lv_SamEff(1, k, p, s, r);
                }
            // One switch serves all four combinations above, so it is copied once, outside their
            // loops. It has to go along with the levels, or type 2 would hold type 1's levels
            // under its own summer/winter setting.
            loads.LI_Different_in_Year(2, k, r) = loads.LI_Different_in_Year(1, k, r);
        }
}

}  // namespace kd7
