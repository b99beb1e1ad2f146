/*
 * Writes the project's input data as tab-separated text, one block per subject.
 * `InputDataExportText` calls the blocks chosen in the options in a fixed order, and they append
 * to one shared string through the small line writer `Lines`, which looks up labels by number and
 * formats values with the caller's decimal sign. Loads, ventilation and schedules are read for one
 * user day, which `UserDay` holds to 1 or 2. A schedule, where `ScheduleOf` finds one, takes the
 * place of the fixed load values. `WriteInputDataFile` then puts the finished text on disk.
 */
#include "output/export/InputDataExport.h"

#include "base/FormatPattern.h"
#include "base/NumberFormats.h"
#include "model/ventilation/ShownIndoorLimits.h"
#include "platform/AtomicFile.h"
#include "settings/schedules/Shema.h"
#include "settings/schedules/ShemaGrupp.h"
#include "simulation/project/KD7module.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace kd7 {
namespace {

constexpr const char* kTab = "\t";
constexpr const char* kEnd = "\r\n";

// The line writer of one block: labels by number, values in the regional form.
class Lines {
public:
    // Keeps references only, so the texts and the output string must outlive the writer. Each
    // method returns the writer itself, which lets a row be written as one chain in the order of
    // its cells.
    Lines(const InputExportTexts& t, std::string& out) : t_(t), out_(out) {}
    Lines& L(int n) {
        // Without a language lookup the labels are empty, but tabs and values are still written,
        // so the columns stay in place.
        out_ += t_.languageText ? t_.languageText(n) : std::string();
        return *this;
    }
    Lines& s(std::string_view text) {
        out_ += text;
        return *this;
    }
    Lines& tab() { return s(kTab); }
    Lines& end() { return s(kEnd); }
    // Narrowing to float comes first: a figure stored as float and widened for the call is then
    // formatted from its stored value, without the extra digits a double could show.
    Lines& v(double x) { return s(GeneralText(static_cast<float>(x), t_.decimalSign)); }
    Lines& whole(int x) { return s(std::to_string(x)); }
    Lines& f(double x, std::string_view pattern) {
        return s(FormatPattern(static_cast<float>(x), pattern, t_.decimalSign));
    }
    // Gives the same text as `v` but returns it instead of appending it, for the cell functions
    // handed to `four`.
    std::string number(double x) const { return GeneralText(static_cast<float>(x), t_.decimalSign); }
    const InputExportTexts& texts() const { return t_; }

private:
    const InputExportTexts& t_;
    std::string& out_;
};

// The day number is used as an index into loads, ventilation and schedules alike, so a value
// outside 1..2 is moved to the nearer end.
int UserDay(const InputExportSource& s) { return std::clamp(s.userDay, 1, 2); }

// Null means that no schedule applies, either because there is no schedule store or because none
// exists for this day, kind, season and room. Callers then fall back on fixed values or skip the
// entry.
const Shema* ScheduleOf(const InputExportSource& s, int kind, int season, int room) {
    if (!s.schedules) return nullptr;
    if (s.schedules->ExistShema(UserDay(s), kind, season, room) == 0) return nullptr;
    return s.schedules->FindShema(UserDay(s), kind, season, room);
}

int RoomTypes(const KD7module& p) {
    return std::clamp(static_cast<int>(p.loads.Ll_Max_rumstyper), 0, 100);
}

// The break points of a schedule: intervals 0..Ntal, interval k ending where k + 1 starts.
int LastInterval(const Shema& s) { return std::clamp<int>(s.Ntal, 0, Shema::MaxNtal); }

}  // namespace

std::string ScheduleClock(double minutes) {
    // A time that is not finite is treated as 0 and gives "00:00", since converting it to an
    // integer would be undefined.
    const double t = std::isfinite(minutes) ? minutes : 0.0;
    // Whole hours are taken off first and the rest rounded to minutes: 450 gives 7 hours and 30
    // minutes, "07:30". The end of the day, 1440, gives "24:00" and does not wrap to "00:00".
    const int h = static_cast<int>(std::floor(t / 60.0));
    const int m = static_cast<int>(std::lround(t - 60.0 * h));
    return FormatPattern(static_cast<double>(h), "00") + ":" + FormatPattern(static_cast<double>(m), "00");
}

