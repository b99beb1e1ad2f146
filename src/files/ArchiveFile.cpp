#include "files/ArchiveFile.h"

#include "base/NumericHelpers.h"
#include "climate/sites/OwnClimate.h"
#include "files/ClimateChoicesSection.h"
#include "files/EnvelopeChoicesSection.h"
#include "files/FileMessages.h"
#include "files/LoadChoicesSection.h"

#include "files/NewProject.h"
#include "files/ProjectFile.h"
#include "files/StoredValueBounds.h"
#include "files/ProjectFilePass.h"
#include "files/ProjectOpen.h"
#include "files/SettingsSnapshot.h"
#include "files/SystemDetailsSection.h"
#include "model/envelope/EditingState.h"
#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "platform/Numerics.h"
#include "platform/WordedError.h"
#include "settings/ProgramSettings.h"

#include <array>
#include <cctype>
#include <charconv>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <cmath>
#include <optional>
#include <system_error>
#include <type_traits>

namespace kd7 {

namespace {

// One pass over an archive file: the project file's pass, with the user-day
// type U of the file and the version the gates compare with.
class ArchivePass : public ProjectFilePass {
public:
    ArchivePass(FieldPass& f, KD7module& p, ArchiveFileContext& actx, ProjectFileHeader& ph, ArchiveFileHeader& ah)
        : ProjectFilePass(f, p, actx.project, ph), actx(actx), ah(ah), U(actx.userDay) {
        if (U < 1 || U > 2) throw WordedRangeError(11180, "Subscript out of range");
        ah.version = actx.writeVersion;
    }
    ArchiveFileContext& actx;
    ArchiveFileHeader& ah;
    const int U;

