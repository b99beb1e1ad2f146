#pragma once
// Scenario runs over a building stock: for every climate of a short list of
// sites and every building type (one project file per type) the project is
// calculated once per combination of the variation counts, and each
// calculation's year heating energy is listed. The counts that vary nothing
// repeat a calculation; every distinct calculation is a copy on the parallel
// runner with the scenario's factors as its run options, so the open
// project is never changed.
// Called by the scenario window.
#include "base/Texts.h"
#include "session/ParallelRuns.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kd7 {

class Primärenergi;
struct KD7module;

// The twelve counts: 0 climates, 1 building types, 2..10 variation counts
// (5 the facade areas, 10 the primary heating systems), 11 the scenario
// calculations.
using ScenarioCounts = std::array<double, 12>;
// The count boxes' design texts: 5, 2, then 1 ... 1, then 5.
ScenarioCounts DefaultScenarioCounts();
// The leading number of a text, 0 when it has none (" 12abc" 12, "x" 0).
double LeadingNumber(std::string_view text);
// The count descriptions, "Antal Klimatfiler" ... "Antal scenarioberäkningar".
const char* ScenarioCountName(int i);

// A duration in words: 90 "1minuter 30sekunder ", 3700 "1timmar 01minuter ",
// 90000 "1 dagar och 01 timmar"; in the language of `texts` when given.
std::string TimSTr(float seconds, const Texts& texts = {});
// A whole number with its digits in groups of three: 1234567 "1 234 567".
std::string LargeStr(double n);

// The calculations of one building type in one climate (counts 2..11
// multiplied as 4-byte floats), and of the whole scenario.
double PerTypeCalculations(const ScenarioCounts& c);
double ScenarioCalculations(const ScenarioCounts& c);
// "För varje typbyggnad  behövs 5 st beräkningar. Detta tar ca 1sekunder "
// and "För hela scenariot  behövs 50 st beräkningar. Detta tar ca 7sekunder ",
// at `each` seconds a calculation (0.14 until this computer's time is measured).
constexpr float kScenarioSecondsEach = 0.14f;
std::string PerTypeText(const ScenarioCounts& c, float each = kScenarioSecondsEach, const Texts& texts = {});
std::string ScenarioText(const ScenarioCounts& c, float each = kScenarioSecondsEach, const Texts& texts = {});
// The measured time per calculation: `seconds` over `calculations`, 0.15
// when that is below 0.001 s (nothing measured).
float MeasuredSecondsEach(double seconds, std::size_t calculations);

// Share (kind 0) and change factor (kind 1) of variation 0..4 of parameter 0..12.
struct ScenarioTrims {
    std::array<std::array<std::array<float, 2>, 5>, 13> v{};
    float& at(int p, int variation, int kind) { return v.at(p).at(variation).at(kind); }
    float at(int p, int variation, int kind) const { return v.at(p).at(variation).at(kind); }
};
// The "Standard värde" texts (share, factor) of a panel of n = 2..5 variations; none for another n.
std::vector<std::pair<const char*, const char*>> StandardVariations(int n);

// The energy-generation table: share of the stock, system, power share of
// the part ("ID-dels effekt andel") and its efficiency ("ID-dels
// verkningsgrad") of up to 21 primary heating systems. Kept while the
// program runs; the run does not read it.
struct ScenarioGenerationRow {
    float share = 0, power = 0, efficiency = 0;
    std::string system;
};
constexpr int kScenarioGenerationRows = 21;
constexpr int kScenarioSupplies = 5;

// What the scenario keeps while the program runs, across openings of its
// window: the variation table, the energy-supply sets of primary heating
// systems 1..5 (none: the building type's own set), the energy-generation
// table and the building-type grid.
struct ScenarioMemory {
    ScenarioTrims trims;
    std::array<std::shared_ptr<const Primärenergi>, kScenarioSupplies> supplies;
    std::array<ScenarioGenerationRow, kScenarioGenerationRows> generation;
    // The building-type grid's texts by (climate, building type), from 1;
    // kept, not read by the run.
    std::map<std::pair<int, int>, std::string> grid;
};
// The rows shown for n primary heating systems (0..21).
int ScenarioGenerationRowsShown(double n);

