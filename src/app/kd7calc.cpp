// kd7calc: the calculation from the command line. Opens a project file (or
// makes a new project of a default input set) in a session without windows,
// which calculates it, and prints the result summary; questions take their
// default answers.
#include "app/CliChecks.h"
#include "app/CliRunFolder.h"
#include "app/CliUsage.h"
#include "base/JsonNumber.h"
#include "base/Version.h"
#include "climate/sites/BuiltInClimates.h"
#include "climate/sites/PostNr_Class.h"
#include "climate/standardyear/SVEBY16_DataClass.h"
#include "platform/AtomicFile.h"
#include "platform/Encoding.h"
#include "platform/ErrorReport.h"
#include "platform/Folders.h"
#include "platform/FreedMemory.h"
#include "platform/UserDialogs.h"
#include "simulation/project/RunContext.h"
#include "climate/sites/LoadClimateBySite.h"
#include "platform/WordedTerminalDialogs.h"
#include "settings/language/Language.h"
#include "settings/language/LanguageTable.h"
#include "settings/language/ShownLanguage.h"
#include "simulation/project/KD7module.h"
#include "files/ProjectFile.h"
#include "output/CalculationSummary.h"
#include "output/RunText.h"
#include "output/RegulationCheckText.h"
#include "simulation/project/RunDesignFlow.h"
#include "output/spreadsheet/ProjectWorkbook.h"
#include "output/report/ReportCatalogue.h"
#include "output/report/ReportEquations.h"
#include "output/report/ReportDocument.h"
#include "analysis/EconomiClass.h"
#include "settings/folders/Adress.h"
#include "settings/ProgramSettings.h"
#include "session/HeadlessSession.h"
#include "analysis/MeasureVariants.h"
#include "analysis/AnalysisExport.h"
#include "analysis/AnalysisResultList.h"
#include "analysis/AutoAnalys.h"
#include "analysis/AnalysisResultTables.h"
#include "analysis/AnalysisSteps.h"
#include "analysis/UserCombinations.h"
#include "analysis/series/ParametricStudy.h"
#include "analysis/series/SeriesRun.h"
#include "results/ResultViewSettings.h"
#include "simulation/driver/Driver.h"
#include "model/regulation/Swedish_Roules_Class.h"
#include "model/regulation/BBR_OptionsPresenter.h"
#include "model/regulation/RegulationResult.h"
#include "model/regulation/RegulationNames.h"
#include "model/supply/Primarenergi.h"
#include "model/ventilation/SupplyAirCooling.h"
#include "output/HeaterPowerTable.h"
#include "results/ResultatClass.h"
#include "results/RunDesignPowers.h"

#include <algorithm>
#include <charconv>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iterator>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// ---- regulation check: begin ----
// The run's regulation check: its edition and state in words, and the actual
// values it counts (kWh/m² a year, kW, W/m²·°C). Limits and the verdict only
// where the edition gives them.
// A printed text in the language of --language (English without a file).
std::string T(const kd7::Texts& tx, int n, const char* english) { return kd7::TextOrDefault(tx, n, english); }

// The texts kd7calc prints, in the session's language (--language).
kd7::Texts PrintedTexts(kd7::ProjectSession& s) {
    return [&language = s.services().settings.Language()](int n) { return language.Strings(n); };
}

// The run's regulation result as JSON: every figure a window shows of it,
// null where the edition sets no limit or gives no verdict.
std::string JsonText(const std::string& t) {
    std::string o = "\"";
    for (const unsigned char ch : kd7::ValidUtf8(t)) {
        if (ch == '"' || ch == '\\') o += '\\', o += static_cast<char>(ch);
        else if (ch < 0x20) {
            char b[8];
            std::snprintf(b, sizeof b, "\\u%04x", ch);
            o += b;
        } else o += static_cast<char>(ch);
    }
    return o + "\"";
}

// An unset figure is null; one that is set but no number is refused
// (JsonNumberText), never written as nan.
std::string JsonNumber(std::optional<float> v, std::string_view member) {
    if (!v) return "null";
    return kd7::JsonNumberText(*v, member);
}

std::string JsonFlag(std::optional<bool> v) { return !v ? "null" : *v ? "true" : "false"; }

const char* AccountPartKey(kd7::RegulationPart p) {
    switch (p) {
        case kd7::RegulationPart::Heat: return "heat";
        case kd7::RegulationPart::DistrictCooling: return "district_cooling";
        case kd7::RegulationPart::ChillerElectricity: return "chillers_electricity";
        case kd7::RegulationPart::PropertyElectricity: return "property_electricity";
    }
    return "";
}

// The number's account: a member per line, energy × weight × factor = weighted.
std::string AccountJson(const kd7::RegulationResult& r) {
    if (!r.number) return "null";
    std::string o = "[";
    for (const kd7::RegulationAccountLine& l : r.account) {
        if (o.size() > 1) o += ",";
        o += std::string("{\"part\":\"") + AccountPartKey(l.part) + "\",\"energy_kwh_m2\":" + JsonNumber(l.energy, "regulation.account.energy_kwh_m2") +
             ",\"weight\":" + JsonNumber(l.weight, "regulation.account.weight") + ",\"factor\":" + JsonNumber(l.factor, "regulation.account.factor") +
             ",\"weighted_kwh_m2\":" + JsonNumber(l.weighted, "regulation.account.weighted_kwh_m2") + "}";
    }
    return o + "]";
}

// A limit's parts: its base value and the additions the edition has (null
// for one it has not); null without the limit.
std::string LimitPartsJson(const std::optional<kd7::LimitParts>& p, const std::string& member) {
    if (!p) return "null";
    return "{\"base\":" + JsonNumber(p->base, member + ".base") + ",\"air_flow\":" +
           JsonNumber(p->airFlow, member + ".air_flow") + ",\"large_area\":" +
           JsonNumber(p->largeArea, member + ".large_area") + "}";
}

// The building type in the document's language (the tables keep the Swedish name).
std::string RegulationJson(const kd7::RegulationResult& r, const kd7::Texts& tx) {
    std::string o = "{\"edition\":" + std::to_string(r.edition) + ",\"edition_name\":" + JsonText(r.editionName) +
                    ",\"state\":" + JsonText(kd7::RegulationStateName(r.state)) +
                    ",\"building_type\":" + JsonText(kd7::BuildingTypeInLanguage(r.buildingType, tx)) +
                    ",\"zone\":" + (r.zone.empty() ? std::string("null") : JsonText(r.zone)) +
                    // The site's zone on the edition's map: a zone judged by that is not it was chosen.
                    ",\"site_zone\":" + (r.siteZone.empty() ? std::string("null") : JsonText(r.siteZone)) +
                    ",\"geographic_factor\":" + JsonNumber(r.geographicFactor, "regulation.geographic_factor") +
                    ",\"number_kind\":" + JsonText(r.primaryEnergy ? "primary-energy number" : "specific energy") +
                    ",\"number_kwh_m2\":" + JsonNumber(r.number, "regulation.number_kwh_m2") + ",\"parts_kwh_m2\":" +
                    (r.number ? "{\"heat\":" + JsonNumber(r.heat, "regulation.parts_kwh_m2.heat") + ",\"cooling\":" + JsonNumber(r.cooling, "regulation.parts_kwh_m2.cooling") +
                                    ",\"property_electricity\":" + JsonNumber(r.propertyElectricity, "regulation.parts_kwh_m2.property_electricity") + "}"
                              : std::string("null")) +
                    ",\"account\":" + AccountJson(r) +
                    ",\"installed_power_kw\":" + JsonNumber(r.installedPower, "regulation.installed_power_kw") + ",\"mean_u\":" + JsonNumber(r.um, "regulation.mean_u") +
                    ",\"limits\":{\"energy_kwh_m2\":" + JsonNumber(r.energyLimit, "regulation.limits.energy_kwh_m2") +
                    ",\"installed_power_kw\":" + JsonNumber(r.powerLimit, "regulation.limits.installed_power_kw") + ",\"mean_u\":" + JsonNumber(r.umLimit, "regulation.limits.mean_u") +
                    "},\"limit_parts\":{\"energy_kwh_m2\":" + LimitPartsJson(r.energyLimitParts, "regulation.limit_parts.energy_kwh_m2") +
                    ",\"installed_power_kw\":" + LimitPartsJson(r.powerLimitParts, "regulation.limit_parts.installed_power_kw") +
                    "},\"verdicts\":{\"energy\":" + JsonFlag(r.energyOk) + ",\"installed_power\":" +
                    JsonFlag(r.powerOk) + ",\"mean_u\":" + JsonFlag(r.umOk) + "}}";
    return o;
}

// ---- regulation check: end ----

// ---- analyses as JSON: begin ----
// A number for the JSON documents; one that is not finite is refused
// (JsonNumberText): a figure that is missing is written as null by its caller.
// A figure the run holds as a float is written as that float, not as the
// double it widens to.
std::string JsonValue(double v, std::string_view member = {}) { return kd7::JsonNumberText(v, member); }
std::string JsonValue(float v, std::string_view member = {}) { return kd7::JsonNumberText(v, member); }

// Adds `"key":value` as the last member of the root object of `json`.
void AddJsonMember(std::string& json, const std::string& key, const std::string& value) {
    const std::size_t end = json.rfind('}');
    if (end == std::string::npos) return;
    json.insert(end, "," + JsonText(key) + ":" + value);
}

// The figures several windows and printouts show of the last run, each read
// as they read it: the design hot-water power (results in figures, the
// results printout), the units' largest mean hot-water power (the heater
// powers window), the internal gains' powers (the results printouts), the
// design cooling power and the supply air's cooling at its design flow (the
// climate-control system window), and each heating unit's heat produced over
// the year beside the need it met, for radiators, ventilation, tap water and
// in total (the heat production window). Per m² of floor area and, for the
// powers of the printout's whole-building table, in kW.
std::string WindowFiguresJson(const kd7::KD7module& p) {
    const kd7::ResultatClass& y = p.results.YearResultSet;
    const double area = p.building.Bv_Totalyta;
    std::string o = "{";
    // Each figure in the precision it is held in (a float as that float).
    auto figure = [&o](const std::string& key, auto value, const char* unit) {
        o += (o.size() > 1 ? "," : "") + JsonText(key) + ":{\"value\":" + JsonValue(value, "figures." + key) + ",\"unit\":" +
             JsonText(unit) + "}";
    };
    figure("hot_water_design_power", y.HotWater()->MaxEff(0), "W/m2");
    figure("hot_water_unit_power", kd7::HeaterPowerTableOf(p).P(0, 0, 3, 0), "kW");
    const std::pair<const char*, const kd7::FysikalClass*> parts[] = {
        {"lighting_power", y.LightPart()}, {"equipment_power", y.AuxPart()}, {"persons_power", y.PersonPart()}};
    for (const auto& [key, q] : parts) {
        figure(key, q->MaxEff(0), "W/m2");
        figure(std::string(key) + "_total", q->MaxEff(0) * area / 1000.0, "kW");
    }
    figure("design_cooling_power", kd7::RunDesignPowersOf(y).cooling, "W/m2");
    figure("supply_air_cooling_power", kd7::SupplyAirCoolingPowerOf(p.ventilation), "W/m2");
    // The design supply-air flow each user-day type ran with, as the result
    // diagrams and their printed pages give it; null for a type not run.
    o += ",\"design_supply_air_flow\":[";
    for (int u = 1; u <= 2; ++u) {
        const std::optional<float> q = kd7::RunDesignSupplyAirFlow(p, u);
        o += std::string(u > 1 ? "," : "") + "{\"user_day\":" + std::to_string(u) + ",\"value\":" +
             JsonNumber(q, "figures.design_supply_air_flow.value") + ",\"unit\":\"l/s,m2\"}";
    }
    o += "]";
    // The set keeps the year's energies in kWh for the whole building.
    const kd7::Primärenergi& set = p.run.SupplyRun.EnergySupply;
    o += ",\"heat_production\":[";
    const int units = std::min<int>(set.NrOfUnits, kd7::Primärenergi::kMaxUnits);
    for (int u = 1; u <= units; ++u) {
        const auto unit = set.Unit(u);
        o += std::string(u > 1 ? "," : "") + "{\"name\":" + JsonText(unit ? unit->Name : std::string());
        static const std::pair<const char*, int> uses[] = {
            {"radiators", 1}, {"ventilation", 2}, {"hot_water", 3}, {"total", 0}};
        for (const auto& [key, j] : uses) {
            const int use = j;
            const std::string member = std::string("figures.heat_production.") + key;
            // Without a floor area there is no figure per m²: null, on purpose.
            const auto perM2 = [&](int kind) {
                return area > 0 ? JsonValue(set.Energy(0, use, kind, u) * 1000.0 / area, member)
                                : std::string("null");
            };
            o += std::string(",") + JsonText(key) + ":{\"value\":" + perM2(2) + ",\"need\":" + perM2(1) +
                 ",\"unit\":\"Wh/m2\"}";
        }
        o += "}";
    }
    return o + "]}";
}

