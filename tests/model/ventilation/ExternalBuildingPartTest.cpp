#include "model/ventilation/ExternalBuildingPart.h"

#include "platform/Errors.h"
#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace kd7 {
namespace {

// A part with one outer wall (10 m², U 1), 20 m² towards the building at
// U 0.5 and a supply of 10 l/s at 15 °C, no glazing and no internal heat:
// Hout = 10 W/K, Hb = 10 W/K, Hv = 10 × 1.2156 = 12.156 W/K.
ExternalBuildingPart SmallPart() {
    ExternalBuildingPart p;
    p.Area(0) = 10;
    p.GlasPart(0) = 0;
    p.Area(6) = 20;
    p.Uval(6) = 0.5f;
    p.Flow(0) = 10;
    p.FlowTemp(0) = 15;
    p.Internalload(0) = 0;
    p.InternalloadE(0) = 0;
    return p;
}

class ExternalBuildingPartTest : public ::testing::Test {
protected:
    ExternalPartSiteTables site;  // class temperatures 0 °C, fictive 0 °C: the heating-season columns
};

TEST_F(ExternalBuildingPartTest, RecordIs2108BytesAndRoundTripsByteForByte) {
    ExternalBuildingPart p = SmallPart();
    p.BuildingTemp = 18.5f;
    p.BuildingTempLogic = 0;
    p.FlowTempLogic = 1;
    p.Heat(-100) = 1;
    p.Cool(100) = 2;
    p.SpareColumn(3) = 7;
    p.ShadeEffect(6, 1) = 0.25f;
    p.MaxTemp(-2) = 33;
    BinaryWriter w;
    p.Save(w);
    ASSERT_EQ(w.size(), ExternalBuildingPart::kRecordBytes);

    ExternalBuildingPart back;
    BinaryReader r(w.data());
    back.load(r);
    EXPECT_TRUE(r.atEnd());
    BinaryWriter again;
    back.Save(again);
    EXPECT_EQ(again.data(), w.data());
    EXPECT_EQ(back.FlowTempLogic, 1);
    EXPECT_FLOAT_EQ(back.Cool(100), 2);

    // A new part too.
    BinaryWriter fresh;
    ExternalBuildingPart().Save(fresh);
    ExternalBuildingPart freshBack;
    BinaryReader fr(fresh.data());
    freshBack.load(fr);
    BinaryWriter fresh2;
    freshBack.Save(fresh2);
    EXPECT_EQ(fresh2.data(), fresh.data());
}

TEST_F(ExternalBuildingPartTest, TheSecondAreaOfARecordIsKept) {
    BinaryWriter w;
    ExternalBuildingPart().Save(w);
    Bytes b = w.take();
    // Surface 2 starts at 2 × 36 bytes: first area 3, second area 4.
    BinaryWriter first, second;
    first.f32(3);
    second.f32(4);
    std::copy(first.data().begin(), first.data().end(), b.begin() + 72);
    std::copy(second.data().begin(), second.data().end(), b.begin() + 76);
    ExternalBuildingPart p;
    BinaryReader r(b);
    p.load(r);
    EXPECT_FLOAT_EQ(p.Area(2), 4);
}

TEST_F(ExternalBuildingPartTest, ACutRecordChangesNothing) {
    ExternalBuildingPart source = SmallPart();
    BinaryWriter w;
    source.Save(w);
    for (std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{252}, std::size_t{1000}, std::size_t{2107}}) {
        ExternalBuildingPart p;
        BinaryWriter before;
        p.Save(before);
        BinaryReader cut(w.data().data(), n);
        EXPECT_THROW(p.load(cut), FormatError) << n;
        BinaryWriter after;
        p.Save(after);
        EXPECT_EQ(after.data(), before.data()) << n;
        EXPECT_EQ(cut.position(), 0u) << n;
    }
}

