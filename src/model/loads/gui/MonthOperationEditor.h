#pragma once
// The monthly operating periods ("Månads-driftstider") without their
// window: nine rows (0 the whole building, 1 lighting, 2 persons,
// 3 machines, 4 solar radiation, 5 hot water, 6 external electricity users,
// 7 indoor temperature, 8 air flow) by twelve months, typed in per cent of
// full operation or in operating days; rows that copy another row; periods
// switched off or on by dates; and the two OKs that turn the table into the
// loads slice's month and outdoor-temperature-class tables.
#include "base/BoundedArray.h"
#include "editors/EditorCommit.h"
#include "model/loads/LoadState.h"

#include <array>
#include <functional>
#include <string>

namespace kd7 {

// What the class weights need of the climate: the share of the year's hours
// in month m at class T, and the share of class T's hours that fall in the
// day part (k 1) and the night part (k 2).
struct MonthClassClimate {
    FixedArray<float, Dim<0, 12>, Dim<-100, 100>> monthShare;
    FixedArray<float, Dim<1, 2>, Dim<-100, 100>> dayNight;
};

// A row's bars: one bar over the whole year at full operation, else each
// month's height as a share of the picture (0..1 at full operation).
struct MonthBars {
    bool fullYear = false;
    std::array<double, 12> height{};
};

class MonthOperationEditor {
public:
    static constexpr int kRows = 9;
    // Rows the period rule may change (0..6) and rows a row may copy.
    static constexpr int kPeriodRows = 7;
    enum Unit { Percent = 1, Days = 2 };
    enum PeriodMode { SwitchOff = 1, SwitchOn = 2 };

    struct Services {
        EditorCommitHooks hooks;
        // Reads a typed number; empty text gives 0. Empty: a plain reading.
        std::function<double(const std::string&)> number;
        char decimalSign = '.';  // the program's, in which the boxes show their figures
    };

    MonthOperationEditor(LoadState& project, MonthClassClimate climate, Services services);

    // What the boxes show: [row][0 the year figure, 1..12 the months].
    std::array<std::array<std::string, 13>, kRows> cells;
    // Copy choice of each row: 0 own values, s >= 1 copies row s - 1.
    std::array<int, kRows> copy{};
    std::array<std::string, kRows> reductionDay, reductionNight;
    int unit() const { return unit_; }
    bool CellEditable(int r) const { return copy[static_cast<std::size_t>(r)] == 0; }

    // A month box typed: its value, the rows that copy it, the year figure.
    void SetCell(int r, int m, const std::string& text);
    // "Återställ orginal": full operation in every month.
    void Reset(int r);
    // A row's copy choice; a row cannot copy itself.
    void SetCopy(int r, int index);
    // Per cent or days: every value converts, shown as a whole number.
    void SetUnit(int unit);
    // "Stäng av / Slå på under en period": both dates belong to the period;
    // dates outside their range are limited. Works in days.
    void ApplyPeriod(PeriodMode mode, int startDay, int startMonth, int stopDay, int stopMonth,
                     const std::array<bool, kPeriodRows>& rows);
    MonthBars RowBars(int r) const;
    static int MonthLength(int m);  // 365 for m = 0

    // "Använd dessa månadsdrifttider": the tables from the window, in use.
    void CommitInUse();
    // "Använd EJ månadsdrifttider": full operation, not in use.
    void CommitNotInUse();

    double number(const std::string& text) const;

private:
    void SetCellDepth(int r, int m, const std::string& text, int depth);
    void FillTotal(int r);
    void ClassWeights();
    void Finish();

    LoadState& project_;
    MonthClassClimate climate_;
    Services svc_;
    int unit_ = Percent;
    // Rows 0..10 as edited, both units (rows 9 and 10 are carried through).
    FixedArray<MonthInputValue, Dim<0, 10>, Dim<0, 12>> values_;
};

}  // namespace kd7
