// The ranking arithmetic, the description sentences and the progress texts,
// against hand-worked figures.
#include "analysis/MeasureDescription.h"
#include "analysis/MeasureRanking.h"
#include "model/analysis/TotalAnalysClass.h"

#include "LanguageFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace kd7 {
namespace {

// The exact rate whose annuity over n years is F, by a fine bisection.
double ExactRate(double F, double n) {
    double lo = 1e-9, hi = 10;
    for (int k = 0; k < 200; ++k) {
        const double r = (lo + hi) / 2;
        (r / (1 - std::pow(1 + r, -n)) > F ? hi : lo) = r;
    }
    return lo * 100;
}

TEST(MeasureRanking, StepAndPackageRates) {
    EXPECT_EQ(GetRent(0.005f, 20), 0);
    EXPECT_EQ(GetRent(-1, 20), 0);
    // A saving equal to the investment: the rate of its annuity, just below
    // 100 % over 20 years (1 / (1 − 2^−20) repays at 99.9999 %).
    EXPECT_NEAR(GetRent(1.0f, 20), ExactRate(1.0, 20), 0.001);
    EXPECT_EQ(GetRent(0.1f, 0), 0);
    // One step of 1000 kr saving 100 kr a year for 20 years: 7.7547 % by hand;
    // the step's rate and the package rate of the same step agree.
    const float step = GetRent(0.1f, 20);
    const float pack = CalculateRent_Acc_TV({{100, 1000, 20}});
    EXPECT_NEAR(step, ExactRate(0.1, 20), 0.01);
    EXPECT_NEAR(pack, ExactRate(0.1, 20), 0.01);
    EXPECT_NEAR(step, pack, 0.01);
    for (const auto& [F, n] : std::vector<std::pair<float, float>>{{0.05f, 40}, {0.2f, 15}, {0.3f, 10}})
        EXPECT_NEAR(GetRent(F, n), ExactRate(F, n), 0.02) << F << " " << n;
    // A profitability of 50 repays at its own rate, about 5000 %, not at the
    // 4000 % top of a fixed search range.
    EXPECT_NEAR(GetRent(50, 20), 5000, 0.01);

    EXPECT_EQ(CalculateRent_Acc_TV({{0, 1000, 20}}), kNoRate);
    EXPECT_EQ(CalculateRent_Acc_TV({{100, 0, 20}}), kNoInvestment);
    EXPECT_EQ(CalculateRent_Acc_TV({{100, 1000, 0}}), kNoRate);
    // Two steps by hand: the rate r where 100·A(r, 20) + 50·A(r, 10) = 1500.
    {
        double lo = 0, hi = 1;
        auto f = [](double r) {
            return 100 * (1 - std::pow(1 + r, -20)) / r + 50 * (1 - std::pow(1 + r, -10)) / r;
        };
        for (int k = 0; k < 200; ++k) {
            const double r = (lo + hi) / 2;
            (f(r) > 1500 ? lo : hi) = r;
        }
        EXPECT_NEAR(CalculateRent_Acc_TV({{100, 1000, 20}, {50, 500, 10}}), lo * 100, 0.02);
    }
    // Not repaid: 50 kr a year for 10 years on 1000 kr, -12.9 % by hand
    // (50 · A(r, 10) = 1000); never repaid at all: -9999.
    {
        double lo = -0.99, hi = -1e-6;
        for (int k = 0; k < 200; ++k) {
            const double r = (lo + hi) / 2;
            (50 * (1 - std::pow(1 + r, -10)) / r > 1000 ? lo : hi) = r;
        }
        EXPECT_NEAR(CalculateRent_Acc_TV({{50, 1000, 10}}), lo * 100, 0.05);
        EXPECT_EQ(CalculateRent_Acc_TV({{0.0001f, 1e9f, 1}}), kNoRate);
    }
}

// The rates are printed to 0.01 %: the printed figure r must hold the root
// of its equation between r − 0.005 and r + 0.005 (the annuity less the
// profitability changes sign there), evaluated here by hand. The cases are
// the measures the rate search had printed off by up to 0.06: the dwelling
// in Växjö's "Better heating control" (546.39), "Demand-controlled
// ventilation" (87.04), "Better windows" (19.87) and the office in
// Göteborg's fan measure (27.71); their savings and costs are the JSON's
// figures, the expected prints the equation's roots by hand.
TEST(MeasureRanking, RatesAreSettledToTheHundredthTheyArePrintedTo) {
    auto annuity = [](double r, double n) { return r / (1 - std::pow(1 + r, -n)); };
    auto printed = [](double rate) { return std::round(rate * 100) / 100; };
    struct Case {
        double saving, investment, life, rate;
        const char* what;
    } const cases[] = {
        {8948.852, 1638, 15, 546.33, "dwelling 8, saving 8948.852"},
        {8949, 1638, 15, 546.34, "dwelling 8 at its printed saving 8949"},
        {21924.426, 25200, 15, 86.99, "dwelling 7"},
        {5962.4844, 30000, 40, 19.86, "dwelling 6"},
        {767.375, 2700, 15, 27.70, "office 9"},
        {5, 5, 5, 96.59, "saving equal to the investment over 5 years"},
        {100, 1000, 20, 7.75, "10 % a year over 20 years"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const float F = static_cast<float>(c.saving / c.investment);
        const double shown = printed(GetRent(F, static_cast<float>(c.life)));
        EXPECT_DOUBLE_EQ(shown, c.rate);
        EXPECT_LT(annuity((shown - 0.005) / 100, c.life), F);
        EXPECT_GT(annuity((shown + 0.005) / 100, c.life), F);
        // The same measure alone as a package: its rate, to the same hundredth.
        const float pack = CalculateRent_Acc_TV(
            {{static_cast<float>(c.saving), static_cast<float>(c.investment), static_cast<float>(c.life)}});
        EXPECT_DOUBLE_EQ(printed(pack), c.rate);
    }
    // Two steps, each over its own life, at their printed package rate:
    // 100·A(r, 20) + 50·A(r, 10) against 1500 kr changes sign there.
    {
        auto worth = [&](double r) {
            return 100 / annuity(r, 20) + 50 / annuity(r, 10);
        };
        const double shown = printed(CalculateRent_Acc_TV({{100, 1000, 20}, {50, 500, 10}}));
        EXPECT_GT(worth((shown - 0.005) / 100), 1500);
        EXPECT_LT(worth((shown + 0.005) / 100), 1500);
    }
    // A package that does not repay: its negative rate, settled the same way
    // (50 kr a year for 10 years on 1000 kr).
    {
        const double shown = printed(CalculateRent_Acc_TV({{50, 1000, 10}}));
        EXPECT_GT(50 / annuity((shown - 0.005) / 100, 10), 1000);
        EXPECT_LT(50 / annuity((shown + 0.005) / 100, 10), 1000);
    }
    // No rate: savings that over the whole life give back no more than the
    // investment (the office's facades, 3178 kr a year for 40 years on
    // 133983 kr; its solar cells, 0.0111 a year for 20 years) have no
    // positive rate; the search gives 0 and the line prints "–", never 0.00
    // or a marker.
    for (const auto& [F, n] : std::vector<std::pair<float, float>>{{3178.1172f / 133983.2f, 40}, {0.0111f, 20}}) {
        SCOPED_TRACE(F);
        EXPECT_EQ(GetRent(F, n), 0);
        EXPECT_TRUE(HasNoOwnRate(GetRent(F, n), F, n));
    }
}

TEST(MeasureRanking, AMeasureWithoutInvestmentRanksFirstOnlyWhereItSaves) {
    // The standard building in Borlänge: measures that cost nothing but lose
    // 501 and 4198 kr a year had been ranked before every measure that pays.
    struct Case {
        float saving, investment, profitability;
    } const cases[] = {
        {7989.18f, 1545.96f, 7989.18f / 1545.96f}, {1384.38f, 86742, 1384.38f / 86742},
        {-501.0f, 0, 0}, {-4197.8f, 0, 0}, {0, 0, 0}, {250, 0, 1e20f}, {-20376.1f, 3091.92f, -20376.1f / 3091.92f},
    };
    std::vector<float> profitability;
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(ProfitabilityOf(c.saving, c.investment), c.profitability) << c.saving << " / " << c.investment;
        profitability.push_back(ProfitabilityOf(c.saving, c.investment));
    }
    // Best first: the free saving, the two that pay, then no gain, then the loss.
    EXPECT_EQ(Sortera(1, profitability), (std::vector<int>{6, 1, 2, 3, 4, 5, 7}));
}

TEST(MeasureRanking, OrderAreasAndNumbers) {
    EXPECT_EQ(Sortera(0, {0.2f, 0.5f, 0.5f, 0.1f}), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Sortera(1, {0.2f, 0.5f, 0.5f, 0.1f}), (std::vector<int>{2, 3, 1, 4}));
    EXPECT_EQ(Sortera(1, {-1e20f, 0.1f}), (std::vector<int>{2, 1}));
    EXPECT_DOUBLE_EQ(NumValueH("1,5"), 1.5);
    EXPECT_DOUBLE_EQ(NumValueH("12 kr"), 12);
    EXPECT_DOUBLE_EQ(NumValueH("1.234,5"), 1.234);
    EXPECT_DOUBLE_EQ(NumValueH(""), 0);
    EXPECT_DOUBLE_EQ(NumValueH("abc"), 0);
    MeasureBuilding b;
    for (int d = 0; d < 4; ++d) b.Wall[d] = 100, b.Window[d] = 20;
    b.Roof = 150;
    b.Base = 140;
    b.Totalyta = 1500;
    const std::vector<std::pair<int, float>> areas = {{0, 0},    {1, 1500}, {2, 320}, {3, 1500}, {4, 320},
                                                      {5, 150},  {6, 140},  {7, 80},  {9, 20}};
    for (const auto& [kind, area] : areas) EXPECT_FLOAT_EQ(CalcArea(kind, b), area) << kind;
    std::string notice;
    EXPECT_EQ(CalcArea(11, b, nullptr, &notice), 0);
    EXPECT_EQ(notice, "This is jet still tio come!");
}

TEST(MeasureRanking, DescriptionSentences) {
    TotalAnalysÅtgärdClass roof;
    roof.typ = 4;
    roof.UnderTyp = 1;
    roof.Data(1) = "0,8";
    const auto r = MeasureDescriptionLines(roof);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0], "Takets U-värde på hela byggnaden ändras med en faktor 0,8");
    EXPECT_EQ(r[1], "Andel av fasad som ska åtgärdas. Söder:1 Öster:1 Väster:1 Norr:1");

    TotalAnalysÅtgärdClass facade;
    facade.typ = 2;
    facade.UnderTyp = 3;
    facade.Data(1) = "0,2";
    facade.Data(2) = "0";
    for (int d = 2; d <= 4; ++d) facade.SetFasad(d, 0);
    const auto f = MeasureDescriptionLines(facade);
    ASSERT_EQ(f.size(), 3u);
    EXPECT_NE(f[0].find("på 25% av byggnaden"), std::string::npos) << f[0];
    EXPECT_EQ(f[1], "Fasaderna på 25% av byggnaden har samma täthet som tidigare ");
    EXPECT_EQ(f[2], "Andel av fasad som ska åtgärdas. Söder:1 Öster:0 Väster:0 Norr:0");

    TotalAnalysÅtgärdClass window;
    window.typ = 3;
    window.UnderTyp = 1;
    window.ROOF = 0;
    EXPECT_NE(MeasureDescriptionLines(window)[0].find("på 80% av byggnaden"), std::string::npos);

    // The solar types say what the run does with them, and the persons' heat
    // (15) is described as the load it changes, not as solar cells.
    const struct {
        int typ, sub;
        const char* data;
        const char* line;
    } solarTypes[] = {{13, 2, "70", "Ersätt 70% av varmvattenproduktionen med solfångarvärme."},
                      {13, 1, "20", "Lägg till 20 m² solfångare"},
                      {14, 2, "100", "Ersätt 100% av elbehovet med solcellsel."},
                      {14, 1, "5", "Det finns ännu ingen beskrivning av åtgärdstypen 14:1"},
                      {15, 2, "100", "Personvärmen på hela byggnaden blir efter åtgärden 100 W/m²"}};
    for (const auto& c : solarTypes) {
        TotalAnalysÅtgärdClass m;
        m.typ = static_cast<std::int16_t>(c.typ);
        m.UnderTyp = static_cast<std::int16_t>(c.sub);
        m.Data(1) = c.data;
        EXPECT_EQ(MeasureDescriptionLines(m)[0], c.line) << c.typ << ":" << c.sub;
    }

    // The fan measures of the standard packages say what they do to the
    // specific fan power, not "Odefinierad index".
    for (const auto& [sub, text] : std::vector<std::pair<int, std::string>>{
             {4, "Specifik fläkteffekt (SFP) sänks med 1.5 kW/(m³/s) "},
             {5, "Specifik fläkteffekt (SFP) ändras till 1.5 kW/(m³/s) "}}) {
        TotalAnalysÅtgärdClass fans;
        fans.typ = 6;
        fans.UnderTyp = static_cast<std::int16_t>(sub);
        fans.Data(1) = "1.5";
        EXPECT_EQ(MeasureDescriptionLines(fans)[0], text) << sub;
    }

    // The built-in packages' district cooling and sealing measures say what
    // they do, in either language, rather than "Odefinierad åtgärdstyp 6:6"
    // or that type 16 has no description.
    const struct {
        int typ, sub;
        const char* file;  // none: the built-in Swedish
        std::string line;
    } packaged[] = {
        {6, 6, nullptr, "Kylan köps som fjärrkyla i stället för att göras med kylmaskin"},
        {16, 1, nullptr, "Byggnadens luftläckage ändras med en faktor 0.08"},
        {16, 2, nullptr, "Byggnaden tätas så att luftläckaget minskar med 0.08 oms/h"},
        {16, 3, nullptr, "Byggnadens luftläckage blir 0.08 oms/h, vid stor temperaturskillnad 0.12 oms/h"},
        {16, 4, nullptr, "Byggnadens luftläckage minskas med 0.08 %"},
        {16, 3, "english.cod",
         "The building's air leakage becomes 0.08 air changes an hour, 0.12 at a large temperature difference"},
        {6, 6, "english.cod", "The cooling is bought as district cooling instead of being made by a chiller"},
        {16, 5, nullptr, "Odefinierad åtgärdstyp 16:5"},
    };
    for (const auto& c : packaged) {
        TotalAnalysÅtgärdClass m;
        m.typ = static_cast<std::int16_t>(c.typ);
        m.UnderTyp = static_cast<std::int16_t>(c.sub);
        m.Data(1) = "0.08";
        m.Data(2) = "0.12";
        EXPECT_EQ(MeasureDescriptionLines(m, '.', c.file ? test::LanguageFile(c.file) : Texts{})[0], c.line)
            << c.typ << ":" << c.sub << " " << (c.file ? c.file : "-");
    }

    TotalAnalysÅtgärdClass shading;
    shading.typ = 12;
    shading.UnderTyp = 1;
    EXPECT_EQ(MeasureDescriptionLines(shading)[0],
              "Det finns ännu ingen beskrivning av åtgärdstypen 12:1");

    // A manual measure: two lines when Data(3) is 0; a unit outside the table
    // and a cooling text that is no number are "?" rather than a failure.
    TotalAnalysÅtgärdClass manual;
    manual.typ = 1;
    manual.Andel = 0.5f;
    manual.Data(1) = "10";
    manual.Data(2) = "5";
    manual.Data(3) = "0";
    manual.Data(5) = "1";
    manual.Data(6) = "7";
    auto m = MeasureDescriptionLines(manual);
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[0], "Värmeenergin på 50% av byggnaden ändras med 10 MWh/år");
    EXPECT_EQ(m[1], "Elenergin på 50% av byggnaden ändras med 5 ");
    manual.Data(3) = "mycket";
    manual.Data(7) = "40";
    m = MeasureDescriptionLines(manual);
    ASSERT_EQ(m.size(), 4u);
    EXPECT_EQ(m[2], "Fjärrkyleenergin på 50% av byggnaden ändras med ? ?");

    // A description longer than the analysis's buffer is returned whole.
    TotalAnalysÅtgärdClass solar;
    solar.typ = 14;
    solar.UnderTyp = 1;
    solar.Detajed_indata = 1;
    TotalAnalysClass a;
    const auto lines = SetStrings(a, solar);
    EXPECT_EQ(lines.size(), 3u + static_cast<std::size_t>(solar.AntalDetaljer()));
    EXPECT_EQ(a.UTempAntal, static_cast<int>(lines.size()));
    EXPECT_EQ(a.UTempString(2), "Detaljerade indata för åtgärden");
}

