// "Blankett", the page-header editor, from "Change blanket" of File >
// Projekt: a caption typed on the right-clicked box, a box made visible,
// a report variable chosen, and OK writes the header into the settings;
// Cancel writes nothing; "Restore orginal" stores the default header at once.
#include "platform/UserDialogs.h"
#include "print/PageHeaderDraft.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "settings/language/Language.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/PageHeaderEditor.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <DesktopFixture.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace kd7 {
namespace {

// The widths of the default rows and of rows with boxes made visible.
TEST(HeaderBoxColumns, ALeftBoxReachesTheRightEdgeUnlessABoxRightOfItIsShown) {
    struct Case {
        std::initializer_list<int> shown;
        int box, columns;
    };
    const Case cases[] = {
        {{0}, 0, 3},           {{0, 20}, 0, 2},   {{0, 10}, 0, 1},  {{0, 10, 20}, 0, 1},
        {{0, 10, 20}, 10, 1},  {{10}, 10, 2},     {{20}, 20, 1},    {{3, 13, 23}, 13, 1},
        {{9, 29}, 9, 2},       {{29}, 29, 1},
    };
    for (const Case& c : cases) {
        std::array<bool, kHeaderBoxes> shown{};
        for (int i : c.shown) shown[static_cast<std::size_t>(i)] = true;
        EXPECT_EQ(HeaderBoxColumns(shown, c.box), c.columns) << c.box;
    }
}

struct HeaderEditor : test::DwellingDesktop {
    OptionalBlankett* open() {
        QAction* a = window->item("MNUFile_id0");
        if (!a || !a->isEnabled()) return nullptr;
        a->trigger();
        QDialog* id = window->programWindow("set_id");
        if (!id) return nullptr;
        auto* b = id->findChild<QPushButton*>("BlanketHeader");
        // "Change blanket" is an editing control of Editeringsläge.
        if (b && b->isHidden()) id->findChild<QAbstractButton*>("SetAdvaced")->click();
        if (!b || b->isHidden()) return nullptr;
        b->click();
        QCoreApplication::processEvents();
        return id->findChild<OptionalBlankett*>();
    }
    template <class T>
    T* child(QWidget* d, const QString& name) {
        T* w = d->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
};

TEST_F(HeaderEditor, OkWritesTheEditedHeaderAndCancelNothing) {
    ProgramSettings& st = session->services().settings;
    st.ResetBlanket();
    const PageHeaderDraft before = PageHeaderDraft::From(st);
    OptionalBlankett* e = open();
    ASSERT_NE(e, nullptr);
    // "Blankett" in Swedish; the title in the program's language.
    EXPECT_EQ(e->windowTitle().toStdString(), st.Language().Strings(18738));
    EXPECT_EQ(e->windowModality(), Qt::ApplicationModal);
    // The default header: eleven boxes shown, box 0 the project file.
    int shown = 0;
    for (int i = 0; i < kHeaderBoxes; ++i) shown += child<QGroupBox>(e, QString("FrameBox%1").arg(i))->isHidden() ? 0 : 1;
    EXPECT_EQ(shown, 11);
    EXPECT_EQ(child<QComboBox>(e, "FrameIndata0")->currentIndex(), 0);
    EXPECT_EQ(child<QComboBox>(e, "FrameIndata0")->count(), 16);
    EXPECT_TRUE(child<QCheckBox>(e, "Multiline5")->isChecked());
    for (int i : {9, 19, 29}) EXPECT_TRUE(child<QCheckBox>(e, QString("Multiline%1").arg(i))->isHidden()) << i;

    // A caption typed on the right-clicked box 13, applied by Enter.
    QTest::mouseClick(child<QGroupBox>(e, "FrameBox13"), Qt::RightButton);
    EXPECT_EQ(e->CurrentBox(), 13);
    auto* text = child<QLineEdit>(e, "IndataText");
    text->setText("Beställare");
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(child<QGroupBox>(e, "FrameBox13")->title(), "Beställare");
    // Box 27 shown through the visibility panel; a right click there edits nothing.
    child<QPushButton>(e, "SetVisiblity")->click();
    child<QCheckBox>(e, "FrameBoxVisible27")->setChecked(true);
    QTest::mouseClick(child<QGroupBox>(e, "FrameBox2"), Qt::RightButton);
    EXPECT_EQ(e->CurrentBox(), 13);
    EXPECT_TRUE(child<QWidget>(e, "IndataFrame")->isHidden());
    child<QPushButton>(e, "setvisok")->click();
    EXPECT_FALSE(child<QGroupBox>(e, "FrameBox27")->isHidden());
    // Closing the panel shows the caption editor again with the last caption.
    EXPECT_FALSE(child<QWidget>(e, "IndataFrame")->isHidden());
    EXPECT_EQ(text->text(), "Beställare");
    // Box 27 shows report variable 5, facing east.
    auto* content = child<QComboBox>(e, "FrameIndata27");
    content->setCurrentIndex(15);
    emit content->activated(15);
    ASSERT_FALSE(child<QWidget>(e, "INDATASELECTFRAME")->isHidden());
    child<QListWidget>(e, "SelecedIndata")->setCurrentRow(4);
    child<QRadioButton>(e, "Direction1")->setChecked(true);
    child<QPushButton>(e, "ok1")->click();
    child<QCheckBox>(e, "Multiline27")->setChecked(true);

    // Nothing reaches the settings before OK.
    EXPECT_EQ(st.BlanketHeader(13), before.box[13].caption);
    EXPECT_EQ(st.BlanketHeaderVisible(27), 0);
    child<QPushButton>(e, "ok")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(st.BlanketHeader(13), "Beställare");
    EXPECT_EQ(st.BlanketHeaderVisible(27), 1);
    EXPECT_EQ(st.BlanketHeaderIndex(27, 0), 15);
    EXPECT_EQ(st.BlanketHeaderIndex(27, 1), 5);  // the catalogue number, list position 4
    EXPECT_EQ(st.BlanketHeaderIndex(27, 2), 1);
    EXPECT_EQ(st.BlanketHeaderMLine(27), 1);
    // The rest as it was.
    EXPECT_EQ(st.BlanketHeader(0), before.box[0].caption);
    EXPECT_EQ(st.BlanketHeaderIndex(23, 0), before.box[23].choice);
    EXPECT_EQ(st.BlanketHeaderMLine(5), 1);

    // Cancel writes nothing.
    e = open();
    ASSERT_NE(e, nullptr);
    QTest::mouseClick(child<QGroupBox>(e, "FrameBox0"), Qt::RightButton);
    text = child<QLineEdit>(e, "IndataText");
    text->setText("Inte sparat");
    QTest::keyClick(text, Qt::Key_Return);
    child<QPushButton>(e, "Cancel")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(st.BlanketHeader(0), before.box[0].caption);
}

TEST_F(HeaderEditor, RestoreOriginalStoresTheDefaultHeaderEvenAfterCancel) {
    ProgramSettings& st = session->services().settings;
    st.ResetBlanket();
    const PageHeaderDraft standard = PageHeaderDraft::From(st);
    st.BlanketHeader(0) = "Egen rubrik";
    st.BlanketHeaderVisible(7) = 1;
    OptionalBlankett* e = open();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(child<QGroupBox>(e, "FrameBox0")->title(), "Egen rubrik");
    ui.scriptAnswer(AnswerNo);
    child<QPushButton>(e, "reset")->click();
    EXPECT_EQ(st.BlanketHeader(0), "Egen rubrik");
    ui.scriptAnswer(AnswerYes);
    child<QPushButton>(e, "reset")->click();
    EXPECT_EQ(child<QGroupBox>(e, "FrameBox0")->title().toStdString(), standard.box[0].caption);
    EXPECT_TRUE(child<QGroupBox>(e, "FrameBox7")->isHidden());
    child<QPushButton>(e, "Cancel")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(st.BlanketHeader(0), standard.box[0].caption);
    EXPECT_EQ(st.BlanketHeaderVisible(7), 0);
}

// The chooser names the variable's number and shows its value; a number the
// chooser does not list shows "–" and the directions stay hidden.
TEST_F(HeaderEditor, TheChooserShowsTheNumberAndValueOfTheVariable) {
    ProgramSettings& st = session->services().settings;
    st.ResetBlanket();
    OptionalBlankett* e = open();
    ASSERT_NE(e, nullptr);
    auto* content = child<QComboBox>(e, "FrameIndata4");
    content->setCurrentIndex(15);
    emit content->activated(15);
    ASSERT_FALSE(child<QWidget>(e, "INDATASELECTFRAME")->isHidden());
    auto* index = child<QLineEdit>(e, "SelecedIndataIndex");
    auto* value = child<QLabel>(e, "Label6");
    EXPECT_TRUE(index->text().isEmpty());
    // Variable 52, the building's total floor area, is the dwelling's input figure.
    child<QListWidget>(e, "SelecedIndata")->setCurrentRow(51);
    EXPECT_EQ(index->text(), "52");
    // The figure and its unit ("600.0 m²").
    bool number = false;
    const double shown = value->text().section(' ', 0, 0).replace(',', '.').toDouble(&number);
    ASSERT_TRUE(number) << value->text().toStdString();
    EXPECT_NEAR(shown, session->project().building.Bv_Totalyta, 0.5);
    EXPECT_GT(shown, 0);
    EXPECT_TRUE(child<QWidget>(e, "DirsFrame")->isHidden());
    // Typed numbers: one the chooser does not list, and no number at all.
    for (const char* typed : {"200", "abc"}) {
        index->clear();
        QTest::keyClicks(index, typed);
        EXPECT_EQ(value->text().toStdString(), "–") << typed;
    }
    // The chooser confirmed without a chosen entry stores no variable.
    child<QListWidget>(e, "SelecedIndata")->clearSelection();
    child<QPushButton>(e, "ok1")->click();
    child<QPushButton>(e, "ok")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(st.BlanketHeaderIndex(4, 1), -1);
}

// The left button previews the header being edited, the right one the
// stored header; a box covers the columns up to the next shown box of its row.
TEST_F(HeaderEditor, ThePreviewShowsTheEditedOrTheStoredHeader) {
    ProgramSettings& st = session->services().settings;
    st.ResetBlanket();
    st.BlanketHeaderVisible(7) = 2;  // any value but 1 hides a box
    const std::string stored = st.BlanketHeader(0);
    OptionalBlankett* e = open();
    ASSERT_NE(e, nullptr);
    QTest::mouseClick(child<QGroupBox>(e, "FrameBox0"), Qt::RightButton);
    auto* text = child<QLineEdit>(e, "IndataText");
    text->setText("Ny rubrik");
    QTest::keyClick(text, Qt::Key_Return);
    auto* button = child<QPushButton>(e, "PrewievL");
    QTest::mouseClick(button, Qt::LeftButton);
    auto* prew = child<QWidget>(e, "Prew");
    ASSERT_FALSE(prew->isHidden());
    EXPECT_EQ(child<QGroupBox>(e, "PrewFrB0")->title(), "Ny rubrik");
    // Box 0 holds the project's name: a project never saved has text 2470.
    EXPECT_EQ(child<QLabel>(e, "PreFrBC0")->text().toStdString(), st.Language().Strings(2470));
    EXPECT_TRUE(child<QGroupBox>(e, "PrewFrB7")->isHidden());
    // Row 2: boxes 2 and 22, the left one over two columns; row 3: three boxes of one column.
    prew->layout()->activate();
    const int w2 = child<QGroupBox>(e, "PrewFrB2")->width(), w22 = child<QGroupBox>(e, "PrewFrB22")->width();
    const int w3 = child<QGroupBox>(e, "PrewFrB3")->width(), w13 = child<QGroupBox>(e, "PrewFrB13")->width();
    EXPECT_NEAR(static_cast<double>(w2) / w22, 2.0, 0.15);
    EXPECT_NEAR(static_cast<double>(w3) / w13, 1.0, 0.1);
    child<QPushButton>(e, "PrewOk")->click();
    EXPECT_TRUE(prew->isHidden());
    QTest::mouseClick(button, Qt::RightButton);
    ASSERT_FALSE(prew->isHidden());
    EXPECT_EQ(child<QGroupBox>(e, "PrewFrB0")->title().toStdString(), stored);
    // Previewing writes nothing.
    EXPECT_EQ(st.BlanketHeader(0), stored);
    child<QPushButton>(e, "Cancel")->click();
}

}  // namespace
}  // namespace kd7
