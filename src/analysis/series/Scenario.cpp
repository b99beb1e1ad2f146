/*
 * Turns twelve loop counts into a list of scenario lines while calculating each distinct input
 * once. RunScenario first refuses too long a list, then ScenarioJobs makes the distinct jobs, an
 * engine returns one result per job in the same order, and the full loops are replayed to look up
 * the result of each line. SessionScenarioEngine makes such an engine: it prepares one base
 * project per climate and type, then runs the jobs from those bases on workers. The remaining
 * functions estimate and word the number of calculations and their time.
 */
#include "analysis/series/Scenario.h"

#include "analysis/series/ParametricStudy.h"
#include "climate/sites/LoadClimateBySite.h"
#include "climate/standardyear/LoadSvebyClimate.h"
#include "climate/sites/SiteFiles.h"
#include "model/supply/Primarenergi.h"
#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "results/FysikalClass.h"
#include "results/ResultatClass.h"
#include "session/VariantRuns.h"
#include "simulation/project/KD7module.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <tuple>
#include <utility>

namespace kd7 {

namespace {

// More lines than this is a mistyped count, not a scenario.
constexpr double kMaxLines = 1'000'000;

// Format(x, "0") and Format(x, "00"): the nearest whole number, halves away
// from zero, in as many digits as it needs.
std::string Whole(double x, int width = 1) {
    // The largest double has 309 digits, so the buffer holds any finite one. Rounding comes before
    // printing because the print format alone takes halves to the even number: 2.5 gives 3 here,
    // not 2. Width 2 writes 5 as "05".
    char b[400];
    std::snprintf(b, sizeof b, "%0*.0f", width, std::round(x));
    return b;
}

std::string FloatText(float v) {
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

// A For loop up to a count: whole passes while the counter is not above it.
int Passes(double count) { return count >= 1 ? static_cast<int>(std::min(std::floor(count), 1e6)) : 0; }

}  // namespace

ScenarioCounts DefaultScenarioCounts() { return {5, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 5}; }

// Reads as far as the number goes: "12 st" gives 12, while "0,5" gives 0, since the comma ends it.
// The plus sign is removed by hand because from_chars does not accept one. Text without a number,
// an infinity and a NaN give 0.
double LeadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::string_view rest = text.substr(i);
    if (!rest.empty() && rest.front() == '+') rest.remove_prefix(1);
    double v = 0;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), v);
    return ec == std::errc() && std::isfinite(v) ? v : 0.0;
}

const char* ScenarioCountName(int i) {
    static const char* const names[12] = {
        "Antal Klimatfiler",         "Antal typer av byggnader",   "Antal åldersklasser",
        "Antal storleksklasser",     "Antal fönsterstorlekar",     "Antal fasadytor",
        "Antal U-värdesvariationer",  "Antal internvärme",          "Antal Klimathållningssystem",
        "Antal inomhustemperaturer", "Antal primärvärmesystem",    "Antal scenarioberäkningar"};
    return i >= 0 && i < 12 ? names[i] : "";
}

// Takes off whole days, then hours, then minutes, and shows the two largest parts, dropping the
// rest: 3725 seconds are 1 hour, 2 minutes and 5 seconds, written "1timmar 02minuter ".
std::string TimSTr(float s, const Texts& texts) {
    const float d = std::floor(s / 24 / 3600);
    float r = s - d * 24 * 3600;
    const float h = std::floor(r / 3600);
    r = r - h * 3600;
    const float m = std::floor(r / 60);
    const float c = r - m * 60;
    if (d > 0) return TextWith(texts, 14464, "%1 dagar och %2 timmar", {Whole(d), Whole(h, 2)});
    if (h > 0) return TextWith(texts, 14465, "%1timmar %2minuter ", {Whole(h), Whole(m, 2)});
    if (m > 0) return TextWith(texts, 14466, "%1minuter %2sekunder ", {Whole(m), Whole(c, 2)});
    return TextWith(texts, 14467, "%1sekunder ", {Whole(c)});
}

