// Measures ranked on copies of a calculated example project, as the
// analysis runs them: the heat a better wall saves against a degree-hour
// sum of the site's climate, the ranking against the analysis's prices
// worked by hand, and the user's project untouched.
#include "analysis/MeasureVariants.h"
#include "analysis/MeasureDescription.h"
#include "LanguageFiles.h"
#include "QuietSession.h"
#include "TempDir.h"
#include "WordedFaults.h"
#include "files/FileMessages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace kd7 {
namespace {

void Measures(TotalAnalysClass& a, const std::vector<std::string>& specs) {
    a.SetAntalÅtgärder(0);
    for (const std::string& spec : specs) {
        const auto bad = ReadMeasureSpec(spec, a.Add());
        EXPECT_FALSE(bad) << *bad;
    }
}

// A measure given on the command line that cannot be read is told why in
// the run's language, the key in question named as the user wrote it.
TEST(MeasureVariants, AMeasureThatCannotBeReadIsToldInTheRunsLanguage) {
    const struct {
        const char* spec;
        const char* english;
        const char* swedish;
    } cases[] = {
        {"type=3,tak", "\"tak\" is not key=value", "\"tak\" är inte nyckel=värde"},
        {"type=18", "type must be a whole number 1..17", "type ska vara ett heltal 1..17"},
        {"type=3,life=1.5", "life must be a whole number 1..3", "life ska vara ett heltal 1..3"},
        {"type=3,share=2", "share must be a share 0..1", "share ska vara en andel 0..1"},
        {"type=3,cost=abc", "cost must be a number", "cost ska vara ett tal"},
        {"type=3,facades=1;1", "facades takes four shares (south;east;west;north)",
         "facades tar fyra andelar (syd;öst;väst;nord)"},
        {"type=3,zones=13:1", "zones takes time zone:area zone pairs (1..12:1..12) split by ';'",
         "zones tar par av tidszon:areazon (1..12:1..12) åtskilda av ';'"},
        {"type=3,colour=red", "unknown key colour", "okänd nyckel colour"},
        {"sub=1,cost=10", "a measure needs type=1..17", "en åtgärd behöver type=1..17"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spec);
        auto say = [&](const Texts& t) {
            TotalAnalysÅtgärdClass m;
            return ReadMeasureSpec(c.spec, m, t).value_or("read");
        };
        test::ExpectSaidInBothLanguages(say, c.english, c.swedish,
                                        {"tak", "type", "life", "share", "cost", "facades", "zones", "colour"});
        TotalAnalysÅtgärdClass m;
        EXPECT_EQ(ReadMeasureSpec(c.spec, m), c.english) << "English without a language";
    }
}

// kd7calc's built-in packages are made in the run's language: the first
// measure of each package by its name, and an unknown name refused.
TEST(MeasureVariants, ABuiltInPackageIsNamedInTheRunsLanguage) {
    const struct {
        const char* package;
        const char* english;
        const char* swedish;
    } cases[] = {
        {"office-renovation", "Better facade insulation", "Bättre fasadisolering"},
        {"flats-new", "Better facade insulation", "Bättre fasadisolering"},
        {"school-renovation", "Facade insulated with another 200 mm", "Tilläggsisolering av fasad med 200 mm isolering"},
    };
    const Texts english = test::LanguageFile("english.cod");
    const Texts swedish = test::LanguageFile("svenska.cod");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.package);
        for (const auto& [texts, first] : {std::pair{&english, c.english}, std::pair{&swedish, c.swedish}}) {
            TotalAnalysClass a;
            a.SetAntalÅtgärder(0);
            ASSERT_TRUE(SetPackageOfName(a, c.package, 100, *texts));
            ASSERT_GT(a.AntalÅtgärder, 0);
            EXPECT_EQ(a.Åtgärd(1).Namn, first);
        }
    }
    TotalAnalysClass a;
    EXPECT_FALSE(SetPackageOfName(a, "garden-shed", 100, english));
}

