#pragma once
// The parametric study of a heating unit: one parameter of one unit of the
// energy-supply set stepped from a minimum to a maximum, one calculation per
// value, and the energy the units deliver per value in a table. Every value
// is a copy of the project with the unit's parameter set, calculated in a
// session of its own on the parallel runner: the open project, its unit and
// its results are never changed, so nothing needs putting back.
// Called by the heating-unit study window.
#include "base/Texts.h"
#include "session/ParallelRuns.h"

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace kd7 {

class Primärenergi;
struct KD7module;

// What a study gathers, by the unit's heater class and the diagram entry
// (-1 none chosen): 10 a class that cannot be studied, 20 the collector's
// energy, 21 every part of every unit, 22 the same added up, 0 the first
// unit's total.
enum UnitStudyCode : int { UnitStudyTotal = 0, UnitStudyNone = 10, UnitStudySolar = 20, UnitStudyParts = 21,
                           UnitStudyAdded = 22 };
int UnitStudyCodeOf(int heaterClass, int diagram);

// The diagram entries a unit of `heaterClass` offers (none but for class 2),
// in the language of `texts` (Swedish without one).
std::vector<std::string> UnitStudyDiagrams(int heaterClass, const Texts& texts = {});

// The values min, min + step, ... not above max (4-byte float sums, as the
// window counts them); none when the step is not above 0 or min is above max.
std::vector<float> UnitStudyValues(double min, double max, double step);
// "Analysen behöver 11 st simuleringar", or "Analysen behöver ingen simulering".
std::string UnitStudyNeeds(double min, double max, double step, const Texts& texts = {});

// The output boxes: "Totalt", "Radiator", "Ventilation", "Tappvarmvatten",
// in the language of `texts`.
std::string UnitStudyOutputName(int box, const Texts& texts = {});

// Row 0 the headers (" - " first), rows 1..R the gathered energies (kWh)
// in columns 1..; column 0 of rows 1..R stays empty.
struct UnitStudyTable {
    int code = UnitStudyTotal;
    std::vector<std::string> headers;                // columns 0..C
    std::vector<std::string> labels;                  // rows 1..R: the value texts (for the chart and export)
    std::vector<std::vector<double>> study, parts;   // rows 1..R, columns 1..C at index 0..C-1
    std::vector<bool> ran;
    bool stopped = false;
    std::string message;  // the first failed calculation's words
};

// The empty tables of a study: columns 1..k (the ticked boxes' captions)
// for code 0, three per unit ("Radiatorer " + name + u, ...) for 20..22;
// the headers in the language of `texts`.
UnitStudyTable LayOutUnitStudy(const Primärenergi& set, int code, const std::array<bool, 4>& shown,
                               std::size_t rows, const Texts& texts = {});
// Row `row` (0-based) from a calculated energy-supply set.
void GatherUnitRow(const Primärenergi& calculated, UnitStudyTable& t, std::size_t row);

struct UnitStudyRequest {
    int unit = 1;   // 1-based
    int param = 1;  // 1-based entry of the unit's parameter list
    int diagram = -1;
    std::array<bool, 4> shown{};
    double min = 0, max = 10, step = 1;
    Texts texts;  // the language of the headers and of a failure's message
};

struct UnitStudyOutcome {
    enum class Kind { Ran, NoOutput, NoStudy } kind = Kind::Ran;
    UnitStudyTable table;
};
// The study: no box ticked runs nothing (NoOutput), a class-1 unit runs
// nothing (NoStudy); a stop (through `options`) leaves the rows not run at 0.
// `grown`, when given, is told the table so far on the caller's thread after
// each calculation.
UnitStudyOutcome RunUnitStudy(const KD7module& project, const UnitStudyRequest& r, const SessionFactory& sessions,
                              const ParallelOptions& options = {},
                              const std::function<void(const UnitStudyTable&)>& grown = {});

// The study's workbook: A1 the parameter, B1 the needs text; diagram 1 rows
// 2..7 the first six part columns, otherwise row 2 the first column; the
// values from column D of row 1. Throws FileError when it cannot be written.
// Its labels in the language of `texts` (Swedish without one).
void ExportUnitStudy(const UnitStudyTable& t, int diagram, const std::string& parameter, const std::string& needs,
                     const std::filesystem::path& file, const Texts& texts = {});

}  // namespace kd7