TEST_F(ExternalBuildingPartTest, CopyOfTakesTheSettingsOnly) {
    ExternalBuildingPart source = SmallPart();
    source.Heat(0) = 50;
    source.ShadeEffect(0, 0) = 0.9f;
    source.LowTemp(-1) = 99;
    source.SpareColumn(0) = 3;
    source.InternalloadE(3) = 44;
    ExternalBuildingPart target;
    target.Heat(0) = 1;
    target.Cool(5) = 2;
    target.ShadeEffect(0, 0) = 0.1f;
    target.LowTemp(-1) = 7;
    target.CopyOf(source);
    EXPECT_FLOAT_EQ(target.Area(6), 20);
    EXPECT_FLOAT_EQ(target.Flow(0), 10);
    EXPECT_FLOAT_EQ(target.InternalloadE(3), 44);
    EXPECT_FLOAT_EQ(target.Heat(0), 1);
    EXPECT_FLOAT_EQ(target.Cool(5), 2);
    EXPECT_FLOAT_EQ(target.ShadeEffect(0, 0), 0.1f);
    EXPECT_FLOAT_EQ(target.LowTemp(-1), 7);
    EXPECT_FLOAT_EQ(target.SpareColumn(0), 0);
}

TEST_F(ExternalBuildingPartTest, IndexesOutsideTheirRangesAreRefused) {
    ExternalBuildingPart p;
    EXPECT_THROW(p.LowTemp(4), RangeError);
    EXPECT_NO_THROW(p.LowTemp(-2));
    EXPECT_THROW(p.Area(7), RangeError);
    EXPECT_THROW(p.Heat(101), RangeError);
    EXPECT_THROW(p.GetATemp(20, 0, 3, 0, site), RangeError);
    EXPECT_THROW(p.GetATemp(20, 0, 1, 101, site), RangeError);
}

TEST_F(ExternalBuildingPartTest, FreeTemperatureAndHeatingPowerByHand) {
    // T = (Hv·Ts + Hout·To + Hb·Tb) / (Hv + Hout + Hb)
    //   = (12.156 × 15 + 10 × 0 + 10 × 20) / 32.156 = 382.34 / 32.156 = 11.890 °C.
    ExternalBuildingPart p = SmallPart();
    EXPECT_NEAR(p.GetATemp(20, 0, 1, 0, site), 382.34 / 32.156, 1e-4);
    EXPECT_EQ(p.Heat(0), 0);
    EXPECT_EQ(p.Cool(0), 0);

    // Lower limit 15 °C: heat = -(Hv × 0 + Hout × (0 - 15) + Hb × (20 - 15)) = 150 - 50 = 100 W.
    p.LowTemp(0) = 15;
    EXPECT_FLOAT_EQ(p.GetATemp(20, 0, 1, 0, site), 15);
    EXPECT_NEAR(p.Heat(0), 100, 1e-3);

    // The building's own temperature when BuildingTempLogic is 0: Temp(6) = 20 °C too.
    p.LowTemp(0) = 5;
    p.BuildingTempLogic = 0;
    EXPECT_NEAR(p.GetATemp(-50, 0, 1, 0, site), 382.34 / 32.156, 1e-4);
    // With logic 1 the temperature passed in counts: Tb = 30 gives (182.34 + 300) / 32.156.
    p.BuildingTempLogic = 1;
    EXPECT_NEAR(p.GetATemp(30, 0, 1, 0, site), 482.34 / 32.156, 1e-4);
}

TEST_F(ExternalBuildingPartTest, AiringAndCoolingByHand) {
    ExternalBuildingPart p = SmallPart();
    // 1000 W inside: free T = 1382.34 / 32.156 = 42.988 °C.
    p.Internalload(0) = 1000;
    p.AirCooling(0) = 0;
    // No airing: cooled to 30 °C, cooling = 12.156 × (15 - 30) + 10 × (0 - 30)
    //   + 10 × (20 - 30) + 1000 = -182.34 - 300 - 100 + 1000 = 417.66 W.
    EXPECT_FLOAT_EQ(p.GetATemp(20, 0, 1, 0, site), 30);
    EXPECT_NEAR(p.Cool(0), 417.66, 1e-2);
    EXPECT_EQ(p.Heat(0), 0);

    // Full airing share 0.5 above the stop temperature: (1 - 0.5) × 42.988 + 0.5 × 0 = 21.494 °C.
    p.AirCooling(0) = 0.5f;
    EXPECT_NEAR(p.GetATemp(20, 0, 1, 0, site), 0.5 * 1382.34 / 32.156, 1e-4);
    EXPECT_EQ(p.Cool(0), 0);

    // Airing share 1 draws fully to the outdoor 0 °C, then up to the start at 20 °C.
    p.AirCooling(0) = 1;
    EXPECT_FLOAT_EQ(p.GetATemp(20, 0, 1, 0, site), 20);

    // Between start 10 and stop 30 at T = 25 °C (internal 421.56 W):
    // f = (25 - 10) × 0.5 / 20 = 0.375, T = 0.625 × 25 = 15.625 °C.
    p.AirCooling(0) = 0.5f;
    p.StartAirtempcooltemp(0) = 10;
    p.Internalload(0) = static_cast<float>(25 * 32.156 - 382.34);
    EXPECT_NEAR(p.GetATemp(20, 0, 1, 0, site), 15.625, 1e-3);
}

