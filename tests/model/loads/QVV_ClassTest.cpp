/*
 * Checks the hot-water record: its starting profiles, the cold-water year profile and its binary
 * form. PutToFile writes one layout, and GetFromFile takes a stamp that decides how far into that
 * layout it reads. Fields beyond that point get defaults, and ColdWaterTemp also fills
 * ColdWaterTemp2 and ColdWaterTemp3. Sizes are worked out by hand, so a field added to or moved in
 * the layout must be matched in these sums.
 */
#include "model/loads/QVV_Class.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

using namespace kd7;

namespace {

// ColdWaterTemp2 and ColdWaterTemp3 are left alone here because reading sets both from
// ColdWaterTemp. The round trip therefore expects 8 in them.
QVV_Class FilledRecord() {
    QVV_Class r;
    for (int i = 0; i <= 2; ++i) {
        r.Eff(i) = 10.5f + i;
        r.Ene(i) = 20.25f + i;
    }
    r.UseTime = 1800;
    r.FactorA = 3.1f;
    r.Area = 640;
    r.AreaAuto = 1;
    r.SizingMethod = 2;
    r.SizingMethod2 = 3;
    r.FactorFi = 0.7f;
    r.FlowPerApartment = 0.02f;
    r.Apartments = 12;
    r.ApartmentsAuto = 1;
    r.NormFlow = 0.3f;
    r.NormFlowAuto = 1;
    r.NormFlowPerTap = 0.1f;
    r.MaxFlowPerApartment = 0.4f;
    r.DesignPowerAuto = 1;
    r.RhoCp = 4180;
    r.ProbableFlow = 0.9f;
    r.ProbableFlowAuto = 1;
    r.AreaPerApartment = 53.3f;
    r.ColdWaterTemp = 8;
    r.HotWaterTemp = 55;
    r.AuxValue = 7;
    r.SizingFlag = 1;
    r.EnergyAuto = 1;
    r.BuildingKind = 2;
    r.UseTimeAuto = 1;
    r.DayShare = 45;
    r.ExtraValue1 = 1;
    r.ExtraValue2 = 2;
    r.ExtraValue3 = 3;
    r.ExtraValue4 = 4;
    r.Name = "Varmvatten åäö";
    return r;
}

}  // namespace

TEST(QVV_Class, CreationProfiles) {
    QVV_Class r;
    // The flow figures are shares of 15.7: 18 / 15.7 here and 12.6 / 15.7 for index 8.
    EXPECT_FLOAT_EQ(r.Profile_Flow(0), 1.1464968f);
    EXPECT_FLOAT_EQ(r.Profile_Flow(7), 0.7643312f);  // 12 / 15.7
    EXPECT_FLOAT_EQ(r.Profile_Flow(8), 0.8025477f);
    EXPECT_FLOAT_EQ(r.Profile_Energy_UnCalc(7), 0.6f);
    EXPECT_FLOAT_EQ(r.Profile_Energy_UnCalc(13), 1.3f);
    EXPECT_EQ(r.Name, "");
    EXPECT_EQ(r.Eff(0), 0);
    EXPECT_THROW(r.Profile_Flow(14), RangeError);
    EXPECT_THROW(r.Eff(3), RangeError);
}

TEST(QVV_Class, ColdWaterProfileIsACosineFromJanuaryToJuly) {
    QVV_Class r;
    std::array<float, 14> table{};
    r.Calc_TempProfile(16, 4, &table);
    EXPECT_FLOAT_EQ(r.Profile_Temp(1), 4);
    // Index 13 is January again, so the curve closes on its starting value.
    EXPECT_FLOAT_EQ(r.Profile_Temp(13), 4);
    EXPECT_NEAR(r.Profile_Temp(7), 16, 1e-5);
    // (1 - cos 60°) / 2 = 1/4 of the 12 K span (pi taken as 3.1416).
    EXPECT_NEAR(r.Profile_Temp(3), 7, 1e-4);
    EXPECT_NEAR(r.Profile_Temp(11), 7, 1e-4);
    for (int m = 0; m <= 13; ++m) EXPECT_EQ(table[static_cast<std::size_t>(m)], r.Profile_Temp(m));
    r.Calc_TempProfile(20, 10);
    EXPECT_FLOAT_EQ(r.Profile_Temp(1), 10);
}

TEST(QVV_Class, RoundTripOfTheNewestForm) {
    const QVV_Class r = FilledRecord();
    BinaryWriter w;
    r.PutToFile(w);
    // 6 + 2 + 2 Singles, 3 Integers, 12 values of step 5, 4 of step 6, 5 of
    // step 7, the day share, 4 extras, then the name.
    const std::size_t fixed = 4 * 10 + 2 * 3 + (4 * 8 + 2 * 4) + 16 + (2 * 4 + 4) + 4 + 16;
    EXPECT_GT(w.size(), fixed);
    QVV_Class back;
    BinaryReader in(w.data());
    back.GetFromFile(in, 201705);
    EXPECT_TRUE(in.atEnd());
    QVV_Class expected = r;
    expected.ColdWaterTemp2 = expected.ColdWaterTemp3 = 8;
    EXPECT_EQ(back, expected);
    // Writing the read record again must give the same bytes, which also covers fields that
    // equality might not compare.
    BinaryWriter again;
    back.PutToFile(again);
    EXPECT_EQ(again.data(), w.data());
}

TEST(QVV_Class, OlderStampsReadShorterSections) {
    const QVV_Class r = FilledRecord();
    BinaryWriter w;
    r.PutToFile(w);
    // 118 bytes: everything up to and including the day share, without the four extras and the
    // name.
    const std::size_t withDayShare = 4 * 10 + 2 * 3 + (4 * 8 + 2 * 4) + 16 + (2 * 4 + 4) + 4;

    QVV_Class mid;
    BinaryReader in(w.data());
    mid.GetFromFile(in, 200500);
    EXPECT_EQ(in.position(), withDayShare);
    EXPECT_FLOAT_EQ(mid.DayShare, 45);
    EXPECT_EQ(mid.ExtraValue1, 0);
    EXPECT_EQ(mid.ExtraValue4, 0);
    EXPECT_EQ(mid.Name, "Hotwater");
    EXPECT_FLOAT_EQ(mid.ColdWaterTemp3, 8);

    QVV_Class old;
    BinaryReader in2(w.data());
    old.GetFromFile(in2, 200101);
    // The oldest form stops before the four bytes of the day share, at 114, and the share gets its
    // default.
    EXPECT_EQ(in2.position(), withDayShare - 4);
    EXPECT_FLOAT_EQ(old.DayShare, 41.67f);
    EXPECT_EQ(old.Name, "Hotwater");
    EXPECT_FLOAT_EQ(old.UseTime, 1800);
}

TEST(QVV_Class, SectionEndingEarlyThrowsAndKeepsTheRest) {
    const QVV_Class r = FilledRecord();
    BinaryWriter w;
    r.PutToFile(w);
    // 30 bytes cover the Eff values at the start but end well before HotWaterTemp. Fields already
    // read keep their new values, since nothing is rolled back.
    Bytes cut(w.data().begin(), w.data().begin() + 30);
    QVV_Class back;
    back.HotWaterTemp = 99;
    BinaryReader in(cut);
    EXPECT_THROW(back.GetFromFile(in, 201705), FormatError);
    EXPECT_FLOAT_EQ(back.Eff(0), 10.5f);
    EXPECT_FLOAT_EQ(back.HotWaterTemp, 99);
}
