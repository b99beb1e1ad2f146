#pragma once
// The curve exports: result curves of the last calculation as columns of
// numbers over the outdoor-temperature classes, for the consultant's own
// diagrams. One catalogue of curves (`CurveTables`, `GetValue`) serves both
// windows: the six-column export (`ExportFK`: one text line per class with
// a day and a night block) and the eight-column export (`ExportFK12`: blocks
// for the whole year, the days and the months, in power or energy). The
// eight-column table is built once and sent to a sink: clipboard text (LF),
// a text file (CR LF, written atomically), a workbook, or the preview.
// Qt-free; the windows in output/gui/ are thin over this.
#include "base/BoundedArray.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kd7 {

class TextTable;
struct KD7module;

// The per-class tables the catalogue reads, copied from a calculated
// project (`CurveTablesOf`) or filled by a test. Class t runs −100..100
// (t/2 °C), day part 0 whole day, 1 day, 2 night; u the user-day type
// (1 weekday, 2 weekend).
using BalanceMeans = std::array<std::array<std::optional<double>, 19>, 3>;

struct CurveTables {
    bool WeekdayWeekendSplit = false;
    int16_t LowestClass = 0, HighestClass = -1;  // element 0 of the climate's
    FixedArray<float, Dim<0, 2>, Dim<-100, 100>> ClassHours{}, ClassMeanTemp{};
    // Slot 1 day, 2 night, −1 lowest, 0 highest.
    FixedArray<float, Dim<1, 2>, Dim<-2, 2>, Dim<-100, 100>> IndoorTemp{}, SupplyAirTemp{}, IndoorTempFreq{};
    FixedArray<float, Dim<1, 2>, Dim<1, 2>, Dim<-100, 100>> AirFlowPerArea{}, BalansTemp{}, ClassExtraValue{};
    // Solar load of the class k (the ninth/tenth number of the load record).
    FixedArray<float, Dim<1, 2>, Dim<1, 2>, Dim<-100, 100>> SolarLoad{};
    // Q1..Q4, each weekday then weekend: element 2(q − 1) + (u − 1).
    FixedArray<float, Dim<1, 2>, Dim<-100, 100>, Dim<0, 7>> ClassPowerRecord{};
    // Pair P (weekday, weekend) then pair R.
    FixedArray<float, Dim<1, 2>, Dim<-100, 100>, Dim<0, 3>> ClassSpecificPower{};
    // Whether the calculation gives the specific powers (positions 19, 20)
    // and the hot-water losses to the heated and the unheated zone. Where it
    // gives none the exports show kNoFigure, never a 0 that reads as a result.
    bool HasSpecificPower = false;
    bool HasHotWaterLosses = false;
    // kW per unit 1..26 and kind 0..5 (0..2 produced heat to radiators,
    // ventilation, hot water; 3..5 supplied energy to the same).
    FixedArray<float, Dim<1, 2>, Dim<1, 26>, Dim<0, 5>, Dim<1, 2>, Dim<-100, 100>> UnitClassPower{};
    // Hot water per day part, class and pair 0..5 (weekday, weekend).
    FixedArray<float, Dim<0, 2>, Dim<-100, 100>, Dim<0, 5>, Dim<1, 2>> HotWaterByClass{};
    // Share of the class's hours in month m (1..12).
    FixedArray<float, Dim<0, 12>, Dim<-100, 100>> ClassMonthShare{};
    float Bv_Totalyta = 0.0f;
    std::vector<std::string> UnitNames;  // units 1..NrOfUnits
    bool DetaljedTemp = false;
    // Outdoor temperature of day part p on day d of the climate year.
    FixedArray<float, Dim<0, 2>, Dim<0, 365>> DayTemp{};
    // Mean power (W/m²) of balance items 1..18 over the classes that have
    // hours in day part 0 (the whole day), 1 or 2; none where no class has.
    BalanceMeans BalanceMean{};
};

// The cell of a quantity the calculation does not give.
inline constexpr const char* kNoFigure = "–";

// Large: always on the heap.
std::unique_ptr<CurveTables> CurveTablesOf(const KD7module& p);

// Weekday value a and weekend value b by week-part choice w.
float SD(float a, float b, int w);

// Catalogue positions: 0 none, 1..20 the building's curves, 21 + 6(n − 1) + k
// unit n's kind k; in the eight-column list the five hot-water quantities
// follow the units.
inline int HotWaterFirstOf(const CurveTables& t) { return 21 + 6 * static_cast<int>(t.UnitNames.size()); }

struct CurveLookup {
    bool hotWater = false;  // the eight-column list: five hot-water entries after the units
    // Running sums and normalisation of the hour curves (13, 14), day part 1..2.
    std::array<float, 3> HourSums{}, HourNorm{};
};

// The value of catalogue position q at day part d and class t with week
// choice w (−1000 where the position has no source).
float GetValue(const CurveTables& t, int q, int d, int cls, int w, const CurveLookup& l);

