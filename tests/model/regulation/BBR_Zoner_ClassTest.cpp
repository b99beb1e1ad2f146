// The combined check over area and time zones: area zones averaged by
// their floor areas, time zones added by their time parts, with the
// cases worked out by hand.
#include "model/regulation/BBR_Zoner_Class.h"

#include "model/regulation/BBR_Class.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace kd7 {
namespace {

BBR_Class Checked(float heat, float number) {
    BBR_Class c;
    c.Värme_ÄrVärde = heat;
    c.Byggnadens_primärenergital = number;
    c.Primärenergifaktor_Värme_PE(0, 0.7f);
    c.Brukarel_Solceller_ÄrVärde_Tot = 4;
    c.Fastighetsel_Solceller_ÄrVärde_Tot = 3;
    c.ElUppvärmt = 1;
    return c;
}

TEST(BBR_Zoner, OneTimeZoneAveragesItsAreaZonesByFloorArea) {
    BBR_Zoner_Class z;
    z.TimeS = 1;
    z.AREAS = 2;
    z.zone(1, 1).SetZone(Checked(80, 100), 100);
    z.zone(1, 2).SetZone(Checked(40, 60), 300);
    z.SetTimes(1, 0.3f);  // one time zone covers the year, whatever its part
    EXPECT_TRUE(z.Distrubute().empty());
    const BBR_Zon_Class& all = z.zone(0, 0);
    EXPECT_FLOAT_EQ(*all.Figure("Värme_ÄrVärde"), 50);  // (100 × 80 + 300 × 40) / 400
    EXPECT_FLOAT_EQ(*all.Figure("Byggnadens_primärenergital"), 70);
    EXPECT_FLOAT_EQ(*all.Figure("ElUppvärmt"), 1);
    EXPECT_FLOAT_EQ(all.Primärenergifaktor_Värme_PE(5), 0.7f);  // any index: part 0
    EXPECT_FLOAT_EQ(z.TimePart(1), 1);
    // Not combined: the total area and the solar-cell split.
    EXPECT_FLOAT_EQ(all.TotalArea, 0);
    EXPECT_FLOAT_EQ(*all.Figure("Brukarel_Solceller_ÄrVärde_Tot"), 0);
    EXPECT_FLOAT_EQ(*all.Figure("Fastighetsel_Solceller_ÄrVärde_Fan"), 0);
    // The snapshot's own solar-cell totals are combined.
    EXPECT_FLOAT_EQ(*all.Figure("Brukarel_Solceller_ÄrVärde"), 4);
    EXPECT_FLOAT_EQ(*all.Figure("Fastighetsel_Solceller_ÄrVärde"), 3);
    // Cell (1, 1) now holds the time zone's mean, not the snapshot.
    EXPECT_FLOAT_EQ(*z.zone(1, 1).Figure("Värme_ÄrVärde"), 50);
    EXPECT_EQ(z.zone(0, 0).Figure("NoSuchField"), nullptr);
}

TEST(BBR_Zoner, TimeZonesAddByTheirPartsAsGiven) {
    struct Case {
        float p1, p2, expected;
    };
    for (const Case k : {Case{0.25f, 0.75f, 70}, Case{0.5f, 0.75f, 95}}) {
        SCOPED_TRACE(k.p1);
        BBR_Zoner_Class z;
        z.TimeS = 2;
        z.AREAS = 1;
        z.zone(1, 1).SetZone(Checked(0, 100), 250);
        z.zone(2, 1).SetZone(Checked(0, 60), 250);
        z.SetTimes(1, k.p1);
        z.SetTimes(2, k.p2);
        EXPECT_TRUE(z.Distrubute().empty());
        // 0.25 × 100 + 0.75 × 60; parts adding to 1.25 are not scaled.
        EXPECT_FLOAT_EQ(*z.zone(0, 0).Figure("Byggnadens_primärenergital"), k.expected);
    }
}

TEST(BBR_Zoner, ATimeZoneWithoutFloorAreaIsANotice) {
    BBR_Zoner_Class z;
    z.TimeS = 2;
    z.AREAS = 1;
    z.zone(1, 1).SetZone(Checked(0, 100), 250);
    z.zone(2, 1).SetZone(Checked(0, 60), 0);
    z.SetTimes(1, 0.5f);
    z.SetTimes(2, 0.5f);
    const auto notices = z.Distrubute();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("Time zone 2"), std::string::npos) << notices[0];
    const float v = *z.zone(0, 0).Figure("Byggnadens_primärenergital");
    EXPECT_FLOAT_EQ(v, 50);  // time zone 1 only, no NaN
}

