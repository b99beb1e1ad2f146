// The acceptance of the drawing's values, offscreen.
#include "model/envelope/gui/sketch/Accknow.h"
#include "platform/gui/QtDrawingSurface.h"
#include "settings/language/LanguageTexts.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace kd7 {
namespace {

// Answers the window's questions with fixed texts, heights and a lot of 20 by 10 m, and records
// the flags it sets. ui is declared before ctx because members are initialised in declaration
// order and ctx is built from ui.
struct Host : AccknowHost {
    ScriptedUserDialogs ui;
    NumericInputContext ctx{ui, {}, ",", " ", ",", " ", {}};
    MapTextTable texts;
    int status = 0, refresh = 0, inputMode = 0;
    std::vector<float> heights{0, 3, 6, 9};
    Host() {
        texts.SetStrings(4001, "Situationsplan");
        texts.SetStrings(4002, "Värden");
        texts.SetStrings(4007, "Från");
        texts.SetStrings(4008, "till");
        texts.SetStrings(7486, "Höjdintervall");
        texts.SetStrings(7487, "Sidovy");
    }
    const NumericInputContext& numericInput() override { return ctx; }
    const TextTable* language() override { return &texts; }
    void setStatusFlag(int f) override { status = f; }
    void setResultRefreshFlag(int f) override { refresh = f; }
    void setBuildingInputMode(int m) override { inputMode = m; }
    int heightCount() override { return 3; }
    float height(int n) override { return heights.at(static_cast<std::size_t>(n)); }
    float lotWidth() override { return 20; }
    float lotLength() override { return 10; }
};

template <typename T>
T* Find(QWidget& w, const QString& name) {
    T* c = w.findChild<T*>(name);
    EXPECT_NE(c, nullptr) << name.toStdString();
    return c;
}

// Real key events make QLineEdit emit textEdited, which setText does not, so the window meets the
// input as from a user.
void Type(QLineEdit* e, const QString& text) {
    e->clear();
    QTest::keyClicks(e, text);
}

// calc is the drawing's computed result and rev the revised one, which starts as a copy and then
// differs in two values, only one of them flagged.
struct Summaries {
    GraphResultClass calc, rev;
    Summaries() {
        calc.Fasade(1).WallArea = 100;
        calc.Fasade(2).WallArea = 80;
        calc.Fasade(1).WallHeavy = 0.02f;
        calc.FloorArea = 50;
        calc.WindowOutshadeP(2, 4) = 12;
        rev.CopyFrom(calc);
        rev.Fasade(1).WallArea = 120;
        rev.RevideratData(0) = 1;
        rev.Fasade(1).WallHeavy = 0.05f;  // not flagged: the computed value shows
    }
};

TEST(Accknow, ShowsBothSummariesAndOkWritesTheValuesToBeUsed) {
    Host host;
    Summaries s;
    Accknow w(host, s.calc, s.rev);
    w.show();
    EXPECT_EQ(Find<QLabel>(w, "Data_0")->text(), "100");
    EXPECT_EQ(Find<QLineEdit>(w, "DataOut_0")->text(), "120");
    EXPECT_TRUE(Find<QCheckBox>(w, "DataCC_0")->isChecked());
    EXPECT_EQ(Find<QLineEdit>(w, "DataOut_4")->text(), "0,02");
    EXPECT_FALSE(Find<QCheckBox>(w, "DataCC_4")->isChecked());
    EXPECT_EQ(Find<QLabel>(w, "Data_122")->text(), "12");  // 100 + 5 * 4 + 2
    EXPECT_EQ(Find<QTabWidget>(w, "SNAP")->tabText(3), "Sidovy");

    // Typing alone must tick the check beside the box, and box 45 below takes a point although the
    // context uses a comma.
    Type(Find<QLineEdit>(w, "DataOut_1"), "130,5");
    EXPECT_TRUE(Find<QCheckBox>(w, "DataCC_1")->isChecked());
    Type(Find<QLineEdit>(w, "DataOut_45"), "55.5");
    Type(Find<QLineEdit>(w, "DataOut_47"), "100");  // typed, then the check cleared
    // Clearing the check discards the typed 100 and brings back the computed Volume, 0.
    Find<QCheckBox>(w, "DataCC_47")->click();
    EXPECT_EQ(Find<QLineEdit>(w, "DataOut_47")->text(), "0");
    // A flagged value whose check is cleared goes back to the computed one.
    Find<QCheckBox>(w, "DataCC_0")->click();
    EXPECT_EQ(Find<QLineEdit>(w, "DataOut_0")->text(), "100");
    // Typing the computed value back keeps the box revised.
    Type(Find<QLineEdit>(w, "DataOut_0"), "100");
    EXPECT_TRUE(Find<QCheckBox>(w, "DataCC_0")->isChecked());
    // Already clear, so nothing toggles; OK later replaces the unflagged 0.05 in rev by the
    // computed 0.02.
    Find<QCheckBox>(w, "DataCC_4")->setChecked(false);

    // Saving an image does not create its directory, so it is made first.
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(w.grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/Accknow.png"));
    Find<QPushButton>(w, "Acnolige")->click();
    EXPECT_EQ(host.status, 1);
    EXPECT_EQ(host.refresh, 1);
    EXPECT_EQ(host.inputMode, 1);
    // This 100 comes from the typed text and keeps its flag although it equals the computed value.
    EXPECT_FLOAT_EQ(s.rev.Fasade(1).WallArea, 100);
    EXPECT_EQ(s.rev.RevideratData(0), 1);
    EXPECT_EQ(s.rev.RevideratData(4), 0);
    EXPECT_FLOAT_EQ(s.rev.Fasade(2).WallArea, 130.5f);
    EXPECT_EQ(s.rev.RevideratData(1), 1);
    EXPECT_FLOAT_EQ(s.rev.Fasade(1).WallHeavy, 0.02f);
    EXPECT_FLOAT_EQ(s.rev.FloorArea, 55.5f);
    EXPECT_FLOAT_EQ(s.rev.Volume, 0);
    EXPECT_FLOAT_EQ(s.rev.WindowOutshadeP(2, 4), 12);
}

TEST(Accknow, RoundedTextsStandForTheExactValues) {
    Host host;
    GraphResultClass calc, rev;
    calc.Fasade(1).WallArea = 49.60302f;
    calc.Fasade(2).WallArea = 5.162429f;
    calc.Fasade(1).WallHeavy = 0.01989f;
    calc.FloorArea = 1234.567f;
    rev.CopyFrom(calc);
    Accknow w(host, calc, rev);
    w.show();
    // 49.60302 to four digits is 49.60, shown without the closing zero; 1234.567 below keeps two
    // decimals instead.
    EXPECT_EQ(Find<QLabel>(w, "Data_0")->text(), "49,6");
    EXPECT_EQ(Find<QLineEdit>(w, "DataOut_0")->text(), "49,6");
    EXPECT_EQ(Find<QLabel>(w, "Data_1")->text(), "5,162");
    EXPECT_EQ(Find<QLabel>(w, "Data_4")->text(), "0,01989");
    EXPECT_EQ(Find<QLabel>(w, "Data_45")->text(), "1234,57");
    // A box typed to another value is read as typed; one left alone keeps
    // the drawing's exact figure, also when flagged revised by hand.
    Type(Find<QLineEdit>(w, "DataOut_1"), "5,2");
    Find<QCheckBox>(w, "DataCC_45")->click();
    Find<QPushButton>(w, "Acnolige")->click();
    // Exact comparison: parsing the shown 49,6 would give 49.6 and lose the rest.
    EXPECT_EQ(rev.Fasade(1).WallArea, 49.60302f);
    EXPECT_EQ(rev.Fasade(2).WallArea, 5.2f);
    EXPECT_EQ(rev.Fasade(1).WallHeavy, 0.01989f);
    EXPECT_EQ(rev.FloorArea, 1234.567f);
    EXPECT_EQ(rev.RevideratData(45), 1);
}

TEST(Accknow, CancelWritesNothing) {
    Host host;
    Summaries s;
    const GraphResultClass before = s.rev;
    Accknow w(host, s.calc, s.rev);
    w.show();
    Type(Find<QLineEdit>(w, "DataOut_45"), "99");
    Find<QPushButton>(w, "Cancel")->click();
    EXPECT_EQ(host.status, 2);
    EXPECT_EQ(host.refresh, 0);
    EXPECT_FLOAT_EQ(s.rev.FloorArea, before.FloorArea);
    // Typing flags the box in the window only; the flag in rev waits for OK.
    EXPECT_EQ(s.rev.RevideratData(45), 0);
}

TEST(Accknow, HeightIntervalsAndTheSketchViews) {
    Host host;
    Summaries s;
    Accknow w(host, s.calc, s.rev);
    // A 10 x 5 m body on every level; the site plan its outline.
    Accknow::LevelRanges ranges{{{{0, 256}, {0, 256}}}};
    Accknow::LevelLines lines{{{{0, 256}, {0, 256}, {0, 3}}}};
    for (int k = 1; k <= 3; ++k) {
        ranges(k, 1) = 1;
        // Columns 4 and 5 hold 1 and 4, matching the numbers of the first and last line filled in
        // below.
        ranges(k, 4) = 1;
        ranges(k, 5) = 4;
        // Each side is given as x, y to x, y and starts where the one before ended, which closes
        // the outline.
        const float box[4][4] = {{5, 2, 15, 2}, {15, 2, 15, 7}, {15, 7, 5, 7}, {5, 7, 5, 2}};
        for (int s2 = 0; s2 < 4; ++s2)
            for (int c = 0; c < 4; ++c) lines(k, s2 + 1, c) = box[s2][c];
    }
    // Entry 0 holds two opposite corners of the outline, and its four sides follow, as many as the
    // 4 given to SetData.
    std::vector<std::array<float, 4>> plan{{5, 2, 15, 7}, {5, 2, 15, 2}, {15, 2, 15, 7}, {15, 7, 5, 7}, {5, 7, 5, 2}};
    w.SetData(4, plan, ranges, lines);
    w.show();
    auto* list = Find<QListWidget>(w, "Intervalllist");
    ASSERT_EQ(list->count(), 3);
    // The list runs from the top down, so row 0 is the highest interval and row 2 the lowest.
    EXPECT_EQ(list->item(0)->text(), "Från 6 till 9 m");
    EXPECT_EQ(list->item(2)->text(), "Från 0 till 3 m");
    QTest::qWait(250);  // the one-shot timer picks the lowest interval
    EXPECT_EQ(list->currentRow(), 2);
    // The side view: the lowest level grey, the one above white.
    const QImage side = Find<PictureBox>(w, "Side")->image();
    // Turns metres into a pixel. The picture spans x from -0.4 to 20.4 and y from -0.4 to 21.4
    // with y growing upwards, so (10, 1.5) lies at 10.4 / 20.8 = half the width and 19.9 / 21.8 =
    // 0.913 of the height from the top.
    auto at = [&](double x, double y) {
        const double span = 20;
        const int px = static_cast<int>((x + 0.02 * span) / (1.04 * span) * side.width());
        const int py = static_cast<int>((1.07 * span - y) / (1.09 * span) * side.height());
        return side.pixelColor(px, py);
    };
    EXPECT_EQ(at(10, 1.5), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(at(10, 4.5), QColor(255, 255, 255));
    // The side view's tab must be in front to appear in the grabbed picture.
    Find<QTabWidget>(w, "SNAP")->setCurrentIndex(3);
    EXPECT_TRUE(w.grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/Accknow_Side.png"));
}

}  // namespace
}  // namespace kd7
