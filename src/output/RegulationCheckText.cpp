#include "output/RegulationCheckText.h"

#include "base/FormatPattern.h"
#include "base/Texts.h"
#include "base/UnitTexts.h"
#include "model/regulation/BBR24.h"
#include "model/regulation/BBR_Class.h"
#include "model/regulation/FEBY12_class.h"
#include "model/regulation/PE_Faktorer_Class.h"
#include "model/regulation/RegulationNames.h"
#include "model/regulation/RegulationResult.h"
#include "model/regulation/Swedish_Roules_Class.h"
#include "platform/Encoding.h"
#include "platform/Folders.h"
#include "simulation/project/KD7module.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace kd7 {

namespace {

// A printed text in the language of `tx` (English without a file).
std::string T(const Texts& tx, int n, const char* english) { return TextOrDefault(tx, n, english); }

// The climate link of the project's site: its regulation zones and FEBY12
// row from the link file, or why there are none.
std::string ClimateLinkText(const Texts& tx, std::int32_t siteNr) {
    Swedish_Roules_Class links;
    const LinkFileLoad l =
        LoadLinkFile(links, UserDataFolder(), ProgramDataFolder() / "climate", tx);
    std::string t;
    if (!l.message.empty()) t += "  " + T(tx, 12100, "Climate link file: ") + l.message + "\n";
    if (l.state == LinkFileLoad::State::Missing) return t;
    const std::int16_t slot = links.GetIndex(siteNr);
    if (slot < 0)
        return t + "  " + T(tx, 12101, "Climate link: site ") + std::to_string(siteNr) +
               T(tx, 12102, " is not in the link file") + "\n";
    const FileLink_Class& r = links.FileLink(slot);
    // The file's texts as shown text: no control character reaches the terminal.
    auto shown = [](const std::string& v) {
        std::string o = ValidUtf8(v);
        for (char& ch : o)
            if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) ch = ' ';
        return o;
    };
    return t + "  " + T(tx, 12103, "Climate link: ") + shown(r.Text3) + " (" + shown(r.Text1) + "): " + T(tx, 12104, "zone ") +
           std::to_string(BBR19Zon(r)) + T(tx, 12105, " of three, ") + std::to_string(BBR15Zon(r)) +
           T(tx, 12106, " of two, FEBY12 row ") + std::to_string(FEBY_Index(r)) + "\n";
}

// "  caption    value unit" with the value right-aligned in ten places. A
// caption longer than its column stands on a line of its own, so that its
// figure stays in the column under the others.
std::string FigureLine(const std::string& indent, const std::string& caption, std::size_t width, const std::string& value,
                       const std::string& rest = {}) {
    char b[64];
    std::snprintf(b, sizeof b, " %10s", value.c_str());
    const std::string head = CharCount(caption) > width ? indent + caption + "\n" + indent + std::string(width, ' ')
                                                        : indent + Padded(caption, width);
    return head + b + (rest.empty() ? "" : " " + rest) + "\n";
}

// Half away from zero on the figure as its single-precision result holds
// it: the property electricity's 10.95 kWh/m² (10.9499998) prints 10.9 nowhere.
std::string Fixed(double v, int decimals) {
    if (!std::isfinite(v)) {
        char b[64];
        std::snprintf(b, sizeof b, "%.*f", decimals, v);
        return b;
    }
    return FormatPattern(v, DecimalsPattern(decimals), '.', kSingleDigits);
}

// The result's state in words.
std::string StateWords(const Texts& tx, RegulationResultState s) {
    using S = RegulationResultState;
    switch (s) {
        case S::NotCalculated: return T(tx, 12110, "not calculated");
        case S::NoFloorArea: return T(tx, 12111, "no floor area");
        case S::NoHeatSupply: return T(tx, 12112, "no heat supply");
        case S::NoRulesKnown: return T(tx, 12113, "no rules known");
        case S::FactorMissing: return T(tx, 12114, "factor missing");
        case S::FuelWithoutFactor: return T(tx, 12115, "fuel without factor");
        case S::Rules: return T(tx, 12116, "rules");
    }
    return T(tx, 12110, "not calculated");
}

