// The airing percentages' late section lays its numbers over record 95's
// table. Record 95 takes no number that is not one, so neither does the
// section: a file that read once, written again, must read again. Before,
// the section took a NaN, the file opened, and the written file was refused
// by its record 95.
#include "files/ProjectFile.h"
#include "platform/BinaryIO.h"
#include "platform/Errors.h"
#include "simulation/project/KD7module.h"

#include "LateSectionEdit.h"
#include "ProjectFileFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace kd7 {
namespace {

TEST(AiringPercentSection, ANumberThatIsNoneRefusesTheFileByItsSectionAndASoundOneReadsAgain) {
    Machine m;
    auto ctx = m.ctx();
    KD7module a;
    a.ventilation.Bv_WarmTempTable(1, 2) = 35;
    const Bytes file = WriteProjectBody(a, ctx);
    // The section's 24 singles, u 1..2, day and night, rows 0..5.
    auto section = [](float first) {
        BinaryWriter w;
        w.f32(first);
        for (int i = 1; i < 24; ++i) w.f32(10);
        return w.data();
    };
    for (const float bad : {std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::infinity(), 3.4e38f}) {
        SCOPED_TRACE(bad);
        KD7module b;
        try {
            ReadProjectBody(WithSectionBody(file, kLateAiringPercent, section(bad)), b, ctx);
            ADD_FAILURE() << "read";
        } catch (const KD7Error& e) {
            EXPECT_NE(std::string(e.what()).find(kLateAiringPercent), std::string::npos) << e.what();
        }
    }
    KD7module c;
    ReadProjectBody(WithSectionBody(file, kLateAiringPercent, section(12.5f)), c, ctx);
    EXPECT_FLOAT_EQ(c.ventilation.Bv_WarmTempTable(1, 0), 12.5f);
    KD7module d;
    ASSERT_NO_THROW(ReadProjectBody(WriteProjectBody(c, ctx), d, ctx));
    EXPECT_FLOAT_EQ(d.ventilation.Bv_WarmTempTable(1, 0), 12.5f);
    ReadProjectBody(file, d, ctx);
    EXPECT_FLOAT_EQ(d.ventilation.Bv_WarmTempTable(1, 2), 35);
}

}  // namespace
}  // namespace kd7
