#pragma once
// Reference figures for the heat that persons give off: the activity table
// ("People [language].KDI": activity TAB heat in W, one a line), the
// estimate of persons from the numbers of flats of each size, and the load
// per floor area that an activity heat and a floor area per person give.
#include <array>
#include <cstddef>
#include <optional>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

namespace kd7 {

struct PersonActivity {
    std::string activity, heat;  // the heat as its text: "70" or a range "70-90"
};

inline constexpr std::size_t kMaxPersonActivities = 100;

// Empty lines are skipped; a line without a tab is an activity alone. At
// most 100 activities are read.
std::vector<PersonActivity> ReadPersonActivities(std::string_view text);

// A value text as a number: a range "a-b" (either decimal sign) reads as
// its mean; what is no number reads as 0.
double ReferenceValue(std::string_view text);

// A list of eight visible rows over n rows: the scroll bar's maximum (0
// and hidden when all fit) and the rows shown from position p.
struct ReferencePage {
    static constexpr int kRows = 8;
    static int ScrollMax(int n) { return n > kRows - 1 ? n - (kRows - 1) : 0; }
    static bool ScrollShown(int n) { return n > kRows - 1; }
    // First and one past the last row shown at scroll position p.
    static std::pair<int, int> Rows(int n, int p);
};

// ---- persons per flat ----
inline constexpr int kFlatSources = 5;
inline constexpr int kFlatSizes = 7;
// Source names (the list index is the source number) and flat-size names.
const std::array<const char*, kFlatSources>& FlatSourceNames();
const std::array<const char*, kFlatSizes>& FlatSizeNames();
// Persons per flat of a size by a source; nothing where the source gives
// no figure.
std::optional<double> PersonsPerFlat(int source, int size);

struct FlatPersonHeat {
    std::array<std::optional<double>, kFlatSizes> persons{};  // per row; nothing shows "*"
    double total = 0;      // persons in the building
    double dailyWh = 0;    // E = persons × 80 W × 14 h
    double meanW = 0;      // E / 24 h
    double dayWm2 = 0;     // E × day share / 10 h / floor area
    double nightWm2 = 0;   // E × night share / 14 h / floor area
    bool noFlats = false;  // E = 0: the hint to type the flats is shown
};

inline constexpr double kPersonHeatW = 80;
inline constexpr double kPresenceHours = 14;
inline constexpr double kDayHours = 10;
inline constexpr double kNightHours = 14;

// `dayShare`, `nightShare` in %; a floor area of 0 gives 0 W/m².
FlatPersonHeat EstimateFlatPersonHeat(int source, const std::array<double, kFlatSizes>& flats, double dayShare,
                                      double nightShare, double floorArea);

// Heat per floor area of a room from the heat of one person and the floor
// area per person; 0 for no area.
inline double ActivityHeatPerArea(double heat, double areaPerPerson) {
    return areaPerPerson == 0 ? 0 : heat / areaPerPerson;
}

}  // namespace kd7
