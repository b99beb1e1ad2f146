/*
 * Runs ExcelHourCells for class -18 and reads the row back from an in-memory sink. Energy cells
 * are a power times the class's hours, 10 by day and 0 by night.
 */
#include "simulation/accumulation/ClassRows.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace kd7 {
namespace {

struct RecordingSink final : ClassRowSink {
    // A second write to a cell replaces the first, so the map's size counts distinct cells.
    void SetCell(int row, int column, float value) override { cells[{row, column}] = value; }
    std::map<std::pair<int, int>, float> cells;
};

TEST(ExcelHourCells, OneRowPerClassWithEnergiesAndHours) {
    RunState r;
    r.Kl_FtempMin(0) = -20;
    r.Kv_ClassHours(1, -18) = 10.0f;
    r.Kv_ClassHours(2, -18) = 0.0f;
    r.Lv_HotWaterPower(0, 0, -18) = 1.5f;
    ClassTransmissionTable tr{};
    // Each part's power is its own index, so a day cell divided by 10 names the part read: 160 is
    // part 16. Night powers match the day's, so only the zero hours make column 31 zero.
    for (int j = 0; j <= 24; ++j) tr(1, 1, j) = tr(1, 2, j) = static_cast<float>(j);
    ClassLeakageTable leak{};
    leak(1, 1) = 3.0f;
    ClassVentTable vent{};
    vent(1, 1) = 4.0f;
    RecordingSink sink;
    ExcelHourCells(-18, tr, leak, vent, r, sink);
    auto cell = [&](int c) { return sink.cells.at({6, c}); };  // row -18 - (-20) + 4
    EXPECT_EQ(sink.cells.size(), 49u);
    EXPECT_FLOAT_EQ(cell(1), -9.0f);
    EXPECT_FLOAT_EQ(cell(2), 20.0f);   // south facade, day
    EXPECT_FLOAT_EQ(cell(31), 0.0f);   // all doors, night: no night hours
    EXPECT_FLOAT_EQ(cell(30), 160.0f); // all doors, day
    EXPECT_FLOAT_EQ(cell(32), 10.0f);  // ground slab
    EXPECT_FLOAT_EQ(cell(34), 220.0f); // roof construction
    EXPECT_FLOAT_EQ(cell(40), 0.0f);   // whole envelope (part 0)
    EXPECT_FLOAT_EQ(cell(42), 30.0f);
    EXPECT_FLOAT_EQ(cell(44), 40.0f);
    EXPECT_FLOAT_EQ(cell(46), 15.0f);
    EXPECT_FLOAT_EQ(cell(47), 0.0f);
    EXPECT_FLOAT_EQ(cell(48), 10.0f);
    EXPECT_FLOAT_EQ(cell(49), 0.0f);
}

}  // namespace
}  // namespace kd7
