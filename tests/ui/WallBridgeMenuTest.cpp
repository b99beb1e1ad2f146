// The facade part's thermal-bridge windows as a user reaches them,
// offscreen: construction overview, VÄGGAR, "Ändra" on the south wall,
// "Köldbryggor". A linear bridge type and a bridge of it typed there stay
// with the wall window: the OKs of the list, the wall editor and the
// overview write nothing of them into the project (the run's UA is as it
// was); the wall editor's Cancel hands nothing on to the draft and, with
// the overview's Cancel, the saved file stays byte for byte. "Ändra" and
// "Ta bort" of the list act on the chosen bridge, of the bridge window on
// the chosen type.
// Screenshots go to the test output.
#include "model/envelope/gui/constructions/Bygg_kon.h"
#include "model/envelope/gui/bridges/ThermalBridge_Wall_Form.h"
#include "model/envelope/gui/facades/Wall_Simple.h"
#include "model/envelope/gui/facades/Walls.h"
#include "simulation/project/KD7module.h"

#include <DesktopFixture.h>
#include <WindowHands.h>

#include <QComboBox>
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

using test::Type;

void Click(QWidget* w, const char* name) {
    auto* b = w->findChild<QPushButton*>(name);
    ASSERT_NE(b, nullptr) << name;
    ASSERT_TRUE(b->isEnabled()) << name;
    b->click();
    QCoreApplication::processEvents();
}

struct WallBridges : test::DesktopOverSession {
    Wall_Simple* southWall(Bygg_kon* w) {
        w->findChild<QPushButton*>("WallList")->click();
        auto* l = w->findChild<Walls*>("Walls");
        EXPECT_NE(l, nullptr);
        if (!l) return nullptr;
        l->findChild<QListWidget*>("Facade_List")->setCurrentRow(0);
        l->findChild<QPushButton*>("Facade_Edit")->click();
        return l->findChild<Wall_Simple*>("Wall_Simple");
    }
    // "Köldbryggor", then a bridge "Bjälklagskant" of 12 m over the whole
    // wall, of a new linear type at R 20 m·K/W; the list's OK.
    void addJoint(Wall_Simple* e) {
        Click(e, "ThermalBridge");
        ThermalBridge_Wall_Form* l = e->bridgeList();
        ASSERT_NE(l, nullptr);
        EXPECT_TRUE(l->isVisible());
        EXPECT_EQ(l->windowTitle(), "Thermal bridges of the facade part");
        EXPECT_EQ(l->findChild<QListWidget*>("TB_List")->count(), 0);
        Click(l, "TB_AddCommand");
        ThermalBridge_One_Form* one = l->bridgeWindow();
        ASSERT_NE(one, nullptr);
        EXPECT_TRUE(one->isVisible());
        EXPECT_EQ(one->windowTitle(), "Thermal bridge");
        EXPECT_EQ(one->findChild<QLineEdit*>("BridgeName")->text(), "New thermal bridge");
        EXPECT_EQ(one->findChild<QComboBox*>("Combo1")->itemText(0), "Stålregel");

        Click(one, "TB_AddCommand");
        ThermalBridge_Types_Form* type = one->typeWindow();
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->windowTitle(), "Thermal bridge type");
        auto* kind = type->findChild<QComboBox*>("BridgeType");
        auto* size = type->findChild<QComboBox*>("SizeType");
        EXPECT_EQ(kind->currentIndex(), -1);
        EXPECT_EQ(size->currentIndex(), -1);
        Type(type->findChild<QLineEdit*>("BridgeName"), "Bjälklag");
        kind->setCurrentIndex(1);
        ASSERT_EQ(size->count(), 4);
        size->setCurrentIndex(2);  // "Enter the metres of thermal bridge for the whole wall area"
        EXPECT_EQ(type->findChild<QLabel*>("Parameter_1_Label_0")->text(), "Thermal resistance of the thermal bridge");
        EXPECT_TRUE(type->findChild<QLineEdit*>("Parameter_1_0")->isVisibleTo(type));
        EXPECT_FALSE(type->findChild<QLineEdit*>("Parameter_1_1")->isVisibleTo(type));
        Type(type->findChild<QLineEdit*>("Parameter_1_0"), "20");
        type->grab().save(test::OutputFile("bridge-type.png"));
        Click(type, "ok");
        EXPECT_FALSE(type->isVisible());
        EXPECT_EQ(one->findChild<QComboBox*>("Combo1")->currentText(), "Bjälklag");

