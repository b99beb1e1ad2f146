// The climate identity of a series: the first climate met is the one the
// rest are compared with, and the distinct names are collected for display.
#include "analysis/combined/ClimateIdentity.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

// The standard-year fields keep their defaults, and the shared default site means that two such
// selections differ by name alone.
ClimateSelection File(const std::string& name, int site = 7) {
    ClimateSelection c;
    c.Ks_ClimateFile = name;
    c.Kl_SiteNr = site;
    return c;
}
// Each standard year gets the same climate file name, so a difference between two of them has to
// come from the other fields.
ClimateSelection StandardYear(int sveby, int kind, int site, const std::string& name) {
    ClimateSelection c;
    c.Kl_SvebyNr = static_cast<std::int16_t>(sveby);
    c.Kl_SvebyYear = static_cast<std::int16_t>(kind);
    c.Kl_SiteNr = site;
    c.Ks_SvebySiteName = name;
    c.Ks_ClimateFile = "sveby.kli";
    return c;
}

// The second A is true although B came just before it: the comparison is with the first climate,
// not the latest. A name met again is not added, so the count stays 2.
TEST(ClimateIdentity, AThenBThenAGivesTrueFalseTrueAndBothNames) {
    ClimatID_Class id;
    EXPECT_TRUE(id.SameClimate(File("A")));
    EXPECT_EQ(id.NamesText(), "A");
    EXPECT_FALSE(id.SameClimate(File("B")));
    EXPECT_EQ(id.NamesText(), "A och B");
    EXPECT_TRUE(id.SameClimate(File("A")));
    EXPECT_EQ(id.NamesText(), "A och B");
    EXPECT_EQ(id.NameCount(), 2);
    // Clears the names and the reference, which is why B, refused above, is now accepted as the
    // first.
    id.reset();
    EXPECT_EQ(id.NamesText(), "");
    EXPECT_TRUE(id.SameClimate(File("B")));
}

TEST(ClimateIdentity, MoreThanThreeNamesShowTheFirstThreeAndDots) {
    ClimatID_Class id;
    for (const char* n : {"A", "B", "C", "D"}) id.SameClimate(File(n));
    EXPECT_EQ(id.NamesText(), "A och B och C...");
    id.SameClimate(File("E"));
    EXPECT_EQ(id.NamesText(), "A och B och C...");
    // The list grows past 25 names without loss.
    for (int k = 0; k < 40; ++k) id.SameClimate(File("X" + std::to_string(k)));
    // A to E make 5 and X0 to X39 another 40. The shortened text does not limit the count.
    EXPECT_EQ(id.NameCount(), 45);
    // A name already in the list gives its position counted from 1; X39 came last, so 45 and not a
    // new 46.
    EXPECT_EQ(id.SetName(File("X39")), 45);
}

TEST(ClimateIdentity, StandardYearsCompareBySiteKindAndSiteNumber) {
    struct Case {
        const char* what;
        ClimateSelection later;
        bool same;
    };
    const ClimateSelection first = StandardYear(12, 0, 3, "Stockholm");
    // The first row repeats the reference and the next three change one number each. The site name
    // stays the same, so it alone does not make two years equal. The last row shares file name and
    // site number 3 with the reference, yet differs by lacking the standard-year values.
    const Case cases[] = {
        {"same site, kind and site number", StandardYear(12, 0, 3, "Stockholm"), true},
        {"another site number", StandardYear(12, 0, 4, "Stockholm"), false},
        {"another kind of year", StandardYear(12, 1, 3, "Stockholm"), false},
        {"another standard-year site", StandardYear(13, 0, 3, "Stockholm"), false},
        {"a climate file of the same name", File("sveby.kli", 3), false},
    };
    for (const Case& c : cases) {
        // A new object for each case, so no reference is left from the one before.
        ClimatID_Class id;
        EXPECT_TRUE(id.SameClimate(first));
        EXPECT_EQ(id.SameClimate(c.later), c.same) << c.what;
    }
}

TEST(ClimateIdentity, NamesOfStandardYears) {
    EXPECT_EQ(ClimateName(StandardYear(12, 0, 3, "Lund")), "SVEBY NORMALÅR Lund");
    EXPECT_EQ(ClimateName(StandardYear(12, 1, 3, "Lund")), "SVEBY TESTÅR 2015 Lund");
    // The two spaces before the site name are part of the expected text.
    EXPECT_EQ(ClimateName(StandardYear(12, 4, 3, "Lund")), "SVEBY TESTÅR 2019  Lund");
    // A kind without a label gives an empty name, even though the site name is set.
    EXPECT_EQ(ClimateName(StandardYear(12, 7, 3, "Lund")), "");
    EXPECT_EQ(ClimateName(File("C:\\klimat\\x.kli")), "C:\\klimat\\x.kli");
}

}  // namespace
}  // namespace kd7
