// The latent cooling need as the user reaches it: "Latent kylbehov" opens
// the dialog on the climate's condensation state; a letter keeps the value;
// Cancel keeps it; OK with "Eget värde" stores the typed value, marks the
// project changed and calculates it again with the new share; a typed share
// outside 0..1 is refused with the typed text and the window stays.
#include "model/ventilation/gui/calculators/LatentCoolWindow.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <DesktopFixture.h>
#include <gtest/gtest.h>

namespace kd7 {
namespace {

struct LatentCoolMenu : test::DwellingDesktop {
    LatentCoolWindow* open() { return fromMenu<LatentCoolWindow>("MNULatentCool", "LatentCool"); }
};

void Press(QWidget& w, const char* name) {
    QTest::mouseClick(w.findChild<QPushButton*>(name), Qt::LeftButton);
    QCoreApplication::processEvents();
}

TEST_F(LatentCoolMenu, OwnValueLetterAndCancel) {
    float& v = session->project().climate.tables.MyClimate.Fuktkompensering;
    v = 0.5f;
    LatentCoolWindow* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle().toStdString(), "Latent kylbehov");
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(w->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/LatentCool.png"));
    EXPECT_TRUE(w->findChild<QRadioButton*>("OptionD_2")->isChecked());
    auto* own = w->findChild<QLineEdit*>("OptionDvalue");
    EXPECT_EQ(own->text().toStdString(), "0.5");
    own->setText("x");
    ui.clear();
    Press(*w, "ok");
    EXPECT_TRUE(ui.saidContaining("\"x\""));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(v, 0.5f);
    own->setText("0.6");
    Press(*w, "cancel");
    EXPECT_EQ(v, 0.5f);

    w = open();
    ASSERT_NE(w, nullptr);
    w->findChild<QLineEdit*>("OptionDvalue")->setText("");
    Press(*w, "ok");
    EXPECT_EQ(window->programWindow("LatentCool"), nullptr);
    EXPECT_EQ(v, 0.0f);
    v = 0.3f;
    w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->findChild<QRadioButton*>("OptionD_0")->isChecked());
    w->findChild<QRadioButton*>("OptionD_1")->setChecked(true);
    window->uiState().InputChanged = 0;
    session->project().results.ResultsCurrent = false;
    Press(*w, "ok");
    EXPECT_EQ(v, 0.7f);
    EXPECT_EQ(window->uiState().InputChanged, 1);
    EXPECT_TRUE(session->project().results.ResultsCurrent);
}

TEST_F(LatentCoolMenu, AShareOutsideZeroToOneIsRefusedAndTheWindowStays) {
    float& v = session->project().climate.tables.MyClimate.Fuktkompensering;
    v = 0.5f;
    LatentCoolWindow* w = open();
    ASSERT_NE(w, nullptr);
    auto* own = w->findChild<QLineEdit*>("OptionDvalue");
    own->selectAll();
    QTest::keyClicks(own, "1,5");
    ui.clear();
    Press(*w, "ok");
    EXPECT_TRUE(ui.saidContaining("1,5 ligger utanför"));
    EXPECT_EQ(v, 0.5f);
    ASSERT_EQ(window->programWindow("LatentCool"), w);
    EXPECT_TRUE(w->isVisible());
    own->selectAll();
    QTest::keyClicks(own, "1");
    Press(*w, "ok");
    EXPECT_EQ(window->programWindow("LatentCool"), nullptr);
    EXPECT_EQ(v, 1.0f);
}

}  // namespace
}  // namespace kd7
