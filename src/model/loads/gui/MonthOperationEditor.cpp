/*
 * Holds an editable copy of the monthly operation table and turns it into the project's month and
 * class tables on commit. The texts in cells are the source for the totals, the bars and
 * CommitInUse; values_ follows them, and its rows 9 and 10 have no boxes. Single month edits run
 * through SetCell, which updates the row, the rows copying it and their year figures, while
 * SetUnit rewrites the whole table at once. The project is written only by the two commits, and
 * both end in Finish.
 */
#include "model/loads/gui/MonthOperationEditor.h"

#include "base/NumericHelpers.h"
#include "editors/FieldText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kd7 {

namespace {

// A small negative such as -0.4 prints as "-0", which is turned into "0".
std::string Whole(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", v);
    std::string s = buf;
    if (s == "-0") s = "0";
    return s;
}

// Persons, machines, hot water and external users follow the lighting row.
constexpr int kDefaultCopy[MonthOperationEditor::kPeriodRows] = {0, 0, 2, 2, 0, 2, 2};

}  // namespace

int MonthOperationEditor::MonthLength(int m) { return Global::DaysInMonth(static_cast<std::int16_t>(m)); }

MonthOperationEditor::MonthOperationEditor(LoadState& project, MonthClassClimate climate, Services services)
    : project_(project), climate_(std::move(climate)), svc_(std::move(services)) {
    const LoadState& l = project;
    // The shortest text that reads back as the stored float, so a box left
    // as shown stores the same value.
    const char sign = svc_.decimalSign ? svc_.decimalSign : '.';
    for (int r = 0; r < kRows; ++r) {
        reductionDay[r] = FieldText(l.Lv_MonthReduction(r).Day, sign);
        reductionNight[r] = FieldText(l.Lv_MonthReduction(r).Night, sign);
    }
    // Edits work on this copy, so the project's own input stays as it was until a commit.
    values_ = l.Lv_MonthInput;
    int flagUnit = l.Ll_MonthFlags(2);
    std::array<int, kRows> choice{};
    for (int r = 0; r < kRows; ++r) choice[r] = l.Ll_MonthFlags(r + 3);
    // The unit flag also tells whether month data exists: any value but 1 or 2 means there is
    // none.
    if (flagUnit != Percent && flagUnit != Days) {
        // A project without month data: full operation, the default copies.
        for (int r = 0; r <= 10; ++r)
            for (int m = 1; m <= 12; ++m) values_(r, m).Percent = 100;
        // Rows 7 and 8 have no default here and keep the choice read from their flags.
        for (int r = 0; r < kPeriodRows; ++r) choice[r] = kDefaultCopy[r];
        flagUnit = Percent;
    }
    unit_ = flagUnit;
    // Own values first, then the copies (a copy of a copy follows its source).
    for (int r = 0; r < kRows; ++r) {
        // A stored choice outside 0..7 is limited, and a row pointing at itself falls back to own
        // values.
        int c = std::clamp(choice[r], 0, kPeriodRows);
        if (c == r + 1) c = 0;
        copy[r] = c;
        for (int m = 1; m <= 12; ++m)
            cells[r][m] = Whole(unit_ == Percent ? values_(r, m).Percent : values_(r, m).Days);
    }
    // A single pass may copy from a row that is not yet updated itself. If row 1 copies row 2 and
    // row 2 copies row 0, the first pass gives row 1 the old row 2 and the second gives it row 0.
    // kRows passes are enough for the longest chain.
    for (int pass = 0; pass < kRows; ++pass)
        for (int r = 0; r < kRows; ++r)
            if (copy[r] != 0)
                for (int m = 1; m <= 12; ++m) cells[r][m] = cells[copy[r] - 1][m];
    // Reading the boxes back gives values_ the rounded figures, so a stored 33.4 per cent becomes
    // 33, and gives the copying rows their source's values.
    for (int r = 0; r < kRows; ++r) {
        for (int m = 1; m <= 12; ++m) {
            const double v = number(cells[r][m]);
            if (unit_ == Percent) values_(r, m).Percent = static_cast<float>(v);
            else values_(r, m).Days = static_cast<float>(v);
        }
        FillTotal(r);
    }
}