    // The whole part of the version, as every gate compares it (record 3
    // refuses a version no gate can compare).
    long Version() const { return WholeFromFile<long>(std::trunc(ah.version), {11166, "the archive's version"}); }
    std::string Text(int n) const { return ctx.languageText ? ctx.languageText(n) : std::string(); }
    void Tell(const std::string& text, MessageIcon icon = MessageIcon::None, std::string_view title = {}) {
        if (f.reading()) ctx.ui.message(text, title, icon);
    }
    // A marker the reader reports when it is not found, and reads on.
    void Marker(float value, int textNr) {
        const float read = f.PassS(value);
        if (f.reading() && read != value) Tell(Text(textNr) + FloatText(read));
    }
    static std::string FloatText(float v) {
        char buf[32];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
        return ec == std::errc{} ? std::string(buf, end) : std::string();
    }
};

using A = ArchivePass;

void ReadAsOne(FieldPass& f, std::int16_t& v) {
    f.I(v);
    if (f.reading() && v == 0) v = 1;
}

// ---- records 1..4: header, building, version, path ----

void A1(A& x) {
    if (x.f.filling()) return;
    if (x.writing()) WriteTagString(x.f.out(), kArchiveHeader);
    else x.ah.header = ReadTagString(x.f.in());
}
void A2(A& x) {
    if (x.f.filling()) return;
    if (x.writing()) x.p.envelope.BuildingArch.Fileing(x.f.out(), kBuildingSectionVersion);
    else ReadDrawnBuilding(x.p.envelope.BuildingArch, x.f.in(), x.ctx.ui, x.ctx.languageText);
}
void A3(A& x) {
    if (x.f.filling()) return;
    x.f.S(x.ah.version);
    if (x.f.reading() && !std::isfinite(x.ah.version)) throw WordedFormatError(11178, "A version that is not a number");
    if (x.f.reading()) x.Version();
}
void A4(A& x) {
    std::string path = x.writing() ? x.ctx.projectPath : std::string();
    x.f.T(path);
    x.ah.projectPath = path;
}

// ---- records 5..45: building, climate control of U, room types, site, shading, extra electricity ----

void A5(A& x) {
    BuildingInput& b = x.b();
    for (int k = 0; k <= 1; ++k) {
        for (int j = 0; j <= 3; ++j) x.f.S(b.Bv_Wall(j, k));
        ReadAsOne(x.f, b.Bl_Wall(k));
    }
    for (int k = 2; k <= 3; ++k)
        for (int j = 0; j <= 3; ++j) x.f.S(b.Bv_Wall(j, k));
    ReadAsOne(x.f, b.Bl_Wall(2));
}
void A6(A& x) {
    BuildingInput& b = x.b();
    for (int k = 0; k <= 2; ++k) {
        for (int j = 0; j <= 3; ++j) x.f.S(b.Bv_Window(j, k));
        ReadAsOne(x.f, b.Bl_Window(k));
    }
    for (int j = 0; j <= 3; ++j) x.f.S(b.Bv_Window(j, 3));
}
void A7(A& x) {
    for (int j = 0; j <= 3; ++j) x.f.I(x.b().Bl_Avskuggning(j));
}
void A8(A& x) {
    BuildingInput& b = x.b();
    for (int j = 0; j <= 3; ++j) x.f.S(b.Bv_Roof(j));
    for (int j = 0; j <= 4; ++j) x.f.S(b.Bv_Base(j));
    for (int j = 0; j <= 4; ++j) x.f.S(b.Bv_Floor(j));
    x.f.S(b.Lv_FlyttTemp);
}
void A9(A& x) {
    VentilationState& v = x.v();
    x.f.S(v.Lv_MinTillatenTemp(x.U, 1)), x.f.S(v.Lv_MinTillatenTemp(x.U, 2));
    x.f.S(v.Lv_MaxTillatenTemp(x.U, 1)), x.f.S(v.Lv_MaxTillatenTemp(x.U, 2));
}
void A10(A& x) { x.f.ReservedT(); }
void A11(A& x) { x.f.IOf(x.p.climate.tables.SOLBELASTNING); }
void A12(A& x) { x.f.S(x.b().Bv_Totalyta); }
void A13(A& x) { x.f.S(x.p.envelope.Omgivning.ByggnadsVinkel); }
void A14(A& x) { x.f.I(x.v().Bl_Vind); }
void A15(A& x) {
    x.f.S(x.p.run.Bv_TotalOmgivningsyta);
    // The floor area a second time; the second one is kept.
    float& area = x.b().Bv_Totalyta;
    area = x.f.PassS(area);
    if (x.f.reading() && area == 0) {
        x.Tell(x.Text(1259), MessageIcon::Information, x.Text(1260));
        area = 1;
    }
}
void A16(A& x) { x.f.I(x.b().Bl_BaseArea); }
void A17(A& x) {
    for (int i = 0; i <= 4; ++i) x.f.I(x.b().Pl_stdkomp(i));
}
void A18(A& x) { x.f.I(x.v().Bl_UserFlowSel(x.U)), x.f.I(x.v().Bv_Systemval(x.U)); }
void A19(A& x) {
    VentilationState& v = x.v();
    const int U = x.U;
    x.f.S(v.Bv_Verkningsgrad(U)), x.f.S(v.Bv_SupplyAirTemp_low(U)), x.f.S(v.Bv_SupplyAirTemp_high(U));
    x.f.S(v.Bv_MinFlow(U, 0)), x.f.S(v.Bv_MinFlow(U, 1)), x.f.S(v.Bv_SupplyAirFlow_Max(U));
    x.f.S(x.b().Lv_MaxStoreEffekt);
}
void A20(A& x) { x.f.I(x.p.record.Pl_NoSimp), x.f.I(x.p.record.Pv_SimpVal), x.f.I(x.v().Bl_TwoFlow(x.U)); }
void A21(A& x) {
    VentilationState& v = x.v();
    const int U = x.U;
    x.f.S(v.Bv_SupplyAirFlow_Dim(U)), x.f.S(v.Bv_DFlowBreak(U, 0)), x.f.S(v.Bv_DFlowBreak(U, 1));
    x.f.S(v.Bv_Max_int_Belastning(U)), x.f.S(x.p.climate.Kv_MarkReflektion);
    x.f.S(v.Bv_UteTempMax_inblås(U)), x.f.S(v.Bv_UteTempMin_inblås(U));
    x.f.S(v.Bv_HygienFlow(U, 1)), x.f.S(v.Bv_HygienFlow(U, 2));
}
void A22(A& x) { x.f.I(x.v().Bv_FlowSort(2)), x.f.I(x.v().Bv_FlowSort(1)); }
// Where the project file has its keep flag, the whole flow-sort table.
void A23(A& x) {
    for (int i = 0; i <= 5; ++i) x.f.I(x.v().Bv_FlowSort(i));
}
void A24(A& x) { x.f.I(x.v().Bv_CoolRegen(x.U)), x.f.S(x.v().Bv_Fantal(x.U)), x.f.I(x.v().Bv_FreqContr(x.U)); }
void A25(A& x) {
    BuildingInput& b = x.b();
    x.f.S(b.Bv_Wallalfa), x.f.S(b.Bv_Flooralfa), x.f.S(b.Bv_Roofalfa), x.f.S(b.Bv_Basealfa);
}
void A26(A& x) { x.f.I(x.v().Bl_AC(x.U)); }
void A27(A& x) {
    BuildingInput& b = x.b();
    VentilationState& v = x.v();
    const int U = x.U;
    x.f.S(b.Bv_Leaking), x.f.S(b.Bv_Leakfakt), x.f.S(b.Bv_Walldeep), x.f.S(b.Bv_Wallsunheat);
    x.f.S(b.Bv_Roofdeep), x.f.S(b.Bv_Roofsunheat), x.f.S(b.Bl_CoolLimit);
    x.f.S(v.Bl_ForcedNightCool(U)), x.f.S(v.Bv_ForcedNightCool_ON(U)), x.f.S(v.Bv_ForcedNightCool_OFF(U));
    // System 3 has no forced night cooling.
    if (x.f.reading() && v.Bv_Systemval(U) == 3) v.Bl_ForcedNightCool(U) = 0;
}
void A28(A& x) {
    for (int i = 0; i <= 5; ++i) x.f.I(x.ctx.settings.Partdesk(i));
}
void A29(A& x) { x.f.S(x.v().Bv_CoolFactor(x.U)), x.f.S(x.v().Bv_FreeCoolTemp(x.U)), x.f.S(x.b().Bv_VOLYM); }
void A30(A& x) { x.f.I(x.b().Bl_VolChange); }
void A31(A& x) { x.Marker(kMarkRoomTypes, 1264); }
void A32(A& x) {
    x.f.I(x.l().Ll_diff_area_m2);
    PassRoomTypeCount(x);
}
void A33(A& x) { PassRoomTypeLoads(x, x.U); }
void A34(A& x) { x.Marker(kMarkRoomTypesEnd, 1265); }
void A35(A& x) {
    VentilationState& v = x.v();
    x.f.S(x.b().Lv_InternalShade), x.f.I(v.Pv_BrytPunkt(x.U)), x.f.I(x.p.record.Bv_NUTEK);
    x.f.I(v.Bv_NightFan(x.U)), x.f.I(v.Bl_FreeCool(x.U));
}
// Records 36 and 37 from version 200201 on.
bool SiteTexts(const A& x) { return x.Version() >= 200201; }
void A36(A& x) {
    if (!SiteTexts(x)) return;
    ClimateState& c = x.p.climate;
    if (x.f.filling()) {
        std::int16_t nr = 0;
        x.f.I(nr);
        c.tables.MyClimate.SiteNr = nr;
        return;
    }
    std::string text = std::to_string(c.tables.MyClimate.SiteNr);
    x.f.T(text);
    if (x.f.reading()) c.Ks_SiteText1 = text;
}
void A37(A& x) {
    if (!SiteTexts(x)) return;
    ClimateState& c = x.p.climate;
    std::string& name = c.tables.MyClimate.mvarSiteName;
    if (x.f.filling()) {
        x.f.T(name);
        return;
    }
    for (std::string* t : {&c.Ks_SiteText2, &c.Ks_SiteText3, &c.Ks_SiteText4}) {
        std::string s = x.writing() ? name : std::string();
        x.f.T(s);
        if (x.f.reading()) *t = s;
    }
}
void A38(A& x) {
    if (x.f.filling()) return;
    ClimateState& c = x.p.climate;
    const std::int32_t nr = c.tables.MyClimate.SiteNr;
    const std::int16_t limited = x.f.PassI(static_cast<std::int16_t>(nr < 7 ? nr : 6));
    if (!x.f.reading()) return;
    if (!SiteTexts(x) || limited < 6) {
        c.tables.Kl_SiteNr = limited;
        return;
    }
    // Sites from 6 on stand in the text of record 36.
    const std::string& text = c.Ks_SiteText1;
    std::int32_t fromText = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), fromText);
    if (ec != std::errc{} || end != text.data() + text.size())
        throw WordedFormatError(19119, "A site number that is not a number: %1", {text});
    c.tables.Kl_SiteNr = fromText;
}
void A39(A& x) { x.f.ReservedI(0); }
void A40(A& x) { x.f.ReservedS(kMarkRoomTypesEnd), x.f.ReservedS(kMarkRoomTypesEnd); }
void A41(A& x) { x.f.D(x.p.record.Pv_ChangeTime); }
void A42(A& x) { x.f.I(x.v().Bv_NightOnlyLowFlow(x.U)), x.f.S(x.v().Bv_CoolingDimTemp(x.U)); }
// The shading of facade 0 only.
void A43(A& x) {
    BuildingInput& b = x.b();
    x.f.S(b.Bv_ShadeOnTemp(0, 0)), x.f.S(b.Bv_ShadeOnTemp(0, 1));
    x.f.S(b.Bv_ShadeFaktorDir(0, 0)), x.f.S(b.Bv_ShadeFaktorDir(0, 1));
    x.f.S(b.Bv_ShadeFaktorDiff(0, 0)), x.f.S(b.Bv_ShadeFaktorDiff(0, 1));
}
void A44(A& x) {
    x.f.I(x.l().Bv_Ene_Eff), x.f.I(x.l().Bv_A_Sam), x.f.I(x.l().Bv_Antal_ExtraEl);
    CheckExtraElCount(x.l());
}
void A45(A& x) { PassExtraEl(x.f, x.l()); }