std::string AccountPartName(const Texts& tx, RegulationPart p) {
    switch (p) {
        case RegulationPart::Heat: return T(tx, 12126, "heat");
        case RegulationPart::DistrictCooling: return T(tx, 14881, "district cooling");
        case RegulationPart::ChillerElectricity: return T(tx, 14882, "chillers' electricity");
        case RegulationPart::PropertyElectricity: return T(tx, 12128, "property electricity");
    }
    return {};
}

// The same result as text, line by line as the JSON names it.
std::string RegulationResultText(const Texts& tx, const RegulationResult& r) {
    std::string t = T(tx, 12117, "Regulation result:") + "\n";
    auto row = [&](const std::string& caption, const std::string& value, const std::string& rest = {}) {
        t += FigureLine("  ", caption, 34, value, rest);
    };
    auto text = [&](const std::string& caption, const std::string& value) { t += "  " + Padded(caption, 34) + " " + value + "\n"; };
    text(T(tx, 12118, "Edition"), std::to_string(r.edition) + " (" + r.editionName + ")");
    text(T(tx, 12119, "State"), StateWords(tx, r.state));
    text(T(tx, 12120, "Building type"), BuildingTypeInLanguage(r.buildingType, tx));
    // The zone judged by; one the user chose against the site's map says so.
    std::string zone = r.zone.empty() ? "–" : ZoneInLanguage(r.zone, tx);
    if (!r.zone.empty() && !r.siteZone.empty() && r.siteZone != r.zone)
        zone = TextWith(tx, 20834, "%1, chosen (the site lies in zone %2)", {zone, r.siteZone});
    text(T(tx, 12121, "Zone"), zone);
    const std::string geographic = T(tx, 12122, "Geographic factor");
    if (r.edition >= 29) row(geographic, r.geographicFactor ? Fixed(*r.geographicFactor, 2) : T(tx, 12123, "missing"));
    const std::string noRules = T(tx, 12113, "no rules known");
    const std::string kind = r.primaryEnergy ? T(tx, 12124, "Primary-energy number") : T(tx, 12125, "Specific energy");
    // The number beside its account as every output prints them: the lines
    // multiply out and add up to the number as printed.
    const bool withAccount = r.number && !r.account.empty();
    const ShownProducts account = withAccount ? AccountAsShown(r.account, *r.number, '.') : ShownProducts{};
    if (r.number) row(kind, withAccount ? account.total : Fixed(*r.number, 1), "kWh/m²");
    else row(kind, r.state == RegulationResultState::NoRulesKnown ? noRules : "–");
    if (r.number) {
        t += "    " + T(tx, 14883, "energy × weight × factor") + "\n";
        for (std::size_t i = 0; i < account.lines.size(); ++i) {
            const ShownProductLine& l = account.lines[i];
            t += FigureLine("    ", AccountPartName(tx, r.account[i].part), 32, l.product,
                            "kWh/m² = " + l.energy + " × " + l.factors.at(0) + " × " + l.factors.at(1));
        }
    }
    auto limit = [&](const std::string& caption, std::optional<float> v, std::optional<bool> ok, const char* unit,
                     int decimals) {
        const std::string verdict =
            "(" + (!ok ? T(tx, 12129, "no verdict") : *ok ? T(tx, 12130, "met") : T(tx, 12131, "not met")) + ")";
        if (!v)
            row(caption, r.state == RegulationResultState::NoRulesKnown ? noRules : T(tx, 12132, "no requirement"),
                verdict);
        else row(caption, Fixed(*v, decimals), std::string(unit) + " " + verdict);
    };
    limit(T(tx, 12133, "Energy limit"), r.energyLimit, r.energyOk, "kWh/m²", 1);
    // The limit and its parts at the decimals at which the parts, each its
    // own rounding, add up to it as printed; an addition the edition does
    // not have is left out.
    std::optional<PrintedLimitParts> power;
    if (r.powerLimit && r.powerLimitParts) power = PrintedPartsOf(*r.powerLimitParts, *r.powerLimit);
    limit(T(tx, 12134, "Installed electric power limit"), r.powerLimit, r.powerOk, "kW", power ? power->decimals : 2);
    if (power) {
        const PrintedLimitParts& p = *power;
        // Names of their own: the energy limit's air-flow addition is another figure.
        t += FigureLine("    ", T(tx, 20903, "of which base power"), 32, Fixed(p.base, p.decimals), "kW");
        if (p.airFlow)
            t += FigureLine("    ", T(tx, 20905, "of which air-flow power"), 32, Fixed(*p.airFlow, p.decimals), "kW");
        if (p.largeArea)
            t += FigureLine("    ", T(tx, 20904, "of which large-area power"), 32, Fixed(*p.largeArea, p.decimals),
                            "kW");
    }
    limit(T(tx, 12135, "Mean U-value limit"), r.umLimit, r.umOk, kUValueUnit, 3);
    return t;
}

