// The frequency view as the user reaches it: "Kontroll" opens "Visa
// Frekvens" on the loaded climate; the scroll bar picks the class, whose
// hours by day and night add up to the climate's hours of the class; the
// backgrounds follow the numbers; the view changes nothing.
#include "model/ventilation/gui/views/FrequencyWindow.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <DesktopFixture.h>
#include <gtest/gtest.h>

namespace kd7 {
namespace {

using FrequencyMenu = test::DwellingDesktop;

TEST_F(FrequencyMenu, TheScrollBarShowsTheClassesHoursColouredBySize) {
    const KD7module& p = session->project();
    const ClimateTables before = p.climate.tables;
    QAction* a = window->item("MNUHelp_koll");
    ASSERT_NE(a, nullptr);
    a->setEnabled(true);
    a->trigger();
    auto* w = dynamic_cast<FrequencyWindow*>(window->programWindow("koll"));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle().toStdString(), "Visa Frekvens");
    // The coldest class of the climate's year period with day hours.
    int t = -100;
    while (t < 100 && p.climate.tables.Kl_ClassHours(1, 1, t) <= 0) ++t;
    ASSERT_LT(t, 100);
    w->scroll().setValue(t % 2 ? t : t + 1);
    t = w->scroll().value();
    QCoreApplication::processEvents();
    auto text = [&](const char* name) { return w->findChild<QLineEdit*>(name)->text(); };
    EXPECT_EQ(text("Text1_0"), QString::number(t));
    EXPECT_EQ(text("Text1_1"), QString::number(t / 2.0));
    EXPECT_TRUE(text("Text1_1").contains('.'));  // an odd class is a half degree
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(text(QString("Text2_%1").arg(j).toUtf8().constData()).toInt(),
                  p.climate.tables.Kl_ClassHours(1, j + 1, t));
        EXPECT_EQ(text(QString("Text2_%1").arg(5 + j).toUtf8().constData()).toInt(),
                  p.climate.tables.Kl_ClassHours(2, j + 1, t));
    }
    // The class with the most day hours of the first period: a coloured box.
    int most = -100;
    for (int c = -100; c <= 100; ++c)
        if (p.climate.tables.Kl_ClassHours(1, 1, c) > p.climate.tables.Kl_ClassHours(1, 1, most)) most = c;
    w->scroll().setValue(most);
    QCoreApplication::processEvents();
    auto* box = w->findChild<QLineEdit*>("Text2_0");
    const int hours = box->text().toInt();
    ASSERT_EQ(hours, p.climate.tables.Kl_ClassHours(1, 1, most));
    ASSERT_GT(hours, 20);
    EXPECT_TRUE(box->styleSheet().contains(hours > 1000   ? "rgb(0, 0, 255)"
                                           : hours > 500  ? "rgb(255, 0, 255)"
                                           : hours > 100  ? "rgb(255, 0, 0)"
                                                          : "rgb(192, 64, 0)"))
        << box->styleSheet().toStdString();
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(w->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/frequency-view.png"));
    QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->programWindow("koll"), nullptr);
    EXPECT_TRUE(p.climate.tables.Kl_ClassHours == before.Kl_ClassHours);
}

}  // namespace
}  // namespace kd7
