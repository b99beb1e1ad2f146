// The binary climate file: the 4,720-byte layout written and read back, the
// optional tail of extra curve sets and zones, and damaged files.
#include "climate/ClimateFile.h"

#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "platform/WordedError.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstring>

#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>

namespace kd7 {
namespace {

std::unique_ptr<ClimateTables> Sample() {
    auto k = std::make_unique<ClimateTables>();
    k->Kv_SolarTableHead(0) = 1.5f;
    k->Kv_SolarTableHead(1) = -2.25f;
    for (int t = -100; t <= 100; ++t)
        for (int v = 1; v <= 5; ++v) {
            k->Kl_ClassHours(1, v, t) = static_cast<std::int16_t>((t + 100) * v);
            k->Kl_ClassHours(2, v, t) = static_cast<std::int16_t>(-(t + 100) * v - 1);
        }
    for (int j = 0; j <= 40; ++j) {
        k->Kv_RowTable(0, j) = 25.5f + j;
        k->Kv_RowTable(1, j) = 18.0f;
        k->Kv_RowTable(2, j) = -12.5f;
        k->Kv_RowTable(3, j) = -20.0f - j / 10.0f;
    }
    for (int s = 0; s <= 2; ++s)
        for (int p = 1; p <= 2; ++p)
            for (int d = 0; d <= 4; ++d)
                for (int c = -4; c <= 4; ++c) k->Kv_SolarTable(s, p, d, c) = 100.0f * s + 10.0f * p + d + c / 10.0f;
    return k;
}

ClimateFileData Read(const Bytes& b) {
    BinaryReader in(b);
    Step step;
    return ReadClimateFileTables(in, step);
}

std::int16_t I16At(const Bytes& b, std::size_t at) {
    return static_cast<std::int16_t>(b[at] | (b[at + 1] << 8));
}

TEST(ClimateFile, WriterLayoutIsFieldByField) {
    auto k = Sample();
    Bytes b = ClimateFileBytes(*k, 1);
    ASSERT_EQ(b.size(), kClimateFileTableBytes);
    EXPECT_EQ(I16At(b, 8), k->Kl_ClassHours(1, 1, -100));
    EXPECT_EQ(I16At(b, 8 + 10), k->Kl_ClassHours(2, 5, -100));   // night part, column 5 of class -100
    EXPECT_EQ(I16At(b, 8 + 20), k->Kl_ClassHours(1, 1, -99));
    EXPECT_EQ(I16At(b, 4028), 255);   // highest day part of row 0 in tenths
    EXPECT_EQ(I16At(b, 4030), -125);  // then the lowest day part
    EXPECT_EQ(I16At(b, 4032), 180);   // then the highest night part
    EXPECT_EQ(I16At(b, 4034), -200);
    EXPECT_EQ(I16At(b, 4356), 1111);
    EXPECT_EQ(I16At(b, 4718), 2222);
}

TEST(ClimateFile, WrittenFileReadsBackToTheSameTables) {
    auto k = Sample();
    test::TempDir dir;
    WriteClimateFile(dir / "Own.klm", *k, 2);
    Bytes b = ReadFileBytes(dir / "Own.klm");
    ASSERT_EQ(b.size(), 4720u);
    auto back = std::make_unique<ClimateTables>();
    ClimateFileData f = Read(b);
    ApplyClimateFileData(f, *back);
    EXPECT_EQ(f.version, 10);
    EXPECT_FALSE(f.checksWrong());
    EXPECT_EQ(back->Kv_SolarTableHead(0), 1.5f);
    EXPECT_EQ(back->Kv_SolarTableHead(1), -2.25f);
    for (int t = -100; t <= 100; ++t)
        for (int p = 1; p <= 2; ++p)
            for (int v = 1; v <= 5; ++v) {
                ASSERT_EQ(back->Kl_ClassHours(p, v, t), k->Kl_ClassHours(p, v, t));
                ASSERT_EQ(back->Kl_ClassHoursCopy(p, v, t), k->Kl_ClassHours(p, v, t));
            }
    for (int e = 0; e <= 3; ++e)
        for (int j = 0; j <= 40; ++j) EXPECT_NEAR(back->Kv_RowTable(e, j), k->Kv_RowTable(e, j), 1e-4) << e << j;
    // The stored set becomes all three sets.
    for (int s = 0; s <= 2; ++s)
        for (int p = 1; p <= 2; ++p)
            for (int d = 0; d <= 4; ++d)
                for (int c = -4; c <= 4; ++c) ASSERT_EQ(back->Kv_SolarTable(s, p, d, c), k->Kv_SolarTable(2, p, d, c));
}

TEST(ClimateFile, ExtremesAreWrittenInTenthsHalvesToEven) {
    auto k = Sample();
    k->Kv_RowTable(0, 0) = -30.25f;
    k->Kv_RowTable(2, 0) = -30.75f;
    Bytes b = ClimateFileBytes(*k, 0);
    EXPECT_EQ(I16At(b, 4028), -302);
    EXPECT_EQ(I16At(b, 4030), -308);
}

TEST(ClimateFile, OverwritingALongerFileLeavesExactly4720Bytes) {
    test::TempDir dir;
    WriteFileAtomic(dir / "x.klm", Bytes(9000, 7));
    WriteClimateFile(dir / "x.klm", *Sample(), 0);
    EXPECT_EQ(ReadFileBytes(dir / "x.klm").size(), 4720u);
}

TEST(ClimateFile, FirstExtraSetWithoutSecondKeepsTheOldThirdSet) {
    auto k = Sample();
    BinaryWriter w;
    Bytes base = ClimateFileBytes(*k, 1);
    w.bytes(base.data(), base.size());
    w.i16(20061);
    for (int i = 0; i < 90; ++i) w.f32(-1.0f * i);
    auto target = std::make_unique<ClimateTables>();
    target->Kv_SolarTable(2, 1, 0, 0) = 777;
    ClimateFileData f = Read(w.data());
    ApplyClimateFileData(f, *target);
    EXPECT_EQ(f.version, 11);
    EXPECT_EQ(target->Kv_SolarTable(2, 1, 0, 0), 777);
    EXPECT_EQ(target->Kv_SolarTable(0, 1, 0, -3), -1.0f);  // second float of the extra block
    EXPECT_EQ(target->Kv_SolarTable(1, 1, 0, -3), k->Kv_SolarTable(1, 1, 0, -3));

    w.i16(20062);
    for (int i = 0; i < 90; ++i) w.f32(5.0f);
    w.i16(99);
    f = Read(w.data());
    EXPECT_EQ(f.version, 111);
    ApplyClimateFileData(f, *target);
    EXPECT_EQ(target->Kv_SolarTable(2, 2, 4, 4), 5.0f);
}

TEST(ClimateFile, ZoneBlock) {
    Bytes base = ClimateFileBytes(*Sample(), 1);
    for (bool good : {true, false}) {
        BinaryWriter w;
        w.bytes(base.data(), base.size());
        w.i16(0);  // no extra curve sets
        w.i16(20101);
        w.i16(2);
        w.i16(3);
        w.i16(good ? 20101 : 1);
        ClimateFileData f = Read(w.data());
        auto k = std::make_unique<ClimateTables>();
        ApplyClimateFileData(f, *k);
        EXPECT_EQ(k->Kl_BBR2006Zone, 2);
        EXPECT_EQ(k->Kl_BBR2008Zone, 3);
        EXPECT_EQ(f.zoneBlockBad, !good);
    }
}

TEST(ClimateFile, ZoneBlockRightAfterTheCheckInteger) {
    Bytes base = ClimateFileBytes(*Sample(), 1);
    BinaryWriter w;
    w.bytes(base.data(), base.size());
    w.i16(20101);  // no marker before the zone block
    w.i16(4);
    w.i16(3);
    w.i16(20101);
    ClimateFileData f = Read(w.data());
    EXPECT_TRUE(f.zonesRead);
    EXPECT_EQ(f.bbr2006Zone, 4);
    EXPECT_EQ(f.bbr2008Zone, 3);
    EXPECT_FALSE(f.zoneBlockBad);
    EXPECT_EQ(f.version, 10);

    // A marker of 20101 followed by the block's own 20101 is the usual placement.
    BinaryWriter u;
    u.bytes(base.data(), base.size());
    for (std::int16_t v : {20101, 20101, 1, 2, 20101}) u.i16(v);
    f = Read(u.data());
    EXPECT_TRUE(f.zonesRead);
    EXPECT_EQ(f.bbr2006Zone, 1);
    EXPECT_EQ(f.bbr2008Zone, 2);

    // A marker of 20101 with one integer after it and nothing more has no zones.
    BinaryWriter s;
    s.bytes(base.data(), base.size());
    s.i16(20101);
    s.i16(7);
    f = Read(s.data());
    EXPECT_FALSE(f.zonesRead);
}

TEST(ClimateFile, EitherCheckIntegerWrongIsReported) {
    Bytes b = ClimateFileBytes(*Sample(), 1);
    auto withChecks = [&](std::int16_t c1, std::int16_t c2) {
        Bytes x = b;
        x[4356] = static_cast<std::uint8_t>(c1 & 0xFF), x[4357] = static_cast<std::uint8_t>((c1 >> 8) & 0xFF);
        x[4718] = static_cast<std::uint8_t>(c2 & 0xFF), x[4719] = static_cast<std::uint8_t>((c2 >> 8) & 0xFF);
        return Read(x).checksWrong();
    };
    EXPECT_FALSE(withChecks(1111, 2222));
    EXPECT_TRUE(withChecks(1, 2222));
    EXPECT_TRUE(withChecks(1111, 2));
    EXPECT_TRUE(withChecks(1, 2));
}

// A file of the right length whose values no climate holds is refused with
// its reason: the shipped files pass, random bytes of their length never
// do, and each bound is told by its own text.
TEST(ClimateFile, DamagedValuesOfTheRightLengthAreRefused) {
    const Bytes shipped = ReadFileBytes(std::filesystem::path(KD7_SOURCE_DIR) / "data" / "climate" / "klm" / "Stokholm.klm");
    ASSERT_EQ(shipped.size(), kClimateFileTableBytes);
    EXPECT_NO_THROW(CheckClimateFileValues(Read(shipped)));
    auto reason = [](const Bytes& b) {
        try {
            CheckClimateFileValues(Read(b));
        } catch (const WordedFormatError& e) {
            // The reason's text number, as a look-up that gives every text its number.
            const std::function<std::string(int)> numbers = [](int n) { return std::to_string(n); };
            return std::stoi(e.In(numbers));
        }
        return 0;
    };
    for (unsigned seed = 1; seed <= 10; ++seed) {
        Bytes x(shipped.size());
        unsigned r = seed;
        for (auto& c : x) c = static_cast<std::uint8_t>((r = r * 1103515245u + 12345u) >> 16);
        EXPECT_NE(reason(x), 0) << "seed " << seed;
    }
    auto i16 = [](Bytes& b, std::size_t at, std::int16_t v) {
        b[at] = static_cast<std::uint8_t>(v & 0xFF);
        b[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
    };
    auto f32 = [](Bytes& b, std::size_t at, float v) { std::memcpy(b.data() + at, &v, sizeof v); };
    struct Case {
        const char* what;
        std::function<void(Bytes&)> damage;
        int text;
    };
    const Case cases[] = {
        {"both check marks", [&](Bytes& b) { i16(b, 4356, -11038), i16(b, 4718, -25824); }, 19355},
        {"negative hours", [&](Bytes& b) { i16(b, 8 + 20 * 100, -5); }, 19356},
        {"a class of more than a year", [&](Bytes& b) { i16(b, 8 + 20 * 100, 9000); }, 19356},
        {"a column of more than a year", [&](Bytes& b) { for (int t = 0; t < 201; ++t) i16(b, 8 + 20 * t, 50); }, 19356},
        {"a heat of 60.1 °C", [&](Bytes& b) { i16(b, 4028, 601); }, 19357},
        {"a cold of -70 °C", [&](Bytes& b) { i16(b, 4030, -700); }, 19357},
        {"a solar value that is no number", [&](Bytes& b) { b[4358 + 3] = 0x7F, b[4358 + 2] = 0xC0; }, 19358},
        // Kind 1, direction 0: its lower break (coefficient -4) at 30 °C, above its upper one (24 °C).
        {"a solar curve's breaks out of order", [&](Bytes& b) { f32(b, 4358, 30.0f); }, 20880},
        {"a head value that is no number", [&](Bytes& b) { f32(b, 4, std::numeric_limits<float>::quiet_NaN()); }, 20881},
        {"a head value that is infinite", [&](Bytes& b) { f32(b, 0, std::numeric_limits<float>::infinity()); }, 20881},
    };
    for (const Case& c : cases) {
        Bytes x = shipped;
        c.damage(x);
        EXPECT_EQ(reason(x), c.text) << c.what;
    }
    // Breaks at one temperature are in order, and a head of other numbers is read.
    {
        Bytes x = shipped;
        f32(x, 4358, 24.0f);
        f32(x, 0, -1.0f);
        EXPECT_EQ(reason(x), 0);
    }
    // One mark right and the other wrong: the values around the wrong one
    // were written out of step, or changed since.
    for (std::size_t at : {std::size_t{4356}, std::size_t{4718}}) {
        Bytes one = shipped;
        i16(one, at, 7);
        EXPECT_EQ(reason(one), 19355) << at;
    }
}

// Each of the 90 values of the file's solar curves set to +10^5 or -10^5 is
// refused, naming the curve and coefficient (set/kind/direction/index), the
// value or the radiation it gives, and the bounds; a radiation just beyond
// the solar constant is refused, one of a bright day is read.
TEST(ClimateFile, ASolarValueOutsideItsBoundsIsRefusedWithItsFieldAndBounds) {
    const Bytes shipped = ReadFileBytes(std::filesystem::path(KD7_SOURCE_DIR) / "data" / "climate" / "klm" / "Stokholm.klm");
    ASSERT_EQ(shipped.size(), kClimateFileTableBytes);
    auto f32 = [](Bytes& b, std::size_t at, float v) { std::memcpy(b.data() + at, &v, sizeof v); };
    auto refusal = [](const Bytes& b) -> std::string {
        try {
            CheckClimateFileValues(Read(b));
        } catch (const WordedFormatError& e) {
            return e.what();
        }
        return {};
    };
    constexpr std::size_t kSolarAt = 4358;  // set 1: kind 1..2, direction 0..4, coefficient -4..4
    int i = 0;
    for (int kind = 1; kind <= 2; ++kind)
        for (int d = 0; d <= 4; ++d)
            for (int c = -4; c <= 4; ++c, ++i)
                for (float v : {1e5f, -1e5f}) {
                    Bytes x = shipped;
                    f32(x, kSolarAt + 4 * static_cast<std::size_t>(i), v);
                    const std::string why = refusal(x);
                    // A file of the plain set alone gives it to all three sets: set 0 tells.
                    const std::string curve = "0/" + std::to_string(kind) + "/" + std::to_string(d);
                    SCOPED_TRACE(curve + "/" + std::to_string(c) + " = " + std::to_string(v));
                    ASSERT_FALSE(why.empty());
                    EXPECT_NE(why.find("solar curve " + curve), std::string::npos) << why;
                    const bool temperature = c == -4 || c == -2;
                    EXPECT_NE(why.find(temperature ? "-60 … 60 °C" : "-10 … 1400 W/m²"), std::string::npos) << why;
                }
    // Radiation above the solar constant on a surface; a bright day's reads.
    const std::size_t above = kSolarAt + 4 * 3;  // kind 1, direction 0, coefficient -1
    for (const auto& [watts, refused] : {std::pair{1450.0, true}, std::pair{900.0, false}}) {
        Bytes x = shipped;
        f32(x, above, static_cast<float>(watts / 0.086));
        EXPECT_EQ(!refusal(x).empty(), refused) << watts << " W/m²: " << refusal(x);
    }
}

// The day and night class hours of each column are the year's: a column
// with a day missing from both parts of a class too many is refused.
TEST(ClimateFile, ClassHoursThatAreNoYearAreRefused) {
    const Bytes shipped = ReadFileBytes(std::filesystem::path(KD7_SOURCE_DIR) / "data" / "climate" / "klm" / "Stokholm.klm");
    auto refusal = [](const Bytes& b) -> std::string {
        try {
            CheckClimateFileValues(Read(b));
        } catch (const WordedFormatError& e) {
            return e.what();
        }
        return {};
    };
    const ClimateFileData sound = Read(shipped);
    // The class with the most day hours of column 3 (class t at byte 8 + 20 (t + 100) + 2 (col - 1)).
    int most = -100;
    for (int t = -100; t <= 100; ++t)
        if (sound.classHours(1, 3, t) > sound.classHours(1, 3, most)) most = t;
    const std::size_t at = 8 + 20 * static_cast<std::size_t>(most + 100) + 2 * 2;
    ASSERT_GT(sound.classHours(1, 3, most), 60);
    for (const auto& [change, refused] : {std::pair{-60, true}, std::pair{-12, false}, std::pair{+60, true}}) {
        Bytes x = shipped;
        const std::int16_t h = static_cast<std::int16_t>(sound.classHours(1, 3, most) + change);
        x[at] = static_cast<std::uint8_t>(h & 0xFF), x[at + 1] = static_cast<std::uint8_t>((h >> 8) & 0xFF);
        const std::string why = refusal(x);
        EXPECT_EQ(!why.empty(), refused) << change << ": " << why;
        if (refused) {
            EXPECT_NE(why.find("column 3"), std::string::npos) << why;
        }
    }
}

// The extremes of the 41 smoothing steps: each step smooths the outdoor
// temperature more, so its warm extreme is never higher and its cold extreme
// never lower than the step before it. A value set to 0 among the shipped
// file's 29 / 25 / -13 / -17 °C (steps 10 and 19, where levels begin and
// end) is refused naming the file, the series, both steps and both values;
// a smoother step's extreme nearer 0 °C is read.
TEST(ClimateFile, ExtremesOutOfTheOrderOfTheirSmoothingStepsAreRefused) {
    const Bytes shipped = ReadFileBytes(std::filesystem::path(KD7_SOURCE_DIR) / "data" / "climate" / "klm" / "Stokholm.klm");
    ASSERT_EQ(shipped.size(), kClimateFileTableBytes);
    const ClimateFileData sound = Read(shipped);
    ASSERT_EQ(sound.rowTable(0, 19), 29.0f);
    ASSERT_EQ(sound.rowTable(3, 10), -17.0f);
    auto refusal = [](const Bytes& b) -> std::string {
        try {
            CheckClimateFileValues(Read(b), "Stokholm.klm");
        } catch (const WordedFormatError& e) {
            return e.what();
        }
        return {};
    };
    // Row j's four tenths lie at 4028 + 8 j in the order warm day, cold day, warm night, cold night.
    auto at = [](int e, int j) {
        static constexpr int kPlace[4] = {0, 2, 1, 3};
        return std::size_t{4028} + 8 * static_cast<std::size_t>(j) + 2 * static_cast<std::size_t>(kPlace[e]);
    };
    struct Case {
        int e, j;
        std::int16_t tenths;
        const char* refused;  // what the message names, or nullptr where the file is read
    };
    const Case cases[] = {
        {0, 19, 0, "its warm day extremes are out of order at smoothing steps 19 → 20: 0 → 29 °C"},
        {0, 10, 0, "its warm day extremes are out of order at smoothing steps 10 → 11: 0 → 29 °C"},
        {1, 19, 0, "its warm night extremes are out of order at smoothing steps 19 → 20: 0 → 25 °C"},
        {2, 10, 0, "its cold day extremes are out of order at smoothing steps 10 → 11: 0 → -13 °C"},
        {3, 19, 0, "its cold night extremes are out of order at smoothing steps 19 → 20: 0 → -17 °C"},
        {0, 0, 0, "its warm day extremes are out of order at smoothing steps 0 → 1: 0 → 29 °C"},
        {3, 25, -280, "its cold night extremes are out of order at smoothing steps 24 → 25: -17 → -28 °C"},
        {0, 25, 291, "its warm day extremes are out of order at smoothing steps 24 → 25: 29 → 29.1 °C"},
        // The smoothest step may lie nearer 0 °C, and so may the first ones.
        {0, 40, 0, nullptr},
        {3, 40, 0, nullptr},
        {0, 0, 300, nullptr},
        {2, 0, -150, nullptr},
    };
    for (const Case& c : cases) {
        Bytes x = shipped;
        x[at(c.e, c.j)] = static_cast<std::uint8_t>(c.tenths & 0xFF);
        x[at(c.e, c.j) + 1] = static_cast<std::uint8_t>((c.tenths >> 8) & 0xFF);
        ASSERT_EQ(Read(x).rowTable(c.e, c.j), c.tenths / 10.0f);
        const std::string why = refusal(x);
        SCOPED_TRACE(std::to_string(c.e) + "/" + std::to_string(c.j) + " = " + std::to_string(c.tenths));
        if (!c.refused) {
            EXPECT_EQ(why, "");
            continue;
        }
        // By the bytes of the two values, the changed one among them.
        EXPECT_NE(why.find("The climate file Stokholm.klm is damaged at bytes "), std::string::npos) << why;
        EXPECT_NE(why.find(std::to_string(at(c.e, c.j))), std::string::npos) << why;
        EXPECT_NE(why.find(" (its row table)"), std::string::npos) << why;
        EXPECT_NE(why.find(c.refused), std::string::npos) << why;
    }
    // In Swedish every word of it is Swedish.
    Bytes x = shipped;
    x[at(0, 19)] = x[at(0, 19) + 1] = 0;
    try {
        CheckClimateFileValues(Read(x), "Stokholm.klm");
        ADD_FAILURE() << "read";
    } catch (const WordedFormatError& e) {
        const std::function<std::string(int)> swedish = [](int n) -> std::string {
            switch (n) {
                case 20901: return "Fel i klimatfilen %1 vid byte %2 (dess radtabell): dess extremer för %3 är i fel ordning "
                                   "i utjämningsstegen %4.";
                case 20202: return "varm dag";
                default: return {};
            }
        };
        EXPECT_EQ(e.In(swedish), "Fel i klimatfilen Stokholm.klm vid byte 4180, 4188 (dess radtabell): dess extremer för "
                                 "varm dag är i fel ordning i utjämningsstegen 19 → 20: 0 → 29 °C.");
        EXPECT_EQ(std::string(e.what()),
                  "The climate file Stokholm.klm is damaged at bytes 4180, 4188 (its row table): its warm day extremes "
                  "are out of order at smoothing steps 19 → 20: 0 → 29 °C (a smoother step's warm extreme is never "
                  "higher, its cold extreme never lower).");
    }
}

TEST(ClimateFile, TruncatedTablesAreAFormatErrorAtTheirStep) {
    Bytes b = ClimateFileBytes(*Sample(), 1);
    struct Case {
        std::size_t size;
        int step;
    } cases[] = {{0, 0}, {100, 2}, {4100, 3}, {4357, 4}, {4500, 5}, {4719, 6}};
    for (auto c : cases) {
        Bytes x(b.begin(), b.begin() + static_cast<long>(c.size));
        BinaryReader in(x);
        Step step;
        EXPECT_THROW(ReadClimateFileTables(in, step), FormatError) << c.size;
        EXPECT_EQ(step.value, c.step) << c.size;
    }
}

}  // namespace
}  // namespace kd7
