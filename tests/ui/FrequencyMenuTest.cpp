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
    // An odd class is a half degree, in the program's decimal sign.
    EXPECT_EQ(text("Text1_1"),
              QString::number(t / 2.0).replace('.', QChar(session->services().settings.DecimalSign.at(0))));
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

// The class's half degree and the climate's highest temperatures carry the
// program's decimal sign, whichever it is.
TEST_F(FrequencyMenu, TheFiguresCarryTheProgramsDecimalSign) {
    ClimateTables& tables = session->project().climate.tables;
    tables.Kv_RowTable(0, 0) = 28.5f;
    tables.Kv_RowTable(1, 0) = 17.25f;
    for (const char* sign : {",", "."}) {
        SCOPED_TRACE(sign);
        session->services().settings.DecimalSign = sign;
        QAction* a = window->item("MNUHelp_koll");
        ASSERT_NE(a, nullptr);
        a->setEnabled(true);
        a->trigger();
        auto* w = dynamic_cast<FrequencyWindow*>(window->programWindow("koll"));
        ASSERT_NE(w, nullptr);
        auto text = [&](const char* name) { return w->findChild<QLineEdit*>(name)->text().toStdString(); };
        w->scroll().setValue(-41);
        QCoreApplication::processEvents();
        EXPECT_EQ(text("Text1_1"), std::string("-20") + sign + "5");
        EXPECT_EQ(text("Text3_0"), std::string("28") + sign + "5");
        EXPECT_EQ(text("Text3_1"), std::string("17") + sign + "25");
        QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        QCoreApplication::processEvents();
        ASSERT_EQ(window->programWindow("koll"), nullptr);
    }
}

}  // namespace
}  // namespace kd7