void ExportIdentityBlock(const InputExportSource& s, const InputExportTexts& t, std::string& out) {
    Lines w(t, out);
    // Each field under the label that names it in the project identification
    // window (client, building, assignment number, prepared by, checked by,
    // property designation, address).
    static constexpr int kLabel[7] = {832, 833, 2476, 835, 836, 983, 2475};
    // Label k belongs to description field k, so the two orders must be changed together.
    for (int k = 0; k <= 6; ++k) w.L(kLabel[k]).s(s.project.record.Bs_beskriv(k)).end();
}

// Writes single values as label and value, and the quantities that come in fours as rows under a
// heading. In the accessors for such rows the first index d picks the column and the second, where
// there is one, the quantity.
void ExportConstructionsBlock(const InputExportSource& s, const InputExportTexts& t, std::string& out) {
    const KD7module& p = s.project;
    const BuildingInput& b = p.building;
    Lines w(t, out);
    // Each of the four cells is preceded by a tab, which matches the leading tab in `heads`, so
    // the values land under their headings.
    auto four = [&](int label, auto value) {
        w.L(label);
        for (int d = 0; d <= 3; ++d) w.tab().s(value(d));
        w.end();
    };
    auto heads = [&] {
        w.tab().L(846).tab().L(847).tab().L(848).tab().L(849).end();
    };
    w.L(839).end();
    w.L(1467).s(":").tab().s(p.climate.tables.Ks_SiteName).end();
    // A building without floor area has no volume per area: the cell stays empty.
    w.L(374).tab();
    // For example, a volume of 2500 over an area of 1000 gives 2.5.
    if (b.Bv_Totalyta != 0.0f) w.v(b.Bv_VOLYM / b.Bv_Totalyta);
    w.end();
    w.L(841).tab().v(b.Bv_Leaking).tab().L(842).tab().v(b.Bv_Leakfakt).end();
    w.L(843).tab().v(b.Bv_VOLYM).end();
    w.L(844).tab().v(b.Lv_MaxStoreEffekt).end();
    w.L(845).tab().v(p.envelope.Omgivning.ByggnadsVinkel).end();
    heads();
    four(850, [&](int d) { return w.number(b.Bv_Wall(d, 0)); });
    four(851, [&](int d) { return ExportNumberText(b.Bv_Wall(d, 1), t.languageText, t.decimalSign); });
    four(852, [&](int d) { return w.number(b.Bv_Wall(d, 2)); });
    four(853, [&](int d) { return w.number(b.Bv_Window(d, 0)); });
    four(1863, [&](int d) { return w.number(b.Bv_Window(d, 3)); });
    four(855, [&](int d) { return w.number(b.Bv_Window(d, 1)); });
    four(856, [&](int d) { return std::to_string(b.Bl_Avskuggning(d)); });
    four(857, [&](int d) { return w.number(b.Bv_Window(d, 2)); });
    w.L(858).tab().v(b.Lv_InternalShade).end();
    w.L(859).end();
    w.tab().L(860).tab().v(b.Bv_ShadeOnTemp(0, 0)).end();
    w.tab().L(861).tab().v(b.Bv_ShadeOnTemp(0, 1)).end();
    w.tab().L(862).tab().v(b.Bv_ShadeFaktorDiff(0, 0)).end();
    w.tab().L(863).tab().v(b.Bv_ShadeFaktorDir(0, 0)).end();
    w.tab().L(864).tab().v(b.Bv_ShadeFaktorDiff(0, 1)).end();
    w.tab().L(865).tab().v(b.Bv_ShadeFaktorDir(0, 1)).end();
    w.L(866).tab().v(b.Bv_Floor(0)).end();
    w.L(867).tab().v(b.Bv_Floor(3)).end();
    w.L(868).tab().v(b.Bv_Roof(0)).end();
    w.L(869).tab().v(b.Bv_Roof(1)).end();
    w.L(870).tab().v(b.Bv_Roof(2)).end();
    w.L(871).tab().v(b.Bv_Base(0)).end();
    w.L(872).tab().v(b.Bv_Base(1)).end();
    w.L(873).tab().v(b.Bv_Base(3)).end();
    // The headings are repeated because the single-value rows above have broken the four-column
    // table.
    heads();
    four(874, [&](int d) { return w.number(b.Bv_PortArea(d)); });
    four(875, [&](int d) { return w.number(b.Bv_PortUVal(d)); });
}

