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

// Only the shortest form of each character, no surrogate and nothing beyond
// U+10FFFF is UTF-8: the rest (an overlong "/" that would pass a check of
// the plain byte) is told so and replaced, byte by byte, by U+FFFD.
TEST(Encoding, OnlyWellFormedUtf8IsKept) {
    const std::string bad = "\xEF\xBF\xBD";
    const struct {
        const char* what;
        std::string bytes;
        bool valid;
        std::string kept;
    } cases[] = {
        {"overlong C0 lead", "a\xC0\xAF", false, "a" + bad + bad},
        {"overlong C1 lead", "\xC1\xBFz", false, bad + bad + "z"},
        {"lowest two-byte form", "\xC2\x80", true, "\xC2\x80"},
        {"highest two-byte form", "\xDF\xBF", true, "\xDF\xBF"},
        {"overlong three-byte form", "\xE0\x80\xAF", false, bad + bad + bad},
        {"lowest three-byte form", "\xE0\xA0\x80", true, "\xE0\xA0\x80"},
        {"a surrogate", "\xED\xA0\x80", false, bad + bad + bad},
        {"last before the surrogates", "\xED\x9F\xBF", true, "\xED\x9F\xBF"},
        {"overlong four-byte form", "\xF0\x8F\xBF\xBF", false, bad + bad + bad + bad},
        {"highest character", "\xF4\x8F\xBF\xBF", true, "\xF4\x8F\xBF\xBF"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", false, bad + bad + bad + bad},
        {"no lead byte F5", "\xF5\x80\x80\x80", false, bad + bad + bad + bad},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(IsValidUtf8(c.bytes), c.valid);
        EXPECT_EQ(ValidUtf8(c.bytes), c.kept);
        // Past the eight-byte steps of plain text too.
        EXPECT_EQ(IsValidUtf8("plain text " + c.bytes), c.valid);
    }
}