// ---- records 46..53 (version above 199900) ----

bool Block199900(const A& x) { return x.Version() > 199900; }

// The hot-water record's values in the order of the file (UseTime three
// times: the last copy is kept).
template <typename F>
void QvvValues(QVV_Class& q, F&& v) {
    v(q.UseTime), v(q.UseTime), v(q.FactorA), v(q.Area), v(q.AreaAuto), v(q.SizingMethod), v(q.SizingMethod2);
    v(q.FactorFi), v(q.FlowPerApartment), v(q.Apartments), v(q.ApartmentsAuto), v(q.NormFlow), v(q.NormFlowAuto);
    v(q.NormFlowPerTap), v(q.MaxFlowPerApartment), v(q.DesignPowerAuto), v(q.RhoCp), v(q.ProbableFlow);
    v(q.ProbableFlowAuto), v(q.AreaPerApartment), v(q.ColdWaterTemp), v(q.HotWaterTemp), v(q.AuxValue);
    v(q.SizingFlag), v(q.EnergyAuto), v(q.BuildingKind), v(q.UseTime), v(q.UseTimeAuto);
}

void A46(A& x) {
    if (Block199900(x)) x.Marker(kMarkExtraEl, 1272);
}
void A47(A& x) {
    VentilationState& v = x.v();
    const int U = x.U;
    if (!Block199900(x)) {
        if (!x.f.reading()) return;
        for (int k = 1; k <= 2; ++k) {
            v.Lv_BörTemp(U, k) = v.Lv_MaxTillatenTemp(U, k);
            v.Lv_BörTempStd(U, k) = -999;
        }
        return;
    }
    x.f.S(v.Lv_BörTemp(U, 1)), x.f.S(v.Lv_BörTemp(U, 2));
    if (x.f.reading())
        for (int k = 1; k <= 2; ++k) v.Lv_BörTempStd(U, k) = v.Lv_BörTemp(U, k);
}
void A48(A& x) {
    if (Block199900(x)) PassFanDetail(x, x.U);
    else if (x.f.reading()) x.v().Bl_DetaljFan(x.U).IsSet = 0;
}
void A49(A& x) {
    if (Block199900(x)) x.f.I(x.v().Bl_ACnight(x.U));
    else if (x.f.reading()) x.v().Bl_ACnight(x.U) = 1;
}
void A50(A& x) {
    QVV_Class& q = x.l().QVV;
    for (int i = 0; i <= 2; ++i) {
        if (Block199900(x)) x.f.S(q.Eff(i)), x.f.S(q.Ene(i));
        else if (x.f.reading()) q.Eff(i) = q.Ene(i) = 0;
    }
}
void A51(A& x) {
    QVV_Class& q = x.l().QVV;
    if (!Block199900(x)) {
        if (x.f.reading()) q.UseTime = 0, q.DayShare = 41.67f;
        return;
    }
    // Each value in its own width: Singles and Integers.
    QvvValues(q, [&x](auto& v) {
        if constexpr (std::is_same_v<std::remove_reference_t<decltype(v)>, float>) x.f.S(v);
        else x.f.I(v);
    });
    // The day share from version 200201 on.
    if (x.Version() >= 200201) x.f.S(q.DayShare);
    else if (x.f.reading()) q.DayShare = 41.67f;
}
void A52(A& x) {
    DesignPowerRecord& r = x.p.supply.DesignPowerSettings;
    if (Block199900(x)) PassDimEffekt(x.f, r);
    // The lock of the design powers never travels with a template.
    if (x.f.reading()) r.Locked = 0;
}
void A53(A& x) {
    if (Block199900(x)) {
        PassSchedules(x, x.U);
        return;
    }
    if (!x.f.reading()) return;
    // No schedules in the file: those of U are emptied.
    ShemaGrupp& gs = x.ctx.settings.GS();
    for (int k = -1; k <= 3; ++k)
        for (int e = 1; e <= 2; ++e)
            for (int r = 0; r <= ShemaGrupp::LastSlot; ++r) gs.ExistShema(x.U, k, e, r, 0);
    for (int slot = 0; slot <= ShemaGrupp::LastSlot; ++slot) gs.RemoveIndex_(x.U, slot);
    gs.L_Antal(x.U, 0);
}