// The check's edition and state in a line.
std::string CheckStateText(const Texts& tx, const BBR_Class& c) {
    // One edition a check: the chosen one, also where the rules of an earlier
    // edition serve it, as the regulation result below names it.
    std::string t = T(tx, 12136, "edition ") + std::to_string(c.Version) + " (" + BBR_Class::VersionsNamnOf(c.Version) + "): ";
    using S = BBR_State;
    switch (c.State) {
        case S::NotCalculated: t += T(tx, 12110, "not calculated"); break;
        case S::NoFloorArea: t += T(tx, 12138, "no floor area, no verdict"); break;
        case S::NoHeatSupply: t += T(tx, 12139, "no heat supply, no verdict"); break;
        case S::NoRulesKnown:
            t += T(tx, 12140, "no rules known for this edition (no limits, no verdict); editions with rules: 15-24, 29-33");
            break;
        case S::RulesNotBuilt:
            t += T(tx, 12141, "the rules of this edition are not in the program yet (no limits, no verdict)");
            break;
        case S::FactorMissing:
            t += T(tx, 12142, "geographic factor missing, no verdict on the primary-energy number and the installed power");
            break;
        case S::FuelWithoutFactor:
            t += T(tx, 12143, "no verdict on the primary-energy number: no weighting factor for the fuel of ") +
                 c.EnheterUtanFaktor;
            break;
        case S::Checked:
            t += T(tx, 12144, "checked, energy requirement ") + (c.Energi_Ok ? T(tx, 12130, "met") : T(tx, 12131, "not met"));
            break;
    }
    if (!c.OrtUtanFaktor.empty())
        t += T(tx, 12145, "; the site ") + c.OrtUtanFaktor + T(tx, 12146, " has no geographic factor");
    if (c.IngenOrtsfaktor) t += T(tx, 12147, "; no site factor applied (the climate is no standard-climate site)");
    return t;
}

