// Values outside a field's range, typed as a user types them into the
// editors opened from their menu items and buttons: each is refused at OK
// with a message (or a question answered No), the editor stays open, and
// nothing reaches the overview's draft or the project.
#include "model/envelope/gui/Bygg_kon.h"
#include "model/envelope/gui/FacadeRowBox.h"
#include "model/envelope/gui/Kon_Port.h"
#include "model/envelope/gui/Kon_roof.h"
#include "model/envelope/gui/Kon_wall.h"
#include "model/envelope/gui/Kon_win.h"
#include "model/ventilation/gui/IndoorTempWindow.h"
#include "platform/UserDialogs.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"

#include <DesktopFixture.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

namespace kd7 {
namespace {

void Type(QLineEdit* box, const QString& text) {
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isVisible()) << box->objectName().toStdString();
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    box->clearFocus();
}

// The south field of a facade row of its own per facade (never asks).
QLineEdit* South(FacadeRowBox* row) {
    row->option(4)->click();
    return row->field(FacadeField::vs0);
}

constexpr int kChooseNo = 1;  // the second button of a Yes/No choice

struct Case {
    const char* what;
    const char* button;  // on the construction overview
    const char* editor;  // the editor's object name
    const char* cancel;  // its Cancel button
    std::function<QLineEdit*(QDialog*)> field;
    const char* value;
    std::vector<int> answers;  // scripted answers to its question
};

QLineEdit* WindowRow(QDialog* d, int r) { return South(static_cast<Kon_win*>(d)->row(r)); }
QLineEdit* WallRow(QDialog* d, int r) { return South(static_cast<Kon_wall*>(d)->row(r)); }

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"window area below 0", "WINDOWS", "Kon_win", "Cancel", [](QDialog* d) { return WindowRow(d, 0); }, "-0,5", {}},
        {"solar factor below 0", "WINDOWS", "Kon_win", "Cancel", [](QDialog* d) { return WindowRow(d, 1); }, "-0,1", {}},
        {"solar factor above 1", "WINDOWS", "Kon_win", "Cancel", [](QDialog* d) { return WindowRow(d, 1); }, "1,2",
         {kChooseNo}},
        {"window U below 0", "WINDOWS", "Kon_win", "Cancel", [](QDialog* d) { return WindowRow(d, 2); }, "-1", {}},
        {"window U above 5", "WINDOWS", "Kon_win", "Cancel", [](QDialog* d) { return WindowRow(d, 2); }, "5,5",
         {kChooseNo}},
        {"glass share below 10 %", "WINDOWS", "Kon_win", "Cancel", [](QDialog* d) { return WindowRow(d, 3); }, "9",
         {AnswerNo}},
        {"wall area below 0", "FASADER", "Kon_wall", "Command3D1", [](QDialog* d) { return WallRow(d, 0); }, "-1", {}},
        {"wall U below 0", "FASADER", "Kon_wall", "Command3D1", [](QDialog* d) { return WallRow(d, 2); }, "-0,2", {}},
        {"roof area below 0", "ROOF", "Kon_roof", "Command3D2",
         [](QDialog* d) { return static_cast<Kon_roof*>(d)->rvarde(0); }, "-10", {}},
        {"roof U below 0", "ROOF", "Kon_roof", "Command3D2",
         [](QDialog* d) { return static_cast<Kon_roof*>(d)->rvarde(2); }, "-0,1", {}},
        {"door area below 0", "DOORS", "Kon_Port", "Cancel",
         [](QDialog* d) { return d->findChild<QLineEdit*>("Area_0"); }, "-2", {}},
        {"door U below 0", "DOORS", "Kon_Port", "Cancel",
         [](QDialog* d) { return d->findChild<QLineEdit*>("Uval_0"); }, "-1", {}},
    };
    return cases;
}

struct EditorBounds : test::DesktopOverSession {
    void click(QWidget* w, const char* name) {
        auto* b = w->findChild<QPushButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        b->click();
        QCoreApplication::processEvents();
    }
};

