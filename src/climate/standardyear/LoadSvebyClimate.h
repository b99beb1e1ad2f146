#pragma once
// Loading a standard-year (Sveby) climate: the chosen site of the
// standard-climate site table and year variant give the ordinary climate
// file (in the "Sveby16" folder below the climate folder), which is read as
// the site-number loader reads a numbered climate file; then the year's
// statistics file and the year's hourly file replace the class hours, and
// the radiation corrections against the normal year are formed. A failed
// load says why and keeps the previous climate.
#include "climate/ClimateTables.h"
#include "climate/sites/LoadClimateBySite.h"
#include "climate/standardyear/SVEBY16_ClimateClass.h"
#include "climate/standardyear/SVEBY16_DataClass.h"

#include <cstdint>
#include <string>

namespace kd7 {

struct ClimateState;

// The standard-year choice and what the hourly files write program-wide.
struct StandardYearState {
    // -1 special site, 0 typical year 2016, 1 test year 2015, 2 test year
    // 2016, 3 year 2018, 4 year 2019.
    std::int16_t Kl_SvebyYear = 0;
    std::string Ks_SvebyFolder;      // "\Sveby16\" ... of the year in use
    std::string Ks_SvebySiteName;    // the site's name with the year's suffix
    SvebyRadShareTable Kv_SvebyRadShare = NewSvebyRadShareTable();
    std::int16_t Kl_SvebyRadShareOn = 0;
    SVEBY16_DataClass SvebySites;    // the standard-climate site table
};

// One year variant: its folder text, the naming kind of the site table and
// the title suffix; nullptr for a value outside -1..4.
struct SvebyYearVariant {
    int year;
    const char* folder;  // "\Sveby16\"
    const char* title;   // "(Sveby 2016 typiskt år)"; "" for none
    bool staInYearFolder;
};
const SvebyYearVariant* FindSvebyYearVariant(int year);

// Whether the standard-year loader finds the site a project names: site
// `nr` (within the table) bears `name` under the year variant `year`, or
// another site does (the loader then takes that one). A year outside -1..4
// names no variant, and the loader matches no name for it.
bool StandardYearSiteNamed(const SVEBY16_DataClass& D, int nr, int year, const std::string& name);

// Loads the standard-year climate of `Kl_SvebyNr` (in `tables`) and
// `Kl_SvebyYear`. Returns true when the climate is loaded or nothing needed
// loading, false when the previous climate was kept.
bool LoadSvebyClimate(ClimateTables& tables, StandardYearState& sveby, ClimateLoadContext& ctx);

// Lets the site-number loader hand standard-year sites over to this loader.
// `ctx` and `sveby` must outlive the hook.
void ConnectStandardYearLoader(ClimateLoadContext& ctx, StandardYearState& sveby);

// Loads a project's climate by site as every part of the program does: a
// standard-year site (`Kl_SvebyNr` > 0) goes to the standard-year loader
// with the project's own standard-year choice; any other site to the
// site-number loader. `ctx`'s own hook is restored afterwards.
bool LoadProjectClimate(ClimateState& climate, ClimateLoadContext& ctx, std::int32_t siteNr,
                        const std::string& name = {});

}  // namespace kd7