// The run's figures the check reads, per m² of floor area.
std::string RegulationFiguresText(const Texts& tx, const BBR_Class& c) {
    auto line = [](const std::string& caption, double v, const char* unit) {
        return FigureLine("  ", caption, 34, Fixed(v, 1), unit);
    };
    std::string t;
    {
        // The supplied heat beside its parts as one group: at the fewest
        // decimals, one to three, at which they add up to it as printed
        // (61.8 + 26.4 + 5.0 stood under 93.3). The solar cells' electricity
        // for heat is taken off it, so it is a part where there is any.
        std::vector<double> parts{c.Värme_Radiator_ÄrVärde, c.Värme_Ventilation_ÄrVärde, c.Värme_Varmvatten_ÄrVärde};
        const bool solar = c.Värme_FrånSolceller_ÄrVärde > 0;
        if (solar) parts.push_back(-static_cast<double>(c.Värme_FrånSolceller_ÄrVärde));
        const ShownTerms heat = TermsAsShown(parts, c.Värme_ÄrVärde, 1);
        auto shown = [&](const std::string& caption, double v) {
            t += FigureLine("  ", caption, 34, Fixed(v, heat.decimals), "kWh/m²");
        };
        shown(T(tx, 12149, "Supplied heat"), heat.total);
        shown("  " + T(tx, 12150, "radiators"), heat.parts[0]);
        shown("  " + T(tx, 12151, "ventilation"), heat.parts[1]);
        shown("  " + T(tx, 12152, "domestic hot water"), heat.parts[2]);
        if (solar) shown("  " + T(tx, 20883, "less solar-cell electricity for heat"), heat.parts[3]);
    }
    // One figure a name: the property electricity of the account. The
    // chillers' electricity that the editions up to 24 count three times is
    // no part of it; the specific energy's parts below print it.
    t += line(T(tx, 12153, "Property electricity"), OwnPropertyElectricity(c), "kWh/m²");
    t += line(T(tx, 12154, "Household electricity"), c.Brukarel_ÄrVärde, "kWh/m²");
    // The bought energy for cooling, not the cooling delivered that the
    // energy lines above name "Cooling": one quantity in every edition.
    t += line(T(tx, 20902, "Bought energy for cooling"), BoughtCoolingEnergy(c), "kWh/m²");
    t += line(T(tx, 12156, "Solar collectors"), c.Solfångare_ÄrVärde, "kWh/m²");
    {
        std::string cells = line(T(tx, 12157, "Solar cells"), c.Solceller_Tot_ÄrVärde, "kWh/m²");
        // A 0 for want of hourly data is said beside the figure.
        if (c.SolcellerUtanTimvärden)
            cells.insert(cells.size() - 1, " " + T(tx, 12158, "(not calculated: no hourly climate data)"));
        t += cells;
    }
    t += line(T(tx, 12159, "Installed electric power"), c.Effekt_ÄrVärde, "kW");
    t += FigureLine("  ", T(tx, 20301, "Mean U-value with thermal bridges"), 34, Fixed(c.UM_Ärvärde, 3), kUValueUnit);
    return t;
}

// The specific energy of an edition up to 24 with rules, the check's own
// figure beside its limit, and the parts of its account: the same figures
// as the regulation result's account below, at its decimals.
std::string OwnSpecificEnergyText(const Texts& tx, const BBR_Class& c) {
    const std::string kwh = "kWh/m²";
    const RegulationResult r = RegulationResultOf(c);
    if (!r.number || r.account.empty()) return {};
    const ShownProducts shown = AccountAsShown(r.account, *r.number, '.');
    const std::string limit =
        r.energyLimit ? "(" + T(tx, 12167, "limit") + " " + Fixed(*r.energyLimit, 1) + " " + kwh + ")"
        : c.SpecifikEnergi_Max < 0 ? "(" + T(tx, 12162, "no requirement for this building type") + ")"
                                   : "(" + T(tx, 12132, "no requirement") + ")";
    std::string t = FigureLine("  ", TextWith(tx, 20819, "Edition %1: specific energy", {std::to_string(c.Version)}), 34,
                               shown.total, kwh + " " + limit);
    for (std::size_t i = 0; i < shown.lines.size(); ++i) {
        std::string name = AccountPartName(tx, r.account[i].part);
        // The factor the chillers' electricity is counted with, as the editions give it.
        if (r.account[i].part == RegulationPart::ChillerElectricity) name += " × " + GeneralText(r.account[i].factor, '.');
        t += FigureLine("    ", name, 32, shown.lines[i].product, kwh);
    }
    return t;
}