// Degree-hours of the site's year below an indoor temperature: every class
// of both day parts, its hours times indoor less class temperature.
double DegreeHours(const ClimateTables& k, double indoor) {
    double s = 0;
    for (int t = -100; t <= 100; ++t) s += (k.Kl_ClassHours(1, 1, t) + k.Kl_ClassHours(2, 1, t)) * (indoor - t / 2.0);
    return s;
}

TEST(MeasureVariants, ABetterSouthWallSavesItsDegreeHours) {
    const auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, KindDwelling));
    const KD7module& p = s->project();
    const float U = p.building.Bv_Wall(0, 2);
    const double A = p.building.Bv_Wall(0, 0) - p.building.Bv_Window(0, 0);  // the wall without windows
    ASSERT_GT(U, 0.15f);
    TotalAnalysClass a;
    Measures(a, {"type=2,sub=3,data=0.1;0,cost=100000,facades=1;0;0;0"});
    const MeasureRankingResult r = RankMeasures(*s, a);
    ASSERT_TRUE(r.ok) << r.message;
    ASSERT_EQ(r.variants.size(), 1u);
    const MeasureVariant& v = r.variants[0];
    ASSERT_TRUE(v.calculated) << v.why;
    // The room is held at least at its lowest allowed temperature, so the
    // saved wall loss is at least the degree-hours at that temperature; in
    // warm hours the sun and the gains let it float above, and the saving
    // follows the degree-hours at the room temperatures of each class.
    const double indoor = p.ventilation.Lv_MinTillatenTemp(1, 1);
    const double low = (U - 0.1) * A * DegreeHours(p.climate.tables, indoor) / 1000;
    double floating = 0;
    for (int t = -100; t <= 100; ++t)
        for (int d : {1, 2})
            floating += p.climate.tables.Kl_ClassHours(d, 1, t) *
                        (std::max<double>(indoor, p.run.ReturnTemp_Room(1, d, t)) - t / 2.0);
    floating *= (U - 0.1) * A / 1000;
    const double high = (U - 0.1) * A * DegreeHours(p.climate.tables, indoor + 2) / 1000;
    EXPECT_GE(v.saved.wallLoss, low);
    EXPECT_LE(v.saved.wallLoss, high);
    // The classes' own room temperatures give the saving within 5 % (the
    // year loop weights the hours of the damped classes, not these).
    EXPECT_NEAR(v.saved.wallLoss, floating, 0.05 * floating) << low;
    // The heat saved is the wall's saving but what the warm hours did not need.
    EXPECT_LE(v.saved.heat, v.saved.wallLoss);
    EXPECT_GE(v.saved.heat, 0.8 * v.saved.wallLoss);
    EXPECT_NEAR(v.saved.el, 0, 1);
    // Priced at the analysis's heat price 0.8 kr/kWh.
    EXPECT_NEAR(v.Besparing, 0.8 * v.saved.heat, 0.5);
    EXPECT_FLOAT_EQ(v.kostnad, 100000);
    EXPECT_NEAR(v.Lönsamhet, v.Besparing / 100000, 1e-6);
}

