// The language look-up's fallbacks and the placing of values in a line.
#include "base/Texts.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

TEST(Texts, AMissingTextFallsBackToTheBuiltInOne) {
    const Texts table = [](int n) -> std::string {
        if (n == 1) return "Heat";
        if (n == 2) return "";
        return "<" + std::to_string(n) + ">";
    };
    EXPECT_EQ(TextOrDefault(table, 1, "Värme"), "Heat");
    EXPECT_EQ(TextOrDefault(table, 2, "Värme"), "Värme");  // empty in the file
    EXPECT_EQ(TextOrDefault(table, 3, "Värme"), "Värme");  // the language's placeholder
    EXPECT_EQ(TextOrDefault(Texts{}, 1, "Värme"), "Värme");
}

TEST(Texts, ValuesGoWhereTheLanguagePutsThem) {
    const Texts english = [](int n) -> std::string { return n == 7 ? "%2 degrees, part %1" : ""; };
    EXPECT_EQ(TextWith(english, 7, "%1 %2 grader", {"A", "45"}), "45 degrees, part A");
    // A value holding a marker is left as typed.
    EXPECT_EQ(TextWith(english, 7, "%1 %2 grader", {"%2", "45"}), "45 degrees, part %2");
    // A missing value leaves its marker; a spare value is dropped.
    EXPECT_EQ(TextWith(english, 7, "%1 %2 grader", {"A"}), "%2 degrees, part A");
    EXPECT_EQ(TextWith(english, 7, "%1 %2 grader", {"A", "45", "x"}), "45 degrees, part A");
    EXPECT_EQ(TextWith(Texts{}, 7, "%1 %2 grader till 100%", {"Del", "45"}), "Del 45 grader till 100%");
}

}  // namespace
}  // namespace kd7
