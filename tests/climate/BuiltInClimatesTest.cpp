// The six shipped built-in climates: each loads, its class hours add up to
// the year's day-part and night-part hours, they are what the generator makes
// from the normals, and their degree-hours match a hand sum over the normals.
#include "climate/sites/BuiltInClimates.h"

#include "climate/ClimateFile.h"
#include "climate/sites/LoadClimateBySite.h"
#include "platform/AtomicFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace kd7 {
namespace {

std::filesystem::path ShippedClimateFolder() {
    // The source tree: tests/data sits two levels below it.
    return std::filesystem::path(KD7_TEST_DATA_DIR).parent_path().parent_path() / "data" / "climate";
}

std::unique_ptr<ClimateTables> LoadShipped(int site, ScriptedUserDialogs& ui) {
    auto k = std::make_unique<ClimateTables>();
    ClimateLoadContext ctx(ui);
    ctx.climateDir = ShippedClimateFolder();
    k->Kl_SiteNr = site;
    EXPECT_TRUE(LoadClimateBySite(*k, ctx, site));
    return k;
}

TEST(BuiltInClimates, EachSiteLoadsWithAFullYearInEveryVariant) {
    for (int site = 0; site <= 5; ++site) {
        ScriptedUserDialogs ui;
        auto k = LoadShipped(site, ui);
        EXPECT_TRUE(ui.messages().empty()) << site;
        EXPECT_EQ(k->MyClimate.SiteNr, site);
        EXPECT_EQ(k->Kl_ClimateFileVersion, 10);
        for (int v = 1; v <= 5; ++v) {
            int day = 0, night = 0;
            for (int t = -100; t <= 100; ++t) {
                day += k->Kl_ClassHours(1, v, t);
                night += k->Kl_ClassHours(2, v, t);
            }
            // Each month's share is rounded per class: a few hours per month.
            EXPECT_NEAR(day, 3650, 24) << site << " variant " << v;
            EXPECT_NEAR(night, 5110, 24) << site << " variant " << v;
        }
        EXPECT_EQ(k->Kv_SolarTable(1, 1, 1, -1), 3684.0f);  // built-in curve, south
        EXPECT_EQ(k->Kv_SolarTable(0, 2, 4, -4), 0.0f);
        EXPECT_EQ(k->Kv_SolarTable(2, 2, 0, -4), -13.0f);  // horizontal, low break
        EXPECT_LT(k->Kv_RowTable(2, 0), k->Kv_RowTable(0, 0));  // lowest below highest day part
    }
}

TEST(BuiltInClimates, ShippedFilesAreWhatTheGeneratorMakes) {
    for (int site = 0; site <= 5; ++site) {
        auto k = MakeBuiltInClimate(site);
        Bytes made = ClimateFileBytes(k, 1);
        Bytes shipped = ReadFileBytes(ShippedClimateFolder() / "klm" / BuiltInNormals(site).fileName);
        EXPECT_EQ(made, shipped) << BuiltInNormals(site).fileName << ": run kd7calc --make-climates data/climate/klm";
    }
}

// The month hours the program takes from its table are the generator's, to
// the hour. KD7_WRITE_BUILT_IN_MONTH_HOURS=FILE writes the table the
// generator makes.
TEST(BuiltInClimates, MonthHoursTableIsWhatTheGeneratorMakes) {
    if (const char* to = std::getenv("KD7_WRITE_BUILT_IN_MONTH_HOURS")) WriteFileAtomic(to, BuiltInMonthHoursSource());
    for (int site = 0; site <= 5; ++site) {
        const DynArray<double, 3> made = GenerateBuiltInMonthHours(site), fromTable = BuiltInMonthHours(site);
        for (int p = 0; p <= 2; ++p)
            for (int m = 0; m <= 12; ++m)
                for (int c = -100; c <= 100; ++c)
                    ASSERT_EQ(fromTable(p, m, c), made(p, m, c))
                        << BuiltInNormals(site).fileName << " part " << p << " month " << m << " class " << c
                        << ": make src/climate/sites/BuiltInMonthHours.inc again (KD7_WRITE_BUILT_IN_MONTH_HOURS)";
    }
}

TEST(BuiltInClimates, DayPartRangesOfASineDay) {
    // T(h) = M + A cos(2 pi (h - 15) / 24), here M = 5, A = 5. Hours 08..17:
    // cos from -105 to 30 degrees, sum 5.8709, range -0.2588..1; the other
    // fourteen hours sum -5.8709, range -1..0.7071.
    PartRange r = PartRangeOfDay(10, 0);
    const double dayMid = 5 + 5 * 5.8709 / 10, dayHalf = 5 * (1 + 0.2588) / 2;
    const double nightMid = 5 - 5 * 5.8709 / 14, nightHalf = 5 * (1 + 0.7071) / 2;
    EXPECT_NEAR(r.dayMax, dayMid + dayHalf, 0.01);
    EXPECT_NEAR(r.dayMin, dayMid - dayHalf, 0.01);
    EXPECT_NEAR(r.nightMax, nightMid + nightHalf, 0.01);
    EXPECT_NEAR(r.nightMin, nightMid - nightHalf, 0.01);
}

TEST(BuiltInClimates, DegreeHoursOfStockholmMatchAHandSumOverTheNormals) {
    // Every hour of the climate lies below 40 C, so its degree-hours below
    // 40 C are the sum of (40 - T) over the hours. The generator spreads each
    // part symmetrically about the part's mean, and the part means of a sine
    // day average to the month's mean M = (max + min) / 2, so by hand the sum
    // is, month by month, 24 hours x days x (40 - M).
    ScriptedUserDialogs ui;
    auto k = LoadShipped(3, ui);
    double fromTable = 0;
    for (int t = -100; t <= 100; ++t) {
        ASSERT_TRUE(t < 80 || (k->Kl_ClassHours(1, 1, t) == 0 && k->Kl_ClassHours(2, 1, t) == 0));
        fromTable += (40.0 - t / 2.0) * (k->Kl_ClassHours(1, 1, t) + k->Kl_ClassHours(2, 1, t));
    }
    // Stockholm, mean daily maximum and minimum 1961-1990.
    const double tx[12] = {-0.7, -0.6, 3.0, 8.6, 15.7, 20.7, 21.9, 20.4, 15.1, 9.9, 4.5, 1.1};
    const double tn[12] = {-5.0, -5.3, -2.7, 1.1, 6.3, 11.3, 13.4, 12.7, 9.0, 5.3, 0.7, -3.2};
    const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    double byHand = 0;
    for (int m = 0; m < 12; ++m) byHand += days[m] * 24 * (40 - (tx[m] + tn[m]) / 2);
    // The hours of a month are rounded per class (a few hours a month).
    EXPECT_NEAR(fromTable, byHand, 0.003 * byHand) << fromTable << " vs " << byHand;
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

TEST(BuiltInClimates, WinterMeansAgreeWithPublishedNormals) {
    // SMHI's published winter (December-February) mean temperatures of the
    // normal period 1961-1990, an independent check of the typed-in monthly
    // normals: Malmö 0.0, Växjö -2.3, Göteborg -0.5, Stockholm -2.3 °C.
    const struct { int site; double winterMean; } published[] = {{0, 0.0}, {1, -2.3}, {2, -0.5}, {3, -2.3}};
    for (const auto& p : published) {
        const MonthlyNormals& n = BuiltInNormals(p.site);
        double sum = 0;
        for (int m : {11, 0, 1}) sum += (n.maxTemp[m] + n.minTemp[m]) / 2.0;
        EXPECT_NEAR(sum / 3, p.winterMean, 0.4) << n.fileName;
    }
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

// Lowest class (degrees C) holding hours of day part p (1 day, 2 night,
// 0 either) in variant 1.
double Coldest(const ClimateTables& k, int p) {
    for (int t = -100; t <= 100; ++t)
        if ((p != 2 && k.Kl_ClassHours(1, 1, t) > 0) || (p != 1 && k.Kl_ClassHours(2, 1, t) > 0)) return t / 2.0;
    return 99;
}

TEST(BuiltInClimates, EachSiteHasWinterWeatherKeepsItsMonthlyMeansAndHoldsWholeDays) {
    for (int site = 0; site <= 5; ++site) {
        const MonthlyNormals& n = BuiltInNormals(site);
        ScriptedUserDialogs ui;
        auto k = LoadShipped(site, ui);
        // The year holds 10 day-part and 14 night-part hours a day, exactly.
        int day = 0, night = 0;
        for (int c = -100; c <= 100; ++c) {
            day += k->Kl_ClassHours(1, 1, c);
            night += k->Kl_ClassHours(2, 1, c);
        }
        EXPECT_EQ(day, 3650) << n.fileName;
        EXPECT_EQ(night, 5110) << n.fileName;
        // Each month of the month table keeps the normals' mean (max + min) / 2.
        for (int m = 1; m <= 12; ++m) {
            double hours = 0, sum = 0;
            for (int c = -100; c <= 100; ++c) {
                hours += k->Kl_TempDistribution1(m, c);
                sum += c / 2.0 * k->Kl_TempDistribution1(m, c);
            }
            ASSERT_GT(hours, 0) << n.fileName << " month " << m;
            EXPECT_NEAR(sum / hours, (n.maxTemp[m - 1] + n.minTemp[m - 1]) / 2.0, 0.3) << n.fileName << " month " << m;
        }
        // Cold spells: the coldest hours lie well below January's mean.
        const double january = (n.maxTemp[0] + n.minTemp[0]) / 2.0;
        EXPECT_LE(Coldest(*k, 0), january - 8) << n.fileName;
        // The extremes table says what the class hours say.
        EXPECT_EQ(k->Kv_RowTable(3, 0), Coldest(*k, 2)) << n.fileName;
        EXPECT_EQ(k->Kv_RowTable(2, 0), Coldest(*k, 1)) << n.fileName;
    }
}

TEST(BuiltInClimates, StockholmsColdestHoursAreThoseOfAMeasuredTypicalYear) {
    // A measured typical year at Stockholm Arlanda: coldest hour -17.0 C,
    // coldest day mean -12.1 C, 99.6 % design temperature -17.8 C.
    ScriptedUserDialogs ui;
    auto k = LoadShipped(3, ui);
    const double coldest = Coldest(*k, 0);
    EXPECT_GE(coldest, -20);
    EXPECT_LE(coldest, -15);
    EXPECT_NEAR(coldest, -17.0, 1.0);
    // The coldest day-part hour of that year lies between its coldest hour
    // and its coldest day's mean (a day part is daytime of some day).
    const double day = Coldest(*k, 1);
    EXPECT_GE(day, -17.0 - 3);
    EXPECT_LE(day, -12.1 + 3);
    // The hours below the design temperature are few: at most 0.4 % of the
    // year lies below -17.8 C plus a class.
    int below = 0;
    for (int t = -100; t < -35; ++t) below += k->Kl_ClassHours(1, 1, t) + k->Kl_ClassHours(2, 1, t);
    EXPECT_LE(below, 0.004 * 8760);
}

TEST(BuiltInClimates, AHorizontalSurfaceGetsStockholmsYearOfSun) {
    // The year's global radiation on a horizontal surface at Stockholm is
    // about 920-950 kWh/m2. The curves give a day's mean in W/m2 at the
    // class temperature (curve value x 0.086); every hour of a class gets it.
    ScriptedUserDialogs ui;
    auto k = LoadShipped(3, ui);
    auto curve = [&](int kind, double x) {
        auto c = [&](int n) { return static_cast<double>(k->Kv_SolarTable(0, kind, 0, n)); };
        const double v = x < c(-4) ? c(-3)
                         : x > c(-2) ? c(-1)
                                     : c(0) + c(1) * x + c(2) * x * x + c(3) * x * x * x + c(4) * x * x * x * x;
        return v * 0.086;
    };
    double kWh = 0, diffuse = 0;
    for (int t = -100; t <= 100; ++t) {
        const double hours = k->Kl_ClassHours(1, 1, t) + k->Kl_ClassHours(2, 1, t);
        kWh += hours * (curve(1, t / 2.0) + curve(2, t / 2.0)) / 1000;
        diffuse += hours * curve(2, t / 2.0) / 1000;
    }
    EXPECT_GE(kWh, 920);
    EXPECT_LE(kWh, 950);
    // Stockholm's diffuse share of the year is about a half.
    EXPECT_NEAR(diffuse / kWh, 0.5, 0.1);
    // Never negative, and more sun in warm weather than in cold.
    for (double x = -30; x <= 35; x += 0.5) {
        EXPECT_GE(curve(1, x), 0) << x;
        EXPECT_GE(curve(2, x), 0) << x;
    }
    EXPECT_GT(curve(1, 20) + curve(2, 20), 5 * (curve(1, -5) + curve(2, -5)));
}

}  // namespace
}  // namespace kd7
