#include "platform/gui/WindowFit.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <vector>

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


// Where a window goes on a 1,366 x 768 screen with a 40-pixel task bar
// (free area 1366 x 728), the main window filling it with its menu bar's
// foot at y = 52: figures worked out by hand from the rule (centred in the
// owner's room below the menu bar and a 4-pixel gap, 24 pixels on per window
// open, beside another window 24 pixels on from its top left, then onto the
// screen).
TEST(WindowFit, AWindowGoesOverItsOwnerBelowTheMenuBarAndOnTheScreen) {
    const QRect avail(0, 0, 1366, 728);
    const QRect main(0, 0, 1366, 728);
    const QRect bar(QPoint(0, 0), QPoint(1365, 52));
    struct Case {
        const char* what;
        QRect owner;
        bool ownerIsMain;
        QRect keepClear;
        int cascade;
        QSize frame;
        QPoint at;
    };
    const Case cases[] = {
        // Room below the bar: y 57..727 (671 high); (1366 - 400) / 2 = 483, 57 + (671 - 300) / 2 = 242.
        {"first over the main window", main, true, bar, 0, {400, 300}, {483, 242}},
        {"third over the main window", main, true, bar, 2, {400, 300}, {531, 290}},
        {"the ninth starts again", main, true, bar, 8, {400, 300}, {483, 242}},
        // 700 high does not fit below the bar: its foot on the screen's, 728 - 700 = 28.
        {"too tall for the room below the bar", main, true, bar, 0, {600, 700}, {383, 28}},
        {"taller than the screen", main, true, bar, 0, {600, 900}, {383, 0}},
        {"beside another window", QRect(100, 200, 500, 400), false, bar, 1, {300, 200}, {148, 248}},
        // 1124 + 400 passes 1366 and 524 + 300 passes 728: 966, 428.
        {"beside a window at the screen's corner", QRect(1100, 500, 260, 200), false, bar, 0, {400, 300}, {966, 428}},
        {"beside a window over the menu bar", QRect(10, 10, 300, 200), false, bar, 0, {300, 200}, {34, 57}},
        {"no main window: the screen's middle", QRect(), false, QRect(), 0, {400, 300}, {483, 214}},
        // Main window at (200, 100) 800 x 600, bar foot at 152: room y 157..699
        // (543 high), x 200..999: 200 + 200 = 400, 157 + 121 = 278.
        {"over a smaller main window", QRect(200, 100, 800, 600), true, QRect(QPoint(200, 100), QPoint(999, 152)), 0,
         {400, 300}, {400, 278}},
    };
    for (const Case& c : cases) {
        const QRect got = PlaceWindowFrame({avail, c.owner, c.ownerIsMain, c.keepClear, c.cascade}, c.frame);
        EXPECT_EQ(got.topLeft(), c.at) << c.what << ": " << got.x() << "," << got.y();
        EXPECT_EQ(got.size(), c.frame) << c.what;
        EXPECT_TRUE(avail.contains(got) || c.frame.height() > avail.height()) << c.what;
        if (c.frame.height() <= avail.bottom() - c.keepClear.bottom() - 4 && !c.keepClear.isEmpty()) {
            EXPECT_FALSE(got.intersects(c.keepClear)) << c.what;
        }
    }
}

// A window shown without a place of its own goes below the main window's
// menu bar; one the program placed keeps its place.
TEST(WindowFit, AWindowWithoutAPlaceOfItsOwnOpensBelowTheMenuBar) {
    FitEveryWindowToScreen();
    QMainWindow main;
    main.menuBar()->addMenu("File");
    main.setCentralWidget(new QWidget);
    const QRect avail = main.screen()->availableGeometry();
    main.setGeometry(avail.adjusted(0, 0, 0, 0));
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    const QRect bar(main.menuBar()->mapToGlobal(QPoint(0, 0)), main.menuBar()->size());
    QDialog free(&main);
    free.resize(300, 200);
    free.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&free));
    EXPECT_FALSE(free.frameGeometry().intersects(bar));
    EXPECT_TRUE(avail.contains(free.frameGeometry()));
    QDialog placed(&main);
    placed.resize(200, 100);
    placed.move(avail.left() + 40, avail.bottom() - 150);
    placed.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&placed));
    EXPECT_EQ(placed.pos(), QPoint(avail.left() + 40, avail.bottom() - 150));
}

