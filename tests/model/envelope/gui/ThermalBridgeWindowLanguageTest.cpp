// One language at a time in the thermal-bridge window's typical values (the
// table, its heads, units and tool tip), the print buttons' tool tip before
// printing is set up, and the bridge kinds and size measures a type shows.
#include "model/envelope/gui/bridges/UmItegated.h"
#include "model/envelope/uvalue/ThermalBridgeType_Class.h"
#include "platform/UserDialogs.h"

#include <LanguageFiles.h>
#include <LanguageWords.h>

#include <QHeaderView>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kd7 {
namespace {

// Hands out references to its own members, so it has to outlive the window that reads them. Each
// test declares it before its windows, which makes it the last of them to be destroyed.
struct Owner final : BridgeModelOwner {
    UmClass model;
    BuildingInput building;
    const UmClass& bridgeModel() const override { return model; }
    const BuildingInput& constructionInEditing() const override { return building; }
    void takeBridgeModel(const UmClass& edited) override { model = edited; }
};

TEST(ThermalBridgeWindow, WindowsLargerThanTheirWallAreToldOnOpeningAndAtATabChange) {
    ScriptedUserDialogs ui;
    Owner owner;
    // The wall in slot 2 gets 10 m² and its window 12 m², which leaves 10 − 12 = −2 m² of wall and
    // so triggers the message.
    owner.building.Bv_Wall(2, 0) = 10;
    owner.building.Bv_Window(2, 0) = 12;
    // Each text is its own number in brackets, so the expected message can be named without
    // loading a language file.
    const Texts text = [](int n) { return "<" + std::to_string(n) + ">"; };
    UmItegated w(owner, ThermalBridgePresenter::Services{ui, text, '.'});
    // The one message is already there before show(): constructing the window is enough to raise
    // it.
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0], "<4192>");
    w.show();
    auto* tabs = w.findChild<QTabWidget*>("VISNINGSDATA");
    ASSERT_NE(tabs, nullptr);
    // A real click at the centre of the fourth tab goes through the tab bar as a user's would. The
    // index check after it proves that the click landed before the messages are counted.
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(3).center());
    ASSERT_EQ(tabs->currentIndex(), 3);
    // The count goes from 1 to 2, so the message is repeated at the tab change and not told just
    // once per window.
    ASSERT_EQ(ui.messages().size(), 2u);
    EXPECT_EQ(ui.messages()[1], "<4192>");

    // Walls that hold their windows open without a word.
    ScriptedUserDialogs quiet;
    // Now 10 − 8 = 2 m² of wall remain. The second window reports to its own dialogs, so the two
    // earlier messages cannot blur the check.
    owner.building.Bv_Window(2, 0) = 8;
    UmItegated fine(owner, ThermalBridgePresenter::Services{quiet, text, '.'});
    EXPECT_TRUE(quiet.messages().empty());
}

TEST(ThermalBridgeWindow, TypicalValuesKindsAndToolTipsSpeakTheChosenLanguageOnly) {
    struct Case {
        const char* file;
        test::ShownLanguage shown;
        const char* firstJoint;
        const char* pointKind;
    } cases[] = {
        {"svenska.cod", test::ShownLanguage::Swedish, "Bjälklag/Yttervägg", "Punktformig köldbrygga"},
        {"english.cod", test::ShownLanguage::English, "Floor slab/external wall", "Point thermal bridge"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const Texts text = test::LanguageFile(c.file);
        ScriptedUserDialogs ui;
        Owner owner;
        UmItegated w(owner, ThermalBridgePresenter::Services{ui, text, '.'});
        // Gathers every text with a note of where it was seen; the language check runs over the
        // whole list at the end.
        std::vector<test::ShownText> shown;
        auto* table = w.findChild<QTableWidget*>("Image1");
        ASSERT_NE(table, nullptr);
        for (int col = 0; col < table->columnCount(); ++col)
            shown.push_back({"head", table->horizontalHeaderItem(col)->text().toStdString()});
        // Cells without an item are skipped, so a row may leave either column empty.
        for (int r = 0; r < table->rowCount(); ++r)
            for (int col : {0, 6})
                if (auto* item = table->item(r, col)) shown.push_back({"row", item->text().toStdString()});
        shown.push_back({"table tip", table->toolTip().toStdString()});
        EXPECT_EQ(table->item(0, 0)->text().toStdString(), c.firstJoint);
        for (const char* name : {"PrinHole", "UMPrint"}) {
            auto* b = w.findChild<QPushButton*>(name);
            ASSERT_NE(b, nullptr) << name;
            EXPECT_FALSE(b->toolTip().isEmpty()) << name;
            shown.push_back({name, b->toolTip().toStdString()});
        }
        // The kinds and the size measures of each kind, as the bridge lists show them.
        EXPECT_EQ(ThermalBridgeType_Class::KindText(ThermalBridgeType_Class::Point, text), c.pointKind);
        // Three kinds with two size measures each add 3 + 3·2 = 9 texts per language.
        for (int kind = 1; kind <= 3; ++kind) {
            shown.push_back({"kind", ThermalBridgeType_Class::KindText(kind, text)});
            for (int input = 1; input <= 2; ++input)
                shown.push_back({"size", ThermalBridgeType_Class::InputText(kind, input, text)});
        }
        // Joined into one string so that a failure lists all foreign texts at once.
        std::string lines;
        for (const std::string& l : test::ForeignTexts(shown, c.shown)) lines += "\n  " + l;
        EXPECT_TRUE(lines.empty()) << lines;
        for (const test::ShownText& t : shown) EXPECT_FALSE(t.text.empty()) << t.where;
    }
}

}  // namespace
}  // namespace kd7
