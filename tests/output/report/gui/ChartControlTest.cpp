// The chart control: painted into an image at any size without being
// shown, its backdrop colour and legend as set, and a copy leaves the same
// picture on the clipboard.
#include "output/report/gui/ChartControl.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>

#include <gtest/gtest.h>

namespace kd7 {
namespace {

TEST(ChartControl, PaintsCopiesAndKeepsItsSettings) {
    ChartControl c;
    c.resize(300, 200);
    auto* set = new QBarSet("Heat");
    *set << 1 << 3 << 2;
    set->setColor(QColor(0, 0, 255));
    auto* series = new QBarSeries;
    series->append(set);
    c.chart()->addSeries(series);
    c.chart()->createDefaultAxes();
    c.setBackdrop(QColor(255, 255, 0));
    c.setLegendShown(false);
    c.setAxisFont(14, "DejaVu Sans", 3);
    EXPECT_FALSE(c.chart()->legend()->isVisible());
    ASSERT_FALSE(c.chart()->axes().isEmpty());
    EXPECT_TRUE(c.chart()->axes().front()->labelsFont().bold());
    EXPECT_TRUE(c.chart()->axes().front()->labelsFont().italic());

    const QImage img = c.paintInto(QSize(400, 250));
    ASSERT_EQ(img.size(), QSize(400, 250));
    // The backdrop behind, the bars inside.
    int blue = 0, yellow = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor p = img.pixelColor(x, y);
            if (p == QColor(0, 0, 255)) ++blue;
            if (p == QColor(255, 255, 0)) ++yellow;
        }
    EXPECT_GT(blue, 100);
    EXPECT_GT(yellow, img.width() * img.height() / 4);
    // Its own size when none is asked.
    EXPECT_EQ(c.paintInto().size(), QSize(300, 200));

    QGuiApplication::clipboard()->setText("before");
    c.copyToClipboard();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), QSize(300, 200));
}

}  // namespace
}  // namespace kd7