namespace {

// The whole building's loads: each period's and day part's average over the
// room types, weighted by their area shares.
void AveragedLoads(Lines& w, const InputExportSource& s, int u, int rooms, bool apart) {
    const LoadState& l = s.project.loads;
    // Slot 0 of each dimension stays unused, so j, d and per index the sums directly. A gathers
    // the loads and B the simultaneity factors, both multiplied by area share.
    double A[4][3][3] = {}, B[4][3][3] = {};  // (j, d, p), 1-based
    double W = 0;
    // The shares are summed rather than taken to be 100, so the averages hold also when they add
    // up to something else.
    for (int room = 1; room <= rooms; ++room) W += l.Lv_diff_area(room);
    for (int room = 1; room <= rooms; ++room)
        for (int per = 1; per <= 2; ++per)
            for (int j = 1; j <= 3; ++j) {
                const double share = l.Lv_diff_area(room);
                const Shema* sc = ScheduleOf(s, j, per, room);
                for (int d = 1; d <= 2; ++d) {
                    if (sc) {
                        A[j][d][per] += sc->Avg(d) * share;
                        // A scheduled load counts with simultaneity 1: only its share is added to
                        // B. The schedule's average enters A in the same way as a fixed load.
                        B[j][d][per] += share;
                    } else {
                        A[j][d][per] += l.Lv_Load(u, j, d, per, room) * share;
                        B[j][d][per] += l.Lv_SamEne(u, j, d, per, room) * share;
                    }
                }
            }
    // No area shares at all: the averages are 0 rather than undefined.
    for (int j = 1; j <= 3; ++j)
        for (int per = 1; per <= 2; ++per)
            for (int d = 1; d <= 2; ++d) {
                // Two room types with shares 60 and 40 and loads 10 and 5 give (600 + 200) / 100,
                // written as "08.00".
                const double a = W != 0 ? A[j][d][per] / W : 0.0, bb = W != 0 ? B[j][d][per] / W : 0.0;
                w.f(a, "00.00").tab();
                if (apart) w.f(bb, "00.00").tab();
            }
    w.end();
}

}  // namespace

