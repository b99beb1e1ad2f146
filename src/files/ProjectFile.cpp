#include "files/ProjectFile.h"

#include "base/FormatPattern.h"
#include "base/Texts.h"
#include "files/AnalysisTariffSection.h"
#include "files/CheckInputSections.h"
#include "files/FileMessages.h"
#include "files/LoadChoicesSection.h"
#include "files/LocalCoolingSection.h"
#include "files/EnvelopeChoicesSection.h"
#include "files/ClimateChoicesSection.h"
#include "model/supply/HeatUnitPatternSection.h"
#include "files/NewProject.h"
#include "files/ProjectFilePass.h"
#include "files/ReopenedProject.h"
#include "files/StoredValueBounds.h"
#include "files/SupplyCurveSection.h"
#include "files/SystemDetailsSection.h"
#include "files/UnitExhaustAirSection.h"
#include "climate/ClimateFile.h"
#include "climate/sites/OwnClimate.h"
#include "climate/sites/SetSiteEnergyFactors.h"
#include "climate/standardyear/LoadSvebyClimate.h"
#include "platform/Numerics.h"
#include "platform/WordedError.h"
#include "model/envelope/EditingState.h"
#include "model/supply/EnergySupplySection.h"
#include "settings/ProgramSettings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace kd7 {

namespace {

using Pass = ProjectFilePass;

// The bounds of the room-type and extra-electricity tables.
constexpr int kMaxRoomTypes = 100;
constexpr int kMaxExtraEl = 101;

}  // namespace

void PassRoomTypeCount(Pass& x) {
    // A filled project keeps its first count, so that every room type filled is filed.
    if (x.f.filling() && x.countFilled) return;
    x.countFilled = true;
    float& count = x.l().Ll_Max_rumstyper;
    if (x.f.filling()) {
        std::int16_t n = 0;
        x.f.I(n);
        count = n;
    } else {
        x.f.S(count);
    }
    // A Single that must hold a whole number of room types.
    if (!(count >= 0 && count <= kMaxRoomTypes) || count != std::trunc(count))
        throw WordedFormatError(19116, "A room-type count of %1", {std::to_string(count)});
}

// Room types of user-day type d (record 63, step j of the type-2 block).
void PassRoomTypeLoads(Pass& x, int d) {
    LoadState& l = x.l();
    for (int n = 1; n <= x.RoomTypes(); ++n) {
        x.f.S(l.Lv_diff_area(n));
        x.f.T(l.Ps_Typename(n));
        for (int j = 1; j <= 3; ++j) {
            x.f.I(l.LI_Different_in_Year(d, j, n));
            x.f.S(l.Lv_Load(d, j, 1, 1, n));
            x.f.S(l.Lv_Load(d, j, 2, 1, n));
            x.f.S(l.Lv_Load(d, j, 1, 2, n));
            x.f.S(l.Lv_Load(d, j, 2, 2, n));
            for (auto* t : {&l.Lv_SamEne, &l.Lv_SamEff}) {
                x.f.S((*t)(d, j, 1, 1, n));
                x.f.S((*t)(d, j, 2, 1, n));
                x.f.S((*t)(d, j, 1, 2, n));
                x.f.S((*t)(d, j, 2, 2, n));
            }
        }
    }
}

// Time schedules of user-day type d (record 92, step p). A key whose slot
// holds no schedule is filed as empty.
void PassSchedules(Pass& x, int d) {
    if (x.f.filling()) return;
    ShemaGrupp& gs = x.ctx.settings.GS();
    if (x.f.reading()) {
        // Local-cooling keys (kind -1) are not filed: left from the project
        // read before, they would name slots handed out anew below.
        for (int k = -1; k <= 3; ++k)
            for (int e = 1; e <= 2; ++e)
                for (int r = 0; r <= ShemaGrupp::LastSlot; ++r) gs.ExistShema(d, k, e, r, 0);
        // The slots are freed as well as the keys: a slot left marked taken
        // by the project read before is handed out to no schedule, and a few
        // reads in a row would run out of slots and make schedules share one.
        for (int slot = 0; slot <= ShemaGrupp::LastSlot; ++slot) gs.RemoveIndex_(d, slot);
        gs.L_Antal(d, 0);
    }
    std::int16_t filed = 0;
    for (int r = 1; r <= x.RoomTypes(); ++r)
        for (int k = 0; k <= 3; ++k)
            for (int e = 1; e <= 2; ++e) {
                x.f.MarkI(kMarkSchedule, {11158, "the schedule mark"});
                // The number of a filed schedule is its place in this walk: the
                // reader hands out slots anew, so the group's own slot numbers
                // would not survive a save and a read.
                std::int16_t n = 0;
                if (x.writing()) {
                    const int slot = gs.ExistShema(d, k, e, r);
                    if (slot > 0 && gs.SlotHoldsShema(d, slot)) n = ++filed;
                }
                x.f.I(n);
                if (n <= 0) continue;
                if (x.writing()) gs.LShema(d, k, e, r, x.msg).ShemaPut(x.f.out());
                else gs.LShema(d, k, e, r, x.msg).ShemaGet(x.f.in(), x.texts());
            }
}

void PassFanDetail(Pass& x, int d) {
    auto& fan = x.v().Bl_DetaljFan(d);
    x.f.I(fan.IsSet);
    x.f.I(fan.nr);
    // Filed as a terminated text, so that a reader knows where it ends.
    x.f.T(fan.Text);
}

// The decimal sign of a file written on another machine becomes this
// machine's in a numeric text; a file without a known sign is taken as it is.
void ToOwnDecimalSign(Pass& x, std::string& text) {
    const std::string& file = x.head.decimalSign;
    const std::string& own = x.ctx.settings.DecimalSign;
    if (file == own || (file != "," && file != ".") || (own != "," && own != ".")) return;
    for (char& c : text)
        if (c == file[0]) c = own[0];
}

void VentTexts(Pass& x, int d) {
    for (int i = 0; i <= 12; ++i) {
        x.f.T(x.v().Bs_FlowTextProject(d, i));
        if (x.f.reading()) ToOwnDecimalSign(x, x.v().Bs_FlowTextProject(d, i));
        x.f.I(x.v().Bl_FlowSortProject(d, i));
    }
}

void PassWarmTempTable(Pass& x, int d) {
    for (int v = 1; v <= 5; ++v) {
        x.f.S(x.v().Bv_WarmTempTable(d, v));
        x.f.S(x.v().Bv_WarmTempTable(d + 2, v));
    }
}

namespace {

void SysAdvanced(Pass& x, int d) {
    for (int a = 1; a <= 6; ++a)
        for (int b = 0; b <= 6; ++b) x.f.S(x.v().Bv_SysLossTable(d, a, b));
}

void HxTableB(Pass& x, int d, int from, int to) {
    for (int v = from; v <= to; ++v) {
        x.f.S(x.v().Bv_HxTableB(d, v));
        x.f.S(x.v().Bv_HxTableB(d + 2, v));
    }
}

void HxAndParG(Pass& x, int d) {
    x.f.S(x.v().Bv_HxTableA(d, 1));
    // The same element twice; the second copy is the one kept.
    x.f.S(x.v().Bv_VentParG(d));
    x.f.S(x.v().Bv_VentParG(d));
}

void VentTables(Pass& x, int d) {
    for (int k = 1; k <= 4; ++k) x.f.I(x.v().AirControlOption(d, k));
    for (int k = 0; k <= 12; ++k) x.f.S(x.v().Bv_SpecialInairValueProject(d, k));
}

// The fields of the design-power record by their file numbers 1..41.
struct DimField {
    std::int16_t* i = nullptr;
    float* s = nullptr;
};

DimField DimEffektField(DesignPowerRecord& r, int n) {
    auto quad = [](DesignPowerRecord::PeriodUnit& t, int k) { return DimField{nullptr, &t(k / 2, k % 2)}; };
    switch (n) {
        case 1: return {&r.IndoorTempAuto, nullptr};
        case 2: return {nullptr, &r.IndoorTemp};
        case 3: return {&r.UAAuto, nullptr};
        case 4: return {nullptr, &r.UAValue};
        case 5: return {&r.WholeBuilding, nullptr};
        case 6: return {&r.DayNightSeparate, nullptr};
        case 7: return {&r.Locked, nullptr};
        case 8: return {&r.DUTChoice, nullptr};
        case 17: return {&r.EUTChoice, nullptr};
        case 22: return {&r.GainFlags, nullptr};
        case 23: return {&r.StaticOutdoorTemp, nullptr};
        case 40: return {&r.FileField40, nullptr};
        case 41: return {&r.FileField41, nullptr};
        default: break;
    }
    if (n >= 9 && n <= 12) return quad(r.DUTOwn, n - 9);
    if (n >= 13 && n <= 16) return quad(r.GainOwn, n - 13);
    if (n >= 18 && n <= 21) return quad(r.EUTOwn, n - 18);
    if (n >= 24 && n <= 27) return quad(r.LockedRadiatorPower, n - 24);
    if (n >= 28 && n <= 31) return quad(r.LockedBuildingPower, n - 28);
    if (n >= 32 && n <= 35) return quad(r.LockedCoilPower, n - 32);
    if (n >= 36 && n <= 39) return quad(r.LockedRecoveryPower, n - 36);
    throw WordedRangeError(11180, "Subscript out of range");
}

constexpr int kDimEffektOrder[43] = {40, 8,  9,  11, 10, 12, 13, 15, 14, 16, 8,  24, 26, 25, 27,
                                     22, 28, 30, 29, 31, 7,  2,  1,  6,  5,  41, 4,  3,  17, 18,
                                     20, 19, 21, 17, 32, 34, 33, 35, 23, 36, 38, 37, 39};

}  // namespace

// Also used by the archive file, which holds the record in the same order.
void PassDimEffekt(FieldPass& f, DesignPowerRecord& r) {
    for (int n : kDimEffektOrder) {
        DimField d = DimEffektField(r, n);
        if (d.i) f.I(*d.i);
        else f.S(*d.s);
    }
}

void PassEconomyCase(FieldPass& f, EconomyCase& e) {
    for (float* s : {&e.EnergyCost1, &e.EnergyCost2, &e.EnergyCost3, &e.PriceIncrease1, &e.PriceIncrease2,
                     &e.PriceIncrease3, &e.PriceIncrease4, &e.Cost, &e.InvestCost, &e.Rate, &e.Period})
        f.S(*s);
    for (std::int16_t* i : {&e.PriceFixed, &e.IncreaseFixed, &e.RateFixed, &e.PeriodFixed}) f.I(*i);
    f.T(e.Comment);
}

void PassEconomyRef(FieldPass& f, EconomyReference& r) {
    f.S(r.R02), f.S(r.R03), f.S(r.R04);
    f.I(r.R01);
    for (float* s : {&r.R05, &r.R06, &r.R07, &r.R12, &r.R13, &r.R14, &r.R15, &r.R08, &r.R09, &r.R10, &r.R11,
                     &r.R17, &r.R16})
        f.S(*s);
    f.I(r.R19), f.I(r.R21), f.I(r.R18), f.I(r.R20);
    f.T(r.R22);
}

void PassWindowAiring(FieldPass& f, WindowAiring& w) {
    f.I(w.Mode);
    for (float* s : {&w.TempHigh, &w.TempLow, &w.Opening1, &w.Opening2, &w.Opening3, &w.Opening4}) f.S(*s);
}

void PassNightCooling(FieldPass& f, NightCoolingSettings& n) {
    f.S(n.IndoorTempMin), f.I(n.IndoorTempMinSet), f.S(n.IndoorTempStart), f.I(n.IndoorTempStartSet);
    f.I(n.Lowtempaction), f.S(n.MaxInAirTemp), f.I(n.MaxInAirTempSet), f.S(n.MaxTempUte);
    f.S(n.MinInAirTemp), f.I(n.MinInAirTempSet), f.S(n.MinTempUte), f.S(n.UseCoolingset);
}

void PassBodyValues(FieldPass& f, BuildingInput& b) {
    for (int v = 0; v <= 3; ++v) {
        f.S(b.Bv_BodyValueA(v));
        f.S(b.Bv_BodyValueB(v));
        f.I(b.Bl_BodyFlags(v));
    }
}

void PassExtraEl(FieldPass& f, LoadState& l) {
    for (int i = 0; i < l.Bv_Antal_ExtraEl; ++i) {
        ExtraElRecord& e = l.Bv_ExtraEl(i);
        f.T(e.Beskriv);
        f.S(e.Antal), f.S(e.Drifttid);
        f.I(e.typ);
        f.S(e.Data_1), f.S(e.Data_2), f.S(e.Data_3), f.S(e.Effekt);
    }
}

void CheckExtraElCount(const LoadState& l) {
    if (l.Bv_Antal_ExtraEl < 0 || l.Bv_Antal_ExtraEl > kMaxExtraEl)
        throw WordedFormatError(19117, "An extra-electricity count of %1", {std::to_string(l.Bv_Antal_ExtraEl)});
}

namespace {

// ---- records 1..78: header, building, first user-day type, room types, climate ----

// The whole part of a value for a message: any float, however it was read.
std::string WholeText(float v) { return NumberText(std::floor(static_cast<double>(v))); }

// The oldest stamp the body reader takes; older files have their own reader.
constexpr float kOldestBodyStamp = 199801.0f;

// A stamp of the file. Reading, every stamp (the first and each one adopted
// behind it, wherever it stands) must lie in the body reader's range: the
// version tests behind it compare with it.
void PassStamp(Pass& x) {
    x.f.Stamp();
    if (!x.f.reading()) return;
    const float s = x.f.stamp();
    if (!(s >= kOldestBodyStamp && std::floor(s) <= 300000.0f))
        throw WordedFormatError(19114, "Not a project file the body reader reads (stamp %1)", {WholeText(s)});
}

void R1(Pass& x) {
    if (x.f.reading() && x.ctx.forcedStamp > 0) {
        x.f.Stamp();
        x.f.forceStamp(x.ctx.forcedStamp);
        return;
    }
    PassStamp(x);
}
void R2(Pass& x) {
    std::string text;
    if (x.writing()) text = x.ctx.settings.DecimalSign + x.ctx.projectPath;
    x.f.T(text);
    if (x.f.reading()) {
        // The sign is the first character (one UTF-8 sequence).
        std::size_t n = text.empty() ? 0 : 1;
        while (n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) ++n;
        x.head.decimalSign = text.substr(0, n);
        x.head.projectPath = text.substr(n);
    }
}
void WallProps(Pass& x, int k) {
    for (int j = 0; j <= 3; ++j) x.f.S(x.b().Bv_Wall(j, k));
}
void WindowProps(Pass& x, int k) {
    for (int j = 0; j <= 3; ++j) x.f.S(x.b().Bv_Window(j, k));
}
void R3(Pass& x) { WallProps(x, 0); }
void R4(Pass& x) { x.f.I(x.b().Bl_Wall(0)); }
void R5(Pass& x) { WallProps(x, 1); }
void R6(Pass& x) { x.f.I(x.b().Bl_Wall(1)); }
void R7(Pass& x) { WallProps(x, 2), WallProps(x, 3); }
void R8(Pass& x) { x.f.I(x.b().Bl_Wall(2)); }
void R9(Pass& x) { WindowProps(x, 0); }
void R10(Pass& x) { x.f.I(x.b().Bl_Window(0)); }
void R11(Pass& x) { WindowProps(x, 1); }
void R12(Pass& x) { x.f.I(x.b().Bl_Window(1)); }
void R13(Pass& x) { WindowProps(x, 2); }
void R14(Pass& x) { x.f.I(x.b().Bl_Window(2)); }
void R15(Pass& x) { WindowProps(x, 3); }
void R16(Pass& x) {
    for (int j = 0; j <= 3; ++j) x.f.I(x.b().Bl_Avskuggning(j));
}
void R17(Pass& x) {
    for (int j = 0; j <= 3; ++j) x.f.S(x.b().Bv_Roof(j));
}
void R18(Pass& x) {
    for (int j = 0; j <= 4; ++j) x.f.S(x.b().Bv_Base(j));
}
void R19(Pass& x) {
    for (int j = 0; j <= 4; ++j) x.f.S(x.b().Bv_Floor(j));
}
void R20(Pass& x) { x.f.S(x.b().Lv_FlyttTemp); }
void R21(Pass& x) { x.f.S(x.v().Lv_MinTillatenTemp(1, 1)), x.f.S(x.v().Lv_MinTillatenTemp(1, 2)); }
void R22(Pass& x) { x.f.S(x.v().Lv_MaxTillatenTemp(1, 1)), x.f.S(x.v().Lv_MaxTillatenTemp(1, 2)); }
void R23(Pass& x) { x.head.opaqueA = x.f.PassT({}); }
void R24(Pass& x) { x.f.IOf(x.p.climate.tables.SOLBELASTNING); }
void R25(Pass& x) { x.f.S(x.b().Bv_Totalyta); }
void R26(Pass& x) { x.f.S(x.p.envelope.Omgivning.ByggnadsVinkel); }
void R27(Pass& x) { x.f.I(x.v().Bl_Vind); }
void R28(Pass& x) { x.f.S(x.p.run.Bv_TotalOmgivningsyta); }
void R29(Pass& x) {
    // The floor area a second time; the reader keeps the first.
    const float area = x.f.PassS(x.b().Bv_Totalyta);
    if (x.f.reading() && area != x.b().Bv_Totalyta) throw WordedFormatError(19118, "The two floor areas differ");
}
void R30(Pass& x) { x.f.I(x.b().Bl_BaseArea); }
void R31(Pass& x) {
    for (int i = 0; i <= 4; ++i) x.f.I(x.b().Pl_stdkomp(i));
}
void R32(Pass& x) { x.f.I(x.v().Bl_UserFlowSel(1)); }
void R33(Pass& x) { x.f.I(x.v().Bv_Systemval(1)); }
void R34(Pass& x) { x.f.S(x.v().Bv_Verkningsgrad(1)); }
void R35(Pass& x) { x.f.S(x.v().Bv_SupplyAirTemp_low(1)), x.f.S(x.v().Bv_SupplyAirTemp_high(1)); }
void R36(Pass& x) { x.f.S(x.v().Bv_MinFlow(1, 0)), x.f.S(x.v().Bv_MinFlow(1, 1)); }
void R37(Pass& x) { x.f.S(x.v().Bv_SupplyAirFlow_Max(1)); }
void R38(Pass& x) { x.f.S(x.b().Lv_MaxStoreEffekt); }
void R39(Pass& x) { x.f.I(x.p.record.Pl_NoSimp), x.f.I(x.p.record.Pv_SimpVal); }
void R40(Pass& x) { x.f.I(x.v().Bl_TwoFlow(1)); }
void R41(Pass& x) { x.f.S(x.v().Bv_SupplyAirFlow_Dim(1)); }
void R42(Pass& x) { x.f.S(x.v().Bv_DFlowBreak(1, 0)), x.f.S(x.v().Bv_DFlowBreak(1, 1)); }
void R43(Pass& x) { x.f.S(x.v().Bv_Max_int_Belastning(1)); }
void R44(Pass& x) { x.f.S(x.p.climate.Kv_MarkReflektion); }
void R45(Pass& x) { x.f.S(x.v().Bv_UteTempMax_inblås(1)), x.f.S(x.v().Bv_UteTempMin_inblås(1)); }
void R46(Pass& x) { x.f.S(x.v().Bv_HygienFlow(1, 1)), x.f.S(x.v().Bv_HygienFlow(1, 2)); }
void R47(Pass& x) { x.f.I(x.v().Bv_FlowSort(2)), x.f.I(x.v().Bv_FlowSort(1)); }
void R48(Pass& x) { x.f.I(x.b().Bl_FileKeep1); }
void R49(Pass& x) { x.f.I(x.v().Bv_CoolRegen(1)); }
void R50(Pass& x) { x.f.S(x.v().Bv_Fantal(1)); }
void R51(Pass& x) { x.f.I(x.v().Bv_FreqContr(1)); }
void R52(Pass& x) { x.f.S(x.b().Bv_Wallalfa), x.f.S(x.b().Bv_Flooralfa), x.f.S(x.b().Bv_Roofalfa), x.f.S(x.b().Bv_Basealfa); }
void R53(Pass& x) { x.f.I(x.v().Bl_AC(1)); }
void R54(Pass& x) {
    x.f.S(x.b().Bv_Leaking), x.f.S(x.b().Bv_Leakfakt), x.f.S(x.b().Bv_Walldeep), x.f.S(x.b().Bv_Wallsunheat);
    x.f.S(x.b().Bv_Roofdeep), x.f.S(x.b().Bv_Roofsunheat);
    x.f.S(x.b().Bl_CoolLimit);
}
void R55(Pass& x) {
    x.f.S(x.v().Bl_ForcedNightCool(1)), x.f.S(x.v().Bv_ForcedNightCool_ON(1)), x.f.S(x.v().Bv_ForcedNightCool_OFF(1));
}
void R56(Pass& x) {
    for (int i = 0; i <= 5; ++i) x.f.I(x.ctx.settings.Partdesk(i));
}
void R57(Pass& x) { x.f.S(x.v().Bv_CoolFactor(1)), x.f.S(x.v().Bv_FreeCoolTemp(1)); }
void R58(Pass& x) { x.f.S(x.b().Bv_VOLYM); }
void R59(Pass& x) { x.f.I(x.b().Bl_VolChange); }
void R60(Pass& x) { x.f.MarkS(kMarkRoomTypes, {11159, "the room-type mark"}); }
void R61(Pass& x) { x.f.I(x.l().Ll_diff_area_m2); }
void R62(Pass& x) { PassRoomTypeCount(x); }
void R63(Pass& x) { PassRoomTypeLoads(x, 1); }
void R64(Pass& x) { x.f.MarkS(kMarkRoomTypesEnd, {11160, "the end of the room types"}); }
void R65(Pass& x) { x.f.S(x.b().Lv_InternalShade); }
void R66(Pass& x) { x.f.I(x.v().Pv_BrytPunkt(1)); }
void R67(Pass& x) { x.f.I(x.p.record.Bv_NUTEK); }
void R68(Pass& x) {
    for (int i = 0; i <= 9; ++i) x.f.T(x.p.record.Bs_beskriv(i));
}
void R69(Pass& x) { x.f.I(x.v().Bv_NightFan(1)), x.f.I(x.v().Bl_FreeCool(1)); }
void R70(Pass& x) { x.f.I(x.p.climate.tables.Kl_SvebyNr); }
void R71(Pass& x) { x.f.T(x.p.climate.standardYear.Ks_SvebySiteName); }
void R72(Pass& x) { x.f.I(x.p.climate.Kl_ClimateIdOption), x.f.I(x.p.climate.standardYear.Kl_SvebyYear); }
void R73(Pass& x) {
    if (x.f.filling()) {
        std::int16_t nr = 0;
        x.f.I(nr);
        x.p.climate.tables.MyClimate.SiteNr = nr;
        return;
    }
    std::string text = std::to_string(x.p.climate.tables.MyClimate.SiteNr);
    x.f.T(text);
    // Record 75 decides what the text is used for.
    if (x.f.reading()) x.siteText = text;
}
std::int32_t SiteNumberOf(const std::string& text) {
    std::int32_t nr = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), nr);
    if (ec != std::errc{} || end != text.data() + text.size())
        throw WordedFormatError(19119, "A site number that is not a number: %1", {text});
    return nr;
}
void R74(Pass& x) {
    x.f.T(x.p.climate.tables.MyClimate.mvarSiteName);
    x.f.WrittenT(x.p.climate.tables.MyClimate.mvarSiteName);
    x.f.WrittenT(x.p.climate.tables.MyClimate.mvarSiteName);
}
void R75(Pass& x) { x.f.WrittenI(static_cast<std::int16_t>(x.p.climate.tables.MyClimate.SiteNr < 7 ? x.p.climate.tables.MyClimate.SiteNr : 6)); }
void R76(Pass& x) { x.f.ReservedI(0); }
void R77(Pass& x) { x.f.ReservedS(10.0f), x.f.ReservedS(10.0f); }
void R78(Pass& x) { x.f.D(x.p.record.Pv_ChangeTime); }