std::string LargeStr(double n) {
    std::string s = Whole(n);
    const std::size_t digits = s.size();
    // Blanks go in from the right, at positions counted in the original digits, so an insertion
    // does not move the next one: 1234567 gets one at 4, then one at 1, giving "1 234 567". With
    // more than twelve digits the first group is simply longer.
    const int blanks = digits > 9 ? 3 : digits > 6 ? 2 : digits > 3 ? 1 : 0;
    for (int b = 1; b <= blanks; ++b) {
        const std::size_t at = digits - 3 * static_cast<std::size_t>(b);
        s.insert(at, " ");
    }
    return s;
}

// Counts 0 and 1, the climates and the types, are left out; ScenarioCalculations brings them in.
// The product is held to a float after each factor, so very large counts end at the largest float
// and not at infinity.
double PerTypeCalculations(const ScenarioCounts& c) {
    float n = 1;
    for (int i = 2; i <= 11; ++i) n = StudySingle(static_cast<double>(n) * c[static_cast<std::size_t>(i)]);
    return n;
}

double ScenarioCalculations(const ScenarioCounts& c) {
    return StudySingle(PerTypeCalculations(c) * c[0] * c[1]);
}

std::string PerTypeText(const ScenarioCounts& c, float each, const Texts& texts) {
    const double n = PerTypeCalculations(c);
    return TextWith(texts, 14468, "För varje typbyggnad  behövs %1 st beräkningar. Detta tar ca %2",
                    {LargeStr(n), TimSTr(StudySingle(n * static_cast<double>(each)), texts)});
}

std::string ScenarioText(const ScenarioCounts& c, float each, const Texts& texts) {
    const double t = ScenarioCalculations(c);
    return TextWith(texts, 14469, "För hela scenariot  behövs %1 st beräkningar. Detta tar ca %2",
                    {LargeStr(t), TimSTr(StudySingle(t * static_cast<double>(each)), texts)});
}

float MeasuredSecondsEach(double seconds, std::size_t calculations) {
    // No calculations, or a time that is not finite, counts as 0, and a mean under a millisecond
    // falls back to 0.15 seconds, so the time estimates do not shrink to nothing. 12 seconds for
    // 40 calculations give 0.3.
    const double each = calculations > 0 && std::isfinite(seconds) ? seconds / static_cast<double>(calculations) : 0;
    return each < 0.001 ? 0.15f : StudySingle(each);
}

int ScenarioGenerationRowsShown(double n) {
    return n <= 0 ? 0 : n >= kScenarioGenerationRows ? kScenarioGenerationRows : static_cast<int>(std::floor(n));
}

double ScenarioBoughtEnergy(const Primärenergi& c) {
    double sum = 0;
    // The clamp holds the loop to the units the set can store, whatever NrOfUnits says. With 100
    // litres at 10 kWh and 5000 kWh at 1 the sum is 6000, for the whole building; the engine
    // divides it by the area.
    const int units = std::clamp<int>(c.NrOfUnits, 0, Primärenergi::kMaxUnits);
    // Each unit counts its year in its own unit (litres of oil, kWh of
    // district heat ...): its energy content makes it kWh.
    for (int u = 1; u <= units; ++u) {
        const auto unit = c.Unit(u);
        if (!unit) continue;
        double e = 0;
        for (int use = 1; use <= 3; ++use) e += c.Energy(0, use, 3, u);
        sum += e * static_cast<double>(unit->Energy);
    }
    return sum;
}

// Gives a10 itself when a set was given for it, else 0 for the type's own set. ScenarioJobs and
// RunScenario both use this mapping, so the job a line looks up exists.
int ScenarioSupplyOf(const ScenarioRequest& r, int a10) {
    return a10 >= 1 && a10 <= kScenarioSupplies && r.supplies[static_cast<std::size_t>(a10 - 1)] ? a10 : 0;
}