// ---- records 54..63 ----

bool Block200001(const A& x) { return x.Version() > 200001; }
bool Block200201(const A& x) { return x.Version() >= 200201; }

void A54(A& x) {
    if (Block200001(x)) {
        PassWarmTempTable(x, x.U);
        return;
    }
    if (!x.f.reading()) return;
    for (int v = 1; v <= 5; ++v) x.v().Bv_WarmTempTable(x.U, v) = x.v().Bv_WarmTempTable(x.U + 2, v) = 0;
}
void A55(A& x) {
    std::int16_t& sort = x.v().Bv_FlowSort(4);
    if (Block200001(x)) x.f.I(sort);
    else if (x.f.reading()) sort = 0;
    if (x.f.reading() && sort > 1) sort = 0;
}
void A56(A& x) {
    if (x.f.filling()) return;
    x.ah.stampRead = x.f.PassS(x.ah.version);
    if (x.f.reading() && x.ah.stampRead != x.ah.version) {
        // The older layout without header and building section is not read;
        // the stamp check at the end fails the read.
        if (Block199900(x))
            x.Tell(x.Text(1274) + A::FloatText(x.ah.stampRead));
        else
            x.Tell(x.Text(1273) + NumberText(std::trunc(x.ah.stampRead / 100)) + ") ->" +
                   A::FloatText(x.ah.stampRead));
    }
}
void A57(A& x) {
    if (Block200201(x)) {
        x.f.I(x.v().Bl_VentMode2(x.U)), x.f.S(x.v().Bv_VentValue2(x.U));
        return;
    }
    if (!x.f.reading()) return;
    x.v().Bv_FlowSort(4) = 0;
    x.v().Bl_VentMode2(x.U) = 0;
    x.v().Bv_VentValue2(x.U) = 0;
}
void A58(A& x) {
    if (Block200201(x)) {
        PassBodyValues(x.f, x.b());
        return;
    }
    if (!x.f.reading()) return;
    for (int v = 0; v <= 3; ++v) {
        x.b().Bv_BodyValueA(v) = 0;
        x.b().Bv_BodyValueB(v) = 1;
        x.b().Bl_BodyFlags(v) = v == 0 ? 0 : 1;
    }
}
void A59(A& x) {
    EconomyCase& e = x.p.economy.Pv_EkonomiCase;
    if (Block200201(x)) PassEconomyCase(x.f, e);
    else if (x.f.reading()) {
        e = EconomyCase{};
        e.Comment = x.Text(1275);
    }
}
void A60(A& x) {
    EconomyReference& r = x.p.economy.Pv_EkonomiRef;
    if (Block200201(x)) PassEconomyRef(x.f, r);
    else if (x.f.reading()) {
        r = EconomyReference{};
        r.R22 = x.Text(1275);
    }
}
void A61(A& x) {
    if (Block200201(x)) PassWindowAiring(x.f, x.v().Bv_Fonsteroppning);
    else if (x.f.reading()) x.v().Bv_Fonsteroppning = WindowAiring{};
}
void A62(A& x) {
    NightCoolingSettings& n = x.v().AktivNattKyla;
    if (Block200201(x)) PassNightCooling(x.f, n);
    else if (x.f.reading()) {
        n = NightCoolingSettings{};
        n.IndoorTempMinSet = n.MinInAirTempSet = n.MaxInAirTempSet = 0;
    }
    if (!x.f.reading()) return;
    // A building of no U-values and no areas cannot be calculated.
    BuildingInput& b = x.b();
    float u = b.Bv_Roof(2), area = b.Bv_Roof(0);
    for (int j = 0; j <= 3; ++j) {
        u += b.Bv_Wall(j, 2) + b.Bv_Wall(j, 3) + b.Bv_Window(j, 2);
        area += b.Bv_Wall(j, 0) + b.Bv_Window(j, 0);
    }
    if (u == 0) {
        x.Tell(x.Text(1261), MessageIcon::Information, x.Text(1260));
        b.Bv_Roof(2) = 1;
    }
    if (area == 0) {
        x.Tell(x.Text(1262), MessageIcon::Information, x.Text(1260));
        b.Bv_Roof(0) = 1;
    }
}
// The last value of the file; never read.
void A63(A& x) {
    if (x.writing()) x.f.out().f32(x.ah.version);
}