// The climate site of climate i (1 37401, 2 37403, ..., 8 and above 37411).
std::int32_t ScenarioClimateSite(int i);
// The project file of building type n: `stem` + n + ".kd7" in `folder`; types above 6 read type 5's.
std::filesystem::path ScenarioTypeFile(const std::filesystem::path& folder, const std::string& stem, int n);

// The factors of one calculation: facade-area variation a5 and scenario calculation a11 (both from 1).
struct ScenarioFactors {
    bool facadeActive = false;
    float facadeShare = 1, facadeFactor = 1;
    float uaFactor = 1;          // the facade factor times 1 - (a11 - 1) / 10
    std::string facadeText;      // tab + "Fasadarea(share;factor)", or empty
};
ScenarioFactors ScenarioFactorsOf(const ScenarioCounts& c, const ScenarioTrims& trims, int a5, int a11);
// Sets the factors as run options of one calculation.
void ApplyScenarioFactors(RunOptions& o, const ScenarioFactors& f, int quality);

// One distinct calculation: climate, building type and the variations that
// change input; `supply` the scenario energy-supply set 1..5 it runs with,
// 0 the building type's own.
struct ScenarioJob {
    int climate = 1, type = 1, a5 = 1, a11 = 1;
    ScenarioFactors factors;
    int supply = 0;
};
struct ScenarioJobResult {
    bool ran = false;
    double heat = 0;          // Wh per m² of floor area and year
    std::string climateName;  // the climate the calculation ran in
    bool failed = false;      // calculated and failed: no line, the run goes on
    double bought = 0;        // the energy the units buy, kWh per m² of floor area and year
};
// The energy a calculated set's units buy in the year (all units, all uses),
// the whole building's, in kWh: each unit's own counting unit times its energy content.
double ScenarioBoughtEnergy(const Primärenergi& calculated);
// Calculates the jobs in order (a stop leaves the rest not run); told what
// goes wrong through `say`.
using ScenarioEngine = std::function<std::vector<ScenarioJobResult>(
    const std::vector<ScenarioJob>&, const ParallelOptions&, const std::function<void(const std::string&)>& say)>;

struct ScenarioRequest {
    ScenarioCounts counts = DefaultScenarioCounts();
    ScenarioTrims trims;
    // Primary heating system k (1..5) runs with supplies[k - 1] when given;
    // when any is given every line tells its system and bought energy.
    std::array<std::shared_ptr<const Primärenergi>, kScenarioSupplies> supplies;
    int quality = 1;  // 0 counts and lists only, 1 and 2 calculate (1 without the repeated passes)
    std::filesystem::path folder;  // the type files and "SENARIO_KD7.txt"
    std::string stem = "Scenario";
    // Quality 0 lists the loaded state's result and climate.
    double loadedHeat = 0;
    std::string loadedClimate;
    double loadedBought = 0;
    // The language of the listed lines and the messages; without it the built-in texts.
    Texts texts;
};
struct ScenarioOutcome {
    std::vector<std::string> lines;
    std::vector<double> results;  // Wh/m² per line
    std::vector<double> bought;   // kWh/m² per line
    std::vector<int> climates, types;  // climate and building type per line
    std::size_t done = 0, total = 0;
    bool stopped = false;
    std::vector<std::string> messages;
    bool refused = false;  // too many calculations to list
};

// The scenario set primary heating system a10 runs with: a10 when that set
// is given, else 0 (the type's own).
int ScenarioSupplyOf(const ScenarioRequest& r, int a10);
// The distinct calculations of a scenario in run order.
std::vector<ScenarioJob> ScenarioJobs(const ScenarioRequest& r);
// The run: lists one line per calculation, writes "SENARIO_KD7.txt" (with
// its one line "Senariostep " when there is more than one primary heating
// system) even after a stop; a stop keeps the lines listed before it.
ScenarioOutcome RunScenario(const ScenarioRequest& r, const ScenarioEngine& engine, const ParallelOptions& options = {});

// The engine over real sessions: each climate and building type is made
// once from `loaded` (the type's file read when it exists, else "No file";
// the site loaded when the site table has it, else a message), then every
// job is a copy of it calculated with its factors and, when the job names
// one, with a scenario energy-supply set in place of the type's own. `loaded` must outlive the engine.
ScenarioEngine SessionScenarioEngine(const KD7module& loaded, const ScenarioRequest& r, SessionFactory sessions);

}  // namespace kd7
