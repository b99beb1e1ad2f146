#include "files/DefaultInputSets.h"

#include "base/Texts.h"
#include "base/Trigmetric.h"
#include "files/BatchDescription.h"
#include "files/FileState.h"
#include "platform/Numerics.h"
#include "settings/ProgramSettings.h"
#include "settings/schedules/ShemaGrupp.h"
#include "simulation/project/KD7module.h"

namespace kd7 {

namespace {

// What differs between the sets, written once.
const DefaultSetValues kSets[4] = {
    // the standard building
    {{0, 0, 0}, true, {40.3f, 5.04f, 5.04f, 40.3f}, 20, 22, 20, true, true, -1, 2, 4, 5, 0.3f, 0.3f, -1, -1,
     CoolingDimRule::MaxDay, 0, {3, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2, 2}, {0, 0, 0}, false, {23, 22, 0, 0}},
    // office
    {{4, 25, 0}, false, {40.3f, 5.04f, 5.04f, 40.3f}, 21, 25, 23, false, false, -1, 3, 4, 5, 0.5f, 0.25f, -1, -1,
     CoolingDimRule::Fixed, 23, {5, 1, 5, 1, 4, 0, 4, 0, 3, 1, 3, 1}, {0, 0, 0}, false, {23, 22, 0, 0}},
    // dwelling
    {{4, 25, 0}, false, {20, 10, 10, 20}, 21, 99, 20, false, false, -1, 4, 4, 5, 0.5f, 0.5f, -1, -1,
     CoolingDimRule::SmallerMax, 0, {1, 2, 1, 2, 1, 4, 1, 4, 1, 2, 1, 2}, {0, 0, 0}, true, {28, 23, 0.7f, 0.7f}},
    // school
    {{4, 25, 0}, false, {40.3f, 5.04f, 5.04f, 40.3f}, 20, 999, 21, false, false, 1, 1, 2.5f, 2.5f, 0.5f, 0.5f, 0, 0,
     CoolingDimRule::SiteClimate, 0, {2, 0, 4, 1, 3, 0, 5, 1, 2, 1, 2, 1}, {-1, -1, 0}, false, {23, 22, 0, 0}},
};

std::string Text(const kd7::Texts& t, int n) { return t ? t(n) : std::string(); }

void Envelope(BuildingInput& b, const DefaultSetValues& s) {
    // The wall class counts are held for 0..2 only; the fourth value of the
    // set (1) has no place and is not needed by any reader.
    const std::int16_t wallClass[3] = {2, 1, 1};
    for (int i = 0; i <= 2; ++i) b.Bl_Wall(i) = wallClass[i];
    const float wallArea[4] = {195, 108, 108, 195};
    const std::int16_t windowClass[4] = {2, 1, 1, 1};
    for (int i = 0; i <= 3; ++i) {
        b.Bv_Wall(i, 0) = wallArea[i];
        b.Bv_Wall(i, 1) = 0.02f;
        b.Bv_Wall(i, 2) = 0.2f;
        b.Bv_Wall(i, 3) = 0.04f;
        b.Bl_Window(i) = windowClass[i];
        b.Bv_Window(i, 0) = s.windowArea[static_cast<std::size_t>(i)];
        b.Bv_Window(i, 1) = 0.67f;
        b.Bv_Window(i, 2) = 2;
        b.Bv_Window(i, 3) = 100;
        b.Bl_Avskuggning(i) = 0;
    }
    const float roof[9] = {237, 0.02f, 0.15f, 0, 100, 0.67f, 2, 1, 0};
    for (int i = 0; i <= 8; ++i) b.Bv_Roof(i) = roof[i];
    const float base[5] = {237, 0.05f, 0.05f, 8, 0};
    const float floor[5] = {200, 0.05f, 0, 3, 0};
    for (int i = 0; i <= 4; ++i) {
        b.Bv_Base(i) = base[i];
        b.Bv_Floor(i) = floor[i];
    }
    b.Bv_Leaking = 0.2f;
    b.Bv_Leaking2 = 0.2f;
    b.Bv_Leakfakt = 0;
    b.Bv_Walldeep = 0.2f;
    b.Bv_Wallsunheat = 0;
    b.Bv_Roofdeep = 0.2f;
    b.Bv_Roofsunheat = 0;
}

void RoomTypeLoads(LoadState& l, const DefaultSetValues& s, int u) {
    for (int room = 1; room <= 100; ++room) {
        for (int j = 1; j <= 3; ++j) l.LI_Different_in_Year(u, j, room) = s.differentInYear[static_cast<std::size_t>(j - 1)];
        for (int j = -1; j <= 3; ++j)
            for (int b = 1; b <= 2; ++b)
                for (int a = 1; a <= 2; ++a)
                    l.Lv_Load(u, j, a, b, room) =
                        j < 1 ? 0.0f : s.load[static_cast<std::size_t>(4 * (j - 1) + 2 * (b - 1) + (a - 1))];
        for (int j = 1; j <= 3; ++j)
            for (int a = 1; a <= 2; ++a)
                for (int b = 1; b <= 2; ++b) {
                    l.Lv_SamEne(u, j, a, b, room) = 1;
                    l.Lv_SamEff(u, j, a, b, room) = 1;
                }
    }
}

void SupplySystem(VentilationState& v, BuildingInput& b, ProjectRecord& r, const DefaultSetValues& s, int u) {
    v.Bv_CoolOnLevel(u) = 100;
    v.Bv_FlowSort(4) = 9;
    v.Bl_UserFlowSel(u) = s.userFlowSel;
    v.Bv_Systemval(u) = s.systemval;
    v.Bv_Verkningsgrad(u) = 80;
    v.Bv_SupplyAirTemp_low(u) = 16;
    v.Bv_SupplyAirTemp_high(u) = 18;
    v.Bv_MinFlow(u, 0) = 100;
    v.Bv_MinFlow(u, 1) = 2;
    v.Bl_TwoFlow(u) = 0;
    v.Bv_DFlowBreak(u, 0) = 0;
    v.Bv_DFlowBreak(u, 1) = 0;
    v.Bv_SupplyAirFlow_Max(u) = s.flowMax;
    v.Bv_SupplyAirFlow_Dim(u) = s.flowDim;
    v.Bv_Max_int_Belastning(u) = 1;
    v.Bv_UteTempMax_inblås(u) = 20;
    v.Bv_UteTempMin_inblås(u) = 16;
    v.Bv_HygienFlow(u, 1) = s.hygienDay;
    v.Bv_HygienFlow(u, 2) = s.hygienNight;
    b.Lv_MaxStoreEffekt = 500000;
    r.Pl_NoSimp = 0;
    r.Pv_SimpVal = 1;
    v.Bv_CoolRegen(u) = -1;
    v.Bv_FreqContr(u) = -1;
    v.Bv_Fantal(u) = 2.5f;
    v.Bv_NightFan(u) = s.nightFan;
    v.Bl_AC(u) = s.ac;
    v.Bl_ACnight(u) = 1;  // the night switch is 1 in every set once the fan detail is set
    v.Bv_CoolFactor(u) = 2.5f;
    b.Bl_CoolLimit = 0;
    v.Bl_ForcedNightCool(u) = 0;
    v.Bv_ForcedNightCool_ON(u) = 100;
    v.Bv_ForcedNightCool_OFF(u) = 17;
}

void HotWater(QVV_Class& q, LoadState& l, bool dwelling) {
    for (int i = 0; i <= 2; ++i) {
        q.Eff(i) = 0;
        q.Ene(i) = 0;
    }
    l.Bv_HotWaterSamman = 1;
    l.Bv_HeatHotWaterDrifttid = 8760;
    q.SizingFlag = 0;
    q.BuildingKind = dwelling ? 0 : 1;
    q.SizingMethod = dwelling ? 1 : 0;
    q.SizingMethod2 = 0;
    q.AreaAuto = 1;
    q.Area = 600;
    q.ApartmentsAuto = 1;
    q.Apartments = 8;
    q.NormFlowPerTapAuto = 1;
    q.NormFlowPerTap = dwelling ? 0.2f : 0;
    q.NormFlowAuto = 1;
    q.NormFlow = dwelling ? 1.6f : 0;
    q.ProbableFlowAuto = 1;
    q.ProbableFlow = dwelling ? 0.349f : 0;
    // Only a dwelling's taps give a peak (its probable flow); the other sets
    // have no flows, so their power is typed: the mean of the year's energy
    // over the operating hours, the power the heating units deliver to it.
    q.DesignPowerAuto = dwelling ? 1 : 0;
    q.UseTimeAuto = 1;
    q.UseTime = dwelling ? 457 : 0;
    q.EnergyAuto = 1;
    q.AuxValue = 0;
    q.AreaPerApartment = 80;
    q.ColdWaterTemp = 10;
    q.HotWaterTemp = 55;
    q.FlowPerApartment = 0.01f;
    q.MaxFlowPerApartment = 0.01f;
    q.FactorFi = 0.01f;
    q.FactorA = 3.1f;
    q.RhoCp = 4.18f;
    q.DayShare = 41.67f;
    q.Ene(0) = dwelling ? 30 : 5;
    q.Eff(0) = dwelling ? 109.35f : static_cast<float>(q.Ene(0) * 1000.0 / l.Bv_HeatHotWaterDrifttid);
    q.Eff(1) = q.Eff(0);
    q.Eff(2) = q.Eff(0);
    q.Ene(1) = static_cast<float>(q.Ene(0) * 0.4166666666666667);
    q.Ene(2) = static_cast<float>(q.Ene(0) * 0.5833333333333334);
}

float CoolingDimTemp(const VentilationState& v, const ClimateTables& climate, const DefaultSetValues& s, int u) {
    switch (s.coolingDim) {
    case CoolingDimRule::MaxDay: return v.Lv_MaxTillatenTemp(u, 1);
    case CoolingDimRule::Fixed: return s.coolingDimFixed;
    case CoolingDimRule::SmallerMax: return Trigmetric::MinSng(v.Lv_MaxTillatenTemp(u, 1), v.Lv_MaxTillatenTemp(u, 2));
    case CoolingDimRule::SiteClimate:
        // The highest day-part outdoor temperature of the site, so that the
        // value does not depend on an earlier calculation.
        return climate.Kv_RowTable(0, 0);
    }
    return 0;
}

}  // namespace

void ClearMonthOperation(LoadState& l) {
    for (int i = 1; i <= 20; ++i) l.Ll_MonthFlags(i) = 0;
    for (int i = 1; i <= 10; ++i)
        for (int k = 1; k <= 12; ++k) {
            l.Lv_MonthFraction(i, k) = 0;
            l.Lv_MonthInput(i, k) = MonthInputValue{};
        }
}

DefaultSet DefaultSetOfKind(int kind) {
    return kind >= 1 && kind <= 3 ? static_cast<DefaultSet>(kind) : DefaultSet::Standard;
}

const DefaultSetValues& DefaultSetTable(DefaultSet set) { return kSets[static_cast<int>(set)]; }

std::int32_t DefaultSiteOf(const std::string& definedLanguage) {
    return definedLanguage == "EESTI" ? 337418 : 37405;
}

void SetDefaultNames(ProjectRecord& r, const kd7::Texts&) {
    // A field's name is its label, not its value: a field the user has not
    // filled in stays empty, so that no page, report or file gives a label
    // (in the language the project was made in) as the client or building.
    for (int i = 0; i <= 10; ++i)
        if (r.Bl_BeskrivKeep(i) == 0) r.Bs_beskriv(i).clear();
}

namespace {

// The record of a new project, its names, the surfaces' heat transfer, the taxes and the envelope.
void StartNewRecord(KD7module& p, const DefaultSetValues& s, int u, DefaultSetContext& ctx) {
    VentilationState& v = p.ventilation;
    BuildingInput& b = p.building;
    if (ctx.files) {
        ctx.files->Pl_ProjectLoaded = -1;
        ctx.files->Pl_FileState = 0;
        ctx.files->Pl_FileVersion = 201705;
        ctx.files->Pl_ScheduleChanged = 0;
    }
    for (int i = 0; i <= 2; ++i) v.Bv_VentLimits(u, i) = s.ventLimits[static_cast<std::size_t>(i)];
    if (s.writesVentSwitches)
        for (int i = 0; i <= 2; ++i) v.Bl_VentSwitches(u, i) = 0;
    else
        v.Bl_DayTypeFlag(u) = 0;
    p.envelope.Bl_SunEditMode = 2;
    for (int i = 1; i <= 5; ++i) {
        // (u, 1, i) and (u, 2, i) of the warm-temperature table: rows u and u + 2.
        v.Bv_WarmTempTable(u, i) = 0;
        v.Bv_WarmTempTable(u + 2, i) = 0;
    }
    p.record.Bv_CavFactor(0) = 1;
    p.record.Bv_CavFactor(1) = 1;
    // A new project counts as saved.
    p.record.Pv_ChangeTime = 999999999999.0;
    if (ctx.files) ctx.files->Pv_SaveTime = 999999999999.0;
    p.record.Bv_NUTEK = 1;
    SetDefaultNames(p.record, ctx.languageText);
    for (int i = 0; i <= 4; ++i) b.Pl_stdkomp(i) = -1;
    p.record.Pl_RunOption1 = p.record.Pl_RunOption2 = p.record.Pl_RunOption3 = 0;
    b.Bv_Wallalfa = 6.2f;
    b.Bv_Flooralfa = 7.1f;
    b.Bv_Roofalfa = 6.5f;
    b.Bv_Basealfa = 6.4f;
    const float tax[6] = {0.00036f, 0.000192f, 0.000174f, 0.000144f, 0.000108f, 0.000096f};
    for (int i = 0; i <= 5; ++i) p.economy.Pv_EnergyTax(i) = tax[i];
    p.economy.Pv_ElTariff = EconomyInput::DefaultElTariff();
    Envelope(b, s);
    p.climate.Kv_MarkReflektion = 0;
}

// The building's size, the room types' loads and the supply system.
void SetLoadsAndSystem(KD7module& p, const DefaultSetValues& s, int u, DefaultSetContext& ctx) {
    VentilationState& v = p.ventilation;
    BuildingInput& b = p.building;
    LoadState& l = p.loads;
    b.Lv_FlyttTemp = 17;
    for (int k = 1; k <= 2; ++k) {
        v.Lv_MinTillatenTemp(u, k) = s.minTemp;
        v.Lv_MaxTillatenTemp(u, k) = s.maxTemp;
    }
    l.Ll_diff_area_m2 = 0;
    l.Ll_Max_rumstyper = 1;
    if (s.bothUserDayTypes) {
        RoomTypeLoads(l, s, 1);
        RoomTypeLoads(l, s, 2);
    } else {
        RoomTypeLoads(l, s, u);
    }
    l.Lv_diff_area(1) = 100;
    for (int i = 2; i <= 5; ++i) l.Lv_diff_area(i) = 0;
    for (int i = 1; i <= 5; ++i) l.Ps_Typename(i) = p.record.Pv_RoomTypeNames(i);
    p.climate.tables.SOLBELASTNING = true;
    v.Bv_Fantal(u) = 2.5f;
    b.Bv_Totalyta = 600;
    b.Bv_VOLYM = 1620;
    b.Bl_VolChange = 0;
    p.envelope.Omgivning = OmgivningClass{};
    v.Bl_Vind = 0;
    p.run.Bv_TotalOmgivningsyta = 2000;
    b.Bl_BaseArea = 0;

    SupplySystem(v, b, p.record, s, u);
    for (int i : {0, 2, 3, 4, 5}) ctx.settings.Partdesk(i) = -1;
    v.Bl_FreeCool(u) = 0;
    v.Bv_FreeCoolTemp(u) = 10;
    p.record.Pl_ArchiveFlag = 0;
    b.Lv_InternalShade = 0;
    v.Pv_BrytPunkt(u) = 1;
}

// The shading, the extra electricity users, the set points, the schedules, the hot water and the design power.
void SetShadesAndUsers(KD7module& p, const DefaultSetValues& s, int u, DefaultSetContext& ctx) {
    VentilationState& v = p.ventilation;
    BuildingInput& b = p.building;
    LoadState& l = p.loads;
    v.Bv_NightOnlyLowFlow(u) = 0;
    v.Bv_CoolingDimTemp(u) = CoolingDimTemp(v, p.climate.tables, s, u);
    p.envelope.Bl_ShadeInput = 1;
    for (int i = 0; i <= 4; ++i) {
        b.Bv_ShadeOnTemp(i, 0) = 10;
        b.Bv_ShadeOnTemp(i, 1) = 15;
        b.Bv_ShadeFaktorDir(i, 0) = 1;
        b.Bv_ShadeFaktorDir(i, 1) = 0;
        b.Bv_ShadeFaktorDiff(i, 0) = 1;
        b.Bv_ShadeFaktorDiff(i, 1) = 1;
    }
    l.Bv_Ene_Eff = 1;
    l.Bv_A_Sam = 0;
    l.Bv_Antal_ExtraEl = 6;
    for (int i = 0; i <= 5; ++i) l.Bv_ExtraEl(i) = ExtraElRecord{"", 1, 8760, 0, 0, 0, 0, 0};
    for (int k = 1; k <= 2; ++k) {
        v.Lv_BörTemp(u, k) = s.setPoint;
        v.Lv_BörTempStd(u, k) = s.setPoint;
    }
    v.Bl_DetaljFan(u) = FanDetail{};
    v.Bl_ACnight(u) = 1;

    ShemaGrupp& gs = ctx.settings.GS();
    for (int kind = -1; kind <= 3; ++kind)
        for (int a = 1; a <= 2; ++a)
            for (int room = 0; room <= 100; ++room) gs.ExistShema(u, kind, a, room, 0);
    gs.L_Antal(u, 0);

    HotWater(l.QVV, l, s.dwellingHotWater);
    DesignPowerRecord& d = p.supply.DesignPowerSettings;
    d = DesignPowerRecord{};
    d.IndoorTempAuto = 1;
    d.IndoorTemp = 0;
    d.UAAuto = 1;
    d.DUTOwn.fill(0);
    d.EUTOwn.fill(0);
    d.DayNightSeparate = 0;

    if (ctx.batch) *ctx.batch = DefaultBatchTable();
}

// The ventilation's parameters, the economy's cases, the flow texts and the bar names.
void SetVentilationAndEconomy(KD7module& p, const DefaultSetValues& s, int u, DefaultSetContext& ctx) {
    VentilationState& v = p.ventilation;
    BuildingInput& b = p.building;
    LoadState& l = p.loads;
    v.Bl_VentMode2(u) = 0;
    v.Bv_VentValue2(u) = 0;
    for (int i = 0; i <= 5; ++i) {
        b.Bv_BodyValueA(i) = 0;
        b.Bv_BodyValueB(i) = 1;
    }
    b.Bl_BodyFlags(0) = 0;
    b.Bl_BodyFlags(1) = 1;

    p.economy.Pv_EkonomiCase = EconomyCase{};
    p.economy.Pv_EkonomiCase.Comment = Text(ctx.languageText, 723);
    p.economy.Pv_EkonomiRef = EconomyReference{};
    p.economy.Pv_EkonomiRef.R22 = Text(ctx.languageText, 723);
    v.AktivNattKyla = NightCoolingSettings{3, 10, 1, 20, 16, 1, 16, 1, 10, 30, 0, 0};
    v.Bv_Fonsteroppning = WindowAiring{0, s.airing[0], s.airing[1], s.airing[2], s.airing[3], 0, 0};

    v.Bl_VentParF(u) = 0;
    v.Bv_VentParA(u) = 0.3f;
    if (v.Bv_FreqContr(u) == 0) {
        v.Bl_VentParB(u) = 2;
        v.Bv_VentParC(u) = 2.5f;
    } else {
        v.Bl_VentParB(u) = 1;
        v.Bv_VentParC(u) = 2;
    }
    const int sys = v.Bv_Systemval(u);
    if (sys >= 0 && sys <= 3) {
        v.Bv_VentParD(u) = v.Bv_Fantal(u) / 2;
        v.Bv_VentParE(u) = v.Bv_Fantal(u) / 2;
    } else if (sys == 4 || sys == 5) {
        v.Bv_VentParD(u) = 0;
        v.Bv_VentParE(u) = v.Bv_Fantal(u);
    }
    v.Bv_SysValC(u) = -99;
    v.Bv_SysValA(u) = 0.5f;
    v.Bv_SysValB(u) = 0.5f;
    for (int i = 0; i <= 12; ++i) v.Bl_FlowSortProject(u, i) = ctx.settings.SortIndexExc(i);
    auto text2 = [](float x) { return NumberText(RoundTo(x, 2)); };
    v.Bs_FlowTextProject(u, 0) = text2(v.Bv_SupplyAirFlow_Max(u));
    v.Bs_FlowTextProject(u, 1) = text2(v.Bv_SupplyAirFlow_Max(u));
    v.Bs_FlowTextProject(u, 2) = text2(v.Bv_MinFlow(u, 0));
    v.Bs_FlowTextProject(u, 3) = v.Bs_FlowTextProject(u, 5) = text2(v.Bv_HygienFlow(u, 1));
    v.Bs_FlowTextProject(u, 4) = v.Bs_FlowTextProject(u, 6) = text2(v.Bv_HygienFlow(u, 2));
    for (int k = 7; k <= 12; ++k) v.Bs_FlowTextProject(u, k) = "0";
    // The bars are named in the language the project is made in; the name
    // is then the project's own and stays as stored whatever the language.
    for (int i = 1; i <= 12; ++i)
        if (p.record.StapleName(i).empty())
            p.record.StapleName(i) = kd7::TextWith(ctx.languageText, 19220, "Simulering %1", {std::to_string(i)});
    if (s.resetMonthOperation) ClearMonthOperation(l);
}

}  // namespace

void ApplyDefaultSet(KD7module& p, DefaultSet set, int u, std::int32_t siteNr, DefaultSetContext& ctx) {
    const DefaultSetValues& s = DefaultSetTable(set);
    StartNewRecord(p, s, u, ctx);
    SetLoadsAndSystem(p, s, u, ctx);

    // The climate loader says itself why a site cannot be loaded and keeps
    // the previous climate; the set goes on with it.
    p.climate.tables.Kl_SiteNr = siteNr;
    LoadProjectClimate(p.climate, ctx.climate, siteNr);
    SetShadesAndUsers(p, s, u, ctx);
    SetVentilationAndEconomy(p, s, u, ctx);
}

}  // namespace kd7
