#pragma once
// The heat-production distribution: each heating unit's heat of the last
// calculation split between radiators, ventilation and hot water by month,
// day part (day/night) and week part (workdays/weekends), the month table
// the window shows, its bar picture as a plan of boxes, and the export table
// that both the text file and the workbook are written from. Qt-free; the
// window `Heatdiffracton` (results/gui/HeatProductionWindow) is thin over it.
#include "base/BoundedArray.h"
#include "base/Texts.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace kd7 {

struct KD7module;

// What the split reads, made once from the last calculation: the energy (kWh)
// each unit gave (energy type 0) or used for it (type 1), per user-day type
// (0 the whole week, 1 workdays, 2 weekends), unit, consumer 1 radiators,
// 2 ventilation, 3 hot water, day part 1 day 2 night and month 1..12. The
// class values are already weighted by their hours in the month and by the
// week share of their user-day type, so types 1 and 2 add to type 0.
struct HeatSplitSources {
    int units = 0;                   // N, at most 25
    std::vector<std::string> names;  // the units' names, unit n at n - 1
    // Ventilation, internal loads or hot water differ between workdays and weekends.
    bool weekSplit = false;
    FixedArray<double, Dim<0, 1>, Dim<0, 2>, Dim<1, 25>, Dim<1, 3>, Dim<1, 2>, Dim<1, 12>> heat{};
    // The energy-supply set's energies of the run (use 0 all, 1..3; unit 1..25):
    // `Energy`(0, use, 2 delivered | 3 used, unit).
    FixedArray<double, Dim<0, 1>, Dim<0, 3>, Dim<1, 25>> reference{};
};

// From the project's last calculation (`UnitConsumerPower`, `UnitConsumerUsed`,
// the class hours and the climate's month shares of the classes, as the
// energy-supply set itself adds its month energies).
HeatSplitSources HeatSplitSourcesOf(const KD7module& project);

// `DistValue`(k, n, d, w, m): consumer slot k 0 the selection, 1..3; unit slot
// n 0 the selection, 1..N unit n's own values; day part d 0 whole day, 1 day,
// 2 night; week part w 0 whole week, 1 workdays, 2 weekends; month m 1..12,
// 0 the year (the sum of the months).
using HeatSplitTable = FixedArray<double, Dim<0, 3>, Dim<0, 25>, Dim<0, 2>, Dim<0, 2>, Dim<0, 12>>;

struct HeatSplitChoice {
    int unit = 0;      // U: 0 all units, 1..N one unit
    int consumer = 0;  // C: 0 all consumers, 1..3
    int energy = 0;    // E: 0 produced heat, 1 supplied energy
};

// `GetValue`'s arithmetic. Slot (0, n) holds unit n's heat of the chosen
// consumers, (k, n) its consumer k; slot (·, 0) the chosen units. A unit
// choice above N leaves the table 0.
HeatSplitTable HeatSplitOf(const HeatSplitSources& s, const HeatSplitChoice& c);
// The energy-supply set's figure for the selection (the check's "Facit").
double HeatSplitReference(const HeatSplitSources& s, const HeatSplitChoice& c);

// The check of the selection's year against the energy-supply set: the
// table's year total ("Calc"), the set's figure ("Facit") and their ratio,
// 1 when the table or the set holds no heat. `CheckHeatSplit` also scales the
// selection's slots by the ratio, so that the months shown add up to the
// set's figure.
struct HeatSplitCheck {
    double calc = 0, reference = 0, factor = 1;
};
HeatSplitCheck CheckHeatSplit(HeatSplitTable& t, const HeatSplitSources& s, const HeatSplitChoice& c);
struct HeatSplitCheckTexts {
    std::string calc = "Calc:", reference = "Facit:", factor = "Factor";
};
// The check line `Slach`: "Calc:1234 Facit:1230 Factor0.996759" (a space
// before the second and the third text).
std::string HeatSplitCheckLine(const HeatSplitCheck& k, const HeatSplitCheckTexts& texts, char decimalSign);

// Grid column (0 the month) of the value in table position b (week group 1
// workdays, 2 weekends, 3 the week) and a (day group 1 day, 2 night, 3 the
// day): the digits of `TableValue_b_a`.
int Codex(int index);  // 0 → 3, 1 → 1, 2 → 2, else −1
std::string FourDigit(double v, char decimalSign);
// The text an export takes from a table cell: "" for a hidden cell or "-";
// a caption made of "1234567890+-,. " read as a number and written back with
// the decimal sign; any other caption as it is.
std::string CellValue(const std::string& caption, bool visible, char decimalSign);

