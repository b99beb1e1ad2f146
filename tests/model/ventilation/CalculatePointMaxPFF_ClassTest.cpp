#include "model/ventilation/CalculatePointMaxPFF_Class.h"

#include "base/TextFields.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

TEST(CalculatePointMaxPFF_ClassTest, CoilPowerByHand) {
    // 360 m³/h = 100 l/s of air: 100 × 1.293 g/s × 10 K × 1.005 kJ/(kg·K) / 1000
    // = 1.2995 kW, × (60 - 3) / 60 for the point's 3 minutes of defrosting an
    // hour = 1.2345 kW. The defrost argument 0 passes the tests; the share is
    // the point's own.
    CalculatePointMaxPFF_Class p;
    float flow = 360, defrost = 0, dT = 10, eff = 1, moisture = -999;
    EXPECT_EQ(p.Calculate(0, 1, 0, 0, flow, defrost, dT, eff, moisture, 200), "1.23");
    EXPECT_NEAR(p.Result, 1.2345, 1e-4);
    EXPECT_EQ(moisture, 0);  // no moisture correction: written back as 0

    struct Case {
        std::int16_t medium, flowUnit, timeMode, resultMode;
        float flow, defrost;
        double expected;
    };
    const double air = 100 * 1.293 * 10 * 1.005;  // W at 100 l/s and 10 K
    const Case cases[] = {
        {0, 1, 0, 0, 360, 61, 0},                         // more than 60 minutes: no power
        {0, 1, 0, 0, 360, -1, air / 1000},                // negative defrost: the efficiency factor
        {0, 2, 0, 0, 360, 0, 0},                          // unknown flow unit
        {2, 1, 0, 0, 360, 0, 0},                          // unknown medium
        {0, 0, 0, 1, 0.5f, 0, air / 200 * 57 / 60},       // 0.5 l/s·m² × 200 m², W per m²
        {1, 1, 0, 0, 3.6f, 0, 997 * 4.19 * 10 / 1000 * 57 / 60},  // 1 l/s of water
        {0, 1, 1, 0, 360, 0, 0},                          // as a share: Defrosting 3 > 1
    };
    for (const Case& c : cases) {
        CalculatePointMaxPFF_Class q;
        float f = c.flow, d = c.defrost, t = 10, e = 1, m = 0;
        q.Calculate(c.medium, c.flowUnit, c.timeMode, c.resultMode, f, d, t, e, m, 200);
        EXPECT_NEAR(q.Result, c.expected, 1e-4 * (1 + c.expected)) << c.medium << c.flowUnit << c.timeMode;
    }

    // A share of 0.25: (1 - 0.25) × the efficiency factor.
    CalculatePointMaxPFF_Class share;
    share.Defrosting = 0.25f;
    float f = 360, d = 0, t = 10, e = 0.8f, m = 0;
    share.Calculate(0, 1, 1, 0, f, d, t, e, m, 200);
    EXPECT_NEAR(share.Result, air / 1000 * 0.75 * 0.8, 1e-4);

    // -999 takes the point's own values and hands them back.
    CalculatePointMaxPFF_Class own;
    float f2 = -999, d2 = -999, t2 = -999, e2 = -999, m2 = -999;
    own.Calculate(0, 0, 0, 0, f2, d2, t2, e2, m2, 100);
    EXPECT_FLOAT_EQ(t2, 37);
    EXPECT_FLOAT_EQ(f2, 0.35f);
    EXPECT_FLOAT_EQ(d2, 3);
    EXPECT_FLOAT_EQ(e2, 1);
}

TEST(CalculatePointMaxPFF_ClassTest, CopyOfAndTheMoistureSwitch) {
    auto other = std::make_shared<CalculatePointMaxPFF_Class>();
    other->Index = 4;
    other->Flow = 2;
    other->Mother = std::make_shared<int>(1);
    CalculatePointMaxPFF_Class p;
    p.CopyOf(other, -1);
    EXPECT_EQ(p.Index, 4);
    EXPECT_EQ(p.Flow, 2);
    EXPECT_EQ(p.Mother, other->Mother);
    p.CopyOf(other, 5);
    EXPECT_EQ(p.Index, 5);

    std::shared_ptr<CalculatePointMaxPFF_Class> empty;
    p.CopyOf(empty, -1);
    ASSERT_TRUE(empty);
    EXPECT_EQ(p.Flow, 0.35f);

    p.Use_moister_calc = 1;
    p.setUse_Temp_moister(1);
    EXPECT_EQ(p.Use_LowTemp_moister, 1);
    EXPECT_EQ(p.Use_moister_calc, 0);
    EXPECT_EQ(p.Use_Temp_moister(), 1);
}

TEST(fanDetalj_ClassTest, TheTextKeepsItsLengthFromThisVersionOn) {
    fanDetalj_Class f;
    f.IsSet = 1;
    f.nr = 3;
    f.text = "Fläkt natt";
    BinaryWriter w;
    f.PutToFile(w, fanDetalj_Class::kTextWithLengthStamp);
    w.i16(4711);  // what follows in the project file

    // A receiving text of any length reads the stored text and stays in step.
    fanDetalj_Class back;
    back.text = "something longer than the stored text";
    BinaryReader r(w.data());
    back.GetFromFile(r, fanDetalj_Class::kTextWithLengthStamp);
    EXPECT_EQ(back.text, "Fläkt natt");
    EXPECT_EQ(back.IsSet, 1);
    EXPECT_EQ(back.nr, 3);
    EXPECT_EQ(r.i16(), 4711);
}

TEST(fanDetalj_ClassTest, OlderFilesKeepTheirBareBytes) {
    // Stamp 201705: the bytes of the text, no length, no end.
    fanDetalj_Class f;
    f.text = "Fläkt";
    BinaryWriter w;
    f.PutToFile(w, 201705);
    ASSERT_EQ(w.size(), 4u + 5u);  // ä is one byte in the code page
    w.i16(4711);

    fanDetalj_Class sameLength;
    sameLength.text = "xxxxx";
    BinaryReader r(w.data());
    sameLength.GetFromFile(r, 201705);
    EXPECT_EQ(sameLength.text, "Fläkt");
    EXPECT_EQ(r.i16(), 4711);

    // An empty receiving text reads no text: the safe case of the old form.
    fanDetalj_Class empty;
    BinaryWriter w2;
    empty.PutToFile(w2, 201705);
    EXPECT_EQ(w2.size(), 4u);
}

TEST(fanDetalj_ClassTest, ACutRecordChangesNothing) {
    fanDetalj_Class f;
    f.IsSet = 1;
    f.nr = 2;
    f.text = "abc";
    BinaryWriter w;
    f.PutToFile(w, 201705);
    for (std::size_t n = 0; n < w.size(); ++n) {
        fanDetalj_Class target;
        target.text = "xyz";
        BinaryReader cut(w.data().data(), n);
        EXPECT_THROW(target.GetFromFile(cut, 201705), FormatError) << n;
        EXPECT_EQ(target.IsSet, 0) << n;
        EXPECT_EQ(target.text, "xyz") << n;
        EXPECT_EQ(cut.position(), 0u) << n;
    }
}

}  // namespace
}  // namespace kd7
