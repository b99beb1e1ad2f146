#pragma once
// The result window's stored result sets ("bars", 0..25): fifteen key values
// of a run, its per-use energies and powers by day part, its name and the
// project file it came from, so that variants can be compared side by side
// in the bar charts, the numbers panel, the copies and the exports. Bars 1 to
// `StaplesPropNrOfCol` are shown; bar 0 serves when only one is shown.
// Values are in the result model's units (W/m², Wh/m²).
#include "base/BoundedArray.h"

#include <string>

namespace kd7 {

class ResultatClass;
class FysikalClass;
class TextTable;

// StoredData(bar, k): k 1..5 maximum power of total heating, total cooling,
// total electricity, machines, lighting; 6 the cooling factor; 7..11 the same
// energies; 12 the previous run's cooling factor; 13, 14 extra electricity
// power and energy; 15 solar-cell energy. 0 and 16..25 belong to the file.
struct StoredResultSets {
    static constexpr int kBars = 25;
    static constexpr int kRows = 50;
    FixedArray<float, Dim<0, 25>, Dim<0, 25>> StoredData{};
    // (row, bar, kind): kind 1..3 maximum power day, night, whole day;
    // 4..6 energy day, night, whole day.
    FixedArray<float, Dim<0, 50>, Dim<0, 25>, Dim<0, 6>> StoredDataMem{};
    // (bar, 0..3): 1 the bar name (`Staplename`), 3 its project file (`Filename`).
    FixedArray<std::string, Dim<0, 25>, Dim<0, 3>> StoredDataId{};
    FixedArray<std::string, Dim<0, 50>> RowName{};
    // The bar last clicked in the energy chart (the source of a copy).
    int CurrentBar = 0;

    const std::string& Staplename(int bar) const { return StoredDataId(bar, 1); }
    void SetStaplename(int bar, std::string name) { StoredDataId(bar, 1) = std::move(name); }
    const std::string& Filename(int bar) const { return StoredDataId(bar, 3); }
    void SetFilename(int bar, std::string name) { StoredDataId(bar, 3) = std::move(name); }
    // Columns 0 and 2 read as numbers (0 when they hold none).
    float StoredDataId_Pub(int bar, int column) const;

    bool operator==(const StoredResultSets&) const = default;
};

// What a bar takes of a run besides the year result set.
struct BarRunFigures {
    float coolFactor = 1;          // `Bv_CoolFactor` of the user-day type in force at the end
    float previousCoolFactor = 0;  // value 6 of the run before
};

// The key values 1..15 of the run (index 0 unused), as the driver's
// key-figure table holds them at the end of a run.
FixedArray<float, Dim<0, 15>> BarKeyValues(const ResultatClass& year, const BarRunFigures& run);

// Stores the run into `bar`: key values, detail rows and row names.
void StoreData(StoredResultSets& bars, int bar, const ResultatClass& year, const BarRunFigures& run,
               const TextTable& texts);
// Detail rows 0..15, 16, 17, 36, 37, 40 of the year set into `bar`.
void SetAllValuesToMem(StoredResultSets& bars, int bar, const ResultatClass& year, const TextTable& texts);
// The six detail values of one item (`set_2_rada`).
void StoreRow(StoredResultSets& bars, int row, int bar, const FysikalClass& item);
// Sum of values 6..11 and 14: 0 means the bar holds nothing.
float StapelValue(const StoredResultSets& bars, int bar);
// The copy panel's copy: the key values and detail rows; `to` keeps its name and file.
void CopyBarFigures(StoredResultSets& bars, int from, int to);

}  // namespace kd7
