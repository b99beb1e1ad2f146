// The six shipped built-in climates: each loads, its class hours add up to
// the year's day-part and night-part hours, they are what the generator makes
// from the normals, and their degree-hours match a hand sum over the normals.
#include "climate/BuiltInClimates.h"

#include "climate/ClimateFile.h"
#include "climate/LoadClimateBySite.h"
#include "platform/AtomicFile.h"

#include <gtest/gtest.h>

#include <cmath>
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
    // Every hour of the climate lies below 25 C, so its degree-hours below
    // 25 C are the sum of (25 - T) over the hours. The generator spreads each
    // part symmetrically about the part's mean, and the part means of a sine
    // day average to the month's mean M = (max + min) / 2, so by hand the sum
    // is, month by month, 24 hours x days x (25 - M).
    ScriptedUserDialogs ui;
    auto k = LoadShipped(3, ui);
    double fromTable = 0;
    for (int t = -100; t <= 100; ++t) {
        ASSERT_TRUE(t < 50 || (k->Kl_ClassHours(1, 1, t) == 0 && k->Kl_ClassHours(2, 1, t) == 0));
        fromTable += (25.0 - t / 2.0) * (k->Kl_ClassHours(1, 1, t) + k->Kl_ClassHours(2, 1, t));
    }
    // Stockholm, mean daily maximum and minimum 1961-1990.
    const double tx[12] = {-0.7, -0.6, 3.0, 8.6, 15.7, 20.7, 21.9, 20.4, 15.1, 9.9, 4.5, 1.1};
    const double tn[12] = {-5.0, -5.3, -2.7, 1.1, 6.3, 11.3, 13.4, 12.7, 9.0, 5.3, 0.7, -3.2};
    const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    double byHand = 0;
    for (int m = 0; m < 12; ++m) byHand += days[m] * 24 * (25 - (tx[m] + tn[m]) / 2);
    // The hours of a month are rounded per class (a few hours a month).
    EXPECT_NEAR(fromTable, byHand, 0.003 * byHand) << fromTable << " vs " << byHand;
}

}  // namespace
}  // namespace kd7
