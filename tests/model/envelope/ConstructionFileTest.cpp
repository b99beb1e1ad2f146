// The construction file byte for byte (header, rotated names, the record
// fields after each row), read back whole, and files that end early, give
// odd counts or hold no numbers.
#include "model/envelope/records/ConstructionFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace kd7 {
namespace {

float F32(const Bytes& b, std::size_t at) {
    float f;
    std::memcpy(&f, b.data() + at, 4);  // the test machine is little-endian, as the file
    return f;
}
int I16(const Bytes& b, std::size_t at) { return static_cast<std::int16_t>(b[at] | (b[at + 1] << 8)); }

ConstructionFileData Wall() {
    ConstructionFileData d;
    d.outerOn = false;
    d.outerValue = 0.05f;
    for (int k = 0; k < 12; ++k) {
        ConstructionFileEntry e{k < 2 ? "Trä, gran" : "-", k < 2 ? 22.0f : 0.0f, {}};
        if (k == 0) e.record = LagerMaterialTyp{7, 95, -1, -1};
        if (k == 11) e.record = LagerMaterialTyp{0, 0.13f, 0, -1};
        d.entries.push_back(e);
    }
    return d;
}

TEST(ConstructionFile, AnEmptyCalculatorIsFourteenBytesOfHeadAndTwelveEntriesNamedDash) {
    const Bytes b = WriteConstructionFile(ConstructionFileData{});
    // 2 + 4 + 2 + 4 + 2, then per entry the name "-" and its 0, 4, 2 + 2 + 2, 4.
    ASSERT_EQ(b.size(), 14u + 12u * 16u);
    EXPECT_EQ(I16(b, 0), 1);
    EXPECT_FLOAT_EQ(F32(b, 2), 0.04f);
    EXPECT_EQ(I16(b, 6), 1);
    EXPECT_FLOAT_EQ(F32(b, 8), 0.13f);
    EXPECT_EQ(I16(b, 12), 12);
    // "-" (45) turned by 77 within 32..255: 32 + (13 + 77) = 122.
    EXPECT_EQ(b[14], 122);
    EXPECT_EQ(b[15], 0);
    EXPECT_FLOAT_EQ(F32(b, 16), 0);
}

TEST(ConstructionFile, WhatIsWrittenReadsBack) {
    const ConstructionFileData d = Wall();
    const Bytes b = WriteConstructionFile(d);
    EXPECT_EQ(I16(b, 0), 0);  // the outer box cleared
    const ConstructionFileData r = ReadConstructionFile(b);
    EXPECT_FALSE(r.truncated);
    EXPECT_EQ(r.count, 12);
    EXPECT_FALSE(r.outerOn);
    EXPECT_FLOAT_EQ(r.outerValue, 0.05f);
    EXPECT_TRUE(r.innerOn);
    ASSERT_EQ(r.entries.size(), 12u);
    EXPECT_EQ(r.entries[0].name, "Trä, gran");
    EXPECT_FLOAT_EQ(r.entries[0].shownThickness, 22);
    EXPECT_EQ(r.entries[0].record.MaterialNr, 7);
    EXPECT_EQ(r.entries[0].record.UserSet, -1);
    EXPECT_EQ(r.entries[0].record.ThicknessFixed, -1);
    EXPECT_FLOAT_EQ(r.entries[0].record.Thickness, 95);
    EXPECT_EQ(r.entries[5].name, "-");
    EXPECT_FLOAT_EQ(r.entries[11].record.Thickness, 0.13f);
    EXPECT_EQ(WriteConstructionFile(r), b);
}

TEST(ConstructionFile, ShortOddAndBrokenFiles) {
    const Bytes whole = WriteConstructionFile(Wall());
    struct Case {
        const char* what;
        std::size_t keep;
        std::size_t entries;
        bool truncated;
    } cases[] = {
        {"nothing", 0, 0, true},
        {"half a head", 7, 0, true},
        {"the head alone", 14, 0, true},
        // Entry 0: "Trä, gran" in 9 bytes and its 0, then 14 bytes of figures.
        {"one entry", 14 + 24, 1, true},
        {"one entry and a half", 14 + 24 + 10, 1, true},
        {"all of it", whole.size(), 12, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ConstructionFileData r = ReadConstructionFile(Bytes(whole.begin(), whole.begin() + static_cast<long>(c.keep)));
        EXPECT_EQ(r.entries.size(), c.entries);
        EXPECT_EQ(r.truncated, c.truncated);
    }
    // A head cut off keeps the calculator's defaults.
    const ConstructionFileData half = ReadConstructionFile(Bytes(whole.begin(), whole.begin() + 7));
    EXPECT_TRUE(half.outerOn);
    EXPECT_FLOAT_EQ(half.outerValue, 0.04f);

    // Counts: more entries than rows are read past, none or fewer are fewer.
    auto withCount = [&](int n, std::size_t extra) {
        Bytes b = whole;
        b[12] = static_cast<std::uint8_t>(n & 0xFF), b[13] = static_cast<std::uint8_t>((n >> 8) & 0xFF);
        for (std::size_t i = 0; i < extra; ++i) b.insert(b.end(), whole.begin() + 14, whole.begin() + 14 + 24);
        return ReadConstructionFile(b);
    };
    EXPECT_EQ(withCount(14, 2).entries.size(), 12u);
    EXPECT_FALSE(withCount(14, 2).truncated);
    EXPECT_EQ(withCount(3, 0).entries.size(), 3u);
    EXPECT_EQ(withCount(-3, 0).entries.size(), 0u);

    // A thickness that is no number reads as 0.
    Bytes nan = whole;
    const float q = std::numeric_limits<float>::quiet_NaN();
    std::memcpy(nan.data() + 14 + 24 - 4, &q, 4);
    EXPECT_EQ(ReadConstructionFile(nan).entries[0].record.Thickness, 0);
}

TEST(ConstructionFile, ALongNameIsCutAtAWholeCharacter) {
    ConstructionFileData d = Wall();
    d.entries[1].name.clear();
    for (int i = 0; i < 600; ++i) d.entries[1].name += "ä";  // two bytes each in memory
    const ConstructionFileData r = ReadConstructionFile(WriteConstructionFile(d));
    ASSERT_EQ(r.entries.size(), 12u);
    EXPECT_EQ(r.entries[1].name, std::string(d.entries[1].name, 0, 1000));
    // And what was read is written again.
    EXPECT_NO_THROW(WriteConstructionFile(r));
}

// What the fuzz target asks, over a fixed set of damaged files: any bytes
// read without harm, and what was read writes a file that reads back to it.
TEST(ConstructionFile, DamagedFilesReadAndWriteBackStably) {
    const Bytes whole = WriteConstructionFile(Wall());
    std::uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (int n = 0; n < 3000; ++n) {
        Bytes b = whole;
        const int flips = 1 + static_cast<int>(next() % 8);
        for (int i = 0; i < flips; ++i) b[next() % b.size()] = static_cast<std::uint8_t>(next() >> 24);
        if (n % 3 == 0) b.resize(next() % (b.size() + 1));
        const ConstructionFileData d = ReadConstructionFile(b);
        ASSERT_LE(d.entries.size(), 12u);
        const Bytes once = WriteConstructionFile(d);
        const ConstructionFileData again = ReadConstructionFile(once);
        ASSERT_FALSE(again.truncated);
        ASSERT_EQ(again.entries.size(), 12u);
        ASSERT_EQ(WriteConstructionFile(again), once) << n;
    }
}

}  // namespace
}  // namespace kd7