// Start and stop of airing at one temperature: airing switches on fully above
// it, with no share to divide, and never draws the air below it.
TEST_F(ExternalBuildingPartTest, AiringWhoseStartIsItsStopSwitchesOnFully) {
    // Hand values as above: Hv + Hout + Hb = 32.156 W/K, 382.34 W from the
    // supply air and the building; airing share 0.5 towards the outdoor 0 °C.
    const struct {
        float internal, both;
        double expected;
    } cases[] = {
        // Free 42.988 °C: half of it is 21.494 °C, above 20 °C.
        {1000, 20, 0.5 * 1382.34 / 32.156},
        // Free 42.988 °C, half below 25 °C: held at 25 °C.
        {1000, 25, 25},
        // Free exactly at the shared 25 °C: at most raised back to it.
        {static_cast<float>(25 * 32.156 - 382.34), 25, 25},
        // Free 11.890 °C, below both: no airing.
        {0, 20, 382.34 / 32.156},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.internal);
        ExternalBuildingPart p = SmallPart();
        p.Internalload(0) = c.internal;
        p.AirCooling(0) = 0.5f;
        p.StartAirtempcooltemp(0) = p.StopAirtempcooltemp(0) = c.both;
        float t = 0;
        EXPECT_NO_THROW(t = p.GetATemp(20, 0, 1, 0, site));
        EXPECT_NEAR(t, c.expected, 1e-3);
        EXPECT_EQ(p.Cool(0), 0);
        EXPECT_EQ(p.Heat(0), 0);
    }
}

TEST_F(ExternalBuildingPartTest, SolarGainThroughTheGlazing) {
    // 10 m² at glazing share 0.5 and cold-weather shading 0.3; direct 100 and
    // diffuse 50 W/m²: day 0.3 × 5 × 150 × 1.8 = 405 W, night × 1.65 = 371.25 W.
    ExternalBuildingPart p;
    p.Area(0) = 10;
    for (int m = 0; m <= 3; ++m) p.Internalload(m) = p.InternalloadE(m) = 0;
    site.Solar(0, 1) = 100;
    site.Solar(0, 2) = 50;
    // Only the wall's 10 W/K: free T = 405 / 10 = 40.5 °C; no airing, cooled to
    // 30 °C with 10 × (0 - 30) + 405 = 105 W.
    p.AirCooling(0) = 0;
    p.AirCooling(1) = 0;
    EXPECT_FLOAT_EQ(p.GetATemp(20, 0, 1, 0, site), 30);
    EXPECT_NEAR(p.Cool(0), 105, 1e-3);
    // Night: 371.25 / 10 = 37.1 °C, under the night limit 40 °C.
    EXPECT_NEAR(p.GetATemp(20, 0, 2, 0, site), 37.125, 1e-4);
}

TEST_F(ExternalBuildingPartTest, EdgeCasesOfTheBalance) {
    // No surfaces and no ventilation: 1000 °C, cooled to 30 °C; the cooling
    // is the internal heat 10 + 10 W.
    ExternalBuildingPart bare;
    EXPECT_FLOAT_EQ(bare.GetATemp(20, 0, 1, 0, site), 30);
    EXPECT_NEAR(bare.Cool(0), 20, 1e-4);

    // Free temperature exactly at the lower limit: no heating.
    ExternalBuildingPart p;
    p.Area(0) = 10;
    p.GlasPart(0) = 0;
    p.Internalload(0) = 50;
    p.InternalloadE(0) = 0;
    EXPECT_FLOAT_EQ(p.GetATemp(20, 0, 1, 0, site), 5);  // 50 W / 10 W/K
    EXPECT_EQ(p.Heat(0), 0);

    // The ventilation system's supply temperature when FlowTempLogic is 1.
    ExternalBuildingPart v = SmallPart();
    v.FlowTempLogic = 1;
    site.AirValues(1, 1, 0) = 15;
    site.UserDay = 1;
    v.FlowTemp(0) = -40;  // not used
    EXPECT_NEAR(v.GetATemp(20, 0, 1, 0, site), 382.34 / 32.156, 1e-4);
}

