// The facade description as a user reaches it, offscreen, from the menu
// item "Fasader": facade 0's parts listed, a width that is no number told
// and kept, a new part and a changed height reach the facade-element tree
// with OK only; Cancel leaves the tree and the saved project as they were.
// A press in the drawing picks the part under it; the up and down moves
// and "Ta bort fasaddel" change the tree and the facade's area with OK.
#include "model/envelope/facadetree/W_Element.h"
#include "model/envelope/facadetree/W_Facades.h"
#include "model/envelope/gui/facades/Wall.h"

#include <DesktopFixture.h>
#include <WindowHands.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

void Type(QLineEdit* box, const QString& text) {
    ASSERT_NE(box, nullptr);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    box->clearFocus();
    emit box->editingFinished();
}

struct FacadeDescriptionMenu : test::DesktopOverSession {
    Wall* open() {
        QAction* a = main->item("MNU_Construc_Fasad");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        a->setEnabled(true);
        a->trigger();
        auto* w = qobject_cast<Wall*>(main->programWindow("Wall"));
        EXPECT_NE(w, nullptr);
        return w;
    }
    W_Facades& tree() { return session->editing().FacadeTree.get(); }
};

TEST_F(FacadeDescriptionMenu, OkPutsTheEditedFacadeIntoTheTree) {
    const int parts = tree().Facade(0)->ElementNrOf;
    const float height = tree().Facade(0)->Element(0)->Height;
    Wall* w = open();
    ASSERT_NE(w, nullptr);
    auto* list = w->findChild<QListWidget*>("FasadSelection_List");
    ASSERT_EQ(list->count(), parts);
    EXPECT_EQ(list->currentRow(), 0);
    // The index the window keeps in a caption is no text of its own: it once
    // showed a bare "0" under the list.
    ASSERT_TRUE(w->isVisible());
    ASSERT_NE(w->findChild<QLabel*>("ActIndex"), nullptr);
    EXPECT_FALSE(w->findChild<QLabel*>("ActIndex")->isVisible());

    Type(w->field(0), "bred");
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_FLOAT_EQ(w->presenter().facade().Element(0)->Width, tree().Facade(0)->Element(0)->Width);

    Type(w->field(1), "3,2");
    w->findChild<QPushButton*>("Add_Command")->click();
    EXPECT_EQ(list->count(), parts + 1);
    EXPECT_EQ(list->currentRow(), parts);
    {
        QDir().mkpath(KD7_TEST_OUTPUT_DIR);
        w->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/facade-description.png");
    }
    // Nothing in the tree before OK.
    EXPECT_EQ(tree().Facade(0)->ElementNrOf, parts);
    EXPECT_FLOAT_EQ(tree().Facade(0)->Element(0)->Height, height);
    // No step of the run reads the tree: the window says so, and OK
    // calculates nothing (the flag stays as set here).
    const QLabel* note = w->findChild<QLabel*>("FacadeTree_Info");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisibleTo(w));
    EXPECT_TRUE(note->text().contains("beräkningen") || note->text().contains("calculation")) << note->text().toStdString();
    session->project().results.ResultsCurrent = false;
    w->findChild<QPushButton*>("ok")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("Wall"), nullptr);
    EXPECT_FALSE(session->project().results.ResultsCurrent);
    EXPECT_EQ(tree().Facade(0)->ElementNrOf, parts + 1);
    EXPECT_FLOAT_EQ(tree().Facade(0)->Element(0)->Height, 3.2f);
}

TEST_F(FacadeDescriptionMenu, CancelLeavesTheTreeAndTheSavedProject) {
    const fs::path file = tmp.path() / "Hus.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    const std::string saved = test::FileBytes(file);
    const int parts = tree().Facade(0)->ElementNrOf;
    Wall* w = open();
    ASSERT_NE(w, nullptr);
    w->findChild<QPushButton*>("Add_Command")->click();
    Type(w->field(1), "9");
    w->findChild<QPushButton*>("Cancel")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("Wall"), nullptr);
    EXPECT_EQ(tree().Facade(0)->ElementNrOf, parts);
    EXPECT_FALSE(session->Changed());
    ASSERT_TRUE(session->SaveAsFile(file));
    EXPECT_EQ(test::FileBytes(file), saved);
}

// Facade 0 of the tree as three parts: A 4 × 3 m and over it C 4 × 2 m in
// one column, B 6 × 4 m beside them; 12 + 24 + 8 = 44 m² in all.
void ThreeParts(W_Facades& tree) {
    W_Facade& f = *tree.Facade(0);
    f.ElementNrOf = 3;
    struct P {
        const char* name;
        float left, width, bottom, height;
    } parts[] = {{"A", 0, 4, 0, 3}, {"B", 5, 6, 0, 4}, {"C", 0.5f, 4, 3, 2}};
    for (int i = 0; i < 3; ++i) {
        W_Element& e = *f.Element(i);
        e.Name = parts[i].name;
        e.Left = parts[i].left;
        e.Width = parts[i].width;
        e.Bottom = parts[i].bottom;
        e.Height = parts[i].height;
        e.Enabled = 1;
    }
}