// Solar cells that cover a share of the electricity save that share of it
// and nothing else, and cost their panels' area at its price per m²; the
// persons' heat (type 15) covers no electricity, whatever its data say (the
// school package's "Solar cells" of type 15 set the occupants' heat and was
// free). By hand on the calculated dwelling: its year electricity E kWh
// (day and night), 50 % of it over 100 kWh/m² a year is E / 200 m², at
// 4 500 kr/m²; the electricity saved is half the analysis's electricity.
TEST(MeasureVariants, SolarCellsSaveTheirShareOfTheElectricityAndCostTheirArea) {
    const auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, KindDwelling));
    const KD7module& p = s->project();
    const ResultatClass& y = p.results.YearResultSet;
    const double E = (y.ElTotal()->Ene(1) + y.ElTotal()->Ene(2)) * p.building.Bv_Totalyta / 1000.0;
    ASSERT_GT(E, 1000);
    TotalAnalysClass a;
    Measures(a, {"type=14,sub=2,data=50,cost=4500,unit=10,life=2,name=Solceller",
                 "type=15,sub=2,data=100;0;1,cost=4500,unit=10,life=2,name=Personvärme"});
    const MeasureRankingResult r = RankMeasures(*s, a, {true});
    ASSERT_TRUE(r.ok) << r.message;
    ASSERT_EQ(r.variants.size(), 2u);
    const MeasureVariant& cells = r.variants[0];
    ASSERT_TRUE(cells.calculated) << cells.why;
    EXPECT_NEAR(cells.kostnad, E / 200 * 4500, 1e-4 * E / 200 * 4500);
    EXPECT_NEAR(cells.saved.el, 0.5 * r.base.el, 0.5);
    EXPECT_NEAR(cells.saved.heat, 0, 0.5);
    EXPECT_NEAR(cells.saved.cool, 0, 0.5);
    EXPECT_NEAR(cells.Besparing, 1.0 * 0.5 * r.base.el, 0.5);  // at the analysis's 1 kr/kWh
    const MeasureVariant& persons = r.variants[1];
    ASSERT_TRUE(persons.calculated) << persons.why;
    EXPECT_EQ(persons.kostnad, 0.0f);  // a measure on the persons' heat has no panels
    // The package takes the cells' share off what is left after the steps before.
    for (const PackageRow& step : r.package) {
        if (step.nr != 1) continue;
        EXPECT_GT(step.Besparing, 0.0f);
    }
}

TEST(MeasureVariants, RankedByProfitabilityAsThePricesSay) {
    const auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, KindDwelling));
    TotalAnalysClass a;
    Measures(a, {
        "type=2,sub=3,data=0.1;0,cost=100000,life=2,facades=1;0;0;0",  // a better south wall, dear
        "type=4,sub=1,data=0.5,cost=20000,life=2",                       // half the roof's U
        "type=16,sub=1,data=0.5,cost=5000,life=1",                       // half the leakage
        "type=7,sub=1,data=0.5;0.5;0.5;0.5,cost=30000,life=1",           // half the lighting
        "type=4,sub=6,data=1",                                           // no such roof measure
    });
    const MeasureRankingResult r = RankMeasures(*s, a, {true});
    ASSERT_TRUE(r.ok) << r.message;
    ASSERT_EQ(r.variants.size(), 5u);
    std::vector<std::pair<float, int>> byHand;
    for (const MeasureVariant& v : r.variants) {
        if (v.nr == 5) {
            EXPECT_FALSE(v.calculated);
            EXPECT_NE(v.why.find("This is not implemented yet"), std::string::npos) << v.why;  // in the session's language
            continue;
        }
        ASSERT_TRUE(v.calculated) << v.nr << v.why;
        const double kr = 0.8 * v.saved.heat + 1.0 * v.saved.el + 1.0 * v.saved.cool;
        EXPECT_NEAR(v.Besparing, kr, 0.01 * std::fabs(kr) + 1) << v.nr;
        byHand.push_back({static_cast<float>(-kr / v.kostnad), v.nr});
        EXPECT_NEAR(v.Brukstid, v.nr == 3 || v.nr == 4 ? 15 : 30, 0) << v.nr;
    }
    // Lighting saves electricity and costs heat: it must show as both.
    EXPECT_GT(r.variants[3].saved.el, 0);
    EXPECT_LT(r.variants[3].saved.heat, 0);
    std::stable_sort(byHand.begin(), byHand.end());
    std::vector<int> expected;
    for (const auto& h : byHand) expected.push_back(h.second);
    EXPECT_EQ(r.order, expected);
    // The package takes them in that order; its first step's rate is the
    // step's own, found by the same tolerance.
    ASSERT_EQ(r.package.size(), 4u);
    const MeasureVariant& first = r.variants[static_cast<std::size_t>(r.order[0] - 1)];
    EXPECT_NEAR(r.package[0].Besparing, first.Besparing, 0.5);
    ASSERT_GT(first.IntRänta, 0.5f);
    // Both searches stop at 0.01 % agreement of the present values, which at
    // high rates (a flat present value) leaves about a thousandth of the rate.
    EXPECT_NEAR(r.package[0].IntRäntaTot, first.IntRänta, std::max(0.05, 0.001 * first.IntRänta));
    // After each step the package's rate is the r at which the steps'
    // savings, each over its own life, are worth their investments, found
    // here by a plain bisection.
    for (std::size_t k = 0; k < r.package.size(); ++k) {
        auto worth = [&](double rate) {
            double v = 0;
            for (std::size_t j = 0; j <= k; ++j) {
                const MeasureVariant& m = r.variants[static_cast<std::size_t>(r.package[j].nr - 1)];
                v += r.package[j].Besparing * (1 - std::pow(1 + rate, -m.Brukstid)) / rate - m.kostnad;
            }
            return v;
        };
        double lo = 1e-6, hi = 10;
        if (worth(lo) < 0) continue;  // does not repay: no positive rate
        for (int i = 0; i < 200; ++i) {
            const double mid = (lo + hi) / 2;
            (worth(mid) > 0 ? lo : hi) = mid;
        }
        EXPECT_NEAR(r.package[k].IntRäntaTot, lo * 100, 0.05 + 0.001 * lo * 100) << "step " << k + 1;
    }
}