using ArchiveRecord = void (*)(A&);
constexpr ArchiveRecord kArchiveRecords[] = {
    A1,  A2,  A3,  A4,  A5,  A6,  A7,  A8,  A9,  A10, A11, A12, A13, A14, A15, A16, A17, A18, A19, A20, A21,
    A22, A23, A24, A25, A26, A27, A28, A29, A30, A31, A32, A33, A34, A35, A36, A37, A38, A39, A40, A41, A42,
    A43, A44, A45, A46, A47, A48, A49, A50, A51, A52, A53, A54, A55, A56, A57, A58, A59, A60, A61, A62, A63,
};
static_assert(std::size(kArchiveRecords) == 63);

void Walk(A& x) {
    for (std::size_t i = 0; i < std::size(kArchiveRecords); ++i) {
        if (!x.f.reading()) {
            kArchiveRecords[i](x);
            continue;
        }
        try {
            kArchiveRecords[i](x);
        } catch (const KD7Error& e) {
            throw WordedFormatError(19113, "Archive record %1: %2", {std::to_string(i + 1), ReasonIn(e, x.ctx.languageText)});
        }
    }
}

// After the last value, the building and climate choices the records have
// no place for, as the project file's late sections (stamp, name, length,
// body): older readers stop at the last value, so they open such a template
// with the project's own choices. The U-value model is no part of a
// template: its bridges-included choice stays the open project's.
void WriteArchiveSection(BinaryWriter& out, const char* name, const Bytes& body) {
    out.f32(kLateSectionStamp);
    WriteTagString(out, name);
    out.i32(static_cast<std::int32_t>(body.size()));
    out.bytes(body.data(), body.size());
}

// The climate-control system's details of the template's user-day type,
// in the project file's layout of both types: the type's values stand in
// both places, and the reader takes them into its own type.
void WriteArchiveSections(BinaryWriter& out, const KD7module& p, int U) {
    BinaryWriter envelope, climate, details;
    VentilationState v;
    for (int u = 1; u <= 2; ++u) {
        v.Bl_IntakeTempAsRef(u) = p.ventilation.Bl_IntakeTempAsRef(U);
        for (int k = 0; k <= 2; ++k) v.Bv_FanControl(u, k) = p.ventilation.Bv_FanControl(U, k);
        for (int k = 0; k <= 2; ++k) v.Bv_FanControlData(u, k) = p.ventilation.Bv_FanControlData(U, k);
        for (int k = 0; k <= 9; ++k) v.Bv_HxOptions(u, k) = p.ventilation.Bv_HxOptions(U, k);
    }
    WriteSystemDetails(details, v);
    WriteArchiveSection(out, kLateSystemDetails, details.data());
    BinaryWriter loads;
    WriteLoadChoices(loads, p.loads);
    WriteArchiveSection(out, kLateLoadChoices, loads.data());
    WriteEnvelopeChoices(envelope, p.building, p.envelope);
    WriteArchiveSection(out, kLateEnvelopeChoices, envelope.data());
    WriteClimateChoices(climate, p.climate);
    WriteArchiveSection(out, kLateClimateChoices, climate.data());
}

// A damaged section is told and changes nothing; one cut by the end of the
// file ends the sections, and what was read before stands.
void ReadArchiveSections(BinaryReader& in, A& x) {
    KD7module& p = x.p;
    if (in.remaining() < 4) return;
    (void)in.f32();  // the writer's version, the last value
    while (in.remaining() >= 4) {
        if (in.f32() != kLateSectionStamp) return;
        std::string name, body;
        try {
            name = ReadTagString(in);
            const std::int32_t n = in.i32();
            if (n < 0 || static_cast<std::size_t>(n) > in.remaining())
                throw WordedFormatError(19115, "A late section \"%1\" longer than the file", {name});
            body = in.bytes(static_cast<std::size_t>(n));
        } catch (const KD7Error& e) {
            x.Tell(ReasonIn(e, x.ctx.languageText), MessageIcon::Warning, x.Text(1260));
            return;
        }
        // A number that is none or beyond any stored quantity is told as the
        // section's damage, as a template's damaged section is: its section
        // reads whole or not at all, so nothing of it is taken.
        const auto limited = [&](auto&& read) -> std::string {
            try {
                return read(kMostStoredNumber);
            } catch (const StoredNumberOutOfBounds& e) {
                return ReasonIn(e, x.ctx.languageText);
            }
        };
        if (name == kLateEnvelopeChoices) {
            const std::int16_t included = p.envelope.MyUm.Exist;
            const std::string why = limited(
                [&](double most) { return ReadEnvelopeChoices(body, p.building, p.envelope, x.ctx.languageText, most); });
            p.envelope.MyUm.Exist = included;
            if (!why.empty())
                x.Tell(TextOrDefault(x.ctx.languageText, 14300,
                                     "The doors, the ground's outdoor-air share and the general sun-protection set "
                                     "could not be read:") +
                           "\n" + why,
                       MessageIcon::Warning, x.Text(1260));
        } else if (name == kLateSystemDetails) {
            VentilationState v;
            const std::string why =
                limited([&](double most) { return ReadSystemDetails(body, v, x.ctx.languageText, most); });
            if (why.empty()) {
                const int U = x.U;
                p.ventilation.Bl_IntakeTempAsRef(U) = v.Bl_IntakeTempAsRef(1);
                for (int k = 0; k <= 2; ++k) p.ventilation.Bv_FanControl(U, k) = v.Bv_FanControl(1, k);
                for (int k = 0; k <= 2; ++k) p.ventilation.Bv_FanControlData(U, k) = v.Bv_FanControlData(1, k);
                for (int k = 0; k <= 9; ++k) p.ventilation.Bv_HxOptions(U, k) = v.Bv_HxOptions(1, k);
            } else {
                x.Tell(TextOrDefault(x.ctx.languageText, 13130,
                                     "The ventilation system's fan curve and heat-recovery settings could not be "
                                     "read:") +
                           "\n" + why,
                       MessageIcon::Warning, x.Text(1260));
            }
        } else if (name == kLateLoadChoices) {
            // The room types' choices; the workday/weekend switch and the
            // month reductions belong to what a template does not hold (the
            // second user-day type, the month operation).
            LoadState l = p.loads;
            const std::string why =
                limited([&](double most) { return ReadLoadChoices(body, l, x.ctx.languageText, most); });
            if (why.empty()) {
                p.loads.Ll_PersonVariated = l.Ll_PersonVariated;
                p.loads.Ll_CoolCounter = l.Ll_CoolCounter;
            } else {
                x.Tell(TextOrDefault(x.ctx.languageText, 13134,
                                     "The room types' load choices and the month reductions could not be read:") +
                           "\n" + why,
                       MessageIcon::Warning, x.Text(1260));
            }
        } else if (name == kLateClimateChoices) {
            const std::string why =
                limited([&](double most) { return ReadClimateChoices(body, p.climate, x.ctx.languageText, most); });
            if (!why.empty())
                x.Tell(TextOrDefault(x.ctx.languageText, 14305,
                                     "The reflection in windows and the solar-load distribution could not be read:") +
                           "\n" + why,
                       MessageIcon::Warning, x.Text(1260));
        }
        // Sections of later writers are skipped.
    }
}

}  // namespace