// The list texts: the six-column list, or with `hotWater` the eight-column one.
std::vector<std::string> CurveCatalogueEntries(const CurveTables& t, const TextTable& texts, bool hotWater);
// The week-part list (empty without a split: the list shows "Ingen vardag/helguppdelning").
std::vector<std::string> WeekPartEntries();

// The remembered choices, shared by both windows, kept while the program runs.
struct CurveExportChoices {
    int16_t CurveExportRefChoice = 0, CurveExportRefWeek = 0;
    std::array<int16_t, 9> CurveExportColChoice{}, CurveExportColWeek{};
    std::array<int16_t, 15> CurveExportScopes{1};
    int16_t CurveExportEnergy = 0;
    bool operator==(const CurveExportChoices&) const = default;
};

// ---- six columns ----
struct SixColumnRun {
    int ref = 0;                 // Kolumnval0
    std::array<int, 6> col{};    // Kolumnval(i)
    std::array<int, 7> week{};   // WeekChoice: 0 the reference, i + 1 column i
    std::string separator = "\t";
    char decimalSign = '.';
};

struct SixColumnResult {
    std::string text;                  // lines end in LF
    std::vector<std::string> notices;  // shown once
};
SixColumnResult SixColumnText(const CurveTables& t, const SixColumnRun& r, const TextTable& texts);

// The file form: the text in one piece followed by CR LF, written atomically.
void WriteSixColumnFile(const std::filesystem::path& file, const std::string& text);

// ---- eight columns ----
struct EightColumnRun {
    int ref = 0;
    std::array<int, 8> col{};
    std::array<int, 9> week{};       // 0 the reference, c + 1 column c
    std::array<bool, 4> dayParts{};  // "Dygn", "Dag", "Natt", "Dag och Natt"
    std::array<bool, 14> scopes{};   // 0 "Årsdata", 1 "Dagar", 2..13 the months
    bool energy = false;
    std::string separator = "\t";
    char decimalSign = '.';
};

// The captions of the scope boxes.
std::string ScopeCaption(int scope);
// The same in the language of `texts` (the workbook's block titles).
std::string ScopeCaption(int scope, const TextTable& texts);
// The message of a days block without day-by-day temperatures.
inline constexpr const char* kNoDayTemperatures = "Det finns ingen fil som ger temperaturdetaljeringen för denna ort!";

struct CurveTable {
    std::vector<std::vector<std::string>> rows;
    struct Block {
        int firstRow = 0;  // the title row
        int scope = 0;
    };
    std::vector<Block> blocks;
    std::vector<std::string> notices;  // each once
};

// The blocks of every checked scope in scope order.
CurveTable EightColumnTable(const CurveTables& t, const EightColumnRun& r, const TextTable& texts);

// Sinks. Every cell is followed by the separator, every row by the line end.
std::string CurveTableText(const CurveTable& table, const std::string& separator, const std::string& lineEnd);
// CR LF lines, written atomically. Throws FileError (an old file stays).
void WriteCurveTableFile(const std::filesystem::path& file, const CurveTable& table, const std::string& separator);
// Title and heading rows as text, data rows as numbers (the days block's
// dates as text; a text that is no number gives 0). Atomic.
void WriteCurveTableWorkbook(const std::filesystem::path& file, const CurveTable& table);
// The leading number of a cell after every "," became "." (0 when none).
double CellNumber(const std::string& text);

// The preview of one scope: always the day and the night part.
struct CurvePreview {
    std::vector<std::string> headers;                // column 0 empty
    std::vector<std::vector<std::string>> cells;     // data rows, column 0 empty
    std::vector<std::vector<double>> values;         // the cells as numbers
    std::string where;                               // the chosen temperature / day number
    std::string title;                               // the whole year, its days or the month
    std::vector<std::string> notices;
    int firstClass = 0;                              // class of row 0 in a temperature scope
    BalanceMeans balanceMean{};                      // the heat balance beside the chart
};
CurvePreview EightColumnPreview(const CurveTables& t, const EightColumnRun& r, const TextTable& texts, int scope);

// The preview chart: the preview table as bars. Option 0 "Dag och natt",
// 1 "Dag", 2 "Natt", 3 "Summa". Column 1 is the row key, then the day
// block of Q columns, the key again, the night block.
struct PreviewSeries {
    std::string name;
    std::vector<double> values;
    std::uint32_t rgb = 0;   // 0xRRGGBB
    bool patterned = false;  // series 16 and later
};
struct PreviewChart {
    std::vector<std::string> labels;  // "0.0 C" of the row key
    std::vector<PreviewSeries> series;
};
PreviewChart PreviewChartOf(const CurvePreview& p, int option);
// Fill colour of series n (1..29: 15 colours, 16..29 repeat 1..6 and 8..15).
std::uint32_t PreviewSeriesColour(int n);

}  // namespace kd7