std::vector<std::pair<const char*, const char*>> StandardVariations(int n) {
    switch (n) {
    case 2: return {{"0.5", "0.9"}, {"0.5", "1.1"}};
    case 3: return {{"0.3", "0.9"}, {"0.4", "1.0"}, {"0.3", "1.1"}};
    case 4: return {{"0.25", "0.8"}, {"0.25", "0.9"}, {"0.25", "1.1"}, {"0.25", "1.2"}};
    case 5: return {{"0.2", "0.8"}, {"0.2", "0.9"}, {"0.2", "1.0"}, {"0.2", "1.1"}, {"0.2", "1.2"}};
    default: return {};
    }
}

std::int32_t ScenarioClimateSite(int i) {
    static const std::int32_t sites[] = {37401, 37403, 37405, 37407, 37408, 37409, 37410};
    return i >= 1 && i <= 7 ? sites[i - 1] : 37411;
}

// Types up to 6 open the file with their own number and later ones file 5: with the stem "Hus",
// type 8 opens Hus5.kd7.
std::filesystem::path ScenarioTypeFile(const std::filesystem::path& folder, const std::string& stem, int n) {
    return folder / (stem + std::to_string(n <= 6 ? n : 5) + ".kd7");
}

ScenarioFactors ScenarioFactorsOf(const ScenarioCounts& c, const ScenarioTrims& trims, int a5, int a11) {
    ScenarioFactors f;
    if (c[5] > 1) {
        f.facadeActive = true;
        // A sixth variation and beyond has no entry in the table: no change.
        if (a5 >= 1 && a5 <= 5) {
            f.facadeShare = trims.at(5, a5 - 1, 0);
            f.facadeFactor = trims.at(5, a5 - 1, 1);
        }
        // RunScenario recognises this text by its first word and puts the language's word in its
        // place, so the two must change together.
        f.facadeText = "\tFasadarea(" + FloatText(f.facadeShare) + ";" + FloatText(f.facadeFactor) + ")";
    }
    // Each step of a11 takes a tenth off the facade factor: 0.9 with a11 at 3 gives 0.9 times 0.8,
    // or 0.72, and a11 at 1 leaves it as it is.
    f.uaFactor = f.facadeFactor * (1 - static_cast<float>(a11 - 1) / 10);
    return f;
}

void ApplyScenarioFactors(RunOptions& o, const ScenarioFactors& f, int quality) {
    o.Pl_ScenarioSet(5) = f.facadeActive ? 1 : 0;
    o.Pv_ScenarioFactor(5) = f.facadeFactor;
    o.Pl_ScenarioSet(6) = 1;
    o.Pv_ScenarioFactor(6) = f.uaFactor;
    // "Kvalitet 1" leaves out the repeated convergence passes.
    o.Pl_RealSimMode = quality == 1 ? 2 : 0;
}

namespace {

bool AnySupply(const ScenarioRequest& r) {
    return std::any_of(r.supplies.begin(), r.supplies.end(), [](const auto& s) { return s != nullptr; });
}

// Calls `each(climate, type, a5, a10, a11)` for every calculation in run
// order; stops when it returns false.
template <class F>
void ForEachCalculation(const ScenarioCounts& c, F&& each) {
    const int climates = Passes(c[0]), types = Passes(c[1]);
    // The counts that change nothing: their passes repeat the calculation.
    double before5 = 1, between = 1;
    // Multiplied as doubles, since three or four counts of up to a million each would overflow an
    // int. With counts 2 to 4 at 2, 3 and 1 the loops inside run six times over with the same
    // input.
    for (int i : {2, 3, 4}) before5 *= Passes(c[static_cast<std::size_t>(i)]);
    for (int i : {6, 7, 8, 9}) between *= Passes(c[static_cast<std::size_t>(i)]);
    const int a5s = Passes(c[5]), a10s = Passes(c[10]), a11s = Passes(c[11]);
    for (int cl = 1; cl <= climates; ++cl)
        for (int t = 1; t <= types; ++t)
            for (double p = 0; p < before5; ++p)
                for (int a5 = 1; a5 <= a5s; ++a5)
                    for (double q = 0; q < between; ++q)
                        for (int a10 = 1; a10 <= a10s; ++a10)
                            for (int a11 = 1; a11 <= a11s; ++a11)
                                if (!each(cl, t, a5, a10, a11)) return;
}

double LineCount(const ScenarioCounts& c) {
    double n = 1;
    for (int i = 0; i <= 11; ++i) n *= Passes(c[static_cast<std::size_t>(i)]);
    return n;
}

}  // namespace

