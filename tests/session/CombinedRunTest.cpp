// The combined run over project files written by a session: one zone gives
// the file's own result, time and area shares weigh as the batch table says,
// a missing file and an area sum of 0 stop the run, and the open project is
// left as it was.
#include "session/CombinedRun.h"
#include "session/HeadlessSession.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace kd7 {
namespace {

std::unique_ptr<ProjectSession> Quiet() {
    HeadlessOptions o;
    o.dataDir = std::filesystem::path(KD7_SOURCE_DIR) / "data";
    o.quiet = true;
    o.messages = nullptr;
    return MakeHeadlessSession(o);
}

std::string Bytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class CombinedRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        open = Quiet();
        ASSERT_TRUE(open->NewProject(0));
        file = (dir / "zone.kd7").string();
        ASSERT_TRUE(open->SaveAsFile(file));
        // The ordinary run of the file, as the program makes it.
        auto alone = Quiet();
        ASSERT_TRUE(alone->OpenFile(file, false));
        alone->Calculate("Res 3", 2);
        alone->Calculate("Res 4", 1);
        heat = alone->project().results.YearResultSet.TotalHeat()->Ene(0);
        heatPower = alone->project().results.YearResultSet.TotalHeat()->MaxEff(0);
        ASSERT_GT(heat, 0);
    }
    BatchTable Table(int times, int areas) {
        BatchTable t;
        t.Bv_ZonAntalTime = static_cast<std::int16_t>(times);
        t.Bv_ZonAntalArea = static_cast<float>(areas);
        for (int i = 1; i <= times; ++i)
            for (int j = 1; j <= areas; ++j) t.Bv_BatchFiler(i, j).Filname = file;
        return t;
    }
    CombinedRunOutcome Run(BatchTable& t) {
        return CombinedRun(t, [] { return Quiet(); }, [](int n) { return "<" + std::to_string(n) + ">"; });
    }
    test::TempDir dir;
    std::unique_ptr<ProjectSession> open;
    std::string file;
    float heat = 0, heatPower = 0;
};

TEST_F(CombinedRunTest, OneZoneEqualsAnOrdinaryRunOfItsFile) {
    BatchTable t = Table(1, 1);
    const CombinedRunOutcome r = Run(t);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_FLOAT_EQ(r.result.TotalHeat()->Ene(0), heat);
    EXPECT_FLOAT_EQ(r.result.TotalHeat()->MaxEff(0), heatPower);
    EXPECT_EQ(r.caption, "<3237>zone.kd7");
    EXPECT_FALSE(t.Bv_BatchFiler(1, 1).FileId.empty());
}

TEST_F(CombinedRunTest, TimeZonesWeighTheirEnergiesAndKeepTheLargestPower) {
    struct Case {
        int zones;
        std::int16_t sort;
        float times[7];
        float shares[7];
    };
    const Case cases[] = {{2, 0, {5, 2}, {5.0f / 7, 2.0f / 7}},
                          {2, 1, {70, 30}, {0.7f, 0.3f}},
                          {7, 0, {1, 1, 1, 1, 1, 1, 1}, {1.0f / 7, 1.0f / 7, 1.0f / 7, 1.0f / 7, 1.0f / 7, 1.0f / 7, 1.0f / 7}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.zones * 10 + k.sort);
        BatchTable t = Table(k.zones, 1);
        for (int i = 1; i <= k.zones; ++i) {
            t.Bv_BatchFiler(i, 0).TimeSort = k.sort;
            t.Bv_BatchFiler(i, 0).Time = k.times[i - 1];
        }
        const CombinedRunOutcome r = Run(t);
        ASSERT_TRUE(r.ok) << r.message;
        double total = 0;
        for (int i = 1; i <= k.zones; ++i) {
            EXPECT_FLOAT_EQ(r.timeShare(i), k.shares[i - 1]) << i;
            total += k.shares[i - 1];
        }
        // The same building in every time zone: the weighted energy and the largest power.
        EXPECT_NEAR(r.result.TotalHeat()->Ene(0), heat * total, 1e-4 * heat);
        EXPECT_FLOAT_EQ(r.result.TotalHeat()->MaxEff(0), heatPower);
        EXPECT_EQ(r.caption, "<3239>");
    }
    // An unknown kind takes the preceding zone's share.
    BatchTable t = Table(2, 1);
    t.Bv_BatchFiler(1, 0).TimeSort = 1;
    t.Bv_BatchFiler(1, 0).Time = 40;
    t.Bv_BatchFiler(2, 0).TimeSort = 5;
    EXPECT_FLOAT_EQ(CombinedTimeShare(t, 2), 0.4f);
}

TEST_F(CombinedRunTest, AreaZonesWeighByTheirShares) {
    // Per cent of the total area: 30 % is 0.3 whatever the area sum.
    BatchTable t = Table(1, 2);
    t.Bv_BatchFiler(0, 1).Area = 30;
    t.Bv_BatchFiler(0, 1).TotArea = 500;
    t.Bv_BatchFiler(0, 2).Area = 70;
    t.Bv_BatchFiler(0, 2).TotArea = 500;
    CombinedRunOutcome r = Run(t);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_FLOAT_EQ(r.areaShare(1, 1), 0.3f);
    EXPECT_FLOAT_EQ(r.areaShare(1, 2), 0.7f);
    EXPECT_NEAR(r.result.TotalHeat()->Ene(0), heat, 1e-4 * heat);
    EXPECT_EQ(r.caption, "<3238>");
    // Given areas of 600 and 400 m² weigh 0.6 and 0.4.
    BatchTable a = Table(1, 2);
    a.Bv_BatchFiler(0, 1).AreaSort = 1;
    a.Bv_BatchFiler(0, 1).Area = 600;
    a.Bv_BatchFiler(0, 2).AreaSort = 1;
    a.Bv_BatchFiler(0, 2).Area = 400;
    r = Run(a);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_FLOAT_EQ(r.areaShare(1, 1), 0.6f);
    EXPECT_FLOAT_EQ(r.areaShare(1, 2), 0.4f);
    EXPECT_FLOAT_EQ(r.Bv_BatchZoneArea(1), 600);
    // The powers add with the shares: 0.6 P + 0.4 P.
    EXPECT_NEAR(r.result.TotalHeat()->MaxEff(0), heatPower, 1e-4 * heatPower);
}

TEST_F(CombinedRunTest, AnAreaSumOfZeroAndAMissingFileStopTheRun) {
    BatchTable t = Table(1, 2);
    t.Bv_BatchFiler(0, 1).AreaSort = 1;
    t.Bv_BatchFiler(0, 2).AreaSort = 1;  // both 0 m²
    CombinedRunOutcome r = Run(t);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "<9076>");
    BatchTable m = Table(2, 1);
    m.Bv_BatchFiler(2, 1).Filname = (dir / "missing.kd7").string();
    r = Run(m);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "<9075>" + (dir / "missing.kd7").string());
}

TEST_F(CombinedRunTest, TheOpenProjectIsLeftAsItWas) {
    // The file names itself: saved to the same place before and after.
    const auto saved = dir / "open.kd7";
    ASSERT_TRUE(open->SaveAsFile(saved));
    const std::string before = Bytes(saved);
    BatchTable t = Table(2, 2);
    t.Bv_BatchFiler(0, 1).Area = 50;
    t.Bv_BatchFiler(0, 2).Area = 50;
    ASSERT_TRUE(Run(t).ok);
    ASSERT_TRUE(open->SaveAsFile(saved));
    EXPECT_TRUE(Bytes(saved) == before);
}

}  // namespace
}  // namespace kd7
