// The sun and the months of a whole calculation: the solar gain through a
// south window against a hand calculation from the climate's radiation
// curves, glazing that lowers the heating, no sun with the solar load
// switched off; the built-in climates' month shares, the months that add up
// to the year and a winter that heats more than the summer; and the month
// table kd7calc prints and carries by name.
#include "TempDir.h"

#include "climate/sites/BuiltInClimates.h"
#include "output/CalculationSummary.h"
#include "results/FysikalClass.h"
#include "simulation/driver/Driver.h"
#include "simulation/project/KD7module.h"

#include "QuietSession.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

double YearKWh(const FysikalClass* q) { return q->Ene(0) / 1000.0; }
double YearKWh(const std::shared_ptr<FysikalClass>& q) { return q->Ene(0) / 1000.0; }
double HeatingKWh(const ResultatClass& y) { return YearKWh(y.HeatRad()) + YearKWh(y.HeatBatt()); }

// The radiation curve of a direction and kind as the climate file gives it:
// levels below and above the two breaks, a polynomial between; 0.086 turns
// the curve value into the mean W/m² of the day.
double Curve(const ClimateTables& k, int set, int kind, int d, double t) {
    auto c = [&](int n) { return static_cast<double>(k.Kv_SolarTable(set, kind, d, n)); };
    if (t < c(-4)) return c(-3) * 0.086;
    if (t > c(-2)) return c(-1) * 0.086;
    return (c(0) + c(1) * t + c(2) * t * t + c(3) * t * t * t + c(4) * t * t * t * t) * 0.086;
}

// The dwelling with one south window and nothing that shades it: no sun
// protection, no horizon, no ground reflection, the building unturned, a
// light building (no solar moving factor).
void OneSouthWindow(KD7module& p, float area, float g, float glassShare) {
    BuildingInput& b = p.building;
    for (int j = 0; j <= 3; ++j) b.Bv_Window(j, 0) = 0;
    b.Bv_Window(0, 0) = area;
    b.Bv_Window(0, 1) = g;
    b.Bv_Window(0, 3) = glassShare;
    b.Bv_Roof(3) = 0;
    b.Bv_Roof(7) = 0;
    for (int d = 0; d <= 4; ++d) b.Bl_Avskuggning(d) = 0;
    b.Lv_MaxStoreEffekt = 200000;
    p.climate.Kv_MarkReflektion = 0;
    p.envelope.BuildingHorizon.HorizonActive = 0;
    p.envelope.Omgivning.ByggnadsVinkel = 0;
}

TEST(SolarGains, ASouthWindowGainsWhatTheRadiationCurvesGive) {
    const auto s = test::QuietSession(3);
    ASSERT_TRUE(test::NewCalculated(*s, KindDwelling));
    KD7module& p = s->project();
    const float area = 20, g = 0.6f, glass = 80;
    OneSouthWindow(p, area, g, glass);
    ASSERT_TRUE(s->Calculate("south window").ok);

    // Hand calculation: every class's radiation on the south facade (direct
    // plus diffuse) through the glass, weighted with the climate's hours of
    // the class; the day and night shares of the gain add up to the whole.
    const ClimateTables& k = p.climate.tables;
    const int set = p.climate.Bl_WindowReflection - 1;
    const double glazing = area * g * glass / 100.0;
    double hand = 0, model = 0, hours = 0;
    for (int t = -100; t <= 100; ++t) {
        const double h = double(k.Kl_ClassHours(1, 1, t)) + k.Kl_ClassHours(2, 1, t);
        if (h == 0) continue;
        hours += h;
        hand += h * glazing * (Curve(k, set, 1, 1, t / 2.0) + Curve(k, set, 2, 1, t / 2.0));
        model += h * p.building.Bv_Totalyta * (double(p.run.SolarGain(1, 0, t)) + p.run.SolarGain(1, 1, t));
    }
    ASSERT_GT(hours, 8000);
    ASSERT_GT(hand, 0);
    EXPECT_NEAR(model / hand, 1.0, 0.01) << "model " << model / 1000 << " kWh, hand " << hand / 1000 << " kWh";
    // The gain reaches the year result.
    EXPECT_GT(YearKWh(p.results.YearResultSet.SolarPart()), 0.0);
}