std::vector<ScenarioJob> ScenarioJobs(const ScenarioRequest& r) {
    std::vector<ScenarioJob> jobs;
    const ScenarioCounts& c = r.counts;
    // Needed because the loops below skip the counts that only repeat: with one of those at 0 no
    // line is listed, so no job may be made either.
    if (LineCount(c) == 0) return jobs;
    // The primary heating systems change input only through their sets:
    // each set given is a calculation of its own, the rest share the type's set.
    std::vector<int> supplies;
    // With three systems and a set given for the second alone, the keys are 0, 2 and 0, so
    // supplies becomes {0, 2} and each combination is calculated twice, not three times.
    for (int a10 = 1; a10 <= Passes(c[10]); ++a10) {
        const int k = ScenarioSupplyOf(r, a10);
        if (std::find(supplies.begin(), supplies.end(), k) == supplies.end()) supplies.push_back(k);
        if (a10 >= kScenarioSupplies && k == 0) break;  // every later system runs on the type's own set
    }
    for (int cl = 1; cl <= Passes(c[0]); ++cl)
        for (int t = 1; t <= Passes(c[1]); ++t)
            for (int a5 = 1; a5 <= Passes(c[5]); ++a5)
                for (int k : supplies)
                    for (int a11 = 1; a11 <= Passes(c[11]); ++a11) {
                        ScenarioJob j{cl, t, a5, a11, ScenarioFactorsOf(c, r.trims, a5, a11)};
                        j.supply = k;
                        jobs.push_back(std::move(j));
                    }
    return jobs;
}

ScenarioOutcome RunScenario(const ScenarioRequest& r, const ScenarioEngine& engine, const ParallelOptions& options) {
    ScenarioOutcome out;
    const double lines = LineCount(r.counts);
    // Checked before the cast and before the jobs are made, so a mistyped count costs neither
    // memory nor time. A refused scenario writes no file.
    if (lines > kMaxLines) {
        out.refused = true;
        out.messages.push_back(TextWith(r.texts, 14470, "The scenario needs %1 calculations: more than can be listed",
                                        {LargeStr(lines)}));
        return out;
    }
    out.total = static_cast<std::size_t>(lines);
    const std::vector<ScenarioJob> jobs = ScenarioJobs(r);
    std::vector<ScenarioJobResult> results;
    auto say = [&out](const std::string& m) {
        if (std::find(out.messages.begin(), out.messages.end(), m) == out.messages.end()) out.messages.push_back(m);
    };
    if (r.quality == 0) {
        // Nothing loaded, nothing calculated: the state already loaded, listed.
        results.assign(jobs.size(), ScenarioJobResult{true, r.loadedHeat, r.loadedClimate, false, r.loadedBought});
    } else if (!jobs.empty() && engine) {
        results = engine(jobs, options, say);
    }
    // Without an engine, or with a short answer, the missing results are filled in as not run, and
    // the listing stops at the first of them.
    results.resize(jobs.size());
    const bool systems = AnySupply(r);
    // Finds a line's job from the inputs that tell jobs apart; lines that differ only in a
    // repeating count share one result.
    std::map<std::tuple<int, int, int, int, int>, std::size_t> index;
    for (std::size_t i = 0; i < jobs.size(); ++i)
        index[{jobs[i].climate, jobs[i].type, jobs[i].a5, jobs[i].supply, jobs[i].a11}] = i;
    ForEachCalculation(r.counts, [&](int cl, int t, int a5, int a10, int a11) {
        const std::size_t i = index.at({cl, t, a5, ScenarioSupplyOf(r, a10), a11});
        // A failed job leaves its lines out and the listing goes on, so done can end below total
        // without stopped being set. A job not run ends the listing there, even if later jobs
        // finished, so a stop leaves no hole inside the list.
        if (results[i].failed) return true;
        if (!results[i].ran) {
            out.stopped = true;
            return false;
        }
        const ScenarioJobResult& res = results[i];
        char value[40];
        std::snprintf(value, sizeof value, "%.2f", res.heat / 1000.0);
        const std::string listed = (r.folder / (r.stem + std::to_string(t) + ".kd7")).string();
        std::string facade = jobs[i].factors.facadeText;
        if (constexpr std::string_view word = "\tFasadarea"; facade.starts_with(word))
            facade = "\t" + TextOrDefault(r.texts, 14473, "Fasadarea") + facade.substr(word.size());
        std::string line = res.climateName + "\t" + listed + facade + "\t" +
                           TextOrDefault(r.texts, 14471, "Resultat =") + value;
        // One given set is enough for every line to get the two extra columns, so the columns
        // match from line to line. The number shown is a10, not the shared key.
        if (systems) {
            char bought[40];
            std::snprintf(bought, sizeof bought, "%.2f", res.bought);
            line += "\t" + TextOrDefault(r.texts, 14451, "Primärvärmesystem") + " " + std::to_string(a10) + "\t" +
                    TextOrDefault(r.texts, 14472, "Köpt energi =") + bought;
        }
        out.lines.push_back(std::move(line));
        out.results.push_back(res.heat);
        out.bought.push_back(res.bought);
        out.climates.push_back(cl);
        out.types.push_back(t);
        ++out.done;
        return true;
    });
    // The run's file: written whole, after a stop too.
    try {
        // A failed write becomes a message, and the outcome is still returned with its lines.
        WriteFileAtomic(r.folder / "SENARIO_KD7.txt", std::string_view(r.counts[10] > 1 ? "Senariostep \n" : ""));
    } catch (const KD7Error& e) {
        out.messages.push_back(e.what());
    }
    return out;
}