// The parameter and quantity as the user reads them, in the language; the
// headers are the table's keys.
std::string StudyJson(const kd7::StudyTable& t, kd7::StudyParameter p, int quantity, const kd7::Texts& tx) {
    std::string o = "{\"parameter\":" + JsonText(kd7::StudyParameterCaption(p, tx)) +
                    ",\"quantity\":" + JsonText(kd7::StudyQuantityCaption(quantity, tx)) +
                    ",\"unit\":\"kWh/m2\",\"headers\":[";
    for (std::size_t i = 1; i < 6; ++i) o += (i > 1 ? "," : "") + JsonText(t.headers[i]);
    o += "],\"rows\":[";
    for (std::size_t r = 0; r < t.labels.size(); ++r) {
        const bool ran = r < t.ran.size() && t.ran[r];
        // The study value as a number; none for a range that makes no value.
        const bool valued = r < t.steps.size() && !t.labels[r].empty();
        o += std::string(r ? "," : "") + "{\"value\":" + (valued ? JsonValue(t.steps[r], "study.rows.value") : "null") +
             ",\"calculated\":" +
             (ran ? "true" : "false") + ",\"figures\":[";
        for (std::size_t q = 0; q < 5; ++q) o += (q ? "," : "") + (ran ? JsonValue(t.values[r][q] / 1000.0) : "null");
        o += "]}";
    }
    return o + "],\"stopped\":" + (t.stopped ? "true" : "false") +
           ",\"message\":" + (t.message.empty() ? std::string("null") : JsonText(t.message)) + "}";
}

std::string SeriesJson(const kd7::SeriesOutcome& out, const std::string& workbook) {
    std::string o = "{\"workbook\":" + JsonText(workbook) + ",\"calculated\":" + std::to_string(out.calculated) +
                    ",\"written\":" + std::to_string(out.written) + ",\"not_variants\":[";
    for (std::size_t i = 0; i < out.notVariants.size(); ++i)
        o += (i ? "," : "") + JsonText(kd7::ColText(out.notVariants[i]));
    o += "],\"variants\":[";
    static const char* const kKinds[6] = {"power_day", "power_night", "power_total",
                                          "energy_day", "energy_night", "energy_total"};
    for (std::size_t v = 0; v < out.variants.size(); ++v) {
        const kd7::SeriesVariant& x = out.variants[v];
        o += std::string(v ? "," : "") + "{\"column\":" + JsonText(kd7::ColText(x.column)) +
             ",\"name\":" + JsonText(x.name) + ",\"floor_area_m2\":" + JsonValue(x.figures.floorArea) +
             ",\"units\":{\"power\":\"W/m2\",\"energy\":\"kWh/m2\"},\"rows\":[";
        for (std::size_t r = 0; r < x.figures.rowNames.size(); ++r) {
            o += std::string(r ? "," : "") + "{\"name\":" + JsonText(x.figures.rowNames[r]);
            for (int k = 0; k < 6; ++k) {
                const double raw = x.figures.values[r][static_cast<std::size_t>(k + 1)];
                o += std::string(",\"") + kKinds[k] + "\":" + JsonValue(k < 3 ? raw : raw / 1000.0);
            }
            o += "}";
        }
        o += "],\"heat_production_kwh\":{\"radiators\":" + JsonValue(x.figures.E2[1]) +
             ",\"supply_air\":" + JsonValue(x.figures.E2[2]) + ",\"hot_water\":" + JsonValue(x.figures.E2[3]) +
             ",\"total\":" + JsonValue(x.figures.E2[0]) + "}}";
    }
    return o + "],\"message\":" + (out.message.empty() ? std::string("null") : JsonText(out.message)) + "}";
}

std::string RankingJson(const kd7::TotalAnalysClass& a, const kd7::MeasureRankingResult& r) {
    auto energies = [](const kd7::VariantEnergies& e) {
        return "{\"electricity_kwh\":" + JsonValue(e.el) + ",\"heat_kwh\":" + JsonValue(e.heat) +
               ",\"cooling_kwh\":" + JsonValue(e.cool) + ",\"wall_loss_kwh\":" + JsonValue(e.wallLoss) + "}";
    };
    std::string o = "{\"prices_kr_kwh\":{\"heat\":" + JsonValue(a.PrisVärme) + ",\"electricity\":" +
                    JsonValue(a.PrisEl) + ",\"cooling\":" + JsonValue(a.PrisKyla) + "},\"base\":" + energies(r.base) +
                    ",\"measures\":[";
    for (std::size_t i = 0; i < r.variants.size(); ++i) {
        const kd7::MeasureVariant& v = r.variants[i];
        o += std::string(i ? "," : "") + "{\"nr\":" + std::to_string(v.nr) + ",\"name\":" + JsonText(v.name) +
             ",\"calculated\":" + (v.calculated ? "true" : "false");
        if (!v.calculated) {
            o += ",\"left_out\":" + JsonText(v.why) + "}";
            continue;
        }
        const bool free = !(std::fabs(v.kostnad) > 0.00001f);
        const bool ranked = !v.savesNothing && !free;
        o += ",\"saves_nothing\":" + std::string(v.savesNothing ? "true" : "false") +
             ",\"no_investment\":" + (free ? "true" : "false") + ",\"saved\":" + energies(v.saved) +
             ",\"saving_kr_year\":" + JsonValue(v.Besparing) + ",\"investment_kr\":" + JsonValue(v.kostnad) +
             ",\"life_years\":" + JsonValue(v.Brukstid) +
             ",\"profitability\":" + (ranked ? JsonValue(v.Lönsamhet) : "null") +
             ",\"rate_percent\":" +
             (ranked && kd7::ShownMeasureLineOf(v, kd7::ShownPricesOf(a)).rate ? JsonValue(v.IntRänta) : "null") + "}";
    }
    o += "],\"order\":[";
    for (std::size_t k = 0; k < r.order.size(); ++k) o += (k ? "," : "") + std::to_string(r.order[k]);
    o += "],\"package\":[";
    for (std::size_t k = 0; k < r.package.size(); ++k)
        o += std::string(k ? "," : "") + "{\"nr\":" + std::to_string(r.package[k].nr) +
             ",\"saving_kr_year\":" + JsonValue(r.package[k].Besparing) +
             ",\"package_rate_percent\":" + JsonValue(r.package[k].IntRäntaTot) + "}";
    o += "],\"notices\":[";
    for (std::size_t k = 0; k < r.notices.size(); ++k) o += (k ? "," : "") + JsonText(r.notices[k]);
    return o + "]}";
}

// The automatic analysis: the result list as its captions name its columns.
// The captions and the built-in measures' names in the language of `tx`.
std::string AutoAnalysisJson(const kd7::TotalAnalysClass& a, const kd7::AutoAnalysResult& r, const kd7::Texts& tx) {
    std::string o = "{\"ran\":" + std::string(r.ran ? "true" : "false") + ",\"prices_kr_kwh\":{\"heat\":" +
                    JsonValue(a.PrisVärme) + ",\"electricity\":" + JsonValue(a.PrisEl) +
                    ",\"cooling\":" + JsonValue(a.PrisKyla) + "}";
    if (!r.ran) return o + ",\"message\":" + JsonText(r.message) + "}";
    const kd7::ResultListRow captions = kd7::ResultListCaptions(tx);
    o += ",\"columns\":[";
    for (std::size_t c = 0; c < captions.size(); ++c) o += (c ? "," : "") + JsonText(captions[c]);
    o += "],\"rows\":[";
    const kd7::AnalysisResultList list = kd7::ResultListOf(a, r, '.', tx);
    // The number and the name as texts, every figure a number (null where
    // the row has none), in the units the captions name.
    for (std::size_t i = 0; i < list.final.size(); ++i) {
        o += i ? ",[" : "[";
        for (std::size_t c = 0; c < list.final[i].size(); ++c) {
            const std::optional<double>& v = list.finalFigures[i][c];
            o += c ? "," : "";
            o += c < 2 ? JsonText(list.final[i][c]) : v ? JsonValue(*v, "auto_analysis.rows") : std::string("null");
        }
        o += "]";
    }
    o += "],\"summary\":" + JsonText(r.summary) + ",\"notices\":[";
    for (std::size_t k = 0; k < r.notices.size(); ++k) o += (k ? "," : "") + JsonText(r.notices[k]);
    return o + "]}";
}

std::string CombinationsJson(const kd7::UserCombinationResult& r) {
    std::string o = "{\"ran\":" + std::string(r.ran ? "true" : "false");
    if (!r.ran) return o + ",\"message\":" + JsonText(r.message) + "}";
    o += ",\"reference_energy_kwh\":" + JsonValue(r.reference.EnergiResult[0]) + ",\"rows\":[";
    for (std::size_t i = 0; i < r.rows.size(); ++i) {
        const kd7::CombinationRow& x = r.rows[i];
        o += std::string(i ? "," : "") + "{\"row\":" + std::to_string(i + 1) +
             ",\"combination\":" + JsonText(x.Beskrivning) + ",\"energy_kwh\":" + JsonValue(x.row.EnergiResult[0]) +
             ",\"saved_kwh\":" + JsonValue(x.row.EnergiBesparing[0]) +
             ",\"saving_kr_year\":" + JsonValue(x.row.Besparing[0]) + ",\"investment_kr\":" + JsonValue(x.row.kostnad) +
             ",\"profitability\":" + JsonValue(x.row.Lönsamhet) + "}";
    }
    o += "],\"saving_kr_year\":" + JsonValue(r.TotalBesparing) + ",\"investment_kr\":" + JsonValue(r.TotalInvestering) +
         ",\"mean_life_years\":" + JsonValue(r.MedelBrukstid) + ",\"stopped\":" + (r.stopped ? "true" : "false") +
         ",\"message\":" + (r.message.empty() ? std::string("null") : JsonText(r.message)) + "}";
    return o;
}