// ---- records 79..110: shading, extra electricity, fans, hot water, design power, schedules ----

void R79(Pass& x) { x.f.I(x.v().Bv_NightOnlyLowFlow(1)); }
void R80(Pass& x) { x.f.S(x.v().Bv_CoolingDimTemp(1)); }
void R81(Pass& x) { x.f.I(x.p.envelope.Bl_ShadeInput); }
void R82(Pass& x) {
    for (int i = 0; i <= 4; ++i) {
        x.f.S(x.b().Bv_ShadeOnTemp(i, 0)), x.f.S(x.b().Bv_ShadeOnTemp(i, 1));
        x.f.S(x.b().Bv_ShadeFaktorDir(i, 0)), x.f.S(x.b().Bv_ShadeFaktorDir(i, 1));
        x.f.S(x.b().Bv_ShadeFaktorDiff(i, 0)), x.f.S(x.b().Bv_ShadeFaktorDiff(i, 1));
    }
}
void R83(Pass& x) { x.f.I(x.l().Bv_Ene_Eff), x.f.I(x.l().Bv_A_Sam); }
void R84(Pass& x) {
    x.f.I(x.l().Bv_Antal_ExtraEl);
    CheckExtraElCount(x.l());
}
void R85(Pass& x) { PassExtraEl(x.f, x.l()); }
void R86(Pass& x) { x.f.MarkS(kMarkExtraEl, {11161, "the extra-electricity mark"}); }
void R87(Pass& x) { x.f.S(x.v().Lv_BörTemp(1, 1)), x.f.S(x.v().Lv_BörTemp(1, 2)); }
void R88(Pass& x) { PassFanDetail(x, 1); }
void R89(Pass& x) { x.f.I(x.v().Bl_ACnight(1)); }
void R90(Pass& x) {
    if (x.f.filling()) return;
    if (x.writing() && x.f.stamp() < 200999) {
        // The older writers' record: no day share before 200201, no extra
        // values and name before 200999.
        BinaryWriter w;
        x.p.loads.QVV.PutToFile(w);
        Bytes b = w.take();
        BinaryWriter name;
        WriteCodedString(name, x.p.loads.QVV.Name);
        b.resize(b.size() - 16 - name.size());
        if (x.f.stamp() < 200201) b.resize(b.size() - 4);
        x.f.out().bytes(b.data(), b.size());
    } else if (x.writing()) x.p.loads.QVV.PutToFile(x.f.out());
    else {
        const TextFieldMessages t = x.texts();
        x.p.loads.QVV.GetFromFile(x.f.in(), x.f.stamp(), &t);
    }
}
void R91(Pass& x) { PassDimEffekt(x.f, x.p.supply.DesignPowerSettings); }
void R92(Pass& x) { PassSchedules(x, 1); }
void Stamp(Pass& x) { PassStamp(x); }
void R94(Pass& x) { VentTexts(x, 1); }
void R95(Pass& x) { PassWarmTempTable(x, 1); }
void R96(Pass& x) {
    for (int i : {2, 1, 3, 4, 0, 5}) x.f.I(x.v().Bv_FlowSort(i));
}
void R98(Pass& x) { x.f.I(x.v().Bl_VentMode2(1)); }
void R99(Pass& x) { x.f.S(x.v().Bv_VentValue2(1)); }
void R100(Pass& x) { PassBodyValues(x.f, x.b()); }
void R101(Pass& x) { PassEconomyCase(x.f, x.p.economy.Pv_EkonomiCase); }
void R102(Pass& x) { PassEconomyRef(x.f, x.p.economy.Pv_EkonomiRef); }
void R103(Pass& x) { PassWindowAiring(x.f, x.v().Bv_Fonsteroppning); }
void R104(Pass& x) { PassNightCooling(x.f, x.v().AktivNattKyla); }
void R106(Pass& x) {
    for (int j = 4; j <= 8; ++j) x.f.S(x.b().Bv_Roof(j));
}
void R107(Pass& x) { x.f.S(x.b().Bv_Leaking2); }
void R108(Pass& x) { x.f.T(x.p.record.Bs_beskriv(10)); }
void R109(Pass& x) {
    for (int i = 0; i <= 10; ++i) x.f.I(x.p.record.Bl_BeskrivKeep(i));
}
// Every writer stores 0: the extended part follows.
void R110(Pass& x) { x.head.fileState = x.f.PassI(0); }

// ---- records 111..152: extended part, climate-control tables, second user-day type ----

bool Extended(const Pass& x) { return x.head.fileState == 0; }

void R111(Pass& x) {
    if (!Extended(x)) return;
    for (int n = 1; n <= x.RoomTypes(); ++n)
        for (int kind : {0, -1}) {
            x.f.S(x.l().Lv_Load(1, kind, 1, 1, n)), x.f.S(x.l().Lv_Load(1, kind, 2, 1, n));
            x.f.S(x.l().Lv_Load(1, kind, 1, 2, n)), x.f.S(x.l().Lv_Load(1, kind, 2, 2, n));
        }
}
void ExtStamp(Pass& x) {
    if (Extended(x)) PassStamp(x);
}
void R113(Pass& x) {
    if (!Extended(x)) return;
    for (std::int32_t c : {1, 2, 3}) {
        std::int32_t v = c;
        x.f.L(v);
        if (x.f.reading() && v != c) throw WordedFormatError(19120, "The constants of the extended part differ");
    }
}
void R114(Pass& x) {
    if (!Extended(x)) return;
    x.f.L(x.b().Pl_GraphicInput);
    // The drawing flag lives beside the project; the reader hands it back in the header.
    std::int32_t active = x.ctx.editing ? x.ctx.editing->Pl_GraphicActive : 0;
    x.f.L(active);
    x.head.Pl_GraphicActive = active;
}
void R116(Pass& x) {
    if (x.f.filling()) return;
    if (!Extended(x)) return;
    if (x.writing()) x.p.envelope.BuildingArch.Fileing(x.f.out(), kBuildingSectionVersion);
    else ReadDrawnBuilding(x.p.envelope.BuildingArch, x.f.in(), x.ctx.ui, x.ctx.languageText);
}
void R118(Pass& x) {
    if (Extended(x)) x.f.I(x.p.record.ResultBarCount);
}
void R119(Pass& x) {
    if (!Extended(x)) return;
    for (int i = 1; i <= 12; ++i) {
        x.f.T(x.p.record.StapleName(i));
        x.f.T(x.p.record.StapleFile(i));
        for (int j = 1; j <= 12; ++j) x.f.S(x.p.record.StapleData(i, j));
    }
}
// The external building part's record stays empty, as in every file written
// so far: the part travels in its late section, which older files lack.
void R121(Pass&) {}
// The energy-supply set: its units, zones and curves.
void R123(Pass& x) {
    if (x.f.filling()) return;
    if (!Extended(x)) return;
    std::int32_t stamp = WholeFromFile<std::int32_t>(x.f.stamp(), {11157, "the version stamp"});
    if (x.writing())
        WriteEnergySupplySection(x.p.supply.EnergySupply, x.f.out(), x.f.stamp(), stamp, x.ctx.ui);
    else
        ReadEnergySupplySection(x.p.supply.EnergySupply, x.f.in(), x.f.stamp(), stamp, x.ctx.ui, x.ctx.heatPlants);
}
void R124(Pass& x) {
    if (Extended(x)) PassStamp(x), PassStamp(x);
}
void R125(Pass& x) {
    if (x.f.filling()) return;
    if (!Extended(x)) return;
    const std::int16_t ok = x.writing() ? x.p.envelope.MyUm.filing(x.f.out(), x.f.stamp(), x.ctx.ui, x.ctx.languageText)
                                        : x.p.envelope.MyUm.filing(x.f.in(), x.f.stamp(), x.ctx.ui, x.ctx.languageText);
    if (ok != 1) throw WordedFormatError(19121, "The U-value model could not be filed");
    // A bridge value that is no number (damaged bytes) would make the mean
    // U-value and every heat loss no number: such a file is refused.
    if (x.writing()) return;
    const auto finite = [](const std::vector<UmClass::Bridge>& list) {
        return std::all_of(list.begin(), list.end(), [](const UmClass::Bridge& b) {
            return std::isfinite(b.Uvalue) && std::isfinite(b.Size) &&
                   std::all_of(b.NumberPerDirection.begin(), b.NumberPerDirection.end(),
                               [](float n) { return std::isfinite(n); });
        });
    };
    const UmClass& um = x.p.envelope.MyUm;
    if (!finite(um.AreaBridges()) || !finite(um.LengthBridges()) || !finite(um.PointBridges()))
        throw WordedFormatError(17742, "A thermal-bridge value of the U-value model is no number");
}
void R127(Pass& x) {
    if (!Extended(x)) return;
    VentilationState& v = x.v();
    x.f.I(v.Bl_VentParF(1));
    x.f.S(v.Bv_VentParA(1)), x.f.S(v.Bv_VentParC(1)), x.f.I(v.Bl_VentParB(1)), x.f.S(v.Bv_VentParD(1));
    x.f.S(v.Bv_VentParE(1)), x.f.S(v.Bv_SysValC(1)), x.f.S(v.Bv_SysValA(1)), x.f.S(v.Bv_SysValB(1));
}
void R129(Pass& x) {
    if (!Extended(x)) return;
    x.f.ReservedT(), x.f.ReservedI(0), x.f.ReservedT(), x.f.ReservedI(0), x.f.ReservedI(0);
    PassStamp(x);
}
void R130(Pass& x) { SysAdvanced(x, 1); }
void R131(Pass& x) {
    for (int i = 0; i <= 5; ++i) x.f.S(x.p.record.Lv_SolLastTableA(i));
}
void R132(Pass& x) {
    // (a, c, b), (a, c, e) and (a, c, e, f) with c + 6 beside c: the tables
    // of the solar-load distribution.
    for (int a = 1; a <= 2; ++a)
        for (int c = 0; c <= 5; ++c) {
            for (int b = 0; b <= 2; ++b) x.f.S(x.p.record.Lv_SolLastTableB(a, c, b));
            for (int e = 0; e <= 3; ++e) {
                x.f.S(x.p.record.Lv_SolLastTableC(a, c, e)), x.f.S(x.p.record.Lv_SolLastTableC(a, c + 6, e));
                for (int f = 0; f <= 9; ++f) x.f.I(x.p.record.Ll_SolLastTableD(a, c, e, f)), x.f.I(x.p.record.Ll_SolLastTableD(a, c + 6, e, f));
            }
        }
}
void R133(Pass& x) { x.f.I(x.v().Bl_DiffInAirTempProject(0, 1)), x.f.S(x.v().Bv_DiffInAirTempValueProject(1)); }
void R134(Pass& x) { HxTableB(x, 1, 1, 4); }
void R135(Pass& x) { HxAndParG(x, 1); }
void R136(Pass& x) { x.f.I(x.l().Pl_SplitLoads), x.f.I(x.v().HVACDAY); }
void R138(Pass& x) {
    if (x.f.filling()) return;
    if (x.writing()) x.p.envelope.BuildingHorizon.Save(x.f.out());
    else x.p.envelope.BuildingHorizon.load(x.f.in());
}
void R140(Pass& x) {
    if (x.f.filling()) return;
    if (x.writing()) x.p.envelope.CollectorHorizon.Save(x.f.out());
    else x.p.envelope.CollectorHorizon.load(x.f.in());
}
void R142(Pass& x) {
    for (int k = 1; k <= 4; ++k) x.f.I(x.v().AirControlOption(1, k));
}
void R143(Pass& x) {
    for (int k = 0; k <= 12; ++k) x.f.S(x.v().Bv_SpecialInairValueProject(1, k));
}

// The block of one user-day type (record 144).
void DayTypeBlock(Pass& x, int d) {
    VentilationState& v = x.v();
    // Steps a and b: the temperatures of the type came with 201002 and 201203.
    if (x.f.filling() || x.ver() > 201001)
        x.f.S(v.Lv_MinTillatenTemp(d, 1)), x.f.S(v.Lv_MaxTillatenTemp(d, 1)), x.f.S(v.Lv_BörTemp(d, 1));
    if (x.f.filling() || x.ver() >= 201203) {
        x.f.S(v.Lv_MinTillatenTemp(d, 2)), x.f.S(v.Lv_MaxTillatenTemp(d, 2)), x.f.S(v.Lv_BörTemp(d, 2));
    } else if (x.f.reading()) {
        v.Lv_MinTillatenTemp(d, 2) = v.Lv_MinTillatenTemp(d, 1);
        v.Lv_MaxTillatenTemp(d, 2) = v.Lv_MaxTillatenTemp(d, 1);
        v.Lv_BörTemp(d, 2) = v.Lv_BörTemp(d, 1);
    }
    x.f.I(v.Bl_UserFlowSel(d)), x.f.I(v.Bv_Systemval(d)), x.f.S(v.Bv_Verkningsgrad(d));
    x.f.S(v.Bv_SupplyAirTemp_low(d)), x.f.S(v.Bv_SupplyAirTemp_high(d));
    x.f.S(v.Bv_MinFlow(d, 0)), x.f.S(v.Bv_MinFlow(d, 1)), x.f.S(v.Bv_SupplyAirFlow_Max(d));
    x.f.I(v.Bl_TwoFlow(d)), x.f.S(v.Bv_SupplyAirFlow_Dim(d)), x.f.S(v.Bv_DFlowBreak(d, 0));
    x.f.S(v.Bv_DFlowBreak(d, 1)), x.f.S(v.Bv_Max_int_Belastning(d)), x.f.S(v.Bv_UteTempMax_inblås(d));
    x.f.S(v.Bv_UteTempMin_inblås(d)), x.f.S(v.Bv_HygienFlow(d, 1)), x.f.S(v.Bv_HygienFlow(d, 2));
    // d, e: the keep flags (the second one twice) and the first mark.
    x.f.I(x.b().Bl_FileKeep1), x.f.I(x.b().Bl_FileKeep2);
    x.f.WrittenI(x.b().Bl_FileKeep2);
    x.f.MarkS(kMarkRoomTypes, {11162, "the mark of the user-day type block"});
    x.f.I(v.Bv_CoolRegen(d)), x.f.S(v.Bv_Fantal(d)), x.f.I(v.Bv_FreqContr(d)), x.f.I(v.Bl_AC(d));
    x.f.MarkS(kMarkRoomTypes, {11162, "the mark of the user-day type block"});
    x.f.S(v.Bl_ForcedNightCool(d)), x.f.S(v.Bv_ForcedNightCool_ON(d)), x.f.S(v.Bv_ForcedNightCool_OFF(d));
    x.f.S(v.Bv_CoolFactor(d)), x.f.S(v.Bv_FreeCoolTemp(d));
    x.f.MarkS(kMarkRoomTypes, {11162, "the mark of the user-day type block"});
    // i, j, k: the room types of the type.
    x.f.I(x.l().Ll_diff_area_m2);
    PassRoomTypeCount(x);
    PassRoomTypeLoads(x, d);
    x.f.MarkS(kMarkRoomTypesEnd, {11163, "the end of the room types of the user-day type block"});
    x.f.I(v.Pv_BrytPunkt(d)), x.f.I(v.Bv_NightFan(d)), x.f.I(v.Bl_FreeCool(d)), x.f.I(v.Bv_NightOnlyLowFlow(d));
    x.f.S(v.Bv_CoolingDimTemp(d));
    x.f.S(v.Lv_BörTemp(d, 1)), x.f.S(v.Lv_BörTemp(d, 2));
    if (x.f.reading()) {
        if (x.ver() < 201203) v.Lv_BörTemp(d, 2) = v.Lv_BörTemp(d, 1);
        v.Lv_BörTempStd(d, 1) = v.Lv_BörTemp(d, 1);
        v.Lv_BörTempStd(d, 2) = v.Lv_BörTemp(d, 2);
    }
    PassFanDetail(x, d);
    x.f.I(v.Bl_ACnight(d));
    PassSchedules(x, d);
    PassStamp(x);
    VentTexts(x, d);
    PassWarmTempTable(x, d);
    x.f.I(v.Bl_VentMode2(d)), x.f.S(v.Bv_VentValue2(d)), x.f.S(v.Bv_VentParA(d)), x.f.S(v.Bv_VentParC(d));
    x.f.I(v.Bl_VentParB(d)), x.f.S(v.Bv_VentParD(d)), x.f.S(v.Bv_VentParE(d));
    x.f.S(v.Bv_SysValC(d)), x.f.S(v.Bv_SysValA(d)), x.f.S(v.Bv_SysValB(d));
    if (x.f.reading()) v.Bv_VentParD(d) = v.Bv_Fantal(d), v.Bv_VentParE(d) = v.Bv_Fantal(d);
    PassStamp(x);
    SysAdvanced(x, d);
    x.f.I(v.Bl_DiffInAirTempProject(0, d)), x.f.S(v.Bv_DiffInAirTempValueProject(d));
    HxTableB(x, d, 1, 4);
    HxAndParG(x, d);
    VentTables(x, d);
    PassStamp(x);
}
void R144(Pass& x) { DayTypeBlock(x, 2); }
void R145(Pass& x) { x.f.MarkI(kMarkDayTypeBlockEnd, {11164, "the end of the user-day type block"}); }
void R146(Pass& x) { x.f.I(x.b().Bl_AreaPerPlane); }
void R147(Pass& x) {
    for (int i = 0; i <= 4; ++i) x.f.S(x.b().Bv_SurroundTable(i));
}
void R148(Pass& x) {
    for (int a = 0; a <= 3; ++a) {
        x.f.S(x.p.record.Pv_OptionTable(a));
        for (int b = 0; b <= 3; ++b) x.f.I(x.p.record.Pl_OptionMatrix(a, b));
    }
}
void R149(Pass& x) {
    ProjectRecord& r = x.p.record;
    x.f.S(r.Pv_OptionLimitA), x.f.S(r.Pv_OptionLimitB);
    // The free-heat limits the run reads are these two.
    if (x.f.reading()) r.Pv_FreeSolarTemp = r.Pv_OptionLimitA, r.Pv_FreePersonTemp = r.Pv_OptionLimitB;
}
void R150(Pass& x) { x.f.ReservedI(0), x.f.ReservedI(0); }
void R151(Pass& x) {
    // Records 21 and 22 again; the reader checks that they agree.
    VentilationState& v = x.v();
    for (auto* t : {&v.Lv_MinTillatenTemp, &v.Lv_MaxTillatenTemp})
        for (int p : {1, 2}) {
            const float again = x.f.PassS((*t)(1, p));
            if (x.f.reading() && again != (*t)(1, p) && again == again)
                throw WordedFormatError(19122, "The indoor temperature limits differ from their first copy");
        }
}
void R152(Pass& x) {
    for (int i = 0; i <= 2; ++i) x.f.S(x.v().Bv_VentLimits(1, i));
}