// In the plain reading a comma counts as the decimal point, and text without a leading number
// gives 0.
double MonthOperationEditor::number(const std::string& text) const {
    if (text.empty()) return 0;
    if (svc_.number) return svc_.number(text);
    std::string t = text;
    std::replace(t.begin(), t.end(), ',', '.');
    return std::strtod(t.c_str(), nullptr);
}

void MonthOperationEditor::SetCell(int r, int m, const std::string& text) { SetCellDepth(r, m, text, 0); }

// Writes one month, then calls itself for each row whose copy choice is r + 1. With the default
// copies, "80" typed in row 1 also lands in rows 2, 3, 5 and 6. Month 0 is refused because the
// year figure is calculated.
void MonthOperationEditor::SetCellDepth(int r, int m, const std::string& text, int depth) {
    if (r < 0 || r >= kRows || m < 1 || m > 12) return;
    cells[r][m] = text;
    const double v = number(text);
    if (unit_ == Percent) values_(r, m).Percent = static_cast<float>(v);
    else values_(r, m).Days = static_cast<float>(v);
    // Rows copying each other in a ring stop after one round.
    if (depth < kRows)
        for (int q = 0; q < kRows; ++q)
            if (q != r && copy[q] == r + 1) SetCellDepth(q, m, text, depth + 1);
    FillTotal(r);
}

// The year figure is the months' mean in per cent and their sum in days: six months at 100 and six
// at 0 show 50.
void MonthOperationEditor::FillTotal(int r) {
    double sum = 0;
    for (int m = 1; m <= 12; ++m) sum += number(cells[r][m]);
    cells[r][0] = Whole(unit_ == Percent ? sum / 12.0 : sum);
}

void MonthOperationEditor::Reset(int r) {
    for (int m = 1; m <= 12; ++m) SetCell(r, m, unit_ == Percent ? "100" : std::to_string(MonthLength(m)));
}

// The source's months are taken over at once, and its later edits arrive through SetCellDepth.
// Choice 0 leaves the present figures in place as the row's own.
void MonthOperationEditor::SetCopy(int r, int index) {
    if (r < 0 || r >= kRows) return;
    index = std::clamp(index, 0, kPeriodRows);
    if (index == r + 1) index = 0;
    copy[r] = index;
    if (index >= 1)
        for (int m = 1; m <= 12; ++m) SetCell(r, m, cells[index - 1][m]);
}

// Converting there and back can change a value: 50 per cent of a 31-day month is 15.5 days, shown
// as 16, and 16 days turn back into 52 per cent. Asking for the present unit returns early and
// rounds nothing.
void MonthOperationEditor::SetUnit(int unit) {
    if (unit != Percent && unit != Days) return;
    if (unit == unit_) return;
    const int from = unit_;
    unit_ = unit;
    for (int r = 0; r <= 10; ++r)
        for (int m = 1; m <= 12; ++m) {
            MonthInputValue& v = values_(r, m);
            const double len = MonthLength(m);
            const double converted = from == Days ? v.Days / len * 100.0 : v.Percent / 100.0 * len;
            // The box shows a whole number, and the box is what counts.
            const std::string shown = Whole(converted);
            if (unit == Percent) v.Percent = static_cast<float>(number(shown));
            else v.Days = static_cast<float>(number(shown));
            if (r < kRows) cells[r][m] = shown;
        }
    for (int r = 0; r < kRows; ++r) FillTotal(r);
}