// Writes the headings, then one row per room type or a single averaged row, and last the switch
// times of the schedules. Rows and headings share one column order: load kind, then period, then
// day part, and with `simultaneity` on, two cells for each of these instead of one.
void ExportInternalHeatBlock(const InputExportSource& s, const InputExportOptions& o, const InputExportTexts& t,
                             std::string& out) {
    const KD7module& p = s.project;
    const LoadState& l = p.loads;
    const int u = UserDay(s);
    const int rooms = RoomTypes(p);
    const bool split = o.roomSplit, apart = o.simultaneity;
    Lines w(t, out);

    // Heading.
    w.L(878).end();
    // One load kind spans 2 periods times 2 day parts, thus 4 cells, or 8 when the factors have
    // their own. `periodGap` is half of that. A change in the cells of a row must be matched here.
    const std::string gap(apart ? 8 : 4, '\t');
    // The room-type column exists only in the split layout; each of the three heading lines must
    // make room for it.
    if (split) w.L(876).tab();
    w.L(879).s(gap).L(880).s(gap).L(881).end();
    if (split) w.tab();
    const std::string periodGap(apart ? 4 : 2, '\t');
    for (int j = 0; j < 3; ++j) w.L(797).s(periodGap).L(796).s(periodGap);
    w.end();
    if (split) w.tab();
    for (int j = 0; j < 3; ++j) {
        if (apart)
            w.L(481).tab().L(877).tab().L(480).tab().L(877).tab().L(481).tab().L(877).tab().L(480).tab().L(877).tab();
        else
            w.L(481).tab().L(480).tab().L(481).tab().L(480).tab();
    }
    w.end();

    // Running numbers of the schedules written in the rows, for this export only.
    std::map<const Shema*, int> numbers;
    int counter = 0;

    if (split) {
        auto valueCells = [&](int j, int per, int room) {
            if (apart) {
                w.f(l.Lv_Load(u, j, 1, per, room), "00.00").tab().f(l.Lv_SamEne(u, j, 1, per, room), "00.00").tab();
                w.f(l.Lv_Load(u, j, 2, per, room), "00.00").tab().f(l.Lv_SamEne(u, j, 2, per, room), "00.00").tab();
            } else {
                // With no column for the simultaneity factor it is multiplied into the load: 10 at
                // a factor of 0.8 is written as "08.00".
                w.f(l.Lv_Load(u, j, 1, per, room) * l.Lv_SamEne(u, j, 1, per, room), "00.00").tab();
                w.f(l.Lv_Load(u, j, 2, per, room) * l.Lv_SamEne(u, j, 2, per, room), "00.00").tab();
            }
        };
        auto scheduleCells = [&](const Shema& sc) {
            if (apart) {
                // The number must already be in the map, which is why `periodCells` stores it
                // before calling this. A lookup of an absent key would insert 0 and print that.
                const std::string n = std::to_string(numbers[&sc]);
                w.L(990).s(n).tab().f(sc.Avg(1), "00.00").tab().L(990).s(n).tab().f(sc.Avg(2), "00.00").tab();
            } else {
                w.f(sc.Avg(1), "00.00").tab().f(sc.Avg(2), "00.00").tab();
            }
        };
        // Period 1, or period 2 when the loads differ over the year; a
        // schedule gets its running number the first time it is written.
        auto periodCells = [&](int j, int per, int room, bool count) {
            if (const Shema* sc = ScheduleOf(s, j, per, room)) {
                // Counting goes on even when the cells show no numbers, because the listing of
                // switch times below uses them too.
                if (count) numbers[sc] = ++counter;
                scheduleCells(*sc);
            } else {
                valueCells(j, per, room);
            }
        };
        for (int room = 1; room <= rooms; ++room) {
            w.f(room, "00").s("(").f(l.Lv_diff_area(room), ".00").s("%)").tab();
            for (int j = 1; j <= 3; ++j) {
                periodCells(j, 1, room, true);
                // Loads that are the same all year repeat the period 1 cells, so each row has the
                // full set of columns. `count` is false for the repeat, which keeps the number the
                // schedule has just been given.
                if (l.LI_Different_in_Year(u, j, room) == 0)
                    periodCells(j, 1, room, false);
                else
                    periodCells(j, 2, room, true);
            }
            w.end();
        }
    } else {
        AveragedLoads(w, s, u, rooms, apart);
    }

    // Every schedule with its switch times.
    for (int room = 1; room <= rooms; ++room)
        for (int per = 1; per <= 2; ++per)
            for (int j = 1; j <= 3; ++j) {
                // Both periods are looked up here, whether or not the loads differ over the year,
                // so a schedule can turn up that no row has shown.
                const Shema* sc = ScheduleOf(s, j, per, room);
                if (!sc) continue;
                const int n = LastInterval(*sc);
                w.L(886);
                // A schedule without a running number is named instead. That is the case for all
                // of them after the averaged row, and for a period 2 schedule that the rows left
                // out.
                if (auto it = numbers.find(sc); it != numbers.end())
                    w.whole(it->second);
                else
                    w.s(sc->Namn);
                w.L(887).L(j == 1 ? 882 : j == 2 ? 883 : 884);
                if (rooms > 1) w.L(885).whole(room);
                // n is the index of the last interval, so the number of intervals is n + 1.
                w.L(888).whole(n + 1).L(889).end();
                // An interval ends where the next one starts, so the last one reads break point n
                // + 1. With break points 0, 480 and 1440 and n = 1, the lines run 00:00 to 08:00
                // and 08:00 to 24:00.
                for (int k = 0; k <= n; ++k)
                    w.L(890).s(ScheduleClock(sc->Mat(k, 0))).L(891).s(ScheduleClock(sc->Mat(k + 1, 0))).tab()
                        .v(sc->Mat(k, 1)).end();
            }
}

