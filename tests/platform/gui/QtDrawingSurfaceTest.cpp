#include "platform/gui/PrintRTF.h"
#include "platform/gui/QtDrawingSurface.h"
#include "settings/HatchBox.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

using namespace kd7;

namespace {

QColor At(const QImage& img, double x, double y, double left, double top, double right, double bottom) {
    const int px = static_cast<int>((x - left) / (right - left) * img.width());
    const int py = static_cast<int>((y - top) / (bottom - top) * img.height());
    return img.pixelColor(px, py);
}

bool Dark(const QColor& c) { return c.red() < 60 && c.green() < 60 && c.blue() < 60; }

}  // namespace

TEST(QtDrawingSurface, UserScaleWithYUpwardsPutsBoxesAndLinesWhereTheyBelong) {
    QImage img(200, 100, QImage::Format_RGB32);
    {
        QtDrawingSurface s(img);
        s.setBackColour(RGB(255, 255, 255));
        s.clear();
        s.setScale(0, 10, 20, 0);  // y grows upwards
        s.fillBox(1, 1, 5, 4, RGB(255, 0, 0));
        s.setForeColour(0);
        s.setLineWidth(3);
        s.line(10, 9, 18, 9);
        s.circle(15, 3, 1, RGB(0, 0, 255));
        s.setCurrent(1, 9);
        s.setFont({"Arial", 10});
        s.print("Text");
        EXPECT_NEAR(s.currentY(), 9 - s.textHeight("Text"), 1e-9);
        EXPECT_GT(s.textWidth("Text"), 0.5);
    }
    EXPECT_EQ(At(img, 3, 2, 0, 10, 20, 0), QColor(255, 0, 0));
    EXPECT_EQ(At(img, 3, 6, 0, 10, 20, 0), QColor(255, 255, 255));
    EXPECT_TRUE(Dark(At(img, 14, 9, 0, 10, 20, 0)));
    EXPECT_EQ(At(img, 15, 3, 0, 10, 20, 0), QColor(0, 0, 255));
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    img.save(QString(KD7_TEST_OUTPUT_DIR) + "/DrawingSurface.png");
}

TEST(QtDrawingSurface, HatchedBoxOnAPicture) {
    PictureBox pic(120, 120);
    DrawingSurface& s = pic.surface();
    s.setBackColour(RGB(255, 255, 255));
    s.clear();
    s.setScale(0, 100, 100, 0);
    Global::HatchBox(s, 5, 10, 80, 10, 80, 10, RGB(255, 255, 0), 0, 1);
    const QImage& img = pic.image();
    // Inside: yellow ground with black hatch lines; outside: white.
    int yellow = 0, dark = 0;
    for (int x = 20; x < 100; ++x)
        for (int y = 20; y < 100; ++y) {
            const QColor c = img.pixelColor(x, y);
            if (c == QColor(255, 255, 0)) ++yellow;
            else if (Dark(c)) ++dark;
        }
    EXPECT_GT(yellow, 3000);
    EXPECT_GT(dark, 200);
    EXPECT_EQ(img.pixelColor(3, 3), QColor(255, 255, 255));
    img.save(QString(KD7_TEST_OUTPUT_DIR) + "/HatchBox.png");
}

