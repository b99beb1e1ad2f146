/*
 * Judges a project file by the float stamp in its first four bytes and routes it to the reader for
 * that format. Lp_ReadProjectFile asks JudgeStamp for the format, shows the notices that go with
 * it, then refuses the file, asks about it, or hands its bytes to Reader1996 or ReadProjectBody.
 * Reader1996 has no field markers to steer by: its steps must consume the bytes in exactly the
 * filed order, and only the closing copy of the stamp shows that they stayed in step. Values go
 * straight into the given project as they are read, so a read that throws leaves it partly
 * changed.
 */
#include "files/ProjectOpen.h"

#include "base/TextFields.h"
#include "platform/Errors.h"
#include "platform/Numerics.h"
#include "platform/WordedError.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"

#include <cfenv>
#include <cmath>

namespace kd7 {

namespace {

// The fallback is used when there is no language function, when the text is empty, or when it
// begins with '<'.
std::string Said(const ProjectFileContext& ctx, int n, const std::string& fallback) {
    std::string t = ctx.languageText ? ctx.languageText(n) : std::string();
    return t.empty() || t.front() == '<' ? fallback : t;
}

// The whole part of a value for a message: any float, however it was read.
std::string WholeText(float v) { return NumberText(std::floor(static_cast<double>(v))); }

// A value stored as a variant: its type code, then the value in that type's width.
float ReadVariant(BinaryReader& in) {
    // The type code decides how many bytes follow: 2 for code 2, 4 for codes 3 and 4, 8 for code
    // 5. An unknown code has to throw, because the reader could not tell where the next field
    // begins.
    const std::int16_t type = in.i16();
    switch (type) {
        case 2: return in.i16();
        case 3: return static_cast<float>(in.i32());
        case 4: return in.f32();
        case 5: return static_cast<float>(in.f64());
        default: throw WordedFormatError(11175, "A stored value of type %1 is not a number", {std::to_string(type)});
    }
}


// The 1996 layout, read field by field in its order into user-day type `U`;
// the sums of the walls' areas decide whether the roof gets a value.
class Reader1996 {
public:
    Reader1996(const Bytes& file, KD7module& project, ProjectFileContext& context, int userDay)
        : in(file), msgs{&context.ui, context.languageText}, p(project), ctx(context), U(userDay),
          b(project.building), v(project.ventilation), l(project.loads) {}
    std::string Read();

private:
    auto S() { return in.f32(); }
    auto I() { return in.i16(); }
    auto T() { return ReadCodedString(in, msgs); }
    // A quiet context mutes only the message; the callers put in their replacement value either
    // way.
    void tell(int n, const std::string& fallback) {
        if (!ctx.quiet) ctx.ui.message(Said(ctx, n, fallback), Said(ctx, 1260, "KD7"), MessageIcon::Information);
    }
    // Fills elements 0 to 3 through `at`, which returns a reference to the element for j. With a
    // `sum` the four values are also added to it; nullptr leaves them out.
    template <class At>
    void four(At&& at, double* sum) {
        for (int j = 0; j <= 3; ++j) {
            at(j) = S();
            if (sum) *sum += at(j);
        }
    }
    // A filed count of 0 becomes 1, so the stored count is never 0.
    void count(std::int16_t& c) {
        c = I();
        if (c == 0) c = 1;
    }
    // The steps of the layout, in the file's order.
    void ReadEnvelope();
    void ReadAirHandling();
    void ReadRoomTypes();
    void ReadLastFields();