namespace {

// The system type "Självdrag" in lower case; the Swedish capitals too.
std::string LowerCase(std::string text) {
    std::string outText;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The unsigned conversion is needed because `std::tolower` is undefined for negative
        // values, which a plain char above 0x7F may be.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == 0xC3 && i + 1 < text.size()) {
            unsigned char n = static_cast<unsigned char>(text[i + 1]);
            // In UTF-8, Å, Ä and Ö are 0xC3 followed by 0x85, 0x84 and 0x96, and their small
            // letters lie 0x20 higher in the second byte: Å, C3 85, becomes å, C3 A5. Other pairs
            // after 0xC3 are copied unchanged.
            if (n == 0x85 || n == 0x84 || n == 0x96) n = static_cast<unsigned char>(n + 0x20);
            outText += static_cast<char>(c);
            outText += static_cast<char>(n);
            // The second byte has been written already, so the loop must step past it.
            ++i;
        } else {
            outText += static_cast<char>(std::tolower(c));
        }
    }
    return outText;
}

}  // namespace

// Writes the settings of the climate system for the chosen user day. Many lines depend on a
// switch: where a feature is off its lines are left out, so the number of lines varies between
// projects.
void ExportClimateSystemBlock(const InputExportSource& s, const InputExportTexts& t, std::string& out) {
    const VentilationState& v = s.project.ventilation;
    const int u = UserDay(s);
    const WindowAiring& air = v.Bv_Fonsteroppning;
    const NightCoolingSettings& nc = v.AktivNattKyla;
    Lines w(t, out);

    w.L(892).end();
    // Kinds 0 to 4 map to the consecutive labels 894 to 898, so kind 2 gives 896. Kind 5 lies
    // outside that run and takes its name from text 3990. Other kinds write no line.
    const int kind = v.Bv_Systemval(u);
    if (kind >= 0 && kind <= 4)
        w.L(893).tab().L(894 + kind).end();
    else if (kind == 5)
        w.L(893).tab().s(LowerCase(t.languageText ? t.languageText(3990) : std::string())).end();
    w.L(899).tab().v(v.Lv_MinTillatenTemp(u, 1)).end();
    // A highest temperature of exactly 100 drops both the set-point line and the maximum line.
    if (v.Lv_MaxTillatenTemp(u, 1) != 100.0f) {
        // -900 is a marker and not a temperature, so label 900 is then written alone, without a
        // value.
        if (v.Lv_BörTemp(u, 1) == -900.0f)
            w.L(900).end();
        else
            w.L(901).tab().v(v.Lv_BörTemp(u, 1)).end();
        if (ShowsMaxIndoorTemp(v, u, 1))
            w.L(902).tab().v(v.Lv_MaxTillatenTemp(u, 1)).end();
        else
            w.L(902).tab().s("–").end();
    }
    // Openings: day high, day low, night high, night low.
    w.L(903).tab().L(481).tab().L(480).end();
    // The openings are numbered day first and then night, so the row for the high temperature
    // takes 1 and 3, and the row for the low one 2 and 4.
    w.L(904).tab().v(air.TempHigh).tab().v(air.Opening1).tab().v(air.Opening3).end();
    w.L(905).tab().v(air.TempLow).tab().v(air.Opening2).tab().v(air.Opening4).end();
    // In mode 0 the lowest permitted indoor temperature is shown in place of the airing's own low
    // limit.
    w.L(906).tab().v(air.Mode == 0 ? v.Lv_MinTillatenTemp(u, 1) : air.TempLow).end();
    if (v.Bl_UserFlowSel(u) != 0)
        w.L(907).tab().v(v.Bv_SupplyAirFlow_Dim(u)).end();
    else
        w.L(908).tab().v(v.Bv_SupplyAirFlow_Max(u)).end();
    w.tab().L(481).tab().L(480).end();
    w.L(909).tab().v(v.Bv_HygienFlow(u, 1)).tab().v(v.Bv_HygienFlow(u, 2)).end();
    w.L(910).tab().v(v.Bv_UteTempMax_inblås(u)).tab().L(911).tab().v(v.Bv_SupplyAirTemp_low(u)).end();
    w.L(912).tab().v(v.Bv_UteTempMin_inblås(u)).tab().L(911).tab().v(v.Bv_SupplyAirTemp_high(u)).end();
    // The flow sort selects both the stored value and its unit: index 1 goes with l/s,m² and index
    // 0 with the unit in text 914. The two must stay paired. With another sort the line is left
    // out.
    if (v.Bv_FlowSort(4) == 1)
        w.L(913).tab().v(v.Bv_MinFlow(u, 1)).tab().s("[l/s,m²]").end();
    else if (v.Bv_FlowSort(4) == 0)
        w.L(913).tab().v(v.Bv_MinFlow(u, 0)).tab().L(914).end();
    if (v.Bv_FlowSort(5) == 1)
        w.L(916).tab().v(v.Bv_DFlowBreak(u, 1)).tab().L(918).end();
    else if (v.Bv_FlowSort(5) == 0)
        w.L(916).tab().v(v.Bv_DFlowBreak(u, 0)).tab().L(917).end();
    if (v.Bl_TwoFlow(u) != 0) w.L(919).end();
    if (v.Bv_NightOnlyLowFlow(u) != 0) w.L(920).end();
    w.L(v.Bv_NightFan(u) != 0 ? 921 : 922).end();
    w.L(v.Bv_CoolRegen(u) != 0 ? 923 : 924).end();
    w.L(v.Bv_FreqContr(u) != 0 ? 925 : 926).end();
    w.L(927).tab().v(v.Bv_Fantal(u)).end();
    w.L(3258).s(" [%]").tab().v(v.Bv_Verkningsgrad(u)).end();
    if (v.Bl_AC(u) != 0) w.L(v.Bv_CoolFactor(u) == 1.0f ? 929 : 930).tab().v(v.Bv_CoolFactor(u)).end();
    if (v.Bl_FreeCool(u) != 0) w.L(931).tab().v(v.Bv_FreeCoolTemp(u)).end();
    if (v.Bl_ForcedNightCool(u) != 0) {
        const int mode = nc.IndoorTempStartSet;
        // Modes 0 to 2 pick labels 932 to 934. Another value is itself written as a number after
        // label 936, with the closing parenthesis added here.
        if (mode >= 0 && mode <= 2)
            w.L(932 + mode).end();
        else
            w.L(936).f(mode, "0.0").s(")").end();
        w.L(937).tab().f(nc.MinTempUte, "0.0").tab().s("[°C]");
        w.L(938).tab().f(nc.MaxTempUte, "0.0").tab().s("[°C]").end();
        w.L(nc.Lowtempaction == 0 ? 939 : 940).end();
        // When the set flag is 1 the supply-air temperature of the ordinary system is shown,
        // otherwise night cooling's own limit.
        w.L(941).tab().f(nc.MinInAirTempSet == 1 ? v.Bv_SupplyAirTemp_low(u) : nc.MinInAirTemp, "0.0").tab()
            .s("[°C]").end();
        // Both branches end their line: without it the next line would run on.
        if (nc.UseCoolingset == 1.0f)
            w.L(942).L(943).tab().f(nc.MaxInAirTempSet == 1 ? v.Bv_SupplyAirTemp_high(u) : nc.MaxInAirTemp, "0.0")
                .tab().s("[°C]").end();
        else
            w.L(944).end();
        if (air.Mode == 0) {
            w.s(" ").tab().tab().tab().L(945).tab().L(946).end();
            w.L(947).tab().f(air.TempLow, "0.0").tab().L(948).tab().f(air.Opening2, "0.0").tab()
                .f(air.Opening4, "0.0").tab().s("[°C]").end();
            w.L(949).tab().f(air.TempHigh, "0.0").tab().L(948).tab().f(air.Opening1, "0.0").tab()
                .f(air.Opening3, "0.0").tab().s("[°C]").end();
            w.L(950).tab().v(v.Lv_MinTillatenTemp(u, 1)).end();
        }
    }
    // Kind 0, season 1 and room 1 address the one schedule read here; the three load kinds use 1
    // to 3. Without such a schedule the block ends before this listing.
    if (const Shema* sc = ScheduleOf(s, 0, 1, 1)) {
        const int n = LastInterval(*sc);
        w.L(951).whole(n + 1).L(889).end();
        for (int k = 0; k <= n; ++k) {
            const float state = sc->Mat(k, 1);
            // A state of exactly 0 or 1 has its own text, and other values share the third.
            w.L(890).s(ScheduleClock(sc->Mat(k, 0))).L(891).s(ScheduleClock(sc->Mat(k + 1, 0)))
                .L(state == 0.0f ? 952 : state == 1.0f ? 953 : 954).end();
        }
    }
}

