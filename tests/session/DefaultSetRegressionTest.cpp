// Regression figures of the four default sets, taken from the calculation
// before its speed work (the run state's reset, the month-item index, the
// run's copies): every figure kd7calc prints, the unrounded year energy,
// peak power and month sum of every balance item, and a digest of every
// number of the result state must stay as they were to the last bit. These are
// not physics checks; they catch a change that was meant to change nothing.
// A deliberate change of the calculation takes new figures (the failure
// message prints them in the form below).
#include "results/ResultatClass.h"

#include "QuietSession.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace kd7 {
namespace {

// FNV-1a over the bit patterns of the numbers, in a fixed order.
class Digest {
public:
    void Add(float v) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        Bytes(&bits, sizeof bits);
    }
    void Add(double v) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        Bytes(&bits, sizeof bits);
    }
    template <typename T, typename... D>
    void Add(const FixedArray<T, D...>& table) {
        for (const T& v : table) Add(static_cast<double>(v));
    }
    void Add(const FysikalClass& q) {
        for (int p = 0; p <= 2; ++p) {
            Add(q.Eff(p));
            Add(q.MaxEff(p));
            Add(q.Ene(p));
            Add(q.KostEff(p));
            Add(q.KostEne(p));
            for (int t = -100; t <= 100; ++t) Add(q.Energy(p, t));
        }
    }
    void Add(const ResultatClass& r) {
#define KD7_DIGEST_ITEM(name) Add(*r.name());
        KD7_RESULT_BALANCE_ITEMS(KD7_DIGEST_ITEM)
        KD7_RESULT_REGULATION_ITEMS(KD7_DIGEST_ITEM)
#undef KD7_DIGEST_ITEM
        Add(*r.SolCellPart());
        Add(*r.HeatWaterWaist());
        for (int i = 0; i <= ResultatClass::kLoadKinds; ++i)
            for (int j = 0; j <= ResultatClass::kLoadColumns; ++j) {
                Add(*r.user(i, j));
                Add(*r.Exch(i, j));
            }
        for (int i = 0; i <= ResultatClass::kAccounts; ++i)
            for (int j = 0; j <= ResultatClass::kPositions; ++j) Add(*r.Transmission(i, j));
        for (int i = 0; i <= ResultatClass::kVentLast; ++i) Add(*r.Vent(i));
        for (int i = 0; i <= ResultatClass::kOfriVentLast; ++i) Add(*r.OfriVent(i));
    }
    void Add(const ResultState& s) {
        Add(s.YearResultSet);
        for (const ResultatClass& m : s.MonthResultSets) Add(m);
        Add(s.MultiResult.Res());
        Add(s.BalanceByDayTemp);
        Add(s.WeekTransmissionSums);
        Add(s.WeekVentSums);
        Add(s.WeekInfiltrationSums);
        Add(s.WeekBalanceByTemp);
        Add(s.WeekLossParts);
        Add(s.YearBalanceResidual);
        Add(s.ClassHoursByTypeSum);
        Add(s.CoolFactorUsed);
        Add(s.DetailInputs);
        Add(s.HeatPowerByClass);
        Add(s.CoolPowerByClass);
        Add(s.HourSolarShare);
        Add(s.OperatingDays);
        Add(s.PersonSolarTotals);
        Add(s.UserElectricityByClass);
        Add(s.UserPartMonthEnergy);
    }
    std::uint64_t value() const { return h_; }

private:
    void Bytes(const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) h_ = (h_ ^ b[i]) * 0x100000001b3ULL;
    }
    std::uint64_t h_ = 0xcbf29ce484222325ULL;
};

struct Figure {
    const char* key;  // section.key of the summary
    double value;
};

struct SetFigures {
    int kind;
    std::uint64_t digest;
    std::vector<Figure> figures;
};

// Taken before the speed work, site 3 (Stockholm), each set made new and
// calculated by NewProject.
const SetFigures kRegression[] = {
#include "DefaultSetRegressionFigures.inc"
};

