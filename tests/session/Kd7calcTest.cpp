// kd7calc run as a user runs it, as a program of its own: exit status,
// what goes to standard output and standard error, and, for every call that
// fails, that no file it finds is changed.
#include "LanguageWords.h"
#include "SheetCells.h"
#include "TempDir.h"
#include "files/BatchDescription.h"
#include "platform/AtomicFile.h"
#include "platform/XlsxReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <grp.h>
#include <map>
#include <optional>
#include <sched.h>
#include <sstream>
#include <regex>
#include <string>
#include <tuple>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

void WriteText(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// kd7calc as a user calls it: exit status and where the words go.
struct Kd7calc : ::testing::Test {
    test::TempDir tmp;
    int Run(const std::string& args, std::string* out = nullptr) {
        const fs::path bin = fs::path(KD7_TEST_OUTPUT_DIR).parent_path() / "bin" / "kd7calc";
        const fs::path o = tmp.path() / "out.txt";
        const std::string cmd = "cd '" + tmp.path().string() + "' && '" + bin.string() + "' " + args + " > '" +
                                o.string() + "' 2> '" + (tmp.path() / "err.txt").string() + "'";
        const int rc = std::system(cmd.c_str());
        if (out) {
            std::ifstream in(o);
            std::stringstream ss;
            ss << in.rdbuf();
            *out = ss.str();
        }
        return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    }
};

// A project made and saved by kd7calc, then calculated from its file: the
// session reads it back, calculates it and prints the figures it was saved
// with, in text and as JSON.
TEST_F(Kd7calc, ASavedProjectCalculatesFromItsFileAsItWasSaved) {
    std::string made, again;
    ASSERT_EQ(Run("--json --new school --site Göteborg --save skola.kd7", &made), 0);
    ASSERT_TRUE(fs::is_regular_file(tmp.path() / "skola.kd7"));
    ASSERT_EQ(Run("--json skola.kd7", &again), 0);
    EXPECT_NE(made.find("\"current\":true"), std::string::npos) << made;
    EXPECT_NE(made.find("\"site\":\"Göteborg"), std::string::npos) << made;
    EXPECT_EQ(again, made);
    ASSERT_EQ(Run("--new school --site Göteborg --save skola2.kd7", &made), 0);
    ASSERT_EQ(Run("skola2.kd7", &again), 0);
    EXPECT_NE(again.find("Energy by part"), std::string::npos);
    EXPECT_EQ(again, made);
}

// A new project calculated by kd7calc is checked against its regulation
// edition: a new check is edition 28, for which the program knows no rules,
// and kd7calc says so with the figures the check counts. The file it saves
// gives the same check when it is calculated again.
TEST_F(Kd7calc, PrintsTheRegulationCheckOfANewProject) {
    std::string made, again;
    ASSERT_EQ(Run("--new dwelling --save bo.kd7", &made), 0);
    EXPECT_NE(made.find("Regulation check: edition 28 (SVERIGE BBR 28(2019)): no rules known for this edition"),
              std::string::npos)
        << made;
    EXPECT_NE(made.find("Mean U-value with thermal bridges"), std::string::npos);
    // No edition factors, no number: the number's line says why.
    const std::size_t at = made.find("Primary-energy number");
    ASSERT_NE(at, std::string::npos) << made;
    EXPECT_NE(made.substr(at, made.find('\n', at) - at).find("no rules known"), std::string::npos) << made;
    // No placeholder 9999 as a figure (a figure at four decimals such as 12.9999 is one).
    EXPECT_FALSE(std::regex_search(made, std::regex(R"((^|[^0-9.])-?9999([^0-9]|$))"))) << made;
    ASSERT_EQ(Run("bo.kd7", &again), 0);
    EXPECT_EQ(again, made);
    std::string json;
    ASSERT_EQ(Run("--json bo.kd7", &json), 0);
    EXPECT_EQ(json.find("Regulation check"), std::string::npos);  // JSON stays JSON
    EXPECT_NE(json.find("\"regulation\":{\"edition\":28,"), std::string::npos) << json;
    EXPECT_NE(json.find("\"state\":\"no rules known\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"limits\":{\"energy_kwh_m2\":null,\"installed_power_kw\":null,\"mean_u\":null}"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find("\"verdicts\":{\"energy\":null,\"installed_power\":null,\"mean_u\":null}"),
              std::string::npos)
        << json;
}

// The text writes square metres as "m²" everywhere, the regulation check as
// the summary above it; the JSON keeps its unit text "kWh/m2", which callers
// read. Once the check's lines said "kWh/m2" and "W/m2K" under a summary in m².
TEST_F(Kd7calc, TheTextWritesSquareMetresAsM2EverywhereAndTheJsonKeepsItsUnitTexts) {
    const struct {
        const char* args;
    } cases[] = {{"--new office --save o.kd7 --edition 24"},
                 {"--new office --save o.kd7 --edition 33"},
                 {"--new dwelling --save d.kd7 --edition 33 --language sv"},
                 {"--new school --save s.kd7 --edition 29 --language sv"}};
    const std::regex plainM2(R"(m2($|[^0-9A-Za-z²]))");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        std::string text, json;
        ASSERT_EQ(Run(c.args, &text), 0);
        std::istringstream lines(text);
        int squareMetres = 0;
        for (std::string line; std::getline(lines, line);) {
            EXPECT_FALSE(std::regex_search(line, plainM2)) << line;
            if (line.find("kWh/m²") != std::string::npos) ++squareMetres;
        }
        EXPECT_GT(squareMetres, 10) << text;
        ASSERT_EQ(Run(std::string(c.args) + " --json", &json), 0);
        EXPECT_NE(json.find("\"unit\":\"kWh/m2\""), std::string::npos) << json.substr(0, 400);
    }
}

// One value per name: the installed-power limit is the same figure in the
// check and in its result below it (once 18.23 kW above and 18.2 kW below).
TEST_F(Kd7calc, TheInstalledPowerLimitIsOneFigureInTheCheckAndItsResult) {
    for (const char* edition : {"24", "33"}) {
        SCOPED_TRACE(edition);
        std::string text;
        ASSERT_EQ(Run(std::string("--new office --save o.kd7 --edition ") + edition, &text), 0);
        auto figure = [&](const std::string& caption) {
            const std::size_t at = text.find("  " + caption + " ");
            EXPECT_NE(at, std::string::npos) << caption << "\n" << text;
            if (at == std::string::npos) return std::string();
            std::istringstream line(text.substr(at + caption.size() + 2, text.find('\n', at) - at));
            std::string value;
            line >> value;
            return value;
        };
        const std::string check = figure("Installed power limit"), result = figure("Installed electric power limit");
        EXPECT_EQ(check, result);
        EXPECT_NE(check.find('.'), std::string::npos) << check;
        EXPECT_EQ(check.size() - check.find('.'), 3u) << check;  // to the cent
    }
}

// The regulation check and its result as kd7calc prints them: every figure
// stands in its column (the Swedish summary's caption once pushed its figure
// 25 places out of line), and no name carries two figures. From edition 29
// on the check's own account weighs the chillers' electricity (12.27 × 1.80 ×
// 1.875 for the new office); the summary in edition 24's terms beside it
// printed "chillers' electricity × 3 36.82" above the account's
// "chillers' electricity 41.42". Up to edition 24 that summary is the
// check's own figure and is printed.
TEST_F(Kd7calc, EveryCheckFigureStandsInItsColumnAndEachNameHasOneFigure) {
    struct Case {
        const char* set;
        int edition;
        const char* language;
    };
    const Case cases[] = {{"office", 24, "en"}, {"office", 33, "en"}, {"office", 24, "sv"}, {"office", 33, "sv"},
                          {"dwelling", 29, "sv"}, {"dwelling", 16, "en"}};
    const std::regex figure(R"(\s(-?\d+[.,]\d+)(?=\s|$))");
    const std::regex product(R"(= (-?\d+[.,]\d+) × )");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.set) + " " + std::to_string(c.edition) + " " + c.language);
        std::string text, json;
        const std::string file = std::string(c.set) + std::to_string(c.edition) + ".kd7";
        ASSERT_EQ(Run("--new " + std::string(c.set) + " --edition " + std::to_string(c.edition) + " --save " + file +
                          " --language " + c.language, &text), 0);
        ASSERT_EQ(Run("--json " + file, &json), 0);
        const bool english = std::string(c.language) == "en";
        const std::size_t from = text.find(english ? "\nRegulation check: " : "\nKravkontroll: ");
        const std::size_t feby = text.find(english ? "\nFEBY12 criteria:" : "\nFEBY12-kriterier:");
        ASSERT_NE(from, std::string::npos) << text;
        ASSERT_NE(feby, std::string::npos) << text;
        std::istringstream lines(text.substr(from + 1));
        std::map<std::string, std::vector<std::pair<double, double>>> named;  // figure and half its last digit
        int figures = 0;
        std::size_t at = from + 1;
        for (std::string line; std::getline(lines, line); at += line.size() + 1) {
            // The FEBY12 block ends the check's part of the text.
            if (at > feby + 1 && !line.starts_with("  ")) break;
            std::smatch m;
            if (!std::regex_search(line, m, figure)) continue;
            ++figures;
            // The figure's last character in places (characters, not bytes).
            const std::string upTo = line.substr(0, static_cast<std::size_t>(m.position(1) + m.length(1)));
            const std::size_t column = static_cast<std::size_t>(
                std::count_if(upTo.begin(), upTo.end(), [](char ch) { return (static_cast<unsigned char>(ch) & 0xC0) != 0x80; }));
            EXPECT_EQ(column, at < feby ? 47u : 61u) << line;
            if (at >= feby) continue;
            // The name: the caption before the figure, in lower case.
            std::string name = line.substr(0, static_cast<std::size_t>(m.position(1)));
            name.erase(0, name.find_first_not_of(' '));
            name.erase(name.find_last_not_of(' ') + 1);
            if (name.empty()) continue;
            for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            std::string v = m[1].str();
            std::smatch p;
            // An account line names its energy, the first of its product's factors.
            if (std::regex_search(line, p, product)) v = p[1].str();
            std::replace(v.begin(), v.end(), ',', '.');
            double x = std::strtod(v.c_str(), nullptr);
            const std::size_t decimals = v.size() - v.find('.') - 1;
            double half = 0.5 * std::pow(10.0, -static_cast<double>(decimals));
            // "× 3": the name's figure three times.
            if (name.size() > 5 && name.ends_with(" × 3")) {
                name.erase(name.size() - 5);
                x /= 3, half /= 3;
            }
            named[name].push_back({x, half});
        }
        EXPECT_GT(figures, 15);
        for (const auto& [name, values] : named)
            for (const auto& [x, half] : values)
                for (const auto& [y, otherHalf] : values)
                    EXPECT_LE(std::abs(x - y), half + otherHalf + 1e-9) << name << ": " << x << " and " << y;
        // From edition 29 on the chillers' electricity is the account's
        // alone, the JSON's energy of that part; no summary counts it three times.
        // Up to 24 the heading names the check's own edition.
        const std::string summary = english ? "Edition " + std::to_string(c.edition) + ": specific energy"
                                            : "Utgåva " + std::to_string(c.edition) + ": specifik energi";
        if (c.edition >= 29) {
            EXPECT_EQ(text.find(" × 3 "), std::string::npos) << text.substr(from, feby - from);
            EXPECT_EQ(text.find(summary), std::string::npos) << text.substr(from, feby - from);
            const std::string chillers = english ? "chillers' electricity" : "kylmaskinernas el";
            const std::string key = "\"part\":\"chillers_electricity\",\"energy_kwh_m2\":";
            const std::size_t where = json.find(key);
            ASSERT_NE(where, std::string::npos) << json;
            const double energy = std::strtod(json.c_str() + where + key.size(), nullptr);
            ASSERT_TRUE(named.count(chillers)) << text.substr(from, feby - from);
            for (const auto& [x, half] : named[chillers]) EXPECT_NEAR(x, energy, half + 1e-6);
        } else {
            EXPECT_NE(text.find(summary), std::string::npos) << text.substr(from, feby - from);
        }
    }
}