// The project in the session is the same before and after every measure of
// package A is applied and calculated on copies, and a saved file of it
// saved again under its name writes the same bytes.
TEST(MeasureVariants, TheOpenProjectStaysAsItWas) {
    test::TempDir tmp;
    const auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, KindOffice));
    ASSERT_TRUE(s->SaveAsFile(tmp.path() / "a.kd7"));
    const auto saved = ReadProjectFileBytes(tmp.path() / "a.kd7");
    const auto before = std::make_unique<KD7module>(s->project());
    TotalAnalysClass a;
    a.Set_Kontor_Nybyggnation(s->project().building.Bv_Roof(0));
    const TotalAnalysClass analysisBefore(a);
    const MeasureRankingResult r = RankMeasures(*s, a, {true});
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.variants.size(), 11u);
    EXPECT_GE(r.order.size(), 1u);
    EXPECT_TRUE(a == analysisBefore);
    const KD7module& p = s->project();
    EXPECT_TRUE(p.building == before->building);
    EXPECT_TRUE(p.loads.Lv_Load == before->loads.Lv_Load);
    EXPECT_TRUE(p.loads.QVV == before->loads.QVV);
    EXPECT_TRUE(p.ventilation == before->ventilation);
    EXPECT_TRUE(p.supply == before->supply);
    EXPECT_TRUE(p.results == before->results);
    ASSERT_TRUE(s->SaveAsFile(tmp.path() / "a.kd7"));
    EXPECT_TRUE(ReadProjectFileBytes(tmp.path() / "a.kd7") == saved);
}


// The printed ranking, read back as a reader checks it: every saving is the
// printed energies times the printed prices, rounded to whole kronor (halves
// away from zero), and every profitability the printed saving over the
// printed investment at its four decimals. Worked in whole hundredths so
// nothing rests on the program's own arithmetic. A measure that returns
// less than its investment over its life has no rate ("–"), not "0.00".
namespace printed {

// A printed decimal in whole units of 10^-places, exactly.
long long Units(const std::string& t, int places) {
    const bool minus = !t.empty() && t[0] == '-';
    const std::string s = minus ? t.substr(1) : t;
    const std::size_t dot = s.find('.');
    std::string whole = s.substr(0, dot), frac = dot == std::string::npos ? "" : s.substr(dot + 1);
    EXPECT_LE(static_cast<int>(frac.size()), places) << t;
    while (static_cast<int>(frac.size()) < places) frac += '0';
    const long long v = std::stoll(whole + frac);
    return minus ? -v : v;
}

// n / d rounded to a whole number, halves away from zero.
long long Rounded(long long n, long long d) {
    if (d < 0) n = -n, d = -d;
    const long long a = (2 * (n < 0 ? -n : n) + d) / (2 * d);
    return n < 0 ? -a : a;
}

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> w;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        std::size_t j = i;
        while (j < line.size() && line[j] != ' ') ++j;
        if (j > i) w.push_back(line.substr(i, j - i));
        i = j;
    }
    return w;
}

bool IsNumber(const std::string& w) {
    return !w.empty() && w.find_first_not_of("-0123456789.") == std::string::npos && w != "-";
}

}  // namespace printed

