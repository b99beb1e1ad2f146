#include "platform/Errors.h"
#include "settings/UvalBaseType.h"

#include <gtest/gtest.h>

using namespace kd7;

TEST(UvalBaseType, RecordOf38BytesRoundTrips) {
    UvalBaseType u;
    EXPECT_FLOAT_EQ(u.ri, 0.13f);
    EXPECT_EQ(u.lamda, 1);
    u.Minne = 3;
    u.u = 0.2f;
    BinaryWriter out;
    u.Save(out);
    EXPECT_EQ(out.size(), 38u);
    UvalBaseType back;
    BinaryReader in(out.data());
    back.load(in);
    EXPECT_EQ(back.Minne, 3);
    EXPECT_FLOAT_EQ(back.u, 0.2f);
    EXPECT_FLOAT_EQ(back.golvyta, 234);
    BinaryReader cut(out.data().data(), 37);
    EXPECT_THROW(back.load(cut), FormatError);
}