std::string ReportValuesJson(const std::string& file, const std::vector<std::pair<std::string, std::string>>& values) {
    std::string o = "{\"definition\":" + JsonText(file) + ",\"values\":{";
    for (std::size_t i = 0; i < values.size(); ++i)
        o += (i ? "," : "") + JsonText(values[i].first) + ":" + JsonText(values[i].second);
    return o + "}}";
}
// ---- analyses as JSON: end ----

// A line of kd7calc's own on the standard error.
void Tell(const std::string& line) { std::fprintf(stderr, "kd7calc: %s\n", kd7::ValidUtf8(line).c_str()); }

// Exit codes.
constexpr int kOk = 0, kWrongCall = 1, kUnreadable = 2, kCalculationFailed = 3;
// The calculation completed on figures that break the results' invariants
// (a figure that is no number, or outside its quantity's bounds): no result.
constexpr int kResultsRefused = 4;

void usage(std::FILE* out, const kd7::CliTexts& t) {
    const std::string text = kd7::CliUsageText(t);
    std::fwrite(text.data(), 1, text.size(), out);
}

// The start of a failure's message: what could not be done, in the user's
// words (not the routine that failed), then the reason.
std::string ErrorIn(const kd7::CliTexts& t, int text, const char* what) { return t.Or(text, what) + ": "; }

int status(kd7::RunContext& run, const kd7::CliTexts& t) {
    kd7::UserDialogs& ui = run.ui();
    bool ok = kd7::Guarded(ui, ErrorIn(t, 19367, "the status cannot be shown"), [&ui, &t] {
        auto label = [](const std::string& l) { return kd7::Padded(l, 20) + ": "; };
        std::printf("%s\n", kd7::ProgramVersionText().c_str());
        std::printf("%s%s\n", label(t.Or(18630, "Program data folder")).c_str(), kd7::ProgramDataFolder().string().c_str());
        std::printf("%s%s\n", label(t.Or(18631, "Configuration folder")).c_str(), kd7::UserConfigFolder().string().c_str());
        std::printf("%s%s\n", label(t.Or(18632, "User data folder")).c_str(), kd7::UserDataFolder().string().c_str());
        std::printf("%s%s\n", label(t.Or(18633, "Temporary folder")).c_str(), kd7::TempFolder().string().c_str());
        for (const char* name : {"svenska.cod", "english.cod"}) {
            kd7::Language lang;
            std::string file = name;
            const bool ok = lang.SetLanguage(file, kd7::ProgramDataFolder() / "language") == 2;
            std::printf("%s%s %s\n", label(t.Or(18634, "Language file")).c_str(), name,
                        (ok ? t.Or(18635, "loaded") : t.Or(18636, "not loaded")).c_str());
        }
        // The built-in sites: yearly mean temperature and heating degree-hours
        // below 17 °C, from the hours of each half-degree class.
        std::printf("\n%s %s  %s\n", kd7::Padded(t.Or(18637, "Built-in climate"), 21).c_str(),
                    kd7::Padded(t.Or(18638, "mean [°C]"), 9, true).c_str(),
                    t.Or(18639, "degree-hours below 17 °C [°Ch]").c_str());
        for (int site = 0; site <= 5; ++site) {
            auto k = std::make_unique<kd7::ClimateTables>();
            kd7::ClimateLoadContext ctx(ui);
            ctx.climateDir = kd7::ProgramDataFolder() / "climate";
            k->Kl_SiteNr = site;
            if (!kd7::LoadClimateBySite(*k, ctx, site)) continue;
            double hours = 0, sum = 0, degreeHours = 0;
            for (int part = 1; part <= 2; ++part)
                for (int t = -100; t <= 100; ++t) {
                    const double h = k->Kl_ClassHours(part, 1, t), temp = t / 2.0;
                    hours += h;
                    sum += h * temp;
                    if (temp < 17) degreeHours += h * (17 - temp);
                }
            std::printf("  %-20s %8.1f  %12.0f\n", kd7::BuiltInNormals(site).fileName, hours > 0 ? sum / hours : 0.0,
                        degreeHours);
        }
        kd7::KD7module project;
        (void)project;
        std::printf("%s%s\n", label(t.Or(18640, "Project state")).c_str(), t.Or(18641, "ready").c_str());
    });
    return ok ? 0 : 1;
}

// The files are written as one set (made in a temporary folder, then
// renamed into place): a failure leaves none of them.
int makeClimates(kd7::RunContext& run, const std::string& dir, const kd7::CliTexts& t) {
    kd7::UserDialogs& ui = run.ui();
    std::vector<std::filesystem::path> written;
    const bool ok = kd7::Guarded(ui, ErrorIn(t, 19368, "the built-in climate files cannot be written"),
                                 [&] { written = kd7::MakeBuiltInClimateFiles(dir); });
    if (!ok) return kUnreadable;
    for (const auto& p : written) std::printf("%s\n", p.string().c_str());
    return kOk;
}

int makeLinkFile(kd7::RunContext& run, const std::string& dir, const kd7::CliTexts& t) {
    kd7::UserDialogs& ui = run.ui();
    const std::filesystem::path f = std::filesystem::path(dir) / kd7::kLinkFileName;
    // A missing folder is made, as for the climate files.
    std::error_code made;
    std::filesystem::create_directories(dir, made);
    const bool ok = kd7::Guarded(ui, ErrorIn(t, 19369, "the climate link file cannot be written"),
                                 [&] { kd7::Swedish_Roules_Class::StandardLinkTable().StoredLinkFile(f); });
    if (!ok) return kUnreadable;
    std::printf("%s\n", f.string().c_str());
    return kOk;
}

int makeRegister(kd7::RunContext& run, const std::string& dir, const kd7::CliTexts& t) {
    kd7::UserDialogs& ui = run.ui();
    const bool ok = kd7::Guarded(ui, ErrorIn(t, 19370, "the postcode register cannot be written"), [&] {
        kd7::WriteFileSetAtomic(dir, {{"as.bin", kd7::RegisterFileBytes(kd7::StandardRegisterPlaces())}});
    });
    if (!ok) return kUnreadable;
    std::printf("%s\n", (std::filesystem::path(dir) / "as.bin").string().c_str());
    return kOk;
}

struct Call {
    std::string languageFile = "english.cod";  // of kd7calc's own checks
    bool json = false;
    bool swedish = false;  // --language sv: every printed text in Swedish
    std::optional<std::int32_t> site;
    std::optional<int> edition;  // --edition: the regulation edition of the run and of --save
    std::string newSet;
    std::string saveTo;
    std::string standardYear;  // a standard-climate site, by name or number
    std::string climateFolder;  // --climate-folder: read climate files there, not in the data folder
    int standardYearVariant = 0;
    std::vector<std::string> files;
    // ---- measures: begin ----
    std::vector<std::string> measures;
    std::string measurePackage;
    bool package = false;
    bool autoAnalysis = false;
    bool combinations = false;
    unsigned threads = 0;  // the analysis's worker threads; 0 all cores
    std::string composed;  // a batch description: the analysed building is composed of its zones
    std::string analysisWorkbook;  // the analysis's four-sheet workbook to write
    std::string analysisToolDir;   // the folder of the outside tool's input file
    // ---- measures: end ----
    // ---- report variables: begin ----
    std::string allVariables;  // the all-variables file to write
    std::string report;        // a report definition whose values are printed
    std::string generateReport, reportTemplate, reportTo;  // the report document run
    // ---- report variables: end ----
    // ---- spreadsheet export: begin ----
    std::string exportWorkbook, addRun, runName, runComment, exportTemplate;
    // ---- spreadsheet export: end ----
    // ---- series: begin ----
    std::string seriesTemplate, series;
    std::string seriesFirst = "B", seriesLast = "B";
    bool seriesColumnsGiven = false, seriesOutputGiven = false;
    bool seriesTotal = false, seriesDay = false, seriesNight = false;
    std::optional<kd7::StudyParameter> study;
    bool studyRangeGiven = false;
    double studyMin = 0, studyMax = 10, studyStep = 1;
    int studyQuantity = 0;
    std::string studyExport;
    // ---- series: end ----
};

// The worker sessions of an analysis run from session `s`: its language
// file and its reading of it, so no worker reads the file.
kd7::HeadlessOptions JobOptions(const Call& c, const kd7::ProjectSession& s) {
    kd7::HeadlessOptions o;
    o.messages = nullptr;
    o.languageFile = c.swedish ? "svenska.cod" : "english.cod";
    o.languageTexts = s.services().languageTexts;
    o.workerPool = s.services().workerPool;  // one run's analyses share their workers
    o.climateDir = c.climateFolder;
    return o;
}