// The sun variant below, taken before the solar set-up work. Its digest was
// taken again once a run cleared the users' electricity per class: the
// earlier run of the set had left values beyond this run's classes, which
// the digest counted (every figure the run reports is the same), and again
// once the direct and diffuse sums over the directions of the corrected
// classes were the set-up's own (they had held the project's stored table;
// the results' part of the digest, 0x7b5d93e761c06531, stayed), and again
// once the heat the store carries took the room's air with the envelope (the
// balance's items and its open figure; no energy or power figure moved), and
// again once the heat to the adjoining building part joined the result sets'
// balance items (0 without a part; left out, the digest is 0xe73a1b060c275066
// as before, and so are the four sets' digests), and again once the heat
// from the air intake joined them (0 without a curve; left out, the digest
// is 0x6fba008f127c4846 as before, and so are the four sets' digests).
constexpr double kSunVariantSolar = 0x1.10d55ap+14;
constexpr std::uint64_t kSunVariantDigest = 0xd5b30ba6231094a6ULL;

std::string Printed(int kind, std::uint64_t digest, const std::map<std::string, double>& got) {
    std::string out;
    char line[256];
    std::snprintf(line, sizeof line, "    {%d, 0x%016llxULL, {\n", kind, static_cast<unsigned long long>(digest));
    out += line;
    for (const auto& [key, value] : got) {
        std::snprintf(line, sizeof line, "        {\"%s\", %a},\n", key.c_str(), value);
        out += line;
    }
    return out + "    }},\n";
}

