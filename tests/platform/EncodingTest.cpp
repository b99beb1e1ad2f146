#include "platform/Encoding.h"

#include <gtest/gtest.h>

using namespace kd7;

TEST(Encoding, SwedishLettersBothWays) {
    // å ä ö Å Ä Ö é É ü Ü in Windows-1252.
    const std::string cp = "\xE5\xE4\xF6\xC5\xC4\xD6\xE9\xC9\xFC\xDC";
    const std::string utf8 = "åäöÅÄÖéÉüÜ";
    EXPECT_EQ(Cp1252ToUtf8(cp), utf8);
    EXPECT_EQ(Utf8ToCp1252(utf8), cp);
}

TEST(Encoding, EveryByteSurvivesARoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Encoding, Windows1252SpecialRange) {
    EXPECT_EQ(Cp1252ToUtf8("\x80"), "€");
    EXPECT_EQ(Cp1252ToUtf8("\x96"), "–");
    EXPECT_EQ(Utf8ToCp1252("€ – ²"), "\x80 \x96 \xB2");
    EXPECT_EQ(Utf8ToCp1252("漢"), "?");  // no Windows-1252 form
    EXPECT_EQ(Utf8ToCp1252("a\xFF" "b"), "a?b");  // malformed UTF-8
}

TEST(Encoding, CaseFoldingKnowsSwedish) {
    EXPECT_EQ(ToUpperUtf8("växjö östersund"), "VÄXJÖ ÖSTERSUND");
    EXPECT_EQ(ToLowerUtf8("MALMÖ Å"), "malmö å");
}

TEST(Encoding, TellsUtf8FromWindows1252) {
    EXPECT_TRUE(IsValidUtf8("Växjö €"));
    EXPECT_TRUE(IsValidUtf8(""));
    EXPECT_FALSE(IsValidUtf8("V\xE4xj\xF6"));   // the same name in Windows-1252
    EXPECT_FALSE(IsValidUtf8("\xC3"));          // cut inside a character
    EXPECT_FALSE(IsValidUtf8("\xE2\x82" "A"));  // bad continuation byte
}