TEST(MeasureVariants, ThePrintedRankingMultipliesOutAsPrinted) {
    // The review's rows: the standard building in Borlänge and the dwelling
    // in Göteborg, edition 24, with the runs' own figures.
    struct Row {
        int nr;
        double heat, el, cool;
        float saving, investment, life, profitability, rate;
        bool hasRate;
        const char* saw;  // the review's finding
    };
    const Row rows[] = {
        {2, 1517.75, -114.961, 0, 1384.38f, 86742, 40, 0.0159597f, 7.61065e-06f, false, "1384 over 1384.6"},
        {4, -17897.6, -6746.76, 0, -20376.1f, 3091.92f, 20, -6.59011f, 0, false, "-20376 over -20376.6, -6.5901"},
        {6, 10614.5, -6.47754, 0, 10080.5f, 45340, 40, 0.222331f, 22.2168f, true, "a saving half a krona"},
        {8, 8151.86, 489.834, 0, 7989.18f, 1545.96f, 15, 5.16778f, 516.602f, true, "5.1678 over 5.1675"},
        {10, -5571.41, 9583.69, 0, -501.0f, 0, 15, 0, kNoInvestment, false, "-501 over -500.45"},
        {15, 0, 5597.06, -13992.7, -4197.8f, 0, 40, 0, kNoInvestment, false, "bought cooling not shown"},
        {24, 0, -1642.5, 0, -821.25f, 3276, 20, -0.250687f, 0, false, "dwelling row 4: -0.2507"},
    };
    TotalAnalysClass a;
    a.SetAntalÅtgärder(0);
    a.PrisVärme = 0.95f;
    a.PrisEl = 0.5f;
    a.PrisKyla = 0.5f;
    MeasureRankingResult r;
    r.ok = true;
    for (const Row& x : rows) {
        MeasureVariant v;
        v.nr = x.nr;
        v.name = "M" + std::to_string(x.nr);
        v.calculated = true;
        v.saved = {x.el, x.heat, x.cool, 0};
        v.Besparing = x.saving;
        v.kostnad = x.investment;
        v.Brukstid = x.life;
        v.Lönsamhet = x.profitability;
        v.IntRänta = x.rate;
        r.variants.push_back(v);
    }
    // The package's markers: a saving that never pays, no investment.
    r.package = {{10, -501, kNoRate}, {14, 7775, kNoInvestment}, {8, 7338, 690.43f}};
    for (const char* language : {"english.cod", "svenska.cod"}) {
        SCOPED_TRACE(language);
        const std::string t = MeasureRankingText(a, r, test::LanguageFile(language));
        EXPECT_NE(t.find("     1  10       -501          \u2013\n"), std::string::npos) << t;
        EXPECT_NE(t.find("     2  14       7775          \u2013\n"), std::string::npos) << t;
        EXPECT_NE(t.find("     3   8       7338     690.43\n"), std::string::npos) << t;
        EXPECT_EQ(t.find("100000"), std::string::npos) << "a marker printed as a rate";
        // The prices as printed, in hundredths.
        const long long heatPrice = 95, elPrice = 50, coolPrice = 50;
        EXPECT_NE(t.find(" 0.95"), std::string::npos);
        std::size_t seen = 0;
        for (const Row& x : rows) {
            SCOPED_TRACE(x.saw);
            const std::string name = "  M" + std::to_string(x.nr);
            const std::size_t end = t.find(name + "\n");
            ASSERT_NE(end, std::string::npos) << t;
            const std::size_t begin = t.rfind('\n', end) + 1;
            const std::vector<std::string> w = printed::Words(t.substr(begin, end - begin));
            ASSERT_GE(w.size(), 9u) << t.substr(begin, end - begin);
            ASSERT_EQ(w[0], std::to_string(x.nr));
            // heat, el, cooling, wall loss, saving, investment, life, then the
            // profitability (or the words for none) and the rate.
            const long long e = printed::Units(w[1], 2) * heatPrice + printed::Units(w[2], 2) * elPrice +
                                printed::Units(w[3], 2) * coolPrice;  // 10^-4 kr
            const long long saving = printed::Units(w[5], 0);
            EXPECT_EQ(saving, printed::Rounded(e, 10000)) << w[1] << " " << w[2] << " " << w[3] << " => " << w[5];
            // The saving is the run's own to the krona.
            EXPECT_LE(std::fabs(static_cast<double>(saving) - x.saving), 0.5 + 1e-3);
            const long long investment = printed::Units(w[6], 0);
            EXPECT_LE(std::fabs(static_cast<double>(investment) - x.investment), 0.5);
            if (investment != 0) {
                ASSERT_TRUE(printed::IsNumber(w[8])) << w[8];
                EXPECT_EQ(printed::Units(w[8], 4), printed::Rounded(saving * 10000, investment))
                    << w[5] << " / " << w[6] << " => " << w[8];
            }
            const std::string& rate = w.back();
            if (x.hasRate) {
                ASSERT_TRUE(printed::IsNumber(rate)) << rate;
                // The printed rate solves its equation at the printed
                // profitability and life: the annuity factor r / (1 - (1 + r)^-n)
                // passes the profitability between the rate's half digits.
                const double P = static_cast<double>(printed::Units(w[8], 4)) / 10000, n = x.life;
                auto annuity = [n](double percent) { return percent / 100 / (1 - std::pow(1 + percent / 100, -n)); };
                EXPECT_LT(annuity(std::stod(rate) - 0.005), P) << rate << " beside " << w[8];
                EXPECT_GT(annuity(std::stod(rate) + 0.005), P) << rate << " beside " << w[8];
            } else {
                EXPECT_EQ(rate, "\u2013") << "no rate is a dash, not " << rate;
            }
            ++seen;
        }
        EXPECT_EQ(seen, std::size(rows));
        EXPECT_EQ(t.find("0.00  M"), std::string::npos) << "a rate of 0.00 for one that does not pay back";
    }
}

