// The solar-load distribution presenter: the storage class chosen from the
// building's storage figure, the class the calculation applies under
// internal shading, the typed cells (whole per cents, decimal comma, out of
// range and letters refused), the working copies that only a commit writes;
// and the sun-path check against hand figures of the sun's altitude.
#include "climate/gui/sun/SolarLoadDistributionPresenter.h"

#include "simulation/driver/SolLastData.h"
#include "simulation/project/KD7module.h"

#include <RecordingSurface.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace kd7 {
namespace {

struct Editor : ::testing::Test {
    KD7module p;
    std::vector<std::string> messages;
    int changed = 0, calculated = 0;

    SolarLoadDistributionPresenter make() {
        SolarLoadDistributionPresenter::Services s;
        s.message = [this](const std::string& m) { messages.push_back(m); };
        s.hooks.inputChanged = [this](const std::string&) { ++changed; };
        s.hooks.recalculate = [this] { ++calculated; };
        return SolarLoadDistributionPresenter(p, std::move(s));
    }
};

TEST_F(Editor, TheStorageFigureChoosesTheClassAndInternalShadeOverridesIt) {
    struct Case {
        float figure;
        int storage;
    };
    for (const Case& c : {Case{0, 1}, Case{299999, 1}, Case{300000, 2}, Case{1250000, 2}, Case{1250000.1f, 3},
                          Case{5e6f, 3}}) {
        p.building.Lv_MaxStoreEffekt = c.figure;
        p.building.Lv_InternalShade = 0;
        SolarLoadDistributionPresenter e = make();
        EXPECT_EQ(e.Storage(), c.storage) << c.figure;
        EXPECT_EQ(e.AppliedClass(), c.storage) << c.figure;
        // More than half the radiation on internal shading: no storage in any direction.
        p.building.Lv_InternalShade = 0.6f;
        SolarLoadDistributionPresenter shaded = make();
        for (int d = 0; d <= 5; ++d) {
            shaded.ChooseDirection(d);
            EXPECT_EQ(shaded.AppliedClass(), 0) << c.figure << " " << d;
        }
    }
}

TEST_F(Editor, OptionZeroShowsWhatTheHorizontalOptionShows) {
    SolarLoadDistributionPresenter e = make();
    for (int s = 0; s <= 3; ++s) {
        e.ChooseStorage(s);
        e.ChooseDirection(5);
        std::vector<std::string> five;
        for (int k = 1; k <= 2; ++k)
            for (int season = 1; season <= 2; ++season)
                for (int b = 0; b <= 9; ++b) five.push_back(e.Cell(k, season, b));
        const std::string old5 = e.OldValueText(), factor5 = e.StoreFactorText();
        e.ChooseDirection(0);
        EXPECT_EQ(e.Direction(), 5);
        std::vector<std::string> zero;
        for (int k = 1; k <= 2; ++k)
            for (int season = 1; season <= 2; ++season)
                for (int b = 0; b <= 9; ++b) zero.push_back(e.Cell(k, season, b));
        EXPECT_EQ(zero, five);
        EXPECT_EQ(e.OldValueText(), old5);
        EXPECT_EQ(e.StoreFactorText(), factor5);
    }
    // The earlier fixed shares: normal building, south 68 %.
    e.ChooseStorage(2);
    e.ChooseDirection(1);
    EXPECT_EQ(e.OldValueText(), "Orginal, solens del på dagtid = 68 %");
}

TEST_F(Editor, TypedCellsAreWholePercentagesAndBadTextLosesNothing) {
    SolarLoadDistributionPresenter e = make();
    e.ChooseDirection(2);
    e.ChooseStorage(2);
    const std::string before = e.Cell(1, 2, 6);
    e.ChooseStorage(1);
    struct Case {
        const char* typed;
        bool taken;
        const char* stored;
    };
    for (const Case& c : {Case{"12,6", true, "13"}, Case{"12.4", true, "12"}, Case{"", true, "0"},
                          Case{"100", true, "100"}, Case{"101", false, nullptr}, Case{"-1", false, nullptr},
                          Case{"1e9", false, nullptr}, Case{"7a", false, nullptr}, Case{"abc", false, nullptr}}) {
        messages.clear();
        const std::string was = e.Cell(1, 2, 6);
        EXPECT_EQ(e.SetCell(1, 2, 6, c.typed), c.taken) << c.typed;
        if (c.taken) {
            EXPECT_EQ(e.Cell(1, 2, 6), c.stored) << c.typed;
            EXPECT_TRUE(messages.empty()) << c.typed;
        } else {
            EXPECT_EQ(e.Cell(1, 2, 6), was) << c.typed;
            EXPECT_EQ(messages.size(), 1u) << c.typed;
        }
    }
    // Only the chosen slice changed.
    e.ChooseStorage(2);
    EXPECT_EQ(e.Cell(1, 2, 6), before);
    // The project did not see any of it.
    EXPECT_EQ(p.climate.solar.Kl_SolarLoadTable, NewSolarLoadTable());
    EXPECT_EQ(changed, 0);
}

TEST_F(Editor, ResetAndOldValuesStayInTheWorkingCopyUntilCommit) {
    // A project with its own table: every cell 50.
    SolarLoadTable own = NewSolarLoadTable();
    SolarMoveFactorTable factors = NewSolarMoveFactorTable();
    SolLastData::FillTable(own, factors);
    for (int p0 = 0; p0 <= 1; ++p0)
        for (int d = 0; d <= 5; ++d)
            for (int k = 0; k <= 1; ++k)
                for (int s = 0; s <= 3; ++s)
                    for (int b = 0; b <= 9; ++b) own(p0, d, k, s, b) = 50;
    p.climate.solar.Kl_SolarLoadTable = own;
    p.climate.solar.Kv_SolarMoveFactor = factors;
    {
        SolarLoadDistributionPresenter e = make();
        EXPECT_EQ(e.Cell(1, 1, 5), "50");
        e.Reset();
        EXPECT_NE(e.Cell(1, 1, 5), "50");
        // Cancel: the editor goes away without a commit.
    }
    EXPECT_EQ(p.climate.solar.Kl_SolarLoadTable, own);
    EXPECT_EQ(changed + calculated, 0);

    SolarLoadDistributionPresenter e = make();
    e.LoadOld();
    // Direction 0 is written too (heavy building, 65 %).
    EXPECT_EQ(e.Table()(1, 0, 1, 3, 9), 65);
    EXPECT_EQ(e.Table()(0, 2, 0, 0, 0), 57);
    EXPECT_EQ(e.SetStoreFactor("0,25", true), true);
    e.Commit();
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(calculated, 1);
    EXPECT_EQ(p.climate.solar.Kl_SolarLoadTable(0, 3, 1, 1, 4), 60);
    for (int d = 0; d <= 5; ++d) EXPECT_FLOAT_EQ(p.climate.solar.Kv_SolarMoveFactor(e.Storage(), d), 0.25f) << d;
}

TEST_F(Editor, AProjectWithoutATableShowsTheStandardOne) {
    SolarLoadDistributionPresenter e = make();
    SolarLoadTable standard = NewSolarLoadTable();
    SolarMoveFactorTable factors = NewSolarMoveFactorTable();
    SolLastData::FillTable(standard, factors);
    EXPECT_EQ(e.Table(), standard);
    EXPECT_EQ(e.StoreFactors(), factors);
}

TEST_F(Editor, TheSharesOfTheEffectiveWindowArea) {
    // South 10 m2, shading 0.5, 100 %: 5; east 10 m2, 1, 50 %: 5; roof windows 0.
    p.building.Bv_Window(0, 0) = 10;
    p.building.Bv_Window(0, 1) = 0.5f;
    p.building.Bv_Window(0, 3) = 100;
    p.building.Bv_Window(1, 0) = 10;
    p.building.Bv_Window(1, 1) = 1;
    p.building.Bv_Window(1, 3) = 50;
    SolarLoadDistributionPresenter e = make();
    EXPECT_FLOAT_EQ(e.SunArea(0), 10);
    EXPECT_EQ(e.ShareText(1), "Andel av sol = 50%");
    EXPECT_EQ(e.ShareText(2), "Andel av sol = 50%");
    EXPECT_EQ(e.ShareText(5), "Andel av sol = 0%");
    // No windows at all: 0 % everywhere.
    KD7module none;
    p = none;
    SolarLoadDistributionPresenter empty = make();
    for (int d = 1; d <= 5; ++d) EXPECT_EQ(empty.ShareText(d), "Andel av sol = 0%") << d;
}

TEST(SunPath, DeclinationOverTheYear) {
    EXPECT_NEAR(SunPath::Declination(81), 0.45, 0.05);
    EXPECT_NEAR(SunPath::Declination(172), 23.44, 0.05);
    EXPECT_NEAR(SunPath::Declination(355), -23.47, 0.05);
    EXPECT_NEAR(SunPath::Declination(0), -23.150875, 1e-9);
}

TEST(SunPath, AltitudeAndAzimuthByHand) {
    // Noon at the equinox on the equator: the sun stands overhead.
    EXPECT_NEAR(SunPath::SolarAltitude_Light(0, 1, 1), 1, 1e-12);
    // Below the horizon: nothing.
    EXPECT_EQ(SunPath::SolarAltitude_Light(-0.3, 0.5, 0.2), 0);
    // Latitude 60, declination 0, hour angle 0: altitude 30 degrees.
    EXPECT_NEAR(SunPath::SolarAltitude_Light(0, std::cos(60 * M_PI / 180), 1), 0.5, 1e-12);
    // Azimuth: south at noon, west in the afternoon, east in the morning;
    // at the equinox the sun sets due west (90 degrees).
    EXPECT_NEAR(SunPath::Solar_Azimuth_Light(10, 59, 0), 0, 1e-9);
    EXPECT_NEAR(SunPath::Solar_Azimuth_Light(0, 59, 90), 90, 1e-9);
    EXPECT_NEAR(SunPath::Solar_Azimuth_Light(0, 59, -90), -90, 1e-9);
    EXPECT_GT(SunPath::Solar_Azimuth_Light(20, 59, 30), 0);
}

TEST(SunPath, TheDaysSunInsideAndOutsideTheDayPart) {
    // Equator, day 81 (declination about 0.45): the altitude value is
    // cos(decl) cos(h). Summed in steps of 0.1 h, 8:00-18:00 is 10 times the
    // integral of cos(15 deg (t - 12)) from 8 to 18, (1 + sin 60) / (15 pi /
    // 180) = 7.1277, plus the half end values 0.25: 71.53. Before 8:00 from
    // 6:00: 10 * (1 - sin 60) / 0.261799 = 5.117, less half of the 8:00
    // step: 4.87; after 18:00 the sun is down.
    const SunPath::Check eq = SunPath::Calc(81, 0);
    EXPECT_NEAR(eq.inside, 71.53, 0.05);
    EXPECT_NEAR(eq.outside, 4.87, 0.05);
    // The 8:00 and 18:00 steps count inside and draw red.
    test::RecordingSurface s;
    SunPath::Draw(eq, s);
    ASSERT_EQ(s.boxes.size(), 241u);
    auto colourAt = [&](int i) {
        for (const auto& b : s.boxes)
            if (std::fabs((b.x1 + b.x2) / 2 - i) < 1e-9 && std::fabs(b.x2 - b.x1 - 0.2) < 1e-9) return b.fill;
        return Colour(-1);
    };
    EXPECT_EQ(colourAt(80), RGB(255, 0, 0));
    EXPECT_EQ(colourAt(79), RGB(0, 0, 255));
    EXPECT_EQ(colourAt(120), RGB(255, 0, 0));
    EXPECT_EQ(colourAt(181), RGB(0, 0, 0));
    EXPECT_EQ(colourAt(30), RGB(0, 0, 0));

    // Latitude 59: midsummer has more sun inside the day part than midwinter,
    // when the sun rises after 9:00 and sets before 15:00: nothing outside.
    const SunPath::Check summer = SunPath::Calc(172, 59), winter = SunPath::Calc(355, 59);
    EXPECT_GT(summer.inside, winter.inside);
    EXPECT_GT(summer.outside, 0);
    EXPECT_EQ(winter.outside, 0);
    EXPECT_GT(winter.inside, 0);
    // Noon at midsummer: altitude 90 - 59 + 23.44 = 54.44 degrees.
    EXPECT_NEAR(summer.altitude[120], std::sin(54.44 * M_PI / 180), 2e-3);
}

TEST(SunPath, APolarNightDrawsAnEmptyScale) {
    const SunPath::Check night = SunPath::Calc(355, 80);
    EXPECT_EQ(night.inside + night.outside, 0);
    test::RecordingSurface s;
    SunPath::Draw(night, s);
    int scales = 0, fills = 0;
    for (const auto& c : s.calls) {
        scales += c.what == "scale";
        fills += c.what == "fill";
    }
    EXPECT_EQ(scales, 1);
    EXPECT_EQ(fills, 0);
}

TEST(SunPath, TheShareWorksheetButtons) {
    SunPath::Worksheet w;
    for (int v = 0; v <= 4; ++v) w.Set(v, v == 2 ? "0,6" : "0.8");
    EXPECT_EQ(w.diff[2], "0,6");
    w.Autoset(0, "1");
    for (int v = 0; v <= 4; ++v) {
        EXPECT_EQ(w.dir[static_cast<std::size_t>(20 + v)], "1.00");
        EXPECT_EQ(w.diff[static_cast<std::size_t>(20 + v)], "1.00");
    }
    w.Autoset(0, "0");
    EXPECT_EQ(w.dir[20], "0.80");
    EXPECT_EQ(w.dir[22], "0.60");
    // Half way: 1 - 0.5 (1 - 0.8) = 0.9.
    w.Autoset(0, "0,5");
    EXPECT_EQ(w.dir[21], "0.90");
    // Other groups are left alone.
    EXPECT_EQ(w.dir[25], "0.0");
    // The day part's share of 24 hours into the summer group 1.
    w.Autoset(5, "", ',');
    for (int v = 5; v <= 9; ++v) {
        EXPECT_EQ(w.dir[static_cast<std::size_t>(v)], "0,416666666666667");
        EXPECT_EQ(w.diff[static_cast<std::size_t>(v)], "0,416666666666667");
    }
}

}  // namespace
}  // namespace kd7
