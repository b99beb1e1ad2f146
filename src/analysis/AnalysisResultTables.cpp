/*
 * Turns a finished run into the row texts of the result window and the printed page. `StoreRun`
 * must come first: it copies the run into the step positions of the analysis, and the later
 * functions read those positions and no longer the run. `BuildResultTables` then walks the steps,
 * and on the way marks in `presented` the measures they cover; the rows of measures not taken and
 * the package summary both depend on those marks, so they are built after that walk.
 * `BuildPrintableTables` runs the same builder on a copy of the analysis and rewrites the step
 * rows for paper. Carriers are indexed 1 to 3, with 0 for their total.
 */
#include "analysis/AnalysisResultTables.h"

#include "analysis/MeasureRanking.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kd7 {

namespace {

using P = TotalAnalysPosition;

// The argument order is table, carrier row j, position i. j indexes the array unchecked; the
// callers here pass 0 to 3.
float Row(const TotalAnalysClass& a, P::RowTable t, int j, int i) {
    return a.Position(i).rows[static_cast<std::size_t>(j)][t];
}
float ER(const TotalAnalysClass& a, int j, int i) { return Row(a, P::EnergiResult, j, i); }
float EB(const TotalAnalysClass& a, int j, int i) { return Row(a, P::EnergiBesparing, j, i); }
float DK(const TotalAnalysClass& a, int j, int i) { return Row(a, P::DriftKostnad, j, i); }
float B(const TotalAnalysClass& a, int j, int i) { return Row(a, P::Besparing, j, i); }
float BT(const TotalAnalysClass& a, int j, int i) { return Row(a, P::BesparingTot, j, i); }
double kkr(double x) { return x / 1000; }

// "%.0f" rounds, so a caller that wants digits cut must cut them before the call. A small negative
// such as -0.4 would print as "-0", which becomes "0".
std::string Whole(double x) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", x);
    std::string s = buf;
    return s == "-0" ? "0" : s;
}

// The largest float with two decimals takes 43 characters including the sign, so figures that come
// from floats fit the buffer.
std::string Fixed(double x, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, x);
    std::string s = buf;
    // "-0.00" is no number a reader expects
    if (s.front() == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    return s;
}

// `kind` is 1 for a must-group and 2 for a combination group. A group number outside 0..25 gives
// an empty name, so the row is still built with the number alone.
std::string GroupName(const TotalAnalysClass& a, int kind, int g, const Texts& texts) {
    return g >= 0 && g <= 25 ? ShownMeasureName(a.Gruppnamn(kind, g), texts) : std::string();
}

// Clamped because the result bounds loops over positions: a negative count gives no steps, one too
// large stops at the last position.
int Steps(const TotalAnalysClass& a) { return std::clamp<int>(a.AntalImplementeringar, 0, TotalAnalysClass::kMaxPosition); }

int Measures(const TotalAnalysClass& a) { return std::clamp<int>(a.AntalÅtgärder, 0, TotalAnalysClass::kMaxMeasures); }

// Measure numbers start at 1; a position whose `ValdÅtgärd` is 0 holds no measure and fails this
// test.
bool IsMeasure(const TotalAnalysClass& a, int n) { return n >= 1 && n <= Measures(a); }

}  // namespace

