// The frames' scales chosen from the data and the axes they draw, on the
// recording surface, against hand-computed values.
#include "GraphFixture.h"
#include "LanguageFiles.h"
#include "LanguageWords.h"
#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

namespace kd7 {
namespace {

using test::JobParts;
using test::RecordingSurface;

TEST(AirFlowScale, TopStepAndFormat) {
    struct Case {
        double m, top, step;
        const char* format;
    };
    const Case cases[] = {{0, 1, 0.1, "0.00"},  {1.3, 2, 1, "0.00"},   {4, 5, 1, "0.00"},      {7, 10, 1, "0.0"},
                          {120, 200, 100, "0"}, {0.5, 1, 0.1, "0.00"}, {45, 50, 10, "0.0"}};
    for (const Case& c : cases) {
        const AirFlowScale s = AirFlowScaleFor(c.m);
        EXPECT_DOUBLE_EQ(s.top, c.top) << c.m;
        EXPECT_NEAR(s.step, c.step, 1e-12) << c.m;
        EXPECT_EQ(s.format, c.format) << c.m;
    }
}

TEST(AirChangeScale, Thresholds) {
    struct Case {
        double n, top;
    };
    const Case cases[] = {{0, 1}, {2, 3}, {0.5, 0.6}, {400, 3000}, {0.1, 0.15}, {7, 9}, {200, 300}, {-1, 1}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(AirChangeScaleFor(c.n), c.top) << c.n;
}

std::vector<std::string> TextsAt(const RecordingSurface& s, double y) {
    std::vector<std::string> out;
    for (const auto& c : s.calls)
        if (c.what == "text" && std::abs(c.y1 - y) < 1e-9) out.push_back(c.text);
    return out;
}

TEST(AirHandlingFrame, ScaleNumbersFromTheLargestFlow) {
    struct Case {
        float flow;
        std::vector<std::string> numbers;
        float airFlowScale;
    };
    const Case cases[] = {
        {0, {"0.00", "0.10", "0.20", "0.30", "0.40", "0.50", "0.60", "0.70", "0.80", "0.90", "1.00"}, 1000},
        {120, {"0", "100", "200"}, 5},
        {1.3f, {"0.00", "1.00", "2.00"}, 500},
    };
    // The numbers carry the job's decimal sign: "0,10" under a comma.
    for (const char sign : {'.', ','}) {
        for (const Case& k : cases) {
            JobParts parts;
            for (int u = 1; u <= 2; ++u)
                for (int d = 1; d <= 2; ++d)
                    for (int t = -100; t <= 100; ++t) parts.data->Lv_AirFlowByTemp(u, d, t) = t == 0 ? k.flow : 0;
            GraphJob job = parts.job();
            job.DecimalSign = sign;
            std::vector<std::string> expected = k.numbers;
            for (std::string& n : expected) std::replace(n.begin(), n.end(), '.', sign);
            RecordingSurface s;
            GraphContext c;
            c.Pl_DiagramType = 4;
            Diagram g(s, c);
            Axlar(g, job, 1, 0, 0xE0E0E0);
            // Left numbers stand left of the axis (picture x 100), each ending
            // clear of its tick (x = -1, picture x 94).
            std::vector<std::string> left;
            for (const auto& call : s.calls)
                if (call.what == "text" && call.x1 < 100 && std::isdigit(static_cast<unsigned char>(call.text[0]))) {
                    left.push_back(call.text);
                    EXPECT_LT(call.x1 + s.textWidth(call.text), 94) << call.text;
                }
            EXPECT_EQ(left, expected) << k.flow << " sign " << sign;
            EXPECT_FLOAT_EQ(job.Pl_AirFlowScale, k.airFlowScale);
        }
    }
}

TEST(PowerFrame, AScaleOfZeroDrawsTheFrameToFortyWattsAndKeepsForty) {
    JobParts parts;
    GraphJob job = parts.job();
    RecordingSurface s;
    GraphContext c;
    c.Pl_DiagramType = 1;
    c.Pl_PowerScaleMax = 0;
    Diagram g(s, c);
    Axlar(g, job, 1, 0, 0xE0E0E0);
    EXPECT_EQ(c.Pl_PowerScaleMax, 40);
    // The left axis from -P/4 to P: picture y 545 + 670/4 = 712.5 up to 545 - 670 = -125.
    const bool axis = std::any_of(s.lines.begin(), s.lines.end(), [](const RecordingSurface::Line& l) {
        return l.x1 == 100 && l.x2 == 100 && std::abs(l.y1 - 712.5) < 1e-9 && std::abs(l.y2 + 125) < 1e-9;
    });
    EXPECT_TRUE(axis);
    // Left of the axis: the scale numbers at the quarters of 40, then the indoor-temperature band's 20, 25, 30 °C.
    std::vector<std::string> left;
    for (const auto& call : s.calls)
        if (call.what == "text" && call.x1 < 70 && call.x1 > 60) left.push_back(call.text);
    EXPECT_EQ(left, (std::vector<std::string>{"-10", "0", "10", "20", "30", "40", "20", "25", "30"}));
}

TEST(PowerFrame, DurationStartStretchesTheAxis) {
    JobParts parts;
    parts.options.Pl_DurationStart = 40;
    GraphJob job = parts.job();
    RecordingSurface s;
    GraphContext c;
    c.Pl_DiagramType = 1;
    c.Pl_PowerScaleMax = 40;
    Diagram g(s, c);
    Axlar(g, job, 1, 0, 0xE0E0E0);
    // The numbers of the per-cent axis stand at y = -P/12, under the base line: picture 545 + 670/12.
    const double y = 545 + 670.0 / 12;
    EXPECT_EQ(TextsAt(s, y), (std::vector<std::string>{"60", "80"}));
    std::vector<double> xs;
    for (const auto& call : s.calls)
        if (call.what == "text" && std::abs(call.y1 - y) < 1e-9) xs.push_back(call.x1 + 1);  // width 2, centred
    ASSERT_EQ(xs.size(), 2u);
    EXPECT_NEAR(xs[0], 100 + 6 * (20 / 0.6), 1e-9);  // p = 60 at x = 33.3
    EXPECT_NEAR(xs[1], 100 + 6 * (40 / 0.6), 1e-9);  // p = 80 at x = 66.7
    // 41 .. 99: 59 ticks hang under the base line.
    const auto ticks = std::count_if(s.lines.begin(), s.lines.end(), [](const RecordingSurface::Line& l) {
        return l.x1 == l.x2 && l.y1 == 545 && l.y2 > 545;
    });
    EXPECT_EQ(ticks, 59);
}

TEST(Frames, EachTypeHasItsTitle) {
    struct Case {
        int type;
        const char* title;
    };
    const Case cases[] = {{-2, "<1360>"}, {-1, "<2683>"}, {-3, "<2683>"}, {0, "<2682>"},
                          {1, "<2679>"},  {2, "<2679>"},  {3, "<2679>"}};
    for (const Case& k : cases) {
        JobParts parts;
        GraphJob job = parts.job();
        RecordingSurface s;
        GraphContext c;
        c.Pl_DiagramType = k.type;
        Diagram g(s, c);
        Axlar(g, job, 1, 0, 0xE0E0E0);
        EXPECT_NE(std::find(s.texts.begin(), s.texts.end(), k.title), s.texts.end()) << k.type;
    }
}

TEST(Frames, SubtitleNamesTheUserDayOnceWhenTheDayTypesDiffer) {
    JobParts parts;
    parts.data->Pl_DayTypesDiffer = 1;
    GraphJob job = parts.job();
    job.USERDAY_I = 2;
    RecordingSurface s;
    GraphContext c;
    c.Pl_DiagramType = 1;
    Diagram g(s, c);
    Axlar(g, job, 2, 0, 0xE0E0E0);
    EXPECT_EQ(std::count(s.texts.begin(), s.texts.end(), "<7579> <2676>Testort"), 1);
    RecordingSurface s3;
    Diagram g3(s3, c);
    Axlar(g3, job, 3, 0, 0xE0E0E0);
    EXPECT_EQ(std::count(s3.texts.begin(), s3.texts.end(), "Testort"), 1);
}

// "Skala i timmar": the duration axis names hours. x = 100 stands for all
// the hours of the period the curve spans: 3650 h of the year's day parts,
// 5110 h of its night parts, or, when the user-day types differ, the
// workdays' 5/7 (2607 h, 3650 h) and the weekends' 2/7 (1043 h, 1460 h).
// A number n × 1000 h stands at x = 100 × 1000 n / hours (0 beside the left
// axis, not on it); the upper-half
// variant spreads the second half of the day over the whole width.
TEST(Frames, TheHourScaleNamesTheHoursOfThePeriodTheAxisSpans) {
    struct Case {
        int type, dayPart, differ, userDay, upper;
        double hours;
        std::vector<std::string> numbers;
    };
    const Case cases[] = {
        {1, 1, 0, 1, 0, 3650, {"0", "1000", "2000", "3000"}},
        {1, 2, 0, 1, 0, 5110, {"0", "1000", "2000", "3000", "4000", "5000"}},
        {4, 1, 0, 1, 0, 3650, {"0", "1000", "2000", "3000"}},
        {-1, 1, 1, 1, 0, 2607, {"0", "1000", "2000"}},
        {-1, 2, 1, 1, 0, 3650, {"0", "1000", "2000", "3000"}},
        {0, 1, 1, 2, 0, 1043, {"0", "1000"}},
        {0, 2, 1, 2, 0, 1460, {"0", "1000"}},
        {1, 1, 1, 2, 0, 1043, {"0", "1000"}},
        {-1, 3, 0, 1, 0, 8760, {"0", "1000", "2000", "3000", "4000", "5000", "6000", "7000", "8000"}},
        {-2, 1, 0, 1, 1, 3650, {"2000", "3000"}},
        {-3, 2, 0, 1, 0, 5110, {"0", "1000", "2000", "3000", "4000", "5000"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.type) + " day part " + std::to_string(k.dayPart) + " user day " +
                     std::to_string(k.userDay));
        JobParts parts;
        parts.options.HourScale = true;
        parts.options.DiagOption_m2[0] = k.upper;
        parts.data->Pl_DayTypesDiffer = k.differ;
        GraphJob job = parts.job();
        job.USERDAY_I = k.userDay;
        RecordingSurface s;
        GraphContext c;
        c.Pl_DiagramType = k.type;
        c.Pl_PowerScaleMax = 40;
        Diagram g(s, c);
        if (k.type == -3) Axlar_SelfDraught(g, job, k.dayPart, 0, 0xE0E0E0);
        else Axlar(g, job, k.dayPart, 0, 0xE0E0E0);
        EXPECT_EQ(std::count(s.texts.begin(), s.texts.end(), "<1757>"), 1);
        // The per-cent axis and its captions are gone.
        for (const char* p : {"<2680>", "<2677>", "<2678>", "[%]"})
            EXPECT_EQ(std::find(s.texts.begin(), s.texts.end(), p), s.texts.end()) << p;
        // The numbers of the axis, at the height of the last of them.
        const auto first = std::find_if(s.calls.begin(), s.calls.end(), [&](const RecordingSurface::Call& call) {
            return call.what == "text" && call.text == k.numbers.back();
        });
        ASSERT_NE(first, s.calls.end());
        std::vector<std::string> numbers;
        for (const auto& call : s.calls) {
            if (call.what != "text" || std::abs(call.y1 - first->y1) > 1e-9) continue;
            if (call.text.find_first_not_of("0123456789") != std::string::npos) continue;
            numbers.push_back(call.text);
            // Centred on its tick: picture x = 100 + 6 x.
            const double thousands = std::stod(call.text) / 1000;
            const double x = k.upper ? (thousands * 1000 - k.hours / 2) / (k.hours / 2) * 100 : thousands * 1000 / k.hours * 100;
            // The number at the left axis starts just right of it, so that the axis line does not run through it.
            if (x < 1e-9) EXPECT_NEAR(call.x1, 100 + 6 * 0.6, 0.2) << call.text;
            else EXPECT_NEAR(call.x1 + call.text.size() / 2.0, 100 + 6 * x, 0.2) << call.text;
        }
        EXPECT_EQ(numbers, k.numbers);
    }
}

// The outdoor and building temperature pictures keep their duration axis
// under the frame, as paper does: the hour numbers and their title stand
// under the frame's bottom line (-30 °C, picture y 950; they once stood on
// the zero line, among the curves and bars), and every text, the subtitle
// lowest, ends inside the picture's scale, with a line of room for it.
TEST(Frames, TheTemperaturePictureKeepsItsHourAxisUnderTheFrame) {
    for (const int type : {0, -1})
        for (const int dayPart : {1, 2}) {
            SCOPED_TRACE("type " + std::to_string(type) + " day part " + std::to_string(dayPart));
            JobParts parts;
            parts.options.HourScale = true;
            GraphJob job = parts.job();
            RecordingSurface s;
            s.lineHeight = 50;  // a line of 8 pt in a picture of about 300 pixels
            GraphContext c;
            c.output = GraphOutput::ResultPicture;
            c.Pl_DiagramType = type;
            c.Pl_PowerScaleMax = 40;
            Diagram g(s, c);
            Axlar(g, job, dayPart, 0, 0xE0E0E0);
            constexpr double kFrameBottom = 950;  // 500 - 15 × (-30)
            const double bottom = GraphPictureBottom(type);
            int hours = 0;
            for (const auto& call : s.calls) {
                if (call.what != "text") continue;
                EXPECT_LE(call.y1 + s.lineHeight, bottom) << call.text;
                if (call.text == "<1757>" || call.text == "1000") {
                    ++hours;
                    EXPECT_GT(call.y1, kFrameBottom) << call.text;
                }
            }
            EXPECT_EQ(hours, 2);
        }
    // The other pictures keep their scale.
    for (const int type : {-2, 1, 2, 3, 4}) EXPECT_EQ(GraphPictureBottom(type), 1000) << type;
}

// A larger power is drawn higher, on the result picture (whose y runs down)
// and on paper alike: the power frame's numbers -50 to 200 of the scale 200
// stand one above the other, the largest at the top, in each of the power
// types and page places; under them the room temperatures' band, 30 °C
// above 20 °C (both once grew down the page).
TEST(Frames, ALargerPowerIsDrawnHigher) {
    for (const GraphOutput out : {GraphOutput::ResultPicture, GraphOutput::Preview, GraphOutput::Printer})
        for (const int type : {1, 2, 3})
            for (const float place : {1.0f, 4.0f, 5.0f}) {
                SCOPED_TRACE(std::to_string(static_cast<int>(out)) + " type " + std::to_string(type) + " place " +
                             std::to_string(place));
                JobParts parts;
                GraphJob job = parts.job();
                RecordingSurface s;
                GraphContext c;
                c.output = out;
                c.Pl_DiagramType = type;
                c.Pl_PowerScaleMax = 200;
                c.Pv_GraphPagePos = place;
                c.page.Scale_X1 = c.page.Scale_Y1 = 1;
                Diagram g(s, c);
                Axlar(g, job, 1, 0, 0xE0E0E0);
                // The left scale's number of each figure (the first drawn of that text).
                auto heightOf = [&](const std::string& n) {
                    for (const auto& call : s.calls)
                        if (call.what == "text" && call.text == n) return call.y1;
                    ADD_FAILURE() << n << " not drawn";
                    return 0.0;
                };
                const char* powers[] = {"200", "150", "100", "50", "0", "-50"};
                for (std::size_t i = 0; i + 1 < std::size(powers); ++i)
                    EXPECT_LT(heightOf(powers[i]), heightOf(powers[i + 1])) << powers[i] << " over " << powers[i + 1];
                EXPECT_LT(heightOf("30"), heightOf("25"));
                EXPECT_LT(heightOf("25"), heightOf("20"));
                EXPECT_LT(heightOf("-50"), heightOf("30"));  // the band under the plot
            }
}

TEST(SelfDraughtFrame, AirChangeNumbersAndTheScaleTheCurvesUse) {
    struct Case {
        float flow;  // W/K in one class
        float scale;
        std::vector<std::string> numbers;
    };
    // The air change of a flow q W/K in 300 m³: q / 300 * 3600 / 1215.6 per hour.
    const double perWK = 3600 / 1215.6 / 300;
    const Case cases[] = {{0, 1, {"0.0", "0.3", "0.7", "1.0"}},
                          {static_cast<float>(2 / perWK), 3, {"0.0", "1.0", "2.0", "3.0"}}};
    for (const char sign : {'.', ','}) {
        for (const Case& k : cases) {
            JobParts parts;
            parts.data->Lv_StackFlowByTemp(100) = k.flow;  // the search runs over every class
            GraphJob job = parts.job();
            job.DecimalSign = sign;
            std::vector<std::string> expected = k.numbers;
            for (std::string& n : expected) std::replace(n.begin(), n.end(), '.', sign);
            RecordingSurface s;
            GraphContext c;
            c.Pl_DiagramType = -3;
            Diagram g(s, c);
            Axlar_SelfDraught(g, job, 1, 0, 0xE0E0E0);
            EXPECT_FLOAT_EQ(job.Pl_AirChangeScale, k.scale);
            std::vector<std::string> left;
            for (const auto& call : s.calls)
                if (call.what == "text" && call.x1 < 70 && call.x1 > 60 && call.y1 > 480) left.push_back(call.text);
            EXPECT_EQ(left, expected) << "sign " << sign;
        }
    }
}

// A power or air-handling frame that fails part way tells how far it got.
TEST(Frames, AFailureTellsTheStepTheFrameReached) {
    const struct {
        int type;
        const char* failOn;
        int step;
    } cases[] = {{1, "<2679>", 0}, {1, "<2681>", 4}, {1, "<2680>", 5},
                 {4, "100%", 4},   {4, "<2680>", 5}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.failOn);
        JobParts parts;
        GraphJob job = parts.job();
        RecordingSurface s;
        s.failOn = k.failOn;
        GraphContext c;
        c.Pl_DiagramType = k.type;
        Diagram g(s, c);
        ScriptedUserDialogs ui;
        Axlar(g, job, 1, 0, 0xE0E0E0, &ui);
        ASSERT_EQ(ui.said().size(), 1u);
        const std::string& text = ui.said().front().text;
        const std::string end = "<2687>" + std::to_string(k.step);
        EXPECT_EQ(text.substr(text.size() - std::min(text.size(), end.size())), end) << text;
    }
}

// The right temperature axis carries the marks at 35 and 45 °C the other
// temperature frames have, besides the tick every 5 °C.
TEST(SelfDraughtFrame, RightAxisHasTheMarksAt35And45) {
    JobParts parts;
    GraphJob job = parts.job();
    RecordingSurface s;
    GraphContext c;
    c.Pl_DiagramType = -3;
    Diagram g(s, c);
    const Colour grid = 0xE0E0E0;
    Axlar_SelfDraught(g, job, 1, 0, grid);
    // The picture's y of a degree, from the grid lines at 15 and 16 °C.
    std::vector<double> gridY;
    for (const auto& call : s.calls)
        if (call.what == "line" && call.colour == grid && call.y1 == call.y2) gridY.push_back(call.y1);
    ASSERT_GE(gridY.size(), 2u);
    auto at = [&](double degrees) { return gridY[0] + (degrees - 15) * (gridY[1] - gridY[0]); };
    // Picture x = 100 + 6 x: the axis at 700, a mark `len` long out to the right.
    auto marks = [&](double degrees, double len) {
        return std::count_if(s.calls.begin(), s.calls.end(), [&](const RecordingSurface::Call& call) {
            return call.what == "line" && std::abs(call.y1 - at(degrees)) < 1e-6 && std::abs(call.y2 - at(degrees)) < 1e-6 &&
                   std::abs(call.x1 - 700) < 1e-6 && std::abs(call.x2 - (700 + 6 * len)) < 1e-6;
        });
    };
    EXPECT_EQ(marks(35, 1.5), 1);
    EXPECT_EQ(marks(45, 1.5), 1);
    EXPECT_EQ(marks(35, 1.1), 1);
    EXPECT_EQ(marks(40, 2), 1);
    EXPECT_EQ(marks(30, 1.5), 0);
}

// The self-draught diagram's title, air-change axis and its unit, and the air
// diagram's two axis titles, follow the language.
TEST(SelfDraughtFrame, ItsTitlesFollowTheLanguage) {
    const struct {
        const char* file;
        test::ShownLanguage shown;
        const char* title;
        const char* axis;
        const char* unit;
        std::vector<std::string> airTitles;
    } cases[] = {{"english.cod", test::ShownLanguage::English, "Indoor temperatures in naturally ventilated buildings",
                  "Natural draught", "[air changes/hour]", {"Air flow [l/s,m²]", "Efficiency [%]"}},
                 {"svenska.cod", test::ShownLanguage::Swedish, "Inomhustemperaturer i självdragshus", "Självdrag", "[oms/timma]",
                  {"Luftflöde [l/s,m²]", "Verkningsgrad [%]"}}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.file);
        JobParts parts;
        const Texts language = test::LanguageFile(k.file);
        for (int n = 1; n <= 19999; ++n)
            if (std::string t = language(n); !t.empty()) parts.texts.SetStrings(n, std::move(t));
        GraphJob job = parts.job();
        RecordingSurface s;
        GraphContext c;
        c.Pl_DiagramType = -3;
        Diagram g(s, c);
        Axlar_SelfDraught(g, job, 1, 0, 0xE0E0E0);
        EXPECT_NE(std::find(s.texts.begin(), s.texts.end(), k.title), s.texts.end()) << k.title;
        // The air-change axis' title turned along it, with its unit.
        const std::string axis = std::string(k.axis) + " " + k.unit;
        EXPECT_NE(std::find(s.texts.begin(), s.texts.end(), axis), s.texts.end()) << axis;
        std::vector<test::ShownText> shown;
        for (const std::string& t : s.texts)
            if (CharCount(t) > 1) shown.push_back({"frame", t});
        RecordingSurface air;
        GraphContext airContext;
        airContext.Pl_DiagramType = 4;
        Diagram airDiagram(air, airContext);
        Axlar(airDiagram, job, 1, 0, 0xE0E0E0);
        for (const std::string& t : k.airTitles)
            EXPECT_NE(std::find(air.texts.begin(), air.texts.end(), t), air.texts.end()) << t;
        for (const std::string& t : air.texts)
            if (CharCount(t) > 1) shown.push_back({"air frame", t});
        std::string all;
        for (const std::string& f : test::ForeignTexts(shown, k.shown, {job.data.siteName})) all += "\n  " + f;
        EXPECT_TRUE(all.empty()) << all;
    }
}

// A frame that cannot be drawn (a building without volume has no air change
// rate) is told in the program's language: a plain title, the reason and the
// day part, and nothing of the other language.
TEST(SelfDraughtFrame, AFrameThatCannotBeDrawnIsToldInTheLanguage) {
    const struct {
        const char* file;
        test::ShownLanguage shown;
        const char* title;
        const char* reason;
        const char* dayPart;
    } cases[] = {{"english.cod", test::ShownLanguage::English, "Error in the diagram's axes",
                  "The building's volume is 0; the air change rate cannot be calculated.", "Day part = 2"},
                 {"svenska.cod", test::ShownLanguage::Swedish, "Fel i diagrammets axlar",
                  "Byggnadens volym är 0; luftomsättningen kan inte beräknas.", "Dygnsdel = 2"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.file);
        JobParts parts;
        const Texts language = test::LanguageFile(k.file);
        for (int n = 1; n <= 19999; ++n)
            if (std::string t = language(n); !t.empty()) parts.texts.SetStrings(n, std::move(t));
        parts.data->Bv_VOLYM = 0;
        GraphJob job = parts.job();
        RecordingSurface s;
        GraphContext c;
        c.Pl_DiagramType = -3;
        Diagram g(s, c);
        ScriptedUserDialogs ui;
        Axlar_SelfDraught(g, job, 2, 0, 0xE0E0E0, &ui);
        ASSERT_EQ(ui.said().size(), 1u);
        const ScriptedUserDialogs::Said& said = ui.said().front();
        EXPECT_EQ(said.title, k.title);
        EXPECT_NE(said.text.find(k.reason), std::string::npos) << said.text;
        EXPECT_NE(said.text.find(k.dayPart), std::string::npos) << said.text;
        std::string all;
        for (const std::string& f : test::ForeignTexts({{"title", said.title}, {"text", said.text}}, k.shown))
            all += "\n  " + f;
        EXPECT_TRUE(all.empty()) << all;
    }
}

}  // namespace
}  // namespace kd7