// --edition chooses the edition of the run and of the file --save writes, as
// the BBR settings window does; the regulation result's number is then the
// sum of its account's lines (energy × weight × factor), as printed, for
// every default set, and its verdicts are given. An edition the window does
// not list is a wrong call.
TEST_F(Kd7calc, TheEditionIsChosenAndTheAccountAddsUpToItsNumber) {
    auto number = [](const std::string& text, const std::string& caption, std::size_t from) {
        const auto at = text.find(caption, from);
        return at == std::string::npos ? std::nan("") : std::strtod(text.c_str() + at + caption.size(), nullptr);
    };
    for (const char* set : {"standard", "office", "dwelling", "school"})
        for (int edition : {24, 29, 33}) {
            SCOPED_TRACE(std::string(set) + ", edition " + std::to_string(edition));
            std::string out, again;
            const std::string file = std::string(set) + std::to_string(edition) + ".kd7";
            ASSERT_EQ(Run("--new " + std::string(set) + " --edition " + std::to_string(edition) + " --save " + file, &out), 0);
            const std::size_t result = out.find("Regulation result:");
            ASSERT_NE(result, std::string::npos) << out;
            const std::size_t named = out.find("Edition ", result);
            ASSERT_NE(named, std::string::npos) << out;
            EXPECT_EQ(std::strtol(out.c_str() + named + 8, nullptr, 10), edition) << out.substr(named, 60);
            const std::string kind = edition >= 25 ? "Primary-energy number" : "Specific energy";
            const double printed = number(out, kind, result);
            ASSERT_TRUE(std::isfinite(printed)) << out;
            ASSERT_GT(printed, 10) << out;
            // The account's lines, each "    part   weighted kWh/m² = energy × weight × factor".
            const std::size_t head = out.find("energy × weight × factor", result);
            ASSERT_NE(head, std::string::npos) << out;
            std::istringstream lines(out.substr(out.find('\n', head) + 1));
            double sum = 0, ownProperty = std::nan("");
            int parts = 0;
            for (std::string line; std::getline(lines, line) && line.rfind("    ", 0) == 0 && line.find(" = ") != std::string::npos;) {
                const std::size_t unit = line.find(" kWh/m² = ");
                ASSERT_NE(unit, std::string::npos) << line;
                const std::size_t start = line.find_last_of(' ', unit - 1) + 1;
                const double weighted = std::strtod(line.c_str() + start, nullptr);
                // The line itself multiplies out: energy × weight × factor.
                double e = 0, w = 0, f = 0;
                ASSERT_EQ(std::sscanf(line.c_str() + unit, " kWh/m² = %lf × %lf × %lf", &e, &w, &f), 3) << line;
                // Within the rounding of the printed parts, each to half its last digit:
                // a factor 1.875 printed "1.88" once made "12.27 × 1.80 × 1.88 => 41.42".
                std::smatch m;
                const std::string tail = line.substr(unit);
                ASSERT_TRUE(std::regex_search(tail, m, std::regex(R"(= (\S+) × (\S+) × (\S+))"))) << line;
                auto half = [](const std::string& t) {
                    const std::size_t dot = t.find('.');
                    return dot == std::string::npos ? 0.5 : 0.5 * std::pow(10.0, -static_cast<double>(t.size() - dot - 1));
                };
                const double tolerance = 0.005 + half(m[1]) * std::abs(w * f) + half(m[2]) * std::abs(e * f) +
                                         half(m[3]) * std::abs(e * w) + 1e-6;
                EXPECT_NEAR(e * w * f, weighted, tolerance) << line;
                if (line.find("property electricity") != std::string::npos) ownProperty = e;
                sum += weighted;
                ++parts;
            }
            EXPECT_EQ(parts, 4) << out;
            EXPECT_NEAR(sum, printed, 0.1) << out;
            // One value per name: the check's "Property electricity" is the
            // account's line of that name (BBR 24 once printed 44.6 there, the
            // fans' 7.76 with the chillers' electricity three times).
            EXPECT_NEAR(number(out, "  Property electricity  ", 0), ownProperty, 0.051) << out;
            // The edition has an energy limit: no "no requirement" beside it, and a verdict.
            const std::size_t limit = out.find("Energy limit", result);
            ASSERT_NE(limit, std::string::npos);
            const std::string limitLine = out.substr(limit, out.find('\n', limit) - limit);
            EXPECT_EQ(limitLine.find("no requirement"), std::string::npos) << limitLine;
            EXPECT_EQ(limitLine.find("no verdict"), std::string::npos) << limitLine;
            // The file keeps the edition.
            ASSERT_EQ(Run(file, &again), 0);
            EXPECT_EQ(again, out);
        }
    std::string out;
    for (const char* wrong : {"23", "34", "x", "29.5"}) EXPECT_EQ(Run(std::string("--edition ") + wrong, &out), 1) << wrong;
}

// The heat the check counts is per m² of the building: the district-heated
// dwelling's supplied heat is its space heating plus its hot water, and the
// zero-energy balance's delivered energy is everything it buys.
TEST_F(Kd7calc, TheRegulationFiguresArePerSquareMetreOfTheBuilding) {
    std::string out;
    ASSERT_EQ(Run("--new dwelling --save bo.kd7", &out), 0);
    auto after = [&out](const std::string& caption, std::size_t from = 0) {
        const auto at = out.find(caption, from);
        if (at == std::string::npos) return -1e30;
        return std::strtod(out.c_str() + at + caption.size(), nullptr);
    };
    const double space = after("Space heating (radiators and coils)");
    const double water = after("Hot water ");
    const double district = after("District heating ");
    const double bought = after("Bought energy in all");
    ASSERT_GT(space, 10) << out;
    EXPECT_NEAR(district, space + water, 0.11) << out;
    const auto check = out.find("Regulation check:");
    ASSERT_NE(check, std::string::npos);
    EXPECT_NEAR(after("Supplied heat", check), space + water, 0.11) << out;
    EXPECT_NEAR(after("radiators", check), space, 0.06) << out;
    EXPECT_NEAR(after("domestic hot water", check), water, 0.06) << out;
    EXPECT_NEAR(after("Zero-energy house: delivered to the building"), bought, 0.11) << out;
}

