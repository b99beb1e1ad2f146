// The solar curve editor on the climate's curve table: it shows, writes and
// restores only the set in use; "Nollställ" changes the cells, not the
// table; "Återställ" writes the built-in facade curves at once and leaves
// the horizontal ones; a cell reads "2,5" as "2.5", empty as 0; a float
// shows with seven digits; the picture takes the cells (levels added for
// "Total", the diffuse breaks, one point a half degree between the breaks);
// the store writes the 4,720-byte climate file whose curves load into all
// three sets, and calculates once; a file that cannot be written is told
// and the table keeps the edits.
#include "climate/gui/sun/SolarCurvePresenter.h"

#include "climate/sites/BuiltInClimates.h"
#include "climate/ClimateFile.h"
#include "climate/ClimateTables.h"
#include "platform/BinaryIO.h"

#include <RecordingSurface.h>
#include <TempDir.h>

#include <gtest/gtest.h>

#include <fstream>

namespace kd7 {
namespace {

struct Curves : ::testing::Test {
    ClimateTables k;
    int runs = 0;
    void SetUp() override {
        // Each set distinct, so a write to the wrong one shows.
        for (int s = 0; s <= 2; ++s)
            for (int p = 1; p <= 2; ++p)
                for (int d = 0; d <= 4; ++d)
                    for (int c = -4; c <= 4; ++c) k.Kv_SolarTable(s, p, d, c) = static_cast<float>(1000 * s + 100 * p + 10 * d + c);
    }
    SolarCurvePresenter make(int set) {
        SolarCurvePresenter::Services s;
        s.hooks.recalculate = [this] { ++runs; };
        return SolarCurvePresenter(k, set, s);
    }
};

TEST_F(Curves, ShowsWritesAndRestoresOnlyTheSetInUse) {
    const ClimateTables before = k;
    SolarCurvePresenter e = make(2);
    // Direkt (the table's second kind), Söder, "Bryt Låg" (index -4).
    EXPECT_EQ(e.Cell(1, 1, 8), "2206");
    EXPECT_EQ(e.Cell(0, 0, 5), "2099");  // Diffus, Horisontell, "Nivå Hög" (index -1)

    e.Zero();
    EXPECT_EQ(e.Cell(0, 3, 2), "0");
    EXPECT_TRUE(k.Kv_SolarTable == before.Kv_SolarTable);  // the table waits for a write-back
    e.WriteBack();
    for (int s = 0; s <= 2; ++s)
        for (int p = 1; p <= 2; ++p)
            for (int d = 0; d <= 4; ++d)
                for (int c = -4; c <= 4; ++c)
                    EXPECT_EQ(k.Kv_SolarTable(s, p, d, c), s == 2 ? 0.0f : before.Kv_SolarTable(s, p, d, c));

    // Återställ: the built-in facade curves at once, the horizontal ones
    // as the table has them, an edited horizontal cell shown from the table.
    e.SetCell(0, 0, 0, "77");
    e.Restore();
    EXPECT_EQ(k.Kv_SolarTable(2, 1, 1, 0), 943.0f);    // Diffus Söder, Konstant
    EXPECT_EQ(k.Kv_SolarTable(2, 1, 4, -3), 1.0f);     // Diffus Norr, Nivå Låg
    EXPECT_EQ(k.Kv_SolarTable(2, 2, 1, -4), -11.0f);   // Direkt Söder, Bryt Låg
    EXPECT_EQ(k.Kv_SolarTable(2, 2, 2, 1), -33.7f);    // Direkt Väster, Temp
    EXPECT_EQ(k.Kv_SolarTable(2, 1, 0, 0), 0.0f);      // horizontal: not written
    EXPECT_EQ(e.Cell(0, 0, 0), "0");
    EXPECT_EQ(e.Cell(0, 1, 1), "-22.6");
    EXPECT_EQ(k.Kv_SolarTable(1, 1, 1, 0), before.Kv_SolarTable(1, 1, 1, 0));
}

TEST_F(Curves, CellsReadCommaAndPointAlikeAndShowSevenDigits) {
    SolarCurvePresenter e = make(1);
    e.SetCell(0, 1, 0, "2,5");
    e.SetCell(0, 1, 1, "2.5");
    e.SetCell(0, 1, 2, "");
    e.SetCell(0, 1, 3, "abc");
    e.SetCell(0, 1, 4, "1.23456789");
    e.WriteBack();
    EXPECT_EQ(k.Kv_SolarTable(1, 1, 1, 0), 2.5f);
    EXPECT_EQ(k.Kv_SolarTable(1, 1, 1, 1), 2.5f);
    EXPECT_EQ(k.Kv_SolarTable(1, 1, 1, 2), 0.0f);
    EXPECT_EQ(k.Kv_SolarTable(1, 1, 1, 3), 0.0f);
    SolarCurvePresenter again = make(1);
    EXPECT_EQ(again.Cell(0, 1, 4), "1.234568");
    SolarCurvePresenter::Services comma;
    comma.decimalSign = ',';
    EXPECT_EQ(SolarCurvePresenter(k, 1, comma).Cell(0, 1, 0), "2,5");
}

TEST_F(Curves, ThePictureTakesTheCells) {
    SolarCurvePresenter e = make(1);
    e.Zero();
    // Söder: Diffus breaks -10 and 20, levels 100 and 300; Direkt breaks 0
    // and 5, levels 40 and 60; the Diffus polynomial -22,6·T.
    e.SetCell(0, 1, 8, "-10"), e.SetCell(0, 1, 6, "20"), e.SetCell(0, 1, 7, "100"), e.SetCell(0, 1, 5, "300");
    e.SetCell(1, 1, 8, "0"), e.SetCell(1, 1, 6, "5"), e.SetCell(1, 1, 7, "40"), e.SetCell(1, 1, 5, "60");
    e.SetCell(0, 1, 1, "-22,6");
    e.SetCell(1, 1, 0, "7");
    EXPECT_FLOAT_EQ(e.Polynomial(1, 1, 0), -22.6f);
    EXPECT_FLOAT_EQ(e.Polynomial(2, 1, 2), -45.2f + 7);
    EXPECT_EQ(e.Level(7, 1, 2), 140);  // Total: the levels added
    EXPECT_EQ(e.Break(8, 1, 2), -10);  // … and the Diffus breaks
    EXPECT_EQ(e.Break(8, 1, 1), 0);
    EXPECT_EQ(e.Level(5, 7, 0), 0);    // no such orientation

    test::RecordingSurface s;
    e.Draw(s, 0, 1, -20, 25);
    EXPECT_EQ(s.circles.size(), 61u);  // -10 to 20 every half degree
    EXPECT_DOUBLE_EQ(s.circles.front().x, 40);
    EXPECT_NEAR(s.circles.front().y, 226, 1e-3);
    const auto white = s.of("fill", RGB(255, 255, 255));
    ASSERT_EQ(white.size(), 1u);
    EXPECT_DOUBLE_EQ(white[0].x1, 30);
    EXPECT_DOUBLE_EQ(white[0].x2, 75);

    // Equal breaks: one point; a high break below the low: none, but both
    // verticals and both levels.
    e.SetCell(0, 1, 6, "-10");
    test::RecordingSurface one;
    e.Draw(one, 0, 1, 0, 0);
    EXPECT_EQ(one.circles.size(), 1u);
    e.SetCell(0, 1, 6, "-12");
    test::RecordingSurface none;
    e.Draw(none, 0, 1, 0, 0);
    EXPECT_TRUE(none.circles.empty());
    EXPECT_EQ(none.lines.size(), 5u);  // the axis, two breaks, two levels

    // A high break typed far out still ends the drawing: at most 100,001
    // points, one every half degree from the low break.
    e.SetCell(0, 1, 6, "1e9");
    test::RecordingSurface far;
    e.Draw(far, 0, 1, 0, 0);
    EXPECT_EQ(far.circles.size(), 100001u);
    EXPECT_DOUBLE_EQ(far.circles.back().x, -10 + 0.5 * 100000 + 50);
}

TEST_F(Curves, TheStoredFileBringsTheCurvesBack) {
    test::TempDir dir;
    for (int t = -100; t <= 100; ++t) k.Kl_ClassHours(1, 1, t) = static_cast<std::int16_t>(t + 100);
    k.Kv_RowTable(0, 3) = -30.25f;
    k.Kv_RowTable(2, 3) = -30.75f;
    const auto file = dir.path() / "edited.klm";
    {
        std::ofstream longer(file, std::ios::binary);
        longer << std::string(9000, 'x');
    }
    SolarCurvePresenter e = make(0);  // the reflection choice 1
    e.SetCell(1, 3, 2, "0,125");
    ASSERT_EQ(e.Store(file), "");
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(std::filesystem::file_size(file), 4720u);

    std::ifstream in(file, std::ios::binary);
    Bytes bytes((std::istreambuf_iterator<char>(in)), {});
    // The extremes in tenths, halves to the even neighbour: -302 and -308.
    auto i16 = [&](std::size_t at) { return static_cast<std::int16_t>(bytes[at] | (bytes[at + 1] << 8)); };
    EXPECT_EQ(i16(8 + 4020 + 3 * 8), -302);
    EXPECT_EQ(i16(8 + 4020 + 3 * 8 + 2), -308);
    BinaryReader r(bytes);
    Step step;
    ClimateTables loaded;
    ApplyClimateFileData(ReadClimateFileTables(r, step), loaded);
    for (int s = 0; s <= 2; ++s)
        for (int p = 1; p <= 2; ++p)
            for (int d = 0; d <= 4; ++d)
                for (int c = -4; c <= 4; ++c) ASSERT_EQ(loaded.Kv_SolarTable(s, p, d, c), k.Kv_SolarTable(0, p, d, c));
    EXPECT_EQ(loaded.Kv_SolarTable(1, 2, 3, 2), 0.125f);
    EXPECT_EQ(loaded.Kl_ClassHours(1, 1, 50), 150);

    // A folder that is not there: told, no calculation, the edits kept.
    e.SetCell(1, 3, 2, "9");
    EXPECT_NE(e.Store(dir.path() / "missing" / "x.klm"), "");
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(k.Kv_SolarTable(0, 2, 3, 2), 9.0f);
}

}  // namespace
}  // namespace kd7