// A site of the standard-climate site table by its number or its name (case
// ignored); 0 when there is none.
int StandardYearSiteOfName(const kd7::SVEBY16_DataClass& sites, const std::string& v) {
    auto lower = [](std::string t) {
        for (char& ch : t) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        return t;
    };
    if (!v.empty() && std::all_of(v.begin(), v.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) {
        const int nr = v.size() <= 4 ? std::stoi(v) : 0;
        return nr >= 1 && nr <= sites.NrOfSite ? nr : 0;
    }
    for (int i = 1; i <= sites.NrOfSite; ++i)
        if (lower(sites.SiteName(i, 0)) == lower(v)) return i;
    return 0;
}

// ---- report variables: begin ----
// The report vocabulary over the calculated project: the all-variables file
// and the values of a report definition's variables and equations.
int ReportVariables(const Call& c, const kd7::KD7module& p, const kd7::ProgramSettings& settings, std::string* json) {
    kd7::EconomyComparison economy;
    economy.Refresh(kd7::PricedEconomySettingsOf(p), p.results.YearResultSet, p.building.Bv_Totalyta);
    kd7::ReportSources src;
    src.project = &p;
    src.economy = &economy;
    const kd7::Language& lang = settings.Language();
    src.texts = [&lang](int n) { return lang.Strings(n); };
    if (!lang.YearWord().empty()) src.yearWord = lang.YearWord();
    const int heavy[] = {371, 370, 369};
    for (int i = 0; i < 3; ++i) {
        const std::string t = lang.Strings(heavy[i]);
        if (!t.empty()) src.heaviness[static_cast<std::size_t>(i)] = t;
    }
    std::vector<std::string> messages;
    src.messages = &messages;
    kd7::DataContainer catalogue;
    const kd7::CliTexts say(c.languageFile);
    if (!c.allVariables.empty()) {
        try {
            catalogue.PrinttofileAllVariables(c.allVariables, src);
        } catch (const std::exception& e) {
            Tell(say.Or(18601, "%1 cannot be written%2", {c.allVariables, ": " + say.Reason(e)}));
            return kUnreadable;
        }
        for (const std::string& m : messages) std::fprintf(stderr, "kd7calc: %s\n", m.c_str());
    }
    if (!c.report.empty()) {
        const kd7::ReportDefinitionRead r = kd7::OpenReportDefinition(c.report, src.texts);
        if (!r.definition) {
            std::fprintf(stderr, "kd7calc: %s: %s\n", c.report.c_str(), r.message.c_str());
            return kUnreadable;
        }
        src.messages = nullptr;
        src.decimalSign = kd7::ReportDecimalSign(settings);
        kd7::ReportEvaluator ev(*r.definition, catalogue, src);
        std::vector<std::pair<std::string, std::string>> values;
        for (std::size_t i = 0; i < r.definition->variables.size(); ++i)
            values.emplace_back(r.definition->variables[i].name, ev.VariableText(i));
        for (const kd7::UserEquation& e : r.definition->equations)
            values.emplace_back(e.name, ev.ValueOfDataString(e.definition));
        if (json) {
            AddJsonMember(*json, "report", ReportValuesJson(c.report, values));
        } else {
            std::string t = "\n" + say.Or(18621, "Report %1", {c.report}) + "\n";
            for (const auto& [n, v] : values) t += "  " + n + " = " + v + "\n";
            std::fwrite(t.data(), 1, t.size(), stdout);
        }
        for (const std::string& m : ev.messages) std::fprintf(stderr, "kd7calc: %s\n", m.c_str());
    }
    return kOk;
}

// The report document of a definition over the calculated project and the
// definition's simulation files, each calculated in a session of its own.
int ReportDocumentRun(const Call& c, const kd7::KD7module& p, kd7::ProgramSettings& settings,
                      const kd7::HeadlessOptions& o) {
    const kd7::ReportDefinitionRead r =
        kd7::OpenReportDefinition(c.generateReport, [&l = settings.Language()](int n) { return l.Strings(n); });
    if (!r.definition) {
        std::fprintf(stderr, "kd7calc: %s: %s\n", c.generateReport.c_str(), r.message.c_str());
        return kUnreadable;
    }
    kd7::ReportDefinition d = *r.definition;
    if (!c.reportTemplate.empty()) d.templateFile = c.reportTemplate;
    if (d.templateFile.empty()) {
        Tell(kd7::CliTexts(c.languageFile).Or(18616, "%1 names no template; give one with %2", {c.generateReport, "--template"}));
        return kWrongCall;
    }
    const kd7::ReportReading reading = kd7::ReadReportData(d, p, settings.Language(), kd7::HeadlessJobSessions(o), {},
                                                           kd7::ReportDecimalSign(settings));
    for (const std::string& m : reading.messages) std::fprintf(stderr, "kd7calc: %s\n", m.c_str());
    const std::filesystem::path out = c.reportTo.empty() ? kd7::ReportFileOf(d) : std::filesystem::path(c.reportTo);
    // The report-diagram files: the reports folder, then beside the definition.
    std::vector<std::filesystem::path> diagramFolders;
    if (const std::string dir = settings.Adress().Reports()->Dir; !dir.empty())
        diagramFolders.push_back(kd7::PathFromStored(dir));
    diagramFolders.push_back(std::filesystem::path(c.generateReport).parent_path());
    const kd7::ReportGeneration g = kd7::GenerateReportDocument(
        d, reading, d.templateFile, out, {}, diagramFolders, [&l = settings.Language()](int n) { return l.Strings(n); });
    for (const std::string& m : g.messages) std::fprintf(stderr, "kd7calc: %s\n", m.c_str());
    if (!g.ok) return kUnreadable;
    const kd7::CliTexts say(c.languageFile);
    Tell(say.Or(18617, "report written to %1 (log %2)", {g.report.string(), g.log.string()}));
    // The report is kept, but one without all its diagrams is no success.
    for (const std::string& m : g.missingDiagrams)
        Tell(say.Or(18618, "the report lacks the diagram %1", {m}));
    return g.missingDiagrams.empty() ? kOk : kUnreadable;
}
// ---- report variables: end ----

// ---- spreadsheet export: begin ----
// Whether a file is a project file (its head reads as one): an earlier run's
// copy, which a new run of the same number may replace.
kd7::PathTest ProjectFileTest(kd7::ProjectSession& s) {
    return [&s](const std::filesystem::path& f) {
        try {
            kd7::ProjectFileContext ctx{s.services().settings, s.run().ui(), {}, nullptr, nullptr, f.string()};
            ctx.quiet = true;
            (void)kd7::ReadProjectHead(kd7::ReadFileBytes(f, std::uintmax_t{1} << 28), ctx);
            return true;
        } catch (const kd7::KD7Error&) {
            return false;
        }
    };
}

// The chosen results of the run in a workbook of their own or as the next run
// of a project workbook; the settings from a template when one is given.
int SpreadsheetExport(const Call& c, kd7::ProjectSession& s, const std::string& projectFile) {
    kd7::ExcelResults_Class x;
    if (!c.exportTemplate.empty()) {
        try {
            x.load(c.exportTemplate);
        } catch (const std::exception& e) {
            const kd7::CliTexts say(c.languageFile);
            Tell(say.Or(18600, "%1 cannot be read%2", {c.exportTemplate, ": " + say.Reason(e)}));
            return kUnreadable;
        }
    }
    const kd7::LanguageTable texts(s.services().settings.Language());
    const bool english = !kd7::ShowsSwedish(s.services().settings.Language());
    const kd7::ExportSources src = kd7::ExportSourcesOf(s.project(), projectFile, &texts, english);
    kd7::UserDialogs& ui = s.run().ui();
    if (!c.exportWorkbook.empty()) {
        // Named on the command line: an existing file is replaced.
        if (!kd7::ExportRunToWorkbook(x, src, c.exportWorkbook, ui, false)) return kUnreadable;
        std::fprintf(stderr, "kd7calc: %s%s\n", T(PrintedTexts(s), 12604, "results written to ").c_str(),
                     c.exportWorkbook.c_str());
    }
    if (!c.addRun.empty()) {
        x.MakeExcelSheet = 1;
        x.KD7Fil = std::filesystem::absolute(projectFile).string();
        x.Exceldok = c.addRun;
        if (!c.runName.empty()) x.KörningsID = c.runName;
        x.Kommentar = c.runComment;
        const kd7::CliTexts texts(c.languageFile);
        // Another run adding to the same workbook waits for this one, from
        // the read of the workbook to its rename.
        std::string busy;
        const std::optional<kd7::FileLock> lock = kd7::LockForWriting(c.addRun, texts, &busy);
        if (!lock) {
            std::fprintf(stderr, "kd7calc: %s\n", busy.c_str());
            return kUnreadable;
        }
        std::filesystem::path copied;
        const kd7::ProjectCopyWriter copy = [&](const std::filesystem::path& f) {
            std::string refused;
            const bool ok = kd7::WriteCopy(f, texts, &refused, ProjectFileTest(s),
                                           [&s](const std::filesystem::path& to) { return s.WriteCopyTo(to); });
            if (!refused.empty()) std::fprintf(stderr, "kd7calc: %s\n", refused.c_str());
            if (ok) copied = f;
            return ok;
        };
        std::error_code ec;
        const bool exists = std::filesystem::exists(c.addRun, ec);
        x.Act_NrOfRun = 0, x.NextFreeColumn = 0;
        // The option says to start the workbook: nothing to ask.
        const bool ok = exists ? kd7::AddExcelDoc(x, src, ui, copy) : kd7::StartExcelDoc(x, src, ui, copy, false);
        if (!ok) {
            // A run that is not in the workbook keeps no copy.
            if (!copied.empty()) std::filesystem::remove(copied, ec);
            Tell(texts.Or(18619, "the run was not added to %1", {c.addRun}));
            return kUnreadable;
        }
        Tell(texts.Or(18620, "run %1 (%2) added to %3",
                      {std::to_string(x.Act_NrOfRun), kd7::RunCopyName(x.KD7Fil, x.Act_NrOfRun).filename().string(),
                       c.addRun}));
    }
    return kOk;
}
// ---- spreadsheet export: end ----

// ---- series: begin ----
// The series workbook: its input template from the calculated project, and
// the series run over its variant columns (the open project stays as it is).
int SeriesRun(const Call& c, kd7::ProjectSession& s, std::string* json) {
    kd7::ProgramSettings& settings = s.services().settings;
    const kd7::LanguageTable texts(settings.Language());
    const kd7::KD7module& p = s.project();
    const int userDay = kd7::SeriesUserDay(p);
    // Another run writing the same workbook waits for this one, from the
    // read of the workbook to its rename.
    const kd7::CliTexts words(c.languageFile);
    auto locked = [&words](const std::string& book) {
        std::string busy;
        std::optional<kd7::FileLock> lock = kd7::LockForWriting(book, words, &busy);
        if (!lock) std::fprintf(stderr, "kd7calc: %s\n", busy.c_str());
        return lock;
    };
    if (!c.seriesTemplate.empty()) {
        const std::optional<kd7::FileLock> lock = locked(c.seriesTemplate);
        if (!lock) return kUnreadable;
        const kd7::TemplateOutcome t = kd7::WriteSeriesTemplate(p, c.seriesTemplate, texts, userDay);
        if (!t.ok) {
            Tell(words.Or(18612, "the series template was not written: %1", {t.message}));
            return kUnreadable;
        }
        const kd7::Texts tx = PrintedTexts(s);
        std::fprintf(stderr, "kd7calc: %s%s\n",
                     (t.created ? T(tx, 12601, "series template written to new workbook ")
                                : T(tx, 12602, "series template written to "))
                         .c_str(),
                     c.seriesTemplate.c_str());
    }
    if (!c.series.empty()) {
        const std::optional<kd7::FileLock> lock = locked(c.series);
        if (!lock) return kUnreadable;
        kd7::SeriesRequest r;
        r.workbook = c.series;
        r.firstColumn = c.seriesFirst, r.lastColumn = c.seriesLast;
        r.allColumns = !c.seriesColumnsGiven;  // as the help says: every variant column
        r.total = c.seriesTotal, r.day = c.seriesDay, r.night = c.seriesNight;
        const kd7::HeadlessOptions o = JobOptions(c, s);
        const kd7::ResultUnits units = kd7::ViewSettingsOf(settings, p.building.Bv_Totalyta, texts).Units();
        const kd7::SeriesOutcome out =
            kd7::RunSeries(p, r, texts, units, userDay, s.run().ui(), kd7::HeadlessJobSessions(o));
        std::string skipped;
        for (int col : out.notVariants) skipped += (skipped.empty() ? "" : ", ") + kd7::ColText(col);
        Tell((out.calculated == 1 ? words.Or(18613, "series %1: %2 variant calculated, %3 written",
                                             {c.series, std::to_string(out.calculated), std::to_string(out.written)})
                                  : words.Or(18614, "series %1: %2 variants calculated, %3 written",
                                             {c.series, std::to_string(out.calculated), std::to_string(out.written)})) +
             (skipped.empty() ? "" : words.Or(18615, " (no variant in column %1)", {skipped})));
        if (json) AddJsonMember(*json, "series", SeriesJson(out, c.series));
        if (out.badCell) return kWrongCall;
        if (!out.ok) return out.writeFailed || (out.calculated == 0 && out.written == 0) ? kUnreadable : kCalculationFailed;
    }
    return kOk;
}

// The study's parameter and quantity in words.
std::string StudyWords(const kd7::Texts& tx, kd7::StudyParameter p, int quantity) {
    using P = kd7::StudyParameter;
    const std::string parameter = p == P::UValue         ? T(tx, 12282, "U-value")
                                  : p == P::Angle        ? T(tx, 12283, "angle")
                                  : p == P::Solar        ? T(tx, 12284, "solar factor correction")
                                  : p == P::InternalHeat ? T(tx, 12285, "internal heat correction")
                                                         : T(tx, 12286, "flow correction");
    const std::string q = quantity == 1   ? T(tx, 12287, "all produced energy")
                          : quantity == 2 ? T(tx, 12288, "all produced energy added")
                                          : T(tx, 12290, "produced energy");
    return parameter + ", " + q;
}

// The building study over copies of the project; the table in kWh.
int StudyRun(const Call& c, const kd7::KD7module& p, std::string* json, bool english, const kd7::Texts& tx,
             const kd7::HeadlessOptions& o) {
    const kd7::StudyTable t = kd7::RunBuildingStudy(p, *c.study, c.studyQuantity, c.studyMin, c.studyMax,
                                                    c.studyStep, kd7::HeadlessJobSessions(o), {}, {}, tx);
    std::string text = "\n" + T(tx, 12281, "Parametric study: ") + StudyWords(tx, *c.study, c.studyQuantity) + " [kWh/m²]\n";
    char b[200];
    text += "  " + kd7::Padded(T(tx, 12289, "value"), 12, true);
    for (std::size_t i = 1; i < 6; ++i) {
        // A result item by its name in the language (the table keys it by its own name).
        text += " " + kd7::Padded(kd7::StudyHeadCaption(t.headers[i], tx, false, true), 16, true);
    }
    text += "\n";
    for (std::size_t r = 0; r < t.labels.size(); ++r) {
        std::snprintf(b, sizeof b, "  %12s", t.labels[r].c_str());
        text += b;
        for (double v : t.values[r]) {
            std::snprintf(b, sizeof b, " %16.1f", v / 1000.0);
            text += b;
        }
        text += "\n";
    }
    if (json) AddJsonMember(*json, "study", StudyJson(t, *c.study, c.studyQuantity, tx));
    else std::fwrite(text.data(), 1, text.size(), stdout);
    if (!t.message.empty()) std::fprintf(stderr, "kd7calc: %s\n", t.message.c_str());
    if (!c.studyExport.empty()) {
        try {
            kd7::ExportStudy(t, *c.study, *c.study == kd7::StudyParameter::Angle ? (english ? "[degrees]" : "[grader]") : "[-]",
                             c.studyExport, english, tx);
        } catch (const std::exception& e) {
            // The reason in the call's language, as for every other file.
            const kd7::CliTexts say(c.languageFile);
            Tell(say.Or(18601, "%1 cannot be written%2", {c.studyExport, ": " + say.Reason(e)}));
            return kUnreadable;
        }
        std::fprintf(stderr, "kd7calc: %s%s\n", T(tx, 12603, "study written to ").c_str(), c.studyExport.c_str());
    }
    return t.message.empty() ? kOk : kCalculationFailed;
}
// ---- series: end ----

int AfterSummary(const Call& c, kd7::ProjectSession& session, const kd7::CalculationSummary& sum,
                 const std::string& name, std::string* json, const std::string& whyNot);

// The regulation edition chosen as the BBR settings window's OK chooses it
// (zone and building type follow), then the project is calculated anew.
void ChooseEdition(kd7::ProjectSession& s, int edition) {
    kd7::KD7module& p = s.project();
    kd7::BBR_OptionsFacts f;
    f.Bv_Totalyta = p.building.Bv_Totalyta;
    if (const int site = p.climate.tables.Kl_SvebyNr; site > 0)
        f.SiteZone = static_cast<int>(std::lround(p.climate.standardYear.SvebySites.BBR(site)));
    if (!f.SiteZone && p.run.RegulationCheckRun.RunFacts.SiteZone)
        f.SiteZone = static_cast<int>(std::lround(*p.run.RegulationCheckRun.RunFacts.SiteZone));
    if (p.results.ResultsCurrent) kd7::SetRunLimits(f, p.run.RegulationCheckRun);
    kd7::NumericInputContext numbers{s.services().ui, PrintedTexts(s)};
    if (auto chosen = kd7::CheckWithEdition(p.RegulationCheck, edition, f, numbers)) {
        p.RegulationCheck = std::move(*chosen);
        s.SetChangeTime();
        s.Calculate("BBR_Options");
    }
}

int Summarized(const Call& c, kd7::ProjectSession& session, const std::string& name, kd7::HeadlessDialogs& ui);

int calculate(const Call& c) {
    // Quiet (--json): nothing on the terminal but the figures; the last
    // message is still kept to say why a file cannot be read.
    kd7::HeadlessDialogs ui(stderr, c.json);
    kd7::HeadlessOptions o;
    o.quiet = c.json;
    o.messages = stderr;
    o.site = c.site.value_or(3);
    o.dialogs = &ui;
    o.languageFile = c.swedish ? "svenska.cod" : "english.cod";
    o.climateDir = c.climateFolder;
    // The session's folder is made by whatever first writes into it: a run
    // that only calculates and prints makes none (on a file system that
    // discards freed blocks, removing a folder waits for the disk).
    o.workDirOnFirstUse = true;
    const kd7::CliTexts say(c.languageFile);
    if (o.languageFile == c.languageFile) o.languageTexts = kd7::CliLanguageReading(c.languageFile);
    const std::unique_ptr<kd7::ProjectSession> s = kd7::MakeHeadlessSession(o);
    if (c.swedish) s->services().settings.SetDefinedLanguage("Svenska");
    // The run's notices (a unit that covers nothing, heat the units leave
    // uncovered) reach the dialogs, which print nothing under --json but keep
    // them for its "messages": a quiet run is not a silent one.
    if (c.json) s->run().SetQuiet(false);
    auto why = [&ui] { return ui.lastMessage().empty() ? std::string() : ": " + ui.lastMessage(); };
    // A project without a valid climate is not calculated: the loader's
    // message, no figures, nothing written.
    auto refused = [&s, &say] {
        const std::string reason = kd7::ClimateRefusal(s->project().climate.tables);
        if (reason.empty()) return false;
        Tell(say.Or(18602, "the calculation did not run: %1", {reason}));
        return true;
    };
    std::string name;
    if (!c.newSet.empty()) {
        const auto kind = kd7::BuildingKindOfName(c.newSet);
        s->NewProject(*kind);
        if (refused()) return kCalculationFailed;
        if (!c.standardYear.empty()) {
            const int nr = StandardYearSiteOfName(s->project().climate.standardYear.SvebySites, c.standardYear);
            if (nr == 0) {
                Tell(say.Or(18603, "no standard-climate site %1", {c.standardYear}));
                return kUnreadable;
            }
            ui.forgetLastMessage();
            if (!s->UseStandardYearSite(nr, c.standardYearVariant)) {
                Tell(say.Or(18604, "the standard-year climate of %1 cannot be loaded%2", {c.standardYear, why()}));
                return kUnreadable;
            }
            s->Calculate("climate");
        }
        if (c.edition) ChooseEdition(*s, *c.edition);
        ui.forgetLastMessage();
        if (!s->SaveAsFile(c.saveTo)) {
            Tell(say.Or(18601, "%1 cannot be written%2", {c.saveTo, why()}));
            return kUnreadable;
        }
        name = c.saveTo;
    } else if (!c.files.empty()) {
        name = c.files.front();
        ui.forgetLastMessage();
        // A fresh session has nothing to save: no question before the file is
        // read; one that cannot be read ends the run, with nothing to keep.
        if (!s->OpenFile(name, false, false)) {
            Tell(say.Or(18600, "%1 cannot be read%2", {name, why()}));
            return kUnreadable;
        }
        if (c.edition) ChooseEdition(*s, *c.edition);
    } else {
        name = T(PrintedTexts(*s), 12600, "New dwelling (default input set)");
        s->NewProject(kd7::KindDwelling);
    }
    if (refused()) return kCalculationFailed;
    try {
        return Summarized(c, *s, name, ui);
    } catch (const kd7::NonFiniteJsonNumber& e) {
        // The invariants let a figure through that is no number: the writer
        // refused it. No figure is written, and the document stays JSON.
        const std::string why = kd7::ReasonIn(e, PrintedTexts(*s));
        if (c.json) {
            const std::string text = "{\"project\":" + JsonText(name) + ",\"current\":false,\"reason\":" +
                                     JsonText(why) + ",\"sections\":null}\n";
            std::fwrite(text.data(), 1, text.size(), stdout);
        }
        Tell(say.Or(10686, "the results are no results of a building: %1", {why}));
        return kResultsRefused;
    }
}

int Summarized(const Call& c, kd7::ProjectSession& session, const std::string& name, kd7::HeadlessDialogs& ui) {
    kd7::ProjectSession* s = &session;
    const kd7::CliTexts say(c.languageFile);
    auto why = [&ui] { return ui.lastMessage().empty() ? std::string() : ": " + ui.lastMessage(); };
    const kd7::KD7module& p = s->project();
    // The project by its file's name, as the result window's "Save as text" names it.
    const kd7::CalculationSummary sum = kd7::SummarizeCalculation(
        {p.climate.tables, p.building, p.ventilation, p.supply, p.run, p.results}, kd7::ProjectNameOfFile(name),
        PrintedTexts(*s));
    std::string text;
    if (c.json) {
        kd7::CalculationSummary withCriteria = sum;
        if (sum.current) withCriteria.sections.push_back(kd7::Feby12Section(PrintedTexts(*s), p.run.Feby12));
        text = kd7::SummaryJson(withCriteria);
        // The regulation result beside the sections, then the figures the windows show.
        if (text.size() >= 2 && text.compare(text.size() - 2, 2, "}\n") == 0)
            text = text.substr(0, text.size() - 2) + ",\"regulation\":" +
                   (sum.current ? RegulationJson(kd7::RegulationResultOf(p.run.RegulationCheckRun), PrintedTexts(*s))
                                : std::string("null")) +
                   "}\n";
        AddJsonMember(text, "figures", sum.current ? WindowFiguresJson(p) : std::string("null"));
        // What the desktop program would have shown on the way (a file's
        // notice, a value told but calculated on): quiet is not silent.
        std::string messages = "[";
        for (const std::string& m : ui.shownMessages()) messages += (messages.size() > 1 ? "," : "") + JsonText(m);
        AddJsonMember(text, "messages", messages + "]");
    } else {
        text = kd7::RunWholeText(sum, p, PrintedTexts(*s));
    }
    // A figure set larger than the output's buffer fails here, not at the
    // closing flush: say why while the cause is known.
    auto print = [&say](const std::string& t) {
        if (std::fwrite(t.data(), 1, t.size(), stdout) == t.size()) return kOk;
        Tell(say.Or(18605, "the standard output cannot be written: %1", {std::strerror(errno)}));
        return kUnreadable;
    };
    // As JSON the analyses add their members to the one document, which is
    // printed when they are done (also when one of them fails).
    if (c.json) {
        const int rc = AfterSummary(c, *s, sum, name, &text, sum.implausible.empty() ? why() : ": " + sum.implausible);
        const int printed = print(text);
        return rc != kOk ? rc : printed;
    }
    if (const int rc = print(text); rc != kOk) return rc;
    return AfterSummary(c, *s, sum, name, nullptr, sum.implausible.empty() ? why() : ": " + sum.implausible);
}

// The automatic analysis, its text or its JSON member, and the workbook and
// the analysis tool's file when they are asked for.
int AutoAnalysisRun(const Call& c, kd7::TotalAnalysClass& a, kd7::ProjectStepCalculator& steps,
                    const kd7::AutoAnalysOptions& options, kd7::ProjectSession* s, const kd7::CliTexts& say,
                    std::string* json) {
    kd7::AutoAnalysOptions ao = options;
    ao.text = PrintedTexts(*s);
    // Progress on the terminal after each pass (the figures go to the
    // standard output); none with --json, which promises none.
    if (!c.json) {
        ao.progress = [tx = PrintedTexts(*s)](int done, int planned) {
            const std::string t = T(tx, 12291, "Measures analysis: ") + std::to_string(done) +
                                  T(tx, 12292, " of at most ") + std::to_string(planned) +
                                  T(tx, 12293, " calculations");
            std::fprintf(stderr, "%s\n", t.c_str());
        };
    }
    const kd7::AutoAnalysResult r = kd7::AutoAnalys(a, steps, ao);
    if (json) {
        AddJsonMember(*json, "auto_analysis", AutoAnalysisJson(a, r, PrintedTexts(*s)));
    } else {
        const std::string t = kd7::AutoAnalysText(a, r, PrintedTexts(*s));
        std::fwrite(t.data(), 1, t.size(), stdout);
    }
    if (!r.ran) {
        Tell(say.Or(18608, "the measures analysis did not run: %1", {r.message}));
        return kCalculationFailed;
    }
    if (!c.analysisWorkbook.empty() || !c.analysisToolDir.empty()) {
        kd7::StoreRun(a, r);
        a.AntalSimulationPoints = static_cast<std::int16_t>(kd7::ChosenStepCount(a));
        try {
            if (!c.analysisWorkbook.empty())
                kd7::WriteAnalysisWorkbook(kd7::ExportTablesOf(a, PrintedTexts(*s)), c.analysisWorkbook, PrintedTexts(*s));
            if (!c.analysisToolDir.empty()) {
                const auto file = kd7::WriteBelokFile(a, c.analysisToolDir, kd7::kDefaultBelokReport, PrintedTexts(*s));
                Tell(say.Or(18611, "analysis tool file %1", {file.string()}));
            }
        } catch (const kd7::FileError& e) {
            std::fprintf(stderr, "kd7calc: %s\n", e.what());
            return kUnreadable;
        } catch (const kd7::KD7Error& e) {
            std::fprintf(stderr, "kd7calc: %s\n", e.what());
            return kCalculationFailed;
        }
    }
    return kOk;
}

// The measures analysis of the project or of the command line's measures:
// the user's combinations, or the automatic analysis.
int MeasuresAnalysisRun(const Call& c, kd7::ProjectSession* s, const kd7::HeadlessOptions& o, const kd7::CliTexts& say,
                        std::string* json) {
    const kd7::KD7module& p = s->project();
    // The project's own analysis, or the measures of the command line.
    kd7::TotalAnalysClass a(p.MeasuresAnalysis);
    if (!c.measures.empty() || !c.measurePackage.empty()) {
        a.SetAntalÅtgärder(0);
        kd7::TakeCarrierPrices(a, p);
        if (!c.measurePackage.empty()) kd7::SetPackageOfName(a, c.measurePackage, p.building.Bv_Roof(0), PrintedTexts(*s));
        for (const std::string& spec : c.measures) {
            kd7::TotalAnalysÅtgärdClass& m = a.Add();
            if (const auto bad = kd7::ReadMeasureSpec(spec, m, PrintedTexts(*s))) {
                std::fprintf(stderr, "kd7calc: --measure %s: %s\n", spec.c_str(), bad->c_str());
                return kWrongCall;
            }
        }
    }
    // The project's own measures, as filed, are checked as the command line's were.
    const bool own = c.measures.empty() && c.measurePackage.empty();
    if (const auto bad = own ? kd7::CheckAnalysisNumbers(a, kd7::CliTexts(c.languageFile)) : std::nullopt) {
        std::fprintf(stderr, "kd7calc: %s\n", bad->c_str());
        return kWrongCall;
    }
    kd7::ParallelOptions po;
    po.threads = c.threads;
    if (!c.composed.empty()) {
        a.CombinedBuilding = true;
        a.BatchRunDescriptionFile = c.composed;
    }
    // A composed building is its zone projects, not the open project.
    kd7::ComposedBuilding zones;
    if (a.CombinedBuilding) {
        std::filesystem::path kds(a.BatchRunDescriptionFile);
        if (kds.is_relative() && c.composed.empty() && !c.files.empty())
            kds = std::filesystem::path(c.files.front()).parent_path() / kds;
        zones = kd7::LoadComposedBuilding(kds, kd7::HeadlessJobSessions(o), PrintedTexts(*s));
        if (!zones.ok) {
            Tell(say.Or(18610, "the composed building cannot be calculated: %1", {zones.message}));
            // A batch description that cannot be read is a file that cannot be read, as the usage says.
            return zones.unreadable ? kUnreadable : kCalculationFailed;
        }
    }
    std::unique_ptr<kd7::ProjectStepCalculator> calc =
        a.CombinedBuilding
            ? std::make_unique<kd7::ProjectStepCalculator>(zones, a, kd7::HeadlessJobSessions(o), po)
            // The open project and its schedules stay as they are through the analysis: shared, not copied.
            : std::make_unique<kd7::ProjectStepCalculator>(
                  std::shared_ptr<const kd7::KD7module>(std::shared_ptr<void>(), &p),
                  std::shared_ptr<const kd7::ShemaGrupp>(std::shared_ptr<void>(), &s->services().settings.GS()), a,
                  kd7::HeadlessJobSessions(o), po);
    kd7::ProjectStepCalculator& steps = *calc;
    const kd7::AutoAnalysOptions options =
        a.CombinedBuilding ? kd7::AutoAnalysOptionsOf(zones) : kd7::AutoAnalysOptionsOf(p);
    if (c.combinations) {
        const kd7::UserCombinationResult r = kd7::Analys(a, steps, options);
        if (json) {
            AddJsonMember(*json, "combinations", CombinationsJson(r));
        } else {
            const std::string t = kd7::UserCombinationText(r, PrintedTexts(*s));
            std::fwrite(t.data(), 1, t.size(), stdout);
        }
        if (!r.ran) {
            Tell(say.Or(18607, "the combinations did not run: %1", {r.message}));
            return kCalculationFailed;
        }
    } else {
        if (const int rc = AutoAnalysisRun(c, a, steps, options, s, say, json); rc != kOk) return rc;
    }
    return kOk;
}

// The command line's measures ranked one by one on the open project.
int MeasureRankingRun(const Call& c, kd7::ProjectSession* s, const kd7::CliTexts& say, std::string* json) {
    const kd7::KD7module& p = s->project();
    kd7::TotalAnalysClass a;
    a.SetAntalÅtgärder(0);
    kd7::TakeCarrierPrices(a, p);
    if (!c.measurePackage.empty()) kd7::SetPackageOfName(a, c.measurePackage, p.building.Bv_Roof(0), PrintedTexts(*s));
    for (const std::string& spec : c.measures) {
        kd7::TotalAnalysÅtgärdClass& m = a.Add();
        if (const auto bad = kd7::ReadMeasureSpec(spec, m, PrintedTexts(*s))) {
            std::fprintf(stderr, "kd7calc: --measure %s: %s\n", spec.c_str(), bad->c_str());
            return kWrongCall;
        }
    }
    const kd7::MeasureRankingResult r = kd7::RankMeasures(*s, a, {c.package});
    if (!r.ok) {
        Tell(say.Or(18609, "the measures could not be calculated: %1", {r.message}));
        return kCalculationFailed;
    }
    if (json) {
        AddJsonMember(*json, "measures", RankingJson(a, r));
    } else {
        const std::string t = kd7::MeasureRankingText(a, r, PrintedTexts(*s));
        std::fwrite(t.data(), 1, t.size(), stdout);
    }
    return kOk;
}

// Everything after the summary: the regulation check's text, the report
// vocabulary, the exports, the series and studies and the measures
// analyses. With `json` their figures become members of that document
// instead of text on the standard output.
int AfterSummary(const Call& c, kd7::ProjectSession& session, const kd7::CalculationSummary& sum,
                 const std::string& name, std::string* json, const std::string& whyNot) {
    kd7::ProjectSession* s = &session;
    const kd7::KD7module& p = s->project();
    kd7::HeadlessOptions o;
    o.quiet = c.json;
    o.messages = stderr;
    o.site = c.site.value_or(3);
    o.languageFile = c.swedish ? "svenska.cod" : "english.cod";
    o.languageTexts = s->services().languageTexts;  // the analyses' sessions take its reading
    o.workerPool = s->services().workerPool;
    o.climateDir = c.climateFolder;
    const kd7::CliTexts say(c.languageFile);
    // ---- report variables: begin ----
    if (sum.current && (!c.allVariables.empty() || !c.report.empty())) {
        if (const int rc = ReportVariables(c, p, s->services().settings, json); rc != kOk) return rc;
    }
    if (sum.current && !c.generateReport.empty()) {
        if (const int rc = ReportDocumentRun(c, p, s->services().settings, JobOptions(c, *s)); rc != kOk) return rc;
    }
    // ---- report variables: end ----
    // ---- spreadsheet export: begin ----
    if (sum.current && (!c.exportWorkbook.empty() || !c.addRun.empty())) {
        if (const int rc = SpreadsheetExport(c, *s, name); rc != kOk) return rc;
    }
    // ---- spreadsheet export: end ----
    // ---- series: begin ----
    if (sum.current && (!c.seriesTemplate.empty() || !c.series.empty())) {
        if (const int rc = SeriesRun(c, *s, json); rc != kOk) return rc;
    }
    if (sum.current && c.study) {
        const bool english = !kd7::ShowsSwedish(s->services().settings.Language());
        if (const int rc = StudyRun(c, p, json, english, PrintedTexts(*s), JobOptions(c, *s)); rc != kOk) return rc;
    }
    // ---- series: end ----
    // ---- measures: begin ----
    if (sum.current && (c.autoAnalysis || c.combinations)) {
        if (const int rc = MeasuresAnalysisRun(c, s, o, say, json); rc != kOk) return rc;
    } else if (sum.current && (!c.measures.empty() || !c.measurePackage.empty())) {
        if (const int rc = MeasureRankingRun(c, s, say, json); rc != kOk) return rc;
    }
    // ---- measures: end ----
    if (!sum.current) {
        // A run that completed on figures outside physics is told as such.
        if (p.results.InvariantBroken || !sum.implausible.empty()) {
            Tell(say.Or(10686, "the results are no results of a building: %1", {sum.reason}));
            return kResultsRefused;
        }
        Tell(say.Or(18606, "the calculation did not complete%1", {whyNot}));
        return kCalculationFailed;
    }
    return kOk;
}

// The call's numbers and files checked before anything is calculated or
// written: a wrong call is 1 (with where the usage is), a file that cannot be read or
// written 2.
std::optional<int> CheckedCall(const Call& c, const std::function<int(const std::string&)>& wrong) {
    const kd7::CliTexts t(c.languageFile);
    auto unreadable = [](const std::string& why) {
        std::fprintf(stderr, "kd7calc: %s\n", why.c_str());
        return kUnreadable;
    };
    if (c.study && c.studyRangeGiven)
        if (const auto bad = kd7::CheckStudyRange(*c.study, c.studyMin, c.studyMax, c.studyStep, t)) return wrong(*bad);
    std::size_t packaged = 0;
    if (!c.measurePackage.empty()) {
        kd7::TotalAnalysClass probe;
        if (kd7::SetPackageOfName(probe, c.measurePackage, 0)) packaged = static_cast<std::size_t>(probe.AntalÅtgärder);
    }
    constexpr std::size_t kMost = kd7::TotalAnalysClass::kMaxMeasures;
    if (c.measures.size() + packaged > kMost) return wrong(t(15006, {std::to_string(kMost)}));
    for (std::size_t i = 0; i < c.measures.size(); ++i) {
        kd7::TotalAnalysÅtgärdClass m;
        if (const auto bad = kd7::ReadMeasureSpec(c.measures[i], m, [&t](int n) { return t.Or(n, ""); }))
            return wrong("--measure " + c.measures[i] + ": " + *bad);
        if (const auto bad = kd7::CheckMeasureNumbers(m, static_cast<int>(i + 1), t)) return wrong(*bad);
    }
    std::vector<kd7::NamedPath> in, out;
    auto add = [](std::vector<kd7::NamedPath>& to, const char* option, const std::string& f) {
        if (!f.empty()) to.push_back({option, f});
    };
    if (!c.files.empty()) add(in, "", c.files.front());
    add(in, "--export-template", c.exportTemplate);
    add(in, "--report", c.report);
    add(in, "--generate-report", c.generateReport);
    add(in, "--template", c.reportTemplate);
    add(in, "--composed", c.composed);
    add(out, "--save", c.saveTo);
    add(out, "--export-workbook", c.exportWorkbook);
    add(out, "--add-run", c.addRun);
    add(out, "--all-variables", c.allVariables);
    add(out, "--report-to", c.reportTo);
    add(out, "--analysis-workbook", c.analysisWorkbook);
    if (!c.analysisToolDir.empty())
        add(out, "--analysis-tool-file", (std::filesystem::path(c.analysisToolDir) / kd7::kBelokFileName).string());
    add(out, "--study-export", c.studyExport);
    add(out, "--series-template", c.seriesTemplate);
    // The series runs on the workbook the template has just written.
    if (c.seriesTemplate.empty() || !kd7::SameFile(c.series, c.seriesTemplate)) add(out, "--series", c.series);
    if (const auto bad = kd7::OutputOverInput(in, out, t)) return wrong(*bad);
    if (!c.exportTemplate.empty())
        if (const auto bad = kd7::CheckExportTemplate(c.exportTemplate, t)) return unreadable(*bad);
    for (const std::string& f : {c.report, c.generateReport})
        if (!f.empty())
            if (const auto bad = kd7::CheckReportDefinition(f, t)) return unreadable(*bad);
    if (!c.generateReport.empty())
        if (const auto bad = kd7::CheckReportDocument(c.generateReport, c.reportTemplate, c.reportTo, t))
            return unreadable(*bad);
    if (!c.composed.empty())
        if (const auto bad = kd7::CheckReadable(c.composed, t)) return unreadable(*bad);
    // Outputs written after a long calculation: one that cannot be written
    // is told before it.
    std::vector<std::filesystem::path> later;
    if (!c.analysisWorkbook.empty()) later.emplace_back(c.analysisWorkbook);
    if (!c.analysisToolDir.empty()) later.push_back(std::filesystem::path(c.analysisToolDir) / kd7::kBelokFileName);
    if (!c.series.empty() && (c.seriesTotal || c.seriesDay || c.seriesNight)) later.emplace_back(c.series);
    if (!c.studyExport.empty()) later.emplace_back(c.studyExport);
    if (!c.allVariables.empty()) later.emplace_back(c.allVariables);
    for (const std::filesystem::path& f : later)
        if (const auto bad = kd7::CheckWritable(f, t)) return unreadable(*bad);
    return std::nullopt;
}

// One option of the call, read by the group it belongs to: nullopt when it
// is none of the group's, kNextOption when it is read, else the exit code of
// a wrong call. `value` reads the option's value (the next argument).
constexpr int kNextOption = -1;
using OptionValue = std::function<bool(std::string&)>;
using OptionNeeds = std::function<int(int, const char*, const std::string&)>;
using OptionWrong = std::function<int(const std::string&)>;

// The output form, the language, the new project and its site, edition and year.
std::optional<int> ProjectOption(Call& c, const std::string& a, [[maybe_unused]] const OptionValue& value,
    [[maybe_unused]] const OptionNeeds& needs, [[maybe_unused]] const OptionWrong& wrong) {
    std::string v;
    if (a == "--json") { c.json = true; return kNextOption; }
    if (a == "--language") {
        if (!value(v) || (v != "sv" && v != "en")) return needs(18551, "%1 takes sv or en", a);
        c.swedish = v == "sv";
        return kNextOption;
    }
    if (a == "--site") {
        if (!value(v)) return needs(18552, "%1 needs a name", a);
        c.site = kd7::BuiltInSiteOfName(v);
        if (!c.site) return needs(18553, "unknown site %1", v);
        return kNextOption;
    }
    if (a == "--edition") {
        char* end = nullptr;
        const long n = value(v) ? std::strtol(v.c_str(), &end, 10) : 0;
        if (v.empty() || !end || *end != '\0' || n < 16 || n > 33 || n == 17 || n == 18 || n == 23)
            return needs(14885, "%1 takes an edition: 16, 19 to 22, 24 to 33", a);
        c.edition = static_cast<int>(n);
        return kNextOption;
    }
    if (a == "--new") {
        if (!value(c.newSet)) return needs(18554, "%1 needs a default input set", a);
        if (!kd7::BuildingKindOfName(c.newSet)) return needs(18555, "unknown default input set %1", c.newSet);
        return kNextOption;
    }
    if (a == "--standard-year") return value(c.standardYear) ? kNextOption : needs(18556, "%1 needs a site", a);
    if (a == "--climate-folder") {
        if (!value(c.climateFolder)) return needs(18550, "%1 needs a folder", a);
        std::error_code ec;
        if (!std::filesystem::is_directory(c.climateFolder, ec))
            return needs(15096, "the climate folder %1 does not exist", c.climateFolder);
        return kNextOption;
    }
    if (a == "--year") {
        if (!value(v)) return needs(18557, "%1 needs a year", a);
        // The typical year unless one of the measured years is asked for.
        const std::pair<const char*, int> years[] = {{"typical", 0}, {"2015", 1}, {"2016", 2}, {"2018", 3}, {"2019", 4}};
        const auto y = std::find_if(std::begin(years), std::end(years), [&v](const auto& e) { return v == e.first; });
        if (y == std::end(years)) return needs(18558, "%1 takes typical, 2015, 2016, 2018 or 2019", a);
        c.standardYearVariant = y->second;
        return kNextOption;
    }
    if (a == "--save") return value(c.saveTo) ? kNextOption : needs(18559, "%1 needs a file name", a);
    return std::nullopt;
}

// The spreadsheet export's options.
std::optional<int> SpreadsheetOption(Call& c, const std::string& a, [[maybe_unused]] const OptionValue& value,
    [[maybe_unused]] const OptionNeeds& needs, [[maybe_unused]] const OptionWrong& wrong) {
    std::string v;
    // ---- spreadsheet export: begin ----
    if (a == "--export-workbook") return value(c.exportWorkbook) ? kNextOption : needs(18559, "%1 needs a file name", a);
    if (a == "--add-run") return value(c.addRun) ? kNextOption : needs(18560, "%1 needs a workbook", a);
    if (a == "--run-name") {
        if (!value(c.runName) || c.runName.empty()) return needs(18552, "%1 needs a name", a);
        return kNextOption;
    }
    if (a == "--run-comment") return value(c.runComment) ? kNextOption : needs(18561, "%1 needs a text", a);
    if (a == "--export-template") return value(c.exportTemplate) ? kNextOption : needs(18562, "%1 needs a template file", a);
    // ---- spreadsheet export: end ----
    return std::nullopt;
}

// The series' and the parameter studies' options.
std::optional<int> SeriesOption(Call& c, const std::string& a, [[maybe_unused]] const OptionValue& value,
    [[maybe_unused]] const OptionNeeds& needs, [[maybe_unused]] const OptionWrong& wrong) {
    std::string v;
    // ---- series: begin ----
    if (a == "--series-template") return value(c.seriesTemplate) ? kNextOption : needs(18560, "%1 needs a workbook", a);
    if (a == "--series") return value(c.series) ? kNextOption : needs(18560, "%1 needs a workbook", a);
    if (a == "--series-columns") {
        if (!value(v)) return needs(18563, "%1 needs a range such as B:F", a);
        const auto colon = v.find(':');
        c.seriesFirst = v.substr(0, colon);
        c.seriesLast = colon == std::string::npos ? c.seriesFirst : v.substr(colon + 1);
        if (kd7::ColNr(c.seriesFirst) == 0 || kd7::ColNr(c.seriesLast) == 0)
            return needs(18564, "%1 takes column letters, such as B:F", a);
        if (const auto bad = kd7::CheckColumnRange(kd7::ColNr(c.seriesFirst), kd7::ColNr(c.seriesLast),
                                                   kd7::CliTexts(c.languageFile)))
            return wrong(*bad);
        c.seriesColumnsGiven = true;
        return kNextOption;
    }
    if (a == "--series-output") {
        if (!value(v)) return needs(18565, "%1 needs total, day or night", a);
        c.seriesOutputGiven = true;
        std::size_t at = 0;
        while (at <= v.size()) {
            const auto comma = v.find(',', at);
            const std::string w = v.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
            if (w == "total") c.seriesTotal = true;
            else if (w == "day") c.seriesDay = true;
            else if (w == "night") c.seriesNight = true;
            else if (w != "none") return needs(18566, "%1 takes total, day, night or none", a);
            if (comma == std::string::npos) break;
            at = comma + 1;
        }
        return kNextOption;
    }
    if (a == "--study") {
        if (!value(v)) return needs(18567, "%1 needs uvalue, angle, solar, internal or flow", a);
        const std::pair<const char*, kd7::StudyParameter> names[] = {
            {"uvalue", kd7::StudyParameter::UValue}, {"angle", kd7::StudyParameter::Angle},
            {"solar", kd7::StudyParameter::Solar}, {"internal", kd7::StudyParameter::InternalHeat},
            {"flow", kd7::StudyParameter::Flow}};
        for (const auto& [n, k] : names)
            if (v == n) c.study = k;
        if (!c.study) return needs(18568, "%1 takes uvalue, angle, solar, internal or flow", a);
        return kNextOption;
    }
    if (a == "--study-range") {
        if (!value(v)) return needs(18569, "%1 needs MIN:MAX:STEP", a);
        double got[3] = {0, 0, 0};
        std::size_t at = 0;
        for (int k = 0; k < 3; ++k) {
            const auto colon = v.find(':', at);
            if ((k < 2) != (colon != std::string::npos)) return needs(18569, "%1 needs MIN:MAX:STEP", a);
            const std::string part = v.substr(at, k < 2 ? colon - at : std::string::npos);
            const char* end = part.data() + part.size();
            const auto [ptr, ec] = std::from_chars(part.data(), end, got[k]);
            if (part.empty() || ec != std::errc() || ptr != end) return needs(18569, "%1 needs MIN:MAX:STEP", a);
            at = colon + 1;
        }
        if (!(got[2] > 0)) return needs(18570, "%1 needs a step above 0", a);
        // A number that is no finite one is told by its field below.
        if (std::isfinite(got[0]) && std::isfinite(got[1]) && (got[1] - got[0]) / got[2] > 10000)
            return needs(18571, "%1: more than 10000 values", a);
        c.studyMin = got[0], c.studyMax = got[1], c.studyStep = got[2];
        c.studyRangeGiven = true;
        return kNextOption;
    }
    if (a == "--study-quantity") {
        if (!value(v) || (v != "0" && v != "1" && v != "2")) return needs(18572, "%1 takes 0, 1 or 2", a);
        c.studyQuantity = v[0] - '0';
        return kNextOption;
    }
    if (a == "--study-export") return value(c.studyExport) ? kNextOption : needs(18560, "%1 needs a workbook", a);
    // ---- series: end ----
    return std::nullopt;
}

// The measures analyses' and the reports' options.
std::optional<int> MeasuresOption(Call& c, const std::string& a, [[maybe_unused]] const OptionValue& value,
    [[maybe_unused]] const OptionNeeds& needs, [[maybe_unused]] const OptionWrong& wrong) {
    std::string v;
    if (a == "--measure") {
        if (!value(v)) return needs(18573, "%1 needs a measure", a);
        c.measures.push_back(v);
        return kNextOption;
    }
    if (a == "--measures") {
        if (!value(c.measurePackage)) return needs(18574, "%1 needs a package name", a);
        kd7::TotalAnalysClass probe;
        if (!kd7::SetPackageOfName(probe, c.measurePackage, 0)) return needs(18575, "unknown package %1", c.measurePackage);
        return kNextOption;
    }
    if (a == "--as-package") { c.package = true; return kNextOption; }
    if (a == "--auto-analysis") { c.autoAnalysis = true; return kNextOption; }
    if (a == "--combinations") { c.combinations = true; return kNextOption; }
    if (a == "--analysis-workbook") return value(c.analysisWorkbook) ? kNextOption : needs(18576, "%1 needs a file", a);
    if (a == "--analysis-tool-file") return value(c.analysisToolDir) ? kNextOption : needs(18550, "%1 needs a folder", a);
    if (a == "--composed") return value(c.composed) ? kNextOption : needs(18577, "%1 needs a batch description file", a);
    if (a == "--threads") {
        if (!value(v)) return needs(18578, "%1 needs a number", a);
        unsigned n = 0;
        const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
        if (ec != std::errc() || end != v.data() + v.size() || n < 1 || n > 256)
            return needs(18579, "%1 takes a whole number 1..256", a);
        c.threads = n;
        return kNextOption;
    }
    if (a == "--all-variables") return value(c.allVariables) ? kNextOption : needs(18559, "%1 needs a file name", a);
    if (a == "--generate-report") return value(c.generateReport) ? kNextOption : needs(18580, "%1 needs a report definition file", a);
    if (a == "--template") return value(c.reportTemplate) ? kNextOption : needs(18581, "%1 needs a word-processor template", a);
    if (a == "--report-to") return value(c.reportTo) ? kNextOption : needs(18559, "%1 needs a file name", a);
    if (a == "--report") return value(c.report) ? kNextOption : needs(18580, "%1 needs a report definition file", a);
    return std::nullopt;
}

// The options that go together, and those that exclude each other.
std::optional<int> CallFault(const Call& c, const kd7::CliTexts& say, const OptionNeeds& needs, const OptionWrong& wrong) {
    if (!c.newSet.empty() && c.saveTo.empty()) return wrong(say.Or(18583, "%1 needs %2", {"--new", "--save FILE.kd7"}));
    if (c.newSet.empty() && !c.saveTo.empty()) return wrong(say.Or(18584, "%1 goes with %2", {"--save", "--new"}));
    if (!c.newSet.empty() && !c.files.empty()) return needs(18588, "%1 takes no project file", "--new");
    if (c.files.size() > 1) return wrong(say.Or(18589, "one project file at a time"));
    if (!c.standardYear.empty() && c.newSet.empty()) return wrong(say.Or(18584, "%1 goes with %2", {"--standard-year", "--new"}));
    if (c.standardYear.empty() && c.standardYearVariant != 0) return wrong(say.Or(18584, "%1 goes with %2", {"--year", "--standard-year"}));
    // ---- spreadsheet export: begin ----
    if ((!c.runName.empty() || !c.runComment.empty()) && c.addRun.empty())
        return wrong(say.Or(18586, "%1 and %2 go with %3", {"--run-name", "--run-comment", "--add-run"}));
    if (!c.exportTemplate.empty() && c.addRun.empty() && c.exportWorkbook.empty())
        return wrong(say.Or(18585, "%1 goes with %2 or %3", {"--export-template", "--export-workbook", "--add-run"}));
    if (!c.addRun.empty() && c.files.empty() && c.newSet.empty())
        return needs(18590, "%1 needs a project file: the run keeps a copy of it", "--add-run");
    // ---- spreadsheet export: end ----
    // ---- series: begin ----
    if ((c.seriesColumnsGiven || c.seriesOutputGiven) && c.series.empty())
        return wrong(say.Or(18586, "%1 and %2 go with %3", {"--series-columns", "--series-output", "--series"}));
    if (!c.study && (c.studyRangeGiven || c.studyQuantity != 0 || !c.studyExport.empty()))
        return wrong(say.Or(18587, "%1, %2 and %3 go with %4", {"--study-range", "--study-quantity", "--study-export", "--study"}));
    // ---- series: end ----
    // ---- measures: begin ----
    const bool measures = !c.measures.empty() || !c.measurePackage.empty();
    if (c.package && !measures) return wrong(say.Or(18585, "%1 goes with %2 or %3", {"--as-package", "--measure", "--measures"}));
    if (c.package && c.autoAnalysis) return wrong(say.Or(18591, "%1 and %2 are two analyses; choose one", {"--as-package", "--auto-analysis"}));
    if (c.autoAnalysis && c.combinations) return wrong(say.Or(18591, "%1 and %2 are two analyses; choose one", {"--auto-analysis", "--combinations"}));
    if (c.package && c.combinations) return wrong(say.Or(18591, "%1 and %2 are two analyses; choose one", {"--as-package", "--combinations"}));
    if ((!c.analysisWorkbook.empty() || !c.analysisToolDir.empty()) && !c.autoAnalysis)
        return wrong(say.Or(18586, "%1 and %2 go with %3", {"--analysis-workbook", "--analysis-tool-file", "--auto-analysis"}));
    if (c.threads != 0 && !c.autoAnalysis && !c.combinations)
        return wrong(say.Or(18585, "%1 goes with %2 or %3", {"--threads", "--auto-analysis", "--combinations"}));
    if (!c.composed.empty() && !c.autoAnalysis && !c.combinations)
        return wrong(say.Or(18585, "%1 goes with %2 or %3", {"--composed", "--auto-analysis", "--combinations"}));
    if ((!c.reportTemplate.empty() || !c.reportTo.empty()) && c.generateReport.empty())
        return wrong(say.Or(18586, "%1 and %2 go with %3", {"--template", "--report-to", "--generate-report"}));
    // ---- measures: end ----
    // The site is chosen for a new project; a project file keeps its own.
    if (c.site && !c.files.empty())
        return wrong(say.Or(18592, "%1 is for a new project; %2 keeps the site it was saved with", {"--site", c.files.front()}));
    return std::nullopt;
}

int commandLine(int argc, char** argv) {
    Call c;
    c.languageFile = kd7::CliLanguageFile(argc, argv);
    // A wrong call is told in the language the call asks for (English when
    // its language option is wrong or missing).
    const kd7::CliTexts say(c.languageFile);
    // Notices and progress on the terminal, in that language; every
    // question takes its default.
    const kd7::Texts words = [&say](int n) { return say.Or(n, {}); };
    kd7::WordedTerminalDialogs terminal(stderr, words);
    const kd7::SystemClock clock;
    kd7::RunContext run(terminal, clock, words);
    // The cause, and where the usage is: the whole usage would scroll it away.
    auto wrong = [&say](const std::string& why) {
        std::fprintf(stderr, "kd7calc: %s\n%s\n", why.c_str(),
                     say.Or(19976, "Try 'kd7calc --help' for the options.").c_str());
        return kWrongCall;
    };
    // "OPTION needs ..." and its like, the option named.
    auto needs = [&say, &wrong](int nr, const char* english, const std::string& option) {
        return wrong(say.Or(nr, english, {option}));
    };
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") { usage(stdout, say); return kOk; }
        if (a == "--version") { std::printf("%s\n", kd7::ProgramVersionText().c_str()); return kOk; }
        if (a == "--status") return status(run, say);
        if (a == "--make-climates") return value(v) ? makeClimates(run, v, say) : needs(18550, "%1 needs a folder", a);
        if (a == "--make-link-file") return value(v) ? makeLinkFile(run, v, say) : needs(18550, "%1 needs a folder", a);
        if (a == "--make-register") return value(v) ? makeRegister(run, v, say) : needs(18550, "%1 needs a folder", a);
        // ---- measures: begin ----
        std::optional<int> read;
        for (auto* group : {ProjectOption, SpreadsheetOption, SeriesOption, MeasuresOption})
            if (!read) read = group(c, a, value, needs, wrong);
        if (read && *read != kNextOption) return *read;
        if (read) continue;
        // ---- measures: end ----
        if (!a.empty() && a[0] == '-') return needs(18582, "unknown option %1", a);
        c.files.push_back(a);
    }
    if (const std::optional<int> rc = CallFault(c, say, needs, wrong)) return *rc;
    if (const std::optional<int> rc = CheckedCall(c, wrong)) return *rc;
    try {
        // Every session's work folder inside one of the run's own.
        const kd7::CliRunFolder work;
        return calculate(c);
    } catch (const std::exception& e) {
        // A reason the program words itself is said in the call's language.
        std::fprintf(stderr, "kd7calc: %s\n", say.Reason(e).c_str());
        return kCalculationFailed;
    }
}

}  // namespace

int main(int argc, char** argv) {
    kd7::KeepFreedMemoryForReuse();
    // A run on one project fills some 6 MB of heap before it prints.
    kd7::GrowHeapInLargePages(std::size_t{8} << 20);
    // Line by line, so a notice on standard error never lands in the middle
    // of a table when both streams go to one place.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    int rc = commandLine(argc, argv);
    // A result that never reached its reader (a full disk, a closed pipe) is
    // a failure, not a success.
    const int flushError = std::fflush(stdout) != 0 ? errno : 0;
    // A failed write already told (kUnreadable) is not told twice.
    if ((flushError != 0 || std::ferror(stdout)) && rc != kUnreadable) {
        const kd7::CliTexts say(kd7::CliLanguageFile(argc, argv));
        Tell(say.Or(18605, "the standard output cannot be written: %1",
                    {flushError != 0 ? std::string(std::strerror(flushError)) : say.Or(18622, "write error")}));
        if (rc == kOk) rc = kUnreadable;
    }
    return rc;
}