TEST(SolarGains, ARoofWindowGainsWhatTheHorizontalCurvesGive) {
    // No facade windows, one roof window: the built-in climate's horizontal
    // curves give Stockholm's year of sun on a horizontal surface (about
    // 935 kWh/m2), so the window gains about area x glass share x g of it.
    const auto s = test::QuietSession(3);
    ASSERT_TRUE(test::NewCalculated(*s, KindDwelling));
    KD7module& p = s->project();
    OneSouthWindow(p, 0, 0.6f, 80);
    const float area = 10, glass = 80, g = 0.6f;
    p.building.Bv_Roof(3) = area;
    p.building.Bv_Roof(4) = glass;
    p.building.Bv_Roof(5) = g;
    ASSERT_TRUE(s->Calculate("roof window").ok);

    const ClimateTables& k = p.climate.tables;
    const int set = p.climate.Bl_WindowReflection - 1;
    double hand = 0, model = 0;
    for (int t = -100; t <= 100; ++t) {
        const double h = double(k.Kl_ClassHours(1, 1, t)) + k.Kl_ClassHours(2, 1, t);
        hand += h * area * glass / 100.0 * g * (Curve(k, set, 1, 0, t / 2.0) + Curve(k, set, 2, 0, t / 2.0));
        model += h * p.building.Bv_Totalyta * (double(p.run.SolarGain(1, 0, t)) + p.run.SolarGain(1, 1, t));
    }
    EXPECT_NEAR(hand / 1000, area * glass / 100.0 * g * 935, 0.03 * area * glass / 100.0 * g * 935);
    EXPECT_NEAR(model / hand, 1.0, 0.01) << "model " << model / 1000 << " kWh, hand " << hand / 1000 << " kWh";
    EXPECT_GT(YearKWh(p.results.YearResultSet.SolarPart()), 0.0);
}

TEST(SolarGains, TheDefaultDwellingWithWindowsGetsSun) {
    const auto s = test::QuietSession(3);
    ASSERT_TRUE(test::NewCalculated(*s, KindDwelling));
    double windows = 0;
    for (int j = 0; j <= 3; ++j) windows += s->project().building.Bv_Window(j, 0);
    ASSERT_GT(windows, 0);
    EXPECT_GT(YearKWh(s->project().results.YearResultSet.SolarPart()), 1.0);
}

TEST(SolarGains, SouthGlazingLowersTheHeatingOfAWellInsulatedDwelling) {
    const auto s = test::QuietSession(3);
    ASSERT_TRUE(test::NewCalculated(*s, KindDwelling));
    KD7module& p = s->project();
    for (int j = 0; j <= 3; ++j) {
        p.building.Bv_Wall(j, 2) = 0.12f;
        p.building.Bv_Window(j, 2) = 0.8f;
    }
    ASSERT_TRUE(s->Calculate("insulated").ok);
    const double before = HeatingKWh(p.results.YearResultSet);
    const double solarBefore = YearKWh(p.results.YearResultSet.SolarPart());
    p.building.Bv_Window(0, 0) += 30;
    if (p.building.Bv_Window(0, 1) <= 0) p.building.Bv_Window(0, 1) = 0.6f;
    if (p.building.Bv_Window(0, 3) <= 0) p.building.Bv_Window(0, 3) = 80;
    ASSERT_TRUE(s->Calculate("more south glazing").ok);
    EXPECT_GT(YearKWh(p.results.YearResultSet.SolarPart()), solarBefore);
    EXPECT_LT(HeatingKWh(p.results.YearResultSet), before);
}

TEST(SolarGains, NoneWithTheSolarLoadSwitchedOff) {
    const auto s = test::QuietSession(3);
    ASSERT_TRUE(test::NewCalculated(*s, KindDwelling));
    KD7module& p = s->project();
    const double on = HeatingKWh(p.results.YearResultSet);
    p.climate.tables.SOLBELASTNING = false;
    ASSERT_TRUE(s->Calculate("no sun").ok);
    for (int t = -100; t <= 100; ++t)
        for (int d = 0; d <= 1; ++d) ASSERT_EQ(p.run.SolarGain(1, d, t), 0.0f) << t;
    EXPECT_EQ(YearKWh(p.results.YearResultSet.SolarPart()), 0.0);
    EXPECT_GT(HeatingKWh(p.results.YearResultSet), on);
}