// ---- records 153..195: regulation, operating months, late objects ----

void R153(Pass& x) {
    for (int i = 1; i <= 15; ++i) x.f.S(x.p.regulation.Pv_RegulationLegacy(i));
}
void R154(Pass& x) { x.f.S(x.p.regulation.Pv_RegulationPartF(0)), x.f.S(x.p.regulation.Pv_RegulationPartF(1)); }
void R155(Pass& x) {
    for (int i = 0; i <= 2; ++i) x.f.I(x.p.regulation.Pl_RegulationChoice(i));
}
void R156(Pass& x) {
    x.f.I(x.l().Ll_UserOption);
    x.f.WrittenI(x.l().Ll_UserOption), x.f.WrittenI(x.l().Ll_UserOption);
}
void R157(Pass& x) { x.f.S(x.b().Bv_ConstructionOption); }
void R158(Pass& x) {
    for (int d = 1; d <= 2; ++d) {
        for (int v = 2; v <= 4; ++v) x.f.S(x.v().Bv_HxTableA(d, v));
        x.f.I(x.v().Bl_HxFlags(d));
    }
}
void R159(Pass& x) { x.f.I(x.p.climate.Pl_MonthDataAvailable); }
void R160(Pass& x) {
    for (int i = 1; i <= 20; ++i) x.f.I(x.l().Ll_MonthFlags(i));
}
void R161(Pass& x) {
    for (int i = 1; i <= 10; ++i)
        for (int k = 1; k <= 12; ++k) {
            x.f.S(x.l().Lv_MonthFraction(i, k));
            x.f.S(x.l().Lv_MonthInput(i, k).Percent), x.f.S(x.l().Lv_MonthInput(i, k).Days);
        }
}
void R162(Pass& x) { x.f.I(x.b().Bl_ConstructionFlagA), x.f.I(x.b().Bl_ConstructionFlagB); }
void R163(Pass& x) {
    for (int d = 1; d <= 2; ++d)
        for (int v = 5; v <= 10; ++v) {
            x.f.S(x.v().Bv_HxTableA(d, v));
            x.f.S(x.v().Bv_HxTableB(d, v)), x.f.S(x.v().Bv_HxTableB(d + 2, v));
        }
}
void R164(Pass& x) { x.f.MarkS(kMarkMonthTables, {11165, "the month-table mark"}); }
void R165(Pass& x) {
    LoadState& l = x.l();
    for (int i = 0; i <= 10; ++i) {
        x.f.I(l.Ll_MonthFlags(i));
        for (int k = 0; k <= 12; ++k) {
            x.f.S(l.Lv_MonthDays(i, k)), x.f.S(l.Lv_MonthFraction(i, k));
            x.f.S(l.Lv_MonthInput(i, k).Percent), x.f.S(l.Lv_MonthInput(i, k).Days);
            x.f.S(l.Lv_MonthExtra(i, k));
        }
    }
}
// The measures analysis; files stamped below 201400 hold its sub-type names.
void R166(Pass& x) {
    if (x.f.filling()) return;
    const bool names = x.ver() < TotalAnalysClass::kSubTypeNamesBefore;
    if (x.writing()) {
        ValueFile file(x.f.out());
        x.p.MeasuresAnalysis.FileHandler(0, file, names);
    } else {
        // Into a new analysis: nothing of the open project's analysis (its
        // settings the section does not hold) comes along.
        ValueFile file(x.f.in());
        TotalAnalysClass read;
        read.FileHandler(1, file, names);
        x.p.MeasuresAnalysis = read;
    }
}
void R167(Pass& x) {
    for (int n = 1; n <= x.RoomTypes(); ++n)
        for (int j = 1; j <= 2; ++j)
            for (int k = 1; k <= 2; ++k) x.f.S(x.l().Lv_Load(1, 5, k, j, n)), x.f.S(x.l().Lv_Load(2, 5, k, j, n));
}
void R168(Pass& x) { x.f.I(x.l().Ll_PersonsAsNumber); }
void R169(Pass& x) {
    for (int i = 0; i <= 25; ++i) x.f.I(x.l().Pl_BuildingType(i));
}
void R170(Pass& x) {
    if (x.f.filling()) return;
    if (x.writing()) {
        // Before 201201 the hot-water model followed from the profile alone.
        if (x.f.stamp() >= 201202) x.p.loads.HotWaterModel.store(x.f.out());
        else if (x.f.stamp() == 201201) throw WordedFileError(11181, "The hot-water model of 201201 is not written");
        return;
    }
    const HotWaterSite* site = x.ctx.hotWaterSite;
    if (!site) {
        x.emptySite = std::make_unique<HotWaterSiteTables>();
        site = x.emptySite.get();
    }
    x.p.loads.HotWaterModel.load(x.f.in(), x.f.stamp(), x.p.loads.QVV, *site, &x.ctx.ui);
}
void R172(Pass& x) { x.f.I(x.v().Bl_DiffInAirTempProject(1, 1)), x.f.I(x.v().Bl_DiffInAirTempProject(1, 2)); }
void R173(Pass& x) { x.f.S(x.l().Lv_PersonHeat); }
void R174(Pass& x) { x.f.I(x.p.record.Pl_NotesFlag); }
void R175(Pass& x) { x.f.Text(x.p.record.Ps_NotesText); }
void R176(Pass& x) {
    x.f.I(x.p.record.Ll_TempLoopMode), x.f.S(x.p.record.Lv_TempLoopFactor), x.f.I(x.p.record.Ll_TempLoopFlag);
}
void R177(Pass& x) {
    if (x.f.filling()) return;
    if (x.writing()) x.p.envelope.BuildingShield.Save(x.f.out());
    else x.p.envelope.BuildingShield.load(x.f.in());
}
// The FEBY12 criteria, 258 bytes right after the shielding. Files this
// program wrote before the criteria were filed go on with the part names
// here: they open with the default criteria.
void R178(Pass& x) {
    if (x.f.filling()) return;
    if (x.writing()) {
        x.p.Feby12.Save(x.f.out());
        return;
    }
    if (!FEBY12_class::SectionFollows(x.f.in())) return;
    x.p.Feby12.load(x.f.in());
}
// The custom names section a default set files.
std::string DefaultCustomNamesSection() {
    BinaryWriter w;
    BenämningarClass().SaveBinFile(w, [](BinaryWriter& o, const std::string& t) { WriteCodedString(o, t); });
    const Bytes& b = w.data();
    return std::string(b.begin(), b.end());
}
void R179(Pass& x) {
    if (x.f.filling()) return;
    BenämningarClass* names = x.ctx.customNames;
    std::string& kept = x.p.record.CustomNamesSection;
    if (x.writing()) {
        // The user's names where the caller gives them; else the section as
        // the project's file held it, so that a read and a save lose none
        // of it; else the default set.
        if (names)
            names->SaveBinFile(x.f.out(), [](BinaryWriter& w, const std::string& t) { WriteCodedString(w, t); });
        else
            x.f.out().bytes(kept.empty() ? DefaultCustomNamesSection() : kept);
        return;
    }
    if (!names) {
        x.defaultNames = std::make_unique<BenämningarClass>();
        names = x.defaultNames.get();
    }
    BinaryReader& in = x.f.in();
    const std::size_t from = in.position();
    const TextFieldMessages t = x.texts();
    names->LoadBinFile(in, [t](BinaryReader& r) { return ReadCodedString(r, t); });
    const std::size_t to = in.position();
    in.seek(from);
    kept = in.bytes(to - from);
    if (kept == DefaultCustomNamesSection()) kept.clear();
}
void O179(Pass& x) {
    // A file before the custom names section holds the default set.
    if (x.f.reading()) x.p.record.CustomNamesSection.clear();
}
void R180(Pass& x) {
    if (x.f.filling()) return;
    for (int m = -1; m <= 12; ++m) {
        if (x.writing()) x.ctx.settings.LagerMaterial(m).Save(x.f.out());
        else x.ctx.settings.LagerMaterial(m).load(x.f.in());
    }
}
// A switch the program files as 0, 1 or -1 (true as older files keep it).
// Any other value is a damaged field, or the fields behind a text whose end
// mark is damaged read out of step.
void Switch(Pass& x, std::int16_t& v, const std::string& field) {
    x.f.I(v);
    if (x.f.filling()) v = static_cast<std::int16_t>(v % 3 - 1);
    else if (x.f.reading() && (v < -1 || v > 1))
        throw WordedFormatError(19400, "%1: the value %2 is outside %3.", {field, std::to_string(v), "-1 … 1"});
}
void R181(Pass& x) { Switch(x, x.v().Ll_WindPartCount, "ventilation.Ll_WindPartCount"); }
void R182(Pass& x) {
    for (int k = 0; k <= 10; ++k) {
        x.f.T(x.v().Ps_WindPart(k)), x.f.S(x.v().Bv_WindValue(k));
        Switch(x, x.v().Bl_WindFlag(k), "ventilation.Bl_WindFlag(" + std::to_string(k) + ")");
    }
}
// The regulation check's section: the layout of the file's stamp (306 bytes
// from 201612, 244 before). A damaged section is a reading error of the file.
float ClimateFactorOfOlderCheck(const KD7module& p) {
    // Older sections hold no location factor: the site's, or "take it from
    // the site" (1.0001) when the site has none or the climate is no
    // standard-climate site, so that the check says so instead of borrowing
    // a neighbour's factor.
    const int site = p.climate.tables.Kl_SvebyNr;
    if (site <= 0) return 1.0001f;
    const float f = p.climate.standardYear.SvebySites.PrimEnergyFaktor(site);
    return f == 999 ? 1.0001f : f;
}
void R183(Pass& x) {
    if (x.f.filling()) return;
    if (x.writing()) {
        x.p.RegulationCheck.StoreBin(x.f.out(), static_cast<float>(x.ver()));
        return;
    }
    x.p.RegulationCheck.LoadBin(x.f.in(), static_cast<float>(x.ver()), x.ctx.Pl_RestoreVersion,
                                ClimateFactorOfOlderCheck(x.p), x.ctx.ui, x.ctx.languageText);
}
// Files up to 201603 keep the check in the older tables (records 153, 155).
void CheckFromLegacy(Pass& x) {
    const int site = x.p.climate.tables.Kl_SvebyNr;
    std::optional<std::int16_t> zone;
    if (site > 0) zone = CInt(x.p.climate.standardYear.SvebySites.BBR(site));
    x.p.RegulationCheck.SetFromLegacy({x.p.regulation.Pv_RegulationLegacy, x.p.regulation.Pl_RegulationChoice}, zone,
                                      x.ctx.ui);
}
void R184(Pass& x) { x.f.I(x.v().Ll_ExtraLossDaySplit); }
void R185(Pass& x) {
    // Bv_Loss(a, b, c, w), w innermost, is the flat extra-loss table e = 0..31.
    for (int e = 0; e <= 31; ++e) x.f.S(x.v().ExtraLossFlat(e));
}
void R186(Pass& x) {
    x.f.I(x.v().Ll_ExtraLossWeekSplit), x.f.I(x.v().Ll_ExtraLossDistrib), x.f.I(x.v().Ll_ExtraLossOn);
    x.f.I(x.l().Ll_PersonNorm), x.f.I(x.l().Ll_PersonSource);
}
void R187(Pass& x) {
    for (int i = 0; i <= 6; ++i) x.f.S(x.l().Lv_PersonTable(i));
}
void R188(Pass& x) { x.f.S(x.l().Lv_PersonDayShare); }
void R189(Pass& x) {
    for (int i = 0; i <= 2; ++i) x.f.I(x.v().Bl_DayPartFlow(i));
}
void R190(Pass& x) { x.f.I(x.p.envelope.Bl_SunEditMode); }
// The project's primary-energy factors: written at the file's own version,
// read by the version of the file (older files hold none and get the
// numbers of an old project).
void R191(Pass& x) {
    if (x.f.filling()) return;
    if (x.writing()) {
        x.p.PeFactors.Save(x.f.out(), x.ver());
        return;
    }
    // Files written at this stamp before the factors were filed have no
    // section here: they open as they did, with the standard factors.
    const int ver = x.ver() > PE_Faktorer_Class::kNoSection && !PE_Faktorer_Class::SectionFollows(x.f.in())
                        ? PE_Faktorer_Class::kNoSection
                        : x.ver();
    x.p.PeFactors.load(x.f.in(), ver);
}
void R192(Pass& x) { x.f.I(x.v().Bl_VentSystemFlags(0)), x.f.I(x.v().Bl_VentSystemFlags(1)); }
void R193(Pass& x) {
    x.f.I(x.l().Bl_HotWaterCirc), x.f.S(x.l().Bv_HotWaterCirc1), x.f.S(x.l().Bv_HotWaterCirc2);
    x.f.I(x.b().Bl_FloorAsSurround);
}
void R194(Pass& x) {
    VentilationState& v = x.v();
    for (int d = 1; d <= 2; ++d) {
        x.f.I(v.Bl_VentSwitches(d, 0));
        x.f.I(v.Bl_VentSwitches(d, 1));
        x.f.I(v.Bl_VentSwitches(d, 2));
        for (int i = 0; i <= 2; ++i) x.f.S(v.Bv_VentLimits(d, i));
    }
}
void R195(Pass& x) {
    VentilationState& v = x.v();
    for (int d = 1; d <= 2; ++d) {
        x.f.S(v.Bv_SfpValueA(d)), x.f.S(v.Bv_SfpValueB(d)), x.f.I(v.Bl_SfpChoice(d));
        x.f.S(v.Bv_SfpValueC(d)), x.f.S(v.Bv_SfpValueD(d));
    }
}

constexpr ProjectRecordRow kRecords[] = {
    {1, "S", "version stamp", R1},
    {2, "T", "ProgramSettings.DecimalSign & Ps_AktuelProjectFile", R2},
    {3, "S", "building.Bv_Wall(0..3, 0)", R3},
    {4, "I", "building.Bl_Wall(0)", R4},
    {5, "S", "building.Bv_Wall(0..3, 1)", R5},
    {6, "I", "building.Bl_Wall(1)", R6},
    {7, "S", "building.Bv_Wall(0..3, 2), (0..3, 3)", R7},
    {8, "I", "building.Bl_Wall(2)", R8},
    {9, "S", "building.Bv_Window(0..3, 0)", R9},
    {10, "I", "building.Bl_Window(0)", R10},
    {11, "S", "building.Bv_Window(0..3, 1)", R11},
    {12, "I", "building.Bl_Window(1)", R12},
    {13, "S", "building.Bv_Window(0..3, 2)", R13},
    {14, "I", "building.Bl_Window(2)", R14},
    {15, "S", "building.Bv_Window(0..3, 3)", R15},
    {16, "I", "building.Bl_Avskuggning(0..3)", R16},
    {17, "S", "building.Bv_Roof(0..3)", R17},
    {18, "S", "building.Bv_Base(0..4)", R18},
    {19, "S", "building.Bv_Floor(0..4)", R19},
    {20, "S", "building.Lv_FlyttTemp", R20},
    {21, "S", "ventilation.Lv_MinTillatenTemp(1, 1..2)", R21},
    {22, "S", "ventilation.Lv_MaxTillatenTemp(1, 1..2)", R22},
    {23, "T", "opaque text A", R23},
    {24, "I", "SOLBELASTNING (Ll_Sollast)", R24},
    {25, "S", "building.Bv_Totalyta", R25},
    {26, "S", "envelope.Omgivning.ByggnadsVinkel (Omgivning value 5)", R26},
    {27, "I", "ventilation.Bl_Vind", R27},
    {28, "S", "run.Bv_TotalOmgivningsyta", R28},
    {29, "S", "building.Bv_Totalyta again", R29},
    {30, "I", "building.Bl_BaseArea", R30},
    {31, "I", "building.Pl_stdkomp(0..4)", R31},
    {32, "I", "ventilation.Bl_UserFlowSel(1)", R32},
    {33, "I", "ventilation.Bv_Systemval(1)", R33},
    {34, "S", "ventilation.Bv_Verkningsgrad(1)", R34},
    {35, "S", "ventilation.Bv_SupplyAirTemp_low(1), _high(1)", R35},
    {36, "S", "ventilation.Bv_MinFlow(1, 0..1)", R36},
    {37, "S", "ventilation.Bv_SupplyAirFlow_Max(1)", R37},
    {38, "S", "building.Lv_MaxStoreEffekt", R38},
    {39, "I", "record.Pl_NoSimp, record.Pv_SimpVal", R39},
    {40, "I", "ventilation.Bl_TwoFlow(1)", R40},
    {41, "S", "ventilation.Bv_SupplyAirFlow_Dim(1)", R41},
    {42, "S", "ventilation.Bv_DFlowBreak(1, 0..1)", R42},
    {43, "S", "ventilation.Bv_Max_int_Belastning(1)", R43},
    {44, "S", "climate.Kv_MarkReflektion", R44},
    {45, "S", "ventilation.Bv_UteTempMax_inblås(1), Bv_UteTempMin_inblås(1)", R45},
    {46, "S", "ventilation.Bv_HygienFlow(1, 1..2)", R46},
    {47, "I", "ventilation.Bv_FlowSort(2), (1)", R47},
    {48, "I", "building.Bl_FileKeep1", R48},
    {49, "I", "ventilation.Bv_CoolRegen(1)", R49},
    {50, "S", "ventilation.Bv_Fantal(1)", R50},
    {51, "I", "ventilation.Bv_FreqContr(1)", R51},
    {52, "S", "building.Bv_Wallalfa, Bv_Flooralfa, Bv_Roofalfa, Bv_Basealfa", R52},
    {53, "I", "ventilation.Bl_AC(1)", R53},
    {54, "S", "building.Bv_Leaking, Bv_Leakfakt, Bv_Walldeep .. Bl_CoolLimit", R54},
    {55, "S", "ventilation.Bl_ForcedNightCool(1), _ON(1), _OFF(1)", R55},
    {56, "I", "ProgramSettings.Partdesk(0..5)", R56},
    {57, "S", "ventilation.Bv_CoolFactor(1), Bv_FreeCoolTemp(1)", R57},
    {58, "S", "building.Bv_VOLYM", R58},
    {59, "I", "building.Bl_VolChange", R59},
    {60, "S", "mark 9998", R60},
    {61, "I", "loads.Ll_diff_area_m2", R61},
    {62, "S", "loads.Ll_Max_rumstyper", R62},
    {63, "-", "room types of user-day type 1", R63},
    {64, "S", "mark 9999", R64},
    {65, "S", "building.Lv_InternalShade", R65},
    {66, "I", "ventilation.Pv_BrytPunkt(1)", R66},
    {67, "I", "record.Bv_NUTEK", R67},
    {68, "T", "record.Bs_beskriv(0..9)", R68},
    {69, "I", "ventilation.Bv_NightFan(1), Bl_FreeCool(1)", R69},
    {70, "I", "climate.tables.Kl_SvebyNr (Kl_SvebyClimate)", R70},
    {71, "T", "climate.standardYear.Ks_SvebySiteName (Ks_SvebyClimateName)", R71},
    {72, "I", "climate.Kl_ClimateIdOption, climate.standardYear.Kl_SvebyYear", R72},
    {73, "T", "climate.tables.MyClimate.SiteNr as text", R73},
    {74, "T", "MyClimate site name, three times", R74},
    {75, "I", "MyClimate.SiteNr limited to 6", R75},
    {76, "I", "reserved 0", R76},
    {77, "S", "reserved 10, 10", R77},
    {78, "D", "record.Pv_ChangeTime", R78},
    {79, "I", "ventilation.Bv_NightOnlyLowFlow(1)", R79},
    {80, "S", "ventilation.Bv_CoolingDimTemp(1)", R80},
    {81, "I", "envelope.Bl_ShadeInput", R81},
    {82, "S", "building.Bv_ShadeOnTemp, Bv_ShadeFaktorDir, Bv_ShadeFaktorDiff (0..4, 0..1)", R82},
    {83, "I", "loads.Bv_Ene_Eff, Bv_A_Sam", R83},
    {84, "I", "loads.Bv_Antal_ExtraEl", R84},
    {85, "-", "loads.Bv_ExtraEl(0..M-1)", R85},
    {86, "S", "mark 9932", R86},
    {87, "S", "ventilation.Lv_BörTemp(1, 1..2)", R87},
    {88, "section", "ventilation.Bl_DetaljFan(1)", R88},
    {89, "I", "ventilation.Bl_ACnight(1)", R89},
    {90, "section", "loads.QVV", R90},
    {91, "-", "supply.DesignPowerSettings (Bv_DimEffekt)", R91},
    {92, "section", "schedules of user-day type 1 (ProgramSettings.GS)", R92},
    {93, "S", "stamp", Stamp},
    {94, "-", "ventilation.Bs_FlowTextProject(1, 0..12), Bl_FlowSortProject(1, 0..12)", R94},
    {95, "S", "ventilation.Bv_WarmTempTable(1 and 3, 1..5)", R95},
    {96, "I", "ventilation.Bv_FlowSort(2, 1, 3, 4, 0, 5)", R96},
    {97, "S", "stamp", Stamp},
    {98, "I", "ventilation.Bl_VentMode2(1)", R98},
    {99, "S", "ventilation.Bv_VentValue2(1)", R99},
    {100, "-", "building.Bv_BodyValueA/B, Bl_BodyFlags (0..3)", R100},
    {101, "-", "economy.Pv_EkonomiCase", R101},
    {102, "-", "economy.Pv_EkonomiRef", R102},
    {103, "-", "ventilation.Bv_Fonsteroppning", R103},
    {104, "-", "ventilation.AktivNattKyla (Bv_AktivNattkyla)", R104},
    {105, "S", "stamp", Stamp},
    {106, "S", "building.Bv_Roof(4..8)", R106},
    {107, "S", "building.Bv_Leaking2", R107},
    {108, "T", "record.Bs_beskriv(10)", R108},
    {109, "I", "record.Bl_BeskrivKeep(0..10)", R109},
    {110, "I", "Pl_FileState (0: the extended part follows)", R110},
    {111, "S", "loads.Lv_Load(1, 0 and -1, ..)", R111},
    {112, "S", "stamp", ExtStamp},
    {113, "L", "constants 1, 2, 3", R113},
    {114, "L", "building.Pl_GraphicInput, EditingState.Pl_GraphicActive", R114},
    {115, "S", "stamp", ExtStamp},
    {116, "section", "envelope.BuildingArch", R116},
    {117, "S", "stamp", ExtStamp},
    {118, "I", "record.ResultBarCount", R118},
    {119, "-", "record.StapleName, StapleFile, StapleData (1..12)", R119},
    {120, "S", "stamp", ExtStamp},
    {121, "section", "ExternalPart (empty)", R121},
    {122, "S", "stamp", ExtStamp},
    {123, "section", "supply.EnergySupply", R123},
    {124, "S", "stamp, stamp", R124},
    {125, "section", "envelope.MyUm (UmModel)", R125},
    {126, "S", "stamp", ExtStamp},
    {127, "-", "ventilation.Bl_VentParF(1) .. Bv_SysValB(1)", R127},
    {128, "S", "stamp", ExtStamp},
    {129, "-", "opaque fields B, C, B, D, E; stamp", R129},
    {130, "S", "ventilation.Bv_SysLossTable(1, 1..6, 0..6) (Bv_SysAdvanced)", R130},
    {131, "S", "record.Lv_SolLastTableA(0..5)", R131},
    {132, "-", "solar-load tables B, C, D", R132},
    {133, "-", "ventilation.Bl_DiffInAirTempProject(0, 1), Bv_DiffInAirTempValueProject(1)", R133},
    {134, "S", "ventilation.Bv_HxTableB(1 and 3, 1..4)", R134},
    {135, "S", "ventilation.Bv_HxTableA(1, 1), Bv_VentParG(1) twice", R135},
    {136, "I", "loads.Pl_SplitLoads (Bl_TwoZone), ventilation.HVACDAY (Bl_VentDayTypeSplit)", R136},
    {137, "S", "stamp", Stamp},
    {138, "section", "envelope.BuildingHorizon (ShadingFactorA)", R138},
    {139, "S", "stamp", Stamp},
    {140, "section", "envelope.CollectorHorizon (ShadingFactorB)", R140},
    {141, "S", "stamp", Stamp},
    {142, "I", "ventilation.Bl_AirControlOptionProject(1, 0..3) (Bl_VentTableA)", R142},
    {143, "S", "ventilation.Bv_SpecialInairValueProject(1, 0..12) (Bv_VentTableB)", R143},
    {144, "-", "block of user-day type 2", R144},
    {145, "I", "mark 2010", R145},
    {146, "I", "building.Bl_AreaPerPlane", R146},
    {147, "S", "building.Bv_SurroundTable(0..4)", R147},
    {148, "-", "record.Pv_OptionTable, Pl_OptionMatrix", R148},
    {149, "S", "record.Pv_OptionLimitA, Pv_OptionLimitB", R149},
    {150, "I", "reserved 0, 0", R150},
    {151, "S", "records 21 and 22 again", R151},
    {152, "S", "ventilation.Bv_VentLimits(1, 0..2)", R152},
    {153, "S", "regulation.Pv_RegulationLegacy(1..15)", R153},
    {154, "S", "regulation.Pv_RegulationPartF(0..1)", R154},
    {155, "I", "regulation.Pl_RegulationChoice(0..2)", R155},
    {156, "I", "loads.Ll_UserOption, three times", R156},
    {157, "S", "building.Bv_ConstructionOption", R157},
    {158, "-", "ventilation.Bv_HxTableA(d, 2..4), Bl_HxFlags(d)", R158},
    {159, "I", "climate.Pl_MonthDataAvailable", R159},
    {160, "I", "loads.Ll_MonthFlags(1..20) (Ll_MonthOpState)", R160},
    {161, "S", "loads.Lv_MonthFraction, Lv_MonthInput (1..10, 1..12)", R161},
    {162, "I", "building.Bl_ConstructionFlagA, B", R162},
    {163, "S", "ventilation.Bv_HxTableA/B (d, 5..10)", R163},
    {164, "S", "mark 3434", R164},
    {165, "-", "loads month tables (0..10, 0..12)", R165},
    {166, "section", "MeasuresAnalysis", R166},
    {167, "S", "loads.Lv_Load(1..2, 5, ..)", R167},
    {168, "I", "loads.Ll_PersonsAsNumber (Ll_PersonInput)", R168},
    {169, "I", "loads.Pl_BuildingType(0..25) (Ll_BuildingTypeChoice)", R169},
    {170, "section", "loads.HotWaterModel", R170},
    {171, "S", "stamp", Stamp},
    {172, "I", "ventilation.Bl_DiffInAirTempProject(1, 1..2)", R172},
    {173, "S", "loads.Lv_PersonHeat", R173},
    {174, "I", "record.Pl_NotesFlag", R174},
    {175, "T", "record.Ps_NotesText", R175},
    {176, "-", "record.Ll_TempLoopMode, Lv_TempLoopFactor, Ll_TempLoopFlag", R176},
    {177, "section", "envelope.BuildingShield", R177},
    {178, "section", "Feby12", R178},
    {179, "section", "CustomNames", R179},
    {180, "-", "ProgramSettings.LagerMaterial(-1..12)", R180},
    {181, "I", "ventilation.Ll_WindPartCount", R181},
    {182, "-", "ventilation.Ps_WindPart, Bv_WindValue, Bl_WindFlag (0..10)", R182},
    {183, "section", "RegulationCheck", R183},
    {184, "I", "ventilation.Ll_ExtraLossDaySplit (Bl_LossDaySet)", R184},
    {185, "S", "ventilation.Lv_ExtraLoss as Bv_Loss (32)", R185},
    {186, "I", "Ll_ExtraLossWeekSplit, Ll_ExtraLossDistrib, Ll_ExtraLossOn, Ll_PersonNorm, Ll_PersonSource", R186},
    {187, "S", "loads.Lv_PersonTable(0..6)", R187},
    {188, "S", "loads.Lv_PersonDayShare", R188},
    {189, "I", "ventilation.Bl_DayPartFlow(0..2)", R189},
    {190, "I", "envelope.Bl_SunEditMode", R190},
    {191, "section", "PeFactors", R191},
    {192, "I", "ventilation.Bl_VentSystemFlags(0..1)", R192},
    {193, "-", "loads.Bl_HotWaterCirc, Bv_HotWaterCirc1, 2, building.Bl_FloorAsSurround", R193},
    {194, "-", "ventilation.Bl_VentSwitches(d, 0..2), Bv_VentLimits(d, 0..2)", R194},
    {195, "-", "ventilation.Bv_SfpValueA..D, Bl_SfpChoice (1..2)", R195},
};
static_assert(std::size(kRecords) == 195);

