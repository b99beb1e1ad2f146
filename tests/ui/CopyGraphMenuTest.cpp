// "Kopiera diagram" as the user reaches it: the result window's bars and
// duration diagrams copied at the chosen size and saved as BMP and PNG.
#include "results/gui/charts/CopyGraphForm.h"
#include "results/gui/ResultWindow.h"
#include "session/ProjectSession.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <DesktopFixture.h>
#include <gtest/gtest.h>

namespace kd7 {
namespace {

struct CopyGraphMenu : test::DwellingDesktop {
    CopyGraphForm* open() {
        // A calculation stores its results into a bar of the result window.
        if (!window->resultWindow()) window->MNU_recalc_Click();
        window->item("MNU_CopyGraph")->trigger();
        return qobject_cast<CopyGraphForm*>(window->programWindow("CopyGraphForm"));
    }
    template <typename T>
    T* child(QWidget& w, const char* name) {
        auto* c = w.findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    void type(QWidget& w, const char* name, const QString& text) {
        auto* e = child<QLineEdit>(w, name);
        e->selectAll();
        e->setText(text);
    }
    QAction* action(QWidget& w, const char* name) { return w.findChild<QAction*>(name); }
};

TEST_F(CopyGraphMenu, BarsAndDiagramsAreSavedAtTheChosenSize) {
    CopyGraphForm* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    ASSERT_TRUE(w->copiesBars());
    EXPECT_TRUE(action(*w, "MNUCopy")->isEnabled());
    action(*w, "mnuoption")->trigger();
    type(*w, "WidthData", "6000");
    type(*w, "HeightData", "4500");
    child<QCheckBox>(*w, "FontBoldData")->setChecked(true);
    child<QCheckBox>(*w, "FontItalicData")->setChecked(true);
    QTest::mouseClick(child<QPushButton>(*w, "OptionHolderOk"), Qt::LeftButton);
    EXPECT_EQ(w->fontStyle(), 3);
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(w->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/CopyGraph.png"));

    const auto bmp = tmp.path() / "bars.bmp";
    ui.scriptText(bmp.string());
    action(*w, "MnusaveAs")->trigger();
    QImage bars(QString::fromStdString(bmp.string()));
    ASSERT_FALSE(bars.isNull());
    EXPECT_EQ(bars.size(), QSize(400, 300));
    EXPECT_TRUE(ui.saidContaining("Bilden är i filen "));
    // Not all white: something was drawn.
    bool drawn = false;
    for (int y = 0; y < bars.height() && !drawn; y += 3)
        for (int x = 0; x < bars.width() && !drawn; x += 3) drawn = bars.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_TRUE(drawn);
    ui.scriptCancel();
    action(*w, "MnusaveAs")->trigger();
    EXPECT_TRUE(ui.saidContaining("Åtgär avbruten!"));
    action(*w, "MNUCancel")->trigger();
    QCoreApplication::processEvents();

    // The duration diagrams: no chart object, the picture side by side.
    window->resultWindow()->showDiagramType(1);
    w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->copiesBars());
    EXPECT_FALSE(action(*w, "MNUCopy")->isEnabled());
    const auto png = tmp.path() / "diagram.png";
    ui.scriptText(png.string());
    action(*w, "MnusaveAs")->trigger();
    QImage diagram(QString::fromStdString(png.string()));
    ASSERT_FALSE(diagram.isNull());
    // The size kept from the last window.
    EXPECT_EQ(diagram.size(), QSize(400, 300));
    QGuiApplication::clipboard()->clear();
    action(*w, "MNUCopyBMP")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(400, 300));

    // "dela ej upp graf i delar av dygn": the whole day in one picture,
    // another picture than the day and night side by side.
    action(*w, "mnuoption")->trigger();
    auto* whole = child<QRadioButton>(*w, "VarakOption_5");
    ASSERT_TRUE(whole->isEnabled());
    whole->setFocus();
    QTest::keyClick(whole, Qt::Key_Space);
    ASSERT_TRUE(whole->isChecked());
    QTest::mouseClick(child<QPushButton>(*w, "OptionHolderOk"), Qt::LeftButton);
    const auto wholePng = tmp.path() / "whole-day.png";
    ui.scriptText(wholePng.string());
    action(*w, "MnusaveAs")->trigger();
    QImage day(QString::fromStdString(wholePng.string()));
    ASSERT_FALSE(day.isNull());
    EXPECT_EQ(day.size(), QSize(400, 300));
    int marked = 0;
    for (int y = 0; y < day.height(); y += 2)
        for (int x = 0; x < day.width(); x += 2) marked += day.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(marked, 200);
    EXPECT_NE(day.convertToFormat(QImage::Format_RGB32), diagram.convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(day.save(QString(KD7_TEST_OUTPUT_DIR) + "/CopyGraph-whole-day.png"));
}

// The options reach the chart control that paints the bars: the legend
// shown or hidden and the font size each give another picture.
TEST_F(CopyGraphMenu, LegendAndFontReachThePicture) {
    CopyGraphForm* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->copiesBars());
    auto picture = [&](bool legend, const char* size) {
        action(*w, "mnuoption")->trigger();
        child<QCheckBox>(*w, "LegendData")->setChecked(legend);
        type(*w, "FontSizeData", size);
        QTest::mouseClick(child<QPushButton>(*w, "OptionHolderOk"), Qt::LeftButton);
        return w->graphImage();
    };
    const QImage shown = picture(true, "8");
    const QImage hidden = picture(false, "8");
    const QImage large = picture(true, "16");
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.size(), hidden.size());
    EXPECT_NE(shown, hidden);
    EXPECT_NE(shown, large);
    // The backdrop is white: the corner is not the chart theme's colour.
    EXPECT_EQ(QColor(shown.pixel(1, 1)), QColor(Qt::white));
    EXPECT_EQ(picture(true, "8"), shown) << "the same choices, the same picture";
}

TEST_F(CopyGraphMenu, SavingOnNewCreatesTheNextSet) {
    CopyGraphForm* w = open();
    ASSERT_NE(w, nullptr);
    GraphCopySets sets(session->services().settings);
    const int n = sets.count();
    action(*w, "mnuoption")->trigger();
    QTest::mouseClick(child<QPushButton>(*w, "SaveData"), Qt::LeftButton);
    EXPECT_EQ(child<QComboBox>(*w, "Storlekslista")->currentIndex(), 0);
    type(*w, "SavePicName", "Rapport");
    ui.scriptAnswer(AnswerYes);
    QTest::mouseClick(child<QPushButton>(*w, "SavePicOk"), Qt::LeftButton);
    EXPECT_EQ(sets.count(), n + 1);
    EXPECT_EQ(sets.entries().back(), "Rapport");
    // Delete is impossible on "New".
    QTest::mouseClick(child<QPushButton>(*w, "Deletedata"), Qt::LeftButton);
    auto* list = child<QComboBox>(*w, "Storlekslista");
    list->setCurrentIndex(0);
    emit list->activated(0);
    EXPECT_FALSE(child<QPushButton>(*w, "SavePicOk")->isEnabled());
}

}  // namespace
}  // namespace kd7
