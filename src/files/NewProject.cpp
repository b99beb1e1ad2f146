#include "files/NewProject.h"

#include "base/NumericHelpers.h"
#include "files/FileState.h"
#include "model/regulation/Swedish_Roules_Class.h"
#include "model/supply/PrimEnergyData.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"

#include <cstdio>
#include <ctime>

namespace kd7 {

namespace {

// A(2, ...) = A(1, ...) over the whole of the other indices.
template <typename A>
void CopyType(A& a) {
    a(2) = a(1);
}
template <typename A>
void CopyType(A& a, int from, int to) {
    for (int k = from; k <= to; ++k) a(2, k) = a(1, k);
}

}  // namespace

void CopyDayType1To2(VentilationState& v, LoadState& l, ProjectRecord& r) {
    CopyType(v.Lv_MinTillatenTemp, 1, 2);
    CopyType(v.Lv_MaxTillatenTemp, 1, 2);
    CopyType(v.Bl_UserFlowSel);
    CopyType(v.Bv_Systemval);
    CopyType(v.Bv_Verkningsgrad);
    CopyType(v.Bv_SupplyAirTemp_low);
    CopyType(v.Bv_SupplyAirTemp_high);
    CopyType(v.Bv_MinFlow, 0, 1);
    CopyType(v.Bv_SupplyAirFlow_Max);
    CopyType(v.Bl_TwoFlow);
    CopyType(v.Bv_SupplyAirFlow_Dim);
    CopyType(v.Bv_DFlowBreak, 0, 1);
    CopyType(v.Bv_Max_int_Belastning);
    CopyType(v.Bv_UteTempMax_inblås);
    CopyType(v.Bv_UteTempMin_inblås);
    CopyType(v.Bv_HygienFlow, 1, 2);
    CopyType(v.Bv_CoolRegen);
    CopyType(v.Bv_Fantal);
    CopyType(v.Bv_FreqContr);
    CopyType(v.Bl_AC);
    CopyType(v.Bl_ForcedNightCool);
    CopyType(v.Bv_ForcedNightCool_ON);
    CopyType(v.Bv_ForcedNightCool_OFF);
    CopyType(v.Bv_CoolFactor);
    CopyType(v.Bv_FreeCoolTemp);
    const int rooms = static_cast<int>(l.Ll_Max_rumstyper);
    for (int room = 1; room <= rooms; ++room) {
        for (int j = 1; j <= 3; ++j) l.LI_Different_in_Year(2, j, room) = l.LI_Different_in_Year(1, j, room);
        for (int a = 1; a <= 2; ++a)
            for (int b = 1; b <= 2; ++b) {
                for (int j = -1; j <= 3; ++j) l.Lv_Load(2, j, a, b, room) = l.Lv_Load(1, j, a, b, room);
                for (int j = 1; j <= 3; ++j) {
                    l.Lv_SamEne(2, j, a, b, room) = l.Lv_SamEne(1, j, a, b, room);
                    l.Lv_SamEff(2, j, a, b, room) = l.Lv_SamEff(1, j, a, b, room);
                }
            }
    }
    CopyType(v.Bv_NightFan);
    CopyType(v.Bl_FreeCool);
    CopyType(v.Bv_NightOnlyLowFlow);
    CopyType(v.Bv_CoolingDimTemp);
    CopyType(v.Lv_BörTemp, 1, 2);
    CopyType(v.Lv_BörTempStd, 1, 2);
    CopyType(v.Bl_ACnight);
    CopyType(v.Bs_FlowTextProject, 0, 12);
    CopyType(v.Bl_FlowSortProject, 0, 12);
    // The warm-temperature table holds (u, 1, i) in row u and (u, 2, i) in row u + 2.
    for (int i = 1; i <= 5; ++i) {
        v.Bv_WarmTempTable(2, i) = v.Bv_WarmTempTable(1, i);
        v.Bv_WarmTempTable(4, i) = v.Bv_WarmTempTable(3, i);
    }
    CopyType(v.Bl_VentMode2);
    CopyType(v.Bv_VentValue2);
    CopyType(v.Bv_VentParA);
    CopyType(v.Bv_VentParC);
    CopyType(v.Bl_VentParB);
    CopyType(v.Bv_VentParD);
    CopyType(v.Bv_VentParE);
    CopyType(v.Bv_SysValC);
    CopyType(v.Bv_SysValA);
    CopyType(v.Bv_SysValB);
    CopyType(v.Bv_DiffInAirTempValueProject);
    for (int row = 1; row <= 6; ++row)
        for (int c = 0; c <= 6; ++c) v.Bv_SysLossTable(2, row, c) = v.Bv_SysLossTable(1, row, c);

    r.Pv_OptionTable.fill(0);
    r.Pl_OptionMatrix.fill(0);
    r.Pv_OptionTable(1) = 5;
    r.Pv_OptionTable(2) = 2;
    r.Pv_OptionLimitA = r.Pv_FreeSolarTemp = 99;
    r.Pv_OptionLimitB = r.Pv_FreePersonTemp = 99;
}

void ResetInputTables(LoadState& l) {
    l.Ll_MonthFlags(1) = 0;  // not in use
    l.Ll_MonthFlags(2) = 1;  // per cent
    for (int i = 0; i <= 8; ++i) {
        l.Lv_MonthDays(i, 0) = 365;
        l.Lv_MonthFraction(i, 0) = 12;
        for (int k = 1; k <= 12; ++k) {
            l.Lv_MonthInput(i, k).Percent = 100;
            l.Lv_MonthFraction(i, k) = 1;
        }
        l.Ll_MonthFlags(3 + i) = 0;
    }
    constexpr std::int16_t kStates[7] = {0, 0, 2, 2, 0, 2, 2};
    for (int i = 0; i <= 6; ++i) l.Ll_MonthFlags(3 + i) = kStates[i];
    for (int i = 0; i <= 8; ++i)
        for (int k = 0; k <= 12; ++k) l.Lv_MonthExtra(i, k) = 0;
}

KD7module NewProject(DefaultSet set, NewProjectContext& ctx, std::optional<std::int32_t> site) {
    KD7module p;
    NewProjectInto(p, set, ctx, site);
    return p;
}

void NewProjectInto(KD7module& p, DefaultSet set, NewProjectContext& ctx, std::optional<std::int32_t> site) {
    if (ctx.previous) {
        for (int i = 0; i <= 10; ++i) {
            p.record.Bl_BeskrivKeep(i) = ctx.previous->Bl_BeskrivKeep(i);
            if (p.record.Bl_BeskrivKeep(i) != 0) p.record.Bs_beskriv(i) = ctx.previous->Bs_beskriv(i);
        }
        p.record.Pv_RoomTypeNames = ctx.previous->Pv_RoomTypeNames;
    }
    VentilationState& v = p.ventilation;
    v.Bl_VentSystemFlags.fill(0);
    p.loads.Lv_MonthCutOff.fill(100);
    const float sveby[18] = {0.4f, 1, 2, 98, 99, 99.6f, 0, 20, 17, -99, 25, 20, 15, 0, -10, -20, 0, 0};
    for (int i = 0; i <= 17; ++i) p.record.Kv_SvebyClimateSet(i) = sveby[i];
    p.envelope.SimpleWalls = XX_Walls_Class{};
    p.climate.tables.Kl_SvebyNr = 0;
    p.climate.Kl_ClimateIdOption = 0;
    const float heatDist[14] = {1.2f, 1.3f, 1.2f, 1.3f, 1.1f, 0.9f, 0.8f, 0.6f, 0.7f, 0.8f, 1.0f, 1.1f, 1.2f, 1.3f};
    for (int m = 0; m <= 13; ++m) p.loads.HotWaterMonthProfile(m) = heatDist[m];
    p.record.Ps_NotesText.clear();
    p.record.Pl_NotesFlag = 0;
    p.envelope.Bv_ShadeParA.fill(-999);
    p.envelope.Bv_ShadeParB.fill(-999);
    p.loads.Lv_PersonHeat = 80;
    for (int u = 1; u <= 2; ++u) {
        for (int k = 0; k <= 3; ++k) v.Bl_AirControlOptionProject(u, k) = 0;
        for (int k = 0; k <= 12; ++k) v.Bv_SpecialInairValueProject(u, k) = 0;
    }

    // The set is written for type 1, which the copy below carries into type 2.
    const int u = 1;
    const std::int32_t siteNr = site ? *site : DefaultSiteOf(ctx.set.settings.DefinedLanguage());
    ApplyDefaultSet(p, set, u, siteNr, ctx.set);
    // Heat-plant data that were not read (or name no standard heater) leave
    // the set without a unit.
    if (ctx.heatPlants && ctx.heatPlants->Heaters.Has(ctx.heatPlants->Heaters.StandardNr))
        p.supply.EnergySupply.Clear(*ctx.heatPlants, ctx.set.climate.ui);
    // The heating zones are named in the language the project is made in;
    // the names are then the project's own and stay as stored.
    for (int z = 1; z <= 4; ++z)
        p.supply.EnergySupply.ZoneName(z, kd7::TextWith(ctx.set.languageText, 20844, "Uppvärmningszon %1",
                                                        {std::to_string(z)}));

    p.regulation.Pv_RegulationLegacy(4) = 6;
    p.loads.Ll_UserOption = 1;
    p.record.Bv_HxAdvanced1 = 1;
    p.record.Bv_HxAdvanced2 = -20;
    p.record.Bv_HxAdvanced3 = 18;
    p.record.Bv_HxAdvanced4 = 6;
    p.record.Bv_HxAdvanced5 = 24;
    // The loss table of the chosen system type: without it the fans' heat
    // would never reach the air. The system values A..C keep the set's own
    // values; the system choice has no standard for them yet.
    const int s = v.Bv_Systemval(u);
    if (p.record.Bv_SysStdTable.contains(s, 6, 6) && p.record.Bv_SysStdTable.contains(s, 1, 0) && s >= 0 && s <= 9) {
        for (int j = 0; j <= 6; ++j)
            for (int k = 1; k <= 6; ++k) v.Bv_SysLossTable(u, k, j) = p.record.Bv_SysStdTable(s, k, j);
    }
    v.Bv_DiffInAirTempValueProject(u) = 0;
    v.Bl_DiffInAirTempProject(0, u) = 0;
    v.Bl_DiffInAirTempProject(1, u) = 0;
    CopyDayType1To2(p.ventilation, p.loads, p.record);
    p.building.Bv_ConstructionOption = 0;
    ClearMonthOperation(p.loads);
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 10; ++j) {
            v.Bv_HxTableA(i, j) = 0;
            v.Bv_HxTableB(i, j) = 0;
            v.Bv_HxTableB(i + 2, j) = 0;
        }
    if (ctx.set.files) {
        const SystemClock system;
        const Clock& clock = ctx.clock ? *ctx.clock : static_cast<const Clock&>(system);
        ctx.set.files->Ps_NotesTempFile =
            (ctx.tempDir / ("KD7_Notes_Temp" + Global::TimeStamp(clock) + ".rtf")).string();
    }
    p.record.Pl_NotesFlag = 0;
    p.record.Ps_NotesText.clear();
    // The climate-control overview starts from the set's switches, not from
    // whatever project was open before.
    for (int d = 1; d <= 2; ++d) v.HvacPerUserDay(d).SetFromOld(d, v.Bl_TwoFlow(d), v.Bv_Systemval(d));
    // The regulation check judges the building the set describes: an office
    // or a school as premises, a dwelling as a multi-dwelling building.
    if (const auto b = RegulationBuildingIndexOfKind(static_cast<int>(set))) p.RegulationCheck.Byggnads_Index = *b;
    // Its zone starts as the site's, so that an edition which leaves the zone
    // to the user judges the site by its own zone until the user chooses.
    if (const auto z = BuiltInSiteZone(siteNr)) p.RegulationCheck.zon = *z;
}

}  // namespace kd7