constexpr bool NumberedInOrder() {
    for (std::size_t i = 0; i < std::size(kRecords); ++i)
        if (kRecords[i].number != static_cast<int>(i) + 1) return false;
    return true;
}
static_assert(NumberedInOrder(), "the records must stand in file order");

// ---- late sections ----

// The fields of the part-year section, passed in place (writing, filling)
// or read into a copy that the whole section replaces.
template <typename Days>
void PartYearSection(FieldPass& f, std::int16_t& mode, Days& days) {
    f.I(mode);
    for (int m = 0; m <= 12; ++m) f.S(days(m));
}
void PartYearSection(FieldPass& f, ResultState& r) { PartYearSection(f, r.PartYearMode, r.OperatingDays); }

// The zones each measure is limited to (record 166 has no place for them),
// behind the analysis's settings: a count, then (measure, row, column) of
// each chosen zone, in that order. A section of an older file ends before
// the count and leaves no choices; entries outside the measures or the
// grid are dropped.
void MeasureZoneChoices(FieldPass& f, TotalAnalysClass& a) {
    using M = TotalAnalysÅtgärdClass;
    struct Entry {
        std::int16_t measure, row, column;
    };
    std::vector<Entry> entries;
    if (f.writing()) {
        for (int i = 1; i <= a.AntalÅtgärder; ++i)
            for (int r = 0; r < M::kZoneRows; ++r)
                for (int c = 1; c <= M::kZoneColumns; ++c)
                    if (a.Åtgärd(i).ZonVal(r, c) != 0)
                        entries.push_back({static_cast<std::int16_t>(i), static_cast<std::int16_t>(r),
                                           static_cast<std::int16_t>(c)});
    }
    if (f.reading()) {
        for (int i = 1; i <= a.AntalÅtgärder; ++i) a.Åtgärd(i).ClearZoneChoices();
        if (f.in().remaining() == 0) return;
    }
    std::int16_t n = static_cast<std::int16_t>(entries.size());
    f.I(n);
    if (f.reading() && (n < 0 || static_cast<std::size_t>(n) * 6 > f.in().remaining()))
        throw WordedFormatError(19123, "Measure zone count %1 beyond the section", {std::to_string(n)});
    if (!f.writing()) entries.assign(static_cast<std::size_t>(std::max<std::int16_t>(n, 0)), Entry{});
    for (Entry& e : entries) f.I(e.measure), f.I(e.row), f.I(e.column);
    if (f.writing()) return;
    for (const Entry& e : entries)
        if (e.measure >= 1 && e.measure <= a.AntalÅtgärder) a.Åtgärd(e.measure).SetZonVal(e.row, e.column, 1);
}

// The analysis's settings that record 166 leaves out (the tariff switches,
// the run's options, the display flags), so that they survive save and open.
void AnalysisSettingsSection(FieldPass& f, TotalAnalysClass& a) {
    auto flag = [&](bool& b) {
        std::int16_t v = b ? -1 : 0;
        f.I(v);
        b = v != 0;
    };
    f.I(a.PrisVärmeTaxeUseSystem), f.I(a.PrisElTaxeUseSystem), f.I(a.PrisKylaTaxeUseSystem);
    f.I(a.UseAllMeasure), f.I(a.ExitIfError_Auto), f.I(a.AntalProv), f.S(a.KostnadA);
    flag(a.ValKodValue1), flag(a.ValKodValue2);
    f.I(a.AntalSimulationPoints), f.I(a.SubType), f.S(a.MVA), f.S(a.MEA);
    flag(a.LimitedRent), f.S(a.LimitedRentValue), f.S(a.XPos), f.S(a.YPos);
    for (bool* b : {&a.ShowPercentage, &a.ShowNameInGraph, &a.ShowPercentInGraph, &a.PrintNr, &a.ShowListInGraph,
                    &a.ShowNrInGraph})
        flag(*b);
    f.I(a.UTempAntal), f.I(a.Calcmode);
    MeasureZoneChoices(f, a);
}

// Per unit of the supply set: energy periods and power levels of the power
// tariff, then of the manual tariff. Read values outside their ranges and
// units beyond the set are left as they are.
void WriteTariffPeriods(BinaryWriter& out, const Primärenergi& set) {
    const int units = std::clamp<int>(set.NrOfUnits, 0, 25);
    out.i16(static_cast<std::int16_t>(units));
    for (int u = 1; u <= units; ++u) {
        const auto unit = set.Unit(u);
        const Taxesystem_man_Class* tariffs[2] = {unit ? &unit->Price.Taxa : nullptr,
                                                  unit ? &unit->Price.Taxa_man : nullptr};
        for (const Taxesystem_man_Class* t : tariffs) {
            out.i16(t ? t->EnergiUpplösning : std::int16_t{0});
            out.i16(t ? t->EffektNivåer : std::int16_t{0});
        }
    }
}

void ReadTariffPeriods(BinaryReader& in, Primärenergi& set) {
    const int units = in.i16();
    if (units < 0 || units > 25) throw WordedFormatError(19124, "The tariff periods hold %1 units", {std::to_string(units)});
    std::vector<std::array<std::int16_t, 4>> rows(static_cast<std::size_t>(units));
    for (auto& r : rows)
        for (auto& v : r) v = in.i16();
    for (int u = 1; u <= std::min<int>(units, set.NrOfUnits); ++u) {
        const auto unit = set.Unit(u);
        if (!unit) continue;
        const auto& r = rows[static_cast<std::size_t>(u - 1)];
        Taxesystem_man_Class* tariffs[2] = {&unit->Price.Taxa, &unit->Price.Taxa_man};
        for (int k = 0; k < 2; ++k) {
            if (r[2 * k] >= 1 && r[2 * k] <= 4) tariffs[k]->EnergiUpplösning = r[2 * k];
            if (r[2 * k + 1] >= 1 && r[2 * k + 1] <= 12) tariffs[k]->EffektNivåer = r[2 * k + 1];
        }
    }
}

// What a new unit holds in place of a section that cannot be read: the
// periods and levels of both tariffs, full operation in every month.
void ForgetTariffPeriods(Primärenergi& set) {
    const PrimärEnergiUnits fresh;
    for (int u = 1; u <= std::clamp<int>(set.NrOfUnits, 0, 25); ++u)
        if (const auto unit = set.Unit(u)) {
            unit->Price.Taxa.EnergiUpplösning = fresh.Price.Taxa.EnergiUpplösning;
            unit->Price.Taxa.EffektNivåer = fresh.Price.Taxa.EffektNivåer;
            unit->Price.Taxa_man.EnergiUpplösning = fresh.Price.Taxa_man.EnergiUpplösning;
            unit->Price.Taxa_man.EffektNivåer = fresh.Price.Taxa_man.EffektNivåer;
        }
}

void ForgetUnitMonths(Primärenergi& set) {
    const PrimärEnergiUnits fresh;
    for (int u = 1; u <= std::clamp<int>(set.NrOfUnits, 0, 25); ++u)
        if (const auto unit = set.Unit(u)) unit->MontUsage = fresh.MontUsage;
}

// Per unit of the supply set: its twelve monthly operation shares (0..1).
void WriteUnitMonths(BinaryWriter& out, const Primärenergi& set) {
    const int units = std::clamp<int>(set.NrOfUnits, 0, 25);
    out.i16(static_cast<std::int16_t>(units));
    for (int u = 1; u <= units; ++u) {
        const auto unit = set.Unit(u);
        for (int m = 1; m <= 12; ++m) out.f32(unit ? unit->MontUsage(m) : 1.0f);
    }
}

void ReadUnitMonths(BinaryReader& in, Primärenergi& set) {
    const int units = in.i16();
    if (units < 0 || units > 25) throw WordedFormatError(19125, "The monthly operation holds %1 units", {std::to_string(units)});
    std::vector<std::array<float, 12>> rows(static_cast<std::size_t>(units));
    for (auto& r : rows)
        for (float& v : r) v = in.f32();
    for (int u = 1; u <= std::min<int>(units, set.NrOfUnits); ++u) {
        const auto unit = set.Unit(u);
        if (!unit) continue;
        for (int m = 1; m <= 12; ++m) {
            const float v = rows[static_cast<std::size_t>(u - 1)][static_cast<std::size_t>(m - 1)];
            if (v >= 0 && v <= 1) unit->MontUsage(m) = v;
        }
    }
}

// The specific-fan-power panel per user-day type u 1..2: the exponent's
// on/off and type (16-bit), the zero-flow share and the exponent (Single).
void SfpPanelSection(FieldPass& f, VentilationState& v) {
    for (int u = 1; u <= 2; ++u) {
        f.I(v.Bv_SFP_ExponentOn(u)), f.I(v.Bv_SFP_ExponentType(u));
        f.S(v.Bv_SFP_ZeroFlow(u)), f.S(v.Bv_SFP_Exponent(u));
    }
}

// The airing percentages u 1..2, p day and night, r 0..5, in that order.
// The table is the warm-temperature table: day in row u, night in row u + 2.
template <typename Table>
void AiringPercentSection(FieldPass& f, Table& t) {
    for (int u = 1; u <= 2; ++u)
        for (int p = 0; p <= 1; ++p)
            for (int r = 0; r <= 5; ++r) f.S(t(u + 2 * p, r));
}

// The coils' design-power limits, u 1..2, k 0..3: switch, then value.
void PowerLimitsSection(FieldPass& f, VentilationState& v) {
    for (int u = 1; u <= 2; ++u)
        for (int k = 0; k <= 3; ++k) f.I(v.Bl_PowerLimitOn(u, k)), f.S(v.Bv_PowerLimitValue(u, k));
}

// The ventilation-system settings u 1..2, every field in the class's order.
void HvacSettingsSection(FieldPass& f, VentilationState& v) {
    for (int u = 1; u <= 2; ++u) {
        KD7_2012_HVAC& h = v.HvacPerUserDay(u);
        f.I(h.StartTimeHour1), f.I(h.StartTimeMinute1);
        f.S(h.MaxFlow1), f.S(h.MinFlow1), f.S(h.MinFlowBreakPoint1), f.S(h.HygFlow1);
        f.I(h.SelSortMaxFlow1), f.I(h.SelSortMinFlow1), f.I(h.SelSortHygFlow1);
        f.I(h.Auto_flow1), f.I(h.OutdoorTempFlow1), f.I(h.IndoorTempFlow1), f.I(h.OnlyNightLowFlow1);
        f.I(h.StartTimeHour2), f.I(h.StartTimeMinute2);
        f.S(h.MaxFlow2), f.S(h.MinFlow2), f.S(h.MinFlowBreakPoint2), f.S(h.HygFlow2);
        f.I(h.SelSortMaxFlow2), f.I(h.SelSortMinFlow2), f.I(h.SelSortHygFlow2);
        f.I(h.Auto_flow2), f.I(h.OutdoorTempFlow2), f.I(h.IndoorTempFlow2), f.I(h.OnlyNightLowFlow2);
        f.S(h.ControlPoints1_1), f.S(h.ControlPoints1_2), f.S(h.ControlPoints2_1), f.S(h.ControlPoints2_2);
        f.I(h.DiffDayAndNight), f.I(h.Fantype);
    }
}

// The BEN hot-water editor's inputs.
void BenHotWaterSection(FieldPass& f, HotWaterBenInput& b) {
    f.I(b.Stored), f.S(b.WorkdayShare), f.I(b.EnergyInput), f.S(b.YearEnergy), f.S(b.Volume);
    f.I(b.YearOption), f.S(b.Accumulator), f.I(b.PowerInput), f.I(b.AreaSameAsBuilding), f.I(b.UseBen);
    f.S(b.CirculationLoss), f.S(b.ColdWaterSummer), f.S(b.ColdWaterWinter), f.I(b.PowerIsTotal);
    f.S(b.BuildingPower);
}

// Every element of a table, the last subscript fastest.
template <typename T>
void PassTable(FieldPass& f, DynArray<T, 2>& t) {
    for (int i = t.lower(0); i <= t.upper(0); ++i)
        for (int j = t.lower(1); j <= t.upper(1); ++j) {
            if constexpr (std::is_same_v<T, float>) f.S(t(i, j));
            else f.I(t(i, j));
        }
}
template <typename T>
void PassTable(FieldPass& f, DynArray<T, 3>& t) {
    for (int i = t.lower(0); i <= t.upper(0); ++i)
        for (int j = t.lower(1); j <= t.upper(1); ++j)
            for (int k = t.lower(2); k <= t.upper(2); ++k) {
                if constexpr (std::is_same_v<T, float>) f.S(t(i, j, k));
                else f.I(t(i, j, k));
            }
}
template <typename T>
void PassTable(FieldPass& f, DynArray<T, 1>& t) {
    for (int i = t.lower(0); i <= t.upper(0); ++i) f.S(t(i));
}

// The own climate: the mode; for an own climate the base site (the site
// loaded under it), then what CopyOwnClimate keeps, in that order.
void OwnClimateSection(FieldPass& f, ClimateTables& t) {
    f.I(t.Kl_OwnClimateMode);
    if (t.Kl_OwnClimateMode == 0) return;
    if (f.reading() && !IsOwnClimateMode(t.Kl_OwnClimateMode))
        throw WordedFormatError(19126, "Own climate mode %1", {std::to_string(t.Kl_OwnClimateMode)});
    f.L(t.Kl_SiteNr), f.L(t.MyClimate.SiteNr), f.T(t.MyClimate.Name);
    PassTable(f, t.Kv_ClimateShift);
    PassTable(f, t.Kl_ClassHours);
    PassTable(f, t.Kv_RowTable);
    PassTable(f, t.Kv_MonthPartOfClass);
    PassTable(f, t.Kl_TempDistribution1);
    PassTable(f, t.Kv_OwnClimateMonth);
}

void InternalMassSection(FieldPass& f, BuildingInput& b) {
    f.I(b.Bl_InternalMassKind), f.L(b.Bv_InternalMassOwn);
}

void ExtraCoolingSection(FieldPass& f, decltype(VentilationState::Bv_KomCool)& power) {
    for (int u = 1; u <= 2; ++u) f.S(power(u));
}

void LatentCoolingSection(FieldPass& f, float& share) { f.S(share); }