void MonthOperationEditor::ApplyPeriod(PeriodMode mode, int startDay, int startMonth, int stopDay, int stopMonth,
                                       const std::array<bool, kPeriodRows>& rows) {
    // The rule counts days, so a table in per cent is converted first and stays in days
    // afterwards.
    SetUnit(Days);
    const int m0 = std::clamp(startMonth, 1, 12);
    // A stop month before the start month is raised to it, so the period never runs past New Year.
    const int m1 = std::max(std::clamp(stopMonth, 1, 12), m0);
    const int d0 = std::clamp(startDay, 1, MonthLength(m0));
    const int d1 = std::clamp(stopDay, 1, MonthLength(m1));
    for (int r = 0; r < kPeriodRows; ++r) {
        if (!rows[r]) continue;
        std::array<double, 13> days{};
        for (int m = 1; m <= 12; ++m) days[m] = number(cells[r][m]);
        if (mode == SwitchOn) {
            days.fill(0);
            if (m0 == m1) {
                days[m0] = std::max(d1 - d0 + 1, 0);
            } else {
                // Both dates count. Switching on from 10 May to 20 August gives May 31 - 10 + 1 =
                // 22 days, June and July all their days, August 20 and the other months 0.
                days[m0] = MonthLength(m0) - d0 + 1;
                for (int m = m0 + 1; m < m1; ++m) days[m] = MonthLength(m);
                days[m1] = d1;
            }
        } else {
            if (m0 == m1) {
                // A stop day before the start day switches nothing off.
                days[m0] = MonthLength(m0) - std::max(d1 - d0 + 1, 0);
            } else {
                // Switching off over the same dates leaves May 9 days, June and July 0 and August
                // 31 - 20 = 11; months outside the period keep their figures.
                days[m0] = d0 - 1;
                for (int m = m0 + 1; m < m1; ++m) days[m] = 0;
                days[m1] = MonthLength(m1) - d1;
            }
        }
        // SetCell also passes the days on to rows that copy r, even those not chosen in rows.
        for (int m = 1; m <= 12; ++m) SetCell(r, m, Whole(days[m]));
    }
}

MonthBars MonthOperationEditor::RowBars(int r) const {
    MonthBars b;
    if (r < 0 || r >= kRows) return b;
    double sum = 0;
    for (int m = 1; m <= 12; ++m) sum += number(cells[r][m]);
    // Full operation adds up to 12 x 100 in per cent or 365 in days.
    const double year = unit_ == Percent ? 1200.0 : 365.0;
    if (std::abs(sum - year) <= 0.1) {
        b.fullYear = true;
        b.height.fill(1.0);
        return b;
    }
    for (int m = 1; m <= 12; ++m) {
        const double v = number(cells[r][m]);
        const double full = unit_ == Percent ? 100.0 : MonthLength(m);
        b.height[m - 1] = v > 0 ? v / full : 0.0;
    }
    return b;
}

// Fills the project's tables from the boxes. Column 0 holds the year's sum for days and fractions,
// 365 and 12 at full operation, but the mean for the relative factors. Row 0 must be handled
// first, because the later rows read its fractions.
void MonthOperationEditor::CommitInUse() {
    LoadState& l = project_;
    l.Ll_MonthFlags(1) = 1;
    l.Ll_MonthFlags(2) = static_cast<std::int16_t>(unit_);
    for (int r = 0; r < kRows; ++r) {
        // The reductions and relative factors follow in either unit.
        MonthReduction& red = l.Lv_MonthReduction(r);
        red.Day = static_cast<float>(number(reductionDay[r]));
        red.Night = static_cast<float>(number(reductionNight[r]));
        // The mean weighs 14 night hours against 10 day hours: Day 20 and Night 5 give (70 + 200)
        // / 24 = 11.25.
        red.Mean = (red.Night * 14.0f + red.Day * 10.0f) / 24.0f;
        l.Lv_MonthDays(r, 0) = l.Lv_MonthFraction(r, 0) = l.Lv_MonthRelative(r, 0) = 0;
        for (int m = 1; m <= 12; ++m) {
            const double v = number(cells[r][m]);
            double f;
            if (unit_ == Percent) {
                l.Lv_MonthInput(r, m).Percent = static_cast<float>(v);
                f = v / 100.0;
            } else {
                l.Lv_MonthInput(r, m).Days = static_cast<float>(v);
                f = v / MonthLength(m);
            }
            l.Lv_MonthFraction(r, m) = static_cast<float>(f);
            l.Lv_MonthFraction(r, 0) += static_cast<float>(f);
            const float days = static_cast<float>(Global::DaysInMonth(static_cast<std::int16_t>(m)) * f);
            l.Lv_MonthDays(r, m) = days;
            l.Lv_MonthDays(r, 0) += days;
            if (r >= 1) {
                // The factor falls by as much as the row runs below the building: building 0.5 and
                // row 0.3 give 0.8. A row running more than the building is held at 1.
                const float rel = std::min(1.0f, 1.0f - l.Lv_MonthFraction(0, m) + static_cast<float>(f));
                l.Lv_MonthRelative(r, m) = rel;
                l.Lv_MonthRelative(r, 0) += rel;
            }
        }
        if (r >= 1) l.Lv_MonthRelative(r, 0) /= 12.0f;
        l.Ll_MonthFlags(r + 3) = static_cast<std::int16_t>(copy[r]);
    }
    // The class weights read the fractions stored above, row 6's while working on every row, so
    // all rows must be finished first.
    ClassWeights();
    Finish();
}

