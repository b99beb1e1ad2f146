// The system editor's values that no record holds, in the project file's
// late sections: water-borne cooling's power limit and the night operation
// by the rules from 2017. Each survives a save and an open; an older file
// without them opens with the limit and the night operation off, whatever
// the project open before held; a section holding a value outside its
// range opens that value off.
#include "files/ProjectFile.h"
#include "platform/BinaryIO.h"
#include "simulation/project/KD7module.h"

#include "LateSectionEdit.h"
#include "ProjectFileFixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace kd7 {
namespace {

TEST(CoolingLimitSection, TheLimitAndTheNightOperationSurviveTheFile) {
    Machine m;
    auto ctx = m.ctx();
    KD7module a;
    a.ventilation.Bl_Sys3CoolCheck(1) = 1;
    a.ventilation.Bv_Sys3CoolPower(1) = 12.5f;
    a.ventilation.Bv_Sys3CoolPower(2) = 3;  // kept, though type 2 has no limit on
    a.ventilation.Bl_NightFan2017(2) = 1;
    const Bytes file = WriteProjectBody(a, ctx);
    KD7module b;
    ReadProjectBody(file, b, ctx);
    EXPECT_EQ(b.ventilation.Bl_Sys3CoolCheck(1), 1);
    EXPECT_EQ(b.ventilation.Bl_Sys3CoolCheck(2), 0);
    EXPECT_FLOAT_EQ(b.ventilation.Bv_Sys3CoolPower(1), 12.5f);
    EXPECT_FLOAT_EQ(b.ventilation.Bv_Sys3CoolPower(2), 3);
    EXPECT_EQ(b.ventilation.Bl_NightFan2017(1), 0);
    EXPECT_EQ(b.ventilation.Bl_NightFan2017(2), 1);

    // An older file: the project open before does not shine through.
    KD7module older = a;
    ReadProjectBody(WithSectionBody(WithSectionBody(file, kLateCoolingLimit, std::nullopt), kLateNightFan2017,
                                    std::nullopt),
                    older, ctx);
    for (int u = 1; u <= 2; ++u) {
        EXPECT_EQ(older.ventilation.Bl_Sys3CoolCheck(u), 0) << u;
        EXPECT_FLOAT_EQ(older.ventilation.Bv_Sys3CoolPower(u), 0) << u;
        EXPECT_EQ(older.ventilation.Bl_NightFan2017(u), 0) << u;
    }
}

TEST(CoolingLimitSection, AValueOutsideItsRangeOpensOff) {
    Machine m;
    auto ctx = m.ctx();
    KD7module a;
    const Bytes file = WriteProjectBody(a, ctx);
    auto limits = [](std::int16_t on, float kw) {
        BinaryWriter w;
        w.i16(on), w.f32(kw);  // type 1
        w.i16(1), w.f32(4);    // type 2, sound
        return w.data();
    };
    struct Case {
        const char* what;
        Bytes body;
        std::int16_t on;
        float kw;
    };
    const Case cases[] = {
        {"a switch of -1", limits(-1, 5), 0, 5},
        {"a switch of 7", limits(7, 5), 0, 5},
        {"a power below zero", limits(1, -2), 0, 0},
    };
    // A power that is no number or endless is no power the limit can be
    // off by: the file is refused, as a record refuses such a number.
    for (const float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
        ExpectRefusedBySection(WithSectionBody(file, kLateCoolingLimit, limits(1, bad)), kLateCoolingLimit, ctx);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KD7module b;
        ASSERT_NO_THROW(ReadProjectBody(WithSectionBody(file, kLateCoolingLimit, c.body), b, ctx));
        EXPECT_EQ(b.ventilation.Bl_Sys3CoolCheck(1), c.on);
        EXPECT_FLOAT_EQ(b.ventilation.Bv_Sys3CoolPower(1), c.kw);
        EXPECT_EQ(b.ventilation.Bl_Sys3CoolCheck(2), 1);
        EXPECT_FLOAT_EQ(b.ventilation.Bv_Sys3CoolPower(2), 4);
    }
    // A night switch other than 1 is off.
    BinaryWriter night;
    night.i16(-1), night.i16(1);
    KD7module b;
    ASSERT_NO_THROW(ReadProjectBody(WithSectionBody(file, kLateNightFan2017, night.data()), b, ctx));
    EXPECT_EQ(b.ventilation.Bl_NightFan2017(1), 0);
    EXPECT_EQ(b.ventilation.Bl_NightFan2017(2), 1);
}

}  // namespace
}  // namespace kd7