void HotWaterYearSection(FieldPass& f, std::int16_t& realYear) { f.I(realYear); }

void SupplyTempControlSection(FieldPass& f, decltype(VentilationState::Bl_SupplyTempControl)& on) {
    for (int u = 1; u <= 2; ++u) f.I(on(u));
}

void CoolingLimitSection(FieldPass& f, VentilationState& v) {
    for (int u = 1; u <= 2; ++u) f.I(v.Bl_Sys3CoolCheck(u)), f.S(v.Bv_Sys3CoolPower(u));
}

void NightFan2017Section(FieldPass& f, decltype(VentilationState::Bl_NightFan2017)& on) {
    for (int u = 1; u <= 2; ++u) f.I(on(u));
}

// As many parts as the wall-parts window lets a wall have.
constexpr std::int16_t kMaxComplexWallParts = 200;

// Per wall of the list: 1 when it is complex, then its part count and each
// part's name, area and U-value.
void ComplexWallsSection(FieldPass& f, XX_Walls_Class& walls) {
    for (int i = 1; i <= 4; ++i) {
        XX_Wall_Class& w = walls.Wall(i);
        std::int16_t complex = w.SimpleData ? 0 : 1;
        f.I(complex);
        if (f.reading() && complex != 0 && complex != 1) throw WordedFormatError(19127, "Wall kind %1", {std::to_string(complex)});
        w.SimpleData = complex == 0;
        if (w.SimpleData) {
            w.Parts.clear();
            continue;
        }
        std::int16_t n = static_cast<std::int16_t>(w.Parts.size());
        f.I(n);
        if (f.reading()) {
            if (n < 0 || n > kMaxComplexWallParts) throw WordedFormatError(19128, "Wall parts %1", {std::to_string(n)});
            w.Parts.assign(static_cast<std::size_t>(n), XX_WallComplexPart{});
        }
        for (XX_WallComplexPart& part : w.Parts) {
            f.T(part.Name), f.S(part.Area), f.S(part.Uval);
            if (f.reading() && !(std::isfinite(part.Area) && part.Area >= 0 && std::isfinite(part.Uval) && part.Uval >= 0))
                throw WordedFormatError(19129, "Wall part value");
        }
    }
}

void ElTariffSection(FieldPass& f, EconomyInput& e) {
    for (int i = 0; i <= 5; ++i) f.S(e.Pv_ElTariff(i));
}

void SummerPeriodsSection(FieldPass& f, SommarDeffClass::Stored& s) {
    f.I(s.inputKind), f.I(s.noSpringAutumn);
    for (auto* table : {&s.days, &s.parts})
        for (int k = 0; k <= 2; ++k)
            for (int m = 1; m <= 12; ++m) f.S((*table)[static_cast<std::size_t>(k)][static_cast<std::size_t>(m)]);
}

// The zone (16-bit, 0..3) and its code, record 153's sixth value (Single):
// the reader of record 172 gives a file with zone 0 its site's zone, which
// is right for a file that names none but not for a zone left unspecified.
void RegulationZoneSection(FieldPass& f, RegulationInput& r) {
    f.I(r.Pl_RegulationZone), f.S(r.Pv_RegulationLegacy(6));
}

void EnergyDistributionSection(FieldPass& f, ProjectRecord& r) {
    f.I(r.Pl_DistributionKind), f.I(r.Pl_DistributionVent), f.I(r.Pl_DistributionDetail);
    f.I(r.Pl_DistributionDayParts), f.I(r.Pl_DistributionAbsolute);
}

void DaysPerWeekSection(FieldPass& f, ProjectRecord& r) { f.S(r.UserDayDays(1)), f.S(r.UserDayDays(2)); }

void WriteLateSection(BinaryWriter& out, std::string_view name, const Bytes& body) {
    out.f32(kLateSectionStamp);
    WriteTagString(out, name);
    out.i32(static_cast<std::int32_t>(body.size()));
    out.bytes(body.data(), body.size());
}

// A late section whose body is one field pass over `slice`.
template <class Slice>
void WriteFieldSection(BinaryWriter& out, std::string_view name, void (*section)(FieldPass&, Slice&), Slice& slice) {
    BinaryWriter body;
    FieldPass f(body);
    section(f, slice);
    WriteLateSection(out, name, body.data());
}

// Runs `read` over a late section's body; `read` fills a copy of its own
// and takes from it only what is sound, so a short or broken section
// changes nothing.
template <typename Read>
void ReadSectionQuietly(const std::string& body, Read&& read) {
    BinaryReader r(body);
    r.limitNumbers(kMostStoredNumber);
    FieldPass f(r);
    try {
        read(f);
    } catch (const StoredNumberOutOfBounds&) {
        throw;  // a number that is none refuses the file, as in a record
    } catch (const KD7Error&) {
    }
}

// What a late section's reader writes into: the project, the header's
// values read beside it, and the context that tells what did not read.
struct LateSectionRead {
    KD7module& p;
    ProjectFileHeader& head;
    ProjectFileContext& ctx;
};

// A section that did not read, told under "Open project" unless the read is
// quiet; `why` empty: it read.
void TellUnreadSection(ProjectFileContext& ctx, const std::string& heading, const std::string& why) {
    if (why.empty() || ctx.quiet) return;
    ctx.ui.message(heading + "\n" + why, TextOrDefault(ctx.languageText, 1446, "Open project"), MessageIcon::Warning);
}

