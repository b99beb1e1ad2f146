#pragma once
// The four built-in default input sets a new project starts from: the
// standard building, an office, a dwelling and a school. The sets run the
// same steps; what differs between them is the one table `DefaultSetTable`.
#include "base/Texts.h"
#include "climate/sites/LoadClimateBySite.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace kd7 {

struct KD7module;
struct ProjectRecord;
struct FileState;
struct LoadState;
struct BatchTable;
class ProgramSettings;

enum class DefaultSet : int { Standard = 0, Office = 1, Dwelling = 2, School = 3 };

// The set of a building-type number: 1 office, 2 dwelling, 3 school, any
// other value the standard building.
DefaultSet DefaultSetOfKind(int kind);

// How a set chooses the design cooling temperature.
enum class CoolingDimRule { MaxDay, Fixed, SmallerMax, SiteClimate };

// What differs between the sets (final values after a set has run).
struct DefaultSetValues {
    std::array<float, 3> ventLimits;     // Bv_VentLimits(u, 0..2)
    bool writesVentSwitches;             // Bl_VentSwitches(u, 0..2) = 0, else Bl_DayTypeFlag(u) = 0
    std::array<float, 4> windowArea;     // Bv_Window(0..3, 0)
    float minTemp, maxTemp, setPoint;    // Lv_MinTillatenTemp, Lv_MaxTillatenTemp, Lv_BörTemp (u, 1 and 2)
    bool bothUserDayTypes;               // room-type loads written for both user-day types
    bool resetMonthOperation;            // the monthly operating tables reset at the end
    std::int16_t userFlowSel, systemval;  // Bl_UserFlowSel(u), Bv_Systemval(u)
    float flowMax, flowDim;              // Bv_SupplyAirFlow_Max(u), Bv_SupplyAirFlow_Dim(u)
    float hygienDay, hygienNight;        // Bv_HygienFlow(u, 1), (u, 2)
    std::int16_t nightFan, ac;           // Bv_NightFan(u), Bl_AC(u)
    CoolingDimRule coolingDim;
    float coolingDimFixed;               // with CoolingDimRule::Fixed
    // Lv_Load(u, j, a, b, room) for (j, a, b) in the order
    // (1,1,1) (1,2,1) (1,1,2) (1,2,2), then the same for j = 2 and j = 3.
    std::array<float, 12> load;
    std::array<std::int16_t, 3> differentInYear;  // LI_Different_in_Year(u, 1..3, room)
    bool dwellingHotWater;                         // the dwelling's hot-water column
    std::array<float, 4> airing;                   // Bv_Fonsteroppning, fields 2..5
};

const DefaultSetValues& DefaultSetTable(DefaultSet set);

// The site of a new project's climate: 337418 for the Estonian language,
// otherwise 37405.
std::int32_t DefaultSiteOf(const std::string& definedLanguage);

// What a default set needs besides the project.
struct DefaultSetContext {
    ProgramSettings& settings;       // Partdesk, SortIndexExc, the schedule group, the language
    ClimateLoadContext& climate;     // where the site's climate file is found
    kd7::Texts languageText;  // texts by number (empty: none)
    FileState* files = nullptr;      // the load and save state beside the project
    BatchTable* batch = nullptr;     // the combined-run table, when there is one
};

// Writes set `set` into `p` for user-day type `u` (the standard set writes
// the room-type loads for both types). `siteNr` is the climate's site.
void ApplyDefaultSet(KD7module& p, DefaultSet set, int u, std::int32_t siteNr, DefaultSetContext& ctx);

// The monthly operating tables as a new project has them: not in use, and
// items 1..10 of months 1..12 cleared (item 0 and the year column are kept).
void ClearMonthOperation(LoadState& l);

// The identity fields that are not kept are emptied (a new project's fields
// start empty).
void SetDefaultNames(ProjectRecord& r, const kd7::Texts& languageText);

}  // namespace kd7