double TreeArea(W_Facades& tree) {
    W_Facade& f = *tree.Facade(0);
    double a = 0;
    for (int i = 0; i < f.ElementNrOf; ++i) a += f.Element(i)->Width * f.Element(i)->Height;
    return a;
}

TEST_F(FacadeDescriptionMenu, PickMoveUpAndDownAndRemoveReachTheTreeWithOk) {
    ThreeParts(tree());
    Wall* w = open();
    ASSERT_NE(w, nullptr);
    auto* list = w->findChild<QListWidget*>("FasadSelection_List");
    auto* drawing = w->findChild<QLabel*>("SegmentPlace");
    ASSERT_EQ(list->count(), 3);
    EXPECT_DOUBLE_EQ(w->presenter().UsedArea(), 44.0);

    // The drawing spans −0.1..10.1 m across and 5.1..−0.1 m down its
    // pixels; B's middle (7, 2) and C's (2, 4) by hand.
    const QSize px = drawing->pixmap().size();
    auto at = [&](double x, double y) {
        return QPoint(static_cast<int>((x + 0.1) / 10.2 * px.width()), static_cast<int>((5.1 - y) / 5.2 * px.height()));
    };
    QTest::mouseClick(drawing, Qt::LeftButton, {}, at(7, 2));
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(w->field(0)->text(), "6");
    QTest::mouseClick(drawing, Qt::LeftButton, {}, at(2, 4));
    EXPECT_EQ(list->currentRow(), 2);
    // Outside every part nothing else is picked.
    QTest::mouseClick(drawing, Qt::LeftButton, {}, at(4.5, 4.5));
    EXPECT_EQ(list->currentRow(), 2);

    // C down past A: C at the bottom, A on top of it; and back up.
    auto* down = w->findChild<QPushButton*>("DownMove");
    auto* up = w->findChild<QPushButton*>("UpMove");
    ASSERT_TRUE(down->isEnabled());
    ASSERT_TRUE(up->isEnabled());
    down->click();
    W_Facade& copy = w->presenter().facade();
    EXPECT_FLOAT_EQ(copy.Element(2)->Bottom, 0.0f);
    EXPECT_FLOAT_EQ(copy.Element(0)->Bottom, 2.0f);
    up->click();
    EXPECT_FLOAT_EQ(copy.Element(2)->Bottom, 3.0f);
    EXPECT_FLOAT_EQ(copy.Element(0)->Bottom, 0.0f);
    // B has nothing over or under it.
    list->setCurrentRow(1);
    up->click();
    down->click();
    EXPECT_FLOAT_EQ(copy.Element(1)->Bottom, 0.0f);
    list->setCurrentRow(2);
    down->click();

    // A out: B and C stay, 24 + 8 m².
    list->setCurrentRow(0);
    auto* del = w->findChild<QPushButton*>("Del_Command");
    ASSERT_TRUE(del->isEnabled());
    del->click();
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text().left(2), "B ");
    EXPECT_DOUBLE_EQ(w->presenter().UsedArea(), 32.0);
    EXPECT_EQ(tree().Facade(0)->ElementNrOf, 3);  // nothing before OK
    EXPECT_DOUBLE_EQ(TreeArea(tree()), 44.0);

    // The facade's normal and tilt.
    Type(w->field(5), "-35");
    Type(w->field(6), "90");
    EXPECT_TRUE(ui.messages().empty());
    w->findChild<QPushButton*>("ok")->click();
    QCoreApplication::processEvents();
    W_Facade& f = *tree().Facade(0);
    EXPECT_FLOAT_EQ(f.DirectionAngle, -35.0f);
    EXPECT_FLOAT_EQ(f.ZenithAngle, 90.0f);
    ASSERT_EQ(f.ElementNrOf, 2);
    EXPECT_EQ(f.Element(0)->Name, "B");
    EXPECT_EQ(f.Element(1)->Name, "C");
    EXPECT_FLOAT_EQ(f.Element(1)->Bottom, 0.0f);
    EXPECT_DOUBLE_EQ(TreeArea(tree()), 32.0);
}

TEST_F(FacadeDescriptionMenu, TheLastPartStaysAndARemoveGoesWithCancel) {
    ThreeParts(tree());
    Wall* w = open();
    ASSERT_NE(w, nullptr);
    auto* del = w->findChild<QPushButton*>("Del_Command");
    del->click();
    del->click();
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(w->findChild<QListWidget*>("FasadSelection_List")->count(), 1);
    del->click();
    EXPECT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(w->presenter().Count(), 1);
    // An angle out of its range is told and kept out.
    Type(w->field(5), "400");
    EXPECT_EQ(ui.messages().size(), 2u);
    EXPECT_FLOAT_EQ(w->presenter().facade().DirectionAngle, tree().Facade(0)->DirectionAngle);
    w->findChild<QPushButton*>("Cancel")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(tree().Facade(0)->ElementNrOf, 3);
    EXPECT_DOUBLE_EQ(TreeArea(tree()), 44.0);
}

}  // namespace
}  // namespace kd7