// `AntalÅtgärder` must be set before the call, since it decides how many measures get their own
// figures filed. steps[0] is the reference, so a run of four rows gives n = 3. An empty run gives
// n = -1: no step is copied, every position loses its measure and the step count becomes 0.
void StoreRun(TotalAnalysClass& a, const AutoAnalysResult& r) {
    const int n = std::min<int>(static_cast<int>(r.steps.size()) - 1, TotalAnalysClass::kMaxPosition);
    for (int i = 0; i <= n; ++i) {
        const StepRow& s = r.steps[static_cast<std::size_t>(i)];
        P& p = a.Position(i);
        // A step past the end of the run's list of chosen measures is filed as 0, no measure.
        p.ValdÅtgärd = static_cast<std::int16_t>(
            i < static_cast<int>(r.ValdÅtgärd.size()) ? r.ValdÅtgärd[static_cast<std::size_t>(i)] : 0);
        p.kostnad = s.kostnad;
        p.KostnadTot = s.KostnadTot;
        p.Brukstid = s.Brukstid;
        p.BruksTidTot = s.BruksTidTot;
        p.Lönsamhet = s.Lönsamhet;
        p.LönsamhetTot = s.LönsamhetTot;
        p.IntRänta = s.IntRänta;
        p.IntRäntaTot = s.IntRäntaTot;
        p.EnergiPerKrona = s.EnergiPerKrona;
        // The step of the run each position holds (the positions stand in
        // the order presented, sorted or not).
        const std::size_t k = static_cast<std::size_t>(i) - 1;
        // The run's list is zero-based and has no entry for the reference, so position 1 reads
        // entry 0. For i = 0 the unsigned k wraps round to a huge value; the test i >= 1 comes
        // first and keeps it from being used. A position without an entry stands for itself.
        p.PlatsIndex = static_cast<std::int16_t>(i >= 1 && k < r.PlatsIndex.size() ? r.PlatsIndex[k] : i);
        for (std::size_t j = 0; j < 26; ++j) {
            auto& row = p.rows[j];
            row[P::EnergiResult] = s.EnergiResult[j];
            row[P::DriftKostnad] = s.DriftKostnad[j];
            row[P::EnergiBesparing] = s.EnergiBesparing[j];
            row[P::Besparing] = s.Besparing[j];
            row[P::EnergiResultTot] = s.EnergiResultTot[j];
            row[P::BesparingTot] = s.BesparingTot[j];
            row[P::EnergiBesparingTot] = s.EnergiBesparingTot[j];
        }
    }
    // Positions after the run's last step hold no measure of this run.
    for (int i = std::max(n + 1, 0); i <= TotalAnalysClass::kMaxPosition; ++i) a.Position(i).ValdÅtgärd = 0;
    // Each measure's own figures, calculated alone on the building as found
    // (its first candidate row), go into its position's copies: the
    // measures not taken are shown with them, not with a step's.
    for (int k = 1; k <= std::min(Measures(a), TotalAnalysClass::kMaxPosition); ++k) {
        // Here k is a measure number, although it selects a step position: position 3 holds step 3
        // and, in the copy fields, the figures of measure 3. The copies are zeroed first so that a
        // measure without a candidate row does not keep figures from an earlier run.
        P& p = a.Position(k);
        p.kostnadKopia = 0;
        p.IntRäntaKopia = 0;
        for (auto& row : p.rows) row[P::EnergiBesparingKopia] = row[P::BesparingKopia] = 0;
        const auto own = std::find_if(r.candidates.begin(), r.candidates.end(),
                                      [k](const AnalysisListRow& c) { return c.measure == k; });
        if (own == r.candidates.end()) continue;
        p.kostnadKopia = own->row.kostnad;
        p.IntRäntaKopia = own->row.IntRänta;
        for (std::size_t j = 0; j < 26; ++j) {
            p.rows[j][P::EnergiBesparingKopia] = own->row.EnergiBesparing[j];
            p.rows[j][P::BesparingKopia] = own->row.Besparing[j];
        }
    }
    // The index is again a measure number. `NotPresentedRows` reads the value back, and takes 0 to
    // mean that the measure saves too little.
    const int m = std::min<int>(static_cast<int>(r.TotalAnalysOrdning.size()) - 1, TotalAnalysClass::kMaxPosition);
    for (int k = 0; k <= m; ++k) a.Position(k).TotalAnalysOrdning = r.TotalAnalysOrdning[static_cast<std::size_t>(k)];
    // The reference is not counted. `Steps` reads this value, so it limits every later walk over
    // the steps.
    a.AntalImplementeringar = static_cast<std::int16_t>(std::max(n, 0));
}

// Cuts instead of rounding: 123456 gives "123000", -12345 "-12300", 1234 "1230", 123.9 "123",
// 12.39 "12.3" and 1.239 "1.23". The limits are strict, so exactly 100000 is handled by the next
// branch and still prints in full. Magnitudes below 0.01 give "0", and so does NaN, since it fails
// every comparison.
std::string GetRough(float v) {
    const double x = v;
    const double m = std::fabs(x);
    if (m == 0) return "0";
    if (m > 100000) return Whole(std::trunc(x / 1000) * 1000);
    if (m > 10000) return Whole(std::trunc(x / 100) * 100);
    if (m > 1000) return Whole(std::trunc(x / 10) * 10);
    if (m > 100) return Whole(std::trunc(x));
    // Cut before formatting, as the formatting alone would round 12.39 up to "12.4".
    if (m > 10) return Fixed(std::trunc(x * 10) / 10, 1);
    if (m >= 0.01) return Fixed(std::trunc(x * 100) / 100, 2);
    return "0";
}

// Rounds where `GetRough` cuts: 1.239 gives "1.24" here and "1.23" there.
std::string F2(double x) { return Fixed(x, 2); }
// A rate in per cent with `decimals`; "–" for a step without investment.
std::string Rate(float x, int decimals) { return IsRateWithoutInvestment(x) ? "–" : Fixed(x, decimals); }