TEST_F(ExternalBuildingPartTest, BlendingHalfwayAtAFictiveTemperatureOf45) {
    // w = (45 - 70) / (20 - 70) = 0.5: the mean of the heating- and cooling-season columns.
    ExternalBuildingPart p;
    site.FictiveTemp(1, 3) = 45;
    p.LowTemp(0) = 4;
    p.LowTemp(2) = 8;
    p.Internalload(2) = 30;  // + InternalloadE 10
    p.CalcEff(3, 1, site);
    EXPECT_FLOAT_EQ(p.LowTemp(-1), 6);
    EXPECT_FLOAT_EQ(p.Internalload(-1), 0.5f * 20 + 0.5f * 40);
    EXPECT_FLOAT_EQ(p.ShadeEffect(0, 0), 0.5f * 0.3f + 0.5f * 0.2f);
    EXPECT_FLOAT_EQ(p.LowTemp(-2), 0);  // the night is left alone
    EXPECT_EQ(ExternalBuildingPart::Mf_InterpolDel(20, 20, 70), 1);
    EXPECT_EQ(ExternalBuildingPart::Mf_InterpolDel(70, 20, 70), 0);
}

TEST_F(ExternalBuildingPartTest, MaxCalcTempRoundsTheClassHalvesToEven) {
    // 2 × 12.25 = 24.5 -> class 24; 2 × 12.75 = 25.5 -> class 26.
    ExternalBuildingPart bare;
    bare.MaxCalcTemp(1, 20, 0, 12.25f, site);
    EXPECT_NEAR(bare.Cool(24), 20, 1e-4);
    EXPECT_EQ(bare.Cool(25), 0);
    bare.MaxCalcTemp(1, 20, 0, 12.75f, site);
    EXPECT_NEAR(bare.Cool(26), 20, 1e-4);
    EXPECT_EQ(bare.Cool(25), 0);
}

// Text boxes of a fake editor window by name and index.
class FakeBox : public NumericBox {
public:
    std::string value;
    std::int32_t colour = 0;
    std::string text() const override { return value; }
    void setText(const std::string& t) override { value = t; }
    void setBackColor(std::int32_t c) override { colour = c; }
};

class FakeForm : public ExternalPartForm {
public:
    std::map<std::pair<std::string, int>, FakeBox> boxes;
    std::map<std::string, std::int16_t> checks;
    NumericBox& Field(std::string_view name, int index) override { return boxes[{std::string(name), index}]; }
    std::int16_t CheckBox(std::string_view name) const override { return checks.at(std::string(name)); }
    void SetCheckBox(std::string_view name, std::int16_t v) override { checks[std::string(name)] = v; }
};

TEST_F(ExternalBuildingPartTest, EditorFieldsRoundTripAndBadTextsTurnRed) {
    ScriptedUserDialogs ui;
    NumericInputContext ctx{ui, {}, ".", ",", ".", ",", {}};
    ExternalBuildingPart p = SmallPart();
    p.ShadeCold(4) = 0.35f;
    p.BuildingTempLogic = 0;
    FakeForm form;
    p.SetForm(form, ctx);
    EXPECT_EQ((form.boxes[{"ShadeCold", 4}].value), "0.35");
    EXPECT_EQ((form.boxes[{"Uval", 6}].value), "0.5");
    EXPECT_EQ(form.boxes.size(), 7u * 6 + 4u * 9);

    ExternalBuildingPart back;
    form.boxes[{"InternalloadE", 3}].value = "abc";
    back.ReadForm(form, ctx);
    EXPECT_FLOAT_EQ(back.ShadeCold(4), 0.35f);
    EXPECT_FLOAT_EQ(back.Area(6), 20);
    EXPECT_FLOAT_EQ(back.FlowTemp(0), 15);
    EXPECT_EQ(back.BuildingTempLogic, 0);
    EXPECT_EQ(back.InternalloadE(3), 0);
    EXPECT_EQ((form.boxes[{"InternalloadE", 3}].colour), kBoxRed);
}

}  // namespace
}  // namespace kd7
