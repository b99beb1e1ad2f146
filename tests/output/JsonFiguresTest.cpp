// kd7calc's JSON of a default set gives every figure with the digits the run
// holds it at: read back it is the run's value to the last bit (a float as
// that float), the account's lines multiply out from it to what the text
// prints, and what the run has not set is null.
#include "model/regulation/RegulationNames.h"
#include "model/regulation/RegulationResult.h"
#include "output/CalculationSummary.h"
#include "platform/UserDialogs.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"

#include "QuietSession.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

// ---- a JSON document as read: numbers kept as their text ----

struct Json {
    enum Kind { Null, Bool, Number, String, Array, Object } kind = Null;
    std::string text;  // a number's text, a string's characters
    bool flag = false;
    std::vector<Json> items;
    std::vector<std::pair<std::string, Json>> members;

    const Json* operator[](const std::string& key) const {
        for (const auto& [k, v] : members)
            if (k == key) return &v;
        return nullptr;
    }
};

// A reader strict enough to refuse what no JSON reader takes (nan, a bare
// word, a cut-off document); the strings the program writes need no more
// than \" \\ and \uXXXX kept as they are.
class JsonReader {
public:
    explicit JsonReader(const std::string& s) : s_(s) {}
    std::optional<Json> Document() {
        Json v;
        if (!Value(v)) return std::nullopt;
        Blanks();
        if (at_ != s_.size()) return std::nullopt;
        return v;
    }

private:
    void Blanks() {
        while (at_ < s_.size() && (s_[at_] == ' ' || s_[at_] == '\n' || s_[at_] == '\r' || s_[at_] == '\t')) ++at_;
    }
    bool Word(const char* w) {
        const std::string word(w);
        if (s_.compare(at_, word.size(), word) != 0) return false;
        at_ += word.size();
        return true;
    }
    bool Str(std::string& out) {
        if (at_ >= s_.size() || s_[at_] != '"') return false;
        for (++at_; at_ < s_.size(); ++at_) {
            if (s_[at_] == '"') {
                ++at_;
                return true;
            }
            if (s_[at_] == '\\' && at_ + 1 < s_.size()) out += s_[at_++];
            out += s_[at_];
        }
        return false;
    }
    bool Value(Json& v) {
        Blanks();
        if (at_ >= s_.size()) return false;
        const char c = s_[at_];
        if (c == 'n') return Word("null");
        if (c == 't' || c == 'f') {
            v.kind = Json::Bool;
            v.flag = c == 't';
            return Word(v.flag ? "true" : "false");
        }
        if (c == '"') {
            v.kind = Json::String;
            return Str(v.text);
        }
        if (c == '[' || c == '{') {
            const bool object = c == '{';
            v.kind = object ? Json::Object : Json::Array;
            ++at_;
            Blanks();
            if (at_ < s_.size() && s_[at_] == (object ? '}' : ']')) {
                ++at_;
                return true;
            }
            for (;;) {
                Json item;
                std::string key;
                if (object) {
                    Blanks();
                    if (!Str(key)) return false;
                    Blanks();
                    if (at_ >= s_.size() || s_[at_++] != ':') return false;
                }
                if (!Value(item)) return false;
                if (object) v.members.emplace_back(key, std::move(item));
                else v.items.push_back(std::move(item));
                Blanks();
                if (at_ >= s_.size()) return false;
                if (s_[at_] == ',') {
                    ++at_;
                    continue;
                }
                return s_[at_++] == (object ? '}' : ']');
            }
        }
        // JSON's number: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
        static const std::regex number(R"(^-?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?)");
        std::smatch m;
        const std::string rest = s_.substr(at_, 40);
        if (!std::regex_search(rest, m, number)) return false;
        v.kind = Json::Number;
        v.text = m[0].str();
        at_ += v.text.size();
        return true;
    }

    const std::string& s_;
    std::size_t at_ = 0;
};