// This block consists of its heading alone, so it needs no project data.
void ExportDesignPowerBlock(const InputExportTexts& t, std::string& out) { Lines(t, out).L(955).end(); }

// Sizing methods 1 and 2 list the quantities in a fixed order, each with its automatic flag as a
// digit straight after the label. Method 0 instead begins with the quantity the user has given and
// lists what follows from it.
void ExportHotWaterBlock(const InputExportSource& s, const InputExportTexts& t, std::string& out) {
    const QVV_Class& q = s.project.loads.QVV;
    Lines w(t, out);
    w.L(818).end();
    const int kind = q.SizingMethod;
    // An unknown method leaves only the heading; the line with the day share is skipped too.
    if (kind < 0 || kind > 2) return;
    const std::string kwh = "kWh/m²," + t.yearWord;
    if (kind == 1 || kind == 2) {
        w.L(975).whole(q.AreaAuto).tab().v(q.Area).s("m²").end();
        if (kind == 2) {
            w.L(966).whole(q.ApartmentsAuto).tab().v(q.Apartments).L(962).end();
        } else {
            w.L(976).whole(q.ApartmentsAuto).tab().v(q.Apartments).L(962).end();
            w.L(977).whole(q.ApartmentsAuto).tab().v(q.Apartments).L(962).end();
        }
        w.L(978).whole(q.NormFlowPerTapAuto).tab().v(q.NormFlowPerTap).s("l/s").end();
        w.L(979).whole(q.NormFlowAuto).tab().v(q.NormFlow).s("l/s").end();
        w.L(980).whole(q.ProbableFlowAuto).tab().v(q.ProbableFlow).s("l/s").end();
        w.L(981).whole(q.DesignPowerAuto).tab().v(q.Eff(0)).s("W/m²").end();
        w.L(972).whole(q.EnergyAuto).tab().v(q.Ene(0)).s(kwh).end();
    } else {
        // The first given quantity starts the chain; every later step follows.
        auto tail = [&](int from) {
            if (from <= 0) w.L(966).whole(q.ApartmentsAuto).tab().v(q.Apartments).tab().L(962).end();
            if (from <= 1) w.L(967).tab().v(q.Apartments).tab().L(962).end();
            if (from <= 2) w.L(968).tab().v(q.NormFlowPerTap).tab().s("l/s").end();
            if (from <= 3) w.L(969).tab().v(q.NormFlow).tab().s("l/s").end();
            if (from <= 4) w.L(970).tab().v(q.ProbableFlow).tab().s("l/s").end();
            if (from <= 5) w.L(971).tab().v(q.Eff(0)).tab().s("W/m²").end();
            w.L(972).whole(q.EnergyAuto).tab().v(q.Ene(0)).s(kwh).end();
        };
        // A flag of 0 marks a given quantity. The tests run from the end of the chain backwards,
        // so when several are given the one nearest the energy wins: with both power and
        // apartments given, the list starts at the power.
        if (q.DesignPowerAuto == 0) {
            w.L(957).tab().v(q.Eff(0)).tab().s("W/m²").end();
            tail(6);
        } else if (q.ProbableFlowAuto == 0) {
            w.L(958).tab().v(q.ProbableFlow).tab().s("l/s").end();
            tail(5);
        } else if (q.NormFlowAuto == 0) {
            w.L(959).tab().v(q.NormFlow).tab().s("l/s").end();
            tail(4);
        } else if (q.NormFlowPerTapAuto == 0) {
            w.L(960).tab().v(q.NormFlowPerTap).tab().s("l/s").end();
            tail(3);
        } else if (q.ApartmentsAuto == 0) {
            w.L(961).tab().v(q.Apartments).tab().L(962).end();
            tail(2);
        } else {
            w.L(q.AreaAuto == 0 ? 964 : 965).tab().v(q.Area).tab().s("m²").end();
            tail(0);
        }
    }
    // The second figure is the remainder up to 100 per cent: a day share of 60 leaves 40.
    w.L(973).tab().v(q.DayShare).tab().L(974).tab().v(100.0f - q.DayShare).tab().s("%").end();
}

