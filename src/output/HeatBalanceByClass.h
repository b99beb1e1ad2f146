#pragma once
// The heat balance item by item at one outdoor-temperature class: the
// calculation's mean power of every balance item per class
// (`BalanceByDayTemp`), shown as a bar chart over a range of outdoor
// temperatures and as a table at one fictive outdoor temperature, with the
// class's temperatures and hours and four comparison modes against the
// year. Read only: nothing here changes the project or starts a run.
#include "base/Texts.h"
#include "output/ResultExport.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace kd7 {

struct KD7module;

// The view settings the windows share while the program runs: 0 period
// (0 whole day, 1 day, 2 night), 1 "from" and 2 "to" temperature (°C),
// 3 fictive temperature (°C; the day window keeps its day number here),
// 4 unused, 5 unit (0 W/m², 1 Wh/m², 2 kW, 3 kWh).
struct BalanceViewSettings {
    std::array<float, 6> v{0, -20, 20, 2, 0, 0};
    int dayNumber = 0;  // the day view's day, 0..365, kept apart from the temperature
};

enum class ClassBalanceMode { Normal = 0, Sum = 1, Diff = 2, DiffPercent = 3 };

// The item of the free heat the limits leave out (`FreeHeatNotBookedByClass`),
// a gain of its own beside the items 1..22; its table row and chart series.
constexpr int kUnbookedFreeHeatItem = 26;
constexpr int kUnbookedFreeHeatRow = 25;
constexpr int kUnbookedFreeHeatSeries = 23;
constexpr int kUnbookedFreeHeatDaySeries = 20;
// The item of the heat to the adjoining building part (`AdjoiningPartByClass`),
// a loss of its own beside the transmission rows; its table row and chart
// series, shown where the building has such a part.
constexpr int kAdjoiningPartItem = 27;
constexpr int kAdjoiningPartRow = 26;
constexpr int kAdjoiningPartSeries = 24;
constexpr int kAdjoiningPartDaySeries = 21;
// The item of the heat an intake-air curve gives the air before the unit
// (`IntakeByClass`), a gain or loss of its own beside the air's rows; its
// table row and chart series, shown where the unit takes such air in.
constexpr int kIntakeItem = 28;
constexpr int kIntakeRow = 27;
constexpr int kIntakeSeries = 25;
constexpr int kIntakeDaySeries = 22;

// The balance item (1..22) of a chart series 1..22, the unbooked free heat's
// item of its series 23, the adjoining part's of its series 24, the
// intake's of its series 25; 999 for "Lagring", 9999 for "Obalans" and any
// other series.
int GetIndexOfCurve(int series);
// The text of an item 1..22, the unbooked free heat, the adjoining part or
// the intake in the language of `texts`.
std::string ClassBalanceItemText(int item, const Texts& texts = {});
// The class of a typed temperature: CInt(2·T), halves to even.
int ClassOfTemperature(double celsius);

class HeatBalanceByClass {
public:
    // Headlines and headings in the language of `texts`.
    explicit HeatBalanceByClass(const KD7module& project, Texts texts = {}) : p_(project), texts_(std::move(texts)) {}

    // One item (also the unbooked free heat, the adjoining part and the
    // intake) in one class in a unit (any other unit reads as kWh).
    double SetDataForTemp(int item, int cls, int period, int unit) const;
    // The year energy of items 1..17, of the unbooked free heat, of the
    // adjoining part and of the intake for a period (cooling and losses
    // negated), 0 for the others; in Wh/m².
    double YearPartEnergy(int period, int item) const;
    // Whether a free-heat limit leaves heat out of the run's balance: only
    // then the tables, charts and workbooks show its item.
    bool UnbookedShown() const;
    // Whether the building loses or gains heat through an adjoining building
    // part: only then they show its item.
    bool AdjoiningShown() const;
    // Whether an intake-air curve gives the air heat or takes it before the
    // unit: only then they show its item.
    bool IntakeShown() const;
    // The lowest and highest class of the whole day that occur.
    int MinClass() const;
    int MaxClass() const;

    struct Chart {
        bool drawn = false;  // false: no column in the range, keep the previous chart
        std::vector<std::string> columns;           // " 5C", "-2.5C" ...
        std::vector<std::array<double, 26>> values;  // [column][series 1..25]
        std::string valueTitle;
        int firstClass = 0;  // the class of the first column (half degrees)
    };
    Chart ChartOverRange(const BalanceViewSettings& s) const;

    struct Table {
        std::string headline;
        std::array<std::string, 3> heads{"Dag", "Natt", "Totalt"};
        // Rows 1..24, the unbooked free heat's row 25, the adjoining part's
        // row 26 and the intake's row 27 (index 0 unused), columns day,
        // night, total.
        std::array<std::array<std::string, 3>, 28> cells{};
        bool unbooked = false;   // row 25 is shown
        bool adjoining = false;  // row 26 is shown
        bool intake = false;     // row 27 is shown
        std::string indoorDay, indoorNight, outdoorDay, outdoorNight;
        int cls = 0;
    };
    // The table at the fictive temperature of `s` (element 3 is limited
    // to −50..50 here, as the window stores it).
    Table TableAtTemperature(BalanceViewSettings& s, ClassBalanceMode mode) const;

    // The class of a day's mean outdoor temperature by day (day part) of
    // the climate's active year; nothing without daily values.
    std::optional<int> DayClass(int day) const;
    // One column per day 0..365 ("Dag n"), series 1..17 the items 1..17,
    // 18 "Lagring", 19 "Obalans", 20 the unbooked free heat, 21 the
    // adjoining part, 22 the intake; power units only (0 W/m², 2 kW).
    Chart ChartOverDays(int period, int unit) const;
    // The table of a day's class in a power unit; the headline names the day.
    Table TableForDay(int day, int unit) const;

    // The rows the temperature window shows, top to bottom: items 1..7, the
    // unbooked free heat where the table shows it, rows 8..15, the adjoining
    // part where the table shows it, rows 16..17, the intake where the table
    // shows it, then rows 18..24.
    static std::vector<int> ShownRows(const Table& t);
    // The rows the day window shows and prints: as ShownRows, to row 21.
    static std::vector<int> DayRows(const Table& t);
    // The table rows in legend order (0 an empty row between the gains and
    // the losses), the unbooked free heat after the seventh item, the
    // adjoining part after the fifteenth and the intake after the
    // seventeenth where the table shows them.
    static std::vector<int> SheetRows(const Table& t);
    // The workbook of a table: the headline and "Dag", "Natt", "Dygn" in
    // row 1, the rows of SheetRows below.
    static std::vector<SheetCell> SheetOf(const Table& t, const Texts& texts = {});

private:
    // Sum, count and hours of the classes with hours in a period.
    struct Summed {
        double sum = 0;
        int count = 0;
        double hours = 0;
    };
    Summed SumOverClasses(int item, int period, int unit) const;
    // The table's W/m² of an item in a class and period.
    double ClassValue(int period, int item, int cls) const;
    std::string Cell(int item, int cls, int period, int unit, ClassBalanceMode mode) const;
    const KD7module& p_;
    Texts texts_;
};

}  // namespace kd7