// One figure a quantity in kd7calc's text: each bought carrier prints its
// own rounding of the JSON's figure, the district heating the same figure as
// the regulation check's supplied heat below it (the standard set at
// Östersund printed 101.4 above 101.5 for 101.467 kWh/m², its carriers
// bent to make up 191.1), and the total is the carriers' sum as printed.
TEST_F(Kd7calc, EachBoughtCarrierPrintsItsOwnFigureAndTheTotalTheirSum) {
    struct Case {
        const char* set;
        const char* site;
    };
    const Case cases[] = {{"standard", " --site Östersund"}, {"dwelling", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        std::string text, json;
        ASSERT_EQ(Run(std::string("--new ") + c.set + c.site + " --save p.kd7"), 0);
        ASSERT_EQ(Run("p.kd7", &text), 0);
        ASSERT_EQ(Run("p.kd7 --json", &json), 0);
        auto after = [&text](const std::string& caption, std::size_t from = 0) {
            const auto at = text.find(caption, from);
            if (at == std::string::npos) return -1e30;
            return std::strtod(text.c_str() + at + caption.size(), nullptr);
        };
        auto figure = [&json](const std::string& key) {
            const auto section = json.find("\"bought\":{");
            const std::string tag = "\"" + key + "\":{\"value\":";
            const auto at = section == std::string::npos ? section : json.find(tag, section);
            return at == std::string::npos ? -1e30 : std::strtod(json.c_str() + at + tag.size(), nullptr);
        };
        const auto block = text.find("Bought energy by carrier");
        ASSERT_NE(block, std::string::npos) << text;
        const double el = after("Electricity ", block), district = after("District heating ", block),
                     total = after("Bought energy in all", block);
        ASSERT_GT(district, 10) << text;
        // Two decimals, each its own rounding of the calculated figure.
        EXPECT_NEAR(el, figure("electricity"), 0.005 + 1e-9) << text;
        EXPECT_NEAR(district, figure("district_heating"), 0.005 + 1e-9) << text;
        EXPECT_NEAR(total, el + district, 1e-9) << text;
        // The supplied heat is the district heating, printed with one decimal.
        const auto check = text.find("Regulation check:");
        ASSERT_NE(check, std::string::npos);
        const double supplied = after("Supplied heat", check);
        EXPECT_NEAR(supplied, figure("district_heating"), 0.05 + 1e-9) << text;
    }
}

// Measures ranked from the command line on the example project: each row
// is calculated on a copy, the order follows the printed profitability, a
// measure that cannot be applied is told and left out, and the project file
// stays byte for byte as it was. A measure that cannot be read is a wrong
// call.
TEST_F(Kd7calc, RanksMeasuresOnCopiesAndLeavesTheFileAsItWas) {
    std::string out;
    ASSERT_EQ(Run("--new dwelling --save ex.kd7", &out), 0);
    auto bytes = [&] {
        std::ifstream in(tmp.path() / "ex.kd7", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string before = bytes();
    ASSERT_EQ(Run("ex.kd7 --as-package --measure 'type=2,sub=3,data=0.1;0,cost=100000,life=2,facades=1;0;0;0' "
                  "--measure 'type=16,sub=1,data=0.5,cost=5000' --measure 'type=4,sub=9,data=1'",
                  &out),
              0);
    EXPECT_EQ(bytes(), before);
    ASSERT_NE(out.find("Measures, each alone on a copy of the project"), std::string::npos) << out;
    // Rows "  nr  heat  el  cooling  wall  saving  investment  life  profitability  rate"; a rate
    // the step has not reads "–".
    std::map<int, double> profitability;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        for (std::size_t at; (at = line.find("–")) != std::string::npos;) line.replace(at, std::string("–").size(), "nan");
        int nr = 0;
        double h, e, c, w, sav, inv, life, prof, rate;
        if (std::sscanf(line.c_str(), " %d %lf %lf %lf %lf %lf %lf %lf %lf %lf", &nr, &h, &e, &c, &w, &sav, &inv, &life,
                        &prof, &rate) == 10) {
            profitability[nr] = prof;
            EXPECT_NEAR(prof, sav / inv, 1e-4) << line;
        }
    }
    ASSERT_EQ(profitability.size(), 2u) << out;
    const std::string order = profitability[2] > profitability[1] ? "Profitability order: 2, 1" : "Profitability order: 1, 2";
    EXPECT_NE(out.find(order), std::string::npos) << out;
    EXPECT_NE(out.find("   3  left out: Measure no. 3 is given as type no. 4 with sub-class no. 9"), std::string::npos)
        << out;
    EXPECT_NE(out.find("Package in that order"), std::string::npos);
    EXPECT_EQ(Run("ex.kd7 --measure 'type=99'"), 1);
    EXPECT_EQ(Run("ex.kd7 --measures nosuch"), 1);
    EXPECT_EQ(Run("ex.kd7 --as-package"), 1);
    EXPECT_EQ(bytes(), before);
}

// The measures as JSON, in one document with the run's figures: priced at
// one price per carrier (a new office buys district heat at its heat
// supply's 0.95 kr/kWh, which prices its heat; its economy says 0.50 kr/kWh
// for electricity and cooling), and a measure that saves nothing (solar cells
// on a climate without hourly sun data) is neither ranked nor given a rate.
TEST_F(Kd7calc, MeasuresAsJsonArePricedByTheCarriersPricesAndAStepThatSavesNothingIsNotRanked) {
    ASSERT_EQ(Run("--new office --save ex.kd7"), 0);
    std::string json;
    ASSERT_EQ(Run("--json ex.kd7 --measures office-new", &json), 0);
    ASSERT_FALSE(json.empty());
    EXPECT_EQ(json.front(), '{');
    EXPECT_EQ(json.find('\n'), json.size() - 1) << "one document";
    EXPECT_NE(json.find("\"sections\":{"), std::string::npos);
    EXPECT_NE(json.find("\"prices_kr_kwh\":{\"heat\":0.95,\"electricity\":0.5,\"cooling\":0.5}"), std::string::npos)
        << json;
    // Each measure object ends at the next "{\"nr\":".
    const std::size_t list = json.find("\"measures\":[", json.find("\"measures\":{"));
    ASSERT_NE(list, std::string::npos) << json;
    int nothing = 0;
    for (std::size_t at = json.find("{\"nr\":", list); at != std::string::npos; at = json.find("{\"nr\":", at + 1)) {
        const std::string m = json.substr(at, json.find("{\"nr\":", at + 1) - at);
        if (m.find("\"saves_nothing\":true") == std::string::npos) continue;
        ++nothing;
        EXPECT_NE(m.find("\"saving_kr_year\":0,"), std::string::npos) << m;
        EXPECT_NE(m.find("\"rate_percent\":null"), std::string::npos) << m;
        const std::string nr = m.substr(6, m.find(',') - 6);
        const std::size_t order = json.find("\"order\":[");
        const std::string ranked = json.substr(order, json.find(']', order) - order) + ",";
        EXPECT_EQ(ranked.find("[" + nr + ","), std::string::npos) << nr << " " << ranked;
        EXPECT_EQ(ranked.find("," + nr + ","), std::string::npos) << nr << " " << ranked;
    }
    EXPECT_GE(nothing, 1) << json;
}

// The measures' rates in the JSON, the office in Göteborg with its
// renovation package (its fan measure had been 27.71 % for 27.70): a rate
// printed to 0.01 % holds the root of r / (1 − (1 + r)^−life) = saving /
// investment within half a hundredth, by hand; a measure whose savings over
// its life do not give back its investment has no rate (null, as the text's
// "–"), never 0 or a marker.
TEST_F(Kd7calc, MeasureRatesInTheJsonSolveTheirEquationToTheHundredth) {
    ASSERT_EQ(Run("--new office --site Göteborg --edition 33 --save o.kd7"), 0);
    std::string json;
    ASSERT_EQ(Run("--json o.kd7 --measures office-renovation", &json), 0);
    auto number = [](const std::string& m, const std::string& key) {
        const std::size_t at = m.find("\"" + key + "\":");
        return at == std::string::npos ? std::nan("") : std::atof(m.c_str() + at + key.size() + 3);
    };
    auto annuity = [](double r, double n) { return r / (1 - std::pow(1 + r, -n)); };
    const std::size_t list = json.find("\"measures\":[", json.find("\"measures\":{"));
    ASSERT_NE(list, std::string::npos) << json;
    int rates = 0, none = 0;
    for (std::size_t at = json.find("{\"nr\":", list); at != std::string::npos; at = json.find("{\"nr\":", at + 1)) {
        const std::string m = json.substr(at, json.find("{\"nr\":", at + 1) - at);
        if (m.find("\"saves_nothing\":false,\"no_investment\":false") == std::string::npos) continue;
        SCOPED_TRACE(m);
        const double F = number(m, "saving_kr_year") / number(m, "investment_kr"), n = number(m, "life_years");
        if (!(F * n > 1)) {
            ++none;
            EXPECT_NE(m.find("\"rate_percent\":null"), std::string::npos);
            continue;
        }
        ++rates;
        const double shown = std::round(number(m, "rate_percent") * 100) / 100;
        EXPECT_LT(annuity((shown - 0.005) / 100, n), F);
        EXPECT_GT(annuity((shown + 0.005) / 100, n), F);
    }
    EXPECT_GE(rates, 3) << json;
    EXPECT_GE(none, 3) << json;
}

// The automatic measures analysis from the command line: the passes on
// four threads print what they print on one, every step lowers the bought
// energy by the saving its row shows, and the project file stays as it was.
// The built-in office package holds a measure that costs nothing and saves
// (the tighter envelope): it is taken first, and its rate, which has no
// investment to be a rate of, is "–" in the step table and the result list,
// never a ranking marker as a per cent.
TEST_F(Kd7calc, AStepWithoutInvestmentHasNoRate) {
    std::string out;
    ASSERT_EQ(Run("--new office --save ex.kd7", &out), 0);
    ASSERT_EQ(Run("ex.kd7 --auto-analysis --threads 1 --measures office-new", &out), 0);
    const std::size_t at = out.find("Automatic measures analysis");
    ASSERT_NE(at, std::string::npos) << out;
    const std::string a = out.substr(at);
    EXPECT_EQ(a.find("99999"), std::string::npos) << a;
    EXPECT_EQ(a.find("100000"), std::string::npos) << a;
    // Its step row: "S1  11 … 40.0  –  –  Tighter building envelope".
    const std::regex free(R"(\n  S1 +11 .* 40\.0 +– +– +Tighter building envelope\n)");
    EXPECT_TRUE(std::regex_search(a, free)) << a;
    const std::regex listed(R"(\t1 - Tighter building envelope\t[^\n]*\t–\t–\t)");
    EXPECT_TRUE(std::regex_search(a, listed)) << a;
}

// A JSON document as its tokens: strings (unquoted, escapes kept), numbers,
// literals and the punctuation, in order.
struct JsonToken {
    enum Kind { String, Number, Literal, Punct } kind;
    std::string text;
};
std::vector<JsonToken> JsonTokens(const std::string& json) {
    std::vector<JsonToken> out;
    for (std::size_t i = 0; i < json.size();) {
        const char ch = json[i];
        if (std::isspace(static_cast<unsigned char>(ch))) {
            ++i;
        } else if (ch == '"') {
            std::size_t j = i + 1;
            while (j < json.size() && json[j] != '"') j += json[j] == '\\' ? 2 : 1;
            out.push_back({JsonToken::String, json.substr(i + 1, j - i - 1)});
            i = j + 1;
        } else if (std::strchr("{}[]:,", ch)) {
            out.push_back({JsonToken::Punct, std::string(1, ch)});
            ++i;
        } else {
            std::size_t j = i;
            while (j < json.size() && !std::strchr("{}[]:, \n\t\r", json[j])) ++j;
            const std::string t = json.substr(i, j - i);
            out.push_back({t == "null" || t == "true" || t == "false" ? JsonToken::Literal : JsonToken::Number, t});
            i = j;
        }
    }
    return out;
}

// The values of the first array of arrays after member `key` of member
// `within`: each inner array's tokens (no punctuation).
std::vector<std::vector<JsonToken>> JsonRows(const std::vector<JsonToken>& t, const std::string& within,
                                             const std::string& key) {
    std::vector<std::vector<JsonToken>> rows;
    std::size_t i = 0;
    while (i + 1 < t.size() && !(t[i].kind == JsonToken::String && t[i].text == within && t[i + 1].text == ":")) ++i;
    while (i + 2 < t.size() && !(t[i].kind == JsonToken::String && t[i].text == key && t[i + 1].text == ":")) ++i;
    i += 3;  // past the key, ':' and the outer '['
    for (; i < t.size() && t[i].text == "["; ++i) {
        rows.emplace_back();
        for (++i; i < t.size() && t[i].text != "]"; ++i)
            if (t[i].kind != JsonToken::Punct) rows.back().push_back(t[i]);
        if (i + 1 < t.size() && t[i + 1].text == ",") ++i;
    }
    return rows;
}

// Every figure of the JSON is a number: no member holds a text that reads
// as one ("0.2", "23738", "-0", "31.92"), in the summary, the study, the
// measures and the analyses. The automatic analysis's rows give their
// figures in their columns' units, unrounded: the building before the
// measures buys what the summary says it buys, and each step saves the
// difference of the heat bought before and after it.
TEST_F(Kd7calc, EveryFigureOfTheJsonIsANumber) {
    ASSERT_EQ(Run("--new office --save ex.kd7"), 0);
    const std::string calls[] = {"", " --study uvalue --study-range 0.1:0.5:0.1",
                                 " --study angle --study-range 0:90:45 --study-quantity 1",
                                 " --measures office-renovation --as-package",
                                 " --measures office-renovation --auto-analysis --threads 2",
                                 " --measures office-renovation --combinations --threads 2"};
    const std::regex numeric(R"(\s*[-+]?(\xE2\x88\x92)?[0-9][0-9 .,]*\s*(%|kr|kkr|kWh)?\s*)");
    for (const std::string& call : calls) {
        SCOPED_TRACE(call);
        std::string json;
        ASSERT_EQ(Run("--json ex.kd7" + call, &json), 0);
        const std::vector<JsonToken> t = JsonTokens(json);
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (t[i].kind != JsonToken::String || (i + 1 < t.size() && t[i + 1].text == ":")) continue;
            EXPECT_FALSE(std::regex_match(t[i].text, numeric)) << "\"" << t[i].text << "\" after \""
                                                               << (i >= 2 ? t[i - 2].text : "") << "\"";
        }
        if (call.find("study uvalue") != std::string::npos) {
            // The study's values in their order, as numbers.
            std::size_t i = 0;
            while (i < t.size() && !(t[i].kind == JsonToken::String && t[i].text == "study")) ++i;
            std::vector<double> values;
            for (; i + 2 < t.size(); ++i)
                if (t[i].text == "value" && t[i + 1].text == ":" && t[i + 2].kind == JsonToken::Number)
                    values.push_back(std::stod(t[i + 2].text));
            const std::vector<double> steps = {0.1, 0.2, 0.3, 0.4, 0.5};
            ASSERT_EQ(values.size(), steps.size()) << json;
            for (std::size_t k = 0; k < steps.size(); ++k) EXPECT_NEAR(values[k], steps[k], 1e-6);
        }
        if (call.find("auto-analysis") == std::string::npos) continue;
        const auto rows = JsonRows(t, "auto_analysis", "rows");
        ASSERT_GE(rows.size(), 2u) << json;
        auto figure = [](const JsonToken& x) { return x.kind == JsonToken::Number ? std::stod(x.text) : -1e300; };
        auto summary = [&](const std::string& key) {
            const std::regex re("\"" + key + "\":\\{\"value\":(-?[0-9.eE+-]+)");
            std::smatch m;
            EXPECT_TRUE(std::regex_search(json, m, re)) << key;
            return m.empty() ? -1e300 : std::stod(m[1].str());
        };
        ASSERT_EQ(rows[0].size(), 22u);
        EXPECT_EQ(rows[0][0].kind, JsonToken::String);
        EXPECT_EQ(rows[0][2].kind, JsonToken::Literal);  // the building before has no service life
        EXPECT_NEAR(figure(rows[0][4]), summary("district_heating_total"), 0.5);
        EXPECT_NEAR(figure(rows[0][6]), summary("electricity_total"), 0.5);
        for (std::size_t r = 1; r < rows.size(); ++r) {
            ASSERT_EQ(rows[r].size(), 22u);
            if (rows[r][5].kind != JsonToken::Number) continue;
            EXPECT_NEAR(figure(rows[r][5]), figure(rows[r - 1][4]) - figure(rows[r][4]), 0.05 + 1e-5 * figure(rows[r][4]))
                << "row " << r;
        }
    }
}

TEST_F(Kd7calc, RunsTheAutomaticAnalysisOnCopiesAndLeavesTheFileAsItWas) {
    std::string out;
    ASSERT_EQ(Run("--new office --save ex.kd7", &out), 0);
    auto bytes = [&] {
        std::ifstream in(tmp.path() / "ex.kd7", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string before = bytes();
    const std::string measures =
        " --measure 'type=2,sub=3,data=0.12;0,cost=90000,facades=1;1;1;1,name=Vägg'"
        " --measure 'type=3,sub=1,data=0.08;0,cost=40000,roof=1,name=Tak'"
        " --measure 'type=2,sub=3,data=0.2;0,cost=5000,facades=1;0;0;0,name=Södervägg'";
    auto analysis = [](const std::string& text) {
        const std::size_t at = text.find("Automatic measures analysis");
        return at == std::string::npos ? std::string() : text.substr(at);
    };
    std::string one, four;
    ASSERT_EQ(Run("ex.kd7 --auto-analysis --threads 1" + measures, &one), 0);
    ASSERT_EQ(Run("ex.kd7 --auto-analysis --threads 4" + measures, &four), 0);
    ASSERT_FALSE(analysis(one).empty()) << one;
    EXPECT_EQ(analysis(one), analysis(four));
    const std::string a = analysis(one);
    // In English throughout (the default language).
    EXPECT_NE(a.find("Building before measures"), std::string::npos) << a;
    EXPECT_NE(a.find("Analysis done: "), std::string::npos) << a;
    EXPECT_NE(a.find("Measures in all "), std::string::npos) << a;
    // The result list: the reference row has no savings, the first step its own.
    EXPECT_NE(a.find(" \t0 - Building before measures\tBuilding before measures\t–\t–\t"), std::string::npos) << a;
    // Each step's row is labelled by its own measure, never by the reason "S5".
    EXPECT_EQ(a.find("- S5\t"), std::string::npos) << a;
    const std::size_t first = a.find(" \t1 - ");
    ASSERT_NE(first, std::string::npos) << a;
    const std::string label = a.substr(first + 6, a.find('\t', first + 6) - first - 6);
    EXPECT_TRUE(label == "Vägg" || label == "Tak" || label == "Södervägg") << label;
    EXPECT_EQ(a.substr(first + 6 + label.size(), label.size() + 2), "\t" + label + "\t") << "column 1 names it too";
    // Step rows: "  S<n>  nr  energy  saved  saving  invest  package  life  rate  pkg rate  name".
    std::istringstream lines(a.substr(a.find("Steps:")));
    double previous = -1;
    int steps = 0;
    for (std::string line; std::getline(lines, line);) {
        // A rate the row has not ("–": the building before measures) is no number.
        for (std::size_t at; (at = line.find("–")) != std::string::npos;) line.replace(at, std::string("–").size(), "nan");
        char label[16];
        int nr = 0;
        double energy, saved, saving, invest, package, life, rate, pkg;
        if (std::sscanf(line.c_str(), " %15s %d %lf %lf %lf %lf %lf %lf %lf %lf", label, &nr, &energy, &saved, &saving,
                        &invest, &package, &life, &rate, &pkg) != 10)
            continue;
        // Only a step taken into the package has a package rate.
        EXPECT_EQ(label[0] == 'S', !std::isnan(pkg)) << line;
        if (label[0] == 'S') {
            ++steps;
            EXPECT_NEAR(previous - energy, saved, 1.5) << line;
            EXPECT_GT(saved, 0) << line;
        }
        previous = energy;
    }
    EXPECT_GE(steps, 1) << a;
    EXPECT_EQ(bytes(), before);
    // The steps handed on: the workbook's four sheets and the outside tool's file.
    ASSERT_EQ(Run("ex.kd7 --auto-analysis --threads 2 --analysis-workbook steg.xlsx --analysis-tool-file ." + measures),
              0);
    {
        const kd7::XlsxReader book = kd7::XlsxReader::Open(tmp.path() / "steg.xlsx");
        ASSERT_EQ(book.SheetNames().size(), 4u);
        // In English, the default language.
        EXPECT_EQ(book.SheetNames()[0], "Profitability order");
        EXPECT_EQ(std::get<std::string>(book.Cell("Cost original order", 3, 5)), "Bought district heating [kr]");
        ASSERT_TRUE(std::holds_alternative<std::string>(book.Cell("Profitability order", 5, 2)));
        // Each sheet prints on A4, one page wide, its cells its print area,
        // and a heading is as wide as its column (its neighbour is filled).
        for (int sheet = 1; sheet <= 4; ++sheet) {
            const test::PrintSetup p = test::PrintSetupOf(tmp.path() / "steg.xlsx", sheet);
            EXPECT_EQ(p.paper, "9") << sheet;
            EXPECT_EQ(p.fitToPage, "1") << sheet;
            EXPECT_EQ(p.fitToWidth, "1") << sheet;
            EXPECT_NE(p.area.find("$A$1:$"), std::string::npos) << sheet << " " << p.area;
        }
        const test::PrintSetup cost = test::PrintSetupOf(tmp.path() / "steg.xlsx", 4);
        ASSERT_EQ(book.SheetNames()[3], "Cost original order");
        ASSERT_TRUE(std::holds_alternative<std::string>(book.Cell("Cost original order", 3, 6)));
        EXPECT_GE(cost.width(5), std::string("Bought district heating [kr]").size());
        const std::string tool = kd7::ReadFileText(tmp.path() / "KD7_to_belok.txt");
        EXPECT_NE(tool.find("<NoMeasures>3</>"), std::string::npos);
        // The building before the measures is named in the run's language.
        EXPECT_NE(tool.find("<MeasureName>Without&-&measures</>"), std::string::npos) << tool;
        EXPECT_EQ(tool.find("Utan&-&"), std::string::npos) << tool;
        EXPECT_EQ(tool.find("\r\n"), tool.size() - 2);
    }
    EXPECT_EQ(Run("ex.kd7 --analysis-workbook steg.xlsx" + measures), 1);
    EXPECT_EQ(Run("ex.kd7 --auto-analysis --threads 0" + measures), 1);
    EXPECT_EQ(Run("ex.kd7 --threads 2" + measures), 1);
    {
        // As JSON: the result list's rows under its column captions (in the
        // call's language, English here), in the document of the run.
        std::string json;
        ASSERT_EQ(Run("--json ex.kd7 --auto-analysis --threads 2" + measures, &json), 0);
        EXPECT_EQ(json.find('\n'), json.size() - 1) << "one document";
        EXPECT_NE(json.find("\"auto_analysis\":{\"ran\":true"), std::string::npos) << json;
        EXPECT_NE(json.find("\"columns\":[\"Nr\",\"Name\","), std::string::npos) << json;
        EXPECT_NE(json.find("[\"1 - " + label + "\",\"" + label + "\","), std::string::npos) << json;
    }
    EXPECT_EQ(Run("ex.kd7 --auto-analysis --as-package" + measures), 1);
    EXPECT_EQ(Run("ex.kd7 --auto-analysis --combinations" + measures), 1);
    // The user's combinations: three alone, two on the best, one on the best two.
    ASSERT_EQ(Run("ex.kd7 --combinations --threads 2" + measures, &out), 0);
    const std::size_t at = out.find("User combinations");
    ASSERT_NE(at, std::string::npos) << out;
    std::istringstream rows(out.substr(at));
    std::vector<std::string> labels;
    for (std::string line; std::getline(rows, line);) {
        int row = 0;
        double energy, saved, saving, invest, profitability;
        char rest[200] = "";
        if (std::sscanf(line.c_str(), " %d %lf %lf %lf %lf %lf %199[^\n]", &row, &energy, &saved, &saving, &invest,
                        &profitability, rest) == 7)
            labels.push_back(rest);
    }
    ASSERT_EQ(labels.size(), 6u) << out;
    EXPECT_EQ(labels[0], "Vägg");
    EXPECT_EQ(labels[3].rfind("Combination ", 0), 0u) << labels[3];
    EXPECT_EQ(labels[5].size(), std::string("Combination 1 ,2 ,3").size()) << labels[5];
    EXPECT_EQ(bytes(), before);
}

// A building composed of zone projects, analysed through kd7calc: the
// composed building's energy, before and after the measure, is the zones'
// own energies (each analysed alone) weighted by the time zones' shares,
// and by each area zone's floor area over its project's own.
TEST_F(Kd7calc, AnalysesABuildingComposedOfZoneProjects) {
    std::string made;
    ASSERT_EQ(Run("--new office --save a.kd7", &made), 0);
    ASSERT_EQ(Run("--new school --save b.kd7", &made), 0);
    double areaB = 0;
    ASSERT_EQ(std::sscanf(made.substr(made.find("Heated floor area:")).c_str(), "Heated floor area: %lf", &areaB), 1)
        << made;
    const std::string m = " --threads 2 --measure 'type=3,sub=1,data=0.08;0,cost=40000,roof=1,name=Tak'";
    // Energy of the reference row and of the measure's candidate row.
    struct Figures {
        double before = -1, after = -1;
    };
    auto figures = [](const std::string& text) {
        Figures f;
        std::istringstream lines(text.substr(std::min(text.find("Automatic measures analysis"), text.size())));
        bool steps = false;
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("Steps:", 0) == 0) steps = true;
            char label[16];
            int nr = 0;
            double energy = 0;
            if (std::sscanf(line.c_str(), " %15s %d %lf", label, &nr, &energy) != 3) continue;
            if (!steps && std::string(label) == "S1" && nr == 1) f.after = energy;
            if (steps && std::string(label) == "0") f.before = energy;
        }
        return f;
    };
    std::string out;
    ASSERT_EQ(Run("a.kd7 --auto-analysis" + m, &out), 0) << out;
    const Figures a = figures(out);
    ASSERT_EQ(Run("b.kd7 --auto-analysis" + m, &out), 0) << out;
    const Figures b = figures(out);
    ASSERT_GT(a.before, a.after);
    ASSERT_GT(b.before, b.after);
    ASSERT_GT(areaB, 0);

    auto kds = [&](const std::string& name, int times, float areas) {
        BatchTable t;
        t.Bv_ZonAntalTime = static_cast<std::int16_t>(times);
        t.Bv_ZonAntalArea = areas;
        return std::make_pair(name, t);
    };
    struct Case {
        std::pair<std::string, BatchTable> file;
        double wa, wb;  // the weights of zone projects a and b
    };
    std::vector<Case> cases;
    {  // One zone: the zone's own figures.
        auto f = kds("one.kds", 1, 1);
        f.second.Bv_BatchFiler(1, 1).Filname = "a.kd7";
        cases.push_back({f, 1, 0});
    }
    {  // Five weekdays of a, the weekend of b.
        auto f = kds("week.kds", 2, 1);
        f.second.Bv_BatchFiler(1, 0).Time = 5;
        f.second.Bv_BatchFiler(2, 0).Time = 2;
        f.second.Bv_BatchFiler(1, 1).Filname = "a.kd7";
        f.second.Bv_BatchFiler(2, 1).Filname = (tmp.path() / "b.kd7").string();
        cases.push_back({f, 5.0 / 7, 2.0 / 7});
    }
    {  // Two area zones, each its project's own floor area (100 %).
        auto f = kds("own.kds", 1, 2);
        f.second.Bv_BatchFiler(0, 1).Area = 100;
        f.second.Bv_BatchFiler(0, 2).Area = 100;
        f.second.Bv_BatchFiler(1, 1).Filname = "a.kd7";
        f.second.Bv_BatchFiler(1, 2).Filname = "b.kd7";
        cases.push_back({f, 1, 1});
    }
    {  // Two area zones of given floor areas: 300 m² of a's 600, 2 × b's area.
        auto f = kds("given.kds", 1, 2);
        f.second.Bv_BatchFiler(0, 1).AreaSort = 1;
        f.second.Bv_BatchFiler(0, 1).Area = 300;
        f.second.Bv_BatchFiler(0, 2).AreaSort = 1;
        f.second.Bv_BatchFiler(0, 2).Area = static_cast<float>(2 * areaB);
        f.second.Bv_BatchFiler(1, 1).Filname = "a.kd7";
        f.second.Bv_BatchFiler(1, 2).Filname = "b.kd7";
        cases.push_back({f, 0.5, 2});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.first);
        WriteText(tmp.path() / c.file.first, WriteBatchDescription(c.file.second));
        ASSERT_EQ(Run("a.kd7 --auto-analysis --composed " + c.file.first + m, &out), 0) << out;
        const Figures x = figures(out);
        EXPECT_NEAR(x.before, c.wa * a.before + c.wb * b.before, 1.5) << out;
        EXPECT_NEAR(x.after, c.wa * a.after + c.wb * b.after, 1.5) << out;
    }
    // The user's combinations of the composed building calculate their row.
    ASSERT_EQ(Run("a.kd7 --combinations --composed week.kds" + m, &out), 0) << out;
    EXPECT_NE(out.find("User combinations"), std::string::npos) << out;
    EXPECT_NE(out.find("Tak"), std::string::npos) << out;

    // A zone project that cannot be read, or counts outside the table, refuse the building.
    auto err = [&] {
        std::ifstream in(tmp.path() / "err.txt");
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    auto missing = kds("missing.kds", 1, 1);
    missing.second.Bv_BatchFiler(1, 1).Filname = "gone.kd7";
    WriteText(tmp.path() / missing.first, WriteBatchDescription(missing.second));
    EXPECT_EQ(Run("a.kd7 --auto-analysis --composed missing.kds" + m), 3);
    EXPECT_NE(err().find("gone.kd7"), std::string::npos) << err();
    auto none = kds("none.kds", 0, 1);
    WriteText(tmp.path() / none.first, WriteBatchDescription(none.second));
    EXPECT_EQ(Run("a.kd7 --auto-analysis --composed none.kds" + m), 3);
    EXPECT_NE(err().find("0 time zones"), std::string::npos) << err();
    // A batch description that cannot be read is a file that cannot be read.
    EXPECT_EQ(Run("a.kd7 --auto-analysis --composed nofile.kds" + m), 2);
    EXPECT_EQ(Run("a.kd7 --composed week.kds"), 1);
}

// A composed building of an office and a dwelling zone (each its own area
// zone at 100 %), analysed with a built-in package: the zones listed in
// either order, on one thread or four, give the same candidates, costs and
// ranking. The costs were once priced on the first zone's envelope alone,
// and a worker's reset left the other zone's inputs behind.
TEST_F(Kd7calc, AComposedBuildingsAnalysisIsTheSameInEitherZoneOrder) {
    std::string out;
    ASSERT_EQ(Run("--new office --save a.kd7", &out), 0) << out;
    ASSERT_EQ(Run("--new dwelling --save b.kd7", &out), 0) << out;
    for (const auto& [name, first, second] : {std::tuple{"ab.kds", "a.kd7", "b.kd7"}, std::tuple{"ba.kds", "b.kd7", "a.kd7"}}) {
        BatchTable t;
        t.Bv_ZonAntalTime = 1;
        t.Bv_ZonAntalArea = 2;
        t.Bv_BatchFiler(1, 0).Time = 7;
        t.Bv_BatchFiler(0, 1).Area = 100;
        t.Bv_BatchFiler(0, 2).Area = 100;
        t.Bv_BatchFiler(1, 1).Filname = first;
        t.Bv_BatchFiler(1, 2).Filname = second;
        WriteText(tmp.path() / name, WriteBatchDescription(t));
    }
    std::string reference;
    for (const char* kds : {"ab.kds", "ba.kds"})
        for (const char* threads : {"1", "4"}) {
            SCOPED_TRACE(std::string(kds) + " on " + threads + " threads");
            ASSERT_EQ(Run(std::string("a.kd7 --json --measures office-renovation --auto-analysis --composed ") + kds +
                              " --threads " + threads,
                          &out),
                      0)
                << out;
            const std::size_t at = out.find("\"auto_analysis\"");
            ASSERT_NE(at, std::string::npos) << out;
            const std::string analysis = out.substr(at);
            if (reference.empty()) {
                reference = analysis;
                // Four measures of the package are taken, each at its price.
                EXPECT_NE(reference.find("Better windows"), std::string::npos) << reference;
            } else {
                EXPECT_EQ(analysis, reference);
            }
        }
}

// A measure limited to some zones of a composed building changes only
// those zones: with two area zones (each its project's own floor area), a
// measure limited to area zone 2 leaves zone 1 at its energy before the
// measure, so the composed energy after it is a's before plus b's after,
// each taken from a run of the zone project alone.
TEST_F(Kd7calc, AMeasureLimitedToZonesChangesOnlyThoseZones) {
    std::string out;
    ASSERT_EQ(Run("--new office --save a.kd7", &out), 0);
    ASSERT_EQ(Run("--new school --save b.kd7", &out), 0);
    const std::string m = " --threads 2 --measure 'type=3,sub=1,data=0.08;0,cost=40000,roof=1,name=Tak";
    auto figures = [](const std::string& text) {
        std::pair<double, double> f{-1, -1};  // before, after
        std::istringstream lines(text.substr(std::min(text.find("Automatic measures analysis"), text.size())));
        bool steps = false;
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("Steps:", 0) == 0) steps = true;
            char label[16];
            int nr = 0;
            double energy = 0;
            if (std::sscanf(line.c_str(), " %15s %d %lf", label, &nr, &energy) != 3) continue;
            if (!steps && std::string(label) == "S1" && nr == 1) f.second = energy;
            if (steps && std::string(label) == "0") f.first = energy;
        }
        return f;
    };
    ASSERT_EQ(Run("a.kd7 --auto-analysis" + m + "'", &out), 0) << out;
    const auto a = figures(out);
    ASSERT_EQ(Run("b.kd7 --auto-analysis" + m + "'", &out), 0) << out;
    const auto b = figures(out);
    ASSERT_GT(a.first - a.second, 5);
    ASSERT_GT(b.first - b.second, 5);

    BatchTable t;
    t.Bv_ZonAntalTime = 1;
    t.Bv_ZonAntalArea = 2;
    t.Bv_BatchFiler(0, 1).Area = 100;
    t.Bv_BatchFiler(0, 2).Area = 100;
    t.Bv_BatchFiler(1, 1).Filname = "a.kd7";
    t.Bv_BatchFiler(1, 2).Filname = "b.kd7";
    WriteText(tmp.path() / "own.kds", WriteBatchDescription(t));
    struct Case {
        const char* zones;
        double after;
    };
    const Case cases[] = {
        {"", a.second + b.second},         // no limit: both zones
        {",zones=1:2", a.first + b.second},  // only area zone 2
        {",zones=1:1", a.second + b.first},  // only area zone 1
        {",zones=1:1;1:2", a.second + b.second},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zones);
        ASSERT_EQ(Run("a.kd7 --auto-analysis --composed own.kds" + m + c.zones + "'", &out), 0) << out;
        const auto x = figures(out);
        EXPECT_NEAR(x.first, a.first + b.first, 1.5) << out;
        EXPECT_NEAR(x.second, c.after, 1.5) << out;
    }
    // A zone outside the grid is a wrong call.
    EXPECT_EQ(Run("a.kd7 --auto-analysis --composed own.kds" + m + ",zones=0:2'"), 1);
    EXPECT_EQ(Run("a.kd7 --auto-analysis --composed own.kds" + m + ",zones=1'"), 1);
}