Bytes WriteArchiveBody(KD7module& project, ArchiveFileContext& ctx) {
    BinaryWriter out;
    FieldPass f(out);
    f.setStamp(ctx.writeVersion);
    ProjectFileHeader ph;
    ArchiveFileHeader ah;
    ArchivePass x(f, project, ctx, ph, ah);
    Walk(x);
    WriteArchiveSections(out, project, x.U);
    return out.take();
}

ArchiveFileHeader ReadArchiveBody(const Bytes& file, KD7module& project, ArchiveFileContext& ctx) {
    BinaryReader in(file);
    FieldPass f(in, TextFieldMessages{&ctx.project.ui, ctx.project.languageText});
    ProjectFileHeader ph;
    ArchiveFileHeader ah;
    ArchivePass x(f, project, ctx, ph, ah);
    // The records' numbers as the project file's; its sections read their own.
    in.limitNumbers(kMostStoredNumber);
    Walk(x);
    in.limitNumbers(0);
    ReadArchiveSections(in, x);
    CheckStoredValueBounds(project, false);
    if (ah.stampRead != ah.version) {
        x.Tell(x.Text(1263) + A::FloatText(ah.version) + " - " + A::FloatText(ah.stampRead) + "\n",
               MessageIcon::Information, x.Text(1260));
        ah.result = 2;
    }
    return ah;
}

void FillArchiveRandomly(KD7module& project, ArchiveFileContext& ctx, std::mt19937& random) {
    FieldPass f(random);
    ProjectFileHeader ph;
    ArchiveFileHeader ah;
    ArchivePass x(f, project, ctx, ph, ah);
    Walk(x);
    FitStoredValuesInBounds(project);
}

FileKind KindOfFile(const Bytes& file) {
    BinaryReader in(file);
    if (in.remaining() >= 4) {
        // A project file starts with its stamp: a whole number yyyymm.
        const float stamp = in.f32();
        // The project reader judges the stamp itself (and refuses one out of range).
        if (std::isfinite(stamp) && stamp >= 190000.0f && stamp < 310000.0f) return FileKind::Project;
    }
    in.seek(0);
    try {
        const std::string head = ReadTagString(in);
        if (head.rfind("KD7 Arch", 0) == 0) return FileKind::Archive;
    } catch (const KD7Error&) {
    }
    return FileKind::Unknown;
}

bool SaveArchFile(KD7module& project, SaveContext& ctx, int userDay) {
    namespace fs = std::filesystem;
    const std::string target = ctx.files.Ps_AktuelProjectFile;
    try {
        if (target.empty() || !fs::path(target).is_absolute())
            throw WordedFileError(11179, "No full file name to save to: %1", {target});
        ArchiveFileContext a{ctx.project, userDay};
        ctx.project.projectPath = target;
        const Bytes bytes = WriteArchiveBody(project, a);
        if (ctx.writeFile) ctx.writeFile(target, bytes);
        else WriteFileAtomic(target, bytes);
    } catch (const KD7Error& e) {
        const std::string title = ctx.project.languageText ? ctx.project.languageText(1727) : std::string();
        ctx.ui.message(ReasonIn(e, ctx.project.languageText), title, MessageIcon::Warning);
        ctx.files.Pl_LoadFailed = -1;
        return false;
    }
    ctx.files.Pl_ScheduleChanged = 0;
    ctx.files.Pl_LoadFailed = 0;
    return true;
}