// The hot-water measures say what they do, in the run's language: the
// individual metering of the standard packages is a lowering in per cent.
TEST(MeasureVariants, AHotWaterMeasureIsDescribed) {
    const struct {
        int sub;
        const char* data;
        const char* english;
        const char* swedish;
    } cases[] = {
        {1, "0.8", "The hot-water use changes by a factor 0.8", "Varmvattenförbrukningen ändras med en faktor 0.8"},
        {2, "3", "The hot-water use is lowered by 3 kWh/m²,year", "Varmvattenförbrukningen minskar med 3 kWh/m²,år"},
        {3, "20", "The hot-water use becomes 20 kWh/m²,year", "Varmvattenförbrukningen blir 20 kWh/m²,år"},
        {4, "20", "The hot-water use is lowered by 20 %", "Varmvattenförbrukningen minskar med 20 %"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sub);
        TotalAnalysÅtgärdClass m;
        m.typ = 11;
        m.UnderTyp = static_cast<std::int16_t>(c.sub);
        m.Data(1) = c.data;
        EXPECT_EQ(MeasureDescriptionLines(m, '.', test::LanguageFile("english.cod"))[0], c.english);
        EXPECT_EQ(MeasureDescriptionLines(m, '.', test::LanguageFile("svenska.cod"))[0], c.swedish);
    }
    // The package's own metering measure, as the ranking prints it.
    TotalAnalysClass a;
    ASSERT_TRUE(SetPackageOfName(a, "flats-new", 100, test::LanguageFile("english.cod")));
    bool metering = false;
    for (int i = 1; i <= a.AntalÅtgärder; ++i) {
        const TotalAnalysÅtgärdClass* m = a.ÅtgärdIfAny(i);
        if (!m || m->typ != 11) continue;
        metering = true;
        const std::string line = MeasureDescriptionLines(*m, '.', test::LanguageFile("english.cod"))[0];
        EXPECT_EQ(line.rfind("The hot-water use is lowered by ", 0), 0u) << line;
        EXPECT_EQ(line.find("no description"), std::string::npos) << line;
    }
    EXPECT_TRUE(metering);
}

}  // namespace
}  // namespace kd7