// A help box goes beside the row it explains, never over it: right of it,
// below, above, left, the first with room; with none, over the rows on the
// side with more room. Each place worked by hand in a 400 x 300 room with
// a gap of 2.
TEST(WindowFit, AHelpBoxStandsBesideItsRowAndNeverOverIt) {
    const QRect room(0, 0, 400, 300);
    struct Case {
        const char* what;
        QRect row;
        QSize box;
        QPoint at;
    } cases[] = {
        // 10 + 200 + 2 = 212; 212 + 100 <= 400.
        {"room on the right", QRect(10, 50, 200, 20), QSize(100, 40), QPoint(212, 50)},
        // Right: 362 + 100 > 400; below: 50 + 20 + 2 = 72.
        {"no room right: below", QRect(10, 50, 350, 20), QSize(100, 40), QPoint(10, 72)},
        // Below: 272 + 40 > 300; above: 250 - 2 - 40 = 208.
        {"at the foot: above", QRect(10, 250, 350, 20), QSize(100, 40), QPoint(10, 208)},
        // Right, below and above lie outside; left: 150 - 2 - 100 = 48.
        {"a full-height row: left", QRect(150, 0, 250, 300), QSize(100, 40), QPoint(48, 0)},
        // Below the row its right end would leave the room: 400 - 100 = 300.
        {"kept within the room's width", QRect(350, 50, 40, 20), QSize(100, 40), QPoint(300, 72)},
        // A box taller than either side: below has 180 rows of room, above 100.
        {"no room anywhere: over the rows below", QRect(0, 100, 400, 20), QSize(100, 200), QPoint(0, 122)},
        {"no room anywhere: over the rows above", QRect(0, 200, 400, 20), QSize(100, 250), QPoint(0, -52)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QPoint at = PlaceBesideRow(room, c.row, c.box);
        EXPECT_EQ(at, c.at) << at.x() << "," << at.y();
        EXPECT_FALSE(QRect(at, c.box).intersects(c.row));
    }
}

// Clear of the panel's other rows and of its buttons too: a box for the
// middle row once lay over the row below it and the settings button beside
// it. Worked by hand in the same 400 x 300 room, gap 2.
TEST(WindowFit, AHelpBoxStandsClearOfTheOtherRowsAndTheButtons) {
    const QRect room(0, 0, 400, 300);
    const QSize box(100, 40);
    struct Case {
        const char* what;
        QRect row;
        std::vector<QRect> keep;
        QPoint at;
        bool clear;  // covers nothing to be kept clear
    } cases[] = {
        // Right: the button at 220; below: the next row at 72; above: 50 - 2 - 40 = 8 is free.
        {"a button right, a row below: above", QRect(10, 50, 200, 20),
         {QRect(10, 72, 200, 20), QRect(220, 50, 80, 24)}, QPoint(10, 8), true},
        // The top row: right the button, below the next rows, above no room.
        // Free: below the button at 220, 0 + 24 + 2 = 26, 10 + 6 away from
        // the row; right of the third row at 212, 44, 2 + 24 away; below
        // the whole panel at 10, 66, 46 away. The nearest wins.
        {"the top row: below the button beside it", QRect(10, 0, 200, 20),
         {QRect(10, 22, 200, 20), QRect(10, 44, 200, 20), QRect(220, 0, 80, 24)}, QPoint(220, 26), true},
        // Rows above and below and a scroll bar right against the row: past
        // the bar, level with the row, 226 - 210 = 16 away (below the rows
        // 24 away, above them no room).
        {"a scroll bar beside the row: past it", QRect(10, 50, 200, 20),
         {QRect(212, 0, 12, 300), QRect(10, 28, 200, 20), QRect(10, 72, 200, 20)}, QPoint(226, 50), true},
        // Nothing to keep clear: as without the list.
        {"nothing in the way: right", QRect(10, 50, 200, 20), {}, QPoint(212, 50), true},
        // Everything to keep clear: as without the list, beside the row.
        {"no free place: as before", QRect(10, 50, 200, 20), {QRect(0, 0, 400, 300)}, QPoint(212, 50), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QPoint at = PlaceBesideRow(room, c.row, box, c.keep);
        EXPECT_EQ(at, c.at) << at.x() << "," << at.y();
        const QRect placed(at, box);
        EXPECT_TRUE(room.contains(placed));
        EXPECT_FALSE(placed.intersects(c.row));
        if (c.clear) {
            for (const QRect& k : c.keep) EXPECT_FALSE(placed.intersects(k));
        }
    }
}

}  // namespace
}  // namespace kd7