TEST_F(Kd7calc, ExitStatus) {
    std::string out;
    EXPECT_EQ(Run("--help", &out), 0);
    EXPECT_NE(out.find("Usage: kd7calc"), std::string::npos);
    EXPECT_EQ(Run("--bogus"), 1);
    EXPECT_EQ(Run("--site Uppsala"), 1);
    EXPECT_EQ(Run("--new villa --save x.kd7"), 1);
    EXPECT_EQ(Run("--new dwelling"), 1);
    EXPECT_EQ(Run("saknas.kd7"), 2);
    EXPECT_EQ(Run("--new office --site Malmö --save kontor.kd7"), 0);
    EXPECT_TRUE(fs::is_regular_file(tmp.path() / "kontor.kd7"));
    EXPECT_EQ(Run("--json kontor.kd7", &out), 0);
    EXPECT_EQ(out.rfind("{\"project\":\"kontor.kd7\"", 0), 0u) << out;
    EXPECT_EQ(Run("", &out), 0);
    EXPECT_NE(out.find("Energy by part"), std::string::npos);
}


// One run of kd7calc in a child process of its own.
struct Child {
    std::vector<std::string> args;
    fs::path cwd;
    fs::path out = "/dev/null";  // standard output: a file made for it, or a device
    fs::path err;
    // A disk full for the child: no file it writes grows past this.
    std::optional<rlim_t> fileSizeLimit{};
    // Run as the user "nobody" (uid 65534), for a root test process.
    bool asNobody = false;
};