// Marks add up over calls, so one vector can gather the measures of all steps; it is lengthened
// when too short and no mark is cleared. A number that is no measure marks nothing. Mates are
// found from n's own groups only: if 2 shares a combination group with 5, and 5 a must-group with
// 7, the call for 2 marks 2 and 5 but not 7.
void ÅTApre(const TotalAnalysClass& a, int n, std::vector<bool>& presented) {
    if (presented.size() < static_cast<std::size_t>(Measures(a)) + 1) presented.resize(static_cast<std::size_t>(Measures(a)) + 1);
    if (!IsMeasure(a, n)) return;
    presented[static_cast<std::size_t>(n)] = true;
    const auto& m = a.Åtgärd(n);
    for (int k = 1; k <= Measures(a); ++k) {
        const auto& o = a.Åtgärd(k);
        // Group number 0 means no group. Without the tests against 0, a measure outside any group
        // would match all the others outside one.
        if ((m.SkallGrupp != 0 && o.SkallGrupp == m.SkallGrupp) ||
            (m.KombinationsIndex != 0 && o.KombinationsIndex == m.KombinationsIndex))
            presented[static_cast<std::size_t>(k)] = true;
    }
}

// Keeps the position of the last step with a measure, not how many there are: measures 4, 0, 7 in
// steps 1 to 3 give 3. Gaps stay inside the count and only trailing empty steps drop off.
int ChosenStepCount(const TotalAnalysClass& a) {
    int count = 0;
    for (int i = 1; i <= Steps(a); ++i)
        if (a.Position(i).ValdÅtgärd > 0) count = i;
    return count;
}

// Entry 0 is skipped because measures start at 1. For 2, 5 and 7 the loop puts "," after the
// first, " och " after the last but one and ")" after the last. With nothing marked the text
// stands without a number.
std::string SummaryText(const std::vector<bool>& presented, const Texts& texts) {
    std::vector<int> list;
    for (std::size_t k = 1; k < presented.size(); ++k)
        if (presented[k]) list.push_back(static_cast<int>(k));
    if (list.size() <= 1)
        return TextOrDefault(texts, 19178, "Med åtgärd") + (list.empty() ? std::string() : std::to_string(list[0]));
    std::string s = TextOrDefault(texts, 19179, "Med alla åtgärder (");
    for (std::size_t i = 0; i < list.size(); ++i) {
        s += std::to_string(list[i]);
        if (i + 2 < list.size()) s += ",";
        else if (i + 2 == list.size()) s += TextOrDefault(texts, 19180, " och ");
        else s += ")";
    }
    return s;
}

namespace {

// Table 2: each measure no step presented, why, and its own figures.
void NotPresentedRows(AnalysisResultTables& t, TotalAnalysClass& a, int measures, const MeasureBuilding& building,
                      const Texts& texts) {
    auto said = [&texts](int n, const char* builtIn) { return TextOrDefault(texts, n, builtIn); };
    for (int k = 1; k <= measures; ++k) {
        if (t.presented[static_cast<std::size_t>(k)]) continue;
        const auto& m = a.Åtgärd(k);
        std::array<std::string, kTable2Columns> row;
        row[0] = said(19171, "Åtgärd nr ") + std::to_string(k) + " " + ShownMeasureName(m.NamnCmx(), texts);
        // The order decides which reason is shown: too low a saving goes before the conflict with
        // another measure. A measure with neither gets its name alone.
        if (a.Position(std::min(k, TotalAnalysClass::kMaxPosition)).TotalAnalysOrdning == 0) {
            row[0] += said(19176, " ger för låg besparing!");
        } else if (m.EjKombinationsIndex != 0) {
            row[0] += said(19177, " kan inte kombineras med åtgärd ");
            int last = 0;
            for (int s = 1; s <= Steps(a); ++s) {
                const int v = a.Position(s).ValdÅtgärd;
                // `last` holds a measure number, not a step. A later step with the same exclusion
                // group replaces an earlier one; with no match the sentence ends without a number.
                if (IsMeasure(a, v) && a.Åtgärd(v).EjKombinationsIndex == m.EjKombinationsIndex) last = v;
            }
            if (last > 0) row[0] += std::to_string(last);
        }
        const int pos = std::min(k, TotalAnalysClass::kMaxPosition);
        TotalAnalysÅtgärdClass copy;
        copy.CopyOf(m);
        // The investment is calculated anew with the cost units of `building`; the filed
        // `kostnadKopia` is not used here.
        row[1] = GetRough(static_cast<float>(kkr(copy.TotalKostnad(building))));
        // The measure's own figures (filed by `StoreRun`), not those of the
        // step that happens to carry its number.
        auto own = [&](int j) { return Row(a, P::EnergiBesparingKopia, j, pos); };
        row[2] = GetRough(own(1));
        row[3] = GetRough(own(2));
        row[4] = GetRough(own(3));
        // Summed before cutting, so it can exceed the sum of the three texts beside it: three
        // times 10.59 shows "10.5" each but "31.7" here.
        row[5] = GetRough(own(1) + own(2) + own(3));
        row[6] = F2(kkr(Row(a, P::BesparingKopia, 0, pos)));
        row[7] = Rate(a.Position(pos).IntRäntaKopia, 2);
        t.table2.push_back(row);
    }
}

}  // namespace

