/*
 * Lists the project's inputs as text, one name and value per line, for the user-day type the run
 * currently stands at. The whole text is built in memory by a small line collector that picks the
 * number of digits from each value's type; three functions add their groups to it in a fixed
 * order, between two equal version lines. Only then is the file written, and a file error is told
 * to the user and returned as false. The order of the calls is the order of the lines.
 */
#include "files/ProjectDump.h"

#include "files/FileMessages.h"
#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "simulation/project/KD7module.h"

#include <cmath>
#include <cstdio>
#include <type_traits>

namespace kd7 {

// Gives a number a leading sign column, a blank when it is not negative, and a trailing blank.
// With a decimal comma, 0.5 becomes " ,5 " and -0.25 becomes "-,25 ". A number too large for its
// digits goes to exponent form: 12345678 at 7 digits gives " 1.234568E+07 " with a point.
std::string DumpNumber(double value, int digits, char decimalSign) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*G", digits, value);
    std::string s = buf;
    // Negative zero would otherwise show a minus in the sign column.
    if (s == "-0") s = "0";
    std::string out = s[0] == '-' ? "-" : " ";
    std::string body = s[0] == '-' ? s.substr(1) : s;
    // Drops the zero before the decimal sign, but leaves a plain "0" and forms such as "1E-05"
    // alone. It looks for a point, so it must run before the sign is exchanged below.
    if (body.size() > 1 && body[0] == '0' && body[1] == '.') body.erase(0, 1);
    for (char& c : body)
        if (c == '.') c = decimalSign;
    return out + body + " ";
}

