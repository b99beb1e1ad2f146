#pragma once
// The bounds of the stored values that are physical quantities (areas,
// U-values, solar factors, indoor temperatures, air flows, the free-heat
// limits, the energy of a supply unit's carrier, the FEBY12 criteria's
// figures, the adjoining building part's surfaces, temperatures, flows and
// internal heat), checked once a project file or a building template is read: a
// value outside its bounds refuses the file by its record (or, for a
// template, its field), the value and the bounds, before anything of the
// open project changes. Not a number and values beyond ±10^37 are refused
// by the readers themselves as they read.

#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace kd7 {

struct KD7module;

// A value as a refusal shows it: six digits, as the file's reader shows any
// number it refuses.
std::string StoredValueShown(double v);

// No value a project file or a building template stores comes near 10^37
// in size: the largest are the program's own marks for "no limit" (10^25, a
// heat pump's powers) and a drawn line's slope (beyond 10^35 for an upright line). A Single or
// Double beyond it (the largest Singles, 3.4·10^38, among them) or no
// number is a damaged or hand-edited field, or fields read out of step
// behind a text whose end mark is missing.
constexpr double kMostStoredNumber = 1e37;

// One quantity's stored values: record `record` of the project file holds
// `field` at the indices first..last (the field's "%1"), or up to what
// `held` says the project holds (the supply set's units).
struct StoredValueBound {
    int record;
    const char* field;
    int first, last;
    float& (*at)(KD7module&, int i);
    float least, most;
    const char* unit;
    int (*held)(const KD7module&) = nullptr;
    // The field may hold the marks for "not available" (−9999, −999) besides
    // a value within its bounds: the FEBY12 criteria's figures.
    bool notAvailableMarks = false;
    // Whether the value at index i is in use; one not in use is not checked
    // (nullptr: every index is).
    bool (*inUse)(const KD7module&, int i) = nullptr;
    // Values at or below this stand for "not set" (the highest supply-air
    // temperature of no curve); -inf: none do.
    float notSetAtOrBelow = -std::numeric_limits<float>::infinity();
    // The late section that holds the field, for a field no numbered record
    // holds (`record` is then 0): a refusal names the section instead.
    const char* section = nullptr;
};

// Throws a WordedFormatError for the first value outside its bounds: with
// the record, the field, the value and the bounds for a project file
// (`projectRecords`), with the field, the value and the bounds for a
// template, whose records are numbered otherwise.
void CheckStoredValueBounds(const KD7module& p, bool projectRecords);

// The bounds one stored field is read within, by the name a refusal gives
// it ("ventilation.Bv_HygienFlow(1, 2)"), for the editors that write the
// field: what they take, the reader takes again when the saved project is
// opened. Nothing for a field no bound holds.
struct StoredRange {
    float least, most;
    const char* unit;
    // At or below this the field stands for "not set" (-inf: no such mark).
    float notSetAtOrBelow;
};
std::optional<StoredRange> StoredValueRange(std::string_view field);

// Brings every bounded value within its bounds: for projects filled with
// random values (the readers' round-trip tests), which a reader must take.
void FitStoredValuesInBounds(KD7module& p);

}  // namespace kd7