// Writes to `a` only when `storeStepCount` is set. Table 1 comes out as the reference, the steps
// in order, then a separator and the summary; `BuildPrintableTables` relies on row i being step i.
AnalysisResultTables BuildResultTables(TotalAnalysClass& a, bool storeStepCount, const MeasureBuilding& building,
                                       const Texts& texts) {
    auto said = [&texts](int n, const char* builtIn) { return TextOrDefault(texts, n, builtIn); };
    AnalysisResultTables t;
    const int measures = Measures(a);
    t.presented.assign(static_cast<std::size_t>(measures) + 1, false);

    // The reference has no cost, savings or rates: the unset mark, as a
    // step without investment shows its rates in the same columns.
    std::array<std::string, kTable1Columns> ref;
    ref.fill("–");
    ref[0] = said(19170, "Utan åtgärder");
    // The order in which carriers fill the column pairs: energy in columns 2, 4, 6, 8 and saving
    // in 3, 5, 7, 9, with the total (0) in the last pair. The reference fills the energy columns
    // only.
    const int kinds[4] = {1, 2, 3, 0};
    for (int c = 0; c < 4; ++c) ref[static_cast<std::size_t>(2 + 2 * c)] = GetRough(ER(a, kinds[c], 0));
    ref[10] = GetRough(static_cast<float>(kkr(DK(a, 0, 0))));
    t.table1.push_back(ref);

    // The window's count leaves out trailing steps without a measure; the printed page takes every
    // step filed.
    t.stepCount = storeStepCount ? ChosenStepCount(a) : Steps(a);
    if (storeStepCount) a.AntalSimulationPoints = static_cast<std::int16_t>(t.stepCount);

    for (int i = 1; i <= t.stepCount; ++i) {
        const int n = a.Position(i).ValdÅtgärd;
        ÅTApre(a, n, t.presented);
        std::array<std::string, kTable1Columns> row;
        if (IsMeasure(a, n)) {
            const auto& m = a.Åtgärd(n);
            row[0] = said(19171, "Åtgärd nr ") + std::to_string(n) + " " + ShownMeasureName(m.NamnCmx(), texts);
            // `member` picks which of the two group numbers is compared, so one routine lists the
            // members of either kind, for example "( 2 5 )".
            auto group = [&](const std::string& head, int kind, int g, auto member) {
                std::string s = head + std::to_string(g) + " " + GroupName(a, kind, g, texts) + said(19175, " här ingår åtgärder (");
                for (int k = 1; k <= measures; ++k)
                    if (member(a.Åtgärd(k)) == g) s += " " + std::to_string(k);
                return s + " )";
            };
            if (m.SkallGrupp != 0)
                row[0] = group(said(19173, "SkallÅtgärd nr "), 1, m.SkallGrupp, [](const auto& o) { return o.SkallGrupp; });
            // Comes second on purpose of order: for a measure in both kinds of group this text
            // replaces the must-group's, while `ÅTApre` has marked the mates of both.
            if (m.KombinationsIndex != 0)
                row[0] = group(said(19174, "Kombinationsåtgärd nr "), 2, m.KombinationsIndex,
                               [](const auto& o) { return o.KombinationsIndex; });
        } else {
            row[0] = said(19171, "Åtgärd nr ") + std::to_string(n);
        }
        const P& p = a.Position(i);
        row[1] = GetRough(static_cast<float>(kkr(p.kostnad)));
        for (int c = 0; c < 4; ++c) {
            row[static_cast<std::size_t>(2 + 2 * c)] = GetRough(ER(a, kinds[c], i));
            row[static_cast<std::size_t>(3 + 2 * c)] = GetRough(EB(a, kinds[c], i));
        }
        row[10] = F2(kkr(DK(a, 0, i)));
        // The step's own saving, then in brackets the accumulated saving and the step number: 1250
        // kr and 3750 kr at step 2 give "1.25 (3.75:2)".
        row[11] = F2(kkr(B(a, 0, i))) + " (" + F2(kkr(BT(a, 0, i))) + ":" + std::to_string(i) + ")";
        row[12] = HasNoOwnRate(p.IntRänta, p.Lönsamhet, p.Brukstid) ? "–" : Rate(p.IntRänta, 2);
        row[13] = Rate(p.IntRäntaTot, 1);
        t.table1.push_back(row);
    }

    NotPresentedRows(t, a, measures, building, texts);

    // A single step is already the whole package, so the separator and summary appear from two
    // steps on.
    if (a.AntalImplementeringar > 1) {
        const int m = Steps(a);
        std::array<std::string, kTable1Columns> sep;
        sep.fill("*******");
        sep[0] = std::string(35, '*');
        t.table1.push_back(sep);
        std::array<std::string, kTable1Columns> sum;
        sum[0] = SummaryText(t.presented, texts);
        sum[1] = GetRough(static_cast<float>(kkr(a.TotalInvestering)));
        for (int c = 0; c < 4; ++c) {
            sum[static_cast<std::size_t>(2 + 2 * c)] = GetRough(ER(a, kinds[c], m));
            // The saving is taken between the unrounded figures and cut afterwards: 52488 and
            // 47366 show as "52400" and "47300", with the saving "5120".
            sum[static_cast<std::size_t>(3 + 2 * c)] = GetRough(ER(a, kinds[c], 0) - ER(a, kinds[c], m));
        }
        sum[10] = F2(kkr(DK(a, 0, m)));
        sum[11] = F2(kkr(B(a, 0, m)));
        sum[12] = "–";  // the package has no rate of its own step
        sum[13] = Rate(a.Position(m).IntRäntaTot, 2);
        t.table1.push_back(sum);
    }
    return t;
}