namespace {

std::string TextOf(const OpenContext& ctx, int n) {
    return ctx.archive.project.languageText ? ctx.archive.project.languageText(n) : std::string();
}

// Reads the file of Ps_AktuelProjectFile; nothing when it is missing or
// cannot be read (the user is told why).
namespace {

// A file's last change in local time as the open notices show it; empty
// when the file system cannot tell.
std::string FileTimeText(const std::string& path) {
    std::error_code ec;
    const auto changed = std::filesystem::last_write_time(path, ec);
    if (ec) return {};
    const std::time_t t =
        std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(std::chrono::file_clock::to_sys(changed)));
    std::tm local{};
    if (!localtime_r(&t, &local)) return {};
    char text[32];
    if (std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &local) == 0) return {};
    return text;
}

}  // namespace

std::optional<Bytes> ReadOpenedFile(OpenContext& ctx) {
    const std::string& path = ctx.files.Ps_AktuelProjectFile;
    ctx.archive.project.fileTime = FileTimeText(path);
    try {
        return ReadProjectFileBytes(path);
    } catch (const FileError& e) {
        ctx.ui.message(CannotReadText(path, e, ctx.archive.project.languageText), TextOf(ctx, 1446),
                       MessageIcon::None);
        return std::nullopt;
    }
}

bool ReadArchiveInto(const Bytes& bytes, KD7module& project, EditingState& editing, OpenContext& ctx) {
    ctx.files.Pl_LoadFailed = 0;
    SettingsSnapshot snapshot(ctx.archive.project.settings);
    KD7module work = project;
    ArchiveFileHeader head;
    bool ok = false;
    std::string why;
    try {
        head = ReadArchiveBody(bytes, work, ctx.archive);
        ok = head.result == 0;
    } catch (const KD7Error& e) {
        // The user is told what in the template could not be read.
        why = ReasonIn(e, ctx.archive.project.languageText);
        ok = false;
    }
    if (!ok) {
        snapshot.Restore();
        std::string text = TextOrDefault(ctx.archive.project.languageText, 11193, kNotAnArchiveText);
        if (!why.empty()) text += "\n" + why;
        ctx.ui.message(text, {}, MessageIcon::None);
        ctx.files.Pl_LoadFailed = -1;
        return false;
    }
    project = std::move(work);
    // The building was read from its drawing.
    editing.Pl_GraphicActive = 1;
    ctx.files.Ps_ProjectPath = head.projectPath;
    ctx.files.Pv_SaveTime = project.record.Pv_ChangeTime;
    ctx.files.Pl_ScheduleChanged = 0;
    ClimateTables& t = project.climate.tables;
    if ((t.MyClimate.SiteNr != t.Kl_SiteNr || !t.LoadFailure.empty()) && ctx.loadClimateBySite) {
        // A climate whose last load failed is loaded again, whatever its site.
        if (!t.LoadFailure.empty()) t.MyClimate.SiteNr = -1;
        ctx.loadClimateBySite(t.Kl_SiteNr);
    }
    ctx.files.Pl_LoadFailed = 0;
    return true;
}

// The notes of an opened project: a new temporary notes file, filled from
// the notes file beside the project. Its name comes from the project's own
// path, never from the file's contents, so a received project cannot pull
// another file into its notes.
void CopyNotesOf(OpenContext& ctx, const ProjectRecord& record) {
    namespace fs = std::filesystem;
    if (ctx.tempDir.empty()) return;
    const SystemClock system;
    const Clock& clock = ctx.clock ? *ctx.clock : static_cast<const Clock&>(system);
    const fs::path temp = ctx.tempDir / ("KD7_Notes_Temp" + Global::TimeStamp(clock) + ".rtf");
    ctx.files.Ps_NotesTempFile = temp.string();
    if (record.Pl_NotesFlag != 1) return;
    const fs::path notes = NotesFileOf(ctx.files.Ps_AktuelProjectFile);
    std::error_code ec;
    if (!fs::is_regular_file(notes, ec)) return;
    fs::create_directories(ctx.tempDir, ec);
    fs::copy_file(notes, temp, fs::copy_options::overwrite_existing, ec);
    if (ec) ctx.ui.message(TextOf(ctx, 1447) + notes.string(), TextOf(ctx, 1446), MessageIcon::Warning);
}

// Whether the climate tables hold any class hours.
bool HasClimateHours(const ClimateTables& t) {
    for (int part = 1; part <= 2; ++part)
        for (int c = -100; c <= 100; ++c)
            if (t.Kl_ClassHours(part, 1, c) > 0) return true;
    return false;
}

}  // namespace

LoadedClimate LoadedClimateOf(const KD7module& project) {
    const ClimateTables& t = project.climate.tables;
    return {t.MyClimate.SiteNr, t.Kl_OwnClimateMode != 0, t.Kl_SvebyNr, project.climate.standardYear.Kl_SvebyYear};
}

void LoadTheReadClimate(KD7module& project, const LoadedClimate& loaded, const ProjectFileHeader& head,
                        const std::function<void(int)>& loadBySite) {
    // Loaded when the file names another site than the one loaded (or
    // another standard-year site or year, or none where one was loaded),
    // when none is loaded yet (the first project read), or when the last
    // load failed.
    // An own climate in the file: its base site is loaded (the position, the
    // tables the own climate starts from) and the filed own climate laid
    // over it, so the project calculates as it did when it was saved. The
    // climate of a project open before that had an own climate is loaded
    // again too, never kept.
    ClimateTables& t = project.climate.tables;
    const bool own = t.Kl_OwnClimateMode != 0;
    const std::int32_t site = own ? t.Kl_SiteNr : t.MyClimate.SiteNr;
    if (!(own || loaded.own || site != loaded.site || t.Kl_SvebyNr != loaded.sveby ||
          (t.Kl_SvebyNr > 0 && project.climate.standardYear.Kl_SvebyYear != loaded.svebyYear) ||
          !HasClimateHours(t) || !t.LoadFailure.empty()))
        return;
    std::optional<ClimateTables> filed;
    if (own) filed = t;
    t.Kl_SiteNr = site;
    t.MyClimate.SiteNr = -1;
    loadBySite(site);
    if (filed) CopyOwnClimate(*filed, t);
    // The load starts the latent-cooling share anew; the filed one stands.
    if (head.latentCoolShare) t.MyClimate.Fuktkompensering = *head.latentCoolShare;
}