struct Ended {
    int exit = -1;  // -1: killed, or not run
    bool timedOut = false;
    long maxRssKb = 0;
    std::string err;
};

fs::path Kd7calcProgram() { return fs::path(KD7_TEST_OUTPUT_DIR).parent_path() / "bin" / "kd7calc"; }

std::string TextOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Runs the child to its end, or kills it after a minute: a call that waits
// (on a pipe) fails its row instead of hanging the test.
Ended RunChild(const Child& c) {
    const std::string program = Kd7calcProgram().string();
    std::vector<std::string> args{program};
    args.insert(args.end(), c.args.begin(), c.args.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string cwd = c.cwd.string(), out = c.out.string(), err = c.err.string();
    const pid_t pid = fork();
    if (pid == 0) {
        // Only calls that are safe after a fork, up to the exec.
        const int in = open("/dev/null", O_RDONLY);
        const int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || o < 0 || e < 0 || dup2(in, 0) < 0 || dup2(o, 1) < 0 || dup2(e, 2) < 0) _exit(126);
        if (chdir(cwd.c_str()) != 0) _exit(126);
        if (c.fileSizeLimit) {
            signal(SIGXFSZ, SIG_IGN);
            rlimit r{};
            getrlimit(RLIMIT_FSIZE, &r);
            r.rlim_cur = *c.fileSizeLimit;
            if (setrlimit(RLIMIT_FSIZE, &r) != 0) _exit(126);
        }
        if (c.asNobody && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) _exit(126);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    Ended r;
    if (pid < 0) return r;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int status = 0;
    rusage use{};
    for (;;) {
        const pid_t w = wait4(pid, &status, WNOHANG, &use);
        if (w == pid) break;
        if (std::chrono::steady_clock::now() > until) {
            r.timedOut = true;
            kill(pid, SIGKILL);
            wait4(pid, &status, 0, &use);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (WIFEXITED(status)) r.exit = WEXITSTATUS(status);
    r.maxRssKb = use.ru_maxrss;
    r.err = TextOf(c.err);
    return r;
}

// What a folder holds, without following links or reading pipes: type,
// mode, owner, size, and the bytes of every regular file up to 1 MB.
void SnapshotInto(const fs::path& root, const fs::path& folder, std::map<std::string, std::string>& out) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        const fs::path path = entry.path();
        struct stat st {};
        if (lstat(path.c_str(), &st) != 0) continue;
        std::string what = std::to_string(st.st_mode) + " " + std::to_string(st.st_uid) + ":" +
                           std::to_string(st.st_gid) + " " + std::to_string(st.st_size);
        if (S_ISREG(st.st_mode) && st.st_size <= (1 << 20)) what += "\n" + TextOf(path);
        if (S_ISLNK(st.st_mode)) what += " -> " + fs::read_symlink(path).string();
        out[path.lexically_relative(root).string()] = what;
        if (S_ISDIR(st.st_mode)) SnapshotInto(root, path, out);
    }
}

std::map<std::string, std::string> Snapshot(const fs::path& root) {
    std::map<std::string, std::string> out;
    SnapshotInto(root, root, out);
    return out;
}

// A small disk of its own (a 20 kB tmpfs) at `at`, seen only by this
// process and its children: mounted in a mount name space of their own,
// where the test may (root with the capability to mount). Unmounted with
// the object.
class SmallDisk {
public:
    explicit SmallDisk(const fs::path& at) : at_(at) {
        if (geteuid() != 0 || unshare(CLONE_NEWNS) != 0) return;
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return;
        mounted_ = mount("kd7test", at.c_str(), "tmpfs", 0, "size=20k,mode=0755") == 0;
    }
    ~SmallDisk() {
        if (mounted_) umount2(at_.c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }

private:
    fs::path at_;
    bool mounted_ = false;
};

// The calls the review found faults in, and their neighbours: each fails
// with its exit status and a message on standard error that says why, in
// a minute at most, and leaves every file it finds as it was.
TEST(Kd7calcBadInput, EachIsToldWithItsCauseAndChangesNothing) {
    test::TempDir tmp;
    const fs::path work = tmp / "work", logs = tmp / "logs";
    fs::create_directories(work);
    fs::create_directories(logs);
    const bool root = geteuid() == 0;

    // A project to find, and its read-only and unreadable copies.
    const Ended made =
        RunChild({{"--new", "office", "--site", "Malmö", "--save", "kept.kd7"}, work, logs / "o", logs / "e"});
    ASSERT_EQ(made.exit, 0) << made.err;
    fs::copy_file(work / "kept.kd7", work / "fixed.kd7");
    ASSERT_EQ(chmod((work / "fixed.kd7").c_str(), 0444), 0);
    fs::copy_file(work / "kept.kd7", work / "closed.kd7");
    ASSERT_EQ(chmod((work / "closed.kd7").c_str(), root ? 0600 : 0000), 0);
    fs::create_directories(work / "folder.kd7");
    ASSERT_EQ(mkfifo((work / "pipe.kd7").c_str(), 0644), 0);
    fs::create_symlink("loop.kd7", work / "loop.kd7");
    {
        // 1 GB that takes no room on the disk.
        const int fd = ::open((work / "huge.kd7").c_str(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(ftruncate(fd, off_t{1} << 30), 0);
        close(fd);
    }
    fs::create_directories(work / "locked");
    WriteText(work / "locked" / "Malmo.klm", "old climate");
    ASSERT_EQ(chmod((work / "locked").c_str(), 0555), 0);
    WriteText(work / "plain.txt", "a file, no folder");

    // The full disk: a small disk of its own where the test may mount one,
    // else a size limit on the child's files (which fails every write).
    fs::create_directories(work / "disk");
    SmallDisk disk(work / "disk");
    fs::create_directories(work / "disk" / "klm");
    WriteText(work / "disk" / "klm" / "Malmo.klm", "old climate");
    WriteText(work / "disk" / "hus.kd7", "old project");
    std::optional<rlim_t> fullDisk;
    const char* fullDiskWords = "No space left on device";
    if (!disk.mounted()) {
        std::printf("full disk simulated by a file size limit: no tmpfs can be mounted here\n");
        fullDisk = 2000;
        fullDiskWords = "File too large";
    }
    const std::string longName = std::string(300, 'n') + ".kd7";

    struct Row {
        const char* what;
        std::vector<std::string> args;
        int exit;
        std::vector<std::string> told;
        fs::path out = "/dev/null";
        std::optional<rlim_t> fileSizeLimit{};
        // Root reads any file: the child reads as "nobody" instead.
        bool asNobody = false;
    };
    const Row rows[] = {
        {"read-only target", {"--new", "office", "--save", "fixed.kd7"}, 2,
         {"kd7calc: fixed.kd7 cannot be written", "Saving failed! Cannot copy to", "and the file is not updated",
          "The file is read-only."}},
        {"standard output full", {"kept.kd7"}, 2,
         {"kd7calc: the standard output cannot be written: No space left on device"}, "/dev/full"},
        {"standard output full, JSON", {"--json", "kept.kd7"}, 2,
         {"kd7calc: the standard output cannot be written: No space left on device"}, "/dev/full"},
        {"help to a full output", {"--help"}, 2, {"kd7calc: the standard output cannot be written"}, "/dev/full"},
        {"a folder", {"folder.kd7"}, 2,
         {"kd7calc: folder.kd7 cannot be read", "It is not a regular file but a folder, a device or a pipe."}},
        {"a named pipe", {"pipe.kd7"}, 2,
         {"kd7calc: pipe.kd7 cannot be read", "It is not a regular file but a folder, a device or a pipe."}},
        {"a device", {"/dev/zero"}, 2,
         {"kd7calc: /dev/zero cannot be read", "It is not a regular file but a folder, a device or a pipe."}},
        {"a symbolic link loop", {"loop.kd7"}, 2,
         {"kd7calc: loop.kd7 cannot be read", "Too many symbolic links; the links go round in a loop."}},
        {"a name too long", {longName}, 2, {"cannot be read", "The file name is too long."}},
        {"no read permission", {"closed.kd7"}, 2,
         {"kd7calc: closed.kd7 cannot be read", "The permissions of the file or its folder do not allow it."},
         "/dev/null", std::nullopt, root},
        {"larger than a project can be", {"huge.kd7"}, 2,
         {"kd7calc: huge.kd7 cannot be read", "The file is larger than a project file can be, over 16 MB."}},
        {"missing", {"gone.kd7"}, 2, {"kd7calc: gone.kd7 cannot be read", "The project file does not exist:"}},
        {"--site with a project file", {"--site", "Malmö", "kept.kd7"}, 1,
         {"kd7calc: --site is for a new project; kept.kd7 keeps the site it was saved with\nTry 'kd7calc --help' for the options.\n"}},
        {"climates into a read-only folder", {"--make-climates", "locked"}, 2,
         {"the built-in climate files cannot be written: ", "Permission denied"}},
        {"climates below a file", {"--make-climates", "plain.txt/klm"}, 2, {"Not a directory"}},
        {"register into a read-only folder", {"--make-register", "locked"}, 2,
         {"the postcode register cannot be written: ", "Permission denied"}},
        {"register below a file", {"--make-register", "plain.txt/register"}, 2, {"Not a directory"}},
        {"climates onto a full disk", {"--make-climates", "disk/klm"}, 2,
         {"the built-in climate files cannot be written: ", fullDiskWords}, "/dev/null", fullDisk},
        {"a project onto a full disk", {"--new", "office", "--save", "disk/hus.kd7"}, 2,
         {"kd7calc: disk/hus.kd7 cannot be written", "Saving failed! Cannot save to", disk.mounted() ? "The disk is full." : fullDiskWords},
         "/dev/null", fullDisk},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const std::map<std::string, std::string> before = Snapshot(work);
        Child c{row.args, work, row.out, logs / "err.txt", row.fileSizeLimit, row.asNobody};
        if (row.out != "/dev/full") c.out = logs / "out.txt";
        const Ended e = RunChild(c);
        if (row.asNobody && (e.exit == 126 || e.exit == 127)) {
            std::printf("row \"%s\" skipped: the program cannot be run as nobody here\n", row.what);
            continue;
        }
        EXPECT_FALSE(e.timedOut);
        EXPECT_EQ(e.exit, row.exit) << e.err;
        for (const std::string& words : row.told)
            EXPECT_NE(e.err.find(words), std::string::npos) << words << "\n" << e.err;
        // No file is left half-written, replaced or added.
        EXPECT_TRUE(Snapshot(work) == before);
        // Refused before it is read: far less memory than the file's 1 GB.
        // The child's peak counts the pages it shares with this test process
        // up to its exec (Linux carries the forked copy's resident size into
        // the exec'd program's peak), so the bound is a baseline taken here
        // by the same kind of child refusing a small file of the same kind,
        // plus room; a program that read the file would pass it by 1 GB.
        if (row.args == std::vector<std::string>{"huge.kd7"}) {
            const fs::path tiny = logs / "tiny.kd7";
            WriteText(tiny, std::string(4096, '\0'));
            const Ended base = RunChild({{tiny.string()}, work, logs / "tiny-out.txt", logs / "tiny-err.txt"});
            EXPECT_NE(base.exit, 0) << base.err;
            EXPECT_LT(e.maxRssKb, base.maxRssKb + 256 * 1024) << "baseline " << base.maxRssKb << " kB";
        }
    }
    chmod((work / "locked").c_str(), 0755);
}

// A composed building that cannot be loaded is refused with the reason in
// the language of --language, the reader's words included.
TEST_F(Kd7calc, AComposedBuildingThatCannotBeLoadedIsToldInTheRunsLanguage) {
    ASSERT_EQ(Run("--new office --save a.kd7"), 0);
    BatchTable gone;
    gone.Bv_ZonAntalTime = 1;
    gone.Bv_ZonAntalArea = 1;
    gone.Bv_BatchFiler(1, 1).Filname = "gone.kd7";
    WriteText(tmp.path() / "gone.kds", WriteBatchDescription(gone));
    BatchTable none = gone;
    none.Bv_ZonAntalTime = 0;
    WriteText(tmp.path() / "none.kds", WriteBatchDescription(none));
    WriteText(tmp.path() / "bad.kds", "no batch description\n");
    const struct {
        const char* file;
        const char* english;
        const char* swedish;
        int exit;  // a file that is no batch description is a file that cannot be read
    } cases[] = {
        {"gone.kds", "the composed building cannot be calculated: The zone project (time zone 1, area zone 1) cannot be read",
         "den sammansatta byggnaden kan inte beräknas: Zonprojektet (tidszon 1, areazon 1) kan inte läsas", 3},
        {"none.kds", "The batch description file has 0 time zones", "Samkörningsbeskrivningen har 0 tidszoner", 3},
        {"bad.kds", "cannot be read: ", "kan inte läsas: ", 2},
    };
    const std::string m = " --measure 'type=3,sub=1,data=0.08;0,cost=40000,roof=1,name=Tak'";
    for (const auto& c : cases)
        for (const bool swedish : {false, true}) {
            SCOPED_TRACE(std::string(c.file) + (swedish ? " sv" : " en"));
            EXPECT_EQ(Run(std::string("a.kd7 --language ") + (swedish ? "sv" : "en") + " --auto-analysis --composed " +
                          c.file + m),
                      c.exit);
            std::ifstream in(tmp.path() / "err.txt");
            const std::string err{std::istreambuf_iterator<char>(in), {}};
            EXPECT_NE(err.find(swedish ? c.swedish : c.english), std::string::npos) << err;
            EXPECT_EQ(test::ForeignWords(err, swedish ? test::ShownLanguage::Swedish : test::ShownLanguage::English,
                                         {"Tak"}),
                      std::vector<std::string>{})
                << err;
        }
}

// A --measure that cannot be read is refused in the language of --language,
// before anything is calculated.
TEST_F(Kd7calc, AMeasureThatCannotBeReadIsToldInTheRunsLanguage) {
    const struct {
        const char* spec;
        const char* english;
        const char* swedish;
    } cases[] = {
        {"tak", "--measure tak: \"tak\" is not key=value", "--measure tak: \"tak\" är inte nyckel=värde"},
        {"type=3,share=2", "--measure type=3,share=2: share must be a share 0..1",
         "--measure type=3,share=2: share ska vara en andel 0..1"},
    };
    ASSERT_EQ(Run("--new office --save a.kd7"), 0);
    for (const auto& c : cases)
        for (const bool swedish : {false, true}) {
            SCOPED_TRACE(std::string(c.spec) + (swedish ? " sv" : " en"));
            EXPECT_EQ(Run(std::string("a.kd7 --language ") + (swedish ? "sv" : "en") + " --auto-analysis --measure '" +
                          c.spec + "'"),
                      1);
            std::ifstream in(tmp.path() / "err.txt");
            const std::string err{std::istreambuf_iterator<char>(in), {}};
            // The refusal is the first line; the usage (option names) follows.
            const std::string said = err.substr(0, err.find('\n'));
            EXPECT_NE(said.find(swedish ? c.swedish : c.english), std::string::npos) << err;
            EXPECT_EQ(test::ForeignWords(said, swedish ? test::ShownLanguage::Swedish : test::ShownLanguage::English,
                                         {"kd7calc", "measure", "tak", "type", "share"}),
                      std::vector<std::string>{})
                << said;
        }
}

}  // namespace
}  // namespace kd7