// Row texts are first built as for the window, then changed in place: column 11 loses its
// bracketed part, and a group's member list moves from the row to a footnote.
PrintableResultTables BuildPrintableTables(const TotalAnalysClass& a, const MeasureBuilding& building,
                                           const Texts& texts) {
    auto said = [&texts](int n, const char* builtIn) { return TextOrDefault(texts, n, builtIn); };
    PrintableResultTables out;
    // The builder takes a changeable analysis, so it gets a copy and the caller's stays untouched.
    // The rows below are read from `a`, whose steps are the same.
    TotalAnalysClass copy = a;
    out.tables = BuildResultTables(copy, false, building, texts);
    const int measures = Measures(a);
    out.showTable2 = !out.tables.table2.empty();
    const std::size_t capacity = out.showTable2 ? 3 : 12;
    int footnotes = 0;
    auto comment = [&](const std::string& line) {
        // The size is tested before the line is added, so with capacity 3 the first list takes
        // lines at sizes 0 to 3 and ends with four; the fifth line starts the second list.
        out.comments[out.comments[0].size() <= capacity ? 0 : 1].push_back(line);
    };
    // Row 0 is the reference, which makes the row index equal the step number. Stopping at the
    // step count leaves the separator and summary as they are.
    for (int i = 1; i <= out.tables.stepCount && i < static_cast<int>(out.tables.table1.size()); ++i) {
        auto& row = out.tables.table1[static_cast<std::size_t>(i)];
        row[11] = F2(kkr(B(a, 0, i)));
        const int n = a.Position(i).ValdÅtgärd;
        if (!IsMeasure(a, n)) continue;
        const auto& m = a.Åtgärd(n);
        auto group = [&](const std::string& head, int kind, int g, auto member) {
            ++footnotes;
            // The number of asterisks is the footnote's number plus one, so the first is "**" and
            // the third "****". The same mark opens the comment line, which ties it to its row.
            const std::string mark(static_cast<std::size_t>(footnotes) + 1, '*');
            row[0] = head + std::to_string(g) + " " + GroupName(a, kind, g, texts) + " " + mark;
            std::string line = mark + said(19175, " här ingår åtgärder (");
            for (int k = 1; k <= measures; ++k)
                if (member(a.Åtgärd(k)) == g) line += " " + std::to_string(k);
            comment(line + " )");
        };
        if (m.SkallGrupp != 0) group(said(19173, "SkallÅtgärd nr "), 1, m.SkallGrupp, [](const auto& o) { return o.SkallGrupp; });
        if (m.KombinationsIndex != 0)
            group(said(19174, "Kombinationsåtgärd nr "), 2, m.KombinationsIndex,
                  [](const auto& o) { return o.KombinationsIndex; });
    }
    return out;
}

}  // namespace kd7