TEST(DefaultSetRegression, EveryFigureAndEveryResultNumberAsBeforeTheSpeedWork) {
    for (int kind = 0; kind <= 3; ++kind) {
        SCOPED_TRACE(kind);
        const auto s = test::QuietSession();
        ASSERT_TRUE(test::NewCalculated(*s, kind));
        // Once more on the same run state: the second run gives the same.
        ASSERT_TRUE(s->Calculate("Recalc").ok);
        const CalculationSummary sum = test::SummaryOf(s->project(), "");
        std::map<std::string, double> got;
        for (const SummarySection& sec : sum.sections)
            for (const SummaryFigure& f : sec.figures)
                if (f.text.empty()) got[sec.key + "." + f.key] = f.value;
        got["area"] = sum.area;
        // Unrounded: the year set's energy and peak power of every balance
        // item, and its energies over the twelve month sets of type 1.
        const ResultState& res = s->project().results;
#define KD7_RAW_ITEM(name)                                                                   \
    got["year." #name ".energy"] = res.YearResultSet.name()->Ene(0);                         \
    got["year." #name ".peak"] = res.YearResultSet.name()->MaxEff(0);                        \
    {                                                                                        \
        double months = 0;                                                                   \
        for (int m = 1; m <= 12; ++m) months += res.MonthResultSets(1, m).name()->Ene(0);    \
        got["months." #name ".energy"] = months;                                             \
    }
        KD7_RESULT_BALANCE_ITEMS(KD7_RAW_ITEM)
#undef KD7_RAW_ITEM
        Digest d;
        d.Add(s->project().results);

        const SetFigures* want = nullptr;
        for (const SetFigures& r : kRegression)
            if (r.kind == kind) want = &r;
        if (!want) {
            ADD_FAILURE() << "no regression figures\n" << Printed(kind, d.value(), got);
            continue;
        }
        EXPECT_EQ(got.size(), want->figures.size()) << Printed(kind, d.value(), got);
        for (const Figure& f : want->figures) {
            const auto it = got.find(f.key);
            ASSERT_NE(it, got.end()) << f.key;
            // Bit for bit: EXPECT_EQ on doubles, not a tolerance.
            EXPECT_EQ(it->second, f.value) << f.key;
        }
        EXPECT_EQ(d.value(), want->digest) << Printed(kind, d.value(), got);
    }
}

// kd7calc as a user runs it: a new project of each set, made, calculated and
// printed as JSON, prints the figures of before, every digit: a figure reads
// back as the same double, or, where it is a float widened, as that float.
TEST(DefaultSetRegression, Kd7calcPrintsTheFiguresOfBefore) {
    const char* names[] = {"standard", "office", "dwelling", "school"};
    test::TempDir tmp;
    const std::filesystem::path bin = std::filesystem::path(KD7_TEST_OUTPUT_DIR).parent_path() / "bin" / "kd7calc";
    for (const SetFigures& want : kRegression) {
        SCOPED_TRACE(names[want.kind]);
        const std::filesystem::path out = tmp.path() / "out.json";
        const std::string cmd = "cd '" + tmp.path().string() + "' && '" + bin.string() + "' --json --site Stockholm --new " +
                                names[want.kind] + " --save p.kd7 > '" + out.string() + "' 2>/dev/null";
        const int rc = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << cmd;
        std::stringstream ss;
        ss << std::ifstream(out).rdbuf();
        const std::string json = ss.str();
        int checked = 0;
        for (const Figure& f : want.figures) {
            const std::string key = f.key;
            const std::size_t dot = key.find('.');
            const std::string section = key.substr(0, dot);
            if (dot == std::string::npos || section == "year" || section == "months") continue;
            const std::size_t at = json.find("\"" + section + "\":{");
            ASSERT_NE(at, std::string::npos) << section;
            const std::string field = "\"" + key.substr(dot + 1) + "\":{\"value\":";
            const std::size_t v = json.find(field, at);
            ASSERT_NE(v, std::string::npos) << key;
            const char* printed = json.c_str() + v + field.size();
            if (static_cast<double>(static_cast<float>(f.value)) == f.value) {
                EXPECT_EQ(std::strtof(printed, nullptr), static_cast<float>(f.value)) << key;
            } else {
                EXPECT_EQ(std::strtod(printed, nullptr), f.value) << key;
            }
            ++checked;
        }
        EXPECT_GT(checked, 20);
    }
}

// The sun's less travelled ways through a whole calculation: the dwelling
// with sun protection on every facade and the roof, roof windows, a
// building horizon, the site temperature correction and a turned building.
// Figures taken before the solar set-up read its inputs once per set-up.
TEST(DefaultSetRegression, SunVariantAsBeforeTheSolarSetUpWork) {
    const auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, 2));
    KD7module& p = s->project();
    BuildingInput& b = p.building;
    b.Bv_Roof(7) = 1;
    b.Bv_Roof(3) = 4;
    b.Bv_Roof(4) = 0.5f;
    b.Bv_Roof(5) = 85;
    for (int d = 0; d <= 4; ++d) {
        if (d > 0) b.Bl_Avskuggning(d - 1) = 1;
        b.Bv_ShadeOnTemp(d, 0) = -2.5f + d;
        b.Bv_ShadeOnTemp(d, 1) = 14 + d;
        b.Bv_ShadeFaktorDir(d, 1) = 0.35f;
        b.Bv_ShadeFaktorDiff(d, 1) = 0.7f;
    }
    ShadingFactor& h = p.envelope.BuildingHorizon;
    h.HorizonActive = 1;
    h.Latitude = p.climate.tables.MyClimate.Latitude;
    for (int d = 0; d <= 4; ++d) {
        h.ShadingFactors(1, d, 2, 0.5f + 0.08f * d);
        h.ShadingFactors(1, d, 1, 0.92f);
        h.ShadingFactors(2, d, 2, 0.85f);
        h.ShadingFactors(2, d, 1, 0.9f - 0.03f * d);
    }
    p.ventilation.AirControlOption(1, 4) = 1;
    p.ventilation.Bv_SpecialInairValueProject(1, 12) = 2.5f;
    p.envelope.Omgivning.ByggnadsVinkel = 33;
    ASSERT_TRUE(s->Calculate("Recalc").ok);

    Digest d;
    d.Add(p.results);
    for (int a = 1; a <= 2; ++a)
        for (int i = -100; i <= 100; ++i) {
            d.Add(p.run.SolarRun.Kv_SolarFacade(5, 0, a, i));
            d.Add(p.run.SolarRun.Kv_SolarFacade(5, 1, a, i));
            d.Add(p.run.SolarRun.Kv_SolarFacade(5, 2, a, i));
        }
    const double solar = p.results.YearResultSet.SolarPart()->Ene(0);
    EXPECT_GT(solar, 0);
    EXPECT_EQ(solar, kSunVariantSolar) << std::hexfloat << solar;
    EXPECT_EQ(d.value(), kSunVariantDigest) << std::hex << d.value();
}

}  // namespace
}  // namespace kd7
