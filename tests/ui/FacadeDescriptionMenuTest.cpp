// The facade description as a user reaches it, offscreen, from the menu
// item "Fasader": facade 0's parts listed, a width that is no number told
// and kept, a new part and a changed height reach the facade-element tree
// with OK only; Cancel leaves the tree and the saved project as they were.
#include "model/envelope/facadetree/W_Element.h"
#include "model/envelope/facadetree/W_Facades.h"
#include "model/envelope/gui/facades/Wall.h"

#include <DesktopFixture.h>

#include <QDir>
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

std::string Bytes(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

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
    w->findChild<QPushButton*>("ok")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("Wall"), nullptr);
    EXPECT_EQ(tree().Facade(0)->ElementNrOf, parts + 1);
    EXPECT_FLOAT_EQ(tree().Facade(0)->Element(0)->Height, 3.2f);
}

TEST_F(FacadeDescriptionMenu, CancelLeavesTheTreeAndTheSavedProject) {
    const fs::path file = tmp.path() / "Hus.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    const std::string saved = Bytes(file);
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
    EXPECT_EQ(Bytes(file), saved);
}

}  // namespace
}  // namespace kd7