        Type(one->findChild<QLineEdit*>("BridgeName"), "Bjälklagskant");
        Type(one->findChild<QLineEdit*>("NrOf"), "12");
        one->grab().save(test::OutputFile("bridge-one.png"));
        Click(one, "ok");
        EXPECT_FALSE(one->isVisible());
        auto* names = l->findChild<QListWidget*>("TB_List");
        ASSERT_EQ(names->count(), 1);
        EXPECT_EQ(names->item(0)->text(), "Bjälklagskant");
        l->grab().save(test::OutputFile("bridge-list.png"));
        Click(l, "ok");
    }
};

TEST_F(WallBridges, TheBridgeWindowsWriteNothingIntoTheProject) {
    KD7module& p = session->project();
    const float uaOld = p.run.Bv_UA(0);
    const int linearOld = p.envelope.MyUm.Length_Bridge_Nr();

    Bygg_kon* w = overview();
    ASSERT_NE(w, nullptr);
    Wall_Simple* e = southWall(w);
    ASSERT_NE(e, nullptr);
    addJoint(e);
    if (HasFatalFailure()) return;
    // The list keeps the confirmed bridge (12 m at R 20) for the wall window.
    ASSERT_TRUE(e->bridgeModel().has_value());
    EXPECT_EQ(e->bridgeModel()->Length_Bridge_Nr(), linearOld + 1);
    Click(e, "ok");
    EXPECT_EQ(w->presenter().draft.MyUm.Length_Bridge_Nr(), linearOld);
    w->findChild<Walls*>("Walls")->close();
    QCoreApplication::processEvents();
    Click(w, "ok");
    EXPECT_EQ(main->programWindow("Bygg_kon"), nullptr);
    EXPECT_EQ(p.envelope.MyUm.Length_Bridge_Nr(), linearOld);
    EXPECT_NEAR(p.run.Bv_UA(0), uaOld, 1e-4);
}

TEST_F(WallBridges, TheWallEditorsCancelHandsNothingOn) {
    const fs::path file = tmp.path() / "Hus.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    const std::string saved = test::FileBytes(file);
    ASSERT_FALSE(saved.empty());

    Bygg_kon* w = overview();
    ASSERT_NE(w, nullptr);
    const UmClass before = w->presenter().draft.MyUm;
    Wall_Simple* e = southWall(w);
    ASSERT_NE(e, nullptr);
    addJoint(e);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(e->bridgeModel().has_value());
    Click(e, "Cancel");
    EXPECT_EQ(w->presenter().draft.MyUm.Length_Bridge_Nr(), before.Length_Bridge_Nr());
    w->findChild<Walls*>("Walls")->close();
    QCoreApplication::processEvents();
    Click(w, "Cancel");
    EXPECT_FALSE(session->Changed());
    ASSERT_TRUE(session->SaveAsFile(file));
    EXPECT_TRUE(test::FileBytes(file) == saved);
}

TEST_F(WallBridges, ChangeAndRemoveActOnTheChosenBridgeAndType) {
    Bygg_kon* w = overview();
    ASSERT_NE(w, nullptr);
    Wall_Simple* e = southWall(w);
    ASSERT_NE(e, nullptr);
    Click(e, "ThermalBridge");
    ThermalBridge_Wall_Form* l = e->bridgeList();
    ASSERT_NE(l, nullptr);
    auto* names = l->findChild<QListWidget*>("TB_List");
    for (const char* name : {"Första", "Andra"}) {
        Click(l, "TB_AddCommand");
        ThermalBridge_One_Form* one = l->bridgeWindow();
        ASSERT_NE(one, nullptr);
        Type(one->findChild<QLineEdit*>("BridgeName"), QString::fromUtf8(name));
        Type(one->findChild<QLineEdit*>("NrOf"), "2");
        Click(one, "ok");
    }
    ASSERT_EQ(names->count(), 2);

    // The bridge window's type list: "Ändra" opens the chosen type, "Ta
    // bort" takes it out of the list.
    names->setCurrentRow(0);
    Click(l, "TB_EditCommand");
    ThermalBridge_One_Form* one = l->bridgeWindow();
    ASSERT_TRUE(one->isVisible());
    EXPECT_EQ(one->findChild<QLineEdit*>("BridgeName")->text(), QString::fromUtf8("Första"));
    auto* types = one->findChild<QComboBox*>("Combo1");
    const int typeCount = types->count();
    ASSERT_GE(typeCount, 1);
    types->setCurrentIndex(0);
    Click(one, "TB_EditCommand");
    ASSERT_NE(one->typeWindow(), nullptr);
    EXPECT_TRUE(one->typeWindow()->isVisible());
    EXPECT_EQ(one->typeWindow()->findChild<QLineEdit*>("BridgeName")->text(), types->itemText(0));
    Click(one->typeWindow(), "Cancel");
    Click(one, "TB_SubCommand");
    EXPECT_EQ(types->count(), typeCount - 1);
    Type(one->findChild<QLineEdit*>("BridgeName"), "Ändrad");
    Click(one, "ok");
    EXPECT_EQ(names->item(0)->text(), QString::fromUtf8("Ändrad"));

    names->setCurrentRow(0);
    Click(l, "TB_SubCommand");
    ASSERT_EQ(names->count(), 1);
    EXPECT_EQ(names->item(0)->text(), "Andra");
    EXPECT_EQ(l->presenter().ActiveCount(), 1);
    // Nothing chosen: nothing goes.
    names->setCurrentRow(-1);
    Click(l, "TB_SubCommand");
    EXPECT_EQ(names->count(), 1);
}

