#include "platform/gui/WindowFit.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace kd7 {
namespace {

// A window opened by a button of another window, not through the program's
// window list, is fitted as it first shows: its OK stays on the screen.
TEST(WindowFit, EveryWindowIsFittedWhenFirstShown) {
    FitEveryWindowToScreen();
    QDialog tall;
    auto* layout = new QVBoxLayout(&tall);
    auto* filler = new QWidget;
    filler->setMinimumSize(800, 1400);
    layout->addWidget(filler);
    layout->addWidget(new QPushButton("OK"));
    tall.show();
    const QSize room = WindowRoom(&tall);
    EXPECT_LE(tall.width(), room.width());
    EXPECT_LE(tall.height(), room.height());
    EXPECT_NE(tall.findChild<QWidget*>(tall.objectName() + "_scroll"), nullptr);
    // Shown again (after a hide) it is left as the user sized it.
    tall.hide();
    tall.resize(300, 200);
    tall.show();
    EXPECT_EQ(tall.size(), QSize(300, 200));
}

}  // namespace
}  // namespace kd7
