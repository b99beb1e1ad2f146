#pragma once
// What the site windows' OK does with the session: the chosen site becomes
// the project's climate (loaded through the project's climate loader), and
// the calculation runs twice as after every change of site. A site that is
// already loaded changes nothing; a load that fails keeps the previous
// climate and the project's site choice as they were.
#include <cstdint>
#include <string>

namespace kd7 {

class ProjectSession;
struct SiteEntry;

enum class SiteChoiceOutcome { Unchanged, Calculated, Refused };

// A site of the climate folder. `chosenName` names the climate
// (`ChosenSiteName`).
SiteChoiceOutcome ChooseClimateFileSite(ProjectSession& session, const SiteEntry& site, const std::string& chosenName);

// The site window without maps: the site together with the correction of
// the climate's outdoor temperature (degrees, both user-day types). A
// changed correction loads the climate again and calculates even for the
// loaded site; switched off, the correction is 0. A refused load leaves the
// correction as it was.
SiteChoiceOutcome ChooseClimateFileSiteWithCorrection(ProjectSession& session, const SiteEntry& site,
                                                      const std::string& chosenName, bool correctionOn,
                                                      float correction);

// A standard-climate site (1..n) and year (0 normal year, 1..4 test years,
// -1 special site named `specialName`). Always loads and calculates; the
// temperature correction of the climate is switched off.
SiteChoiceOutcome ChooseStandardClimateSite(ProjectSession& session, int site, int year,
                                            const std::string& specialName = {});

}  // namespace kd7