// A parametric study's solar factor scales every class's solar gain.
TEST(SolarGains, TheStudyFactorScalesThem) {
    const auto s = test::QuietSession(3);
    ASSERT_TRUE(test::NewCalculated(*s, KindDwelling));
    KD7module plain = s->project(), study = s->project();
    ASSERT_TRUE(D____M_A_I_N(plain, s->run(), {}).ok);
    DriverArguments args;
    args.options.Pl_ParamStudy = 1;
    args.options.Pv_StudySolarFactor = 0.5f;
    ASSERT_TRUE(D____M_A_I_N(study, s->run(), args).ok);
    int compared = 0;
    for (int p = 0; p <= 1; ++p)
        for (int t = -100; t <= 100; ++t) {
            const double a = plain.run.SolarGain(1, p, t);
            if (a <= 0) continue;
            EXPECT_NEAR(study.run.SolarGain(1, p, t), 0.5 * a, 1e-5 * a) << t;
            ++compared;
        }
    EXPECT_GT(compared, 50);
}

// ---- months ----

TEST(BuiltInMonths, EveryClassSharesItsHoursOutOverTheMonths) {
    for (int site = 0; site <= 5; ++site) {
        const ClimateTables k = MakeBuiltInClimate(site);
        int classes = 0;
        for (int t = -100; t <= 100; ++t) {
            const double day = k.Kl_ClassHours(1, 1, t), night = k.Kl_ClassHours(2, 1, t);
            // The month hours add up to the year's hours of the class.
            double monthHours = 0;
            for (int m = 1; m <= 12; ++m) monthHours += k.Kl_TempDistribution1(m, t);
            EXPECT_EQ(monthHours, day + night) << "site " << site << " class " << t;
            EXPECT_EQ(k.Kl_TempDistribution1(0, t), day + night);
            for (int p = 0; p <= 2; ++p) {
                const double h = p == 0 ? day + night : p == 1 ? day : night;
                double share = 0;
                for (int m = 1; m <= 12; ++m) share += k.Kv_MonthPartOfClass(p, m, t);
                if (h > 0) {
                    EXPECT_NEAR(share, 1.0, 1e-5) << "site " << site << " part " << p << " class " << t;
                    ++classes;
                } else {
                    EXPECT_EQ(share, 0.0);
                }
            }
        }
        EXPECT_GT(classes, 60) << site;
        // The year's hours, and each month's (its days of 24 hours).
        double year = 0;
        for (int m = 1; m <= 12; ++m) year += k.Kl_TempDistribution1(m, 101);
        EXPECT_NEAR(year, 8760, 12) << site;
        EXPECT_NEAR(k.Kl_TempDistribution1(1, 101), 31 * 24, 2) << site;
    }
}

TEST(BuiltInMonths, TheLoadedSiteCarriesThem) {
    const auto s = test::QuietSession(3);
    ASSERT_TRUE(test::NewCalculated(*s, KindDwelling));
    const ClimateTables& loaded = s->project().climate.tables;
    const ClimateTables made = MakeBuiltInClimate(3);
    for (int t = -100; t <= 100; ++t)
        for (int m = 1; m <= 12; ++m) ASSERT_EQ(loaded.Kv_MonthPartOfClass(0, m, t), made.Kv_MonthPartOfClass(0, m, t));
    // And the station's latitude, which the solar-load distribution reads:
    // at 59 °N most of the summer's direct sun on a south facade heats the
    // day part (the standard table: 86 % for a normal building).
    EXPECT_NEAR(loaded.MyClimate.Latitude, 59.3, 0.05);
    const RunState& r = s->project().run;
    EXPECT_GT(r.SolarRun.Kv_SolarDayShare(0, 1, 1), 0.5);
    EXPECT_LE(r.SolarRun.Kv_SolarDayShare(0, 1, 1), 1.0);
}

const SummarySection& Months(const CalculationSummary& sum) {
    for (const auto& sec : sum.sections)
        if (sec.key == "months") return sec;
    throw std::runtime_error("no month table");
}

double Figure(const SummarySection& sec, const std::string& key) {
    for (const auto& f : sec.figures)
        if (f.key == key) return f.value;
    throw std::runtime_error("no figure " + key);
}

std::string Month(int m) { return m < 10 ? "0" + std::to_string(m) : std::to_string(m); }

// Workdays only, and workdays with weekends of their own.
class MonthTable : public ::testing::TestWithParam<bool> {};