TEST_F(EditorBounds, AValueOutsideItsRangeIsRefusedAndStoresNothing) {
    Bygg_kon* w = overview();
    ASSERT_NE(w, nullptr);
    const BuildingInput before = w->presenter().draft.building;
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.what);
        click(w, c.button);
        auto* e = w->findChild<QDialog*>(c.editor);
        ASSERT_NE(e, nullptr);
        ASSERT_TRUE(e->isVisible());
        Type(c.field(e), c.value);
        ui.clear();
        for (int a : c.answers) ui.scriptAnswer(a);
        click(e, "ok");
        // Told why (a message, or the question answered No), still open.
        EXPECT_FALSE(ui.said().empty());
        EXPECT_EQ(w->findChild<QDialog*>(c.editor), e);
        EXPECT_TRUE(e->isVisible());
        EXPECT_EQ(std::memcmp(&w->presenter().draft.building, &before, sizeof(BuildingInput)), 0);
        click(e, c.cancel);
        EXPECT_EQ(w->findChild<QDialog*>(c.editor), nullptr);
    }
    // The overview's OK over the untouched draft: the walls, windows, roof
    // and doors are in the project as they were.
    const BuildingInput b0 = session->project().building;
    click(w, "ok");
    EXPECT_EQ(main->programWindow("Bygg_kon"), nullptr);
    const BuildingInput& b = session->project().building;
    for (int k = 0; k < 4; ++k) {
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(b.Bv_Wall(k, i), b0.Bv_Wall(k, i)) << k << " " << i;
            EXPECT_EQ(b.Bv_Window(k, i), b0.Bv_Window(k, i)) << k << " " << i;
        }
        EXPECT_EQ(b.Bv_PortArea(k), b0.Bv_PortArea(k)) << k;
        EXPECT_EQ(b.Bv_PortUVal(k), b0.Bv_PortUVal(k)) << k;
    }
    for (int i = 0; i <= 8; ++i) EXPECT_EQ(b.Bv_Roof(i), b0.Bv_Roof(i)) << i;
    EXPECT_TRUE(session->project().results.ResultsCurrent);
}

// The simple wall of the wall list ("Väggar") refuses the same.
TEST_F(EditorBounds, TheSimpleWallRefusesANegativeAreaUValueOrFactor) {
    Bygg_kon* w = overview();
    ASSERT_NE(w, nullptr);
    const BuildingInput before = w->presenter().draft.building;
    click(w, "WallList");
    auto* list = w->findChild<QDialog*>("Walls");
    ASSERT_NE(list, nullptr);
    auto* rows = list->findChild<QListWidget*>("Facade_List");
    ASSERT_TRUE(rows && rows->count() > 0);
    for (const char* box : {"Area_Text", "UVal_Text", "WindowArea_Text", "WindowSolarFactor_Text", "PortUVal_Text"}) {
        SCOPED_TRACE(box);
        rows->setCurrentRow(0);
        click(list, "Facade_Edit");
        auto* e = list->findChild<QDialog*>("Wall_Simple");
        ASSERT_NE(e, nullptr);
        auto* field = e->findChild<QLineEdit*>(box);
        ASSERT_NE(field, nullptr);
        field->setText("-0,5");
        ui.clear();
        click(e, "ok");
        EXPECT_FALSE(ui.said().empty());
        EXPECT_TRUE(e->isVisible());
        EXPECT_EQ(std::memcmp(&w->presenter().draft.building, &before, sizeof(BuildingInput)), 0);
        e->close();
        QCoreApplication::processEvents();
    }
    click(list, "Cancel");
    click(w, "Cancel");
}

// The lowest allowed indoor temperature above the highest of the same day
// part is refused at OK, the project's limits as they were.
TEST_F(EditorBounds, TheLowestIndoorTemperatureAboveTheHighestIsRefused) {
    KD7module& p = session->project();
    // A highest limit for the workday day, so that its box is shown.
    p.ventilation.Lv_MaxTillatenTemp(1, 1) = 26;
    QAction* a = main->item("MNU_INdoortemp_2");
    ASSERT_NE(a, nullptr);
    a->setEnabled(true);
    a->trigger();
    auto* w = main->programWindow("KlomatTemperaturer");
    ASSERT_NE(w, nullptr);
    const VentilationState v = p.ventilation;
    auto* high = w->findChild<QLineEdit*>("Value_4");
    ASSERT_NE(high, nullptr);
    Type(high, "22");
    Type(w->findChild<QLineEdit*>("Value_0"), "23");
    ui.clear();
    click(w, "Ok");
    EXPECT_TRUE(ui.saidContaining("23"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(p.ventilation.Lv_MinTillatenTemp(1, 1), v.Lv_MinTillatenTemp(1, 1));
    EXPECT_EQ(p.ventilation.Lv_MaxTillatenTemp(1, 1), v.Lv_MaxTillatenTemp(1, 1));
    // In order, the same pair is stored.
    Type(w->findChild<QLineEdit*>("Value_0"), "21");
    click(w, "Ok");
    EXPECT_EQ(main->programWindow("KlomatTemperaturer"), nullptr);
    EXPECT_FLOAT_EQ(p.ventilation.Lv_MinTillatenTemp(1, 1), 21.0f);
    EXPECT_FLOAT_EQ(p.ventilation.Lv_MaxTillatenTemp(1, 1), 22.0f);
}

}  // namespace
}  // namespace kd7