// The days of the year (0) and of each month, the part-year days' bounds.
constexpr int kMonthLength[13] = {365, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

void ReadPartYearSection(const std::string& body, LateSectionRead& late) {
    KD7module& p = late.p;
    BinaryReader r(body);
    r.limitNumbers(kMostStoredNumber);
    FieldPass f(r);
    // Only the section's own fields: a whole results slice as scratch
    // would build every result set for two values.
    std::int16_t mode = 0;
    auto days = p.results.OperatingDays;
    PartYearSection(f, mode, days);
    // Days outside a month would scale its results past a full month or
    // below none: a section like that is told and the whole year is run.
    const Texts& t = late.ctx.languageText;
    std::string why;
    if (mode != 0 && mode != 1) why = TextWith(t, 20422, "The part-year switch is %1; it is 0 or 1.", {std::to_string(mode)});
    for (int m = 0; m <= 12 && why.empty(); ++m) {
        const float d = days(m);
        if (!(d >= 0 && d <= kMonthLength[m]))
            why = TextWith(t, 20421, "The days with operation of month %1 are %2, outside 0 to %3.",
                           {std::to_string(m), GeneralText(d), std::to_string(kMonthLength[m])});
    }
    if (!why.empty()) {
        TellUnreadSection(late.ctx, TextOrDefault(t, 20420, "The part-year operation could not be read:"), why);
        return;
    }
    p.results.PartYearMode = mode;
    p.results.OperatingDays = days;
}

void ReadAnalysisSettingsSection(const std::string& body, LateSectionRead& late) {
    KD7module& p = late.p;
    ProjectFileContext& ctx = late.ctx;
    // Read into a copy: a section that does not read is told and changes nothing.
    BinaryReader r(body);
    r.limitNumbers(kMostStoredNumber);
    FieldPass f(r);
    TotalAnalysClass a = p.MeasuresAnalysis;
    try {
        AnalysisSettingsSection(f, a);
        p.MeasuresAnalysis = std::move(a);
    } catch (const StoredNumberOutOfBounds&) {
        throw;  // refuses the file, as in a record
    } catch (const KD7Error& e) {
        if (!ctx.quiet)
            ctx.ui.message(TextOrDefault(ctx.languageText, 14410, "The measures analysis's settings could not be read:") +
                               "\n" + ReasonIn(e, ctx.languageText),
                           TextOrDefault(ctx.languageText, 1446, "Open project"), MessageIcon::Warning);
    }
}

void ReadTariffPeriodsOrUnitMonthsSection(const std::string& body, LateSectionRead& late, bool tariffs) {
    KD7module& p = late.p;
    ProjectFileContext& ctx = late.ctx;
    // A section that does not read is told; its values become a new
    // unit's and the rest of the file stands.
    try {
        BinaryReader r(body);
        r.limitNumbers(kMostStoredNumber);
        if (tariffs) ReadTariffPeriods(r, p.supply.EnergySupply);
        else ReadUnitMonths(r, p.supply.EnergySupply);
    } catch (const StoredNumberOutOfBounds&) {
        throw;  // refuses the file, as in a record
    } catch (const KD7Error& e) {
        if (tariffs) ForgetTariffPeriods(p.supply.EnergySupply);
        else ForgetUnitMonths(p.supply.EnergySupply);
        if (!ctx.quiet)
            ctx.ui.message((tariffs ? TextOrDefault(ctx.languageText, 16708,
                                                    "The heat supply's tariff periods could not be read:")
                                    : TextOrDefault(ctx.languageText, 16709,
                                                    "The heat supply's monthly operation could not be read:")) +
                               "\n" + ReasonIn(e, ctx.languageText),
                           TextOrDefault(ctx.languageText, 1446, "Open project"), MessageIcon::Warning);
    }
}

void ReadTariffPeriodsSection(const std::string& body, LateSectionRead& late) {
    ReadTariffPeriodsOrUnitMonthsSection(body, late, true);
}

void ReadUnitMonthsSection(const std::string& body, LateSectionRead& late) {
    ReadTariffPeriodsOrUnitMonthsSection(body, late, false);
}

void ReadSfpPanelSection(const std::string& body, LateSectionRead& late) {
    KD7module& p = late.p;
    // Read into a copy: a short section changes nothing.
    BinaryReader r(body);
    r.limitNumbers(kMostStoredNumber);
    FieldPass f(r);
    VentilationState v = p.ventilation;
    SfpPanelSection(f, v);
    for (int u = 1; u <= 2; ++u) {
        p.ventilation.Bv_SFP_ExponentOn(u) = v.Bv_SFP_ExponentOn(u);
        p.ventilation.Bv_SFP_ExponentType(u) = v.Bv_SFP_ExponentType(u);
        p.ventilation.Bv_SFP_ZeroFlow(u) = v.Bv_SFP_ZeroFlow(u);
        p.ventilation.Bv_SFP_Exponent(u) = v.Bv_SFP_Exponent(u);
    }
}

void ReadBreakPointsSection(const std::string& body, LateSectionRead& late) {
    KD7module& p = late.p;
    // A section that cannot be read leaves the default set; the rest of the file stands.
    BinaryReader r(body);
    r.limitNumbers(kMostStoredNumber);
    CalculateMaxPFF_Class set;
    try {
        set.Read(r);
        p.ventilation.BreakPoints = std::move(set);
    } catch (const StoredNumberOutOfBounds&) {
        throw;  // refuses the file, as in a record
    } catch (const FormatError&) {
        p.ventilation.BreakPoints = CalculateMaxPFF_Class{};
    }
}

void ReadPowerLimitsSection(const std::string& body, LateSectionRead& late) {
    KD7module& p = late.p;
    ReadSectionQuietly(body, [&](FieldPass& f) {
        VentilationState v = p.ventilation;
        PowerLimitsSection(f, v);
        p.ventilation.Bl_PowerLimitOn = v.Bl_PowerLimitOn;
        p.ventilation.Bv_PowerLimitValue = v.Bv_PowerLimitValue;
    });
}

void ReadHvacSettingsSection(const std::string& body, LateSectionRead& late) {
    KD7module& p = late.p;
    ReadSectionQuietly(body, [&](FieldPass& f) {
        VentilationState v = p.ventilation;
        HvacSettingsSection(f, v);
        p.ventilation.HvacPerUserDay = v.HvacPerUserDay;
    });
}

void ReadAiringPercentSection(const std::string& body, LateSectionRead& late) {
    KD7module& p = late.p;
    // Only rows 0..5 of the four rows; the rest of the table stays. Record
    // 95 files the same table and takes no number that is not one, so
    // neither does this section: a file read must read again once written.
    BinaryReader r(body);
    r.limitNumbers(kMostStoredNumber);
    FieldPass f(r);
    auto table = p.ventilation.Bv_WarmTempTable;
    AiringPercentSection(f, table);
    p.ventilation.Bv_WarmTempTable = table;
}

void ReadEconomyReferenceOrBenSection(const std::string& body, LateSectionRead& late, bool ben) {
    KD7module& p = late.p;
    ProjectFileContext& ctx = late.ctx;
    // A section that does not read is told; its values stay a new project's.
    // A number that is none or beyond any quantity refuses the file, as in a record.
    const std::string why =
        ben ? ReadBenInput(body, p.RegulationCheck.BEN, ctx.languageText, kMostStoredNumber)
            : ReadReferenceInvestment(body, p.economy.Pv_EkonomiRef, ctx.languageText, kMostStoredNumber);
    const std::string heading =
        ben ? TextOrDefault(ctx.languageText, 14406, "The BEN check's input could not be read:")
            : TextOrDefault(ctx.languageText, 14408, "The economy's reference investment could not be read:");
    TellUnreadSection(ctx, heading, why);
}

void ReadEconomyReferenceSection(const std::string& body, LateSectionRead& late) {
    ReadEconomyReferenceOrBenSection(body, late, false);
}

void ReadBenSection(const std::string& body, LateSectionRead& late) {
    ReadEconomyReferenceOrBenSection(body, late, true);
}

void ReadOwnClimateSection(const std::string& body, LateSectionRead& late) {
    KD7module& p = late.p;
    // Read into a copy: a section that cannot be read leaves the site's climate.
    BinaryReader r(body);
    r.limitNumbers(kMostStoredNumber);
    FieldPass f(r);
    ClimateTables t = p.climate.tables;
    try {
        OwnClimateSection(f, t);
    } catch (const StoredNumberOutOfBounds&) {
        throw;  // refuses the file, as in a record
    } catch (const KD7Error&) {
        p.climate.tables.Kl_OwnClimateMode = 0;
        return;
    }
    // Extremes out of order are a damaged value the run would calculate on
    // (the warm classes compressed onto 0 °C): the file is refused, as a
    // climate file holding them is.
    if (t.Kl_OwnClimateMode != 0)
        CheckClimateExtremesInOrder(t.Kv_RowTable,
                                    WordedValue(TextPiece{20209, "The project's own climate (section %1)"},
                                                std::string(kLateOwnClimate)));
    CopyOwnClimate(t, p.climate.tables);
    if (t.Kl_OwnClimateMode != 0) p.climate.tables.Kl_SiteNr = t.Kl_SiteNr;
}

void ReadInternalMassSection(const std::string& body, LateSectionRead& late) {
    KD7module& p = late.p;
    ReadSectionQuietly(body, [&](FieldPass& f) {
        BuildingInput b;
        InternalMassSection(f, b);
        if (b.Bl_InternalMassKind >= -1 && b.Bl_InternalMassKind <= 3 && b.Bv_InternalMassOwn >= 0) {
            p.building.Bl_InternalMassKind = b.Bl_InternalMassKind;
            p.building.Bv_InternalMassOwn = b.Bv_InternalMassOwn;
        }
    });
}

void ReadExtraCoolingSection(const std::string& body, LateSectionRead& late) {
    KD7module& p = late.p;
    // A power that is not a number of 0 or more leaves the default.
    ReadSectionQuietly(body, [&](FieldPass& f) {
        decltype(VentilationState::Bv_KomCool) power{};
        ExtraCoolingSection(f, power);
        for (int u = 1; u <= 2; ++u)
            if (std::isfinite(power(u)) && power(u) >= 0) p.ventilation.Bv_KomCool(u) = power(u);
    });
}

void ReadLatentCoolingSection(const std::string& body, LateSectionRead& late) {
    KD7module& p = late.p;
    ProjectFileHeader& head = late.head;
    // A share that is no number leaves the climate's own; the run
    // keeps any other within 0..1, as it did before saving.
    ReadSectionQuietly(body, [&](FieldPass& f) {
        float share = std::numeric_limits<float>::quiet_NaN();
        LatentCoolingSection(f, share);
        if (std::isfinite(share)) {
            p.climate.tables.MyClimate.Fuktkompensering = share;
            head.latentCoolShare = share;
        }
    });
}

void ReadHotWaterYearSection(const std::string& body, LateSectionRead& late) {
    KD7module& p = late.p;
    ReadSectionQuietly(body, [&](FieldPass& f) {
        std::int16_t realYear = -1;
        HotWaterYearSection(f, realYear);
        if (realYear >= -1 && realYear <= 1) p.loads.Bl_HotWaterRealYear = realYear;  // -1 is True too
    });
}

void ReadSupplyTempControlSection(const std::string& body, LateSectionRead& late) {
    KD7module& p = late.p;
    // A switch that is neither on nor off leaves the control off.
    ReadSectionQuietly(body, [&](FieldPass& f) {
        decltype(VentilationState::Bl_SupplyTempControl) on{};
        SupplyTempControlSection(f, on);
        for (int u = 1; u <= 2; ++u) p.ventilation.Bl_SupplyTempControl(u) = on(u) == 1 ? 1 : 0;
    });
}

void ReadCoolingLimitSection(const std::string& body, LateSectionRead& late) {
    VentilationState& v = late.p.ventilation;
    // A switch other than 1 is no limit; a power that is no number or below
    // zero leaves the limit off.
    ReadSectionQuietly(body, [&](FieldPass& f) {
        VentilationState read;
        CoolingLimitSection(f, read);
        for (int u = 1; u <= 2; ++u) {
            const float kw = read.Bv_Sys3CoolPower(u);
            const bool sound = std::isfinite(kw) && kw >= 0;
            v.Bl_Sys3CoolCheck(u) = read.Bl_Sys3CoolCheck(u) == 1 && sound ? 1 : 0;
            v.Bv_Sys3CoolPower(u) = sound ? kw : 0;
        }
    });
}

void ReadNightFan2017Section(const std::string& body, LateSectionRead& late) {
    VentilationState& v = late.p.ventilation;
    ReadSectionQuietly(body, [&](FieldPass& f) {
        decltype(VentilationState::Bl_NightFan2017) on{};
        NightFan2017Section(f, on);
        for (int u = 1; u <= 2; ++u) v.Bl_NightFan2017(u) = on(u) == 1 ? 1 : 0;
    });
}

void ReadComplexWallsSection(const std::string& body, LateSectionRead& late) {
    KD7module& p = late.p;
    // Read into a copy: a section that cannot be read leaves the walls simple.
    ReadSectionQuietly(body, [&](FieldPass& f) {
        XX_Walls_Class walls = p.envelope.SimpleWalls;
        ComplexWallsSection(f, walls);
        p.envelope.SimpleWalls = std::move(walls);
    });
}

void ReadElTariffSection(const std::string& body, LateSectionRead& late) {
    KD7module& p = late.p;
    // Prices that are not numbers of kr or more leave the defaults.
    ReadSectionQuietly(body, [&](FieldPass& f) {
        EconomyInput e = p.economy;
        ElTariffSection(f, e);
        bool sound = true;
        for (int i = 0; i <= 5; ++i) sound = sound && std::isfinite(e.Pv_ElTariff(i)) && e.Pv_ElTariff(i) >= 0;
        if (sound) p.economy.Pv_ElTariff = e.Pv_ElTariff;
    });
}

void ReadSummerPeriodsSection(const std::string& body, LateSectionRead& late) {
    KD7module& p = late.p;
    ReadSectionQuietly(body, [&](FieldPass& f) {
        SommarDeffClass::Stored s;
        SummerPeriodsSection(f, s);
        p.loads.SummerPeriods.Restore(s);
    });
}

void ReadEnergyDistributionSection(const std::string& body, LateSectionRead& late) {
    KD7module& p = late.p;
    ReadSectionQuietly(body, [&](FieldPass& f) {
        ProjectRecord rec;
        EnergyDistributionSection(f, rec);
        auto flag = [](std::int16_t v) { return v == 0 || v == 1; };
        if (rec.Pl_DistributionKind >= 0 && rec.Pl_DistributionKind <= 2 && flag(rec.Pl_DistributionVent) &&
            flag(rec.Pl_DistributionDetail) && flag(rec.Pl_DistributionDayParts) &&
            flag(rec.Pl_DistributionAbsolute)) {
            ProjectRecord& to = p.record;
            to.Pl_DistributionKind = rec.Pl_DistributionKind;
            to.Pl_DistributionVent = rec.Pl_DistributionVent;
            to.Pl_DistributionDetail = rec.Pl_DistributionDetail;
            to.Pl_DistributionDayParts = rec.Pl_DistributionDayParts;
            to.Pl_DistributionAbsolute = rec.Pl_DistributionAbsolute;
        }
    });
}

void ReadDaysPerWeekSection(const std::string& body, LateSectionRead& late) {
    KD7module& p = late.p;
    ReadSectionQuietly(body, [&](FieldPass& f) {
        ProjectRecord rec;
        DaysPerWeekSection(f, rec);
        auto day = [](float d) { return d >= 0.0f && d <= 7.0f; };
        if (day(rec.UserDayDays(1)) && day(rec.UserDayDays(2))) p.record.UserDayDays = rec.UserDayDays;
    });
}

void ReadExternalPartSection(const std::string& body, LateSectionRead& late) {
    // Whole or not at all: a record cut short leaves a new project's part.
    BinaryReader r(body);
    r.limitNumbers(kMostStoredNumber);
    ExternalBuildingPart part = late.p.ventilation.ExternalPart;
    try {
        part.load(r);
        late.p.ventilation.ExternalPart = std::move(part);
    } catch (const StoredNumberOutOfBounds&) {
        throw;  // refuses the file, as in a record
    } catch (const FormatError&) {
    }
}

void ReadHeatUnitPatternsSection(const std::string& body, LateSectionRead& late) {
    KD7module& p = late.p;
    ProjectFileContext& ctx = late.ctx;
    // A pattern that does not read is told; the rest of the file stands. A
    // number that is none or beyond any quantity refuses the file, as in a record.
    const HeatUnitPatternNotes notes =
        ReadHeatUnitPatterns(body, p.supply.EnergySupply, ctx.ui, ctx.languageText, kMostStoredNumber);
    if (!ctx.quiet) TellHeatUnitPatternNotes(notes, ctx.ui, ctx.languageText,
                                            TextOrDefault(ctx.languageText, 1446, "Open project"));
}

void ReadLoadChoicesSection(const std::string& body, LateSectionRead& late) {
    KD7module& p = late.p;
    ProjectFileContext& ctx = late.ctx;
    // A section that does not read is told; its values stay a new project's.
    const std::string why = ReadLoadChoices(body, p.loads, ctx.languageText, kMostStoredNumber);
    TellUnreadSection(ctx,
                      TextOrDefault(ctx.languageText, 13134,
                                    "The room types' load choices and the month reductions could not be read:"),
                      why);
}

void ReadLocalCoolingSection(const std::string& body, LateSectionRead& late) {
    ProjectFileContext& ctx = late.ctx;
    ShemaGruppMessages msg{ctx.ui, ctx.languageText};
    // A section that does not read is told; the project has no local-cooling schedule.
    const std::string why =
        ReadLocalCooling(body, late.p.loads, ctx.settings.GS(), msg, ctx.languageText, kMostStoredNumber);
    TellUnreadSection(ctx,
                      TextOrDefault(ctx.languageText, 15788,
                                    "The room types' local cooling and its schedules could not be read:"),
                      why);
}

void ReadEnvelopeChoicesOrClimateChoicesSection(const std::string& body, LateSectionRead& late, bool envelope) {
    KD7module& p = late.p;
    ProjectFileContext& ctx = late.ctx;
    // A section that does not read is told; its values stay a new project's.
    const std::string why =
        envelope ? ReadEnvelopeChoices(body, p.building, p.envelope, ctx.languageText, kMostStoredNumber)
                 : ReadClimateChoices(body, p.climate, ctx.languageText, kMostStoredNumber);
    const std::string heading = envelope ? TextOrDefault(ctx.languageText, 14300,
                                                         "The doors, the ground's outdoor-air share and the general "
                                                         "sun-protection set could not be read:")
                                         : TextOrDefault(ctx.languageText, 14305,
                                                         "The reflection in windows and the solar-load distribution "
                                                         "could not be read:");
    TellUnreadSection(ctx, heading, why);
}

void ReadEnvelopeChoicesSection(const std::string& body, LateSectionRead& late) {
    ReadEnvelopeChoicesOrClimateChoicesSection(body, late, true);
}

void ReadClimateChoicesSection(const std::string& body, LateSectionRead& late) {
    ReadEnvelopeChoicesOrClimateChoicesSection(body, late, false);
}

void ReadRegulationZoneSection(const std::string& body, LateSectionRead& late) {
    KD7module& p = late.p;
    // A zone outside the map's 0..3 or a code that is no number changes nothing.
    ReadSectionQuietly(body, [&](FieldPass& f) {
        RegulationInput r;
        RegulationZoneSection(f, r);
        if (r.Pl_RegulationZone >= 0 && r.Pl_RegulationZone <= 3 && std::isfinite(r.Pv_RegulationLegacy(6))) {
            p.regulation.Pl_RegulationZone = r.Pl_RegulationZone;
            p.regulation.Pv_RegulationLegacy(6) = r.Pv_RegulationLegacy(6);
        }
    });
}

void ReadAnalysisTariffsSection(const std::string& body, LateSectionRead& late) {
    KD7module& p = late.p;
    ProjectFileContext& ctx = late.ctx;
    // A section that does not read is told; the tariffs stay a new analysis's.
    const std::string why = ReadAnalysisTariffs(body, p.MeasuresAnalysis, ctx.languageText, kMostStoredNumber);
    TellUnreadSection(ctx, TextOrDefault(ctx.languageText, 14400, "The measures analysis's own tariffs could not be read:"),
                      why);
}

void ReadSystemDetailsSection(const std::string& body, LateSectionRead& late) {
    KD7module& p = late.p;
    ProjectFileContext& ctx = late.ctx;
    // A section that does not read is told; its values stay a new project's.
    const std::string why = ReadSystemDetails(body, p.ventilation, ctx.languageText, kMostStoredNumber);
    TellUnreadSection(
        ctx,
        TextOrDefault(ctx.languageText, 13130,
                      "The ventilation system's fan curve and heat-recovery settings could not be read:"),
        why);
}

void ReadSupplyCurvesOrUnitExhaustAirSection(const std::string& body, LateSectionRead& late, bool curves) {
    KD7module& p = late.p;
    ProjectFileContext& ctx = late.ctx;
    // A section that does not read is told; its values stay a new set's.
    const std::string why =
        curves ? ReadSupplyCurves(body, p.supply.EnergySupply, ctx.languageText, kMostStoredNumber)
               : ReadUnitExhaustAir(body, p.supply.EnergySupply, ctx.languageText, kMostStoredNumber);
    const std::string heading =
        curves ? TextOrDefault(ctx.languageText, 11707, "The supply and return temperature curves could not be read:")
               : TextOrDefault(ctx.languageText, 11712, "The heat pumps' exhaust-air limits could not be read:");
    TellUnreadSection(ctx, heading, why);
}

void ReadSupplyCurvesSection(const std::string& body, LateSectionRead& late) {
    ReadSupplyCurvesOrUnitExhaustAirSection(body, late, true);
}

void ReadUnitExhaustAirSection(const std::string& body, LateSectionRead& late) {
    ReadSupplyCurvesOrUnitExhaustAirSection(body, late, false);
}

void ReadBenHotWaterSection(const std::string& body, LateSectionRead& late) {
    KD7module& p = late.p;
    // Read into a copy: a short section changes nothing.
    BinaryReader r(body);
    r.limitNumbers(kMostStoredNumber);
    FieldPass f(r);
    HotWaterBenInput b = p.loads.BenHotWater;
    BenHotWaterSection(f, b);
    p.loads.BenHotWater = b;
    // The record's own summer and winter figures, which its section leaves out.
    if (b.Stored) {
        p.loads.QVV.ColdWaterTemp2 = b.ColdWaterSummer;
        p.loads.QVV.ColdWaterTemp3 = b.ColdWaterWinter;
        p.loads.QVV.SpareFlag2 = b.PowerIsTotal;
        p.loads.QVV.SpareValue = b.BuildingPower;
    }
}

// The late sections this program reads, each by its own reader; a name
// not here is skipped.
struct LateSectionReader {
    const char* name;
    void (*read)(const std::string& body, LateSectionRead& late);
};

constexpr LateSectionReader kLateSectionReaders[] = {
    {kLatePartYear, ReadPartYearSection},
    {kLateAnalysisSettings, ReadAnalysisSettingsSection},
    {kLateTariffPeriods, ReadTariffPeriodsSection},
    {kLateUnitMonths, ReadUnitMonthsSection},
    {kLateSfpPanel, ReadSfpPanelSection},
    {kLateBreakPoints, ReadBreakPointsSection},
    {kLatePowerLimits, ReadPowerLimitsSection},
    {kLateHvacSettings, ReadHvacSettingsSection},
    {kLateAiringPercent, ReadAiringPercentSection},
    {kLateEconomyReference, ReadEconomyReferenceSection},
    {kLateBen, ReadBenSection},
    {kLateOwnClimate, ReadOwnClimateSection},
    {kLateInternalMass, ReadInternalMassSection},
    {kLateExtraCooling, ReadExtraCoolingSection},
    {kLateLatentCooling, ReadLatentCoolingSection},
    {kLateHotWaterYear, ReadHotWaterYearSection},
    {kLateSupplyTempControl, ReadSupplyTempControlSection},
    {kLateCoolingLimit, ReadCoolingLimitSection},
    {kLateNightFan2017, ReadNightFan2017Section},
    {kLateComplexWalls, ReadComplexWallsSection},
    {kLateElTariff, ReadElTariffSection},
    {kLateSummerPeriods, ReadSummerPeriodsSection},
    {kLateEnergyDistribution, ReadEnergyDistributionSection},
    {kLateDaysPerWeek, ReadDaysPerWeekSection},
    {kLateExternalPart, ReadExternalPartSection},
    {kLateHeatUnitPatterns, ReadHeatUnitPatternsSection},
    {kLateLoadChoices, ReadLoadChoicesSection},
    {kLateLocalCooling, ReadLocalCoolingSection},
    {kLateEnvelopeChoices, ReadEnvelopeChoicesSection},
    {kLateClimateChoices, ReadClimateChoicesSection},
    {kLateRegulationZone, ReadRegulationZoneSection},
    {kLateAnalysisTariffs, ReadAnalysisTariffsSection},
    {kLateSystemDetails, ReadSystemDetailsSection},
    {kLateSupplyCurves, ReadSupplyCurvesSection},
    {kLateUnitExhaustAir, ReadUnitExhaustAirSection},
    {kLateBenHotWater, ReadBenHotWaterSection},
};

void ReadLateSections(BinaryReader& in, KD7module& p, ProjectFileHeader& head, ProjectFileContext& ctx) {
    LateSectionRead late{p, head, ctx};
    while (in.remaining() >= 4) {
        const std::size_t at = in.position();
        if (in.f32() != kLateSectionStamp) {
            // Not ours: whatever follows is left unread.
            in.seek(at);
            return;
        }
        const std::string name = ReadTagString(in);
        const std::int32_t n = in.i32();
        if (n < 0 || static_cast<std::size_t>(n) > in.remaining())
            throw WordedFormatError(19115, "A late section \"%1\" longer than the file", {name});
        const std::string body = in.bytes(static_cast<std::size_t>(n));
        for (const LateSectionReader& r : kLateSectionReaders)
            if (name == r.name) {
                try {
                    r.read(body, late);
                } catch (const StoredNumberOutOfBounds& e) {
                    throw WordedFormatError(20951, "The section \"%1\": %2",
                                            {name, ReasonIn(e, ctx.languageText)});
                }
                break;
            }
    }
}

// ---- older files: version gates and what a file before each group stands for ----
//
// A gate covers the records first..last. When the file's stamp (the stamp
// last read) does not admit them, the file does not hold them: `older` then
// passes what such a file holds in their place (often nothing) and, reading,
// puts in the values such a file stands for. The same function writes the
// older form for WriteOlderProjectBody.

struct RecordGate {
    int first;
    int last;
    bool (*holds)(const Pass&);
    void (*older)(Pass&);
};

// The language text n, or `fallback` when there is no text.
std::string Said(const Pass& x, int n, const std::string& fallback) {
    std::string t = x.ctx.languageText ? x.ctx.languageText(n) : std::string();
    return t.empty() || t.front() == '<' ? fallback : t;
}

template <int S>
bool From(const Pass& x) {
    return x.ver() >= S;
}
template <int S>
bool Above(const Pass& x) {
    return x.ver() > S;
}

void None(Pass&) {}

void O68(Pass& x) {
    // Up to 200399 the texts 5, 6, 8 stood for no description; 7 and 9 moved to 5 and 6.
    ProjectRecord& r = x.p.record;
    std::string t[10];
    if (x.writing()) {
        for (int i = 0; i <= 4; ++i) t[i] = r.Bs_beskriv(i);
        t[7] = r.Bs_beskriv(5), t[9] = r.Bs_beskriv(6);
    }
    for (auto& s : t) x.f.T(s);
    if (!x.f.reading()) return;
    for (int i = 0; i <= 4; ++i) r.Bs_beskriv(i) = t[i];
    r.Bs_beskriv(5) = t[7], r.Bs_beskriv(6) = t[9];
    for (int i = 7; i <= 10; ++i) r.Bs_beskriv(i).clear();
}
void O70(Pass& x) {
    if (!x.f.reading()) return;
    x.p.climate.tables.Kl_SvebyNr = 0;
    x.p.climate.standardYear.Ks_SvebySiteName.clear();
    x.p.climate.Kl_ClimateIdOption = 0;
    x.p.climate.standardYear.Kl_SvebyYear = 0;
}
bool H72(const Pass& x) { return x.ver() > 201205 && (x.ver() >= 201602 || x.ctx.Pl_ReadSvebyYear == 1); }
void O72(Pass& x) {
    // From 201206 the climate option alone; the climate year came with 201602.
    if (x.ver() > 201205) x.f.I(x.p.climate.Kl_ClimateIdOption);
    if (x.f.reading()) x.p.climate.standardYear.Kl_SvebyYear = 0;
}
void O81(Pass& x) {
    // One facade shading for every direction.
    BuildingInput& b = x.b();
    float s[6] = {b.Bv_ShadeOnTemp(0, 0),   b.Bv_ShadeOnTemp(0, 1),   b.Bv_ShadeFaktorDir(0, 0),
                  b.Bv_ShadeFaktorDir(0, 1), b.Bv_ShadeFaktorDiff(0, 0), b.Bv_ShadeFaktorDiff(0, 1)};
    for (float& v : s) x.f.S(v);
    if (!x.f.reading()) return;
    for (int i = 0; i <= 4; ++i) {
        b.Bv_ShadeOnTemp(i, 0) = s[0], b.Bv_ShadeOnTemp(i, 1) = s[1];
        b.Bv_ShadeFaktorDir(i, 0) = s[2], b.Bv_ShadeFaktorDir(i, 1) = s[3];
        b.Bv_ShadeFaktorDiff(i, 0) = s[4], b.Bv_ShadeFaktorDiff(i, 1) = s[5];
    }
    x.p.envelope.Bl_ShadeInput = 1;
}
void O86(Pass& x) {
    if (!x.f.reading()) return;
    VentilationState& v = x.v();
    for (int k = 1; k <= 2; ++k) v.Lv_BörTemp(1, k) = v.Lv_MaxTillatenTemp(1, k), v.Lv_BörTempStd(1, k) = -999;
    v.Bl_DetaljFan(1).IsSet = 0;
    v.Bl_ACnight(1) = 1;
    for (int i = 0; i <= 2; ++i) x.l().QVV.Eff(i) = 0, x.l().QVV.Ene(i) = 0;
    DesignPowerRecord& d = x.p.supply.DesignPowerSettings;
    for (int n = 1; n <= 41; ++n) {
        DimField f = DimEffektField(d, n);
        if (f.i) *f.i = 0;
        else *f.s = 0;
    }
}
void EmptySchedules(Pass& x, int d) {
    ShemaGrupp& gs = x.ctx.settings.GS();
    for (int k = 0; k <= 3; ++k)
        for (int e = 1; e <= 2; ++e)
            for (int r = 0; r <= ShemaGrupp::LastSlot; ++r) gs.ExistShema(d, k, e, r, 0);
    for (int slot = 0; slot <= ShemaGrupp::LastSlot; ++slot) gs.RemoveIndex_(d, slot);
    gs.L_Antal(d, 0);
}
void O92(Pass& x) {
    if (x.f.reading()) EmptySchedules(x, 1);
}
std::string TwoDecimals(Pass& x, float v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    std::string t = buf;
    const std::string& own = x.ctx.settings.DecimalSign;
    if (own == ",")
        for (char& c : t)
            if (c == '.') c = ',';
    return t;
}
void O93(Pass& x) {
    // No climate-control texts before 200701: they are made from the flows.
    if (!x.f.reading()) return;
    VentilationState& v = x.v();
    for (int i = 0; i <= 12; ++i) v.Bl_FlowSortProject(1, i) = 0, v.Bs_FlowTextProject(1, i) = "0";
    v.Bs_FlowTextProject(1, 0) = v.Bs_FlowTextProject(1, 1) = TwoDecimals(x, v.Bv_SupplyAirFlow_Max(1));
    v.Bs_FlowTextProject(1, 2) = TwoDecimals(x, v.Bv_MinFlow(1, 0));
    v.Bs_FlowTextProject(1, 3) = v.Bs_FlowTextProject(1, 5) = TwoDecimals(x, v.Bv_HygienFlow(1, 1));
    v.Bs_FlowTextProject(1, 4) = v.Bs_FlowTextProject(1, 6) = TwoDecimals(x, v.Bv_HygienFlow(1, 2));
}
void O95(Pass& x) {
    if (!x.f.reading()) return;
    for (int k = 1; k <= 5; ++k) x.v().Bv_WarmTempTable(1, k) = 0, x.v().Bv_WarmTempTable(3, k) = 0;
}
void O96(Pass& x) {
    // From 200002 to 200599 one Integer stood here; the second attempt does not read it.
    if (x.ver() > 200001 && x.attempt == 1) x.f.ReservedI(0);
}
void O98(Pass& x) {
    if (!x.f.reading()) return;
    VentilationState& v = x.v();
    BuildingInput& b = x.b();
    v.Bl_VentMode2(1) = 0, v.Bv_VentValue2(1) = 0;
    for (int i = 0; i <= 3; ++i) b.Bv_BodyValueA(i) = 0, b.Bv_BodyValueB(i) = 1, b.Bl_BodyFlags(i) = i == 0 ? 0 : 1;
    v.Bv_FlowSort(4) = 0;
    const std::string comment = Said(x, 1275, "");
    EconomyCase& e = x.p.economy.Pv_EkonomiCase;
    e.EnergyCost1 = e.EnergyCost2 = e.EnergyCost3 = 0.5f;
    e.PriceIncrease1 = e.PriceIncrease2 = e.PriceIncrease3 = e.PriceIncrease4 = e.Cost = e.InvestCost = 0;
    e.Rate = 5, e.Period = 5;
    e.PriceFixed = e.IncreaseFixed = e.RateFixed = e.PeriodFixed = 0;
    e.Comment = comment;
    EconomyReference& r = x.p.economy.Pv_EkonomiRef;
    r.R02 = r.R03 = r.R04 = 0, r.R01 = 0;
    r.R05 = r.R06 = r.R07 = 0.5f;
    r.R12 = r.R13 = r.R14 = r.R15 = r.R08 = r.R09 = r.R10 = r.R11 = 0;
    r.R17 = 5, r.R16 = 5;
    r.R19 = r.R21 = r.R18 = r.R20 = 0;
    r.R22 = comment;
    WindowAiring& w = v.Bv_Fonsteroppning;
    w.Mode = 0, w.TempHigh = 23, w.TempLow = 21, w.Opening1 = w.Opening2 = w.Opening3 = w.Opening4 = 0;
    NightCoolingSettings& n = v.AktivNattKyla;
    n.IndoorTempMin = 20, n.IndoorTempMinSet = 1, n.IndoorTempStart = 10, n.IndoorTempStartSet = 3;
    n.Lowtempaction = 0, n.MaxInAirTemp = 16, n.MaxInAirTempSet = 1, n.MaxTempUte = 17;
    n.MinInAirTemp = 16, n.MinInAirTempSet = 1, n.MinTempUte = 10, n.UseCoolingset = 0;
}
void O106(Pass& x) {
    if (!x.f.reading()) return;
    BuildingInput& b = x.b();
    const float roof[] = {0, 100, 0.67f, 2, 1, 0};
    for (int j = 3; j <= 8; ++j) b.Bv_Roof(j) = roof[j - 3];
    b.Bv_Leaking2 = static_cast<float>(b.Bv_Leaking * (1 + b.Bv_Leakfakt * std::sqrt(20.0) / 100));
    x.p.record.Bs_beskriv(10).clear();
    for (int i = 0; i <= 10; ++i) x.p.record.Bl_BeskrivKeep(i) = 0;
    x.head.fileState = 0;
}
void O113(Pass& x) {
    if (!x.f.reading()) return;
    VentilationState& v = x.v();
    v.Bl_VentParF(1) = 0;
    v.Bv_VentParA(1) = 0.3f;
    const bool freq = v.Bv_FreqContr(1) == 1;
    v.Bl_VentParB(1) = freq ? 2 : 1;
    v.Bv_VentParC(1) = freq ? 2.5f : 2.0f;
    v.Bv_VentParD(1) = v.Bv_VentParE(1) = -999;
    v.Bv_SysValC(1) = -99;
    v.Bv_SysValA(1) = v.Bv_SysValB(1) = 0;
}
void O124(Pass& x) {
    // Before 201010 the first stamp alone, as two Integers (one more when the first is 0).
    if (!Extended(x)) return;
    std::int16_t halves[2] = {0, 0};
    if (x.writing()) {
        BinaryWriter w;
        w.f32(x.f.stamp());
        BinaryReader r(w.data());
        halves[0] = r.i16(), halves[1] = r.i16();
    }
    x.f.I(halves[0]), x.f.I(halves[1]);
    if (halves[0] == 0) x.f.ReservedI(0);
}
void O130(Pass& x) {
    if (!x.f.reading()) return;
    VentilationState& v = x.v();
    const int s = v.Bv_Systemval(1);
    const auto& t = x.p.record.Bv_SysStdTable;
    if (s >= 0 && s <= 9 && t.contains(s, 1, 0) && t.contains(s, 6, 6))
        for (int a = 1; a <= 6; ++a)
            for (int b = 0; b <= 6; ++b) v.Bv_SysLossTable(1, a, b) = t(s, a, b);
    v.Bl_DiffInAirTempProject(0, 1) = 0;
    v.Bv_DiffInAirTempValueProject(1) = 0;
}
void O134(Pass& x) {
    if (!x.f.reading()) return;
    VentilationState& v = x.v();
    v.Bv_HxTableB(1, 1) = -10, v.Bv_HxTableB(3, 1) = -5;
    v.Bv_HxTableB(1, 2) = v.Bv_HxTableB(3, 2) = v.Bv_Verkningsgrad(1);
    v.Bv_HxTableB(1, 3) = v.Bv_HxTableB(3, 3) = v.Bv_HxTableB(1, 4) = 0;
    v.Bv_HxTableA(1, 1) = 0;
    v.Bv_VentParG(1) = 0;
}
// The schedules of user-day type 2 as separate copies of type 1's.
void CopySchedules1To2(Pass& x) {
    ShemaGrupp& gs = x.ctx.settings.GS();
    const int rooms = static_cast<int>(x.RoomTypes());
    for (int r = 1; r <= rooms; ++r)
        for (int k = 0; k <= 3; ++k)
            for (int e = 1; e <= 2; ++e) gs.RemoveShema_(2, k, e, r);
    for (int r = 1; r <= rooms; ++r)
        for (int k = 0; k <= 3; ++k)
            for (int e = 1; e <= 2; ++e)
                if (const Shema* from = gs.FindShema(1, k, e, r))
                    gs.LShema(2, k, e, r, std::make_shared<Shema>(*from), x.msg);
}
void O136(Pass& x) {
    // Before 200910 one user-day type: the second is a copy of the first.
    if (!x.f.reading()) return;
    VentilationState& v = x.v();
    x.l().Pl_SplitLoads = 0, v.HVACDAY = 0;
    x.b().Bl_AreaPerPlane = 1;
    for (int i = 0; i <= 4; ++i) x.b().Bv_SurroundTable(i) = 0;
    x.p.envelope.BuildingHorizon = decltype(x.p.envelope.BuildingHorizon){};
    for (int k = 1; k <= 4; ++k) v.AirControlOption(1, k) = 0;
    for (int k = 0; k <= 12; ++k) v.Bv_SpecialInairValueProject(1, k) = 0;
    CopyDayType1To2(x.p.ventilation, x.p.loads, x.p.record);
    CopySchedules1To2(x);
    // Such a file filed these for its one type too; the new-project copy
    // leaves them out, so type 2 would keep the project open before.
    v.Pv_BrytPunkt(2) = v.Pv_BrytPunkt(1);
    v.Bl_DetaljFan(2) = v.Bl_DetaljFan(1);
    for (int k = 0; k <= 1; ++k) v.Bl_DiffInAirTempProject(k, 2) = v.Bl_DiffInAirTempProject(k, 1);
    for (int i = 1; i <= 4; ++i) {
        v.Bv_HxTableB(2, i) = v.Bv_HxTableB(1, i);
        v.Bv_HxTableB(4, i) = v.Bv_HxTableB(3, i);
        v.Bv_HxTableA(2, i) = v.Bv_HxTableA(1, i);
    }
    v.Bl_HxFlags(2) = v.Bl_HxFlags(1);
    v.Bv_VentParG(2) = v.Bv_VentParG(1);
    for (int k = 0; k <= 3; ++k) v.Bl_AirControlOptionProject(2, k) = v.Bl_AirControlOptionProject(1, k);
    for (int k = 0; k <= 12; ++k) v.Bv_SpecialInairValueProject(2, k) = v.Bv_SpecialInairValueProject(1, k);
    ProjectRecord& r = x.p.record;
    for (int a = 0; a <= 3; ++a) {
        r.Pv_OptionTable(a) = 0;
        for (int b = 0; b <= 3; ++b) r.Pl_OptionMatrix(a, b) = 0;
    }
    r.Pv_OptionTable(1) = 5, r.Pv_OptionTable(2) = 2;
    r.Pv_OptionLimitA = r.Pv_OptionLimitB = r.Pv_FreeSolarTemp = r.Pv_FreePersonTemp = 99;
}
void O151(Pass& x) {
    if (x.f.reading())
        for (int i = 0; i <= 2; ++i) x.v().Bv_VentLimits(1, i) = 0;
}
void O156(Pass& x) {
    if (x.f.reading()) x.l().Ll_UserOption = 1;
}
void O157(Pass& x) {
    if (x.f.reading()) x.b().Bv_ConstructionOption = 0;
}
void O158(Pass& x) {
    if (!x.f.reading()) return;
    for (int d = 1; d <= 2; ++d) {
        for (int k = 2; k <= 4; ++k) x.v().Bv_HxTableA(d, k) = 0;
        x.v().Bl_HxFlags(d) = 0;
    }
}
void O159(Pass& x) {
    if (!x.f.reading()) return;
    LoadState& l = x.l();
    for (int i = 1; i <= 20; ++i) l.Ll_MonthFlags(i) = 0;
    for (int i = 1; i <= 10; ++i)
        for (int k = 1; k <= 12; ++k) l.Lv_MonthFraction(i, k) = 0, l.Lv_MonthInput(i, k) = {};
}
void O162(Pass& x) {
    if (x.f.reading()) x.b().Bl_ConstructionFlagA = 0, x.b().Bl_ConstructionFlagB = 0;
}
void O164(Pass& x) {
    if (!x.f.reading()) return;
    LoadState& l = x.l();
    for (int i = 0; i <= 10; ++i) {
        l.Ll_MonthFlags(i) = 0;
        for (int k = 0; k <= 12; ++k) {
            l.Lv_MonthDays(i, k) = 0, l.Lv_MonthFraction(i, k) = 0;
            l.Lv_MonthInput(i, k) = {};
            l.Lv_MonthExtra(i, k) = 0;
        }
    }
    ResetInputTables(l);
    for (int d = 1; d <= 2; ++d)
        for (int n = 1; n <= x.RoomTypes(); ++n)
            for (int k = 1; k <= 2; ++k)
                for (int j = 1; j <= 2; ++j) l.Lv_Load(d, 5, k, j, n) = l.Lv_Load(d, 1, k, j, n);
    l.Ll_PersonsAsNumber = 0;
    // No analysis in the file: the start package.
    x.p.MeasuresAnalysis = TotalAnalysClass();
}
void O171(Pass& x) {
    if (x.f.reading()) x.v().Bl_DiffInAirTempProject(1, 1) = 0, x.v().Bl_DiffInAirTempProject(1, 2) = 0;
}
void O173(Pass& x) {
    if (x.f.reading()) x.l().Lv_PersonHeat = 80;
}
void O174(Pass& x) {
    if (x.f.reading()) x.p.record.Pl_NotesFlag = 0, x.p.record.Ps_NotesText.clear();
}
void O176(Pass& x) {
    if (x.f.reading()) x.p.record.Ll_TempLoopMode = 0, x.p.record.Lv_TempLoopFactor = 0, x.p.record.Ll_TempLoopFlag = 0;
}
void O184(Pass& x) {
    if (!x.f.reading()) return;
    x.v().Ll_ExtraLossDaySplit = 0;
    for (int e = 0; e <= 31; ++e) x.v().ExtraLossFlat(e) = 0;
}
void O186(Pass& x) {
    // The loss switches came with 201609, the person norm with 201610.
    VentilationState& v = x.v();
    if (x.ver() > 201608) x.f.I(v.Ll_ExtraLossWeekSplit), x.f.I(v.Ll_ExtraLossDistrib), x.f.I(v.Ll_ExtraLossOn);
    else if (x.f.reading()) v.Ll_ExtraLossWeekSplit = v.Ll_ExtraLossDistrib = v.Ll_ExtraLossOn = 0;
}
void O189(Pass& x) {
    if (x.f.reading())
        for (int i = 0; i <= 2; ++i) x.v().Bl_DayPartFlow(i) = 0;
}
void O190(Pass& x) {
    if (x.f.reading()) x.p.envelope.Bl_SunEditMode = 2;
}
void O192(Pass& x) {
    if (x.f.reading()) x.v().Bl_VentSystemFlags(0) = 0, x.v().Bl_VentSystemFlags(1) = 0;
}
void O193(Pass& x) {
    LoadState& l = x.l();
    if (x.ver() > 201616) x.f.I(l.Bl_HotWaterCirc), x.f.S(l.Bv_HotWaterCirc1), x.f.S(l.Bv_HotWaterCirc2);
    else if (x.f.reading()) l.Bl_HotWaterCirc = 0, l.Bv_HotWaterCirc1 = 0, l.Bv_HotWaterCirc2 = 0;
    if (x.f.reading()) x.b().Bl_FloorAsSurround = 1;
}
bool H194(const Pass& x) { return x.ver() >= 201621 && x.ver() != 201701; }
void O194(Pass& x) {
    if (!x.f.reading()) return;
    VentilationState& v = x.v();
    v.Bl_VentSwitches(1, 0) = 0, v.Bl_VentSwitches(1, 1) = v.Bv_FreqContr(1), v.Bl_VentSwitches(1, 2) = 0;
    v.Bl_VentParF(2) = v.Bl_VentParF(1);
    v.Bl_VentSwitches(2, 0) = v.Bl_VentSwitches(1, 0);
    v.Bl_VentSwitches(2, 1) = v.Bv_FreqContr(2);
    v.Bl_VentSwitches(2, 2) = v.Bl_VentSwitches(1, 2);
}

constexpr RecordGate kGates[] = {
    {68, 68, Above<200399>, O68},
    {70, 71, Above<201205>, O70},
    {72, 72, H72, O72},
    {73, 74, From<200201>, None},
    {81, 82, Above<200399>, O81},
    {86, 91, Above<199900>, O86},
    {92, 92, Above<199900>, O92},
    {93, 94, Above<200700>, O93},
    {95, 95, Above<200001>, O95},
    {96, 96, Above<200599>, O96},
    {98, 104, From<200201>, O98},
    {106, 112, From<200401>, O106},
    {113, 129, From<200401>, O113},
    {124, 124, From<201010>, O124},
    {130, 133, From<200702>, O130},
    {134, 135, From<200703>, O134},
    {136, 150, From<200910>, O136},
    {151, 152, Above<201002>, O151},
    {153, 155, Above<201003>, None},
    {156, 156, Above<201004>, O156},
    {157, 157, Above<201005>, O157},
    {158, 158, Above<201006>, O158},
    {159, 161, Above<201007>, O159},
    {162, 162, Above<201008>, O162},
    {163, 163, Above<201009>, None},
    {164, 169, From<201201>, O164},
    {171, 172, From<201011>, O171},
    {173, 173, From<201202>, O173},
    {174, 175, Above<201203>, O174},
    {176, 176, Above<201204>, O176},
    {177, 178, Above<201600>, None},
    {179, 182, Above<201602>, O179},
    {183, 183, Above<201603>, None},
    {184, 185, Above<201607>, O184},
    {186, 186, Above<201609>, O186},
    {187, 188, Above<201609>, None},
    {189, 189, Above<201612>, O189},
    {190, 190, Above<201613>, O190},
    {192, 192, Above<201615>, O192},
    {193, 193, Above<201617>, O193},
    {194, 194, H194, O194},
    // Only this program's writer files the specific fan power.
    {195, 195, From<kProjectVersion>, None},
};

const RecordGate* GateAt(int number) {
    for (const auto& g : kGates)
        if (g.first == number) return &g;
    return nullptr;
}

// The second reading of a file whose in-step check failed once.
struct ReadAgain {};

// ---- how the reader takes the separators and a few records ----

void CheckValueFailure(Pass& x, float value) {
    throw FormatError(Said(x, 1263, "Check value") + " " + WholeText(x.f.stamp()) + " - " + WholeText(value));
}
void RR29(Pass& x) {
    // The second floor area counts. Every writer files the one area twice,
    // and a series reads the first: two copies that differ are a damaged or
    // hand-edited file whose figures per m² would follow whichever copy.
    float area = 0;
    x.f.S(area);
    const float first = x.b().Bv_Totalyta;
    if (!(std::fabs(area - first) <= 1e-6f * std::max(std::fabs(area), std::fabs(first))))
        throw WordedFormatError(20210, "The floor area (%1) is %2 m² here and %3 m² in record 25: the two copies differ.",
                                {"building.Bv_Totalyta", StoredValueShown(area), StoredValueShown(first)});
    x.b().Bv_Totalyta = area == 0 ? 1 : area;
}
void RR75(Pass& x) {
    std::int16_t n = 0;
    x.f.I(n);
    if (x.ver() > 201000 && x.ctx.Pl_ScenarioClimate < 2)
        x.p.climate.tables.MyClimate.SiteNr = n < 6 ? n : SiteNumberOf(x.siteText);
}
// The standard-year site (record 70) is a site of the built-in table, and a
// site the standard-year loader finds by the name of record 71: a number
// beyond the table stops the read at record 183, and a site the loader
// cannot match leaves the run without a climate.
void RR70(Pass& x) {
    std::int16_t& nr = x.p.climate.tables.Kl_SvebyNr;
    x.f.I(nr);
    // 0 is none; so is any number below it, as the loader takes them.
    const int most = x.p.climate.standardYear.SvebySites.NrOfSite;
    if (nr > most)
        throw WordedFormatError(19400, "%1: the value %2 is outside %3.",
                                {"climate.tables.Kl_SvebyNr", std::to_string(nr), "0 … " + std::to_string(most)});
}
void RR72(Pass& x) {
    R72(x);
    const auto& tables = x.p.climate.tables;
    const auto& year = x.p.climate.standardYear;
    // A test year not installed where the file is opened is calculated on
    // the normal year, so a name of the normal year's naming is found too.
    const auto named = [&](int y) {
        return StandardYearSiteNamed(year.SvebySites, tables.Kl_SvebyNr, y, year.Ks_SvebySiteName);
    };
    if (tables.Kl_SvebyNr <= 0 || named(year.Kl_SvebyYear) || named(0)) return;
    throw WordedFormatError(20900,
                            "The standard-year site %1 (record 70, %2) is not the site named in record 71 (\"%3\"), "
                            "and no site of the table bears that name for the year of this record (%4) or the normal year.",
                            {std::to_string(tables.Kl_SvebyNr) + " " +
                                 year.SvebySites.SiteName(tables.Kl_SvebyNr, 0),
                             "climate.tables.Kl_SvebyNr", year.Ks_SvebySiteName, std::to_string(year.Kl_SvebyYear)});
}
void RR86(Pass& x) {
    float mark = 0;
    x.f.S(mark);
    if (mark != kMarkExtraEl && !x.ctx.quiet) x.ctx.ui.message(Said(x, 1272, "Suspect file (9932)"), {}, MessageIcon::None);
}
void RR97(Pass& x) {
    float v = 0;
    x.f.S(v);
    if (v == x.f.stamp()) return;
    if (x.attempt == 1) {
        // The first text names the file the writer wrote, after its decimal sign.
        const std::string named = x.head.projectPath;
        const bool exists = x.ctx.fileExists ? x.ctx.fileExists(named) : [&] {
            std::error_code ec;
            return !named.empty() && std::filesystem::is_regular_file(named, ec);
        }();
        if (!exists) throw WordedFormatError(19130, "No File: %1", {x.firstText});
        throw ReadAgain{};
    }
    if (!x.ctx.quiet) {
        const std::string text = x.ver() > 199900
                                     ? Said(x, 1273, "Version") + " " + WholeText(v / 100) + ") ->" + WholeText(v)
                                     : Said(x, 1274, "Version") + " " + WholeText(v);
        x.ctx.ui.message(text, {}, MessageIcon::None);
    }
}
void RRLocal(Pass& x) { x.f.S(x.localCheck); }
void RRExtLocal(Pass& x) {
    if (Extended(x)) RRLocal(x);
}
void RR107(Pass& x) {
    BuildingInput& b = x.b();
    x.f.S(b.Bv_Leaking2);
    if (b.Bv_Leaking > b.Bv_Leaking2 && !x.ctx.quiet) {
        const bool keep = x.ctx.ui.yes(Said(x, 388, "Läckaget") + "\r\n" + Said(x, 11189, "Vill du ändå använda dessa?"),
                                       Said(x, 11190, "Suspect värde!"), true);
        if (!keep) b.Bv_Leaking2 = b.Bv_Leaking;
    }
}
void RR124(Pass& x) {
    if (!Extended(x)) return;
    std::int16_t first = 0, second = 0;
    x.f.I(first), x.f.I(second);
    if (first == 0) x.f.ReservedI(0);
    float check = 0;
    x.f.S(check);
    if (check != x.f.stamp() && !x.ctx.quiet)
        x.ctx.ui.message(Said(x, 11191, "Unlink in filereading before UMREAD"), {}, MessageIcon::None);
    x.localCheck = check;
}
void RRVer(Pass& x) {
    if (!Extended(x)) return;
    PassStamp(x);
    if (x.ver() < 200700 && !x.ctx.quiet) x.ctx.ui.message(Said(x, 11192, "Error in reasinf file"), {}, MessageIcon::None);
}
void RR145(Pass& x) {
    std::int16_t mark = 0;
    x.f.I(mark);
    if (mark < kMarkDayTypeBlockEnd) CheckValueFailure(x, mark);
}
void RR151(Pass& x) {
    // Records 21 and 22 once more: these count.
    VentilationState& v = x.v();
    for (auto* t : {&v.Lv_MinTillatenTemp, &v.Lv_MaxTillatenTemp})
        for (int p : {1, 2}) x.f.S((*t)(1, p));
}
void RR164(Pass& x) {
    float mark = 0;
    x.f.S(mark);
}

using ReadRule = void (*)(Pass&);
ReadRule ReadRuleAt(int number) {
    switch (number) {
        case 29: return RR29;
        case 70: return RR70;
        case 72: return RR72;
        case 75: return RR75;
        case 86: return RR86;
        case 97: return RR97;
        case 105: return RRLocal;
        case 107: return RR107;
        case 112:
        case 115:
        case 117:
        case 120:
        case 122: return RRExtLocal;
        case 124: return RR124;
        case 126:
        case 128: return RRVer;
        case 145: return RR145;
        case 151: return RR151;
        case 164: return RR164;
        default: return nullptr;
    }
}

void CopyLoads1To2(LoadState& l, int rooms) {
    for (int n = 1; n <= rooms; ++n)
        for (int j = 1; j <= 3; ++j)
            for (int a = 1; a <= 2; ++a)
                for (int b = 1; b <= 2; ++b) {
                    l.Lv_Load(2, j, a, b, n) = l.Lv_Load(1, j, a, b, n);
                    l.Lv_SamEne(2, j, a, b, n) = l.Lv_SamEne(1, j, a, b, n);
                    l.Lv_SamEff(2, j, a, b, n) = l.Lv_SamEff(1, j, a, b, n);
                }
}
void ZoneFromLegacy(RegulationInput& r) {
    const float z = r.Pv_RegulationLegacy(6);
    if (z == 2) r.Pl_RegulationZone = 1;
    else if (z == 1) r.Pl_RegulationZone = 2;
    else if (z == 0) r.Pl_RegulationZone = 3;
}
// The site's regulation data as the file is read: a file that names no
// zone takes the 2008 zone of its numbered climate file from the built-in
// table (with the older field that stands for it). The site is the one the
// file names, never the climate of the project open before; a standard-
// climate site's data come with the check's own section (or the older
// tables) further on, and a site outside the table gets its zone when its
// climate loads.
void SiteZoneOfFile(Pass& x) {
    RegulationInput& r = x.p.regulation;
    ClimateTables& k = x.p.climate.tables;
    if (r.Pl_RegulationZone != 0 || k.Kl_SvebyNr > 0) return;
    const int zone = BBR2008ZoneOfSite(k.MyClimate.SiteNr);
    if (zone < 1 || zone > 3) return;
    k.Kl_BBR2008Zone = static_cast<std::int16_t>(zone);
    r.Pv_RegulationLegacy(6) = static_cast<float>(3 - zone);
    r.Pl_RegulationZone = static_cast<std::int16_t>(zone);
}
void FreqContrFromFan(VentilationState& v) {
    for (int d = 1; d <= 2; ++d)
        if (v.Bl_VentParF(d) == 1) v.Bv_FreqContr(d) = v.Bv_VentParC(d) != 0 ? 1 : 0;
}

// What the reader sets after record `number`, read or not.
void AfterRecord(Pass& x, int number, bool read) {
    VentilationState& v = x.v();
    BuildingInput& b = x.b();
    switch (number) {
        case 2: x.firstText = x.head.decimalSign + x.head.projectPath; break;
        case 4: case 6: case 8:
            if (b.Bl_Wall((number - 4) / 2) == 0) b.Bl_Wall((number - 4) / 2) = 1;
            break;
        case 10: case 12: case 14:
            if (b.Bl_Window((number - 10) / 2) == 0) b.Bl_Window((number - 10) / 2) = 1;
            break;
        case 22:
            for (auto* t : {&v.Lv_MinTillatenTemp, &v.Lv_MaxTillatenTemp}) {
                if (x.ver() < 201203) (*t)(1, 2) = (*t)(1, 1);
                (*t)(2, 1) = (*t)(1, 1), (*t)(2, 2) = (*t)(1, 2);
            }
            break;
        case 55:
            if (v.Bv_Systemval(1) == 3) v.Bl_ForcedNightCool(1) = 0;
            break;
        case 87:
            if (!read) break;
            for (int k = 1; k <= 2; ++k) {
                v.Lv_BörTemp(2, k) = v.Lv_BörTemp(1, k);
                v.Lv_BörTempStd(1, k) = v.Lv_BörTempStd(2, k) = v.Lv_BörTemp(1, k);
            }
            break;
        case 127:
            if (read && Extended(x) && x.ver() < 200702) v.Bv_VentParD(1) = v.Bv_Fantal(1), v.Bv_VentParE(1) = v.Bv_Fantal(1);
            break;
        case 135:
            if (x.localCheck != x.f.stamp()) CheckValueFailure(x, x.localCheck);
            break;
        case 151:
            // The copies of records 21 and 22: before 201203 the second limits are still the first.
            if (read && x.ver() < 201203)
                for (auto* t : {&v.Lv_MinTillatenTemp, &v.Lv_MaxTillatenTemp}) (*t)(1, 2) = (*t)(1, 1);
            break;
        case 136:
            // The older files' true (-1) is on: the run tests the two switches
            // for 1 in some places and for not 0 in others, so a -1 ran the
            // second user-day type without booking it as split (the office's
            // hot water counted twice, the balance open by a fifth).
            if (read)
                for (std::int16_t* split : {&x.l().Pl_SplitLoads, &v.HVACDAY})
                    if (*split == -1) *split = 1;
            break;
        case 146:
            if (b.Bl_AreaPerPlane >= 1) b.Bl_AreaPerPlane = 1;
            break;
        case 153:
            if (read) ZoneFromLegacy(x.p.regulation);
            break;
        case 163:
            // Built from the file's switches on every read; a file that holds
            // the overview's own settings ("HvacSettings") replaces them after.
            // Otherwise the open project's settings would pass into this one.
            if (read)
                for (int u = 1; u <= 2; ++u) v.HvacPerUserDay(u).SetFromOld(u, v.Bl_TwoFlow(u), v.Bv_Systemval(u));
            if (x.l().Pl_SplitLoads == 0) CopyLoads1To2(x.l(), x.RoomTypes());
            break;
        case 172: SiteZoneOfFile(x); break;
        case 183:
            if (!read) CheckFromLegacy(x);
            break;
        case 184:
            if (v.Ll_ExtraLossDaySplit < 0) v.Ll_ExtraLossDaySplit = 0;
            break;
        case 194:
            if (read) v.Bv_FreqContr(1) = v.Bl_VentSwitches(1, 1), v.Bv_FreqContr(2) = v.Bl_VentSwitches(2, 1);
            break;
        case 195: FreqContrFromFan(v); break;
        default: break;
    }
}

// The sections whose readers refuse a number that is no number in words of
// their own (the U-value model, the two horizons): theirs are kept.
bool SectionWordsItsNumbers(int record) { return record == 125 || record == 138 || record == 140; }

ProjectFileHeader ReadBody(const Bytes& file, KD7module& project, ProjectFileContext& ctx, int attempt) {
    BinaryReader in(file);
    in.limitNumbers(kMostStoredNumber);
    FieldPass f(in, TextFieldMessages{&ctx.ui, ctx.languageText});
    f.adoptStamps(true);
    ProjectFileHeader head;
    ProjectFilePass x(f, project, ctx, head);
    x.attempt = attempt;
    int skipTo = 0;
    for (const auto& row : kRecords) {
        if (row.number <= skipTo) {
            AfterRecord(x, row.number, false);
            continue;
        }
        in.limitNumbers(SectionWordsItsNumbers(row.number) ? 0 : kMostStoredNumber);
        try {
            bool read = true;
            if (const RecordGate* g = GateAt(row.number); g && !g->holds(x)) {
                g->older(x);
                skipTo = g->last;
                read = false;
            } else if (ReadRule rule = ReadRuleAt(row.number)) {
                rule(x);
            } else {
                row.pass(x);
            }
            if (row.number == 1) head.stamp = f.stamp();
            AfterRecord(x, row.number, read);
        } catch (const ReadAgain&) {
            throw;
        } catch (const StoredNumberOutOfBounds& e) {
            throw WordedFormatError(10691, "Record %1 (%2): %3",
                                    {std::to_string(row.number), row.holds, ReasonIn(e, x.ctx.languageText)});
        } catch (const KD7Error& e) {
            throw WordedFormatError(19111, "Record %1: %2", {std::to_string(row.number), ReasonIn(e, x.ctx.languageText)});
        }
    }
    // A file from before the break-point section stands for the default set,
    // whatever the project held before.
    project.ventilation.BreakPoints = CalculateMaxPFF_Class{};
    // So do the values of the later sections: a file without them stands for
    // what a new project holds, never for the project open before.
    project.climate.tables.Kl_OwnClimateMode = 0;
    project.building.Bl_InternalMassKind = BuildingInput{}.Bl_InternalMassKind;
    project.building.Bv_InternalMassOwn = BuildingInput{}.Bv_InternalMassOwn;
    project.economy.Pv_ElTariff = EconomyInput::DefaultElTariff();
    project.loads.SummerPeriods = SommarDeffClass{};
    project.ventilation.Bv_KomCool = decltype(project.ventilation.Bv_KomCool){};
    project.climate.tables.MyClimate.Fuktkompensering = ClimateClass{}.Fuktkompensering;
    project.loads.Bl_HotWaterRealYear = LoadState{}.Bl_HotWaterRealYear;
    project.ventilation.Bl_SupplyTempControl = decltype(project.ventilation.Bl_SupplyTempControl){};
    project.ventilation.Bl_Sys3CoolCheck = decltype(project.ventilation.Bl_Sys3CoolCheck){};
    project.ventilation.Bv_Sys3CoolPower = decltype(project.ventilation.Bv_Sys3CoolPower){};
    project.ventilation.Bl_NightFan2017 = decltype(project.ventilation.Bl_NightFan2017){};
    ForgetEnvelopeChoices(project.building, project.envelope);  // before the wall list takes the doors
    // The wall list is made again from the walls just read, never kept from
    // the project open before; its complex walls follow in their section.
    project.envelope.SimpleWalls = XX_Walls_Class(project.building);
    {
        const ProjectRecord fresh;
        ProjectRecord& r = project.record;
        r.Pl_DistributionKind = fresh.Pl_DistributionKind;
        r.Pl_DistributionVent = fresh.Pl_DistributionVent;
        r.Pl_DistributionDetail = fresh.Pl_DistributionDetail;
        r.Pl_DistributionDayParts = fresh.Pl_DistributionDayParts;
        r.Pl_DistributionAbsolute = fresh.Pl_DistributionAbsolute;
        r.UserDayDays = fresh.UserDayDays;
    }
    ForgetHeatUnitPatterns(project.supply.EnergySupply);
    ForgetSupplyCurves(project.supply.EnergySupply);
    ForgetSystemDetails(project.ventilation);
    ForgetLoadChoices(project.loads);
    ForgetLocalCooling(project.loads, ctx.settings.GS());
    ForgetClimateChoices(project.climate);
    ForgetReopenedSections(project);
    ReadLateSections(in, project, head, ctx);
    DeriveReopenedLoads(project.loads);
    // After the late sections, so that what they lay over the records is held too.
    CheckStoredValueBounds(project, true);
    return head;
}

}  // namespace

