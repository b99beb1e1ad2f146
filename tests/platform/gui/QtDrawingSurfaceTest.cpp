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