namespace {

bool ReadProjectInto(const Bytes& bytes, KD7module& project, EditingState& editing, OpenContext& ctx) {
    ProjectFileContext& pctx = ctx.archive.project;
    SettingsSnapshot snapshot(pctx.settings);
    const LoadedClimate loaded = LoadedClimateOf(project);
    // Read into a copy, so that a failed read keeps the open project.
    std::optional<KD7module> copy;
    if (ctx.keepOnFailure) copy.emplace(project);
    KD7module& work = copy ? *copy : project;
    ProjectFileHeader head;
    std::int32_t fileVersion = 0;
    // The measures analysis loads without questions.
    struct QuietWhile {
        bool& flag;
        bool was;
        ~QuietWhile() { flag = was; }
    } quiet{pctx.quiet, pctx.quiet};
    if (ctx.files.Pl_AnalysisLoad != 0) pctx.quiet = true;
    try {
        const ProjectFileRead read = Lp_ReadProjectFile(bytes, ctx.files.Ps_AktuelProjectFile, work, pctx,
                                                        ctx.archive.userDay, ctx.files.Pl_AnalysisLoad != 0);
        switch (read.kind) {
            case ProjectFileRead::Read: break;
            case ProjectFileRead::Refused:
                snapshot.Restore();
                ctx.files.Pl_OpenRefused = -1;
                return false;
            case ProjectFileRead::Declined:
                snapshot.Restore();
                ctx.files.Pl_LoadFailed = -1;
                return false;
            case ProjectFileRead::Kept1995:
                // Nothing was read: the open project keeps its own name, so a
                // later save never goes over the 1995 file.
                snapshot.Restore();
                return false;
        }
        head = read.head;
        fileVersion = WholeFromFile<std::int32_t>(head.stamp, {11157, "the version stamp"});
    } catch (const KD7Error& e) {
        snapshot.Restore();
        ctx.ui.message(TextOf(ctx, 1447) + ctx.files.Ps_AktuelProjectFile + "\n" + ReasonIn(e, ctx.archive.project.languageText), TextOf(ctx, 1446),
                       MessageIcon::Warning);
        ctx.files.Pl_LoadFailed = -1;
        return false;
    }
    if (copy) project = std::move(*copy);
    editing.Pl_GraphicActive = head.Pl_GraphicActive;
    ctx.files.Ps_ProjectPath = ctx.files.Ps_AktuelProjectFile;
    ctx.files.Ps_FileDecimalSign = head.decimalSign;
    ctx.files.Pl_FileVersion = fileVersion;
    ctx.files.Pl_FileState = head.fileState;
    ctx.files.Pv_SaveTime = project.record.Pv_ChangeTime;
    ctx.files.Pl_ScheduleChanged = 0;
    if (ctx.checkClimateYear) ctx.checkClimateYear(project.climate.standardYear.Kl_SvebyYear, pctx.quiet);
    if (ctx.loadClimateBySite) LoadTheReadClimate(project, loaded, head, ctx.loadClimateBySite);
    ctx.files.Pl_LoadFailed = 0;
    CopyNotesOf(ctx, project.record);
    return true;
}

}  // namespace

bool LoadArchFile(KD7module& project, EditingState& editing, OpenContext& ctx) {
    ctx.files.Pl_LoadFailed = 0;
    const std::optional<Bytes> bytes = ReadOpenedFile(ctx);
    if (!bytes) return false;
    return ReadArchiveInto(*bytes, project, editing, ctx);
}

bool OpenFileByType(KD7module& project, EditingState& editing, OpenContext& ctx) {
    ctx.files.Pl_LoadFailed = 0;
    // A stamp chosen by the user serves this one read, whatever its outcome.
    struct ForcedOnce {
        float& used;
        ~ForcedOnce() { used = 0; }
    } forced{ctx.archive.project.forcedStamp};
    forced.used = static_cast<float>(ctx.files.Pl_ForcedStamp);
    ctx.files.Pl_ForcedStamp = 0;
    const std::optional<Bytes> bytes = ReadOpenedFile(ctx);
    if (!bytes) return false;
    ctx.kindRead = KindOfFile(*bytes);
    if (forced.used > 0) return ReadProjectInto(*bytes, project, editing, ctx);
    switch (ctx.kindRead) {
        case FileKind::Archive: return ReadArchiveInto(*bytes, project, editing, ctx);
        case FileKind::Project: return ReadProjectInto(*bytes, project, editing, ctx);
        case FileKind::Unknown: break;
    }
    // A project file's name ends in "kd7": its reader tells what is wrong with it.
    const std::string& name = ctx.files.Ps_AktuelProjectFile;
    if (name.size() >= 3) {
        std::string end = name.substr(name.size() - 3);
        for (char& c : end) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (end == "KD7") return ReadProjectInto(*bytes, project, editing, ctx);
    }
    ctx.ui.message(TextOrDefault(ctx.archive.project.languageText, 11193, kNotAnArchiveText), {}, MessageIcon::None);
    ctx.files.Pl_LoadFailed = -1;
    return false;
}

}  // namespace kd7