TEST_P(MonthTable, TheMonthsAddUpToTheYearAndJanuaryHeatsMoreThanJuly) {
    const auto s = test::QuietSession(3);
    ASSERT_TRUE(test::NewCalculated(*s, KindDwelling));
    KD7module& p = s->project();
    if (GetParam()) {
        p.loads.Pl_SplitLoads = 1;
        ASSERT_TRUE(s->Calculate("two user-day types").ok);
        ASSERT_EQ(p.run.Pl_UserDayLast, 2);
    }
    const CalculationSummary sum = test::SummaryOf(p, "dwelling");
    const SummarySection& months = Months(sum);
    const ResultatClass& y = p.results.YearResultSet;
    const std::pair<const char*, double> years[] = {
        {"heating", HeatingKWh(y)},         {"hot_water", YearKWh(y.HotWater())}, {"cooling", YearKWh(y.CoolTotal())},
        {"fans", YearKWh(y.FanPart())},     {"electricity", YearKWh(y.ElTotal())},
    };
    for (const auto& [key, year] : years) {
        // The year column is the year result.
        EXPECT_NEAR(Figure(months, std::string(key) + "_year"), year, 1e-6) << key;
        double sumOfMonths = 0;
        for (int m = 1; m <= 12; ++m) sumOfMonths += Figure(months, std::string(key) + "_" + Month(m));
        EXPECT_NEAR(sumOfMonths, year, 0.005 * std::abs(year) + 1e-6) << key;
    }
    // The month sets' own totals hold every part: heat is heating and hot
    // water, the electricity total more than the fans.
    for (int m = 1; m <= 12; ++m) {
        const ResultatClass& ms = p.results.MonthResultSets(1, m);
        EXPECT_NEAR(YearKWh(ms.TotalHeat()), YearKWh(ms.HeatRad()) + YearKWh(ms.HeatBatt()) + YearKWh(ms.HotWater()), 1e-4)
            << m;
        EXPECT_GT(YearKWh(ms.ElTotal()), YearKWh(ms.FanPart())) << m;
    }
    EXPECT_NEAR(YearKWh(p.results.MonthResultSets(1, 0).TotalHeat()), YearKWh(y.TotalHeat()),
                0.005 * YearKWh(y.TotalHeat()));
    EXPECT_NEAR(YearKWh(p.results.MonthResultSets(1, 0).ElTotal()), YearKWh(y.ElTotal()), 0.005 * YearKWh(y.ElTotal()));
    EXPECT_GT(Figure(months, "heating_01"), 0.0);
    EXPECT_GE(Figure(months, "heating_01"), 5 * Figure(months, "heating_07"));
    // A month of the electricity total holds more than the fans alone.
    EXPECT_GT(Figure(months, "electricity_01"), Figure(months, "fans_01"));
}

INSTANTIATE_TEST_SUITE_P(UserDayTypes, MonthTable, ::testing::Values(false, true));

// kd7calc as a user runs it: the month table on the terminal and by name in
// the JSON figures.
int RunKd7calc(const fs::path& dir, const std::string& args, std::string& out) {
    const fs::path bin = fs::path(KD7_TEST_OUTPUT_DIR).parent_path() / "bin" / "kd7calc";
    const fs::path o = dir / "out.txt";
    const std::string cmd = "cd '" + dir.string() + "' && '" + bin.string() + "' " + args + " > '" + o.string() +
                            "' 2> '" + (dir / "err.txt").string() + "'";
    const int rc = std::system(cmd.c_str());
    std::ifstream in(o);
    std::stringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

TEST(Kd7calcMonthTable, PrintedAndCarriedByName) {
    test::TempDir tmp;
    std::string text, json;
    ASSERT_EQ(RunKd7calc(tmp.path(), "", text), 0);
    EXPECT_NE(text.find("Month table"), std::string::npos) << text;
    for (const char* m : {"Jan", "Jul", "Dec", "Year"}) EXPECT_NE(text.find(std::string("\n  ") + m), std::string::npos) << m;
    EXPECT_NE(text.find("Gains and rises counted"), std::string::npos);
    ASSERT_EQ(RunKd7calc(tmp.path(), "--json", json), 0);
    EXPECT_NE(json.find("\"months\":{"), std::string::npos);
    for (const char* key : {"heating_01", "hot_water_06", "cooling_07", "fans_12", "electricity_year", "heating_year"})
        EXPECT_NE(json.find(std::string("\"") + key + "\":{\"value\":"), std::string::npos) << key;
    EXPECT_NE(json.find("\"gains_counted\":{\"value\":126,\"unit\":\"\",\"text\":\"ground slab"), std::string::npos)
        << json;
}

}  // namespace
}  // namespace kd7
