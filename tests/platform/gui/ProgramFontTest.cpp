// Pages are drawn in the program's own font whatever office faces a project
// names and whatever stand-ins the machine has installed for them, and the
// C library keeps its decimal point under the user's language.
#include "platform/gui/ProgramFont.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace kd7;

TEST(ProgramFont, OfficeFacesAndUnknownFacesAreDrawnInTheProgramsFont) {
    ASSERT_TRUE(ProgramFontLoaded()) << "the program ships its font in data/fonts";
    const struct {
        const char* requested;
        const char* drawn;
    } rows[] = {
        {"Arial", "DejaVu Sans"},
        {"arial ", "DejaVu Sans"},
        {"", "DejaVu Sans"},
        {"MS Sans Serif", "DejaVu Sans"},
        {"Times New Roman", "DejaVu Serif"},
        {"Courier New", "DejaVu Sans Mono"},
        {"A face no machine has", "DejaVu Sans"},
        {"DejaVu Serif", "DejaVu Serif"},  // installed, chosen as such
    };
    for (const auto& r : rows) {
        EXPECT_EQ(PageFontFamily(r.requested).toStdString(), r.drawn) << r.requested;
        // What the font database really gives, not only the name asked for:
        // with an office suite's "Arial" stand-in installed it must not win.
        EXPECT_EQ(QFontInfo(PageFont(r.requested, 10)).family().toStdString(), r.drawn) << r.requested;
    }
}

TEST(ProgramFont, BoldAndItalicKeepTheFamilyAndWidenOrSlantIt) {
    const QFontMetricsF plain(PageFont("Arial", 10)), bold(PageFont("Arial", 10, true));
    EXPECT_GT(bold.horizontalAdvance("Värme från byggnaden"), plain.horizontalAdvance("Värme från byggnaden"));
    const QFont italic = PageFont("Arial", 10, false, true);
    EXPECT_TRUE(QFontInfo(italic).italic());
    EXPECT_EQ(QFontInfo(italic).family().toStdString(), "DejaVu Sans");
}

TEST(ProcessLocale, TheCLibraryWritesAndReadsNumbersWithAPointUnderAnyLanguage) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", 0.25);
    EXPECT_STREQ(text, "0.25");
    EXPECT_EQ(std::to_string(1.5), "1.500000");
    EXPECT_DOUBLE_EQ(std::strtod("2.75", nullptr), 2.75);
}