// The detail lines of a solar measure read in the chosen language: names,
// worded units and the standard "no horizon" text; figures and symbol
// units stay as they are.
TEST(MeasureRanking, SolarDetailLinesInEachLanguage) {
    struct Case {
        const char* file;  // none: the built-in Swedish
        int typ, detail;
        std::string line;
    };
    for (const Case& c : std::vector<Case>{
             {nullptr, 14, 1, "Väderstreck (söder=0,Väster=180 öster=-180) 0 grader "},
             {nullptr, 14, 6, "Horisontavskärmning 0  ingen"},
             {"english.cod", 14, 1, "Azimuth (south=0, west=180, east=-180) 0 degrees "},
             {"english.cod", 14, 4, "Optical efficiency for diffuse solar radiation 0,8 (0 to 1) "},
             {"english.cod", 14, 6, "Horizon shading 0  none"},
             {"english.cod", 14, 8, "Effective U-value 3 W/°C.m² "},
             {"english.cod", 15, 3, "Lowest outdoor temperature of operation -99 °C "},
             {"svenska.cod", 14, 9, "Termik massa i utedel 0 Wh/°C "},
             {"svenska.cod", 15, 5, "Optisk verkningsgrad för direkt solstrålning 0,14 (0 till 1) "},
         }) {
        TotalAnalysÅtgärdClass solar;
        solar.typ = static_cast<std::int16_t>(c.typ);
        solar.UnderTyp = 1;
        solar.Detajed_indata = 1;
        solar.SetStandardDetalj();
        const auto lines = MeasureDescriptionLines(solar, ',', c.file ? test::LanguageFile(c.file) : Texts{});
        ASSERT_GE(lines.size(), 2u + static_cast<std::size_t>(solar.AntalDetaljer()));
        // The first line is the measure's sentence, the second the details' heading.
        EXPECT_EQ(lines[1 + static_cast<std::size_t>(c.detail)], c.line) << (c.file ? c.file : "-") << " " << c.typ;
    }
    // A detail number beyond the type's list is named by number, in the language.
    TotalAnalysÅtgärdClass cells;
    cells.typ = 15;
    EXPECT_EQ(cells.DetaljNamn(7, test::LanguageFile("english.cod")), "Solar cell detail 7");
    cells.typ = 3;
    EXPECT_EQ(cells.DetaljNamn(2, test::LanguageFile("english.cod")), "Detail 2 of type 3");
    EXPECT_EQ(cells.DetaljSort(2, test::LanguageFile("english.cod")), "unit 2 of type 3");
}

