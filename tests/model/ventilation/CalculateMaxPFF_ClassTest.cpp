// The break-point set: its default, the count, sorting with equal
// neighbours, a point's power against ρ·c·q·ΔT worked by hand, the medium
// with the power typed, and the file section read back whole or not at all.
#include "model/ventilation/CalculateMaxPFF_Class.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

TEST(BreakPointSet, TheDefaultIsOneWinterPointAtThePointsDefaults) {
    const CalculateMaxPFF_Class s;
    EXPECT_EQ(s.Mode, 0);
    ASSERT_EQ(s.NrOfPoint(), 1);
    const CalculatePointMaxPFF_Class fresh;
    EXPECT_EQ(s.Point(0).Flow, fresh.Flow);
    EXPECT_EQ(s.Point(0).High_temp, 22);
    EXPECT_EQ(s.Point(0).Low_temp, -15);
    EXPECT_FALSE(s.HasPoint(1));
    EXPECT_THROW(s.Point(1), std::out_of_range);
}

TEST(BreakPointSet, CountKeepsThePointsThatStay) {
    CalculateMaxPFF_Class s;
    s.Point(0).Flow = 9;
    s.SetNrOfPoint(300);
    EXPECT_EQ(s.NrOfPoint(), 255);
    EXPECT_EQ(s.Point(0).Flow, 9);
    EXPECT_EQ(s.Point(254).Index, 254);
    s.SetNrOfPoint(0);
    EXPECT_EQ(s.NrOfPoint(), 1);
    EXPECT_EQ(s.Point(0).Flow, 9);
}

TEST(BreakPointSet, OrderAndSorting) {
    CalculateMaxPFF_Class s;
    s.Mode = 2;
    s.SetNrOfPoint(4);
    const float temps[] = {10, -10, -10, 5};
    for (int i = 0; i < 4; ++i) s.Point(i).OutDoorTemp = temps[i], s.Point(i).Flow = static_cast<float>(i);
    s.Point(3).Selected = 1;
    // Unsorted until asked.
    EXPECT_FALSE(s.InOrder());
    EXPECT_EQ(s.Point(0).OutDoorTemp, 10);
    s.Sort();
    EXPECT_TRUE(s.InOrder());
    // Equal neighbours keep their order; the flags move with their points.
    EXPECT_EQ(s.Point(0).Flow, 1);
    EXPECT_EQ(s.Point(1).Flow, 2);
    EXPECT_EQ(s.Point(2).Flow, 3);
    EXPECT_EQ(s.Point(2).Selected, 1);
    EXPECT_EQ(s.Point(3).Flow, 0);
}

TEST(BreakPointSet, APointsPowerIsRhoCQDeltaT) {
    CalculateMaxPFF_Class s;
    // Air, 0.35 l/s per m² over 100 m², 22 → -15 °C, 3 minutes an hour defrosting:
    // 1.293 kg/m³ · 1.005 kJ/(kg·K) · 0.035 m³/s · 37 K · (1 − 3/60) = 1.59867 kW.
    EXPECT_EQ(s.Calculate(0, 100), "1.60");
    EXPECT_NEAR(s.Point(0).Result, 1.293 * 1.005 * 0.035 * 37 * 0.95, 1e-5);
    // Per m² floor: 15.99 W/m².
    s.ResultSort = 1;
    s.Calculate(0, 100);
    EXPECT_NEAR(s.Point(0).Result, 1.293 * 1.005 * 0.035 * 37 * 0.95 * 1000 / 100, 1e-3);
    // A liquid, 0.35 m³/h: 0.35/3600 · 997 · 4.19 · 37 = 15.03 kW, no defrosting.
    s.Media = 1;
    s.Flowsort = 1;
    s.ResultSort = 0;
    s.Calculate(0, 100);
    EXPECT_NEAR(s.Point(0).Result, 0.35 / 3600 * 997 * 4.19 * 37, 1e-3);
    // The power typed stands.
    s.Media = 2;
    s.Point(0).Result = 7.25f;
    EXPECT_EQ(s.Calculate(0, 100), "7.25");
    EXPECT_EQ(s.Point(0).Result, 7.25f);
    // A point the set does not hold.
    EXPECT_EQ(s.Calculate(1, 100), "-");
}

TEST(BreakPointSet, TheSectionReadsBackWholeOrNotAtAll) {
    CalculateMaxPFF_Class s;
    s.Mode = 2;
    s.Media = 1;
    s.Flowsort = 1;
    s.SetNrOfPoint(3);
    for (int i = 0; i < 3; ++i) s.Point(i).OutDoorTemp = -20.0f + 10 * i, s.Point(i).Effichency = 0.5f + 0.1f * i;
    s.Point(2).setUse_Temp_moister(1);
    s.CalculateAll(120);
    BinaryWriter w;
    s.Write(w);
    CalculateMaxPFF_Class back;
    BinaryReader r(w.data());
    back.Read(r);
    EXPECT_TRUE(back == s);

    // Cut short, or with a count or medium out of range: nothing changes.
    const auto& bytes = w.data();
    struct Bad {
        std::size_t at;
        std::int16_t value;
    };
    for (const Bad& b : {Bad{2, 3}, Bad{12, 0}, Bad{12, 256}}) {
        auto copy = bytes;
        copy[b.at] = static_cast<std::uint8_t>(b.value & 0xFF);
        copy[b.at + 1] = static_cast<std::uint8_t>((b.value >> 8) & 0xFF);
        CalculateMaxPFF_Class kept;
        BinaryReader br(copy);
        EXPECT_THROW(kept.Read(br), FormatError) << b.at;
        EXPECT_TRUE(kept == CalculateMaxPFF_Class{});
    }
    auto shortCopy = bytes;
    shortCopy.resize(bytes.size() - 3);
    CalculateMaxPFF_Class kept;
    BinaryReader sr(shortCopy);
    EXPECT_ANY_THROW(kept.Read(sr));
    EXPECT_TRUE(kept == CalculateMaxPFF_Class{});
}

}  // namespace
}  // namespace kd7