void ExportExtraElectricityBlock(const InputExportSource& s, const InputExportTexts& t, std::string& out) {
    const LoadState& l = s.project.loads;
    Lines w(t, out);
    // The records in use are 0 .. count - 1.
    const int count = std::clamp<int>(l.Bv_Antal_ExtraEl, 0, 101);
    // Records with zero power count as unused. They are counted before anything is written, since
    // with none in use a single line replaces the heading and the table.
    int used = 0;
    for (int i = 0; i < count; ++i)
        if (l.Bv_ExtraEl(i).Effekt != 0.0f) ++used;
    if (used == 0) {
        w.L(982).end();
        return;
    }
    w.L(817).end();
    // Eight headings for the eight cells of each row below, in the same order.
    w.L(837).tab().L(984).tab().L(985).tab().L(684).tab().s("Data_1").tab().s("Data_2").tab().s("Data_3").tab()
        .L(989).end();
    for (int i = 0; i < count; ++i) {
        const ExtraElRecord& r = l.Bv_ExtraEl(i);
        // This must be the same test as in the count above; otherwise a heading could stand
        // without rows.
        if (r.Effekt == 0.0f) continue;
        w.s(r.Beskriv).tab().v(r.Antal).tab().v(r.Drifttid).tab().whole(r.typ).tab().v(r.Data_1).tab().v(r.Data_2)
            .tab().v(r.Data_3).tab().v(r.Effekt).end();
    }
}

