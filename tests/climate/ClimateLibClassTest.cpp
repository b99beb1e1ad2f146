// The reference-climate library: the three list files, the nearest
// average-year site and the average-year reshaping of the distribution.
#include "climate/ClimateLibClass.h"

#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace kd7 {
namespace {

// Stations take slots from 1 up to EnergyNr, and slot 0 stays empty. Data counts the tab-separated
// fields from 1, the name being field 1, so the first value of a line is Data(2).
TEST(ClimateLibClass, EnergyListSkipsCommentsShortLinesAndTheLastLine) {
    auto lib = std::make_unique<ClimateLibClass>();
    // Of the five lines only two are kept: the apostrophe marks a comment, "ab" is too short, and
    // the closing line is dropped even though it is well formed. A list therefore needs a line
    // after its last station.
    lib->LoadEnergy(
        "'comment\tline\n"
        "ab\n"
        "Lund\t1\t\t8.2\t9.5\t\n"
        "Kiruna\t2\t-1.2\t0.3\t-3.4\n"
        "Last\t9\t9\n");
    EXPECT_EQ(lib->EnergyNr, 2);
    const auto& lund = lib->Energy(1);
    EXPECT_EQ(lund.Name, "Lund");
    EXPECT_EQ(lund.Data(1), 0);      // the name field again
    EXPECT_EQ(lund.Data(2), 1);
    // An empty field reads in two ways by its place: between two tabs it becomes -999, after the
    // last tab it becomes 0. Code that looks for missing values has to tell these apart.
    EXPECT_EQ(lund.Data(3), -999);   // empty field between two tabs
    EXPECT_FLOAT_EQ(lund.Data(4), 8.2f);
    EXPECT_FLOAT_EQ(lund.Data(5), 9.5f);
    EXPECT_EQ(lund.Data(6), 0);      // empty last field
    // This line ends without a tab, and its last field is still read.
    EXPECT_FLOAT_EQ(lib->Energy(2).Data(5), -3.4f);
    EXPECT_EQ(lib->Energy(3).Name, "");  // the last line is not loaded
    // Index 21 answers -1 instead of throwing, a third answer beside -999 and 0.
    EXPECT_EQ(lund.Data(21), -1);
    EXPECT_EQ(lib->Energy(0).Name, "");
}

// Unlike the energy list, this one fills from slot 0 and keeps its last line. All three lines
// count, the one with code 0 too. Data counts from 0 here: Data(0) is the code, Data(1) the name,
// Data(2) the 24600.
TEST(ClimateLibClass, AshraeHeadingsAndStations) {
    auto lib = std::make_unique<ClimateLibClass>();
    lib->LoadAshrae(
        "1\tSWEDEN\t\n"
        "2\tSTOCKHOLM/ARLANDA\t24600\t59.65\t17.95\t61\t1013\t8201\t-21.3\n"
        "0\tnothing\n");
    EXPECT_EQ(lib->AshraeNr, 3);
    EXPECT_EQ(lib->Ashrae(0).Land, "SWEDEN");
    const auto& s = lib->Ashrae(1);
    EXPECT_EQ(s.Name, "STOCKHOLM/ARLANDA");
    EXPECT_EQ(s.Data(2), 24600);
    EXPECT_DOUBLE_EQ(s.Data(8), -21.3);  // the field after the last tab
    EXPECT_EQ(s.Data(51), -1);
    // Slot 999 is within range but unfilled, so it answers an empty entry; slot 1000 is the first
    // that throws.
    EXPECT_EQ(lib->Ashrae(999).Name, "");
    EXPECT_THROW(lib->Ashrae(1000), RangeError);
    // A station line needs a tab after its name. The refusal leaves count and entries alone, so a
    // text that fails must not have touched the held list.
    EXPECT_THROW(lib->LoadAshrae("2\tNO TAB AFTER NAME\n"), FormatError);
    EXPECT_EQ(lib->AshraeNr, 3);  // the list stays as it was
    EXPECT_EQ(lib->Ashrae(1).Name, "STOCKHOLM/ARLANDA");
}

// Comment lines are skipped at both ends, and the last line gets no special treatment, so Visby is
// kept. Spaces before a name are trimmed. Entries start at slot 0.
TEST(ClimateLibClass, AverageYearLines) {
    auto lib = std::make_unique<ClimateLibClass>();
    lib->LoadAverageYear(
        "' name\tsecond\twmo\n"
        "  Lund\tLund A\t2627\t55,71\t13.21\t73\t7.9\t-99\n"
        "Visby\t\t2590\t57.67\t18.35\t47\t7.1\t7.4\n"
        "' trailing comment\n");
    EXPECT_EQ(lib->AverageYearNr, 2);
    const auto& lund = lib->AverageYear(0);
    EXPECT_EQ(lund.Name, "Lund");
    EXPECT_EQ(lund.NameSec, "Lund A");
    EXPECT_EQ(lund.WMO, 2627);
    EXPECT_FLOAT_EQ(lund.Latitud, 55.71f);  // decimal comma taken like a point
    EXPECT_FLOAT_EQ(lund.N, 7.9f);          // n2 missing: n1 in use
    // With both values present the second wins: 7.4, not 7.1.
    EXPECT_FLOAT_EQ(lib->AverageYear(1).N, 7.4f);
    EXPECT_EQ(lib->AverageYear(1).NameSec, "");
    // Data gives the field's text here, counted from 0, where the other two lists give numbers.
    EXPECT_EQ(lib->AverageYear(1).Data(2), "2590");
}

TEST(ClimateLibClass, IsTheSite) {
    ClimateRefAverageYearClass e;
    std::vector<std::string_view> lines = {"Lund\tx\t1\t55.7\t13.2\t0\t1\t1"};
    std::size_t next = 0;
    // ASSERT, since an entry that failed to load would match any name and the checks below would
    // tell nothing.
    ASSERT_TRUE(e.LoadFromFile(lines, next));
    // Position 0, 0 is far from the entry, so in these calls only the name can match.
    EXPECT_TRUE(e.IsTheSite("Lund", 0, 0));
    // The name differs, but 0.05 degrees off in latitude and in longitude still counts as the same
    // place.
    EXPECT_TRUE(e.IsTheSite("Elsewhere", 55.75f, 13.25f));
    // The name matches in both directions: the asked name may be longer than the entry's, or
    // shorter as in "Lu". Case matters.
    EXPECT_TRUE(e.IsTheSite("Lund-Stångby", 0, 0));
    EXPECT_TRUE(e.IsTheSite("Lu", 0, 0));
    EXPECT_FALSE(e.IsTheSite("lund", 0, 0));
    ClimateRefAverageYearClass empty;
    EXPECT_TRUE(empty.IsTheSite("anything", 50, 50));
}

TEST(ClimateLibClass, NearestAverageYearSite) {
    auto lib = std::make_unique<ClimateLibClass>();
    lib->LoadAverageYear(
        "Slot0\t\t0\t55.0\t13.0\t0\t5\t5\n"       // never examined
        "Far\t\t0\t60.0\t18.0\t0\t5\t5\n"
        "NoValue\t\t0\t55.1\t13.1\t0\t-99\t-99\n"  // N = -99: unusable
        "NoPlace\t\t0\t0\t13.1\t0\t5\t5\n"
        "Near\t\t0\t56.0\t14.0\t0\t5\t5\n"
        "SameAsNear\t\t0\t56.0\t14.0\t0\t5\t5\n"
        "Last\t\t0\t55.0\t13.0\t0\t5\t5\n");  // slot AverageYearNr - 1 is the last examined
    // Slot 0 and slot 6 both lie exactly at the asked point. If slot 0 took part, the tie would go
    // to it as the lower slot.
    EXPECT_EQ(lib->Nearast_AverageYear(55.0f, 13.0f), 6);
    EXPECT_EQ(lib->Nearast_AverageYear(56.1f, 14.0f), 4);  // a tie keeps the lower slot
    auto none = std::make_unique<ClimateLibClass>();
    // B in slot 1 is the only one examined, and its latitude of 0 means no place, so no candidate
    // is left and the answer is -1.
    none->LoadAverageYear("A\t\t0\t55\t13\t0\t-99\t-99\nB\t\t0\t0\t0\t0\t1\t1\n");
    EXPECT_EQ(none->Nearast_AverageYear(55, 13), -1);
}

// Owns the tables that CreateTempFactor_AverageYear reads and fills. The first index of hours is 1
// for day and 2 for night; the matching factor rows are 0 and 1. Classes are half degrees, so
// class 10 is 5 °C.
struct Reshape {
    DynArray<float, 2> hours{{{{0, 2}, {-100, 100}}}};
    ClassHoursTable year = NewClassHoursTable();
    DynArray<float, 2> factor{{{{0, 3}, {-100, 100}}}};
    // The result points into this object, so the Reshape must outlive it. Factors written through
    // it land in factor.
    ClimateLibClass::AverageYearTables tables() {
        ClimateLibClass::AverageYearTables t;
        t.Kv_HoursByClass = &hours;
        t.Kl_ClassHoursYear = &year;
        t.Kv_AverageYearFactor = &factor;
        return t;
    }
    // Divides by the period's fixed hours, not by the sum of the hours, so a test must fill the
    // part with exactly 3650 or 5110. With all 3650 day hours in class 10 and factor 1: 10 x 3650
    // / 3650 / 2 = 5 °C.
    double reshapedMean(int p, int row) const {
        double s = 0;
        for (int t = -100; t <= 100; ++t) s += t * hours(p, t) * factor(row, t);
        return s / (p == 1 ? 3650 : 5110) / 2;
    }
};

TEST(ClimateLibClass, AverageYearReshapingMovesTheMeanToTheTarget) {
    Reshape r;
    // Day part: 3650 hours spread evenly over 0..9.5 C; night part likewise.
    for (int t = 0; t <= 19; ++t) {
        // The float division keeps 182.5 hours per class, so twenty classes give the full 3650.
        // The year table holds whole hours and gets 182.
        r.hours(1, t) = 3650.0f / 20;
        r.hours(2, t) = 5110.0f / 20;
        r.year(1, 1, t) = static_cast<std::int16_t>(3650 / 20);
    }
    auto t = r.tables();
    // The mean before is class 9.5, or 4.75 °C, so the reshaping has to lift it by 1.25 degrees.
    t.Kv_AverageYearTemp = 6.0f;
    ClimateLibClass::CreateTempFactor_AverageYear(t);
    EXPECT_NEAR(r.reshapedMean(1, 0), 6.0, 1e-4);
    EXPECT_NEAR(r.reshapedMean(2, 1), 6.0, 1e-4);
    // Outside the window 2T +- 40 classes the factors are 1.
    EXPECT_FLOAT_EQ(r.factor(0, -30), 1.0f);
    // The window for 6 °C is centred on class 12 and runs from -28 to 52, so 53 is the first class
    // above it.
    EXPECT_FLOAT_EQ(r.factor(0, 53), 1.0f);
    EXPECT_NEAR(r.factor(0, 12), 1.0f, 0.01);  // the window's middle: sin(3.14) ~ 0
}

TEST(ClimateLibClass, AverageYearReshapingWithTheMeanAlreadyRight) {
    Reshape r;
    r.hours(1, 10) = 3650;  // every day-part hour at 5 C
    r.hours(2, 10) = 5110;
    auto t = r.tables();
    t.Kv_AverageYearTemp = 5.0f;
    ClimateLibClass::CreateTempFactor_AverageYear(t);
    for (int c = -100; c <= 100; ++c) {
        EXPECT_FLOAT_EQ(r.factor(0, c), 1.0f) << c;  // k = 0
        EXPECT_FLOAT_EQ(r.factor(2, c), 1.0f) << c;  // no hours at all: means equal
    }
}

TEST(ClimateLibClass, FilesAreReadOrAnswerZero) {
    test::TempDir dir;
    auto lib = std::make_unique<ClimateLibClass>();
    EXPECT_EQ(lib->LoadEnergyFromFile(dir / "missing.KDI"), 0);
    // The closing line keeps Göteborg from being the last line, which the energy loader drops.
    WriteFileAtomic(dir / "e.KDI", std::string("G\xF6teborg\t1\t2\n'end\n"));
    EXPECT_EQ(lib->LoadEnergyFromFile(dir / "e.KDI"), 1);
    EXPECT_EQ(lib->Energy(1).Name, "Göteborg");  // Windows-1252 text
}

// A number beyond the number range or beyond a single (a damaged list file)
// refuses that file: the reader answers 0 and the list stays as it was.
TEST(ClimateLibClass, ANumberBeyondTheRangeRefusesTheFileWhole) {
    test::TempDir dir;
    // All three lists are filled first, so that a list left alone can be told from one that was
    // emptied.
    auto lib = std::make_unique<ClimateLibClass>();
    lib->LoadAshrae("2\tARLANDA\t24600\t59.65\n");
    lib->LoadEnergy("Lund\t1\t2\nLast\t9\n");
    lib->LoadAverageYear("Lund\tLund A\t2627\t55.71\t13.21\t73\t7.9\t-99\n");
    struct Case {
        const char* name;
        std::string text;
        // The three file readers share one signature, so a member pointer lets one loop drive them
        // all.
        int (ClimateLibClass::*load)(const std::filesystem::path&);
    };
    // 1e9999 is too large even for a double. 1e300 fits a double but not a single, whose largest
    // value is about 3.4e38, and energy values are held as singles.
    const Case cases[] = {
        {"ashrae", "2\tVISBY\t1e9999\t57.67\n", &ClimateLibClass::LoadAshraeFromFile},
        {"energy", "Visby\t1\t1e9999\nLast\t9\n", &ClimateLibClass::LoadEnergyFromFile},
        {"energy single", "Visby\t1\t1e300\nLast\t9\n", &ClimateLibClass::LoadEnergyFromFile},
        {"average year", "Visby\t\t1e9999\t57.67\t18.35\t47\t7.1\t7.4\n", &ClimateLibClass::LoadAverageYearFromFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFileAtomic(dir / "list.KDI", c.text);
        // The inner parentheses are needed because a call binds tighter than the .* operator.
        EXPECT_EQ(((*lib).*c.load)(dir / "list.KDI"), 0);
        EXPECT_EQ(lib->AshraeNr, 1);
        EXPECT_EQ(lib->Ashrae(0).Name, "ARLANDA");
        EXPECT_EQ(lib->EnergyNr, 1);
        EXPECT_EQ(lib->Energy(1).Name, "Lund");
        EXPECT_EQ(lib->AverageYearNr, 1);
        EXPECT_EQ(lib->AverageYear(0).Name, "Lund");
    }
}

TEST(ClimateLibClass, ShippedLibraryFilesReadAndHoldNoSites) {
    // Climbs two levels from the test data folder. A trailing slash in KD7_TEST_DATA_DIR would use
    // up one of the two steps.
    const auto folder =
        std::filesystem::path(KD7_TEST_DATA_DIR).parent_path().parent_path() / "data" / "climate";
    auto lib = std::make_unique<ClimateLibClass>();
    // The 1 says that the file was read, not how many sites it holds: the energy and average-year
    // lists below are empty after the same answer.
    EXPECT_EQ(lib->LoadAshraeFromFile(folder / ClimateLibClass::kDefaultAshrae), 1);
    EXPECT_EQ(lib->LoadEnergyFromFile(folder / ClimateLibClass::kDefaultEnergy), 1);
    EXPECT_EQ(lib->LoadAverageYearFromFile(folder / ClimateLibClass::kDefaultAverageYear), 1);
    EXPECT_EQ(lib->AshraeNr, 1);  // the heading line: slot 0 is the empty entry
    EXPECT_EQ(lib->Ashrae(0).Name, "");
    EXPECT_EQ(lib->EnergyNr, 0);
    EXPECT_EQ(lib->AverageYearNr, 0);
    EXPECT_EQ(lib->Nearast_AverageYear(59.3f, 18.1f), -1);
}

}  // namespace
}  // namespace kd7
