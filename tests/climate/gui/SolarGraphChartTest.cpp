// The solar radiation against the outdoor temperature: the value axis's top
// rounds up to 1, 2 or 5 times a power of ten (the float 0.1 of "no sun"
// lies above the double 0.1, so 0.2), the class axis to multiples of 10;
// above +5 °C the scale's values never fall, but the day and night curves
// show the true values; per floor area divides the heat and renames the
// axis; the printout's pages place ten diagrams or two of one direction.
#include "climate/gui/sun/SolarGraphChart.h"

#include "platform/gui/QtDrawingSurface.h"

#include <RecordingSurface.h>

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace kd7 {
namespace {

TEST(SolarGraphChart, TheValueAxisRoundsUpToOneTwoOrFive) {
    struct Case {
        float largest;
        double top, step;
    };
    for (const Case& c : {Case{0, 0.2, 0.1}, Case{0.05f, 0.2, 0.1}, Case{0.13f, 0.2, 0.1}, Case{37, 50, 10},
                          Case{150, 200, 100}, Case{0.7f, 1, 0.1}, Case{3.2f, 5, 1}, Case{50, 50, 10},
                          Case{50.5f, 100, 10}, Case{-3, 0.2, 0.1}, Case{1000, 1000, 100}}) {
        const SolarGraphScale s = SolarGraphTop(c.largest);
        EXPECT_NEAR(s.top, c.top, 1e-12 * c.top) << c.largest;
        EXPECT_NEAR(s.step, c.step, 1e-12 * c.step) << c.largest;
    }
}

TEST(SolarGraphChart, TheClassAxisTakesTheMultiplesOfTenAround) {
    struct Case {
        int lo, hi, left, right;
    };
    for (const Case& c : {Case{-40, 40, -40, 40}, Case{-41, 40, -50, 40}, Case{-39, 41, -40, 50},
                          Case{-100, 100, -100, 100}, Case{0, 1, 0, 10}}) {
        const SolarGraphClassAxis a = SolarGraphClasses(c.lo, c.hi);
        EXPECT_EQ(a.left, c.left) << c.lo;
        EXPECT_EQ(a.right, c.right) << c.hi;
    }
}

SolarGraphData Ramp() {
    SolarGraphData g;
    g.classMin = -40;
    g.classMax = 40;
    g.floorArea = 200;
    for (int c = -40; c <= 40; ++c) {
        auto i = static_cast<std::size_t>(c + 100);
        g.A[1][0][i] = 100.0f + c;  // day heat on the south
        g.A[1][3][i] = 50.0f;       // night heat
        g.A[1][1][i] = 300.0f;      // direct
        g.A[1][2][i] = 80.0f;       // diffuse
    }
    // Dips: at class 10 (stays) and class 11 (raised to class 10's value).
    g.A[1][1][static_cast<std::size_t>(10 + 100)] = 250;
    g.A[1][1][static_cast<std::size_t>(11 + 100)] = 200;
    g.A[1][0][static_cast<std::size_t>(20 + 100)] = 10;
    return g;
}

TEST(SolarGraphChart, AboveFiveDegreesTheValuesNeverFall) {
    const SolarGraphData g = Ramp();
    const auto v = SolarGraphValues(g, 1, 2, false);
    EXPECT_EQ(v[10 + 100], 250);  // class 10 keeps its dip
    EXPECT_EQ(v[11 + 100], 250);  // class 11 is raised to class 10
    EXPECT_EQ(v[12 + 100], 300);
    const auto total = SolarGraphValues(g, 1, 1, false);
    EXPECT_EQ(total[0 + 100], 380);
    // The larger of day and night heat, per floor area.
    const auto heat = SolarGraphValues(g, 1, 0, true);
    EXPECT_FLOAT_EQ(heat[-40 + 100], 60.0f / 200);
    EXPECT_FLOAT_EQ(heat[0 + 100], 100.0f / 200);
    EXPECT_FLOAT_EQ(heat[20 + 100], heat[19 + 100]);  // the dip is raised for the scale
    // Classes outside the run stay 0.
    EXPECT_EQ(heat[-41 + 100], 0);
    // Without a floor area the per-area values are 0, not a division by zero.
    SolarGraphData none = g;
    none.floorArea = 0;
    EXPECT_EQ(SolarGraphValues(none, 1, 0, true)[100], 0);
}

TEST(SolarGraphChart, TheDrawingOfTheHeatAndTheRadiation) {
    const SolarGraphData g = Ramp();
    test::RecordingSurface s;
    DrawSolarGraph(s, g, 1, 0, false);
    // Scale: classes -47..44, values 0.2 below and above (top 200 for 140).
    const auto scale = s.of("scale");
    ASSERT_FALSE(scale.empty());
    EXPECT_DOUBLE_EQ(scale.back().x1, -47);
    EXPECT_DOUBLE_EQ(scale.back().x2, 44);
    EXPECT_DOUBLE_EQ(scale.back().y1, 220);
    EXPECT_DOUBLE_EQ(scale.back().y2, -20);
    // The day curve shows its true dip at class 20.
    const auto red = s.of("line", 0xFF);
    EXPECT_TRUE(std::any_of(red.begin(), red.end(), [](const auto& c) { return c.x2 == 20 && c.y2 == 10; }));
    const auto blue = s.of("line", 0xFF0000);
    EXPECT_EQ(static_cast<int>(blue.size()), 80 + 1);  // 80 night segments and the legend
    std::vector<std::string> t = s.texts;
    EXPECT_NE(std::find(t.begin(), t.end(), "Solinstrålning [W]"), t.end());
    EXPECT_NE(std::find(t.begin(), t.end(), "Solinstrålning dagtid"), t.end());
    EXPECT_NE(std::find(t.begin(), t.end(), "Utetemperatur [°C]"), t.end());
    EXPECT_NE(std::find(t.begin(), t.end(), "-20"), t.end());  // class -40 labelled in degrees

    // Per floor area: both curves divided, the title per m².
    test::RecordingSurface a;
    DrawSolarGraph(a, g, 1, 0, true);
    const auto redA = a.of("line", 0xFF);
    EXPECT_TRUE(std::any_of(redA.begin(), redA.end(), [](const auto& c) { return c.x2 == 20 && c.y2 == 10.0 / 200; }));
    EXPECT_NE(std::find(a.texts.begin(), a.texts.end(), "Solinstrålning [W/m²]"), a.texts.end());

    // Direct radiation: the raised value at class 11 is what is drawn.
    test::RecordingSurface d;
    DrawSolarGraph(d, g, 1, 2, false);
    const auto redD = d.of("line", 0xFF);
    EXPECT_TRUE(std::any_of(redD.begin(), redD.end(), [](const auto& c) { return c.x2 == 11 && c.y2 == 250; }));
    // Total: diffuse boxes in grey and the direct on top in yellow.
    test::RecordingSurface tot;
    DrawSolarGraph(tot, g, 1, 1, false);
    EXPECT_EQ(tot.count("fill", 0xFFFF), 80 + 1);
}

TEST(SolarGraphChart, NoSunDrawsTheCurvesOnTheAxis) {
    SolarGraphData g;
    g.classMin = -20;
    g.classMax = 20;
    test::RecordingSurface s;
    DrawSolarGraph(s, g, 5, 2, false);
    EXPECT_NEAR(s.of("scale").back().y1, 0.22, 1e-12);
    for (const auto& c : s.of("line", 0xFF)) EXPECT_EQ(c.y2, 0);
}

TEST(SolarGraphChart, ThePrintedPages) {
    const SolarGraphData g = Ramp();
    struct Placed {
        double x, y, w, h;
        test::RecordingSurface s;
    };
    std::vector<Placed> placed;
    auto place = [&](double x, double y, double w, double h, const std::function<void(DrawingSurface&)>& draw) {
        placed.push_back({x, y, w, h, {}});
        draw(placed.back().s);
    };
    PlaceSolarGraphPage(0, g, place);
    ASSERT_EQ(placed.size(), 10u);
    EXPECT_DOUBLE_EQ(placed[1].x, 11);   // south's diffuse column (direction 0, column 2)
    EXPECT_DOUBLE_EQ(placed[9].y, 22.5); // north's row
    EXPECT_EQ(placed[0].w, 4500);
    EXPECT_EQ(placed[0].s.font_.size, 8);
    placed.clear();
    PlaceSolarGraphPage(3, g, place);  // the east page
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_DOUBLE_EQ(placed[1].y, 14.5);
    EXPECT_EQ(placed[0].s.font_.size, 13);
    const auto& t = placed[0].s.texts;
    EXPECT_NE(std::find(t.begin(), t.end(), "Solinstrålning [W/m²]  Öster fasad"), t.end());
    EXPECT_NE(std::find(t.begin(), t.end(), "Direkt Solinstrålning"), t.end());
    const auto& u = placed[1].s.texts;
    EXPECT_NE(std::find(u.begin(), u.end(), "Diffus Solinstrålning"), u.end());
}

// The texts on a real picture: a wide top tick ("20000"), the axis title
// and the legend keys stand clear of each other, start on the picture and
// the title's row ends on it,
// on screen at the window's first size and on the two printed layouts.
TEST(SolarGraphChart, TheTextsStandClearOfEachOther) {
    SolarGraphData g;
    g.classMin = -60;
    g.classMax = 60;
    g.floorArea = 200;
    for (int d = 0; d <= 5; ++d)
        for (int c = -60; c <= 60; ++c) {
            auto i = static_cast<std::size_t>(c + 100);
            g.A[static_cast<std::size_t>(d)][0][i] = 19000;  // day heat
            g.A[static_cast<std::size_t>(d)][3][i] = 4000;   // night heat
            g.A[static_cast<std::size_t>(d)][1][i] = 17000;  // direct
            g.A[static_cast<std::size_t>(d)][2][i] = 15000;  // diffuse
        }
    struct Case {
        int width, height;
        bool printed;
        double widthTwips;
    };
    // 720 x 400: the window's picture, 560 x 320 a smaller window's; 469 x 260 and 1042 x 521: the printed
    // diagrams of 4500 and 10000 twips at the printout's 150 dots an inch.
    for (const Case& c : {Case{720, 400, false, 0}, Case{560, 320, false, 0}, Case{469, 260, true, 4500},
                          Case{1042, 521, true, 10000}})
        for (int kind = 0; kind <= 3; ++kind)
            for (int d : {1, 0}) {
                // The printout draws the direct and the diffuse radiation only.
                if (c.printed && kind <= 1) continue;
                SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " kind " +
                             std::to_string(kind) + " direction " + std::to_string(d));
                QImage img(c.width, c.height, QImage::Format_ARGB32);
                img.fill(Qt::white);
                QtDrawingSurface s(img);
                DrawSolarGraph(s, g, d, kind, false, {c.printed, c.widthTwips, {}});
                const auto& boxes = s.textBoxes();
                ASSERT_GT(boxes.size(), 5u);
                // The top tick: 20000, and 50000 for direct and diffuse together.
                const QString topTick = kind == 1 ? "50000" : "20000";
                EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [&](const auto& b) { return b.text == topTick; }));
                // The title's row (the title and the legend keys) ends on the picture.
                const auto title = std::find_if(boxes.begin(), boxes.end(),
                                                [](const auto& b) { return b.text.startsWith("Solinstrålning ["); });
                ASSERT_NE(title, boxes.end());
                for (const auto& b : boxes)
                    if (std::abs(b.box.top() - title->box.top()) < 1) {
                        EXPECT_LE(b.box.right(), c.width) << b.text.toStdString();
                    }
                for (std::size_t i = 0; i < boxes.size(); ++i) {
                    EXPECT_GE(boxes[i].box.left(), 0) << boxes[i].text.toStdString();
                    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                        const QRectF both = boxes[i].box.intersected(boxes[j].box);
                        EXPECT_FALSE(both.width() > 1 && both.height() > 1)
                            << '"' << boxes[i].text.toStdString() << "\" and \"" << boxes[j].text.toStdString()
                            << "\" overlap";
                    }
                }
                s.flush();
            }
}

}  // namespace
}  // namespace kd7