// ---- decimal figures as printed ----

// A number text (a JSON number or a printed "81.3362") rounded at `decimals`
// half away from zero on its decimal digits, as the pages round, as an
// integer count of the last place: "7.9485636" at 4 gives 79486.
long long LastPlaces(const std::string& text, int decimals) {
    std::string t = text;
    const bool negative = !t.empty() && t[0] == '-';
    if (negative) t.erase(0, 1);
    int exponent = 0;
    if (const std::size_t e = t.find_first_of("eE"); e != std::string::npos) {
        exponent = std::stoi(t.substr(e + 1));
        t.resize(e);
    }
    const std::size_t point = t.find('.');
    std::string digits = point == std::string::npos ? t : t.substr(0, point) + t.substr(point + 1);
    // Digits before the decimal point.
    const int before = static_cast<int>(point == std::string::npos ? t.size() : point) + exponent;
    const int keep = before + decimals;
    if (keep < 0) return 0;
    long long n = 0;
    for (int i = 0; i < keep; ++i) n = n * 10 + (i < static_cast<int>(digits.size()) ? digits[i] - '0' : 0);
    if (keep < static_cast<int>(digits.size()) && digits[keep] >= '5') ++n;
    return negative ? -n : n;
}

// The decimals a printed figure shows ("1.875" 3, "39" 0).
int DecimalsOf(const std::string& printed) {
    const std::size_t point = printed.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(printed.size() - point - 1);
}

