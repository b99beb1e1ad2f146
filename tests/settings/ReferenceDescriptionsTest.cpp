// The reference lists of the start-up: their line formats, end marks and
// bounds, and the reading through the named directories.
#include "settings/startup/ReferenceDescriptions.h"

#include "platform/Errors.h"
#include "platform/Folders.h"
#include "settings/folders/Adress.h"
#include "settings/startup/StartupConstants.h"
#include "settings/startup/WindowHelpers.h"

#include "SettingsFixture.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

using Entry3 = std::array<std::string, 3>;

TEST(WindowDescriptions, LineFormats) {
    struct Row {
        const char* text;
        std::vector<Entry3> entries;  // then the end mark
    } rows[] = {
        {"", {}},
        {"A", {{"A", "", ""}}},
        {"A\tB", {{"A", "B", ""}}},
        {"A\tB\tC\tD", {{"A", "B", "C\tD"}}},
        {"\tB", {{"", "B", ""}}},
        {"2-glas\t2.9\t0.76\r\n3-glas\t1.9\r\n", {{"2-glas", "2.9", "0.76"}, {"3-glas", "1.9", ""}}},
    };
    for (const Row& r : rows) {
        ReferenceDescriptions d;
        ParseWindowDescriptions(r.text, "§", d);
        for (std::size_t i = 0; i < r.entries.size(); ++i)
            EXPECT_EQ(d.WindowDescriptions(static_cast<int>(i)), r.entries[i]) << r.text << " " << i;
        EXPECT_EQ(d.WindowDescriptions(static_cast<int>(r.entries.size()))[0], "§") << r.text;
    }
}

TEST(WindowDescriptions, MoreLinesThanTheTableHoldsAreRefused) {
    std::string text;
    for (int i = 0; i < 500; ++i) text += "w\n";
    ReferenceDescriptions d;
    EXPECT_NO_THROW(ParseWindowDescriptions(text, "§", d));  // 500 lines and the end mark at 500
    text += "w\n";
    EXPECT_THROW(ParseWindowDescriptions(text, "§", d), RangeError);
}

TEST(PeopleDescriptions, TextBeforeAndAfterTheFirstTab) {
    ReferenceDescriptions d;
    ParsePeopleDescriptions("Kontor\t100 W\t8 h\nSkola\t80", d);
    EXPECT_EQ(d.PeopleDescriptions(0), (std::array<std::string, 2>{"Kontor", "100 W\t8 h"}));
    EXPECT_EQ(d.PeopleDescriptions(1), (std::array<std::string, 2>{"Skola", "80"}));
    EXPECT_EQ(d.PeopleDescriptions(2)[0], "end");
    ReferenceDescriptions empty;
    ParsePeopleDescriptions("", empty);
    EXPECT_EQ(empty.PeopleDescriptions(0)[0], "end");
    EXPECT_THROW(ParsePeopleDescriptions("no tab here", d), FormatError);
}

TEST(AuthorityTexts, ColumnsAndTheirEndMarks) {
    ReferenceDescriptions d;
    ParseAuthorityTexts("\"§2\"\r\n\"x\"\r\n\"y\"\r\n", d);
    EXPECT_EQ(d.AuthorityTexts(1, 0), "-*-");
    EXPECT_EQ(d.AuthorityTexts(1, 1), "§");
    EXPECT_EQ(d.AuthorityTexts(2, 0), "x");
    EXPECT_EQ(d.AuthorityTexts(2, 1), "y");
    EXPECT_EQ(d.AuthorityTexts(2, 2), "-*-");
    EXPECT_EQ(d.AuthorityTexts(2, 3), "§");

    // Items before any "§" go to column 1; a quoted item keeps its commas.
    ReferenceDescriptions e;
    ParseAuthorityTexts("\"BBR 9:2, krav\",a\n\"§3\",\"z\"", e);
    EXPECT_EQ(e.AuthorityTexts(1, 0), "BBR 9:2, krav");
    EXPECT_EQ(e.AuthorityTexts(1, 1), "a");
    EXPECT_EQ(e.AuthorityTexts(1, 2), "-*-");
    EXPECT_EQ(e.AuthorityTexts(3, 0), "z");
    EXPECT_EQ(e.AuthorityTexts(3, 1), "-*-");

    ReferenceDescriptions f;
    EXPECT_THROW(ParseAuthorityTexts("\"§4\",\"x\"", f), RangeError);
    std::string many;
    for (int i = 0; i < 101; ++i) many += "\"r\"\n";
    EXPECT_THROW(ParseAuthorityTexts(many, f), RangeError);
    // A column number beyond the number range gets the same message as any
    // other column that is not 1, 2 or 3, not a bare "Overflow".
    for (const char* bad : {"\"§4\"", "\"§1e9999\""}) {
        try {
            ParseAuthorityTexts(bad, f);
            ADD_FAILURE() << bad;
        } catch (const RangeError& e) {
            EXPECT_NE(std::string(e.what()).find("is not 1, 2 or 3"), std::string::npos) << bad;
        }
    }
}

TEST(InputItems, CommasLineEndsAndQuotes) {
    EXPECT_EQ(InputItems("\"a, b\",c\r\n\"d\"\n  e  ,\"\""),
              (std::vector<std::string>{"a, b", "c", "d", "e", ""}));
    EXPECT_TRUE(InputItems("").empty());
}