// The bridge window shows the amount and the type's thermal resistance in
// the program's decimal sign; both typed in the other sign are read the
// same, and an OK over the amount left as shown keeps it.
TEST_F(WallBridges, TheBridgeWindowsShowTheProgramsDecimalSign) {
    struct Case {
        const char* sign;
        const char* typedR, *typedAmount;  // 2.5 and 12.5 in the other sign
        const char* amount, *resistance;
    } cases[] = {{",", "2.5", "12.5", "12,5", "R = 2,5"}, {".", "2,5", "12,5", "12.5", "R = 2.5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sign);
        session->services().settings.DecimalSign = c.sign;
        Bygg_kon* w = overview();
        ASSERT_NE(w, nullptr);
        Wall_Simple* e = southWall(w);
        ASSERT_NE(e, nullptr);
        Click(e, "ThermalBridge");
        ThermalBridge_Wall_Form* l = e->bridgeList();
        ASSERT_NE(l, nullptr);
        Click(l, "TB_AddCommand");
        ThermalBridge_One_Form* one = l->bridgeWindow();
        ASSERT_NE(one, nullptr);
        Click(one, "TB_AddCommand");
        ThermalBridge_Types_Form* type = one->typeWindow();
        ASSERT_NE(type, nullptr);
        Type(type->findChild<QLineEdit*>("BridgeName"), "Kant");
        type->findChild<QComboBox*>("BridgeType")->setCurrentIndex(1);
        type->findChild<QComboBox*>("SizeType")->setCurrentIndex(2);
        Type(type->findChild<QLineEdit*>("Parameter_1_0"), c.typedR);
        Click(type, "ok");
        Type(one->findChild<QLineEdit*>("NrOf"), c.typedAmount);
        Click(one, "ok");
        const std::shared_ptr<ThermalBridge_Class> b = l->presenter().bridges().Bridge(1);
        ASSERT_NE(b, nullptr);
        EXPECT_FLOAT_EQ(b->Value1, 12.5f);
        EXPECT_FLOAT_EQ(b->Bridge->ThermalRes, 2.5f);

        // Opened again: the figures in the sign.
        auto* names = l->findChild<QListWidget*>("TB_List");
        names->setCurrentRow(0);
        Click(l, "TB_EditCommand");
        ASSERT_TRUE(one->isVisible());
        EXPECT_EQ(one->findChild<QLineEdit*>("NrOf")->text().toStdString(), c.amount);
        auto* summary = one->findChild<QListWidget*>("List1");
        ASSERT_GE(summary->count(), 1);
        EXPECT_TRUE(summary->item(0)->text().endsWith(c.resistance)) << summary->item(0)->text().toStdString();
        Click(one, "Cancel");
        ASSERT_EQ(names->count(), 1);

        // An amount the box shows in six decimals only: an untouched OK keeps it.
        b->Value1 = 0.00012345f;
        names->setCurrentRow(0);
        Click(l, "TB_EditCommand");
        EXPECT_EQ(one->findChild<QLineEdit*>("NrOf")->text().toStdString(), std::string("0") + c.sign + "000123");
        Click(one, "ok");
        EXPECT_EQ(b->Value1, 0.00012345f);
        Click(l, "Cancel");
        Click(e, "Cancel");
        Click(w, "Cancel");
    }
}

}  // namespace
}  // namespace kd7