TEST(BBR_Zoner, CountsAndIndicesOutsideTheTableAreRefused) {
    BBR_Zoner_Class z;
    z.TimeS = 26;
    z.AREAS = 1;
    EXPECT_THROW(z.Distrubute(), RangeError);
    z.TimeS = 1;
    z.AREAS = -1;
    EXPECT_THROW(z.Distrubute(), RangeError);
    EXPECT_THROW(z.zone(26, 0), RangeError);
    EXPECT_THROW(z.SetTimes(-1, 1), RangeError);
    EXPECT_THROW(z.zone(1, 26).SetZone(BBR_Class{}, 1), RangeError);
}

TEST(BBR_Zoner, EveryFigureOfTheSnapshotIsCombinedButTheSplit) {
    // A check with every figure at 2 where it can be set by name through
    // the snapshot: the combined zone of one zone of any area is the same.
    BBR_Class c = Checked(2, 2);
    BBR_Zoner_Class z;
    z.TimeS = 1;
    z.AREAS = 1;
    z.zone(1, 1).SetZone(c, 123);
    const BBR_Zon_Class snap = z.zone(1, 1);
    z.Distrubute();
    for (int i = 0; i < BBR_Zon_Class::kFigures - BBR_Zon_Class::kSolarSplit; ++i)
        EXPECT_NEAR(z.zone(0, 0).Figure(i), snap.Figure(i), 1e-5 * std::max(1.0f, std::fabs(snap.Figure(i))))
            << BBR_Zon_Class::FigureName(i);
    for (int i = BBR_Zon_Class::kFigures - BBR_Zon_Class::kSolarSplit; i < BBR_Zon_Class::kFigures; ++i)
        EXPECT_EQ(z.zone(0, 0).Figure(i), 0) << BBR_Zon_Class::FigureName(i);
}

// The combination put into a check: its combined figures land in the
// fields of the same names (the two solar-cell totals in "_Tot"), so taking
// the snapshot again gives them back; the rest of the check stays.
TEST(BBR_Zoner, TheCombinationPutIntoACheckReadsBackTheSame) {
    BBR_Zoner_Class z;
    z.TimeS = 1;
    z.AREAS = 2;
    z.zone(1, 1).SetZone(Checked(80, 100), 100);
    z.zone(1, 2).SetZone(Checked(40, 60), 300);
    z.Distrubute();
    BBR_Class shown = Checked(1, 2);
    shown.Version = 29;
    shown.Brukarel_Solceller_ÄrVärde_Bel = 9;
    z.zone(0, 0).PutInto(shown);
    EXPECT_FLOAT_EQ(shown.Värme_ÄrVärde, 50);
    EXPECT_FLOAT_EQ(shown.Byggnadens_primärenergital, 70);
    EXPECT_FLOAT_EQ(shown.Primärenergifaktor_Värme_PE(0), 0.7f);
    EXPECT_FLOAT_EQ(shown.Brukarel_Solceller_ÄrVärde_Tot, 4);
    EXPECT_FLOAT_EQ(shown.Fastighetsel_Solceller_ÄrVärde_Tot, 3);
    EXPECT_EQ(shown.ElUppvärmt, 1);
    // Not figures of the combination: kept as they were.
    EXPECT_EQ(shown.Version, 29);
    EXPECT_FLOAT_EQ(shown.Brukarel_Solceller_ÄrVärde_Bel, 9);
    BBR_Zon_Class again;
    again.SetZone(shown, 0);
    for (int i = 0; i < BBR_Zon_Class::kFigures - BBR_Zon_Class::kSolarSplit; ++i)
        EXPECT_FLOAT_EQ(again.Figure(i), z.zone(0, 0).Figure(i)) << BBR_Zon_Class::FigureName(i);
}

}  // namespace
}  // namespace kd7
