// The supply-air humidity dialog as the user reaches it: "Fukthantering"
// opens it over the project's climate; without a standard-year climate it
// says that it needs one; it changes nothing in the project.
#include "model/ventilation/gui/calculators/HumInAirWindow.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <DesktopFixture.h>
#include <gtest/gtest.h>

namespace kd7 {
namespace {

struct HumInAirMenu : test::DwellingDesktop {
    HumInAirWindow* open() { return fromMenu<HumInAirWindow>("mnuHumValues", "HumInAir"); }
};

TEST_F(HumInAirMenu, OpensOverTheClimateAndStoresNothing) {
    KD7module& p = session->project();
    const bool standardYear = p.climate.tables.Kl_SvebyNr > 0;
    HumInAirWindow* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle().toStdString(), "Fukthantering");
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(w->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/HumInAir.png"));
    const std::string first = w->findChild<QLabel*>("Label4")->text().toStdString();
    if (standardYear) {
        EXPECT_EQ(first.rfind("Kvot är ", 0), 0u) << first;
        auto* t = w->findChild<QLineEdit*>("LookPointTemp_Text");
        t->setText("70");
        EXPECT_NE(w->findChild<QLabel*>("Label4")->text().indexOf("utanför"), -1);
    } else {
        EXPECT_NE(first.find("normalårsklimat"), std::string::npos) << first;
    }
    QTest::mouseClick(w->findChild<QPushButton*>("Cancel"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->programWindow("HumInAir"), nullptr);

    // Another climate: the dialog says what it needs.
    const auto site = p.climate.tables.Kl_SvebyNr;
    p.climate.tables.Kl_SvebyNr = 0;
    w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_NE(w->findChild<QLabel*>("Label4")->text().indexOf("normalårsklimat"), -1);
    EXPECT_FALSE(w->findChild<QLineEdit*>("InletAirTemp_Text")->isEnabled());
    w->close();
    p.climate.tables.Kl_SvebyNr = site;
    EXPECT_FALSE(session->Changed());
}

}  // namespace
}  // namespace kd7