namespace {

// The site of the scenario's climate, without a calculation; false (and the
// climate as it was) when the site table lacks it or it does not load.
bool LoadScenarioSite(ProjectSession& s, const SiteTable& sites, std::int32_t siteNr, std::string& said,
                      const Texts& texts) {
    ClimateLoadContext* ctx = s.services().climate;
    const int i = EntrySiteIndex(sites, siteNr);
    // A session without a climate context, an unknown site and one before kFirstCurrentSite all
    // end with the same words, before anything is changed.
    if (!ctx || i < kFirstCurrentSite) {
        said = TextWith(texts, 14474, "The climate site %1 is not in the site table", {std::to_string(siteNr)});
        return false;
    }
    const SiteEntry& site = sites.sites[static_cast<std::size_t>(i)];
    KD7module& p = s.project();
    // The fields below are written before the load is known to work, so the whole climate is
    // copied and put back on failure.
    const ClimateState before = p.climate;
    ClimateTables& k = p.climate.tables;
    k.Kl_SvebyNr = 0;
    k.Kl_SiteNr = site.siteNr;
    k.Ks_SiteName = site.name;
    k.Ks_ClimateFile = site.fileId;
    k.MyClimate.SiteNr = -1;
    ctx->lastSaid.clear();
    if (!LoadProjectClimate(p.climate, *ctx, site.siteNr)) {
        p.climate = before;
        said = TextWith(texts, 14475, "The climate site %1 did not load", {std::to_string(siteNr)}) +
               (ctx->lastSaid.empty() ? std::string() : ": " + ctx->lastSaid);
        return false;
    }
    k.MyClimate.SiteNr = site.siteNr;
    k.MyClimate.Name = site.name;
    return true;
}

}  // namespace