TEST(MeasureRanking, ProgressTexts) {
    EXPECT_EQ(TidVisning(59), "59sek ");
    EXPECT_EQ(TidVisning(60), "1min 0sek ");
    EXPECT_EQ(TidVisning(3599), "59min 59sek ");
    EXPECT_EQ(TidVisning(3600), "1tim 0min ");
    EXPECT_EQ(TidVisning(3661), "1tim 1min ");
    EXPECT_EQ(TidVisning(-5), "-5sek ");
    AnalyticProgress p;
    p.SimuleringsRäknare[0] = 12;
    const std::string t = InfoOfAnalyticText(p, 0.5f, 0, 60);
    EXPECT_EQ(p.AnalysTidTotal, 30);
    EXPECT_EQ(p.AnalysTidKvar, 15);
    EXPECT_EQ(t, "Genomförd analys = 50%.  Totalt tid = 30sek  Kvarvarande tid = 15sek 0 årssimuleringar klara av "
                 "totalt 12st. ");
    InfoOfAnalyticText(p, 0.001f, 0, 500);
    EXPECT_EQ(p.AnalysTidTotal, 30);
    AnalyticProgress huge;
    InfoOfAnalyticText(huge, 0.002f, 0, 2000000000);
    EXPECT_EQ(huge.AnalysTidTotal, 2147483647);
    p.StepWidthSAA = 0.5f;
    p.CombinedBuilding = true;
    const std::string full = InfoOfAnalyticText(p, 0.4f, 2, 100);
    EXPECT_EQ(full.rfind("Genomförd analys = 100%. ", 0), 0u);
    EXPECT_NE(full.find("st. byggnadssimuleringar och "), std::string::npos);
    // In English the whole line is English, and the Swedish file gives the Swedish line.
    const Texts english = test::LanguageFile("english.cod"), swedish = test::LanguageFile("svenska.cod");
    EXPECT_EQ(TidVisning(3661, english), "1 h 1 min ");
    EXPECT_EQ(TidVisning(61, english), "1 min 1 s ");
    AnalyticProgress e;
    e.SimuleringsRäknare[0] = 12;
    EXPECT_EQ(InfoOfAnalyticText(e, 0.5f, 0, 60, english),
              "Analysis done = 50%.  Total time = 30 s  Time left = 15 s 0 year simulations done of 12 in all. ");
    AnalyticProgress sv;
    sv.SimuleringsRäknare[0] = 12;
    EXPECT_EQ(InfoOfAnalyticText(sv, 0.5f, 0, 60, swedish), t);
}

}  // namespace
}  // namespace kd7
