#pragma once
// The results in figures without a window: for each named part of the
// energy balance its power in the day and night parts and its design value,
// its energy in the day and night parts and over the year, per m² of floor
// area or for the whole building; the building's net heating and cooling
// demand the same way; the copies of the table as tab-separated text and as
// a table of cells (the spreadsheet copy, also given as HTML).
#include "base/Texts.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kd7 {

class ResultatClass;

struct FigureRow {
    std::string part;   // the result part ("HeatRad")
    std::string label;  // its short name
    int helpText = 302;
    bool airHandling = false, waterCircuit = false, coolingMachine = false;
    bool visible = true;
    std::array<std::string, 3> power;   // day, night, design
    std::array<std::string, 3> energy;  // day, night, year
};

struct FigureInputs {
    int systemType = 0;     // `Bv_Systemval` of the current user-day type
    float coolFactor = 0;   // `Bv_CoolFactor` of the current user-day type
    float floorArea = 0;    // `Bv_Totalyta`
    std::string projectFile;
    double changeTime = 999999999999.0;  // `Pv_ChangeTime`
    int decimals = 0;
    char decimalSign = '.';
    kd7::Texts text;  // language texts
};

struct ResultFigures {
    std::string projectLabel, changeLabel;
    std::string powerHead, energyHead;  // "[W/m²]", "[kWh/m²,år]"
    double powerDivisor = 1, energyDivisor = 1000, areaFactor = 1;
    std::vector<FigureRow> rows;  // the sixteen rows, top to bottom
    std::array<FigureRow, 2> net;  // `BuildingHeat`, `BuildingCool`
    const FigureRow* Row(const std::string& part) const;
};

// The table. `wholeBuilding` is the mode (`ResPer_m2`); with `autoPrefix`
// the heads name the base units and the figures are in them.
ResultFigures MakeResultFigures(const ResultatClass& year, const FigureInputs& in, bool wholeBuilding,
                                bool autoPrefix);

// "Kopiera": the figures as text, TAB between cells, CRLF between lines.
// The water-circuit rows only with system type 3; for one left out a bare
// line feed when `bareLineFeed` (`DiagOption_m2`(10)).
std::string FiguresClipboardText(const ResultFigures& f, const FigureInputs& in, bool bareLineFeed);

// The spreadsheet copy: the cells A1..G15 (texts; the figures as numbers
// written with a decimal point).
std::vector<std::vector<std::string>> FiguresSheet(const ResultFigures& f, const FigureInputs& in);
// The same cells as tab-separated lines and as an HTML table, as
// spreadsheets and word processors paste cells.
// A project's change time, kept as the digits yymmddhhnnss (or with the
// century, yyyymmddhhnnss), as a reader writes it: "2027-01-02 03:10".
// The marker 999999999999 (never changed), 0 or digits that are no time: "–".
std::string ChangeTimeText(double stamp);
// The same time as a spreadsheet's date-time number (days since 1899-12-30,
// the time of day as the fraction), to the minute as the text gives it;
// empty where the text is "–".
std::optional<double> ChangeTimeSerial(double stamp);
// A spreadsheet date-time number as "2027-01-02 03:10"; "–" outside the years 1900 to 9999.
std::string SerialDateTimeText(double serial);

std::string SheetAsTabText(const std::vector<std::vector<std::string>>& cells);
std::string SheetAsHtml(const std::vector<std::vector<std::string>>& cells);

}  // namespace kd7

namespace kd7 {

class ProgramSettings;
struct KD7module;
struct FileState;

// The window's state over the project: the mode is the program setting
// `ResPer_m2` (nonzero: whole building), stored at every refresh.
class ResultFiguresPresenter {
public:
    ResultFiguresPresenter(const KD7module& project, const FileState& files, ProgramSettings& settings);

    const ResultFigures& figures() const { return figures_; }
    const FigureInputs& inputs() const { return inputs_; }
    bool wholeBuilding() const { return whole_; }
    bool autoPrefix() const { return prefix_; }

    void SetWholeBuilding(bool whole);
    void SetAutoPrefix(bool on);
    void Refresh();

    std::string ClipboardText() const;
    std::vector<std::vector<std::string>> Sheet() const { return FiguresSheet(figures_, inputs_); }

private:
    const KD7module& project_;
    const FileState& files_;
    ProgramSettings& settings_;
    bool whole_ = false, prefix_ = false;
    FigureInputs inputs_;
    ResultFigures figures_;
};

}  // namespace kd7