// The summary of edition 24's rules: the specific energy and the parts it adds up from.
std::string Edition24SummaryText(const Texts& tx, const BBR_Class& c, const BBR24& summary) {
    const std::string kwh = "kWh/m²";
    std::string t;
    const std::string noRequirement = "(" + T(tx, 12132, "no requirement") + ")";
    if (summary.SpecifikEnergi) {
        // "No requirement" only where the edition sets none.
        const bool limited = c.Version < 25 && c.VERSIONSDATA().HasRules() && c.SpecifikEnergi_Max > 0 &&
                             c.SpecifikEnergi_Max < 9999;
        // Its parts, so that they add up to it: the chillers' electricity counts three times.
        const float chillers = summary.Fastighetsel_KlylMaskWater.value_or(0) + summary.Fastighetsel_KlylMaskAir.value_or(0);
        const std::pair<std::string, float> parts[] = {
            {T(tx, 12126, "heat"), summary.Värme.value_or(0)},
            {T(tx, 14881, "district cooling"), summary.Fjärrkyla.value_or(0)},
            {T(tx, 14882, "chillers' electricity") + " × 3", chillers},
            {T(tx, 12128, "property electricity"), summary.Fastighetsel.value_or(0) - chillers}};
        // The figure and its parts at the decimals at which the parts, each
        // its own rounding, add up to it as printed.
        // Where they add up at no precision the figure keeps its own rounding
        // and the parts nearest half a digit give up or take the lost one.
        std::vector<double> shares;
        for (const auto& part : parts) shares.push_back(part.second);
        const ShownTerms shown = TermsAsShown(shares, *summary.SpecifikEnergi);
        const int decimals = shown.decimals;
        t += FigureLine("  ", TextWith(tx, 20819, "Edition %1: specific energy", {"24"}), 34,
                        Fixed(*summary.SpecifikEnergi, decimals),
                        kwh + " " + (limited ? "(" + T(tx, 12167, "limit") + " " + Fixed(c.SpecifikEnergi_Max, 1) + " " +
                                                   kwh + ")"
                                             : noRequirement));
        for (std::size_t i = 0; i < shown.parts.size(); ++i)
            t += FigureLine("    ", parts[i].first, 32, Fixed(shown.parts[i], decimals), kwh);
    }
    return t;
}

