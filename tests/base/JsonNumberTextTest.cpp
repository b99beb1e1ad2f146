// The JSON documents' numbers: the shortest text that reads back as the
// value, a float's as that float, each a number every JSON reader takes.
#include "base/JsonNumber.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <regex>
#include <string>

namespace kd7 {
namespace {

bool IsJsonNumber(const std::string& t) {
    static const std::regex number(R"(-?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?)");
    return std::regex_match(t, number);
}

TEST(JsonNumberText, WritesTheShortestTextThatReadsBackAsTheValue) {
    struct Case {
        const char* what;
        std::string text, want;
    };
    const Case cases[] = {
        // Six significant digits lost these: 81.3363, 0.333333, 40209.7.
        {"a float", JsonNumberText(81.33625f, ""), "81.33625"},
        {"a float widened to a double", JsonNumberText(static_cast<double>(7.75625f), ""), "7.75625"},
        {"a float, not its widened double's digits", JsonNumberText(7.75625f, ""), "7.75625"},
        {"a double", JsonNumberText(1.0 / 3.0, ""), "0.3333333333333333"},
        {"a sum of floats in a double", JsonNumberText(40209.671484374994, ""), "40209.671484374994"},
        {"a double near a float", JsonNumberText(0.1, ""), "0.1"},
        {"a whole number", JsonNumberText(600.0, ""), "600"},
        {"a large one", JsonNumberText(1234567.0, ""), "1234567"},
        {"zero", JsonNumberText(0.0, ""), "0"},
        {"negative zero", JsonNumberText(-0.0, ""), "-0"},
        {"a small one", JsonNumberText(1e-7, ""), "1e-07"},
        {"a negative one", JsonNumberText(-19.87141015625, ""), "-19.87141015625"},
        {"the largest float", JsonNumberText(static_cast<double>(FLT_MAX), ""), "3.4028235e+38"},
        {"beyond every float", JsonNumberText(1e39, ""), "1e+39"},
        {"the smallest float", JsonNumberText(std::numeric_limits<float>::denorm_min(), ""), "1e-45"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text, c.want) << c.what;
        EXPECT_TRUE(IsJsonNumber(c.text)) << c.what << ": " << c.text;
    }
}

// Over many magnitudes and digits: a double reads back as that double; a
// float, or a double that is one, as that float, and then as a double within
// half the float's last place. Never more than the 17 digits a double needs.
TEST(JsonNumberText, EveryValueReadsBackAsItself) {
    int checked = 0;
    for (int e = -12; e <= 12; ++e)
        for (int i = 1; i < 400; i += 7) {
            const double d = (i / 7.0 + i * 1e-9) * std::pow(10.0, e);
            const float f = static_cast<float>(d);
            for (const double v : {d, -d}) {
                const std::string t = JsonNumberText(v, "");
                ASSERT_TRUE(IsJsonNumber(t)) << t;
                EXPECT_EQ(std::strtod(t.c_str(), nullptr), v) << t;
            }
            for (const float v : {f, -f}) {
                for (const std::string& t : {JsonNumberText(v, ""), JsonNumberText(static_cast<double>(v), "")}) {
                    ASSERT_TRUE(IsJsonNumber(t)) << t;
                    EXPECT_EQ(std::strtof(t.c_str(), nullptr), v) << t;
                    EXPECT_EQ(static_cast<float>(std::strtod(t.c_str(), nullptr)), v) << t;
                    EXPECT_LE(t.size(), 16u) << t;  // sign, nine digits, point, exponent
                }
            }
            ++checked;
        }
    EXPECT_GT(checked, 1000);
}

TEST(JsonNumberText, RefusesAFloatThatIsNoNumberByName) {
    for (float v : {std::nanf(""), std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()}) {
        try {
            (void)JsonNumberText(v, "regulation.account.weight");
            ADD_FAILURE() << v;
        } catch (const NonFiniteJsonNumber& e) {
            EXPECT_NE(std::string(e.what()).find("regulation.account.weight"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace kd7
