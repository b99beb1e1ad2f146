#pragma once
// The parametric study of the building: one building-wide correction (the
// U-value factor, the orientation, the solar-gain, internal-heat or air-flow
// factor) stepped from a minimum to a maximum, one calculation per value,
// five year energies per value in a table. Every value is a copy of the
// project calculated in a session of its own on the parallel runner, its
// factor a run option of that session: the open project and its results are
// never changed, so nothing needs putting back after a study.
// Called by kd7calc (--study) and the study window.
#include "base/Texts.h"
#include "session/ParallelRuns.h"

#include <array>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace kd7 {

struct BuildingInput;
struct KD7module;

enum class StudyParameter { UValue = 0, Angle = 1, Solar = 2, InternalHeat = 3, Flow = 4 };
// The list's entries: "UVärde", "Vinkel", "Solfaktorkorrektion", ...
const char* StudyParameterName(StudyParameter p);
// 0 "Producerad energi", 1 "All producerad energi", 2 "All producerad energi adderad".
const char* StudyQuantityName(int quantity);
// The same entries as the user reads them, in the language of `texts` (the
// names above without one); the names stay the keys kd7calc and files use.
std::string StudyParameterCaption(StudyParameter p, const Texts& texts);
std::string StudyQuantityCaption(int quantity, const Texts& texts);
// A value whose calculation failed, in the language: "Value 0.5: reason".
std::string StudyFailure(const std::string& value, const std::string& reason, const Texts& texts);

// A study's table as the workers fill it in, for the caller's view of the
// rows so far.
template <typename Table>
struct GrowingStudy {
    std::mutex lock;
    Table table;
};
// The run's options; with `grown`, a progress that first tells the caller's
// own progress and then hands `grown` a copy of the table so far.
template <typename Table>
ParallelOptions WithGrowingTable(const ParallelOptions& options, const std::function<void(const Table&)>& grown,
                                 GrowingStudy<Table>& partial) {
    ParallelOptions o = options;
    if (grown)
        o.progress = [&options, &grown, &partial](std::size_t done, std::size_t total) {
            if (options.progress) options.progress(done, total);
            Table now;
            {
                const std::lock_guard<std::mutex> lock(partial.lock);
                now = partial.table;
            }
            grown(now);
        };
    return o;
}
// Each finished value's row through `take(row, value)`; a value not run
// marks the study stopped; the first failed one gives the study's message
// (the driver's words) and the study goes on with the next value.
template <typename Table, typename R, typename Take>
void TakeStudyOutcomes(const std::vector<JobOutcome<R>>& out, Table& t, const Texts& texts, Take take) {
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (out[i].status == JobStatus::Done) {
            take(i, *out[i].value);
        } else if (out[i].status == JobStatus::NotRun) {
            t.stopped = true;
        } else if (t.message.empty()) {
            t.message = StudyFailure(t.labels[i], out[i].message, texts);
        }
    }
}

// A number as a 4-byte float, held to the float range (NaN 0): a typed
// 1e300 is the largest float, never an overflow.
float StudySingle(double v);

// The values min, min + step, ... not above max, added up as 4-byte floats
// the way the window counts them; one value (min) when min is above max;
// none when the step is not above 0.
std::vector<float> StudyValues(double min, double max, double step);

// The orientation of a study angle: the angle the surroundings carry and the
// quarter turns of the facade data (-30 gives 330 and 0 turns, 100 gives 10
// and 1 turn, 180 gives 0 and 2 turns).
struct StudyOrientation {
    float angle = 0;
    int quarterTurns = 0;
};
StudyOrientation OrientationOf(double v);
// Turns the facade data (walls, windows, doors of directions 0..3) by k
// quarter turns: k 1 moves 1 to 0, 3 to 1, 2 to 3, 0 to 2.
void TurnFacades(BuildingInput& b, int k);

// Row 0 the headers (" - " and the five quantity names), rows 1..N the
// value texts in column 0 and the five year energies (Wh) in 1..5.
struct StudyTable {
    std::array<std::string, 6> headers;
    std::vector<std::string> labels;           // rows 1..N
    std::vector<double> steps;                 // rows 1..N: the value each label shows
    std::vector<std::array<double, 5>> values;  // rows 1..N; 0 for a value not run
    std::vector<bool> ran;
    bool stopped = false;
    std::string message;  // a failed calculation's words, the first one
};

// The empty table for the range (no calculation).
StudyTable LayOutStudy(int quantity, double min, double max, double step);

// The copy of the project, and its run options, for one study value.
void ApplyStudyValue(KD7module& copy, RunOptions& options, StudyParameter p, float v, int userDay);

// The study; a stop (through `options`) leaves the rows not run at 0. Min
// above max makes the one row and runs nothing.
// `grown`, when given, is told the table so far on the caller's thread after
// each calculation (the window redraws its chart with it). `texts` words
// the message of a failed value.
StudyTable RunBuildingStudy(const KD7module& project, StudyParameter p, int quantity, double min, double max,
                            double step, const SessionFactory& sessions, const ParallelOptions& options = {},
                            const std::function<void(const StudyTable&)>& grown = {}, const Texts& texts = {});

// A head of the table ("HeatBatt", "TotalHeat.Ene(0)" …, the key the table
// keeps) as the user reads it: the result part's name in the language, with
// the unit when `withUnit` ("Heating coil [kWh/m²,year]"). A head that names
// no result part stays as it is. `shortName`: the part's short name where it
// has one (a narrow printed column).
std::string StudyHeadCaption(const std::string& head, const Texts& texts, bool withUnit, bool shortName = false);
// The unit of the table's energies, in the language.
std::string StudyEnergyUnit(const Texts& texts, bool english);

// The five quantities of a calculated year (Wh per year, as the result set holds them).
std::array<double, 5> StudyQuantities(const KD7module& calculated, int quantity);

// The study's workbook, sheet "Parameterstudie": A1 the parameter, B1 its
// unit, row 1 from column D the values as numbers; rows 2..6 the five
// quantities the table shows (A their heading, B their unit kWh/m² a year,
// from D one number per value, "–" for a value not calculated). Throws
// FileError when it cannot be written.
// `english`: the program's language is not Swedish; `texts`, when given,
// names the parameter, the quantities and their unit in the language.
inline constexpr const char* kStudySheet = "Parameterstudie";
inline constexpr const char* kStudyEnergyUnit = "[kWh/m²,år]";
inline constexpr const char* kStudySheetEnglish = "Parametric study";
inline constexpr const char* kStudyEnergyUnitEnglish = "[kWh/m²,year]";
void ExportStudy(const StudyTable& t, StudyParameter p, const std::string& unit, const std::filesystem::path& file,
                 bool english = false, const Texts& texts = {});

}  // namespace kd7