// The window's month table as captions and visibility.
struct HeatSplitCell {
    std::string caption = "-";
    bool visible = false;
};
struct HeatSplitGrid {
    bool week = false, day = false;  // the two split boxes
    // values(b, a, m): `TableValue_b_a`(m), b, a 1..3, m 0 the year row.
    FixedArray<HeatSplitCell, Dim<1, 3>, Dim<1, 3>, Dim<0, 12>> values{};
    FixedArray<HeatSplitCell, Dim<0, 2>> head1{};                 // `TableHead_1` week headings
    FixedArray<HeatSplitCell, Dim<1, 3>, Dim<0, 2>> head2{};      // `TableHead_21..23`(g)
    std::vector<std::string> months;                              // 0 the sum row, 1..12
    int unitColumn = 2;  // grid column of the "kWh" column (0 the months)
    // Grid column of value box (b, a): 1 + 3(b − 1) + (a − 1).
    static int ColumnOf(int b, int a) { return 1 + 3 * (b - 1) + (a - 1); }
    // `GetTable`: the box (b', a') that holds week group b and day group a in this layout.
    std::pair<int, int> TableOf(int b, int a) const;
};
struct HeatSplitTexts {
    std::string workdays = "arbetsdag", weekends = "helgdag", total = "Totalt", day = "Dag", night = "Natt",
                sum = "Summa";
    std::vector<std::string> months;  // 1..12 at 0..11
};
HeatSplitGrid HeatSplitGridOf(const HeatSplitTable& t, bool weekBox, bool dayBox, const HeatSplitTexts& texts,
                              char decimalSign);

// The bar picture as boxes in picture units (x −1..13, y −10..110), colours
// as 0x00BBGGRR.
struct HeatSplitBox {
    double left = 0, width = 0, bottom = 0, height = 0;
    int pattern = 0;  // 0 plain, 4 and 5 hatched the two ways
    double spacing = 2;
    std::uint32_t fill = 0, line = 0;
};
struct HeatSplitPicture {
    bool visible = false;
    double max = 0;
    std::vector<HeatSplitBox> boxes;
    // The unit legend: names of units 1..4 and whether each shows.
    FixedArray<std::string, Dim<0, 3>> unitNames{};
    FixedArray<bool, Dim<0, 3>> unitShown{};
    // The split legend: "1_1", "1_2", "2_1", "2_2" captions, shown, colours per unit 0..3.
    FixedArray<std::string, Dim<0, 3>> splitLabels{};
    FixedArray<bool, Dim<0, 3>> splitShown{};
    FixedArray<std::uint32_t, Dim<0, 3>, Dim<0, 3>> splitColours{};
};
struct HeatSplitColours {
    bool standard = false;  // the fixed colours ("standardfärger")
    FixedArray<std::uint32_t, Dim<0, 3>> back{}, fore{};
    HeatSplitColours();
};
std::uint32_t V_Color(std::uint32_t colour, int step);
// The split legend's captions in the program's language (the window looks them up).
struct HeatSplitLegendTexts {
    std::string workday = "Vardag", weekend = "Helgdag", day = "Dag", night = "Natt";
    std::string workdayDay = "Vardag - Dag", workdayNight = "Vardag - Natt", weekendDay = "Helg - Dag",
                weekendNight = "Helg - Natt";
};
HeatSplitPicture DrawPicture(const HeatSplitTable& t, const HeatSplitSources& s, const HeatSplitChoice& c,
                             bool weekBox, bool dayBox, const HeatSplitColours& colours,
                             const HeatSplitLegendTexts& legend = {});

// The export table: cells by (row, column) from 1.
struct HeatExportCell {
    std::variant<std::monostate, std::string, double> value;
    bool name = false;  // a user's name: written so that no spreadsheet takes it for a formula
};
using ExportTable = std::map<std::pair<int, int>, HeatExportCell>;
struct HeatSplitExportInputs {
    const HeatSplitTable* split = nullptr;
    const HeatSplitSources* sources = nullptr;
    const HeatSplitGrid* grid = nullptr;
    HeatSplitChoice choice;
    std::string title;       // A1: text 2913 + the project file, or + text 2893
    // A2: text 2914 + `Pv_ChangeTime`, under the title rather than beside it
    // (B1): the text file and the workbook are one table, and the workbook's
    // layout has it there; with nine columns row 2 also holds the group
    // headings from C2 on.
    std::string changeTime;
    char decimalSign = '.';
};
// `texts`: the labels' language; none gives the built-in ones.
ExportTable FillExportTable(const HeatSplitExportInputs& in, const Texts& texts = {});
// The text file: ";" between fields, none after a row's last cell, CR LF,
// Windows-1252, numbers with the decimal sign.
std::string ExportTableText(const ExportTable& t, char decimalSign);
void WriteExportText(const ExportTable& t, char decimalSign, const std::filesystem::path& file);
// The workbook: numbers as numbers, texts as texts. Both writes are atomic.
void WriteExportWorkbook(const ExportTable& t, const std::filesystem::path& file);

}  // namespace kd7
