#include "platform/gui/WindowFit.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>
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

// A main window keeps its central area as its own: moved into a scroll area
// the area stayed hidden and tiny, and the result window opened at its minimum.
TEST(WindowFit, AMainWindowKeepsItsCentralArea) {
    FitEveryWindowToScreen();
    QMainWindow main;
    auto* area = new QMdiArea;
    area->setMinimumSize(600, 900);
    main.setCentralWidget(area);
    main.resize(1024, 1000);
    main.show();
    EXPECT_EQ(main.centralWidget(), area);
    EXPECT_TRUE(area->isVisible());
    EXPECT_EQ(main.findChild<QWidget*>(main.objectName() + "_scroll"), nullptr);
}

// A window placed with its title bar above the screen (or left of it) is
// moved onto the screen the first time it is exposed.
TEST(WindowFit, AWindowPlacedOffTheScreenIsMovedOntoIt) {
    FitEveryWindowToScreen();
    QDialog off;
    off.resize(300, 200);
    off.move(-40, -30);
    off.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&off));
    const QRect avail = off.screen()->availableGeometry();
    EXPECT_TRUE(avail.contains(off.frameGeometry())) << off.frameGeometry().x() << "," << off.frameGeometry().y();
}

// A window too tall for the screen scrolls its content, but OK and Cancel
// stay in sight below it (other buttons scroll with the content); a page's
// own Close stays on its page.
TEST(WindowFit, ClosingButtonsStayInSightBelowTheScrolledContent) {
    QDialog tall;
    auto* layout = new QVBoxLayout(&tall);
    auto* filler = new QWidget;
    filler->setMinimumSize(700, 1500);
    layout->addWidget(filler);
    auto* pages = new QTabWidget;
    auto* page = new QWidget;
    auto* pageClose = new QPushButton("Close", page);
    (new QVBoxLayout(page))->addWidget(pageClose);
    pages->addTab(page, "Page");
    layout->addWidget(pages);
    auto* row = new QHBoxLayout;
    auto* help = new QPushButton("Help");
    auto* ok = new QPushButton("&OK");
    auto* cancel = new QPushButton("Avbryt");
    row->addWidget(help);
    row->addWidget(ok);
    row->addWidget(cancel);
    layout->addLayout(row);
    ASSERT_TRUE(FitWindowToScreen(&tall));
    tall.show();
    QApplication::processEvents();
    auto* scroll = tall.findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    for (QPushButton* b : {ok, cancel}) {
        EXPECT_FALSE(scroll->isAncestorOf(b)) << b->text().toStdString();
        const QRect at(b->mapTo(&tall, QPoint(0, 0)), b->size());
        EXPECT_TRUE(QRect(QPoint(0, 0), tall.size()).contains(at)) << b->text().toStdString();
    }
    EXPECT_LT(ok->mapTo(&tall, QPoint(0, 0)).x(), cancel->mapTo(&tall, QPoint(0, 0)).x());
    EXPECT_TRUE(scroll->isAncestorOf(help));
    EXPECT_TRUE(scroll->isAncestorOf(pageClose));
}

}  // namespace
}  // namespace kd7