// The engine keeps a reference to loaded, which must outlive it; the request and the factory are
// copied in.
ScenarioEngine SessionScenarioEngine(const KD7module& loaded, const ScenarioRequest& r, SessionFactory sessions) {
    return [&loaded, r, sessions](const std::vector<ScenarioJob>& jobs, const ParallelOptions& options,
                                  const std::function<void(const std::string&)>& say) {
        // The bases are made one after another here, before the workers start: 5 climates and 2
        // types make 10 bases for the 50 default jobs. Jobs that differ in facade, supply or a11
        // reuse them.
        std::map<std::pair<int, int>, KD7module> bases;
        SiteTable sites;
        bool sitesRead = false;
        for (const ScenarioJob& j : jobs) {
            const auto key = std::make_pair(j.climate, j.type);
            if (bases.count(key)) continue;
            JobSession js = sessions();
            ProjectSession& s = *js.session;
            // The project loaded is the fallback: without a readable file it becomes the base,
            // under the scenario's climate.
            s.project() = loaded;
            const std::filesystem::path file = ScenarioTypeFile(r.folder, r.stem, j.type);
            std::error_code ec;
            if (!std::filesystem::is_regular_file(file, ec)) {
                say(TextOrDefault(r.texts, 14476, "No file"));
            } else {
                if (js.dialogs) js.dialogs->forgetLastMessage();
                if (!s.OpenFile(file, false)) {
                    // The reader has said why; the run goes on with the project loaded.
                    s.project() = loaded;
                    say(TextWith(r.texts, 14477, "%1 cannot be read", {file.string()}) +
                        (js.dialogs && !js.dialogs->lastMessage().empty() ? ": " + js.dialogs->lastMessage()
                                                                          : std::string()));
                }
            }
            if (!sitesRead && s.services().climate) {
                sites = ReadSiteFiles(s.services().climate->climateDir, {});
                sitesRead = true;
            }
            std::string said;
            if (!LoadScenarioSite(s, sites, ScenarioClimateSite(j.climate), said, r.texts)) say(said);
            bases.emplace(key, s.project());
        }
        // Each calculation is made from its climate's and type's base on a
        // worker's own copy when the worker takes it.
        VariantJob<ScenarioJobResult> calc;
        calc.changedInput = "Scenario";
        calc.apply = [&jobs, &r](std::size_t i, KD7module& p, RunOptions& o) {
            const ScenarioJob& j = jobs[i];
            if (j.supply >= 1 && j.supply <= kScenarioSupplies)
                if (const auto& set = r.supplies[static_cast<std::size_t>(j.supply - 1)]) p.supply.EnergySupply = *set;
            ApplyScenarioFactors(o, j.factors, r.quality);
            return true;
        };
        // The bought energy is read from the run's own supply, not from the input set that apply
        // fills. It is given per area: 12000 kWh on 150 makes 80, and an area of 0 gives 0 instead
        // of a division.
        calc.take = [](std::size_t, ProjectSession& s) {
            const KD7module& p = s.project();
            const double area = p.building.Bv_Totalyta;
            const double bought = ScenarioBoughtEnergy(p.run.SupplyRun.EnergySupply);
            return ScenarioJobResult{true, static_cast<double>(p.results.YearResultSet.TotalHeat()->Ene(0)),
                                     p.climate.tables.MyClimate.Name, false, area > 0 ? bought / area : 0.0};
        };
        VariantWorkers workers(sessions, options);
        // Each job starts from the base of its climate and type. The map hands out references, so
        // bases must stay unchanged until the run is over; the outcomes hold values of their own,
        // and the copies can then be dropped.
        const auto done = RunVariants<ScenarioJobResult>(
            [&](std::size_t i) -> const KD7module& { return bases.at({jobs[i].climate, jobs[i].type}); }, jobs.size(),
            calc, workers);
        bases.clear();
        std::vector<ScenarioJobResult> out(jobs.size());
        // A job neither done nor failed keeps its default result, which RunScenario reads as not
        // run.
        for (std::size_t i = 0; i < done.size(); ++i) {
            if (done[i].status == JobStatus::Done) out[i] = *done[i].value;
            else if (done[i].status == JobStatus::Failed) {
                // A failed calculation lists nothing; the driver's words are told once.
                say(done[i].message);
                out[i].failed = true;
            }
        }
        return out;
    };
}

}  // namespace kd7