std::string RegulationCheckText(const Texts& tx, const BBR_Class& c, const BBR24& summary,
                                const PE_Faktorer_Class& pe, std::int32_t siteNr) {
    auto line = [](const std::string& caption, double v, const char* unit) {
        return FigureLine("  ", caption, 34, Fixed(v, 1), unit);
    };
    std::string t = "\n" + T(tx, 12148, "Regulation check: ") + CheckStateText(tx, c) + "\n";
    t += ClimateLinkText(tx, siteNr);
    if (c.State == BBR_State::NotCalculated || c.State == BBR_State::NoFloorArea) return t;
    t += RegulationFiguresText(tx, c);
    // From edition 29 on the check's own account below names the parts and
    // weighs the chillers' electricity by its factor; the summary of edition
    // 24's terms, which counts it three times, would give that name a second
    // figure. Without rules (25 to 28) the summary is the only breakdown.
    const bool ownAccount = c.VERSIONSDATA().HasRules() && c.VERSIONSDATA().Version() >= 29;
    // Up to 24 the check's own specific energy heads its verdicts, named by
    // the check's edition; without rules (25 to 28) the summary is in 24's terms.
    const bool zoneRules = c.VERSIONSDATA().HasRules() && c.VERSIONSDATA().Version() < 25;
    if (zoneRules) t += OwnSpecificEnergyText(tx, c);
    else if (!ownAccount) t += Edition24SummaryText(tx, c, summary);
    // A limit outside the edition's tables is negative; 9999 is no requirement.
    auto limit = [&](const std::string& caption, double v, const char* unit, int decimals) {
        if (v < 0) return "  " + caption + ": " + T(tx, 12162, "no requirement for this building type") + "\n";
        if (v >= 9999) return "  " + caption + ": " + T(tx, 12132, "no requirement") + "\n";
        return FigureLine("  ", caption, 34, Fixed(v, decimals), unit);
    };
    auto verdict = [&](const std::string& what, bool ok) {
        return "  " + what + " " + (ok ? T(tx, 12130, "met") : T(tx, 12131, "not met")) + "\n";
    };
    const std::string geographic = T(tx, 12122, "Geographic factor");
    const std::string primary = T(tx, 12124, "Primary-energy number");
    const std::string energyRequirement = T(tx, 12163, "energy requirement");
    const std::string powerRequirement = T(tx, 12164, "power requirement");
    const std::string uRequirement = T(tx, 12165, "U-value requirement");
    const std::string powerLimit = T(tx, 12166, "Installed power limit");
    const std::string uLimit = T(tx, 12135, "Mean U-value limit");
    const std::string limitWord = "  " + T(tx, 12167, "limit");
    const bool weighted = c.VERSIONSDATA().HasRules() && c.VERSIONSDATA().Version() >= 29;
    if (weighted && (c.State == BBR_State::Checked || c.State == BBR_State::FactorMissing ||
                     c.State == BBR_State::FuelWithoutFactor)) {
        // From 29 on: the primary-energy number with the geographic factor it used.
        const bool checked = c.State == BBR_State::Checked;
        const bool factorKnown = c.State != BBR_State::FactorMissing;
        if (!factorKnown)
            t += FigureLine("  ", geographic, 34, T(tx, 12123, "missing"),
                            "(" + T(tx, 12168, "site ") + c.OrtUtanFaktor + ")");
        else if (c.IngenOrtsfaktor)
            t += FigureLine("  ", geographic, 34, Fixed(1.0, 2), "(" + T(tx, 12169, "no standard-climate site") + ")");
        else if (!c.OrtMedFaktor.empty())
            t += FigureLine("  ", geographic, 34, Fixed(c.Primärenergifaktor_Ort, 2),
                            "(" + T(tx, 12168, "site ") + c.OrtMedFaktor + ")");
        else
            t += FigureLine("  ", geographic, 34, Fixed(c.Primärenergifaktor_Ort, 2),
                            "(" + T(tx, 12170, "own factor, as entered") + ")");
        t += "  " + (pe.UseStandard == 1 ? T(tx, 12171, "Weighting factors: the edition's standard factors")
                                         : T(tx, 12172, "Weighting factors: the project's own factors")) + "\n";
        if (checked) {
            t += line(primary, c.Byggnadens_primärenergital, "kWh/m²");
            t += limit(limitWord, c.SpecifikEnergi_Max, "kWh/m²", 1);
            if (c.TillLägg_Flöde_Energi > 0)
                t += line("    " + T(tx, 12173, "of which air-flow addition"), c.TillLägg_Flöde_Energi, "kWh/m²");
            t += verdict(energyRequirement, c.Energi_Ok);
        } else {
            t += "  " + primary + ": " + T(tx, 12129, "no verdict") + " (" +
                 (factorKnown ? T(tx, 12174, "a fuel without weighting factor") : T(tx, 12175, "geographic factor missing")) +
                 ")\n";
        }
        if (factorKnown) {
            t += limit(powerLimit, c.Effekt_MaxInstallerad, "kW", 2);
            t += verdict(powerRequirement, c.Effekt_Ok);
        } else {
            t += "  " + T(tx, 12176, "Installed power") + ": " + T(tx, 12129, "no verdict") + " (" +
                 T(tx, 12175, "geographic factor missing") + ")\n";
        }
        t += limit(uLimit, c.UM_Max, kUValueUnit, 3);
        t += verdict(uRequirement, c.UM_Godkänd);
    } else if (c.VERSIONSDATA().HasRules() && c.State == BBR_State::Checked) {
        if (c.VERSIONSDATA().Version() < 25) {
            // The editions up to 24 judge specific energy, mean U-value and
            // installed power; the specific energy and its limit stand above,
            // one figure each.
            t += verdict(energyRequirement, c.Energi_Ok);
            t += limit(uLimit, c.UM_Max, kUValueUnit, 3);
            t += verdict(uRequirement, c.UM_Godkänd);
            t += limit(powerLimit, c.Effekt_MaxInstallerad, "kW", 2);
            t += verdict(powerRequirement, c.Effekt_Ok);
        } else {
            t += line(primary, c.Byggnadens_primärenergital, "kWh/m²");
            t += line(limitWord, c.SpecifikEnergi_Max, "kWh/m²");
            t += verdict(energyRequirement, c.Energi_Ok);
        }
    }
    return t;
}
}  // namespace

