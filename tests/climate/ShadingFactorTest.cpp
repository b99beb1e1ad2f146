/*
 * Exercises ShadingFactor from a new object through editing parts, computing factors per
 * temperature class, wording descriptions and saving. Most tests start from WithParts, which adds
 * parts through a fake point editor, or from Calculated3Parts, which goes on to draw the horizon
 * and spread the factors over the temperature classes. Fakes stand in for the dialogs, tables and
 * windows, so the checks read what the horizon wrote into them. Equality of two horizons and
 * equality of their saved bytes serve as the main proof that load, copy and move lose nothing.
 * Each test builds its own horizons, so the order of the tests does not matter.
 */
#include "climate/horizon/ShadingFactor.h"

#include "HorizonFakes.h"
#include "base/TextFields.h"
#include "platform/Errors.h"

#include <LanguageFiles.h>
#include <WordedFaults.h>
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <limits>

namespace kd7 {
namespace {

using test::FakeFactorTable;
using test::FakePartList;
using test::FakePointEditor;

// Parts are read with the class's own number parser, so text that is not a number becomes 0
// instead of an error.
const ShadingFactorData::NumberReader kNum = [](std::string_view t) { return ShadingFactor::NumValue(t); };

// Exact comparison is enough, because the values tested are assigned constants and not results of
// arithmetic. A NaN in any cell makes it return false, since NaN differs from everything.
bool AllFactors(const ShadingFactor& h, float v) {
    for (int k = 0; k < 3; ++k)
        for (int d = 0; d < 6; ++d)
            for (int p = 0; p < 3; ++p)
                if (h.ShadingFactors(k, d, p) != v) return false;
    return true;
}
// Covers all 201 classes, -100 to 100, for each of the 18 pairs of kind and direction.
bool AllSft(const ShadingFactor& h, float v) {
    for (int k = 0; k < 3; ++k)
        for (int d = 0; d < 6; ++d)
            for (int t = -100; t <= 100; ++t)
                if (h.SFT(k, d, t) != v) return false;
    return true;
}
// Both ends count: azimuth 0 and 360 are separate cells, as are altitudes 0 and 90, which makes
// 361 * 91 cells.
bool AllSky(const ShadingFactor& h, float v) {
    for (int a = 0; a <= 360; ++a)
        for (int e = 0; e <= 90; ++e)
            if (h.GetSkyView(a, e) != v) return false;
    return true;
}

// A horizon with parts 0 to n, part i named "P<i>".
ShadingFactor WithParts(int n) {
    ShadingFactor h;
    // The reset comes first because it empties the parts; it also names part 0 "Del - 0", which
    // later tests expect.
    h.reset("Del");
    FakePointEditor w;
    for (int i = 1; i <= n; ++i) {
        // Part i spans -10i to 10i degrees with a level upper edge at 5i, so the parts lie inside
        // each other. Part 2, for example, covers -20 to 20 with its edge at 10.
        w.type("P" + std::to_string(i), -10.0f * i, 10.0f * i, 5.0f * i, 5.0f * i, 0, 0);
        EXPECT_TRUE(h.AddPart(w, kNum));
    }
    return h;
}

// A new object and a reset one are different states: class factors go from 1 to 0, the sky from 0
// to 1 and Calculated from 0 to 1. UseComponent and HorizonType survive a reset, so they are given
// values here that differ from a new object's.
TEST(ShadingFactorTest, NewObjectAndReset) {
    ShadingFactor h;
    EXPECT_EQ(h.UseComponent, -1);
    EXPECT_EQ(h.HorizonType, 1);
    EXPECT_EQ(h.Calculated, 0);
    ASSERT_NE(h.Part(0), nullptr);
    EXPECT_EQ(h.Part(0)->PartNo, 0);
    EXPECT_EQ(h.Part(1), nullptr);
    EXPECT_TRUE(AllFactors(h, 1));
    EXPECT_TRUE(AllSft(h, 1));
    EXPECT_TRUE(AllSky(h, 0));

    h.UseComponent = 0;
    h.HorizonType = 5;
    h.HorizonActive = 1;
    h.Latitude = 59;
    h.ManualFactors = 1;
    h.reset("Del");
    EXPECT_TRUE(AllFactors(h, 1));
    EXPECT_TRUE(AllSft(h, 0));
    EXPECT_TRUE(AllSky(h, 1));
    EXPECT_EQ(h.HorizonName, "Horizont");
    EXPECT_EQ(h.Calculated, 1);
    EXPECT_EQ(h.HorizonActive, 0);
    EXPECT_EQ(h.ManualFactors, 0);
    EXPECT_EQ(h.Latitude, 0);
    EXPECT_EQ(h.UseComponent, 0);
    EXPECT_EQ(h.HorizonType, 5);
    const ShadingFactorData& base = *h.Part(0);
    EXPECT_EQ(base.Name, "Del - 0");
    EXPECT_EQ(base.AngleLow, -180);
    EXPECT_EQ(base.AngleHigh, 180);
    EXPECT_EQ(base.TopAngleHigh, 0);
    EXPECT_EQ(base.OpacBottomAngleLow, 1);

    // A second reset must change nothing, or a comparison between two reset horizons would depend
    // on their past.
    ShadingFactor again = h;
    again.reset("Del");
    EXPECT_EQ(again, h);
}

// A copy's class factors are the source's bit for bit, also over a horizon
// that holds nearly the same ones: a zero's sign, a NaN, the first and the
// last class, and factors taken back to those of a new horizon.
TEST(ShadingFactorTest, CopiedClassFactorsAreTheSourcesBitForBit) {
    // Comparing floats with == would hide the cases of interest: -0 equals +0, and a NaN never
    // equals itself. The bit patterns tell them apart.
    const auto bits = [](float v) { return std::bit_cast<std::uint32_t>(v); };
    const struct {
        int kind, direction, cls;
        float value;
    } cases[] = {{0, 0, -100, -0.0f},
                 {2, 5, 100, -0.0f},
                 {1, 3, 7, std::numeric_limits<float>::quiet_NaN()},
                 {1, 3, 7, 0.75f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cls);
        ShadingFactor source, copy;
        source.SFT(c.kind, c.direction, c.cls, c.value);
        // The target differs from the source in one class at most, so a copy that skips factors it
        // takes for equal would show here.
        copy = source;
        EXPECT_EQ(bits(copy.SFT(c.kind, c.direction, c.cls)), bits(c.value));
        const ShadingFactor constructed(source);
        EXPECT_EQ(bits(constructed.SFT(c.kind, c.direction, c.cls)), bits(c.value));
        const ShadingFactor fresh;
        // The way back matters too: the copy must drop the special value again and not keep it
        // because the source looks like a default.
        copy = fresh;
        EXPECT_EQ(bits(copy.SFT(c.kind, c.direction, c.cls)), bits(fresh.SFT(c.kind, c.direction, c.cls)));
    }
}

TEST(ShadingFactorTest, ResetEmptiesParts) {
    ShadingFactor h = WithParts(3);
    h.reset("Del");
    EXPECT_EQ(h.NrOfPart(), 0);
    EXPECT_EQ(h.Part(1), nullptr);
    // An empty slot within the range gives null; only an index past the last slot throws.
    EXPECT_EQ(h.Part(3), nullptr);
}

TEST(ShadingFactorTest, AddPartNumbersAndReadsTheEditor) {
    ShadingFactor h = WithParts(3);
    EXPECT_EQ(h.NrOfPoint, 3);
    EXPECT_EQ(h.NrOfPart(), 3);
    ASSERT_NE(h.Part(2), nullptr);
    // Numbers follow the order of adding and start at 1, since part 0 is the base part that each
    // horizon has.
    EXPECT_EQ(h.Part(2)->PartNo, 2);
    EXPECT_EQ(h.Part(2)->Name, "P2");
    EXPECT_EQ(h.Part(2)->AngleLow, -20);
    EXPECT_EQ(h.Part(3)->TopAngleHigh, 15);
}

TEST(ShadingFactorTest, AddPartStopsWhenAllSlotsAreUsed) {
    ShadingFactor h = WithParts(0);
    FakePointEditor w;
    w.type("x", -1, 1, 5, 5, 0, 0);
    // There are 256 slots besides part 0. The call after the last one returns false and must leave
    // the count at 256.
    for (int i = 1; i <= 256; ++i) ASSERT_TRUE(h.AddPart(w, kNum));
    EXPECT_FALSE(h.AddPart(w, kNum));
    EXPECT_EQ(h.NrOfPart(), 256);
}

TEST(ShadingFactorTest, DelPartRemovesExactlyOne) {
    struct Case {
        int n;
        std::vector<std::string> names;
    };
    // Only an index from 1 to the part count removes anything. The base part 0, an index one past
    // the end and a negative one leave the list unchanged.
    const Case cases[] = {
        {2, {"Del - 0", "P1", "P3"}},
        {3, {"Del - 0", "P1", "P2"}},
        {1, {"Del - 0", "P2", "P3"}},
        {0, {"Del - 0", "P1", "P2", "P3"}},
        {4, {"Del - 0", "P1", "P2", "P3"}},
        {-1, {"Del - 0", "P1", "P2", "P3"}},
    };
    for (const Case& c : cases) {
        ShadingFactor h = WithParts(3);
        h.DelPart(c.n);
        std::vector<std::string> names;
        // Runs to NrOfPart() inclusive, because the count leaves out the base part at index 0.
        for (int i = 0; i <= h.NrOfPart(); ++i) names.push_back(h.Part(i)->Name);
        EXPECT_EQ(names, c.names) << "DelPart " << c.n;
        EXPECT_EQ(h.Part(h.NrOfPart() + 1), nullptr);
    }
    // Moved parts keep their numbers.
    ShadingFactor h = WithParts(3);
    h.DelPart(1);
    // After a deletion the slot index and PartNo differ: slot 1 now holds the part that was added
    // second. Code that looks up a part by PartNo after a deletion would get the wrong one.
    EXPECT_EQ(h.Part(1)->PartNo, 2);

    ShadingFactor base = WithParts(0);
    base.DelPart(0);
    base.DelPart(1);
    EXPECT_EQ(base.NrOfPart(), 0);
    EXPECT_NE(base.Part(0), nullptr);
}

TEST(ShadingFactorTest, ReadAndWritePartGoThroughThePointEditor) {
    ShadingFactor h = WithParts(2);
    FakePointEditor w;
    h.WritePart(w, 1, "Del 1");
    EXPECT_EQ(w.names, "P1");
    w.names = "Ny";
    // The fourth value field of the editor is the one that ends up in TopAngleHigh.
    w.values[3] = "40";
    h.ReadPart(w, 1, kNum);
    EXPECT_EQ(h.Part(1)->Name, "Ny");
    EXPECT_EQ(h.Part(1)->TopAngleHigh, 40);
    // Two different errors: 5 is a valid slot with no part in it, while 300 lies beyond the slots
    // and is a range error.
    EXPECT_THROW(h.ReadPart(w, 5, kNum), KD7Error);
    EXPECT_THROW(h.WritePart(w, 300, "x"), RangeError);
}

// Each bad call is one step outside a limit where the limit is known from the other tests, for
// example class 101 against 100 and sky azimuth 361 against 360. The two calls at the end confirm
// that the outermost valid indexes are accepted.
TEST(ShadingFactorTest, IndexesOutOfRangeAreErrors) {
    ShadingFactor h;
    EXPECT_THROW(h.ShadingFactors(3, 0, 0), RangeError);
    EXPECT_THROW(h.ShadingFactors(0, 6, 0), RangeError);
    EXPECT_THROW(h.ShadingFactors(0, 0, 3, 1.0f), RangeError);
    EXPECT_THROW(h.SFT(1, 1, 101), RangeError);
    EXPECT_THROW(h.SFT(1, 1, -101), RangeError);
    EXPECT_THROW(h.GetTotalCounter(1, 5, 0), RangeError);
    EXPECT_THROW(h.GetSkyView(361, 0), RangeError);
    EXPECT_THROW(h.GetSkyView(0, 91), RangeError);
    EXPECT_THROW(h.GetDecla(9), RangeError);
    EXPECT_THROW(h.Part(257), RangeError);
    EXPECT_NO_THROW(h.SFT(2, 5, -100));
    EXPECT_NO_THROW(h.ShadingFactors(2, 5, 2));
}

TEST(ShadingFactorTest, SetFactorReadsTheTable) {
    ShadingFactor h;
    h.reset("Del");
    FakeFactorTable t;
    // The first key picks the factor and the second the direction: 1 fills (2, i, 2), 2 fills (1,
    // i, 2), 3 fills (2, i, 1) and 4 fills (1, i, 1). The texts mix decimal point, decimal comma,
    // surrounding blanks and an exponent, all of which must be read.
    for (int i = 0; i <= 4; ++i) {
        t.cells[{1, i}] = "0.1" + std::to_string(i);
        t.cells[{2, i}] = "0,2" + std::to_string(i);
        t.cells[{3, i}] = " 0.3" + std::to_string(i) + " ";
        t.cells[{4, i}] = "4E-1";
    }
    t.cells[{2, 3}] = "";
    t.cells[{4, 4}] = "abc";
    // A number followed by other text counts as no number at all, so the factor becomes 0 and not
    // 12.
    t.cells[{3, 4}] = "12 kW";
    h.SetFactor(t);
    EXPECT_FLOAT_EQ(h.ShadingFactors(2, 1, 2), 0.11f);
    EXPECT_FLOAT_EQ(h.ShadingFactors(1, 2, 2), 0.22f);
    EXPECT_FLOAT_EQ(h.ShadingFactors(2, 0, 1), 0.30f);
    EXPECT_FLOAT_EQ(h.ShadingFactors(1, 0, 1), 0.4f);
    EXPECT_EQ(h.ShadingFactors(1, 3, 2), 0.0f);  // empty
    EXPECT_EQ(h.ShadingFactors(1, 4, 1), 0.0f);  // not a number
    EXPECT_EQ(h.ShadingFactors(2, 4, 1), 0.0f);
    // The table has no cells for third index 0, direction 5 or kind 0, so those factors keep the 1
    // they got from the reset.
    for (int i = 0; i <= 4; ++i) {
        EXPECT_EQ(h.ShadingFactors(1, i, 0), 1.0f);
        EXPECT_EQ(h.ShadingFactors(2, i, 0), 1.0f);
    }
    EXPECT_EQ(h.ShadingFactors(1, 5, 1), 1.0f);
    EXPECT_EQ(h.ShadingFactors(0, 1, 1), 1.0f);
}

// The whole text must be a number: "1.2.3" gives 0, not 1.2. Since bad text and a real zero give
// the same result, a caller cannot tell them apart from the return value.
TEST(ShadingFactorTest, NumValueIsSilent) {
    EXPECT_EQ(ShadingFactor::NumValue(""), 0);
    EXPECT_EQ(ShadingFactor::NumValue("12"), 12);
    EXPECT_EQ(ShadingFactor::NumValue("abc"), 0);
    EXPECT_EQ(ShadingFactor::NumValue("-1.5"), -1.5);
    EXPECT_EQ(ShadingFactor::NumValue("1,25"), 1.25);
    EXPECT_EQ(ShadingFactor::NumValue("1.2.3"), 0);
    EXPECT_EQ(ShadingFactor::NumValue("-"), 0);
}

TEST(ShadingFactorTest, PartOBAndHelpers) {
    EXPECT_FLOAT_EQ(ShadingFactor::PartOB(5, 3, 2, 10, 20), 20);
    EXPECT_FLOAT_EQ(ShadingFactor::PartOB(3, 5, 2, 10, 20), 10);
    EXPECT_FLOAT_EQ(ShadingFactor::PartOB(3, 5, 0, 10, 20), 10);
    EXPECT_FLOAT_EQ(ShadingFactor::PartOB(7, 3, 2, 10, 10), 10);
    // The line through (0, 0) and (10, 20) has slope 2, so 15 gives 30. The point lies outside the
    // two given ones, which shows that the result is extrapolated and not held at 20.
    EXPECT_FLOAT_EQ(ShadingFactor::LineRegression(15, 0, 10, 0, 20), 30);
    float a = 1.5f;
    ShadingFactor::SumIt(a, 2);
    EXPECT_EQ(a, 3.5f);
    EXPECT_EQ(ShadingFactor::max(2, 2), 2);
    EXPECT_EQ(ShadingFactor::max(0, -3), 0);
    EXPECT_EQ(ShadingFactor::min(1, 4), 1);
    // The angle is moved by whole turns into the given range: -190 + 360 = 170, and 725 - 2 * 360
    // = 5, so more than one turn must be handled.
    EXPECT_EQ(ShadingFactor::vink(-190, 0, 360), 170);
    EXPECT_EQ(ShadingFactor::vink(725, -180, 180), 5);
    EXPECT_FLOAT_EQ(ShadingFactor::Azimuth(0.2f, 0.5f, 0.0f, 1), 0.0f);   // neither condition
    // The expected half turn is 3.14 itself; a more exact pi would fail this comparison.
    EXPECT_FLOAT_EQ(ShadingFactor::Azimuth(0.2f, 0.5f, 3.0f, 1), 3.14f);  // |c| beyond the arccosine
    EXPECT_FLOAT_EQ(ShadingFactor::Azimuth(0.2f, 0.5f, 3.0f, 0), 0.0f);
    EXPECT_FLOAT_EQ(ShadingFactor::Azimuth(0.5f, 0.2f, 0.0f, 1), 3.14f);  // b between 0 and a
    EXPECT_FLOAT_EQ(ShadingFactor::Azimuth(0.5f, 0.2f, 3.0f, 1), 0.0f);   // both
    EXPECT_FLOAT_EQ(ShadingFactor::Azimuth(0.2f, 0.5f, -3.0f, 1), 0.0f);
    ShadingFactor h = WithParts(2);  // parts 1 and 2: upper edges 5 and 10
    // Both parts cover direction 0 with edges above the horizontal, yet the result is 0. Once part
    // 1 is lowered to -4, that negative edge is what comes back for a direction it covers.
    EXPECT_EQ(h.HAngle(0), 0.0f);
    h.Part(1)->TopAngleLow = -4;
    h.Part(1)->TopAngleHigh = -4;
    EXPECT_EQ(h.HAngle(5), -4.0f);
    EXPECT_EQ(h.HAngle(15), 0.0f);  // only part 2 covers it
    float t = 600;
    // The value is limited in place to 0 to 500, through the reference passed in.
    ShadingFactor::checktemp(t);
    EXPECT_EQ(t, 500);
    t = -3;
    ShadingFactor::checktemp(t);
    EXPECT_EQ(t, 0);
}

// Holds the day and night shares per temperature class and a horizon whose summer and winter
// factors differ for all kinds and directions. Results between 0.5 and 0.9 then show how far a
// class has been blended from winter to summer.
class TempDistribution : public ::testing::Test {
protected:
    std::array<float, 201> day{}, night{};
    ShadingFactor h;
    void SetUp() override {
        // Sets the class factors to 0, so a class that the calculation fails to write stands out
        // from both 0.5 and 0.9.
        h.reset("Del");
        for (int k = 0; k < 3; ++k)
            for (int d = 0; d < 6; ++d) {
                h.ShadingFactors(k, d, 1, 0.9f);  // summer
                h.ShadingFactors(k, d, 2, 0.5f);  // winter
            }
    }
    void share(int t, float dayShare, float nightShare) {
        // Classes start at -100 and the array at 0, so class -20 is stored at index 80.
        day[static_cast<std::size_t>(t + 100)] = dayShare;
        night[static_cast<std::size_t>(t + 100)] = nightShare;
    }
};

// The share of all classes up to and including t decides the factor: winter up to 0.2, summer from
// 0.8, and a straight line between. For 0.4 that is (0.4 - 0.2) / 0.6 = 1/3 of the way from 0.5 to
// 0.9, about 0.633.
TEST_F(TempDistribution, CumulativeShareChoosesWinterSummerOrBlend) {
    // Five classes of 20 % each: cumulative 0.2, 0.4, 0.6, 0.8, 1.0.
    for (int t : {-20, -10, 0, 10, 20}) share(t, 10, 10);
    h.TempDistrube_SFT(day, night);
    EXPECT_FLOAT_EQ(h.SFT(1, 1, -100), 0.5f);  // nothing colder yet
    EXPECT_FLOAT_EQ(h.SFT(1, 1, -20), 0.5f);   // exactly 0.2: winter
    // A class without a share of its own keeps the sum reached by the colder ones, here still 0.2.
    EXPECT_FLOAT_EQ(h.SFT(1, 1, -15), 0.5f);
    EXPECT_NEAR(h.SFT(2, 3, -10), 0.5 + 0.4 / 3, 1e-6);  // 0.4
    EXPECT_NEAR(h.SFT(1, 1, 0), 0.5 + 0.4 * 2 / 3, 1e-6);  // 0.6
    EXPECT_FLOAT_EQ(h.SFT(1, 1, 10), 0.9f);    // exactly 0.8: summer
    EXPECT_FLOAT_EQ(h.SFT(0, 5, 100), 0.9f);
}

TEST_F(TempDistribution, HalfWayIsTheMean) {
    share(-5, 25, 25);
    share(5, 25, 25);
    h.TempDistrube_SFT(day, night);
    EXPECT_FLOAT_EQ(h.SFT(1, 0, -5), 0.7f);
}

TEST_F(TempDistribution, SharesAreRoundedToWholePercentAsTheySum) {
    share(-30, 0.2f, 0.2f);  // 0.4 rounds to nothing
    share(-20, 0.3f, 0.3f);  // 0.6 rounds to 1
    share(0, 49.5f, 49.5f);  // 100 in all
    h.TempDistrube_SFT(day, night);
    EXPECT_FLOAT_EQ(h.SFT(1, 1, -30), 0.5f);
    // 1 / 100 is still winter; then nothing changes until class 0.
    EXPECT_FLOAT_EQ(h.SFT(1, 1, -20), 0.5f);
    // The last class adds 99 to the 1 before it, so the sum jumps from 0.01 to 1 and passes the
    // whole blend in one step.
    EXPECT_FLOAT_EQ(h.SFT(1, 1, 0), 0.9f);
}

TEST_F(TempDistribution, EmptyTableIsAnErrorAndChangesNothing) {
    h.SFT(1, 1, 0, 0.25f);
    // With no shares there is no total to divide by. The error has to come before the first write:
    // the 0.25 set by hand and the 0 left by the reset must both still be there.
    EXPECT_THROW(h.TempDistrube_SFT(day, night), KD7Error);
    EXPECT_EQ(h.SFT(1, 1, 0), 0.25f);
    EXPECT_EQ(h.SFT(1, 1, 1), 0.0f);
}

// Despite the name, the factors become 1, not 0. The class factors are written too; the reset had
// left them at 0.
TEST(ShadingFactorTest, ZeroShadesSetsEveryFactorToOne) {
    ShadingFactor h;
    h.reset("Del");
    h.ShadingFactors(1, 1, 1, 0.3f);
    h.ZeroShades();
    EXPECT_TRUE(AllFactors(h, 1));
    EXPECT_TRUE(AllSft(h, 1));
}

TEST(ShadingFactorTest, SetActDrivesTheProgressDisplay) {
    ShadingFactor h;
    ScriptedUserDialogs ui;
    // A negative value opens a run: -100 means 100 steps, with the text as title, and shows 0.
    // Later values are shown as a fraction of that, so 50 gives 0.5.
    h.SetAct(ui, -100, "Beräkning av horisontskuggning");
    h.SetAct(ui, 50);
    // 256 is the signal to close the display, not a step to show, and adds no progress value.
    h.SetAct(ui, 256);
    h.SetAct(ui, 60);  // hidden: shows nothing
    ASSERT_EQ(ui.said().size(), 1u);
    EXPECT_EQ(ui.said()[0].kind, "progress");
    EXPECT_EQ(ui.said()[0].text, "Beräkning av horisontskuggning");
    EXPECT_EQ(ui.progressValues, (std::vector<double>{0.0, 0.5}));

    // A run of 0 steps: any value fills the bar.
    ui.progressValues.clear();
    // 0 also opens a run. The next step must not be divided by the run's length of 0, so it is
    // shown as 1.
    h.SetAct(ui, 0);
    h.SetAct(ui, 3);
    EXPECT_EQ(ui.progressValues, (std::vector<double>{0.0, 1.0}));
}

TEST(ShadingFactorTest, SetActSeesTheStopRequest) {
    ShadingFactor h;
    ScriptedUserDialogs ui;
    // The opening call counts as the first update, so the stop is noticed at the second, the first
    // real step. RunV() then returns true, which means that a stop was asked for, not that the run
    // goes on.
    ui.cancelProgressAfter(2);
    h.SetAct(ui, -10);
    EXPECT_FALSE(h.RunV());
    h.SetAct(ui, 1);
    EXPECT_TRUE(h.RunV());
}

// The part count is kept in the float NrOfPoint; the getter turns it into an integer and the
// setter writes the same field, so the two cannot drift apart.
TEST(ShadingFactorTest, NrOfPartRoundsNrOfPoint) {
    ShadingFactor h;
    h.NrOfPoint = 3;
    EXPECT_EQ(h.NrOfPart(), 3);
    h.NrOfPart(2);
    EXPECT_EQ(h.NrOfPoint, 2.0f);
}

// --- Descriptions ---

TEST(ShadingFactorTest, PartDescriptions) {
    ShadingFactor h = WithParts(3);
    // A missing part gives a sentence of its own, neither an error nor an empty text.
    EXPECT_EQ(h.PointDescription(7), "Del 7 är ej definierad!");
    ShadingFactorData& p = *h.Part(1);
    p.AngleLow = -45;
    p.AngleHigh = 45;
    p.BottomAngleLow = p.BottomAngleHigh = 0;
    p.TopAngleLow = p.TopAngleHigh = 30;
    p.OpacBottomAngleLow = p.OpacBottomAngleHigh = p.OpacTopAngleLow = p.OpacTopAngleHigh = 1;
    // One corner is changed after all four were set to 1, so the 25% can appear only at the lower
    // edge of the first side.
    p.OpacBottomAngleLow = 0.25f;
    EXPECT_EQ(h.PointDescription(1),
              "Del 1: Från vädersträcksvinkel -45 skuggar delen från en höjdvinkel på 0 grader med en "
              "skuggningseffekt på 25% till en höjdvinkel på 30 grader med en skuggningseffekt på 100%, till "
              "vädersträcksvinkel 45 skuggar delen från en höjdvinkel på 0 grader med en skuggningseffekt på 100% "
              "till en höjdvinkel på 30 grader med en skuggningseffekt på 100%.");

    EXPECT_EQ(h.BaseDescription(), "Ingen generell skuggning för alla väderstreck.");
    // Only the fields of the low side are set, and they alone appear in the text: the base part is
    // the same in all directions, so its high side is not described.
    h.Part(0)->TopAngleLow = 12.5f;
    h.Part(0)->OpacTopAngleLow = 0.5f;
    EXPECT_EQ(h.BaseDescription(','),
              "Grundskuggning mot alla väderstreck skuggar delen från en höjvinkel på 0 grader med en "
              "skuggningseffekt på 100% till en höjvinkel på 12,5 grader med en skuggningseffekt på 50%.");
}

// The same descriptions in each language, with the figures where the
// language puts them and no word of the other language.
TEST(ShadingFactorTest, PartDescriptionsSpeakTheChosenLanguage) {
    // The angles all differ from each other, and so do the four opacities, so two figures swapped
    // in either language would change the sentence.
    ShadingFactor h = WithParts(3);
    ShadingFactorData& p = *h.Part(2);
    p.AngleLow = 10;
    p.AngleHigh = 80;
    p.BottomAngleLow = 5;
    p.TopAngleLow = 20;
    p.BottomAngleHigh = 0;
    p.TopAngleHigh = 40;
    p.OpacBottomAngleLow = 0.5f;
    p.OpacTopAngleLow = 1;
    p.OpacBottomAngleHigh = 0.75f;
    p.OpacTopAngleHigh = 0.25f;
    // The sentences are made by functions that refer to the horizon, so they see its state at the
    // time of the call. The unshaded base part must therefore be checked before the base part is
    // changed below.
    struct Case {
        const char* what;
        std::function<std::string(const Texts&)> say;
        std::string english, swedish;
    };
    const Case cases[] = {
        {"a part the horizon lacks", [&](const Texts& t) { return h.PointDescription(9, '.', t); },
         "Part 9 is not defined!", "Del 9 är ej definierad!"},
        {"a part", [&](const Texts& t) { return h.PointDescription(2, ',', t); },
         "Part 2: from the direction angle 10 it shades from an elevation angle of 5 degrees with a shading "
         "effect of 50% up to an elevation angle of 20 degrees with a shading effect of 100%, to the direction "
         "angle 80 it shades from an elevation angle of 0 degrees with a shading effect of 75% up to an "
         "elevation angle of 40 degrees with a shading effect of 25%.",
         "Del 2: Från vädersträcksvinkel 10 skuggar delen från en höjdvinkel på 5 grader med en skuggningseffekt "
         "på 50% till en höjdvinkel på 20 grader med en skuggningseffekt på 100%, till vädersträcksvinkel 80 "
         "skuggar delen från en höjdvinkel på 0 grader med en skuggningseffekt på 75% till en höjdvinkel på 40 "
         "grader med en skuggningseffekt på 25%."},
        {"a base part without shading", [&](const Texts& t) { return h.BaseDescription('.', t); },
         "No general shading for all directions.", "Ingen generell skuggning för alla väderstreck."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::ExpectSaidInBothLanguages(c.say, c.english, c.swedish);
        // Without a language: the built-in Swedish.
        EXPECT_EQ(c.say(Texts()), c.swedish);
    }
    h.Part(0)->TopAngleLow = 12.5f;
    h.Part(0)->OpacTopAngleLow = 0.5f;
    test::ExpectSaidInBothLanguages(
        [&](const Texts& t) { return h.BaseDescription(',', t); },
        "Base shading towards all directions shades from an elevation angle of 0 degrees with a shading effect of "
        "100% up to an elevation angle of 12,5 degrees with a shading effect of 50%.",
        "Grundskuggning mot alla väderstreck skuggar delen från en höjvinkel på 0 grader med en skuggningseffekt "
        "på 100% till en höjvinkel på 12,5 grader med en skuggningseffekt på 50%.");
}

// --- The horizon section and copies ---

std::size_t CodedSize(std::string_view text) {
    // Measures the stored length by writing the text, so the tests that patch bytes need not know
    // how the string is encoded.
    BinaryWriter w;
    WriteCodedString(w, text);
    return w.size();
}

Bytes Saved(const ShadingFactor& h) {
    BinaryWriter w;
    h.Save(w);
    return w.take();
}

TEST(ShadingFactorTest, ResetHorizonRoundTripsThroughItsSection) {
    ShadingFactor h;
    h.reset("Del");
    Bytes bytes = Saved(h);
    // First 8 bytes for the empty value, UseComponent and NrOfPoint, then 42 per part beside its
    // name (a 2-byte number and ten floats), here for the base part only, then 8 for four short
    // fields. The rest are floats: 18 pairs of kind and direction with 3 factors and 201 classes
    // each, and 361 * 91 for the sky among them.
    const std::size_t fixed = 8 + 42 * 1 + 8 + 4 * (18 * 204 + 90 + 361 * 91 + 4 + 9);
    EXPECT_EQ(bytes.size(), fixed + CodedSize("Horizont") + CodedSize("Del - 0"));

    ShadingFactor back;
    BinaryReader r(bytes);
    back.load(r);
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(back, h);
    EXPECT_EQ(back.NrOfPart(), 0);
    EXPECT_TRUE(AllFactors(back, 1));
    EXPECT_TRUE(AllSft(back, 0));
    EXPECT_TRUE(AllSky(back, 1));
    EXPECT_EQ(back.HorizonName, "Horizont");
    EXPECT_EQ(back.Calculated, 1);
}

// A horizon with as much non-default content as possible: names with Swedish letters, a drawn sky
// and blended class factors. Calculated is set by hand after the drawing, and the shares sit in
// classes 0 (day) and 20 (night).
ShadingFactor Calculated3Parts() {
    ShadingFactor h = WithParts(3);
    h.HorizonName = "Horisont för byggnad";
    h.Part(2)->Name = "Skog åt öster";
    test::FakeHorizonWindow window;
    ScriptedUserDialogs ui;
    h.Draw(window, 0, 57.7f, ui);
    h.HorizonActive = 1;
    h.Calculated = 1;
    h.HorizonType = 5;
    std::array<float, 201> day{}, night{};
    day[100] = 50;
    night[120] = 50;
    h.TempDistrube_SFT(day, night);
    return h;
}

TEST(ShadingFactorTest, CalculatedHorizonRoundTripsThroughItsSection) {
    const ShadingFactor h = Calculated3Parts();
    Bytes bytes = Saved(h);
    // Another object with more parts takes exactly the stored ones.
    ShadingFactor back = WithParts(5);
    BinaryReader r(bytes);
    back.load(r);
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(back, h);
    EXPECT_EQ(back.Part(2)->Name, "Skog åt öster");
    EXPECT_EQ(back.Part(4), nullptr);
    EXPECT_EQ(back.Part(5), nullptr);
    EXPECT_EQ(Saved(back), bytes);
}

TEST(ShadingFactorTest, SectionLayoutFieldByField) {
    ShadingFactor h;
    h.reset("Del");
    // With empty names each string takes only its 2 length bytes, so the fields after it can be
    // read in plain sequence.
    h.HorizonName = "";
    h.Part(0)->Name = "";
    h.UseComponent = 0;
    h.ManualFactors = 1;
    h.HorizonType = 5;
    h.ShadingFactors(0, 0, 1, 0.75f);
    h.SFT(0, 0, -100, 0.5f);
    h.Latitude = 57.5f;
    Bytes b = Saved(h);
    BinaryReader r(b);
    EXPECT_EQ(r.u16(), 0);  // empty name
    EXPECT_EQ(r.i16(), 0);  // empty value
    EXPECT_EQ(r.i16(), 0);  // UseComponent
    EXPECT_EQ(r.f32(), 0.0f);  // NrOfPoint
    EXPECT_EQ(r.i16(), 0);  // PartNo
    EXPECT_EQ(r.u16(), 0);  // part name
    EXPECT_EQ(r.f32(), -180.0f);  // AngleLow
    EXPECT_EQ(r.f32(), 180.0f);   // AngleHigh
    // The part's remaining eight floats: four corner angles and four opacities.
    r.skip(8 * 4);
    EXPECT_EQ(r.i16(), 1);  // ManualFactors
    EXPECT_EQ(r.i16(), 5);  // HorizonType
    EXPECT_EQ(r.i16(), 1);  // Calculated
    EXPECT_EQ(r.i16(), 0);  // HorizonActive
    EXPECT_EQ(r.f32(), 1.0f);   // factor (0, 0, 0)
    EXPECT_EQ(r.f32(), 0.75f);  // factor (0, 0, 1)
    EXPECT_EQ(r.f32(), 1.0f);
    // The class factors of a pair follow directly after its three factors; they are not gathered
    // in a block of their own.
    EXPECT_EQ(r.f32(), 0.5f);  // SFT (0, 0, -100)
    // The section ends with 13 floats, the 4 + 9 of the size formula, and the latitude in radians
    // is the first of them.
    r.seek(b.size() - 4 * 13);
    EXPECT_EQ(r.f32(), 0.0f);   // LatitudeRad
    EXPECT_EQ(r.f32(), 57.5f);  // Latitude
}

TEST(ShadingFactorTest, LoadSkipsAStoredValueOfAnyKnownType) {
    ShadingFactor h = WithParts(1);
    Bytes b = Saved(h);
    // Replace the empty value after the name with a stored long.
    const std::size_t at = CodedSize(h.HorizonName);
    Bytes patched(b.begin(), b.begin() + static_cast<long>(at));
    // A 2-byte type code 3, low byte first, followed by a 4-byte value. The load must step over
    // the value by the size its type has, or everything after it would be read out of place.
    for (std::uint8_t c : {3, 0, 1, 2, 3, 4}) patched.push_back(c);
    patched.insert(patched.end(), b.begin() + static_cast<long>(at + 2), b.end());
    ShadingFactor back;
    BinaryReader r(patched);
    back.load(r);
    EXPECT_EQ(back, h);

    // The size of an unknown type is not known, so the load cannot skip it and has to refuse the
    // section.
    patched[at] = 99;  // not a value type
    ShadingFactor bad;
    BinaryReader r2(patched);
    EXPECT_THROW(bad.load(r2), FormatError);
}

TEST(ShadingFactorTest, TruncatedOrCorruptSectionLeavesTheHorizonAsItWas) {
    const ShadingFactor h = Calculated3Parts();
    Bytes b = Saved(h);
    // The cuts fall at the very start, inside the name, inside part 0, halfway through and one
    // byte before the end. Even the last must leave the target as it was, so nothing may be taken
    // over until the whole section has been read.
    for (std::size_t cut : {std::size_t{0}, std::size_t{5}, std::size_t{60}, b.size() / 2, b.size() - 1}) {
        Bytes part(b.begin(), b.begin() + static_cast<long>(cut));
        ShadingFactor target = WithParts(2);
        const ShadingFactor before = target;
        BinaryReader r(part);
        EXPECT_THROW(target.load(r), FormatError) << cut;
        EXPECT_EQ(target, before) << cut;
        // The reader goes back to where the section began, so the caller can still tell where the
        // failed section starts.
        EXPECT_EQ(r.position(), 0u);
    }
    // A part count beyond the 256 slots, or below 0.
    for (float count : {300.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        Bytes bad = b;
        BinaryWriter w;
        w.f32(count);
        // The count lies 4 bytes after the name, behind the 2-byte empty value and the 2-byte
        // UseComponent.
        std::copy(w.data().begin(), w.data().end(), bad.begin() + static_cast<long>(CodedSize(h.HorizonName) + 4));
        ShadingFactor target;
        BinaryReader r(bad);
        EXPECT_THROW(target.load(r), FormatError) << count;
        EXPECT_NE(target.Part(0), nullptr);
    }
}

TEST(ShadingFactorTest, CopyOfIsIndependent) {
    const ShadingFactor source = Calculated3Parts();
    // The copy has more parts than the source, so parts 4 to 6 have to go; the opposite case
    // follows further down.
    ShadingFactor copy = WithParts(6);
    copy.CopyOf(source);
    EXPECT_EQ(copy, source);
    EXPECT_EQ(copy.Part(4), nullptr);
    EXPECT_EQ(copy.Part(6), nullptr);
    // Different addresses show that the parts are duplicated; a shared part would let the edit
    // below reach the source.
    EXPECT_NE(copy.Part(1), source.Part(1));
    copy.Part(1)->TopAngleHigh = 80;
    copy.ShadingFactors(1, 1, 1, 0.1f);
    EXPECT_EQ(source.Part(1)->TopAngleHigh, 5);
    EXPECT_NE(source.ShadingFactors(1, 1, 1), 0.1f);

    // From fewer parts to more.
    ShadingFactor small = WithParts(1);
    small.CopyOf(source);
    EXPECT_EQ(small, source);
    EXPECT_EQ(Saved(small), Saved(source));

    // Copies of the value type are deep as well.
    ShadingFactor value = source;
    value.Part(3)->Name = "changed";
    EXPECT_EQ(source.Part(3)->Name, "P3");
}

// Copies of a horizon share its sky view until one of them changes it: a
// change to any copy, by every way a sky is written, leaves the others'.
TEST(ShadingFactorTest, CopiesShareTheSkyOnlyUntilOneChangesIt) {
    const ShadingFactor source = Calculated3Parts();
    const Bytes stored = Saved(source);
    const float open = source.GetSkyView(0, 90), blocked = source.GetSkyView(180, 1);
    // Makes sure the sky is not uniform, as the later comparisons would prove little if all cells
    // were equal.
    ASSERT_NE(open, blocked);

    ShadingFactor drawn = source;
    test::FakeHorizonWindow window;
    ScriptedUserDialogs ui;
    drawn.Part(1)->TopAngleHigh = 80;
    drawn.Draw(window, 0, 40.0f, ui);  // another site, another sky
    EXPECT_NE(Saved(drawn), stored);

    ShadingFactor edited = source;
    // SkyView() hands out a writable reference, so the sky must be made the horizon's own before
    // the call returns; afterwards the write can no longer be noticed.
    edited.SkyView().at(0, 90) = 0.25f;
    EXPECT_EQ(edited.GetSkyView(0, 90), 0.25f);

    ShadingFactor emptied;
    emptied.CopyOf(source);
    emptied.reset("Del");
    EXPECT_TRUE(AllSky(emptied, 1));

    ShadingFactor loaded = source;
    Bytes other = Saved(WithParts(0));
    BinaryReader r(other);
    loaded.load(r);
    EXPECT_TRUE(AllSky(loaded, 1));

    // Checked only after drawing, direct writing, reset and load have all run on copies, so a leak
    // from any of them shows up here.
    EXPECT_EQ(Saved(source), stored);
    EXPECT_EQ(source.GetSkyView(0, 90), open);
    EXPECT_EQ(source.GetSkyView(180, 1), blocked);

    // New horizons share one empty sky, and one of them given a sky of its
    // own does not give it to the others.
    ShadingFactor a, b;
    a.SkyView().at(10, 10) = 0.5f;
    EXPECT_EQ(b.GetSkyView(10, 10), 0.0f);
    EXPECT_EQ(ShadingFactor().GetSkyView(10, 10), 0.0f);

    // A horizon moved from still has a sky to read and to copy.
    ShadingFactor moved = source;
    ShadingFactor to = std::move(moved);
    EXPECT_EQ(to, source);
    // The old value is expected, not a blank sky: the move leaves the sky readable in both
    // objects.
    EXPECT_EQ(moved.GetSkyView(0, 90), open);  // NOLINT(bugprone-use-after-move)
}

// A sky filed as +0 cells (a horizon never drawn) reads back as a new
// horizon's, and the horizon read writes a sky of its own; a sky that is +0
// but for one cell, or holds -0, reads back cell for cell, bit for bit.
TEST(ShadingFactorTest, ASkyFiledAsZerosReadsBackAsANewHorizonsSky) {
    const auto bits = [](float f) { return std::bit_cast<std::uint32_t>(f); };
    const struct {
        const char* what;
        int azimuth, altitude;
        float value;
    } cases[] = {{"every cell +0", 0, 0, 0.0f},
                 {"the first cell", 0, 0, 0.5f},
                 {"the last cell", 360, 90, 0.25f},
                 {"-0 in one cell", 180, 45, -0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ShadingFactor filed;
        // The first case writes +0 over +0, so the content stays that of a new horizon although it
        // went through the writable access.
        filed.SkyView().at(c.azimuth, c.altitude) = c.value;
        const Bytes bytes = Saved(filed);
        ShadingFactor back = Calculated3Parts();  // a sky of its own to be replaced
        BinaryReader r(bytes);
        back.load(r);
        EXPECT_TRUE(r.atEnd());
        EXPECT_EQ(back, filed);
        EXPECT_EQ(Saved(back), bytes);
        // The equality above cannot tell -0 from +0, so the sign is checked on the bits.
        EXPECT_EQ(bits(back.GetSkyView(c.azimuth, c.altitude)), bits(c.value));
        // Written after the read: the horizon's own, nobody else's.
        ShadingFactor copy = back;
        // Cell (1, 1) is 0 in all four cases. If the load had taken over the shared empty sky
        // without separating it before a write, the 0.75 would turn up in the copy or in new
        // horizons.
        back.SkyView().at(1, 1) = 0.75f;
        EXPECT_EQ(copy.GetSkyView(1, 1), 0.0f);
        EXPECT_EQ(ShadingFactor().GetSkyView(1, 1), 0.0f);
        EXPECT_EQ(back.GetSkyView(1, 1), 0.75f);
    }
}

TEST(ShadingFactorTest, WritePartsListsPartsAndFillsTheTable) {
    ShadingFactor h;
    h.reset("Del");
    FakeFactorTable table;
    FakePartList list;
    // An old entry in the list must be gone afterwards, so the list is replaced and not added to.
    list.items = {"old"};
    h.WriteParts(table, list, ',');
    ASSERT_EQ(list.items.size(), 1u);
    EXPECT_EQ(list.items[0], "Del - 0 -180 grader till 180 grader ");
    // Four factors for each of the directions 0 to 4; direction 5 has no cells in the table.
    EXPECT_EQ(table.cells.size(), 20u);
    // In English the words between the angles are English; the part's name stays.
    h.WriteParts(table, list, ',', test::LanguageFile("english.cod"));
    ASSERT_EQ(list.items.size(), 1u);
    EXPECT_EQ(list.items[0], "Del - 0 -180 degrees to 180 degrees ");
    // The decimal sign comes from the argument and not from the language, so English text still
    // has a comma here.
    for (const auto& [cell, text] : table.cells) EXPECT_EQ(text, "1,0000");

    h.ShadingFactors(2, 3, 2, 0.12345f);  // ShFak1: diffuse winter
    h.ShadingFactors(1, 3, 2, 0.5f);      // ShFak2: direct winter
    h.ShadingFactors(2, 3, 1, 0.25f);     // ShFak3: diffuse summer
    h.ShadingFactors(1, 3, 1, 0.0f);      // ShFak4: direct summer
    h.WriteParts(table, list);
    EXPECT_EQ((table.cells[{1, 3}]), "0.1235");
    EXPECT_EQ((table.cells[{2, 3}]), "0.5000");
    EXPECT_EQ((table.cells[{3, 3}]), "0.2500");
    EXPECT_EQ((table.cells[{4, 3}]), "0.0000");

    // Typed back, the table gives the same factors.
    ShadingFactor typed;
    typed.SetFactor(table);
    // The table holds four decimals, so 0.12345 comes back as 0.1235; writing and reading the
    // table is exact only for factors that fit in them.
    EXPECT_FLOAT_EQ(typed.ShadingFactors(2, 3, 2), 0.1235f);
    EXPECT_FLOAT_EQ(typed.ShadingFactors(1, 3, 2), 0.5f);
    EXPECT_FLOAT_EQ(typed.ShadingFactors(2, 3, 1), 0.25f);
}

}  // namespace
}  // namespace kd7