long long Power10(int n) {
    long long p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// The product of printed operands at the printed product's decimals, half
// away from zero: what a reader gets who multiplies the figures he reads.
long long PrintedProduct(const std::vector<std::string>& operands, int decimals) {
    long long product = 1;
    int places = 0;
    for (const std::string& o : operands) {
        long long next = 0;
        EXPECT_FALSE(__builtin_mul_overflow(product, LastPlaces(o, DecimalsOf(o)), &next)) << o;
        product = next;
        places += DecimalsOf(o);
    }
    if (places <= decimals) return product * Power10(decimals - places);
    const long long unit = Power10(places - decimals);
    const long long q = std::llabs(product) / unit, r = std::llabs(product) % unit;
    const long long rounded = q + (2 * r >= unit ? 1 : 0);
    return product < 0 ? -rounded : rounded;
}

// ---- the run and kd7calc's documents of it ----

struct DefaultSet {
    const char* name;
    int kind;
    int site;  // 0 Malmö, 1 Växjö, 3 Stockholm, 5 Östersund
    int edition;
};

// The default sets as the reviews read them, and one edition without rules
// (no number, no limits, no verdicts: all null).
const DefaultSet kSets[] = {
    {"standard, Växjö, edition 33", KindStandard, 1, 33},
    {"office, Malmö, edition 33", KindOffice, 0, 33},
    {"school, Stockholm, edition 33", KindSchool, 3, 33},
    {"dwelling, Östersund, edition 28 (no rules)", KindDwelling, 5, 28},
};

void PrintTo(const DefaultSet& s, std::ostream* os) { *os << s.name; }

std::string Kd7calc(const fs::path& dir, const fs::path& file, bool json) {
    const fs::path bin = fs::path(KD7_TEST_OUTPUT_DIR).parent_path() / "bin" / "kd7calc";
    const fs::path out = dir / "out.txt";
    const std::string cmd = "cd '" + dir.string() + "' && HOME='" + dir.string() + "' '" + bin.string() + "' " +
                            (json ? "--json " : "") + "'" + file.string() + "' > '" + out.string() + "' 2> /dev/null";
    const int r = std::system(cmd.c_str());
    if (!WIFEXITED(r) || WEXITSTATUS(r) != 0) return {};
    std::ifstream in(out);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Documents {
    std::unique_ptr<ProjectSession> session;
    RegulationResult result;
    CalculationSummary summary;
    Json json;
    std::string text;
};

class JsonFigures : public ::testing::TestWithParam<DefaultSet> {
protected:
    // The set calculated on the edition, saved, and kd7calc's JSON and text
    // of the saved file.
    std::optional<Documents> Calculated(const DefaultSet& set) {
        HeadlessOptions o = test::QuietOptions(set.site);
        o.dialogs = &ui_;
        Documents d;
        d.session = MakeHeadlessSession(o);
        if (!test::NewCalculated(*d.session, set.kind)) return std::nullopt;
        BBR_Class& check = d.session->project().RegulationCheck;
        check.Version = static_cast<std::int16_t>(set.edition);
        check.SetVersion(set.edition, ui_);
        d.session->Calculate("regulation");
        if (!d.session->project().results.ResultsCurrent) return std::nullopt;
        d.result = RegulationResultOf(d.session->project().run.RegulationCheckRun);
        d.summary = test::SummaryOf(d.session->project(), "p");
        const fs::path file = tmp_.path() / "p.kd7";
        if (!d.session->WriteCopyTo(file)) return std::nullopt;
        const std::string json = Kd7calc(tmp_.path(), file, true);
        std::optional<Json> doc = JsonReader(json).Document();
        EXPECT_TRUE(doc.has_value()) << json;
        if (!doc) return std::nullopt;
        d.json = std::move(*doc);
        d.text = Kd7calc(tmp_.path(), file, false);
        return d;
    }

    ScriptedUserDialogs ui_;
    test::TempDir tmp_;
};

const Json* Member(const Json& j, std::initializer_list<const char*> path) {
    const Json* at = &j;
    for (const char* key : path)
        if (!(at = (*at)[key])) return nullptr;
    return at;
}

// A float the run holds, read back from its JSON text: the same float, and
// as a double within half its last place; unset, null.
void ReadsBackAs(const Json* j, std::optional<float> want, const std::string& what) {
    ASSERT_NE(j, nullptr) << what << ": no member";
    if (!want) {
        EXPECT_EQ(j->kind, Json::Null) << what << " is " << j->text;
        return;
    }
    ASSERT_EQ(j->kind, Json::Number) << what;
    EXPECT_EQ(std::strtof(j->text.c_str(), nullptr), *want) << what << ": " << j->text;
    EXPECT_EQ(static_cast<float>(std::strtod(j->text.c_str(), nullptr)), *want) << what << ": " << j->text;
}

// The account lines of the text's "Regulation result:" block:
// "heat   50.4113 kWh/m² = 72.0161 × 0.70 × 1.00" as {product, energy, weight, factor}.
std::vector<std::vector<std::string>> TextAccount(const std::string& text) {
    std::vector<std::vector<std::string>> out;
    const std::size_t block = text.find("Regulation result:\n");
    if (block == std::string::npos) return out;
    static const std::regex line(R"(^    .*\s(-?[0-9.]+) kWh/m² = (-?[0-9.]+) × (-?[0-9.]+) × (-?[0-9.]+)$)");
    std::istringstream in(text.substr(block));
    for (std::string l; std::getline(in, l);) {
        std::smatch m;
        if (std::regex_match(l, m, line)) out.push_back({m[1].str(), m[2].str(), m[3].str(), m[4].str()});
    }
    return out;
}

TEST_P(JsonFigures, EveryFigureReadsBackAsTheRunsValueAndUnsetOnesAreNull) {
    const DefaultSet& set = GetParam();
    const std::optional<Documents> d = Calculated(set);
    ASSERT_TRUE(d.has_value());
    const RegulationResult& r = d->result;
    const Json* reg = d->json["regulation"];
    ASSERT_NE(reg, nullptr);
    ReadsBackAs(Member(*reg, {"geographic_factor"}), r.geographicFactor, "geographic_factor");
    ReadsBackAs(Member(*reg, {"number_kwh_m2"}), r.number, "number_kwh_m2");
    ReadsBackAs(Member(*reg, {"installed_power_kw"}), r.installedPower, "installed_power_kw");
    ReadsBackAs(Member(*reg, {"mean_u"}), r.um, "mean_u");
    ReadsBackAs(Member(*reg, {"limits", "energy_kwh_m2"}), r.energyLimit, "limits.energy_kwh_m2");
    ReadsBackAs(Member(*reg, {"limits", "installed_power_kw"}), r.powerLimit, "limits.installed_power_kw");
    ReadsBackAs(Member(*reg, {"limits", "mean_u"}), r.umLimit, "limits.mean_u");
    const std::pair<const char*, const std::optional<LimitParts>*> limitParts[] = {
        {"energy_kwh_m2", &r.energyLimitParts}, {"installed_power_kw", &r.powerLimitParts}};
    for (const auto& [key, parts] : limitParts) {
        const Json* j = Member(*reg, {"limit_parts", key});
        ASSERT_NE(j, nullptr) << key;
        if (!*parts) {
            EXPECT_EQ(j->kind, Json::Null) << key;
            continue;
        }
        ReadsBackAs((*j)["base"], (*parts)->base, std::string(key) + ".base");
        ReadsBackAs((*j)["air_flow"], (*parts)->airFlow, std::string(key) + ".air_flow");
        ReadsBackAs((*j)["large_area"], (*parts)->largeArea, std::string(key) + ".large_area");
    }
    const std::pair<const char*, std::optional<bool>> verdicts[] = {
        {"energy", r.energyOk}, {"installed_power", r.powerOk}, {"mean_u", r.umOk}};
    for (const auto& [key, ok] : verdicts) {
        const Json* j = Member(*reg, {"verdicts", key});
        ASSERT_NE(j, nullptr) << key;
        if (!ok) EXPECT_EQ(j->kind, Json::Null) << key;
        else EXPECT_TRUE(j->kind == Json::Bool && j->flag == *ok) << key;
    }
    const Json* account = (*reg)["account"];
    ASSERT_NE(account, nullptr);
    if (!r.number) {
        EXPECT_EQ(account->kind, Json::Null);
        EXPECT_EQ(Member(*reg, {"parts_kwh_m2"})->kind, Json::Null);
    } else {
        ReadsBackAs(Member(*reg, {"parts_kwh_m2", "heat"}), r.heat, "parts_kwh_m2.heat");
        ReadsBackAs(Member(*reg, {"parts_kwh_m2", "cooling"}), r.cooling, "parts_kwh_m2.cooling");
        ReadsBackAs(Member(*reg, {"parts_kwh_m2", "property_electricity"}), r.propertyElectricity,
                    "parts_kwh_m2.property_electricity");
        ASSERT_EQ(account->items.size(), r.account.size());
        for (std::size_t i = 0; i < r.account.size(); ++i) {
            const Json& l = account->items[i];
            const std::string at = "account " + std::to_string(i);
            ReadsBackAs(l["energy_kwh_m2"], r.account[i].energy, at + " energy");
            ReadsBackAs(l["weight"], r.account[i].weight, at + " weight");
            ReadsBackAs(l["factor"], r.account[i].factor, at + " factor");
            ReadsBackAs(l["weighted_kwh_m2"], r.account[i].weighted, at + " weighted");
        }
    }

    // The summary's figures, doubles: the same double, or, where it is a
    // float the run holds widened, that float.
    const Json* sections = d->json["sections"];
    ASSERT_TRUE(sections && sections->kind == Json::Object);
    int read = 0;
    for (const SummarySection& sec : d->summary.sections) {
        const Json* js = (*sections)[sec.key];
        if (!js || js->kind != Json::Object) continue;
        for (const SummaryFigure& f : sec.figures) {
            const Json* jf = (*js)[f.key];
            if (!f.text.empty() || !jf) continue;
            const Json* v = (*jf)["value"];
            ASSERT_TRUE(v && v->kind == Json::Number) << sec.key << "." << f.key;
            const double back = std::strtod(v->text.c_str(), nullptr);
            if (static_cast<double>(static_cast<float>(f.value)) == f.value) {
                EXPECT_EQ(std::strtof(v->text.c_str(), nullptr), static_cast<float>(f.value))
                    << sec.key << "." << f.key << ": " << v->text;
            } else {
                EXPECT_EQ(back, f.value) << sec.key << "." << f.key << ": " << v->text;
            }
            ++read;
        }
    }
    EXPECT_GT(read, 40);
}

TEST_P(JsonFigures, TheAccountMultipliesOutFromTheJsonToWhatTheTextPrints) {
    const DefaultSet& set = GetParam();
    const std::optional<Documents> d = Calculated(set);
    ASSERT_TRUE(d.has_value());
    const Json* account = Member(d->json, {"regulation", "account"});
    ASSERT_NE(account, nullptr);
    const std::vector<std::vector<std::string>> text = TextAccount(d->text);
    if (!d->result.number) {
        EXPECT_TRUE(text.empty()) << d->text;
        return;
    }
    ASSERT_EQ(account->items.size(), 4u);
    ASSERT_EQ(text.size(), account->items.size()) << d->text;
    // The printout prints the same account at four decimals: its operands too
    // come from the JSON's figures.
    const ShownProducts page = AccountAsShown(d->result.account, *d->result.number, '.', 4);
    ASSERT_EQ(page.lines.size(), account->items.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Json& l = account->items[i];
        const std::string& product = text[i][0];
        SCOPED_TRACE("line " + std::to_string(i) + ": " + product + " = " + text[i][1] + " × " + text[i][2] + " × " +
                     text[i][3]);
        const std::string json[3] = {l["energy_kwh_m2"]->text, l["weight"]->text, l["factor"]->text};
        // Each of the JSON's operands, rounded at the decimals the text
        // prints it with, is the printed operand; and so multiplied at the
        // product's decimals gives the printed product.
        std::vector<std::string> operands;
        for (int k = 0; k < 3; ++k) {
            const std::string& printed = text[i][1 + k];
            EXPECT_EQ(LastPlaces(json[k], DecimalsOf(printed)), LastPlaces(printed, DecimalsOf(printed)))
                << json[k] << " against " << printed;
            operands.push_back(printed);
        }
        EXPECT_EQ(PrintedProduct(operands, DecimalsOf(product)), LastPlaces(product, DecimalsOf(product)));
        const ShownProductLine& p = page.lines[i];
        EXPECT_EQ(LastPlaces(json[0], DecimalsOf(p.energy)), LastPlaces(p.energy, DecimalsOf(p.energy)))
            << json[0] << " against the page's " << p.energy;

        // With every digit: energy × weight × factor is the weighted figure
        // to the float's precision.
        const double energy = std::strtod(json[0].c_str(), nullptr), weight = std::strtod(json[1].c_str(), nullptr),
                     factor = std::strtod(json[2].c_str(), nullptr);
        const double weighted = std::strtod(l["weighted_kwh_m2"]->text.c_str(), nullptr);
        EXPECT_NEAR(energy * weight * factor, weighted, 4 * FLT_EPSILON * std::fabs(weighted))
            << l["energy_kwh_m2"]->text << " × " << l["weight"]->text << " × " << l["factor"]->text << " against "
            << l["weighted_kwh_m2"]->text;
    }
}

std::string SetName(const ::testing::TestParamInfo<DefaultSet>& i) {
    static const char* const names[] = {"Standard", "Office", "Dwelling", "School"};
    return std::string(names[i.param.kind]) + "Edition" + std::to_string(i.param.edition);
}

INSTANTIATE_TEST_SUITE_P(DefaultSets, JsonFigures, ::testing::ValuesIn(kSets), SetName);

}  // namespace
}  // namespace kd7
