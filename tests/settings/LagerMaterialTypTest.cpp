#include "settings/LagerMaterialTyp.h"

#include <gtest/gtest.h>

using namespace kd7;

TEST(LagerMaterialTyp, RecordOf10BytesRoundTrips) {
    LagerMaterialTyp l;
    l.MaterialNr = 4;
    l.Thickness = 120;
    l.ThicknessFixed = -1;
    BinaryWriter out;
    l.Save(out);
    EXPECT_EQ(out.size(), 10u);
    LagerMaterialTyp back;
    BinaryReader in(out.data());
    back.load(in);
    EXPECT_EQ(back.MaterialNr, 4);
    EXPECT_FLOAT_EQ(back.Thickness, 120);
    EXPECT_EQ(back.ThicknessFixed, -1);
    back.Initialize();
    EXPECT_EQ(back.MaterialNr, 0);
}