// The FEBY12 figures of the run: heat-loss numbers and weighted delivered
// energies of the passive-house and mini-energy-house criteria with their
// requirements, and the zero-energy balance. A marker or a building without
// floor area is "not available".
SummarySection Feby12Section(const Texts& tx, const Feby12Figures& f) {
    SummarySection s{"feby12", T(tx, 12177, "FEBY12 criteria"), {}};
    const std::string notAvailable = T(tx, 12178, "not available");
    const std::string noRequirement = T(tx, 10011, "No requirement");
    auto add = [&](const char* key, int text, const char* caption, std::optional<float> v, const char* unit) {
        SummaryFigure g{key, T(tx, text, caption), 0, unit, {}};
        if (v && Feby12Available(*v)) g.value = *v;
        else g.text = std::string_view(key).ends_with("_limit") ? noRequirement : notAvailable;
        s.figures.push_back(g);
    };
    add("site_row", 12179, "Site row of the design temperature", f.row, "");
    // The criteria's own design temperature, named apart from the design power's.
    add("design_temperature", 20830, "Design winter outdoor temperature, FEBY12", f.designTemp, "°C");
    add("passive_heat_loss", 12180, "Passive house: heat-loss number", f.passiveHeatLoss, "W/m2");
    add("passive_heat_loss_limit", 12181, "Passive house: heat-loss requirement", f.passiveHeatLossLimit, "W/m2");
    add("passive_energy", 12182, "Passive house: weighted delivered energy", f.passiveEnergy, "kWh/m2");
    add("passive_energy_limit", 12183, "Passive house: energy requirement", f.passiveEnergyLimit, "kWh/m2");
    add("mini_heat_loss", 12184, "Mini-energy house: heat-loss number", f.miniHeatLoss, "W/m2");
    add("mini_heat_loss_limit", 12185, "Mini-energy house: heat-loss requirement", f.miniHeatLossLimit, "W/m2");
    add("mini_energy", 12186, "Mini-energy house: weighted delivered energy", f.miniEnergy, "kWh/m2");
    add("mini_energy_limit", 12187, "Mini-energy house: energy requirement", f.miniEnergyLimit, "kWh/m2");
    add("zero_delivered", 12188, "Zero-energy house: delivered to the building", f.zeroTill, "kWh/m2");
    add("zero_exported", 12189, "Zero-energy house: delivered from the building", f.zeroFrån, "kWh/m2");
    add("zero_balance", 12190, "Zero-energy house: balance", f.zeroBalance, "kWh/m2");
    return s;
}

namespace {

std::string Feby12Text(const Texts& tx, const Feby12Figures& f) {
    const SummarySection s = Feby12Section(tx, f);
    std::string t = s.caption + ":\n";
    for (const SummaryFigure& g : s.figures) {
        if (!g.text.empty()) t += FigureLine("  ", g.caption, 48, g.text);
        else if (g.unit.empty()) t += FigureLine("  ", g.caption, 48, Fixed(g.value, 0));
        else t += FigureLine("  ", g.caption, 48, Fixed(g.value, 3), ShownUnitText(g.unit));
    }
    return t;
}

}  // namespace

std::string RegulationCheckWholeText(const Texts& tx, const KD7module& p) {
    return RegulationCheckText(tx, p.run.RegulationCheckRun, p.run.Bbr24Check, p.PeFactors, p.climate.tables.Kl_SiteNr) +
           RegulationResultText(tx, RegulationResultOf(p.run.RegulationCheckRun)) + Feby12Text(tx, p.run.Feby12);
}

}  // namespace kd7
