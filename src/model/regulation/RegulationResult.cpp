#include "model/regulation/RegulationResult.h"

#include "model/regulation/RegulationNames.h"

#include <algorithm>
#include <cmath>

namespace kd7 {

namespace {

// A limit the edition set: above 0 and below the 9999 that stands for none.
std::optional<float> Limit(float v) {
    if (v > 0 && v < 9999) return v;
    return std::nullopt;
}

RegulationResultState StateOf(const BBR_Class& c) {
    if (!c.VERSIONSDATA().HasRules()) {
        // No rules: whatever the calculation got to, there is no verdict.
        return c.State == BBR_State::NotCalculated || c.State == BBR_State::NoFloorArea
                   ? (c.State == BBR_State::NoFloorArea ? RegulationResultState::NoFloorArea
                                                        : RegulationResultState::NotCalculated)
                   : RegulationResultState::NoRulesKnown;
    }
    switch (c.State) {
        case BBR_State::NotCalculated: return RegulationResultState::NotCalculated;
        case BBR_State::NoFloorArea: return RegulationResultState::NoFloorArea;
        case BBR_State::NoHeatSupply: return RegulationResultState::NoHeatSupply;
        case BBR_State::NoRulesKnown:
        case BBR_State::RulesNotBuilt: return RegulationResultState::NoRulesKnown;
        case BBR_State::FactorMissing: return RegulationResultState::FactorMissing;
        case BBR_State::FuelWithoutFactor: return RegulationResultState::FuelWithoutFactor;
        case BBR_State::Checked: return RegulationResultState::Rules;
    }
    return RegulationResultState::NotCalculated;
}

}  // namespace

std::string SiteZoneName(float zone) {
    static constexpr const char* names[] = {"I", "II", "III", "IV"};
    const long z = std::lround(zone);
    return z >= 1 && z <= 4 ? names[z - 1] : std::string();
}

const char* RegulationStateName(RegulationResultState s) {
    switch (s) {
        case RegulationResultState::NotCalculated: return "not calculated";
        case RegulationResultState::NoFloorArea: return "no floor area";
        case RegulationResultState::NoHeatSupply: return "no heat supply";
        case RegulationResultState::NoRulesKnown: return "no rules known";
        case RegulationResultState::FactorMissing: return "factor missing";
        case RegulationResultState::FuelWithoutFactor: return "fuel without factor";
        case RegulationResultState::Rules: return "rules";
    }
    return "not calculated";
}

RegulationResult RegulationResultOf(const BBR_Class& c) {
    RegulationResult r;
    r.edition = c.Version;
    r.editionName = c.VersionsNamn();
    r.state = StateOf(c);
    const bool rules = c.VERSIONSDATA().HasRules();
    r.buildingType = c.ByggnadsNamnet();
    r.primaryEnergy = c.Version >= 25;
    if (rules && c.Version < 25) {
        r.zone = c.ZonNamnet();
        // The editions below 22 lie on the three-zone map, which holds the
        // later map's zones III and IV as one.
        if (c.RunFacts.SiteZone)
            r.siteZone = SiteZoneName(c.Version < 22 ? std::min(*c.RunFacts.SiteZone, 3.0f) : *c.RunFacts.SiteZone);
    }
    // An edition without rules before the geographic factors still lies on
    // the zone map: the zone is the site's, as the run found it.
    else if (!rules && c.Version < 29 && c.RunFacts.SiteZone) r.zone = SiteZoneName(*c.RunFacts.SiteZone);
    r.installedPower = c.Effekt_ÄrVärde;
    r.um = c.UM_Ärvärde;
    const bool calculated = r.state == RegulationResultState::Rules || r.state == RegulationResultState::FactorMissing ||
                            r.state == RegulationResultState::FuelWithoutFactor;
    if (!calculated) return r;
    if (c.Version >= 29 && r.state != RegulationResultState::FactorMissing)
        r.geographicFactor = c.IngenOrtsfaktor || c.Primärenergifaktor_Ort == 1.0001f ? 1.0f : c.Primärenergifaktor_Ort;
    if (r.primaryEnergy) {
        r.heat = c.Värme_ÄrVärde_Korr;
        r.cooling = c.Kylenergi_ÄrVärde_Korr;
        r.propertyElectricity = c.Fastighetsel_ÄrVärde_Korr;
        // Without the site's factor or a fuel's factor the number is not known.
        if (r.state == RegulationResultState::Rules) r.number = c.Byggnadens_primärenergital;
    } else {
        // The check counts the chillers' electricity (× 3) in its property
        // electricity; the parts name it apart, as the account does, so that
        // "property electricity" is one figure in every output.
        const float chillers = c.Kyla_Kylmask_Water_ÄrVärde_Komp + c.Kyla_Kylmask_Air_ÄrVärde_Komp;
        r.heat = c.Värme_ÄrVärde;
        r.cooling = c.Kylenergi_ÄrVärde + chillers;
        r.propertyElectricity = OwnPropertyElectricity(c);
        r.number = c.SpecifikEnergi_ÄrVärde;
    }
    if (r.number) r.account = c.Konto;
    r.energyLimit = Limit(c.SpecifikEnergi_Max);
    r.powerLimit = Limit(c.Effekt_MaxInstallerad);
    r.umLimit = Limit(c.UM_Max);
    // A verdict only where the limit is set and the check could judge it.
    const bool energyJudged = r.state == RegulationResultState::Rules;
    const bool powerJudged = r.state != RegulationResultState::FactorMissing;
    if (r.energyLimit && energyJudged && r.number) r.energyOk = c.Energi_Ok;
    if (r.powerLimit && powerJudged) r.powerOk = c.Effekt_Ok;
    if (r.umLimit) r.umOk = c.UM_Godkänd;
    // Without the site's factor the limits that depend on it are not known either.
    if (r.state == RegulationResultState::FactorMissing) r.energyLimit.reset(), r.powerLimit.reset();
    // The editions on the zone map keep their flow additions in fields of
    // their own; none of the editions adds to the energy limit for area.
    const bool zoneEdition = c.Version < 25;
    if (r.energyLimit)
        r.energyLimitParts = LimitParts{c.SpecifikEnergi_Max_UtanTillägg,
                                        zoneEdition ? c.Luftflöde_Tillskott : c.TillLägg_Flöde_Energi, std::nullopt};
    if (r.powerLimit)
        r.powerLimitParts = LimitParts{c.Effekt_MaxInstallerad_UtanTillägg,
                                       zoneEdition ? c.Luftflöde_DVUT_tillskott : c.TillLägg_Flöde_Effekt,
                                       c.TillLägg_Area_Effekt};
    return r;
}

PrintedLimitParts PrintedPartsOf(const LimitParts& p, float limit) {
    std::vector<float> parts{p.base};
    if (p.airFlow) parts.push_back(*p.airFlow);
    if (p.largeArea) parts.push_back(*p.largeArea);
    const std::vector<double> shown = LimitPartsPrinted(parts, limit);
    PrintedLimitParts out;
    out.decimals = LimitDecimals(parts, limit);
    std::size_t i = 0;
    out.base = shown[i++];
    if (p.airFlow) out.airFlow = shown[i++];
    if (p.largeArea) out.largeArea = shown[i++];
    return out;
}

}  // namespace kd7