void MonthOperationEditor::ClassWeights() {
    // Each row's weight of a class is its own operation over the months the
    // class occurs in, split by the class's day and night hours.
    LoadState& l = project_;
    for (int r = 0; r < kRows; ++r) {
        for (int t = -100; t <= 100; ++t)
            for (int k = 1; k <= 2; ++k) l.Lv_ClassWeight(k, r, t + 100) = l.Lv_ClassHours(k, r, t + 100) = 0;
        l.Lv_MonthExtra(r, 0) = 0;
        for (int m = 1; m <= 12; ++m) {
            l.Lv_MonthExtra(r, m) = 0;
            const float f = l.Lv_MonthFraction(r, m);
            for (int t = -100; t <= 100; ++t) {
                const float a = climate_.monthShare(m, t);
                for (int k = 1; k <= 2; ++k) {
                    l.Lv_ClassWeight(k, r, t + 100) += a * f * climate_.dayNight(k, t);
                    // The divisor leaves out the day and night share, so the finished weight still
                    // carries it. Month shares 2 and 2 with fractions 1 and 0.5 and a day share of
                    // 0.4 give (0.8 + 0.4) / 4 = 0.3.
                    l.Lv_ClassHours(k, r, t + 100) += a;
                }
                l.Lv_MonthExtra(r, m) += a * l.Lv_MonthFraction(6, m);
            }
            l.Lv_MonthExtra(r, 0) += l.Lv_MonthExtra(r, m);
        }
        for (int t = -100; t <= 100; ++t)
            for (int k = 1; k <= 2; ++k)
                if (l.Lv_ClassHours(k, r, t + 100) > 0.01f) l.Lv_ClassWeight(k, r, t + 100) /= l.Lv_ClassHours(k, r, t + 100);
    }
}

void MonthOperationEditor::CommitNotInUse() {
    LoadState& l = project_;
    l.Ll_MonthFlags(1) = 0;
    l.Ll_MonthFlags(2) = Percent;
    for (int r = 0; r < kRows; ++r) {
        l.Lv_MonthDays(r, 0) = 365;
        l.Lv_MonthFraction(r, 0) = 12;
        for (int m = 1; m <= 12; ++m) {
            l.Lv_MonthInput(r, m).Percent = 100;
            l.Lv_MonthFraction(r, m) = 1;
            l.Lv_MonthDays(r, m) = static_cast<float>(MonthLength(m));
        }
        l.Ll_MonthFlags(r + 3) = static_cast<std::int16_t>(copy[r]);
    }
    // Rows 0..6 go back to the default copies, overwriting the choices just stored; rows 7 and 8
    // keep the editor's.
    for (int r = 0; r < kPeriodRows; ++r) l.Ll_MonthFlags(r + 3) = static_cast<std::int16_t>(kDefaultCopy[r]);
    for (int r = 0; r <= 12; ++r)
        for (int m = 0; m <= 12; ++m) l.Lv_MonthExtra(r, m) = 0;
    Finish();
}

// Runs last in both commits, so the calculation starts from complete tables.
void MonthOperationEditor::Finish() {
    svc_.hooks.changed("Månadsavgränsningar");
    svc_.hooks.calculate();
}

}  // namespace kd7
