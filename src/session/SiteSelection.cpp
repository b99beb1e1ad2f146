/*
 * Makes a chosen site the project's climate and ends each accepted change with a two-pass
 * calculation. The two climate-folder entry points share one loader, while standard-year sites go
 * through the session's own method. State is changed in place before a load is tried, so a copy is
 * taken first and put back when the load is refused. The temperature correction has to be in the
 * ventilation state before the loader runs, because the loader itself starts the calculation.
 */
#include "session/SiteSelection.h"

#include "climate/standardyear/LoadSvebyClimate.h"
#include "climate/sites/SiteFiles.h"
#include "session/ProjectSession.h"
#include "simulation/regulation/SiteEnergyFactors.h"

namespace kd7 {

namespace {

// Every choice of a site ends in two runs, as the site windows always did.
constexpr const char* kSiteChange = "Val av ort";

// Clears the flag and the value together for both user-day types, so no old correction stays
// behind a cleared flag.
void CorrectionOff(VentilationState& v) {
    for (int u = 1; u <= 2; ++u) {
        v.Bl_AirControlOptionProject(u, 3) = 0;
        v.Bv_SpecialInairValueProject(u, 12) = 0;
    }
}

SiteChoiceOutcome LoadClimateFileSite(ProjectSession& session, const SiteEntry& site, const std::string& chosenName,
                                      bool reload, const char* origin) {
    ClimateLoadContext* ctx = session.services().climate;
    if (!ctx) return SiteChoiceOutcome::Refused;
    KD7module& p = session.project();
    ClimateTables& k = p.climate.tables;
    // The same site from the climate folder: nothing to load or calculate.
    if (!reload && k.Kl_SvebyNr == 0 && site.siteNr == k.MyClimate.SiteNr) return SiteChoiceOutcome::Unchanged;

    // The number, names and file are written into the live climate before the load, so the whole
    // climate is copied to undo them.
    const ClimateState before = p.climate;
    k.Kl_SvebyNr = 0;
    k.Kl_SiteNr = site.siteNr;
    k.Ks_SiteName = chosenName;
    if (site.siteNr >= kFirstCurrentSite) k.Ks_ClimateFile = site.fileId;
    // A standard-year site leaves the loaded climate's number as it was;
    // the file must be read whatever that number is.
    if (before.tables.Kl_SvebyNr != 0 || reload) k.MyClimate.SiteNr = -1;
    if (!LoadProjectClimate(p.climate, *ctx, site.siteNr)) {
        p.climate = before;
        return SiteChoiceOutcome::Refused;
    }
    // These sites get their number and name set again after the load, so they hold whatever the
    // load wrote there.
    if (site.siteNr >= kFirstCurrentSite) {
        k.MyClimate.SiteNr = site.siteNr;
        k.MyClimate.Name = chosenName;
        k.Ks_SiteName = chosenName;
    }
    // The factors are applied to the newly loaded climate and must be in place before the
    // calculation reads the project.
    ApplySiteEnergyFactors(p.climate, p.regulation, p.RegulationCheck);
    session.SetChangeTime();
    session.Calculate(origin, 2);
    return SiteChoiceOutcome::Calculated;
}

}  // namespace

SiteChoiceOutcome ChooseClimateFileSite(ProjectSession& session, const SiteEntry& site, const std::string& chosenName) {
    return LoadClimateFileSite(session, site, chosenName, false, kSiteChange);
}

SiteChoiceOutcome ChooseClimateFileSiteWithCorrection(ProjectSession& session, const SiteEntry& site,
                                                      const std::string& chosenName, bool correctionOn,
                                                      float correction) {
    VentilationState& v = session.project().ventilation;
    const VentilationState before = v;
    const std::int16_t flag = correctionOn ? 1 : 0;
    // Compared as shown: the box holds the stored value when the window opens.
    const bool changed =
        v.Bl_AirControlOptionProject(1, 3) != flag || v.Bv_SpecialInairValueProject(1, 12) != correction;
    const float value = correctionOn ? correction : 0.0f;
    if (changed)
        for (int u = 1; u <= 2; ++u) {
            v.Bl_AirControlOptionProject(u, 3) = flag;
            v.Bv_SpecialInairValueProject(u, 12) = value;
        }
    // Passing `changed` as the reload flag gets past the early return for an already loaded site.
    // With 2.0 stored and 2.5 entered, the same site is loaded and calculated again; with 2.0
    // entered it stays Unchanged.
    const SiteChoiceOutcome out = LoadClimateFileSite(session, site, chosenName, changed, "Ortval");
    if (out == SiteChoiceOutcome::Refused) session.project().ventilation = before;
    return out;
}

SiteChoiceOutcome ChooseStandardClimateSite(ProjectSession& session, int site, int year,
                                            const std::string& specialName) {
    if (site < 1) return SiteChoiceOutcome::Refused;
    KD7module& p = session.project();
    const VentilationState ventilationBefore = p.ventilation;
    CorrectionOff(p.ventilation);
    if (!session.UseStandardYearSite(site, year)) {
        p.ventilation = ventilationBefore;
        return SiteChoiceOutcome::Refused;
    }
    // Set only after the site was accepted, so a refusal never leaves a new special name behind.
    if (year == -1 && !specialName.empty()) p.climate.standardYear.Ks_SvebySiteName = specialName;
    ApplySiteEnergyFactors(p.climate, p.regulation, p.RegulationCheck);
    session.SetChangeTime();
    session.Calculate(kSiteChange, 2);
    return SiteChoiceOutcome::Calculated;
}

}  // namespace kd7