Bytes WriteOlderProjectBody(KD7module& project, ProjectFileContext& ctx, float stamp) {
    if (stamp == kProjectStamp) return WriteProjectBody(project, ctx);
    BinaryWriter out;
    FieldPass f(out);
    f.setStamp(stamp);
    ProjectFileHeader head;
    ProjectFilePass x(f, project, ctx, head);
    int skipTo = 0;
    for (const auto& row : kRecords) {
        if (row.number <= skipTo) continue;
        if (const RecordGate* g = GateAt(row.number); g && !g->holds(x)) {
            g->older(x);
            skipTo = g->last;
        } else {
            row.pass(x);
        }
    }
    return out.take();
}

std::span<const ProjectRecordRow> ProjectRecords() { return kRecords; }

Bytes WriteProjectBody(KD7module& project, ProjectFileContext& ctx) {
    BinaryWriter out;
    FieldPass f(out);
    ProjectFileHeader head;
    ProjectFilePass x(f, project, ctx, head);
    for (const auto& row : kRecords) row.pass(x);
    WriteFieldSection(out, kLatePartYear, PartYearSection, project.results);
    WriteFieldSection(out, kLateAnalysisSettings, AnalysisSettingsSection, project.MeasuresAnalysis);
    BinaryWriter tariffs;
    WriteTariffPeriods(tariffs, project.supply.EnergySupply);
    WriteLateSection(out, kLateTariffPeriods, tariffs.data());
    BinaryWriter months;
    WriteUnitMonths(months, project.supply.EnergySupply);
    WriteLateSection(out, kLateUnitMonths, months.data());
    BinaryWriter reference;
    reference.f32(project.economy.Pv_EkonomiRef.RefInvestment);
    WriteLateSection(out, kLateEconomyReference, reference.data());
    WriteFieldSection(out, kLateSfpPanel, SfpPanelSection, project.ventilation);
    BinaryWriter ben;
    project.RegulationCheck.BEN.Save(ben);
    WriteLateSection(out, kLateBen, ben.data());
    BinaryWriter benWater;
    FieldPass bwf(benWater);
    HotWaterBenInput b = project.loads.BenHotWater;
    BenHotWaterSection(bwf, b);
    WriteLateSection(out, kLateBenHotWater, benWater.data());
    BinaryWriter breakPoints;
    project.ventilation.BreakPoints.Write(breakPoints);
    WriteLateSection(out, kLateBreakPoints, breakPoints.data());
    WriteFieldSection(out, kLatePowerLimits, PowerLimitsSection, project.ventilation);
    WriteFieldSection(out, kLateHvacSettings, HvacSettingsSection, project.ventilation);
    WriteFieldSection(out, kLateOwnClimate, OwnClimateSection, project.climate.tables);
    WriteFieldSection(out, kLateInternalMass, InternalMassSection, project.building);
    WriteFieldSection(out, kLateElTariff, ElTariffSection, project.economy);
    BinaryWriter periods;
    FieldPass pf(periods);
    SommarDeffClass::Stored stored = project.loads.SummerPeriods.Save();
    SummerPeriodsSection(pf, stored);
    WriteLateSection(out, kLateSummerPeriods, periods.data());
    WriteFieldSection(out, kLateEnergyDistribution, EnergyDistributionSection, project.record);
    WriteFieldSection(out, kLateExtraCooling, ExtraCoolingSection, project.ventilation.Bv_KomCool);
    WriteFieldSection(out, kLateLatentCooling, LatentCoolingSection, project.climate.tables.MyClimate.Fuktkompensering);
    WriteFieldSection(out, kLateHotWaterYear, HotWaterYearSection, project.loads.Bl_HotWaterRealYear);
    WriteFieldSection(out, kLateSupplyTempControl, SupplyTempControlSection, project.ventilation.Bl_SupplyTempControl);
    WriteFieldSection(out, kLateCoolingLimit, CoolingLimitSection, project.ventilation);
    WriteFieldSection(out, kLateNightFan2017, NightFan2017Section, project.ventilation.Bl_NightFan2017);
    WriteFieldSection(out, kLateComplexWalls, ComplexWallsSection, project.envelope.SimpleWalls);
    BinaryWriter patterns;
    WriteHeatUnitPatterns(patterns, project.supply.EnergySupply);
    WriteLateSection(out, kLateHeatUnitPatterns, patterns.data());
    BinaryWriter curves;
    WriteSupplyCurves(curves, project.supply.EnergySupply);
    WriteLateSection(out, kLateSupplyCurves, curves.data());
    BinaryWriter exhaustAir;
    WriteUnitExhaustAir(exhaustAir, project.supply.EnergySupply);
    WriteLateSection(out, kLateUnitExhaustAir, exhaustAir.data());
    BinaryWriter systemDetails;
    WriteSystemDetails(systemDetails, project.ventilation);
    WriteLateSection(out, kLateSystemDetails, systemDetails.data());
    BinaryWriter loadChoices;
    WriteLoadChoices(loadChoices, project.loads);
    WriteLateSection(out, kLateLoadChoices, loadChoices.data());
    BinaryWriter localCooling;
    WriteLocalCooling(localCooling, project.loads, ctx.settings.GS());
    WriteLateSection(out, kLateLocalCooling, localCooling.data());
    BinaryWriter envelopeChoices, climateChoices;
    WriteEnvelopeChoices(envelopeChoices, project.building, project.envelope);
    WriteLateSection(out, kLateEnvelopeChoices, envelopeChoices.data());
    WriteClimateChoices(climateChoices, project.climate);
    WriteLateSection(out, kLateClimateChoices, climateChoices.data());
    BinaryWriter analysisTariffs;
    WriteAnalysisTariffs(analysisTariffs, project.MeasuresAnalysis);
    WriteLateSection(out, kLateAnalysisTariffs, analysisTariffs.data());
    WriteFieldSection(out, kLateRegulationZone, RegulationZoneSection, project.regulation);
    WriteFieldSection(out, kLateDaysPerWeek, DaysPerWeekSection, project.record);
    BinaryWriter externalPart;
    project.ventilation.ExternalPart.Save(externalPart);
    WriteLateSection(out, kLateExternalPart, externalPart.data());
    // The airing percentages stay the last section.
    WriteFieldSection(out, kLateAiringPercent, AiringPercentSection, project.ventilation.Bv_WarmTempTable);
    return out.take();
}

