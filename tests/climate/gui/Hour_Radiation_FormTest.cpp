// The hourly radiation view on a small made-up standard year.
#include "climate/gui/sun/Hour_Radiation_Form.h"
#include "platform/gui/QtDrawingSurface.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <cmath>

namespace kd7 {
namespace {

// Classes -30 to 10 over the year; direct sun as a half sine from 6 to 18 h,
// diffuse 100 over the same hours; class -21 has two days.
struct FakeYear : HourRadiationSource {
    float Radiation(int kind, int, int hour, int tempClass) const override {
        // Hour 0 with class -100 or 100 asks for the lowest or highest class, not for radiation.
        // These answers must come before the daylight check, which would return 0 for hour 0.
        if (kind == 0 && hour == 0 && tempClass == -100) return -30;
        if (kind == 0 && hour == 0 && tempClass == 100) return 10;
        if (hour < 6 || hour > 18) return 0;
        // Direct sun is 0 at 6 h, about 354 at 9 h and 500 at 12 h, so it exceeds the diffuse 100
        // for most of the day.
        return kind == 1 ? static_cast<float>(500 * std::sin(3.14159 * (hour - 6) / 12)) : 100.0f;
    }
    float Rad_Simplified_HR(int kind, int month, int hour, int tempClass) const override {
        return Radiation(kind, month, hour, tempClass) / 2;
    }
    std::string Radiation_FindIndex(int tempClass) const override { return tempClass == -21 ? ";1-5;2-7" : ";3-1"; }
    // Scaling by month gives different months curves of different height, 300 for month 1 and 600
    // for month 2.
    float Radiation_Clean(int, int month, int hour, int) const override {
        return hour >= 8 && hour <= 16 ? 300.0f * month : 0.0f;
    }
    float Rad_Simplified_Clean_HR(int, int month, int hour, int day) const override {
        return Radiation_Clean(1, month, hour, day);
    }
    // There are 41 classes from -30 to 10 with both ends counted, so the equal shares add up to 1.
    float Part(int, int, int) const override { return 1.0f / 41; }
};

// Only exact colour matches count, so blended edge pixels are left out and callers compare with a
// lower bound.
int Count(const QImage& img, const QColor& c) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) == c) ++n;
    return n;
}

TEST(Hour_Radiation_Form, ClassesOfTheYearDaysAndMeans) {
    FakeYear year;
    Hour_Radiation_Form w(year);
    w.show();
    auto* months = w.findChild<QListWidget*>("Month_List");
    auto* scroll = w.findChild<QScrollBar*>("Temp_HScroll");
    ASSERT_TRUE(months && scroll);
    EXPECT_EQ(months->count(), 13);
    EXPECT_EQ(months->currentItem()->text(), "Hela året");
    EXPECT_EQ(months->item(1)->text(), "Januari");
    EXPECT_EQ(scroll->minimum(), -30);
    EXPECT_EQ(scroll->maximum(), 10);
    // The start value is the middle of the range, (-30 + 10) / 2.
    EXPECT_EQ(scroll->value(), -10);
    // A class is half a degree wide, so class -30 reads -15.0 and class -21 reads -10.5.
    EXPECT_EQ(w.findChild<QLabel*>("MinTemp_Label")->text(), "-15.0°C");

    scroll->setValue(-21);
    EXPECT_EQ(w.findChild<QLabel*>("Actual_Temp_Label")->text(), "-10.5°C");
    EXPECT_EQ(w.findChild<QLabel*>("Label1")->text(), ";1-5;2-7");
    EXPECT_EQ(w.DaysDrawn(), 2);
    // Ten classes from -30 to -21, each 1/41 of the year.
    EXPECT_NEAR(w.ClassCurve[-21 + 100], 10.0 / 41 * Hour_Radiation_Form::H, 1e-3);
    // Blue sits in the high byte here, the reverse of QColor's argument order.
    EXPECT_EQ(w.CurveColors[1], 0xFF0000);  // blue
    EXPECT_EQ(w.CurveColors[18], 0);
    QImage img = w.findChild<PictureBox*>("PictureBox")->image();
    EXPECT_GT(Count(img, QColor(0, 0, 255)), 20);  // the first day, blue
    EXPECT_GT(Count(img, QColor(255, 0, 0)), 5);   // the second day red, and the class marker
    // QImage and QPixmap saving creates no folders, so the directory must exist first.
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(w.grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/Hour_Radiation_Form.png"));

    w.findChild<QCheckBox*>("DrawSpecurves_Check")->click();
    EXPECT_EQ(w.DaysDrawn(), 0);
    // img is a copy of the earlier picture and must be fetched again after the click.
    img = w.findChild<PictureBox*>("PictureBox")->image();
    EXPECT_GT(Count(img, QColor(255, 255, 0)), 500);    // direct above diffuse
    EXPECT_GT(Count(img, QColor(0xC0, 0xC0, 0xC0)), 500);  // diffuse
    EXPECT_FALSE(w.findChild<QLabel*>("DateOfCurve_0")->isVisible());
    EXPECT_TRUE(w.grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/Hour_Radiation_Form_Means.png"));
}

}  // namespace
}  // namespace kd7
