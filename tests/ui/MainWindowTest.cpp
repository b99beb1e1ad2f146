#include "platform/gui/QtUserDialogs.h"
#include "ui/MainWindow.h"

#include <QDir>
#include <QMenuBar>
#include <QPixmap>
#include <gtest/gtest.h>

using namespace kd7;

TEST(MainWindow, OpensAndDrawsOffscreen) {
    MainWindow w;
    w.show();
    EXPECT_EQ(w.windowTitle(), "KD7");
    EXPECT_NE(w.findChild<QMenu*>("MNUFile"), nullptr);
    QPixmap shot = w.grab();
    EXPECT_FALSE(shot.isNull());
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(shot.save(QString(KD7_TEST_OUTPUT_DIR) + "/MainWindow.png"));
}

TEST(QtUserDialogs, FilterTranslation) {
    EXPECT_EQ(QtUserDialogs::QtFilter("Projekt (*.kd7)|*.kd7|Alla filer (*.*)|*.*"), "Projekt (*.kd7);;Alla filer (*.*)");
    EXPECT_EQ(QtUserDialogs::QtFilter(""), "");
}