namespace {

class Lines {
public:
    explicit Lines(char sign) : sign_(sign) {}
    void text(const std::string& name, const std::string& v) { out_ += name + "=" + v + "\r\n"; }
    template <typename T>
    void operator()(const std::string& name, T v) {
        // Seven digits for a Single hide the noise of widening it: 0.1f at 15 digits would read
        // .100000001490116. Whole numbers go through double, which holds any 16-bit or 32-bit
        // value exactly.
        if constexpr (std::is_same_v<T, double>) text(name, DumpNumber(v, 15, sign_));
        else if constexpr (std::is_same_v<T, float>) text(name, DumpNumber(v, 7, sign_));
        else text(name, DumpNumber(static_cast<double>(v), 15, sign_));
    }
    // Chosen over the template for strings, which therefore go out as they are, without the sign
    // column and the trailing blank of numbers.
    void operator()(const std::string& name, const std::string& v) { text(name, v); }
    const std::string& str() const { return out_; }
    char sign() const { return sign_; }

private:
    char sign_;
    std::string out_;
};

std::string N(int i) { return std::to_string(i); }


// The envelope, the indoor temperature limits and the air-handling settings.
void DumpEnvelopeAndAir(Lines& w, const KD7module& p, const DumpContext& ctx) {
    const BuildingInput& b = p.building;
    const VentilationState& v = p.ventilation;
    // Indexes every table held per user-day type below. The labels keep the word USERDAY_I instead
    // of its value, so the text does not show which type was listed.
    const int u = p.run.USERDAY_I;
    // Without a text source the label is empty and the line begins with the equals sign.
    auto lang = [&](int n) { return ctx.languageText ? ctx.languageText(n) : std::string(); };
    w.text("Ps_AktuelProjectFile ", ctx.projectFile);
    for (int j = 0; j <= 3; ++j) {
        for (int i = 0; i <= 3; ++i) w("Bv_Wall(" + N(i) + ", " + N(j) + ") ", b.Bv_Wall(i, j));
        if (j == 0 || j == 1) w("Bl_Wall(" + N(j) + ") ", b.Bl_Wall(j));
        // The single wall values do not follow their own columns throughout: column 2 is followed
        // by none, and the value of index 2 comes after column 3.
        if (j == 3) w("Bl_Wall(2) ", b.Bl_Wall(2));
    }
    for (int j = 0; j <= 3; ++j) {
        for (int i = 0; i <= 3; ++i) w("Bv_Window(" + N(i) + ", " + N(j) + ") ", b.Bv_Window(i, j));
        // Here each value follows its own column, and column 3 has none.
        if (j <= 2) w("Bl_Window(" + N(j) + ") ", b.Bl_Window(j));
    }
    for (int i = 0; i <= 3; ++i) w("Bl_Avskuggning(" + N(i) + ")", b.Bl_Avskuggning(i));
    for (int i = 0; i <= 3; ++i) w("Bv_Roof(" + N(i) + ") ", b.Bv_Roof(i));
    for (int i = 0; i <= 4; ++i) w("Bv_Base(" + N(i) + ") ", b.Bv_Base(i));
    for (int i = 0; i <= 4; ++i) w("Bv_Floor(" + N(i) + ") ", b.Bv_Floor(i));
    w("Lv_FlyttTemp ", b.Lv_FlyttTemp);
    w("Lv_MinTillatenTemp(USERDAY_I,1) ", v.Lv_MinTillatenTemp(u, 1));
    w("Lv_MinTillatenTemp(USERDAY_I,2) ", v.Lv_MinTillatenTemp(u, 2));
    w("Lv_MaxTillatenTemp(USERDAY_I,1) ", v.Lv_MaxTillatenTemp(u, 1));
    w("Lv_MaxTillatenTemp(USERDAY_I,2) ", v.Lv_MaxTillatenTemp(u, 2));
    // A set switch is written as -1, not 1.
    w(lang(1608), static_cast<std::int16_t>(p.climate.tables.SOLBELASTNING ? -1 : 0));
    w("Bv_Totalyta", b.Bv_Totalyta);
    w(lang(1610), p.envelope.Omgivning.ByggnadsVinkel);
    w("Bl_Vind", v.Bl_Vind);
    w("Bv_TotalOmgivningsyta", p.run.Bv_TotalOmgivningsyta);
    w("Bv_Totalyta", b.Bv_Totalyta);
    w("Bl_BaseArea", b.Bl_BaseArea);
    for (int i = 0; i <= 4; ++i) w("Pl_stdkomp(" + N(i) + ")", b.Pl_stdkomp(i));
    w("Bl_UserFlowSel(userday_i)", v.Bl_UserFlowSel(u));
    w("Bv_Systemval(USERDAY_I)", v.Bv_Systemval(u));
    w("Bv_Verkningsgrad(userday_i)", v.Bv_Verkningsgrad(u));
    w("Bv_SupplyAirTemp_low(userday_i)", v.Bv_SupplyAirTemp_low(u));
    w("Bv_SupplyAirTemp_high(USERDAY_I)", v.Bv_SupplyAirTemp_high(u));
    w("Bv_MinFlow(USERDAY_I,0)", v.Bv_MinFlow(u, 0));
    w("Bv_MinFlow(USERDAY_I,1)", v.Bv_MinFlow(u, 1));
    w("Bv_SupplyAirFlow_Max(USERDAY_I)", v.Bv_SupplyAirFlow_Max(u));
    w("Lv_MaxStoreEffekt", b.Lv_MaxStoreEffekt);
    w("Pl_NoSimp", p.record.Pl_NoSimp);
    w("Pv_SimpVal", p.record.Pv_SimpVal);
    w("Bl_TwoFlow(userday_i)", v.Bl_TwoFlow(u));
    w("Bv_SupplyAirFlow_Dim(USERDAY_I)", v.Bv_SupplyAirFlow_Dim(u));
    w("Bv_DFlowBreak(userday_i,0)", v.Bv_DFlowBreak(u, 0));
    w("Bv_DFlowBreak(userday_i,1)", v.Bv_DFlowBreak(u, 1));
    w("Bv_Max_int_Belastning(userday_i)", v.Bv_Max_int_Belastning(u));
    w("Kv_MarkReflektion", p.climate.Kv_MarkReflektion);
    w("Bv_UteTempMax_inblås(userday_i)", v.Bv_UteTempMax_inblås(u));
    w("Bv_UteTempMin_inblås(userday_i)", v.Bv_UteTempMin_inblås(u));
    w("Bv_HygienFlow(userday_i,1)", v.Bv_HygienFlow(u, 1));
    w("Bv_HygienFlow(userday_i,2)", v.Bv_HygienFlow(u, 2));
    w("Bv_FlowSort(2)", v.Bv_FlowSort(2));
    w("Bv_FlowSort(1)", v.Bv_FlowSort(1));
}

// The flow table, the surfaces, the cooling settings and the room types' loads.
void DumpCoolingAndRooms(Lines& w, const KD7module& p, const DumpContext& ctx) {
    const BuildingInput& b = p.building;
    const VentilationState& v = p.ventilation;
    const LoadState& l = p.loads;
    const int u = p.run.USERDAY_I;
    {
        // The whole table on one line: its six values one after the other.
        std::string all;
        // The blanks around each number are what keeps the values apart: 0.5 and 12 run together
        // as " .5  12 ". Fifteen digits are asked for whatever type the table holds.
        for (int i = 0; i <= 5; ++i) all += DumpNumber(v.Bv_FlowSort(i), 15, w.sign());
        w.text("Bv_FlowSort", all);
    }
    w("Bv_CoolRegen(userday_i)", v.Bv_CoolRegen(u));
    w("Bv_Fantal(userday_i)", v.Bv_Fantal(u));
    w("Bv_FreqContr(userday_i)", v.Bv_FreqContr(u));
    w("Bv_Wallalfa   ", b.Bv_Wallalfa);
    w("Bv_Flooralfa  ", b.Bv_Flooralfa);
    w("Bv_Roofalfa   ", b.Bv_Roofalfa);
    w("Bv_Basealfa   ", b.Bv_Basealfa);
    w("Bl_AC(USERDAY_I)", v.Bl_AC(u));
    w("Bv_Leaking", b.Bv_Leaking);
    w("Bv_Leakfakt", b.Bv_Leakfakt);
    w("Bv_Walldeep", b.Bv_Walldeep);
    w("Bv_Wallsunheat", b.Bv_Wallsunheat);
    w("Bv_Roofdeep", b.Bv_Roofdeep);
    w("Bv_Roofsunheat", b.Bv_Roofsunheat);
    w("Bl_CoolLimit", b.Bl_CoolLimit);
    w("Bl_ForcedNightCool(userday_i)", v.Bl_ForcedNightCool(u));
    w("Bv_ForcedNightCool_ON(USERDAY_I)", v.Bv_ForcedNightCool_ON(u));
    w("Bv_ForcedNightCool_OFF(userday_i)", v.Bv_ForcedNightCool_OFF(u));
    for (int i = 0; i <= 5; ++i) w("popt.Partdesk(" + N(i) + ")", ctx.partdesk[static_cast<std::size_t>(i)]);
    w("Bv_CoolFactor(USERDAY_I)", v.Bv_CoolFactor(u));
    w("Bv_FreeCoolTemp(USERDAY_I)", v.Bv_FreeCoolTemp(u));
    w("Bv_VOLYM", b.Bv_VOLYM);
    w("Bl_VolChange", b.Bl_VolChange);
    w("Ll_diff_area_m2", l.Ll_diff_area_m2);
    w("Ll_Max_rumstyper", l.Ll_Max_rumstyper);
    // Limits only the listing; the line above shows the count as stored. A fraction is cut off,
    // and a count below 1 lists no room type.
    const int rooms = static_cast<int>(std::min(100.0f, l.Ll_Max_rumstyper));
    for (int I = 1; I <= rooms; ++I) {
        // The labels keep the letter I, so room types are told apart only by the order of their
        // blocks. Each block has 41 lines: area, name, and 13 for each of the three values of j.
        w("Lv_diff_area(I)", l.Lv_diff_area(I));
        w("Ps_Typename(I)", l.Ps_Typename(I));
        for (int j = 1; j <= 3; ++j) {
            // After this line come the three tables with four values each, in the order (1, 1),
            // (2, 1), (1, 2), (2, 2): the first of the two indices changes fastest.
            w("LI_Different_in_Year(USERDAY_I,j, I)", l.LI_Different_in_Year(u, j, I));
            for (const char* table : {"Lv_Load", "Lv_SamEne", "Lv_SamEff"})
                for (auto [a, bb] : {std::pair{1, 1}, {2, 1}, {1, 2}, {2, 2}}) {
                    // Made a string so that the comparisons below look at the characters and not
                    // at pointers.
                    const std::string t = table;
                    const float x = t == "Lv_Load"     ? l.Lv_Load(u, j, a, bb, I)
                                    : t == "Lv_SamEne" ? l.Lv_SamEne(u, j, a, bb, I)
                                                       : l.Lv_SamEff(u, j, a, bb, I);
                    w(t + "(USERDAY_I,j, " + N(a) + ", " + N(bb) + ", I) ", x);
                }
        }
    }
}

// The shading, the extra electricity users, the set points and the hot water.
void DumpShadesAndUsers(Lines& w, const KD7module& p) {
    const BuildingInput& b = p.building;
    const VentilationState& v = p.ventilation;
    const LoadState& l = p.loads;
    const int u = p.run.USERDAY_I;
    w("Lv_InternalShade", b.Lv_InternalShade);
    w("Pv_BrytPunkt(USERDAY_I)", v.Pv_BrytPunkt(u));
    w("Bv_NUTEK", p.record.Bv_NUTEK);
    for (int I = 0; I <= 9; ++I) w("Bs_beskriv(" + N(I) + ")", p.record.Bs_beskriv(I));
    w("Bv_NightFan(userday_i)", v.Bv_NightFan(u));
    w("Bl_FreeCool(USERDAY_I)", v.Bl_FreeCool(u));
    w("MyClimate.SiteNr", p.climate.tables.MyClimate.SiteNr);
    w("Pv_ChangeTime", p.record.Pv_ChangeTime);
    w("Bv_NightOnlyLowFlow(userday_i)", v.Bv_NightOnlyLowFlow(u));
    w("Bv_CoolingDimTemp(USERDAY_I)", v.Bv_CoolingDimTemp(u));
    // Row by row, the three shading tables in turn with both columns: 6 lines a row, 30 in all.
    // The pairs hold pointers, so no table is copied.
    for (int I = 0; I <= 4; ++I)
        for (auto [name, table] : {std::pair{"Bv_ShadeOnTemp(", &b.Bv_ShadeOnTemp},
                                   {"Bv_ShadeFaktorDir(", &b.Bv_ShadeFaktorDir},
                                   {"Bv_ShadeFaktorDiff(", &b.Bv_ShadeFaktorDiff}})
            for (int k = 0; k <= 1; ++k) w(std::string(name) + N(I) + "," + N(k) + ")", (*table)(I, k));
    w("Bv_Ene_Eff", l.Bv_Ene_Eff);
    w("Bv_A_Sam", l.Bv_A_Sam);
    w("Bv_Antal_ExtraEl", l.Bv_Antal_ExtraEl);
    // Records count from 0, so a count of 3 lists records 0, 1 and 2. The limit keeps the index
    // within 0..100, and a negative count lists none.
    const int users = std::min<int>(101, l.Bv_Antal_ExtraEl);
    for (int I = 0; I < users; ++I) {
        const ExtraElRecord& e = l.Bv_ExtraEl(I);
        const std::string k = "Bv_ExtraEl(" + N(I) + ")";
        w(k + ".Beskriv", e.Beskriv);
        w(k + ".Antal", e.Antal);
        w(k + ".Drifttid", e.Drifttid);
        w(k + ".typ", e.typ);
        w(k + ".Data_1", e.Data_1);
        w(k + ".Data_2", e.Data_2);
        w(k + ".Data_3", e.Data_3);
        w(k + ".Effekt", e.Effekt);
    }
    w("Lv_BörTemp(USERDAY_I,1)", v.Lv_BörTemp(u, 1));
    w("Lv_BörTemp(USERDAY_I,2)", v.Lv_BörTemp(u, 2));
    w("Bl_DetaljFan(USERDAY_I).IsSet", v.Bl_DetaljFan(u).IsSet);
    w("Bl_DetaljFan(USERDAY_I).nr", v.Bl_DetaljFan(u).nr);
    w("Bl_DetaljFan(USERDAY_I).Text", v.Bl_DetaljFan(u).Text);
    w("Bl_ACnight(USERDAY_I)", v.Bl_ACnight(u));
    for (int i = 0; i <= 2; ++i) {
        w("QVV.Eff(" + N(i) + ")", l.QVV.Eff(i));
        w("QVV.Ene(" + N(i) + ")", l.QVV.Ene(i));
    }
    w("Bv_HotWaterSamman", l.Bv_HotWaterSamman);
    w("Bv_HeatHotWaterDrifttid", l.Bv_HeatHotWaterDrifttid);
}
}  // namespace

std::string GlobalsDumpText(const KD7module& p, const DumpContext& ctx) {
    Lines w(ctx.decimalSign);
    // As a Single with seven digits this reads "v= 201705 ".
    w("v", 201705.0f);
    DumpEnvelopeAndAir(w, p, ctx);
    DumpCoolingAndRooms(w, p, ctx);
    DumpShadesAndUsers(w, p);
    w("v", 201705.0f);
    return w.str();
}

// Only a file error is turned into a message and false; any other exception goes on to the caller.
bool WriteGlobalsDump(const KD7module& p, const DumpContext& ctx, const std::filesystem::path& folder,
                      UserDialogs& ui) {
    const std::filesystem::path target = folder / kDumpFileName;
    try {
        WriteFileAtomic(target, GlobalsDumpText(p, ctx));
        return true;
    } catch (const FileError& e) {
        ui.message(TextWith(ctx.languageText, 15712, "Kan ej skriva %1: %2",
                            {target.string(), FileFaultText(e, ctx.languageText)}),
                   "- * KD7 * -", MessageIcon::Warning);
        return false;
    }
}

}  // namespace kd7
