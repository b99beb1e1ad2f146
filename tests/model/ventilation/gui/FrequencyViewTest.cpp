// The frequency view: the colour steps of a frequency (strictly greater
// than each limit) and the row of a class from the climate's class hours.
#include "model/ventilation/gui/views/FrequencyView.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

TEST(FrequencyView, EachLimitIsPassedOnlyAboveIt) {
    const Colour white = RGB(255, 255, 255), yellow = RGB(255, 255, 0), brown = RGB(192, 64, 0),
                 red = RGB(255, 0, 0), magenta = RGB(255, 0, 255), blue = RGB(0, 0, 255);
    const struct {
        double v;
        Colour c;
    } cases[] = {{-3, white}, {0, white},   {0.5, yellow}, {1, yellow},     {20, yellow},     {21, brown},
                 {100, brown}, {101, red}, {500, red},    {501, magenta}, {1000, magenta}, {1001, blue}};
    for (const auto& c : cases) EXPECT_EQ(FrequencyColour(c.v), c.c) << c.v;
}

TEST(FrequencyView, AClassShowsItsHoursOfTheFivePeriodsByDayAndNight) {
    ClassHoursTable h = NewClassHoursTable();
    for (int p = 1; p <= 5; ++p) {
        h(1, p, 3) = static_cast<std::int16_t>(10 * p);
        h(2, p, 3) = static_cast<std::int16_t>(100 * p + 1);
    }
    h(1, 1, -100) = 7;
    FrequencyRow r = FrequencyRowOf(h, 3);
    EXPECT_EQ(r.value, "3");
    EXPECT_EQ(r.half, "1.5");
    EXPECT_EQ(r.hours[0], "10");
    EXPECT_EQ(r.hours[4], "50");
    EXPECT_EQ(r.hours[5], "101");
    EXPECT_EQ(r.hours[9], "501");
    // The first row of the table, and a class beyond it held there.
    EXPECT_EQ(FrequencyRowOf(h, -100).hours[0], "7");
    EXPECT_EQ(FrequencyRowOf(h, -130).value, "-100");
    EXPECT_EQ(FrequencyRowOf(h, -100).half, "-50");
}

// The half degree carries the program's decimal sign; a whole degree has none.
TEST(FrequencyView, TheHalfDegreeCarriesTheProgramsDecimalSign) {
    const ClassHoursTable h = NewClassHoursTable();
    const struct {
        char sign;
        int t;
        const char* half;
    } cases[] = {{',', 3, "1,5"}, {',', -41, "-20,5"}, {',', 4, "2"}, {'.', 3, "1.5"}, {'.', -41, "-20.5"}};
    for (const auto& c : cases) EXPECT_EQ(FrequencyRowOf(h, c.t, c.sign).half, c.half) << c.sign << " " << c.t;
}

}  // namespace
}  // namespace kd7