// The blocks follow each other without a separator, so each must end its own last line. With
// nothing chosen the result is empty.
std::string InputDataExportText(const InputExportSource& s, const InputExportOptions& o, const InputExportTexts& t) {
    std::string out;
    if (o.identity) ExportIdentityBlock(s, t, out);
    if (o.constructions) ExportConstructionsBlock(s, t, out);
    // The internal heat option is a number, not a switch: 3 leaves the block out and other values
    // include it.
    if (o.internalHeat != 3) ExportInternalHeatBlock(s, o, t, out);
    if (o.climateSystem) ExportClimateSystemBlock(s, t, out);
    if (o.designPower) ExportDesignPowerBlock(t, out);
    if (o.hotWater) ExportHotWaterBlock(s, t, out);
    if (o.extraElectricity) ExportExtraElectricityBlock(s, t, out);
    return out;
}

void WriteInputDataFile(const std::filesystem::path& path, const std::string& text) {
    // The UTF-8 byte order mark goes first, so that programs reading the file can recognise the
    // encoding of å, ä, ö and the units.
    std::string bytes = "\xEF\xBB\xBF";
    bytes += text;
    // The blocks already end their lines, so this adds an empty line at the end of the file.
    bytes += kEnd;
    WriteFileAtomic(path, bytes);
}

}  // namespace kd7