TEST(ReferenceFiles, ReadThroughTheNamedDirectoriesAndWindowListOnlyInteractive) {
    test::SettingsMachine m;
    auto settings = m.settings();
    ASSERT_TRUE(settings->Initialize(""));
    m.ui.clear();
    const auto dir = [&](const char* kind) { return PathFromStored(settings->Adress().DirName(kind)); };
    std::filesystem::create_directories(dir("Window"));
    std::filesystem::create_directories(dir("People"));
    WriteFileAtomic(dir("Window") / "Window [English].KDI", std::string("2-glas\t2.9\t0.76\n"));
    WriteFileAtomic(dir("People") / "People [English].KDI", std::string("Kontor\t100\n"));
    {
        ReferenceDescriptions d;
        const ReferenceReadReport r = ReadReferenceDescriptions(*settings, d, 0);
        EXPECT_EQ(r.read.size(), 2u);
        EXPECT_EQ(d.WindowDescriptions(0)[0], "2-glas");
        EXPECT_EQ(d.PeopleDescriptions(0)[0], "Kontor");
        // No authority file: left out without a question.
        EXPECT_EQ(r.skipped, std::vector<std::string>{"Authority"});
        EXPECT_TRUE(m.ui.said().empty());
    }
    ReferenceDescriptions d;
    ReadReferenceDescriptions(*settings, d, 1);
    EXPECT_EQ(d.WindowDescriptions(0)[0], "");
    EXPECT_EQ(d.PeopleDescriptions(0)[0], "Kontor");
    // A damaged file is told; the other lists are read.
    WriteFileAtomic(dir("People") / "People [English].KDI", std::string("no tab\n"));
    ReferenceDescriptions e;
    const ReferenceReadReport r = ReadReferenceDescriptions(*settings, e, 0);
    EXPECT_EQ(r.failed, std::vector<std::string>{"People"});
    EXPECT_EQ(m.ui.said().size(), 1u);
    EXPECT_EQ(e.WindowDescriptions(0)[0], "2-glas");
}

TEST(WindowHelpers, SizeClassThresholds) {
    struct Row {
        double v;
        int c;
    } rows[] = {{0, 1}, {299999, 1}, {300000, 2}, {1250000, 2}, {1250001, 3}, {-5, 1}, {1e9, 3}};
    for (const Row& r : rows) EXPECT_EQ(SizeClass(r.v), r.c) << r.v;
}

TEST(WindowHelpers, SetIfChangedMarksOnlyRealChanges) {
    std::int16_t changed = 0;
    float v = 2.5f;
    SetIfChanged(changed, v, 2.5f);
    EXPECT_EQ(changed, 0);
    SetIfChanged(changed, v, 3.0f);
    EXPECT_NE(changed, 0);
    EXPECT_EQ(v, 3.0f);
    SetIfChanged(changed, v, 3.0f);  // equal: the mark stays as it was
    EXPECT_NE(changed, 0);
}

TEST(WindowHelpers, Placement) {
    const WindowBox main{100, 200, 8000, 6000};
    // A child exactly as wide as the main window, and a wider one: Left 0.
    EXPECT_EQ(PlaceMDIChild(1, {0, 0, 8000, 3000}, main, true, 0, 0).left, 0);
    EXPECT_EQ(PlaceMDIChild(1, {0, 0, 9000, 3000}, main, true, 0, 0).left, 0);
    EXPECT_EQ(PlaceMDIChild(1, {0, 0, 4000, 3000}, main, true, 0, 0).top, 1500);
    // A free window beside the main window's own place.
    EXPECT_EQ(PlaceMDIChild(1, {0, 0, 4000, 3000}, main, false, 0, 0).left, 2100);
    // Any other mode: the screen.
    EXPECT_EQ(PlaceMDIChild(0, {0, 0, 4001, 3000}, main, false, 20000, 1000).left, 7999.5);
    EXPECT_EQ(PlaceMDIChild(0, {0, 0, 4001, 3000}, main, false, 20000, 1000).top, 0);
    // Messages: halved toward zero, then 50 left and 300 up; negative when wider.
    EXPECT_EQ(CentreMessage({0, 0, 3001, 1000}, main).left, 2449);
    EXPECT_EQ(CentreMessage({0, 0, 3001, 1000}, main).top, 2200);
    EXPECT_EQ(CentreMessage({0, 0, 9000, 1000}, main).left, -550);
}

TEST(StartValues, PeriodFactorsAndHotWaterShares) {
    // Yearly kWh to a mean power in W over the whole day, the day part and
    // the night part: 1000 Wh spread over 8760, 3650 and 5110 hours.
    EXPECT_NEAR(Lv_HourFactor[0], 1000.0 / 8760, 1e-6);
    EXPECT_NEAR(Lv_HourFactor[1], 1000.0 / 3650, 1e-6);
    EXPECT_NEAR(Lv_HourFactor[2], 1000.0 / 5110, 1e-6);
    // 14 night hours of 24 and 2 weekend days of 7, unrounded.
    EXPECT_DOUBLE_EQ(kHotWaterNightShareStart, 100.0 * 14 / 24);
    EXPECT_NEAR(kHotWaterNightShareStart, 58.333, 0.0005);
    EXPECT_DOUBLE_EQ(kHotWaterWeekendShareStart, 100.0 * 2 / 7);
    EXPECT_NEAR(kHotWaterWeekendShareStart, 28.571, 0.0005);
}

}  // namespace
}  // namespace kd7