std::vector<std::size_t> ProjectRecordEnds(KD7module& project, ProjectFileContext& ctx) {
    BinaryWriter out;
    FieldPass f(out);
    ProjectFileHeader head;
    ProjectFilePass x(f, project, ctx, head);
    std::vector<std::size_t> ends;
    for (const auto& row : kRecords) {
        row.pass(x);
        ends.push_back(out.size());
    }
    return ends;
}

namespace {
// Room types whose shares add up to more than the whole floor area. The
// internal-heat editor of earlier versions kept such shares when the user
// chose to, so a file the program wrote may hold them: told, not refused.
void TellRoomTypesAboveTheFloorArea(const KD7module& p, ProjectFileContext& ctx) {
    if (ctx.quiet) return;
    double sum = 0;
    for (int n = 1; n <= p.loads.Ll_Max_rumstyper; ++n) sum += p.loads.Lv_diff_area(n);
    // Shares typed in m² come back as per cent with a float's rounding.
    if (!(sum > 100.01)) return;
    ctx.ui.message(TextWith(ctx.languageText, 20221,
                            "The room types' shares of the floor area (%1, records 63 and 144, "
                            "the user-day types' blocks) add up to %2 %, more than the building's whole floor area (%3 m²). They "
                            "are calculated as they stand; reduce them to at most 100 % in the internal heat.",
                            {"loads.Lv_diff_area", StoredValueShown(sum), StoredValueShown(p.building.Bv_Totalyta)}),
                   TextOrDefault(ctx.languageText, 1446, "Open project"), MessageIcon::Warning);
}
}  // namespace

ProjectFileHeader ReadProjectBody(const Bytes& file, KD7module& project, ProjectFileContext& ctx) {
    // A failed in-step check reads the file once more from the start; the
    // second reading sets again every value the first one had reached.
    ProjectFileHeader head;
    try {
        head = ReadBody(file, project, ctx, 1);
    } catch (const ReadAgain&) {
        head = ReadBody(file, project, ctx, 2);
    }
    TellRoomTypesAboveTheFloorArea(project, ctx);
    return head;
}

ProjectFileHead ReadProjectHead(const Bytes& file, ProjectFileContext& ctx) {
    // The scratch project takes what the walk reads; it is dropped afterwards.
    auto scratch = std::make_unique<KD7module>();
    BinaryReader in(file);
    FieldPass f(in, TextFieldMessages{&ctx.ui, ctx.languageText});
    f.adoptStamps(true);
    ProjectFileHeader header;
    ProjectFilePass x(f, *scratch, ctx, header);
    ProjectFileHead head;
    int skipTo = 0;
    for (const auto& row : kRecords) {
        if (row.number > 75) break;
        if (row.number <= skipTo) {
            AfterRecord(x, row.number, false);
            continue;
        }
        try {
            if (row.number == 56) {
                // The part settings: read past, never into the settings.
                for (int i = 0; i <= 5; ++i) {
                    std::int16_t v = 0;
                    f.I(v);
                }
            } else if (row.number == 68) {
                // Every layout files ten description texts here; shown in file order.
                for (std::string& t : head.beskriv) f.T(t);
            } else if (row.number == 75) {
                f.I(head.siteNumber);
            } else if (const RecordGate* g = GateAt(row.number); g && !g->holds(x)) {
                g->older(x);
                skipTo = g->last;
            } else if (ReadRule rule = ReadRuleAt(row.number)) {
                rule(x);
            } else {
                row.pass(x);
            }
            if (row.number == 1) head.stamp = f.stamp();
            AfterRecord(x, row.number, true);
        } catch (const KD7Error& e) {
            throw WordedFormatError(19111, "Record %1: %2", {std::to_string(row.number), ReasonIn(e, x.ctx.languageText)});
        }
    }
    head.namedClimate = head.stamp >= 200201;
    if (head.namedClimate) {
        head.climateText = x.siteText;
        head.siteName = scratch->climate.tables.MyClimate.mvarSiteName;
    }
    return head;
}

void FillProjectRandomly(KD7module& project, ProjectFileContext& ctx, std::mt19937& random) {
    FieldPass f(random);
    ProjectFileHeader head;
    ProjectFilePass x(f, project, ctx, head);
    for (const auto& row : kRecords) row.pass(x);
    FieldPass lf(random);
    PartYearSection(lf, project.results);
    // The part-year values inside the bounds the reader keeps.
    ResultState& r = project.results;
    r.PartYearMode = static_cast<std::int16_t>(r.PartYearMode != 0 ? 1 : 0);
    for (int m = 0; m <= 12; ++m) {
        const float d = r.OperatingDays(m);
        if (!(d >= 0 && d <= kMonthLength[m])) r.OperatingDays(m) = kMonthLength[m] / 2.0f;
    }
    AnalysisSettingsSection(lf, project.MeasuresAnalysis);
    HvacSettingsSection(lf, project.ventilation);
    FitStoredValuesInBounds(project);
    // A standard-year site of the table, named as the standard-year loader
    // finds it; none where its year's naming gives it no name.
    auto& tables = project.climate.tables;
    auto& year = project.climate.standardYear;
    if (tables.Kl_SvebyNr > year.SvebySites.NrOfSite) tables.Kl_SvebyNr = year.SvebySites.NrOfSite;
    if (tables.Kl_SvebyNr > 0 && FindSvebyYearVariant(year.Kl_SvebyYear)) {
        year.Ks_SvebySiteName = year.SvebySites.SiteName(tables.Kl_SvebyNr, year.Kl_SvebyYear);
        if (year.Ks_SvebySiteName.empty()) tables.Kl_SvebyNr = 0;
    }
}

void ApplySaveRules(KD7module& project) {
    VentilationState& v = project.ventilation;
    // The block of the second user-day type.
    v.Bv_FlowSort(1) = 0;
    v.Bv_FlowSort(2) = 0;
    if (v.Bv_Systemval(2) == 3) v.Bl_ForcedNightCool(2) = 0;
    v.Bv_VentParD(2) = v.Bv_Fantal(2);
    v.Bv_VentParE(2) = v.Bv_Fantal(2);
    // The drawn building marks its template locked whenever it is filed.
    project.envelope.BuildingArch.LockMall = 1;
    if (v.Bv_Systemval(1) == 3) v.Bl_ForcedNightCool(1) = 0;
    // The reader takes the frequency control from the fan's speed control,
    // and the climate-control switches hold the current frequency control.
    FreqContrFromFan(v);
    for (int d = 1; d <= 2; ++d) v.Bl_VentSwitches(d, 1) = v.Bv_FreqContr(d);
    for (int d = 1; d <= 2; ++d)
        for (int k = 1; k <= 2; ++k) v.Lv_BörTempStd(d, k) = v.Lv_BörTemp(d, k);
    // A class count or a floor area of 0 reads as 1.
    BuildingInput& b = project.building;
    for (int i = 0; i <= 2; ++i) {
        if (b.Bl_Wall(i) == 0) b.Bl_Wall(i) = 1;
        if (b.Bl_Window(i) == 0) b.Bl_Window(i) = 1;
    }
    if (b.Bv_Totalyta == 0) b.Bv_Totalyta = 1;
    if (b.Bl_AreaPerPlane >= 1) b.Bl_AreaPerPlane = 1;
    if (v.Ll_ExtraLossDaySplit < 0) v.Ll_ExtraLossDaySplit = 0;
    // The free-heat limits the run used travel as the option limits.
    project.record.Pv_OptionLimitA = project.record.Pv_FreeSolarTemp;
    project.record.Pv_OptionLimitB = project.record.Pv_FreePersonTemp;
    // The regulation zone travels in its older field (2 zone 1, 1 zone 2, 0
    // zone 3); another zone keeps that field off those three values.
    RegulationInput& r = project.regulation;
    switch (r.Pl_RegulationZone) {
        case 1: r.Pv_RegulationLegacy(6) = 2; break;
        case 2: r.Pv_RegulationLegacy(6) = 1; break;
        case 3: r.Pv_RegulationLegacy(6) = 0; break;
        default: {
            const float z = r.Pv_RegulationLegacy(6);
            if (z == 0 || z == 1 || z == 2) r.Pv_RegulationLegacy(6) = -1;
        }
    }
    // Loads not split by user-day type: type 2 is type 1.
    if (project.loads.Pl_SplitLoads == 0)
        CopyLoads1To2(project.loads, static_cast<int>(project.loads.Ll_Max_rumstyper));
}

}  // namespace kd7
