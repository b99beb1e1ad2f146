// The wind-pressure calculator as the user reaches it: "Vindtrycksberäkning"
// opens the window, typing a form factor recomputes its pressure, the
// computed factors lock their boxes, and the project is not touched.
#include "model/ventilation/gui/calculators/WindPressureWindow.h"
#include "session/ProjectSession.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <DesktopFixture.h>
#include <gtest/gtest.h>

namespace kd7 {
namespace {

struct WindPressureMenu : test::DwellingDesktop {};

std::string Box(QWidget& w, int i) {
    auto* e = w.findChild<QLineEdit*>("Indata_" + QString::number(i));
    EXPECT_NE(e, nullptr) << i;
    return e ? e->text().toStdString() : std::string();
}

TEST_F(WindPressureMenu, OpensComputesAndStoresNothing) {
    window->item("MNUWindPressur")->trigger();
    auto* w = qobject_cast<WindPressureWindow*>(window->programWindow("WindPressure"));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle().toStdString(), "Vindtrycksberäkning");
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(w->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/WindPressure.png"));
    // 15 Pa of dynamic pressure at 5 m/s: 0.7 gives 10.50.
    EXPECT_EQ(std::stod(Box(*w, 17)), 10.5);
    auto* c = w->findChild<QLineEdit*>("Indata_1");
    c->selectAll();
    QTest::keyClicks(c, "1");
    EXPECT_EQ(std::stod(Box(*w, 17)), 15.0);
    QTest::mouseClick(w->findChild<QCheckBox*>("AutoForm"), Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_TRUE(w->findChild<QCheckBox*>("AutoForm")->isChecked());
    EXPECT_FALSE(c->isEnabled());
    // At 20° incidence: 0.4 + (0.11 − 0.4) · 20/45 = 0.27.
    EXPECT_EQ(std::stod(Box(*w, 1)), 0.27);
    QTest::mouseClick(w->findChild<QPushButton*>("ok"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->programWindow("WindPressure"), nullptr);
    EXPECT_FALSE(session->Changed());
}

}  // namespace
}  // namespace kd7