TEST(QtDrawingSurface, CirclesAndPolygonsTakeTheFillPattern) {
    PictureBox pic(100, 100);
    DrawingSurface& s = pic.surface();
    s.setBackColour(RGB(255, 255, 255));
    s.clear();
    s.setScale(0, 100, 100, 0);
    s.setForeColour(0);
    s.setFillPattern(FillPattern::DownwardDiagonal);
    s.circle(25, 75, 20, RGB(255, 0, 0));
    const SurfacePoint square[] = {{55, 45}, {95, 45}, {95, 5}, {55, 5}};
    s.polygon(square, RGB(0, 0, 255));
    s.setFillPattern(FillPattern::Solid);
    s.circle(25, 25, 20, RGB(255, 0, 0));
    const QImage& img = pic.image();
    // Inside a hatched shape: lines of the fill colour with the ground between.
    auto tally = [&](int x0, int y0, QColor fill) {
        int filled = 0, ground = 0;
        for (int x = x0; x < x0 + 20; ++x)
            for (int y = y0; y < y0 + 20; ++y) {
                const QColor c = img.pixelColor(x, y);
                if (c == fill) ++filled;
                else if (c == QColor(255, 255, 255)) ++ground;
            }
        return std::pair{filled, ground};
    };
    const auto [hatchRed, hatchWhite] = tally(15, 15, QColor(255, 0, 0));
    EXPECT_GT(hatchRed, 20);
    EXPECT_GT(hatchWhite, 150);
    const auto [boxBlue, boxWhite] = tally(65, 65, QColor(0, 0, 255));
    EXPECT_GT(boxBlue, 20);
    EXPECT_GT(boxWhite, 150);
    // The hatch lines run down from top left to bottom right on the device.
    int down = 0, up = 0;
    for (int x = 15; x < 35; ++x)
        for (int y = 15; y < 35; ++y)
            if (img.pixelColor(x, y) == QColor(255, 0, 0)) {
                down += img.pixelColor(x + 1, y + 1) == QColor(255, 0, 0);
                up += img.pixelColor(x + 1, y - 1) == QColor(255, 0, 0);
            }
    EXPECT_GT(down, 20);
    EXPECT_EQ(up, 0);
    const auto [solidRed, solidWhite] = tally(15, 65, QColor(255, 0, 0));
    EXPECT_EQ(solidRed, 400);
    EXPECT_EQ(solidWhite, 0);
    img.save(QString(KD7_TEST_OUTPUT_DIR) + "/FillPattern.png");
}

TEST(QtDrawingSurface, PrintAtPutsTheTextInItsColourAtThePoint) {
    PictureBox pic(200, 100);
    DrawingSurface& s = pic.surface();
    s.setBackColour(RGB(255, 255, 255));
    s.clear();
    s.setScale(0, 10, 20, 0);
    s.setFont({"Arial", 12, true});
    s.printAt(10, 5, "WWW", RGB(255, 0, 0));
    EXPECT_DOUBLE_EQ(s.currentX(), 0);  // the start of the next line
    EXPECT_NEAR(s.currentY(), 5 - s.textHeight("WWW"), 1e-9);
    const QImage& img = pic.image();
    int redLeft = 0, redRight = 0, redAbove = 0;
    for (int x = 0; x < img.width(); ++x)
        for (int y = 0; y < img.height(); ++y) {
            const QColor c = img.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80) {
                if (x < 100) ++redLeft;
                else ++redRight;
                if (y < 50) ++redAbove;
            }
        }
    EXPECT_EQ(redLeft, 0);
    EXPECT_GT(redRight, 20);
    EXPECT_EQ(redAbove, 0);  // the top left corner is at y 5, half way down
}

TEST(QtDrawingSurface, EnablingReachesThePictureControlOnly) {
    PictureBox pic(20, 20);
    pic.surface().setEnabled(false);
    EXPECT_FALSE(pic.isEnabled());
    pic.surface().setEnabled(true);
    EXPECT_TRUE(pic.isEnabled());
    QImage img(20, 20, QImage::Format_RGB32);
    QtDrawingSurface offScreen(img);
    EXPECT_NO_THROW(offScreen.setEnabled(false));
}

TEST(PrintRTF, OnlyTheLinesThatFitThePageRectangleArePrinted) {
    QImage page(600, 800, QImage::Format_RGB32);
    page.setDotsPerMeterX(3780);  // 96 dpi
    page.setDotsPerMeterY(3780);
    page.fill(Qt::white);
    QTextDocument doc;
    QString html = "<p><b>Projektanteckningar</b></p>";
    for (int i = 0; i < 200; ++i) html += QString("<p>Rad %1 med text</p>").arg(i);
    doc.setHtml(html);
    int firstNotPrinted = 0;
    {
        QtDrawingSurface s(page);
        // One inch in, two inches high.
        firstNotPrinted = Global::PrintRTF(doc, s, 1440, 1440, 4 * 1440, 2 * 1440);
    }
    EXPECT_GT(firstNotPrinted, 10);
    EXPECT_LT(firstNotPrinted, doc.characterCount() - 1);
    auto inked = [&](int y0, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < page.width(); ++x)
                if (Dark(page.pixelColor(x, y))) return true;
        return false;
    };
    EXPECT_TRUE(inked(96, 140));
    EXPECT_FALSE(inked(0, 95));
    EXPECT_FALSE(inked(96 + 192 + 1, 800));  // nothing below the rectangle
    page.save(QString(KD7_TEST_OUTPUT_DIR) + "/PrintRTF.png");
}
