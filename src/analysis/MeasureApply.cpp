#include "analysis/MeasureApply.h"

#include "files/FileMessages.h"
#include "files/SystemFile.h"
#include "model/supply/UnitFiles.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"
#include "platform/WordedError.h"
#include "settings/schedules/ShemaGrupp.h"
#include "simulation/project/KD7module.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <system_error>

namespace kd7 {

namespace {

namespace fs = std::filesystem;

// A failure inside the application of a measure ends the call (a worded
// range fault, said in the run's language); the changes made before it
// stay, the run is told.
[[noreturn]] void Fail(int text, const char* builtIn) { throw WordedRangeError(text, builtIn); }

// A field's number as a Single; a number beyond the Single's range is its largest.
float X(TotalAnalysÅtgärdClass& m, int k) {
    constexpr double top = 3.4028234663852886e38;
    return static_cast<float>(std::clamp(NumValueH(m.Data(k)), -top, top));
}

// A field that must hold a number in full ("," or "." as decimal sign): an
// empty or mistyped field fails the measure rather than counting as 0, which
// would silently rewrite the U-value as if 0 had been typed.
float StrictX(TotalAnalysÅtgärdClass& m, int k) {
    std::string s = m.Data(k);
    for (char& c : s)
        if (c == ',') c = '.';
    const auto first = s.find_first_not_of(" \t");
    const auto last = s.find_last_not_of(" \t");
    if (first == std::string::npos) throw WordedFormatError(15105, "Type mismatch: '%1' is not a number", {m.Data(k)});
    std::string_view t(s.data() + first, last - first + 1);
    if (t.size() > 1 && t.front() == '+' && t[1] != '-') t.remove_prefix(1);
    double v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    if (r.ec != std::errc{} || r.ptr != t.data() + t.size() || !std::isfinite(v))
        throw WordedFormatError(15105, "Type mismatch: '%1' is not a number", {m.Data(k)});
    constexpr double top = 3.4028234663852886e38;
    return static_cast<float>(std::clamp(v, -top, top));
}

// The whole number of a field, halves to even.
int Whole(TotalAnalysÅtgärdClass& m, int k) {
    const double v = std::nearbyint(NumValueH(m.Data(k)));
    if (v < -32768 || v > 32767) Fail(11151, "Overflow");
    return static_cast<int>(v);
}

float Inverse(float u) {
    if (u == 0) Fail(12618, "Division by zero");
    return 1.0f / u;
}

bool IsFile(const std::string& name) {
    std::error_code ec;
    return !name.empty() && fs::is_regular_file(fs::path(name), ec);
}

// Why a measure's file could not be read, in the run's language: a file
// that cannot be opened by its cause, a damaged one by the reader's reason.
std::string FileReason(const KD7Error& e, const Texts& text) {
    if (const auto* f = dynamic_cast<const FileError*>(&e); f && !dynamic_cast<const WordedReason*>(&e))
        return FileFaultText(*f, text);
    return ReasonIn(e, text);
}

// The readers' own words, as notices of the run.
void TakeMessages(const ScriptedUserDialogs& ui, MeasureRunState& run) {
    for (const std::string& m : ui.messages()) run.notices.push_back(m);
}

// The calculation reads the leakage's temperature factor, not the leakage at
// a large difference: it follows the two leakages.
// The project's slices as a measure is handed them for writing: each is
// marked changed as it is handed out, before anything is written, so the
// analysis knows what to reset before its next step. The measures reach the
// project only through this.
class Writes {
public:
    Writes(KD7module& project, InputSlices& changed) : p_(project), changed_(changed) {}
    BuildingInput& building() { return mark(kSliceBuilding).building; }
    LoadState& loads() { return mark(kSliceLoads).loads; }
    VentilationState& ventilation() { return mark(kSliceVentilation).ventilation; }
    SupplyState& supply() { return mark(kSliceSupply).supply; }
    // A file read into the project may change any of it.
    KD7module& whole() { return mark(kAllInputSlices); }
    const KD7module& read() const { return p_; }

private:
    KD7module& mark(InputSlices s) {
        changed_ |= s;
        return p_;
    }
    KD7module& p_;
    InputSlices& changed_;
};

void LeakFactorFromLeakages(BuildingInput& b) {
    b.Bv_Leakfakt = std::fabs(b.Bv_Leaking) > 0.01f
                        ? static_cast<float>((b.Bv_Leaking2 / b.Bv_Leaking - 1) / std::sqrt(20.0) * 100)
                        : 0.0f;
}

// Leakage lowered by p per cent on the treated share of each facade's
// share of the envelope, facade after facade; the temperature factor anew.
void FacadeSealing(const TotalAnalysÅtgärdClass& m, BuildingInput& b, float p) {
    for (int k = 0; k <= 3; ++k) {
        float area = 0;
        for (int j = 0; j <= 3; ++j) area += b.Bv_Wall(j, 0);
        area += b.Bv_Roof(0) + 0.00001f;
        const float share = m.fasad(k + 1) * b.Bv_Wall(k, 0) / area;
        b.Bv_Leaking *= 1 - p * share / 100;
        b.Bv_Leaking2 *= 1 - p * share / 100;
    }
    LeakFactorFromLeakages(b);
}

// Roof (4) and slab (5): the new U of the part. The slab's factor, layer and
// per cent must be numbers.
void EnvelopePart(TotalAnalysÅtgärdClass& m, float& U, bool roof) {
    const bool strict = !roof && (m.UnderTyp == 1 || m.UnderTyp == 2 || m.UnderTyp == 4);
    const float a = m.Andel, x = strict ? StrictX(m, 1) : X(m, 1);
    switch (m.UnderTyp) {
    case 1: U = U * ((1 - a) + a * x); break;
    case 2:
        if (roof && !(x > 0)) return;
        U = (1 - a) * U + a * Inverse(Inverse(U) + Inverse(x));
        break;
    case 3: U = (1 - a) * U + a * (std::fabs(x) > 1e-10f ? x : 1e-10f); break;
    case 4: U = (1 - a) * U + a * U * (1 - x / 100); break;
    case 5: {
        const float r = x / 1000 / 0.037f;
        if (!(std::fabs(r) > 0.001f)) return;
        U = (1 - a) * U + a * Inverse(Inverse(U) + r);
        break;
    }
    default: break;
    }
}

// Shading (12): the facade cells by the facade shares, the roof cell by
// the roof share.
void Shading(TotalAnalysÅtgärdClass& m, BuildingInput& b) {
    float v[7];
    for (int k = 1; k <= 6; ++k) v[k] = X(m, k);
    for (int d = 0; d <= 4; ++d) {
        const float s = m.Andel * (d == 0 ? m.ROOF : m.fasad(d));
        auto change = [&](float& o, float value) {
            switch (m.UnderTyp) {
            case 1: o = o * ((1 - value) * s + (1 - s)); break;
            case 2: o = o - s * value; break;
            case 3: o = (1 - s) * o + s * value; break;
            case 4: o = o * ((1 - value / 100) * s + (1 - s)); break;
            default: break;
            }
        };
        change(b.Bv_ShadeFaktorDir(d, 0), v[1]);
        change(b.Bv_ShadeFaktorDiff(d, 0), v[2]);
        if (m.UnderTyp == 3) {
            change(b.Bv_ShadeOnTemp(d, 0), v[5]);
            change(b.Bv_ShadeOnTemp(d, 1), v[6]);
        }
        change(b.Bv_ShadeFaktorDir(d, 1), v[3]);
        change(b.Bv_ShadeFaktorDiff(d, 1), v[4]);
    }
}

void Sealing(TotalAnalysÅtgärdClass& m, BuildingInput& b) {
    const float x = X(m, 1);
    switch (m.UnderTyp) {
    case 1: {
        const float f = std::min(1.0f, std::max(0.0f, x));
        b.Bv_Leaking *= f;
        b.Bv_Leaking2 *= f;
        break;
    }
    case 2: {
        const float r = std::max(0.0f, std::min(b.Bv_Leaking, x));
        b.Bv_Leaking -= r;
        b.Bv_Leaking2 -= r;
        break;
    }
    case 3:
        b.Bv_Leaking = x;
        b.Bv_Leaking2 = X(m, 2);
        break;
    case 4: {
        const float f = std::min(1.0f, std::max(0.0f, 1 - x / 100));
        b.Bv_Leaking *= f;
        b.Bv_Leaking2 *= f;
        break;
    }
    default: return;
    }
    LeakFactorFromLeakages(b);
}

void Doors(TotalAnalysÅtgärdClass& m, BuildingInput& b) {
    const float x = X(m, 1);
    for (int d = 0; d <= 3; ++d) {
        const float s = m.Andel * m.fasad(d + 1);
        b.Bv_PortUVal(d) = (1 - s) * b.Bv_PortUVal(d) + s * x;
    }
    if (x == 0) m.Data(1) = "0";
}

void ClimateControl(int i, TotalAnalysÅtgärdClass& m, Writes& w, ShemaGrupp* ownSchedules, const Texts& text,
                    MeasureRunState& run) {
    const float x = X(m, 1);
    if (m.UnderTyp == 1) {
        const std::string f = m.Data(1);
        if (!IsFile(f)) {
            // The file's name on a line of its own (a bare carriage return would
            // print over the line's start on a terminal).
            run.notices.push_back(TextOrDefault(text, 12605, "Kan ej hitta filen till Klimathållningssystem") + "\n" +
                                  TextWith(text, 12606, "%1Finns ej!", {f}));
            return;
        }
        ScriptedUserDialogs ui;
        ShemaGrupp scratch;
        ShemaGrupp& schedules = ownSchedules ? *ownSchedules : scratch;
        bool whole = false;
        try {
            whole = ReadSystemFile(ReadProjectFileBytes(f), w.whole(), schedules, ui, {}, text);
        } catch (const KD7Error& e) {
            ui.message(FileReason(e, text));
        }
        if (!whole) {
            // Read whole or not at all: the measure is no candidate.
            run.KandidatTillåten[static_cast<std::size_t>(i)] = 0;
            const auto said = ui.messages();
            run.FelText[static_cast<std::size_t>(i)] =
                said.empty() ? TextOrDefault(text, 12619, "Unsynk in file!") : said.back();
        }
        TakeMessages(ui, run);
        return;
    }
    VentilationState& v = w.ventilation();
    switch (m.UnderTyp) {
    case 2: {
        v.Bv_Verkningsgrad(1) = v.Bv_Verkningsgrad(2) = x;
        if (m.Data(2) != "*") {
            const float k = 1 + std::min(1.0f, std::max(X(m, 2) / 100, -1.0f));
            v.Bv_Fantal(1) *= k;
            v.Bv_Fantal(2) *= k;
        }
        return;
    }
    case 3:
        for (int u = 1; u <= 2; ++u) {
            const int sys = v.Bv_Systemval(u);
            if (sys >= 1 && sys <= 3) {
                v.Bl_UserFlowSel(u) = 0;
                v.Bv_SupplyAirFlow_Dim(u) = x;
            } else if (sys == 4) {
                v.Bl_UserFlowSel(u) = 0;
                v.Bv_HygienFlow(u, 1) = v.Bv_HygienFlow(u, 2) = x;
            } else {
                run.notices.push_back(TextOrDefault(text, 12607, "Kan ej ställa in flöde på detta system!"));
            }
        }
        return;
    case 4:
        for (int u = 1; u <= 2; ++u) v.Bv_Fantal(u) = std::max(v.Bv_Fantal(u) - x, 1e-5f);
        return;
    case 5: v.Bv_Fantal(1) = v.Bv_Fantal(2) = x; return;
    case 6: v.Bv_CoolFactor(1) = v.Bv_CoolFactor(2) = 1.0f; return;
    case 777: {
        const int d4 = Whole(m, 4);
        float& f = v.Bv_Fantal(1);
        const float flow = v.Bv_SupplyAirFlow_Dim(1);
        if (d4 == 0) f = x;
        else if (d4 == 1) f = static_cast<float>(f * std::pow(x * Inverse(flow), 1.5));
        else if (d4 == 2) f = f * x * Inverse(flow);
        else if (d4 == 3) f = f * (100 - x) / 100;
        else {
            run.notices.push_back(NotImplementedText(i, m.typ, m.UnderTyp, text));
            return;
        }
        v.Bv_Fantal(2) = v.Bv_Fantal(1);
        return;
    }
    default: return;
    }
}

// Before the loads are kept apart by day type, the weekend takes what the
// calculation has had for it so far, so that the measure's change is the
// only difference: the workday's schedules, and its loads, all of them when
// the weekend was not calculated at all, else the plain loads of lighting,
// persons and machines that the calculation copied from the workday.
void WeekendAsWorkday(LoadState& l, bool weekendCalculated, ShemaGrupp* schedules, const Texts& text,
                      MeasureRunState& run) {
    const int N = std::clamp(static_cast<int>(std::nearbyint(l.Ll_Max_rumstyper)), 0, 100);
    for (int I = weekendCalculated ? 1 : 0; I <= N; ++I) {
        if (!weekendCalculated)
            for (int j = -2; j <= 5; ++j)
                for (int d = 1; d <= 2; ++d)
                    for (int k = 1; k <= 2; ++k) l.Lv_Load(2, j, d, k, I) = l.Lv_Load(1, j, d, k, I);
        for (int j = 1; j <= 3; ++j) {
            if (weekendCalculated && schedules &&
                (schedules->ExistShema(1, j, 1, I) != 0 || schedules->ExistShema(1, j, 2, I) != 0))
                continue;
            for (int d = 1; d <= 2; ++d)
                for (int k = 1; k <= 2; ++k) {
                    l.Lv_Load(2, j, d, k, I) = l.Lv_Load(1, j, d, k, I);
                    l.Lv_SamEne(2, j, d, k, I) = l.Lv_SamEne(1, j, d, k, I);
                    l.Lv_SamEff(2, j, d, k, I) = l.Lv_SamEff(1, j, d, k, I);
                }
            l.LI_Different_in_Year(2, j, I) = l.LI_Different_in_Year(1, j, I);
        }
    }
    if (!schedules) return;
    ScriptedUserDialogs ui;
    ShemaGruppMessages msg{ui, text};
    for (int I = 1; I <= N; ++I)
        for (int j = 1; j <= 3; ++j)
            for (int s = 1; s <= 2; ++s) {
                if (const Shema* first = schedules->FindShema(1, j, s, I)) {
                    const Shema copy = *first;  // the group may move its slots while it binds the key
                    schedules->Tilldela_PShema(2, j, s, I, copy, msg);
                } else if (schedules->ExistShema(2, j, s, I) != 0) {
                    schedules->RemoveShema(2, j, s, I, msg);
                }
            }
    TakeMessages(ui, run);
}

// Lighting (7, kind 1), person heat (15, kind 2), appliances (9, kind 3).
void InternalUse(TotalAnalysÅtgärdClass& m, LoadState& l, int c, bool weekendCalculated, ShemaGrupp* schedules,
                 const Texts& text, MeasureRunState& run) {
    float uSel[3] = {0, 1, 1}, dSel[3] = {0, 1, 1};
    if (m.WorkDayAction == 1) uSel[1] = 1, uSel[2] = 0;
    if (m.WeekEndAction == 1) uSel[1] = 0, uSel[2] = 1;
    if (m.DayAction == 1.0f) dSel[1] = 1, dSel[2] = 0;
    if (m.NightAction == 1.0f) dSel[1] = 0, dSel[2] = 1;
    float D[11];
    for (int k = 1; k <= 10; ++k) D[k] = X(m, k);
    const int N = std::clamp(static_cast<int>(std::nearbyint(l.Ll_Max_rumstyper)), 0, 100);
    float cell[3][3][3] = {};  // (u, d, k)
    auto differentInYear = [&] {
        for (int u = 1; u <= 2; ++u)
            for (int I = 1; I <= N; ++I) l.LI_Different_in_Year(u, c, I) = 1;
    };
    // A measure that treats the workday and the weekend differently makes
    // the building's loads differ by day type, which the calculation then
    // keeps apart (it otherwise takes the workday for the whole week).
    bool apart = uSel[1] != uSel[2];
    if (D[10] == 1) {
        cell[1][1][1] = D[1], cell[1][2][1] = D[2], cell[2][1][1] = D[3], cell[2][2][1] = D[4];
        cell[1][1][2] = D[5], cell[1][2][2] = D[6], cell[2][1][2] = D[7], cell[2][2][2] = D[8];
        // Workday against weekend keeps the day types apart; summer against
        // winter marks the load as differing over the year.
        if (D[1] != D[3] || D[2] != D[4] || D[5] != D[7] || D[6] != D[8]) apart = true;
        if (D[1] != D[5] || D[2] != D[6] || D[3] != D[7] || D[4] != D[8]) differentInYear();
    } else if (D[9] == 1) {
        for (int k = 1; k <= 2; ++k)
            cell[1][1][k] = D[1], cell[1][2][k] = D[2], cell[2][1][k] = D[3], cell[2][2][k] = D[4];
        if (D[1] != D[3] || D[2] != D[4]) apart = true;
    } else {
        for (int u = 1; u <= 2; ++u)
            cell[u][1][1] = D[1], cell[u][2][1] = D[2], cell[u][1][2] = D[3], cell[u][2][2] = D[4];
        if (D[1] != D[3] || D[2] != D[4]) differentInYear();
    }
    if (apart && l.Pl_SplitLoads != 1) {
        WeekendAsWorkday(l, weekendCalculated, schedules, text, run);
        l.Pl_SplitLoads = 1;
        l.Ll_TwoUserDays = 1;
    }
    for (int I = 1; I <= N; ++I) {
        // The room-type shares count only for a measure limited to room types:
        // a measure on every room of a building with several types acts on all.
        const float w = m.PartOfRoom == 1 ? m.Andel * m.RumVal(I) : m.Andel;
        for (int u = 1; u <= 2; ++u)
            for (int d = 1; d <= 2; ++d)
                for (int k = 1; k <= 2; ++k) {
                    const float W = w * uSel[u] * dSel[d], C = cell[u][d][k];
                    float& L = l.Lv_Load(u, c, d, k, I);
                    switch (m.UnderTyp) {
                    case 1: L = L * ((1 - W) + W * C); break;
                    case 2: L = (1 - W) * L + W * C; break;
                    case 3: L = (1 - W) * L + W * std::max(L - C, 0.0f); break;
                    case 4: L = (1 - W) * L + W * L * (1 - C / 100); break;
                    default: break;
                    }
                }
    }
}

void Warn(TotalAnalysClass& a, int i, int kind, const std::string& warning, const Texts& text, MeasureRunState& run) {
    std::int16_t& shown = run.StegMarkering[static_cast<std::size_t>(i)][static_cast<std::size_t>(kind)];
    if (shown != 0) return;
    shown = 1;
    run.notices.push_back(TextWith(text, 12609, "FEL I INDATA: %1", {warning}));
    if (a.ExitIfError_Auto == 1) run.Pl_TotalAnalysAvbryt = true;
}

// A unit read whole, or none: the measure is then no candidate.
Primärenergi::UnitPtr ReadUnit(int i, const std::string& f, const PrimEnergyData* base, const Texts& text,
                               MeasureRunState& run) {
    ScriptedUserDialogs ui;
    auto unit = std::make_shared<PrimärEnergiUnits>();
    try {
        const Bytes bytes = ReadProjectFileBytes(f);
        BinaryReader in(bytes);
        ValueFile file(in);
        FileIt(*unit, file, "Read", static_cast<float>(kHeatPartFileStamp), kHeatPartFileStamp, ui, base);
    } catch (const KD7Error& e) {
        run.KandidatTillåten[static_cast<std::size_t>(i)] = 0;
        run.FelText[static_cast<std::size_t>(i)] = FileReason(e, text);
        unit.reset();
    }
    TakeMessages(ui, run);
    return unit;
}

void HeatingSystem(TotalAnalysClass& a, int i, TotalAnalysÅtgärdClass& m, Writes& w, const PrimEnergyData* heatPlants,
                   const Texts& text, MeasureRunState& run) {
    Primärenergi& set = w.supply().EnergySupply;
    const int pA = Whole(m, 5), pR = Whole(m, 6);
    const std::string f = m.Data(1);
    const std::string nr = std::to_string(i);
    auto warn = [&](int kind, int n, const char* builtIn, const std::string& value = {}) {
        Warn(a, i, kind, TextWith(text, n, builtIn, {nr, value}), text, run);
    };
    switch (m.UnderTyp) {
    case 1:
        if (IsFile(f)) {
            ScriptedUserDialogs ui;
            try {
                ReadHeatSystemFile(ReadProjectFileBytes(f), set, ui, heatPlants);
            } catch (const KD7Error& e) {
                run.KandidatTillåten[static_cast<std::size_t>(i)] = 0;
                run.FelText[static_cast<std::size_t>(i)] = FileReason(e, text);
            }
            TakeMessages(ui, run);
        } else {
            run.KandidatTillåten[static_cast<std::size_t>(i)] = 0;
            run.FelText[static_cast<std::size_t>(i)] = TextWith(text, 12610, "Kan inte hitta filen '%1'", {f});
        }
        return;
    case 2:
        if (f.empty()) {
            warn(1, 12611, "Åtgärd nr %1: Ingen information om indatafil för enhet!");
            return;
        }
        if (IsFile(f)) {
            auto unit = ReadUnit(i, f, heatPlants, text, run);
            if (!unit) return;
            if (pR == pA) set.Replace_SpecItem(unit, pR);
            else if (pR > 0 && pA > 0) {
                set.Remove_SpecItem(pR);
                set.Add_SpecItem(unit, pA);
            } else {
                set.Add_SpecItem(unit, pA);
            }
        } else {
            set.Remove_SpecItem(pR);
        }
        return;
    case 3:
        if (pR > 0) set.Remove_SpecItem(pR);
        else warn(1, 12612, "Åtgärd nr %1: Plats %2 för enhet som ska tas bort är ej giltig!", std::to_string(pR));
        return;
    case 4:
        if (f.empty()) warn(3, 12611, "Åtgärd nr %1: Ingen information om indatafil för enhet!");
        else if (!IsFile(f)) warn(2, 12613, "Åtgärd nr %1: Hittar inte indatafilen:%2", f);
        else if (pA > 0) {
            if (auto unit = ReadUnit(i, f, heatPlants, text, run)) set.Add_SpecItem(unit, pA);
        }
        else warn(1, 12614, "Åtgärd nr %1: Plats ska vara större än noll!");
        return;
    default: return;
    }
}

void IndoorClimate(TotalAnalysÅtgärdClass& m, VentilationState& v) {
    float D[7];
    for (int k = 1; k <= 6; ++k) D[k] = X(m, k);
    const bool apart = X(m, 7) == 1;
    for (int k = 1; k <= 2; ++k) {
        float* tables[3][3] = {{nullptr, &v.Lv_MaxTillatenTemp(1, k), &v.Lv_MaxTillatenTemp(2, k)},
                               {nullptr, &v.Lv_BörTemp(1, k), &v.Lv_BörTemp(2, k)},
                               {nullptr, &v.Lv_MinTillatenTemp(1, k), &v.Lv_MinTillatenTemp(2, k)}};
        for (int t = 0; t < 3; ++t) {
            const float d1 = D[1 + 2 * t], d2 = D[2 + 2 * t];
            if (m.UnderTyp == 1) {
                *tables[t][1] += d1;
                if (apart) *tables[t][2] += d2;
            } else {
                *tables[t][1] = d1;
                if (apart) *tables[t][2] = d2;
            }
            if (!apart) *tables[t][2] = *tables[t][1];
        }
    }
}

void HotWater(TotalAnalysÅtgärdClass& m, LoadState& loads, const BuildingInput& building) {
    QVV_Class& q = loads.QVV;
    const float x = X(m, 1);
    switch (m.UnderTyp) {
    case 1: q.Ene(1) *= x, q.Ene(2) *= x; break;
    case 2: {
        const float r = x * Inverse(building.Bv_Totalyta) * 1000, t = q.Ene(1) + q.Ene(2);
        if (t > r) {
            const float s = q.Ene(1) / t;
            q.Ene(1) -= r * s;
            q.Ene(2) -= r * (1 - s);
        } else {
            q.Ene(1) = q.Ene(2) = 0;
        }
        break;
    }
    case 3: q.Ene(1) = x * 10 / 24, q.Ene(2) = x * 14 / 24; break;
    case 4: q.Ene(1) *= 1 - x / 100, q.Ene(2) *= 1 - x / 100; break;
    default: break;
    }
    // The energy is now given, not sized.
    q.EnergyAuto = 0;
    q.Ene(0) = q.Ene(1) + q.Ene(2);
}

// A collector's heat goes to the hot water: what it gives is the heat the
// hot water no longer buys, a share of it (sub-type 2) or its area's yield.
void SolarCollector(TotalAnalysÅtgärdClass& m, LoadState& loads, const BuildingInput& building) {
    QVV_Class& q = loads.QVV;
    if (m.UnderTyp == 2) {
        const float keep = 1.0f - m.SolarHotWaterShare();
        q.Ene(1) *= keep, q.Ene(2) *= keep;
    } else if (m.UnderTyp == 1) {
        const float a = X(m, 1);
        if (!(a > 0)) return;
        // The yield a square metre gives in a year, as the area rule counts it.
        const float r = a * kSolarCollectorYield * Inverse(building.Bv_Totalyta) * 1000, t = q.Ene(1) + q.Ene(2);
        if (t > r) {
            const float s = q.Ene(1) / t;
            q.Ene(1) -= r * s;
            q.Ene(2) -= r * (1 - s);
        } else {
            q.Ene(1) = q.Ene(2) = 0;
        }
    } else {
        return;
    }
    q.EnergyAuto = 0;
    q.Ene(0) = q.Ene(1) + q.Ene(2);
}

void Losses(TotalAnalysÅtgärdClass& m, VentilationState& v) {
    static constexpr int kPlace[17] = {0, 0, 2, 8, 10, 16, 18, 24, 26, 4, 6, 12, 14, 20, 22, 28, 30};
    for (int k = 1; k <= 16; ++k) {
        const float x = X(m, k);
        if (x != -9999.0f) v.ExtraLossFlat(kPlace[k]) = x;
    }
    v.Ll_ExtraLossDaySplit = static_cast<std::int16_t>(Whole(m, 17));
    v.Ll_ExtraLossDistrib = static_cast<std::int16_t>(Whole(m, 18));
    v.Ll_ExtraLossOn = 1;
    v.Ll_ExtraLossWeekSplit = 0;
}

void Dispatch(TotalAnalysClass& a, int i, TotalAnalysÅtgärdClass& m, Writes& w, ShemaGrupp* schedules,
              const PrimEnergyData* heatPlants, const Texts& text, MeasureRunState& run) {
    const bool hvacByDay = w.read().ventilation.HVACDAY == 1;
    switch (m.typ) {
    case 1: return;
    case 2: ImplementFacadeMeasure(m, w.building(), run, text); return;
    case 3: ImplementWindowMeasure(m, w.building(), run, text); return;
    case 4: EnvelopePart(m, w.building().Bv_Roof(2), true); return;
    case 5: EnvelopePart(m, w.building().Bv_Base(2), false); return;
    case 6: ClimateControl(i, m, w, schedules, text, run); return;
    case 7: InternalUse(m, w.loads(), 1, hvacByDay, schedules, text, run); return;
    case 15: InternalUse(m, w.loads(), 2, hvacByDay, schedules, text, run); return;
    case 9: InternalUse(m, w.loads(), 3, hvacByDay, schedules, text, run); return;
    case 8: HeatingSystem(a, i, m, w, heatPlants, text, run); return;
    case 10: IndoorClimate(m, w.ventilation()); return;
    case 11: HotWater(m, w.loads(), w.read().building); return;
    case 12: Shading(m, w.building()); return;
    case 13: SolarCollector(m, w.loads(), w.read().building); return;
    // Solar cells change no input: their share of the electricity is taken
    // off the calculated step (StepCapture).
    case 14:
        if (!m.IsSolarCell()) Losses(m, w.ventilation());
        return;
    case 16: Sealing(m, w.building()); return;
    case 17: Doors(m, w.building()); return;
    default: return;
    }
}

}  // namespace

bool MeasureApplicable(int typ, int s) {
    switch (typ) {
    case 1: case 2: case 3: case 13: case 14: return true;
    case 4: case 5: return s >= 1 && s <= 5;
    case 6: return (s >= 1 && s <= 6) || s == 777;
    case 7: case 8: case 9: case 11: case 12: case 15: case 16: return s >= 1 && s <= 4;
    case 10: return s == 1 || s == 2;
    case 17: return s == 1;
    default: return false;
    }
}

std::string NotImplementedText(int i, int typ, int underTyp, const Texts& text) {
    return TextWith(text, 12608,
                    "För åtgärd nr %1 är angiven som typ nr %2 med under klass nr %3 Denna finns ej implementerad ännu!",
                    {std::to_string(i), std::to_string(typ), std::to_string(underTyp)});
}

namespace {

std::string SubTypeNotImplemented(int underTyp, const Texts& text) {
    return TextWith(text, 12615, "Kan inte tolka. undetyp nr %1 ej implementerad!", {std::to_string(underTyp)});
}

}  // namespace

void ImplementFacadeMeasure(TotalAnalysÅtgärdClass& m, BuildingInput& b, MeasureRunState& run, const Texts& text) {
    for (int j = 0; j <= 2; ++j) b.Bl_Wall(j) = 4;
    const float a = X(m, 1);
    const int sub = m.UnderTyp;
    if (sub >= 1 && sub <= 5) {
        for (int k = 0; k <= 3; ++k) {
            const float s = m.fasad(k + 1);
            float& U = b.Bv_Wall(k, 2);
            float n = U;
            switch (sub) {
            case 1: n = a * U; break;
            case 2: n = std::fabs(a) > 1e-10f ? Inverse(Inverse(U) + Inverse(a)) : 1e-10f; break;
            case 3: n = a; break;
            case 4: n = U * (1 - a / 100); break;
            case 5: {
                const float R = a / 1000 / 0.037f;
                n = std::fabs(R) > 0.001f ? Inverse(Inverse(U) + R) : U;
                break;
            }
            default: break;
            }
            U = (1 - s) * U + s * n;
        }
    } else {
        run.notices.push_back(SubTypeNotImplemented(sub, text));
    }
    // The sealing that goes with every facade measure, once.
    const float p = X(m, 2);
    if (p > 0) FacadeSealing(m, b, p);
}

void ImplementWindowMeasure(TotalAnalysÅtgärdClass& m, BuildingInput& b, MeasureRunState& run, const Texts& text) {
    for (int j = 0; j <= 2; ++j) b.Bl_Window(j) = 4;
    if (m.UnderTyp != 1) {
        run.notices.push_back(SubTypeNotImplemented(m.UnderTyp, text));
        return;
    }
    const float g = X(m, 1), u = X(m, 2), c = X(m, 3);
    auto blend = [](float& o, float s, float v) { o = (1 - s) * o + s * v; };
    for (int k = 0; k <= 3; ++k) {
        const float s = m.fasad(k + 1);
        blend(b.Bv_Window(k, 1), s, g);
        blend(b.Bv_Window(k, 2), s, u);
        blend(b.Bv_Window(k, 3), s, c);
    }
    const float s = m.fasad(5);
    blend(b.Bv_Roof(5), s, g);
    blend(b.Bv_Roof(6), s, u);
    blend(b.Bv_Roof(4), s, c);
}

void SetTotalAnalysFaktorer(TotalAnalysClass& a, int i, MeasureTarget t, MeasureRunState& run) {
    const auto slot = static_cast<std::size_t>(i);
    if (i < 0 || slot >= run.KandidatTillåten.size())
        throw WordedRangeError(12620, "Åtgärd nr %1", {std::to_string(i)});
    run.KandidatTillåten[slot] = 1;
    run.FelText[slot].clear();
    a.UTempString(0).clear();
    a.UTempAntal = 0;
    TotalAnalysÅtgärdClass& m = a.Åtgärd(i);
    if (!MeasureApplicable(m.typ, m.UnderTyp)) {
        run.KandidatTillåten[slot] = 0;
        run.FelText[slot] = NotImplementedText(i, m.typ, m.UnderTyp, t.text);
        return;
    }
    try {
        Writes w(t.project, run.changedSlices);
        Dispatch(a, i, m, w, t.schedules, t.heatPlants, t.text, run);
    } catch (const std::exception& e) {
        run.notices.push_back(TextWith(t.text, 12616, "Åtgärd nr %1:%2", {std::to_string(i), ReasonIn(e, t.text)}));
        if (a.ExitIfError_Auto == 1) run.Pl_TotalAnalysAvbryt = true;
    }
}

void PutBackAppliedMeasures(TotalAnalysClass& a, const TotalAnalysClass& from, const std::vector<int>& applied) {
    for (int j : applied) {
        TotalAnalysÅtgärdClass& m = a.Åtgärd(j);
        m = from.Åtgärd(j);
        if (m.Parent == &from) m.Parent = &a;
    }
    a.UTempString(0) = from.UTempString(0);
    a.UTempAntal = from.UTempAntal;
}

}  // namespace kd7
