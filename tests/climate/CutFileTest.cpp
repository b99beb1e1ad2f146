// Every climate-side file cut at every length (or a spread of lengths for
// the long ones): the binary climate file and its hourly records, the
// ".sta" statistics, the horizon section and the standard-year hourly file.
// Each cut is reported cleanly and leaves what it was read into as it was.
#include "CutFile.h"
#include "HorizonFakes.h"
#include "SvebyTestFiles.h"

#include "climate/ClimateFile.h"
#include "climate/sites/LoadClimateBySite.h"
#include "climate/sites/PostNr_Class.h"
#include "climate/standardyear/SVEBY16_ClimateClass.h"
#include "climate/horizon/ShadingFactor.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <memory>

namespace kd7 {
namespace {

using test::Cut;
using test::CutLengths;
using test::FakePointEditor;

std::unique_ptr<ClimateTables> SampleClimate() {
    auto k = std::make_unique<ClimateTables>();
    k->Kv_SolarTableHead(0) = 1.5f;
    for (int t = -30; t <= 30; ++t)
        for (int v = 1; v <= 5; ++v) {
            k->Kl_ClassHours(1, v, t) = static_cast<std::int16_t>((31 - std::abs(t)) * v);
            k->Kl_ClassHours(2, v, t) = static_cast<std::int16_t>(31 - std::abs(t));
        }
    for (int j = 0; j <= 40; ++j) k->Kv_RowTable(0, j) = 25.5f + j;
    for (int p = 1; p <= 2; ++p)
        for (int d = 0; d <= 4; ++d)
            for (int c = -4; c <= 4; ++c) k->Kv_SolarTable(1, p, d, c) = 10.0f * p + d + c / 10.0f;
    return k;
}

TEST(CutClimateFile, TablesAndTailAtEveryLength) {
    auto k = SampleClimate();
    BinaryWriter w;
    const Bytes tables = ClimateFileBytes(*k, 1);
    w.bytes(tables.data(), tables.size());
    w.i16(20061);  // the two further curve sets, then the closing integer
    for (int set = 0; set < 2; ++set) {
        for (int i = 0; i < 90; ++i) w.f32(static_cast<float>(i));
        if (set == 0) w.i16(20062);
    }
    w.i16(0);
    const Bytes full = w.take();
    BinaryReader plain(tables);
    Step plainStep;
    const ClimateFileData expected = ReadClimateFileTables(plain, plainStep);
    for (std::size_t n : CutLengths(full.size(), 1500, 200)) {
        const Bytes part = Cut(full, n);
        BinaryReader r(part);
        Step step;
        if (n < kClimateFileTableBytes) {
            EXPECT_THROW(ReadClimateFileTables(r, step), FormatError) << n;
            continue;
        }
        // In the tail each item is read only while the file goes on: a cut
        // between items gives the sets read so far, one inside an item an error.
        try {
            const ClimateFileData f = ReadClimateFileTables(r, step);
            EXPECT_EQ(f.classHours, expected.classHours) << n;
            EXPECT_EQ(f.rowTable, expected.rowTable) << n;
        } catch (const FormatError&) {
            EXPECT_GT(n, kClimateFileTableBytes) << n;
        }
    }
}

TEST(CutClimateFile, HourlyRecordsLeaveTheHeldHoursAsTheyWere) {
    BinaryWriter w;
    for (int h : {1, 8, 12, 18, 24, 1, -1}) {
        w.i16(static_cast<std::int16_t>(h));
        for (int s = 0; s <= 50; ++s) w.f64(h * 0.5 + s);
    }
    const Bytes full = w.take();
    auto k = std::make_unique<ClimateTables>();
    // Each reading makes a whole year's hour table: a spread of lengths.
    for (std::size_t n : CutLengths(full.size(), 300, 24)) {
        const Bytes part = Cut(full, n);
        BinaryReader r(part);
        const std::int16_t heldNr = k->MyClimate.DetaljedTempNr;
        const bool held = k->MyClimate.DetaljedTemp;
        // A cut at the end of a record is a shorter file; inside one it is an error.
        try {
            k->MyClimate.ReadDetailedTemp(r);
        } catch (const FormatError&) {
            EXPECT_EQ(k->MyClimate.DetaljedTempNr, heldNr) << n;
            EXPECT_EQ(k->MyClimate.DetaljedTemp, held) << n;
            continue;
        }
        EXPECT_EQ(n % (2 + 51 * 8), 0u) << n;
    }
}

TEST(CutClimateFile, StatisticsFileLeavesTheTablesAsTheyWere) {
    std::string sta;
    for (int block = 0; block < 3; ++block)
        for (int c = -100; c <= 100; ++c) {
            sta += std::to_string(c);
            for (int m = 0; m <= 12; ++m) sta += "\t" + std::string(c == 0 ? (m == 0 ? "365" : "30") : "1");
            sta += "\r\n";
        }
    auto k = std::make_unique<ClimateTables>();
    for (int m = 0; m <= 12; ++m) k->Kl_TempDistribution1(m, 5) = k->Kl_TempDistribution3(m, -5) = 77;
    const auto before = std::make_unique<ClimateTables>(*k);
    for (std::size_t n : CutLengths(sta.size(), 300, 40)) {
        const std::string part = Cut(sta, n);
        try {
            ReadStaFile(part, *k);
        } catch (const FormatError&) {
            ASSERT_EQ(k->Kl_TempDistribution1, before->Kl_TempDistribution1) << n;
            ASSERT_EQ(k->Kl_TempDistribution3, before->Kl_TempDistribution3) << n;
            ASSERT_EQ(k->Kv_MonthPartOfClass, before->Kv_MonthPartOfClass) << n;
            continue;
        }
        // Only the whole last line may be cut short and still read.
        EXPECT_GT(n, sta.size() - 50) << n;
        *k = *before;
    }
}

// The ".hum" humidity hours: a heading line, then per whole degree its
// temperature and 101 hour counts, each closed by a TAB. A cut is refused
// with the tables as they were, or gives the lines read whole.
TEST(CutClimateFile, HumidityFileLeavesTheTablesAsTheyWere) {
    std::string hum = "Temp\tRH 0..100\r\n";
    std::vector<std::size_t> lineEnds;
    for (int t = -50; t <= 50; t += 10) {
        hum += std::to_string(t) + "\t";
        for (int rh = 0; rh <= 100; ++rh) hum += std::to_string((t + 50) * 10 + rh % 7) + "\t";
        hum += "\r\n";
        lineEnds.push_back(hum.size());
    }
    auto k = std::make_unique<ClimateTables>();
    for (int t = -50; t <= 50; ++t) k->Kl_HumidityHours(t, 3) = -9;
    const auto before = std::make_unique<ClimateTables>(*k);
    for (std::size_t n : CutLengths(hum.size(), 500, 64)) {
        try {
            ReadHumFile(Cut(hum, n), *k);
        } catch (const KD7Error&) {
            ASSERT_EQ(k->Kl_HumidityHours, before->Kl_HumidityHours) << n;
            continue;
        }
        // Each line the cut left whole is in the table.
        for (std::size_t i = 0; i < lineEnds.size(); ++i) {
            const int t = -50 + 10 * static_cast<int>(i);
            if (lineEnds[i] <= n) {
                ASSERT_EQ(k->Kl_HumidityHours(t, 0), (t + 50) * 10) << n;
                ASSERT_EQ(k->Kl_HumidityHours(t, 100), (t + 50) * 10 + 100 % 7) << n;
            }
        }
        *k = *before;
    }
    ReadHumFile(hum, *k);
    EXPECT_EQ(k->Kl_HumidityHours(50, 6), 1006);
}

TEST(CutClimateFile, HorizonSectionAtEveryLength) {
    ShadingFactor h;
    h.reset("Del");
    FakePointEditor w;
    const ShadingFactorData::NumberReader num = [](std::string_view t) { return ShadingFactor::NumValue(t); };
    for (int i = 1; i <= 3; ++i) {
        w.type("P" + std::to_string(i), -10.0f * i, 10.0f * i, 5.0f * i, 5.0f * i, 0, 0);
        ASSERT_TRUE(h.AddPart(w, num));
    }
    BinaryWriter out;
    h.Save(out);
    const Bytes full = out.take();
    ShadingFactor target;
    target.HorizonName = "Oförändrad";
    const ShadingFactor before = target;
    for (std::size_t n : CutLengths(full.size(), 300, 64)) {
        const Bytes part = Cut(full, n);
        BinaryReader r(part);
        EXPECT_THROW(target.load(r), FormatError) << n;
        EXPECT_EQ(r.position(), 0u) << n;
        ASSERT_EQ(target, before) << n;
    }
}

// The standard-year file is a text of hour lines: a cut line is either an
// error or a shorter year; the reading never leaves the year's tables.
TEST(CutClimateFile, StandardYearFileAtASpreadOfLengths) {
    const std::string year = test::SvebyHourFileText(test::SquareDay);
    auto tables = std::make_unique<ClimateTables>();
    SvebyRadShareTable share = NewSvebyRadShareTable();
    std::int16_t shareOn = 0;
    ScriptedUserDialogs ui;
    SvebyHourTargets out{tables->MyClimate, share, shareOn, ui};
    auto r = std::make_unique<SVEBY16_ClimateClass>();
    int read = 0;
    // A whole year is read on every cut: a few lengths only.
    for (std::size_t n : CutLengths(year.size(), 6, 1)) {
        try {
            r->ReadHourText(Cut(year, n), ",", out);
            ++read;
        } catch (const FormatError&) {
        }
    }
    EXPECT_GT(read, 0);
}


// The place register: every cut is refused and the register keeps the
// places it held.
TEST(CutPlaceRegister, EveryCutIsRefusedAndTheRegisterKeepsItsPlaces) {
    std::vector<PlaceEntry> places = StandardRegisterPlaces();
    ASSERT_GT(places.size(), 3u);
    places.resize(3);
    places[1].postNr = 21119;
    const Bytes full = RegisterFileBytes(places);
    PostNr_Class r(std::filesystem::path("/nonexistent/kd7-test"));
    ASSERT_TRUE(r.ReadRegister(full));
    ASSERT_EQ(r.Antal, 3);
    const std::string info = r.GetInfo(2);
    for (std::size_t n : CutLengths(full.size())) {
        EXPECT_FALSE(r.ReadRegister(Cut(full, n))) << n;
        ASSERT_EQ(r.Antal, 3) << n;
        ASSERT_EQ(r.GetInfo(2), info) << n;
    }
}

}  // namespace
}  // namespace kd7