    BinaryReader in;
    const TextFieldMessages msgs;
    KD7module& p;
    ProjectFileContext& ctx;
    // The user-day type that receives the per-type values; PassWarmTempTable's table also uses U +
    // 2.
    const int U;
    BuildingInput& b;
    VentilationState& v;
    LoadState& l;
    // Kept from the first field for two later uses: the test for the extra fields in
    // ReadLastFields and the comparison with the end marker.
    float stamp = 0;
    // sumA gathers wall column 0, window column 0 and roof element 0; sumB gathers wall columns 2
    // and 3, window column 2 and roof element 2. Column 1 counts in neither.
    double sumA = 0, sumB = 0;
};

std::string Reader1996::Read() {
    stamp = in.f32();
    // The layout has no such table, so the elements for U and U + 2 are cleared instead of keeping
    // the open project's values.
    for (int j = 1; j <= 5; ++j) v.Bv_WarmTempTable(U, j) = 0, v.Bv_WarmTempTable(U + 2, j) = 0;
    const std::string path = T();
    ReadEnvelope();
    ReadAirHandling();
    ReadRoomTypes();
    ReadLastFields();
    // The marker is the last field, so it can only be read after all four steps. It is compared
    // after the roof replacements, which means those messages may appear before a mismatch throws.
    const float marker = S();
    if (sumB == 0) {
        tell(1261, "Väggarna saknar värden; taket sätts till 1.");
        b.Bv_Roof(2) = 1;
    }
    if (sumA == 0) {
        tell(1262, "Väggarna saknar värden; taket sätts till 1.");
        b.Bv_Roof(0) = 1;
    }
    if (marker != stamp)
        throw FormatError(Said(ctx, 1263, "Check value") + " " + WholeText(stamp) + " - " + WholeText(marker));
    return path;
}

// The walls, windows, roof, base and floor, the temperature limits and the site's exposure.
void Reader1996::ReadEnvelope() {
    // The column order in this function is the file's order, and the choice of sum beside each
    // column feeds the roof test in Read.
    four([&](int j) -> float& { return b.Bv_Wall(j, 0); }, &sumA);
    count(b.Bl_Wall(0));
    four([&](int j) -> float& { return b.Bv_Wall(j, 1); }, nullptr);
    count(b.Bl_Wall(1));
    sumB = 0;
    four([&](int j) -> float& { return b.Bv_Wall(j, 2); }, &sumB);
    four([&](int j) -> float& { return b.Bv_Wall(j, 3); }, &sumB);
    count(b.Bl_Wall(2));
    four([&](int j) -> float& { return b.Bv_Window(j, 0); }, &sumA);
    count(b.Bl_Window(0));
    four([&](int j) -> float& { return b.Bv_Window(j, 1); }, nullptr);
    count(b.Bl_Window(1));
    four([&](int j) -> float& { return b.Bv_Window(j, 2); }, &sumB);
    count(b.Bl_Window(2));
    four([&](int j) -> float& { return b.Bv_Window(j, 3); }, nullptr);
    for (int j = 0; j <= 3; ++j) b.Bl_Avskuggning(j) = I();
    b.Bv_Roof(0) = S(), sumA += b.Bv_Roof(0);
    b.Bv_Roof(1) = S();
    b.Bv_Roof(2) = S(), sumB += b.Bv_Roof(2);
    // One float is skipped here. Roof elements 3 to 8 are not in this layout and take the fixed
    // values below, so element 5, for example, becomes 0.67.
    S();
    const float roof[] = {0, 100, 0.67f, 2, 1, 0};
    for (int j = 3; j <= 8; ++j) b.Bv_Roof(j) = roof[j - 3];
    for (int j = 0; j <= 4; ++j) b.Bv_Base(j) = S();
    for (int j = 0; j <= 4; ++j) b.Bv_Floor(j) = S();
    b.Lv_FlyttTemp = S();
    // The comma operator evaluates left to right, so the two reads keep the file's order. The same
    // holds for the other paired reads in this class.
    v.Lv_MinTillatenTemp(U, 1) = S(), v.Lv_MinTillatenTemp(U, 2) = S();
    v.Lv_MaxTillatenTemp(U, 1) = S(), v.Lv_MaxTillatenTemp(U, 2) = S();
    T();
    p.climate.tables.SOLBELASTNING = I() != 0;
    // This value is overwritten by the second Bv_Totalyta further down; the read is still needed
    // to pass the field.
    b.Bv_Totalyta = S();
    p.envelope.Omgivning.ByggnadsVinkel = ReadVariant(in);
    {
        // Halves go to the even neighbour.
        const int mode = std::fegetround();
        // The rounding mode is set explicitly because nearbyint follows the current one, and the
        // caller's mode is put back afterwards. Thus 2.5 gives 2 and 3.5 gives 4.
        std::fesetround(FE_TONEAREST);
        const float wind = std::nearbyint(S());
        std::fesetround(mode);
        v.Bl_Vind = WholeFromFile<std::int16_t>(wind, {11167, "the wind class"});
    }
    p.run.Bv_TotalOmgivningsyta = S();
    b.Bv_Totalyta = S();
    if (b.Bv_Totalyta == 0) {
        tell(1259, "Golvarean är 0 och sätts till 1.");
        b.Bv_Totalyta = 1;
    }
    b.Bl_BaseArea = I();
    for (int j = 0; j <= 4; ++j) b.Pl_stdkomp(j) = I();
}

// The air-handling system, the surfaces' properties and the cooling.
void Reader1996::ReadAirHandling() {
    {
        const std::int16_t sel = I();
        // The filed selection is recoded: -1 and 1 become 0, 0 becomes 1, and other values are
        // kept as they are.
        v.Bl_UserFlowSel(U) = sel == -1 || sel == 1 ? 0 : sel == 0 ? 1 : sel;
    }
    v.Bv_Systemval(U) = I();
    v.Bv_Verkningsgrad(U) = S();
    v.Bv_SupplyAirTemp_low(U) = S();
    v.Bv_SupplyAirTemp_high(U) = S();
    v.Bv_MinFlow(U, 0) = S(), v.Bv_MinFlow(U, 1) = S();
    v.Bv_SupplyAirFlow_Max(U) = S();
    b.Lv_MaxStoreEffekt = S();
    p.record.Pl_NoSimp = I();
    p.record.Pv_SimpVal = I();
    v.Bl_TwoFlow(U) = I();
    v.Bv_SupplyAirFlow_Dim(U) = S();
    v.Bv_DFlowBreak(U, 0) = S(), v.Bv_DFlowBreak(U, 1) = S();
    v.Bv_Max_int_Belastning(U) = S();
    p.climate.Kv_MarkReflektion = S();
    v.Bv_UteTempMax_inblås(U) = S();
    v.Bv_UteTempMin_inblås(U) = S();
    v.Bv_HygienFlow(U, 1) = S(), v.Bv_HygienFlow(U, 2) = S();
    I(), I();  // elements 2 and 1 of the flow sorts, filed again in the whole table
    for (int i = 0; i <= 5; ++i) v.Bv_FlowSort(i) = I();
    v.Bv_CoolRegen(U) = I();
    v.Bv_Fantal(U) = S();
    v.Bv_FreqContr(U) = I();
    b.Bv_Wallalfa = S(), b.Bv_Flooralfa = S(), b.Bv_Roofalfa = S(), b.Bv_Basealfa = S();
    v.Bl_AC(U) = I();
    // Bl_ACnight and the fan detail's IsSet are not filed in this layout, so they get fixed values
    // without a read.
    v.Bl_ACnight(U) = 1;
    v.Bl_DetaljFan(U).IsSet = 0;
    b.Bv_Leaking = S(), b.Bv_Leakfakt = S(), b.Bv_Walldeep = S(), b.Bv_Wallsunheat = S();
    b.Bv_Roofdeep = S(), b.Bv_Roofsunheat = S(), b.Bl_CoolLimit = S();
    v.Bl_ForcedNightCool(U) = S(), v.Bv_ForcedNightCool_ON(U) = S(), v.Bv_ForcedNightCool_OFF(U) = S();
    for (int i = 0; i <= 5; ++i) ctx.settings.Partdesk(i) = I();
    v.Bv_CoolFactor(U) = S();
    v.Bv_FreeCoolTemp(U) = S();
    b.Bv_VOLYM = S();
    b.Bl_VolChange = I();
    p.record.Pl_ArchiveFlag = I();
    l.Ll_diff_area_m2 = I();
    // The layout has no room type count; 5 matches the fixed loop in ReadRoomTypes.
    l.Ll_Max_rumstyper = 5;
}

// The five room types' areas, loads and names.
void Reader1996::ReadRoomTypes() {
    // Rows c and f: (j, k, m) in the order of the older layout.
    static constexpr int kOrder[6][3] = {{1, 1, 2}, {1, 2, 2}, {1, 1, 1}, {1, 2, 1}, {2, 1, 1}, {2, 2, 1}};
    // Each table files 8 values per room type but has 12 elements. Six come in kOrder's order and
    // two for j = 3; the remaining four, m = 2 for j = 2 and 3, are copied from m = 1. The copy
    // must follow the reads.
    auto loads = [&](auto& t, int n) {
        for (const auto& o : kOrder) t(U, o[0], o[1], o[2], n) = S();
        t(U, 3, 1, 1, n) = S(), t(U, 3, 2, 1, n) = S();
        for (int j = 2; j <= 3; ++j)
            for (int k = 1; k <= 2; ++k) t(U, j, k, 2, n) = t(U, j, k, 1, n);
    };
    for (int n = 1; n <= 5; ++n) {
        l.Lv_diff_area(n) = S();
        l.LI_Different_in_Year(U, 1, n) = I();
        l.LI_Different_in_Year(U, 2, n) = 0, l.LI_Different_in_Year(U, 3, n) = 0;
        loads(l.Lv_Load, n);
        // The name is filed between the two load tables, so it cannot be moved out of this
        // sequence.
        l.Ps_Typename(n) = T();
        loads(l.Lv_SamEne, n);
        // Only one of the two Sam tables is filed; Lv_SamEff starts as a copy of Lv_SamEne.
        for (int j = 1; j <= 3; ++j)
            for (int k = 1; k <= 2; ++k)
                for (int m = 1; m <= 2; ++m) l.Lv_SamEff(U, j, k, m, n) = l.Lv_SamEne(U, j, k, m, n);
    }
}

// The shading, descriptions and site; what the layout lacks takes a new project's values.
void Reader1996::ReadLastFields() {
    b.Lv_InternalShade = S();
    v.Pv_BrytPunkt(U) = I();
    p.record.Bv_NUTEK = I();
    for (int i = 0; i <= 9; ++i) p.record.Bs_beskriv(i) = T();
    v.Bv_NightFan(U) = I();
    v.Bl_FreeCool(U) = I();
    {
        // The 1996 site list had one more site before the fourth.
        std::int32_t site = I();
        // Sites 4 to 9 move down to 3 to 8, so a filed 3 and a filed 4 both give site 3. Numbers
        // outside that span are unchanged.
        if (site >= 4 && site <= 9) --site;
        p.climate.tables.MyClimate.SiteNr = site;
    }
    ReadVariant(in);
    S(), S();
    p.record.Pv_ChangeTime = in.f64();
    // Stamps with a whole part of 199603 or more have one integer and seven floats here. They are
    // skipped so that the next read is the end marker; 199602.5 has the whole part 199602 and
    // skips nothing.
    if (std::floor(stamp) > 199602) {
        I();
        for (int i = 0; i < 7; ++i) S();
    }
    v.Bv_NightOnlyLowFlow(U) = 0;
    // Uses the maximum temperature that ReadEnvelope has already read, as do the Lv_BörTemp values
    // below.
    v.Bv_CoolingDimTemp(U) = v.Lv_MaxTillatenTemp(U, 1);
    b.Bv_ShadeOnTemp(0, 0) = -99, b.Bv_ShadeOnTemp(0, 1) = -98;
    b.Bv_ShadeFaktorDir(0, 0) = 1, b.Bv_ShadeFaktorDir(0, 1) = 0;
    b.Bv_ShadeFaktorDiff(0, 0) = 1, b.Bv_ShadeFaktorDiff(0, 1) = 1;
    l.Bv_Ene_Eff = 1, l.Bv_A_Sam = 1, l.Bv_Antal_ExtraEl = 6;
    // Six records, in step with the count of 6 set just above.
    for (int i = 0; i <= 5; ++i) l.Bv_ExtraEl(i) = ExtraElRecord{"", 1, 8760, 0, 0, 0, 0, 0};
    v.Lv_BörTemp(U, 1) = v.Lv_MaxTillatenTemp(U, 1), v.Lv_BörTemp(U, 2) = v.Lv_MaxTillatenTemp(U, 2);
    v.Lv_BörTempStd(U, 1) = v.Lv_BörTempStd(U, 2) = -999;
    for (int i = 0; i <= 2; ++i) l.QVV.Eff(i) = 0, l.QVV.Ene(i) = 0;
    l.Bv_HotWaterSamman = 1;
    l.Bv_HeatHotWaterDrifttid = 8760;
}
}  // namespace

StampJudgement JudgeStamp(float stamp) {
    StampJudgement j;
    // NaN must be stopped here: it fails every comparison, so it would pass the range test, match
    // no band and come out as a newer Body file.
    if (!std::isfinite(stamp)) return j;
    const double whole = std::floor(static_cast<double>(stamp));
    if (whole < 199500 || whole > 300000) return j;
    struct Band {
        float below;
        const char* label;
        StampFormat format;
    };
    // The limits must rise, since the first one above the stamp wins. A stamp of 200200 passes
    // 200101 and stops at 200301, giving " KD7-2002".
    static constexpr Band kBands[] = {
        {199601.0f, " KD7-1995", StampFormat::Format1995}, {199801.0f, " KD7-1996", StampFormat::Format1996},
        {199901.0f, " KD7-1998", StampFormat::Body},       {200101.0f, " KD7-2000", StampFormat::Body},
        {200301.0f, " KD7-2002", StampFormat::Body},       {210001.0f, " KD7-2007", StampFormat::Body},
        {220001.0f, " KD7-2200", StampFormat::Body},
    };
    for (const Band& b : kBands)
        if (stamp < b.below) {
            j.format = b.format;
            j.label = b.label;
            return j;
        }
    // At or above the last limit but still inside the accepted range: the body reader is used and
    // the label stays empty.
    j.format = StampFormat::Body;
    j.newer = true;
    return j;
}

std::string Lp_ReadProject1996(const Bytes& file, KD7module& p, ProjectFileContext& ctx, int U) {
    Reader1996 reader(file, p, ctx, U);
    return reader.Read();
}

ProjectFileRead Lp_ReadProjectFile(const Bytes& file, const std::string& name, KD7module& project,
                                   ProjectFileContext& ctx, int userDay, bool quietLoad) {
    ProjectFileRead r;
    float stamp = 0;
    {
        BinaryReader in(file);
        // A file too short to hold a stamp gets -1, which JudgeStamp refuses, so it ends in the
        // ordinary refusal message instead of a read error.
        if (in.remaining() >= 4) stamp = in.f32();
        else stamp = -1;
    }
    // A forced stamp replaces the file's own for the judgement, the notices and the header filled
    // in here. Reader1996 still reads the stamp in the file and compares the end marker with that
    // one.
    if (ctx.forcedStamp > 0) stamp = ctx.forcedStamp;
    const StampJudgement j = JudgeStamp(stamp);
    // Shown before the body is read, so the user may see it even when the read then throws.
    if (j.format != StampFormat::Refused && !quietLoad && ctx.readNotice) {
        ProjectFileContext::ReadNotice n;
        const std::string stampText = NumberText(static_cast<double>(stamp));
        n.older = std::floor(static_cast<double>(stamp)) < 200201;
        // The first four digits of the stamp serve as the year: 199803 shows 1998.
        if (n.older)
            n.text = Said(ctx, 1452, "") + "\n" + Said(ctx, 1453, "") + "\n" + Said(ctx, 1454, "") + "\n\n" +
                     Said(ctx, 1455, "") + stampText.substr(0, 4) + ")\n" + Said(ctx, 1456, "") + stampText + "  " +
                     ctx.fileTime;
        else
            n.text = Said(ctx, 1448, "") + "\n" + Said(ctx, 1449, "") + stampText + "\n" + Said(ctx, 1450, "") +
                     ctx.fileTime + "\n" + Said(ctx, 5105, "") + j.label;
        ctx.readNotice(n);
    }
    switch (j.format) {
        case StampFormat::Refused:
            ctx.ui.message(Said(ctx, 8475, "Kan ej tolka ") + name + Said(ctx, 8476, " som en KD7 projektfil!"), {},
                           MessageIcon::None);
            r.kind = ProjectFileRead::Refused;
            return r;
        case StampFormat::Format1995: {
            // A quiet load never asks, so it always ends as Declined. Neither answer touches the
            // project.
            const bool keep = !quietLoad && ctx.ui.yes(Said(ctx, 1457, "KD7-1995") + " " + WholeText(stamp) + "\n" +
                                                           Said(ctx, 1458, "") + "\n" + Said(ctx, 192, ""),
                                                       j.label, false);
            r.kind = keep ? ProjectFileRead::Kept1995 : ProjectFileRead::Declined;
            r.head.stamp = stamp;
            return r;
        }
        case StampFormat::Format1996:
            // `kind` is left at its default, Read; failures leave this function as exceptions.
            r.head.projectPath = Lp_ReadProject1996(file, project, ctx, userDay);
            r.head.stamp = stamp;
            return r;
        case StampFormat::Body:
            // The message is a notice only: a file from a newer program is still read.
            if (j.newer && !quietLoad)
                ctx.ui.message(Said(ctx, 1459, "Filen är skriven av en nyare version av programmet."), {},
                               MessageIcon::None);
            r.head = ReadProjectBody(file, project, ctx);
            return r;
    }
    return r;
}

}  // namespace kd7
